#pragma once

#include <array>

#include <QWidget>

#include "data/AppState.h"
#include "platform/Platform.h"
#include "printing/Boletos.h"

class QLabel;
class QLineEdit;
class QPushButton;

// "Imprimir Boletos": prints the bets of one peña as crosses in the boxes of EuroMillions
// tickets, on official forms fed into the printer (shifted by the X and Y corrections, which
// persist in the data folder) or on plain paper with the ticket drawn around them.
class Imprimir : public QWidget {
    Q_OBJECT
public:
    Imprimir(AppState& state, Services services, const Pena& pena, QWidget* parent = nullptr);

    // Command1 (official paper) and Command2 (plain paper): the printer dialog, then every
    // ticket of the peña.
    void imprimeboletos(impresion::Papel papel);

    impresion::Correcciones correcciones() const { return correcciones_; }
    const Pena& pena() const { return pena_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void textoEditado(int i);
    void muestraCorrecciones();
    void guarda();

    AppState& state_;
    Services services_;
    Pena pena_;
    impresion::Papel papel_ = impresion::Papel::Normal;
    impresion::Correcciones correcciones_;
    bool avisadoSinGuardar_ = false;

    std::array<QLineEdit*, 2> text1_{};
    QPushButton* command1_;
    QPushButton* command2_;
};
