// The text searches over a page in memory, the results page parse and the report page.
#include <QtTest>

#include "PaginasOperador.h"
#include "TestSupport.h"
#include "data/Fechas.h"
#include "download/Informe.h"
#include "download/Pagina.h"
#include "download/PaginaResultados.h"

using paginas::SorteoPagina;

namespace {

const QByteArray kError = "<error>";  // a search that read past the end of the page

// Reads a fixture from the download folder and stops the whole run with qFatal if it is missing,
// since parse checks on an absent page would prove nothing.
QByteArray fixture(const QString& name) {
    QFile f(QStringLiteral(BRINDEL_FIXTURES "/download/") + name);
    if (!f.open(QIODevice::ReadOnly)) {
        qFatal("missing fixture %s", qPrintable(name));
    }
    return f.readAll();
}

// An answer as www.txt keeps it.
QByteArray comoWww(const QByteArray& cuerpo) {
    return '"' + paginas::respuestaHttp(cuerpo) + "\"\r\n";
}

// The seven stored values in order: five numbers, then two stars.
QList<int> valores(const Sorteo& s) {
    return QList<int>(s.numeros.begin(), s.numeros.end());
}

}  // namespace

class TstPaginas : public QObject {
    Q_OBJECT
private slots:
    void busca_data();
    void busca();
    void buscaSeguidas();
    void raros_data();
    void raros();
    void valor_data();
    void valor();
    void rutaSegura_data();
    void rutaSegura();
    void ordenanumeros();

    void paginaDelOperador_data();
    void paginaDelOperador();
    void nadaNuevo();
    void disposicionPorResult_data();
    void disposicionPorResult();
    void numerosDesordenados();
    void sorteoRechazadoYLosQueSiguen_data();
    void sorteoRechazadoYLosQueSiguen();
    void paginaDesordenada();
    void estrellaDocePorFecha_data();
    void estrellaDocePorFecha();
    void cincuentaFechas_data();
    void cincuentaFechas();
    void paginasQueNoSeLeen_data();
    void paginasQueNoSeLeen();

    void informe();
    void informeIncompleto();
};

// Each row runs one search from desde. It gives the expected text, or kError for no value, plus
// the cursor and flag afterwards.
void TstPaginas::busca_data() {
    QTest::addColumn<bool>("dos");  // busca2 instead of busca
    QTest::addColumn<QByteArray>("pagina");
    QTest::addColumn<qint64>("desde");
    QTest::addColumn<QByteArray>("inicio");
    QTest::addColumn<QByteArray>("fin");
    QTest::addColumn<QByteArray>("texto");
    QTest::addColumn<qint64>("despues");
    QTest::addColumn<int>("noencontrado");

    // Positions are 1-based; the cursor stops one past the first character of the end text.
    QTest::newRow("found, case ignored")
        << false << QByteArray("xxABCyyZzz") << 1LL << QByteArray("abc") << QByteArray("z")
        << QByteArray("yy") << 9LL << 0;
    // The "abc" at 1 lies before position 2, so the match is at 5. "+" is collected and "x" at 9
    // ends it, giving cursor 10.
    QTest::newRow("from a later position")
        << false << QByteArray("abc-abc+x.") << 2LL << QByteArray("ABC") << QByteArray("x")
        << QByteArray("+") << 10LL << 0;
    // The end test comes first: a text ending on the last byte is not found, and the cursor
    // is one past the last window tried.
    QTest::newRow("ends on the last byte")
        << false << QByteArray("xxABC") << 1LL << QByteArray("abc") << QByteArray("z")
        << QByteArray() << 4LL << -1;
    // "zz" is tried at windows 1 to 5. The window at 5 ends on the last byte, so the result is
    // empty, the cursor 6 and the flag -1.
    QTest::newRow("not there") << false << QByteArray("abcdef") << 1LL << QByteArray("zz")
                               << QByteArray("x") << QByteArray() << 6LL << -1;
    // Collecting stops when the next character is the last one: it is not taken.
    QTest::newRow("stops before the last byte")
        << false << QByteArray("xxABC..") << 1LL << QByteArray("abc") << QByteArray("z")
        << QByteArray() << 7LL << 0;
    // The only byte after "ABC" is the last one: it is collected, and then the end window no
    // longer fits, so the search errors.
    QTest::newRow("collect runs off the end")
        << false << QByteArray("xxABC.") << 1LL << QByteArray("abc") << QByteArray("z") << kError
        << 0LL << 0;
    // "while" not found after "--".
    QTest::newRow("long end text never found")
        << false << QByteArray("a--bbbbbbbbbbb") << 1LL << QByteArray("--") << QByteArray("while")
        << kError << 0LL << 0;
    // Starting at 6 of a 6-byte page, "zz" cannot fit at all.
    QTest::newRow("a search starting at the end")
        << false << QByteArray("abcdef") << 6LL << QByteArray("zz") << QByteArray("x") << kError
        << 0LL << 0;
    // busca stops at the first "ab" in any case, at 6, so the text is "1" and the cursor 7.
    QTest::newRow("end text in any case")
        << false << QByteArray("<td>1ab2aB3Ab4x") << 1LL << QByteArray("<TD>") << QByteArray("Ab")
        << QByteArray("1") << 7LL << 0;
    // busca2 stops only at the end text as given or in upper case.
    QTest::newRow("busca2 end text exact or upper")
        << true << QByteArray("<td>1ab2aB3Ab4x") << 1LL << QByteArray("<TD>") << QByteArray("Ab")
        << QByteArray("1ab2aB3") << 13LL << 0;
    // "aB" at 6 is passed; the upper-cased "AB" at 9 ends the text.
    QTest::newRow("busca2 upper end text")
        << true << QByteArray("<td>1aB2AB3x") << 1LL << QByteArray("<td>") << QByteArray("ab")
        << QByteArray("1aB2") << 10LL << 0;
    // Unlike busca, busca2 leaves the flag at 0 when the start text is missing.
    QTest::newRow("busca2 not found") << true << QByteArray("abcdef") << 1LL << QByteArray("zz")
                                      << QByteArray("x") << QByteArray() << 6LL << 0;
    // The start text matches the lower-case "\xf1u" at 5, so pagina::mayusculas folds that byte
    // too. The text then runs to the "!" at 12.
    QTest::newRow("accented start text")
        << false << QByteArray("una \xf1u y \xd1U!x") << 1LL << QByteArray("\xd1u")
        << QByteArray("!") << QByteArray(" y \xd1U") << 13LL << 0;
}

