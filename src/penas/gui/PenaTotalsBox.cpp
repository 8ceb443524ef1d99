/*
 * Builds the framed box that shows the summed hit figures of all peñas and fills it from a
 * penas::Totales value. The constructor stacks, top to bottom, the large sum, a GraficoAciertos
 * pie that takes the spare height, a colour key and two smaller text lines; setTotals() later
 * rewrites each of them. The pie hides its own legend, so the key here takes its colours from
 * GraficoAciertos' static colours to match the slices.
 */
#include "penas/gui/PenaTotalsBox.h"

#include <QLabel>
#include <QVBoxLayout>

#include "penas/gui/GraficoAciertos.h"
#include "ui/gui/Fuentes.h"

namespace {

QLabel* figure(QWidget* parent, const QString& name, const QFont& font) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setFont(font);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

}  // namespace

PenaTotalsBox::PenaTotalsBox(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("sumaAciertos"));
    // A plain QWidget paints the background and border that the style sheet gives #sumaAciertos
    // only with this attribute set.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral(
        "#sumaAciertos{background:rgba(255,255,255,235); border:1px solid "
        "#1c3f94; border-radius:6px;} QLabel{color:#14285a; background:transparent;}"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(4, 4, 4, 4);
    v->setSpacing(1);

    // The panel puts the caption "Suma aciertos peñas:" above the box; the sum heads it.
    label13_ = figure(this, QStringLiteral("Label13"), makeFont(QStringLiteral("Arial"), 14, true));
    label13_->setText(QStringLiteral("0"));
    label13_->setToolTip(QStringLiteral("Suma aciertos peñas:"));
    v->addWidget(label13_);

    msChart2_ = new GraficoAciertos(this);
    msChart2_->setObjectName(QStringLiteral("MSChart2"));
    msChart2_->setToolTip(
        QStringLiteral("Aciertos de todas las peñas desde la creación de éstas."));
    msChart2_->setMinimumHeight(100);
    // Stretch factor 1 gives the chart all the height the labels leave over, and never less than
    // its 100-pixel minimum.
    v->addWidget(msChart2_, 1);

    auto* legend = new QLabel(this);
    legend->setAlignment(Qt::AlignCenter);
    legend->setFont(makeFont(QStringLiteral("Arial"), 8));
    // %1 and %2 become the colours' "#rrggbb" names, so each square matches its slice.
    legend->setText(
        QStringLiteral("<span style='color:%1'>&#9632;</span> Aciertos&nbsp;&nbsp;"
                       "<span style='color:%2'>&#9632;</span> Resto")
            .arg(GraficoAciertos::colorAciertos().name(), GraficoAciertos::colorResto().name()));
    v->addWidget(legend);

    text4_ = figure(this, QStringLiteral("Text4"), makeFont(QStringLiteral("Arial"), 8, true));
    text4_->setWordWrap(true);
    text4_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    v->addWidget(text4_);
    text5_ = figure(this, QStringLiteral("Text5"), makeFont(QStringLiteral("Arial"), 8));
    text5_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    v->addWidget(text5_);
}

void PenaTotalsBox::setTotals(const penas::Totales& totals) {
    label13_->setText(totals.sumaAciertos);
    text4_->setText(totals.efectividad);
    text5_->setText(totals.sorteos);
    // A made-up whole of 1 would show as a red disc labelled "1": say what is missing instead.
    QString empty;
    // A missing peña list wins over missing draws: with both flags set the text is "Sin peñas".
    if (totals.sinPenas) {
        empty = QStringLiteral("Sin peñas");
    } else if (totals.sinSorteos) {
        empty = QStringLiteral("Sin sorteos");
    }
    // An empty string lets the chart draw totals.grafico; a non-empty one zeroes the slices and
    // shows the text over a pale disc.
    msChart2_->setDatos(totals.grafico, empty);
}
