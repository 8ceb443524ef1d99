#pragma once

#include <QChartView>

#include "penas/Penas.h"

class QLabel;
class QPieSeries;
class QPieSlice;

// A pie of the hits against the rest, as the peña manager and the left panel show them.
class GraficoAciertos : public QChartView {
    Q_OBJECT
public:
    explicit GraficoAciertos(QWidget* parent = nullptr);

    // Hands the chart its complete data set. With `emptyText` the data hold no real whole
    // (nothing to compare yet): the chart shows a pale disc with that text instead.
    void setDatos(const penas::DatosGrafico& datos, const QString& emptyText = {});
    const penas::DatosGrafico& datos() const { return datos_; }
    // The text shown over an empty chart, empty while it shows data.
    QString emptyText() const;

    static QColor colorAciertos();
    static QColor colorResto();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    penas::DatosGrafico datos_;
    QLabel* empty_;
    QPieSeries* serie_;
    QPieSlice* aciertos_;
    QPieSlice* resto_;
    QPieSlice* vacio_;
};
