#pragma once

#include <QDialog>

#include "platform/Platform.h"

class QLabel;
class QTextBrowser;
class QTimer;

// "Noticias del jefe...": the maker's news document, or a picture when there is none, with
// the maker's e-mail address swinging to and fro at the foot. Always on top; closes by its
// close button, by a click on the address (which starts a message) or when a download starts.
class Infor : public QDialog {
    Q_OBJECT
public:
    // `informe` is the news file (informe.dat).
    Infor(const QString& informe, DesktopService* desktop, QWidget* parent = nullptr);

    QTextBrowser* webBrowser1() const { return webBrowser1_; }
    QLabel* image1() const { return image1_; }
    QLabel* label1() const { return label1_; }
    QTimer* timer1() const { return timer1_; }
    int desplazamiento() const { return desplazamiento_; }
    // Label1's left edge in twips.
    int izquierda() const { return izquierda_; }

    // One tick of Timer1 (100 ms): Label1 moves one step.
    void tickTimer1();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DesktopService* desktop_;
    QTextBrowser* webBrowser1_;
    QLabel* image1_;
    QLabel* label1_;
    QTimer* timer1_;
    int desplazamiento_ = 100;
    int izquierda_ = 195;
};
