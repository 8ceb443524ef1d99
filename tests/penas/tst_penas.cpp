/*
 * Qt Test cases that check the peña figures and file operations in the penas namespace, plus the
 * random star draw of EditorPena. Each data-driven slot fills rows in its _data partner, and the
 * test slot reads them back with QFETCH or QTEST. The file tests write records through TempData
 * and open the folder with AppState::abre. They then run leeLista or eliminaPena on state.apuestas
 * and read the bytes back to compare.
 */
#include <QtTest>

#include "TestSupport.h"
#include "data/Fechas.h"
#include "penas/EditorPena.h"
#include "penas/Penas.h"

// The figures of the peña manager, computed from the data files.
class TstPenas : public QObject {
    Q_OBJECT
private slots:
    void cuantos_data();
    void cuantos();
    void porcentaje_data();
    void porcentaje();
    void alturaListas_data();
    void alturaListas();
    void totales_data();
    void totales();
    void textosDeApuestas_data();
    void textosDeApuestas();
    void detalleCuentaSorteosJugados_data();
    void detalleCuentaSorteosJugados();
    void detalleMultiple();
    void detalleCuentaContadoresAlReves();
    void leeListaSumaYCuenta();
    void leeListaSumaPasaDe32Bits();
    void eliminaPenaCierraElHueco_data();
    void eliminaPenaCierraElHueco();
    void eliminaPenaGuardaElFinalIncompleto();
    void eliminaPenaFallidaNoTocaElFichero();
    void aleatorioSacaLasEstrellasDelDia_data();
    void aleatorioSacaLasEstrellasDelDia();
};

// One row for every code of the form 1NS, with N from 5 to 10 and S from 2 to 5, followed by
// malformed codes that must give 0.
void TstPenas::cuantos_data() {
    QTest::addColumn<int>("codigo");
    QTest::addColumn<int>("esperado");
    // The whole table of valid codes: C(N, 5) x C(S, 2).
    const int tabla[6][4] = {{0, 3, 6, 10},       {6, 18, 36, 60},       {21, 63, 126, 210},
                             {56, 168, 336, 560}, {126, 378, 756, 1260}, {252, 756, 1512, 2520}};
    for (int n = 5; n <= 10; ++n) {
        for (int s = 2; s <= 5; ++s) {
            // For example, N=7 and S=3 give code 173, which expects tabla[2][1] = 63, that is
            // C(7,5)=21 times C(3,2)=3.
            const int codigo = 100 + 10 * n + s;
            QTest::addRow("%d", codigo) << codigo << tabla[n - 5][s - 2];
        }
    }
    // These codes are outside the table: wrong form, a star count outside 2..5 or a number count
    // outside 5..10. Each one expects 0.
    QTest::newRow("99") << 99 << 0;
    QTest::newRow("24 simple") << 24 << 0;
    QTest::newRow("151: one star") << 151 << 0;
    QTest::newRow("156: six stars") << 156 << 0;
    QTest::newRow("142: four numbers") << 142 << 0;
    QTest::newRow("212: eleven numbers") << 212 << 0;
    QTest::newRow("0") << 0 << 0;
}

void TstPenas::cuantos() {
    QFETCH(int, codigo);
    QFETCH(int, esperado);
    QCOMPARE(penas::cuantos(codigo), esperado);
}

// The expected text uses a comma as decimal separator and at most one decimal, and drops a
// trailing zero: 25.0 gives "25" and 24.96 gives "25".
void TstPenas::porcentaje_data() {
    QTest::addColumn<float>("valor");
    QTest::addColumn<QString>("texto");
    QTest::newRow("whole") << 25.0f << "25";
    QTest::newRow("hundred") << 100.0f << "100";
    QTest::newRow("zero") << 0.0f << "0";
    QTest::newRow("third") << 100.0f / 3.0f << "33,3";
    QTest::newRow("two thirds") << 200.0f / 3.0f << "66,7";
    // 6.25 and 6.75 are exact in float, so these rows are true ties. Rounding half to even gives
    // 6,2 in one case and 6,8 in the other.
    QTest::newRow("half to even, down") << 6.25f << "6,2";
    QTest::newRow("half to even, up") << 6.75f << "6,8";
    QTest::newRow("rounds to whole") << 24.96f << "25";
    QTest::newRow("one decimal") << 12.5f << "12,5";
    // 0.04 rounds to 0.0 at one decimal and is written as plain "0".
    QTest::newRow("small") << 0.04f << "0";
}

