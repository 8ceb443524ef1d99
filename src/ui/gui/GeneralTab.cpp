/*
 * Builds the General tab at fixed positions and turns its controls into getters and signals for
 * the window that owns it. label9_ holds the summary lines: indexes 0, 1 and 4 are titles, 2, 3
 * and 5 are values, and 6 is the warning that timer2_ blinks. The scroll bar, its read-only mirror
 * text3_ and the two check boxes each emit one signal when they change. muestraResumen and the
 * setters push state back in, and resizeEvent stretches the summary box and the results view with
 * the tab.
 */
#include "ui/gui/GeneralTab.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTimer>

#include "checking/gui/ResultsView.h"
#include "ui/gui/Fuentes.h"
#include "ui/gui/Twips.h"

namespace {

// Page step of the draw scroll bar: 8 draws, about a month at two draws a week.
constexpr int kPaginaSorteos = 8;

QLabel* label(QWidget* parent, const QString& name, const QString& text, const QRect& geometry) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(geometry);
    return l;
}

}  // namespace

GeneralTab::GeneralTab(ResultsView* results, QWidget* parent) : QWidget(parent), results_(results) {
    setObjectName(QStringLiteral("TabGeneral"));

    // Summary box.
    auto* marco = new QFrame(this);
    frameResumen_ = marco;
    marco->setObjectName(QStringLiteral("FrameResumen"));
    marco->setGeometry(6, 6, 586, 88);
    marco->setStyleSheet(QStringLiteral(
        "#FrameResumen { background: #fffdf0; border: 1px solid #c9b98a; border-radius: 6px; }"
        "QLabel { background: transparent; }"));

    const QFont titulo = makeFont(QStringLiteral("Arial"), 9, true);
    const QFont valor = makeFont(QStringLiteral("Arial"), 9, true);

    // x0 is the title column, x1 the value column and dy the row pitch. The warning row, at 8 +
    // 3·dy, spans both columns.
    const int x0 = 12, x1 = 292, dy = 20;
    label9_[0] = label(marco, QStringLiteral("Label9_0"),
                       QStringLiteral("- Peñas registradas a comprobar:"), QRect(x0, 8, 278, 18));
    label9_[2] =
        label(marco, QStringLiteral("Label9_2"), QStringLiteral("0"), QRect(x1, 8, 280, 18));
    label9_[1] = label(marco, QStringLiteral("Label9_1"),
                       QStringLiteral("- Última actualización de números ganadores:"),
                       QRect(x0, 8 + dy, 278, 18));
    label9_[3] = label(marco, QStringLiteral("Label9_3"), QString(), QRect(x1, 8 + dy, 280, 18));
    label9_[4] = label(marco, QStringLiteral("Label9_4"), QStringLiteral("- Próximo sorteo:"),
                       QRect(x0, 8 + 2 * dy, 278, 18));
    label9_[5] =
        label(marco, QStringLiteral("Label9_5"), QString(), QRect(x1, 8 + 2 * dy, 280, 18));
    label9_[6] =
        label(marco, QStringLiteral("Label9_6"), QString(), QRect(x0, 8 + 3 * dy, 560, 18));
    // Titles are dark blue and values dark red; both use the same bold 9-point font.
    for (int i : {0, 1, 4}) {
        label9_[i]->setFont(titulo);
        label9_[i]->setStyleSheet(QStringLiteral("color: #1f3d7a;"));
    }
    for (int i : {2, 3, 5}) {
        label9_[i]->setFont(valor);
        label9_[i]->setStyleSheet(QStringLiteral("color: #800000;"));
    }
    label9_[6]->setFont(makeFont(QStringLiteral("Arial"), 9.75, true));
    label9_[6]->setAlignment(Qt::AlignCenter);
    label9_[6]->setStyleSheet(QStringLiteral("color: #ff0000;"));
    // Stays hidden until muestraResumen reports a warning.
    label9_[6]->hide();

    timer2_ = new QTimer(this);
    timer2_->setObjectName(QStringLiteral("Timer2"));
    // Each tick toggles the warning, so a full on-off blink takes one second.
    timer2_->setInterval(500);
    connect(timer2_, &QTimer::timeout, this, &GeneralTab::timer2Tick);

    // The light box behind the row of controls above the views.
    shape2_ = new QFrame(this);
    shape2_->setObjectName(QStringLiteral("Shape2"));
    shape2_->setGeometry(6, 98, 586, 40);
    shape2_->setStyleSheet(QStringLiteral(
        "#Shape2 { background: #e8f0ff; border: 1px solid #9fb3d9; border-radius: 4px; }"));

    label12_ =
        label(this, QStringLiteral("Label12"),
              QStringLiteral("-Seleccione el número de sorteos a ver:"), QRect(12, 109, 210, 18));
    label12_->setFont(makeFont(QStringLiteral("Arial"), 8.25, true));

    text3_ = new QLineEdit(QStringLiteral("1"), this);
    text3_->setObjectName(QStringLiteral("Text3"));
    // Read-only and never focused: it only mirrors the scroll bar through the valueChanged handler
    // below.
    text3_->setReadOnly(true);
    text3_->setAlignment(Qt::AlignCenter);
    text3_->setGeometry(224, 107, 34, 22);
    text3_->setFocusPolicy(Qt::NoFocus);

    hscroll1_ = new QScrollBar(Qt::Horizontal, this);
    hscroll1_->setObjectName(QStringLiteral("HScroll1"));
    hscroll1_->setGeometry(262, 108, 86, 20);
    // With a range of 1 to 1 the value is pinned at 1 until muestraResumen raises the maximum.
    hscroll1_->setRange(1, 1);
    hscroll1_->setValue(1);
    // The keys, a click and the wheel all work: arrows move by one draw, Page Up and Page Down
    // by about a month of draws (two a week), Home and End go to 1 and to every draw.
    hscroll1_->setFocusPolicy(Qt::WheelFocus);
    hscroll1_->setSingleStep(1);
    hscroll1_->setPageStep(kPaginaSorteos);

    check1_ = new QCheckBox(QStringLiteral("Histórico"), this);
    check1_->setObjectName(QStringLiteral("Check1"));
    check1_->setGeometry(356, 100, 144, 18);
    check2_ = new QCheckBox(QStringLiteral("Ver sólo si hay premio"), this);
    check2_->setObjectName(QStringLiteral("Check2"));
    check2_->setGeometry(356, 118, 144, 18);

    // text3_ is updated before the signal goes out, so a listener that reads the tab sees the new
    // number.
    connect(hscroll1_, &QScrollBar::valueChanged, this, [this](int v) {
        text3_->setText(QString::number(v));
        emit escalaCambiada(v);
    });
    // A click, or a change of the value in code, each rebuilds the views once.
    connect(check1_, &QCheckBox::stateChanged, this, [this] { emit historicoPulsado(); });
    connect(check2_, &QCheckBox::stateChanged, this, [this] { emit soloPremiosPulsado(); });

    // Reparented so that resizeEvent can place the view inside this tab.
    results_->setParent(this);
    // The light box follows the width of the view the switch opens.
    connect(results_, &ResultsView::vistaElegida, this, [this](int index) {
        // Index 0 gives a width of tw(7550) and any other index tw(8750); the height is kept.
        shape2_->resize(tw(index == 0 ? 7550 : 8750), shape2_->height());
    });
}

