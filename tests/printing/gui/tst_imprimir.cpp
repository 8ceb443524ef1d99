/*
 * Drives the printing window through the peña manager the way a user would, and checks what the
 * window shows, stores and prints. Each test builds a Banco: a temporary folder with five records,
 * fake services that log message boxes and print dialogs and answer those dialogs from a queue,
 * and a state and manager tab opened on that folder. A window is reached by clicking a list row
 * and then Command2 or Image1_3, and the tab then returns it from ventanaImprimir. Corrections are
 * saved with impresion::guardaCorrecciones before the window opens, because the window shows the
 * stored values. After typing, they are read back with leeCorrecciones. Printing is checked by
 * queueing a PDF path before the button click and then reading that file with QPdfDocument.
 */
#include <QtTest>

#include <QLabel>
#include <QLineEdit>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QPushButton>
#include <QToolButton>
#include <QTreeView>

#include "TestSupport.h"
#include "penas/gui/GestorTab.h"
#include "printing/AjustesImpresora.h"
#include "printing/gui/Imprimir.h"
#include "ui/gui/Fuentes.h"

namespace {

// One creation date for every peña built here, so nothing checked depends on the day the tests
// run.
const QDate kCreacion(2014, 1, 7);

// Builds n distinct simple bets. Bet i has numbers 1+i, 12, 23, 34, 45 and stars 1+i%10 and 11, so
// i = 10 gives 11, 12, 23, 34, 45 with stars 1 and 11. For the n of at most 11 used here, the
// first number stays below 12 and never repeats another.
Pena conApuestas(const QString& nombre, const QString& dias, int n) {
    QList<QList<int>> b;
    for (int i = 0; i < n; ++i) {
        b << QList<int>{1 + i, 12, 23, 34, 45, 1 + i % 10, 11};
    }
    return penaSencilla(nombre, dias, kCreacion, b);
}

// The peña manager over a temporary folder: EXITO (7 bets), GORDA (8 + 4), ONCE (11 bets)
// a name that looks like markup and a damaged record.
struct Banco {
    // Temporary folder holding the peña records; its path is what the state opens and where
    // printed PDFs and impresora.ini are looked for.
    TempData datos;
    // Fake services: messages.boxes records each message box shown, printDialogs.titles each print
    // dialog asked for, and printDialogs.answers is the queue of file paths those dialogs give
    // back.
    FakeServices servicios;
    AppState state;
    // Declared last, so it is destroyed first, while the state and services handed to its
    // constructor still exist.
    std::unique_ptr<GestorTab> tab;

    Banco() {
        // MALA gets one number set to 77; row 4 is the record the manager then reports as a
        // corrupt file.
        Pena mala = conApuestas(QStringLiteral("MALA"), QStringLiteral("Todos"), 2);
        mala.numero(2, 1) = 77;
        // The order of this list fixes the rows the tests click: 0 EXITO, 1 GORDA, 2 ONCE, 3 the
        // markup-like name, 4 MALA.
        datos.writePenas({conApuestas(QStringLiteral("EXITO"), QStringLiteral("Todos"), 7),
                          penaMultiple(QStringLiteral("GORDA"), QStringLiteral("Martes"), kCreacion,
                                       184, {3, 9, 17, 23, 30, 38, 44, 50}, {2, 5, 9, 11}),
                          conApuestas(QStringLiteral("ONCE"), QStringLiteral("Viernes"), 11),
                          conApuestas(QStringLiteral("<b>A&B</b>"), QStringLiteral("Martes"), 2),
                          mala});
        // The folder is opened before the tab is built, and listapenas then fills the list that
        // the row clicks land on.
        state.abre(datos.path());
        tab = std::make_unique<GestorTab>(state, servicios.services());
        tab->resize(600, 470);
        tab->listapenas(0);
        tab->show();
    }
    // Selects a row by clicking the centre of its visual rectangle in ListView1, so the row must
    // be on screen. This runs the same path as a user click, including any message the selection
    // shows.
    void elige(int fila) const {
        auto* v = tab->findChild<QTreeView*>(QStringLiteral("ListView1"));
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {},
                          v->visualRect(v->model()->index(fila, 0)).center());
    }
    // Chooses peña `fila` and opens its printing window with "Imprimir".
    Imprimir* abre(int fila) const {
        elige(fila);
        QTest::mouseClick(tab->findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton);
        // Whatever window the tab holds after the click; null when the button opened none, as for
        // the damaged record.
        return tab->ventanaImprimir();
    }
};