void TstPenas::porcentaje() {
    QFETCH(float, valor);
    QFETCH(QString, texto);
    QCOMPARE(penas::porcentaje(valor), texto);
}

// Up to 8 rows the height is 225 twips per row (8 gives 1800). The steps from 8 to 9 rows and from
// 21 to 22 rows add only 25. Between those steps each row adds 225 again.
void TstPenas::alturaListas_data() {
    QTest::addColumn<int>("filas");
    QTest::addColumn<int>("twips");
    QTest::newRow("1") << 1 << 225;
    QTest::newRow("8") << 8 << 1800;
    QTest::newRow("9") << 9 << 1825;
    QTest::newRow("21") << 21 << 4525;
    QTest::newRow("22") << 22 << 4550;
    QTest::newRow("24") << 24 << 5000;
}

void TstPenas::alturaListas() {
    QFETCH(int, filas);
    QFETCH(int, twips);
    QCOMPARE(penas::alturaListas(filas), twips);
}

// The expected resto is jugados minus aciertos, floored at 0. It is forced to 1 when there is
// nothing to draw (0 of 0, or an empty file), so the chart still has a whole.
void TstPenas::totales_data() {
    QTest::addColumn<bool>("vacio");
    QTest::addColumn<qint64>("aciertos");
    QTest::addColumn<int>("jugados");
    QTest::addColumn<QString>("sumaAciertos");
    QTest::addColumn<QString>("efectividad");
    QTest::addColumn<QString>("sorteos");
    QTest::addColumn<qint64>("resto");
    QTest::addColumn<qint64>("graficoAciertos");
    QTest::addColumn<bool>("sinDatos");  // the chart has no real whole to show
    // Keeps each row on a single call, in the same order as the columns above.
    auto fila = [](const char* nombre, bool vacio, qint64 aciertos, int jugados,
                   const QString& suma, const QString& efectividad, const QString& sorteos,
                   qint64 resto, qint64 grafico, bool sinDatos) {
        QTest::newRow(nombre) << vacio << aciertos << jugados << suma << efectividad << sorteos
                              << resto << grafico << sinDatos;
    };
    fila("3 of 12", false, 3, 12, "3", "25% de efectividad en premios", "en 12 sorteos", 9, 3,
         false);
    // More hits than draws caps the share at 100% and the remainder at 0.
    fila("15 of 12", false, 15, 12, "15", "100% de efectividad en premios", "en 12 sorteos", 0,
         15, false);
    // Zero draws gives "0%" and a resto of 1, and sets sinDatos.
    fila("0 of 0", false, 0, 0, "0", "0% de efectividad en premios", "en 0 sorteos", 1, 0, true);
    fila("0 of 5", false, 0, 5, "0", "0% de efectividad en premios", "en 5 sorteos", 5, 0, false);
    fila("1 of 3", false, 1, 3, "1", "33,3% de efectividad en premios", "en 3 sorteos", 2, 1,
         false);
    fila("1 of 16: half to even", false, 1, 16, "1", "6,2% de efectividad en premios",
         "en 16 sorteos", 15, 1, false);
    // An empty peña file replaces the share with a fixed message, leaves the draw text empty and
    // sets sinPenas.
    fila("empty file", true, 0, 7, "0", "¡Nunca has acertado nada!", "", 1, 0, true);
    // 6 000 peñas with every counter at the top pass 2^31.
    const qint64 saturadas = 6000LL * 13 * 32767;
    fila("past 32 bits", false, saturadas, 1900, "2555826000", "100% de efectividad en premios",
         "en 1900 sorteos", 0, saturadas, false);
    // Counters below zero only come from a damaged file: no negative share.
    fila("negative sum", false, -5, 10, "-5", "0% de efectividad en premios", "en 10 sorteos", 15,
         -5, false);
}

