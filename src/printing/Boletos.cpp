/*
 * Builds the page layout of a peña's tickets as lists of positioned elements in millimetres,
 * without drawing anything. calculacasillas gives the box positions of one column and shifts them
 * by the corrections only on official paper. imprimeboletos walks the tickets and puts a cross for
 * every valid number and star of each bet, the header lines and, for a multiple peña, the size
 * marks in column 6. On plain paper it first adds the frame and bars from dibujaboleto and the
 * printed boxes, and every mark is moved by that ticket's offset.
 */
#include "printing/Boletos.h"

#include "platform/Direcciones.h"

namespace impresion {

namespace {

constexpr double kAnchoColumna = 26.2;  // from one bet column to the next
constexpr double kPasoNumeros = 3.75;   // sub-columns of the numbers
constexpr double kPasoEstrellas = 7.5;  // sub-columns of the stars
constexpr double kPasoFilas = 5;
constexpr int kFilasNumeros = 9;
constexpr int kFilasEstrellas = 4;
constexpr double kInicioEstrellas = 50;  // first star row below the first number row

constexpr int kApuestasPorBoleto = 5;
constexpr double kMitad = 104;  // the lower ticket of a plain sheet

// Where the printed boxes of plain paper sit: centred on the cross, whose "X" at 11.5 points
// has its middle this far from the top-left corner of its text.
const QPointF kCentroCruz(1.35, 2.2);
constexpr double kAnchoCasilla = 3.0;
constexpr double kAltoCasilla = 3.8;
constexpr double kLadoEstrella = 4.6;

Elemento rectangulo(Elemento::Tipo tipo, double x, double y, double w, double h) {
    return Elemento{tipo, QRectF(x, y, w, h), {}, 0};
}

Elemento texto(const QPointF& p, const QString& t, double puntos) {
    return Elemento{Elemento::Tipo::Texto, QRectF(p, QSizeF()), t, puntos};
}

// Callers pass 0 for a number or star that is out of range, so such values leave no cross.
void marca(Pagina& pagina, const Casillas& casillas, int entrada, const QPointF& desplaza) {
    // A damaged value has no box: it is skipped like any other failed mark.
    if (!Casillas::entradaValida(entrada)) {
        return;
    }
    pagina.elementos << Elemento{Elemento::Tipo::Marca,
                                 QRectF(casillas.entrada(entrada) + desplaza, QSizeF()),
                                 QStringLiteral("X"), kPuntosMarca};
}

// The box is centred on the cross's middle. For a cross at (33, 45), a 3 x 3.8 number box has its
// centre at (34.35, 47.2) and spans x 32.85 to 35.85, y 45.3 to 49.1.
Elemento casilla(Elemento::Tipo tipo, const QPointF& cruz, const QSizeF& tam, int etiqueta) {
    const QPointF centro = cruz + kCentroCruz;
    return Elemento{tipo,
                    QRectF(centro.x() - tam.width() / 2, centro.y() - tam.height() / 2, tam.width(),
                           tam.height()),
                    QString::number(etiqueta), 0};
}

// The boxes of a plain-paper ticket: every number and star (1..`estrellas`) of the five bet
// columns, and in column 6 the sizes of a multiple bet (6..10 numbers, 3..5 stars).
void casillasImpresas(Pagina& pagina, const QPointF& desplaza, int estrellas) {
    const QSizeF numero(kAnchoCasilla, kAltoCasilla);
    const QSizeF estrella(kLadoEstrella, kLadoEstrella);
    for (int columna = 1; columna <= kApuestasPorBoleto; ++columna) {
        const Casillas c = calculacasillas(columna, Papel::Normal, {});
        for (int n = 1; n <= juego::kMaxNumero; ++n) {
            pagina.elementos << casilla(Elemento::Tipo::CasillaNumero, c.numero(n) + desplaza,
                                        numero, n);
        }
        for (int e = 1; e <= estrellas; ++e) {
            pagina.elementos << casilla(Elemento::Tipo::CasillaEstrella, c.estrella(e) + desplaza,
                                        estrella, e);
        }
    }
    // Column 6 reuses the box positions as size boxes. The sizes 6..10 numbers sit at number
    // entries 3..7, and the sizes 3..5 stars at star entries 1..3, the same entries imprimeboletos
    // marks for a multiple bet.
    const Casillas c = calculacasillas(kApuestasPorBoleto + 1, Papel::Normal, {});
    for (int numeros = 6; numeros <= 10; ++numeros) {
        pagina.elementos << casilla(Elemento::Tipo::CasillaNumero, c.numero(numeros - 3) + desplaza,
                                    numero, numeros);
    }
    for (int estrellas = 3; estrellas <= 5; ++estrellas) {
        pagina.elementos << casilla(Elemento::Tipo::CasillaEstrella,
                                    c.estrella(estrellas - 2) + desplaza, estrella, estrellas);
    }
}

QString diasSinEspacios(const Pena& pena) {
    return pena.diasTexto().trimmed();
}

}  // namespace

Casillas calculacasillas(int columna, Papel papel, Correcciones correcciones) {
    const double bx = papel == Papel::Oficial ? correcciones.x : 0;
    const double by = papel == Papel::Oficial ? correcciones.y : 0;
    const double x0 = bx + kAnchoColumna * (columna - 1);
    Casillas c;
    // Numbers fill sub-columns of nine rows, top to bottom. Number 23 has index 22, so it falls in
    // sub-column 2, row 4, at (x0 + 7.5, by + 20).
    for (int n = 1; n <= juego::kMaxNumero; ++n) {
        const int i = n - 1;
        c.e_[i] =
            QPointF(x0 + kPasoNumeros * (i / kFilasNumeros), by + kPasoFilas * (i % kFilasNumeros));
    }
    // Stars run down sub-columns of four rows: star 12 sits under star 11 in the third.
    for (int e = 1; e <= juego::kTopeEstrellas; ++e) {
        const int i = e - 1;
        c.e_[juego::kMaxNumero + i] =
            QPointF(x0 + kPasoEstrellas * (i / kFilasEstrellas),
                    by + kInicioEstrellas + kPasoFilas * (i % kFilasEstrellas));
    }
    return c;
}

int boletos(const Pena& pena) {
    if (pena.esMultiple()) {
        return 1;
    }
    // Rounded-up division: 5 bets need one ticket, 6 to 10 need two, 11 need three.
    return (pena.apuestas + kApuestasPorBoleto - 1) / kApuestasPorBoleto;
}

QString webImpresa(Papel papel) {
    const QString web = QString::fromLatin1(direcciones::kWebImpresa);
    return papel == Papel::Normal ? web.toUpper() : web.toLower();
}

QPointF dibujaboleto(int t, const Pena& pena, Pagina& pagina) {
    // Odd tickets take the upper half of a sheet and even ones the lower half, 104 mm further
    // down; imprimeboletos repeats this rule and must stay in step with it.
    const double mitad = t % 2 == 0 ? kMitad : 0;
    using T = Elemento::Tipo;
    pagina.elementos << rectangulo(T::Marco, 20, mitad + 20, 160.5, 104);
    pagina.elementos << rectangulo(T::Relleno, 23.8, mitad + 117.3, 2.5, 3.0);
    pagina.elementos << rectangulo(T::Relleno, 173.5, mitad + 117.3, 2.5, 3.0);
    QList<double> barras = {44, 50};
    if (diasSinEspacios(pena) == QLatin1String("Todos")) {
        barras << 62 << 74 << 80;
    } else {
        barras << 86;
    }
    barras << 92;
    for (double y : barras) {
        pagina.elementos << rectangulo(T::Relleno, 22.5, mitad + y, 1.0, 4.0);
    }
    // The ticket offset: column 1's boxes start 33 mm right of the corner and 45 mm down, or 149
    // mm down for a lower-half ticket.
    return QPointF(33, mitad + 45);
}

Maqueta imprimeboletos(const Pena& pena, Papel papel, Correcciones correcciones) {
    const int n = pena.numerosPorApuesta();
    const int s = pena.estrellasPorApuesta();
    const int r = pena.filas();
    const int total = boletos(pena);
    const QString nombre = pena.nombreTexto().trimmed();
    const bool normal = papel == Papel::Normal;

    // Starts with one empty page. A page is appended only when another ticket follows, so no blank
    // trailing page is produced.
    Maqueta paginas(1);
    // `b` counts bets across all tickets, so ticket t covers bets 5(t-1)+1 to 5t. Columns past the
    // last bet `r` stay empty.
    int b = 0;
    for (int t = 1; t <= total; ++t) {
        Pagina& pagina = paginas.last();
        QPointF desplaza(0, 0);
        double mitad = 0;
        if (normal) {
            desplaza = dibujaboleto(t, pena, pagina);
            mitad = t % 2 == 0 ? kMitad : 0;
            // The form of the peña's own game: twelve stars since the change, eleven before.
            casillasImpresas(pagina, desplaza, juego::estrellaMaxima(pena.fecha));
        }

        for (int columna = 1; columna <= kApuestasPorBoleto; ++columna) {
            ++b;
            if (b > r) {
                continue;
            }
            const Casillas c = calculacasillas(columna, papel, correcciones);
            for (int j = 1; j <= n; ++j) {
                const int v = pena.numero(j, b);
                // Out-of-range numbers and stars become entry 0, which marca skips; a valid star e
                // is entry 50 + e.
                marca(pagina, c, juego::numeroValido(v) ? v : 0, desplaza);
            }
            for (int j = 1; j <= s; ++j) {
                const int e = pena.estrella(j, b);
                marca(pagina, c, juego::estrellaValida(e, pena.fecha) ? juego::kMaxNumero + e : 0,
                      desplaza);
            }
        }

        const QString linea = QStringLiteral("PEÑA %1 (%2/%3)").arg(nombre).arg(t).arg(total);
        if (!normal) {
            // On official paper the header is placed 11 mm above and 4 mm left of the corrections,
            // so it is written only when they leave that room. The name line moves left as the
            // name grows. With a 6-character name and corrections (12.5, 20), the address goes at
            // (8.5, 9) and the line at (124.5, 9).
            if (correcciones.x > 5 && correcciones.y > 11) {
                const double y = correcciones.y - 11;
                const double x = correcciones.x + (nombre.size() <= 9    ? 112
                                                   : nombre.size() <= 15 ? 104
                                                                         : 91);
                pagina.elementos << texto(QPointF(correcciones.x - 4, y), webImpresa(papel),
                                          kPuntosCabecera);
                pagina.elementos << texto(QPointF(x, y), linea, kPuntosCabecera);
            }
        } else {
            pagina.elementos << texto(QPointF(28, mitad + 32), linea, kPuntosMarca);
            pagina.elementos << texto(QPointF(135, mitad + 32),
                                      QStringLiteral("Participación para:"), kPuntosMarca);
            const QString dias = diasSinEspacios(pena);
            if (dias == QLatin1String("Todos")) {
                pagina.elementos << texto(QPointF(133, mitad + 36),
                                          QStringLiteral("MARTES Y VIERNES"), kPuntosMarca);
            } else {
                pagina.elementos << texto(QPointF(142, mitad + 36), dias.toUpper(), kPuntosMarca);
            }
            pagina.elementos << texto(QPointF(82.5, mitad + 116), webImpresa(papel), kPuntosMarca);
        }

        if (pena.esMultiple()) {
            const Casillas c = calculacasillas(kApuestasPorBoleto + 1, papel, correcciones);
            // A multiple bet marks its size in column 6. 8 numbers mark entry 5, the box labelled
            // 8, and 4 stars mark star entry 2, labelled 4. Five numbers or two stars leave no
            // mark.
            if (n > 5) {
                marca(pagina, c, n - 3, desplaza);
            }
            if (s > 2) {
                marca(pagina, c, juego::kMaxNumero + s - 2, desplaza);
            }
        }

        // Official paper: a sheet per ticket. Plain paper: two tickets per sheet.
        const bool nuevaPagina = normal ? (t % 2 == 0 && t < total) : t < total;
        if (nuevaPagina) {
            paginas.append(Pagina{});
        }
    }
    return paginas;
}

}  // namespace impresion
