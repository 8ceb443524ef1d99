/*
 * Builds and runs the main window. The constructor lays out the left panel beside a four-page tab
 * control, creates the results view, the tabs and the Transferencia, and routes their signals into
 * two shared rebuilds: resumen rescans the summary and then the peña list, and refrescar rechecks
 * the results for the chosen number of draws and then relists the draws. carga must follow
 * construction: it opens the data folder and sets cargada_. Before cargada_ is set, activation
 * changes do not reach activa. salir closes the data, then calls alSalir_ or ends the event loop.
 */
#include "ui/gui/Principal.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>

#include "archive/gui/EstadisticasTab.h"
#include "checking/gui/ResultsView.h"
#include "download/gui/SorteosTab.h"
#include "download/gui/Transferencia.h"
#include "penas/gui/GestorTab.h"
#include "penas/gui/PenaTotalsBox.h"
#include "platform/Direcciones.h"
#include "platform/OpenLink.h"
#include "ui/gui/Acercade.h"
#include "ui/gui/GeneralTab.h"
#include "ui/gui/LeftPanel.h"
#include "ui/gui/Logos.h"
#include "ui/gui/Twips.h"

Principal::Principal(AppState& state, Services services, QWidget* parent)
    : QMainWindow(parent), state_(state), services_(services) {
    setObjectName(QStringLiteral("Principal"));
    setWindowTitle(QStringLiteral("Brindel - Comprueba tus Euromillones por internet. v.%1")
                       .arg(versionPrograma()));
    // The window icon is drawn at 64 px.
    setWindowIcon(QIcon(logos::icono(64)));
    // Fixed single border, no minimise or maximise button, 11865 x 8055 twips.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // tw turns twips into pixels: (11865+7)/15 = 791 and (8055+7)/15 = 537, so the window is fixed
    // at 791x537.
    setFixedSize(tw(11865), tw(8055));

    auto* central = new QWidget(this);
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    panel_ = new LeftPanel(central);
    layout->addWidget(panel_);

    // The pages start kTabPageOrigin inside the tab control: the tab strip has a fixed height.
    sstab1_ = new QTabWidget(central);
    sstab1_->setObjectName(QStringLiteral("SSTab1"));
    sstab1_->setDocumentMode(false);
    // The tab height comes from kTabPageOrigin.y(), so the style sheet and twOnTab agree on where
    // a page starts.
    sstab1_->setStyleSheet(
        QStringLiteral("QTabBar::tab { height: %1px; padding: 0px 14px; font-weight: bold; }"
                       "QTabBar::tab:selected { color: #12347f; }")
            .arg(kTabPageOrigin.y()));
    layout->addWidget(sstab1_, 1);
    setCentralWidget(central);

    // The results view is created first because GeneralTab takes it. The order of the addTab calls
    // fixes the page indices 0..3 that the Ver menu and filtro use.
    results_ = new ResultsView(state_, services_);
    general_ = new GeneralTab(results_);
    gestor_ = new GestorTab(state_, services_);
    estadisticas_ = new EstadisticasTab(state_, services_);
    transferencia_ = new Transferencia(state_, services_, this);
    sstab1_->addTab(general_, QStringLiteral("General"));
    // The Sorteos page belongs to the Transferencia; the window is the Transferencia's parent.
    sstab1_->addTab(transferencia_->pestana(), QStringLiteral("Sorteos"));
    sstab1_->addTab(gestor_, QStringLiteral("Gestor de peñas"));
    sstab1_->addTab(estadisticas_, QStringLiteral("Estadísticas"));
    totales_ = new PenaTotalsBox;
    panel_->setSumaAciertos(totales_);

    connect(sstab1_, &QTabWidget::currentChanged, this, [this](int indice) {
        // Any tab change stops the blinking before the Transferencia learns the new page index.
        results_->paraparpadeo();
        transferencia_->pestanaSeleccionada(indice);
    });
    connect(general_, &GeneralTab::escalaCambiada, this, [this] {
        // At 3 the end of a download sets the scroll bar after its own check.
        if (transferencia_->progreso() != 3) {
            refrescar();
        }
    });
    connect(general_, &GeneralTab::historicoPulsado, this, [this] {
        // The download count is cleared before the rebuild because controles() reads it as
        // label19Lleno.
        panel_->setDownloadCount(QString());
        refrescar();
    });
    connect(general_, &GeneralTab::soloPremiosPulsado, this, [this] { refrescar(); });
    connect(results_, &ResultsView::parpadeoParado, this,
            [this] { panel_->setDownloadCount(QString()); });
    // A check may have added hits: the totals and the detail show what is on disk.
    connect(results_, &ResultsView::checkFinished, gestor_, &GestorTab::refreshFigures);
    connect(gestor_, &GestorTab::numeroPenas, general_, &GeneralTab::setNumeroPenas);
    connect(gestor_, &GestorTab::totalsChanged, totales_, &PenaTotalsBox::setTotals);
    connect(gestor_, &GestorTab::penaEliminada, this, &Principal::trasEliminarPena);
    // Only a flag is set here; activa does the rebuild the next time the window becomes active.
    connect(gestor_, &GestorTab::penaGrabada, this, [this] { penascambiadas_ = true; });
    connect(estadisticas_, &EstadisticasTab::archivoCambiado, this, [this] {
        resumen();
        refrescar();
    });
    connect(estadisticas_, &EstadisticasTab::sorteoEliminado, this, &Principal::resumen);
    connect(estadisticas_, &EstadisticasTab::penasReseteadas, this, &Principal::resumen);
    connect(transferencia_, &Transferencia::listasorteosPedido, estadisticas_,
            &EstadisticasTab::listasorteos);
    // The panel's download button and the General menu's first item both start the same transfer.
    connect(panel_, &LeftPanel::descargaPedida, transferencia_, &Transferencia::empieza);
    connect(panel_, &LeftPanel::mensajePedido, transferencia_, &Transferencia::muestraNoticias);
    connect(panel_, &LeftPanel::correoPedido, this,
            [this] { openLink(services_, urlCorreoSoporte()); });

    // Menus are built last because their actions connect to the Transferencia, gestor_ and
    // estadisticas_, which must already exist.
    creaMenus();
}

