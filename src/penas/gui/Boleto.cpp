#include "penas/gui/Boleto.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "penas/EditorPena.h"
#include "ui/gui/Dibujos.h"
#include "ui/gui/Fuentes.h"
#include "ui/gui/Twips.h"

namespace {

constexpr int kAncho = tw(2280);
constexpr int kAlto = tw(6195);
constexpr int kIzquierdaCortina = 10;
constexpr int kArribaCortina = 5;
constexpr int kAnchoCortina = 130;

// The star boxes: three columns of four rows (stars 1..4, 5..8, 9 on).
constexpr int kColumnasEstrellas[3] = {200, 840, 1485};
constexpr int kFilasEstrellas[4] = {4530, 4950, 5375, 5805};
// Boxes are drawn larger than their nominal size, round the same centre, so their digits
// read at a glance: a number box is 17 x 20 pixels, a star 26 pixels across.
constexpr QSize kCasillaNumero(17, 20);
constexpr int kLadoEstrella = 26;
constexpr int kCifrasNumero = 12;    // pixel size of the digits in a number box
constexpr int kCifrasEstrella = 11;  // and in a star

// Round the star boxes of a ticket whose boxes in use end before `casillas`.
QRect zonaEstrellas(int casillas) {
    QRect r;
    for (int i = EditorPena::kPrimeraEstrella; i < casillas; ++i) {
        r |= Boleto::rectCasilla(i);
    }
    return r.adjusted(-4, -4, 4, 4);
}

// The curtain: a white blind with a blue roller at its lower edge.
class Cortina : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = rect();
        QLinearGradient tela(r.topLeft(), r.topRight());
        tela.setColorAt(0, QColor(246, 247, 250));
        tela.setColorAt(0.5, Qt::white);
        tela.setColorAt(1, QColor(240, 242, 246));
        p.fillRect(r, tela);
        p.setPen(QPen(QColor(225, 228, 236), 1));
        for (double y = 12; y < r.height() - 8; y += 14) {
            p.drawLine(QPointF(2, y), QPointF(r.width() - 2, y));
        }
        const QRectF rodillo(0, r.height() - 6, r.width(), 6);
        QLinearGradient brillo(rodillo.topLeft(), rodillo.bottomLeft());
        brillo.setColorAt(0, dibujos::azul().lighter(150));
        brillo.setColorAt(1, dibujos::azul());
        p.setPen(Qt::NoPen);
        p.setBrush(brillo);
        p.drawRoundedRect(rodillo, 3, 3);
        p.setBrush(dibujos::amarillo());
        p.drawEllipse(QRectF(r.width() / 2 - 4, r.height() - 7, 8, 8));
    }
};

}  // namespace

