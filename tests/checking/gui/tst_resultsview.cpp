/*
 * Tests the widget that shows the simple and multiple result tables. Each test builds a Vista,
 * runs a check through it, then inspects the two models, the table views, the view buttons and the
 * blink signal. Checks cover model consistency under QAbstractItemModelTester, column headers,
 * widths and fonts, colours per role, switching views, blinking after a download, the control
 * filters, and a failed save shown in a message box. Blink steps are driven by calling tickTimer3
 * directly, except in premioTrasDescarga, which waits for the real timer.
 */
#include <QtTest>

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>

#include <csignal>

#include <sys/resource.h>

#include "TestSupport.h"
#include "checking/FilasModel.h"
#include "checking/gui/ResultsView.h"
#include "ui/gui/Fuentes.h"

namespace {

// Tuesday 4, Friday 7 and Tuesday 11 February 2014 (QDate months start at 1); the peñas here are
// created on the 4th.
const QDate kMar4(2014, 2, 4), kVie7(2014, 2, 7), kMar11(2014, 2, 11);
// The two view buttons' normal captions, index 0 and index 1; while a view blinks, its caption
// alternates with kPremio.
const QString kSencilla = QStringLiteral("S E N C I L L A");
const QString kMultiple = QStringLiteral("M Ú L T I P L E");
const QString kPremio = QStringLiteral("P R E M I O");
// Pure red, compared exactly against both hit cells' foreground and a blinking button's Button
// palette role.
const QColor kRojo(255, 0, 0);

// The General tab's results area over a temporary folder, with the values it is handed.
struct Vista {
    // Holds the draw and peña files that state opens; it must outlive state.
    TempData dir;
    AppState state;
    // Supplies the services handed to the view and records the message boxes it shows, read in
    // falloSeAvisa.
    FakeServices fakes;
    QWidget tab;
    Controles controles;  // "Histórico", "Ver sólo si hay premio", a download's count line
    // Owned through its Qt parent, tab, so it is destroyed with the Vista.
    ResultsView* rv;
    // Counts parpadeoParado emissions, so a test can tell that stopping the blink cleared the
    // download's line exactly once.
    int parpadeosParados = 0;

    // The files must be written before abre and escanea so the scan sees them; the view is built
    // after the scan so it starts from the loaded state.
    Vista(const QList<Sorteo>& draws, const QList<Pena>& penas) {
        dir.writeDraws(draws);
        dir.writePenas(penas);
        state.abre(dir.path());
        state.escanea();
        rv = new ResultsView(state, fakes.services(), &tab);
        rv->setGeometry(0, 40, 620, 300);
        QObject::connect(rv, &ResultsView::parpadeoParado, [this] { ++parpadeosParados; });
    }
    // Runs a check over the newest n draws with the current controles, refilling both models.
    void comprueba(int n) { rv->compruebasencillas(n, controles); }
    // Buttons are found by object name, Command1_0 for the simple view and Command1_1 for the
    // multiple one.
    QPushButton* boton(int i) const {
        return rv->findChild<QPushButton*>(QStringLiteral("Command1_%1").arg(i));
    }
    // True only while the button's palette holds exactly kRojo, as during a blink step.
    bool rojo(int i) const { return boton(i)->palette().color(QPalette::Button) == kRojo; }
};

// Bets that win in the draw of the 11th: the simple one 2 + 0, the multiple one 2 + 1.
QList<Sorteo> sorteos() {
    // Only the 11th wins: against 1 2 40 41 42 with stars 1 and 10, the default simple bet hits 1,
    // 2 and star 1. The 7th's 10 20 30 40 50 with stars 3 and 4 hits no bet here.
    return {sorteo(kVie7, {10, 20, 30, 40, 50}, {3, 4}),
            sorteo(kMar11, {1, 2, 40, 41, 42}, {1, 10})};
}
// Peña SIMPLE with two bets; the second hits neither draw, and tests pass their own first bet to
// make it lose.
Pena simple(const QList<int>& apuesta = {1, 2, 3, 4, 5, 1, 2}) {
    return penaSencilla("SIMPLE", "Todos", kMar4, {apuesta, {6, 7, 8, 9, 11, 5, 6}});
}
// Five numbers and stars 1, 2, 3 give three star pairs; on the 11th, pairs {1,2} and {1,3} win 2 +
// 1 and pair {2,3} wins 2 + 0.
Pena penaMulti(const QList<int>& numeros = {1, 2, 3, 4, 5}) {
    return penaMultiple("MULTI", "Todos", kMar4, 153, numeros, {1, 2, 3});
}

}  // namespace

