#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QEventLoop>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTextStream>
#include <QTimer>

#include <cstdio>
#include <optional>
#include <tuple>

#include "archive/ArchivoCli.h"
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
#include "platform/ConsoleMessages.h"
#include "platform/LineaDeOrdenes.h"
#include "platform/gui/QtPrintDialogs.h"
#include "printing/AjustesImpresora.h"
#include "printing/ImprimirPdf.h"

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
    QString exportarCsv;
    QString importarCsv;
    std::optional<int> imprimirPdf;  // record of the peña to print
    QString ficheroPdf;
    std::optional<QString> papel, x, y;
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
    "  --exportar-csv FICHERO escribe los sorteos guardados en FICHERO (CSV; - para la\n"
    "                         salida estándar), sin abrir ventanas\n"
    "  --importar-csv FICHERO sustituye los sorteos guardados por los de FICHERO (CSV; - para\n"
    "                         la entrada estándar); el archivo anterior queda en numeros.bak\n"
    "  --descargar            baja los sorteos nuevos, comprueba las peñas y baja el informe\n"
    "                         del último sorteo, sin abrir ventanas\n"
    "  --servidor HOST[:PUERTO]\n"
    "                         conecta con ese servidor en lugar del de Loterías y Apuestas\n"
    "                         (también con la variable BRINDEL_SERVIDOR)\n"
    "  --captura FICHERO.png  guarda una imagen de la ventana principal y termina\n"
    "  --pestana N            con --captura: pestaña 0 a 3 (General, Sorteos, Gestor de\n"
    "                         peñas, Estadísticas)\n"
    "  --imprimir-pdf N FICHERO.pdf\n"
    "                         imprime en FICHERO.pdf los boletos de la peña N de\n"
    "                         apuestas.dat (1 es la primera), sin abrir ventanas\n"
    "  --papel normal|oficial con --imprimir-pdf: papel normal (por omisión) u oficial\n"
    "  --x MM, --y MM         con --imprimir-pdf y papel oficial: corrección del margen de\n"
    "                         la impresora (si no se dan, las guardadas)\n"
    "  --version              muestra la versión\n"
    "  --help                 muestra esta ayuda\n";

// `inicio`: the folder the program was started from; every file path given here is relative
// to it, whatever folder becomes current later.
Opciones leeOpciones(int argc, char** argv, const QString& inicio) {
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
            o.datos = rutaDeLinea(inicio, QString::fromLocal8Bit(argv[++i]));
        } else if (a == QLatin1String("--captura") && hayValor) {
            o.captura = rutaDeLinea(inicio, QString::fromLocal8Bit(argv[++i]));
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
        } else if (a == QLatin1String("--exportar-csv") && hayValor) {
            o.exportarCsv = QString::fromLocal8Bit(argv[++i]);
        } else if (a == QLatin1String("--importar-csv") && hayValor) {
            o.importarCsv = QString::fromLocal8Bit(argv[++i]);
        } else if (a == QLatin1String("--imprimir-pdf") && i + 2 < argc) {
            bool ok = false;
            o.imprimirPdf = entero(argv[++i], &ok);
            o.ficheroPdf = QString::fromLocal8Bit(argv[++i]);
            if (!ok) {
                o.error = QStringLiteral("--imprimir-pdf necesita el número de la peña.");
            }
        } else if (a == QLatin1String("--papel") && hayValor) {
            o.papel = QString::fromLocal8Bit(argv[++i]);
        } else if (a == QLatin1String("--x") && hayValor) {
            o.x = QString::fromLocal8Bit(argv[++i]);
        } else if (a == QLatin1String("--y") && hayValor) {
            o.y = QString::fromLocal8Bit(argv[++i]);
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
int csv(const Opciones& o, const QString& inicio, int argc, char** argv);
int imprimirPdf(const Opciones& o, const QString& inicio, int argc, char** argv);
int descargar(const Opciones& o, const Servidor& servidor, int argc, char** argv);

}  // namespace

int main(int argc, char** argv) {
    // Before anything can change the current folder.
    const QString inicio = QDir::currentPath();
    const Opciones o = leeOpciones(argc, argv, inicio);
    QTextStream err(stderr);
    SalidaEstandar salida;
    QTextStream out(&salida);
    if (!o.error.isEmpty()) {
        err << o.error << "\n"
            << "Pruebe «brindel --help».\n";
        return 2;
    }
    if (o.ayuda) {
        out << QString::fromUtf8(kAyuda);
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
    if (!o.exportarCsv.isEmpty() || !o.importarCsv.isEmpty()) {
        return csv(o, inicio, argc, argv);
    }
    if (o.imprimirPdf || o.papel || o.x || o.y) {
        return imprimirPdf(o, inicio, argc, argv);
    }

    // The screenshot needs no display.
    if (!o.captura.isEmpty()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    preparaAplicacion(app);

    SystemClock clock;
    QtMessageService ventanas;
    // No one can click in a screenshot run: messages go to standard error.
    ConsoleMessageService consola;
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
    const QString aviso = state.avisoCarpeta();
    if (!aviso.isEmpty()) {
        err.flush();
        ConsoleMessageService().show(aviso, QStringLiteral("Carpeta de datos"),
                                     MessageIcon::Warning);
    }
    SalidaEstandar salida;
    QTextStream out(&salida);
    return ejecutaComprobar(state, *o.comprobar, o.historico, o.soloPremios, out, err);
}

int csv(const Opciones& o, const QString& inicio, int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Brindel"));
    QTextStream err(stderr);
    SalidaEstandar salida;
    QTextStream out(&salida);
    QString error;
    const QString dir = carpeta(o, &error);
    if (!error.isEmpty()) {
        err << error << "\n";
    }
    const bool exportar = !o.exportarCsv.isEmpty();
    const QString dado = exportar ? o.exportarCsv : o.importarCsv;
    const QString ruta = dado == QLatin1String("-") ? dado : QDir(inicio).absoluteFilePath(dado);
    AppState state;
    if (!state.abre(dir)) {
        err << QStringLiteral("No se pueden leer los ficheros de datos de %1.").arg(dir) << "\n";
        return 1;
    }
    return exportar ? ejecutaExportarCsv(state, ruta, out, err)
                    : ejecutaImportarCsv(state, ruta, out, err);
}

int imprimirPdf(const Opciones& o, const QString& inicio, int argc, char** argv) {
    QTextStream err(stderr);
    if (!o.imprimirPdf) {
        err << QStringLiteral("--papel, --x y --y sólo valen con --imprimir-pdf.") << "\n";
        return 2;
    }
    impresion::PeticionPdf p;
    p.registro = *o.imprimirPdf;
    p.fichero = QDir(inicio).absoluteFilePath(o.ficheroPdf);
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
    for (auto [texto, destino, nombre] :
         {std::tuple{&o.x, &p.x, "--x"}, std::tuple{&o.y, &p.y, "--y"}}) {
        if (*texto) {
            double v = 0;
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
    const int r = impresion::ejecutaImprimirPdf(state, p, err);
    state.cierra();
    return r;
}

int descargar(const Opciones& o, const Servidor& servidor, int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Brindel"));
    QTextStream err(stderr);
    SalidaEstandar salida;
    QTextStream out(&salida);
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
