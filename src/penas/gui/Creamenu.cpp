#include "penas/gui/Creamenu.h"

#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

#include "ui/gui/Dibujos.h"

namespace {

constexpr int px(int twips) {
    return (twips + 7) / 15;
}

// Where the fourteen "x" marks fall on the ticket, in twips.
constexpr int kEquis[14][2] = {
    {360, 1395},  {740, 1450}, {1620, 2445}, {675, 1005},  {840, 2325},  {2025, 3180}, {1350, 3270},
    {1590, 1005}, {1660, 450}, {2020, 1485}, {2370, 1780}, {2355, 1070}, {2520, 2415}, {2730, 2775},
};

// Tops of the number options; the star options take the first four once moved.
constexpr int kTopOpcion = 129;
constexpr int kPasoOpcion = 16;
constexpr int kIzquierdaOpciones = px(4350);

QFrame* marco(QWidget* padre, const QString& nombre, const QRect& r) {
    auto* f = new QFrame(padre);
    f->setObjectName(nombre);
    f->setGeometry(r);
    f->setStyleSheet(
        QStringLiteral("#%1{border:5px solid #ffcc00; border-radius:3px;}").arg(nombre));
    return f;
}

}  // namespace

Creamenu::Creamenu(AppState& state, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), state_(state) {
    setObjectName(QStringLiteral("Creamenu"));
    setWindowTitle(QStringLiteral("Menú creación"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(px(7650), px(3720));
    if (QScreen* pantalla = screen()) {
        move(pantalla->availableGeometry().center() - rect().center());
    }

    auto* label2 = new QLabel(QStringLiteral("SELECCIONE UN MODO DE APUESTA:"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setFont(QFont(QStringLiteral("Comic Sans MS"), 14, QFont::Bold));
    label2->setStyleSheet(QStringLiteral("color:#ffcc00;"));
    label2->setWordWrap(true);
    label2->setAlignment(Qt::AlignCenter);
    label2->setGeometry(px(3840), px(240), width() - px(3840) - 8, 62);

    marco(this, QStringLiteral("Shape1"), QRect(px(4305), px(1410), px(3060), px(480)));
    const QString estiloCheck = QStringLiteral(
        "QCheckBox{color:white; font-weight:bold; spacing:6px;}"
        "QCheckBox::indicator{width:11px; height:11px; border:2px solid white; "
        "background:#0e2a7a;}"
        "QCheckBox::indicator:checked{background:#ffcc00;}"
        "QCheckBox::indicator:hover{border-color:#ffcc00;}");
    const char* const textos[2] = {"Múltiple", "Sencilla"};
    const int lefts[2] = {px(4515), px(5820)};
    for (int i = 0; i < 2; ++i) {
        auto* c = new QCheckBox(QString::fromUtf8(textos[i]), this);
        c->setObjectName(QStringLiteral("Check1_%1").arg(i));
        c->setStyleSheet(estiloCheck);
        c->setGeometry(lefts[i], px(1455) + 4, 84, 20);
        c->setCursor(Qt::PointingHandCursor);
        connect(c, &QCheckBox::clicked, this, [this, i](bool marcado) { pulsaCheck(i, marcado); });
        check1_[i] = c;
    }

    shape2_ = marco(this, QStringLiteral("Shape2"),
                    QRect(px(4305), kTopOpcion - 3, px(1500), 6 * kPasoOpcion + 6));
    shape2_->hide();
    shape4_ = marco(this, QStringLiteral("Shape4"),
                    QRect(px(4305), kTopOpcion - 3, px(1500), 4 * kPasoOpcion + 6));
    shape4_->hide();

    const QString estiloNumeros = QStringLiteral(
        "QRadioButton{background:#d81e1e; color:white; font-weight:bold; padding-left:3px;}"
        "QRadioButton:disabled{color:#f0a0a0;}");
    for (int k = 5; k <= 10; ++k) {
        auto* o = new QRadioButton(QStringLiteral("%1 números").arg(k), this);
        o->setObjectName(QStringLiteral("Option1_%1").arg(k));
        o->setStyleSheet(estiloNumeros);
        o->setGeometry(kIzquierdaOpciones, kTopOpcion + (k - 5) * kPasoOpcion, px(1500) - 6,
                       kPasoOpcion);
        o->setAutoExclusive(false);
        o->hide();
        connect(o, &QRadioButton::clicked, this, [this, k] { pulsaNumeros(k); });
        option1_[k] = o;
    }
    const QString estiloEstrellas = QStringLiteral(
        "QRadioButton{background:#fff6b0; color:#402000; font-weight:bold; padding-left:3px;}"
        "QRadioButton:disabled{color:#b8a870;}");
    for (int s = 2; s <= 5; ++s) {
        auto* o = new QRadioButton(QStringLiteral("%1 estrellas").arg(s), this);
        o->setObjectName(QStringLiteral("Option2_%1").arg(s));
        o->setStyleSheet(estiloEstrellas);
        o->setGeometry(px(5925), px(2205) + (s - 2) * 14, px(1500) - 6, kPasoOpcion);
        o->setAutoExclusive(false);
        o->hide();
        connect(o, &QRadioButton::clicked, this, [this, s] { pulsaEstrellas(s); });
        option2_[s] = o;
    }

    QFont fuenteEquis(QStringLiteral("Comic Sans MS"), 13, QFont::Bold);
    for (int i = 0; i < 14; ++i) {
        auto* x = new QLabel(QStringLiteral("x"), this);
        x->setObjectName(QStringLiteral("Label1_%1").arg(i));
        x->setFont(fuenteEquis);
        x->setStyleSheet(QStringLiteral("color:#10206e; background:transparent;"));
        x->setAlignment(Qt::AlignCenter);
        // A little larger than the nominal 9 x 16, centred on the same spot.
        x->setGeometry(px(kEquis[i][0]) - 3, px(kEquis[i][1]) - 2, 16, 20);
        x->hide();
        label1_[i] = x;
    }

    image1_ = new QLabel(this);
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setGeometry(px(360), px(1200), px(3690), px(2130));
    QPixmap suerte(image1_->size() * 2);
    suerte.setDevicePixelRatio(2);
    suerte.fill(Qt::transparent);
    {
        QPainter p(&suerte);
        dibujos::pintaSuerte(p, QRect(QPoint(0, 0), image1_->size()));
    }
    image1_->setPixmap(suerte);
    image1_->hide();

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(500);
    connect(timer1_, &QTimer::timeout, this, &Creamenu::tick);
    timer1_->start();
}

void Creamenu::tick() {
    if (equisvisibles_ >= 14) {
        timer1_->stop();
        return;
    }
    label1_[equisvisibles_]->show();
    ++equisvisibles_;
    if (equisvisibles_ == 14) {
        timer1_->stop();
    }
}

void Creamenu::pulsaCheck(int i, bool marcado) {
    image1_->show();
    image1_->raise();
    timer1_->stop();
    if (i == 1) {
        state_.modoapuesta = 0;
        emit modoElegido();
        close();
        return;
    }
    if (marcado) {
        shape2_->show();
        for (int k = 5; k <= 10; ++k) {
            option1_[k]->show();
        }
        return;
    }
    // Back to the opening state.
    numeroselegidos_ = 0;
    shape2_->hide();
    shape4_->hide();
    for (int k = 5; k <= 10; ++k) {
        option1_[k]->setChecked(false);
        option1_[k]->setEnabled(true);
        option1_[k]->hide();
    }
    for (int s = 2; s <= 5; ++s) {
        option2_[s]->setChecked(false);
        option2_[s]->setEnabled(true);
        option2_[s]->hide();
    }
    image1_->hide();
    timer1_->start();
}

void Creamenu::pulsaNumeros(int k) {
    numeroselegidos_ = k;
    shape2_->hide();
    for (int s = 2; s <= 5; ++s) {
        option2_[s]->move(kIzquierdaOpciones, option1_[s + 3]->y());
        option2_[s]->setEnabled(!(k == 5 && s == 2));
        option2_[s]->show();
    }
    shape4_->show();
    for (int n = 5; n <= 10; ++n) {
        option1_[n]->hide();
        option1_[n]->setEnabled(false);
    }
}

void Creamenu::pulsaEstrellas(int s) {
    if (numeroselegidos_ < 5) {
        return;
    }
    state_.modoapuesta = static_cast<qint16>(10 * numeroselegidos_ + s + 100);
    emit modoElegido();
    close();
}

void Creamenu::paintEvent(QPaintEvent*) {
    QPainter p(this);
    dibujos::pintaFondoMenu(p, rect());
}

void Creamenu::keyPressEvent(QKeyEvent* e) {
    // Borderless, without a close box: Escape leaves without choosing.
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}
