/*
 * Builds the bet-mode chooser as a borderless tool window that frees itself on close and sits
 * centred on its screen. A timer shows one of fourteen "x" marks every half second, and any click
 * on a check box stops it and covers the ticket with a drawn picture. "Sencilla" sends mode 0 at
 * once. With "Múltiple", six number options appear, a number choice swaps them for four star
 * options, and a star choice sends 100 + 10 N + S. elige lets only the first choice out and then
 * closes the window.
 */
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
#include "ui/gui/Fuentes.h"
#include "ui/gui/Twips.h"

namespace {

// Where the fourteen "x" marks fall on the ticket, in twips.
constexpr int kEquis[14][2] = {
    {360, 1395},  {740, 1450}, {1620, 2445}, {675, 1005},  {840, 2325},  {2025, 3180}, {1350, 3270},
    {1590, 1005}, {1660, 450}, {2020, 1485}, {2370, 1780}, {2355, 1070}, {2520, 2415}, {2730, 2775},
};

// Tops of the number options; the star options take the first four once moved.
constexpr int kIzquierdaNumeros = 4350;
constexpr int kTopNumeros[6] = {1935, 2145, 2355, 2565, 2775, 2970};
constexpr int kIzquierdaEstrellas = 5925;
constexpr int kTopEstrellas[4] = {2205, 2415, 2625, 2835};
// An option reaches the inner edge of its frame (1500 twips wide at 4305, a border of 5 pixels);
// its height is the step between two tops.
constexpr int kAnchoOpcion = 1500 - (kIzquierdaNumeros - 4305) - 5 * 15;
constexpr int kAltoOpcion = 210;

QFrame* marco(QWidget* padre, const QString& nombre, const QRect& r) {
    auto* f = new QFrame(padre);
    f->setObjectName(nombre);
    f->setGeometry(r);
    // The #name selector puts the border on this frame alone, not on widgets inside it.
    f->setStyleSheet(
        QStringLiteral("#%1{border:5px solid #ffcc00; border-radius:3px;}").arg(nombre));
    // Clicks on the frame's area pass through to the widgets under it.
    f->setAttribute(Qt::WA_TransparentForMouseEvents);
    return f;
}

}  // namespace

