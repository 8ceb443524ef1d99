#pragma once

#include <array>

#include <QWidget>

class QCheckBox;
class QFrame;
class QLabel;
class QRadioButton;
class QTimer;

// The bet-mode chooser: "Sencilla" or "Múltiple" with the number of numbers and stars. The
// choice goes out with modoElegido; then the chooser closes.
//
// Clearing "Múltiple" brings the chooser back to how it opened, even after a number choice:
// the number options are usable again, the star options and their frame are gone and the
// animation goes on.
class Creamenu : public QWidget {
    Q_OBJECT
public:
    explicit Creamenu(QWidget* parent = nullptr);

    // Timer1: one step of the opening animation.
    void tick();
    int equisvisibles() const { return equisvisibles_; }
    int numeroselegidos() const { return numeroselegidos_; }
    QTimer* timer1() const { return timer1_; }

signals:
    // The user chose: `modoapuesta` is 0 for simple bets, else 100 + 10 N + S.
    void modoElegido(int modoapuesta);

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void pulsaCheck(int i, bool marcado);
    void pulsaNumeros(int k);
    void pulsaEstrellas(int s);
    void elige(int modoapuesta);

    int equisvisibles_ = 0;
    int numeroselegidos_ = 0;
    bool elegido_ = false;
    QTimer* timer1_;
    std::array<QCheckBox*, 2> check1_{};
    std::array<QRadioButton*, 11> option1_{};  // 5..10 used
    std::array<QRadioButton*, 6> option2_{};   // 2..5 used
    std::array<QLabel*, 14> label1_{};
    QFrame* shape2_;
    QFrame* shape4_;
    QLabel* image1_;
};
