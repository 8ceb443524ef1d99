/*
 * Checks the prize rules: the prize text and ink colour of each category, the table of winning
 * simple bets inside a multiple bet, which draws a peña plays and counts, and a counter that stops
 * at its top. The multiple-bet table is checked two ways: against a brute-force count that plays
 * every simple bet the code holds, and against hand-written rows. The helpers in the anonymous
 * namespace feed the data-driven slots. Each slot reads its row from its _data partner through
 * QFETCH, so the column names and types in each pair must match.
 */
#include <QtTest>

#include "TestSupport.h"
#include "checking/Premios.h"

using premios::Ganadoras;

namespace {

// Winning simple bets by category inside a multiple bet of `numeros` numbers and `estrellas`
// stars, found by playing every simple bet it holds against a draw that hits h of its numbers
// and s of its stars. `total` gets the number of simple bets played.
Ganadoras cuentaJugando(int numeros, int estrellas, int h, int s, int* total) {
    // The bet holds numbers 1..numeros and stars 1..estrellas; the draw takes the first h of
    // them and fills up with values outside the bet.
    QList<int> drawNums, drawStars;
    // The first h numbers of the bet are the hits; with h=3 the draw starts 1, 2, 3.
    for (int i = 1; i <= h; ++i) {
        drawNums << i;
    }
    // Pads the draw to five numbers starting at 40, which stays outside the bet while it holds
    // fewer than 40 numbers; with h=3 this adds 40 and 41.
    for (int i = 0; drawNums.size() < 5; ++i) {
        drawNums << 40 + i;
    }
    for (int i = 1; i <= s; ++i) {
        drawStars << i;
    }
    // Pads the draw to two stars starting at 10, outside the bet while it has fewer than ten
    // stars; with s=1 the draw stars are 1 and 10.
    for (int i = 0; drawStars.size() < 2; ++i) {
        drawStars << 10 + i;
    }
    // Value-initialised so every category starts at zero.
    Ganadoras g{};
    *total = 0;
    // Each mask is a subset of the bet's numbers, with bit i standing for number i+1; for seven
    // numbers this visits 128 masks.
    for (int mask = 0; mask < (1 << numeros); ++mask) {
        // Keeps only the five-number subsets, which are the simple bets; with seven numbers 21
        // masks survive.
        if (__builtin_popcount(mask) != 5) {
            continue;
        }
        // k counts how many numbers of this subset are in the draw.
        int k = 0;
        for (int i = 0; i < numeros; ++i) {
            if ((mask >> i & 1) && drawNums.contains(i + 1)) {
                ++k;
            }
        }
        // Taking b above a gives each pair of stars once, so three stars give three pairs, and
        // seven numbers with three stars give 21 × 3 = 63 bets in total.
        for (int a = 1; a <= estrellas; ++a) {
            for (int b = a + 1; b <= estrellas; ++b) {
                ++*total;
                const int j = int(drawStars.contains(a)) + int(drawStars.contains(b));
                const int c = categoriaDe(k, j);
                // categoriaDe gives 0 for a result that wins nothing; categories are numbered from
                // 1, so category c is stored at index c-1.
                if (c != 0) {
                    ++g[c - 1];
                }
            }
        }
    }
    return g;
}

// Codes that tablaContraJuego runs against; cuantos must have a valid cell for each of them.
const QList<int> kCodigos = {153, 154, 155, 162, 163, 164, 165, 172, 173, 174, 175, 182,
                             183, 184, 185, 192, 193, 194, 195, 202, 203, 204, 205};

// Simple bets a multiple code stands for, as the peña list shows them.
int cuantos(int codigo) {
    // The row is the code's number count minus five and the column is its star count minus two.
    static const int tabla[6][4] = {{0, 3, 6, 10},         {6, 18, 36, 60},
                                    {21, 63, 126, 210},    {56, 168, 336, 560},
                                    {126, 378, 756, 1260}, {252, 756, 1512, 2520}};
    // Only codes whose numbers lie in 5..10 and stars in 2..5 index inside the table.
    return tabla[multiple::numerosDe(codigo) - 5][multiple::estrellasDe(codigo) - 2];
}

// Builds expected counts from (category, count) pairs and leaves unlisted categories at zero;
// de({{13, 3}}) sets only index 12.
Ganadoras de(std::initializer_list<std::pair<int, int>> cuentas) {
    Ganadoras g{};
    for (auto [categoria, cuenta] : cuentas) {
        g[categoria - 1] = cuenta;
    }
    return g;
}

}  // namespace

// Lets QTest::addColumn<Ganadoras> and QFETCH carry the array type through data rows.
Q_DECLARE_METATYPE(Ganadoras)

