/*
 * Drives the statistics tab of the main window end to end: each test builds a Principal over a
 * temporary data folder with fake services, then presses controls found by object name and checks
 * the draw list, the frequency chart, the labels and the files left on disk. Message boxes and
 * file dialogs never block, because the fakes record every request and hand back answers queued
 * beforehand, so answers must be queued before the action that asks for them. File checks reread
 * numeros.dat and apuestas.dat from disk, so they test what was written, not only what the views
 * show.
 */
#include <QAction>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>

#include "TestSupport.h"
#include "archive/Csv.h"
#include "archive/SorteosModel.h"
#include "archive/gui/EstadisticasTab.h"
#include "archive/gui/GraficoFrecuencias.h"
#include "penas/gui/GestorTab.h"
#include "data/Fechas.h"
#include "platform/Direcciones.h"
#include "ui/gui/GeneralTab.h"
#include "ui/gui/Principal.h"

namespace {

// Box texts are compared in full against what the fakes recorded, so any change of wording in the
// program fails these tests.
const QString kBorrarTodos = QStringLiteral("¿Seguro que quieres borrar todos los sorteos?");
const QString kBorrarAciertos = QStringLiteral(
    "¿Quiere borrar también los aciertos de las peñas?. Si ha borrado los sorteos, se aconseja "
    "que se resetee también los resultados de las peñas y la fecha de creación pasará a ser la "
    "de hoy.");
const QString kEliminarSorteo = QStringLiteral("¿Seguro que quieres eliminar este sorteo?");
const QString kTienda = QStringLiteral(
    "No se ha seleccionado ningún archivo. Recuerde que puede disponer de TODOS LOS SORTEOS DESDE "
    "LA CREACIÓN DEL EUROMILLONES, obteniéndolo desde nuestra tienda virtual. ¿Quiere ir?");
const QString kNoValido = QStringLiteral(
    "Fichero de sorteos no válido. Compruebe que el archivo NUMEROS.DAT sea para Brindel.");

// The fake clock's today; a reset of the peñas' counters must stamp this day as their creation
// date.
const QDate kHoy(2014, 2, 15);

// A peña whose counters and counted date are non-zero, so a reset of them shows up when the file
// is read back.
Pena penaConAciertos() {
    Pena p = penaSencilla(QStringLiteral("PEÑA UNO"), QStringLiteral("Todos"), QDate(2012, 1, 1),
                          {{1, 2, 3, 4, 5, 1, 2}});
    p.aciertos = {0, 0, 0, 0, 0, 0, 0, 1, 0, 2, 0, 0, 7};
    p.fechacontada = dia(2012, 1, 6);
    return p;
}

// The main window over a temporary folder with one peña, so no welcome box interferes.
struct Ventana {
    // Members are destroyed in reverse order, so the window goes first, before the state, the fake
    // services and the folder it uses.
    TempData dir;
    FakeServices fakes;
    AppState state;
    std::unique_ptr<Principal> w;

    // The files are written and the clock set before the window exists, and carga runs last so the
    // start-up pass sees them; index 3 is the tab that controlesYLista checks is titled
    // Estadísticas.
    explicit Ventana(const QList<Sorteo>& draws, const QList<Pena>& penas = {penaConAciertos()}) {
        dir.writeDraws(draws);
        dir.writePenas(penas);
        fakes.clock.setToday(kHoy);
        w = std::make_unique<Principal>(state, fakes.services());
        w->setAlSalir([] {});
        w->carga(dir.path());
        w->tabs()->setCurrentIndex(3);
    }
    EstadisticasTab* tab() const { return w->estadisticas(); }
    template <class T>
    T* find(const QString& name) const {
        // A renamed control stops the whole run with its name, instead of a later null
        // dereference.
        T* c = w->findChild<T*>(name);
        if (!c) {
            qFatal("no control %s", qPrintable(name));
        }
        return c;
    }
    QTreeView* lista() const { return find<QTreeView>(QStringLiteral("ListView3")); }
    int filas() const { return lista()->model()->rowCount(); }
    // Reads the display text of a cell; row 0 is the newest draw, since the model lists newest
    // first.
    QString fila(int r, int c = 0) const { return lista()->model()->index(r, c).data().toString(); }
    void pulsaFila(int r) const {
        QTreeView* v = lista();
        // Clicks the centre of the row's first cell on the viewport, so the view's own mouse
        // handling runs as for a user's click.
        const QRect rect = v->visualRect(v->model()->index(r, 0));
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, rect.center());
    }
    void pulsa(const QString& name) const { find<QAbstractButton>(name)->click(); }
    QString texto(const QString& label) const { return find<QLabel>(label)->text(); }
    // Texts of every box shown so far, in the order they appeared.
    QStringList cajas() const {
        QStringList out;
        for (const FakeMessages::Box& b : fakes.messages.boxes) {
            out << b.text;
        }
        return out;
    }
    // Queues one answer per box still to come; the tests rely on the first queued answer going to
    // the first box asked.
    void responde(std::initializer_list<MessageAnswer> respuestas) {
        for (MessageAnswer a : respuestas) {
            fakes.messages.setNextAnswer(a);
        }
    }
    // Reread from numeros.dat on disk, so comparisons check the file and not the list.
    QList<Sorteo> archivo() const { return dir.readDraws(); }
    // The series the chart draws and the labels under its bars.
    QList<QBarSet*> barras() const {
        QChart* c = tab()->grafico()->chart();
        // value(0) yields null when the chart has no series, and the empty list is returned then.
        auto* serie = qobject_cast<QBarSeries*>(c->series().value(0));
        return serie ? serie->barSets() : QList<QBarSet*>{};
    }
};

