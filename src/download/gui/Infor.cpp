/*
 * Builds the news dialog, a fixed-size, always-on-top blue window. Its text browser shows the news
 * file over a drawn news-sheet picture, and the picture is seen only when the browser is hidden.
 * The file's bytes are decoded as UTF-8 or through texto1252, then set as HTML or plain text.
 * Links reach the desktop service only for web and mail schemes. A 100 ms timer slides the support
 * address to and fro along the foot, and a click on it starts a mail and closes the dialog, which
 * then deletes itself.
 */
#include "download/gui/Infor.h"

#include <QEvent>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QStringDecoder>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>

#include "data/Texto1252.h"
#include "download/Noticias.h"
#include "platform/Direcciones.h"
#include "ui/Figuras.h"
#include "ui/gui/Logos.h"
#include "ui/gui/Twips.h"

namespace {

// Shows the news as it came, and nothing more: no script runs, and no image, style sheet or
// other resource is loaded from anywhere.
class VisorNoticias : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;
    // Every request ends here, so nothing is read from disk or network; non-image resources get an
    // empty QVariant, which the document treats as missing.
    QVariant loadResource(int tipo, const QUrl&) override {
        // An image that is not fetched takes no room and shows no broken-picture sign.
        if (tipo == QTextDocument::ImageResource) {
            QImage nada(1, 1, QImage::Format_ARGB32);
            nada.fill(Qt::transparent);
            return nada;
        }
        return {};
    }
};

// The picture behind the document: a news sheet under the lottery's star.
QPixmap hojaDeNoticias(const QSize& size) {
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The sheet is inset 8 px at the sides, 16 at the top to leave room for the star above it, and
    // 4 at the bottom.
    const QRectF hoja = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(8, 16, -8, -4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 60, 90));
    // The translucent shadow is painted first, 3 px down and right, so the sheet drawn next covers
    // all of it but the offset edge.
    p.drawRoundedRect(hoja.translated(3, 3), 4, 4);
    p.setBrush(QColor(252, 248, 232));
    p.setPen(QPen(QColor(180, 170, 140), 1));
    p.drawRoundedRect(hoja, 4, 4);
    // Masthead.
    const QRectF cabecera(hoja.left() + 6, hoja.top() + 8, hoja.width() - 12, 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 20, 20));
    p.drawRect(cabecera);
    QFont f(QStringLiteral("Arial"), 7);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(cabecera, Qt::AlignCenter, QStringLiteral("NOTICIAS"));
    // Columns of text.
    p.setPen(QPen(QColor(150, 150, 150), 2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 9; ++i) {
        const double y = cabecera.bottom() + 10 + i * 7.5;
        if (y > hoja.bottom() - 6) {
            break;
        }
        const double fin = i % 3 == 2 ? hoja.center().x() + 8 : hoja.right() - 8;
        p.drawLine(QPointF(hoja.left() + 8, y), QPointF(fin, y));
    }
    // The star over the sheet's corner.
    p.setPen(QPen(QColor(150, 110, 0), 1));
    p.setBrush(QColor(255, 210, 0));
    p.drawPath(figuras::estrella(QPointF(hoja.right() - 6, hoja.top() - 2), 15));
    return pm;
}

QString textoNoticias(const QByteArray& bytes) {
    // UTF-8 when the bytes are valid UTF-8, else the Windows code page of the maker's pages.
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString texto = utf8(bytes);
    return utf8.hasError() ? texto1252::decode(bytes) : texto;
}

}  // namespace

Infor::Infor(const QString& informe, DesktopService* desktop, QWidget* parent)
    : QDialog(parent), desktop_(desktop) {
    setObjectName(QStringLiteral("Infor"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Noticias del jefe..."));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(tw(6750), tw(3525));
    setAutoFillBackground(true);
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, QColor(0, 0, 192));
    setPalette(fondo);

    image1_ = new QLabel(this);
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setGeometry(twRect(2640, 840, 1485, 1740));
    // The geometry is set first so that size() gives the pixel size the picture is drawn at.
    image1_->setPixmap(hojaDeNoticias(image1_->size()));

    // Created after the picture, the browser stacks above it and covers almost the whole dialog.
    auto* visor = new VisorNoticias(this);
    webBrowser1_ = visor;
    webBrowser1_->setObjectName(QStringLiteral("WebBrowser1"));
    webBrowser1_->setGeometry(twRect(120, 120, 6510, 3015));
    // Links are not followed inside the browser; the handler passes only http, https and mailto
    // links on, and does nothing without a desktop service.
    webBrowser1_->setOpenLinks(false);
    connect(webBrowser1_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        const QString esquema = url.scheme().toLower();
        if (desktop_ && (esquema == QLatin1String("http") || esquema == QLatin1String("https") ||
                         esquema == QLatin1String("mailto"))) {
            desktop_->open(url);
        }
    });

    label1_ = new QLabel(QString::fromLatin1(direcciones::kCorreoSoporte), this);
    label1_->setObjectName(QStringLiteral("Label1"));
    QFont f(QStringLiteral("Arial"), 12);
    f.setBold(true);
    label1_->setFont(f);
    label1_->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0); background: transparent;"));
    label1_->setCursor(Qt::PointingHandCursor);
    label1_->adjustSize();
    label1_->move(tw(izquierda_), tw(3160));
    label1_->installEventFilter(this);

    QFile f6(informe);
    const bool abierto = f6.open(QIODevice::ReadOnly);
    // A file that cannot be opened, or whose size noticias::hayDocumento rejects, leaves the
    // browser hidden. At most 4 MiB are read, and Qt::mightBeRichText then picks HTML or plain
    // text.
    if (abierto && noticias::hayDocumento(f6.size())) {
        const QByteArray bytes = f6.read(4 * 1024 * 1024);
        const QString texto = textoNoticias(bytes);
        if (Qt::mightBeRichText(texto)) {
            webBrowser1_->setHtml(texto);
        } else {
            webBrowser1_->setPlainText(texto);
        }
    } else {
        webBrowser1_->hide();
    }

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(100);
    connect(timer1_, &QTimer::timeout, this, &Infor::tickTimer1);
    timer1_->start();
}

// Moves first and turns afterwards, so the label goes one step past each bound. Starting at 195
// with a step of 100, it goes 295, 395 … 3795. That is over 3700, so the step becomes −100 and it
// falls back to 295, which is under 360, so the step is +100 again.
void Infor::tickTimer1() {
    izquierda_ += desplazamiento_;
    label1_->move(tw(izquierda_), label1_->y());
    if (izquierda_ > 3700) {
        desplazamiento_ = -100;
    }
    if (izquierda_ < 360) {
        desplazamiento_ = 100;
    }
}

// A release on the address opens a mailto URL for it when there is a desktop service, then closes
// the dialog. Returning true keeps the label from handling the click.
bool Infor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == label1_ && event->type() == QEvent::MouseButtonRelease) {
        if (desktop_) {
            desktop_->open(
                QUrl(QStringLiteral("mailto:%1").arg(QLatin1String(direcciones::kCorreoSoporte))));
        }
        close();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