class TstResultsView : public QObject {
    Q_OBJECT
private slots:
    // Runs once before any test; columnasYFuentes relies on it when it compares the table font
    // family with Arial.
    void initTestCase() { instalaSustitucionesDeFuentes(); }
    void modelosPasanElProbador();
    void columnasYFuentes_data();
    void columnasYFuentes();
    void cifrasSinRecortar_data();
    void cifrasSinRecortar();
    void reconstruidaMuestraLaPrimeraFila_data();
    void reconstruidaMuestraLaPrimeraFila();
    void coloresPorRoles();
    void cambioDeVista_data();
    void cambioDeVista();
    void botonDeLaVistaMostradaSoloParaElParpadeo();
    void parpadeo_data();
    void parpadeo();
    void premioTrasDescarga_data();
    void premioTrasDescarga();
    void segundaDescargaVuelveAParpadear();
    void filtrosDeLosControles();
    void falloSeAvisa();
};

void TstResultsView::modelosPasanElProbador() {
    Vista v(sorteos(), {simple(), penaMulti(),
                        penaMultiple("GRANDE", "Todos", kMar4, 205, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                                     {1, 2, 3, 4, 5})});
    // Both testers are attached before the check, so they watch the resets and inserts that
    // comprueba causes.
    QAbstractItemModelTester t2(v.rv->modeloSencillas(),
                                QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester t4(v.rv->modeloMultiples(),
                                QAbstractItemModelTester::FailureReportingMode::QtTest);
    v.comprueba(2);
    // Two draws of the SIMPLE peña, each a block of three header rows and its two bets.
    QCOMPARE(v.rv->modeloSencillas()->rowCount(), 2 * (3 + 2));
    // Only a lower bound, since the GRANDE peña's prize lines depend on its hits.
    QVERIFY(v.rv->modeloMultiples()->rowCount() > 2 * 4);
    v.controles.soloPremios = true;
    v.comprueba(1);
    // Only the 11th with the prize filter on: the block's three header rows plus SIMPLE's one
    // winning bet.
    QCOMPARE(v.rv->modeloSencillas()->rowCount(), 4);
}

void TstResultsView::columnasYFuentes_data() {
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QStringList>("cabeceras");
    QTest::addColumn<QList<int>>("anchos");  // the design's widths, in pixels
    QTest::addColumn<int>("ultimaCifra");    // the last column of numbers and stars
    QTest::addColumn<double>("puntos");
    // Column 0 has no header, columns 1 to 7 hold five numbers and two stars, and the last column
    // the comment.
    QTest::newRow("ListView2") << "ListView2"
                               << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "Comentario"}
                               << QList<int>{17, 33, 33, 33, 33, 47, 20, 33, 233} << 7 << 9.75;
    // Ten numbers and five stars in columns 1 to 15, three of them with blank headers, and the
    // comment in column 16.
    QTest::newRow("Listview4") << "Listview4"
                               << QStringList{"1",  "2",  "3",  "4",  "5", "6", "7", "8", "9",
                                              "10", "11", "12", "13", "",  "",  "",  "14"}
                               << QList<int>{3,  24, 24, 24, 24, 24, 24, 24, 24,
                                             24, 24, 20, 24, 24, 24, 24, 205}
                               << 15 << 8.25;
}

