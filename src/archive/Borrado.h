#pragma once

#include <QString>

#include "data/AppState.h"

// Removing draws from the archive and resetting the peñas' counters. Every rewrite writes a
// temporary file whole, flushes it to disk and renames it over the data file; when any step
// fails the file is left as it was and `error` says why in Spanish.
namespace archivo {

// Empties the archive through numeros.tmp.
bool borraTodos(AppState& state, QString* error);

// Removes record k (1-based) from the archive through numeros.tmp, keeping the order of the
// rest. `esperado` is the draw the user chose: when record k holds another draw (the list no
// longer matches the file) nothing is removed. A numeros.tmp left behind by an earlier run
// is overwritten, never copied.
bool eliminaSorteo(AppState& state, int k, const Sorteo& esperado, QString* error);

// Every peña: counters 0, fechacontada 0, fecha `hoy`; names, bets, days and bet counts as
// they were. Rewrites apuestas.dat through apuestas.tmp.
bool reseteaPenas(AppState& state, double hoy, QString* error);

// Sets an invalid archive aside: numeros.dat becomes numeros.invalido beside it (replacing an
// older one) and an empty numeros.dat is opened in its place; sorteoactual loses its date.
// `destino` is the full path of the file set aside. On failure the archive stays as it was.
bool descartaArchivo(AppState& state, QString* destino, QString* error);

}  // namespace archivo
