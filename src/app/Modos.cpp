/*
 * Runs the modes that work without a window: each sets up a Qt application, opens the data folder
 * the options select, does one job and returns its exit status. sinVentana holds the common path
 * for checking, CSV and download: a core application, the data opened through abreDatos, standard
 * output through SalidaEstandar, and the state closed once the job returns. The PDF mode checks
 * its own options before any application exists, then builds a GUI application on the offscreen
 * platform. abreDatos prints a folder problem and carries on, and it fails only when the data
 * files cannot be opened.
 */
#include "app/Modos.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>

#include <tuple>

#include "archive/ArchivoCli.h"
#include "checking/ComprobarCli.h"
#include "data/AppState.h"
#include "download/DescargarCli.h"
#include "download/Servidor.h"
#include "platform/ConsoleMessages.h"
#include "platform/LineaDeOrdenes.h"
#include "platform/NetworkDownloader.h"
#include "printing/AjustesImpresora.h"
#include "printing/ImprimirPdf.h"

namespace {

// Opens the data files of the folder the options choose. `aviso`: also tell what the folder
// holds that cannot be used (records past the limit, a read-only file).
bool abreDatos(const Opciones& o, AppState& state, QTextStream& err, bool aviso) {
    // The error from carpeta is only printed. The folder it returned is still tried, so the run
    // goes on with whatever folder carpeta settled on.
    QString error;
    const QString dir = carpeta(o, &error);
    if (!error.isEmpty()) {
        err << error << "\n";
    }
    if (!state.abre(dir)) {
        err << QStringLiteral("No se pueden leer los ficheros de datos de %1.").arg(dir) << "\n";
        return false;
    }
    const QString texto = aviso ? state.avisoCarpeta() : QString();
    if (!texto.isEmpty()) {
        // Flushing first makes the text already queued on standard error come out before the
        // warning the message service shows.
        err.flush();
        ConsoleMessageService().show(texto, QStringLiteral("Carpeta de datos"),
                                     MessageIcon::Warning);
    }
    return true;
}

// A run on the core alone: the data files open, standard output checked, every message on
// standard error. `trabajo(state, out, err)` gives the exit status.
template <class Trabajo>
int sinVentana(const Opciones& o, int argc, char** argv, bool aviso, Trabajo&& trabajo) {
    // The application name is set before abreDatos because carpeta asks QStandardPaths for the
    // application data location, which Qt builds from that name.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Brindel"));
    QTextStream err(stderr);
    AppState state;
    if (!abreDatos(o, state, err, aviso)) {
        return 1;
    }
    SalidaEstandar salida;
    QTextStream out(&salida);
    const int estado = trabajo(state, out, err);
    // This closes the state whatever status the job returned. The early return above never got the
    // files open.
    state.cierra();
    return estado;
}

}  // namespace

int modoComprobar(const Opciones& o, int argc, char** argv) {
    return sinVentana(
        o, argc, argv, true, [&o](AppState& state, QTextStream& out, QTextStream& err) {
            return ejecutaComprobar(state, *o.comprobar, o.historico, o.soloPremios, out, err);
        });
}

int modoCsv(const Opciones& o, int argc, char** argv) {
    return sinVentana(
        o, argc, argv, false, [&o](AppState& state, QTextStream& out, QTextStream& err) {
            // A non-empty export path chooses export. Otherwise the mode imports, so export wins
            // when both paths are given.
            return o.exportarCsv.isEmpty() ? ejecutaImportarCsv(state, o.importarCsv, out, err)
                                           : ejecutaExportarCsv(state, o.exportarCsv, out, err);
        });
}

int modoImprimirPdf(const Opciones& o, int argc, char** argv) {
    QTextStream err(stderr);
    // --papel, --x or --y given without --imprimir-pdf ends with status 2, before anything is
    // opened.
    if (!o.imprimirPdf) {
        err << QStringLiteral("--papel, --x y --y sólo valen con --imprimir-pdf.") << "\n";
        return 2;
    }
    impresion::PeticionPdf p;
    p.registro = *o.imprimirPdf;
    p.fichero = o.ficheroPdf;
    if (o.papel) {
        if (*o.papel == QLatin1String("normal")) {
            p.papel = impresion::Papel::Normal;
        } else if (*o.papel == QLatin1String("oficial")) {
            p.papel = impresion::Papel::Oficial;
        } else {
            err << QStringLiteral("--papel necesita «normal» u «oficial».") << "\n";
            return 2;
        }
    }
    // Each tuple pairs an option's text, the field of the request it fills and the flag name for
    // the message. An option that was not given leaves that field of p untouched.
    for (auto [texto, destino, nombre] :
         {std::tuple{&o.x, &p.x, "--x"}, std::tuple{&o.y, &p.y, "--y"}}) {
        if (*texto) {
            double v = 0;
            // Any reading other than a plain number of millimetres is rejected with status 2.
            if (impresion::leeCorreccion(**texto, &v) != impresion::Entrada::Numero) {
                err << QStringLiteral("%1 necesita un número de milímetros.")
                           .arg(QLatin1String(nombre))
                    << "\n";
                return 2;
            }
            *destino = v;
        }
    }

    // Fonts need a GUI application; no window is ever shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Brindel"));
    AppState state;
    if (!abreDatos(o, state, err, false)) {
        return 1;
    }
    const int r = impresion::ejecutaImprimirPdf(state, p, err);
    state.cierra();
    return r;
}

int modoDescargar(const Opciones& o, const Servidor& servidor, int argc, char** argv) {
    return sinVentana(o, argc, argv, true,
                      [&servidor](AppState& state, QTextStream& out, QTextStream& err) {
                          // The services live only for the job. The downloader is set after the
                          // aggregate initialisation, which fills only the clock and the messages.
                          SystemClock clock;
                          ConsoleMessageService messages;
                          NetworkFileDownloader downloader;
                          Services services{&clock, &messages};
                          services.downloader = &downloader;
                          return ejecutaDescargar(state, services, servidor, out, err);
                      });
}