int GeneralTab::numeroSorteos() const {
    return hscroll1_->value();
}

bool GeneralTab::historico() const {
    return check1_->isChecked();
}

bool GeneralTab::soloPremios() const {
    return check2_->isChecked();
}

void GeneralTab::setNumeroSorteos(int n) {
    hscroll1_->setValue(n);
}

void GeneralTab::setFiltros(int soloPremios, int historico) {
    // A negative value leaves a box alone. Otherwise only 1 checks it, so 0 or 2 both uncheck it.
    // setChecked emits stateChanged only on a real change.
    if (soloPremios >= 0) {
        check2_->setChecked(soloPremios == 1);
    }
    if (historico >= 0) {
        check1_->setChecked(historico == 1);
    }
}

void GeneralTab::setNumeroPenas(const QString& text) {
    label9_[2]->setText(text);
}

void GeneralTab::muestraResumen(const Resumen& r) {
    label9_[3]->setText(r.ultimaActualizacion);
    check1_->setEnabled(r.hayDatos);
    check2_->setEnabled(r.hayDatos);
    hscroll1_->setEnabled(r.escalaHabilitada);
    // The maximum is set only while the scale is enabled; a disabled scale keeps its old one. If
    // the new maximum is below the current value, QScrollBar lowers the value, and that emits
    // escalaCambiada.
    if (r.escalaHabilitada) {
        hscroll1_->setMaximum(r.escalaMaximo);
    }
    label9_[5]->setText(r.proximoSorteo);
    if (r.aviso) {
        label9_[6]->setText(r.textoAviso);
        // The text is refreshed on every call, but the blink starts only when it is not already
        // running, so repeated summaries do not reset its phase.
        if (!timer2_->isActive()) {
            label9_[6]->show();
            timer2_->start();
        }
    } else {
        // Stopping and hiding together ensures the warning cannot stay stuck in its visible phase.
        timer2_->stop();
        label9_[6]->hide();
    }
}

// isHidden() rather than isVisible(): the blink state must not depend on the tab being shown.
void GeneralTab::timer2Tick() {
    label9_[6]->setHidden(!label9_[6]->isHidden());
}

void GeneralTab::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The summary frame sits at x 6, so width − 12 keeps a 6-pixel margin on both sides.
    frameResumen_->resize(width() - 12, frameResumen_->height());
    // The results fill the rest below the filter row, which ends at y 138, with a 4-pixel margin
    // on each side and at the bottom.
    results_->setGeometry(4, 142, width() - 8, height() - 146);
}
