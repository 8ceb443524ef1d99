#pragma once

#include <array>

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// Pages in the form of the operator's web site, built for the tests, the benchmark and the
// local operator: the results search page (Spanish or English), a draw's own page with the
// prize table and its "Documentos" link, and a small PDF report.
namespace paginas {

// One draw as the results page lists it.
struct SorteoPagina {
    QDate fecha;
    std::array<int, 5> numeros{};  // in the order the page shows them
    std::array<int, 2> estrellas{};
    QByteArray enlace;         // the draw page's path after "<year>/"
    QByteArray mes;            // the month name shown, when not the real one
    QList<QByteArray> textos;  // the 7 texts of the combination, when not the numbers
};

enum class Idioma { Espanol, Ingles };

// The Tuesday and Friday draws from `desde` to `hasta`, newest first, with numbers and stars
// that vary from draw to draw (always the same for one date) and a link each.
QList<SorteoPagina> sorteosEntre(QDate desde, QDate hasta);

// The results search page with `sorteos` in the given order. `relleno` bytes of the site's
// menus stand before each draw, so a draw takes about relleno + 1300 bytes.
QByteArray paginaBusqueda(const QList<SorteoPagina>& sorteos, Idioma idioma = Idioma::Espanol,
                          int relleno = 2000);

// A draw's page: the table of the 13 categories with `importes` as the text of each prize
// cell, and the "Documentos" link to `documento` (no link when empty).
QByteArray paginaSorteo(const QList<QByteArray>& importes, const QByteArray& documento);
// The 13 prize cells of a typical draw.
QList<QByteArray> importesTipicos();

// A one-page PDF with a title and lines of text.
QByteArray documentoPdf(const QString& titulo, const QStringList& lineas);

// A complete HTTP answer around `cuerpo`.
QByteArray respuestaHttp(const QByteArray& cuerpo, int codigo = 200,
                         const QByteArray& tipo = "text/html; charset=windows-1252");

// The example pages kept in tests/fixtures/download/ and their bytes (empty when missing).
QString fixture(const QString& name);
QByteArray leeFixture(const QString& name);

}  // namespace paginas

struct Sorteo;
// The archive holding the example pages' own draws from December 2013 up to `ultimo`, oldest
// first, so the draws already stored match the pages.
QList<Sorteo> archivoHasta(QDate ultimo);
