/*
 * Encodes draws and peñas into the little-endian byte layouts of the data files and back, checks
 * that a record holds values in range, and decides whether a peña plays a draw. The play rule
 * joins two tests: the weekday mask from diasDeJuego() is matched against bitDelDia() of the draw,
 * and, unless historico, the whole-day creation test of anteriorALaCreacion() is applied. The
 * second juegaSorteo() takes the mask ready-made, so a caller walking many draws can work it out
 * once per peña.
 */
#include "data/Registros.h"

#include <cstring>

#include <QtEndian>

#include "data/Fechas.h"
#include "data/Juego.h"
#include "data/Texto1252.h"

namespace {

void put16(char* p, qint16 v) {
    qToLittleEndian<qint16>(v, p);
}
qint16 get16(const char* p) {
    return qFromLittleEndian<qint16>(p);
}
void putDouble(char* p, double v) {
    quint64 bits;
    std::memcpy(&bits, &v, 8);
    qToLittleEndian<quint64>(bits, p);
}
double getDouble(const char* p) {
    const quint64 bits = qFromLittleEndian<quint64>(p);
    double v;
    std::memcpy(&v, &bits, 8);
    return v;
}

}  // namespace

bool Sorteo::valoresValidos() const {
    for (int i = 0; i < 5; ++i) {
        if (!juego::numeroValido(numeros[i])) {
            return false;
        }
    }
    return juego::estrellaValida(numeros[5], fecha) && juego::estrellaValida(numeros[6], fecha);
}

QByteArray Sorteo::toBytes() const {
    QByteArray out(kTamano, '\0');
    char* p = out.data();
    for (int i = 0; i < 7; ++i) {
        put16(p + 2 * i, numeros[i]);
    }
    // Seven 16-bit values fill bytes 0..13, so the date starts at byte 14 and ends at byte 21 of
    // the 22.
    putDouble(p + 14, fecha);
    return out;
}

Sorteo Sorteo::fromBytes(const char* data) {
    Sorteo s;
    for (int i = 0; i < 7; ++i) {
        s.numeros[i] = get16(data + 2 * i);
    }
    s.fecha = getDouble(data + 14);
    return s;
}

int categoriaDe(int numeros, int estrellas) {
    for (int k = 0; k < 13; ++k) {
        if (kCategorias[k].numeros == numeros && kCategorias[k].estrellas == estrellas) {
            // Categories are 1-based and the first match wins: 2 numbers and 2 stars match index
            // 7, which is category 8.
            return k + 1;
        }
    }
    return 0;
}

QString Pena::nombreTexto() const {
    return texto1252::decode(nombre.data(), kLargoNombre);
}
QString Pena::diasTexto() const {
    return texto1252::decode(dias.data(), kLargoDias);
}
void Pena::setNombre(const QString& text) {
    texto1252::toField(text, nombre.data(), kLargoNombre);
}
void Pena::setDias(const QString& text) {
    texto1252::toField(text, dias.data(), kLargoDias);
}

int Pena::numerosPorApuesta() const {
    return esMultiple() ? multiple::numerosDe(apuestas) : 5;
}
int Pena::estrellasPorApuesta() const {
    return esMultiple() ? multiple::estrellasDe(apuestas) : 2;
}

bool Pena::valida() const {
    // A multiple peña passes only with a code that codigoValido accepts; for 173, the loops then
    // check 7 numbers and 3 stars in its single row.
    if (!(apuestas >= 1 && apuestas <= kMaxApuestas) && !multiple::codigoValido(apuestas)) {
        return false;
    }
    const int n = numerosPorApuesta();
    const int s = estrellasPorApuesta();
    for (int b = 1; b <= filas(); ++b) {
        for (int j = 1; j <= n; ++j) {
            if (!juego::numeroValido(numero(j, b))) {
                return false;
            }
        }
        for (int j = 1; j <= s; ++j) {
            // Stars are judged by the peña's creation date, so star 12 is valid only in a peña
            // created on or after the twelve-star day.
            if (!juego::estrellaValida(estrella(j, b), fecha)) {
                return false;
            }
        }
    }
    return true;
}