void TstResultsView::columnasYFuentes() {
    QFETCH(QString, nombre);
    QFETCH(QStringList, cabeceras);
    QFETCH(QList<int>, anchos);
    QFETCH(int, ultimaCifra);
    QFETCH(double, puntos);
    Vista v(sorteos(), {simple(), penaMulti()});
    // The check fills the model so that row 3, the first bet row after a block's three header
    // rows, exists for the font check.
    v.comprueba(1);
    auto* t = v.rv->findChild<QTableView*>(nombre);
    QVERIFY(t);
    QStringList vistas;
    for (int c = 0; c < t->model()->columnCount(); ++c) {
        vistas << t->model()->headerData(c, Qt::Horizontal).toString();
        // A column of numbers or stars may be wider than the design, to hold two digits.
        const int medida = t->horizontalHeader()->sectionSize(c);
        // Column 0 and the comment column must match the design exactly; only digit columns may
        // grow.
        const bool cifras = c >= 1 && c <= ultimaCifra;
        QVERIFY2(cifras ? medida >= anchos[c] : medida == anchos[c],
                 qPrintable(QStringLiteral("column %1: %2 px").arg(c).arg(medida)));
    }
    QCOMPARE(vistas, cabeceras);
    QCOMPARE(t->font().family(), QStringLiteral("Arial"));
    QCOMPARE(t->font().pointSizeF(), puntos);
    QVERIFY(t->font().bold());
    // The cells carry the same bold font through Qt::FontRole, not only the view.
    const QFont celda = t->model()->data(t->model()->index(3, 1), Qt::FontRole).value<QFont>();
    QCOMPARE(celda.pointSizeF(), puntos);
    QVERIFY(celda.bold());
    QVERIFY(!t->showGrid());
    QVERIFY(t->verticalHeader()->isHidden());
}

void TstResultsView::cifrasSinRecortar_data() {
    QTest::addColumn<int>("vista");
    QTest::addColumn<int>("ultimaCifra");
    QTest::addColumn<int>("tope");  // the highest star of the game played
    // vista is the index given to seleccionaVista; ultimaCifra is that view's last star column,
    // where the highest star lands.
    QTest::newRow("ListView2") << 0 << 7 << 11;
    QTest::newRow("Listview4") << 1 << 15 << 11;
    QTest::newRow("ListView2, star 12") << 0 << 7 << 12;
    QTest::newRow("Listview4, star 12") << 1 << 15 << 12;
}

void TstResultsView::cifrasSinRecortar() {
    QFETCH(int, vista);
    QFETCH(int, ultimaCifra);
    QFETCH(int, tope);
    // Two-digit numbers and stars everywhere, hits on the two highest stars in bold red.
    const QDate sorteado = tope == 12 ? QDate(2026, 3, 6) : kMar11;
    const QDate creada = tope == 12 ? QDate(2026, 3, 3) : kMar4;
    // The simple bet hits 10, 20, 30, 48 and both stars, 4 + 2; the multiple one hits all five
    // numbers and the two highest stars.
    const Sorteo s = sorteo(sorteado, {10, 20, 30, 40, 48}, {tope - 1, tope});
    Vista v({s},
            {penaSencilla("DOS CIFRAS", "Todos", creada, {{10, 20, 30, 44, 48, tope - 1, tope}}),
             penaMultiple("DOS CIFRAS M", "Todos", creada, 205,
                          {10, 20, 30, 40, 41, 42, 43, 44, 45, 48},
                          {tope - 4, tope - 3, tope - 2, tope - 1, tope})});
    v.rv->resize(640, 300);
    // Shown so the style and the header lay the columns out before their sizes are measured.
    v.tab.show();
    v.rv->seleccionaVista(vista);
    v.comprueba(1);
    QTableView* t = vista == 0 ? v.rv->listView2() : v.rv->listview4();
    // Row 3 is the first bet row; column 7, or 15 in the multiple view, holds the last star, which
    // is tope.
    QCOMPARE(t->model()->index(3, vista == 0 ? 7 : 15).data().toString(), QString::number(tope));
    // What the style needs to draw each cell's text without eliding it, against the room.
    auto* base = static_cast<QAbstractItemView*>(t);
    for (int c = 1; c <= ultimaCifra; ++c) {
        QVERIFY2(base->sizeHintForColumn(c) <= t->columnWidth(c),
                 qPrintable(QStringLiteral("column %1 needs %2 px, has %3")
                                .arg(c)
                                .arg(base->sizeHintForColumn(c))
                                .arg(t->columnWidth(c))));
    }
}

void TstResultsView::reconstruidaMuestraLaPrimeraFila_data() {
    QTest::addColumn<int>("vista");
    QTest::newRow("ListView2") << 0;
    QTest::newRow("Listview4") << 1;
}

