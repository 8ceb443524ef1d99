#pragma once

#include <QByteArray>
#include <QString>

#include "archive/Importacion.h"
#include "data/AppState.h"

// The draws as CSV: a header line "fecha,n1,n2,n3,n4,n5,e1,e2", then one draw a line, oldest
// first, with the ISO date and the numbers and stars in ascending order:
//   2012-01-03,3,17,22,41,48,2,9
namespace archivo {

inline constexpr char kCabeceraCsv[] = "fecha,n1,n2,n3,n4,n5,e1,e2";

// The CSV text of `registros` (whole archive records). Every record must be a valid draw,
// so that the text imports again; otherwise returns false with `error` naming the record.
bool aCsv(const QByteArray& registros, QByteArray* csv, QString* error);

// Reads CSV text into archive records. Accepts a leading UTF-8 byte-order mark, CRLF line
// ends, blank lines, a missing header and numbers or stars in any order within a row (they
// are stored ascending). Every row is checked as an import checks a draw; the first bad one
// gives `error` with its line number ("Línea 7: el número 51 está fuera de 1..50.").
bool deCsv(const QByteArray& csv, QByteArray* registros, QString* error);

// The largest CSV file read: far above the longest archive the format allows.
inline constexpr qint64 kTopeCsv = 8 * 1024 * 1024;

// "Exportar sorteos a CSV": writes the archive to the file `destino` whole (a temporary file
// renamed over it). Refuses to write over the data files.
bool exportaCsv(AppState& state, const QString& destino, int* sorteos, QString* error);

// "Importar sorteos desde CSV": replaces the archive with the draws of the CSV file `origen`
// ("-" for standard input) through the same path as any import: numeros.bak keeps the
// former archive. A bad row refuses the file and changes nothing.
Importacion importaCsv(AppState& state, const QString& origen);

}  // namespace archivo
