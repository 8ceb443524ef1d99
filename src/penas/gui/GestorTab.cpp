/*
 * Runs the peña tab: a list of the peñas read from apuestas.dat, buttons with matching icons to
 * print, delete or create one, and a detail area with a hits chart, thirteen category counters and
 * the chosen peña's bets. listapenas rebuilds everything and chooses the first row. Clicks and
 * keyboard moves go through filaPulsada to verpena, which reads the record and hands its detail to
 * muestraDetalle. penaelegida_ holds the chosen row counted from 1, with 0 for none, and
 * reconstruyendo_ silences the selection handlers while the code itself moves the selection.
 * Creating opens a Creamenu whose choice opens a Crea editor, and printing opens an Imprimir
 * window.
 */
#include "penas/gui/GestorTab.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QTreeView>

#include "penas/PenaListModel.h"
#include "penas/gui/Crea.h"
#include "penas/gui/Creamenu.h"
#include "penas/gui/GraficoAciertos.h"
#include "ui/gui/Dibujos.h"
#include "ui/gui/Fuentes.h"
#include "ui/gui/Twips.h"
#include "printing/gui/DibujosImpresion.h"
#include "printing/gui/Imprimir.h"

namespace {

// The longest bet lists stop at the bottom of the tab.
constexpr int kMargenInferior = 2;

QLabel* etiqueta(QWidget* padre, const QString& nombre, const QString& texto) {
    auto* l = new QLabel(texto, padre);
    l->setObjectName(nombre);
    return l;
}

QListWidget* listaApuestas(QWidget* padre, const QString& nombre, const QString& estilo) {
    auto* l = new QListWidget(padre);
    l->setObjectName(nombre);
    // These lists only display bets: nothing can be selected or focused, items share one size, and
    // text is never shortened or scrolled sideways.
    l->setSelectionMode(QAbstractItemView::NoSelection);
    l->setFocusPolicy(Qt::NoFocus);
    l->setUniformItemSizes(true);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    l->setFrameShape(QFrame::NoFrame);
    l->setTextElideMode(Qt::ElideNone);
    l->setStyleSheet(estilo + QStringLiteral("QListWidget::item{padding:0px 1px;}"));
    return l;
}

}  // namespace

GestorTab::GestorTab(AppState& state, Services services, QWidget* parent)
    : QWidget(parent), state_(state), services_(services) {
    setObjectName(QStringLiteral("GestorTab"));
    construyeTab();
}