class TstPremios : public QObject {
    Q_OBJECT
private slots:
    void categorias_data();
    void categorias();
    void tablaContraJuego_data();
    void tablaContraJuego();
    void filasReveladoras_data();
    void filasReveladoras();
    void codigosNoValidos_data();
    void codigosNoValidos();
    void reglaDeJuego_data();
    void reglaDeJuego();
    void reglaDeCuenta_data();
    void reglaDeCuenta();
    void contadorSeDetiene_data();
    void contadorSeDetiene();
};

// Each row pairs a category with its exact single-bet and multiple-bet prize lines and the RGB of
// its ink; the rows give categories 1-3, 4-6, 7-9 and 10-13 a shared colour each.
void TstPremios::categorias_data() {
    QTest::addColumn<int>("categoria");
    QTest::addColumn<QString>("linea");
    QTest::addColumn<QString>("lineaMultiple");
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");
    const QString p = QStringLiteral("¡¡ Premio !! Hay ");
    QTest::newRow("1") << 1 << p + "5 + 2 estrellas." << p + "7 apuestas de 5+2" << 255 << 0 << 0;
    QTest::newRow("2") << 2 << p + "5 + 1 estrellas." << p + "7 apuestas de 5+1" << 255 << 0 << 0;
    QTest::newRow("3") << 3 << p + "5 + 0 estrellas." << p + "7 apuestas de 5+0" << 255 << 0 << 0;
    QTest::newRow("4") << 4 << p + "4 + 2 estrellas." << p + "7 apuestas de 4+2" << 0 << 0 << 255;
    QTest::newRow("5") << 5 << p + "4 + 1 estrellas." << p + "7 apuestas de 4+1" << 0 << 0 << 255;
    QTest::newRow("6") << 6 << p + "4 + 0 estrellas." << p + "7 apuestas de 4+0" << 0 << 0 << 255;
    QTest::newRow("7") << 7 << p + "3 + 2 estrellas." << p + "7 apuestas de 3+2" << 255 << 128
                       << 255;
    QTest::newRow("8") << 8 << p + "2 + 2 estrellas." << p + "7 apuestas de 2+2" << 255 << 128
                       << 255;
    QTest::newRow("9") << 9 << p + "3 + 1 estrellas." << p + "7 apuestas de 3+1" << 255 << 128
                       << 255;
    QTest::newRow("10") << 10 << p + "3 + 0 estrellas." << p + "7 apuestas de 3+0" << 0 << 192 << 0;
    QTest::newRow("11") << 11 << p + "1 + 2 estrellas." << p + "7 apuestas de 1+2" << 0 << 192 << 0;
    QTest::newRow("12") << 12 << p + "2 + 1 estrella." << p + "7 apuestas de 2+1" << 0 << 192 << 0;
    QTest::newRow("13") << 13 << p + "2 + 0 estrella." << p + "7 apuestas de 2+0" << 0 << 192 << 0;
}

void TstPremios::categorias() {
    QFETCH(int, categoria);
    QFETCH(QString, linea);
    QFETCH(QString, lineaMultiple);
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    QCOMPARE(premios::lineaPremio(categoria), linea);
    // lineaMultiple is always asked for 7 bets, so every expected line carries "7 apuestas".
    QCOMPARE(premios::lineaMultiple(7, categoria), lineaMultiple);
    // The parentheses stop the macro from splitting the braced initializer at its commas into
    // extra arguments.
    QCOMPARE(rgbDe(premios::tintaCategoria(categoria)), (Rgb{r, g, b}));
}

void TstPremios::tablaContraJuego_data() {
    QTest::addColumn<int>("codigo");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("s");
    // Cross product: every code is tried with the hits and stars of every category, and rows are
    // named like "153 5+2".
    for (int codigo : kCodigos) {
        for (const Categoria& c : kCategorias) {
            QTest::addRow("%d %d+%d", codigo, c.numeros, c.estrellas)
                << codigo << c.numeros << c.estrellas;
        }
    }
}

void TstPremios::tablaContraJuego() {
    QFETCH(int, codigo);
    QFETCH(int, h);
    QFETCH(int, s);
    const int n = multiple::numerosDe(codigo);
    const int e = multiple::estrellasDe(codigo);
    int total = 0;
    const Ganadoras jugadas = cuentaJugando(n, e, h, s, &total);
    // The table must match the brute-force play exactly for every category, not just in total.
    QCOMPARE(premios::tablaMultiple(codigo, h, s), jugadas);
    // The bets played are the ones the code stands for, and no result wins more of them.
    QCOMPARE(total, cuantos(codigo));
    // The draw is built from a winning category's hits and stars, so the check requires at least
    // one winning bet, and no more winners than the bets the code holds.
    const int ganadoras = std::accumulate(jugadas.begin(), jugadas.end(), 0);
    QVERIFY(ganadoras >= 1);
    QVERIFY(ganadoras <= cuantos(codigo));
    // The rule, summed over every result a contained bet can have, covers each bet once.
    qint64 todas = 0;
    for (int k = 0; k <= 5; ++k) {
        for (int j = 0; j <= 2; ++j) {
            // k stops at 5 and j at 2 because a simple bet has five numbers and two stars; the sum
            // is kept in qint64.
            todas += premios::apuestasCon(n, e, h, s, k, j);
        }
    }
    QCOMPARE(todas, qint64(cuantos(codigo)));
}

