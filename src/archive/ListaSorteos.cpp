/*
 * Formats the rows of the draw list and keeps the frequency tables behind the statistics chart.
 * TablaFrecuencias stores its 1-based cells row by row in one flat QVariant list, and ignores
 * reads and writes outside its bounds. listasorteos rebuilds everything from one read of the
 * archive: it walks the records newest first, checks each one, counts numbers and stars in local
 * arrays, and hands the rows to SorteosModel. quitaSorteo then adjusts those counts after a single
 * deletion, so no new pass is needed. sorteosPorJuego_ is the state both share to decide how many
 * star rows exist, and opcion and hscroll2 pick the table and title that tablaGrafico and
 * tituloGrafico return.
 */
#include "archive/ListaSorteos.h"

#include <array>

#include "archive/SorteosModel.h"
#include "data/Fechas.h"
#include "data/Juego.h"

namespace archivo {

QString textoNumeros(const Sorteo& s) {
    QString t;
    // Five numbers of at most two characters plus four dashes make 14 characters once the padding
    // is in.
    t.reserve(14);
    for (int i = 1; i <= 4; ++i) {
        // Only the first four numbers are padded, so 3 becomes " 3-" while a fifth number of 5
        // stays "5".
        if (s.numero(i) < 10) {
            t += QLatin1Char(' ');
        }
        t += QString::number(s.numero(i));
        t += QLatin1Char('-');
    }
    t += QString::number(s.numero(5));
    return t;
}

QString textoEstrellas(const Sorteo& s) {
    // The gap is one space when the second star has two digits and two when it has one: stars 2
    // and 9 give "2  9", stars 5 and 10 give "5 10".
    return QString::number(s.estrella(1)) +
           (s.estrella(2) > 9 ? QStringLiteral(" ") : QStringLiteral("  ")) +
           QString::number(s.estrella(2));
}

QString textoFecha(double fecha) {
    const QDate d = fechas::fromDia(fecha);
    return fechas::textoCorto(d) + QStringLiteral("  ") + fechas::diasemana(d);
}

TablaFrecuencias::TablaFrecuencias(int filas, int columnas)
    : filas_(filas), columnas_(columnas), celdas_(filas * columnas) {}

QVariant TablaFrecuencias::celda(int fila, int columna) const {
    if (fila < 1 || fila > filas_ || columna < 1 || columna > columnas_) {
        return {};
    }
    // Row-major index: with 2 columns, row 3 column 2 lands at (3-1)*2 + 1 = 5.
    return celdas_[(fila - 1) * columnas_ + (columna - 1)];
}

void TablaFrecuencias::pon(int fila, int columna, const QVariant& valor) {
    if (fila < 1 || fila > filas_ || columna < 1 || columna > columnas_) {
        return;
    }
    celdas_[(fila - 1) * columnas_ + (columna - 1)] = valor;
}

int TablaFrecuencias::cuenta(int fila, int columna) const {
    const QVariant v = celda(fila, columna);
    // Only a cell holding an int counts; a label text or an empty cell yields 0.
    return v.typeId() == QMetaType::Int ? v.toInt() : 0;
}

void TablaFrecuencias::vacia() {
    celdas_.fill(QVariant());
}

void TablaFrecuencias::redimensiona(int filas) {
    filas_ = filas;
    // Because the layout is row-major with a fixed column count, truncating or extending the flat
    // list keeps the leading rows intact, and new cells are invalid. The cast avoids int overflow
    // in the product.
    celdas_.resize(static_cast<qsizetype>(filas) * columnas_);
}

namespace {

QString etiqueta(int n) {
    return QStringLiteral(" %1").arg(n);
}

constexpr int kPagina = 25;  // numbers per page of the chart

}  // namespace

ListaSorteos::ListaSorteos()
    : tablanumeros1_(kPagina, 2),
      tablanumeros2_(juego::kMaxNumero - kPagina, 2),
      tablaestrellas_(juego::kEstrellasAntiguas, 3) {}

void ListaSorteos::ajustaFilasEstrellas() {
    int filas = juego::kEstrellasAntiguas;
    // Keeps the highest star total above the base that has at least one listed draw; with none,
    // the table falls back to kEstrellasAntiguas rows.
    for (int tope = filas + 1; tope <= juego::kTopeEstrellas; ++tope) {
        if (sorteosPorJuego_[tope] > 0) {
            filas = tope;
        }
    }
    tablaestrellas_.redimensiona(filas);
}

bool ListaSorteos::listasorteos(DrawFile& archivo, int nuevosorteo, SorteosModel& modelo,
                                Fallo* fallo, QString* error) {
    // Clearing first means a pass stopped by a bad record leaves every table empty, labels
    // included.
    tablanumeros1_.vacia();
    tablanumeros2_.vacia();
    tablaestrellas_.vacia();
    sorteosPorJuego_.fill(0);

    // One read of the whole file serves the list and the counts.
    const QByteArray todo = archivo.readAll();
    // Only whole records count; trailing bytes shorter than a record are ignored.
    const qsizetype leidos = todo.size() / Sorteo::kTamano;
    const qsizetype esperados = std::max(0, nuevosorteo - 1);
    // For example, nuevosorteo 13 expects 12 records; a file holding 10 whole records gives n =
    // 10.
    const qsizetype n = std::min(leidos, esperados);
    if (error) {
        *error = leidos < esperados && leidos < archivo.count() ? archivo.errorString() : QString();
    }

    // Counting into locals keeps the member tables untouched until the whole pass has succeeded.
    std::array<int, juego::kMaxNumero + 1> numeros{};
    std::array<int, juego::kTopeEstrellas + 1> estrellas{};
    std::array<int, juego::kTopeEstrellas + 1> porJuego{};
    QList<Sorteo> filas;
    filas.reserve(n);
    bool valido = true;
    // Walking from record n down to 1 produces the rows newest first; record i sits at byte offset
    // (i - 1) * kTamano.
    for (qsizetype i = n; i >= 1; --i) {
        const Sorteo s = Sorteo::fromBytes(todo.constData() + (i - 1) * Sorteo::kTamano);
        QString motivo;
        // The first bad value wins, numbers checked before stars; the loop conditions stop once
        // motivo is set.
        for (int j = 1; j <= 5 && motivo.isEmpty(); ++j) {
            if (!juego::numeroValido(s.numero(j))) {
                motivo = QStringLiteral("el número %1").arg(s.numero(j));
            }
        }
        for (int j = 1; j <= 2 && motivo.isEmpty(); ++j) {
            if (!juego::estrellaValida(s.estrella(j), s.fecha)) {
                motivo = QStringLiteral("la estrella %1").arg(s.estrella(j));
            }
        }
        if (!motivo.isEmpty()) {
            if (fallo) {
                *fallo = Fallo{static_cast<int>(i), motivo};
            }
            valido = false;
            break;
        }
        for (int j = 1; j <= 5; ++j) {
            ++numeros[s.numero(j)];
        }
        ++estrellas[s.estrella(1)];
        ++estrellas[s.estrella(2)];
        // Each draw is counted under the highest star its date's game allows; this feeds the star
        // table's row count.
        ++porJuego[juego::estrellaMaxima(s.fecha)];
        filas.append(s);
    }

    if (!valido) {
        // sorteosPorJuego_ is still all zeros here, so the star table shrinks back to its base
        // rows before the empty list is shown.
        ajustaFilasEstrellas();
        modelo.setSorteos({});
        label7_ = QStringLiteral("TOTAL: 0 sorteos.");
        opcion(0);
        return false;
    }

    // A number never drawn keeps an empty cell, which the chart reads as 0.
    for (int v = 1; v <= juego::kMaxNumero; ++v) {
        if (numeros[v] > 0) {
            if (v <= kPagina) {
                tablanumeros1_.pon(v, 2, numeros[v]);
            } else {
                tablanumeros2_.pon(v - kPagina, 2, numeros[v]);
            }
        }
    }
    // The game counts go in before the star cells so the table already has the rows those stars
    // need; pon would silently drop a star beyond the last row.
    sorteosPorJuego_ = porJuego;
    ajustaFilasEstrellas();
    for (int e = 1; e <= tablaestrellas_.filas(); ++e) {
        if (estrellas[e] > 0) {
            tablaestrellas_.pon(e, 3, estrellas[e]);
        }
    }
    modelo.setSorteos(std::move(filas));
    // The total shows esperados, so after a short read it still reports the count nuevosorteo
    // implies, not the rows listed.
    label7_ = QStringLiteral("TOTAL: %1 sorteos.").arg(esperados);
    // vacia erased the labels, so opcion(0) writes them back and selects the first numbers page.
    opcion(0);
    return true;
}

void ListaSorteos::quitaSorteo(const Sorteo& s, int total) {
    // A count that falls to 0 becomes an empty cell again, matching what listasorteos leaves for a
    // value never drawn.
    auto resta = [](TablaFrecuencias& t, int fila, int columna) {
        const int n = t.cuenta(fila, columna) - 1;
        t.pon(fila, columna, n > 0 ? QVariant(n) : QVariant());
    };
    for (int j = 1; j <= 5; ++j) {
        const int v = s.numero(j);
        // Out-of-range values were never counted, so they are skipped here instead of decrementing
        // another cell.
        if (!juego::numeroValido(v)) {
            continue;
        }
        if (v <= kPagina) {
            resta(tablanumeros1_, v, 2);
        } else {
            resta(tablanumeros2_, v - kPagina, 2);
        }
    }
    for (int j = 1; j <= 2; ++j) {
        if (juego::estrellaValida(s.estrella(j), s.fecha)) {
            resta(tablaestrellas_, s.estrella(j), 3);
        }
    }
    // Only a listed draw was counted, and every listed draw is valid.
    int& delJuego = sorteosPorJuego_[juego::estrellaMaxima(s.fecha)];
    if (s.valoresValidos() && delJuego > 0) {
        --delJuego;
        // Losing the last draw of the newest game can shrink the star table.
        ajustaFilasEstrellas();
    }
    label7_ = QStringLiteral("TOTAL: %1 sorteos.").arg(total);
}

void ListaSorteos::opcion(int index) {
    // Labels are rewritten on each call because vacia clears them and redimensiona can add
    // unlabeled rows; choosing stars disables the page scroll bar.
    if (index == 0) {
        hscroll2Habilitado_ = true;
        for (int r = 1; r <= tablanumeros1_.filas(); ++r) {
            tablanumeros1_.pon(r, 1, etiqueta(r));
        }
        for (int r = 1; r <= tablanumeros2_.filas(); ++r) {
            tablanumeros2_.pon(r, 1, etiqueta(kPagina + r));
        }
        grafico_ = Grafico::Numeros1;
    } else {
        hscroll2Habilitado_ = false;
        for (int r = 1; r <= tablaestrellas_.filas(); ++r) {
            tablaestrellas_.pon(r, 1, etiqueta(r));
        }
        grafico_ = Grafico::Estrellas;
    }
}

void ListaSorteos::hscroll2(int valor) {
    // Any value other than 1 selects the second page.
    grafico_ = valor == 1 ? Grafico::Numeros1 : Grafico::Numeros2;
}

const TablaFrecuencias& ListaSorteos::tablaGrafico() const {
    switch (grafico_) {
        case Grafico::Numeros1: return tablanumeros1_;
        case Grafico::Numeros2: return tablanumeros2_;
        case Grafico::Estrellas: break;
    }
    // Estrellas breaks out of the switch and lands here, as does any value outside the enum.
    return tablaestrellas_;
}

QString ListaSorteos::tituloGrafico() const {
    switch (grafico_) {
        case Grafico::Numeros1: return QStringLiteral("Veces que ha salido cada número (1 a 25)");
        case Grafico::Numeros2:
            return QStringLiteral("Veces que ha salido cada número (26 a %1)")
                .arg(juego::kMaxNumero);
        case Grafico::Estrellas: break;
    }
    return QStringLiteral("Veces que ha salido cada estrella");
}

}  // namespace archivo