void GestorTab::construyeTab() {
    modelo_ = new PenaListModel(this);
    listView1_ = new QTreeView(this);
    listView1_->setObjectName(QStringLiteral("ListView1"));
    listView1_->setModel(modelo_);
    listView1_->setRootIsDecorated(false);
    listView1_->setUniformRowHeights(true);
    listView1_->setAlternatingRowColors(true);
    // At most one row is highlighted, and the selectionChanged handler below keeps that highlight
    // on penaelegida_.
    listView1_->setSelectionBehavior(QAbstractItemView::SelectRows);
    listView1_->setSelectionMode(QAbstractItemView::SingleSelection);
    listView1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    listView1_->setAllColumnsShowFocus(true);
    listView1_->setGeometry(twOnTab(840, 765, 8055, 1575));
    listView1_->header()->setStretchLastSection(true);
    listView1_->header()->setSectionsMovable(false);
    listView1_->setColumnWidth(0, 190);
    listView1_->setColumnWidth(1, 80);
    listView1_->setColumnWidth(2, 120);
    listView1_->setFont(makeFont(QStringLiteral("Arial"), 9));
    connect(listView1_, &QTreeView::clicked, this,
            [this](const QModelIndex& i) { filaPulsada(i.row() + 1); });
    connect(listView1_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& actual) {
                // Keyboard moves choose a peña as a click does.
                if (!reconstruyendo_ && actual.isValid()) {
                    filaPulsada(actual.row() + 1);
                }
            });
    connect(listView1_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        // A Ctrl+click or a click below the rows would take the highlight off the chosen peña;
        // it stays on it.
        if (reconstruyendo_ || penaelegida_ < 1) {
            return;
        }
        const QModelIndex elegida = modelo_->index(penaelegida_ - 1, 0);
        // Selecting again from inside the handler emits selectionChanged once more, but the row is
        // then selected, so nothing further happens.
        if (!listView1_->selectionModel()->isRowSelected(elegida.row())) {
            listView1_->selectionModel()->select(
                elegida, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        }
    });

    auto boton = [this](const QString& nombre, const QString& texto, int left) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(nombre);
        // All three buttons share a top and a size and differ only in their left edge.
        b->setGeometry(twOnTab(left, 2325, 2145, 345));
        return b;
    };
    command2_ = boton(QStringLiteral("Command2"), QStringLiteral("Imprimir"), 1395);
    command3_ = boton(QStringLiteral("Command3"), QStringLiteral("Eliminar peña"), 4080);
    command4_ = boton(QStringLiteral("Command4"), QStringLiteral("Crear peña nueva"), 6735);
    // Printing stays off until listapenas finds at least one peña.
    command2_->setEnabled(false);
    connect(command2_, &QPushButton::clicked, this, &GestorTab::pulsaImprimir);
    connect(command3_, &QPushButton::clicked, this, &GestorTab::eliminaPenaElegida);
    connect(command4_, &QPushButton::clicked, this, &GestorTab::creaPenaNueva);

    // Each shortcut icon sits just right of the button it stands for.
    auto icono = [this](const QString& nombre, const QIcon& dibujo, QPushButton* junto) {
        auto* b = new QToolButton(this);
        b->setObjectName(nombre);
        b->setIcon(dibujo);
        b->setIconSize(QSize(24, 24));
        b->setAutoRaise(true);
        b->setToolTip(junto->text());
        b->setCursor(Qt::PointingHandCursor);
        // The icon starts 2 pixels right of its button, and its 28-pixel height is centred on the
        // button's middle, at centre y minus 14.
        b->setGeometry(junto->geometry().right() + 2, junto->geometry().center().y() - 14, 28, 28);
        return b;
    };
    image1_0_ = icono(QStringLiteral("Image1_0"), dibujos::iconoEliminar(), command3_);
    image1_1_ = icono(QStringLiteral("Image1_1"), dibujos::iconoCrear(), command4_);
    // Each icon calls the same slot as its button; the delete and print slots check their button's
    // enabled state, so a disabled button also silences its icon.
    connect(image1_0_, &QToolButton::clicked, this, &GestorTab::eliminaPenaElegida);
    connect(image1_1_, &QToolButton::clicked, this, &GestorTab::creaPenaNueva);
    image1_3_ = icono(QStringLiteral("Image1_3"), dibujos::iconoImprimir(), command2_);
    connect(image1_3_, &QToolButton::clicked, this, &GestorTab::pulsaImprimir);

    // The detail: the chart with its two figures, the counters below, the bets to the right.
    frame4_ = new QWidget(this);
    frame4_->setObjectName(QStringLiteral("Frame4"));
    frame4_->setGeometry(twOnTab(480, 2805, 4110, 2175));
    // The chart is a square as tall as the frame less 4 pixels, set 2 pixels down.
    const int lado = frame4_->height() - 4;
    msChart3_ = new GraficoAciertos(frame4_);
    msChart3_->setObjectName(QStringLiteral("MSChart3"));
    msChart3_->setToolTip(QStringLiteral("Aciertos desde la creación de la peña."));
    msChart3_->setGeometry(0, 2, lado, lado);

    const int x = lado + 10;
    // Legends and figures start 10 pixels right of the chart and stop 14 pixels short of the
    // frame's right edge.
    const int ancho = frame4_->width() - x - 14;
    const QFont fuenteLeyenda = makeFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    const QFont fuenteCifra = makeFont(QStringLiteral("Arial"), 13.5, true);
    // Each legend is an 11-pixel colour square set 3 pixels below the text's top, with the text 16
    // pixels to its right; two-line text gets 32 pixels of height instead of 17.
    auto leyenda = [&](const QColor& color, const QString& texto, int y) {
        auto* cuadro = new QLabel(frame4_);
        cuadro->setGeometry(x, y + 3, 11, 11);
        cuadro->setStyleSheet(
            QStringLiteral("background:%1; border:1px solid #333;").arg(color.name()));
        auto* l = new QLabel(texto, frame4_);
        l->setGeometry(x + 16, y, ancho, texto.contains(QLatin1Char('\n')) ? 32 : 17);
        l->setFont(fuenteLeyenda);
        return l;
    };
    leyenda(GraficoAciertos::colorAciertos(), QStringLiteral("Aciertos"), 8);
    label16_ = etiqueta(frame4_, QStringLiteral("Label16"), QStringLiteral("-"));
    label16_->setGeometry(x + 16, 28, ancho, 26);
    label16_->setFont(fuenteCifra);
    // Each figure is drawn in a darker shade of its legend's colour.
    label16_->setStyleSheet(
        QStringLiteral("color:%1;").arg(GraficoAciertos::colorAciertos().darker(120).name()));
    leyenda(GraficoAciertos::colorResto(), QStringLiteral("Sorteos\nparticipados:"), 66);
    label17_ = etiqueta(frame4_, QStringLiteral("Label17"), QStringLiteral("-"));
    label17_->setGeometry(x + 16, 102, ancho, 26);
    label17_->setFont(fuenteCifra);
    label17_->setStyleSheet(
        QStringLiteral("color:%1;").arg(GraficoAciertos::colorResto().darker(110).name()));

    frame1_ = new QGroupBox(QStringLiteral("Desde la creación de la peña "), this);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    frame1_->setGeometry(twOnTab(90, 4950, 4905, 2775));
    const QFont fuenteContador = makeFont(QStringLiteral("MS Sans Serif"), 8.25);
    const QFont fuenteValor = makeFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    // Thirteen equal rows share the box's height less 24 pixels; for example, a height of 185
    // gives a step of 12, and the remainder is left at the bottom.
    const int paso = (frame1_->height() - 24) / 13;
    for (int i = 0; i < 13; ++i) {
        // Label1(i) names category 13 - i: from 2 + 0 at the top down to 5 + 2.
        const Categoria c = kCategorias[12 - i];
        // The rows begin 19 pixels down, below the group box's title.
        const int y = 19 + paso * i;
        auto* l = etiqueta(frame1_, QStringLiteral("Label1_%1").arg(i),
                           QStringLiteral("-Aciertos de %1+%2: ").arg(c.numeros).arg(c.estrellas));
        l->setGeometry(14, y, 130, paso + 1);
        l->setFont(fuenteContador);
        auto* v = etiqueta(frame1_, QStringLiteral("Label3_%1").arg(i), QStringLiteral("0"));
        v->setGeometry(146, y, frame1_->width() - 156, paso + 1);
        v->setFont(fuenteValor);
        v->setStyleSheet(QStringLiteral("color:#8b0000;"));
        // label3_ keeps only the value labels, in the same order as the detail's contadores, which
        // muestraDetalle copies across one to one.
        label3_[i] = v;
    }

    list1_ = listaApuestas(this, QStringLiteral("List1"),
                           QStringLiteral("QListWidget{background:white; color:black; "
                                          "border:1px solid #7a8aa0;}"));
    list2_ = listaApuestas(this, QStringLiteral("List2"),
                           QStringLiteral("QListWidget{background:#ffff80; color:#e00000; "
                                          "border:1px solid #7a8aa0;}"));
    // The design's lists (5115 and 8355 twips, 3195 and 1320 wide) moved left and widened
    // within the same right edge: ten two-digit numbers and five stars up to 12 fit whole.
    list1_->setGeometry(twOnTab(4905, 2820, 3270, 225));
    // 225 twips is only a starting height; ajustaListas sets the real one.
    list2_->setGeometry(twOnTab(8205, 2820, 1470, 225));
}

