/*
 * Checks the peñas' bets against the newest draws and renders the rows of a results view. Listado
 * keeps each row small and works out its texts and colours on request, from the peña and draw it
 * points to. A check pass runs compruebasencillas or compruebamultiples, which call empieza (and
 * through it lee), then walk the draws from newest to oldest. For each draw they handle the peñas
 * in file order through bloqueSencillo or bloqueMultiple, and at the oldest draw they call
 * alcanzaElMasNuevo. graba writes once, at the end. All of these share one Paso, which holds the
 * files as read, the growing counters and which records changed.
 */
#include "checking/Comprobacion.h"

#include <algorithm>
#include <unordered_set>

#include "data/Fechas.h"

namespace {

// Category by (numbers hit, stars hit), for the bounds a bet can reach.
struct TablaCategorias {
    // Filled once at static initialisation. Only h 0..5 and s 0..2 are filled; every other cell
    // stays 0.
    quint8 c[11][6]{};
    TablaCategorias() {
        for (int h = 0; h <= 5; ++h) {
            for (int s = 0; s <= 2; ++s) {
                c[h][s] = static_cast<quint8>(categoriaDe(h, s));
            }
        }
    }
    int operator()(int h, int s) const { return c[h][s]; }
};
const TablaCategorias kCategoria;

// The first five values of a draw are its numbers and the last two its stars.
bool esNumero(const Sorteo& s, qint16 x) {
    return x == s.numeros[0] || x == s.numeros[1] || x == s.numeros[2] || x == s.numeros[3] ||
           x == s.numeros[4];
}
bool esEstrella(const Sorteo& s, qint16 x) {
    return x == s.numeros[5] || x == s.numeros[6];
}

QString textoFecha(double fecha) {
    const QDate d = fechas::fromDia(fecha);
    return fechas::textoCorto(d) + QLatin1Char(' ') + fechas::diasemana(d);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Listado

int Listado::numeroSubitems(int fila) const {
    const Fila& f = filas[fila];
    switch (f.tipo) {
        case Fila::Vacia: return 0;
        // A bet row with no prize drops the last sub-item, its prize line. In the simple view that
        // leaves sub-items 1 to 7.
        case Fila::Apuesta: return f.categoria != 0 ? subitemLinea() : subitemLinea() - 1;
        default: return subitemLinea();
    }
}

QString Listado::texto(int fila, int subitem) const {
    if (subitem < 1 || subitem > numeroSubitems(fila)) {
        return {};
    }
    const Fila& f = filas[fila];
    const Pena& p = penas[f.pena];
    const bool linea = subitem == subitemLinea();
    switch (f.tipo) {
        case Fila::Cabecera: return linea ? QStringLiteral("PEÑA ") + p.nombreTexto() : QString();
        case Fila::Fecha: return linea ? textoFecha(sorteos[f.sorteo].fecha) : QString();
        case Fila::Continuacion:
            return linea ? premios::lineaMultiple(f.cuenta, f.categoria) : QString();
        case Fila::Apuesta: break;
        default: return {};
    }
    // Simple view: sub-items 1 to 5 are the numbers of bet f.apuesta, 6 and 7 its stars, and 8 the
    // prize line.
    if (vista == Vista::Sencillas) {
        if (subitem <= 5) {
            return QString::number(p.numero(subitem, f.apuesta));
        }
        if (subitem <= 7) {
            return QString::number(p.estrella(subitem - 5, f.apuesta));
        }
        return premios::lineaPremio(f.categoria);
    }
    if (linea) {
        return premios::lineaMultiple(f.cuenta, f.categoria);
    }
    // Multiple view: sub-items 1 to 10 hold the numbers and 11 to 15 the stars, blank past the
    // peña's counts. A peña with 7 numbers and 3 stars fills 1 to 7 and 11 to 13.
    if (subitem <= 10) {
        return subitem <= p.numerosPorApuesta() ? QString::number(p.numero(subitem, 1)) : QString();
    }
    return subitem - 10 <= p.estrellasPorApuesta() ? QString::number(p.estrella(subitem - 10, 1))
                                                   : QString();
}

Tinta Listado::tinta(int fila, int subitem) const {
    if (subitem < 1 || subitem > numeroSubitems(fila)) {
        return Tinta::Normal;
    }
    const Fila& f = filas[fila];
    const bool linea = subitem == subitemLinea();
    switch (f.tipo) {
        case Fila::Cabecera: return linea ? Tinta::Granate : Tinta::Normal;
        case Fila::Fecha: return linea ? Tinta::VerdeOscuro : Tinta::Normal;
        case Fila::Continuacion:
            return linea ? premios::tintaCategoria(f.categoria) : Tinta::Normal;
        case Fila::Apuesta: break;
        default: return Tinta::Normal;
    }
    if (linea) {
        return premios::tintaCategoria(f.categoria);
    }
    // Bit subitem - 1 matches how the blocks set marcas. Star slot 1 of a simple bet is bit 5,
    // which is sub-item 6.
    const bool acierto = (f.marcas >> (subitem - 1)) & 1;
    if (acierto) {
        return Tinta::Rojo;
    }
    // A star missed is grey; a number missed and the padding keep the view's colour.
    if (vista == Vista::Sencillas) {
        return subitem >= 6 ? Tinta::Gris : Tinta::Normal;
    }
    const Pena& p = penas[f.pena];
    return subitem > 10 && subitem - 10 <= p.estrellasPorApuesta() ? Tinta::Gris : Tinta::Normal;
}

QStringList Listado::subitems(int fila) const {
    QStringList out;
    const int n = numeroSubitems(fila);
    out.reserve(n);
    for (int i = 1; i <= n; ++i) {
        out.append(texto(fila, i));
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Comprobacion

struct Comprobacion::Paso {
    // State for a single pass, built by empieza and shared by every step until graba.
    Paso(Listado& v, const Controles& c, Parpadeo& pp) : vista(v), controles(c), parpadeo(pp) {}
    Listado& vista;
    const Controles& controles;
    Parpadeo& parpadeo;
    std::vector<Sorteo> sorteos;  // the whole archive, oldest first
    QByteArray original;          // apuestas.dat as read, for the rewrite
    std::vector<Pena> penas;      // every peña, with the counters as they grow
    std::vector<quint8> dias;     // diasDeJuego() of each peña
    std::vector<char> valida;     // Pena::valida() of each peña
    std::vector<char> cambiada;   // the record must be written back
    int n = 0;                    // draws in the pass, within 1..D
    double masNuevo = 0;          // the newest readable draw date of the pass, 0 for none
    std::vector<char> primera;    // per draw of the pass: no earlier one shares its day
    size_t filaApuesta = 0;       // the bet row of the multiple block being built
    int estrellasacertadas = 0;
    int penaactual = 0;  // index of the peña being handled
};

bool Comprobacion::lee(Paso& p) {
    if (!state_.numeros.readAll(p.sorteos)) {
        error_ = QStringLiteral(
                     "No se han podido comprobar las peñas: no se puede leer "
                     "el fichero de sorteos numeros.dat.\n%1")
                     .arg(state_.numeros.errorString());
        return false;
    }
    p.original = state_.apuestas.readAll();
    // Whole records only. If the count differs from what the file object reports, the file is
    // taken as unreadable.
    const qsizetype numPenas = p.original.size() / Pena::kTamano;
    if (numPenas != state_.apuestas.count()) {
        error_ = QStringLiteral(
                     "No se han podido comprobar las peñas: no se puede leer "
                     "el fichero de peñas apuestas.dat.\n%1")
                     .arg(state_.apuestas.errorString());
        return false;
    }
    p.penas.reserve(numPenas);
    for (qsizetype k = 0; k < numPenas; ++k) {
        p.penas.push_back(Pena::fromBytes(p.original.constData() + k * Pena::kTamano));
    }
    p.dias.resize(p.penas.size());
    p.valida.resize(p.penas.size());
    // Starts all clear: only a counter that really moves, or a fechacontada that is raised, marks
    // a record for writing.
    p.cambiada.assign(p.penas.size(), 0);
    for (size_t j = 0; j < p.penas.size(); ++j) {
        p.dias[j] = diasDeJuego(p.penas[j]);
        // A record this program cannot have written (a bet count or code out of range, a
        // number or star out of range) is neither shown, counted nor written over.
        p.valida[j] = p.penas[j].valida();
    }
    return true;
}

bool Comprobacion::empieza(Paso& p, int n) {
    error_.clear();
    if (!lee(p)) {
        return false;
    }
    const int d = static_cast<int>(p.sorteos.size());
    if (d > 0) {
        p.n = std::clamp(n, 1, d);
        // A snapshot taken before any counter grows, so the view shows the peñas as read.
        p.vista.penas = p.penas;
        p.vista.sorteos.reserve(p.n);
        // The newest date of the pass, and which draws are the first of their day: a draw
        // stored twice, or out of order, still counts once.
        std::unordered_set<qint64> vistos;
        p.primera.reserve(p.n);
        // Walks the same draws in the same order as the pass, newest first, so primera[si] belongs
        // to vista.sorteos[si]. With d 10 and n 3, entries 0, 1 and 2 are draws 10, 9 and 8. A
        // draw whose date cannot be read is never first, so it never counts.
        for (int r = d; r >= d - p.n + 1; --r) {
            const double fecha = p.sorteos[r - 1].fecha;
            const bool legible = fechas::esFecha(fecha);
            p.primera.push_back(legible && vistos.insert(fechas::diaEntero(fecha)).second);
            if (legible && fecha > p.masNuevo) {
                p.masNuevo = fecha;
            }
        }
    }
    return true;
}

// At the last draw of a pass every peña, played or not, is brought to the newest draw of the
// pass. `fechacontada` never moves backwards: a zero record at the end of the archive or draws
// out of order must not let the same draws count again at the next check.
void Comprobacion::alcanzaElMasNuevo(Paso& p, int j) {
    Pena& pena = p.penas[j];
    // No readable date in the pass: nothing to move to.
    if (p.masNuevo == 0) {
        return;
    }
    // An unreadable fechacontada is also replaced. A later one is kept, so the date only goes
    // forward.
    if (!fechas::esFecha(pena.fechacontada) || pena.fechacontada < p.masNuevo) {
        pena.fechacontada = p.masNuevo;
        p.cambiada[j] = 1;
    }
}

// The changed records go to disk in one whole-file replacement, so a failure or a kill at any
// moment leaves apuestas.dat wholly as it was or wholly updated: never a record with its new
// counters and its old fechacontada, which the next check would count again.
bool Comprobacion::graba(const Paso& p) {
    // Starts from the bytes as read, so records that did not change, and invalid ones, are written
    // back exactly as they were.
    QByteArray nuevo = p.original;
    QStringList nombres;
    for (size_t j = 0; j < p.penas.size(); ++j) {
        if (!p.cambiada[j]) {
            continue;
        }
        const QByteArray registro = p.penas[j].toBytes();
        nuevo.replace(static_cast<qsizetype>(j) * Pena::kTamano, Pena::kTamano, registro);
        nombres << p.penas[j].nombreTexto().trimmed();
    }
    // Nothing changed: the file is not touched.
    if (nombres.isEmpty()) {
        return true;
    }
    if (state_.apuestas.replace(nuevo, state_.rutaDe(QStringLiteral("apuestas.tmp")))) {
        return true;
    }
    // The message names at most five peñas. With 8 changed it lists the first five, then " y 3
    // más".
    constexpr int kNombres = 5;
    QString lista = QStringList(nombres.mid(0, kNombres)).join(QStringLiteral(", "));
    if (nombres.size() > kNombres) {
        lista += QStringLiteral(" y %1 más").arg(nombres.size() - kNombres);
    }
    error_ = QStringLiteral(
                 "No se han podido guardar los aciertos en apuestas.dat.\n%1\n"
                 "No se ha modificado ninguna de estas peñas, que quedan como estaban: %2.")
                 .arg(state_.apuestas.errorString(), lista);
    return false;
}

bool Comprobacion::compruebasencillas(int n, const Controles& controles, Parpadeo& parpadeo,
                                      Listado& vista) {
    // The view and the multiple flag start empty on every call, even when the pass then fails.
    vista = Listado(Listado::Vista::Sencillas);
    multipleEncontrada_ = false;
    Paso p(vista, controles, parpadeo);
    if (!empieza(p, n)) {
        return false;
    }
    const int d = static_cast<int>(p.sorteos.size());
    // With no draw the view stays empty and nothing is written.
    if (d == 0) {
        return true;
    }
    n = p.n;
    const int ultimo = d - n + 1;
    // Estimate: 3 header rows plus one row per bet, for each simple peña and draw, capped at 64 Mi
    // rows. Peñas with 4 and 6 bets over 10 draws give (7 + 9) × 10 = 160. It is skipped under
    // soloPremios, since most blocks are dropped then.
    if (!controles.soloPremios) {
        qint64 filas = 0;
        for (const Pena& pena : p.penas) {
            filas += pena.esMultiple() ? 0 : 3 + std::max<int>(0, pena.apuestas);
        }
        vista.filas.reserve(std::min<qint64>(filas * n, 64 * 1024 * 1024));
    }

    for (int r = d; r >= ultimo; --r) {
        const int si = static_cast<int>(vista.sorteos.size());
        vista.sorteos.push_back(p.sorteos[r - 1]);
        const double fecha = p.sorteos[r - 1].fecha;
        bool premioSorteo = false;
        for (int j = 0; j < static_cast<int>(p.penas.size()); ++j) {
            Pena& pena = p.penas[j];
            // Multiples are only flagged here, even when invalid, for compruebamultiples. The
            // continue also skips alcanzaElMasNuevo for them in this pass.
            if (pena.apuestas > 100) {
                multipleEncontrada_ = true;
                continue;
            }
            // Invalid records also skip alcanzaElMasNuevo, so they are never marked as changed and
            // never rewritten.
            if (!p.valida[j]) {
                continue;
            }
            if (juegaSorteo(pena, p.dias[j], fecha, controles.historico)) {
                bloqueSencillo(p, j, si, premioSorteo);
                // The first prize of a draw after a download starts the blink on the simple button
                // (mode 1), unless a blink is already running.
                if (premioSorteo && controles.label19Lleno && !parpadeo.activo) {
                    parpadeo.modoparpadeo = 1;
                    parpadeo.activo = true;
                }
            }
            // The oldest draw of the pass is reached last, so by then every counter has been added
            // and each valid simple peña can be moved to the newest date.
            if (r == ultimo) {
                alcanzaElMasNuevo(p, j);
            }
        }
    }
    // Gives back memory when the estimate overshot, for example for peñas that do not play every
    // draw.
    if (vista.filas.capacity() > 2 * vista.filas.size() + 4096) {
        vista.filas.shrink_to_fit();
    }
    return graba(p);
}

// The three header rows of a block (empty, peña, date); returns the row they share.
Fila Comprobacion::cabeceras(std::vector<Fila>& filas, int j, int si) {
    Fila base;
    base.pena = static_cast<quint16>(j);
    base.sorteo = static_cast<quint16>(si);
    // The three rows share the peña and draw. The returned row has tipo Fecha, and callers
    // overwrite it.
    for (quint8 tipo : {Fila::Vacia, Fila::Cabecera, Fila::Fecha}) {
        base.tipo = tipo;
        filas.push_back(base);
    }
    return base;
}

void Comprobacion::bloqueSencillo(Paso& p, int j, int si, bool& premioSorteo) {
    Pena& pena = p.penas[j];
    const Sorteo& s = p.vista.sorteos[si];
    std::vector<Fila>& filas = p.vista.filas;
    const size_t inicio = filas.size();

    const Fila base = cabeceras(filas, j, si);

    // Counters grow only for the first draw of its day in the pass, and only when cuentaSorteo
    // accepts the draw date for this peña.
    const bool cuenta = p.primera[si] && cuentaSorteo(pena, s.fecha);
    const bool soloPremios = p.controles.soloPremios;
    bool ganaPena = false;
    for (int b = 1; b <= pena.apuestas; ++b) {
        Fila a = base;
        a.tipo = Fila::Apuesta;
        a.apuesta = static_cast<quint8>(b);
        int h = 0;
        int e = 0;
        // Number hits in slots 2 and 4 plus star slot 1 set bits 1, 3 and 5 (marcas 42), which
        // makes sub-items 2, 4 and 6 red. With h 2 and e 1, the category is kCategoria(2, 1).
        for (int slot = 1; slot <= 5; ++slot) {
            if (esNumero(s, pena.numero(slot, b))) {
                ++h;
                a.marcas |= static_cast<quint16>(1u << (slot - 1));
            }
        }
        for (int slot = 1; slot <= 2; ++slot) {
            if (esEstrella(s, pena.estrella(slot, b))) {
                ++e;
                a.marcas |= static_cast<quint16>(1u << (4 + slot));
            }
        }
        const int categoria = kCategoria(h, e);
        if (categoria != 0) {
            premioSorteo = true;
            ganaPena = true;
            a.categoria = static_cast<quint8>(categoria);
            if (cuenta) {
                qint16& contador = pena.aciertos[categoria - 1];
                // The record is marked only if the counter really moved, so a counter already at
                // its limit does not cause a rewrite.
                const qint16 nuevo = sumaSaturada(contador, 1);
                if (nuevo != contador) {
                    contador = nuevo;
                    p.cambiada[j] = 1;
                }
            }
        }
        if (categoria != 0 || !soloPremios) {
            filas.push_back(a);
        }
    }
    // "Ver sólo si hay premio": a peña without a win in this draw leaves no rows.
    if (soloPremios && !ganaPena) {
        // Also removes the three header rows, so the peña leaves no trace for this draw.
        filas.resize(inicio);
    }
}

bool Comprobacion::compruebamultiples(int n, const Controles& controles, Parpadeo& parpadeo,
                                      Listado& vista) {
    // multipleEncontrada_ is left as the simple pass set it.
    vista = Listado(Listado::Vista::Multiples);
    Paso p(vista, controles, parpadeo);
    if (!empieza(p, n)) {
        return false;
    }
    const int d = static_cast<int>(p.sorteos.size());
    // With no draw, p.n is 0 and ultimo is 1, so the loop never runs and graba writes nothing.
    const int ultimo = d - p.n + 1;

    for (int r = d; r >= ultimo; --r) {
        const int si = static_cast<int>(vista.sorteos.size());
        vista.sorteos.push_back(p.sorteos[r - 1]);
        const double fecha = p.sorteos[r - 1].fecha;
        for (int j = 0; j < static_cast<int>(p.penas.size()); ++j) {
            Pena& pena = p.penas[j];
            if (!p.valida[j]) {
                continue;
            }
            // Only peñas with more than 100 as apuestas are checked here, but the move to the
            // newest date below covers every valid peña.
            if (pena.apuestas > 100 && juegaSorteo(pena, p.dias[j], fecha, controles.historico)) {
                p.penaactual = j;
                bloqueMultiple(p, j, si);
            }
            if (r == ultimo) {
                alcanzaElMasNuevo(p, j);
            }
        }
    }
    return graba(p);
}

void Comprobacion::bloqueMultiple(Paso& p, int j, int si) {
    const Pena& pena = p.penas[j];
    const Sorteo& s = p.vista.sorteos[si];
    std::vector<Fila>& filas = p.vista.filas;
    const size_t inicio = filas.size();

    const Fila base = cabeceras(filas, j, si);

    // A multiple bet gets a single bet row. Its numbers and stars come from bet 1, and star slot k
    // goes to bit 9 + k, which is sub-item 10 + k.
    Fila a = base;
    a.tipo = Fila::Apuesta;
    int h = 0;
    // Reset for each block because the field lives in the shared Paso and premiosmultiple reads
    // it.
    p.estrellasacertadas = 0;
    const int numeros = pena.numerosPorApuesta();
    const int estrellas = pena.estrellasPorApuesta();
    for (int slot = 1; slot <= numeros; ++slot) {
        if (esNumero(s, pena.numero(slot, 1))) {
            ++h;
            a.marcas |= static_cast<quint16>(1u << (slot - 1));
        }
    }
    for (int slot = 1; slot <= estrellas; ++slot) {
        if (esEstrella(s, pena.estrella(slot, 1))) {
            ++p.estrellasacertadas;
            a.marcas |= static_cast<quint16>(1u << (9 + slot));
        }
    }
    filas.push_back(a);
    // Remembered so that resumenpremios and nuevalinea can find this block's bet row.
    p.filaApuesta = filas.size() - 1;

    // Exactly the results for which some simple bet inside wins a prize.
    const bool premio = h >= 2 || (h == 1 && p.estrellasacertadas == 2);
    if (premio) {
        premiosmultiple(p, h);
    }
    if (p.controles.soloPremios && !premio) {
        filas.resize(inicio);
    }
}

void Comprobacion::premiosmultiple(Paso& p, int h) {
    if (p.controles.label19Lleno) {
        Parpadeo& par = p.parpadeo;
        // Blink mode: 0 becomes 2 and starts the blink. 1 or 3 becomes 3 (both buttons). Any other
        // value becomes 2.
        if (par.modoparpadeo == 0) {
            par.activo = true;
            par.modoparpadeo = 2;
        } else {
            par.modoparpadeo = par.modoparpadeo == 1 || par.modoparpadeo == 3 ? 3 : 2;
        }
    }
    const premios::Ganadoras ganadoras =
        premios::tablaMultiple(p.penas[p.penaactual].apuestas, h, p.estrellasacertadas);
    resumenpremios(p, ganadoras, p.filaApuesta);
}

void Comprobacion::resumenpremios(Paso& p, const premios::Ganadoras& ganadoras,
                                  size_t filaApuesta) {
    Pena& pena = p.penas[p.penaactual];
    std::vector<Fila>& filas = p.vista.filas;
    const quint16 si = filas[filaApuesta].sorteo;
    const bool cuenta = p.primera[si] && cuentaSorteo(pena, p.vista.sorteos[si].fecha);
    // The first category with winners goes on the bet row itself, and each further one on a new
    // Continuacion row. Winners are 3 in category 5 and 6 in category 9: the bet row shows 5 with
    // count 3, one added row shows 9 with count 6, and the counters grow by 3 and 6.
    size_t fila = filaApuesta;
    bool linea = false;
    for (int c = 1; c <= 13; ++c) {
        const int g = ganadoras[c - 1];
        if (g == 0) {
            continue;
        }
        if (linea) {
            // The block being built is the last one in filas, so the row appended here falls right
            // after its own lines.
            nuevalinea(p);
            fila = filas.size() - 1;
        }
        linea = true;
        filas[fila].categoria = static_cast<quint8>(c);
        filas[fila].cuenta = static_cast<quint16>(g);
        if (cuenta) {
            qint16& contador = pena.aciertos[c - 1];
            // Adds every winning simple bet of the category at once, saturating like the simple
            // case.
            const qint16 nuevo = sumaSaturada(contador, g);
            if (nuevo != contador) {
                contador = nuevo;
                p.cambiada[p.penaactual] = 1;
            }
        }
    }
}

void Comprobacion::nuevalinea(Paso& p) {
    std::vector<Fila>& filas = p.vista.filas;
    Fila f;
    f.tipo = Fila::Continuacion;
    // Copies the peña and draw from the bet row. resumenpremios then sets the category and count
    // on the row.
    f.pena = filas[p.filaApuesta].pena;
    f.sorteo = filas[p.filaApuesta].sorteo;
    filas.push_back(f);
}
