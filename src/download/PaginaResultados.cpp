#include "download/PaginaResultados.h"

#include <QDate>

#include "archive/Importacion.h"
#include "data/Fechas.h"
#include "data/Juego.h"
#include "download/Pagina.h"

namespace {

constexpr int kMaxFechas = 50;
constexpr qint64 kMargenFinal = 3000;

// A search past the end of the page: the parse stops on its error path.
struct FueraDePagina {};

QByteArray lee(Pagina& pg, const QByteArray& inicio, const QByteArray& fin) {
    std::optional<QByteArray> r = pg.busca(inicio, fin);
    if (!r) {
        throw FueraDePagina{};
    }
    return *r;
}

// A whole number written in digits, blanks around it allowed; -1 otherwise.
int entero(const QByteArray& texto) {
    const QByteArray t = texto.trimmed();
    if (t.isEmpty() || t.size() > 6) {
        return -1;
    }
    int v = 0;
    for (char c : t) {
        if (c < '0' || c > '9') {
            return -1;
        }
        v = v * 10 + (c - '0');
    }
    return v;
}

}  // namespace

int numeroDeMes(const QByteArray& nombre) {
    static const char* const kEspanol[] = {"ENERO",      "FEBRERO", "MARZO",     "ABRIL",
                                           "MAYO",       "JUNIO",   "JULIO",     "AGOSTO",
                                           "SEPTIEMBRE", "OCTUBRE", "NOVIEMBRE", "DICIEMBRE"};
    static const char* const kIngles[] = {"JANUARY",   "FEBRUARY", "MARCH",    "APRIL",
                                          "MAY",       "JUNE",     "JULY",     "AUGUST",
                                          "SEPTEMBER", "OCTOBER",  "NOVEMBER", "DECEMBER"};
    const QByteArray m = pagina::mayusculas(nombre);
    for (int i = 0; i < 12; ++i) {
        if (m == kEspanol[i] || m == kIngles[i]) {
            return i + 1;
        }
    }
    return 0;
}

bool ordenanumeros(Sorteo& s) {
    bool marcado[juego::kMaxNumero + 1] = {};
    for (int i = 0; i < 5; ++i) {
        if (!juego::numeroValido(s.numeros[i])) {
            return false;
        }
        marcado[s.numeros[i]] = true;
    }
    int k = 0;
    for (int n = 1; n <= juego::kMaxNumero; ++n) {
        if (marcado[n]) {
            s.numeros[k++] = static_cast<qint16>(n);
        }
    }
    return true;
}

AnalisisResultados buscasorteos(const QByteArray& bytes, double corte) {
    AnalisisResultados r;
    Pagina pg(bytes);
    try {
        // End bound: where "while" follows the first "--".
        pg.ir(1);
        lee(pg, "--", "while");
        r.finDatos = pg.posicion();

        pg.ir(1);
        r.ingles = !lee(pg, "result ", "r").isEmpty();
        pg.ir(1);

        // Date pass.
        bool enlaceBuscado = false;
        double masAntigua = 0;  // the oldest date met so far on the page, 0 before the first
        bool pasadoElCorte = false;
        qint64 actual = 0;
        while (actual < r.finDatos - kMargenFinal) {
            QByteArray dia, mes;
            if (r.ingles) {
                lee(pg, "Result ", ",");
                mes = lee(pg, " ", " ");
                pg.ir(pg.posicion() - 1);
                dia = lee(pg, " ", ",");
            } else {
                lee(pg, "do del ", ";");
                dia = lee(pg, " ", " ");
                mes = lee(pg, " ", " ");
            }
            const int numeroMes = numeroDeMes(mes);
            const QByteArray anio = lee(pg, " ", "<");

            if (numeroMes == 0) {
                // A month outside the table: the draw's date is unknown. While the page is
                // still above the cut-off it may be a new draw, so it takes its place in the
                // list and is never stored.
                if (!pasadoElCorte) {
                    if (static_cast<int>(r.nuevos.size()) == kMaxFechas) {
                        throw FueraDePagina{};
                    }
                    r.nuevos.push_back(SorteoLeido{});
                }
            } else {
                const QDate fecha(entero(anio), numeroMes, entero(dia));
                if (!fecha.isValid() || fecha.year() < 1900) {
                    throw FueraDePagina{};
                }
                const double f = fechas::toDia(fecha);
                if (f >= corte) {
                    if (!enlaceBuscado) {
                        enlaceBuscado = true;
                        const QByteArray resto = lee(pg, anio + "/", "\"");
                        const QByteArray ruta = anio + "/" + resto;
                        r.rutasorteo = pagina::rutaSegura(ruta) ? ruta : QByteArray();
                        r.sorteoDelEnlace = f > corte ? static_cast<int>(r.nuevos.size()) : -1;
                    }
                    if (f > corte) {
                        if (static_cast<int>(r.nuevos.size()) == kMaxFechas) {
                            throw FueraDePagina{};
                        }
                        SorteoLeido s;
                        s.sorteo.fecha = f;
                        // The page goes from newest to oldest; a date out of that order
                        // cannot be put in its place in the archive.
                        s.valido = masAntigua == 0 || f < masAntigua;
                        r.nuevos.push_back(s);
                    } else {
                        pasadoElCorte = true;
                    }
                } else {
                    pasadoElCorte = true;
                }
                if (masAntigua == 0 || f < masAntigua) {
                    masAntigua = f;
                }
            }
            actual = pg.posicion();
        }

        // Number pass: the i-th combination of the page belongs to the i-th new date.
        pg.ir(1);
        for (SorteoLeido& s : r.nuevos) {
            lee(pg, "combi", "<");
            bool enRango = true;
            for (int k = 0; k < 7; ++k) {
                const std::optional<qint16> v = pagina::valor(lee(pg, "<li> ", "<"));
                enRango = enRango && v.has_value();
                s.sorteo.numeros[k] = v.value_or(0);
            }
            if (s.sorteo.numeros[5] > s.sorteo.numeros[6]) {
                std::swap(s.sorteo.numeros[5], s.sorteo.numeros[6]);
            }
            // Only what the archive accepts is stored: a draw with a number or star out of
            // range (a 0 included), repeated, or on a day without draws is kept out of it.
            s.valido = s.valido && enRango && s.sorteo.fecha != 0 &&
                       archivo::motivoSorteoInvalido(s.sorteo, nullptr).isEmpty();
            if (s.valido) {
                ordenanumeros(s.sorteo);
            }
        }
        r.noencontrado = pg.noencontrado();
    } catch (const FueraDePagina&) {
        r.error = true;
        r.noencontrado = pg.noencontrado();
    }
    return r;
}

std::vector<Sorteo> AnalisisResultados::guardables() const {
    std::vector<Sorteo> out;
    if (error) {
        return out;
    }
    for (auto it = nuevos.rbegin(); it != nuevos.rend() && it->valido; ++it) {
        out.push_back(it->sorteo);
    }
    return out;
}

QByteArray AnalisisResultados::enlaceDelMasNuevo() const {
    if (error || rutasorteo.isEmpty()) {
        return {};
    }
    const int guardados = static_cast<int>(guardables().size());
    const int masNuevo = guardados == 0 ? -1 : static_cast<int>(nuevos.size()) - guardados;
    return sorteoDelEnlace == masNuevo ? rutasorteo : QByteArray();
}