Creamenu::Creamenu(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("Creamenu"));
    setWindowTitle(QStringLiteral("Menú creación"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(tw(7650), tw(3720));
    if (QScreen* pantalla = screen()) {
        // Subtracting the window's own centre from the centre of the screen's available area gives
        // the top-left corner that centres it; setFixedSize has already run, so rect() has its
        // final size.
        move(pantalla->availableGeometry().center() - rect().center());
    }

    auto* label2 = new QLabel(QStringLiteral("SELECCIONE UN MODO DE APUESTA:"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setFont(makeFont(QStringLiteral("Comic Sans MS"), 14.25, true));
    label2->setStyleSheet(QStringLiteral("color:#ffcc00;"));
    label2->setWordWrap(true);
    label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label2->move(tw(3840), tw(240));
    // The heading runs to 10 pixels short of the right edge and stops 4 pixels above the "Shape1"
    // frame at 1410 twips, wrapping its text inside that box.
    label2->resize(width() - label2->x() - 10, tw(1410) - 4 - label2->y());

    marco(this, QStringLiteral("Shape1"), twRect(4305, 1410, 3060, 480));
    const QString estiloCheck = QStringLiteral(
        "QCheckBox{color:white; font-weight:bold; spacing:6px;}"
        "QCheckBox::indicator{width:11px; height:11px; border:2px solid white; "
        "background:#0e2a7a;}"
        "QCheckBox::indicator:checked{background:#ffcc00;}"
        "QCheckBox::indicator:hover{border-color:#ffcc00;}");
    // Index 0 is "Múltiple" and index 1 "Sencilla"; pulsaCheck tells them apart by this index
    // alone.
    const char* const textos[2] = {"Múltiple", "Sencilla"};
    const int lefts[2] = {4515, 5820};
    for (int i = 0; i < 2; ++i) {
        auto* c = new QCheckBox(QString::fromUtf8(textos[i]), this);
        c->setObjectName(QStringLiteral("Check1_%1").arg(i));
        c->setStyleSheet(estiloCheck);
        c->setFont(makeFont(QStringLiteral("MS Sans Serif"), 9.75, true));
        c->setGeometry(twRect(lefts[i], 1455, 1275, 390));
        c->setCursor(Qt::PointingHandCursor);
        // clicked passes the box's new checked state, so pulsaCheck knows whether "Múltiple" was
        // just set or just cleared.
        connect(c, &QCheckBox::clicked, this, [this, i](bool marcado) { pulsaCheck(i, marcado); });
        check1_[i] = c;
    }

    // The frames lie under the options, which cover the inner part of their borders.
    shape2_ = marco(this, QStringLiteral("Shape2"), twRect(4305, 1890, 1500, 1365));
    // Shape2, 1365 twips tall, encloses the six number options; Shape4, 915 tall, encloses the
    // four star options once they move up. Each stays hidden until pulsaCheck or pulsaNumeros
    // shows it.
    shape2_->hide();
    shape4_ = marco(this, QStringLiteral("Shape4"), twRect(4305, 1890, 1500, 915));
    shape4_->hide();

    // White on a deep red, and dark brown on light yellow, the round marks drawn in the text's
    // colour: both read at a glance.
    const QFont fuenteOpcion = makeFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    const QString estiloNumeros = QStringLiteral(
        "QRadioButton{background:#b81414; color:white; padding-left:2px; spacing:3px;}"
        "QRadioButton:disabled{color:#f4c4c4;}"
        "QRadioButton::indicator{width:8px; height:8px; border:2px solid white;"
        " border-radius:6px; background:#b81414;}"
        "QRadioButton::indicator:checked{background:#ffcc00;}");
    for (int k = 5; k <= 10; ++k) {
        auto* o = new QRadioButton(QStringLiteral("%1 números").arg(k), this);
        o->setObjectName(QStringLiteral("Option1_%1").arg(k));
        o->setStyleSheet(estiloNumeros);
        o->setFont(fuenteOpcion);
        o->setGeometry(twRect(kIzquierdaNumeros, kTopNumeros[k - 5], kAnchoOpcion, kAltoOpcion));
        // Auto-exclusivity is off because number and star options share one parent, so Qt would
        // group them together; pulsaNumeros and pulsaEstrellas handle each click, and pulsaCheck
        // clears the checks by hand.
        o->setAutoExclusive(false);
        o->setCursor(Qt::PointingHandCursor);
        o->hide();
        connect(o, &QRadioButton::clicked, this, [this, k] { pulsaNumeros(k); });
        // option1_ is indexed by the count itself, so slots 0 to 4 stay null.
        option1_[k] = o;
    }
    const QString estiloEstrellas = QStringLiteral(
        "QRadioButton{background:#fff6b0; color:#3a1c00; padding-left:2px; spacing:3px;}"
        "QRadioButton:disabled{color:#a89870;}"
        "QRadioButton::indicator{width:8px; height:8px; border:2px solid #3a1c00;"
        " border-radius:6px; background:#fff6b0;}"
        "QRadioButton::indicator:checked{background:#d81e1e;}"
        "QRadioButton::indicator:disabled{border-color:#a89870;}");
    for (int s = 2; s <= 5; ++s) {
        auto* o = new QRadioButton(QStringLiteral("%1 estrellas").arg(s), this);
        o->setObjectName(QStringLiteral("Option2_%1").arg(s));
        o->setStyleSheet(estiloEstrellas);
        o->setFont(fuenteOpcion);
        o->setGeometry(
            twRect(kIzquierdaEstrellas, kTopEstrellas[s - 2], kAnchoOpcion, kAltoOpcion));
        o->setAutoExclusive(false);
        o->setCursor(Qt::PointingHandCursor);
        o->hide();
        connect(o, &QRadioButton::clicked, this, [this, s] { pulsaEstrellas(s); });
        // option2_ is indexed by the star count, so slots 0 and 1 stay null.
        option2_[s] = o;
    }

    QFont fuenteEquis = makeFont(QStringLiteral("Comic Sans MS"), 13, true);
    for (int i = 0; i < 14; ++i) {
        auto* x = new QLabel(QStringLiteral("x"), this);
        x->setObjectName(QStringLiteral("Label1_%1").arg(i));
        x->setFont(fuenteEquis);
        x->setStyleSheet(QStringLiteral("color:#10206e; background:transparent;"));
        x->setAlignment(Qt::AlignCenter);
        // A little larger than the nominal 135 x 240 twips, centred on the same spot.
        const QRect nominal = twRect(kEquis[i][0], kEquis[i][1], 135, 240);
        x->setGeometry(
            QRect(QPoint(0, 0), QSize(16, 20)).translated(nominal.center() - QPoint(7, 9)));
        x->hide();
        label1_[i] = x;
    }

    image1_ = new QLabel(this);
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setGeometry(twRect(360, 1200, 3690, 2130));
    // The picture is painted at twice the label's size with a device pixel ratio of 2, so it keeps
    // its detail on high-density screens while pintaSuerte still draws in the label's logical
    // size.
    QPixmap suerte(image1_->size() * 2);
    suerte.setDevicePixelRatio(2);
    suerte.fill(Qt::transparent);
    {
        QPainter p(&suerte);
        dibujos::pintaSuerte(p, QRect(QPoint(0, 0), image1_->size()));
    }
    // The painter's block has closed by now, so painting is finished before the pixmap is handed
    // to the label.
    image1_->setPixmap(suerte);
    image1_->hide();

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(500);
    connect(timer1_, &QTimer::timeout, this, &Creamenu::tick);
    // The animation starts at once: fourteen marks at 500 ms each are all shown after seven
    // seconds.
    timer1_->start();
}

void Creamenu::tick() {
    // Keeps tick from reading past label1_ if it is called again after the fourteenth mark.
    if (equisvisibles_ >= 14) {
        timer1_->stop();
        return;
    }
    label1_[equisvisibles_]->show();
    ++equisvisibles_;
    // The timer stops right after the fourteenth mark rather than one empty tick later.
    if (equisvisibles_ == 14) {
        timer1_->stop();
    }
}

void Creamenu::elige(int modoapuesta) {
    // Only the first choice gets out; a second click that arrives before the window is gone emits
    // nothing.
    if (elegido_) {
        return;
    }
    elegido_ = true;
    emit modoElegido(modoapuesta);
    // Closing deletes the chooser, since the constructor sets WA_DeleteOnClose.
    close();
}

void Creamenu::pulsaCheck(int i, bool marcado) {
    // A click on either box shows the picture over the ticket and halts the animation, before the
    // code even checks which box it was.
    image1_->show();
    image1_->raise();
    timer1_->stop();
    // "Sencilla" ends the choice as mode 0, whether the click checked it or cleared it.
    if (i == 1) {
        elige(0);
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
    // equisvisibles_ is not reset, so the animation resumes at the next hidden mark; with all
    // fourteen shown, the first tick just stops the timer again.
    timer1_->start();
}

void Creamenu::pulsaNumeros(int k) {
    numeroselegidos_ = k;
    shape2_->hide();
    // The star options take the places of the first four number options.
    for (int s = 2; s <= 5; ++s) {
        // Star option s takes the row of number option s + 3: "2 estrellas" goes to the row of "5
        // números" and "5 estrellas" to that of "8 números", all at the number column's left edge.
        option2_[s]->move(option1_[5]->x(), option1_[s + 3]->y());
        // With five numbers, "2 estrellas" is greyed out, so 5 + 2 cannot be chosen.
        option2_[s]->setEnabled(!(k == 5 && s == 2));
        option2_[s]->show();
    }
    shape4_->show();
    for (int n = 5; n <= 10; ++n) {
        option1_[n]->hide();
        // The number options are disabled as well as hidden, so only the reset in pulsaCheck makes
        // them usable again.
        option1_[n]->setEnabled(false);
    }
}

void Creamenu::pulsaEstrellas(int s) {
    // No star choice counts before a number choice, while numeroselegidos_ is still 0.
    if (numeroselegidos_ < 5) {
        return;
    }
    // For example, 7 numbers and 3 stars give 173, and 10 numbers and 5 stars give 205.
    elige(10 * numeroselegidos_ + s + 100);
}

void Creamenu::paintEvent(QPaintEvent*) {
    QPainter p(this);
    dibujos::pintaFondoMenu(p, rect());
}

void Creamenu::keyPressEvent(QKeyEvent* e) {
    // Borderless, without a close box: Escape leaves without choosing.
    if (e->key() == Qt::Key_Escape) {
        // This closes without elige, so modoElegido is not emitted.
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}
