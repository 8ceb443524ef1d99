/*
 * Turns the command line into an Opciones record and resolves the data folder. leeOpciones walks
 * argv once, left to right. Options that take a value consume the next argument, and paths are
 * resolved against `inicio` through rutaDeLinea. A problem does not stop the walk: it sets
 * o.error, and a later problem replaces an earlier one, so only the last message is kept. carpeta
 * hands the --datos value, the application directory and the writable application-data location to
 * carpetaDeDatos, which picks the folder.
 */
#include "app/Opciones.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include "platform/LineaDeOrdenes.h"
#include "ui/CarpetaDatos.h"

namespace {

// "-" is kept as it is, so that it can stand for standard input or output. Any other value is
// resolved as a path.
QString rutaOGuion(const QString& inicio, const char* argumento) {
    const QString a = QString::fromLocal8Bit(argumento);
    return a == QLatin1String("-") ? a : rutaDeLinea(inicio, a);
}

}  // namespace

// At namespace scope a const array would have internal linkage. extern gives it external linkage
// so that other files can print this text.
extern const char kAyuda[] =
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

Opciones leeOpciones(int argc, char** argv, const QString& inicio) {
    Opciones o;
    // toInt sets ok to false for any text that is not a whole integer, such as "3a" or "".
    auto entero = [](const char* s, bool* ok) { return QString::fromLocal8Bit(s).toInt(ok); };
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        // An option that needs a value and is the last argument matches none of its branches. It
        // falls to the final else, so a trailing "--datos" is reported as an unknown option.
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
            // The value is consumed even when it is invalid. o.pestana keeps what toInt gave (0
            // when not ok) alongside the error.
            o.pestana = entero(argv[++i], &ok);
            if (!ok || o.pestana < 0 || o.pestana > 3) {
                o.error = QStringLiteral("--pestana necesita un número de 0 a 3.");
            }
        } else if (a == QLatin1String("--comprobar")) {
            // The count is optional. The next argument is consumed only if it parses as an
            // integer, so "--comprobar --historico" keeps 1 and leaves --historico to be read
            // next. "--comprobar 0" consumes the 0, stores it and sets the error.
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
            o.exportarCsv = rutaOGuion(inicio, argv[++i]);
        } else if (a == QLatin1String("--importar-csv") && hayValor) {
            o.importarCsv = rutaOGuion(inicio, argv[++i]);
        } else if (a == QLatin1String("--imprimir-pdf") && i + 2 < argc) {
            bool ok = false;
            o.imprimirPdf = entero(argv[++i], &ok);
            o.ficheroPdf = rutaDeLinea(inicio, QString::fromLocal8Bit(argv[++i]));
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
            // Only an empty value is rejected here. The HOST[:PUERTO] form is not checked by this
            // function.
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
            // Every other argument, including a stray value, sets this error. The walk then
            // continues.
            o.error = QStringLiteral("Opción desconocida: %1").arg(a);
        }
    }
    // The caller decides what to do with o.error, o.ayuda and o.version. Nothing here exits.
    return o;
}

QString carpeta(const Opciones& o, QString* error) {
    return carpetaDeDatos(o.datos, QCoreApplication::applicationDirPath(),
                          QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), error);
}
