#include "penas/gui/GestorTab.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "penas/gui/Crea.h"
#include "penas/gui/Creamenu.h"
#include "ui/gui/Dibujos.h"
#include "penas/gui/GraficoAciertos.h"
#include "penas/PenaListModel.h"
#include "printing/gui/DibujosImpresion.h"
#include "printing/gui/Imprimir.h"

namespace {

// Twips to pixels.
constexpr int px(int twips) {
    return (twips + 7) / 15;
}

// The tab is laid out for 600 x 470 pixels; the longest bet lists stop at its bottom.
constexpr int kAltoTab = 470;
constexpr int kMargenInferior = 4;

const char* const kEtiquetasContadores[13] = {
    "-Aciertos de 2+0: ", "-Aciertos de 2+1: ", "-Aciertos de 1+2: ", "-Aciertos de 3+0: ",
    "-Aciertos de 3+1: ", "-Aciertos de 2+2: ", "-Aciertos de 3+2: ", "-Aciertos de 4+0: ",
    "-Aciertos de 4+1: ", "-Aciertos de 4+2: ", "-Aciertos de 5+0: ", "-Aciertos de 5+1: ",
    "-Aciertos de 5+2: ",
};

QLabel* etiqueta(QWidget* padre, const QString& nombre, const QString& texto) {
    auto* l = new QLabel(texto, padre);
    l->setObjectName(nombre);
    return l;
}

QListWidget* listaApuestas(QWidget* padre, const QString& nombre, const QString& estilo) {
    auto* l = new QListWidget(padre);
    l->setObjectName(nombre);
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
    : QWidget(parent), state_(state), services_(services), sumaBox_(new QWidget(this)) {
    setObjectName(QStringLiteral("GestorTab"));
    construyeTab();
    construyeSuma();
}

void GestorTab::construyeTab() {
    modelo_ = new PenaListModel(this);
    listView1_ = new QTreeView(this);
    listView1_->setObjectName(QStringLiteral("ListView1"));
    listView1_->setModel(modelo_);
    listView1_->setRootIsDecorated(false);
    listView1_->setUniformRowHeights(true);
    listView1_->setAlternatingRowColors(true);
    listView1_->setSelectionBehavior(QAbstractItemView::SelectRows);
    listView1_->setSelectionMode(QAbstractItemView::SingleSelection);
    listView1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    listView1_->setAllColumnsShowFocus(true);
    listView1_->setGeometry(8, 6, 584, 104);
    listView1_->header()->setStretchLastSection(true);
    listView1_->header()->setSectionsMovable(false);
    listView1_->setColumnWidth(0, 190);
    listView1_->setColumnWidth(1, 80);
    listView1_->setColumnWidth(2, 120);
    listView1_->setFont(QFont(QStringLiteral("Arial"), 9));
    connect(listView1_, &QTreeView::clicked, this,
            [this](const QModelIndex& i) { filaPulsada(i.row() + 1); });
    connect(listView1_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& actual) {
                // Keyboard moves choose a peña as a click does; the rebuild's own selection of
                // row 1 does not.
                if (!reconstruyendo_ && actual.isValid()) {
                    filaPulsada(actual.row() + 1);
                }
            });

    auto boton = [this](const QString& nombre, const QString& texto, int x) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(nombre);
        b->setGeometry(x, 116, 143, 25);
        return b;
    };
    command2_ = boton(QStringLiteral("Command2"), QStringLiteral("Imprimir"), 36);
    command3_ = boton(QStringLiteral("Command3"), QStringLiteral("Eliminar peña"), 228);
    command4_ = boton(QStringLiteral("Command4"), QStringLiteral("Crear peña nueva"), 420);
    connect(command2_, &QPushButton::clicked, this, &GestorTab::pulsaImprimir);
    connect(command3_, &QPushButton::clicked, this, &GestorTab::eliminaPenaElegida);
    connect(command4_, &QPushButton::clicked, this, &GestorTab::creaPenaNueva);