// sinDatos is checked against the OR of both flags. sinPenas alone must match the empty-file
// input, and the chart label is a single space in every row.
void TstPenas::totales() {
    QFETCH(bool, vacio);
    QFETCH(qint64, aciertos);
    QFETCH(int, jugados);
    const penas::Totales t = penas::totales(vacio, aciertos, jugados);
    QTEST(t.sumaAciertos, "sumaAciertos");
    QTEST(t.efectividad, "efectividad");
    QTEST(t.sorteos, "sorteos");
    QCOMPARE(t.grafico.etiqueta, QStringLiteral(" "));
    QTEST(t.grafico.resto, "resto");
    QTEST(t.grafico.aciertos, "graficoAciertos");
    QTEST(t.sinPenas || t.sinSorteos, "sinDatos");
    QCOMPARE(t.sinPenas, vacio);
}

// Numbers are padded to two characters with a leading space and joined by '-'. Stars are joined by
// '-' without padding.
void TstPenas::textosDeApuestas_data() {
    QTest::addColumn<Pena>("pena");
    QTest::addColumn<QString>("numeros");
    QTest::addColumn<QString>("estrellas");
    const QDate d(2014, 1, 7);
    QTest::newRow("simple") << penaSencilla("A", "Todos", d, {{3, 7, 12, 25, 50, 2, 9}})
                            << " 3- 7-12-25-50"
                            << "2-9";
    QTest::newRow("two-digit stars")
        << penaSencilla("A", "Todos", d, {{1, 2, 3, 4, 5, 10, 11}}) << " 1- 2- 3- 4- 5"
        << "10-11";
    // Code 173 is a multiple bet with 7 numbers and 3 stars, printed as one long line.
    QTest::newRow("multiple 7 + 3")
        << penaMultiple("A", "Todos", d, 173, {4, 9, 13, 22, 30, 41, 49}, {2, 10, 11})
        << " 4- 9-13-22-30-41-49"
        << "2-10-11";
}

void TstPenas::textosDeApuestas() {
    QFETCH(Pena, pena);
    QTEST(penas::textoNumeros(pena, 1), "numeros");
    QTEST(penas::textoEstrellas(pena, 1), "estrellas");
}

// The draw count is the number of generated draws that fall on the peña's days on or after its
// creation date. Efectividad is hits over that count: 3 over 8 gives "37,5 %". Tuesdays only gives
// 3 over 4, "75 %". Created on the 28th, only Tuesday 28 counts, so 3 over 1 gives "300 %" and the
// resto floors at 0. With no draw data, hits give "100 %" and no hits give "-". Draws that all
// come before the creation date give "0 %" instead.
void TstPenas::detalleCuentaSorteosJugados_data() {
    QTest::addColumn<QString>("dias");
    QTest::addColumn<QDate>("creada");
    QTest::addColumn<QList<int>>("aciertos");  // categories 1..13
    QTest::addColumn<int>("numeroSorteos");
    QTest::addColumn<QString>("efectividad");
    QTest::addColumn<QString>("sorteosParticipados");
    QTest::addColumn<int>("resto");
    // generateDraws from Tuesday 7 January 2014: Tue 7, Fri 10, Tue 14, Fri 17, Tue 21, ...
    const QList<int> tres = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2};
    const QList<int> ninguno(13, 0);
    QTest::newRow("all days, all draws") << "Todos" << QDate(2014, 1, 7) << tres << 8 << "37,5 %"
                                         << "8" << 5;
    QTest::newRow("tuesdays only") << "Martes" << QDate(2014, 1, 7) << tres << 8 << "75 %"
                                   << "4" << 1;
    QTest::newRow("created mid-way") << "Viernes" << QDate(2014, 1, 17) << tres << 8 << "100 %"
                                     << "3" << 0;
    QTest::newRow("more hits than draws") << "Martes" << QDate(2014, 1, 28) << tres << 8 << "300 %"
                                          << "1" << 0;
    QTest::newRow("after the newest draw") << "Todos" << QDate(2014, 3, 1) << ninguno << 8 << "0 %"
                                           << "0" << 0;
    QTest::newRow("no draws, hits")
        << "Todos" << QDate(2014, 1, 7) << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2} << 0
        << "100 %"
        << "0" << 0;
    QTest::newRow("no draws, no hits") << "Todos" << QDate(2014, 1, 7) << ninguno << 0 << "-"
                                       << "0" << 0;
}