QByteArray Pena::toBytes() const {
    QByteArray out(kTamano, '\0');
    char* p = out.data();
    std::memcpy(p, nombre.data(), kLargoNombre);
    for (int b = 0; b < kMaxApuestas; ++b) {
        for (int s = 0; s < 10; ++s) {
            // Numbers take 24 x 10 x 2 = 480 bytes at 20..499 and stars take 240 at 500..739; then
            // come the hits (26 bytes at 740..765), the days text (15 at 766..780), apuestas, and
            // the two dates up to byte 798.
            put16(p + 20 + 2 * (b * 10 + s), numeros[b][s]);
        }
        for (int s = 0; s < 5; ++s) {
            put16(p + 500 + 2 * (b * 5 + s), estrellas[b][s]);
        }
    }
    for (int k = 0; k < 13; ++k) {
        put16(p + 740 + 2 * k, aciertos[k]);
    }
    std::memcpy(p + 766, dias.data(), kLargoDias);
    put16(p + 781, apuestas);
    putDouble(p + 783, fecha);
    putDouble(p + 791, fechacontada);
    return out;
}

Pena Pena::fromBytes(const char* data) {
    Pena r;
    std::memcpy(r.nombre.data(), data, kLargoNombre);
    for (int b = 0; b < kMaxApuestas; ++b) {
        for (int s = 0; s < 10; ++s) {
            r.numeros[b][s] = get16(data + 20 + 2 * (b * 10 + s));
        }
        for (int s = 0; s < 5; ++s) {
            r.estrellas[b][s] = get16(data + 500 + 2 * (b * 5 + s));
        }
    }
    for (int k = 0; k < 13; ++k) {
        r.aciertos[k] = get16(data + 740 + 2 * k);
    }
    std::memcpy(r.dias.data(), data + 766, kLargoDias);
    r.apuestas = get16(data + 781);
    r.fecha = getDouble(data + 783);
    r.fechacontada = getDouble(data + 791);
    return r;
}

namespace multiple {
bool codigoValido(int codigo) {
    if (codigo <= 100) {
        return false;
    }
    const int n = numerosDe(codigo);
    const int s = estrellasDe(codigo);
    // 152 decodes to 5 numbers and 2 stars, which is a simple bet, and is refused; 206 gives 6
    // stars and is refused.
    return n >= 5 && n <= 10 && s >= 2 && s <= 5 && !(n == 5 && s == 2);
}
}  // namespace multiple

quint8 diasDeJuego(const Pena& pena) {
    const QString dias = pena.diasTexto().trimmed();
    if (dias == QLatin1String("Todos")) {
        return 0xFF;
    }
    quint8 mask = 0;
    // Monday 2024-01-01 .. Sunday 2024-01-07 give the seven names.
    for (int d = 1; d <= 7; ++d) {
        if (dias == fechas::diasemana(QDate(2024, 1, d))) {
            // Qt's dayOfWeek() is 1 for Monday, so "Lunes" sets bit 1 and "Domingo" bit 7; a text
            // naming no weekday leaves the mask at 0 and plays no draw.
            mask |= static_cast<quint8>(1u << d);
        }
    }
    return mask;
}

quint8 bitDelDia(double fechaSorteo) {
    const QDate d = fechas::fromDia(fechaSorteo);
    // A Tuesday draw gives 1 << 2 = 4; an unreadable date gives bit 0.
    return d.isValid() ? static_cast<quint8>(1u << d.dayOfWeek()) : 1;
}

bool juegaElDia(const Pena& pena, double fechaSorteo) {
    return (diasDeJuego(pena) & bitDelDia(fechaSorteo)) != 0;
}

bool anteriorALaCreacion(const Pena& pena, double fechaSorteo) {
    return fechas::esFecha(fechaSorteo) && fechas::esFecha(pena.fecha) &&
           fechas::diaEntero(fechaSorteo) < fechas::diaEntero(pena.fecha);
}

bool juegaSorteo(const Pena& pena, quint8 dias, double fechaSorteo, bool historico) {
    if (!historico && anteriorALaCreacion(pena, fechaSorteo)) {
        return false;
    }
    return (dias & bitDelDia(fechaSorteo)) != 0;
}

bool juegaSorteo(const Pena& pena, double fechaSorteo, bool historico) {
    return juegaSorteo(pena, diasDeJuego(pena), fechaSorteo, historico);
}