    auto icono = [this](const QString& nombre, const QIcon& dibujo, const QString& ayuda, int x) {
        auto* b = new QToolButton(this);
        b->setObjectName(nombre);
        b->setIcon(dibujo);
        b->setIconSize(QSize(24, 24));
        b->setAutoRaise(true);
        b->setToolTip(ayuda);
        b->setCursor(Qt::PointingHandCursor);
        b->setGeometry(x, 115, 28, 28);
        return b;
    };
    image1_0_ = icono(QStringLiteral("Image1_0"), dibujos::iconoEliminar(),
                      QStringLiteral("Eliminar peña"), 228 + 145);
    image1_1_ = icono(QStringLiteral("Image1_1"), dibujos::iconoCrear(),
                      QStringLiteral("Crear peña nueva"), 420 + 145);
    connect(image1_0_, &QToolButton::clicked, this, &GestorTab::eliminaPenaElegida);
    connect(image1_1_, &QToolButton::clicked, this, &GestorTab::creaPenaNueva);
    image1_3_ = icono(QStringLiteral("Image1_3"), dibujos::iconoImprimir(),
                      QStringLiteral("Imprimir"), 36 + 145);
    connect(image1_3_, &QToolButton::clicked, this, &GestorTab::pulsaImprimir);

    // The detail: the chart with its two figures, the counters below, the bets to the right.
    frame4_ = new QWidget(this);
    frame4_->setObjectName(QStringLiteral("Frame4"));
    frame4_->setGeometry(8, 148, 266, 124);
    msChart3_ = new GraficoAciertos(frame4_);
    msChart3_->setObjectName(QStringLiteral("MSChart3"));
    msChart3_->setToolTip(QStringLiteral("Aciertos desde la creación de la peña."));
    msChart3_->setGeometry(0, 0, 124, 124);

    auto leyenda = [this](const QColor& color, const QString& texto, int y) {
        auto* cuadro = new QLabel(frame4_);
        cuadro->setGeometry(136, y + 3, 11, 11);
        cuadro->setStyleSheet(
            QStringLiteral("background:%1; border:1px solid #333;").arg(color.name()));
        auto* l = new QLabel(texto, frame4_);
        l->setGeometry(152, y, 112, texto.contains(QLatin1Char('\n')) ? 32 : 17);
        l->setFont(QFont(QStringLiteral("MS Sans Serif"), 8, QFont::Bold));
        return l;
    };
    leyenda(GraficoAciertos::colorAciertos(), QStringLiteral("Aciertos"), 6);
    label16_ = etiqueta(frame4_, QStringLiteral("Label16"), QStringLiteral("-"));
    label16_->setGeometry(152, 24, 112, 24);
    label16_->setFont(QFont(QStringLiteral("Arial"), 13, QFont::Bold));
    label16_->setStyleSheet(
        QStringLiteral("color:%1;").arg(GraficoAciertos::colorAciertos().darker(120).name()));
    leyenda(GraficoAciertos::colorResto(), QStringLiteral("Sorteos\nparticipados:"), 56);
    label17_ = etiqueta(frame4_, QStringLiteral("Label17"), QStringLiteral("-"));
    label17_->setGeometry(152, 90, 112, 24);
    label17_->setFont(QFont(QStringLiteral("Arial"), 13, QFont::Bold));
    label17_->setStyleSheet(
        QStringLiteral("color:%1;").arg(GraficoAciertos::colorResto().darker(110).name()));

    frame1_ = new QGroupBox(QStringLiteral("Desde la creación de la peña "), this);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    frame1_->setGeometry(8, 276, 266, 190);
    const QFont fuenteContador(QStringLiteral("MS Sans Serif"), 8);
    QFont fuenteValor(QStringLiteral("MS Sans Serif"), 8);
    fuenteValor.setBold(true);
    for (int i = 0; i < 13; ++i) {
        const int y = 20 + 13 * i;
        auto* l = etiqueta(frame1_, QStringLiteral("Label1_%1").arg(i),
                           QString::fromUtf8(kEtiquetasContadores[i]));
        l->setGeometry(14, y, 130, 13);
        l->setFont(fuenteContador);
        auto* v = etiqueta(frame1_, QStringLiteral("Label3_%1").arg(i), QStringLiteral("0"));
        v->setGeometry(146, y, 110, 13);
        v->setFont(fuenteValor);
        v->setStyleSheet(QStringLiteral("color:#8b0000;"));
        label3_[i] = v;
    }

    list1_ = listaApuestas(this, QStringLiteral("List1"),
                           QStringLiteral("QListWidget{background:white; color:black; "
                                          "border:1px solid #7a8aa0;}"));
    list2_ = listaApuestas(this, QStringLiteral("List2"),
                           QStringLiteral("QListWidget{background:#ffff80; color:#e00000; "
                                          "border:1px solid #7a8aa0;}"));
    list1_->setGeometry(280, 148, 222, px(225));
    list2_->setGeometry(505, 148, 87, px(225));
}

