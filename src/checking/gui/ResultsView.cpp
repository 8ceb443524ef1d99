/*
 * Builds the General tab's results area. Two vertical buttons on the left switch between two table
 * views that share the room to their right, each fed by its own FilasModel. A check runs through
 * the Comprobacion member: it builds a fresh Listado, swaps it into the model, scrolls to the top
 * and applies the blink state the check returns, starting Timer3 when asked. Each Timer3 tick
 * toggles buttons between red "P R E M I O" and their captions as modoparpadeo_ says, and
 * paraparpadeo stops and resets the blink. Widths are kept in twips, converted by tw, and each
 * view's width is stored in its "anchoTwips" property so resizes can reapply it.
 */
#include "checking/gui/ResultsView.h"

#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTableView>
#include <QTimer>

#include "checking/FilasModel.h"
#include "ui/gui/Fuentes.h"
#include "ui/gui/Twips.h"

namespace {

const QString kSencilla = QStringLiteral("S E N C I L L A");
const QString kMultiple = QStringLiteral("M Ú L T I P L E");
const QString kPremio = QStringLiteral("P R E M I O");
// esRojo compares the button colour with this exact value to tell which half of the blink a button
// is in.
const QColor kRojo(255, 0, 0);

constexpr int kAnchoBoton = 20;  // the vertical buttons' width
constexpr int kIzquierda = 22;   // where the views start, right of the buttons
// The widths, in twips, that the two views slide open to.
constexpr int kAnchoListView2 = 7695;
constexpr int kAnchoListview4 = 8895;
// The slide's step, in twips.
constexpr int kPaso = 100;

// The width a view ends with after the switch: the last step that does not pass its own.
int anchoFinal(int limite) {
    // Example: limite 7695 gives 1 + 7694/100·100 = 7601, the last width of the loop 1, 101, …,
    // 7601. 8895 gives 8801.
    return 1 + (limite - 1) / kPaso * kPaso;
}

// A tall, narrow button: the spaces of its caption put one letter on each line.
class BotonVertical : public QPushButton {
public:
    BotonVertical(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        QStyleOptionButton opt;
        initStyleOption(&opt);
        // The frame is drawn without text, then the caption is drawn split one word per line; "S E
        // N C I L L A" becomes 8 centred lines.
        opt.text.clear();
        p.drawControl(QStyle::CE_PushButton, opt);
        p.setPen(palette().color(QPalette::ButtonText));
        const QString letras =
            text().split(QLatin1Char(' '), Qt::SkipEmptyParts).join(QLatin1Char('\n'));
        p.drawText(rect(), Qt::AlignCenter, letras);
    }
};

QTableView* creaVista(QWidget* parent, const QString& name, FilasModel* modelo,
                      Listado::Vista vista, double puntos) {
    auto* t = new QTableView(parent);
    t->setObjectName(name);
    const QFont fuente = makeFont(QStringLiteral("Arial"), puntos, true);
    t->setFont(fuente);
    // The model gets the view's font, so the FontRole cells and headings match the table.
    modelo->setFuente(fuente);
    t->setModel(modelo);

    t->setShowGrid(false);
    t->setWordWrap(false);
    t->setCornerButtonEnabled(false);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    t->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    // Fixed row heights keep millions of rows cheap to lay out.
    QHeaderView* filas = t->verticalHeader();
    filas->hide();
    filas->setMinimumSectionSize(1);
    filas->setSectionResizeMode(QHeaderView::Fixed);
    // Every row is the font height plus 2 px; the minimum size of 1 lets small fonts keep that
    // height.
    filas->setDefaultSectionSize(QFontMetrics(fuente).height() + 2);

    QHeaderView* columnas = t->horizontalHeader();
    columnas->setFont(fuente);
    columnas->setHighlightSections(false);
    columnas->setStretchLastSection(false);
    columnas->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    columnas->setMinimumSectionSize(1);
    // Numbers are never elided: a number or star column holds two bold digits and the
    // margins the style draws text with, even where the design's width is narrower.
    const int margen = t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1;
    // Two digits' advance, rounded up, plus the margin on both sides.
    const int cifras =
        qCeil(QFontMetricsF(fuente).horizontalAdvance(QStringLiteral("00"))) + 2 * margen;
    const QList<int> anchos = FilasModel::anchosTwips(vista);
    // Columns 1–7 of Sencillas and 1–15 of Multiples are digit columns and get at least `cifras`
    // pixels; the others keep their design width.
    const int ultimaCifra = vista == Listado::Vista::Sencillas ? 7 : 15;
    for (int i = 0; i < anchos.size(); ++i) {
        const bool cifra = i >= 1 && i <= ultimaCifra;
        columnas->resizeSection(i, cifra ? std::max(tw(anchos[i]), cifras) : tw(anchos[i]));
    }
    // Both views start hidden; seleccionaVista shows one.
    t->hide();
    return t;
}

}  // namespace

