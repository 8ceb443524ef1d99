#pragma once

#include <array>
#include <cstdint>

#include <QByteArray>
#include <QString>

// The two record formats of the data files, little-endian and without padding.

// One draw: five numbers (1..50, ascending), two stars (ascending, in the range of the game of
// its date: juego::estrellaMaxima) and the date.
struct Sorteo {
    static constexpr int kTamano = 22;

    // Positions 1..5 are numbers, 6..7 stars; index 0 is position 1.
    std::array<qint16, 7> numeros{};
    double fecha = 0;  // day number; 0 means "no draw"

    qint16 numero(int i) const { return numeros[i - 1]; }    // i = 1..5
    qint16 estrella(int j) const { return numeros[4 + j]; }  // j = 1..2

    // Every number and star in the range of the game of its date.
    bool valoresValidos() const;

    QByteArray toBytes() const;
    static Sorteo fromBytes(const char* data);  // reads kTamano bytes

    bool operator==(const Sorteo&) const = default;
};

// Prize categories 1..13 in the lottery's order: numbers hit + stars hit.
struct Categoria {
    int numeros;
    int estrellas;
};
inline constexpr std::array<Categoria, 13> kCategorias = {{
    {5, 2},
    {5, 1},
    {5, 0},
    {4, 2},
    {4, 1},
    {4, 0},
    {3, 2},
    {2, 2},
    {3, 1},
    {3, 0},
    {1, 2},
    {2, 1},
    {2, 0},
}};
// The category (1..13) won by `numeros` + `estrellas` hit, or 0 for no prize.
int categoriaDe(int numeros, int estrellas);

// One peña: up to 24 simple bets or one multiple bet, with its hit counters.
struct Pena {
    static constexpr int kTamano = 799;
    static constexpr int kMaxApuestas = 24;
    static constexpr int kLargoNombre = 20;
    static constexpr int kLargoDias = 15;

    std::array<char, kLargoNombre> nombre{};  // Windows-1252, space-filled
    qint16 numeros[kMaxApuestas][10]{};       // [bet - 1][slot - 1]
    qint16 estrellas[kMaxApuestas][5]{};      // [bet - 1][slot - 1]
    std::array<qint16, 13> aciertos{};        // [category - 1]
    std::array<char, kLargoDias> dias{};      // "Martes", "Viernes" or "Todos"
    qint16 apuestas = 0;                      // 1..24, or 100 + 10 N + S
    double fecha = 0;                         // creation day
    double fechacontada = 0;                  // newest draw already counted

    // 1-based accessors in the file's own terms.
    qint16& numero(int slot, int apuesta) { return numeros[apuesta - 1][slot - 1]; }
    qint16 numero(int slot, int apuesta) const { return numeros[apuesta - 1][slot - 1]; }
    qint16& estrella(int slot, int apuesta) { return estrellas[apuesta - 1][slot - 1]; }
    qint16 estrella(int slot, int apuesta) const { return estrellas[apuesta - 1][slot - 1]; }

    QString nombreTexto() const;  // as stored, trailing spaces included
    QString diasTexto() const;    // as stored, trailing spaces included
    void setNombre(const QString& text);
    void setDias(const QString& text);

    bool esMultiple() const { return apuestas > 100; }
    // Numbers and stars per bet: 5 and 2 for simple peñas, else from the multiple code.
    int numerosPorApuesta() const;
    int estrellasPorApuesta() const;
    // Bets stored: `apuestas` for simple peñas, 1 for a multiple one.
    int filas() const { return esMultiple() ? 1 : apuestas; }

    // `apuestas` is 1..24 or a valid multiple code, and every number and star in use is in
    // range. A record failing this is not a peña this program wrote.
    bool valida() const;

    QByteArray toBytes() const;
    static Pena fromBytes(const char* data);  // reads kTamano bytes

    bool operator==(const Pena& o) const { return toBytes() == o.toBytes(); }
};

namespace multiple {
// True for the 23 codes 153..205 (N 5..10, S 2..5, except 5 + 2).
bool codigoValido(int codigo);
inline int numerosDe(int codigo) {
    return (codigo - 100) / 10;
}
inline int estrellasDe(int codigo) {
    return codigo - 100 - 10 * numerosDe(codigo);
}
}  // namespace multiple

// Whether a peña plays a draw: the one rule that the check, the General summary and the peña
// detail share.
//
// - Days: the peña plays on the weekday of the draw when its `dias`, trimmed, is "Todos" or
//   the Spanish weekday name of the draw date. A draw whose date cannot be read falls on no
//   weekday, so only "Todos" plays it.
// - Creation: unless `historico` ("Histórico" ticked), a draw dated before the peña's
//   creation is not played. Dates are compared as whole days, the time of day of either
//   ignored, so a draw on the creation day is played. When either date cannot be read the
//   draw is not taken to be before the creation.
bool juegaSorteo(const Pena& pena, double fechaSorteo, bool historico);

// The same rule with the peña's days worked out once (diasDeJuego()), for long walks.
bool juegaSorteo(const Pena& pena, quint8 dias, double fechaSorteo, bool historico);
// The weekdays a peña plays as bits, Qt's 1 = Monday .. 7 = Sunday; bit 0 stands for a draw
// without a readable date, which only "Todos" plays.
quint8 diasDeJuego(const Pena& pena);
// The bit of diasDeJuego() a draw date falls on.
quint8 bitDelDia(double fechaSorteo);
// The weekday half of the rule: the draw falls on one of the peña's days.
bool juegaElDia(const Pena& pena, double fechaSorteo);
// The creation half: the draw's day is earlier than the peña's creation day.
bool anteriorALaCreacion(const Pena& pena, double fechaSorteo);