Principal::~Principal() = default;

void Principal::creaMenus() {
    // Adds an action with an object name, so it can be found by name.
    auto accion = [this](QMenu* menu, const char* name, const QString& text) {
        QAction* a = menu->addAction(text);
        a->setObjectName(QLatin1String(name));
        return a;
    };

    QMenu* general = menuBar()->addMenu(QStringLiteral("General"));
    general->setObjectName(QStringLiteral("MenuGeneral"));
    connect(accion(general, "Baja", QStringLiteral("Bajar Sorteos nuevos")), &QAction::triggered,
            transferencia_, &Transferencia::empieza);
    connect(accion(general, "Crearp", QStringLiteral("Crear peña nueva")), &QAction::triggered,
            this, [this] { gestor_->creaPenaNueva(); });
    connect(accion(general, "borrpe",
                   QStringLiteral("Borrar sorteos almacenados/Reset aciertos peñas")),
            &QAction::triggered, this, [this] { estadisticas_->borraTodos(); });

    QMenu* sen = general->addMenu(QStringLiteral("Sencillas"));
    sen->menuAction()->setObjectName(QStringLiteral("sen"));
    QMenu* mult = general->addMenu(QStringLiteral("Múltiples"));
    mult->menuAction()->setObjectName(QStringLiteral("Mult"));
    struct Filtro {
        QMenu* menu;
        const char* name;
        const char* text;
        int vista, soloPremios, historico;  // -1: leave the check box as it is
    };
    // Each row calls filtro(vista, soloPremios, historico), with vista 0 for single bets and 1 for
    // multiple bets; for example "verprehi" calls filtro(0, 1, 1).
    const Filtro filtros[] = {
        {sen, "sencillas", "Todos los resultados", 0, -1, -1},
        {sen, "verpremio", "Sólo si hay premio", 0, 1, 0},
        {sen, "verhisto",
         "Histórico (resultados sorteos anteriores a la fecha de creación de las peñas)", 0, 0, 1},
        {sen, "verprehi", "Sólo si hay premios + histórico", 0, 1, 1},
        {mult, "Multiples", "Todos los resultados", 1, -1, -1},
        {mult, "verpremiom", "Sólo si hay premio", 1, 1, 0},
        {mult, "verhistom",
         "Histórico (resultados sorteos anteriores a la fecha de creacón de las peñas)", 1, 0, 1},
        {mult, "verpreim", "Sólo si hay premios + histórico", 1, 1, 1},
    };
    for (const Filtro& f : filtros) {
        connect(accion(f.menu, f.name, QString::fromUtf8(f.text)), &QAction::triggered, this,
                [this, f] { filtro(f.vista, f.soloPremios, f.historico); });
    }
    general->addSeparator();
    connect(accion(general, "exportarCsv", QStringLiteral("Exportar sorteos a CSV...")),
            &QAction::triggered, this, [this] { estadisticas_->exportaCsv(); });
    connect(accion(general, "importarCsv", QStringLiteral("Importar sorteos desde CSV...")),
            &QAction::triggered, this, [this] { estadisticas_->importaCsv(); });
    general->addSeparator();
    connect(accion(general, "salir", QStringLiteral("Salir")), &QAction::triggered, this,
            &Principal::salir);

    QMenu* ver = menuBar()->addMenu(QStringLiteral("Ver"));
    ver->setObjectName(QStringLiteral("MenuVer"));
    // The position in this array is the tab index the action selects.
    const std::pair<const char*, const char*> pestanas[] = {
        {"gene", "Pestaña General"},
        {"ultimo", "Pestaña Último sorteo"},
        {"Gestor", "Pestaña Gestor de peñas"},
        {"esta", "Pestaña Estadísticas"},
    };
    for (int i = 0; i < 4; ++i) {
        connect(accion(ver, pestanas[i].first, QString::fromUtf8(pestanas[i].second)),
                &QAction::triggered, this, [this, i] { sstab1_->setCurrentIndex(i); });
    }

    QMenu* ayuda = menuBar()->addMenu(QStringLiteral("Ayuda"));
    ayuda->setObjectName(QStringLiteral("MenuAyuda"));
    connect(accion(ayuda, "Leer", QStringLiteral("Leer mensaje del Jefe")), &QAction::triggered,
            transferencia_, &Transferencia::muestraNoticias);
    connect(accion(ayuda, "web", QStringLiteral("Web del programa")), &QAction::triggered, this,
            [this] { openLink(services_, urlWebPrograma()); });
    connect(accion(ayuda, "acerca", QStringLiteral("Acerca de...")), &QAction::triggered, this,
            &Principal::acercaDe);
}