// kError rows only check that there is no value; the cursor and flag are then not compared.
void TstPaginas::busca() {
    QFETCH(bool, dos);
    QFETCH(QByteArray, pagina);
    QFETCH(qint64, desde);
    QFETCH(QByteArray, inicio);
    QFETCH(QByteArray, fin);
    QFETCH(QByteArray, texto);
    QFETCH(qint64, despues);
    QFETCH(int, noencontrado);

    Pagina pg(pagina);
    pg.ir(desde);
    const std::optional<QByteArray> r = dos ? pg.busca2(inicio, fin) : pg.busca(inicio, fin);
    if (texto == kError) {
        QVERIFY(!r.has_value());
        return;
    }
    QVERIFY(r.has_value());
    QCOMPARE(*r, texto);
    QCOMPARE(pg.posicion(), despues);
    QCOMPARE(int(pg.noencontrado()), noencontrado);
}

void TstPaginas::buscaSeguidas() {
    // A one-character end text leaves the cursor just after it, ready for the next search.
    Pagina pg("<li> 3</li><li> 17</li><li> 8</li>x");
    QCOMPARE(pg.busca("<li> ", "<").value(), QByteArray("3"));
    // "3" is closed by the "<" at 7, so the next search starts at 8.
    QCOMPARE(pg.posicion(), 8);
    QCOMPARE(pg.busca("<li> ", "<").value(), QByteArray("17"));
    QCOMPARE(pg.busca("<li> ", "<").value(), QByteArray("8"));
    // Nothing more: not found, then the next search starts past the end.
    QCOMPARE(pg.busca("<li> ", "<").value(), QByteArray());
    QCOMPARE(pg.noencontrado(), qint16(-1));
    // The not-found search left the cursor past the page's last window, so this search reads past
    // the end.
    QVERIFY(!pg.busca("<li> ", "<").has_value());
    // A found text clears the flag again.
    pg.ir(1);
    QVERIFY(pg.busca("<li> ", "<").has_value());
    QCOMPARE(pg.noencontrado(), qint16(0));
}

