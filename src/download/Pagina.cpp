#include "download/Pagina.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "data/Texto1252.h"

namespace {

using Tabla = std::array<char, 256>;

const Tabla& tablaMayusculas() {
    static const Tabla tabla = [] {
        Tabla t{};
        for (int b = 0; b < 256; ++b) {
            const char c = static_cast<char>(b);
            const QString s = texto1252::decode(&c, 1);
            const QByteArray up = texto1252::encode(QString(texto1252::toUpperAnsi(s.at(0))));
            // A letter whose capital the code page cannot hold keeps its own byte.
            t[b] = up == "?" && c != '?' ? c : up.at(0);
        }
        return t;
    }();
    return tabla;
}

inline char up(const Tabla& t, char c) {
    return t[static_cast<unsigned char>(c)];
}

// The window at `d` read in upper case equals `patron` (already in upper case).
bool igualMayusculas(const Tabla& t, const char* d, const QByteArray& patron) {
    for (qsizetype i = 0; i < patron.size(); ++i) {
        if (up(t, d[i]) != patron[i]) {
            return false;
        }
    }
    return true;
}

bool igualExacto(const char* d, const QByteArray& patron) {
    for (qsizetype i = 0; i < patron.size(); ++i) {
        if (d[i] != patron[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<QByteArray> Pagina::busca(const QByteArray& inicio, const QByteArray& fin) {
    noencontrado_ = 0;
    auto r = buscaEn(inicio, fin, false);
    if (noHallado_) {
        noencontrado_ = -1;
    }
    return r;
}

std::optional<QByteArray> Pagina::busca2(const QByteArray& inicio, const QByteArray& fin) {
    return buscaEn(inicio, fin, true);
}

std::optional<QByteArray> Pagina::buscaEn(const QByteArray& inicio, const QByteArray& fin,
                                          bool finSinMayusculas) {
    const Tabla& t = tablaMayusculas();
    noHallado_ = false;
    const qint64 n = datos_.size();
    const char* d = datos_.constData() - 1;  // d[p] is the byte at position p
    const QByteArray ini = pagina::mayusculas(inicio);
    const qint64 l1 = ini.size();

    // Finding the start text: the first read must fit in the page.
    qint64 p = pos_;
    if (p < 1 || l1 < 1 || p + l1 - 1 > n) {
        return std::nullopt;
    }
    const qint64 ultimo = n - l1;  // the last window that passes the end test
    const char primero = ini.at(0);
    for (; p <= ultimo; ++p) {
        if (up(t, d[p]) == primero && igualMayusculas(t, d + p, ini)) {
            break;
        }
    }
    if (p > ultimo) {
        // The end test fired at p; the cursor was already moved one further.
        pos_ = p + 1;
        noHallado_ = true;
        return QByteArray();
    }

    // Collecting up to the end text.
    const QByteArray finM = pagina::mayusculas(fin);
    const qint64 l2 = fin.size();
    const qint64 desde = p + l1;
    for (qint64 q = desde;; ++q) {
        if (l2 < 1 || q + l2 - 1 > n) {
            pos_ = q;
            return std::nullopt;
        }
        pos_ = q + 1;
        const bool esFin = finSinMayusculas ? igualExacto(d + q, fin) || igualExacto(d + q, finM)
                                            : igualMayusculas(t, d + q, finM);
        if (esFin || q + 1 == n) {
            return datos_.mid(desde - 1, q - desde);
        }
    }
}

namespace pagina {

char mayuscula(char c) {
    return up(tablaMayusculas(), c);
}

QByteArray mayusculas(const QByteArray& texto) {
    const Tabla& t = tablaMayusculas();
    QByteArray out(texto.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < texto.size(); ++i) {
        out[i] = up(t, texto[i]);
    }
    return out;
}

QByteArray raros(const QByteArray& texto) {
    QByteArray out;
    out.reserve(texto.size());
    for (char c : texto) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 33 && b <= 122) {
            out.append(c);
        }
    }
    return out;
}

std::optional<qint16> valor(const QByteArray& texto) {
    qsizetype i = 0;
    const qsizetype n = texto.size();
    auto blanco = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    auto digito = [](char c) { return c >= '0' && c <= '9'; };
    while (i < n && blanco(texto[i])) {
        ++i;
    }
    QByteArray numero;
    if (i < n && (texto[i] == '+' || texto[i] == '-')) {
        numero.append(texto[i++]);
    }
    bool cifras = false;
    while (i < n && digito(texto[i])) {
        numero.append(texto[i++]);
        cifras = true;
    }
    if (i < n && texto[i] == '.') {
        numero.append(texto[i++]);
        while (i < n && digito(texto[i])) {
            numero.append(texto[i++]);
            cifras = true;
        }
    }
    if (!cifras) {
        return qint16(0);
    }
    if (i < n && (texto[i] == 'e' || texto[i] == 'E')) {
        qsizetype j = i + 1;
        QByteArray exponente("e");
        if (j < n && (texto[j] == '+' || texto[j] == '-')) {
            exponente.append(texto[j++]);
        }
        if (j < n && digito(texto[j])) {
            while (j < n && digito(texto[j])) {
                exponente.append(texto[j++]);
            }
            numero.append(exponente);
        }
    }
    const double v = std::strtod(numero.constData(), nullptr);
    const double redondeado = std::nearbyint(v);  // ties to even, as the conversion does
    if (!std::isfinite(redondeado) || redondeado < -32768.0 || redondeado > 32767.0) {
        return std::nullopt;
    }
    return static_cast<qint16>(redondeado);
}

bool rutaSegura(const QByteArray& ruta) {
    if (ruta.isEmpty() || ruta.startsWith("//")) {
        return false;
    }
    for (char c : ruta) {
        const auto b = static_cast<unsigned char>(c);
        if (b <= 0x20 || b == 0x7F || c == '@' || c == '\\') {
            return false;
        }
    }
    // "name:" at the start would be read as a scheme.
    auto letra = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (letra(ruta[0])) {
        qsizetype j = 1;
        while (j < ruta.size() && (letra(ruta[j]) || (ruta[j] >= '0' && ruta[j] <= '9') ||
                                   ruta[j] == '+' || ruta[j] == '-' || ruta[j] == '.')) {
            ++j;
        }
        if (j < ruta.size() && ruta[j] == ':') {
            return false;
        }
    }
    return true;
}

}  // namespace pagina
