#include "penas/gui/GraficoAciertos.h"

#include <QChart>
#include <QGraphicsLayout>
#include <QLegend>
#include <QPieSeries>
#include <QPieSlice>

namespace {

QPieSlice* porcion(QPieSeries* serie, const QString& nombre, const QColor& color) {
    auto* p = new QPieSlice(nombre, 0);
    p->setColor(color);
    p->setBorderColor(Qt::white);
    p->setBorderWidth(1);
    p->setLabelColor(Qt::white);
    QFont f(QStringLiteral("Arial"), 8);
    f.setBold(true);
    p->setLabelFont(f);
    p->setLabelPosition(QPieSlice::LabelInsideHorizontal);
    serie->append(p);
    return p;
}

}  // namespace

QColor GraficoAciertos::colorAciertos() {
    return QColor(0, 160, 60);
}
QColor GraficoAciertos::colorResto() {
    return QColor(210, 40, 40);
}

// The view is built with its chart: a QChartView made without one creates a default chart
// that setChart() would let go of without deleting.
GraficoAciertos::GraficoAciertos(QWidget* parent) : QChartView(new QChart(), parent) {
    QChart* grafico = chart();
    grafico->setBackgroundVisible(false);
    grafico->setMargins(QMargins(0, 0, 0, 0));
    grafico->layout()->setContentsMargins(0, 0, 0, 0);
    grafico->setAnimationOptions(QChart::NoAnimation);

    serie_ = new QPieSeries();
    serie_->setPieSize(0.94);
    aciertos_ = porcion(serie_, QStringLiteral("Aciertos"), colorAciertos());
    resto_ = porcion(serie_, QStringLiteral("Resto"), colorResto());
    // An empty whole still shows as a pale disc rather than as nothing at all.
    vacio_ = porcion(serie_, QStringLiteral("Sin datos"), QColor(215, 220, 228));
    vacio_->setLabelVisible(false);
    grafico->addSeries(serie_);

    // The slice labels carry the figures; the windows beside the pie name the colours.
    grafico->legend()->setVisible(false);
    setRenderHint(QPainter::Antialiasing);
    setFrameShape(QFrame::NoFrame);
    setStyleSheet(QStringLiteral("background: transparent"));
    setAttribute(Qt::WA_TranslucentBackground);
    setDatos(datos_);
}

void GraficoAciertos::setDatos(const penas::DatosGrafico& datos) {
    datos_ = datos;
    const qint64 total = std::max<qint64>(0, datos.aciertos) + std::max<qint64>(0, datos.resto);
    aciertos_->setValue(static_cast<qreal>(std::max<qint64>(0, datos.aciertos)));
    resto_->setValue(static_cast<qreal>(std::max<qint64>(0, datos.resto)));
    vacio_->setValue(total == 0 ? 1 : 0);
    for (QPieSlice* p : {aciertos_, resto_, vacio_}) {
        // Only a slice that shares the disc gets a border: an empty or a whole one would show
        // it as a stray line from the centre.
        const bool parte = p->value() > 0 && p->value() < std::max<qreal>(total, 1);
        p->setBorderColor(parte ? QColor(Qt::white) : QColor(Qt::transparent));
    }
    for (QPieSlice* p : {aciertos_, resto_}) {
        // Labels of thin slices would not fit inside them.
        const bool cabe = total > 0 && p->value() * 12 >= total;
        p->setLabel(QString::number(static_cast<qint64>(p->value())));
        p->setLabelVisible(cabe);
    }
}
