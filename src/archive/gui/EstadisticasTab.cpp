/*
 * Builds the statistics tab and routes its controls: the chart, the Números/Estrellas options, the
 * page scroll bar, the draw list, the total label and the delete and import buttons. Every chart
 * choice is forwarded to lista_, which owns the frequency tables and the chosen chart, and
 * muestraGrafico then pushes lista_'s current table to the chart. Changes to the archive go
 * through archivo functions on the shared AppState; on success the tab emits archivoCambiado,
 * sorteoEliminado or penasReseteadas to let other parts react. filaPulsada deletes a single draw
 * only once borrarsorteo_ is set, which borraTodos does on entry.
 */
#include "archive/gui/EstadisticasTab.h"

#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>

#include <tuple>

#include "archive/Borrado.h"
#include "archive/Csv.h"
#include "archive/Importacion.h"
#include "archive/SorteosModel.h"
#include "archive/gui/GraficoFrecuencias.h"
#include "data/Fechas.h"
#include "platform/Direcciones.h"
#include "ui/gui/Dibujos.h"

namespace {

// Shared by the CSV file dialogs and the message boxes that report on them.
const char kTituloExportar[] = "Exportar sorteos a CSV";
const char kTituloImportarCsv[] = "Importar sorteos desde CSV";

}  // namespace

EstadisticasTab::EstadisticasTab(AppState& state, Services services, QWidget* parent)
    : QWidget(parent), state_(state), services_(services) {
    setObjectName(QStringLiteral("TabEstadisticas"));

    msChart1_ = new GraficoFrecuencias(this);
    msChart1_->setObjectName(QStringLiteral("MSChart1"));
    msChart1_->setGeometry(4, 2, 588, 250);

    option1_0_ = new QRadioButton(QStringLiteral("Números"), this);
    option1_0_->setObjectName(QStringLiteral("Option1_0"));
    option1_0_->setGeometry(16, 257, 86, 22);
    option1_0_->setChecked(true);
    option1_1_ = new QRadioButton(QStringLiteral("Estrellas"), this);
    option1_1_->setObjectName(QStringLiteral("Option1_1"));
    option1_1_->setGeometry(106, 257, 86, 22);
    connect(option1_0_, &QRadioButton::clicked, this, [this] { opcion(0); });
    connect(option1_1_, &QRadioButton::clicked, this, [this] { opcion(1); });

    hscroll2_ = new QScrollBar(Qt::Horizontal, this);
    hscroll2_->setObjectName(QStringLiteral("HScroll2"));
    hscroll2_->setGeometry(244, 259, 110, 18);
    // Range 1..2 maps onto the two number pages; lista_.hscroll2 treats 1 as page 1 and anything
    // else as page 2.
    hscroll2_->setRange(1, 2);
    hscroll2_->setSingleStep(1);
    hscroll2_->setPageStep(1);
    hscroll2_->setValue(1);
    hscroll2_->setToolTip(QStringLiteral("Números del 1 al 25 o del 26 al 50"));
    // The two pages of numbers, named at either end of the scroll bar.
    int i = 0;
    for (const auto& [texto, x, alineado] :
         {std::tuple{"1-25", 204, Qt::AlignRight}, std::tuple{"26-50", 358, Qt::AlignLeft}}) {
        auto* l = new QLabel(QLatin1String(texto), this);
        l->setGeometry(x, 259, 36, 18);
        l->setAlignment(alineado | Qt::AlignVCenter);
        l->setFont(QFont(QStringLiteral("Arial"), 8));
        // Kept in paginas_ so habilitaHScroll2 can enable and disable them together with the
        // scroll bar.
        paginas_[i++] = l;
    }
    // Fires both on user moves and on setPagina; ponPagina1 blocks it when the page is reset in
    // code.
    connect(hscroll2_, &QScrollBar::valueChanged, this, [this](int valor) {
        lista_.hscroll2(valor);
        muestraGrafico();
    });

    modelo_ = new SorteosModel(this);
    listView3_ = new QTreeView(this);
    listView3_->setObjectName(QStringLiteral("ListView3"));
    listView3_->setModel(modelo_);
    listView3_->setRootIsDecorated(false);
    listView3_->setUniformRowHeights(true);
    listView3_->setAlternatingRowColors(true);
    listView3_->setSelectionBehavior(QAbstractItemView::SelectRows);
    listView3_->setSelectionMode(QAbstractItemView::SingleSelection);
    listView3_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    listView3_->setAllColumnsShowFocus(true);
    listView3_->setFont(QFont(QStringLiteral("Arial"), 9));
    listView3_->setGeometry(4, 286, 340, 160);
    listView3_->header()->setSectionsMovable(false);
    listView3_->header()->setStretchLastSection(true);
    listView3_->setColumnWidth(SorteosModel::ColNumeros, 124);
    listView3_->setColumnWidth(SorteosModel::ColEstrellas, 62);
    connect(listView3_, &QTreeView::clicked, this,
            [this](const QModelIndex& i) { filaPulsada(i.row() + 1); });

    label7_ = new QLabel(this);
    label7_->setObjectName(QStringLiteral("Label7"));
    label7_->setGeometry(6, 449, 338, 18);
    label7_->setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));

    auto boton = [this](const QString& nombre, const QString& texto, int y) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(nombre);
        b->setGeometry(360, y, 190, 28);
        return b;
    };
    command5_ = boton(QStringLiteral("Command5"), QStringLiteral("Borrar todos los sorteos"), 312);
    command8_ = boton(QStringLiteral("Command8"), QStringLiteral("Añadir todos los sorteos"), 360);
    connect(command5_, &QPushButton::clicked, this, &EstadisticasTab::borraTodos);
    connect(command8_, &QPushButton::clicked, this, &EstadisticasTab::importa);

    auto icono = [this](const QString& nombre, const QIcon& dibujo, const QString& ayuda, int y) {
        auto* b = new QToolButton(this);
        b->setObjectName(nombre);
        b->setIcon(dibujo);
        b->setIconSize(QSize(24, 24));
        b->setAutoRaise(true);
        b->setToolTip(ayuda);
        b->setCursor(Qt::PointingHandCursor);
        b->setGeometry(554, y, 28, 28);
        return b;
    };
    image1_2_ = icono(QStringLiteral("Image1_2"), dibujos::iconoBorrarSorteos(),
                      QStringLiteral("Borrar todos los sorteos"), 312);
    image1_4_ = icono(QStringLiteral("Image1_4"), dibujos::iconoAnadirSorteos(),
                      QStringLiteral("Añadir todos los sorteos"), 360);
    connect(image1_2_, &QToolButton::clicked, this, [this] {
        // The delete icon acts only while its button is enabled; the import icon below has no such
        // check.
        if (command5_->isEnabled()) {
            borraTodos();
        }
    });
    connect(image1_4_, &QToolButton::clicked, this, &EstadisticasTab::importa);

    muestraGrafico();
}

