/*
 * Builds the fixed-width left panel from labels, a progress bar, a button and two clickable
 * pictures, all at fixed positions, and reports user actions through three signals. The logo and
 * the contact link are plain labels made clickable by this panel's own event filter, while the
 * button's click is forwarded as mensajePedido. The setters only write text or values into their
 * widgets, and paintEvent draws the blue gradient behind them.
 */
#include "ui/gui/LeftPanel.h"

#include <QEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>

#include "platform/Direcciones.h"
#include "ui/gui/Fuentes.h"
#include "ui/gui/Logos.h"

namespace {

// The panel leaves SSTab1 the width its pages are laid out for.
constexpr int kAncho = 144;
constexpr int kMargen = 6;
// 144 − 2 × 6 = 132 pixels for every line of text.
constexpr int kAnchoTexto = kAncho - 2 * kMargen;

}  // namespace

LeftPanel::LeftPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PanelIzquierdo"));
    setFixedWidth(kAncho);
    setStyleSheet(QStringLiteral(
        "QLabel { color: white; background: transparent; }"
        "QProgressBar { border: 1px solid #8fb0e8; border-radius: 3px; background: #0d2352;"
        " height: 10px; text-align: center; }"
        "QProgressBar::chunk { background: #ffd200; }"));

    const QFont negrita = makeFont(QStringLiteral("Arial"), 7.5, true);

    picture2_ = new QLabel(this);
    picture2_->setObjectName(QStringLiteral("Picture2"));
    // Centres the 124-wide logo: (144 − 124) / 2 = 10.
    picture2_->setGeometry((kAncho - 124) / 2, 6, 124, 84);
    picture2_->setPixmap(logos::operador(picture2_->size(), false));
    picture2_->setToolTip(
        QStringLiteral("ONLAE= Organización Nacional de Loterías y Apuestas del Estado."));
    picture2_->setCursor(Qt::PointingHandCursor);
    // Routes the logo's mouse events through eventFilter, which gives it its pressed look and the
    // download request.
    picture2_->installEventFilter(this);

    label4_ = new QLabel(QStringLiteral("Estado de la transferencia:"), this);
    label4_->setObjectName(QStringLiteral("Label4"));
    label4_->setGeometry(kMargen, 96, kAnchoTexto, 16);
    label4_->setFont(negrita);

    progressBar1_ = new QProgressBar(this);
    progressBar1_->setObjectName(QStringLiteral("ProgressBar1"));
    // Progress runs from 0 to 4, so setProgreso(2) fills half the bar.
    progressBar1_->setRange(0, 4);
    progressBar1_->setValue(0);
    progressBar1_->setTextVisible(false);
    progressBar1_->setGeometry(kMargen, 114, kAnchoTexto, 12);

    label57_ = new QLabel(QStringLiteral("Datos:"), this);
    label57_->setObjectName(QStringLiteral("Label57"));
    label57_->setGeometry(kMargen, 130, 40, 16);
    label58_ = new QLabel(QStringLiteral("0 Bytes"), this);
    label58_->setObjectName(QStringLiteral("Label58"));
    label58_->setGeometry(kMargen + 42, 130, kAnchoTexto - 42, 16);

    label6_ = new QLabel(this);
    label6_->setObjectName(QStringLiteral("Label6"));
    // The status and count lines take two lines when their text is longer than the panel.
    label6_->setGeometry(kMargen, 148, kAnchoTexto, 28);
    label6_->setWordWrap(true);
    label6_->setFont(negrita);
    label6_->setStyleSheet(QStringLiteral("color: #ffe680;"));

    label19_ = new QLabel(this);
    label19_->setObjectName(QStringLiteral("Label19"));
    label19_->setGeometry(kMargen, 176, kAnchoTexto, 28);
    label19_->setWordWrap(true);
    label19_->setFont(negrita);
    label19_->setStyleSheet(QStringLiteral("color: #9dff9d;"));

    sumaTitulo_ = new QLabel(QStringLiteral("Suma aciertos peñas:"), this);
    sumaTitulo_->setObjectName(QStringLiteral("LabelSumaAciertos"));
    sumaTitulo_->setGeometry(kMargen, 206, kAnchoTexto, 18);
    sumaTitulo_->setFont(makeFont(QStringLiteral("Arial"), 9, true));
    sumaTitulo_->setStyleSheet(QStringLiteral("color: #ffd200;"));

    command6_ = new QPushButton(QStringLiteral("Ver mensaje"), this);
    command6_->setObjectName(QStringLiteral("Command6"));
    command6_->setGeometry(kMargen + 6, 440, kAnchoTexto - 12, 26);
    // A signal-to-signal connection: the click is re-emitted as mensajePedido, with no handler in
    // between.
    connect(command6_, &QPushButton::clicked, this, &LeftPanel::mensajePedido);

    picture1_ = new QLabel(this);
    picture1_->setObjectName(QStringLiteral("Picture1"));
    picture1_->setGeometry(kMargen, 476, 28, 22);
    picture1_->setPixmap(logos::sobre(picture1_->size()));
    picture1_->setCursor(Qt::PointingHandCursor);
    picture1_->setToolTip(QStringLiteral("Aprieta y envíame un email"));
    picture1_->installEventFilter(this);

    label5_ = new QLabel(QString::fromLatin1(direcciones::kCorreoSoporte), this);
    label5_->setObjectName(QStringLiteral("Label5"));
    label5_->setGeometry(kMargen + 31, 476, kAnchoTexto - 31, 22);
    label5_->setCursor(Qt::PointingHandCursor);
    label5_->setToolTip(QStringLiteral("Aprieta y envíame un email"));
    label5_->setStyleSheet(QStringLiteral("color: #cfe0ff; text-decoration: underline;"));
    label5_->installEventFilter(this);
}