// Five consecutive draws, the common archive for tests that need a few rows.
QList<Sorteo> cincoSorteos() {
    return generateDraws(QDate(2014, 1, 28), 5);
}

}  // namespace

class TstEstadisticasTab : public QObject {
    Q_OBJECT
private slots:
    void controlesYLista();
    void opcionesYPaginas();
    void doceEstrellasConAmbasEpocas();
    void borrarTodos_data();
    void borrarTodos();
    void iconoSoloConElBotonHabilitado();
    void clicAntesDeBorrarTodos();
    void eliminarUnSorteo_data();
    void eliminarUnSorteo();
    void eliminarFallidoDejaElArchivo();
    void importarCancelado_data();
    void importarCancelado();
    void importarRechazado_data();
    void importarRechazado();
    void importarAceptado();
    void importarElPropioArchivo();
    void archivoInvalidoSeAparta();
    void csvDesdeElMenu();
    void activacionVuelveALaPagina1();
};

// With two draws the numbers scroll bar spans pages 1 to 2 and starts on page 1, numbers 1 to 25.
void TstEstadisticasTab::controlesYLista() {
    const QList<Sorteo> draws = {sorteo(QDate(2014, 2, 11), {3, 17, 22, 41, 48}, {2, 9}),
                                 sorteo(QDate(2014, 2, 14), {1, 2, 3, 4, 5}, {10, 11})};
    Ventana v(draws);
    QCOMPARE(v.w->tabs()->tabText(3), QStringLiteral("Estadísticas"));
    QCOMPARE(v.find<QPushButton>(QStringLiteral("Command5"))->text(),
             QStringLiteral("Borrar todos los sorteos"));
    QCOMPARE(v.find<QPushButton>(QStringLiteral("Command8"))->text(),
             QStringLiteral("Añadir todos los sorteos"));
    QCOMPARE(v.find<QRadioButton>(QStringLiteral("Option1_0"))->text(), QStringLiteral("Números"));
    QCOMPARE(v.find<QRadioButton>(QStringLiteral("Option1_1"))->text(),
             QStringLiteral("Estrellas"));
    QVERIFY(v.find<QRadioButton>(QStringLiteral("Option1_0"))->isChecked());
    auto* hscroll2 = v.find<QScrollBar>(QStringLiteral("HScroll2"));
    QCOMPARE(hscroll2->minimum(), 1);
    QCOMPARE(hscroll2->maximum(), 2);
    QCOMPARE(hscroll2->value(), 1);
    QVERIFY(hscroll2->isEnabled());
    QVERIFY(v.find<QToolButton>(QStringLiteral("Image1_2"))->isEnabled());
    QVERIFY(v.find<QToolButton>(QStringLiteral("Image1_4"))->isEnabled());

    // Newest first, as the model gives it to the view.
    QCOMPARE(v.filas(), 2);
    // Both rows are compared as exact strings, padding included; row 0 is the 14 February draw,
    // the newer one.
    QCOMPARE(v.fila(0), QStringLiteral(" 1- 2- 3- 4-5"));
    QCOMPARE(v.fila(0, 1), QStringLiteral("10 11"));
    QCOMPARE(v.fila(0, 2), QStringLiteral("14/02/2014  Viernes"));
    QCOMPARE(v.fila(1), QStringLiteral(" 3-17-22-41-48"));
    QCOMPARE(v.texto(QStringLiteral("Label7")), QStringLiteral("TOTAL: 2 sorteos."));

    // The chart has numbers 1..25: one bar each, labelled, with its count.
    const archivo::TablaFrecuencias& t = v.tab()->grafico()->tabla();
    QCOMPARE(t.filas(), 25);
    // Row 3, column 2 is number 3's count: it is in both draws, so 2; the bar at index 2 is also
    // number 3, and index 5, number 6, is in neither draw, hence 0.
    QCOMPARE(t.celda(3, 2), QVariant(2));
    QCOMPARE(t.celda(1, 1), QVariant(QStringLiteral(" 1")));
    const QList<QBarSet*> barras = v.barras();
    QCOMPARE(barras.size(), 1);
    QCOMPARE(barras[0]->count(), 25);
    QCOMPARE(barras[0]->at(2), 2.0);
    QCOMPARE(barras[0]->at(5), 0.0);
    auto* eje =
        qobject_cast<QBarCategoryAxis*>(v.tab()->grafico()->chart()->axes(Qt::Horizontal).value(0));
    QVERIFY(eje);
    QCOMPARE(eje->at(0), QStringLiteral("1"));
    QCOMPARE(eje->at(24), QStringLiteral("25"));
}

