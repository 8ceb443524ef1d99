#include <QtTest>

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include <csignal>

#include <sys/resource.h>

#include "TestSupport.h"
#include "checking/FilasModel.h"
#include "checking/gui/ResultsView.h"
#include "ui/gui/Fuentes.h"

namespace {

const QDate kMar4(2014, 2, 4), kVie7(2014, 2, 7), kMar11(2014, 2, 11);
const QString kSencilla = QStringLiteral("S E N C I L L A");
const QString kMultiple = QStringLiteral("M Ú L T I P L E");
const QString kPremio = QStringLiteral("P R E M I O");
const QColor kRojo(255, 0, 0);

// The General tab's results area over a temporary folder, with the controls it reads.
struct Vista {
    TempData dir;
    AppState state;
    FakeServices fakes;
    QWidget tab;
    QCheckBox check1{QStringLiteral("Histórico"), &tab};
    QCheckBox check2{QStringLiteral("Ver sólo si hay premio"), &tab};
    QLabel label19{&tab};
    QWidget shape2{&tab};
    ResultsView* rv;

    Vista(const QList<Sorteo>& draws, const QList<Pena>& penas) {
        dir.writeDraws(draws);
        dir.writePenas(penas);
        state.abre(dir.path());
        state.escanea();
        rv = new ResultsView(state, fakes.services(), &tab);
        rv->setControles(&check1, &check2, &label19);
        rv->setShape2(&shape2);
        rv->setGeometry(0, 40, 620, 300);
        shape2.setGeometry(0, 0, 100, 30);
    }
    QPushButton* boton(int i) const {
        return rv->findChild<QPushButton*>(QStringLiteral("Command1_%1").arg(i));
    }
    bool rojo(int i) const { return boton(i)->palette().color(QPalette::Button) == kRojo; }
};

// Bets that win in the draw of the 11th: the simple one 2 + 0, the multiple one 2 + 1.
QList<Sorteo> sorteos() {
    return {sorteo(kVie7, {10, 20, 30, 40, 50}, {3, 4}),
            sorteo(kMar11, {1, 2, 40, 41, 42}, {1, 10})};
}
Pena simple(const QList<int>& apuesta = {1, 2, 3, 4, 5, 1, 2}) {
    return penaSencilla("SIMPLE", "Todos", kMar4, {apuesta, {6, 7, 8, 9, 11, 5, 6}});
}
Pena penaMulti(const QList<int>& numeros = {1, 2, 3, 4, 5}) {
    return penaMultiple("MULTI", "Todos", kMar4, 153, numeros, {1, 2, 3});
}

}  // namespace

class TstResultsView : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { instalaSustitucionesDeFuentes(); }
    void modelosPasanElProbador();
    void columnasYFuentes_data();
    void columnasYFuentes();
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
    QAbstractItemModelTester t2(v.rv->modeloSencillas(),
                                QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester t4(v.rv->modeloMultiples(),
                                QAbstractItemModelTester::FailureReportingMode::QtTest);
    v.rv->compruebasencillas(2);
    QCOMPARE(v.rv->modeloSencillas()->rowCount(), 2 * (3 + 2));
    QVERIFY(v.rv->modeloMultiples()->rowCount() > 2 * 4);
    v.check2.setChecked(true);
    v.rv->compruebasencillas(1);
    QCOMPARE(v.rv->modeloSencillas()->rowCount(), 4);
}

void TstResultsView::columnasYFuentes_data() {
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QStringList>("cabeceras");
    QTest::addColumn<QList<int>>("anchos");
    QTest::addColumn<double>("puntos");
    QTest::newRow("ListView2") << "ListView2"
                               << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "Comentario"}
                               << QList<int>{17, 33, 33, 33, 33, 47, 20, 33, 233} << 9.75;
    QTest::newRow("Listview4") << "Listview4"
                               << QStringList{"1",  "2",  "3",  "4",  "5", "6", "7", "8", "9",
                                              "10", "11", "12", "13", "",  "",  "",  "14"}
                               << QList<int>{3,  24, 24, 24, 24, 24, 24, 24, 24,
                                             24, 24, 20, 24, 24, 24, 24, 205}
                               << 8.25;
}