void GestorTab::listapenas(int sorteosjugados) {
    // The flag is set first so the selection handlers ignore the model reset below.
    reconstruyendo_ = true;
    // No row from before the rebuild stays chosen.
    penaelegida_ = 0;
    // The draw count is kept for refreshFigures, which takes no argument.
    sorteosjugados_ = sorteosjugados;
    const penas::Lista lista = penas::leeLista(state_.apuestas);
    if (lista.filas.isEmpty()) {
        command2_->setEnabled(false);
        image1_3_->setEnabled(false);
        modelo_->setVacio();
        emit numeroPenas(QStringLiteral("0"));
        command3_->setEnabled(false);
        image1_0_->setEnabled(false);
        list1_->clear();
        list2_->clear();
        list1_->hide();
        list2_->hide();
        for (QLabel* l : label3_) {
            l->setText(QStringLiteral("0"));
        }
        // With no peñas, the totals are built from zero hits.
        emit totalsChanged(penas::totales(true, 0, sorteosjugados));
        // The model is now empty, so verpena(1) reads no record and only shows dashes and the "Sin
        // peñas" chart.
        verpena(1);
        reconstruyendo_ = false;
        return;
    }
    command2_->setEnabled(true);
    image1_3_->setEnabled(true);
    command3_->setEnabled(true);
    image1_0_->setEnabled(true);
    modelo_->setFilas(lista.filas);
    emit numeroPenas(QString::number(lista.filas.size()));
    reconstruyendo_ = false;
    // This chooses and shows the first peña; penaelegida_ was reset above, so its detail is always
    // loaded.
    eligeFila(1);
    emit totalsChanged(penas::totales(false, lista.sumaAciertos, sorteosjugados));
}