// pagina::raros keeps only bytes 33 to 122. Spaces, tabs, CR LF and high bytes are dropped, and so
// are "{" and "~", which lie above "z".
void TstPaginas::raros_data() {
    QTest::addColumn<QByteArray>("texto");
    QTest::addColumn<QByteArray>("limpio");
    QTest::newRow("amount") << QByteArray("34.000.000,00") << QByteArray("34.000.000,00");
    QTest::newRow("spaces and euro") << QByteArray("1 234,50 \x80") << QByteArray("1234,50");
    QTest::newRow("nbsp and controls") << QByteArray(
                                              "\t\xa0"
                                              "7,79\r\n")
                                       << QByteArray("7,79");
    QTest::newRow("edges of the range") << QByteArray("!z{~") << QByteArray("!z");
}

void TstPaginas::raros() {
    QFETCH(QByteArray, texto);
    QFETCH(QByteArray, limpio);
    QCOMPARE(pagina::raros(texto), limpio);
}

void TstPaginas::valor_data() {
    QTest::addColumn<QByteArray>("texto");
    // The row gives -1 when pagina::valor returns no value.
    QTest::addColumn<int>("numero");  // -1: does not fit
    QTest::newRow("plain") << QByteArray("41") << 41;
    QTest::newRow("leading blanks") << QByteArray(" \t 7") << 7;
    QTest::newRow("trailing text") << QByteArray("12abc") << 12;
    QTest::newRow("no number") << QByteArray("&nbsp;3") << 0;
    QTest::newRow("empty") << QByteArray() << 0;
    // Leading blanks are skipped and the numeric prefix is read, with halves rounding to even: 3.6
    // gives 4 and 2.5 gives 2.
    QTest::newRow("rounded") << QByteArray("3.6") << 4;
    QTest::newRow("ties to even") << QByteArray("2.5") << 2;
    QTest::newRow("negative") << QByteArray("-5") << -5;
    // 99999 does not fit in qint16, whose maximum is 32767, so no value comes back.
    QTest::newRow("too large") << QByteArray("99999") << -1;
}

void TstPaginas::valor() {
    QFETCH(QByteArray, texto);
    QFETCH(int, numero);
    const std::optional<qint16> v = pagina::valor(texto);
    if (numero == -1) {
        QVERIFY(!v.has_value());
    } else {
        QCOMPARE(v.value(), qint16(numero));
    }
}

