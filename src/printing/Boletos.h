#pragma once

#include <array>

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

#include "data/Juego.h"
#include "data/Registros.h"

// The layout of a peña's tickets, as data: what goes on every page, in millimetres from the
// printable area's top-left corner (x to the right, y downwards). The layout is computed here
// and drawn by pintaMaqueta (PintaBoletos.h) on a printer or a PDF file, so the positions can
// be checked without either.
namespace impresion {

// `papel`: official ticket forms fed into the printer, or plain paper on which the ticket's
// frame and reference marks are drawn too.
enum class Papel { Oficial = 0, Normal = 1 };

// The X and Y corrections of official paper, in millimetres; plain paper ignores them.
struct Correcciones {
    double x = 0;  // correccionx
    double y = 0;  // correcciony
    bool operator==(const Correcciones&) const = default;
};

// Text sizes, in points; every text is "arial" bold.
inline constexpr double kPuntosMarca = 11.5;
inline constexpr double kPuntosCabecera = 8;

struct Elemento {
    enum class Tipo {
        Marca,    // the cross "X" in a box, its top-left corner at `rect.topLeft()`
        Texto,    // `texto`, its top-left corner at `rect.topLeft()`
        Marco,    // an outline rectangle
        Relleno,  // a filled black rectangle
        // Plain paper only: the boxes an official form has printed on it, drawn in the form's
        // pale ink (which ticket readers ignore) with their number or star `texto`, so the
        // crosses are seen sitting in their boxes.
        CasillaNumero,
        CasillaEstrella,
    };
    Tipo tipo;
    QRectF rect;  // position, and size for rectangles and boxes
    QString texto;
    double puntos = 0;  // text size of Marca and Texto

    QPointF pos() const { return rect.topLeft(); }
};

struct Pagina {
    QList<Elemento> elementos;
};
using Maqueta = QList<Pagina>;

// `casillas`: the box positions of one ticket column, numbers 1..50 then every star.
class Casillas {
public:
    static constexpr int kEntradas = juego::kMaxNumero + juego::kTopeEstrellas;

    // Entry i (1..kEntradas): numbers are entries 1..50, star e is entry 50 + e.
    QPointF entrada(int i) const { return e_[i - 1]; }
    QPointF numero(int n) const { return entrada(n); }
    QPointF estrella(int e) const { return entrada(juego::kMaxNumero + e); }
    static bool entradaValida(int i) { return i >= 1 && i <= kEntradas; }

private:
    friend Casillas calculacasillas(int, Papel, Correcciones);
    std::array<QPointF, kEntradas> e_{};
};

// The boxes of column `columna` (1..5 bets, 6 the size of a multiple bet): on official paper
// shifted by the corrections, on plain paper from the origin.
Casillas calculacasillas(int columna, Papel papel, Correcciones correcciones);

// Tickets a peña needs: five bets per ticket, one for a multiple peña.
int boletos(const Pena& pena);

// The printed form of the maker's web address: lower case on official paper, capitals on
// plain paper.
QString webImpresa(Papel papel);

// The frame, reference marks and bars of plain-paper ticket `t` (1-based), appended to
// `pagina`. Returns the offset added to every mark of that ticket (desplazax, desplazay).
QPointF dibujaboleto(int t, const Pena& pena, Pagina& pagina);

// Every page of the peña's tickets on `papel`. Official paper takes one sheet per ticket;
// plain paper two tickets per sheet, the upper and the lower half.
Maqueta imprimeboletos(const Pena& pena, Papel papel, Correcciones correcciones);

}  // namespace impresion
