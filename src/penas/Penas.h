#pragma once

#include <array>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "data/AppState.h"
#include "data/Registros.h"

// The figures of the peña manager: the list of peñas, the detail of one peña and the totals
// of the left panel. Everything here is computed from the data files; the windows only show it.
namespace penas {

// Simple bets a multiple-bet code stands for, C(N, 5) x C(S, 2); 0 for any other value,
// 5 numbers with 2 stars included.
int cuantos(int codigo);

// A percentage rounded to one decimal, halves to even, in the Spanish form without a
// trailing zero decimal: 25 -> "25", 33.33 -> "33,3", 6.25 -> "6,2".
QString porcentaje(float valor);

// Bet `apuesta` of a peña as the list boxes show it. Numbers take two characters each and
// are joined by "-" (" 3- 7-12-25-50"); stars are plain and joined by "-" ("2-10-11").
QString textoNumeros(const Pena& pena, int apuesta);
QString textoEstrellas(const Pena& pena, int apuesta);

// Height in twips of the two bet list boxes showing `filas` rows.
int alturaListas(int filas);

// The data set handed to a hit chart: a label (one space), the rest and the hits.
struct DatosGrafico {
    QString etiqueta = QStringLiteral(" ");
    qint64 resto = 0;
    qint64 aciertos = 0;
    bool operator==(const DatosGrafico&) const = default;
};

// The left panel's "Suma aciertos peñas:" box.
struct Totales {
    QString sumaAciertos;  // sum of every counter of every peña
    QString efectividad;   // "25% de efectividad en premios"
    QString sorteos;       // "en N sorteos", empty without peñas
    DatosGrafico grafico;
    // Nothing to draw a whole from: no peña, or no draw taken part in and no hit. The chart's
    // data then hold a made-up rest of 1.
    bool sinPenas = false;
    bool sinSorteos = false;
};
// `vacio`: the peña file holds no peña. `aciertos`: the sum of all counters, which 32 766
// peñas of 13 counters can take past 32 bits. `sorteosjugados`: draws in which at least one
// peña took part. The effectiveness stays within 0..100 %.
Totales totales(bool vacio, qint64 aciertos, int sorteosjugados);

// One row of the peña list.
struct FilaPena {
    QString nombre;    // as stored, 20 characters
    int apuestas = 0;  // simple bets it stands for
    double fecha = 0;
    QString dias;  // as stored, 15 characters
};

struct Lista {
    QList<FilaPena> filas;
    qint64 sumaAciertos = 0;
};
// Walks the whole peña file once. At most kMaxRegistros peñas are taken: nuevapena is 16-bit.
Lista leeLista(PenaFile& fichero);

// The detail of one peña.
struct Detalle {
    bool multiple = false;
    int filas = 0;
    int alturaTwips = 0;
    QStringList numeros;    // one row of List1 per bet
    QStringList estrellas;  // one row of List2 per bet
    // Texts of Label3(0..12): Label3(12 - c) holds the counter of category c + 1.
    std::array<QString, 13> contadores;
    QString efectividad;          // "30 %", or "-"
    QString sorteosParticipados;  // draws taken part in, or "-"
    DatosGrafico grafico;
};
// `sorteos`: every record of numeros.dat, as RecordFile::readAll() gives them. The peña must
// be valid (Pena::valida()). The draws taken part in follow juegaSorteo(), as the check.
Detalle detalle(const Pena& pena, const QByteArray& sorteos);
// The detail shown while the list reads "VACÍO".
Detalle detalleVacio();

// Removes record `k` from the peña file through the temporary file `tempPath` (written whole,
// flushed, then renamed over the data file). The other records are kept byte for byte.
// On failure the file is unchanged and `error` says why.
bool eliminaPena(PenaFile& fichero, int k, const QString& tempPath, QString* error);

}  // namespace penas
