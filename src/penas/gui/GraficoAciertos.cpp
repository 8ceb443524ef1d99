#include "penas/gui/GraficoAciertos.h"

#include <QChart>
#include <QGraphicsLayout>
#include <QLabel>
#include <QLegend>
#include <QPieSeries>
#include <QPieSlice>

#include "ui/gui/Fuentes.h"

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

    empty_ = new QLabel(this);
    empty_->setObjectName(QStringLiteral("textoVacio"));
    empty_->setAlignment(Qt::AlignCenter);
    empty_->setWordWrap(true);
    empty_->setFont(makeFont(QStringLiteral("Arial"), 8.25, true));
    empty_->setStyleSheet(QStringLiteral("color:#4a5568; background:transparent;"));
    empty_->setAttribute(Qt::WA_TransparentForMouseEvents);
    empty_->hide();
    setDatos(datos_);
}

void GraficoAciertos::resizeEvent(QResizeEvent* event) {
    QChartView::resizeEvent(event);
    empty_->setGeometry(rect().adjusted(8, 0, -8, 0));
}

QString GraficoAciertos::emptyText() const {
    return empty_->isHidden() ? QString() : empty_->text();
}

void GraficoAciertos::setDatos(const penas::DatosGrafico& datos, const QString& emptyText) {
    datos_ = datos;
    const bool vacio = !emptyText.isEmpty();
    const qint64 aciertos = vacio ? 0 : std::max<qint64>(0, datos.aciertos);
    const qint64 resto = vacio ? 0 : std::max<qint64>(0, datos.resto);
    const qint64 total = aciertos + resto;
    aciertos_->setValue(static_cast<qreal>(aciertos));
    resto_->setValue(static_cast<qreal>(resto));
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
    empty_->setText(emptyText);
    empty_->setVisible(vacio);
}