void TstPenas::detalleCuentaSorteosJugados() {
    QFETCH(QString, dias);
    QFETCH(QDate, creada);
    QFETCH(QList<int>, aciertos);
    QFETCH(int, numeroSorteos);
    // A single simple bet is enough here; only the 13 counters and the days change from row to
    // row.
    Pena p = penaSencilla("A", dias, creada, {{1, 2, 3, 4, 5, 1, 2}});
    for (int k = 0; k < 13; ++k) {
        p.aciertos[k] = static_cast<qint16>(aciertos[k]);
    }
    // The draw data is the byte image of the generated draws, one after another.
    QByteArray sorteos;
    for (const Sorteo& s : generateDraws(QDate(2014, 1, 7), numeroSorteos)) {
        sorteos += s.toBytes();
    }
    const penas::Detalle d = penas::detalle(p, sorteos);
    QTEST(d.efectividad, "efectividad");
    QTEST(d.sorteosParticipados, "sorteosParticipados");
    QFETCH(int, resto);
    QCOMPARE(d.grafico.resto, qint64(resto));
    int suma = 0;
    for (int a : aciertos) {
        suma += a;
    }
    // The chart's hit total is the sum of all 13 counters.
    QCOMPARE(d.grafico.aciertos, qint64(suma));
    QCOMPARE(d.grafico.etiqueta, QStringLiteral(" "));
}

void TstPenas::detalleMultiple() {
    const Pena p =
        penaMultiple("M", "Todos", QDate(2014, 1, 7), 173, {4, 9, 13, 22, 30, 41, 49}, {2, 5, 9});
    // Empty draw data is enough: the layout of a multiple bet does not depend on draws.
    const penas::Detalle d = penas::detalle(p, {});
    QVERIFY(d.multiple);
    QCOMPARE(d.filas, 1);
    // One row gives 225 twips, the same as alturaListas(1).
    QCOMPARE(d.alturaTwips, 225);
    QCOMPARE(d.numeros, QStringList{" 4- 9-13-22-30-41-49"});
    QCOMPARE(d.estrellas, QStringList{"2-5-9"});
}

void TstPenas::detalleCuentaContadoresAlReves() {
    Pena p = penaSencilla("A", "Todos", QDate(2014, 1, 7), {{1, 2, 3, 4, 5, 1, 2}});
    for (int k = 0; k < 13; ++k) {
        // Each counter is set to 100 plus its category, so every slot can be traced back to its
        // category.
        p.aciertos[k] = static_cast<qint16>(100 + k + 1);  // category k + 1
    }
    const penas::Detalle d = penas::detalle(p, {});
    // Label3(12) stands beside "5+2" (category 1), Label3(0) beside "2+0" (category 13).
    QCOMPARE(d.contadores[12], QStringLiteral("101"));
    QCOMPARE(d.contadores[0], QStringLiteral("113"));
    QCOMPARE(d.contadores[5], QStringLiteral("108"));  // "2+2" is category 8
}

// Two records on disk, one simple and one multiple, checked for their fields and for the hit total
// over all rows.
void TstPenas::leeListaSumaYCuenta() {
    TempData datos;
    Pena a = penaSencilla("PEÑA UNO", "Martes", QDate(2014, 1, 7),
                          {{1, 2, 3, 4, 5, 1, 2}, {6, 7, 8, 9, 10, 3, 4}});
    a.aciertos[12] = 4;
    a.aciertos[0] = 1;
    Pena b = penaMultiple("DOS", "Todos", QDate(2014, 1, 8), 173, {1, 2, 3, 4, 5, 6, 7}, {1, 2, 3});
    b.aciertos[7] = 2;
    datos.writePenas({a, b});
    AppState state;
    QVERIFY(state.abre(datos.path()));
    const penas::Lista lista = penas::leeLista(state.apuestas);
    QCOMPARE(lista.filas.size(), 2);
    // Peña a contributes 4 + 1 and peña b contributes 2, so the total is 7.
    QCOMPARE(lista.sumaAciertos, qint64(7));
    // Names and days come back padded with spaces to their fixed field widths.
    QCOMPARE(lista.filas[0].nombre, QStringLiteral("PEÑA UNO            "));
    QCOMPARE(lista.filas[0].apuestas, 2);
    QCOMPARE(lista.filas[0].dias, QStringLiteral("Martes         "));
    QCOMPARE(fechas::fromDia(lista.filas[0].fecha), QDate(2014, 1, 7));
    // The multiple code 173 counts as 63 bets, the same value as cuantos(173).
    QCOMPARE(lista.filas[1].apuestas, 63);
}