void Principal::filtro(int vista, int soloPremios, int historico) {
    // Switches to the General page first, then picks the view and sets the filter boxes.
    sstab1_->setCurrentIndex(0);
    results_->seleccionaVista(vista);
    general_->setFiltros(soloPremios, historico);
}

void Principal::carga(const QString& folder) {
    // 50 twips from the top and 25 from the left of the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // With tw, 25 and 50 twips become 2 and 3 px from the top-left of the screen's available
        // area.
        move(screen->availableGeometry().topLeft() + QPoint(tw(25), tw(50)));
    }
    // The data files are opened before any view reads them.
    state_.abre(folder);
    // Taken before the views run: the draw list may set an unusable archive aside.
    avisoCarpeta_ = state_.avisoCarpeta();
    // The order matters: pages, summary, results, the report of draw 1, the single-bets view and
    // then cargada_. Only after cargada_ is set can activations reach activa; the news check comes
    // last.
    transferencia_->abrePaginas();
    resumen();
    refrescar();
    transferencia_->leeinforme(1);
    results_->seleccionaVista(0);
    cargada_ = true;
    transferencia_->compruebanoticias();
}

void Principal::resumen() {
    // `::resumen` calls the free function, not this member; it builds the summary from the state
    // and the clock's current date.
    resumen_ = ::resumen(state_, services_.clock->today());
    sorteosjugados_ = resumen_.sorteosjugados;
    general_->muestraResumen(resumen_);
    // The number of draws played goes to the peña list.
    gestor_->listapenas(sorteosjugados_);
}