Boleto::Boleto(const EditorPena& editor, QWidget* parent) : QWidget(parent), editor_(editor) {
    setObjectName(QStringLiteral("Picture1"));
    setFixedSize(kAncho, kAlto);
    setCursor(Qt::PointingHandCursor);

    shape4_ = new QFrame(this);
    shape4_->setObjectName(QStringLiteral("Shape4"));
    const QRect estrellas = zonaEstrellas(editor_.casillasEnUso());
    shape4_->setGeometry(estrellas);
    shape4_->setStyleSheet(QStringLiteral(
        "#Shape4{background:#ffe14d; border:1px solid #d9b200; border-radius:4px;}"));
    auto* aviso = new QLabel(QStringLiteral("★ ★ ★"), shape4_);
    aviso->setAlignment(Qt::AlignCenter);
    aviso->setStyleSheet(QStringLiteral("color:#e6be00; background:transparent;"));
    aviso->setFont(QFont(QStringLiteral("Arial"), 16));
    aviso->setGeometry(shape4_->rect());

    label6_ = new QLabel(this);
    label6_->setObjectName(QStringLiteral("Label6"));
    label6_->setGeometry(estrellas);
    label6_->setAttribute(Qt::WA_TranslucentBackground);

    shape3_ = new Cortina(this);
    shape3_->setObjectName(QStringLiteral("Shape3"));
    label5_ = new QLabel(shape3_);
    label5_->setObjectName(QStringLiteral("Label5"));
    label5_->setWordWrap(true);
    label5_->setAlignment(Qt::AlignCenter);
    label5_->setFont(makeFont(QStringLiteral("MS Sans Serif"), 13.5));
    label5_->setStyleSheet(QStringLiteral("color:#b01838; background:transparent;"));
    label5_->setGeometry(6, 92, kAnchoCortina - 12, 80);

    // Every click belongs to the picture, which judges it by the box under the pointer.
    for (QWidget* w : {static_cast<QWidget*>(shape4_), static_cast<QWidget*>(label6_), shape3_,
                       static_cast<QWidget*>(label5_), static_cast<QWidget*>(aviso)}) {
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    sincroniza();
}

QRect Boleto::rectCasilla(int i) {
    if (i < 0 || i >= EditorPena::kCasillas) {
        return {};
    }
    if (i < EditorPena::kPrimeraEstrella) {
        const int c = i / 9;
        const int r = i % 9;
        const QRect nominal = twRect(210 + 315 * c, 420 + 407 * r, 195, 270);
        QRect box(QPoint(0, 0), kCasillaNumero);
        box.moveCenter(nominal.center());
        return box;
    }
    const int s = i - EditorPena::kPrimeraEstrella;  // star s + 1
    const int c = s / 4;
    const int r = s % 4;
    const QRect nominal = twRect(kColumnasEstrellas[c], kFilasEstrellas[r], 210, 210);
    QRect box(0, 0, kLadoEstrella, kLadoEstrella);
    box.moveCenter(nominal.center());
    return box;
}

int Boleto::casillaEn(const QPoint& punto) const {
    for (int i = 0; i < editor_.casillasEnUso(); ++i) {
        // A pixel of slack round each box: they are small.
        if (rectCasilla(i).adjusted(-1, -1, 1, 1).contains(punto)) {
            return i;
        }
    }
    return -1;
}

void Boleto::sincroniza() {
    shape3_->setGeometry(kIzquierdaCortina, kArribaCortina, kAnchoCortina, editor_.cortina());
    label5_->setText(editor_.avisoEstrellas());
    label5_->setVisible(editor_.avisoEstrellasVisible());
    shape4_->setVisible(editor_.estrellasTapadas());
    label6_->setVisible(editor_.enFaseNumeros());
    update();
}

void Boleto::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF hoja = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(dibujos::azul(), 1));
    p.setBrush(QColor(255, 253, 245));
    p.drawRoundedRect(hoja, 5, 5);

    // Side band with the game's name, as printed on the official ticket.
    p.save();
    p.translate(width() - 6, height() / 2.0);
    p.rotate(-90);
    QFont marca(QStringLiteral("Arial"), 7, QFont::Bold);
    marca.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    p.setFont(marca);
    p.setPen(dibujos::azul());
    p.drawText(QRectF(-height() / 2.0, -4, height(), 10), Qt::AlignCenter,
               QStringLiteral("EUROMILLONES"));
    p.restore();

    QFont cifras(QStringLiteral("Arial"));
    cifras.setPixelSize(kCifrasNumero);
    cifras.setBold(true);
    p.setFont(cifras);
    for (int i = 0; i < EditorPena::kPrimeraEstrella; ++i) {
        const QRectF c = QRectF(rectCasilla(i)).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setPen(QPen(dibujos::rosa(), 1));
        p.setBrush(QColor(255, 240, 243));
        p.drawRect(c);
        // A deeper shade of the box's pink: the digits stand out from the frame.
        p.setPen(dibujos::rosa().darker(150));
        p.drawText(c, Qt::AlignCenter, QString::number(i + 1));
    }

    // The star block: a caption and the stars of the editor's game.
    const QRect zona = zonaEstrellas(editor_.casillasEnUso());
    QFont titulo(QStringLiteral("Arial"));
    titulo.setPixelSize(9);
    titulo.setBold(true);
    p.setFont(titulo);
    p.setPen(dibujos::azul());
    p.drawText(QRectF(zona.left(), zona.top() - 20, zona.width(), 14), Qt::AlignCenter,
               QStringLiteral("ESTRELLAS"));
    QFont cifrasEstrella(QStringLiteral("Arial"));
    cifrasEstrella.setPixelSize(kCifrasEstrella);
    cifrasEstrella.setBold(true);
    p.setFont(cifrasEstrella);
    for (int i = EditorPena::kPrimeraEstrella; i < editor_.casillasEnUso(); ++i) {
        const QRectF c = rectCasilla(i);
        p.setPen(QPen(QColor(214, 150, 0), 1));
        p.setBrush(QColor(255, 226, 110));
        p.drawPath(dibujos::estrella(c));
        p.setPen(QColor(100, 36, 0));
        // The optical centre of a star lies a little below the middle of its box.
        p.drawText(c.translated(0, 1.5), Qt::AlignCenter,
                   QString::number(i - EditorPena::kPrimeraEstrella + 1));
    }

    for (int i = 0; i < editor_.casillasEnUso(); ++i) {
        if (editor_.marcada(i)) {
            dibujos::pintaMarca(p, rectCasilla(i));
        }
    }
}

void Boleto::mousePressEvent(QMouseEvent* e) {
    pulsada_ = e->button() == Qt::LeftButton ? casillaEn(e->position().toPoint()) : -1;
}

void Boleto::mouseReleaseEvent(QMouseEvent* e) {
    const int i = casillaEn(e->position().toPoint());
    const bool clic = e->button() == Qt::LeftButton && i >= 0 && i == pulsada_;
    pulsada_ = -1;
    if (clic) {
        emit casillaPulsada(i);
    }
}
