#pragma once

#include <QRandomGenerator>
#include <QWidget>

#include "data/AppState.h"
#include "penas/EditorPena.h"
#include "platform/Platform.h"

class Boleto;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;
class QTimer;

// "Crear peña nueva...": the peña editor. The bets are entered by clicking the ticket (first
// the numbers, then, once the curtain is down, the stars) or with "Aleatorio"; "Grabar"
// appends the peña to apuestas.dat, says so with penaGrabada and leaves the editor ready for
// another one.
class Crea : public QWidget {
    Q_OBJECT
public:
    // `modoapuesta`: the chooser's choice, 0 for simple bets, else 100 + 10 N + S.
    Crea(AppState& state, Services services, int modoapuesta, QWidget* parent = nullptr);

    // Timer1: one step of the curtain.
    void tick();

    const EditorPena& editor() const { return editor_; }
    Boleto* picture1() const { return picture1_; }
    QTimer* timer1() const { return timer1_; }

signals:
    // A peña was appended to apuestas.dat.
    void penaGrabada();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void pulsaCasilla(int i);
    void pulsaAleatorio();
    void pulsaBorrar();
    void pulsaGrabar();
    void nombreEditado(const QString& texto);
    void nombreCambiado();
    void avisa(const std::optional<EditorPena::Aviso>& aviso);
    QString dias() const;
    // Brings every control in line with the editor's state.
    void refresca();

    AppState& state_;
    Services services_;
    EditorPena editor_;
    QRandomGenerator generador_;
    QString textoMostrado_;

    Boleto* picture1_;
    QLabel* label3_;
    QLineEdit* text1_;
    QTextEdit* richTextBox1_;
    QPushButton* command1_;
    QPushButton* command2_;
    QPushButton* command3_;
    QRadioButton* option1_;
    QRadioButton* option2_;
    QRadioButton* option3_;
    QTimer* timer1_;
};
