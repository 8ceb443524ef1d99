#pragma once

#include <QWidget>

#include "penas/Penas.h"

class QLabel;
class GraficoAciertos;

// The left panel's box under "Suma aciertos peñas:": the sum of every hit counter (Label13),
// the chart of all peñas (MSChart2), the effectiveness (Text4) and the draw count (Text5). The
// peña manager computes the figures; the main window hands them over.
class PenaTotalsBox : public QWidget {
    Q_OBJECT
public:
    explicit PenaTotalsBox(QWidget* parent = nullptr);

    void setTotals(const penas::Totales& totals);

private:
    QLabel* label13_;
    GraficoAciertos* msChart2_;
    QLabel* text4_;
    QLabel* text5_;
};