void TstResultsView::reconstruidaMuestraLaPrimeraFila() {
    QFETCH(int, vista);
    QList<QList<int>> apuestas;
    // 24 distinct bets over twelve draws make the table much taller than the view, so it can
    // scroll.
    for (int b = 0; b < 24; ++b) {
        apuestas << QList<int>{1 + b, 26, 27, 28, 29, 1, 2};
    }
    Vista v(generateDraws(QDate(2014, 1, 7), 12),
            {penaSencilla("LARGA", "Todos", QDate(2014, 1, 1), apuestas),
             penaMultiple("MULTI", "Todos", QDate(2014, 1, 1), 205, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                          {1, 2, 3, 4, 5})});
    v.tab.show();
    v.rv->seleccionaVista(vista);
    v.comprueba(12);
    QCoreApplication::processEvents();  // the view lays its rows out
    QTableView* t = vista == 0 ? v.rv->listView2() : v.rv->listview4();
    QScrollBar* barra = t->verticalScrollBar();
    QVERIFY(barra->maximum() > 0);
    // Scrolled to the bottom, the top visible row is no longer row 0, which shows the scroll
    // really moved.
    barra->setValue(barra->maximum());
    QVERIFY(t->rowAt(0) > 0);
    // A filter ticked: the rebuilt view starts at its first row.
    v.controles.historico = true;
    // The same draws checked again with a filter changed; the rebuilt model must not keep the old
    // scroll position.
    v.comprueba(12);
    QCoreApplication::processEvents();
    QVERIFY(barra->maximum() > 0);
    QCOMPARE(barra->value(), 0);
    QCOMPARE(t->rowAt(0), 0);
}

void TstResultsView::coloresPorRoles() {
    Vista v(sorteos(), {simple(), penaMulti()});
    v.comprueba(1);
    const QAbstractItemModel* m = v.rv->modeloSencillas();
    auto color = [m](int fila, int col) {
        return m->data(m->index(fila, col), Qt::ForegroundRole).value<QColor>();
    };
    // Row 1 holds the peña name after "PEÑA ", padded to 20 characters.
    QCOMPARE(m->data(m->index(1, 8)).toString(), "PEÑA SIMPLE              ");
    QCOMPARE(color(1, 8), QColor(128, 0, 0));
    QCOMPARE(m->data(m->index(2, 8)).toString(), "11/02/2014 Martes");
    QCOMPARE(color(2, 8), QColor(0, 128, 0));
    // Row 3 is SIMPLE's first bet against the 11th: number 1 hit (red), number 3 missed (no
    // foreground role at all), star 1 hit, star 2 missed (grey).
    QCOMPARE(color(3, 1), kRojo);
    QVERIFY(!m->data(m->index(3, 3), Qt::ForegroundRole).isValid());
    QCOMPARE(color(3, 6), kRojo);
    QCOMPARE(color(3, 7), QColor(128, 128, 128));
    QCOMPARE(m->data(m->index(3, 8)).toString(), "¡¡ Premio !! Hay 2 + 1 estrella.");
    QCOMPARE(color(3, 8), QColor(0, 192, 0));
    // The row's own text and the sub-items a row lacks stay empty.
    QCOMPARE(m->data(m->index(3, 0)).toString(), QString());
    QCOMPARE(m->data(m->index(4, 8)).toString(), QString());

    const QAbstractItemModel* m4 = v.rv->modeloMultiples();
    // The multiple view's comment is in column 16; its second prize line sits in a row of its own
    // below the bet row.
    QCOMPARE(m4->data(m4->index(3, 16)).toString(), "¡¡ Premio !! Hay 2 apuestas de 2+1");
    QCOMPARE(m4->data(m4->index(4, 16)).toString(), "¡¡ Premio !! Hay 1 apuestas de 2+0");
    QCOMPARE(m4->data(m4->index(4, 16), Qt::ForegroundRole).value<QColor>(), QColor(0, 192, 0));
}

void TstResultsView::cambioDeVista_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("ancho");
    // The last step of 100 twips that does not pass the view's width: 7601 and 8801 twips.
    QTest::newRow("simple") << 0 << 507;
    QTest::newRow("multiple") << 1 << 587;
}