// Only plain paths pass. CR LF would add a header line; spaces, controls, "@", backslashes, "//",
// schemes and the empty path are refused.
void TstPaginas::rutaSegura_data() {
    QTest::addColumn<QByteArray>("ruta");
    QTest::addColumn<bool>("segura");
    QTest::newRow("draw page") << QByteArray("2014/1234-sorteo?x=1&y=2") << true;
    QTest::newRow("document") << QByteArray("/documentos/acta.pdf") << true;
    QTest::newRow("CR LF") << QByteArray("2014/x\r\nHost: otro") << false;
    QTest::newRow("space") << QByteArray("2014/a b") << false;
    QTest::newRow("control") << QByteArray("2014/a\x01") << false;
    QTest::newRow("user") << QByteArray("@otro.es/x") << false;
    QTest::newRow("backslash") << QByteArray("\\\\otro\\x") << false;
    QTest::newRow("another host") << QByteArray("//otro.es/x") << false;
    QTest::newRow("scheme") << QByteArray("http://otro.es/x") << false;
    QTest::newRow("javascript") << QByteArray("javascript:alert(1)") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void TstPaginas::rutaSegura() {
    QFETCH(QByteArray, ruta);
    QFETCH(bool, segura);
    QCOMPARE(pagina::rutaSegura(ruta), segura);
}

// ordenanumeros sorts the five numbers in place and leaves the stars as they are. With a 51 it
// returns false and leaves the draw unchanged.
void TstPaginas::ordenanumeros() {
    Sorteo s = sorteo(QDate(2014, 2, 14), {41, 3, 27, 15, 8}, {9, 2});
    QVERIFY(::ordenanumeros(s));
    QCOMPARE(valores(s), (QList<int>{3, 8, 15, 27, 41, 9, 2}));  // the stars are not touched

    Sorteo fuera = sorteo(QDate(2014, 2, 14), {41, 3, 51, 15, 8}, {2, 9});
    const Sorteo antes = fuera;
    QVERIFY(!::ordenanumeros(fuera));
    QCOMPARE(fuera, antes);
}

void TstPaginas::paginaDelOperador_data() {
    QTest::addColumn<QString>("fichero");
    QTest::addColumn<bool>("ingles");
    QTest::newRow("Spanish") << QStringLiteral("busqueda_es.html") << false;
    QTest::newRow("English") << QStringLiteral("busqueda_en.html") << true;
}

// Both language fixtures must give the same 15 draws; only the ingles flag differs.
void TstPaginas::paginaDelOperador() {
    QFETCH(QString, fichero);
    QFETCH(bool, ingles);
    const QByteArray www = comoWww(fixture(fichero));

    // An empty archive: every draw of the 50 days is new, stored oldest first.
    AnalisisResultados todo = buscasorteos(www, 0);
    QVERIFY(!todo.error);
    QCOMPARE(todo.ingles, ingles);
    QCOMPARE(int(todo.nuevos.size()), 15);
    const std::vector<Sorteo> guardables = todo.guardables();
    QCOMPARE(int(guardables.size()), 15);
    // The first storable draw is the oldest, the reverse of the page's newest-first order.
    QCOMPARE(fechas::fromDia(guardables.front().fecha), QDate(2013, 12, 27));
    QCOMPARE(fechas::fromDia(guardables.back().fecha), QDate(2014, 2, 14));
    for (size_t i = 1; i < guardables.size(); ++i) {
        QVERIFY(guardables[i - 1].fecha < guardables[i].fecha);
    }
    // The expected link is "2014/" followed by the generator's link for the newest draw.
    const QByteArray enlace =
        "2014/" + paginas::sorteosEntre(QDate(2014, 2, 14), QDate(2014, 2, 14))[0].enlace;
    QCOMPARE(todo.enlaceDelMasNuevo(), enlace);
    QCOMPARE(todo.noencontrado, qint16(0));

    // Two draws newer than the archive's newest (Friday 7 February).
    AnalisisResultados dos = buscasorteos(www, dia(2014, 2, 7));
    QCOMPARE(int(dos.nuevos.size()), 2);
    const std::vector<Sorteo> nuevos = dos.guardables();
    QCOMPARE(int(nuevos.size()), 2);
    // The page shows 23 2 31 24 5 and 3 5 for the 14th: stored in ascending order.
    QCOMPARE(nuevos[1], sorteo(QDate(2014, 2, 14), {2, 5, 23, 24, 31}, {3, 5}));
    QCOMPARE(fechas::fromDia(nuevos[0].fecha), QDate(2014, 2, 11));
    QCOMPARE(dos.enlaceDelMasNuevo(), enlace);
}

void TstPaginas::nadaNuevo() {
    // The newest draw of the page is already stored: nothing new, but its link is taken.
    const AnalisisResultados a =
        buscasorteos(comoWww(fixture("busqueda_es.html")), dia(2014, 2, 14));
    QVERIFY(!a.error);
    QVERIFY(a.nuevos.empty());
    // With nothing new, sorteoDelEnlace is -1, yet the newest draw's link is still returned.
    QCOMPARE(a.sorteoDelEnlace, -1);
    QVERIFY(a.enlaceDelMasNuevo().startsWith("2014/"));
}

void TstPaginas::disposicionPorResult_data() {
    QTest::addColumn<QByteArray>("texto");
    QTest::addColumn<bool>("ingles");
    QTest::newRow("result and text") << QByteArray("<p>ReSuLt of the day</p>") << true;
    // The "r" follows "result " at once, with no text between them, so the page is read as
    // Spanish.
    QTest::newRow("result and r at once") << QByteArray("<p>result r</p>") << false;
    // "results" has no space after "result", so it does not count.
    QTest::newRow("results") << QByteArray("<p>results</p>") << false;
}

void TstPaginas::disposicionPorResult() {
    QFETCH(QByteArray, texto);
    QFETCH(bool, ingles);
    // "result " anywhere in the answer, with some text before the next "r", means English.
    const AnalisisResultados a = buscasorteos(comoWww(texto + "<p>nada</p>"), 0);
    QCOMPARE(a.ingles, ingles);
    QVERIFY(!a.error);
    QVERIFY(a.nuevos.empty());
}

// Unlike ordenanumeros, the parse also puts the stars in order: 9, 2 is stored as 2, 9.
void TstPaginas::numerosDesordenados() {
    SorteoPagina s;
    s.fecha = QDate(2014, 2, 14);
    s.numeros = {41, 3, 27, 15, 8};
    s.estrellas = {9, 2};
    s.enlace = "x";
    const AnalisisResultados a =
        buscasorteos(comoWww(paginas::paginaBusqueda({s}, paginas::Idioma::Espanol)), 0);
    QCOMPARE(int(a.guardables().size()), 1);
    QCOMPARE(a.guardables()[0], sorteo(QDate(2014, 2, 14), {3, 8, 15, 27, 41}, {2, 9}));
}

void TstPaginas::sorteoRechazadoYLosQueSiguen_data() {
    QTest::addColumn<int>("malo");  // index in page order (0 the newest) of the bad draw
    QTest::addColumn<QString>("fallo");
    QTest::addColumn<int>("guardados");
    QTest::addColumn<bool>("conEnlace");

    // The page lists four new draws, newest first. Only the draws older than the bad one can
    // be stored without a gap; the next download brings the rest.
    QTest::newRow("newest has a 0") << 0 << QStringLiteral("cero") << 3 << false;
    QTest::newRow("second has a 0") << 1 << QStringLiteral("cero") << 2 << false;
    QTest::newRow("oldest has a 0") << 3 << QStringLiteral("cero") << 0 << false;
    QTest::newRow("number 51") << 1 << QStringLiteral("51") << 2 << false;
    QTest::newRow("star 0") << 2 << QStringLiteral("estrella0") << 1 << false;
    QTest::newRow("star 12") << 2 << QStringLiteral("estrella12") << 1 << false;
    QTest::newRow("repeated number") << 1 << QStringLiteral("repetido") << 2 << false;
    QTest::newRow("repeated star") << 2 << QStringLiteral("estrellarepetida") << 1 << false;
    QTest::newRow("not a number") << 1 << QStringLiteral("texto") << 2 << false;
    QTest::newRow("month outside the table") << 1 << QStringLiteral("mes") << 2 << false;
    // With no bad draw, all four are stored and the newest draw's link is kept.
    QTest::newRow("none bad") << -1 << QString() << 4 << true;
}

// Builds a four-draw page, breaks one draw in the row's way, and checks that only the draws older
// than the broken one are stored.
void TstPaginas::sorteoRechazadoYLosQueSiguen() {
    QFETCH(int, malo);
    QFETCH(QString, fallo);
    QFETCH(int, guardados);
    QFETCH(bool, conEnlace);

    QList<SorteoPagina> lista = paginas::sorteosEntre(QDate(2014, 2, 1), QDate(2014, 2, 14));
    QCOMPARE(lista.size(), 4);
    if (malo >= 0) {
        SorteoPagina& s = lista[malo];
        if (fallo == QLatin1String("cero")) {
            s.numeros[2] = 0;
        } else if (fallo == QLatin1String("51")) {
            s.numeros[0] = 51;
        } else if (fallo == QLatin1String("estrella0")) {
            s.estrellas[1] = 0;
        } else if (fallo == QLatin1String("estrella12")) {
            s.estrellas[1] = 12;
        } else if (fallo == QLatin1String("repetido")) {
            s.numeros[4] = s.numeros[0];
        } else if (fallo == QLatin1String("estrellarepetida")) {
            s.estrellas[1] = s.estrellas[0];
        } else if (fallo == QLatin1String("texto")) {
            s.textos = {"1", "2", "tres", "4", "5", "6", "7"};
        } else if (fallo == QLatin1String("mes")) {
            s.mes = "brumario";
        }
    }
    const AnalisisResultados a = buscasorteos(comoWww(paginas::paginaBusqueda(lista)), 0);
    QVERIFY(!a.error);
    QCOMPARE(int(a.nuevos.size()), 4);
    const std::vector<Sorteo> g = a.guardables();
    QCOMPARE(int(g.size()), guardados);
    // What is stored is the oldest draws, in order, each with its own numbers.
    for (int i = 0; i < guardados; ++i) {
        // g runs oldest first and lista newest first, so g[i] pairs with lista[3 - i].
        const SorteoPagina& s = lista[3 - i];
        QCOMPARE(fechas::fromDia(g[i].fecha), s.fecha);
        QList<int> esperados(s.numeros.begin(), s.numeros.end());
        std::sort(esperados.begin(), esperados.end());
        QCOMPARE(valores(g[i]).mid(0, 5), esperados);
    }
    // The link is the newest draw's: kept only when that draw is stored.
    QCOMPARE(!a.enlaceDelMasNuevo().isEmpty(), conEnlace);
}

// A copy of the newest draw is inserted at index 1. The page then lists five draws, the copy is
// invalid, and only the three older draws behind it are storable.
void TstPaginas::paginaDesordenada() {
    // A draw listed again, or out of date order, cannot take its place in the archive.
    QList<SorteoPagina> lista = paginas::sorteosEntre(QDate(2014, 2, 1), QDate(2014, 2, 14));
    lista.insert(1, lista[0]);
    const AnalisisResultados a = buscasorteos(comoWww(paginas::paginaBusqueda(lista)), 0);
    QCOMPARE(int(a.nuevos.size()), 5);
    QVERIFY(!a.nuevos[1].valido);
    QCOMPARE(int(a.guardables().size()), 3);
}

// Each row gives one draw the stars estrella and 5. Star 13 is always refused, while the rows show
// star 12 accepted or refused by the draw's date: the Friday row is refused and the Tuesday four
// days later is accepted.
void TstPaginas::estrellaDocePorFecha_data() {
    QTest::addColumn<QDate>("desde");
    QTest::addColumn<QDate>("hasta");
    QTest::addColumn<int>("malo");  // index in page order (0 the newest) of the draw changed
    QTest::addColumn<int>("estrella");
    QTest::addColumn<int>("guardados");
    const QDate martes20(2016, 9, 20), viernes30(2016, 9, 30);
    QTest::newRow("2026, star 12") << QDate(2026, 2, 24) << QDate(2026, 3, 6) << 0 << 12 << 4;
    QTest::newRow("2026, star 13") << QDate(2026, 2, 24) << QDate(2026, 3, 6) << 0 << 13 << 3;
    // The refused draw is at index 1, so only the two older draws are stored.
    QTest::newRow("2012, star 12") << QDate(2012, 2, 21) << QDate(2012, 3, 2) << 1 << 12 << 2;
    QTest::newRow("Friday 23/09/2016, star 12") << martes20 << viernes30 << 2 << 12 << 1;
    QTest::newRow("Tuesday 27/09/2016, star 12") << martes20 << viernes30 << 1 << 12 << 4;
}

void TstPaginas::estrellaDocePorFecha() {
    QFETCH(QDate, desde);
    QFETCH(QDate, hasta);
    QFETCH(int, malo);
    QFETCH(int, estrella);
    QFETCH(int, guardados);
    QList<SorteoPagina> lista = paginas::sorteosEntre(desde, hasta);
    QCOMPARE(lista.size(), 4);
    // The page shows the higher star first: the parser puts them in order.
    lista[malo].estrellas = {estrella, 5};
    const AnalisisResultados a = buscasorteos(comoWww(paginas::paginaBusqueda(lista)), 0);
    QVERIFY(!a.error);
    QCOMPARE(int(a.nuevos.size()), 4);
    const std::vector<Sorteo> g = a.guardables();
    QCOMPARE(int(g.size()), guardados);
    // What is stored is the oldest draws, in order; a draw with star 12 keeps it.
    for (int i = 0; i < guardados; ++i) {
        const SorteoPagina& s = lista[3 - i];
        QCOMPARE(fechas::fromDia(g[i].fecha), s.fecha);
        QCOMPARE(valores(g[i]).mid(5), (QList<int>{std::min(s.estrellas[0], s.estrellas[1]),
                                                   std::max(s.estrellas[0], s.estrellas[1])}));
    }
    // g is oldest first, so the changed draw sits at 3 - malo; estrella(2) is its higher star.
    if (guardados == 4) {
        QCOMPARE(int(g[3 - malo].estrella(2)), estrella);
    }
}

// A page of 50 draws is read, while 51 is an error that leaves nothing storable.
void TstPaginas::cincuentaFechas_data() {
    QTest::addColumn<int>("sorteos");
    QTest::addColumn<bool>("error");
    QTest::newRow("50") << 50 << false;
    QTest::newRow("51") << 51 << true;
}

void TstPaginas::cincuentaFechas() {
    QFETCH(int, sorteos);
    QFETCH(bool, error);
    QList<SorteoPagina> lista = paginas::sorteosEntre(QDate(2013, 1, 1), QDate(2014, 2, 14));
    lista = lista.mid(0, sorteos);
    const AnalisisResultados a = buscasorteos(comoWww(paginas::paginaBusqueda(lista)), 0);
    QCOMPARE(a.error, error);
    QCOMPARE(int(a.guardables().size()), error ? 0 : sorteos);
}

// An empty quoted answer is an error. A short error page or garbage is not an error but gives no
// draws. A day that does not convert, "--" without "while", and a cut combination are errors.
void TstPaginas::paginasQueNoSeLeen_data() {
    QTest::addColumn<QByteArray>("www");
    QTest::addColumn<bool>("error");
    QTest::addColumn<int>("nuevos");

    QTest::newRow("empty answer") << QByteArray("\"\"\r\n") << true << 0;
    QTest::newRow("short error page")
        << comoWww("<html>Servicio no disponible</html>") << false << 0;
    QTest::newRow("garbage") << comoWww(QByteArray(2000, '\x9c')) << false << 0;
    QList<SorteoPagina> una = paginas::sorteosEntre(QDate(2014, 2, 14), QDate(2014, 2, 14));
    QByteArray diaMalo = paginas::paginaBusqueda(una);
    diaMalo.replace("; 14 de", "; 1x de");
    QTest::newRow("day that does not convert") << comoWww(diaMalo) << true << 0;
    QByteArray sinWhile = paginas::paginaBusqueda(una);
    sinWhile.replace("while", "until");
    QTest::newRow("no while after --") << comoWww(sinWhile) << true << 0;
    QByteArray cortada = paginas::paginaBusqueda(una, paginas::Idioma::Espanol, 4000);
    // The page is cut two bytes before the first "<li> 2", and a comment with "-- while" is
    // appended, so the parse meets its end marker inside a combination.
    cortada.truncate(cortada.indexOf("<li> 2") - 2);
    cortada += "<!-- -- while";
    QTest::newRow("cut in the combination") << comoWww(cortada) << true << 0;
}

void TstPaginas::paginasQueNoSeLeen() {
    QFETCH(QByteArray, www);
    QFETCH(bool, error);
    QFETCH(int, nuevos);
    const AnalisisResultados a = buscasorteos(www, 0);
    QCOMPARE(a.error, error);
    QCOMPARE(int(a.guardables().size()), nuevos);
    if (error) {
        QVERIFY(a.enlaceDelMasNuevo().isEmpty());
    }
}

// The amounts at 0, 4 and 12 come from the fixture's table. enlaceSeguro keeps a path with one
// leading slash and refuses one with no slash, a leading dot or "@".
void TstPaginas::informe() {
    const DatosInforme d =
        leeDatosInforme('"' + paginas::respuestaHttp(fixture("sorteo.html")) + "\"\r\n");
    QCOMPARE(d.importes[0], QByteArray("34.000.000,00"));
    QCOMPARE(d.importes[4], QByteArray("1234,50"));
    QCOMPARE(d.importes[12], QByteArray("3,87"));
    QCOMPARE(d.enlace, QByteArray("/documentos/euromillones/2014/acta_euromillones_20140214.pdf"));
    QCOMPARE(enlaceSeguro(d.enlace), d.enlace);
    QVERIFY(enlaceSeguro("documentos/x.pdf").isEmpty());
    QVERIFY(enlaceSeguro(".otro.es/x.pdf").isEmpty());
    QVERIFY(enlaceSeguro("@otro.es/x.pdf").isEmpty());
}

void TstPaginas::informeIncompleto() {
    // A table cut after four rows: the rows that are missing keep the last text read, which
    // the first failed search leaves empty.
    QByteArray pagina = paginas::paginaSorteo(paginas::importesTipicos(), "/d/a.pdf");
    // Cut at the first "5\xaa", which leaves four rows; importes[3] is still read.
    pagina.truncate(pagina.indexOf("5\xaa"));
    const DatosInforme d = leeDatosInforme(pagina);
    QCOMPARE(d.importes[3], QByteArray("3.722,18"));
    for (int i = 4; i < 13; ++i) {
        QCOMPARE(d.importes[i], QByteArray());
    }
    // The cut page carries no document link.
    QCOMPARE(enlaceSeguro(d.enlace), QByteArray());

    // No page at all: every amount empty, no link.
    const DatosInforme vacio = leeDatosInforme(QByteArray());
    QCOMPARE(vacio.importes[0], QByteArray());
    QCOMPARE(vacio.enlace, QByteArray());
}

QTEST_GUILESS_MAIN(TstPaginas)
#include "tst_paginas.moc"
