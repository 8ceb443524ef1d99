/*
 * Qt Test suite for the draw archive. It covers listing draws into SorteosModel and the frequency
 * tables, finding bad records, discarding and deleting, resetting peñas, importing from a .dat
 * file or a CSV, exporting CSV, and the command-line wrappers. Most tests build a Carpeta: a
 * temporary data folder written with the given draws and peñas, then opened through AppState as
 * the program does. They call the archivo functions on that state and then compare the files on
 * disk byte for byte. Each `_data` slot fills rows that its paired slot reads with QFETCH, one run
 * per row. LimiteDeTamano lowers the process file-size limit so that rewrites fail partway.
 */
#include <QAbstractItemModelTester>
#include <QColor>
#include <QFont>
#include <QtTest>

#include <sys/resource.h>
#include <csignal>

#include "TestSupport.h"
#include "archive/ArchivoCli.h"
#include "archive/Borrado.h"
#include "archive/Csv.h"
#include "archive/Importacion.h"
#include "archive/ListaSorteos.h"
#include "archive/SorteosModel.h"
#include "data/Fechas.h"
#include "data/Juego.h"

namespace {

// Names of the archive, its backup and the scratch file inside a data folder. Tests check these
// files on disk after each operation.
const QString kDat = QStringLiteral("numeros.dat");
const QString kBak = QStringLiteral("numeros.bak");
const QString kTmp = QStringLiteral("numeros.tmp");

// Joins each draw's toBytes() in list order, so expected file contents can be compared byte for
// byte with what the code wrote. An empty list gives an empty array, which is also an empty
// archive.
QByteArray bytes(const QList<Sorteo>& draws) {
    QByteArray all;
    for (const Sorteo& s : draws) {
        all += s.toBytes();
    }
    return all;
}

// A data folder with an archive, open as the program opens it.
struct Carpeta {
    // Holds the files. Every check reads them back through this object, never through cached data.
    TempData dir;
    // Opened on dir's path in the constructor. Tests pass it to the archivo functions as the
    // program's live state.
    AppState state;
    // Both files are written before abre, so the state opens with them in place. escanea runs only
    // after a successful open. A failed open ends the whole test run through qFatal, not just the
    // current test.
    explicit Carpeta(const QList<Sorteo>& draws = {}, const QList<Pena>& penas = {}) {
        dir.writeDraws(draws);
        dir.writePenas(penas);
        if (!state.abre(dir.path())) {
            qFatal("cannot open the data folder");
        }
        state.escanea();
    }
    // Reads numeros.dat from disk on each call, so it shows whatever the last operation through
    // state left there.
    QByteArray archivo() const { return dir.readBytes(kDat); }
    bool existe(const QString& name) const { return QFile::exists(dir.file(name)); }
};

// Files may not grow past `bytes` while it lives: writes beyond fail with EFBIG.
class LimiteDeTamano {
public:
    // SIGXFSZ is ignored first: without that, a write past RLIMIT_FSIZE would stop the test
    // process with that signal, not fail with EFBIG. Only the soft limit changes; the hard limit
    // is copied from previo_.
    explicit LimiteDeTamano(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previo_);
        rlimit limite = previo_;
        limite.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limite);
    }
    // Puts back the limits read in the constructor, so files written after the scope ends are not
    // capped.
    ~LimiteDeTamano() { setrlimit(RLIMIT_FSIZE, &previo_); }

private:
    // Filled by getrlimit in the constructor and reused as-is by the destructor.
    rlimit previo_{};
};

// Valid draw days. The rejection messages below say draws are held on Tuesdays and Fridays.
const QDate kMar11(2014, 2, 11);  // a Tuesday
const QDate kVie14(2014, 2, 14);  // a Friday

}  // namespace

// QTest runs these private slots in the order declared. A slot named X_data supplies the rows for
// slot X.
class TstArchivo : public QObject {
    Q_OBJECT
private slots:
    void textosDeUnaFila_data();
    void textosDeUnaFila();
    void listaYTablas();
    void archivoVacio();
    void tablaDeEstrellasPorEpoca_data();
    void tablaDeEstrellasPorEpoca();
    void modelo();
    void valorFueraDeRango_data();
    void valorFueraDeRango();
    void descartaApartaElArchivo();
    void descarteFallidoNoTocaNada();
    void borraTodos();
    void eliminaUnSorteo_data();
    void eliminaUnSorteo();
    void eliminaSoloElSorteoElegido();
    void reseteaPenas();
    void reseteoConElRelojAtrasado();
    void reescrituraFallida_data();
    void reescrituraFallida();
    void importacionRechazada_data();
    void importacionRechazada();
    void importacionAceptada();
    void importaElPropioArchivo();
    void csvFormato();
    void csvIdaYVuelta();
    void csvTolerante();
    void csvFilasMalas_data();
    void csvFilasMalas();
    void csvExportacionRehusada();
    void lineaDeOrdenes();
};

// Expected cell texts per row. Numbers are joined by '-' and each is padded to width 2 except the
// last: {1,2,3,4,5} gives " 1- 2- 3- 4-5". The second star is padded to width 2 after one space: 2
// and 9 give "2  9", 5 and 10 give "5 10". The date is dd/MM/yyyy, two spaces, then the Spanish
// weekday.
void TstArchivo::textosDeUnaFila_data() {
    QTest::addColumn<Sorteo>("sorteo");
    QTest::addColumn<QString>("numeros");
    QTest::addColumn<QString>("estrellas");
    QTest::addColumn<QString>("fecha");
    QTest::newRow("mixed widths, Friday")
        << sorteo(kVie14, {3, 17, 22, 41, 48}, {2, 9}) << " 3-17-22-41-48"
        << "2  9"
        << "14/02/2014  Viernes";
    QTest::newRow("one digit, Tuesday")
        << sorteo(kMar11, {1, 2, 3, 4, 5}, {10, 11}) << " 1- 2- 3- 4-5"
        << "10 11"
        << "11/02/2014  Martes";
    QTest::newRow("two digits") << sorteo(QDate(2012, 1, 3), {10, 20, 30, 40, 50}, {5, 10})
                                << "10-20-30-40-50"
                                << "5 10"
                                << "03/01/2012  Martes";
}