void TstPenas::leeListaSumaPasaDe32Bits() {
    // 6 000 peñas with every counter at the top: the sum is past 2^31.
    TempData datos;
    Pena p = penaSencilla("LLENA", "Todos", QDate(2014, 1, 7), {{1, 2, 3, 4, 5, 1, 2}});
    p.aciertos.fill(32767);
    // The file is 6000 copies of one record with every counter at 32767.
    datos.writeBytes("apuestas.dat", p.toBytes().repeated(6000));
    AppState state;
    QVERIFY(state.abre(datos.path()));
    const penas::Lista lista = penas::leeLista(state.apuestas);
    QCOMPARE(lista.filas.size(), 6000);
    QCOMPARE(lista.sumaAciertos, 6000LL * 13 * 32767);
    // The formatted total shows the full 64-bit value, with no wrap and no separators.
    QCOMPARE(penas::totales(false, lista.sumaAciertos, 1900).sumaAciertos, QStringLiteral("2555826000"));
}

// Rows delete the first, the middle and the last record, and the only record of a one-record file.
void TstPenas::eliminaPenaCierraElHueco_data() {
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("borrada");
    QTest::newRow("2 of 3") << 3 << 2;
    QTest::newRow("1 of 3") << 3 << 1;
    QTest::newRow("3 of 3") << 3 << 3;
    QTest::newRow("the only one") << 1 << 1;
}

void TstPenas::eliminaPenaCierraElHueco() {
    QFETCH(int, total);
    QFETCH(int, borrada);
    TempData datos;
    QList<Pena> penas;
    for (int i = 1; i <= total; ++i) {
        // Each record differs in name, date, first number and counter, so a shifted or duplicated
        // record would make the comparison fail.
        Pena p = penaSencilla(QStringLiteral("P%1").arg(i), "Todos", QDate(2014, 1, i),
                              {{i, 10, 20, 30, 40, 1, 2}});
        p.aciertos[12] = static_cast<qint16>(i);
        penas << p;
    }
    datos.writePenas(penas);
    AppState state;
    QVERIFY(state.abre(datos.path()));
    QString error;
    // The position passed is 1-based, which is why the expected list drops borrada - 1.
    QVERIFY(penas::eliminaPena(state.apuestas, borrada, state.rutaDe("apuestas.tmp"), &error));

    penas.removeAt(borrada - 1);
    // The file shrinks by exactly one record size, and the temporary file is gone after a success.
    QCOMPARE(datos.readBytes("apuestas.dat").size(), (total - 1) * Pena::kTamano);
    QCOMPARE(datos.readPenas(), penas);
    QVERIFY(!QFile::exists(datos.file("apuestas.tmp")));
    // The file stays open and usable under the same object.
    QCOMPARE(state.apuestas.count(), total - 1);
    // A write at position total, one past the new count, must succeed. When the only record was
    // deleted, penas is empty and value(0, ...) supplies a fresh peña.
    QVERIFY(state.apuestas.write(total, penas.value(0, penaSencilla("N", "Todos", QDate(2014, 2, 1),
                                                                    {{1, 2, 3, 4, 5, 1, 2}}))));
}

void TstPenas::eliminaPenaGuardaElFinalIncompleto() {
    // Deleting keeps the incomplete bytes at the end of the file as an append does.
    TempData datos;
    QList<Pena> penas;
    for (int i = 1; i <= 3; ++i) {
        penas << penaSencilla(QStringLiteral("P%1").arg(i), "Todos", QDate(2014, 1, i),
                              {{i, 10, 20, 30, 40, 1, 2}});
    }
    datos.writePenas(penas);
    // The trailing 100 bytes are added after the whole records.
    const QByteArray cola(100, '\x7f');
    datos.writeBytes("apuestas.dat", datos.readBytes("apuestas.dat") + cola);
    AppState state;
    QVERIFY(state.abre(datos.path()));
    QString error;
    QVERIFY2(penas::eliminaPena(state.apuestas, 2, state.rutaDe("apuestas.tmp"), &error),
             qPrintable(error));
    penas.removeAt(1);
    QCOMPARE(datos.readPenas(), penas);
    // Only whole records stay in apuestas.dat; the trailing bytes must end up unchanged in
    // apuestas.dat.resto.
    QCOMPARE(datos.readBytes("apuestas.dat").size(), 2 * Pena::kTamano);
    QCOMPARE(datos.readBytes("apuestas.dat.resto"), cola);
}