void GestorTab::refreshFigures() {
    // There is nothing to refresh without peñas, because listapenas already set the empty state.
    if (modelo_->vacio()) {
        return;
    }
    const penas::Lista lista = penas::leeLista(state_.apuestas);
    // The totals use the sorteosjugados_ from the last listapenas.
    emit totalsChanged(penas::totales(lista.filas.isEmpty(), lista.sumaAciertos, sorteosjugados_));
    Pena pena;
    // A damaged record was reported when it was first shown; it stays as it is.
    if (penaelegida_ > 0 && state_.apuestas.read(penaelegida_, pena) && pena.valida()) {
        muestraDetalle(penas::detalle(pena, state_.numeros.readAll()));
    }
}

void GestorTab::verpena(int k) {
    if (modelo_->vacio()) {
        label17_->setText(QStringLiteral("-"));
        label16_->setText(QStringLiteral("-"));
        msChart3_->setDatos(penas::DatosGrafico{}, QStringLiteral("Sin peñas"));
        return;
    }
    Pena pena;
    if (!state_.apuestas.read(k, pena) || !pena.valida()) {
        // Nothing of a damaged record is shown, and nothing is written over it.
        penas::Detalle d = penas::detalleVacio();
        // The counters read "-" rather than 0, so a damaged record is not mistaken for one without
        // hits.
        d.contadores.fill(QStringLiteral("-"));
        muestraDetalle(d);
        avisaCorrupto();
        return;
    }
    muestraDetalle(penas::detalle(pena, state_.numeros.readAll()));
}

void GestorTab::muestraDetalle(const penas::Detalle& d) {
    // Multiple bets use the smaller Courier New at 9 points, and simple ones use Courier at 10
    // points, bold.
    QFont fuente = d.multiple ? makeFont(QStringLiteral("Courier New"), 9)
                              : makeFont(QStringLiteral("Courier"), 10, true);
    // The monospace hint keeps the columns aligned if the named face is missing.
    fuente.setStyleHint(QFont::Monospace);
    list1_->setFont(fuente);
    list2_->setFont(fuente);
    list1_->clear();
    list2_->clear();
    // altoListas_ keeps the requested height, so a later resize can clamp it again.
    altoListas_ = tw(d.alturaTwips);
    ajustaListas();
    list1_->setVisible(d.filas > 0);
    list2_->setVisible(d.filas > 0);
    auto anade = [](QListWidget* lista, const QString& texto) {
        auto* item = new QListWidgetItem(texto, lista);
        // Each item is 13 pixels high and 4 narrower than its list, so nothing scrolls sideways.
        item->setSizeHint(QSize(lista->width() - 4, 13));
    };
    // Both lists get one entry per bet, numbers on the left and stars on the right, row by row in
    // step.
    for (int b = 0; b < d.filas; ++b) {
        anade(list1_, d.numeros[b]);
        anade(list2_, d.estrellas[b]);
    }
    for (int i = 0; i < 13; ++i) {
        label3_[i]->setText(d.contadores[i]);
    }
    label16_->setText(d.efectividad);
    label17_->setText(d.sorteosParticipados);
    // A peña that has taken part in no draw yet has no whole to show.
    const bool sinSorteos = d.grafico.aciertos == 0 && d.grafico.resto == 0 && d.filas > 0;
    // For example, 0 hits and 0 rest with 3 bets gives the caption "Sin sorteos"; any other case
    // shows the chart with no caption.
    msChart3_->setDatos(d.grafico, sinSorteos ? QStringLiteral("Sin sorteos") : QString());
}

void GestorTab::ajustaListas() {
    // The height the bets ask for, kept inside the tab.
    const int sitio = height() - kMargenInferior - list1_->y();
    // For example, a tab height of 400 with the lists' top at 188 leaves 210 pixels, so a
    // requested 300 becomes 210, and negative room becomes 0.
    const int alto = std::max(0, std::min(altoListas_, sitio));
    list1_->setFixedHeight(alto);
    list2_->setFixedHeight(alto);
}

void GestorTab::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // Resizing the tab clamps the lists again to the new height.
    ajustaListas();
}

void GestorTab::eligeFila(int fila) {
    // The flag keeps currentRowChanged from calling filaPulsada, so verpena runs only once here
    // and no warning is shown twice.
    reconstruyendo_ = true;
    listView1_->setCurrentIndex(modelo_->index(fila - 1, 0));
    reconstruyendo_ = false;
    verpena(fila);
    penaelegida_ = fila;
}

