#pragma once

#include <array>

#include <QString>

#include "data/Registros.h"

// The rules and tables that decide what a bet wins: which played draws reach the hit counters,
// the prize lines of the results views with their colours, and the winning simple bets inside
// a multiple bet. Which draws a peña plays is juegaSorteo() beside the Pena record.

// Fore colours of the results views, by meaning; Normal is the view's own text colour.
enum class Tinta : quint8 { Normal, Rojo, Azul, Rosa, Verde, Granate, VerdeOscuro, Gris };

struct Rgb {
    int r;
    int g;
    int b;
    bool operator==(const Rgb&) const = default;
};
// The RGB triple of a colour (Normal gives black, the views' default text colour).
Rgb rgbDe(Tinta tinta);

namespace premios {

// Colour of the prize lines of category 1..13.
Tinta tintaCategoria(int categoria);

// The prize line of a winning simple bet: "¡¡ Premio !! Hay 2 + 0 estrella.".
QString lineaPremio(int categoria);

// " apuestas de 2+0": what the prize lines of a multiple bet say after the count.
QString textoCategoria(int categoria);
// "¡¡ Premio !! Hay 3 apuestas de 2+0".
QString lineaMultiple(int cuenta, int categoria);

// The simple bets a multiple bet of `numeros` numbers and `estrellas` stars holds that hit
// exactly k numbers and j stars when the bet hit h numbers and s stars.
qint64 apuestasCon(int numeros, int estrellas, int h, int s, int k, int j);

// Winning simple bets by category (index 0 is category 1) inside the multiple bet `codigo`
// for h numbers and s stars hit. All zero for a code that is not one of the 23 valid ones
// and for a result that is not one of the 13 winning pairs.
using Ganadoras = std::array<int, 13>;
Ganadoras tablaMultiple(int codigo, int h, int s);

}  // namespace premios

// The wins of a played draw go into the counters only when the draw's date can be read, is
// later than `fechacontada` (one that cannot be read counts as none) and not earlier than the
// creation day: never twice, never before creation. Whole days, as juegaSorteo().
bool cuentaSorteo(const Pena& pena, double fechaSorteo);

// A hit counter plus `cuenta`, held at 32767 instead of wrapping round.
qint16 sumaSaturada(qint16 contador, int cuenta);
