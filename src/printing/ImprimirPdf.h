#pragma once

#include <optional>

#include <QString>
#include <QTextStream>

#include "data/AppState.h"
#include "printing/Boletos.h"

// Printing a peña's tickets to a PDF file without a window (the command line).
namespace impresion {

struct PeticionPdf {
    int registro = 0;  // record of apuestas.dat, 1 the first
    QString fichero;   // where the PDF goes (absolute, or relative to the current folder)
    Papel papel = Papel::Normal;
    // This run's corrections of official paper; the stored ones where not given.
    std::optional<double> x;
    std::optional<double> y;
};

// Writes `maqueta` as an A4 PDF whose page origin is the sheet's corner (a file has no
// unprintable margin). The file is replaced only once it is complete; on failure nothing is
// left behind and `error` says why, in Spanish.
bool escribePdf(const Maqueta& maqueta, const QString& fichero, const QString& titulo,
                QString* error);

// Lays out the peña of record `p.registro` exactly as the printing window does and writes
// the PDF. Returns 0, or 1 with a Spanish message on `err` when the record does not exist or
// is damaged or the file cannot be written.
int ejecutaImprimirPdf(AppState& state, const PeticionPdf& p, QTextStream& err);

}  // namespace impresion