void TstResultsView::columnasYFuentes() {
    QFETCH(QString, nombre);
    QFETCH(QStringList, cabeceras);
    QFETCH(QList<int>, anchos);
    QFETCH(double, puntos);
    Vista v(sorteos(), {simple(), penaMulti()});
    v.rv->compruebasencillas(1);
    auto* t = v.rv->findChild<QTableView*>(nombre);
    QVERIFY(t);
    QStringList vistas;
    QList<int> medidas;
    for (int c = 0; c < t->model()->columnCount(); ++c) {
        vistas << t->model()->headerData(c, Qt::Horizontal).toString();
        medidas << t->horizontalHeader()->sectionSize(c);
    }
    QCOMPARE(vistas, cabeceras);
    QCOMPARE(medidas, anchos);
    QCOMPARE(t->font().family(), QStringLiteral("Arial"));
    QCOMPARE(t->font().pointSizeF(), puntos);
    QVERIFY(t->font().bold());
    const QFont celda = t->model()->data(t->model()->index(3, 1), Qt::FontRole).value<QFont>();
    QCOMPARE(celda.pointSizeF(), puntos);
    QVERIFY(celda.bold());
    QVERIFY(!t->showGrid());
    QVERIFY(t->verticalHeader()->isHidden());
}

void TstResultsView::coloresPorRoles() {
    Vista v(sorteos(), {simple(), penaMulti()});
    v.rv->compruebasencillas(1);
    const QAbstractItemModel* m = v.rv->modeloSencillas();
    auto color = [m](int fila, int col) {
        return m->data(m->index(fila, col), Qt::ForegroundRole).value<QColor>();
    };
    QCOMPARE(m->data(m->index(1, 8)).toString(), "PEÑA SIMPLE              ");
    QCOMPARE(color(1, 8), QColor(128, 0, 0));
    QCOMPARE(m->data(m->index(2, 8)).toString(), "11/02/2014 Martes");
    QCOMPARE(color(2, 8), QColor(0, 128, 0));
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
    QCOMPARE(m4->data(m4->index(3, 16)).toString(), "¡¡ Premio !! Hay 2 apuestas de 2+1");
    QCOMPARE(m4->data(m4->index(4, 16)).toString(), "¡¡ Premio !! Hay 1 apuestas de 2+0");
    QCOMPARE(m4->data(m4->index(4, 16), Qt::ForegroundRole).value<QColor>(), QColor(0, 192, 0));
}

void TstResultsView::cambioDeVista_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("ancho");
    QTest::addColumn<int>("anchoShape2");
    // The last step of 100 twips that does not pass the view's width: 7601 and 8801 twips.
    QTest::newRow("simple") << 0 << 507 << 503;
    QTest::newRow("multiple") << 1 << 587 << 583;
}

void TstResultsView::cambioDeVista() {
    QFETCH(int, index);
    QFETCH(int, ancho);
    QFETCH(int, anchoShape2);
    Vista v(sorteos(), {simple(), penaMulti()});
    v.tab.show();
    v.rv->seleccionaVista(1 - index);
    QTest::mouseClick(v.boton(index), Qt::LeftButton);
    QTableView* mostrada = index == 0 ? v.rv->listView2() : v.rv->listview4();
    QTableView* oculta = index == 0 ? v.rv->listview4() : v.rv->listView2();
    QVERIFY(mostrada->isVisible());
    QVERIFY(oculta->isHidden());
    QCOMPARE(mostrada->width(), ancho);
    QCOMPARE(v.shape2.width(), anchoShape2);

    // Too narrow for the multiple view: it keeps to the room and scrolls sideways.
    v.rv->resize(400, 300);
    QVERIFY(mostrada->geometry().right() < v.rv->width());
}

void TstResultsView::botonDeLaVistaMostradaSoloParaElParpadeo() {
    Vista v(sorteos(), {simple(), penaMulti()});
    v.rv->seleccionaVista(0);
    v.label19.setText("Se han añadido 1 sorteos");
    v.rv->compruebasencillas(1);
    QVERIFY(v.rv->parpadeando());
    v.rv->tickTimer3();
    v.rv->listView2()->setFixedWidth(100);
    v.rv->seleccionaVista(0);
    QVERIFY(!v.rv->parpadeando());
    QCOMPARE(v.boton(0)->text(), kSencilla);
    QVERIFY(!v.rojo(0));
    QCOMPARE(v.label19.text(), QString());
    // The view was not slid open again.
    QCOMPARE(v.rv->listView2()->width(), 100);
}

void TstResultsView::parpadeo_data() {
    QTest::addColumn<int>("modo");
    QTest::addColumn<QStringList>("primero");  // captions after the first tick
    QTest::addColumn<QList<bool>>("rojos");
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
    v.rv->tickTimer3();
    QCOMPARE((QStringList{v.boton(0)->text(), v.boton(1)->text()}),
             (QStringList{kSencilla, kMultiple}));
    QCOMPARE((QList<bool>{v.rojo(0), v.rojo(1)}), (QList<bool>{false, false}));
    v.rv->tickTimer3();
    QCOMPARE((QStringList{v.boton(0)->text(), v.boton(1)->text()}), primero);
}