// Finds a named child of type T. A missing one ends the whole run through qFatal instead of
// letting a test dereference null.
template <class T>
T* control(QWidget* w, const QString& nombre) {
    T* c = w->findChild<T*>(nombre);
    if (!c) {
        qFatal("no control %s", qPrintable(nombre));
    }
    return c;
}

// Text of the named QLabel, going through control so an absent label stops the run.
QString texto(QWidget* w, const QString& nombre) {
    return control<QLabel>(w, nombre)->text();
}

}  // namespace

// The printing window: opened from the peña manager, its texts, the corrections and printing.
class TstImprimir : public QObject {
    Q_OBJECT
private slots:
    // Runs once before every test; the width check in textos measures with the fonts in effect
    // after it.
    void initTestCase() { instalaSustitucionesDeFuentes(); }
    void abreDesdeElGestor_data();
    void abreDesdeElGestor();
    void registroDanadoNoSeImprime();
    void textos();
    void correccionEscrita_data();
    void correccionEscrita();
    void cajaDejadaEnBlanco();
    void imprime_data();
    void imprime();
    void seCierraConLasOtrasVentanas();
};

// Each row gives the control that opens the window, the list row, and the expected name followed
// by total bets, tickets needed and days. Tickets hold five bets each, rounded up: 7 bets need 2
// and 11 need 3, while the multiple GORDA is one bet on one ticket.
void TstImprimir::abreDesdeElGestor_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("fila");
    QTest::addColumn<QStringList>("valores");  // Label10, Label2_0..2
    QTest::newRow("Command2, 7 apuestas")
        << QStringLiteral("Command2") << 0 << QStringList{"EXITO", "7", "2", "Todos"};
    // Image1_3 is a QToolButton and a second way to open the same window.
    QTest::newRow("Image1_3, múltiple")
        << QStringLiteral("Image1_3") << 1 << QStringList{"GORDA", "1", "1", "Martes"};
    QTest::newRow("Command2, 11 apuestas")
        << QStringLiteral("Command2") << 2 << QStringList{"ONCE", "11", "3", "Viernes"};
    QTest::newRow("nombre con marcas")
        << QStringLiteral("Command2") << 3 << QStringList{"<b>A&B</b>", "2", "1", "Martes"};
}

void TstImprimir::abreDesdeElGestor() {
    QFETCH(QString, control);
    QFETCH(int, fila);
    QFETCH(QStringList, valores);
    // A fresh fixture per row, so every row starts from the same five records.
    Banco b;
    b.elige(fila);
    // Looked up as a plain QWidget because Command2 is a QPushButton and Image1_3 a QToolButton;
    // it must be enabled for the click to do anything.
    QWidget* boton = b.tab->findChild<QWidget*>(control);
    QVERIFY(boton && boton->isEnabled());
    QTest::mouseClick(boton, Qt::LeftButton);
    Imprimir* w = b.tab->ventanaImprimir();
    QVERIFY(w);
    QVERIFY(w->isVisible());
    QVERIFY(!w->isModal());
    QCOMPARE(w->windowTitle(), QStringLiteral("Imprimir Boletos"));
    QCOMPARE(w->size(), QSize(550, 465));
    QCOMPARE(texto(w, QStringLiteral("Label10")), valores[0]);
    // Shown as typed, never read as markup.
    QCOMPARE(w->findChild<QLabel*>(QStringLiteral("Label10"))->textFormat(), Qt::PlainText);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(texto(w, QStringLiteral("Label2_%1").arg(i)), valores[i + 1]);
    }
    // A valid peña opens without any message box.
    QVERIFY(b.servicios.messages.boxes.isEmpty());
}

void TstImprimir::registroDanadoNoSeImprime() {
    Banco b;
    // The damaged record: the detail says so on the click, and nothing opens to print it.
    b.elige(4);
    // Counted after the first selection, so the check below measures only what the second click
    // and the Imprimir button add: exactly one message.
    const int antes = b.servicios.messages.boxes.size();
    QVERIFY(!b.abre(4));
    QCOMPARE(b.servicios.messages.boxes.size(), antes + 1);
    QCOMPARE(b.servicios.messages.boxes.last().text,
             QStringLiteral("Error crítico: fichero apuestas.dat corrupto."));
    // No print dialog was asked for.
    QVERIFY(b.servicios.printDialogs.titles.isEmpty());

    // With no peña at all, neither the button nor its icon can be used.
    b.datos.writePenas({});
    b.state.abre(b.datos.path());
    b.tab->listapenas(0);
    QVERIFY(!control<QPushButton>(b.tab.get(), QStringLiteral("Command2"))->isEnabled());
    QVERIFY(!control<QToolButton>(b.tab.get(), QStringLiteral("Image1_3"))->isEnabled());
}

