/*
 * Exercises the peña management tab (GestorTab) over a temporary data folder. Records are written
 * to disk first, AppState opens the folder, and listapenas rebuilds the list, the detail lists,
 * the counters and the charts from what it reads. Banco plays the main window's part: it gives the
 * tab its size, connects totalsChanged to a PenaTotalsBox, collects the numeroPenas texts and
 * answers penaEliminada with a rebuild. Message boxes go to FakeServices, which records each box
 * and can be given the next answer, so tests assert on prompts and warnings. Tests drive the tree
 * view with clicks and keys, then check the chosen peña (counted from 1), the highlighted row
 * (counted from 0), the file's bytes and the child windows the tab opens.
 */
#include <QAbstractItemModelTester>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>

#include "TestSupport.h"
#include "penas/gui/Crea.h"
#include "penas/gui/Creamenu.h"
#include "penas/gui/GestorTab.h"
#include "penas/gui/GraficoAciertos.h"
#include "penas/gui/PenaTotalsBox.h"
#include "ui/gui/Fuentes.h"
#include "ui/gui/Twips.h"

namespace {

// A tab over a temporary data folder, sized as the main window gives it, and the left
// panel's totals box wired to it as the main window does.
struct Banco {
    // Members are built in declaration order and destroyed in reverse, so the folder and services
    // outlive the state, and the state outlives the tab that uses it.
    TempData datos;
    FakeServices servicios;
    AppState state;
    std::unique_ptr<GestorTab> tab;
    PenaTotalsBox totales;
    QStringList numeroPenas;

    // Files are written before state.abre reads them, and the tab is built only after that;
    // listapenas is not called here, so each test rebuilds when it needs to.
    explicit Banco(const QList<Pena>& penas, const QList<Sorteo>& sorteos = {}) {
        datos.writePenas(penas);
        datos.writeDraws(sorteos);
        state.abre(datos.path());
        tab = std::make_unique<GestorTab>(state, servicios.services());
        tab->resize(643, 497);
        totales.resize(132, 206);
        QObject::connect(tab.get(), &GestorTab::numeroPenas,
                         [this](const QString& t) { numeroPenas << t; });
        QObject::connect(tab.get(), &GestorTab::totalsChanged, &totales, &PenaTotalsBox::setTotals);
        // The main window answers a deletion by rebuilding the list.
        QObject::connect(tab.get(), &GestorTab::penaEliminada, [this] { tab->listapenas(0); });
    }
    // Looks in the tab first, then in the separate totals box, which is not a child of the tab; a
    // missing name aborts the run.
    template <class T>
    T* control(const QString& nombre) const {
        T* w = tab->findChild<T*>(nombre);
        if (!w) {
            w = totales.findChild<T*>(nombre);
        }
        if (!w) {
            qFatal("no control %s", qPrintable(nombre));
        }
        return w;
    }
    QString texto(const QString& nombre) const { return control<QLabel>(nombre)->text(); }
    QTreeView* lista() const { return control<QTreeView>("ListView1"); }
    // Display text of cell (r, c); tresPenas shows column 0 holds the padded name, 1 the bet count
    // and 2 the date.
    QString fila(int r, int c = 0) const { return lista()->model()->index(r, c).data().toString(); }
    // Clicks the centre of row r's first cell in the viewport; every test that clicks shows the
    // tab first.
    void pulsaFila(int r) const {
        QTreeView* v = lista();
        const QRect rect = v->visualRect(v->model()->index(r, 0));
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, rect.center());
    }
    // Rows of the current selection, counted from 0; penaelegida counts from 1, so row 0 pairs
    // with peña 1.
    QList<int> filasResaltadas() const {
        QList<int> out;
        for (const QModelIndex& i : lista()->selectionModel()->selectedRows()) {
            out << i.row();
        }
        return out;
    }
    // Texts of the thirteen counters Label3_0 to Label3_12; totalesYGraficos shows that Label3_i
    // reports aciertos[12 - i].
    QList<QString> contadores() const {
        QList<QString> out;
        for (int i = 0; i < 13; ++i) {
            out << texto(QStringLiteral("Label3_%1").arg(i));
        }
        return out;
    }
};

