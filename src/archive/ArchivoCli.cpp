/*
 * Runs the command-line CSV export and import over an opened AppState and turns each outcome into
 * an exit status and one line of text. Exporting to "-" converts the records in memory and writes
 * them to `out`. Exporting to a file, and every import, go through the archivo functions that do
 * the file work. error() writes and flushes the reason and returns 1, so each failure takes a
 * single return.
 */
#include "archive/ArchivoCli.h"

#include "archive/Csv.h"

namespace {

int error(QTextStream& err, const QString& texto) {
    err << texto << '\n';
    err.flush();
    return 1;
}

// Writes to standard output and tells whether every byte got there.
bool escribe(QTextStream& out, const QString& texto) {
    out << texto;
    out.flush();
    // A failed flush, for example into a closed pipe, leaves the stream in an error state, so the
    // comparison catches it.
    return out.status() == QTextStream::Ok;
}

}  // namespace

int ejecutaExportarCsv(AppState& state, const QString& ruta, QTextStream& out, QTextStream& err) {
    // Standard output skips exportaCsv, whose data-file check and QSaveFile need a real path.
    if (ruta == QLatin1String("-")) {
        if (!state.numeros.isOpen()) {
            return error(err, QStringLiteral("No se puede abrir el archivo de sorteos "
                                             "numeros.dat."));
        }
        const QByteArray registros = state.numeros.readAll();
        // The number of whole records read must equal the count the file reports; otherwise the
        // read was short and its error is reported.
        if (registros.size() / Sorteo::kTamano != state.numeros.count()) {
            return error(err, state.numeros.errorString());
        }
        QByteArray csv;
        QString motivo;
        if (!archivo::aCsv(registros, &csv, &motivo)) {
            return error(err, motivo);
        }
        // fromLatin1 keeps each CSV byte as one character; aCsv writes only ASCII.
        if (!escribe(out, QString::fromLatin1(csv))) {
            return error(err, QStringLiteral("No se puede escribir en la salida estándar."));
        }
        return 0;
    }
    int sorteos = 0;
    QString motivo;
    if (!archivo::exportaCsv(state, ruta, &sorteos, &motivo)) {
        return error(err, motivo);
    }
    if (!escribe(out,
                 QStringLiteral("Se han exportado %1 sorteos a %2.\n").arg(sorteos).arg(ruta))) {
        return error(err, QStringLiteral("No se puede escribir en la salida estándar."));
    }
    return 0;
}

int ejecutaImportarCsv(AppState& state, const QString& ruta, QTextStream& out, QTextStream& err) {
    // The import still reads and validates the CSV first, but it refuses to start while the
    // archive is not open.
    if (!state.numeros.isOpen()) {
        return error(err, QStringLiteral("No se puede abrir el archivo de sorteos numeros.dat."));
    }
    const archivo::Importacion r = archivo::importaCsv(state, ruta);
    switch (r.estado) {
        case archivo::Importacion::Estado::Hecha: break;
        case archivo::Importacion::Estado::Rechazada:
            // A rejected file puts its detail on a line of its own; any other state, such as
            // Fallida, puts it after a colon.
            return error(err, QStringLiteral("No se ha importado nada.\n") + r.detalle);
        default: return error(err, QStringLiteral("No se ha importado nada: %1").arg(r.detalle));
    }
    if (!escribe(out, QStringLiteral("Se han importado %1 sorteos. El archivo anterior se ha "
                                     "guardado en %2.\n")
                          .arg(r.sorteos)
                          .arg(state.rutaDe(QStringLiteral("numeros.bak"))))) {
        return error(err, QStringLiteral("No se puede escribir en la salida estándar."));
    }
    return 0;
}