void TstImprimir::textos() {
    Banco b;
    Imprimir* w = b.abre(0);
    QVERIFY(w);
    const std::pair<const char*, const char*> esperados[] = {
        {"Label9", "IMPRESIÓN DE LOS NÚMEROS DE LA PEÑA:"},
        {"Label3", "Instrucciones para papel oficial:"},
        {"Label4",
         "Inserte el papel oficial en la impresora de la forma indicada en la imagen. Tenga en "
         "cuenta que tendrá que modificar los valores X e Y, según modelo de impresora. "
         "X=Distancia horizontal al centro de la casilla Nº 1 - margen X por defecto de la "
         "impresora. Y= Distancia vertical al centro de la casilla Nº1 - margen Y por defecto "
         "de tu impresora."},
        {"Label8", "Corrección margen impresora:"},
        {"Label11", "Sólo en papel oficial"},
        {"Label1_0", "-Total apuestas:"},
        {"Label1_1", "-Nº de boletos oficiales que necesita:"},
        {"Label1_2", "-Asegúrese que el papel sea para jugar los:"},
        {"Milimetros0", "mm."},
        {"Milimetros1", "mm."},
    };
    // Control names are ASCII and go through QLatin1String; the expected texts carry accented
    // letters, so they are decoded as UTF-8.
    for (const auto& [nombre, t] : esperados) {
        QCOMPARE(texto(w, QLatin1String(nombre)), QString::fromUtf8(t));
    }
    auto* oficial = control<QPushButton>(w, QStringLiteral("Command1"));
    auto* normal = control<QPushButton>(w, QStringLiteral("Command2"));
    QCOMPARE(oficial->text(), QStringLiteral("Imprimir en papel oficial"));
    QCOMPARE(normal->text(), QStringLiteral("Imprimir en papel normal"));
    QCOMPARE(normal->toolTip(),
             QStringLiteral("Imprime en papel normal una participación compatible con el "
                            "sistema oficial!"));
    // Only part of the official button's tooltip is pinned: it must mention the X and Y boxes.
    QVERIFY(oficial->toolTip().contains(QLatin1String("X e Y")));
    // The picture that Label4 refers to must be loaded.
    QVERIFY(!control<QLabel>(w, QStringLiteral("Image1"))->pixmap().isNull());
    // Every text fits its label: nothing is cut.
    for (QLabel* l : w->findChildren<QLabel*>()) {
        // Word-wrapped labels are skipped because they break lines instead of cutting text; empty
        // ones have nothing to measure.
        if (!l->wordWrap() && !l->text().isEmpty()) {
            QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) <= l->width(),
                     qPrintable(l->objectName()));
        }
    }
}

// escrito is typed into the emptied X box. guardada is the X value expected in the window and in
// the file afterwards, and cajaX and cajaY are the texts the boxes then show.
void TstImprimir::correccionEscrita_data() {
    QTest::addColumn<QString>("escrito");
    QTest::addColumn<double>("guardada");
    QTest::addColumn<QString>("cajaX");
    QTest::addColumn<QString>("cajaY");
    // The stored values are X = 12,5 and Y = 20; the user types into the X box.
    QTest::newRow("número") << QStringLiteral("7,5") << 7.5 << QStringLiteral("7,5")
                            << QStringLiteral("20");
    QTest::newRow("con punto") << QStringLiteral("8.25") << 8.25 << QStringLiteral("8.25")
                               << QStringLiteral("20");
    QTest::newRow("negativo") << QStringLiteral("-3") << -3.0 << QStringLiteral("-3")
                              << QStringLiteral("20");
    // Text that is not a number puts the stored values back, with 12.5 shown as 12,5 in the comma
    // format.
    QTest::newRow("no es un número: las dos cajas vuelven a lo guardado")
        << QStringLiteral("x") << 12.5 << QStringLiteral("12,5") << QStringLiteral("20");
    // Every keystroke is a change: "7" is stored before the "x" arrives.
    QTest::newRow("letra tras un número")
        << QStringLiteral("7x") << 7.0 << QStringLiteral("7") << QStringLiteral("20");
    // Emptying the box is not yet an error: the box stays blank and 12.5 is kept until focus
    // leaves, as cajaDejadaEnBlanco checks.
    QTest::newRow("vacía: lo guardado no cambia")
        << QString() << 12.5 << QString() << QStringLiteral("20");
    // A lone minus is unfinished input: it stays in the box and nothing new is stored.
    QTest::newRow("signo solo: a medio escribir")
        << QStringLiteral("-") << 12.5 << QStringLiteral("-") << QStringLiteral("20");
}

