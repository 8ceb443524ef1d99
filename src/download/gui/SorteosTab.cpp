/*
 * Builds the Sorteos tab and keeps it in step with an Informe. The constructor registers the tab
 * as the report's viewer and connects cambiado to actualiza, which copies the heading, the
 * thirteen prize amounts and the notice text out of the Informe. Text1 and a PDF view share one
 * grid cell, and muestraDocumento and ocultaDocumento swap which one is visible. Mouse events on
 * both viewports come back through eventFilter: a click on the notices goes to the Informe, and a
 * double click on the document opens it outside.
 */
#include "download/gui/SorteosTab.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPdfDocument>
#include <QPdfView>
#include <QTextEdit>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The colour of a category's amount: the colours of the prize lines.
QColor colorDe(int i) {
    // Rows 0–2 are red, 3–5 blue, 6–8 pink and 9 onward green; row 4, for example, is blue.
    if (i < 3) {
        return QColor(255, 0, 0);
    }
    if (i < 6) {
        return QColor(0, 0, 255);
    }
    if (i < 9) {
        return QColor(255, 128, 255);
    }
    return QColor(0, 192, 0);
}

}  // namespace

SorteosTab::SorteosTab(Informe& informe, DesktopService* desktop, QWidget* parent)
    : QWidget(parent), informe_(informe), desktop_(desktop) {
    setObjectName(QStringLiteral("TabSorteos"));

    label8_ = new QLabel(this);
    label8_->setObjectName(QStringLiteral("Label8"));
    QFont titulo(QStringLiteral("Arial"), 11);
    titulo.setBold(true);
    label8_->setFont(titulo);
    label8_->setStyleSheet(QStringLiteral("color: #12347f;"));

    auto* frame = new QGroupBox(QStringLiteral("Premios en Euros €:"), this);
    frame->setObjectName(QStringLiteral("Frame2"));
    QFont negrita(QStringLiteral("Arial"), 8);
    negrita.setBold(true);
    frame->setFont(negrita);
    frame2_ = frame;
    auto* filas = new QVBoxLayout(frame);
    filas->setContentsMargins(8, 10, 8, 8);
    filas->setSpacing(3);
    QFont texto(QStringLiteral("Arial"), 8);
    texto.setBold(false);
    // One row per category: the name on the left, a stretch, then the amount right-aligned in at
    // least 84 px so the amounts line up in a column.
    for (int i = 0; i < 13; ++i) {
        auto* fila = new QHBoxLayout;
        fila->setSpacing(2);
        label11_[i] = new QLabel(Informe::categoria(i), frame);
        label11_[i]->setObjectName(QStringLiteral("Label11_%1").arg(i));
        label11_[i]->setFont(texto);
        label10_[i] = new QLabel(QStringLiteral("0"), frame);
        label10_[i]->setObjectName(QStringLiteral("Label10_%1").arg(i));
        label10_[i]->setFont(negrita);
        label10_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label10_[i]->setMinimumWidth(84);
        QPalette p = label10_[i]->palette();
        p.setColor(QPalette::WindowText, colorDe(i));
        label10_[i]->setPalette(p);
        fila->addWidget(label11_[i]);
        fila->addStretch(1);
        fila->addWidget(label10_[i]);
        filas->addLayout(fila);
    }

    zona_ = new QWidget(this);
    text1_ = new QTextEdit(zona_);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setReadOnly(true);
    text1_->setFont(negrita);
    text1_->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    // A scrolling widget receives its mouse events on its viewport, so the filters are installed
    // there.
    text1_->viewport()->installEventFilter(this);

    documento_ = new QPdfDocument(this);
    webBrowser1_ = new QPdfView(zona_);
    webBrowser1_->setObjectName(QStringLiteral("WebBrowser1"));
    webBrowser1_->setPageMode(QPdfView::PageMode::MultiPage);
    webBrowser1_->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    webBrowser1_->setToolTip(QStringLiteral("Doble clic: abrir el documento en su visor"));
    webBrowser1_->viewport()->installEventFilter(this);
    webBrowser1_->hide();

    // Text1 and the document share one place; one of them is shown.
    auto* lugar = new QGridLayout(zona_);
    lugar->setContentsMargins(0, 0, 0, 0);
    lugar->addWidget(text1_, 0, 0);
    lugar->addWidget(webBrowser1_, 0, 0);

    auto* abajo = new QHBoxLayout;
    abajo->setSpacing(8);
    abajo->addWidget(frame2_, 0);
    abajo->addWidget(zona_, 1);
    auto* todo = new QVBoxLayout(this);
    todo->setContentsMargins(8, 6, 8, 8);
    todo->setSpacing(6);
    todo->addWidget(label8_);
    todo->addLayout(abajo, 1);

    // The destructor clears this registration again, so the Informe is not left holding a deleted
    // tab.
    informe_.setVisor(this);
    connect(&informe_, &Informe::cambiado, this, &SorteosTab::actualiza);
    // Fills the tab now, before any cambiado arrives.
    actualiza();
}

SorteosTab::~SorteosTab() {
    informe_.setVisor(nullptr);
}

void SorteosTab::actualiza() {
    label8_->setText(informe_.label8());
    for (int i = 0; i < 13; ++i) {
        label10_[i]->setText(informe_.label10(i));
    }
    QString aviso = informe_.text1();
    // CRLF becomes LF before the comparison, so a notice that has not changed is not loaded into
    // Text1 again.
    aviso.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (text1_->toPlainText() != aviso) {
        text1_->setPlainText(aviso);
    }
    // Once no document can be shown, Text1 leads to the reader's page.
    text1_->viewport()->setCursor(informe_.sinlector() ? Qt::PointingHandCursor : Qt::IBeamCursor);
}

// The view is detached before the old document closes, so it never holds a closed document. A load
// error or a file with no pages closes it and returns false without changing which widget is
// shown; only a good load hides Text1.
bool SorteosTab::muestraDocumento(const QString& ruta) {
    webBrowser1_->setDocument(nullptr);
    documento_->close();
    if (documento_->load(ruta) != QPdfDocument::Error::None || documento_->pageCount() < 1) {
        documento_->close();
        return false;
    }
    webBrowser1_->setDocument(documento_);
    text1_->hide();
    webBrowser1_->show();
    return true;
}

// Hides and detaches the view before closing the document, then brings the notices back.
void SorteosTab::ocultaDocumento() {
    webBrowser1_->hide();
    webBrowser1_->setDocument(nullptr);
    documento_->close();
    text1_->show();
}

bool SorteosTab::eventFilter(QObject* watched, QEvent* event) {
    // The click on the notices is passed on, so Text1 still handles it. The double click on the
    // document is consumed, and is left alone when there is no desktop service.
    if (watched == text1_->viewport() && event->type() == QEvent::MouseButtonRelease) {
        informe_.pulsaText1();
    } else if (watched == webBrowser1_->viewport() &&
               event->type() == QEvent::MouseButtonDblClick && desktop_) {
        desktop_->open(QUrl::fromLocalFile(informe_.rutaDocumento()));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