MessageAnswer EstadisticasTab::pregunta(const QString& texto, const QString& titulo) {
    return services_.messages->show(texto, titulo, MessageIcon::Question, MessageButtons::YesNo);
}

void EstadisticasTab::aviso(const QString& texto, const QString& titulo) {
    services_.messages->show(texto, titulo, MessageIcon::Warning);
}

void EstadisticasTab::listasorteos() {
    archivo::ListaSorteos::Fallo fallo;
    QString error;
    const bool valido =
        lista_.listasorteos(state_.numeros, state_.nuevosorteo, *modelo_, &fallo, &error);
    label7_->setText(lista_.label7());
    // The numbers chart as the "Números" option shows it; the option and the scroll bar are
    // set to match what the chart shows.
    option1_0_->setChecked(true);
    ponPagina1();
    habilitaHScroll2();
    muestraGrafico();

    if (!valido) {
        QString destino;
        QString motivo;
        // An invalid archive is moved aside, and archivoCambiado lets the rest of the program
        // reload; if it cannot be moved, it is left in place and nothing is listed.
        if (archivo::descartaArchivo(state_, &destino, &motivo)) {
            aviso(QStringLiteral("Archivo de números ganadores no válido. Los sorteos grabados "
                                 "se han apartado en el archivo %1.")
                      .arg(QDir::toNativeSeparators(destino)),
                  QStringLiteral("Error de lectura"));
            emit archivoCambiado();
        } else {
            aviso(QStringLiteral("Archivo de números ganadores no válido. No se ha podido "
                                 "apartar, así que se deja como está y no se muestra.\n%1")
                      .arg(motivo),
                  QStringLiteral("Error de lectura"));
        }
        return;
    }
    // A short read only warns: the list still shows the records that were read.
    if (!error.isEmpty()) {
        aviso(QStringLiteral("No se ha podido leer todo el archivo de sorteos.\n%1").arg(error),
              QStringLiteral("Error de lectura"));
    }
}

void EstadisticasTab::setPagina(int pagina) {
    hscroll2_->setValue(pagina);
}