void TstPremios::filasReveladoras_data() {
    QTest::addColumn<int>("codigo");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("s");
    QTest::addColumn<Ganadoras>("esperadas");
    // Because de zero-fills and QCOMPARE compares the whole array, any category not listed in a
    // row must come out as zero.
    QTest::newRow("153 2+0") << 153 << 2 << 0 << de({{13, 3}});
    QTest::newRow("153 2+1") << 153 << 2 << 1 << de({{12, 2}, {13, 1}});
    QTest::newRow("153 1+2") << 153 << 1 << 2 << de({{11, 1}});
    QTest::newRow("153 3+0") << 153 << 3 << 0 << de({{10, 3}});
    QTest::newRow("153 3+1") << 153 << 3 << 1 << de({{9, 2}, {10, 1}});
    QTest::newRow("153 2+2") << 153 << 2 << 2 << de({{8, 1}, {12, 2}});
    QTest::newRow("153 3+2") << 153 << 3 << 2 << de({{7, 1}, {9, 2}});
    QTest::newRow("153 4+0") << 153 << 4 << 0 << de({{6, 3}});
    QTest::newRow("153 4+1") << 153 << 4 << 1 << de({{5, 2}, {6, 1}});
    QTest::newRow("153 4+2") << 153 << 4 << 2 << de({{4, 1}, {5, 2}});
    QTest::newRow("153 5+0") << 153 << 5 << 0 << de({{3, 3}});
    QTest::newRow("153 5+1") << 153 << 5 << 1 << de({{2, 2}, {3, 1}});
    QTest::newRow("153 5+2") << 153 << 5 << 2 << de({{1, 1}, {2, 2}});
    QTest::newRow("162 2+0") << 162 << 2 << 0 << de({{13, 4}});
    QTest::newRow("162 3+1") << 162 << 3 << 1 << de({{9, 3}, {12, 3}});
    QTest::newRow("162 5+2") << 162 << 5 << 2 << de({{1, 1}, {4, 5}});
    QTest::newRow("173 2+0") << 173 << 2 << 0 << de({{13, 30}});
    QTest::newRow("173 3+1") << 173 << 3 << 1 << de({{9, 12}, {10, 6}, {12, 24}, {13, 12}});
    QTest::newRow("173 5+2") << 173 << 5 << 2
                             << de({{1, 1}, {2, 2}, {4, 10}, {5, 20}, {7, 10}, {9, 20}});
    QTest::newRow("205 2+0") << 205 << 2 << 0 << de({{13, 560}});
    QTest::newRow("205 3+1") << 205 << 3 << 1 << de({{9, 84}, {10, 126}, {12, 420}, {13, 630}});
    QTest::newRow("205 5+2") << 205 << 5 << 2
                             << de({{1, 1},
                                    {2, 6},
                                    {3, 3},
                                    {4, 25},
                                    {5, 150},
                                    {6, 75},
                                    {7, 100},
                                    {8, 100},
                                    {9, 600},
                                    {10, 300},
                                    {11, 25},
                                    {12, 600},
                                    {13, 300}});
}

void TstPremios::filasReveladoras() {
    QFETCH(int, codigo);
    QFETCH(int, h);
    QFETCH(int, s);
    QFETCH(Ganadoras, esperadas);
    QCOMPARE(premios::tablaMultiple(codigo, h, s), esperadas);
}

void TstPremios::codigosNoValidos_data() {
    QTest::addColumn<int>("codigo");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("s");
    // Codes outside kCodigos, including a plain count like 24, must give an all-zero table; the
    // last three rows use valid codes with results that win nothing.
    QTest::newRow("152, five numbers and two stars") << 152 << 5 << 2;
    QTest::newRow("150") << 150 << 3 << 0;
    QTest::newRow("112") << 112 << 2 << 2;
    QTest::newRow("simple count 24") << 24 << 5 << 2;
    QTest::newRow("1 + 1 wins nothing") << 205 << 1 << 1;
    QTest::newRow("0 + 2 wins nothing") << 205 << 0 << 2;
    QTest::newRow("1 + 0 wins nothing") << 173 << 1 << 0;
}

void TstPremios::codigosNoValidos() {
    QFETCH(int, codigo);
    QFETCH(int, h);
    QFETCH(int, s);
    QCOMPARE(premios::tablaMultiple(codigo, h, s), Ganadoras{});
}

