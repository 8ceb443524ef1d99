// A local operator to try the download by hand: serves the results search page, the newest
// draw's page and its report on 127.0.0.1. See the README ("Probar la descarga").
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cstdio>

#include "OperadorLocal.h"
#include "PaginasOperador.h"
#include "data/Fechas.h"
#include "download/Informe.h"

namespace {

// Printed for any unrecognised option or an option missing its value; main decodes it with
// fromUtf8, so this source text must stay UTF-8.
const char kAyuda[] =
    "Uso: operador_local [opciones]\n"
    "Sirve en 127.0.0.1 las páginas del operador para probar «brindel --servidor».\n"
    "\n"
    "  --puerto N               puerto (8080 si no se da; 0 para uno libre)\n"
    "  --modo MODO              normal, silencio, lento, cierra o basura (la página de sorteos)\n"
    "  --ingles                 la página de sorteos en inglés\n"
    "  --recientes              sorteos de los últimos 50 días hasta hoy, no los de ejemplo\n"
    "  --fixtures CARPETA       las páginas de ejemplo (busqueda_es.html, busqueda_en.html,\n"
    "                           sorteo.html, documento.pdf)\n"
    "  --escribe-fixtures DIR   escribe las páginas de ejemplo en DIR y termina\n";

// Reads the whole file at `ruta`. If it cannot be opened, it prints the path and ends the process
// with status 1, so a missing fixture never reaches the server as an empty page.
QByteArray lee(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "No se puede leer %s\n", qPrintable(ruta));
        std::exit(1);
    }
    return f.readAll();
}

// Opening truncates any existing file. The result is true only when the open succeeds and the
// write reports every byte written, so a short write also counts as failure.
bool escribe(const QString& ruta, const QByteArray& datos) {
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(datos) == datos.size();
}

// The example pages: the draws of the 50 days up to Friday 14 February 2014.
struct Ejemplo {
    // Raw bytes of the Spanish and English search pages, the draw page and the PDF report, kept as
    // they will be served or written.
    QByteArray busquedaEs, busquedaEn, sorteo, documento;
    // Overwritten by ejemplo() with a path built from its own `hasta`, so this initial value is
    // not what gets served.
    QByteArray rutaDocumento = "/documentos/euromillones/2014/acta_euromillones_20140214.pdf";
};

// Builds the search pages from the draws of the 50 days before `hasta`. It builds the draw page
// from typical amounts and the report link, then builds a PDF that repeats the first draw in the
// list and the thirteen amounts read back from that draw page.
Ejemplo ejemplo(QDate hasta) {
    Ejemplo e;
    const QList<paginas::SorteoPagina> sorteos = paginas::sorteosEntre(hasta.addDays(-50), hasta);
    e.busquedaEs = paginas::paginaBusqueda(sorteos, paginas::Idioma::Espanol);
    e.busquedaEn = paginas::paginaBusqueda(sorteos, paginas::Idioma::Ingles);
    // Index 4 is replaced below, so importesTipicos() must return at least five entries.
    QList<QByteArray> importes = paginas::importesTipicos();
    importes[4] = "1 234,50 \x80&nbsp;";  // a cell with spaces and the euro sign
    // Year plus yyyyMMdd of `hasta`. For the fixture run this is the same path as the default. The
    // draw page links to it and the recientes branch of main registers the PDF under it, so the
    // two always agree.
    e.rutaDocumento = "/documentos/euromillones/" + QByteArray::number(hasta.year()) +
                      "/acta_euromillones_" +
                      hasta.toString(QStringLiteral("yyyyMMdd")).toLatin1() + ".pdf";
    e.sorteo = paginas::paginaSorteo(importes, e.rutaDocumento);
    QStringList lineas;
    // first() needs at least one draw in the 50-day window; its date and numbers head the PDF
    // text.
    const paginas::SorteoPagina& s = sorteos.first();
    lineas << QStringLiteral("Sorteo del %1").arg(fechas::textoLargo(s.fecha)) << QString()
           << QStringLiteral("Combinación ganadora: %1 %2 %3 %4 %5")
                  .arg(s.numeros[0])
                  .arg(s.numeros[1])
                  .arg(s.numeros[2])
                  .arg(s.numeros[3])
                  .arg(s.numeros[4])
           << QStringLiteral("Estrellas: %1 %2").arg(s.estrellas[0]).arg(s.estrellas[1])
           << QString();
    // The draw page just generated is parsed back with the reader the download code uses. The PDF
    // therefore holds exactly the amounts that reader extracts, including the padded cell set
    // above.
    const DatosInforme datos = leeDatosInforme(e.sorteo);
    // One line per category 0..12; mid(2) drops the first two characters of each category label
    // before the amount is appended.
    for (int i = 0; i < 13; ++i) {
        lineas << Informe::categoria(i).mid(2) + QString::fromLatin1(datos.importes[i]) +
                      QStringLiteral(" €");
    }
    e.documento = paginas::documentoPdf(QStringLiteral("Euromillones: acta del sorteo"), lineas);
    return e;
}

}  // namespace

