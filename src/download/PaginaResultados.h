#pragma once

#include <vector>

#include <QByteArray>

#include "data/Registros.h"

// The operator's results search page: every draw of the last 50 days, newest first. The
// parse finds the draws newer than the archive and the link to the newest draw's own page.

// A draw of the page newer than the archive.
struct SorteoLeido {
    Sorteo sorteo;        // its date and its values as read (sorted when it is valid)
    bool valido = false;  // it can go into the archive
};

struct AnalisisResultados {
    // The page could not be read to the end (a search ran past it, a date that does not
    // convert, more than 50 new dates): nothing of it may be stored.
    bool error = false;
    bool ingles = false;      // the English layout ("result " somewhere in the page)
    qint64 finDatos = 0;      // the end bound: where "while" follows the first "--"
    qint16 noencontrado = 0;  // -1 when the last search of the parse found nothing
    QByteArray rutasorteo;    // the link found for the newest draw, or empty
    // The draw the link belongs to: an index into `nuevos`, or -1 for a draw of the cut-off
    // date (the newest stored one); -2 when no link was looked for.
    int sorteoDelEnlace = -2;
    std::vector<SorteoLeido> nuevos;  // newer than the cut-off, in page order (newest first)

    // The draws that may be appended: the oldest new ones, in ascending date order, up to the
    // first that cannot be stored. Storing them leaves no gap, and the next download brings
    // the rest.
    std::vector<Sorteo> guardables() const;
    // The link when it belongs to the draw that is newest once guardables() are stored.
    QByteArray enlaceDelMasNuevo() const;
};

// Parses the saved answer `pagina` (as www.txt holds it) against the newest stored draw's
// date `corte` (0 for an empty archive).
AnalisisResultados buscasorteos(const QByteArray& pagina, double corte);

// Sorts the five numbers of `s` in place through a table of the numbers 1..50; a number
// outside that range leaves `s` as it was and returns false.
bool ordenanumeros(Sorteo& s);

// 1..12 for a Spanish or English month name (any case), 0 for anything else.
int numeroDeMes(const QByteArray& nombre);
