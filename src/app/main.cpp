#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTextStream>
#include <QTimer>

#include <cstdio>
#include <optional>

#include "checking/ComprobarCli.h"
#include "data/AppState.h"
#include "download/DescargarCli.h"
#include "download/Servidor.h"
#include "download/gui/Transferencia.h"
#include "platform/ConsoleMessages.h"
#include "platform/NetworkDownloader.h"
#include "ui/gui/Arranque.h"
#include "ui/CarpetaDatos.h"
#include "ui/gui/Principal.h"
#include "platform/gui/QtPlatform.h"

namespace {

struct Opciones {
    QString datos;
    QString captura;
    int pestana = 0;
    bool ayuda = false;
    bool version = false;
    std::optional<int> comprobar;
    bool historico = false;
    bool soloPremios = false;
    QString servidor;
    bool descargar = false;
    QString error;
};

const char kAyuda[] =
    "Uso: brindel [opciones]\n"
    "Comprueba tus Euromillones: sorteos, peñas, premios y estadísticas.\n"
    "\n"
    "Opciones:\n"
    "  --datos CARPETA        usa CARPETA para numeros.dat y apuestas.dat\n"
    "  --comprobar [N]        comprueba las peñas con los N últimos sorteos (1 si no se da)\n"
    "                         y escribe las filas de los resultados, sin abrir ventanas\n"
    "  --historico            con --comprobar: incluye los sorteos anteriores a cada peña\n"
    "  --solo-premios         con --comprobar: sólo las apuestas con premio\n"
    "  --descargar            baja los sorteos nuevos, comprueba las peñas y baja el informe\n"
    "                         del último sorteo, sin abrir ventanas\n"
    "  --servidor HOST[:PUERTO]\n"
    "                         conecta con ese servidor en lugar del de Loterías y Apuestas\n"
    "                         (también con la variable BRINDEL_SERVIDOR)\n"
    "  --captura FICHERO.png  guarda una imagen de la ventana principal y termina\n"
    "  --pestana N            con --captura: pestaña 0 a 3 (General, Sorteos, Gestor de\n"
    "                         peñas, Estadísticas)\n"
    "  --version              muestra la versión\n"
    "  --help                 muestra esta ayuda\n";

Opciones leeOpciones(int argc, char** argv) {
    Opciones o;
    auto entero = [](const char* s, bool* ok) { return QString::fromLocal8Bit(s).toInt(ok); };
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        const bool hayValor = i + 1 < argc;
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            o.ayuda = true;
        } else if (a == QLatin1String("--version") || a == QLatin1String("-v")) {
            o.version = true;
        } else if (a == QLatin1String("--datos") && hayValor) {
            o.datos = QString::fromLocal8Bit(argv[++i]);
        } else if (a == QLatin1String("--captura") && hayValor) {
            o.captura = QString::fromLocal8Bit(argv[++i]);
        } else if (a == QLatin1String("--pestana") && hayValor) {
            bool ok = false;
            o.pestana = entero(argv[++i], &ok);
            if (!ok || o.pestana < 0 || o.pestana > 3) {
                o.error = QStringLiteral("--pestana necesita un número de 0 a 3.");
            }
        } else if (a == QLatin1String("--comprobar")) {
            o.comprobar = 1;
            bool ok = false;
            if (hayValor) {
                const int n = entero(argv[i + 1], &ok);
                if (ok) {
                    ++i;
                    if (n < 1) {
                        o.error = QStringLiteral("--comprobar necesita un número mayor que 0.");
                    }
                    o.comprobar = n;
                }
            }
        } else if (a == QLatin1String("--descargar")) {
            o.descargar = true;
        } else if (a == QLatin1String("--servidor") && hayValor) {
            o.servidor = QString::fromLocal8Bit(argv[++i]);
            if (o.servidor.isEmpty()) {
                o.error = QStringLiteral("--servidor necesita HOST o HOST:PUERTO.");
            }
        } else if (a == QLatin1String("--historico")) {
            o.historico = true;
        } else if (a == QLatin1String("--solo-premios")) {
            o.soloPremios = true;
        } else if (a.startsWith(QLatin1String("-platform")) || a == QLatin1String("-style")) {
            ++i;  // Qt's own options
        } else {
            o.error = QStringLiteral("Opción desconocida: %1").arg(a);
        }
    }
    return o;
}