void TstPenas::eliminaPenaFallidaNoTocaElFichero() {
    TempData datos;
    const QList<Pena> penas = {
        penaSencilla("A", "Todos", QDate(2014, 1, 7), {{1, 2, 3, 4, 5, 1, 2}}),
        penaSencilla("B", "Todos", QDate(2014, 1, 8), {{6, 7, 8, 9, 10, 3, 4}}),
    };
    datos.writePenas(penas);
    const QByteArray antes = datos.readBytes("apuestas.dat");
    AppState state;
    QVERIFY(state.abre(datos.path()));
    QString error;
    // The temporary file cannot be made: the data file must stay exactly as it was.
    QVERIFY(!penas::eliminaPena(state.apuestas, 1, datos.file("no/existe/apuestas.tmp"), &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(datos.readBytes("apuestas.dat"), antes);
    QCOMPARE(state.apuestas.count(), 2);
    // A record that is not there is refused as well.
    QVERIFY(!penas::eliminaPena(state.apuestas, 3, state.rutaDe("apuestas.tmp"), &error));
    QCOMPARE(datos.readBytes("apuestas.dat"), antes);
}

// maxima is the highest star on the ticket for that date: 11 for 2012 and for Friday 23/09/2016,
// and 12 for Tuesday 27/09/2016 and for 2026. modo 0 is a simple bet; 165 and 153 are multiple
// codes.
void TstPenas::aleatorioSacaLasEstrellasDelDia_data() {
    QTest::addColumn<QDate>("hoy");
    QTest::addColumn<int>("modo");
    QTest::addColumn<int>("maxima");
    QTest::newRow("2012, simple") << QDate(2012, 5, 4) << 0 << 11;
    QTest::newRow("Friday 23/09/2016, 6 + 5") << QDate(2016, 9, 23) << 165 << 11;
    QTest::newRow("Tuesday 27/09/2016, simple") << QDate(2016, 9, 27) << 0 << 12;
    QTest::newRow("2026, 5 + 3") << QDate(2026, 3, 6) << 153 << 12;
}

void TstPenas::aleatorioSacaLasEstrellasDelDia() {
    QFETCH(QDate, hoy);
    QFETCH(int, modo);
    QFETCH(int, maxima);
    EditorPena editor(modo, hoy);
    QCOMPARE(editor.estrellasDelBoleto(), maxima);
    const int s = editor.estrellasporapuesta();
    // A fixed seed keeps the 200 draws, and so the coverage check, the same on every run.
    QRandomGenerator generador(20160927);
    // Indexed directly by star value, so the array needs room up to index maxima.
    QList<int> veces(maxima + 2);
    for (int apuesta = 0; apuesta < 200; ++apuesta) {
        // Each round calls aleatorio, then tick six times, then aleatorio again. Every call must
        // return false and leave exactly one bet.
        QVERIFY(!editor.aleatorio(generador));
        for (int t = 0; t < 6; ++t) {
            editor.tick();
        }
        QVERIFY(!editor.aleatorio(generador));
        QCOMPARE(editor.numapuestas(), 1);
        for (int j = 1; j <= s; ++j) {
            const int e = editor.penanueva().estrella(j, 1);
            QVERIFY2(e >= 1 && e <= maxima, qPrintable(QString::number(e)));
            // The stars of a bet must be strictly increasing, which also rules out repeats.
            QVERIFY(j == 1 || e > editor.penanueva().estrella(j - 1, 1));
            ++veces[e];
        }
        // Clearing the bet lets the next round start from an empty editor.
        editor.borrar();
    }
    // Every star of the day's game comes up, the top one included.
    for (int e = 1; e <= maxima; ++e) {
        QVERIFY2(veces[e] > 0, qPrintable(QString::number(e)));
    }
}

QTEST_GUILESS_MAIN(TstPenas)
#include "tst_penas.moc"
