#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

// The main window's fixed left panel: the download button and its status lines, the totals of
// every peña, the news button and the contact link.
class LeftPanel : public QWidget {
    Q_OBJECT
public:
    explicit LeftPanel(QWidget* parent = nullptr);

    // Places the peña totals box ("Suma aciertos peñas:").
    void setSumaAciertos(QWidget* box);

    QLabel* label19() const { return label19_; }
    // The download's status: ProgressBar1, Label6 and Label58.
    QProgressBar* progressBar1() const { return progressBar1_; }
    QLabel* label6() const { return label6_; }
    QLabel* label58() const { return label58_; }
    // The logo's second picture, or its first again.
    void setLogoPulsado(bool pulsado);

signals:
    void descargaPedida();
    void correoPedido();
    void mensajePedido();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* picture2_;
    QLabel* label4_;
    QProgressBar* progressBar1_;
    QLabel* label57_;
    QLabel* label58_;
    QLabel* label6_;
    QLabel* label19_;
    QLabel* sumaTitulo_;
    QPushButton* command6_;
    QLabel* picture1_;
    QLabel* label5_;
};