Controles Principal::controles() const {
    Controles c;
    c.historico = general_->historico();
    c.soloPremios = general_->soloPremios();
    // label19Lleno is true while the left panel shows any download count text.
    c.label19Lleno = !panel_->downloadCount().isEmpty();
    return c;
}

void Principal::refrescar() {
    // The results are checked first, then the draw list is rebuilt.
    results_->compruebasencillas(general_->numeroSorteos(), controles());
    estadisticas_->listasorteos();
}

void Principal::compruebasencillas(int n) {
    results_->compruebasencillas(n, controles());
}

void Principal::setSorteosAVer(int n) {
    general_->setNumeroSorteos(n);
}

void Principal::compruebaElMasNuevo() {
    // If the General scale already stands at 1, both kinds of bet are checked here. Otherwise the
    // scale is set to 1 and the statistics list goes to page 1.
    if (general_->numeroSorteos() == 1) {
        results_->compruebasencillas(1, controles());
        results_->compruebamultiples(1, controles());
    } else {
        general_->setNumeroSorteos(1);
        estadisticas_->setPagina(1);
    }
}

void Principal::trasEliminarPena() {
    // The summary is rebuilt before the newest draw is checked, so the check runs on the updated
    // peña data.
    resumen();
    compruebaElMasNuevo();
}

void Principal::activa() {
    ++activaciones_;
    // The welcome box appears only on the first activation, and only when there are no peñas.
    if (activaciones_ == 1 && state_.numeroPenas() == 0) {
        services_.messages->show(
            QStringLiteral(
                "Bienvenido a Brindel. Vaya a la pestaña 'Gestor de Peñas' y cree una. La peña "
                "creada empezará a almacenar resultados a partir de hoy. Si quieres ver los "
                "resultados de la peña en sorteos anteriores, marque la casilla 'Histórico' de "
                "la pestaña 'General'."),
            QStringLiteral("Fichero de peñas vacío"), MessageIcon::Information);
    }
    // The flag is cleared before resumen runs, so the rebuild after a saved peña happens once.
    if (penascambiadas_) {
        compruebaElMasNuevo();
        penascambiadas_ = false;
        resumen();
    }
    // Every activation closes the peña windows and any open about box.
    gestor_->cierraVentanas();
    if (acercade_) {
        acercade_->close();
    }
}

void Principal::acercaDe() {
    // The about box is created once and reused. It is held by a QPointer, so if the box is deleted
    // the pointer reads null and a new one is made.
    if (!acercade_) {
        acercade_ = new Acercade(services_, this);
    }
    acercade_->show();
    acercade_->raise();
    acercade_->activateWindow();
}

Acercade* Principal::acercade() const {
    return acercade_;
}

void Principal::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // This reacts only to the window becoming active after carga. Activity is checked again when
    // the deferred call runs, because the window may have lost focus by then.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && cargada_) {
        // Out of the event: the welcome box is modal and must not run inside it.
        QTimer::singleShot(0, this, [this] {
            if (isActiveWindow()) {
                activa();
            }
        });
    }
}

void Principal::closeEvent(QCloseEvent* event) {
    // The close is accepted, and salir decides whether the process ends.
    event->accept();
    salir();
}

void Principal::salir() {
    // The data is closed before either exit path runs.
    state_.cierra();
    if (alSalir_) {
        alSalir_();
    } else {
        QCoreApplication::exit(0);
    }
}