// A simple peña with `apuestas` bets. Bet i holds number 1 + i and the numbers 25, 31, 37 and 43
// each shifted by i % 5, with stars 1 + i % 10 and 11. For i = 0 that gives 1-25-31-37-43 and
// 1-11, the texts alturaDeLasListas expects.
Pena simple(const QString& nombre, int apuestas, QDate fecha = QDate(2014, 1, 7)) {
    QList<QList<int>> b;
    for (int i = 0; i < apuestas; ++i) {
        b << QList<int>{1 + i, 25 + i % 5, 31 + i % 5, 37 + i % 5, 43 + i % 5, 1 + i % 10, 11};
    }
    return penaSencilla(nombre, "Todos", fecha, b);
}

}  // namespace

class TstGestorTab : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { instalaSustitucionesDeFuentes(); }
    void ficheroVacio();
    void tresPenas();
    void modeloCorrecto();
    void alturaDeLasListas_data();
    void alturaDeLasListas();
    void penaMultipleEnLaLista();
    void textosMasAnchosCaben_data();
    void textosMasAnchosCaben();
    void totalesYGraficos();
    void pulsarFilaMuestraLaPena();
    void registroCorruptoAvisaUnaVez_data();
    void registroCorruptoAvisaUnaVez();
    void eliminarPenaDosDeTres();
    void eliminarLaUnicaPena();
    void eliminarPreguntaPorLaResaltada();
    void sinRehacerNoHayPenaElegida();
    void reconstruirEligeLaFilaResaltada();
    void resaltadaYElegidaCoinciden();
    void imprimirSigueALaLista();
    void iconosActuanComoBotones();
};

void TstGestorTab::ficheroVacio() {
    Banco b({});
    // An empty file still gives one row, VACÍO, with printing, deleting and the delete icon
    // disabled and no peña chosen (0).
    b.tab->listapenas(0);
    QCOMPARE(b.lista()->model()->rowCount(), 1);
    QCOMPARE(b.fila(0), QStringLiteral("VACÍO"));
    QVERIFY(!b.control<QPushButton>("Command2")->isEnabled());
    QVERIFY(!b.control<QPushButton>("Command3")->isEnabled());
    QVERIFY(!b.control<QToolButton>("Image1_0")->isEnabled());
    QCOMPARE(b.contadores(), QList<QString>(13, "0"));
    QCOMPARE(b.texto("Label13"), QStringLiteral("0"));
    QCOMPARE(b.texto("Text4"), QStringLiteral("¡Nunca has acertado nada!"));
    QCOMPARE(b.texto("Text5"), QString());
    QCOMPARE(b.texto("Label16"), QStringLiteral("-"));
    QCOMPARE(b.texto("Label17"), QStringLiteral("-"));
    QCOMPARE(b.numeroPenas, QStringList{"0"});
    QCOMPARE(b.tab->penaelegida(), 0);
    QCOMPARE(b.control<QListWidget>("List1")->count(), 0);
    // For no data, the general chart gets 1 and 0 and the detail chart gets two zeros.
    QCOMPARE(b.control<GraficoAciertos>("MSChart2")->datos(), (penas::DatosGrafico{" ", 1, 0}));
    QCOMPARE(b.control<GraficoAciertos>("MSChart3")->datos(), (penas::DatosGrafico{" ", 0, 0}));
    // No warning: an empty file is not treated as corrupt.
    QVERIFY(b.servicios.messages.boxes.isEmpty());
}

void TstGestorTab::tresPenas() {
    Banco b({simple("UNO", 2), simple("DOS", 1), simple("TRES", 3)});
    b.tab->listapenas(0);
    QCOMPARE(b.lista()->model()->rowCount(), 3);
    // Names and the last column are padded, hence trimmed(); dates read dd/MM/yyyy.
    QCOMPARE(b.fila(2).trimmed(), QStringLiteral("TRES"));
    QCOMPARE(b.fila(2, 1), QStringLiteral("3"));
    QCOMPARE(b.fila(2, 2), QStringLiteral("07/01/2014"));
    QCOMPARE(b.fila(2, 3).trimmed(), QStringLiteral("Todos"));
    QCOMPARE(b.numeroPenas.last(), QStringLiteral("3"));
    QVERIFY(b.control<QPushButton>("Command3")->isEnabled());
    // Row 1 is highlighted, shown and chosen.
    QCOMPARE(b.filasResaltadas(), QList<int>{0});
    // The first peña has 2 bets, so its detail list has 2 lines.
    QCOMPARE(b.control<QListWidget>("List1")->count(), 2);
    QCOMPARE(b.tab->penaelegida(), 1);
}