void GestorTab::construyeSuma() {
    sumaBox_->setObjectName(QStringLiteral("sumaAciertos"));
    sumaBox_->setFixedSize(175, 220);
    sumaBox_->setAttribute(Qt::WA_StyledBackground);
    sumaBox_->setStyleSheet(QStringLiteral(
        "#sumaAciertos{background:rgba(255,255,255,235); border:1px solid "
        "#1c3f94; border-radius:6px;} QLabel{color:#14285a; background:transparent;}"));
    auto* v = new QVBoxLayout(sumaBox_);
    v->setContentsMargins(6, 5, 6, 5);
    v->setSpacing(1);

    // The panel puts the caption "Suma aciertos peñas:" above the box; the sum heads it.
    label13_ = etiqueta(sumaBox_, QStringLiteral("Label13"), QStringLiteral("0"));
    label13_->setFont(QFont(QStringLiteral("Arial"), 14, QFont::Bold));
    label13_->setAlignment(Qt::AlignCenter);
    label13_->setToolTip(QStringLiteral("Suma aciertos peñas:"));
    v->addWidget(label13_);

    msChart2_ = new GraficoAciertos(sumaBox_);
    msChart2_->setObjectName(QStringLiteral("MSChart2"));
    msChart2_->setToolTip(
        QStringLiteral("Aciertos de todas las peñas desde la creación de éstas."));
    msChart2_->setMinimumHeight(112);
    v->addWidget(msChart2_, 1);

    auto* leyenda = new QLabel(sumaBox_);
    leyenda->setAlignment(Qt::AlignCenter);
    leyenda->setFont(QFont(QStringLiteral("Arial"), 8));
    leyenda->setText(
        QStringLiteral("<span style='color:%1'>&#9632;</span> Aciertos&nbsp;&nbsp;"
                       "<span style='color:%2'>&#9632;</span> Resto")
            .arg(GraficoAciertos::colorAciertos().name(), GraficoAciertos::colorResto().name()));
    v->addWidget(leyenda);

    text4_ = etiqueta(sumaBox_, QStringLiteral("Text4"), QString());
    text4_->setAlignment(Qt::AlignCenter);
    text4_->setWordWrap(true);
    text4_->setFont(QFont(QStringLiteral("Arial"), 8, QFont::Bold));
    text4_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    v->addWidget(text4_);
    text5_ = etiqueta(sumaBox_, QStringLiteral("Text5"), QString());
    text5_->setAlignment(Qt::AlignCenter);
    text5_->setFont(QFont(QStringLiteral("Arial"), 8));
    text5_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    v->addWidget(text5_);
}

void GestorTab::listapenas(int sorteosjugados) {
    reconstruyendo_ = true;
    penaelegida_ = 0;  // see the class comment
    state_.nuevapena = 0;
    command2_->setEnabled(true);
    image1_3_->setEnabled(true);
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
        muestraTotales(penas::totales(true, 0, sorteosjugados));
        verpena(1);
        reconstruyendo_ = false;
        return;
    }
    command3_->setEnabled(true);
    image1_0_->setEnabled(true);
    modelo_->setFilas(lista.filas);
    state_.nuevapena = static_cast<qint16>(lista.filas.size() + 1);
    emit numeroPenas(QString::number(lista.filas.size()));
    listView1_->setCurrentIndex(modelo_->index(0, 0));
    verpena(1);
    muestraTotales(penas::totales(false, lista.sumaAciertos, sorteosjugados));
    reconstruyendo_ = false;
}

void GestorTab::muestraTotales(const penas::Totales& t) {
    label13_->setText(t.label13);
    text4_->setText(t.text4);
    text5_->setText(t.text5);
    msChart2_->setDatos(t.grafico);
}

void GestorTab::verpena(int k) {
    if (modelo_->vacio()) {
        label17_->setText(QStringLiteral("-"));
        label16_->setText(QStringLiteral("-"));
        msChart3_->setDatos(penas::DatosGrafico{});
        return;
    }
    Pena pena;
    if (!state_.apuestas.read(k, pena) || !pena.valida()) {
        // Nothing of a damaged record is shown, and nothing is written over it.
        penas::Detalle d = penas::detalleVacio();
        d.contadores.fill(QStringLiteral("-"));
        muestraDetalle(d);
        services_.messages->show(QStringLiteral("Error crítico: fichero apuestas.dat corrupto."),
                                 QStringLiteral("¡Vaya hombre!"), MessageIcon::Warning);
        return;
    }
    muestraDetalle(penas::detalle(pena, state_.numeros.readAll()));
}