// Sixty draws, so both pages of numbers and the stars table hold counts to compare.
void TstEstadisticasTab::opcionesYPaginas() {
    QList<Sorteo> draws = generateDraws(QDate(2013, 1, 1), 60);
    Ventana v(draws);
    auto* hscroll2 = v.find<QScrollBar>(QStringLiteral("HScroll2"));
    const archivo::ListaSorteos& lista = v.tab()->lista();

    // Page 2: numbers 26..50.
    hscroll2->setValue(2);
    QCOMPARE(v.tab()->grafico()->tabla(), lista.tablanumeros2());
    QCOMPARE(v.tab()->grafico()->tabla().celda(1, 1), QVariant(QStringLiteral(" 26")));
    // Bar index 24 is row 25 of page 2, that is number 50.
    QCOMPARE(v.barras()[0]->at(24), double(lista.tablanumeros2().cuenta(25, 2)));

    // Stars: the scroll bar is disabled; the empty first series takes no room, the counts do.
    v.pulsa(QStringLiteral("Option1_1"));
    QVERIFY(!hscroll2->isEnabled());
    const archivo::TablaFrecuencias& estrellas = v.tab()->grafico()->tabla();
    // The stars table keeps three columns: column 2 stays invalid and the counts sit in column 3;
    // two stars per draw make 120 over the sixty draws.
    QCOMPARE(estrellas.columnas(), 3);
    QCOMPARE(estrellas.celda(11, 1), QVariant(QStringLiteral(" 11")));
    int total = 0;
    for (int e = 1; e <= 11; ++e) {
        QVERIFY(!estrellas.celda(e, 2).isValid());
        total += estrellas.cuenta(e, 3);
    }
    QCOMPARE(total, 2 * 60);
    QCOMPARE(v.barras().size(), 1);
    QCOMPARE(v.barras()[0]->count(), 11);
    QCOMPARE(v.barras()[0]->at(0), double(estrellas.cuenta(1, 3)));

    // "Números" again: page 1, whatever the scroll bar said.
    v.pulsa(QStringLiteral("Option1_0"));
    QVERIFY(hscroll2->isEnabled());
    // Choosing Números resets the scroll bar to 1 even though it was left on 2.
    QCOMPARE(hscroll2->value(), 1);
    QCOMPARE(v.tab()->grafico()->tabla(), lista.tablanumeros1());

    // A rebuild while the stars are shown brings the numbers back, and the option with them.
    v.pulsa(QStringLiteral("Option1_1"));
    // A full rebuild while stars are shown puts the numbers table back and rechecks Números.
    v.w->refrescar();
    QCOMPARE(v.tab()->grafico()->tabla(), lista.tablanumeros1());
    QVERIFY(v.find<QRadioButton>(QStringLiteral("Option1_0"))->isChecked());
    QVERIFY(hscroll2->isEnabled());
}

// Four hundred draws from January 2015 cover both star ranges, so the stars table must grow to
// twelve rows.
void TstEstadisticasTab::doceEstrellasConAmbasEpocas() {
    // Draws from January 2015 to late 2018: the eleven-star game, then the twelve-star one.
    const QList<Sorteo> draws = generateDraws(QDate(2015, 1, 2), 400);
    // Counted from the generated draws themselves; index 0 is unused and 12 needs a size of 13.
    int veces[13] = {};
    for (const Sorteo& s : draws) {
        ++veces[s.estrella(1)];
        ++veces[s.estrella(2)];
    }
    QVERIFY(veces[12] > 0);
    const auto primera = std::find_if(draws.begin(), draws.end(),
                                      [](const Sorteo& s) { return s.estrella(2) == 12; });
    // The first draw with 12 as second star is no earlier than this date.
    QVERIFY(fechas::fromDia(primera->fecha) >= QDate(2016, 9, 27));

    Ventana v(draws);
    QCOMPARE(v.filas(), 400);
    QCOMPARE(v.texto(QStringLiteral("Label7")), QStringLiteral("TOTAL: 400 sorteos."));
    // The list is newest first, so the draw at index k of 400 shows at row 399 - k; were the first
    // twelve the last draw, index 399, it would be row 0.
    const int fila = static_cast<int>(draws.end() - primera) - 1;
    QCOMPARE(v.fila(fila, 1), QString::number(primera->estrella(1)) + QStringLiteral(" 12"));

    v.pulsa(QStringLiteral("Option1_1"));
    const archivo::TablaFrecuencias& t = v.tab()->grafico()->tabla();
    QCOMPARE(t.filas(), 12);
    for (int e = 1; e <= 12; ++e) {
        QCOMPARE(t.cuenta(e, 3), veces[e]);
    }
    QCOMPARE(t.celda(12, 1), QVariant(QStringLiteral(" 12")));
    QCOMPARE(v.barras().size(), 1);
    QCOMPARE(v.barras()[0]->count(), 12);
    QCOMPARE(v.barras()[0]->at(11), double(veces[12]));
    auto* eje =
        qobject_cast<QBarCategoryAxis*>(v.tab()->grafico()->chart()->axes(Qt::Horizontal).value(0));
    QVERIFY(eje);
    QCOMPARE(eje->count(), 12);
    QCOMPARE(eje->at(11), QStringLiteral("12"));
}

