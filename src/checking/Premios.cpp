/*
 * Holds the prize rules shared by the checking code. It maps tints to RGB triples and categories
 * to colours and prize texts. It counts, by binomial coefficients, the winning simple bets inside
 * a multiple bet. It decides whether a played draw may add to a peña's counters, and it adds to a
 * 16-bit counter without wrapping.
 */
#include "checking/Premios.h"

#include <cmath>

#include "data/Fechas.h"
#include "data/Juego.h"

Rgb rgbDe(Tinta tinta) {
    switch (tinta) {
        case Tinta::Normal: return {0, 0, 0};
        case Tinta::Rojo: return {255, 0, 0};
        case Tinta::Azul: return {0, 0, 255};
        case Tinta::Rosa: return {255, 128, 255};
        case Tinta::Verde: return {0, 192, 0};
        case Tinta::Granate: return {128, 0, 0};
        case Tinta::VerdeOscuro: return {0, 128, 0};
        case Tinta::Gris: return {128, 128, 128};
    }
    // Reached only for a value outside the enum's cases; it gives black.
    return {0, 0, 0};
}

namespace premios {

// Bands: 1–3 red, 4–6 blue, 7–9 pink, 10–13 green; any other number is Normal.
Tinta tintaCategoria(int categoria) {
    if (categoria >= 1 && categoria <= 3) {
        return Tinta::Rojo;
    }
    if (categoria >= 4 && categoria <= 6) {
        return Tinta::Azul;
    }
    if (categoria >= 7 && categoria <= 9) {
        return Tinta::Rosa;
    }
    if (categoria >= 10 && categoria <= 13) {
        return Tinta::Verde;
    }
    return Tinta::Normal;
}

QString lineaPremio(int categoria) {
    if (categoria < 1 || categoria > 13) {
        return {};
    }
    // Category 1 is element 0 of kCategorias; the range check above keeps the index inside the
    // table.
    const Categoria c = kCategorias[categoria - 1];
    // The two lowest categories read "estrella." whatever the stars hit.
    const char* sufijo = categoria >= 12 ? " estrella." : " estrellas.";
    return QStringLiteral("¡¡ Premio !! Hay %1 + %2").arg(c.numeros).arg(c.estrellas) +
           QLatin1String(sufijo);
}

QString textoCategoria(int categoria) {
    if (categoria < 1 || categoria > 13) {
        return {};
    }
    const Categoria c = kCategorias[categoria - 1];
    return QStringLiteral(" apuestas de %1+%2").arg(c.numeros).arg(c.estrellas);
}

QString lineaMultiple(int cuenta, int categoria) {
    // An out-of-range category makes textoCategoria empty, so lineaMultiple(3, 0) ends at "¡¡
    // Premio !! Hay 3".
    return QStringLiteral("¡¡ Premio !! Hay ") + QString::number(cuenta) +
           textoCategoria(categoria);
}

qint64 apuestasCon(int numeros, int estrellas, int h, int s, int k, int j) {
    using juego::binomial;
    // Picks k of the h hit numbers, 5-k of the numeros-h missed ones, j of the s hit stars and 2-j
    // of the missed stars. Example: 6 numbers and 2 stars, hit 5+2: k=5, j=2 gives 1·1·1·1 = 1,
    // and k=4, j=2 gives 5·1·1·1 = 5.
    return binomial(h, k) * binomial(numeros - h, 5 - k) * binomial(s, j) *
           binomial(estrellas - s, 2 - j);
}

Ganadoras tablaMultiple(int codigo, int h, int s) {
    Ganadoras g{};
    // An invalid code or a non-winning hit pair leaves all 13 entries zero.
    if (!multiple::codigoValido(codigo) || categoriaDe(h, s) == 0) {
        return g;
    }
    const int n = multiple::numerosDe(codigo);
    const int e = multiple::estrellasDe(codigo);
    // Each of the 13 categories gets its own count from the bet's number and star sizes.
    for (int c = 0; c < 13; ++c) {
        g[c] = static_cast<int>(
            apuestasCon(n, e, h, s, kCategorias[c].numeros, kCategorias[c].estrellas));
    }
    return g;
}

}  // namespace premios

bool cuentaSorteo(const Pena& pena, double fechaSorteo) {
    using fechas::diaEntero;
    using fechas::esFecha;
    // A draw date or creation date that cannot be read means the draw is never counted.
    if (!esFecha(fechaSorteo) || !esFecha(pena.fecha)) {
        return false;
    }
    const qint64 dia = diaEntero(fechaSorteo);
    // Example: counted up to day 100, created day 90. A draw of day 101 counts. A draw of day 100
    // does not, because it was already counted. A draw of day 89 does not, because it is before
    // creation.
    const bool nuevo = !esFecha(pena.fechacontada) || diaEntero(pena.fechacontada) < dia;
    return nuevo && diaEntero(pena.fecha) <= dia;
}

qint16 sumaSaturada(qint16 contador, int cuenta) {
    const int suma = static_cast<int>(contador) + cuenta;
    // Clamped only from above: 32760 + 10 gives 32767.
    return static_cast<qint16>(std::min(suma, 32767));
}