QString carpeta(const Opciones& o, QString* error) {
    return carpetaDeDatos(o.datos, QCoreApplication::applicationDirPath(),
                          QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), error);
}

int comprobar(const Opciones& o, int argc, char** argv);
int descargar(const Opciones& o, const Servidor& servidor, int argc, char** argv);

}  // namespace

int main(int argc, char** argv) {
    const Opciones o = leeOpciones(argc, argv);
    QTextStream err(stderr);
    QTextStream out(stdout);
    if (!o.error.isEmpty()) {
        err << o.error << "\n"
            << "Pruebe «brindel --help».\n";
        return 2;
    }
    if (o.ayuda) {
        out << QString::fromUtf8(kAyuda);
        return 0;
    }
    if (o.version) {
        out << "Brindel " << versionPrograma() << "\n";
        return 0;
    }
    if (o.comprobar) {
        return comprobar(o, argc, argv);
    }
    QString errorServidor;
    const std::optional<Servidor> servidor = servidorElegido(o.servidor, &errorServidor);
    if (!servidor) {
        err << errorServidor << "\n";
        return 2;
    }
    if (o.descargar) {
        return descargar(o, *servidor, argc, argv);
    }

    // The screenshot needs no display.
    if (!o.captura.isEmpty()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    preparaAplicacion(app);

    SystemClock clock;
    QtMessageService messages;
    QtDesktopService desktop;
    NetworkFileDownloader downloader;
    Services services{&clock, &messages, &desktop};
    // The screenshot fetches nothing.
    if (o.captura.isEmpty()) {
        services.downloader = &downloader;
    }

    QString error;
    const QString dir = carpeta(o, &error);
    AppState state;
    Principal principal(state, services);
    principal.transferencia()->setServidor(*servidor);
    messages.setParent(&principal);
    if (!error.isEmpty()) {
        err << error << "\n";
    }
    principal.carga(dir);

    if (!o.captura.isEmpty()) {
        principal.tabs()->setCurrentIndex(o.pestana);
        principal.setAttribute(Qt::WA_DontShowOnScreen);
        principal.show();
        // The report document is painted by a background renderer: give it a moment.
        QEventLoop espera;
        QTimer::singleShot(400, &espera, &QEventLoop::quit);
        espera.exec();
        const bool ok = principal.grab().save(o.captura);
        if (!ok) {
            err << "No se puede guardar la imagen " << o.captura << "\n";
        }
        state.cierra();
        return ok ? 0 : 1;
    }

    principal.show();
    const QString aviso = state.avisoCarpeta();
    if (!aviso.isEmpty()) {
        QTimer::singleShot(0, &principal, [&messages, aviso] {
            messages.show(aviso, QStringLiteral("Carpeta de datos"), MessageIcon::Warning,
                          MessageButtons::Ok);
        });
    }
    return app.exec();
}

namespace {

int comprobar(const Opciones& o, int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Brindel"));
    QTextStream err(stderr);
    QString error;
    const QString dir = carpeta(o, &error);
    if (!error.isEmpty()) {
        err << error << "\n";
    }
    AppState state;
    if (!state.abre(dir)) {
        err << QStringLiteral("No se pueden leer los ficheros de datos de %1.").arg(dir) << "\n";
        return 1;
    }
    QTextStream out(stdout);
    return ejecutaComprobar(state, *o.comprobar, o.historico, o.soloPremios, out, err);
}

int descargar(const Opciones& o, const Servidor& servidor, int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Brindel"));
    QTextStream err(stderr);
    QTextStream out(stdout);
    QString error;
    const QString dir = carpeta(o, &error);
    if (!error.isEmpty()) {
        err << error << "\n";
    }
    AppState state;
    state.abre(dir);
    SystemClock clock;
    ConsoleMessageService messages;
    NetworkFileDownloader downloader;
    Services services{&clock, &messages};
    services.downloader = &downloader;
    const int estado = ejecutaDescargar(state, services, servidor, out, err);
    state.cierra();
    return estado;
}

}  // namespace