// entrada is an object name: "borrpe" is a menu action and is triggered, the others are buttons
// and are clicked.
void TstEstadisticasTab::borrarTodos_data() {
    QTest::addColumn<QString>("entrada");
    QTest::addColumn<MessageAnswer>("primera");
    QTest::addColumn<MessageAnswer>("segunda");
    QTest::newRow("No, No") << "Command5" << MessageAnswer::No << MessageAnswer::No;
    QTest::newRow("No, Yes") << "Command5" << MessageAnswer::No << MessageAnswer::Yes;
    QTest::newRow("Yes, Yes") << "Command5" << MessageAnswer::Yes << MessageAnswer::Yes;
    QTest::newRow("Yes, No, from the icon")
        << "Image1_2" << MessageAnswer::Yes << MessageAnswer::No;
    QTest::newRow("Yes, Yes, from the menu")
        << "borrpe" << MessageAnswer::Yes << MessageAnswer::Yes;
}

// Both questions are asked whatever the first answer: the first decides whether the draws go, the
// second whether the peñas are reset.
void TstEstadisticasTab::borrarTodos() {
    QFETCH(QString, entrada);
    QFETCH(MessageAnswer, primera);
    QFETCH(MessageAnswer, segunda);
    const QList<Sorteo> draws = cincoSorteos();
    Ventana v(draws, {penaConAciertos(), penaConAciertos()});
    // As the start-up's check left it.
    const Pena antes = v.dir.readPenas().value(0);
    // borrarsorteo is false until the delete-all pass has run, and true after it even when both
    // answers are No.
    QVERIFY(!v.tab()->borrarsorteo());
    v.responde({primera, segunda});
    if (entrada == QLatin1String("borrpe")) {
        v.find<QAction>(entrada)->trigger();
    } else {
        v.pulsa(entrada);
    }

    QCOMPARE(v.cajas(), (QStringList{kBorrarTodos, kBorrarAciertos}));
    for (const FakeMessages::Box& b : v.fakes.messages.boxes) {
        QCOMPARE(b.title, QStringLiteral("Borrar..."));
        QCOMPARE(b.icon, MessageIcon::Question);
        QCOMPARE(b.buttons, MessageButtons::YesNo);
    }
    QVERIFY(v.tab()->borrarsorteo());

    // Only the first answer empties numeros.dat; the list, the total and the last-draw label
    // follow it.
    const bool borrados = primera == MessageAnswer::Yes;
    QCOMPARE(v.archivo(), borrados ? QList<Sorteo>{} : draws);
    QCOMPARE(v.filas(), borrados ? 0 : 5);
    QCOMPARE(v.texto(QStringLiteral("Label7")),
             borrados ? QStringLiteral("TOTAL: 0 sorteos.") : QStringLiteral("TOTAL: 5 sorteos."));
    QCOMPARE(v.texto(QStringLiteral("Label9_3")),
             borrados ? QStringLiteral("Fichero de datos vacío.")
                      : fechas::textoLargo(fechas::fromDia(draws.last().fecha)));

    const QList<Pena> penas = v.dir.readPenas();
    QCOMPARE(penas.size(), 2);
    for (const Pena& p : penas) {
        // A reset zeroes all thirteen counters and the counted date and sets the creation date to
        // kHoy, keeping the name and bets; otherwise the peña is byte for byte as read after
        // start-up.
        if (segunda == MessageAnswer::Yes) {
            QCOMPARE(p.aciertos, (std::array<qint16, 13>{}));
            QCOMPARE(p.fechacontada, 0.0);
            QCOMPARE(p.fecha, fechas::toDia(kHoy));
            QCOMPARE(p.nombreTexto(), antes.nombreTexto());
            QCOMPARE(p.apuestas, antes.apuestas);
        } else {
            QCOMPARE(p, antes);
        }
    }
    // The summary follows the reset: the peña's creation date is the count's start.
    QCOMPARE(v.w->sorteosjugados(), segunda == MessageAnswer::Yes || borrados ? 0 : 5);
}

