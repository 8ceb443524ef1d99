#include "penas/gui/Boleto.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "ui/gui/Dibujos.h"
#include "penas/EditorPena.h"

namespace {

constexpr int px(int twips) {
    return (twips + 7) / 15;
}

constexpr int kAncho = px(2280);
constexpr int kAlto = px(6195);
constexpr int kIzquierdaCortina = 10;
constexpr int kArribaCortina = 5;
constexpr int kAnchoCortina = 130;

// The star boxes: three columns (stars 1..4, 5..8, 9..11), four rows.
constexpr int kColumnasEstrellas[3] = {200, 840, 1485};
constexpr int kFilasEstrellas[4] = {4530, 4950, 5375, 5805};

QRect zonaEstrellas() {
    QRect r;
    for (int i = EditorPena::kPrimeraEstrella; i < EditorPena::kCasillas; ++i) {
        r |= Boleto::rectCasilla(i);
    }
    return r.adjusted(-8, -8, 8, 8);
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
    shape4_->setGeometry(zonaEstrellas());
    shape4_->setStyleSheet(QStringLiteral(
        "#Shape4{background:#ffe14d; border:1px solid #d9b200; border-radius:4px;}"));
    auto* aviso = new QLabel(QStringLiteral("★ ★ ★"), shape4_);
    aviso->setAlignment(Qt::AlignCenter);
    aviso->setStyleSheet(QStringLiteral("color:#e6be00; background:transparent;"));
    aviso->setFont(QFont(QStringLiteral("Arial"), 16));
    aviso->setGeometry(shape4_->rect());

    label6_ = new QLabel(this);
    label6_->setObjectName(QStringLiteral("Label6"));
    label6_->setGeometry(zonaEstrellas());
    label6_->setAttribute(Qt::WA_TranslucentBackground);

    shape3_ = new Cortina(this);
    shape3_->setObjectName(QStringLiteral("Shape3"));
    label5_ = new QLabel(shape3_);
    label5_->setObjectName(QStringLiteral("Label5"));
    label5_->setWordWrap(true);
    label5_->setAlignment(Qt::AlignCenter);
    label5_->setFont(QFont(QStringLiteral("MS Sans Serif"), 13));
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
        return QRect(px(210 + 315 * c), px(420 + 407 * r), px(195), px(270));
    }
    const int s = i - EditorPena::kPrimeraEstrella;  // star s + 1
    const int c = s / 4;
    const int r = s % 4;
    // Drawn as stars a little larger than the nominal 14 x 14, round the same centre.
    const QRect nominal(px(kColumnasEstrellas[c]), px(kFilasEstrellas[r]), px(210), px(210));
    return QRect(nominal.center() - QPoint(9, 9), QSize(20, 20));
}

int Boleto::casillaEn(const QPoint& punto) {
    for (int i = 0; i < EditorPena::kCasillas; ++i) {
        // A pixel of slack round each box: they are small.
        if (rectCasilla(i).adjusted(-1, -1, 1, 1).contains(punto)) {
            return i;
        }
    }
    return -1;
}

void Boleto::sincroniza() {
    shape3_->setGeometry(kIzquierdaCortina, kArribaCortina, kAnchoCortina, editor_.cortina());
    label5_->setText(editor_.label5());
    label5_->setVisible(editor_.label5Visible());
    shape4_->setVisible(editor_.shape4Visible());
    label6_->setVisible(editor_.label6Visible());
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
    cifras.setPixelSize(8);
    p.setFont(cifras);
    for (int i = 0; i < EditorPena::kPrimeraEstrella; ++i) {
        const QRectF c = QRectF(rectCasilla(i)).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setPen(QPen(dibujos::rosa(), 1));
        p.setBrush(QColor(255, 240, 243));
        p.drawRect(c);
        p.setPen(dibujos::rosa());
        p.drawText(c, Qt::AlignCenter, QString::number(i + 1));
    }

    // The star block: a caption and eleven stars.
    const QRect zona = zonaEstrellas();
    QFont titulo(QStringLiteral("Arial"));
    titulo.setPixelSize(9);
    titulo.setBold(true);
    p.setFont(titulo);
    p.setPen(dibujos::azul());
    p.drawText(QRectF(zona.left(), zona.top() - 20, zona.width(), 14), Qt::AlignCenter,
               QStringLiteral("ESTRELLAS"));
    QFont cifrasEstrella(QStringLiteral("Arial"));
    cifrasEstrella.setPixelSize(8);
    cifrasEstrella.setBold(true);
    for (int i = EditorPena::kPrimeraEstrella; i < EditorPena::kCasillas; ++i) {
        const QRectF c = rectCasilla(i);
        p.setPen(QPen(QColor(214, 150, 0), 1));
        p.setBrush(QColor(255, 236, 150));
        p.drawPath(dibujos::estrella(c.adjusted(-2, -2, 2, 2)));
        p.setPen(QColor(130, 50, 0));
        p.setFont(cifrasEstrella);
        p.drawText(c.translated(0, 1.5), Qt::AlignCenter,
                   QString::number(i - EditorPena::kPrimeraEstrella + 1));
    }

    for (int i = 0; i < EditorPena::kCasillas; ++i) {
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
