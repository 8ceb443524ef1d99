#include "download/Pagina.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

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

// The bytes whose capital is `c` (at most two in this code page), found with memchr.
struct Primeros {
    char a;
    char b;
};

Primeros bytesQueDan(const Tabla& t, char c) {
    // Worked out once for every capital.
    static const std::array<Primeros, 256> pares = [&t] {
        std::array<Primeros, 256> out{};
        for (int c = 0; c < 256; ++c) {
            char encontrados[2] = {char(c), char(c)};
            int k = 0;
            for (int b = 0; b < 256 && k < 2; ++b) {
                if (static_cast<unsigned char>(t[b]) == c) {
                    encontrados[k++] = static_cast<char>(b);
                }
            }
            out[c] = Primeros{encontrados[0], encontrados[1]};
        }
        return out;
    }();
    return pares[static_cast<unsigned char>(c)];
}

// The next position, from a given one on, whose byte is one of two.
class Candidatos {
public:
    Candidatos(const char* d, qint64 n, Primeros p) : d_(d), n_(n), p_(p) {}

    // The first position >= desde holding either byte, or n + 1.
    qint64 siguiente(qint64 desde) {
        if (desde > n_) {
            return n_ + 1;
        }
        if (a_ < desde) {
            a_ = busca(p_.a, desde);
        }
        if (p_.a == p_.b) {
            return a_;
        }
        if (b_ < desde) {
            b_ = busca(p_.b, desde);
        }
        return std::min(a_, b_);
    }

private:
    qint64 busca(char c, qint64 desde) const {
        const void* r = std::memchr(d_ + desde, c, static_cast<size_t>(n_ - desde + 1));
        return r ? static_cast<const char*>(r) - d_ : n_ + 1;
    }

    const char* d_;
    qint64 n_;
    Primeros p_;
    qint64 a_ = -1;
    qint64 b_ = -1;
};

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
    const qint64 l2 = fin.size();

    // Finding the start text: the first read must fit in the page; then every window up to
    // the last one that passes the end test, one position at a time. Only the positions
    // whose first byte can start the text are compared.
    const qint64 p0 = pos_;
    if (p0 < 1 || l1 < 1 || l2 < 1 || p0 + l1 - 1 > n) {
        return std::nullopt;
    }
    const qint64 ultimo = n - l1;
    Candidatos inicios(d, n, bytesQueDan(t, ini.at(0)));
    qint64 p = inicios.siguiente(p0);
    while (p <= ultimo && !igualMayusculas(t, d + p, ini)) {
        p = inicios.siguiente(p + 1);
    }
    if (p > ultimo) {
        // The end test fired at the window after the last one; the cursor is one further.
        pos_ = ultimo + 2;
        noHallado_ = true;
        return QByteArray();
    }

    // Collecting up to the end text. Between two places where the end text could start,
    // only the read past the end (an error) and the stop before the last byte can happen.
    const QByteArray finM = pagina::mayusculas(fin);
    const Primeros primerosFin =
        finSinMayusculas ? Primeros{fin.at(0), finM.at(0)} : bytesQueDan(t, finM.at(0));
    Candidatos fines(d, n, primerosFin);
    const qint64 desde = p + l1;
    const qint64 error = std::max(desde, n - l2 + 2);  // the first read that passes the end
    const qint64 parada = n - 1 >= desde ? n - 1 : std::numeric_limits<qint64>::max();
    for (qint64 q = desde;;) {
        const qint64 c = fines.siguiente(q);
        const qint64 x = std::min({c, error, parada});
        if (x == error) {
            pos_ = x;
            return std::nullopt;
        }
        pos_ = x + 1;
        const bool esFin =
            x == c && (finSinMayusculas ? igualExacto(d + x, fin) || igualExacto(d + x, finM)
                                        : igualMayusculas(t, d + x, finM));
        if (esFin || x == parada) {
            return datos_.mid(desde - 1, x - desde);
        }
        q = x + 1;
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
