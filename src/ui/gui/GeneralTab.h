#pragma once

#include <QWidget>

#include "ui/Resumen.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QScrollBar;
class QTimer;
class ResultsView;

// The "General" tab: the summary box, the row that chooses how many draws to view and the
// filters, and the results views below. The choices go out as values.
class GeneralTab : public QWidget {
    Q_OBJECT
public:
    explicit GeneralTab(ResultsView* results, QWidget* parent = nullptr);

    // Shows a computed summary: the four lines, the blink and the controls it enables.
    void muestraResumen(const Resumen& r);
    void setNumeroPenas(const QString& text);

    // How many of the newest draws to view (HScroll1) and the two filters.
    int numeroSorteos() const;
    bool historico() const;
    bool soloPremios() const;
    // Moves HScroll1; a change rebuilds the views through escalaCambiada.
    void setNumeroSorteos(int n);
    // The filter menu entries: "Ver sólo si hay premio" first, then "Histórico"; -1 leaves a
    // box as it is. Each box that changes asks for one rebuild.
    void setFiltros(int soloPremios, int historico);

    QLabel* aviso() const { return label9_[6]; }
    QTimer* timer2() const { return timer2_; }
    ResultsView* results() const { return results_; }

    // One tick of Timer2: the warning line shows or hides.
    void timer2Tick();

protected:
    void resizeEvent(QResizeEvent* event) override;

signals:
    // The value of HScroll1 changed (Text3 already follows it).
    void escalaCambiada(int value);
    void historicoPulsado();
    void soloPremiosPulsado();

private:
    QFrame* frameResumen_;
    QLabel* label9_[7] = {};
    QLabel* label12_;
    QLineEdit* text3_;
    QScrollBar* hscroll1_;
    QCheckBox* check1_;
    QCheckBox* check2_;
    QFrame* shape2_;
    QTimer* timer2_;
    ResultsView* results_;
};
