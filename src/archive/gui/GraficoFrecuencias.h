#pragma once

#include <QChartView>

#include "archive/ListaSorteos.h"

// MSChart1: a bar chart of one frequency table. Column 1 of the table gives the labels under
// the bars and every further column one series; each bar carries its count above it, and the
// value axis climbs in round steps. A series whose cells are all empty, such as the second
// column of the star table, takes no room in the drawing.
class GraficoFrecuencias : public QChartView {
    Q_OBJECT
public:
    explicit GraficoFrecuencias(QWidget* parent = nullptr);

    // Hands the chart its complete data set.
    void setTabla(const archivo::TablaFrecuencias& tabla, const QString& titulo,
                  const QColor& color);

    // What the chart was last given.
    const archivo::TablaFrecuencias& tabla() const { return tabla_; }
    QString titulo() const;
    // The top of the value axis and its step, for a largest count of `maximo`.
    static std::pair<int, int> escala(int maximo);

private:
    archivo::TablaFrecuencias tabla_{0, 0};
};