// One-draw archive, listed through ListaSorteos into the model. Columns 0, 1 and 2 are checked for
// text, font and colour roles.
void TstArchivo::textosDeUnaFila() {
    QFETCH(Sorteo, sorteo);
    QFETCH(QString, numeros);
    QFETCH(QString, estrellas);
    QFETCH(QString, fecha);
    Carpeta c({sorteo});
    SorteosModel m;
    archivo::ListaSorteos lista;
    QVERIFY(lista.listasorteos(c.state.numeros, c.state.nuevosorteo, m));
    QCOMPARE(m.rowCount(), 1);
    QCOMPARE(m.index(0, 0).data().toString(), numeros);
    QCOMPARE(m.index(0, 1).data().toString(), estrellas);
    QCOMPARE(m.index(0, 2).data().toString(), fecha);
    // The row's text and the stars in bold, the stars in green; the date plain.
    QVERIFY(m.index(0, 0).data(Qt::FontRole).value<QFont>().bold());
    QVERIFY(m.index(0, 1).data(Qt::FontRole).value<QFont>().bold());
    QVERIFY(!m.index(0, 2).data(Qt::FontRole).isValid());
    QCOMPARE(m.index(0, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(0, 192, 0));
    QVERIFY(!m.index(0, 0).data(Qt::ForegroundRole).isValid());
}

// Three draws. Number 7 appears in all three, 26 in the first two, and 25, 49 and 50 once each.
// Star 9 is in the first two draws, star 2 in the first and third, and star 11 in the second only.
void TstArchivo::listaYTablas() {
    const QList<Sorteo> draws = {
        sorteo(QDate(2014, 2, 4), {1, 7, 26, 30, 50}, {2, 9}),
        sorteo(QDate(2014, 2, 7), {7, 8, 25, 26, 49}, {9, 11}),
        sorteo(kMar11, {3, 7, 22, 41, 48}, {1, 2}),
    };
    Carpeta c(draws);
    SorteosModel m;
    archivo::ListaSorteos lista;
    QVERIFY(lista.listasorteos(c.state.numeros, c.state.nuevosorteo, m));

    // Newest first: row r shows record nuevosorteo - r.
    QCOMPARE(m.rowCount(), 3);
    // With three records, row 1 is record 3 (draws[2]) and row 3 is record 1 (draws[0]), so
    // nuevosorteo is 4 here.
    QCOMPARE(m.sorteo(1), draws[2]);
    QCOMPARE(m.sorteo(3), draws[0]);
    QCOMPARE(lista.label7(), QStringLiteral("TOTAL: 3 sorteos."));

    // References into the ListaSorteos object: they show every later change to its tables, and
    // their addresses are compared with tablaGrafico() below.
    const auto& t1 = lista.tablanumeros1();
    const auto& t2 = lista.tablanumeros2();
    const auto& te = lista.tablaestrellas();
    // The numbers are split over two 25-row tables, 1..25 and 26..50. Cell (7, 2) holds the count
    // for number 7; t2's row 1 is number 26.
    QCOMPARE(t1.filas(), 25);
    QCOMPARE(t2.filas(), 25);
    // Eleven star rows because no draw is on or after the day the twelfth star starts.
    // tablaDeEstrellasPorEpoca covers the other case.
    QCOMPARE(te.filas(), 11);
    QCOMPARE(te.columnas(), 3);
    QCOMPARE(t1.celda(7, 2), QVariant(3));
    QCOMPARE(t1.celda(25, 2), QVariant(1));
    QCOMPARE(t2.celda(1, 2), QVariant(2));   // number 26
    QCOMPARE(t2.celda(25, 2), QVariant(1));  // number 50
    QCOMPARE(t2.celda(24, 2), QVariant(1));  // number 49
    // A number never drawn keeps an empty cell.
    QVERIFY(!t1.celda(2, 2).isValid());
    QCOMPARE(t1.cuenta(2, 2), 0);
    // The numbers chart is shown: its labels are written, the stars' are not yet.
    QCOMPARE(t1.celda(1, 1), QVariant(QStringLiteral(" 1")));
    QCOMPARE(t1.celda(25, 1), QVariant(QStringLiteral(" 25")));
    QCOMPARE(t2.celda(1, 1), QVariant(QStringLiteral(" 26")));
    QCOMPARE(t2.celda(25, 1), QVariant(QStringLiteral(" 50")));
    QVERIFY(!te.celda(1, 1).isValid());
    QCOMPARE(lista.grafico(), archivo::ListaSorteos::Grafico::Numeros1);
    QVERIFY(lista.hscroll2Habilitado());

    // Stars: counts in column 3, column 2 left empty.
    QCOMPARE(te.celda(9, 3), QVariant(2));
    QCOMPARE(te.celda(2, 3), QVariant(2));
    QCOMPARE(te.celda(11, 3), QVariant(1));
    QVERIFY(!te.celda(5, 3).isValid());
    // Every row of the stars table is checked, so a stray count in column 2 would fail.
    for (int r = 1; r <= 11; ++r) {
        QVERIFY(!te.celda(r, 2).isValid());
    }

    // opcion(1) switches the chart to stars. That writes the star labels and disables the page
    // scroll, which only applies to the two number pages.
    lista.opcion(1);
    QCOMPARE(lista.grafico(), archivo::ListaSorteos::Grafico::Estrellas);
    QVERIFY(!lista.hscroll2Habilitado());
    QCOMPARE(te.celda(1, 1), QVariant(QStringLiteral(" 1")));
    QCOMPARE(te.celda(11, 1), QVariant(QStringLiteral(" 11")));
    QCOMPARE(&lista.tablaGrafico(), &te);

    // hscroll2(2) picks the second number page, the table for numbers 26..50.
    lista.hscroll2(2);
    QCOMPARE(&lista.tablaGrafico(), &t2);
    // "Números" always shows page 1.
    lista.opcion(0);
    QCOMPARE(&lista.tablaGrafico(), &t1);

    // A new pass starts from empty tables: the star labels are gone again.
    lista.opcion(1);
    // The pass runs with the stars chart still chosen, yet the labels opcion(1) wrote are cleared.
    // Only the counts come back.
    QVERIFY(lista.listasorteos(c.state.numeros, c.state.nuevosorteo, m));
    QVERIFY(!te.celda(1, 1).isValid());
    QCOMPARE(te.celda(9, 3), QVariant(2));
}

// An empty archive still lists without error. It gives no rows, a total of zero, and no count cell
// in any of the three tables.
void TstArchivo::archivoVacio() {
    Carpeta c;
    SorteosModel m;
    archivo::ListaSorteos lista;
    QVERIFY(lista.listasorteos(c.state.numeros, c.state.nuevosorteo, m));
    QCOMPARE(m.rowCount(), 0);
    QCOMPARE(lista.label7(), QStringLiteral("TOTAL: 0 sorteos."));
    for (int r = 1; r <= 25; ++r) {
        QVERIFY(!lista.tablanumeros1().celda(r, 2).isValid());
        QVERIFY(!lista.tablanumeros2().celda(r, 2).isValid());
    }
    for (int r = 1; r <= 11; ++r) {
        QVERIFY(!lista.tablaestrellas().celda(r, 3).isValid());
    }
}

// Each row gives the draws, the expected number of star rows, and how often star 12 is drawn. The
// second row shows the twelfth row appears because of a draw dated 27/09/2016, though star 12
// itself is never drawn.
void TstArchivo::tablaDeEstrellasPorEpoca_data() {
    QTest::addColumn<QList<Sorteo>>("draws");
    QTest::addColumn<int>("filas");
    QTest::addColumn<int>("veces12");
    const Sorteo martes20 = sorteo(QDate(2016, 9, 20), {4, 9, 16, 25, 36}, {3, 8});
    const Sorteo viernes23 = sorteo(QDate(2016, 9, 23), {1, 2, 3, 4, 5}, {10, 11});
    QTest::newRow("only the eleven-star game") << QList<Sorteo>{martes20, viernes23} << 11 << 0;
    QTest::newRow("a twelve-star draw without star 12")
        << QList<Sorteo>{martes20, viernes23, sorteo(QDate(2016, 9, 27), {6, 7, 8, 9, 10}, {1, 2})}
        << 12 << 0;
    QTest::newRow("star 12 drawn twice")
        << QList<Sorteo>{martes20, viernes23, sorteo(QDate(2016, 9, 27), {6, 7, 8, 9, 10}, {5, 12}),
                         sorteo(QDate(2026, 3, 6), {11, 22, 33, 44, 50}, {11, 12})}
        << 12 << 2;
}

// cambio is the first day of the twelve-star game, as the row data and the import messages show.
void TstArchivo::tablaDeEstrellasPorEpoca() {
    QFETCH(QList<Sorteo>, draws);
    QFETCH(int, filas);
    QFETCH(int, veces12);
    const QDate cambio(2016, 9, 27);
    Carpeta c(draws);
    SorteosModel m;
    archivo::ListaSorteos lista;
    QVERIFY(lista.listasorteos(c.state.numeros, c.state.nuevosorteo, m));
    QCOMPARE(m.rowCount(), draws.size());
    const archivo::TablaFrecuencias& te = lista.tablaestrellas();

    // Every star of the table counts the draws that hold it.
    auto compruebaCuentas = [&](qsizetype quedan) {
        for (int e = 1; e <= te.filas(); ++e) {
            int veces = 0;
            for (qsizetype i = 0; i < quedan; ++i) {
                veces += (draws[i].estrella(1) == e) + (draws[i].estrella(2) == e);
            }
            QCOMPARE(te.cuenta(e, 3), veces);
        }
    };
    QCOMPARE(te.filas(), filas);
    QCOMPARE(te.columnas(), 3);
    compruebaCuentas(draws.size());
    QCOMPARE(te.cuenta(12, 3), veces12);
    // Labels are written once here; the loop below checks that deleting draws keeps them.
    lista.opcion(1);
    for (int e = 1; e <= filas; ++e) {
        QCOMPARE(te.celda(e, 1), QVariant(QStringLiteral(" %1").arg(e)));
    }
    QVERIFY(!te.celda(filas + 1, 1).isValid());

    // Deleting the draws, newest first: star 12 leaves the table with the last draw of its game.
    for (qsizetype i = draws.size() - 1; i >= 0; --i) {
        lista.quitaSorteo(draws[i], static_cast<int>(i));
        bool hayDoce = false;
        for (qsizetype k = 0; k < i; ++k) {
            hayDoce = hayDoce || fechas::fromDia(draws[k].fecha) >= cambio;
        }
        QCOMPARE(te.filas(), hayDoce ? 12 : 11);
        compruebaCuentas(i);
        QCOMPARE(te.celda(1, 1), QVariant(QStringLiteral(" 1")));
    }
}

// QAbstractItemModelTester watches every signal and query on the model and reports inconsistencies
// as QtTest failures.
void TstArchivo::modelo() {
    SorteosModel m;
    QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const QList<Sorteo> draws = generateDraws(QDate(2012, 1, 1), 40);
    m.setSorteos(draws);
    QCOMPARE(m.rowCount(), 40);
    QCOMPARE(m.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Números ganadores"));
    QCOMPARE(m.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Estrellas"));
    QCOMPARE(m.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Fecha"));
    // Rows count from 1 in setSorteos order. Removing row 1 drops draws[0], leaving draws[1..39].
    // Row 39 is then draws[39], so rows 1..38 end up as draws[1..38].
    m.quitaFila(1);
    m.quitaFila(39);
    QCOMPARE(m.rowCount(), 38);
    QCOMPARE(m.sorteo(1), draws[1]);
    QCOMPARE(m.sorteo(38), draws[38]);
    // Resetting to an empty list must also leave the model consistent for the tester.
    m.setSorteos({});
    QCOMPARE(m.rowCount(), 0);
}

// Each row is one draw the listing must refuse, with the short reason it reports. Star 12 is
// refused on a 2014 Tuesday and on Friday 23/09/2016, just before cambio. A value-initialised
// Sorteo is reported by its first number, 0.
void TstArchivo::valorFueraDeRango_data() {
    QTest::addColumn<Sorteo>("malo");
    QTest::addColumn<QString>("motivo");
    QTest::newRow("star 12") << sorteo(kMar11, {1, 2, 3, 4, 5}, {2, 12}) << "la estrella 12";
    QTest::newRow("star 12 on Friday 23/09/2016")
        << sorteo(QDate(2016, 9, 23), {1, 2, 3, 4, 5}, {2, 12}) << "la estrella 12";
    QTest::newRow("star 13 in 2026")
        << sorteo(QDate(2026, 3, 6), {1, 2, 3, 4, 5}, {12, 13}) << "la estrella 13";
    QTest::newRow("star 0") << sorteo(kMar11, {1, 2, 3, 4, 5}, {0, 2}) << "la estrella 0";
    QTest::newRow("number 0") << sorteo(kMar11, {0, 2, 3, 4, 5}, {1, 2}) << "el número 0";
    QTest::newRow("number 51") << sorteo(kMar11, {1, 2, 3, 4, 51}, {1, 2}) << "el número 51";
    QTest::newRow("zero record") << Sorteo{} << "el número 0";
}

void TstArchivo::valorFueraDeRango() {
    QFETCH(Sorteo, malo);
    QFETCH(QString, motivo);
    // The bad draw sits in the middle: the pass, newest first, meets it second.
    Carpeta c({sorteo(QDate(2014, 2, 4), {1, 2, 3, 4, 5}, {1, 2}), malo,
               sorteo(kVie14, {6, 7, 8, 9, 10}, {3, 4})});
    SorteosModel m;
    archivo::ListaSorteos lista;
    archivo::ListaSorteos::Fallo fallo;
    QVERIFY(!lista.listasorteos(c.state.numeros, c.state.nuevosorteo, m, &fallo));
    QCOMPARE(fallo.registro, 2);
    QCOMPARE(fallo.motivo, motivo);
    // Nothing of the rejected archive is listed or counted.
    QCOMPARE(m.rowCount(), 0);
    QVERIFY(!lista.tablanumeros1().celda(7, 2).isValid());
    QVERIFY(!lista.tablaestrellas().celda(3, 3).isValid());
}

// The archive holds star 12 in 2014, which the listing refuses.
void TstArchivo::descartaApartaElArchivo() {
    Carpeta c({sorteo(kMar11, {1, 2, 3, 4, 5}, {2, 12})});
    const QByteArray malo = c.archivo();
    c.dir.writeBytes(QStringLiteral("numeros.invalido"), "an older one");
    c.dir.writeBytes(kBak, "backup");
    QString destino;
    QString error;
    // The bad archive replaces the older numeros.invalido and numeros.dat is left empty. The state
    // stays writable with its current draw date back at 0, and numeros.bak is not touched.
    QVERIFY(archivo::descartaArchivo(c.state, &destino, &error));
    QCOMPARE(destino, c.state.rutaDe(QStringLiteral("numeros.invalido")));
    QCOMPARE(c.dir.readBytes(QStringLiteral("numeros.invalido")), malo);
    QCOMPARE(c.archivo(), QByteArray());
    QVERIFY(c.state.numeros.isWritable());
    QCOMPARE(c.state.sorteoactual.fecha, 0.0);
    QCOMPARE(c.dir.readBytes(kBak), QByteArray("backup"));
}

// Failure must be all-or-nothing: the error text is set, the archive bytes are the same, and the
// state still has it open with its one record.
void TstArchivo::descarteFallidoNoTocaNada() {
    Carpeta c({sorteo(kMar11, {1, 2, 3, 4, 5}, {2, 12})});
    const QByteArray malo = c.archivo();
    // A folder full of files where numeros.invalido should go: the rename cannot happen.
    QVERIFY(QDir(c.dir.path()).mkpath(QStringLiteral("numeros.invalido/dentro")));
    QString destino;
    QString error;
    QVERIFY(!archivo::descartaArchivo(c.state, &destino, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(c.archivo(), malo);
    QVERIFY(c.state.numeros.isOpen());
    QCOMPARE(c.state.numeros.count(), 1);
}

// Five draws plus a stale scratch file seven records long. After the call the archive is empty but
// still writable, and the scratch file is gone.
void TstArchivo::borraTodos() {
    Carpeta c(generateDraws(QDate(2012, 1, 1), 5));
    c.dir.writeBytes(kTmp, QByteArray(22 * 7, 'x'));
    QString error;
    QVERIFY2(archivo::borraTodos(c.state, &error), qPrintable(error));
    QCOMPARE(c.archivo(), QByteArray());
    QVERIFY(c.state.numeros.isWritable());
    QVERIFY(!c.existe(kTmp));
}

// Columns are: how many draws, the list row to delete, and the 1-based record numbers expected to
// remain.
void TstArchivo::eliminaUnSorteo_data() {
    QTest::addColumn<int>("sorteos");
    QTest::addColumn<int>("fila");
    QTest::addColumn<QList<int>>("quedan");  // record numbers kept, in order
    QTest::newRow("row 1 is the newest") << 5 << 1 << QList<int>{1, 2, 3, 4};
    QTest::newRow("last row is record 1") << 5 << 5 << QList<int>{2, 3, 4, 5};
    QTest::newRow("row 3 of five") << 5 << 3 << QList<int>{1, 2, 4, 5};
    QTest::newRow("the only draw") << 1 << 1 << QList<int>{};
}

// Draws are generated so that record n is draws[n-1].
void TstArchivo::eliminaUnSorteo() {
    QFETCH(int, sorteos);
    QFETCH(int, fila);
    QFETCH(QList<int>, quedan);
    const QList<Sorteo> draws = generateDraws(QDate(2012, 1, 1), sorteos);
    Carpeta c(draws);
    // A numeros.tmp left by an interrupted run, longer than the archive: none of it may
    // reach the copy.
    c.dir.writeBytes(kTmp, bytes(generateDraws(QDate(2001, 1, 1), 9)));
    // Rows run newest first: with 5 draws nuevosorteo is 6, so row 3 is record k = 3 and draws[2]
    // is removed, leaving records 1, 2, 4 and 5.
    const int k = c.state.nuevosorteo - fila;
    QString error;
    // The draw shown at that row is passed with the record number, so the function can check that
    // the two agree.
    QVERIFY2(archivo::eliminaSorteo(c.state, k, draws[k - 1], &error), qPrintable(error));
    QList<Sorteo> esperado;
    for (int r : quedan) {
        esperado << draws[r - 1];
    }
    // The archive must equal the kept draws and nothing more. Extra bytes from the longer scratch
    // file would break the comparison.
    QCOMPARE(c.archivo(), bytes(esperado));
    QVERIFY(!c.existe(kTmp));
    QVERIFY(c.state.numeros.isWritable());
    QCOMPARE(c.state.numeros.count(), sorteos - 1);
}

// Record 2 holds draws[1], not draws[0], so the first call is refused and says nothing was
// deleted. Record 4 does not exist among three records. Neither call changes a byte.
void TstArchivo::eliminaSoloElSorteoElegido() {
    const QList<Sorteo> draws = generateDraws(QDate(2012, 1, 1), 3);
    Carpeta c(draws);
    const QByteArray antes = c.archivo();
    QString error;
    // The list shows another draw at that place: nothing is removed.
    QVERIFY(!archivo::eliminaSorteo(c.state, 2, draws[0], &error));
    QVERIFY(error.contains(QStringLiteral("no se ha borrado nada")));
    QVERIFY(!archivo::eliminaSorteo(c.state, 4, draws[0], &error));
    QCOMPARE(c.archivo(), antes);
}

// Two peñas, one simple and one multiple, with nonzero hit counts and a counted date.
void TstArchivo::reseteaPenas() {
    Pena a = penaSencilla(QStringLiteral("PEÑA UNO"), QStringLiteral("Martes"), QDate(2013, 5, 7),
                          {{1, 2, 3, 4, 5, 1, 2}, {6, 7, 8, 9, 10, 3, 4}});
    a.aciertos = {1, 0, 0, 2, 0, 0, 3, 0, 0, 4, 0, 5, 6};
    a.fechacontada = dia(2014, 2, 11);
    Pena b = penaMultiple(QStringLiteral("LA MULTIPLE"), QStringLiteral("Todos"), QDate(2013, 6, 1),
                          173, {1, 2, 3, 4, 5, 6, 7}, {1, 2, 3});
    b.aciertos[12] = 9;
    b.fechacontada = dia(2014, 2, 7);
    Carpeta c({}, {a, b});
    const QByteArray antes = c.dir.readBytes(QStringLiteral("apuestas.dat"));
    QString error;
    // The reset day 15/02/2014 becomes each peña's date. All 13 hit counters and the counted date
    // go back to zero.
    QVERIFY2(archivo::reseteaPenas(c.state, dia(2014, 2, 15), &error), qPrintable(error));

    const QList<Pena> penas = c.dir.readPenas();
    QCOMPARE(penas.size(), 2);
    for (const Pena& p : penas) {
        QCOMPARE(p.aciertos, (std::array<qint16, 13>{}));
        QCOMPARE(p.fechacontada, 0.0);
        QCOMPARE(p.fecha, dia(2014, 2, 15));
    }
    // Everything else is kept byte for byte: name, bets, days and bet count.
    const QByteArray despues = c.dir.readBytes(QStringLiteral("apuestas.dat"));
    QCOMPARE(despues.size(), antes.size());
    // Each record starts at r * Pena::kTamano. The two spans compared there must be unchanged,
    // while the bytes between and after them may change.
    for (int r = 0; r < 2; ++r) {
        const int o = r * Pena::kTamano;
        QCOMPARE(despues.mid(o, 740), antes.mid(o, 740));
        QCOMPARE(despues.mid(o + 766, 17), antes.mid(o + 766, 17));
    }
    // No apuestas.tmp may remain after a successful reset.
    QVERIFY(!c.existe(QStringLiteral("apuestas.tmp")));
}

void TstArchivo::reseteoConElRelojAtrasado() {
    // The clock says 2014: a peña of the twelve-star game holding star 12 cannot take that
    // date, so it keeps its own; one without star 12 takes the clock's day as always.
    Pena doce = penaSencilla(QStringLiteral("DOCE"), QStringLiteral("Todos"), QDate(2020, 1, 7),
                             {{1, 2, 3, 4, 5, 11, 12}});
    // A nonzero hit counter, so the check below also shows the peña that keeps its date still has
    // its hits cleared.
    doce.aciertos[12] = 3;
    Pena once = penaSencilla(QStringLiteral("ONCE"), QStringLiteral("Todos"), QDate(2020, 1, 7),
                             {{1, 2, 3, 4, 5, 10, 11}});
    Carpeta c({}, {doce, once});
    QString error;
    QVERIFY2(archivo::reseteaPenas(c.state, dia(2014, 2, 15), &error), qPrintable(error));
    const QList<Pena> penas = c.dir.readPenas();
    QCOMPARE(penas[0].fecha, dia(2020, 1, 7));
    QCOMPARE(penas[0].aciertos, (std::array<qint16, 13>{}));
    // The kept record must still pass the peña's own check. The record without star 12 takes the
    // reset day as usual.
    QVERIFY(penas[0].valida());
    QCOMPARE(penas[1].fecha, dia(2014, 2, 15));
}

// The four operations that rewrite a data file. Each runs with the file size capped so that the
// rewrite cannot finish.
void TstArchivo::reescrituraFallida_data() {
    QTest::addColumn<QString>("operacion");
    QTest::newRow("delete one draw") << "elimina";
    QTest::newRow("import numeros.dat") << "dat";
    QTest::newRow("import CSV") << "csv";
    QTest::newRow("reset peñas") << "penas";
}

// The data folder holds the first four draws and two identical peñas. A second folder holds all
// ten draws as numeros.dat and as sorteos.csv, both written before any limit applies.
void TstArchivo::reescrituraFallida() {
    QFETCH(QString, operacion);
    const QList<Sorteo> draws = generateDraws(QDate(2012, 1, 1), 10);
    Pena p = penaSencilla(QStringLiteral("UNO"), QStringLiteral("Todos"), QDate(2012, 1, 1),
                          {{1, 2, 3, 4, 5, 1, 2}});
    p.aciertos[0] = 3;
    Carpeta c(draws.mid(0, 4), {p, p});
    const QByteArray archivoAntes = c.archivo();
    const QByteArray penasAntes = c.dir.readBytes(QStringLiteral("apuestas.dat"));
    // What an import would bring: ten draws, more than the limit lets through.
    TempData fuente;
    fuente.writeDraws(draws);
    QByteArray csv;
    QString error;
    QVERIFY(archivo::aCsv(bytes(draws), &csv, &error));
    fuente.writeBytes(QStringLiteral("sorteos.csv"), csv);

    bool ok = true;
    archivo::Importacion r;
    {
        // The backup (88 bytes) fits; the new archive (220) and a second peña (1598) do not.
        // Deleting a draw writes 66 bytes: the limit for it is lower.
        LimiteDeTamano limite(operacion == QLatin1String("elimina") ? 40 : 120);
        if (operacion == QLatin1String("elimina")) {
            ok = archivo::eliminaSorteo(c.state, 2, draws[1], &error);
        } else if (operacion == QLatin1String("penas")) {
            ok = archivo::reseteaPenas(c.state, dia(2014, 2, 15), &error);
        } else {
            r = operacion == QLatin1String("dat")
                    ? archivo::importaDat(c.state, fuente.file(kDat))
                    : archivo::importaCsv(c.state, fuente.file(QStringLiteral("sorteos.csv")));
            ok = r.estado == archivo::Importacion::Estado::Hecha;
        }
    }
    // In every case the call fails, both data files keep their bytes, no scratch file is left, and
    // both files are still open for writing.
    QVERIFY(!ok);
    QCOMPARE(c.archivo(), archivoAntes);
    QCOMPARE(c.dir.readBytes(QStringLiteral("apuestas.dat")), penasAntes);
    QVERIFY(!c.existe(kTmp));
    QVERIFY(!c.existe(QStringLiteral("apuestas.tmp")));
    QVERIFY(c.state.numeros.isWritable());
    QVERIFY(c.state.apuestas.isWritable());
    if (operacion == QLatin1String("dat") || operacion == QLatin1String("csv")) {
        QCOMPARE(r.estado, archivo::Importacion::Estado::Fallida);
        QCOMPARE(r.numeroError, 61);  // the disk is full, as far as the program can tell
        QVERIFY(archivo::textoFallo(r).startsWith(
            QStringLiteral("Fichero de sorteos no válido. Compruebe que el archivo NUMEROS.DAT "
                           "sea para Brindel. Error 61")));
        // The backup was written whole before the archive was touched.
        QCOMPARE(c.dir.readBytes(kBak), archivoAntes);
    } else {
        QVERIFY(!error.isEmpty());
    }
}

void TstArchivo::importacionRechazada_data() {
    QTest::addColumn<QByteArray>("contenido");
    QTest::addColumn<QString>("detalle");
    const QList<Sorteo> buenos = generateDraws(QDate(2005, 1, 1), 2000);
    // Copies of 2000 valid draws, each with one fault. Index 1499 is record 1500. Swapping indexes
    // 700 and 701 puts an older date at record 702. Copying index 9's date onto index 10 makes
    // record 11 repeat the date of record 10.
    QList<Sorteo> hondo = buenos;
    hondo[1499].numeros[4] = 51;
    QList<Sorteo> desordenado = buenos;
    std::swap(desordenado[700], desordenado[701]);
    QList<Sorteo> repetido = buenos;
    repetido[10].fecha = repetido[9].fecha;

    QTest::newRow("Wednesday first record")
        << bytes({sorteo(QDate(2014, 2, 12), {1, 2, 3, 4, 5}, {1, 2})})
        << "Registro 1: el 12/02/2014 es miércoles y los sorteos son los martes y los viernes.";
    // An empty file and 22 zero bytes give different messages: one record of zeros fails on its
    // date.
    QTest::newRow("empty file") << QByteArray() << "El archivo está vacío.";
    QTest::newRow("zero record") << QByteArray(22, '\0') << "Registro 1: la fecha no es válida.";
    QTest::newRow("bad record deep in the file")
        << bytes(hondo) << "Registro 1500: el número 51 está fuera de 1..50.";
    QTest::newRow("dates out of order")
        << bytes(desordenado)
        << QStringLiteral(
               "Registro 702: la fecha %1 no es posterior a la del sorteo anterior (%2).")
               .arg(fechas::textoCorto(fechas::fromDia(buenos[700].fecha)),
                    fechas::textoCorto(fechas::fromDia(buenos[701].fecha)));
    QTest::newRow("two draws on one day")
        << bytes(repetido)
        << QStringLiteral("Registro 11: la fecha %1 no es posterior a la del sorteo anterior (%1).")
               .arg(fechas::textoCorto(fechas::fromDia(buenos[9].fecha)));
    QTest::newRow("repeated number") << bytes({sorteo(kMar11, {4, 4, 5, 6, 7}, {1, 2})})
                                     << "Registro 1: el número 4 está repetido.";
    QTest::newRow("repeated star") << bytes({sorteo(kMar11, {1, 2, 3, 4, 5}, {3, 3})})
                                   << "Registro 1: la estrella 3 está repetida.";
    QTest::newRow("star 12 before it existed")
        << bytes({sorteo(kMar11, {1, 2, 3, 4, 5}, {3, 12})})
        << "Registro 1: la estrella 12 sólo existe desde el 27/09/2016.";
    QTest::newRow("star 13 in 2026") << bytes({sorteo(QDate(2026, 3, 6), {1, 2, 3, 4, 5}, {3, 13})})
                                     << "Registro 1: la estrella 13 está fuera de 1..12.";
    // 29/12/1899 is refused as a date, not for its weekday.
    QTest::newRow("1899") << bytes({sorteo(QDate(1899, 12, 29), {1, 2, 3, 4, 5}, {3, 4})})
                          << "Registro 1: la fecha no es válida.";
    // Three records (66 bytes) plus "xyz" make 69, which is not a multiple of the 22-byte record
    // size.
    QTest::newRow("a partial record") << bytes(buenos.mid(0, 3)) + "xyz"
                                      << "El tamaño del archivo (69 bytes) no corresponde a un "
                                         "número entero de sorteos.";
}

// The folder's archive holds three draws and a numeros.bak with known text, so any change to
// either shows.
void TstArchivo::importacionRechazada() {
    QFETCH(QByteArray, contenido);
    QFETCH(QString, detalle);
    Carpeta c(generateDraws(QDate(2012, 1, 1), 3));
    const QByteArray antes = c.archivo();
    c.dir.writeBytes(kBak, "former backup");
    TempData fuente;
    fuente.writeBytes(kDat, contenido);

    const archivo::Importacion r = archivo::importaDat(c.state, fuente.file(kDat));
    QCOMPARE(r.estado, archivo::Importacion::Estado::Rechazada);
    QCOMPARE(r.detalle, detalle);
    // The full rejection text is the fixed header, a newline, then the detail.
    QCOMPARE(archivo::textoRechazo(r),
             QStringLiteral("Fichero de sorteos no válido. Compruebe que el archivo NUMEROS.DAT "
                            "sea para Brindel.\n") +
                 detalle);
    QCOMPARE(c.archivo(), antes);
    QCOMPARE(c.dir.readBytes(kBak), QByteArray("former backup"));
    // The archive is still the one appended to, not the file that was looked at.
    const Sorteo nuevo = sorteo(QDate(2012, 2, 3), {1, 2, 3, 4, 5}, {1, 2});
    QVERIFY(c.state.numeros.write(4, nuevo));
    QCOMPARE(c.archivo(), antes + nuevo.toBytes());
    QCOMPARE(fuente.readBytes(kDat), contenido);
}

// Accepted .dat import: the old archive goes to the backup and the new one replaces it.
void TstArchivo::importacionAceptada() {
    Carpeta c(generateDraws(QDate(2012, 1, 1), 3));
    // The former archive, a stray partial record included, goes to the backup as it is.
    c.state.numeros.close();
    c.dir.writeBytes(kDat, c.archivo() + "xyz");
    QVERIFY(c.state.numeros.open(c.dir.file(kDat)));
    const QByteArray antes = c.archivo();
    c.dir.writeBytes(kBak, "an older backup");
    // A 3000-record scratch file, longer than the import, that must be gone afterwards.
    c.dir.writeBytes(kTmp, QByteArray(22 * 3000, 'x'));
    // 2000 draws from 13/02/2004, in a source file named in upper case.
    const QByteArray historia = bytes(generateDraws(QDate(2004, 2, 13), 2000));
    TempData fuente;
    fuente.writeBytes(QStringLiteral("NUMEROS.DAT"), historia);

    const archivo::Importacion r =
        archivo::importaDat(c.state, fuente.file(QStringLiteral("NUMEROS.DAT")));
    QCOMPARE(r.estado, archivo::Importacion::Estado::Hecha);
    QCOMPARE(r.sorteos, 2000);
    QCOMPARE(c.archivo(), historia);
    // The backup gets the old 69 bytes as they were, partial record included, and the older backup
    // text is replaced.
    QCOMPARE(c.dir.readBytes(kBak), antes);
    QVERIFY(!c.existe(kTmp));
    QVERIFY(!c.existe(QStringLiteral("numeros.bak.tmp")));
    QCOMPARE(c.state.numeros.count(), 2000);
    QVERIFY(c.state.numeros.isWritable());
}

// The archive picked as its own import source, both by path and through a symbolic link, must be
// detected. No backup is made and the archive is left alone.
void TstArchivo::importaElPropioArchivo() {
    Carpeta c(generateDraws(QDate(2012, 1, 1), 3));
    const QByteArray antes = c.archivo();
    // By its own path and through a link to it.
    const QString enlace = c.dir.file(QStringLiteral("enlace.dat"));
    QVERIFY(QFile::link(c.dir.file(kDat), enlace));
    for (const QString& elegido : {c.dir.file(kDat), enlace}) {
        const archivo::Importacion r = archivo::importaDat(c.state, elegido);
        QCOMPARE(r.estado, archivo::Importacion::Estado::MismoArchivo);
        QCOMPARE(c.archivo(), antes);
        QVERIFY(!c.existe(kBak));
    }
    QVERIFY(c.state.numeros.isWritable());
}

// CSV export format: a lower-case header, ISO dates, unpadded numbers and stars in record order,
// and '\n' after every line, the last included.
void TstArchivo::csvFormato() {
    const QByteArray registros = bytes({sorteo(QDate(2012, 1, 3), {3, 17, 22, 41, 48}, {2, 9}),
                                        sorteo(QDate(2012, 1, 6), {1, 2, 30, 40, 50}, {10, 11})});
    QByteArray csv;
    QString error;
    QVERIFY(archivo::aCsv(registros, &csv, &error));
    QCOMPARE(csv, QByteArray("fecha,n1,n2,n3,n4,n5,e1,e2\n"
                             "2012-01-03,3,17,22,41,48,2,9\n"
                             "2012-01-06,1,2,30,40,50,10,11\n"));
    // An empty archive is just the header.
    QVERIFY(archivo::aCsv(QByteArray(), &csv, &error));
    QCOMPARE(csv, QByteArray("fecha,n1,n2,n3,n4,n5,e1,e2\n"));
}

// CSV round trip: the export must keep every draw exactly.
void TstArchivo::csvIdaYVuelta() {
    // Every draw since the game began: the eleven-star years and the twelve-star ones.
    const QList<Sorteo> draws = generateDraws(QDate(2004, 2, 13), 2000);
    // Guards the data itself: the range must start before kDiaDoceEstrellas and hold a draw with
    // star 12 as its second star, or the round trip would not cover both games.
    const auto doce = std::find_if(draws.begin(), draws.end(),
                                   [](const Sorteo& s) { return s.estrella(2) == 12; });
    QVERIFY(doce != draws.end());
    QVERIFY(draws.first().fecha < juego::kDiaDoceEstrellas);
    Carpeta origen(draws);
    TempData fuera;
    const QString csv = fuera.file(QStringLiteral("sorteos.csv"));
    int n = 0;
    QString error;
    QVERIFY2(archivo::exportaCsv(origen.state, csv, &n, &error), qPrintable(error));
    QCOMPARE(n, 2000);
    const QByteArray texto = fuera.readBytes(QStringLiteral("sorteos.csv"));
    // That draw's ISO date starts a field, and ",12\n" shows star 12 written as the last field of
    // a line.
    QVERIFY(texto.contains(fechas::fromDia(doce->fecha).toString(Qt::ISODate).toLatin1() + ","));
    QVERIFY(texto.contains(",12\n"));

    Carpeta destino(generateDraws(QDate(2012, 1, 1), 2));
    const QByteArray antes = destino.archivo();
    const archivo::Importacion r = archivo::importaCsv(destino.state, csv);
    QCOMPARE(r.estado, archivo::Importacion::Estado::Hecha);
    QCOMPARE(r.sorteos, 2000);
    // Imported into a folder with two other draws, the archive becomes byte-identical to the
    // source's. The two-draw archive becomes the backup.
    QCOMPARE(destino.archivo(), origen.archivo());
    QCOMPARE(destino.dir.readBytes(kBak), antes);
}

void TstArchivo::csvTolerante() {
    // A byte-order mark, CRLF ends, blank lines, no header, numbers and stars in any order and
    // spaces around the fields.
    const QByteArray csv =
        "\xEF\xBB\xBF"
        "2012-01-03,48,3,41,22,17,9,2\r\n"
        "\r\n"
        "   \n"
        " 2012-01-06 , 1, 2, 30, 40, 50 , 11, 10\r\n";
    QByteArray registros;
    QString error;
    // Numbers and stars are stored sorted: 48,3,41,22,17 and 9,2 become 3,17,22,41,48 and 2,9. The
    // blank and whitespace-only lines add no draw.
    QVERIFY2(archivo::deCsv(csv, &registros, &error), qPrintable(error));
    QCOMPARE(registros, bytes({sorteo(QDate(2012, 1, 3), {3, 17, 22, 41, 48}, {2, 9}),
                               sorteo(QDate(2012, 1, 6), {1, 2, 30, 40, 50}, {10, 11})}));
    // The header is recognised whatever its case, and a last line without its end.
    QVERIFY(archivo::deCsv("FECHA,N1,N2,N3,N4,N5,E1,E2\n2012-01-03,3,17,22,41,48,2,9", &registros,
                           &error));
    QCOMPARE(registros, bytes({sorteo(QDate(2012, 1, 3), {3, 17, 22, 41, 48}, {2, 9})}));
}

void TstArchivo::csvFilasMalas_data() {
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QString>("error");
    const QByteArray h = "fecha,n1,n2,n3,n4,n5,e1,e2\n";
    const QByteArray ok = "2012-01-03,3,17,22,41,48,2,9\n";
    QTest::newRow("too few fields")
        << h + ok + "2012-01-06,1,2,3,4,5,6\n"
        << "Línea 3: tiene 7 campos y debe tener 8 (la fecha, cinco números y dos estrellas).";
    QTest::newRow("date in another form")
        << h + "03/01/2012,3,17,22,41,48,2,9\n"
        << "Línea 2: la fecha «03/01/2012» no es válida; se escribe AAAA-MM-DD, como 2012-01-03.";
    QTest::newRow("no such day") << h + "2012-02-30,3,17,22,41,48,2,9\n"
                                 << "Línea 2: la fecha «2012-02-30» no es válida; se escribe "
                                    "AAAA-MM-DD, como 2012-01-03.";
    QTest::newRow("a Wednesday")
        << h + ok + "\n2012-01-04,3,17,22,41,48,2,9\n"
        << "Línea 4: el 04/01/2012 es miércoles y los sorteos son los martes y los viernes.";
    QTest::newRow("older than the line before")
        << ok + "2011-12-30,3,17,22,41,48,2,9\n"
        << "Línea 2: la fecha 30/12/2011 no es posterior a la del sorteo anterior (03/01/2012).";
    QTest::newRow("the same day twice")
        << h + ok + ok
        << "Línea 3: la fecha 03/01/2012 no es posterior a la del sorteo anterior (03/01/2012).";
    QTest::newRow("not a number") << h + "2012-01-03,3,17,x2,41,48,2,9\n"
                                  << "Línea 2: «x2» no es un número.";
    QTest::newRow("empty star") << h + "2012-01-03,3,17,22,41,48,2,\n"
                                << "Línea 2: «» no es una estrella.";
    // A minus sign makes the field not a number, not a number out of range. An empty star field is
    // quoted as «».
    QTest::newRow("negative number") << h + "2012-01-03,3,17,22,41,-48,2,9\n"
                                     << "Línea 2: «-48» no es un número.";
    QTest::newRow("number 51") << h + "2012-01-03,3,17,22,41,51,2,9\n"
                               << "Línea 2: el número 51 está fuera de 1..50.";
    QTest::newRow("number 0") << h + "2012-01-03,3,0,22,41,48,2,9\n"
                              << "Línea 2: el número 0 está fuera de 1..50.";
    QTest::newRow("repeated number") << h + "2012-01-03,3,17,22,17,48,2,9\n"
                                     << "Línea 2: el número 17 está repetido.";
    QTest::newRow("star 12 in 2012") << h + "2012-01-03,3,17,22,41,48,2,12\n"
                                     << "Línea 2: la estrella 12 sólo existe desde el 27/09/2016.";
    QTest::newRow("star 12 on the Friday before it existed")
        << h + "2016-09-23,3,17,22,41,48,12,2\n"
        << "Línea 2: la estrella 12 sólo existe desde el 27/09/2016.";
    QTest::newRow("star 13 in 2026") << h + ok + "2026-03-06,3,17,22,41,48,2,13\n"
                                     << "Línea 3: la estrella 13 está fuera de 1..12.";
    QTest::newRow("repeated star") << h + "2012-01-03,3,17,22,41,48,9,9\n"
                                   << "Línea 2: la estrella 9 está repetida.";
    // A header anywhere but the first line is read as data and fails on its date.
    QTest::newRow("a second header") << h + ok + h
                                     << "Línea 3: la fecha «fecha» no es válida; se escribe "
                                        "AAAA-MM-DD, como 2012-01-03.";
    // Six bytes with one comma split into two fields, so the field count is reported first.
    QTest::newRow("binary") << QByteArray("\x01\x02\x00\x04,\xff", 6)
                            << "Línea 1: tiene 2 campos y debe tener 8 (la fecha, cinco números "
                               "y dos estrellas).";
    QTest::newRow("only the header") << h + "\r\n"
                                     << "El archivo no contiene ningún sorteo.";
    QTest::newRow("empty") << QByteArray() << "El archivo no contiene ningún sorteo.";
}

// Every bad CSV is refused before anything is written: the archive keeps its bytes and neither
// numeros.bak nor numeros.tmp appears.
void TstArchivo::csvFilasMalas() {
    QFETCH(QByteArray, csv);
    QFETCH(QString, error);
    Carpeta c(generateDraws(QDate(2012, 1, 1), 3));
    const QByteArray antes = c.archivo();
    TempData fuente;
    fuente.writeBytes(QStringLiteral("malo.csv"), csv);
    const archivo::Importacion r =
        archivo::importaCsv(c.state, fuente.file(QStringLiteral("malo.csv")));
    QCOMPARE(r.estado, archivo::Importacion::Estado::Rechazada);
    QCOMPARE(r.detalle, error);
    QCOMPARE(c.archivo(), antes);
    QVERIFY(!c.existe(kBak));
    QVERIFY(!c.existe(kTmp));
}

void TstArchivo::csvExportacionRehusada() {
    Carpeta c(generateDraws(QDate(2012, 1, 1), 3));
    const QByteArray antes = c.archivo();
    int n = 0;
    QString error;
    // Never over the program's own data files.
    QVERIFY(!archivo::exportaCsv(c.state, c.dir.file(kDat), &n, &error));
    QVERIFY(error.contains(QStringLiteral("numeros.dat")));
    QVERIFY(!archivo::exportaCsv(c.state, c.dir.file(QStringLiteral("apuestas.dat")), &n, &error));
    QCOMPARE(c.archivo(), antes);

    // An archive the import would refuse is not exported either, and no file is left.
    Carpeta mala(
        {sorteo(kMar11, {1, 2, 3, 4, 5}, {1, 2}), sorteo(kVie14, {1, 2, 3, 4, 5}, {1, 1})});
    const QString csv = mala.dir.file(QStringLiteral("fuera.csv"));
    QVERIFY(!archivo::exportaCsv(mala.state, csv, &n, &error));
    QCOMPARE(error,
             QStringLiteral("El sorteo 2 del archivo numeros.dat no es válido: la estrella 1 está "
                            "repetida."));
    QVERIFY(!QFile::exists(csv));
    // A folder that does not exist.
    QVERIFY(!archivo::exportaCsv(c.state, c.dir.file(QStringLiteral("no/hay/x.csv")), &n, &error));
    QVERIFY(error.startsWith(QStringLiteral("No se puede escribir")));
}

// The command-line wrappers return a process status, 0 on success and 1 on failure. They write
// messages to the two streams passed in, standing for standard output and standard error.
void TstArchivo::lineaDeOrdenes() {
    const QList<Sorteo> draws = generateDraws(QDate(2012, 1, 1), 4);
    Carpeta c(draws);
    TempData fuera;
    const QString csv = fuera.file(QStringLiteral("s.csv"));
    QString salida;
    QString errores;
    QTextStream out(&salida);
    QTextStream err(&errores);
    QCOMPARE(ejecutaExportarCsv(c.state, csv, out, err), 0);
    QCOMPARE(salida, QStringLiteral("Se han exportado 4 sorteos a %1.\n").arg(csv));
    QVERIFY(errores.isEmpty());

    Carpeta otra;
    salida.clear();
    // The CSV exported above is imported into an empty folder and must give the same archive
    // bytes.
    QCOMPARE(ejecutaImportarCsv(otra.state, csv, out, err), 0);
    QVERIFY(salida.startsWith(QStringLiteral("Se han importado 4 sorteos.")));
    QCOMPARE(otra.archivo(), c.archivo());

    // A bad file: status 1 and the line on standard error.
    fuera.writeBytes(QStringLiteral("malo.csv"), "2012-01-03,3,17,22,41,48,2,99\n");
    QCOMPARE(ejecutaImportarCsv(otra.state, fuera.file(QStringLiteral("malo.csv")), out, err), 1);
    QVERIFY(errores.contains(QStringLiteral("Línea 1: la estrella 99 está fuera de 1..11.")));
    QCOMPARE(otra.archivo(), c.archivo());
    errores.clear();
    QCOMPARE(ejecutaImportarCsv(otra.state, fuera.file(QStringLiteral("no.csv")), out, err), 1);
    QVERIFY(errores.startsWith(QStringLiteral("No se ha importado nada: No se puede abrir")));

    // "-" writes the CSV to standard output; a failed write there is a failure.
    QString texto;
    QTextStream aTexto(&texto);
    QCOMPARE(ejecutaExportarCsv(c.state, QStringLiteral("-"), aTexto, err), 0);
    QVERIFY(texto.startsWith(QStringLiteral("fecha,n1,n2,n3,n4,n5,e1,e2\n")));
    // The header plus four draw lines make five newlines.
    QCOMPARE(texto.count(QLatin1Char('\n')), 5);
    // Writes to /dev/full fail on Linux with no space left. Export to "-" through that stream must
    // return 1 and name standard output in the error.
    QFile lleno(QStringLiteral("/dev/full"));
    QVERIFY(lleno.open(QIODevice::WriteOnly));
    QTextStream aLleno(&lleno);
    errores.clear();
    QCOMPARE(ejecutaExportarCsv(c.state, QStringLiteral("-"), aLleno, err), 1);
    QVERIFY(errores.contains(QStringLiteral("salida estándar")));
}

// Builds main with a non-GUI application object. The .moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TstArchivo)
#include "tst_archivo.moc"
