#pragma once

#include <vector>

#include <QString>
#include <QStringList>

#include "checking/Premios.h"
#include "data/AppState.h"

// One row of a results view. Rows stay small (there can be millions of them); their texts
// and colours are worked out from the peña and the draw when asked for.
struct Fila {
    enum Tipo : quint8 {
        Vacia,         // the empty row that opens a block
        Cabecera,      // "PEÑA " + name
        Fecha,         // draw date and weekday
        Apuesta,       // a bet's numbers and stars, with its (first) prize line
        Continuacion,  // a further prize line of a multiple bet
    };
    quint8 tipo = Vacia;
    quint8 apuesta = 0;    // bet number 1..24 (simple bets)
    quint8 categoria = 0;  // category 1..13 of the prize line on this row, 0 for none
    quint8 reservado = 0;
    quint16 marcas = 0;  // bit i - 1 set: sub-item i is a number or star hit
    quint16 cuenta = 0;  // multiple bets: winning simple bets in `categoria`
    quint16 pena = 0;    // index into Listado::penas
    quint16 sorteo = 0;  // index into Listado::sorteos
};

// The rows of one results view with the peñas and draws they refer to.
class Listado {
public:
    enum class Vista { Sencillas, Multiples };

    explicit Listado(Vista vista = Vista::Sencillas) : vista(vista) {}

    Vista vista;
    std::vector<Pena> penas;      // every peña as read at the start of the pass
    std::vector<Sorteo> sorteos;  // the draws of the pass, newest first
    std::vector<Fila> filas;

    int numeroFilas() const { return static_cast<int>(filas.size()); }
    // Columns of the view: the row's own text and the sub-items (9 or 17).
    int columnas() const { return vista == Vista::Sencillas ? 9 : 17; }
    // Sub-items the row holds (0 for an empty row).
    int numeroSubitems(int fila) const;
    // Text of sub-item 1.. of a row; empty past its sub-items.
    QString texto(int fila, int subitem) const;
    Tinta tinta(int fila, int subitem) const;
    QStringList subitems(int fila) const;

private:
    int subitemLinea() const { return vista == Vista::Sencillas ? 8 : 16; }
};

// What the checking reads of the General tab's controls.
struct Controles {
    bool historico = false;     // Check1 "Histórico"
    bool soloPremios = false;   // Check2 "Ver sólo si hay premio"
    bool label19Lleno = false;  // a download has just added draws
};

// The prize blink of the view buttons: the checking may start it and pick the buttons.
struct Parpadeo {
    int modoparpadeo = 0;  // 1 simple button, 2 multiple button, 3 both
    bool activo = false;   // Timer3 enabled
};

// Checks the peñas against the newest draws, builds the rows of the two results views and adds
// the wins of draws not yet counted to the peñas' hit counters in apuestas.dat.
//
// Each pass reads both files once. A draw adds to a peña's counters at most once: only when
// it is dated after the peña's `fechacontada`, which never moves backwards, and only once when
// the archive holds its day twice. The peñas whose record changed are written back at the
// end of the pass in one whole-file replacement of apuestas.dat, so after any failure or kill
// every record is wholly old or wholly new. A file that cannot be read or written stops the
// pass; error() says what happened and which peñas were left as they were.
class Comprobacion {
public:
    explicit Comprobacion(AppState& state) : state_(state) {}

    // Simple bets against the n newest draws (n kept within 1..D). With no draw the view is
    // only emptied.
    bool compruebasencillas(int n, const Controles& controles, Parpadeo& parpadeo, Listado& vista);
    // The last compruebasencillas met a multiple peña: compruebamultiples must follow.
    bool multipleEncontrada() const { return multipleEncontrada_; }

    // Multiple bets against the n newest draws.
    bool compruebamultiples(int n, const Controles& controles, Parpadeo& parpadeo, Listado& vista);

    // Spanish text of the last failure.
    QString error() const { return error_; }

private:
    struct Paso;
    bool lee(Paso& paso);
    // Reads the files and fixes the draws of a pass of n; false on a read failure.
    bool empieza(Paso& paso, int n);
    void alcanzaElMasNuevo(Paso& paso, int j);
    bool graba(const Paso& paso);
    static Fila cabeceras(std::vector<Fila>& filas, int j, int si);
    void bloqueSencillo(Paso& paso, int j, int indiceSorteo, bool& premioSorteo);
    void bloqueMultiple(Paso& paso, int j, int indiceSorteo);
    void premiosmultiple(Paso& paso, int h);
    void resumenpremios(Paso& paso, const premios::Ganadoras& ganadoras, size_t filaApuesta);
    void nuevalinea(Paso& paso);

    AppState& state_;
    bool multipleEncontrada_ = false;
    QString error_;
};
