/*
 * The about dialog. paintEvent draws the background: a gradient sky, stars, the logo, the title,
 * the tagline, the version and a yellow ribbon. Three transparent QLabel children lie on top and
 * show the system line, the web host and the support address. The dialog filters events for the
 * two link labels and opens the matching URL when the left button is released over one of them.
 */
#include "ui/gui/Acercade.h"

#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "platform/Direcciones.h"
#include "platform/OpenLink.h"
#include "ui/Figuras.h"
#include "ui/VersionSistema.h"
#include "ui/gui/Logos.h"
#include "ui/gui/Twips.h"

namespace {

// The yellow ribbon at the foot of the picture, under the web site's name.
QPainterPath cinta(const QSize& s) {
    QPainterPath p;
    // A 30-high band along the bottom edge, 236 wide at its top and 214 at its bottom, so its
    // right end slants.
    p.moveTo(0, s.height() - 30);
    p.lineTo(236, s.height() - 30);
    p.lineTo(214, s.height());
    p.lineTo(0, s.height());
    p.closeSubpath();
    return p;
}

}  // namespace

Acercade::Acercade(Services services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      services_(services) {
    setObjectName(QStringLiteral("Acercade"));
    setWindowTitle(QStringLiteral("Acerca de Brindel v.") + versionPrograma());
    // The dialog deletes itself when closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(tw(5985), tw(3000));

    label4_ = new QLabel(lineaSistema(), this);
    label4_->setObjectName(QStringLiteral("Label4"));
    label4_->setGeometry(tw(120), tw(630), 280, 18);
    label4_->setStyleSheet(QStringLiteral("color: rgb(224,224,224); background: transparent;"));
    label4_->setFont(QFont(QStringLiteral("Arial"), 9));

    QFont enlace(QStringLiteral("MS Sans Serif"), 8);
    enlace.setPointSizeF(8.25);
    enlace.setBold(true);
    enlace.setUnderline(true);
    // Only the host of the web address is shown; the full URL is in the tooltip.
    label2_ = new QLabel(QUrl(QLatin1String(direcciones::kWebPrograma)).host(), this);
    label2_->setObjectName(QStringLiteral("Label2"));
    label2_->setGeometry(tw(300), tw(2655), 180, 18);
    label2_->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
    label3_ = new QLabel(QLatin1String(direcciones::kCorreoSoporte), this);
    label3_->setObjectName(QStringLiteral("Label3"));
    // Stretches to 4 pixels from the right edge, whatever the dialog's width.
    label3_->setGeometry(tw(3795), tw(2655), width() - tw(3795) - 4, 18);
    label3_->setStyleSheet(QStringLiteral("color: rgb(224,224,224); background: transparent;"));
    for (QLabel* l : {label2_, label3_}) {
        l->setFont(enlace);
        l->setCursor(Qt::PointingHandCursor);
        // Sends both link labels' events through eventFilter, where the clicks are handled.
        l->installEventFilter(this);
    }
    label2_->setToolTip(urlWebPrograma().toString());
    label3_->setToolTip(QStringLiteral("Aprieta y envíame un email"));
}

bool Acercade::eventFilter(QObject* watched, QEvent* event) {
    // Acts on the release of the left button; the event is still passed on to the base class
    // afterwards.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == label2_) {
            openLink(services_, urlWebPrograma());
        } else if (watched == label3_) {
            openLink(services_, urlCorreoSoporte());
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Acercade::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient fondo(0, 0, width(), height());
    fondo.setColorAt(0, QColor(14, 34, 96));
    fondo.setColorAt(1, QColor(30, 70, 160));
    p.fillRect(rect(), fondo);

    // Stars scattered over the sky.
    p.setPen(Qt::NoPen);
    // Five stars with alpha 60, 90, 120, 150 and 180 and radius 4 + i % 3, that is 4, 5, 6, 4 and
    // 5.
    const QPointF puntos[] = {{150, 22}, {232, 60}, {260, 18}, {190, 112}, {118, 130}};
    for (int i = 0; i < 5; ++i) {
        p.setBrush(QColor(255, 210, 0, 60 + 30 * i));
        p.drawPath(figuras::estrella(puntos[i], 4 + i % 3));
    }

    // The program's ball, its name and version.
    p.drawPixmap(QRect(width() - 112, 20, 96, 96), logos::icono(192));
    QFont titulo(QStringLiteral("Comic Sans MS"), 24, QFont::Bold);
    p.setFont(titulo);
    p.setPen(QColor(255, 210, 0));
    p.drawText(QRect(tw(120), 2, 260, 40), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Brindel"));
    QFont subtitulo(QStringLiteral("Arial"), 9, QFont::Bold);
    p.setFont(subtitulo);
    p.setPen(Qt::white);
    p.drawText(QRect(tw(120), 74, 280, 18), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Comprueba tus Euromillones por internet."));
    QFont version(QStringLiteral("Arial"), 9);
    p.setFont(version);
    p.setPen(QColor(200, 214, 240));
    p.drawText(QRect(tw(120), 96, 280, 18), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Versión %1").arg(versionPrograma()));

    // The ribbon is painted last, over the gradient; the child labels are painted after this whole
    // method.
    p.setBrush(QColor(255, 210, 0));
    p.drawPath(cinta(size()));
}
