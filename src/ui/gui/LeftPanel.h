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

    // Label19: the line in which a download reports the draws it added; the checking only
    // starts the prize blink while it is not empty.
    QString downloadCount() const;
    void setDownloadCount(const QString& text);
    // The download's status as values: Label6, Label58 and ProgressBar1.
    void setEstado(const QString& text);
    void setDatos(const QString& text);
    void setProgreso(int value);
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
