/*
 * Builds the statistics tab as widgets at fixed pixel positions: the draw list, a bold label under
 * it, a frequency bar chart, a Números/Estrellas choice with a two-step scroll bar, and the two
 * erase/add buttons. The constructor only creates and places the widgets. The chart starts with 25
 * zero bars on a 0..10 scale, and the choice controls and buttons start disabled. Each widget gets
 * an object name, so it can be looked up by name. `state_` is stored here but not read in this
 * constructor.
 */
#include "ui/gui/PestanaEstadisticas.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <QValueAxis>

#include "data/AppState.h"

PestanaEstadisticas::PestanaEstadisticas(AppState& state, QWidget* parent)
    : QWidget(parent), state_(state) {
    setObjectName(QStringLiteral("TabEstadisticas"));

    listView3_ = new QTreeWidget(this);
    listView3_->setObjectName(QStringLiteral("ListView3"));
    listView3_->setGeometry(8, 8, 270, 380);
    // No root decoration, so rows start flush at the left edge, as in a flat list.
    listView3_->setRootIsDecorated(false);
    listView3_->setHeaderLabels({QStringLiteral("Números ganadores"), QStringLiteral("Estrellas"),
                                 QStringLiteral("Fecha")});
    // Only the first two columns get widths (108 and 56 px); the date column keeps the header's
    // default sizing.
    listView3_->header()->resizeSection(0, 108);
    listView3_->header()->resizeSection(1, 56);

    label7_ = new QLabel(this);
    label7_->setObjectName(QStringLiteral("Label7"));
    label7_->setGeometry(8, 392, 270, 18);
    QFont negrita(QStringLiteral("Arial"), 9);
    negrita.setBold(true);
    label7_->setFont(negrita);

    auto* chart = new QChart;
    chart->setTitle(QStringLiteral("Frecuencia de los números"));
    chart->legend()->hide();
    chart->setMargins(QMargins(2, 2, 2, 2));
    auto* serie = new QBarSeries;
    auto* set = new QBarSet(QString());
    set->setColor(QColor(18, 52, 128));
    QStringList etiquetas;
    // One zero-height bar and one label per number 1..25, in the same order, so bar i lines up
    // with category " i"; the labels carry a leading space.
    for (int n = 1; n <= 25; ++n) {
        *set << 0;
        etiquetas << QStringLiteral(" %1").arg(n);
    }
    serie->append(set);
    chart->addSeries(serie);
    auto* ejeX = new QBarCategoryAxis;
    ejeX->append(etiquetas);
    QFont pequena(QStringLiteral("Arial"), 6);
    ejeX->setLabelsFont(pequena);
    // The 6 pt labels are turned -90 degrees so 25 of them fit along a 304 px wide chart.
    ejeX->setLabelsAngle(-90);
    auto* ejeY = new QValueAxis;
    ejeY->setRange(0, 10);
    ejeY->setLabelFormat(QStringLiteral("%d"));
    // A range of 0..10 with 6 ticks puts marks at 0, 2, 4, 6, 8 and 10, and "%d" prints them as
    // whole numbers.
    ejeY->setTickCount(6);
    chart->addAxis(ejeX, Qt::AlignBottom);
    chart->addAxis(ejeY, Qt::AlignLeft);
    // The axes are added to the chart before the series is attached to them; Qt attaches a series
    // only to axes that are already in its chart.
    serie->attachAxis(ejeX);
    serie->attachAxis(ejeY);
    // The chart view takes ownership of the chart, and the tab owns the view.
    msChart1_ = new QChartView(chart, this);
    msChart1_->setObjectName(QStringLiteral("MSChart1"));
    msChart1_->setRenderHint(QPainter::Antialiasing);
    msChart1_->setGeometry(284, 8, 304, 280);

    numeros_ = new QRadioButton(QStringLiteral("Números"), this);
    numeros_->setObjectName(QStringLiteral("Option1_0"));
    numeros_->setGeometry(294, 294, 90, 20);
    numeros_->setChecked(true);
    estrellas_ = new QRadioButton(QStringLiteral("Estrellas"), this);
    estrellas_->setObjectName(QStringLiteral("Option1_1"));
    estrellas_->setGeometry(390, 294, 90, 20);
    hscroll2_ = new QScrollBar(Qt::Horizontal, this);
    hscroll2_->setObjectName(QStringLiteral("HScroll2"));
    hscroll2_->setGeometry(486, 294, 96, 18);
    // Two positions (1 and 2), one per page step.
    hscroll2_->setRange(1, 2);
    hscroll2_->setPageStep(1);

    command5_ = new QPushButton(QStringLiteral("Borrar todos los sorteos"), this);
    command5_->setObjectName(QStringLiteral("Command5"));
    command5_->setGeometry(300, 330, 200, 28);
    command8_ = new QPushButton(QStringLiteral("Añadir todos los sorteos"), this);
    command8_->setObjectName(QStringLiteral("Command8"));
    command8_->setGeometry(300, 364, 200, 28);
    // The casts give the initializer list a single element type, QWidget*.
    for (QWidget* w : {static_cast<QWidget*>(numeros_), static_cast<QWidget*>(estrellas_),
                       static_cast<QWidget*>(hscroll2_), static_cast<QWidget*>(command5_),
                       static_cast<QWidget*>(command8_)}) {
        // These controls start disabled.
        w->setEnabled(false);
    }
}