void TstImprimir::correccionEscrita() {
    QFETCH(QString, escrito);
    QFETCH(double, guardada);
    QFETCH(QString, cajaX);
    QFETCH(QString, cajaY);
    Banco b;
    // Saved before opening so the window starts from X 12,5 and Y 20.
    QVERIFY(impresion::guardaCorrecciones(b.state.ruta, {12.5, 20}));
    Imprimir* w = b.abre(0);
    auto* x = control<QLineEdit>(w, QStringLiteral("Text1_0"));
    auto* y = control<QLineEdit>(w, QStringLiteral("Text1_1"));
    QCOMPARE(x->text(), QStringLiteral("12,5"));
    QCOMPARE(y->text(), QStringLiteral("20"));
    // The file is removed after loading, so the final read matches only if the window wrote the
    // file again. A missing file reads as 0, 0.
    QFile::remove(b.datos.file(QStringLiteral("impresora.ini")));

    // Select-and-delete empties the box as one change, then keyClicks sends escrito one character
    // at a time, each a separate change. For 7x, the 7 is stored, then 7x is rejected and the box
    // falls back to the stored 7.
    x->selectAll();
    QTest::keyClick(x, Qt::Key_Delete);
    QTest::keyClicks(x, escrito);
    QCOMPARE(x->text(), cajaX);
    QCOMPARE(y->text(), cajaY);
    // The window's in-memory corrections must equal what the file holds.
    QCOMPARE(w->correcciones(), (impresion::Correcciones{guardada, 20}));
    // Written after every change, whatever it was.
    QCOMPARE(impresion::leeCorrecciones(b.state.ruta), (impresion::Correcciones{guardada, 20}));
    QVERIFY(b.servicios.messages.boxes.isEmpty());
}