void EstadisticasTab::ponPagina1() {
    // Without the blocker, valueChanged would call lista_.hscroll2 and redraw a second time, even
    // though lista_ is already on page 1.
    const QSignalBlocker bloqueo(hscroll2_);
    hscroll2_->setValue(1);
}

void EstadisticasTab::opcion(int index) {
    lista_.opcion(index);
    if (index == 0) {
        // Going back to numbers always restarts at page 1, because lista_.opcion(0) chose the
        // first page.
        ponPagina1();
    }
    habilitaHScroll2();
    muestraGrafico();
}

void EstadisticasTab::habilitaHScroll2() {
    const bool si = lista_.hscroll2Habilitado();
    hscroll2_->setEnabled(si);
    for (QLabel* l : paginas_) {
        l->setEnabled(si);
    }
}

void EstadisticasTab::muestraGrafico() {
    // Stars are drawn in yellow and both number pages in blue.
    const QColor color = lista_.grafico() == archivo::ListaSorteos::Grafico::Estrellas
                             ? dibujos::amarillo()
                             : dibujos::azul();
    msChart1_->setTabla(lista_.tablaGrafico(), lista_.tituloGrafico(), color);
}

void EstadisticasTab::borraTodos() {
    // Set before the question, so single-row deletion becomes available even when the user answers
    // No.
    borrarsorteo_ = true;
    if (pregunta(QStringLiteral("¿Seguro que quieres borrar todos los sorteos?")) ==
        MessageAnswer::Yes) {
        QString error;
        if (archivo::borraTodos(state_, &error)) {
            emit archivoCambiado();
        } else {
            aviso(QStringLiteral("No se han podido borrar los sorteos.\n%1").arg(error),
                  QStringLiteral("Borrar..."));
        }
    }
    // This second question comes regardless of the first answer and of whether the deletion
    // worked.
    if (pregunta(QStringLiteral(
            "¿Quiere borrar también los aciertos de las peñas?. Si ha borrado los sorteos, se "
            "aconseja que se resetee también los resultados de las peñas y la fecha de "
            "creación pasará a ser la de hoy.")) != MessageAnswer::Yes) {
        return;
    }
    QString error;
    // The new creation date is today, converted to the day number the archive functions take.
    if (!archivo::reseteaPenas(state_, fechas::toDia(services_.clock->today()), &error)) {
        aviso(QStringLiteral("No se han podido borrar los aciertos de las peñas.\n%1").arg(error),
              QStringLiteral("Borrar..."));
        return;
    }
    emit penasReseteadas();
}

void EstadisticasTab::filaPulsada(int j) {
    if (!borrarsorteo_ || j < 1 || j > modelo_->rowCount()) {
        return;
    }
    if (pregunta(QStringLiteral("¿Seguro que quieres eliminar este sorteo?")) !=
        MessageAnswer::Yes) {
        return;
    }
    // Row 1 is the newest record, nuevosorteo - 1: with nuevosorteo 13, row 1 is record 12 and row
    // 3 is record 10.
    const int k = state_.nuevosorteo - j;
    QString error;
    if (!archivo::eliminaSorteo(state_, k, modelo_->sorteo(j), &error)) {
        aviso(QStringLiteral("No se ha podido eliminar el sorteo.\n%1").arg(error),
              QStringLiteral("Borrar..."));
        // Whatever happened, the list shows the archive as it is now.
        state_.escanea();
        listasorteos();
        return;
    }
    // Copied before quitaFila, because the reference sorteo returns points into the list that row
    // is about to leave.
    const Sorteo borrado = modelo_->sorteo(j);
    modelo_->quitaFila(j);
    // The new total passed on is nuevosorteo - 1 after this decrement: with 13 before, the archive
    // now holds 11 draws.
    state_.nuevosorteo = static_cast<qint16>(state_.nuevosorteo - 1);
    // The total and the chart follow at once; the list keeps its place.
    lista_.quitaSorteo(borrado, state_.nuevosorteo - 1);
    label7_->setText(lista_.label7());
    muestraGrafico();
    emit sorteoEliminado();
}

