#pragma once

#include <QString>

#include "printing/Boletos.h"

// The X and Y corrections of official paper persist in "impresora.ini" in the data folder:
//
//   [Impresora]
//   correccionx=12.5
//   correcciony=20
//
// (millimetres, decimal point). A missing file, key or unreadable value reads as 0.
namespace impresion {

inline constexpr char kFicheroAjustes[] = "impresora.ini";

// `ruta` is the data folder, ending in "/".
Correcciones leeCorrecciones(const QString& ruta);
// Writes both corrections; false, with `error` in Spanish, when the file could not be written.
bool guardaCorrecciones(const QString& ruta, Correcciones c, QString* error = nullptr);

// What a correction box holds.
enum class Entrada {
    Numero,      // a number: `valor` holds it
    Vacia,       // nothing typed
    Incompleta,  // on the way to a number: a lone sign or decimal separator
    NoNumero,    // anything else
};
// Reads the text of a correction box: a decimal number with comma or point, optional sign.
Entrada leeCorreccion(const QString& texto, double* valor);
// A correction as the boxes show it: Spanish decimal comma, no trailing zeros ("12,5", "0").
QString textoCorreccion(double valor);

}  // namespace impresion
