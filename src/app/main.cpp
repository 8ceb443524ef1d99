/*
 * Starts the program: reads the command line, then either handles a text-only mode and exits or
 * builds the main window. The order of the checks decides which mode wins when several options are
 * given: option errors, help, version, the CSV conflict, checking, the server choice, download,
 * CSV and PDF, in that order. The window path puts the platform services into one Services value
 * for Principal, loads the data folder, and then either saves a screenshot and exits or runs the
 * event loop. Screenshot runs use the offscreen platform, send messages to standard error and get
 * no downloader.
 */
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QTabWidget>
#include <QTextStream>
#include <QTimer>

#include <optional>

#include "app/Modos.h"
#include "app/Opciones.h"
#include "data/AppState.h"
#include "download/Servidor.h"
#include "download/gui/Transferencia.h"
#include "platform/ConsoleMessages.h"
#include "platform/LineaDeOrdenes.h"
#include "platform/NetworkDownloader.h"
#include "platform/gui/QtPlatform.h"
#include "platform/gui/QtPrintDialogs.h"
#include "ui/gui/Arranque.h"
#include "ui/gui/Principal.h"

int main(int argc, char** argv) {
    // Before anything can change the current folder.
    const QString inicio = QDir::currentPath();
    // leeOpciones makes relative paths absolute against `inicio`, so it needs the folder captured
    // above.
    const Opciones o = leeOpciones(argc, argv, inicio);
    QTextStream err(stderr);
    SalidaEstandar salida;
    QTextStream out(&salida);
    // Status 2 means the command line was unusable; 1 means the work itself failed.
    if (!o.error.isEmpty()) {
        err << o.error << "\n"
            << "Pruebe «brindel --help».\n";
        return 2;
    }
    if (o.ayuda) {
        out << QString::fromUtf8(kAyuda);
        // When terminaSalida returns false, the status is 1.
        return terminaSalida(out, err, QStringLiteral("la ayuda")) ? 0 : 1;
    }
    if (o.version) {
        out << "Brindel " << versionPrograma() << "\n";
        return terminaSalida(out, err, QStringLiteral("la versión")) ? 0 : 1;
    }
    if (!o.exportarCsv.isEmpty() && !o.importarCsv.isEmpty()) {
        err << "--exportar-csv y --importar-csv no se pueden usar a la vez.\n";
        return 2;
    }
    // Checking runs before the server is chosen, so a bad server option does not stop it.
    if (o.comprobar) {
        return modoComprobar(o, argc, argv);
    }
    QString errorServidor;
    const std::optional<Servidor> servidor = servidorElegido(o.servidor, &errorServidor);
    if (!servidor) {
        err << errorServidor << "\n";
        return 2;
    }
    if (o.descargar) {
        return modoDescargar(o, *servidor, argc, argv);
    }
    if (!o.exportarCsv.isEmpty() || !o.importarCsv.isEmpty()) {
        return modoCsv(o, argc, argv);
    }
    // A paper or position option given without the record number also selects the PDF mode.
    if (o.imprimirPdf || o.papel || o.x || o.y) {
        return modoImprimirPdf(o, argc, argv);
    }

    // The screenshot needs no display.
    if (!o.captura.isEmpty()) {
        // Qt reads this variable when QApplication is built, so it must be set before the next
        // line.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    preparaAplicacion(app);

    SystemClock clock;
    QtMessageService ventanas;
    // No one can click in a screenshot run: messages go to standard error.
    ConsoleMessageService consola;
    // The cast gives both branches of the conditional the same type.
    MessageService& messages =
        o.captura.isEmpty() ? static_cast<MessageService&>(ventanas) : consola;
    QtDesktopService desktop;
    QtFileDialogService fileDialogs;
    QtPrintDialogService printDialogs;
    NetworkFileDownloader downloader;
    Services services{&clock, &messages, &desktop, &fileDialogs};
    services.printDialogs = &printDialogs;
    // The screenshot fetches nothing.
    if (o.captura.isEmpty()) {
        services.downloader = &downloader;
    }

    QString error;
    // A folder error is only reported: the window still loads whatever folder `carpeta` returned.
    const QString dir = carpeta(o, &error);
    AppState state;
    Principal principal(state, services);
    principal.transferencia()->setServidor(*servidor);
    ventanas.setParent(&principal);
    fileDialogs.setParent(&principal);
    if (!error.isEmpty()) {
        err << error << "\n";
        err.flush();
    }
    principal.carga(dir);
    const QString aviso = principal.avisoCarpeta();

    if (!o.captura.isEmpty()) {
        if (!aviso.isEmpty()) {
            consola.show(aviso, QStringLiteral("Carpeta de datos"), MessageIcon::Warning);
        }
        // `o.pestana` chooses which tab appears in the image.
        principal.tabs()->setCurrentIndex(o.pestana);
        // The window is laid out and painted without appearing on the screen.
        principal.setAttribute(Qt::WA_DontShowOnScreen);
        principal.show();
        // The report document is painted by a background renderer: give it a moment.
        QEventLoop espera;
        // A local event loop runs for 400 ms, so queued painting happens before grab().
        QTimer::singleShot(400, &espera, &QEventLoop::quit);
        espera.exec();
        const bool ok = principal.grab().save(o.captura);
        if (!ok) {
            err << "No se puede guardar la imagen " << o.captura << "\n";
        }
        // This path returns without app.exec(), so the state is closed here.
        state.cierra();
        return ok ? 0 : 1;
    }

    principal.show();
    if (!aviso.isEmpty()) {
        // A zero-delay timer shows the warning only once the event loop runs, over the window that
        // is already shown; `messages` outlives the loop because it belongs to main.
        QTimer::singleShot(0, &principal, [&messages, aviso] {
            messages.show(aviso, QStringLiteral("Carpeta de datos"), MessageIcon::Warning,
                          MessageButtons::Ok);
        });
    }
    return app.exec();
}
