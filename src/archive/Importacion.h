#pragma once

#include <QByteArray>
#include <QString>

#include "data/AppState.h"
#include "data/Registros.h"

// Bringing a whole draw history into the archive, from a numeros.dat made elsewhere or from
// CSV. Every record is checked before anything on disk changes; the former archive is kept
// as numeros.bak byte for byte, and numeros.dat is then replaced through numeros.tmp.
namespace archivo {

// Why `s` cannot be a stored draw following `anterior` (null for the first), in Spanish
// without a capital or a final stop ("el número 51 está fuera de 1..50"); empty when it can.
// The date must be after 1899 and a Tuesday or Friday, later than the previous draw's; the
// numbers in range and distinct; the stars in range for the draw's date and distinct.
QString motivoSorteoInvalido(const Sorteo& s, const Sorteo* anterior);

// Checks every record of `registros` (whole records, oldest first). Returns the Spanish
// reason of the first failure, with its record number, or an empty text.
QString validaRegistros(const QByteArray& registros);

struct Importacion {
    enum class Estado {
        Hecha,         // the archive now holds the new draws; numeros.bak the former ones
        Rechazada,     // the draws are not valid: nothing changed
        MismoArchivo,  // the file chosen is the archive itself: nothing changed
        Fallida,       // a file operation failed: the archive is as it was
    };
    Estado estado = Estado::Fallida;
    int sorteos = 0;
    // Why it was refused or failed.
    QString detalle;
    // For a failure, the error number shown to the user (53, 61, 70, 75...).
    int numeroError = 0;
};

// The user-facing error number for a system error code (errno).
int numeroDeError(int errnoValue);

// Replaces the archive by `registros`, already checked: numeros.bak := the current
// numeros.dat byte for byte (written whole before the archive is touched), then numeros.dat
// is replaced through numeros.tmp and reopened.
Importacion reemplazaArchivo(AppState& state, const QByteArray& registros);

// "Añadir todos los sorteos": imports the numeros.dat at `elegido`.
Importacion importaDat(AppState& state, const QString& elegido);

// The texts the user reads about an import of a numeros.dat.
QString textoRechazo(const Importacion& r);
QString textoFallo(const Importacion& r);

// True when `a` and `b` name the same file on disk (links included).
bool mismoFichero(const QString& a, const QString& b);

// Reads at most `tope` bytes of `ruta` ("-" for standard input). False, with `error` and
// `sistema` (errno), when it cannot be read or is larger.
bool leeFichero(const QString& ruta, qint64 tope, QByteArray* datos, QString* error,
                int* sistema = nullptr);

}  // namespace archivo
