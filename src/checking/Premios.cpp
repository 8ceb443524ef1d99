#include "checking/Premios.h"

#include <cmath>

#include "data/Fechas.h"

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
    return {0, 0, 0};
}

namespace premios {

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
    return QStringLiteral("¡¡ Premio !! Hay ") + QString::number(cuenta) +
           textoCategoria(categoria);
}

qint64 binomial(int a, int b) {
    if (b < 0 || a < 0 || b > a) {
        return 0;
    }
    qint64 r = 1;
    for (int i = 1; i <= b; ++i) {
        r = r * (a - b + i) / i;
    }
    return r;
}

qint64 apuestasCon(int numeros, int estrellas, int h, int s, int k, int j) {
    return binomial(h, k) * binomial(numeros - h, 5 - k) * binomial(s, j) *
           binomial(estrellas - s, 2 - j);
}

Ganadoras tablaMultiple(int codigo, int h, int s) {
    Ganadoras g{};
    if (!multiple::codigoValido(codigo) || categoriaDe(h, s) == 0) {
        return g;
    }
    const int n = multiple::numerosDe(codigo);
    const int e = multiple::estrellasDe(codigo);
    for (int c = 0; c < 13; ++c) {
        g[c] = static_cast<int>(
            apuestasCon(n, e, h, s, kCategorias[c].numeros, kCategorias[c].estrellas));
    }
    return g;
}

}  // namespace premios

namespace {
double diaEntero(double fecha) {
    return std::floor(fecha);
}
}  // namespace

bool juegaSorteo(const Pena& pena, quint8 dias, double fechaSorteo, bool historico) {
    if (!historico && diaEntero(fechaSorteo) < diaEntero(pena.fecha)) {
        return false;
    }
    return (dias & bitDelDia(fechaSorteo)) != 0;
}

bool juegaSorteo(const Pena& pena, double fechaSorteo, bool historico) {
    return juegaSorteo(pena, diasDeJuego(pena), fechaSorteo, historico);
}

bool cuentaSorteo(const Pena& pena, double fechaSorteo) {
    return diaEntero(pena.fechacontada) < diaEntero(fechaSorteo) &&
           diaEntero(pena.fecha) <= diaEntero(fechaSorteo);
}

qint16 sumaSaturada(qint16 contador, int cuenta) {
    const int suma = static_cast<int>(contador) + cuenta;
    return static_cast<qint16>(std::min(suma, 32767));
}

quint8 diasDeJuego(const Pena& pena) {
    const QString dias = pena.diasTexto().trimmed();
    if (dias == QLatin1String("Todos")) {
        return 0xFF;
    }
    quint8 mask = 0;
    // Monday 2024-01-01 .. Sunday 2024-01-07 give the seven names.
    for (int d = 1; d <= 7; ++d) {
        if (dias == fechas::diasemana(QDate(2024, 1, d))) {
            mask |= static_cast<quint8>(1u << d);
        }
    }
    return mask;
}

quint8 bitDelDia(double fechaSorteo) {
    const QDate d = fechas::fromDia(fechaSorteo);
    return d.isValid() ? static_cast<quint8>(1u << d.dayOfWeek()) : 1;
}