void TstImprimir::cajaDejadaEnBlanco() {
    Banco b;
    QVERIFY(impresion::guardaCorrecciones(b.state.ruta, {12.5, 20}));
    Imprimir* w = b.abre(0);
    auto* y = control<QLineEdit>(w, QStringLiteral("Text1_1"));
    y->selectAll();
    QTest::keyClick(y, Qt::Key_Delete);
    QCOMPARE(y->text(), QString());

    // Switching to another window is not leaving the box.
    QFocusEvent aOtraVentana(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(y, &aOtraVentana);
    QVERIFY(b.servicios.messages.boxes.isEmpty());

    // Leaving for another control with the box blank shows one critical message and restores the
    // stored text.
    QFocusEvent aOtroControl(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(y, &aOtroControl);
    QCOMPARE(b.servicios.messages.boxes.size(), 1);
    const FakeMessages::Box& box = b.servicios.messages.boxes[0];
    QCOMPARE(box.text, QStringLiteral("Te has dejado una coordenada en blanco. Introduce un "
                                      "número válido."));
    QCOMPARE(box.title, QStringLiteral("EHEHEHH"));
    QCOMPARE(box.icon, MessageIcon::Critical);
    // The stored value is unchanged and shown again.
    QCOMPARE(y->text(), QStringLiteral("20"));
    QCOMPARE(impresion::leeCorrecciones(b.state.ruta), (impresion::Correcciones{12.5, 20}));

    // A box with a number may be left without a word.
    QApplication::sendEvent(y, &aOtroControl);
    QCOMPARE(b.servicios.messages.boxes.size(), 1);
}

// Plain paper puts both EXITO tickets on one page; official paper gives one page per ticket. The
// lowercase web line exists only in the official header: plain paper prints it in capitals, and
// QString::contains is case-sensitive, so it counts as absent there.
void TstImprimir::imprime_data() {
    QTest::addColumn<QString>("boton");
    QTest::addColumn<QString>("x");          // typed into the X box first
    QTest::addColumn<QString>("respuesta");  // file chosen in the dialog; empty: Cancel
    QTest::addColumn<int>("hojas");          // 0: no file
    QTest::addColumn<QStringList>("contiene");
    QTest::addColumn<QStringList>("noContiene");
    QTest::newRow("papel normal") << QStringLiteral("Command2") << QString()
                                  << QStringLiteral("normal.pdf") << 1
                                  << QStringList{"PEÑA EXITO (1/2)", "PEÑA EXITO (2/2)",
                                                 "MARTES Y VIERNES"}
                                  << QStringList{"www.brindel.es"};
    QTest::newRow("papel oficial con cabecera")
        << QStringLiteral("Command1") << QString() << QStringLiteral("oficial.pdf") << 2
        << QStringList{"www.brindel.es", "PEÑA EXITO (1/2)"} << QStringList{"Participación"};
    // Typing 5 over the selected 12,5 leaves X = 5, for which neither a header nor a peña line is
    // printed.
    QTest::newRow("papel oficial, X = 5 escrito: sin cabecera")
        << QStringLiteral("Command1") << QStringLiteral("5") << QStringLiteral("x5.pdf") << 2
        << QStringList{} << QStringList{"www.brindel.es", "PEÑA"};
    QTest::newRow("Cancelar") << QStringLiteral("Command2") << QString() << QString() << 0
                              << QStringList{} << QStringList{};
}

void TstImprimir::imprime() {
    QFETCH(QString, boton);
    QFETCH(QString, x);
    QFETCH(QString, respuesta);
    QFETCH(int, hojas);
    QFETCH(QStringList, contiene);
    QFETCH(QStringList, noContiene);
    Banco b;
    // Stored corrections for the official rows; X 12,5 and Y 20 let the header be printed.
    QVERIFY(impresion::guardaCorrecciones(b.state.ruta, {12.5, 20}));
    Imprimir* w = b.abre(0);
    if (!x.isEmpty()) {
        auto* caja = control<QLineEdit>(w, QStringLiteral("Text1_0"));
        // selectAll makes the typed text replace the stored value instead of being appended to it.
        caja->selectAll();
        QTest::keyClicks(caja, x);
    }
    // Only a non-empty answer becomes a path in the temporary folder; the empty string is queued
    // as it is.
    const QString pdf = respuesta.isEmpty() ? QString() : b.datos.file(respuesta);
    b.servicios.printDialogs.answers.enqueue(pdf);
    QTest::mouseClick(control<QPushButton>(w, boton), Qt::LeftButton);
    // Exactly one dialog, titled after the peña, whatever the answer.
    QCOMPARE(b.servicios.printDialogs.titles, QStringList{"Boletos de la peña EXITO"});
    QVERIFY(b.servicios.messages.boxes.isEmpty());
    if (hojas == 0) {
        // On Cancel, no PDF may appear anywhere in the folder.
        QVERIFY(QDir(b.datos.path()).entryList({QStringLiteral("*.pdf")}).isEmpty());
        return;
    }
    QPdfDocument doc;
    QCOMPARE(doc.load(pdf), QPdfDocument::Error::None);
    QCOMPARE(doc.pageCount(), hojas);
    QString todo;
    // The text of all pages is joined, so an expected text passes whichever page it is on.
    for (int i = 0; i < hojas; ++i) {
        todo += doc.getAllText(i).text();
    }
    for (const QString& t : contiene) {
        QVERIFY2(todo.contains(t), qPrintable(t));
    }
    for (const QString& t : noContiene) {
        QVERIFY2(!todo.contains(t), qPrintable(t));
    }
}

void TstImprimir::seCierraConLasOtrasVentanas() {
    Banco b;
    Imprimir* w = b.abre(2);
    QVERIFY(w);
    // The printer cannot take the job: the user is told.
    b.servicios.printDialogs.answers.enqueue(b.datos.file(QStringLiteral("falta/x.pdf")));
    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    QTest::mouseClick(control<QPushButton>(w, QStringLiteral("Command2")), Qt::LeftButton);
    QCOMPARE(b.servicios.messages.boxes.size(), 1);
    QCOMPARE(b.servicios.messages.boxes[0].icon, MessageIcon::Warning);

    // Opening it for another peña replaces it; the main window's return closes it.
    QPointer<Imprimir> primera = w;
    QVERIFY(b.abre(0) != primera.data());
    // QPointer turns null once the first window is deleted; QTRY_VERIFY keeps processing events,
    // so a deferred deletion still passes.
    QTRY_VERIFY(!primera);
    // cierraVentanas closes the replacement as well, after which the tab holds no printing window.
    b.tab->cierraVentanas();
    QTRY_VERIFY(!b.tab->ventanaImprimir());
}

QTEST_MAIN(TstImprimir)
#include "tst_imprimir.moc"