// The other view is selected first, so the click really switches the view.
void TstResultsView::cambioDeVista() {
    QFETCH(int, index);
    QFETCH(int, ancho);
    Vista v(sorteos(), {simple(), penaMulti()});
    v.rv->resize(640, 300);
    v.tab.show();
    v.rv->seleccionaVista(1 - index);
    // Set up after the first seleccionaVista, so only the click's emission is counted.
    QSignalSpy elegida(v.rv, &ResultsView::vistaElegida);
    QTest::mouseClick(v.boton(index), Qt::LeftButton);
    QTableView* mostrada = index == 0 ? v.rv->listView2() : v.rv->listview4();
    QTableView* oculta = index == 0 ? v.rv->listview4() : v.rv->listView2();
    QVERIFY(mostrada->isVisible());
    QVERIFY(oculta->isHidden());
    QCOMPARE(mostrada->width(), ancho);
    QCOMPARE(elegida.size(), 1);
    QCOMPARE(elegida[0][0].toInt(), index);

    // Too narrow for the multiple view: it keeps to the room and scrolls sideways.
    v.rv->resize(400, 300);
    // After shrinking the view, the shown table's right edge stays inside it.
    QVERIFY(mostrada->geometry().right() < v.rv->width());
}

void TstResultsView::botonDeLaVistaMostradaSoloParaElParpadeo() {
    Vista v(sorteos(), {simple(), penaMulti()});
    v.rv->seleccionaVista(0);
    // Marks that a download filled the count line, which is what starts a blink when a prize is
    // found.
    v.controles.label19Lleno = true;
    v.comprueba(1);
    QVERIFY(v.rv->parpadeando());
    // One tick first, so the button has a blinking caption or colour that stopping must undo.
    v.rv->tickTimer3();
    // A fixed width that any new slide-open would change, checked at the end.
    v.rv->listView2()->setFixedWidth(100);
    // Selecting the view already shown only stops the blink.
    v.rv->seleccionaVista(0);
    QVERIFY(!v.rv->parpadeando());
    QCOMPARE(v.boton(0)->text(), kSencilla);
    QVERIFY(!v.rojo(0));
    QCOMPARE(v.parpadeosParados, 1);  // the download's line is cleared
    // The view was not slid open again.
    QCOMPARE(v.rv->listView2()->width(), 100);
}

void TstResultsView::parpadeo_data() {
    QTest::addColumn<int>("modo");
    QTest::addColumn<QStringList>("primero");  // captions after the first tick
    QTest::addColumn<QList<bool>>("rojos");
    // modo 1 blinks the simple button, 2 the multiple one, 3 both; primero and rojos give both
    // buttons after the first tick.
    QTest::newRow("simple") << 1 << QStringList{kPremio, kMultiple} << QList<bool>{true, false};
    QTest::newRow("multiple") << 2 << QStringList{kSencilla, kPremio} << QList<bool>{false, true};
    QTest::newRow("both") << 3 << QStringList{kPremio, kPremio} << QList<bool>{true, true};
}

void TstResultsView::parpadeo() {
    QFETCH(int, modo);
    QFETCH(QStringList, primero);
    QFETCH(QList<bool>, rojos);
    Vista v(sorteos(), {simple()});
    v.rv->setModoparpadeo(modo);
    v.rv->tickTimer3();
    QCOMPARE((QStringList{v.boton(0)->text(), v.boton(1)->text()}), primero);
    QCOMPARE((QList<bool>{v.rojo(0), v.rojo(1)}), rojos);
    // The second tick restores both captions and colours, and the third repeats the first, so
    // steps alternate.
    v.rv->tickTimer3();
    QCOMPARE((QStringList{v.boton(0)->text(), v.boton(1)->text()}),
             (QStringList{kSencilla, kMultiple}));
    QCOMPARE((QList<bool>{v.rojo(0), v.rojo(1)}), (QList<bool>{false, false}));
    v.rv->tickTimer3();
    QCOMPARE((QStringList{v.boton(0)->text(), v.boton(1)->text()}), primero);
}

void TstResultsView::premioTrasDescarga_data() {
    QTest::addColumn<bool>("label19");
    QTest::addColumn<bool>("simpleGana");
    QTest::addColumn<bool>("multipleGana");
    QTest::addColumn<int>("modo");
    QTest::newRow("simple prize") << true << true << false << 1;
    QTest::newRow("multiple prize") << true << false << true << 2;
    QTest::newRow("both") << true << true << true << 3;
    // Without a download no blink starts, even though both peñas win.
    QTest::newRow("nothing downloaded") << false << true << true << 0;
}

