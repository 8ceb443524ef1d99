/*
 * Converts between archive records and CSV text, and connects that to files. aCsv and deCsv both
 * check each draw with motivoSorteoInvalido against the draw before it, so exported text meets the
 * same rules an import applies, including strictly later dates. The first five values and the last
 * two are sorted separately before they are written or stored. exportaCsv reads numeros.dat,
 * converts it and writes the result with QSaveFile. importaCsv reads with leeFichero, parses with
 * deCsv and passes the records to reemplazaArchivo, sorting failures into Rechazada or Fallida.
 */
#include "archive/Csv.h"

#include <algorithm>
#include <cerrno>

#include <QDate>
#include <QList>
#include <QSaveFile>

#include "data/Fechas.h"

namespace archivo {

namespace {

// A field as the user wrote it, made safe to quote in a message.
QString cita(const QByteArray& campo) {
    // At most 24 bytes are quoted, which keeps messages short; characters that cannot be printed
    // become '?'.
    QString t = QString::fromUtf8(campo.left(24));
    for (QChar& c : t) {
        if (!c.isPrint()) {
            c = QLatin1Char('?');
        }
    }
    if (campo.size() > 24) {
        t += QStringLiteral("...");
    }
    return QStringLiteral("«%1»").arg(t);
}

// No sign or spaces are allowed, so "+3" fails; with `maximo` 4 the largest value is 9999.
bool soloDigitos(const QByteArray& s, int maximo) {
    if (s.isEmpty() || s.size() > maximo) {
        return false;
    }
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool esCabecera(const QList<QByteArray>& campos) {
    const QList<QByteArray> cabecera = QByteArray(kCabeceraCsv).split(',');
    if (campos.size() != cabecera.size()) {
        return false;
    }
    for (qsizetype i = 0; i < campos.size(); ++i) {
        // Names match without regard to case or surrounding spaces: " Fecha" counts as "fecha".
        if (campos[i].trimmed().toLower() != cabecera[i]) {
            return false;
        }
    }
    return true;
}

QDate fechaIso(const QByteArray& campo) {
    // The shape is checked before QDate: "2012-1-3" fails the length test, while "2012-02-30"
    // passes the shape and produces an invalid QDate that the caller reports.
    if (campo.size() != 10 || campo[4] != '-' || campo[7] != '-' ||
        !soloDigitos(campo.left(4), 4) || !soloDigitos(campo.mid(5, 2), 2) ||
        !soloDigitos(campo.mid(8, 2), 2)) {
        return {};
    }
    return QDate(campo.left(4).toInt(), campo.mid(5, 2).toInt(), campo.mid(8, 2).toInt());
}

}  // namespace

bool aCsv(const QByteArray& registros, QByteArray* csv, QString* error) {
    const qsizetype n = registros.size() / Sorteo::kTamano;
    QByteArray out;
    // The reserve is only a size estimate (header plus about 32 bytes a line) and does not limit
    // the output.
    out.reserve(28 + n * 32);
    out += kCabeceraCsv;
    out += '\n';
    Sorteo anterior;
    for (qsizetype k = 1; k <= n; ++k) {
        Sorteo s = Sorteo::fromBytes(registros.constData() + (k - 1) * Sorteo::kTamano);
        const QString motivo = motivoSorteoInvalido(s, k > 1 ? &anterior : nullptr);
        if (!motivo.isEmpty()) {
            *error = QStringLiteral("El sorteo %1 del archivo numeros.dat no es válido: %2.")
                         .arg(k)
                         .arg(motivo);
            return false;
        }
        anterior = s;
        // The copy is sorted after validation; only the output is in ascending order.
        std::sort(s.numeros.begin(), s.numeros.begin() + 5);
        std::sort(s.numeros.begin() + 5, s.numeros.end());
        out += fechas::fromDia(s.fecha).toString(QStringLiteral("yyyy-MM-dd")).toLatin1();
        for (qint16 v : s.numeros) {
            out += ',';
            out += QByteArray::number(v);
        }
        out += '\n';
    }
    *csv = out;
    return true;
}

bool deCsv(const QByteArray& csv, QByteArray* registros, QString* error) {
    QByteArrayView texto(csv);
    if (texto.startsWith("\xEF\xBB\xBF")) {
        texto = texto.sliced(3);
    }
    QByteArray out;
    // The capacity is a guess based on short lines; the array grows if it is too small.
    out.reserve(texto.size() / 28 * Sorteo::kTamano + Sorteo::kTamano);
    Sorteo anterior;
    qsizetype sorteos = 0;
    bool primera = true;
    int linea = 0;
    qsizetype inicio = 0;
    while (inicio < texto.size()) {
        qsizetype fin = texto.indexOf('\n', inicio);
        if (fin < 0) {
            fin = texto.size();
        }
        QByteArray fila = texto.sliced(inicio, fin - inicio).toByteArray();
        // On the last line `fin` equals the size, so `inicio` moves past it and the loop ends; a
        // final newline adds no empty row.
        inicio = fin + 1;
        ++linea;
        if (fila.endsWith('\r')) {
            fila.chop(1);
        }
        // Blank lines are skipped but still counted in `linea`, so error line numbers match the
        // file.
        if (fila.trimmed().isEmpty()) {
            continue;
        }
        const QList<QByteArray> campos = fila.split(',');
        // Only the first non-blank line may be the header; a header later in the file fails as a
        // row because "fecha" is not a date.
        const bool cabecera = primera && esCabecera(campos);
        primera = false;
        if (cabecera) {
            continue;
        }
        auto falla = [&](const QString& motivo) {
            *error = QStringLiteral("Línea %1: %2.").arg(linea).arg(motivo);
            return false;
        };
        // A trailing comma adds an empty field, so such a row has 9 fields.
        if (campos.size() != 8) {
            return falla(QStringLiteral("tiene %1 campos y debe tener 8 (la fecha, cinco "
                                        "números y dos estrellas)")
                             .arg(campos.size()));
        }
        const QByteArray campoFecha = campos[0].trimmed();
        const QDate fecha = fechaIso(campoFecha);
        if (!fecha.isValid()) {
            return falla(QStringLiteral("la fecha %1 no es válida; se escribe AAAA-MM-DD, "
                                        "como 2012-01-03")
                             .arg(cita(campoFecha)));
        }
        Sorteo s;
        s.fecha = fechas::toDia(fecha);
        for (int i = 0; i < 7; ++i) {
            const QByteArray campo = campos[i + 1].trimmed();
            if (!soloDigitos(campo, 4)) {
                return falla(QStringLiteral("%1 no es %2")
                                 .arg(cita(campo), i < 5 ? QStringLiteral("un número")
                                                         : QStringLiteral("una estrella")));
            }
            s.numeros[i] = static_cast<qint16>(campo.toInt());
        }
        std::sort(s.numeros.begin(), s.numeros.begin() + 5);
        std::sort(s.numeros.begin() + 5, s.numeros.end());
        // Sorting comes before validation so that the check sees the stored order. The previous
        // draw is used whenever a row has already been accepted, whatever line it was on.
        const QString motivo = motivoSorteoInvalido(s, sorteos > 0 ? &anterior : nullptr);
        if (!motivo.isEmpty()) {
            return falla(motivo);
        }
        // The limit is checked after the row is validated, so the error names the first valid row
        // beyond kMaxRegistros.
        if (sorteos == kMaxRegistros) {
            return falla(QStringLiteral("el archivo tiene más de %1 sorteos, los que caben en el "
                                        "archivo de Brindel")
                             .arg(kMaxRegistros));
        }
        out += s.toBytes();
        anterior = s;
        ++sorteos;
    }
    if (sorteos == 0) {
        *error = QStringLiteral("El archivo no contiene ningún sorteo.");
        return false;
    }
    *registros = out;
    return true;
}

bool exportaCsv(AppState& state, const QString& destino, int* sorteos, QString* error) {
    // The comparison uses device and inode, so another path or link to a data file is refused too;
    // a destination that does not exist yet never matches.
    for (const char* dato : {"numeros.dat", "apuestas.dat", "numeros.bak"}) {
        if (mismoFichero(destino, state.rutaDe(QLatin1String(dato)))) {
            *error = QStringLiteral(
                         "No se puede exportar sobre %1, que es un archivo de datos "
                         "de Brindel.")
                         .arg(QLatin1String(dato));
            return false;
        }
    }
    if (!state.numeros.isOpen()) {
        *error = QStringLiteral("No se puede abrir el archivo de sorteos numeros.dat.");
        return false;
    }
    const QByteArray registros = state.numeros.readAll();
    if (registros.size() / Sorteo::kTamano != state.numeros.count()) {
        *error = state.numeros.errorString();
        return false;
    }
    QByteArray csv;
    if (!aCsv(registros, &csv, error)) {
        return false;
    }
    QSaveFile f(destino);
    // QSaveFile writes to a temporary file that commit() renames, so on any failure `destino`
    // keeps its old content.
    if (!f.open(QIODevice::WriteOnly) || f.write(csv) != csv.size() || !f.commit()) {
        *error = QStringLiteral("No se puede escribir %1: %2").arg(destino, f.errorString());
        return false;
    }
    if (sorteos) {
        *sorteos = static_cast<int>(registros.size() / Sorteo::kTamano);
    }
    return true;
}

Importacion importaCsv(AppState& state, const QString& origen) {
    QByteArray csv;
    QString error;
    int sistema = 0;
    Importacion r;
    if (!leeFichero(origen, kTopeCsv, &csv, &error, &sistema)) {
        // EFBIG marks a file over kTopeCsv, which is treated as a bad file; other errors are
        // Fallida, with the mapped error number.
        r.estado = sistema == EFBIG ? Importacion::Estado::Rechazada : Importacion::Estado::Fallida;
        r.detalle = error;
        r.numeroError = numeroDeError(sistema);
        return r;
    }
    QByteArray registros;
    if (!deCsv(csv, &registros, &error)) {
        r.estado = Importacion::Estado::Rechazada;
        r.detalle = error;
        return r;
    }
    return reemplazaArchivo(state, registros);
}

}  // namespace archivo
