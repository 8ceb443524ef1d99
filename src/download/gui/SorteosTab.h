#pragma once

#include <QWidget>

#include "download/Informe.h"

class QLabel;
class QPdfDocument;
class QPdfView;
class QTextEdit;

// The "Sorteos" tab: the heading Label8, the prize of each category in Frame2, and beside
// them the operator's report document (WebBrowser1) or, when there is none to show, the
// notices of Text1.
class SorteosTab : public QWidget, public VisorDocumento {
    Q_OBJECT
public:
    SorteosTab(Informe& informe, DesktopService* desktop, QWidget* parent = nullptr);
    ~SorteosTab() override;

    bool muestraDocumento(const QString& ruta) override;
    void ocultaDocumento() override;

    QLabel* label8() const { return label8_; }
    QLabel* label10(int i) const { return label10_[i]; }
    QTextEdit* text1() const { return text1_; }
    QPdfView* webBrowser1() const { return webBrowser1_; }
    QPdfDocument* documento() const { return documento_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void actualiza();

    Informe& informe_;
    DesktopService* desktop_;
    QLabel* label8_;
    QWidget* frame2_;
    QLabel* label11_[13] = {};
    QLabel* label10_[13] = {};
    QWidget* zona_;  // the place of Text1 and of the document
    QTextEdit* text1_;
    QPdfView* webBrowser1_;
    QPdfDocument* documento_;
};