// With the button disabled the icon does nothing: no box, and the delete state is not entered.
void TstEstadisticasTab::iconoSoloConElBotonHabilitado() {
    Ventana v(cincoSorteos());
    v.find<QPushButton>(QStringLiteral("Command5"))->setEnabled(false);
    v.pulsa(QStringLiteral("Image1_2"));
    QVERIFY(v.fakes.messages.boxes.isEmpty());
    QVERIFY(!v.tab()->borrarsorteo());
}

// Row clicks before the delete-all pass raise no box and change nothing; deleting single draws
// needs that pass first.
void TstEstadisticasTab::clicAntesDeBorrarTodos() {
    const QList<Sorteo> draws = cincoSorteos();
    Ventana v(draws);
    v.pulsaFila(0);
    v.pulsaFila(2);
    QVERIFY(v.fakes.messages.boxes.isEmpty());
    QCOMPARE(v.archivo(), draws);
    QCOMPARE(v.filas(), 5);
}

void TstEstadisticasTab::eliminarUnSorteo_data() {
    QTest::addColumn<int>("sorteos");
    // quedan lists the draws that stay, by position in the file counted from 1 at the oldest; the
    // top row is the newest, so with five draws row 1 is record 5 and row 3 is record 3, leaving
    // 1, 2, 4, 5.
    QTest::addColumn<int>("fila");  // counted from 1 at the top
    QTest::addColumn<QList<int>>("quedan");
    QTest::newRow("row 1, the newest") << 5 << 1 << QList<int>{1, 2, 3, 4};
    QTest::newRow("the last row, record 1") << 5 << 5 << QList<int>{2, 3, 4, 5};
    QTest::newRow("row 3 of five") << 5 << 3 << QList<int>{1, 2, 4, 5};
    QTest::newRow("the only draw") << 1 << 1 << QList<int>{};
}

void TstEstadisticasTab::eliminarUnSorteo() {
    QFETCH(int, sorteos);
    QFETCH(int, fila);
    QFETCH(QList<int>, quedan);
    const QList<Sorteo> draws = generateDraws(QDate(2014, 1, 7), sorteos);
    Ventana v(draws);
    // Answering No to both questions runs the delete-all pass without deleting anything, which
    // arms single deletion; its boxes are then cleared so later checks see only the new ones.
    v.responde({MessageAnswer::No, MessageAnswer::No});
    v.pulsa(QStringLiteral("Command5"));
    v.fakes.messages.boxes.clear();

    // "No" keeps it.
    v.responde({MessageAnswer::No});
    v.pulsaFila(fila - 1);
    QCOMPARE(v.cajas(), QStringList{kEliminarSorteo});
    QCOMPARE(v.archivo(), draws);

    v.responde({MessageAnswer::Yes});
    v.pulsaFila(fila - 1);
    QList<Sorteo> esperado;
    for (int r : quedan) {
        esperado << draws[r - 1];
    }
    QCOMPARE(v.archivo(), esperado);
    QVERIFY(!QFile::exists(v.dir.file(QStringLiteral("numeros.tmp"))));
    // nuevosorteo is the draw count plus one, so after one deletion it equals the former count.
    QCOMPARE(v.state.nuevosorteo, sorteos);
    // The row goes; the list still matches the file, newest first.
    QCOMPARE(v.filas(), sorteos - 1);
    for (int r = 0; r < v.filas(); ++r) {
        // The model's rows are numbered from 1, and row r + 1 must hold the r-th draw from the end
        // of the file.
        QCOMPARE(v.tab()->modelo()->sorteo(r + 1), esperado[esperado.size() - 1 - r]);
    }
    QCOMPARE(v.texto(QStringLiteral("Label9_3")),
             esperado.isEmpty() ? QStringLiteral("Fichero de datos vacío.")
                                : fechas::textoLargo(fechas::fromDia(esperado.last().fecha)));
    // The total and the counts are those a new pass over the file gives, and the chart shows
    // them; the list was not rebuilt for it.
    archivo::ListaSorteos nueva;
    SorteosModel otroModelo;
    QVERIFY(nueva.listasorteos(v.state.numeros, v.state.nuevosorteo, otroModelo));
    const archivo::ListaSorteos& lista = v.tab()->lista();
    QCOMPARE(lista.tablanumeros1(), nueva.tablanumeros1());
    QCOMPARE(lista.tablanumeros2(), nueva.tablanumeros2());
    QCOMPARE(lista.tablaestrellas(), nueva.tablaestrellas());
    QCOMPARE(v.tab()->grafico()->tabla(), nueva.tablanumeros1());
    QCOMPARE(v.texto(QStringLiteral("Label7")),
             QStringLiteral("TOTAL: %1 sorteos.").arg(sorteos - 1));
}