void EstadisticasTab::importa() {
    // Without a file dialog service the choice stays empty and the code goes straight to the store
    // offer.
    const QString elegido =
        services_.fileDialogs
            ? services_.fileDialogs->openFile(
                  QStringLiteral("Seleccione el archivo NUMEROS.DAT"), QDir::homePath(),
                  {QStringLiteral("Archivos de sorteos (numeros.dat NUMEROS.DAT Numeros.dat)")})
            : QString();
    if (elegido.isEmpty()) {
        if (pregunta(QStringLiteral("No se ha seleccionado ningún archivo. Recuerde que puede "
                                    "disponer de TODOS LOS SORTEOS DESDE LA CREACIÓN DEL "
                                    "EUROMILLONES, obteniéndolo desde nuestra tienda virtual. "
                                    "¿Quiere ir?"),
                     QString()) == MessageAnswer::Yes) {
            // Opens the store address held in direcciones::kTienda through the desktop service.
            services_.desktop->open(QUrl(QLatin1String(direcciones::kTienda)));
        }
        return;
    }
    const archivo::Importacion r = archivo::importaDat(state_, elegido);
    // Each import state gets its own message; only Hecha changes the archive and emits
    // archivoCambiado.
    switch (r.estado) {
        case archivo::Importacion::Estado::Hecha:
            services_.messages->show(QStringLiteral("Archivo de sorteos importado con éxito"),
                                     QStringLiteral("Todos los sorteos"), MessageIcon::Information);
            emit archivoCambiado();
            break;
        case archivo::Importacion::Estado::Rechazada:
            aviso(archivo::textoRechazo(r), QStringLiteral("¡Vaya hombre!"));
            break;
        case archivo::Importacion::Estado::MismoArchivo:
            services_.messages->show(
                QStringLiteral("El archivo elegido es el propio archivo de sorteos de Brindel: "
                               "no se ha cambiado nada."),
                QStringLiteral("Todos los sorteos"), MessageIcon::Information);
            break;
        case archivo::Importacion::Estado::Fallida:
            aviso(archivo::textoFallo(r), QStringLiteral("¡Vaya hombre!"));
            break;
    }
}

void EstadisticasTab::exportaCsv() {
    // Without a file dialog service, exporting does nothing and shows no message.
    if (!services_.fileDialogs) {
        return;
    }
    const QString destino = services_.fileDialogs->saveFile(
        QString::fromUtf8(kTituloExportar), QDir::home().filePath(QStringLiteral("sorteos.csv")),
        {QStringLiteral("Archivos CSV (*.csv)")});
    if (destino.isEmpty()) {
        return;
    }
    int sorteos = 0;
    QString error;
    // On success sorteos holds the number of draws written, which the message reports.
    if (!archivo::exportaCsv(state_, destino, &sorteos, &error)) {
        aviso(QStringLiteral("No se han exportado los sorteos.\n%1").arg(error),
              QString::fromUtf8(kTituloExportar));
        return;
    }
    services_.messages->show(QStringLiteral("Se han exportado %1 sorteos a %2.")
                                 .arg(sorteos)
                                 .arg(QDir::toNativeSeparators(destino)),
                             QString::fromUtf8(kTituloExportar), MessageIcon::Information);
}

void EstadisticasTab::importaCsv() {
    // Importing from CSV likewise needs the file dialog service to do anything.
    if (!services_.fileDialogs) {
        return;
    }
    const QString origen = services_.fileDialogs->openFile(
        QString::fromUtf8(kTituloImportarCsv), QDir::homePath(),
        {QStringLiteral("Archivos CSV (*.csv *.CSV)"), QStringLiteral("Todos los archivos (*)")});
    if (origen.isEmpty()) {
        return;
    }
    const archivo::Importacion r = archivo::importaCsv(state_, origen);
    switch (r.estado) {
        case archivo::Importacion::Estado::Hecha:
            services_.messages->show(
                QStringLiteral("Se han importado %1 sorteos. El archivo anterior se ha guardado "
                               "en %2.")
                    .arg(r.sorteos)
                    .arg(QDir::toNativeSeparators(state_.rutaDe(QStringLiteral("numeros.bak")))),
                QString::fromUtf8(kTituloImportarCsv), MessageIcon::Information);
            emit archivoCambiado();
            break;
        case archivo::Importacion::Estado::Rechazada:
            aviso(QStringLiteral("No se ha importado nada: el archivo no es válido.\n%1")
                      .arg(r.detalle),
                  QString::fromUtf8(kTituloImportarCsv));
            break;
        // Every other state, MismoArchivo included, is reported with numeroError and detalle.
        default:
            aviso(QStringLiteral("No se ha importado nada (error %1).\n%2")
                      .arg(r.numeroError)
                      .arg(r.detalle),
                  QString::fromUtf8(kTituloImportarCsv));
            break;
    }
}