void TstResultsView::premioTrasDescarga_data() {
    QTest::addColumn<QString>("label19");
    QTest::addColumn<bool>("simpleGana");
    QTest::addColumn<bool>("multipleGana");
    QTest::addColumn<int>("modo");
    QTest::newRow("simple prize") << "Se han añadido 1 sorteos" << true << false << 1;
    QTest::newRow("multiple prize") << "Se han añadido 1 sorteos" << false << true << 2;
    QTest::newRow("both") << "Se han añadido 1 sorteos" << true << true << 3;
    QTest::newRow("nothing downloaded") << "" << true << true << 0;
}

void TstResultsView::premioTrasDescarga() {
    QFETCH(QString, label19);
    QFETCH(bool, simpleGana);
    QFETCH(bool, multipleGana);
    QFETCH(int, modo);
    Vista v(sorteos(), {simpleGana ? simple() : simple({20, 21, 22, 23, 24, 5, 6}),
                        multipleGana ? penaMulti() : penaMulti({1, 20, 21, 22, 23})});
    v.label19.setText(label19);
    v.rv->compruebasencillas(1);
    QCOMPARE(v.rv->modoparpadeo(), modo);
    QCOMPARE(v.rv->parpadeando(), modo != 0);
    if (modo != 0) {
        // Timer3 really ticks every 800 ms.
        QTRY_VERIFY_WITH_TIMEOUT(v.rojo(modo == 2 ? 1 : 0), 2000);
    }
}

void TstResultsView::segundaDescargaVuelveAParpadear() {
    Vista v(sorteos(), {simple({20, 21, 22, 23, 24, 5, 6}), penaMulti()});
    v.label19.setText("Se han añadido 2 sorteos");
    v.rv->compruebasencillas(2);
    QCOMPARE(v.rv->modoparpadeo(), 2);
    // A change of tab stops the blink and clears the download's line.
    v.rv->paraparpadeo();
    QVERIFY(!v.rv->parpadeando());
    QCOMPARE(v.label19.text(), QString());
    // The next download with a multiple prize blinks again.
    v.label19.setText("Se han añadido 1 sorteos");
    v.rv->compruebasencillas(1);
    QVERIFY(v.rv->parpadeando());
    QCOMPARE(v.rv->modoparpadeo(), 2);
}

void TstResultsView::filtrosDeLosControles() {
    Vista v(
        {sorteo(kMar4, {1, 2, 3, 4, 5}, {1, 2}), sorteo(kVie7, {1, 2, 3, 4, 5}, {1, 2})},
        {penaSencilla("NUEVA", "Todos", kVie7, {{1, 2, 3, 4, 5, 1, 2}, {6, 7, 8, 9, 10, 3, 4}})});
    v.rv->compruebasencillas(2);
    QCOMPARE(v.rv->modeloSencillas()->rowCount(), 5);
    v.check1.setChecked(true);
    v.rv->compruebasencillas(2);
    QCOMPARE(v.rv->modeloSencillas()->rowCount(), 10);
    v.check2.setChecked(true);
    v.rv->compruebasencillas(2);
    QCOMPARE(v.rv->modeloSencillas()->rowCount(), 8);
    // Shown from before the creation day, counted only from it.
    QCOMPARE(v.dir.readPenas().first().aciertos[0], qint16(1));
}

void TstResultsView::falloSeAvisa() {
    Vista v(sorteos(), {simple(), penaSencilla("OTRA", "Todos", kMar4, {{1, 2, 3, 4, 5, 1, 2}})});
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit previo{};
    getrlimit(RLIMIT_FSIZE, &previo);
    rlimit limite = previo;
    limite.rlim_cur = Pena::kTamano;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limite), 0);
    v.rv->compruebasencillas(1);
    setrlimit(RLIMIT_FSIZE, &previo);
    QCOMPARE(v.fakes.messages.boxes.size(), 1);
    QCOMPARE(v.fakes.messages.boxes[0].icon, MessageIcon::Critical);
    QVERIFY(v.fakes.messages.boxes[0].text.startsWith(
        "No se han podido guardar los aciertos en apuestas.dat."));
    QVERIFY(v.fakes.messages.boxes[0].text.contains("quedan como estaban"));
    // The rows are still shown.
    QCOMPARE(v.rv->modeloSencillas()->rowCount(), 5 + 4);
}

QTEST_MAIN(TstResultsView)
#include "tst_resultsview.moc"