// When the temporary file cannot be made, the draw stays, the list keeps five rows and nuevosorteo
// stays at 6, five draws plus one.
void TstEstadisticasTab::eliminarFallidoDejaElArchivo() {
    const QList<Sorteo> draws = cincoSorteos();
    Ventana v(draws);
    v.responde({MessageAnswer::No, MessageAnswer::No});
    v.pulsa(QStringLiteral("Command5"));
    v.fakes.messages.boxes.clear();
    // The temporary file cannot be written: a folder stands in its place.
    QVERIFY(QDir(v.dir.path()).mkpath(QStringLiteral("numeros.tmp/x")));
    v.responde({MessageAnswer::Yes});
    v.pulsaFila(0);
    // Box 0 is the confirmation, box 1 the warning about the failure.
    QCOMPARE(v.fakes.messages.boxes.size(), 2);
    QVERIFY(v.fakes.messages.boxes[1].text.startsWith(
        QStringLiteral("No se ha podido eliminar el sorteo.")));
    QCOMPARE(v.fakes.messages.boxes[1].icon, MessageIcon::Warning);
    QCOMPARE(v.archivo(), draws);
    QCOMPARE(v.filas(), 5);
    QCOMPARE(v.state.nuevosorteo, 6);
}

// No path is queued for the file dialog, so it comes back empty, like a cancel, and the program
// then offers the shop.
void TstEstadisticasTab::importarCancelado_data() {
    QTest::addColumn<QString>("entrada");
    QTest::addColumn<MessageAnswer>("respuesta");
    QTest::newRow("button, No") << "Command8" << MessageAnswer::No;
    QTest::newRow("icon, Yes") << "Image1_4" << MessageAnswer::Yes;
}

void TstEstadisticasTab::importarCancelado() {
    QFETCH(QString, entrada);
    QFETCH(MessageAnswer, respuesta);
    const QList<Sorteo> draws = cincoSorteos();
    Ventana v(draws);
    v.responde({respuesta});
    v.pulsa(entrada);

    QCOMPARE(v.fakes.fileDialogs.requests.size(), 1);
    const FakeFileDialogs::Request& r = v.fakes.fileDialogs.requests[0];
    QCOMPARE(r.title, QStringLiteral("Seleccione el archivo NUMEROS.DAT"));
    QCOMPARE(r.folder, QDir::homePath());
    QCOMPARE(
        r.filters,
        QStringList{QStringLiteral("Archivos de sorteos (numeros.dat NUMEROS.DAT Numeros.dat)")});

    QCOMPARE(v.cajas(), QStringList{kTienda});
    QCOMPARE(v.fakes.messages.boxes[0].title, QString());  // the program's own title
    QCOMPARE(v.fakes.messages.boxes[0].icon, MessageIcon::Question);
    // Only a Yes opens the shop address through the fake desktop; a No opens nothing.
    QCOMPARE(v.fakes.desktop.opened, respuesta == MessageAnswer::Yes
                                         ? QList<QUrl>{QUrl(QLatin1String(direcciones::kTienda))}
                                         : QList<QUrl>{});
    QCOMPARE(v.archivo(), draws);
}

void TstEstadisticasTab::importarRechazado_data() {
    QTest::addColumn<QByteArray>("contenido");
    // One field changed in record 1235 of 1900, so the file is rejected only if records far from
    // its start are checked too.
    QList<Sorteo> hondo = generateDraws(QDate(2004, 2, 13), 1900);
    hondo[1234].numeros[6] = 12;
    QTest::newRow("Wednesday first record")
        << sorteo(QDate(2014, 2, 12), {1, 2, 3, 4, 5}, {1, 2}).toBytes();
    QTest::newRow("empty file") << QByteArray();
    QByteArray todo;
    for (const Sorteo& s : hondo) {
        todo += s.toBytes();
    }
    QTest::newRow("a bad record deep in the file") << todo;
}

// A rejected file leaves the archive untouched and makes no numeros.bak.
void TstEstadisticasTab::importarRechazado() {
    QFETCH(QByteArray, contenido);
    const QList<Sorteo> draws = cincoSorteos();
    Ventana v(draws);
    TempData fuente;
    fuente.writeBytes(QStringLiteral("numeros.dat"), contenido);
    v.fakes.fileDialogs.answers.enqueue(fuente.file(QStringLiteral("numeros.dat")));
    v.pulsa(QStringLiteral("Command8"));
    QCOMPARE(v.fakes.messages.boxes.size(), 1);
    QVERIFY2(v.fakes.messages.boxes[0].text.startsWith(kNoValido),
             qPrintable(v.fakes.messages.boxes[0].text));
    QCOMPARE(v.fakes.messages.boxes[0].title, QStringLiteral("¡Vaya hombre!"));
    QCOMPARE(v.fakes.messages.boxes[0].icon, MessageIcon::Warning);
    QCOMPARE(v.archivo(), draws);
    QVERIFY(!QFile::exists(v.dir.file(QStringLiteral("numeros.bak"))));
    QCOMPARE(v.filas(), 5);
}