// Reads options, then either writes the fixture files and exits, or loads the pages into an
// OperadorLocal and serves them until the event loop ends.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    quint16 puerto = 8080;
    OperadorLocal::Modo modo = OperadorLocal::Modo::Normal;
    bool ingles = false;
    bool recientes = false;
    QString fixtures = QStringLiteral(BRINDEL_FIXTURES "/download");
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString a = args[i];
        // Options that take a value only match when another argument follows; a trailing
        // `--puerto` falls through to the help branch and exits with 2.
        const bool hayValor = i + 1 < args.size();
        if (a == QLatin1String("--puerto") && hayValor) {
            // A non-numeric value parses as 0, which the help text gives as the request for a free
            // port.
            puerto = static_cast<quint16>(args[++i].toUInt());
        } else if (a == QLatin1String("--modo") && hayValor) {
            // An unknown mode name leaves the mode as it was, without a message.
            const QString m = args[++i];
            if (m == QLatin1String("silencio")) {
                modo = OperadorLocal::Modo::Silencio;
            } else if (m == QLatin1String("lento")) {
                modo = OperadorLocal::Modo::Lento;
            } else if (m == QLatin1String("cierra")) {
                modo = OperadorLocal::Modo::CierraPronto;
            } else if (m == QLatin1String("basura")) {
                modo = OperadorLocal::Modo::Basura;
            }
        } else if (a == QLatin1String("--ingles")) {
            ingles = true;
        } else if (a == QLatin1String("--recientes")) {
            recientes = true;
        } else if (a == QLatin1String("--fixtures") && hayValor) {
            fixtures = args[++i];
        } else if (a == QLatin1String("--escribe-fixtures") && hayValor) {
            // Always uses the fixed example date, so the written files do not depend on today, and
            // returns before any server is started; options after this one are not read.
            const QDir dir(args[++i]);
            const Ejemplo e = ejemplo(QDate(2014, 2, 14));
            // The && chain stops at the first failed write and reports status 1.
            const bool ok =
                escribe(dir.filePath(QStringLiteral("busqueda_es.html")), e.busquedaEs) &&
                escribe(dir.filePath(QStringLiteral("busqueda_en.html")), e.busquedaEn) &&
                escribe(dir.filePath(QStringLiteral("sorteo.html")), e.sorteo) &&
                escribe(dir.filePath(QStringLiteral("documento.pdf")), e.documento);
            return ok ? 0 : 1;
        } else {
            // Only `--help` exits 0; any other unrecognised argument prints the same text and
            // exits 2.
            out << QString::fromUtf8(kAyuda);
            return a == QLatin1String("--help") ? 0 : 2;
        }
    }

    OperadorLocal operador;
    if (recientes) {
        // Pages are built in memory for today's date and the PDF is registered under the same path
        // the draw page links to.
        const Ejemplo e = ejemplo(QDate::currentDate());
        operador.busqueda.cuerpo = ingles ? e.busquedaEn : e.busquedaEs;
        operador.sorteo.cuerpo = e.sorteo;
        operador.otras[e.rutaDocumento] = {e.documento, 200, OperadorLocal::Modo::Normal,
                                           "application/pdf"};
    } else {
        // lee() exits the process if any of the three files is missing.
        const QDir dir(fixtures);
        operador.busqueda.cuerpo = lee(dir.filePath(ingles ? QStringLiteral("busqueda_en.html")
                                                           : QStringLiteral("busqueda_es.html")));
        operador.sorteo.cuerpo = lee(dir.filePath(QStringLiteral("sorteo.html")));
        // The PDF path comes from the link inside the loaded draw page, after enlaceSeguro(), so a
        // fixture folder with a different link still serves its report at the right path.
        const QByteArray ruta = enlaceSeguro(leeDatosInforme(operador.sorteo.cuerpo).enlace);
        operador.otras[ruta] = {lee(dir.filePath(QStringLiteral("documento.pdf"))), 200,
                                OperadorLocal::Modo::Normal, "application/pdf"};
    }
    // Only the search page gets the chosen mode; the draw page and the report keep the modes set
    // above.
    operador.busqueda.modo = modo;
    if (!operador.escucha(puerto)) {
        std::fprintf(stderr, "No se puede escuchar en 127.0.0.1:%u\n", puerto);
        return 1;
    }
    // puerto() is the port actually bound, which differs from `puerto` when 0 asked for a free
    // one.
    out << "Operador local en 127.0.0.1:" << operador.puerto() << "\n"
        << "Pruebe: brindel --servidor 127.0.0.1:" << operador.puerto() << "\n";
    out.flush();
    // Prints each requested path as it arrives, flushing so it shows at once on a terminal.
    QObject::connect(&operador, &OperadorLocal::peticionRecibida, [&out](const QByteArray& ruta) {
        out << "GET " << ruta << "\n";
        out.flush();
    });
    return app.exec();
}
