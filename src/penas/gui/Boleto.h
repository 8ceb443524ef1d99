#pragma once

#include <QWidget>

class EditorPena;
class QFrame;
class QLabel;

// Picture1: the ticket of the editor. It draws the 50 number boxes and the star boxes of the
// editor's game (11, or 12 with star 12 under star 11 as on today's ticket) with the pen
// marks of the bet in progress; over them lie the curtain Shape3 with Label5, the yellow cover
// Shape4 of the stars and the phase marker Label6. A click on a box is reported with the
// box's number (0..49 numbers 1..50, from 50 on the stars from 1).
class Boleto : public QWidget {
    Q_OBJECT
public:
    explicit Boleto(const EditorPena& editor, QWidget* parent = nullptr);

    // Where box `i` lies on the picture. Stars run down columns of four, so a twelfth star
    // sits under the eleventh.
    static QRect rectCasilla(int i);
    // The box in use under `punto`, or -1.
    int casillaEn(const QPoint& punto) const;

    // Follows the editor: marks, curtain, cover and labels.
    void sincroniza();

signals:
    void casillaPulsada(int i);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    const EditorPena& editor_;
    QWidget* shape3_;
    QLabel* label5_;
    QFrame* shape4_;
    QLabel* label6_;
    int pulsada_ = -1;
};