// The former archive is kept byte for byte as numeros.bak, and nuevosorteo becomes 1901, the 1900
// new draws plus one.
void TstEstadisticasTab::importarAceptado() {
    const QList<Sorteo> draws = cincoSorteos();
    Ventana v(draws);
    const QByteArray antes = v.dir.readBytes(QStringLiteral("numeros.dat"));
    const QList<Sorteo> historia = generateDraws(QDate(2004, 2, 13), 1900);
    TempData fuente;
    fuente.writeDraws(historia);
    v.fakes.fileDialogs.answers.enqueue(fuente.file(QStringLiteral("numeros.dat")));
    v.pulsa(QStringLiteral("Image1_4"));

    QCOMPARE(v.cajas(), QStringList{QStringLiteral("Archivo de sorteos importado con éxito")});
    QCOMPARE(v.fakes.messages.boxes[0].title, QStringLiteral("Todos los sorteos"));
    QCOMPARE(v.fakes.messages.boxes[0].icon, MessageIcon::Information);
    QCOMPARE(v.archivo(), historia);
    QCOMPARE(v.dir.readBytes(QStringLiteral("numeros.bak")), antes);
    // Every view follows: the list, the total and the summary.
    QCOMPARE(v.filas(), 1900);
    QCOMPARE(v.tab()->modelo()->sorteo(1), historia.last());
    QCOMPARE(v.texto(QStringLiteral("Label7")), QStringLiteral("TOTAL: 1900 sorteos."));
    QCOMPARE(v.texto(QStringLiteral("Label9_3")),
             fechas::textoLargo(fechas::fromDia(historia.last().fecha)));
    QCOMPARE(v.state.nuevosorteo, 1901);
}

// Choosing the archive itself gives an information box without the success wording and no backup.
void TstEstadisticasTab::importarElPropioArchivo() {
    const QList<Sorteo> draws = cincoSorteos();
    Ventana v(draws);
    v.fakes.fileDialogs.answers.enqueue(v.dir.file(QStringLiteral("numeros.dat")));
    v.pulsa(QStringLiteral("Command8"));
    QCOMPARE(v.fakes.messages.boxes.size(), 1);
    QVERIFY(!v.fakes.messages.boxes[0].text.contains(QStringLiteral("éxito")));
    QCOMPARE(v.fakes.messages.boxes[0].icon, MessageIcon::Information);
    QCOMPARE(v.archivo(), draws);
    QVERIFY(!QFile::exists(v.dir.file(QStringLiteral("numeros.bak"))));
    // The archive is still open and written to where it belongs.
    QVERIFY(v.state.numeros.write(6, generateDraws(QDate(2014, 3, 1), 1)[0]));
    QCOMPARE(v.archivo().size(), 6);
}

// A file the start-up pass rejects, with a backup and an older set-aside file already present.
void TstEstadisticasTab::archivoInvalidoSeAparta() {
    TempData previo;
    const QList<Sorteo> draws = {sorteo(QDate(2014, 2, 7), {1, 2, 3, 4, 5}, {1, 2}),
                                 sorteo(QDate(2014, 2, 11), {6, 7, 8, 9, 10}, {3, 12})};
    QByteArray malo;
    for (const Sorteo& s : draws) {
        malo += s.toBytes();
    }
    // Built by hand: the constructor would already run the pass.
    FakeServices fakes;
    fakes.clock.setToday(kHoy);
    AppState state;
    Principal w(state, fakes.services());
    previo.writeBytes(QStringLiteral("numeros.dat"), malo);
    previo.writeBytes(QStringLiteral("numeros.bak"), "backup");
    previo.writeBytes(QStringLiteral("numeros.invalido"), "an older one");
    previo.writePenas({penaConAciertos()});
    w.carga(previo.path());

    QCOMPARE(fakes.messages.boxes.size(), 1);
    const FakeMessages::Box& b = fakes.messages.boxes[0];
    QCOMPARE(b.text, QStringLiteral("Archivo de números ganadores no válido. Los sorteos grabados "
                                    "se han apartado en el archivo %1.")
                         .arg(QDir::toNativeSeparators(state.rutaDe("numeros.invalido"))));
    QCOMPARE(b.title, QStringLiteral("Error de lectura"));
    QCOMPARE(b.icon, MessageIcon::Warning);
    // The rejected records replace the older numeros.invalido, numeros.dat is left empty and
    // numeros.bak is not touched.
    QCOMPARE(previo.readBytes(QStringLiteral("numeros.invalido")), malo);
    QCOMPARE(previo.readBytes(QStringLiteral("numeros.dat")), QByteArray());
    QCOMPARE(previo.readBytes(QStringLiteral("numeros.bak")), QByteArray("backup"));
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("Label9_3"))->text(),
             QStringLiteral("Fichero de datos vacío."));
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("Label7"))->text(),
             QStringLiteral("TOTAL: 0 sorteos."));
    QCOMPARE(w.estadisticas()->modelo()->rowCount(), 0);
    // With the archive empty, the next draw number is 1 and the current draw has no date.
    QCOMPARE(state.nuevosorteo, 1);
    QCOMPARE(state.sorteoactual.fecha, 0.0);
}

