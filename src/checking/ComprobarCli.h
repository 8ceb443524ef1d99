#pragma once

#include <QTextStream>

#include "data/AppState.h"

// `brindel --comprobar [N] [--historico] [--solo-premios]`: the check the General tab runs for
// the N newest draws (kept within 1..D), without the window. Counters are written to
// apuestas.dat as the window would write them. Prints "== SENCILLAS" and the rows of
// ListView2, then "== MULTIPLES" and the rows of Listview4 when a multiple peña exists; a row
// is its sub-item texts joined by tabs. Returns the exit status: 0, or 1 with a Spanish
// message on `err` when the data files are not open, a record cannot be read or written, or
// the output cannot be written.
int ejecutaComprobar(AppState& state, int n, bool historico, bool soloPremios, QTextStream& out,
                     QTextStream& err);
