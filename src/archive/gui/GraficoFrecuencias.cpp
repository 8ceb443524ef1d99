/*
 * Draws one frequency table as a bar chart, in a chart view that owns one styled QChart for its
 * whole life. Each setTabla call keeps a copy of the table for tabla(), then clears the chart's
 * series and axes and builds them again. Every data column from column 2 on gives one bar set,
 * column 1 gives the category labels, and escala() sets the top and step of the value axis.
 * titulo() reads back the title the last setTabla set.
 */
#include "archive/gui/GraficoFrecuencias.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QValueAxis>

// Built with its chart: a QChartView made without one creates a default chart that
// setChart() would let go of without deleting.
GraficoFrecuencias::GraficoFrecuencias(QWidget* parent) : QChartView(new QChart(), parent) {
    QChart* chart = this->chart();
    chart->legend()->hide();
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setMargins(QMargins(4, 2, 6, 0));
    chart->setBackgroundRoundness(4);
    QFont titulo(QStringLiteral("Arial"), 9);
    titulo.setBold(true);
    chart->setTitleFont(titulo);
    chart->setTitleBrush(QColor(20, 40, 90));
    setRenderHint(QPainter::Antialiasing);
}

QString GraficoFrecuencias::titulo() const {
    return chart()->title();
}

// Tries steps 1, 2, 5, 10, 20, 50 and so on, and keeps the first that splits the padded height
// into six steps or fewer. It then raises the top to the first multiple of that step that reaches
// the height. For maximo 43, alto is 48.16: steps 1, 2 and 5 need more than six, 10 needs 4.8, so
// the result is (50, 10). For maximo 0, alto is 5 and the result is (5, 1).
std::pair<int, int> GraficoFrecuencias::escala(int maximo) {
    // Room above the tallest bar for its count, and about five steps of 1, 2 or 5 x 10^k.
    const double alto = std::max(5.0, maximo * 1.12);
    int paso = 1;
    for (int base = 1;; base *= 10) {
        if (alto / base <= 6) {
            paso = base;
            break;
        }
        if (alto / (2 * base) <= 6) {
            paso = 2 * base;
            break;
        }
        if (alto / (5 * base) <= 6) {
            paso = 5 * base;
            break;
        }
    }
    int tope = paso;
    while (tope < alto) {
        tope += paso;
    }
    return {tope, paso};
}

void GraficoFrecuencias::setTabla(const archivo::TablaFrecuencias& tabla, const QString& titulo,
                                  const QColor& color) {
    // Stored before the chart is rebuilt, so tabla() always returns what the chart was last given.
    tabla_ = tabla;
    QChart* c = chart();
    c->removeAllSeries();
    // removeAxis gives the axis back to the caller, so it is deleted here. removeAllSeries has
    // already deleted the old series.
    for (QAbstractAxis* eje : c->axes()) {
        c->removeAxis(eje);
        delete eje;
    }
    c->setTitle(titulo);

    auto* serie = new QBarSeries;
    serie->setBarWidth(0.78);
    serie->setLabelsVisible(true);
    serie->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    serie->setLabelsFormat(QStringLiteral("@value"));
    int maximo = 0;
    // The largest count over every data column, including columns skipped below, sets both the
    // label font size and the axis scale.
    for (int col = 2; col <= tabla.columnas(); ++col) {
        for (int fila = 1; fila <= tabla.filas(); ++fila) {
            maximo = std::max(maximo, tabla.cuenta(fila, col));
        }
    }
    // Four-digit counts take a smaller type, so neighbouring counts stay apart.
    QFont fuenteCuenta(QStringLiteral("Arial"));
    fuenteCuenta.setPointSizeF(maximo >= 1000 ? 6 : 7);
    fuenteCuenta.setBold(true);
    for (int col = 2; col <= tabla.columnas(); ++col) {
        bool conDatos = false;
        for (int fila = 1; fila <= tabla.filas(); ++fila) {
            conDatos = conDatos || tabla.celda(fila, col).isValid();
        }
        // The last series is always drawn, so an empty archive shows its zeros.
        if (!conDatos && col < tabla.columnas()) {
            continue;
        }
        // Each kept column becomes one unnamed set with one bar per table row, in row order, so
        // bars line up with the category labels built below.
        auto* set = new QBarSet(QString());
        set->setColor(color);
        set->setBorderColor(color.darker(140));
        set->setLabelColor(QColor(20, 20, 20));
        set->setLabelFont(fuenteCuenta);
        for (int fila = 1; fila <= tabla.filas(); ++fila) {
            *set << tabla.cuenta(fila, col);
        }
        serie->append(set);
    }
    c->addSeries(serie);

    QStringList etiquetas;
    for (int fila = 1; fila <= tabla.filas(); ++fila) {
        // Categories must differ: a row without its label shows its number.
        const QString t = tabla.celda(fila, 1).toString().trimmed();
        etiquetas << (t.isEmpty() ? QString::number(fila) : t);
    }
    auto* ejeX = new QBarCategoryAxis;
    ejeX->append(etiquetas);
    ejeX->setLabelsFont(QFont(QStringLiteral("Arial"), 7));
    ejeX->setGridLineVisible(false);
    auto* ejeY = new QValueAxis;
    const auto [tope, paso] = escala(maximo);
    ejeY->setRange(0, tope);
    ejeY->setTickType(QValueAxis::TicksDynamic);
    // Anchored at 0, ticks fall on multiples of paso, so tope, itself a multiple of paso, ends on
    // a tick.
    ejeY->setTickAnchor(0);
    ejeY->setTickInterval(paso);
    ejeY->setLabelFormat(QStringLiteral("%.0f"));
    ejeY->setLabelsFont(QFont(QStringLiteral("Arial"), 8));
    ejeY->setGridLineColor(QColor(220, 224, 232));
    c->addAxis(ejeX, Qt::AlignBottom);
    c->addAxis(ejeY, Qt::AlignLeft);
    serie->attachAxis(ejeX);
    serie->attachAxis(ejeY);
}