void TstResultsView::premioTrasDescarga() {
    QFETCH(bool, label19);
    QFETCH(bool, simpleGana);
    QFETCH(bool, multipleGana);
    QFETCH(int, modo);
    // Losing variants: the simple bet hits nothing on the 11th, and the multiple one only reaches
    // 1 + 1, which wins no prize.
    Vista v(sorteos(), {simpleGana ? simple() : simple({20, 21, 22, 23, 24, 5, 6}),
                        multipleGana ? penaMulti() : penaMulti({1, 20, 21, 22, 23})});
    v.controles.label19Lleno = label19;
    v.comprueba(1);
    QCOMPARE(v.rv->modoparpadeo(), modo);
    QCOMPARE(v.rv->parpadeando(), modo != 0);
    if (modo != 0) {
        // Timer3 really ticks every 800 ms.
        QTRY_VERIFY_WITH_TIMEOUT(v.rojo(modo == 2 ? 1 : 0), 2000);
    }
}

void TstResultsView::segundaDescargaVuelveAParpadear() {
    // The simple peña loses and the multiple one wins, so the mode is 2.
    Vista v(sorteos(), {simple({20, 21, 22, 23, 24, 5, 6}), penaMulti()});
    v.controles.label19Lleno = true;
    v.comprueba(2);
    QCOMPARE(v.rv->modoparpadeo(), 2);
    // A change of tab stops the blink and clears the download's line.
    v.rv->paraparpadeo();
    QVERIFY(!v.rv->parpadeando());
    QCOMPARE(v.parpadeosParados, 1);
    // The next download with a multiple prize blinks again.
    v.comprueba(1);
    QVERIFY(v.rv->parpadeando());
    QCOMPARE(v.rv->modoparpadeo(), 2);
}

void TstResultsView::filtrosDeLosControles() {
    Vista v(
        {sorteo(kMar4, {1, 2, 3, 4, 5}, {1, 2}), sorteo(kVie7, {1, 2, 3, 4, 5}, {1, 2})},
        {penaSencilla("NUEVA", "Todos", kVie7, {{1, 2, 3, 4, 5, 1, 2}, {6, 7, 8, 9, 10, 3, 4}})});
    // Peña created on the 7th: without Histórico only the 7th is shown, three header rows and two
    // bets.
    v.comprueba(2);
    QCOMPARE(v.rv->modeloSencillas()->rowCount(), 5);
    v.controles.historico = true;
    v.comprueba(2);
    // Histórico adds the 4th, a second block of five rows.
    QCOMPARE(v.rv->modeloSencillas()->rowCount(), 10);
    v.controles.soloPremios = true;
    v.comprueba(2);
    // With the prize filter each of the two blocks keeps its three header rows and its one 5 + 2
    // bet.
    QCOMPARE(v.rv->modeloSencillas()->rowCount(), 8);
    // Shown from before the creation day, counted only from it.
    QCOMPARE(v.dir.readPenas().first().aciertos[0], qint16(1));
}

// Saving the counters fails because the file size limit stops the peña file growing past one
// record.
void TstResultsView::falloSeAvisa() {
    Vista v(sorteos(), {simple(), penaSencilla("OTRA", "Todos", kMar4, {{1, 2, 3, 4, 5, 1, 2}})});
    // With SIGXFSZ ignored, going past the limit makes the write fail with an error instead of
    // ending the test process.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit previo{};
    getrlimit(RLIMIT_FSIZE, &previo);
    rlimit limite = previo;
    limite.rlim_cur = Pena::kTamano;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limite), 0);
    v.comprueba(1);
    // The limit is restored at once so later file writes are not limited.
    setrlimit(RLIMIT_FSIZE, &previo);
    // Exactly one critical message box is shown for the failed save.
    QCOMPARE(v.fakes.messages.boxes.size(), 1);
    QCOMPARE(v.fakes.messages.boxes[0].icon, MessageIcon::Critical);
    QVERIFY(v.fakes.messages.boxes[0].text.startsWith(
        "No se han podido guardar los aciertos en apuestas.dat."));
    QVERIFY(v.fakes.messages.boxes[0].text.contains("quedan como estaban"));
    // The rows are still shown.
    QCOMPARE(v.rv->modeloSencillas()->rowCount(), 5 + 4);
}

// A full QApplication is needed because the tests build and show widgets.
QTEST_MAIN(TstResultsView)
#include "tst_resultsview.moc"