void TstEstadisticasTab::csvDesdeElMenu() {
    const QList<Sorteo> draws = cincoSorteos();
    Ventana v(draws);
    const QByteArray antes = v.dir.readBytes(QStringLiteral("numeros.dat"));
    TempData fuera;
    const QString csv = fuera.file(QStringLiteral("sorteos.csv"));

    v.fakes.fileDialogs.answers.enqueue(csv);
    v.find<QAction>(QStringLiteral("exportarCsv"))->trigger();
    QCOMPARE(v.fakes.fileDialogs.requests.last().title, QStringLiteral("Exportar sorteos a CSV"));
    QCOMPARE(v.cajas(), QStringList{QStringLiteral("Se han exportado 5 sorteos a %1.").arg(csv)});
    QByteArray esperado;
    QString error;
    // The exported file must equal aCsv applied to the archive's bytes as read before.
    QVERIFY(archivo::aCsv(antes, &esperado, &error));
    QCOMPARE(fuera.readBytes(QStringLiteral("sorteos.csv")), esperado);

    // A bad row: the line is named and nothing changes.
    v.fakes.messages.boxes.clear();
    fuera.writeBytes(QStringLiteral("malo.csv"), esperado + "2014-02-14,1,2,3,4\n");
    v.fakes.fileDialogs.answers.enqueue(fuera.file(QStringLiteral("malo.csv")));
    v.find<QAction>(QStringLiteral("importarCsv"))->trigger();
    QCOMPARE(v.fakes.messages.boxes.size(), 1);
    QVERIFY2(v.fakes.messages.boxes[0].text.contains(QStringLiteral("Línea 7: tiene 5 campos")),
             qPrintable(v.fakes.messages.boxes[0].text));
    QCOMPARE(v.fakes.messages.boxes[0].icon, MessageIcon::Warning);
    QCOMPARE(v.archivo(), draws);

    // A good file replaces the archive; the former one is kept and every view follows.
    v.fakes.messages.boxes.clear();
    const QList<Sorteo> otros = generateDraws(QDate(2010, 3, 2), 7);
    QByteArray otrosCsv;
    QByteArray registros;
    for (const Sorteo& s : otros) {
        registros += s.toBytes();
    }
    QVERIFY(archivo::aCsv(registros, &otrosCsv, &error));
    fuera.writeBytes(QStringLiteral("otros.csv"), otrosCsv);
    v.fakes.fileDialogs.answers.enqueue(fuera.file(QStringLiteral("otros.csv")));
    v.find<QAction>(QStringLiteral("importarCsv"))->trigger();
    QCOMPARE(v.fakes.messages.boxes.size(), 1);
    QVERIFY(
        v.fakes.messages.boxes[0].text.startsWith(QStringLiteral("Se han importado 7 sorteos")));
    QCOMPARE(v.archivo(), otros);
    // An import replaces the archive and keeps the former one as numeros.bak, as the binary import
    // does.
    QCOMPARE(v.dir.readBytes(QStringLiteral("numeros.bak")), antes);
    QCOMPARE(v.filas(), 7);
    QCOMPARE(v.texto(QStringLiteral("Label7")), QStringLiteral("TOTAL: 7 sorteos."));

    // Cancelled dialogs do nothing.
    v.fakes.messages.boxes.clear();
    // Both dialogs find no queued path this time and come back empty.
    v.find<QAction>(QStringLiteral("importarCsv"))->trigger();
    v.find<QAction>(QStringLiteral("exportarCsv"))->trigger();
    QVERIFY(v.fakes.messages.boxes.isEmpty());
}

// Both scroll bars are moved off page 1 and the chart is on page 2 before the gestor's penaGrabada
// signal and the activation.
void TstEstadisticasTab::activacionVuelveALaPagina1() {
    Ventana v(generateDraws(QDate(2014, 1, 7), 6));
    auto* hscroll1 = v.find<QScrollBar>(QStringLiteral("HScroll1"));
    auto* hscroll2 = v.find<QScrollBar>(QStringLiteral("HScroll2"));
    hscroll1->setValue(3);
    hscroll2->setValue(2);
    QCOMPARE(v.tab()->grafico()->tabla(), v.tab()->lista().tablanumeros2());
    emit v.w->gestor()->penaGrabada();
    v.w->activa();
    // After activation both scroll bars read 1 and the chart shows page 1 again.
    QCOMPARE(hscroll1->value(), 1);
    QCOMPARE(hscroll2->value(), 1);
    QCOMPARE(v.tab()->grafico()->tabla(), v.tab()->lista().tablanumeros1());
}

// QTEST_MAIN rather than the GUI-less form, since the window and its widgets need an application
// object.
QTEST_MAIN(TstEstadisticasTab)
#include "tst_estadisticastab.moc"
