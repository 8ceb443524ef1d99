#pragma once

#include <QString>
#include <QTextStream>

#include "data/AppState.h"

// The command-line CSV modes, without a window. `ruta` is already absolute ("-" stands for
// standard output or input). Each returns the exit status: 0 on success (a line on `out`
// saying what was done), else 1 with the Spanish reason on `err`. A failed write to standard
// output is a failure too.

// `brindel --exportar-csv FILE`
int ejecutaExportarCsv(AppState& state, const QString& ruta, QTextStream& out, QTextStream& err);
// `brindel --importar-csv FILE`
int ejecutaImportarCsv(AppState& state, const QString& ruta, QTextStream& out, QTextStream& err);