// The box goes between the totals title, which ends at 224, and the Ver mensaje button at 440: it
// spans 226 to 432. show() is needed because a widget moved to a new parent is hidden until shown.
void LeftPanel::setSumaAciertos(QWidget* box) {
    box->setParent(this);
    box->setGeometry(kMargen, 226, kAnchoTexto, 206);
    box->show();
}

QString LeftPanel::downloadCount() const {
    return label19_->text();
}

void LeftPanel::setDownloadCount(const QString& text) {
    label19_->setText(text);
    // The download counts its draws up one by one inside a single tick.
    label19_->repaint();
}

void LeftPanel::setEstado(const QString& text) {
    label6_->setText(text);
}

void LeftPanel::setDatos(const QString& text) {
    label58_->setText(text);
}

void LeftPanel::setProgreso(int value) {
    progressBar1_->setValue(value);
}

void LeftPanel::setLogoPulsado(bool pulsado) {
    picture2_->setPixmap(logos::operador(picture2_->size(), pulsado));
}

bool LeftPanel::eventFilter(QObject* watched, QEvent* event) {
    // A disabled logo gets no pressed look and emits nothing.
    if (watched == picture2_ && picture2_->isEnabled()) {
        // The logo looks pressed while the button is down and near its edges.
        switch (event->type()) {
            case QEvent::MouseButtonPress:
                picture2_->setPixmap(logos::operador(picture2_->size(), true));
                break;
            case QEvent::MouseButtonRelease: {
                picture2_->setPixmap(logos::operador(picture2_->size(), false));
                const auto* me = static_cast<QMouseEvent*>(event);
                // The download is asked for only when the button is released inside the logo, so
                // dragging off it before release cancels the request.
                if (picture2_->rect().contains(me->position().toPoint())) {
                    emit descargaPedida();
                }
                break;
            }
            case QEvent::MouseMove: {
                const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
                // "Inside" means more than 16 pixels from every edge. On the 124 × 84 logo that is
                // x 17 to 107 and y 17 to 67; the pressed picture shows outside that area.
                const bool dentro = p.x() > 16 && p.x() < picture2_->width() - 16 && p.y() > 16 &&
                                    p.y() < picture2_->height() - 16;
                picture2_->setPixmap(logos::operador(picture2_->size(), !dentro));
                break;
            }
            case QEvent::Leave:
                picture2_->setPixmap(logos::operador(picture2_->size(), false));
                break;
            default: break;
        }
    } else if ((watched == picture1_ || watched == label5_) &&
               event->type() == QEvent::MouseButtonRelease) {
        emit correoPedido();
    }
    // The base result is returned, so the filtered labels still receive every event.
    return QWidget::eventFilter(watched, event);
}

void LeftPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // A vertical gradient from top to bottom over the whole panel.
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(18, 52, 128));
    g.setColorAt(1, QColor(8, 28, 78));
    p.fillRect(rect(), g);
    p.setPen(QColor(255, 255, 255, 40));
    // A faint 1-pixel line on the right edge separates the panel from what lies beside it.
    p.drawLine(width() - 1, 0, width() - 1, height());
}