void GestorTab::filaPulsada(int fila) {
    // A click below the rows gives row -1, which becomes fila 0 and is dropped here.
    if (modelo_->vacio() || fila < 1) {
        return;
    }
    // A click on the row already chosen changes nothing: no second corrupt-file message.
    if (fila == penaelegida_) {
        return;
    }
    verpena(fila);
    penaelegida_ = fila;
}

void GestorTab::avisaSinPena() {
    services_.messages->show(QStringLiteral("Seleccione una peña primero..."),
                             QStringLiteral("¡Nooooo!"), MessageIcon::Information);
}

void GestorTab::avisaCorrupto() {
    services_.messages->show(QStringLiteral("Error crítico: fichero apuestas.dat corrupto."),
                             QStringLiteral("¡Vaya hombre!"), MessageIcon::Warning);
}

void GestorTab::eliminaPenaElegida() {
    // The icon can call this too; the button's enabled state, off when there are no peñas, gates
    // both.
    if (!command3_->isEnabled()) {
        return;
    }
    if (penaelegida_ == 0) {
        avisaSinPena();
        return;
    }
    Pena pena;
    // Only a failed read stops the deletion here; a record that fails valida() can still be
    // deleted.
    if (!state_.apuestas.read(penaelegida_, pena)) {
        avisaCorrupto();
        return;
    }
    const QString pregunta = QStringLiteral("¿Seguro que quieres eliminar la Peña %1?")
                                 .arg(pena.nombreTexto().trimmed());
    // Any answer but Yes leaves the file untouched.
    if (services_.messages->show(pregunta, QStringLiteral("Borrar..."), MessageIcon::Question,
                                 MessageButtons::YesNo) != MessageAnswer::Yes) {
        return;
    }
    QString error;
    // eliminaPena gets the path of apuestas.tmp beside the data, and on failure its error text is
    // shown.
    if (!penas::eliminaPena(state_.apuestas, penaelegida_,
                            state_.rutaDe(QStringLiteral("apuestas.tmp")), &error)) {
        services_.messages->show(QStringLiteral("No se ha podido eliminar la peña.\n%1").arg(error),
                                 QStringLiteral("Error"), MessageIcon::Critical);
        return;
    }
    // The deleted row is no longer chosen, and penaEliminada tells listeners that the file
    // changed.
    penaelegida_ = 0;
    emit penaEliminada();
}

void GestorTab::pulsaImprimir() {
    if (!command2_->isEnabled()) {
        return;
    }
    if (penaelegida_ == 0) {
        avisaSinPena();
        return;
    }
    imprimir();
}

void GestorTab::imprimir() {
    Pena pena;
    // Unlike deletion, printing needs a record that passes valida().
    if (!state_.apuestas.read(penaelegida_, pena) || !pena.valida()) {
        services_.messages->show(QStringLiteral("Error crítico: fichero apuestas.dat corrupto."),
                                 QStringLiteral("¡Vaya hombre!"), MessageIcon::Warning);
        return;
    }
    if (imprimir_) {
        // Only one print window is open at a time: the old one closes before the new one opens.
        imprimir_->close();
    }
    imprimir_ = new Imprimir(state_, services_, pena, window());
    imprimir_->show();
    imprimir_->activateWindow();
}

void GestorTab::creaPenaNueva() {
    // A second "Crear" click brings the open chooser forward instead of making another.
    if (creamenu_) {
        creamenu_->raise();
        creamenu_->activateWindow();
        return;
    }
    creamenu_ = new Creamenu(window());
    // The chooser's mode goes straight to abreEditor.
    connect(creamenu_, &Creamenu::modoElegido, this, &GestorTab::abreEditor);
    creamenu_->show();
}

void GestorTab::abreEditor(int modoapuesta) {
    if (crea_) {
        // Only one editor is open at a time: the old one closes, and the new one takes the
        // chooser's mode.
        crea_->close();
    }
    crea_ = new Crea(state_, services_, modoapuesta, window());
    // penaGrabada is passed on as this tab's own signal.
    connect(crea_, &Crea::penaGrabada, this, &GestorTab::penaGrabada);
    crea_->show();
    crea_->activateWindow();
}

Creamenu* GestorTab::creamenu() const {
    return creamenu_;
}
Crea* GestorTab::crea() const {
    return crea_;
}
Imprimir* GestorTab::ventanaImprimir() const {
    return imprimir_;
}

// Closes whichever of the editor, chooser and print windows are open.
void GestorTab::cierraVentanas() {
    if (crea_) {
        crea_->close();
    }
    if (creamenu_) {
        creamenu_->close();
    }
    if (imprimir_) {
        imprimir_->close();
    }
}