void TstPremios::reglaDeJuego_data() {
    QTest::addColumn<QString>("dias");
    QTest::addColumn<QDate>("creada");
    QTest::addColumn<QDate>("sorteo");
    QTest::addColumn<bool>("historico");
    QTest::addColumn<bool>("juega");
    // A Tuesday and the Friday of the same week, as the row names use them.
    const QDate martes(2014, 2, 11), viernes(2014, 2, 14);
    QTest::newRow("Martes on a Tuesday") << "Martes" << martes << martes << false << true;
    QTest::newRow("Martes on a Friday") << "Martes" << martes << viernes << false << false;
    QTest::newRow("Viernes on a Friday") << "Viernes" << martes << viernes << false << true;
    QTest::newRow("Todos on a Friday") << "Todos" << martes << viernes << false << true;
    // Spaces around the day name must not change the result.
    QTest::newRow("Todos with padding") << "  Todos  " << martes << viernes << false << true;
    QTest::newRow("before creation") << "Todos" << viernes << martes << false << false;
    // historico lets a draw before the creation day be played, but the next row shows it still
    // needs the day rule to match.
    QTest::newRow("before creation, historic") << "Todos" << viernes << martes << true << true;
    QTest::newRow("historic keeps the day") << "Viernes" << viernes << martes << true << false;
    QTest::newRow("unknown day") << "Lunes" << martes << martes << false << false;
}

void TstPremios::reglaDeJuego() {
    QFETCH(QString, dias);
    QFETCH(QDate, creada);
    QFETCH(QDate, sorteo);
    QFETCH(bool, historico);
    QFETCH(bool, juega);
    // Only the day rule and the dates vary between rows; the numbers passed are the same for every
    // row.
    Pena p = penaSencilla("P", "", creada, {{1, 2, 3, 4, 5, 1, 2}});
    p.setDias(dias);
    QCOMPARE(juegaSorteo(p, dia(sorteo.year(), sorteo.month(), sorteo.day()), historico), juega);
}

void TstPremios::reglaDeCuenta_data() {
    QTest::addColumn<QDate>("creada");
    QTest::addColumn<QDate>("contada");
    QTest::addColumn<QDate>("sorteo");
    QTest::addColumn<bool>("cuenta");
    // Three dates in increasing order: d1 before d2 before d3.
    const QDate d1(2014, 2, 7), d2(2014, 2, 11), d3(2014, 2, 14);
    QTest::newRow("never counted") << d1 << QDate() << d2 << true;
    QTest::newRow("creation day") << d2 << QDate() << d2 << true;
    QTest::newRow("before creation") << d3 << QDate() << d2 << false;
    QTest::newRow("already counted") << d1 << d2 << d2 << false;
    QTest::newRow("older than counted") << d1 << d3 << d2 << false;
    QTest::newRow("newer than counted") << d1 << d2 << d3 << true;
}

void TstPremios::reglaDeCuenta() {
    QFETCH(QDate, creada);
    QFETCH(QDate, contada);
    QFETCH(QDate, sorteo);
    QFETCH(bool, cuenta);
    Pena p = penaSencilla("P", "Todos", creada, {{1, 2, 3, 4, 5, 1, 2}});
    // An invalid QDate, meaning never counted, is stored as 0; otherwise it goes through the same
    // dia conversion as the draw.
    p.fechacontada = contada.isValid() ? dia(contada.year(), contada.month(), contada.day()) : 0;
    // The rows require a draw on or after creation and later than fechacontada; a draw on the
    // counted day or before it is not counted again.
    QCOMPARE(cuentaSorteo(p, dia(sorteo.year(), sorteo.month(), sorteo.day())), cuenta);
}

void TstPremios::contadorSeDetiene_data() {
    QTest::addColumn<int>("antes");
    QTest::addColumn<int>("suma");
    QTest::addColumn<int>("despues");
    QTest::newRow("ordinary") << 10 << 560 << 570;
    // 32767 is the top of qint16 and the sum stops there instead of wrapping; 32000 + 2520 = 34520
    // is over it, so the result is 32767.
    QTest::newRow("to the top") << 32766 << 1 << 32767;
    QTest::newRow("at the top") << 32767 << 1 << 32767;
    QTest::newRow("past the top") << 32000 << 2520 << 32767;
}

void TstPremios::contadorSeDetiene() {
    QFETCH(int, antes);
    QFETCH(int, suma);
    QFETCH(int, despues);
    QCOMPARE(int(sumaSaturada(qint16(antes), suma)), despues);
}

// QTEST_GUILESS_MAIN builds main around a QCoreApplication with no GUI; the moc include after it
// supplies the meta-object code for the Q_OBJECT class declared in this .cpp.
QTEST_GUILESS_MAIN(TstPremios)
#include "tst_premios.moc"