void TstGestorTab::modeloCorrecto() {
    Banco b({simple("UNO", 2), simple("DOS", 1)});
    // The tester watches the model from before the first rebuild and fails the test on any
    // inconsistent signal or data through both rebuilds: two rows, then the single VACÍO row.
    QAbstractItemModelTester tester(b.lista()->model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    b.tab->listapenas(0);
    b.datos.writePenas({});
    // Writing the file is not enough: the state must reopen the folder before a rebuild sees the
    // change.
    b.state.abre(b.datos.path());
    b.tab->listapenas(0);
    QCOMPARE(b.lista()->model()->headerData(2, Qt::Horizontal).toString(),
             QStringLiteral("Fecha creación"));
}

void TstGestorTab::alturaDeLasListas_data() {
    QTest::addColumn<int>("apuestas");
    QTest::addColumn<int>("alto");  // pixels: twips / 15
    QTest::newRow("1 bet") << 1 << 15;
    QTest::newRow("9 bets") << 9 << 122;
    QTest::newRow("22 bets") << 22 << 303;
}

void TstGestorTab::alturaDeLasListas() {
    QFETCH(int, apuestas);
    QFETCH(int, alto);
    Banco b({simple("A", apuestas)});
    b.tab->listapenas(0);
    auto* list1 = b.control<QListWidget>("List1");
    auto* list2 = b.control<QListWidget>("List2");
    // List1 and List2 share one height, set by the bet count.
    QCOMPARE(list1->height(), alto);
    QCOMPARE(list2->height(), alto);
    QCOMPARE(list1->count(), apuestas);
    // Simple bets use bold Courier 10; multiples use Courier New 9 (see penaMultipleEnLaLista).
    QCOMPARE(list1->font().family(), QStringLiteral("Courier"));
    QCOMPARE(list1->font().pointSize(), 10);
    QVERIFY(list1->font().bold());
    // Single-digit numbers are padded to two characters, so 1 shows as " 1".
    QCOMPARE(list1->item(0)->text(), QStringLiteral(" 1-25-31-37-43"));
    QCOMPARE(list2->item(0)->text(), QStringLiteral("1-11"));
    QVERIFY(b.servicios.messages.boxes.isEmpty());
}

void TstGestorTab::textosMasAnchosCaben_data() {
    QTest::addColumn<Pena>("pena");
    const QDate hoy(2026, 12, 11);
    // Ten two-digit numbers and five stars ending in 12, in the multiple font; and a simple
    // bet of the widest numbers with stars 11 and 12, in the bold simple font.
    QTest::newRow("multiple 10 + 5") << penaMultiple(
        "M", "Todos", hoy, 205, {41, 42, 43, 44, 45, 46, 47, 48, 49, 50}, {8, 9, 10, 11, 12});
    QTest::newRow("simple") << penaSencilla("S", "Todos", hoy, {{46, 47, 48, 49, 50, 11, 12}});
}

void TstGestorTab::textosMasAnchosCaben() {
    QFETCH(Pena, pena);
    Banco b({pena});
    b.tab->listapenas(0);
    // Shown and exposed, so the viewport has its final laid-out width before it is measured.
    b.tab->show();
    QVERIFY(QTest::qWaitForWindowExposed(b.tab.get()));
    for (const char* nombre : {"List1", "List2"}) {
        auto* lista = b.control<QListWidget>(QLatin1String(nombre));
        const QString texto = lista->item(0)->text();
        const int ancho = QFontMetrics(lista->font()).horizontalAdvance(texto);
        // 4 px are left for the item's margins; the failure message reports the needed and the
        // available width.
        QVERIFY2(ancho <= lista->viewport()->width() - 4,
                 qPrintable(QStringLiteral("%1: «%2» needs %3 px of %4")
                                .arg(QLatin1String(nombre), texto)
                                .arg(ancho)
                                .arg(lista->viewport()->width())));
    }
}

void TstGestorTab::penaMultipleEnLaLista() {
    // 173 is the menu's code for seven numbers and three stars.
    Banco b({penaMultiple("M", "Todos", QDate(2014, 1, 7), 173, {4, 9, 13, 22, 30, 41, 49},
                          {2, 5, 9})});
    b.tab->listapenas(0);
    // The bet-count column shows 63 for this multiple, not its code.
    QCOMPARE(b.fila(0, 1), QStringLiteral("63"));
    auto* list1 = b.control<QListWidget>("List1");
    // A multiple takes a single line that holds all its numbers, so the list is one row high, 15
    // px.
    QCOMPARE(list1->count(), 1);
    QCOMPARE(list1->item(0)->text(), QStringLiteral(" 4- 9-13-22-30-41-49"));
    QCOMPARE(b.control<QListWidget>("List2")->item(0)->text(), QStringLiteral("2-5-9"));
    QCOMPARE(list1->font().family(), QStringLiteral("Courier New"));
    QCOMPARE(list1->font().pointSize(), 9);
    QVERIFY(!list1->font().bold());
    QCOMPARE(list1->height(), 15);
}

void TstGestorTab::totalesYGraficos() {
    Pena a = simple("A", 1);
    a.aciertos[12] = 2;  // 2 + 0
    a.aciertos[0] = 1;   // 5 + 2
    Pena c = simple("C", 1, QDate(2014, 1, 14));
    c.aciertos[11] = 3;
    // Ten draws from Tuesday 7 January: A takes part in all of them.
    Banco b({a, c}, generateDraws(QDate(2014, 1, 7), 10));
    // 24 is passed to listapenas and shows as "en 24 sorteos". A has 2 + 1 = 3 prizes and C has 3,
    // giving 6; 6 of 24 is 25%, and the general chart gets 24 - 6 = 18 and 6.
    b.tab->listapenas(24);
    QCOMPARE(b.texto("Label13"), QStringLiteral("6"));
    QCOMPARE(b.texto("Text4"), QStringLiteral("25% de efectividad en premios"));
    QCOMPARE(b.texto("Text5"), QStringLiteral("en 24 sorteos"));
    QCOMPARE(b.control<GraficoAciertos>("MSChart2")->datos(), (penas::DatosGrafico{" ", 18, 6}));
    // Detail of peña 1.
    QCOMPARE(b.texto("Label17"), QStringLiteral("10"));
    QCOMPARE(b.texto("Label16"), QStringLiteral("30 %"));
    // Counters run in reverse index order: Label3_0 shows aciertos[12] = 2, and Label3_12 shows
    // aciertos[0] = 1.
    QCOMPARE(b.texto("Label3_0"), QStringLiteral("2"));
    QCOMPARE(b.texto("Label3_12"), QStringLiteral("1"));
    QCOMPARE(b.control<GraficoAciertos>("MSChart3")->datos(), (penas::DatosGrafico{" ", 7, 3}));
}

void TstGestorTab::pulsarFilaMuestraLaPena() {
    Pena c = simple("C", 4);
    c.aciertos[4] = 5;  // 4 + 1
    Banco b({simple("A", 1), simple("B", 2), c});
    b.tab->listapenas(0);
    b.tab->show();
    // Row 2 chooses peña 3, whose 4 bets fill List1 and whose aciertos[4] shows in Label3_8 (12 -
    // 4).
    b.pulsaFila(2);
    QCOMPARE(b.tab->penaelegida(), 3);
    QCOMPARE(b.control<QListWidget>("List1")->count(), 4);
    QCOMPARE(b.texto("Label3_8"), QStringLiteral("5"));
    b.pulsaFila(0);
    QCOMPARE(b.tab->penaelegida(), 1);
    QCOMPARE(b.control<QListWidget>("List1")->count(), 1);
}

void TstGestorTab::registroCorruptoAvisaUnaVez_data() {
    QTest::addColumn<Pena>("mala");
    // Each row corrupts only the first peña, one field at a time; the second peña stays valid.
    Pena numero = simple("MALA", 2);
    numero.numero(3, 2) = 51;
    Pena estrella = simple("MALA", 2);
    estrella.estrella(1, 1) = 12;
    Pena cero = simple("MALA", 2);
    cero.estrella(2, 2) = 0;
    Pena apuestas = simple("MALA", 2);
    apuestas.apuestas = 25;
    Pena codigo = simple("MALA", 2);
    // 152 follows the menu's code pattern for five numbers and two stars, the pair the menu
    // refuses.
    codigo.apuestas = 152;
    Pena nula = simple("MALA", 2);
    nula.apuestas = 0;
    QTest::newRow("number 51") << numero;
    QTest::newRow("star 12") << estrella;
    QTest::newRow("star 0") << cero;
    QTest::newRow("25 bets") << apuestas;
    QTest::newRow("code 152") << codigo;
    QTest::newRow("no bets") << nula;
}

void TstGestorTab::registroCorruptoAvisaUnaVez() {
    QFETCH(Pena, mala);
    Banco b({mala, simple("BUENA", 1)});
    // Bytes are captured before the rebuild to show that reading never rewrites the file.
    const QByteArray antes = b.datos.readBytes("apuestas.dat");
    b.tab->listapenas(0);
    // Exactly one warning for the whole rebuild.
    QCOMPARE(b.servicios.messages.boxes.size(), 1);
    const FakeMessages::Box aviso = b.servicios.messages.boxes.first();
    QCOMPARE(aviso.text, QStringLiteral("Error crítico: fichero apuestas.dat corrupto."));
    QCOMPARE(aviso.title, QStringLiteral("¡Vaya hombre!"));
    QCOMPARE(aviso.icon, MessageIcon::Warning);
    // The program goes on: both rows listed, the good peña can be shown.
    QCOMPARE(b.lista()->model()->rowCount(), 2);
    // The corrupt first peña is chosen, but its detail stays empty.
    QCOMPARE(b.control<QListWidget>("List1")->count(), 0);
    b.tab->show();
    b.pulsaFila(1);
    QCOMPARE(b.control<QListWidget>("List1")->count(), 1);
    // Showing the good peña reads the file again without a second warning.
    QCOMPARE(b.servicios.messages.boxes.size(), 1);
    QCOMPARE(b.datos.readBytes("apuestas.dat"), antes);
}

void TstGestorTab::eliminarPenaDosDeTres() {
    const QList<Pena> penas = {simple("UNO", 1), simple("PEÑA DOS", 2), simple("TRES", 3)};
    Banco b(penas);
    b.tab->listapenas(0);
    b.tab->show();
    b.pulsaFila(1);
    // The next box will be answered Yes.
    b.servicios.messages.setNextAnswer(MessageAnswer::Yes);
    QTest::mouseClick(b.control<QPushButton>("Command3"), Qt::LeftButton);

    QCOMPARE(b.servicios.messages.boxes.size(), 1);
    const FakeMessages::Box pregunta = b.servicios.messages.boxes.first();
    QCOMPARE(pregunta.text, QStringLiteral("¿Seguro que quieres eliminar la Peña PEÑA DOS?"));
    QCOMPARE(pregunta.title, QStringLiteral("Borrar..."));
    QCOMPARE(pregunta.icon, MessageIcon::Question);
    QCOMPARE(pregunta.buttons, MessageButtons::YesNo);

    // The file keeps only the two remaining records, in order, and no apuestas.tmp is left behind.
    QCOMPARE(b.datos.readBytes("apuestas.dat").size(), 1598);
    QCOMPARE(b.datos.readPenas(), (QList<Pena>{penas[0], penas[2]}));
    QVERIFY(!QFile::exists(b.datos.file("apuestas.tmp")));
    // The rebuild comes from Banco's penaEliminada handler, which resets the choice to row 0.
    QCOMPARE(b.lista()->model()->rowCount(), 2);
    QCOMPARE(b.fila(1).trimmed(), QStringLiteral("TRES"));
    QCOMPARE(b.numeroPenas.last(), QStringLiteral("2"));
    QCOMPARE(b.tab->penaelegida(), 1);
    QCOMPARE(b.filasResaltadas(), QList<int>{0});
}

void TstGestorTab::eliminarLaUnicaPena() {
    Banco b({simple("SOLA", 1)});
    b.tab->listapenas(0);
    b.tab->show();
    b.pulsaFila(0);
    QTest::mouseClick(b.control<QPushButton>("Command3"), Qt::LeftButton);
    // Removing the last record leaves an empty file, and the rebuild falls back to the VACÍO row
    // with both buttons disabled.
    QCOMPARE(b.datos.readBytes("apuestas.dat").size(), 0);
    QCOMPARE(b.fila(0), QStringLiteral("VACÍO"));
    QVERIFY(!b.control<QPushButton>("Command2")->isEnabled());
    QVERIFY(!b.control<QPushButton>("Command3")->isEnabled());
    QCOMPARE(b.numeroPenas.last(), QStringLiteral("0"));
}

void TstGestorTab::eliminarPreguntaPorLaResaltada() {
    Banco b({simple("UNO", 1), simple("DOS", 1)});
    const QByteArray antes = b.datos.readBytes("apuestas.dat");
    b.tab->listapenas(0);
    b.tab->show();
    // Straight after the rebuild the highlighted row 1 is the one a deletion acts on.
    b.servicios.messages.setNextAnswer(MessageAnswer::No);
    QTest::mouseClick(b.control<QPushButton>("Command3"), Qt::LeftButton);
    QCOMPARE(b.servicios.messages.boxes.size(), 1);
    QCOMPARE(b.servicios.messages.boxes[0].text,
             QStringLiteral("¿Seguro que quieres eliminar la Peña UNO?"));
    // Answering No leaves the file byte for byte, and the list, unchanged.
    QCOMPARE(b.datos.readBytes("apuestas.dat"), antes);
    QCOMPARE(b.lista()->model()->rowCount(), 2);

    // A click moves the target to the clicked row, so the next prompt names DOS.
    b.pulsaFila(1);
    b.servicios.messages.setNextAnswer(MessageAnswer::No);
    QTest::mouseClick(b.control<QPushButton>("Command3"), Qt::LeftButton);
    QCOMPARE(b.servicios.messages.boxes.last().text,
             QStringLiteral("¿Seguro que quieres eliminar la Peña DOS?"));
    QCOMPARE(b.datos.readBytes("apuestas.dat"), antes);
}

void TstGestorTab::sinRehacerNoHayPenaElegida() {
    Banco b({simple("UNO", 1), simple("DOS", 1), simple("TRES", 1)});
    // Without the main window's rebuild the records have moved under the list: nothing is
    // chosen until the user clicks a row.
    QObject::disconnect(b.tab.get(), &GestorTab::penaEliminada, nullptr, nullptr);
    b.tab->listapenas(0);
    b.tab->show();
    // This deletion removes a record; with no rebuild afterwards, penaelegida drops to 0.
    QTest::mouseClick(b.control<QPushButton>("Command3"), Qt::LeftButton);
    QCOMPARE(b.datos.readPenas().size(), 2);
    QCOMPARE(b.tab->penaelegida(), 0);
    // With nothing chosen, both delete and print only show the same information box and change
    // nothing.
    for (const char* boton : {"Command3", "Command2"}) {
        b.servicios.messages.boxes.clear();
        QTest::mouseClick(b.control<QPushButton>(boton), Qt::LeftButton);
        QCOMPARE(b.servicios.messages.boxes.size(), 1);
        QCOMPARE(b.servicios.messages.boxes[0].text,
                 QStringLiteral("Seleccione una peña primero..."));
        QCOMPARE(b.servicios.messages.boxes[0].title, QStringLiteral("¡Nooooo!"));
        QCOMPARE(b.servicios.messages.boxes[0].icon, MessageIcon::Information);
    }
    QCOMPARE(b.datos.readPenas().size(), 2);
}

void TstGestorTab::reconstruirEligeLaFilaResaltada() {
    Banco b({simple("UNO", 1), simple("DOS", 1), simple("TRES", 1)});
    b.tab->listapenas(0);
    b.tab->show();
    b.pulsaFila(2);
    QCOMPARE(b.tab->penaelegida(), 3);
    // Peña 1 goes behind the tab's back (as another window may do); the rebuild highlights,
    // shows and chooses the new row 1, and a deletion names and removes that peña.
    b.datos.writePenas({simple("DOS", 1), simple("TRES", 1)});
    b.state.abre(b.datos.path());
    b.tab->listapenas(0);
    QCOMPARE(b.tab->penaelegida(), 1);
    QCOMPARE(b.filasResaltadas(), QList<int>{0});
    QTest::mouseClick(b.control<QPushButton>("Command3"), Qt::LeftButton);
    QCOMPARE(b.servicios.messages.boxes.last().text,
             QStringLiteral("¿Seguro que quieres eliminar la Peña DOS?"));
    QCOMPARE(b.datos.readPenas().size(), 1);
    QCOMPARE(b.datos.readPenas()[0].nombreTexto().trimmed(), QStringLiteral("TRES"));
}

void TstGestorTab::resaltadaYElegidaCoinciden() {
    Banco b({simple("UNO", 1), simple("DOS", 2), simple("TRES", 3)});
    b.tab->listapenas(0);
    b.tab->show();
    QTreeView* v = b.lista();
    // Peña k has k bets, so List1's count tells whose detail is shown; the lambda checks that
    // choice, highlight and detail agree.
    auto coinciden = [&b](int fila) {
        QCOMPARE(b.tab->penaelegida(), fila);
        QCOMPARE(b.filasResaltadas(), QList<int>{fila - 1});
        QCOMPARE(b.control<QListWidget>("List1")->count(), fila);  // its detail is shown
    };
    coinciden(1);
    // Keys move the highlight and the choice together.
    v->setFocus();
    QTest::keyClick(v, Qt::Key_Down);
    coinciden(2);
    QTest::keyClick(v, Qt::Key_End);
    coinciden(3);
    // A click below the last row, and a Ctrl+click on the chosen row, leave both in place.
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, QPoint(20, v->viewport()->height() - 3));
    coinciden(3);
    QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      v->visualRect(v->model()->index(2, 0)).center());
    coinciden(3);
    b.pulsaFila(0);
    coinciden(1);
}