void GestorTab::muestraDetalle(const penas::Detalle& d) {
    QFont fuente = d.multiple ? QFont(QStringLiteral("Courier New"), 9)
                              : QFont(QStringLiteral("Courier"), 10, QFont::Bold);
    fuente.setStyleHint(QFont::Monospace);
    list1_->setFont(fuente);
    list2_->setFont(fuente);
    list1_->clear();
    list2_->clear();
    altoListas_ = px(d.alturaTwips);
    ajustaListas();
    list1_->setVisible(d.filas > 0);
    list2_->setVisible(d.filas > 0);
    auto anade = [](QListWidget* lista, const QString& texto) {
        auto* item = new QListWidgetItem(texto, lista);
        item->setSizeHint(QSize(lista->width() - 4, 13));
    };
    for (int b = 0; b < d.filas; ++b) {
        anade(list1_, d.numeros[b]);
        anade(list2_, d.estrellas[b]);
    }
    for (int i = 0; i < 13; ++i) {
        label3_[i]->setText(d.contadores[i]);
    }
    label16_->setText(d.label16);
    label17_->setText(d.label17);
    msChart3_->setDatos(d.grafico);
}

void GestorTab::ajustaListas() {
    // The height the bets ask for, kept inside the tab.
    const int sitio = std::max(height(), kAltoTab) - kMargenInferior - list1_->y();
    const int alto = std::max(0, std::min(altoListas_, sitio));
    list1_->setFixedHeight(alto);
    list2_->setFixedHeight(alto);
}

void GestorTab::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    ajustaListas();
}

void GestorTab::filaPulsada(int fila) {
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

void GestorTab::eliminaPenaElegida() {
    if (!command3_->isEnabled()) {
        return;
    }
    if (penaelegida_ == 0) {
        services_.messages->show(QStringLiteral("Seleccione una peña primero..."),
                                 QStringLiteral("¡Nooooo!"), MessageIcon::Information);
        return;
    }
    Pena pena;
    if (!state_.apuestas.read(penaelegida_, pena)) {
        services_.messages->show(QStringLiteral("Error crítico: fichero apuestas.dat corrupto."),
                                 QStringLiteral("¡Vaya hombre!"), MessageIcon::Warning);
        return;
    }
    const QString pregunta = QStringLiteral("¿Seguro que quieres eliminar la Peña %1?")
                                 .arg(pena.nombreTexto().trimmed());
    if (services_.messages->show(pregunta, QStringLiteral("Borrar..."), MessageIcon::Question,
                                 MessageButtons::YesNo) != MessageAnswer::Yes) {
        return;
    }
    QString error;
    if (!penas::eliminaPena(state_.apuestas, penaelegida_,
                            state_.rutaDe(QStringLiteral("apuestas.tmp")), &error)) {
        services_.messages->show(QStringLiteral("No se ha podido eliminar la peña.\n%1").arg(error),
                                 QStringLiteral("Error"), MessageIcon::Critical);
        return;
    }
    penaelegida_ = 0;
    emit penaEliminada();
}

void GestorTab::pulsaImprimir() {
    if (!command2_->isEnabled()) {
        return;
    }
    if (penaelegida_ == 0) {
        services_.messages->show(QStringLiteral("Seleccione una peña primero..."),
                                 QStringLiteral("¡Nooooo!"), MessageIcon::Information);
        return;
    }
    imprimir();
}

void GestorTab::imprimir() {
    Pena pena;
    if (!state_.apuestas.read(penaelegida_, pena) || !pena.valida()) {
        services_.messages->show(QStringLiteral("Error crítico: fichero apuestas.dat corrupto."),
                                 QStringLiteral("¡Vaya hombre!"), MessageIcon::Warning);
        return;
    }
    if (imprimir_) {
        imprimir_->close();
    }
    imprimir_ = new Imprimir(state_, services_, pena, window());
    imprimir_->show();
    imprimir_->activateWindow();
}

void GestorTab::creaPenaNueva() {
    if (creamenu_) {
        creamenu_->raise();
        creamenu_->activateWindow();
        return;
    }
    creamenu_ = new Creamenu(state_, window());
    connect(creamenu_, &Creamenu::modoElegido, this, &GestorTab::abreEditor);
    creamenu_->show();
}

void GestorTab::abreEditor() {
    if (crea_) {
        crea_->close();
    }
    crea_ = new Crea(state_, services_, window());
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
