/*
 * Turns peña records and draw records into what the peña manager shows: the list rows with the sum
 * of every counter, one peña's bets, counters and share of hits, and the left panel's totals.
 * Every percentage passes through porcentaje, so the list, the detail and the totals round alike.
 * eliminaPena rewrites the peña file without one record.
 */
#include "penas/Penas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <QtEndian>

#include "data/Fechas.h"
#include "data/Juego.h"

namespace penas {

namespace {

// The draw's date is a little-endian double at byte 14 of its record; memcpy moves the bits into a
// double without breaking aliasing rules.
double fechaDe(const char* sorteo) {
    const quint64 bits = qFromLittleEndian<quint64>(sorteo + 14);
    double v;
    std::memcpy(&v, &bits, 8);
    return v;
}

}  // namespace

int cuantos(int codigo) {
    if (!multiple::codigoValido(codigo)) {
        return 0;
    }
    // With numerosDe giving 6 and estrellasDe giving 3, this is C(6,5) = 6 times C(3,2) = 3, so 18
    // simple bets.
    return static_cast<int>(juego::binomial(multiple::numerosDe(codigo), 5) *
                            juego::binomial(multiple::estrellasDe(codigo), 2));
}

QString porcentaje(float valor) {
    // nearbyint rounds halves to even in the default rounding mode.
    const double decimas = std::nearbyint(static_cast<double>(valor) * 10.0);
    const qint64 d = static_cast<qint64>(decimas);
    // Whole tenths drop the decimal: 25 gives 250, which is shown as "25".
    if (d % 10 == 0) {
        return QString::number(d / 10);
    }
    const qint64 entero = d / 10;
    const qint64 resto = std::abs(d % 10);
    // Division truncates toward zero, so -0.4 gives d = -4 and entero = 0, which loses the sign;
    // it is added back to give "-0,4". For -12.5 the sign stays in entero: "-12,5".
    const QString signo = (d < 0 && entero == 0) ? QStringLiteral("-") : QString();
    return QStringLiteral("%1%2,%3").arg(signo).arg(entero).arg(resto);
}

QString textoNumeros(const Pena& pena, int apuesta) {
    QStringList partes;
    for (int j = 1; j <= pena.numerosPorApuesta(); ++j) {
        // A field width of 2 pads single digits with a leading space, so 3 shows as " 3".
        partes << QStringLiteral("%1").arg(pena.numero(j, apuesta), 2);
    }
    return partes.join(QLatin1Char('-'));
}

QString textoEstrellas(const Pena& pena, int apuesta) {
    QStringList partes;
    for (int j = 1; j <= pena.estrellasPorApuesta(); ++j) {
        partes << QString::number(pena.estrella(j, apuesta));
    }
    return partes.join(QLatin1Char('-'));
}

int alturaListas(int filas) {
    // Each row takes 225 twips, less 200 past 8 rows and 200 more past 21: 10 rows give 2050 and
    // 22 rows give 4550.
    int alto = filas * 225;
    if (filas > 8) {
        alto -= 200;
    }
    if (filas > 21) {
        alto -= 200;
    }
    return alto;
}

Totales totales(bool vacio, qint64 aciertos, int sorteosjugados) {
    Totales t;
    if (vacio) {
        t.sinPenas = true;
        t.sumaAciertos = QStringLiteral("0");
        t.efectividad = QStringLiteral("¡Nunca has acertado nada!");
        t.grafico = DatosGrafico{QStringLiteral(" "), 1, 0};
        return t;
    }
    const qint64 h = aciertos;
    const qint64 d = sorteosjugados;
    qint64 resto;
    float p;
    // Example: 5 hits in 20 draws give 25 % and a rest of 15.
    if (h < d) {
        resto = d - h;
        // Counters below zero come only from a damaged file; they make no negative share.
        p = std::clamp(100.0f * static_cast<float>(h) / static_cast<float>(d), 0.0f, 100.0f);
    } else if (h != 0) {
        resto = 0;
        p = 100.0f;
    } else {
        resto = 1;
        p = 0.0f;
        t.sinSorteos = true;
    }
    t.sumaAciertos = QString::number(h);
    t.efectividad = porcentaje(p) + QStringLiteral("% de efectividad en premios");
    t.sorteos = QStringLiteral("en %1 sorteos").arg(d);
    t.grafico = DatosGrafico{QStringLiteral(" "), resto, h};
    return t;
}

Lista leeLista(PenaFile& fichero) {
    Lista lista;
    std::vector<Pena> todas;
    fichero.readAll(todas);
    lista.filas.reserve(static_cast<qsizetype>(todas.size()));
    for (const Pena& p : todas) {
        FilaPena fila;
        fila.nombre = p.nombreTexto();
        // Codes above 99 are multiple-bet modes and stand for cuantos() simple bets; lower values
        // are the bet count itself.
        fila.apuestas = p.apuestas > 99 ? cuantos(p.apuestas) : p.apuestas;
        fila.fecha = p.fecha;
        fila.dias = p.diasTexto();
        lista.filas.append(fila);
        for (qint16 a : p.aciertos) {
            lista.sumaAciertos += a;
        }
    }
    return lista;
}

Detalle detalle(const Pena& pena, const QByteArray& sorteos) {
    Detalle d;
    d.multiple = pena.esMultiple();
    d.filas = pena.filas();
    d.alturaTwips = alturaListas(d.filas);
    for (int b = 1; b <= d.filas; ++b) {
        d.numeros << textoNumeros(pena, b);
        d.estrellas << textoEstrellas(pena, b);
    }
    int h = 0;
    // Counters are shown in reverse order: counter 0 goes to contadores[12] and counter 12 to
    // contadores[0].
    for (int c = 0; c < 13; ++c) {
        d.contadores[12 - c] = QString::number(pena.aciertos[c]);
        h += pena.aciertos[c];
    }
    d.grafico.aciertos = h;
    d.sorteosParticipados = QStringLiteral("0");

    // Only whole records count; the trailing bytes of a partial record are ignored.
    const qsizetype n = sorteos.size() / Sorteo::kTamano;
    // With no draw on file, the hits alone decide the text: "100 %" if there are any, else "-".
    if (n == 0) {
        d.grafico.resto = 0;
        d.efectividad = h != 0 ? QStringLiteral("100 %") : QStringLiteral("-");
        return d;
    }
    // The weekdays are the same for every draw: work them out once.
    const quint8 dias = diasDeJuego(pena);
    int jugados = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const double fecha = fechaDe(sorteos.constData() + i * Sorteo::kTamano);
        if (juegaSorteo(pena, dias, fecha, false)) {
            ++jugados;
        }
    }
    const float r =
        jugados > 0 ? 100.0f * static_cast<float>(h) / static_cast<float>(jugados) : 0.0f;
    d.sorteosParticipados = QString::number(jugados);
    d.efectividad = porcentaje(r) + QStringLiteral(" %");
    // Example: 3 hits in 10 draws played give "30 %" and a rest of 7; more hits than draws leave a
    // rest of 0.
    d.grafico.resto = std::max(0, jugados - h);
    return d;
}

Detalle detalleVacio() {
    Detalle d;
    d.efectividad = QStringLiteral("-");
    d.sorteosParticipados = QStringLiteral("-");
    d.contadores.fill(QStringLiteral("0"));
    return d;
}

bool eliminaPena(PenaFile& fichero, int k, const QString& tempPath, QString* error) {
    const QByteArray todo = fichero.readAll();
    const qsizetype n = todo.size() / Pena::kTamano;
    // A short read must never become a shorter file.
    if (n != fichero.count()) {
        if (error) {
            *error = fichero.errorString();
        }
        return false;
    }
    // k counts from 1 and must name an existing record.
    if (k < 1 || k > n) {
        if (error) {
            *error = QStringLiteral("La peña %1 no existe.").arg(k);
        }
        return false;
    }
    QByteArray resto = todo;
    // The offset is computed in qsizetype: for k = 3 the removed bytes start at 2 x kTamano.
    resto.remove(qsizetype(k - 1) * Pena::kTamano, Pena::kTamano);
    if (!fichero.replace(resto, tempPath)) {
        if (error) {
            *error = fichero.errorString();
        }
        return false;
    }
    return true;
}

}  // namespace penas
