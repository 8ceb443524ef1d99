#pragma once

#include <array>

#include <QList>
#include <QString>
#include <QVariant>

#include "data/AppState.h"
#include "data/Juego.h"
#include "data/Registros.h"

class SorteosModel;

namespace archivo {

// The texts of one row of the draw list.
// Numbers: the first four padded to two characters and followed by "-", the fifth plain:
// " 3-17-22-41-48", " 1- 2- 3- 4-5".
QString textoNumeros(const Sorteo& s);
// Stars: "2  9", "10 11", "5 10" (two spaces before a one-digit second star, else one).
QString textoEstrellas(const Sorteo& s);
// Date: "14/02/2014  Viernes".
QString textoFecha(double fecha);

// A frequency table as the chart takes it: rows of cells that hold a text, a count or
// nothing. Column 1 holds the row labels, every further column one data series. Rows and
// columns are numbered from 1.
class TablaFrecuencias {
public:
    TablaFrecuencias(int filas, int columnas);

    int filas() const { return filas_; }
    int columnas() const { return columnas_; }

    // An invalid QVariant for an empty cell, else a QString (label) or an int (count).
    QVariant celda(int fila, int columna) const;
    void pon(int fila, int columna, const QVariant& valor);
    // The count of a cell; an empty cell counts 0.
    int cuenta(int fila, int columna) const;
    // Every cell empty, labels included.
    void vacia();
    // Keeps the first `filas` rows (and their cells); rows added are empty.
    void redimensiona(int filas);

    bool operator==(const TablaFrecuencias&) const = default;

private:
    int filas_;
    int columnas_;
    QList<QVariant> celdas_;
};

// The draw list and the three frequency tables of the statistics tab, rebuilt by one pass
// over the archive, and the choice of the table the chart shows.
class ListaSorteos {
public:
    enum class Grafico { Numeros1, Numeros2, Estrellas };

    // Where a pass stopped on a value out of range.
    struct Fallo {
        int registro = 0;  // record number in the archive
        QString motivo;    // "el número 0", "la estrella 12"
    };

    ListaSorteos();

    // `listasorteos`: lists records nuevosorteo - 1 down to 1 into `modelo` (newest first),
    // counts every number and star, writes the total line and shows the numbers chart as the
    // "Números" option does. A number or star out of the game's range for its draw's date
    // stops the pass: the list and the tables are left empty and false is returned with
    // `fallo` set. A read that fails lists what was read and returns true with `error` set.
    // The star table has a row for every star of the newest game among the draws listed: 12
    // once a draw of that game is there, else the first game's 11.
    bool listasorteos(DrawFile& archivo, int nuevosorteo, SorteosModel& modelo,
                      Fallo* fallo = nullptr, QString* error = nullptr);

    // One draw was deleted from the archive, which now holds `total` draws: its numbers and
    // stars are taken out of the counts and the total line follows, so the tab agrees with
    // the file without a new pass (the star table loses star 12 with the last draw that could
    // hold it).
    void quitaSorteo(const Sorteo& s, int total);

    // A click on Option1(index): 0 numbers (labels " 1".." 50", page 1), 1 stars (labels
    // " 1" up to the table's last star).
    void opcion(int index);
    // A change of HScroll2: page 1 (numbers 1..25) or 2 (26..50).
    void hscroll2(int valor);

    const TablaFrecuencias& tablanumeros1() const { return tablanumeros1_; }
    const TablaFrecuencias& tablanumeros2() const { return tablanumeros2_; }
    const TablaFrecuencias& tablaestrellas() const { return tablaestrellas_; }

    // The table the chart is given, and its title.
    Grafico grafico() const { return grafico_; }
    const TablaFrecuencias& tablaGrafico() const;
    QString tituloGrafico() const;
    bool hscroll2Habilitado() const { return hscroll2Habilitado_; }

    // Label7: "TOTAL: 12 sorteos.".
    QString label7() const { return label7_; }

private:
    // Gives the star table the rows of the newest game among the draws listed.
    void ajustaFilasEstrellas();

    TablaFrecuencias tablanumeros1_;
    TablaFrecuencias tablanumeros2_;
    TablaFrecuencias tablaestrellas_;
    // Draws listed, by the highest star of their game: what decides the star table's rows.
    std::array<int, juego::kTopeEstrellas + 1> sorteosPorJuego_{};
    Grafico grafico_ = Grafico::Numeros1;
    bool hscroll2Habilitado_ = true;
    QString label7_;
};

}  // namespace archivo