void TstGestorTab::imprimirSigueALaLista() {
    // "Imprimir" and its icon are enabled while there are peñas and open the printing window
    // for the chosen one; an empty file disables both.
    Banco b({simple("UNO", 1)});
    b.tab->listapenas(0);
    b.tab->show();
    auto* imprimir = b.control<QPushButton>("Command2");
    auto* icono = b.control<QToolButton>("Image1_3");
    QVERIFY(imprimir->isEnabled());
    QVERIFY(icono->isEnabled());
    // The icon does what Command2 does: it opens the print window, with no message box.
    QTest::mouseClick(icono, Qt::LeftButton);
    QVERIFY(b.servicios.messages.boxes.isEmpty());
    QVERIFY(b.tab->ventanaImprimir());
    // Emptying the file and rebuilding disables both.
    b.datos.writePenas({});
    b.state.abre(b.datos.path());
    b.tab->listapenas(0);
    QVERIFY(!imprimir->isEnabled());
    QVERIFY(!icono->isEnabled());
}

void TstGestorTab::iconosActuanComoBotones() {
    Banco b({simple("UNO", 1), simple("DOS", 1)});
    b.tab->listapenas(0);
    b.tab->show();
    // Image1_1 opens the mode chooser, as Command4 does.
    QTest::mouseClick(b.control<QToolButton>("Image1_1"), Qt::LeftButton);
    QVERIFY(b.tab->creamenu());
    QVERIFY(b.tab->creamenu()->isVisible());
    // A second press brings the same chooser forward.
    Creamenu* primero = b.tab->creamenu();
    QTest::mouseClick(b.control<QPushButton>("Command4"), Qt::LeftButton);
    // A second press keeps the same instance instead of opening another.
    QCOMPARE(b.tab->creamenu(), primero);
    // Choosing opens the editor; returning to the main window closes it.
    QTest::mouseClick(primero->findChild<QWidget*>("Check1_1"), Qt::LeftButton);
    // Sencilla makes the chooser destroy itself; creamenu() reads null once it is gone, so QTRY
    // waits on the event loop.
    QTRY_VERIFY(!b.tab->creamenu());
    QVERIFY(b.tab->crea());
    // cierraVentanas closes the editor, and crea() turns null once it is destroyed.
    b.tab->cierraVentanas();
    QTRY_VERIFY(!b.tab->crea());

    // DOS is highlighted, then the delete icon removes it, leaving only UNO.
    b.pulsaFila(1);
    QTest::mouseClick(b.control<QToolButton>("Image1_0"), Qt::LeftButton);
    QCOMPARE(b.datos.readPenas().size(), 1);
    QCOMPARE(b.fila(0).trimmed(), QStringLiteral("UNO"));
}

QTEST_MAIN(TstGestorTab)
#include "tst_gestortab.moc"
