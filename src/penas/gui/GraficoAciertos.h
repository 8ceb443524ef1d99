#pragma once

#include <QChartView>

#include "penas/Penas.h"

class QPieSeries;
class QPieSlice;

// A pie of the hits against the rest, as the peña manager and the left panel show them.
class GraficoAciertos : public QChartView {
    Q_OBJECT
public:
    explicit GraficoAciertos(QWidget* parent = nullptr);

    // Hands the chart its complete data set.
    void setDatos(const penas::DatosGrafico& datos);
    const penas::DatosGrafico& datos() const { return datos_; }

    static QColor colorAciertos();
    static QColor colorResto();

private:
    penas::DatosGrafico datos_;
    QPieSeries* serie_;
    QPieSlice* aciertos_;
    QPieSlice* resto_;
    QPieSlice* vacio_;
};