ResultsView::ResultsView(AppState& state, Services services, QWidget* parent)
    : QWidget(parent), state_(state), services_(services), comprobacion_(state) {
    const QFont fuenteBoton = makeFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    const QString captions[2] = {kSencilla, kMultiple};
    for (int i = 0; i < 2; ++i) {
        command1_[i] = new BotonVertical(captions[i], this);
        command1_[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        command1_[i]->setFont(fuenteBoton);
        // Tab focus only, so a click does not move keyboard focus onto the button.
        command1_[i]->setFocusPolicy(Qt::TabFocus);
        // `i` is captured by value, so each button passes its own index.
        connect(command1_[i], &QPushButton::clicked, this, [this, i] { seleccionaVista(i); });
    }

    modelo2_ = new FilasModel(Listado::Vista::Sencillas, this);
    modelo4_ = new FilasModel(Listado::Vista::Multiples, this);
    listView2_ =
        creaVista(this, QStringLiteral("ListView2"), modelo2_, Listado::Vista::Sencillas, 9.75);
    listview4_ =
        creaVista(this, QStringLiteral("Listview4"), modelo4_, Listado::Vista::Multiples, 8.25);

    timer3_ = new QTimer(this);
    timer3_->setObjectName(QStringLiteral("Timer3"));
    timer3_->setInterval(800);
    connect(timer3_, &QTimer::timeout, this, &ResultsView::tickTimer3);

    resize(sizeHint());
}

QSize ResultsView::sizeHint() const {
    // Wide enough for Listview4's final slide width right of the buttons; 300 px tall.
    return QSize(kIzquierda + tw(anchoFinal(kAnchoListview4)), 300);
}

QSize ResultsView::minimumSizeHint() const {
    return QSize(kIzquierda + 200, 160);
}

namespace {

// A rebuilt view starts at its first row, whatever was scrolled before.
void alPrincipio(QTableView* vista) {
    vista->scrollToTop();
    vista->horizontalScrollBar()->setValue(0);
}

}  // namespace

void ResultsView::compruebasencillas(int n, const Controles& controles) {
    // The check receives the current mode and timer state and may change both; aplica copies the
    // result back.
    Parpadeo parpadeo{modoparpadeo_, timer3_->isActive()};
    // Let go of the old rows first: only one set is held at a time.
    modelo2_->setListado(nullptr);
    auto listado = std::make_shared<Listado>(Listado::Vista::Sencillas);
    const bool ok = comprobacion_.compruebasencillas(n, controles, parpadeo, *listado);
    // The rows the check built are shown even when it reported an error.
    modelo2_->setListado(std::move(listado));
    alPrincipio(listView2_);
    aplica(parpadeo);
    if (!ok) {
        informa(comprobacion_.error());
        // After an error the multiple check does not run.
        emit checkFinished();
        return;
    }
    if (comprobacion_.multipleEncontrada()) {
        // compruebamultiples emits checkFinished itself, so the return prevents a second emit.
        compruebamultiples(n, controles);
        return;
    }
    emit checkFinished();
}

void ResultsView::compruebamultiples(int n, const Controles& controles) {
    Parpadeo parpadeo{modoparpadeo_, timer3_->isActive()};
    modelo4_->setListado(nullptr);
    auto listado = std::make_shared<Listado>(Listado::Vista::Multiples);
    const bool ok = comprobacion_.compruebamultiples(n, controles, parpadeo, *listado);
    modelo4_->setListado(std::move(listado));
    alPrincipio(listview4_);
    aplica(parpadeo);
    if (!ok) {
        informa(comprobacion_.error());
    }
    emit checkFinished();
}

void ResultsView::aplica(const Parpadeo& parpadeo) {
    modoparpadeo_ = parpadeo.modoparpadeo;
    // aplica can only start the blink; stopping it is paraparpadeo's job.
    if (parpadeo.activo && !timer3_->isActive()) {
        timer3_->start();
    }
}

void ResultsView::informa(const QString& error) {
    // Without a message service the error is not shown.
    if (services_.messages) {
        services_.messages->show(error, QString(), MessageIcon::Critical);
    }
}

bool ResultsView::parpadeando() const {
    return timer3_->isActive();
}

void ResultsView::seleccionaVista(int index) {
    // Any click ends the blink first, even one with an invalid index or on the view already shown.
    paraparpadeo();
    if (index != 0 && index != 1) {
        return;
    }
    QTableView* vista = index == 0 ? listView2_ : listview4_;
    QTableView* otra = index == 0 ? listview4_ : listView2_;
    // Clicking the view already shown neither slides it again nor emits vistaElegida.
    if (!vista->isHidden()) {
        return;
    }
    vista->show();
    otra->hide();
    // The view slides open from the left, each step painted at once.
    const int limite = index == 0 ? kAnchoListView2 : kAnchoListview4;
    // For index 0 this is 77 steps, from 1 to 7601 twips. repaint paints each step at once because
    // the event loop does not run inside this loop.
    for (int w = 1; w <= limite; w += kPaso) {
        ponAncho(vista, w);
        vista->repaint();
    }
    emit vistaElegida(index);
}

int ResultsView::anchoDisponible() const {
    // Never below 1 px, even when the widget is narrower than the buttons' strip.
    return std::max(1, width() - kIzquierda);
}

void ResultsView::ponAncho(QTableView* vista, int twips) {
    // The width is remembered so that resizeEvent can lay the view out again.
    vista->setProperty("anchoTwips", twips);
    // A view wider than the room left scrolls sideways instead.
    vista->setGeometry(kIzquierda, 0, std::min(tw(twips), anchoDisponible()), height());
}

void ResultsView::resizeEvent(QResizeEvent*) {
    colocaBotones();
    for (QTableView* vista : {listView2_, listview4_}) {
        const QVariant twips = vista->property("anchoTwips");
        // A view never slid open has no property yet and gets 1 twip.
        ponAncho(vista, twips.isValid() ? twips.toInt() : 1);
    }
}

void ResultsView::colocaBotones() {
    // Each button gets half the height less 4 px, at least 20. For a height of 300 both are 148
    // tall, and the second starts at y 152.
    const int alto = std::max(20, (height() - 4) / 2);
    command1_[0]->setGeometry(0, 0, kAnchoBoton, alto);
    command1_[1]->setGeometry(0, height() - alto, kAnchoBoton, alto);
}

void ResultsView::ponRojo(QPushButton* boton, bool rojo) {
    if (rojo) {
        QPalette p = boton->palette();
        p.setColor(QPalette::Button, kRojo);
        boton->setPalette(p);
    } else {
        // Back to the button face of the desktop.
        boton->setPalette(QPalette());
    }
}

bool ResultsView::esRojo(const QPushButton* boton) const {
    // The blink phase is read from the palette; there is no separate flag.
    return boton->palette().color(QPalette::Button) == kRojo;
}

void ResultsView::restauraBoton(int index) {
    ponRojo(command1_[index], false);
    command1_[index]->setText(index == 0 ? kSencilla : kMultiple);
}

void ResultsView::tickTimer3() {
    // Mode 3 blinks both buttons together; button 0's colour decides the phase for both.
    if (modoparpadeo_ == 3) {
        if (esRojo(command1_[0])) {
            restauraBoton(0);
            restauraBoton(1);
        } else {
            for (QPushButton* b : command1_) {
                ponRojo(b, true);
                b->setText(kPremio);
            }
        }
        return;
    }
    // Modes 1 and 2 blink button 0 or button 1 alone. In any other mode a tick does nothing,
    // although the timer keeps running.
    if (modoparpadeo_ != 1 && modoparpadeo_ != 2) {
        return;
    }
    const int index = modoparpadeo_ - 1;
    if (esRojo(command1_[index])) {
        restauraBoton(index);
    } else {
        ponRojo(command1_[index], true);
        command1_[index]->setText(kPremio);
    }
}

void ResultsView::paraparpadeo() {
    if (!timer3_->isActive()) {
        return;
    }
    timer3_->stop();
    // Both buttons are restored, since which one was red depended on the mode.
    restauraBoton(0);
    restauraBoton(1);
    // A later prize starts the blink afresh instead of keeping the old mode.
    modoparpadeo_ = 0;
    emit parpadeoParado();
}
