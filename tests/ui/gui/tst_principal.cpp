/*
 * Tests the main window Principal by running it over a temporary data folder with fake services
 * for the clock, message boxes, file dialogs and desktop links. Each test builds a Ventana, which
 * sets the fake date, constructs the window over a shared AppState, hooks the exit callback and
 * loads the folder. Assertions then look up child widgets and actions by object name and read back
 * what the fakes recorded. Data-driven cases pair a `_data` method that fills QTest columns with a
 * test method that fetches them, one row per run.
 */
#include <QtTest>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QTreeView>

#include "TestSupport.h"
#include "checking/FilasModel.h"
#include "checking/gui/ResultsView.h"
#include "data/Fechas.h"
#include "download/Descarga.h"
#include "download/Servidor.h"
#include "download/gui/Infor.h"
#include "download/gui/Transferencia.h"
#include "penas/gui/Boleto.h"
#include "penas/gui/Crea.h"
#include "penas/gui/Creamenu.h"
#include "penas/gui/GestorTab.h"
#include "penas/gui/GraficoAciertos.h"
#include "platform/Direcciones.h"
#include "ui/gui/Acercade.h"
#include "ui/gui/Arranque.h"
#include "ui/gui/GeneralTab.h"
#include "ui/gui/LeftPanel.h"
#include "ui/gui/Principal.h"
#include "ui/gui/Twips.h"

namespace {

// Expected text of the message box shown on the first activation when there are no peñas. It is
// compared whole, so any change to the wording must be made here too.
const QString kBienvenida = QStringLiteral(
    "Bienvenido a Brindel. Vaya a la pestaña 'Gestor de Peñas' y cree una. La peña creada "
    "empezará a almacenar resultados a partir de hoy. Si quieres ver los resultados de la peña "
    "en sorteos anteriores, marque la casilla 'Histórico' de la pestaña 'General'.");

// A main window over a temporary folder, with the test doubles.
struct Ventana {
    // The test doubles: services() hands them to the window, and the tests later read what they
    // recorded, such as message boxes, opened URLs and file dialog requests, or queue their
    // answers.
    FakeServices fakes;
    // Passed by reference to Principal. It is declared before w, so members are destroyed in
    // reverse order and w goes first, never outliving the state it holds.
    AppState state;
    std::unique_ptr<Principal> w;
    // Set only by the exit callback hooked in the constructor; the exit tests read it to see that
    // the window asked the program to quit.
    bool salio = false;

    // The clock is set before the window is built, so every date the window reads at construction
    // and load time is the fake one. The default date is 2014-02-15 unless a test passes its own.
    explicit Ventana(const QString& folder, QDate hoy = QDate(2014, 2, 15)) {
        fakes.clock.setToday(hoy);
        w = std::make_unique<Principal>(state, fakes.services());
        // The lambda captures this, so the callback stays tied to this Ventana's address for as
        // long as the window lives.
        w->setAlSalir([this] { salio = true; });
        w->carga(folder);
    }
    // findChild returns null when no child has that type and name. texto and boton use the result
    // without checking, so a renamed widget crashes the test instead of failing it.
    template <class T>
    T* find(const QString& name) const {
        return w->findChild<T*>(name);
    }
    QString texto(const QString& label) const { return find<QLabel>(label)->text(); }
    QPushButton* boton(const QString& name) const { return find<QPushButton>(name); }
};

}  // namespace

// QtTest runs the private slots in declaration order. Each test makes its own TempData and
// Ventana, so the only setup they share is the application preparation done in initTestCase.
class TstPrincipal : public QObject {
    Q_OBJECT
private slots:
    // The windows as the program shows them: its fonts and Spanish texts.
    void initTestCase() { preparaAplicacion(*qApp); }
    void primeraVezEnCarpetaVacia();
    void marco();
    void menus();
    void accionesDeLosMenus_data();
    void accionesDeLosMenus();
    void resumenConSorteos();
    void parpadeoDelAviso();
    void penasCambiadasAlActivar();
    void salirCierraLosFicheros();
    void cierreDeVentanaComoSalir();
    void enlaces();
    void ficherosMalos_data();
    void ficherosMalos();
    void botonesEnEspanol();
    void eliminarPenaRehaceLasVistas();
    void paginasComoElDiseno_data();
    void paginasComoElDiseno();
    void cifrasDelPanelTrasElArranque();
    void lineasDePremioEnteras_data();
    void lineasDePremioEnteras();
    void cajaClaraSigueALaVista();
    void numeroDeSorteosConTecladoYRueda();
    void enlaceQueNoSeAbre_data();
    void enlaceQueNoSeAbre();
    void graficoDelPanelSinDatos_data();
    void graficoDelPanelSinDatos();
};

// First start on a folder whose only file is a stray apuestas.tmp. Loading creates both .dat files
// and removes the .tmp. With no draws, the summary reports an empty file, both check boxes and the
// draw scale are disabled, the update line reads "never updated" with Timer2 running, and tab 0 is
// current.
void TstPrincipal::primeraVezEnCarpetaVacia() {
    TempData dir;
    dir.writeBytes(QStringLiteral("apuestas.tmp"), QByteArray(799, 'x'));
    Ventana v(dir.path());
    QVERIFY(QFile::exists(dir.file(QStringLiteral("apuestas.dat"))));
    QVERIFY(QFile::exists(dir.file(QStringLiteral("numeros.dat"))));
    QVERIFY(!QFile::exists(dir.file(QStringLiteral("apuestas.tmp"))));
    QCOMPARE(v.texto(QStringLiteral("Label9_3")), QStringLiteral("Fichero de datos vacío."));
    QVERIFY(!v.find<QCheckBox>(QStringLiteral("Check1"))->isEnabled());
    QVERIFY(!v.find<QCheckBox>(QStringLiteral("Check2"))->isEnabled());
    QVERIFY(!v.find<QScrollBar>(QStringLiteral("HScroll1"))->isEnabled());
    QCOMPARE(v.texto(QStringLiteral("Label9_6")), QStringLiteral("No se ha actualizado nunca"));
    QVERIFY(v.find<QTimer>(QStringLiteral("Timer2"))->isActive());
    QCOMPARE(v.w->tabs()->currentIndex(), 0);

    // Construction and loading show nothing. The welcome box comes only from activa, and only on
    // its first call.
    QVERIFY(v.fakes.messages.boxes.isEmpty());
    v.w->activa();
    QCOMPARE(v.fakes.messages.boxes.size(), 1);
    QCOMPARE(v.fakes.messages.boxes[0].text, kBienvenida);
    QCOMPARE(v.fakes.messages.boxes[0].title, QStringLiteral("Fichero de peñas vacío"));
    QCOMPARE(v.fakes.messages.boxes[0].icon, MessageIcon::Information);
    v.w->activa();  // only the first activation greets
    QCOMPARE(v.fakes.messages.boxes.size(), 1);
    // activaciones counts every call to activa, including the second one that showed nothing.
    QCOMPARE(v.w->activaciones(), 2);
}

// Checks the window frame: the title starts with the program's description and ends with its
// version. Equal minimum and maximum sizes mean the window cannot be resized. It also checks the
// four tab captions in order and the presence of the named summary widgets.
void TstPrincipal::marco() {
    TempData dir;
    Ventana v(dir.path());
    QVERIFY(v.w->windowTitle().startsWith(
        QStringLiteral("Brindel - Comprueba tus Euromillones por internet.")));
    QVERIFY(v.w->windowTitle().endsWith(QStringLiteral("v.1.2.31")));
    QCOMPARE(v.w->size(), QSize(791, 537));
    QCOMPARE(v.w->minimumSize(), v.w->maximumSize());
    QTabWidget* tabs = v.find<QTabWidget>(QStringLiteral("SSTab1"));
    QVERIFY(tabs);
    const QStringList captions = {QStringLiteral("General"), QStringLiteral("Sorteos"),
                                  QStringLiteral("Gestor de peñas"),
                                  QStringLiteral("Estadísticas")};
    QCOMPARE(tabs->count(), 4);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(tabs->tabText(i), captions[i]);
    }
    for (const char* name : {"Label9_0", "Label9_1", "Label9_2", "Label9_4", "Label9_5", "Label12",
                             "Text3", "Picture2", "Label19", "Command6", "Label5"}) {
        // QVERIFY2 prints the name that was not found, so a failure points at the missing widget.
        QVERIFY2(v.w->findChild<QWidget*>(QLatin1String(name)), name);
    }
    QCOMPARE(v.texto(QStringLiteral("Label9_0")),
             QStringLiteral("- Peñas registradas a comprobar:"));
    QCOMPARE(v.texto(QStringLiteral("Label9_1")),
             QStringLiteral("- Última actualización de números ganadores:"));
    QCOMPARE(v.texto(QStringLiteral("Label9_4")), QStringLiteral("- Próximo sorteo:"));
}

// Checks each menu entry, found by object name, for its exact caption and its enabled state (all
// of them are expected enabled), then checks the three top-level menus and how the "Ver" entries
// move between tabs.
void TstPrincipal::menus() {
    TempData dir;
    Ventana v(dir.path());
    struct Entrada {
        const char* name;
        const char* caption;
        bool enabled;
    };
    // Captions are compared exactly after fromUtf8, so the strings here must match the window's
    // texts character for character, accents included.
    const Entrada entradas[] = {
        {"Baja", "Bajar Sorteos nuevos", true},
        {"Crearp", "Crear peña nueva", true},
        {"borrpe", "Borrar sorteos almacenados/Reset aciertos peñas", true},
        {"sen", "Sencillas", true},
        {"sencillas", "Todos los resultados", true},
        {"verpremio", "Sólo si hay premio", true},
        {"verhisto",
         "Histórico (resultados sorteos anteriores a la fecha de creación de las peñas)", true},
        {"verprehi", "Sólo si hay premios + histórico", true},
        {"Mult", "Múltiples", true},
        {"Multiples", "Todos los resultados", true},
        {"verpremiom", "Sólo si hay premio", true},
        {"verhistom",
         "Histórico (resultados sorteos anteriores a la fecha de creacón de las peñas)", true},
        {"verpreim", "Sólo si hay premios + histórico", true},
        {"exportarCsv", "Exportar sorteos a CSV...", true},
        {"importarCsv", "Importar sorteos desde CSV...", true},
        {"salir", "Salir", true},
        {"gene", "Pestaña General", true},
        {"ultimo", "Pestaña Último sorteo", true},
        {"Gestor", "Pestaña Gestor de peñas", true},
        {"esta", "Pestaña Estadísticas", true},
        {"Leer", "Leer mensaje del Jefe", true},
        {"web", "Web del programa", true},
        {"acerca", "Acerca de...", true},
    };
    for (const Entrada& e : entradas) {
        QAction* a = v.w->findChild<QAction*>(QLatin1String(e.name));
        QVERIFY2(a, e.name);
        QCOMPARE(a->text(), QString::fromUtf8(e.caption));
        QCOMPARE(a->isEnabled(), e.enabled);
    }
    // Only the three top-level menus sit on the bar; the entries above are found anywhere in the
    // window's child tree, not by their menu path.
    const QList<QAction*> top = v.w->menuBar()->actions();
    QCOMPARE(top.size(), 3);
    QCOMPARE(top[0]->text(), QStringLiteral("General"));
    QCOMPARE(top[1]->text(), QStringLiteral("Ver"));
    QCOMPARE(top[2]->text(), QStringLiteral("Ayuda"));

    // "Ver" entries select their tab; the filter entries go back to "General".
    v.w->findChild<QAction*>(QStringLiteral("esta"))->trigger();
    // "esta" selects tab 3 and "ultimo" tab 1. Then the filter entry "verprehi" brings the window
    // back to tab 0 from tab 1.
    QCOMPARE(v.w->tabs()->currentIndex(), 3);
    v.w->findChild<QAction*>(QStringLiteral("ultimo"))->trigger();
    QCOMPARE(v.w->tabs()->currentIndex(), 1);
    v.w->findChild<QAction*>(QStringLiteral("verprehi"))->trigger();
    QCOMPARE(v.w->tabs()->currentIndex(), 0);
}

// Each row gives a menu entry, the check-box state before it is triggered and the expected state
// after it. The window starts on tab 2, so a row whose tab is 2 means the entry leaves the tab
// alone.
void TstPrincipal::accionesDeLosMenus_data() {
    QTest::addColumn<QString>("entrada");
    QTest::addColumn<bool>("antes1");  // Check1 "Histórico" before the entry
    QTest::addColumn<bool>("antes2");  // Check2 "Ver sólo si hay premio" before the entry
    QTest::addColumn<int>("pestana");  // the tab shown after it
    QTest::addColumn<int>("vista");    // 0 simple, 1 multiple, -1 not a view entry
    QTest::addColumn<bool>("check1");
    QTest::addColumn<bool>("check2");
    QTest::addColumn<int>("rebuilds");  // checks run by the entry
    QTest::addColumn<QString>("efecto");

    // The filter entries go to tab 0, choose the view, then set Check2 and Check1: each
    // check box that changes rebuilds once.
    QTest::newRow("sencillas") << "sencillas" << true << false << 0 << 0 << true << false << 0
                               << "";
    // Worked example: starting from Check1 on and Check2 off, "Sólo si hay premio" turns Check2 on
    // and Check1 off. Both boxes change, so there are 2 rebuilds.
    QTest::newRow("verpremio") << "verpremio" << true << false << 0 << 0 << false << true << 2
                               << "";
    // Starting with both boxes off, only Check1 changes, so there is 1 rebuild.
    QTest::newRow("verhisto") << "verhisto" << false << false << 0 << 0 << true << false << 1 << "";
    QTest::newRow("verprehi") << "verprehi" << false << false << 0 << 0 << true << true << 2 << "";
    // Both boxes already hold the target state, so nothing changes and nothing rebuilds, even
    // though the entry runs.
    QTest::newRow("verprehi, already both")
        << "verprehi" << true << true << 0 << 0 << true << true << 0 << "";
    QTest::newRow("Multiples") << "Multiples" << false << true << 0 << 1 << false << true << 0
                               << "";
    QTest::newRow("verpremiom") << "verpremiom" << false << false << 0 << 1 << false << true << 1
                                << "";
    // From Check2 on to Check1 on and Check2 off, both boxes flip, giving 2 rebuilds.
    QTest::newRow("verhistom") << "verhistom" << false << true << 0 << 1 << true << false << 2
                               << "";
    QTest::newRow("verpreim") << "verpreim" << true << false << 0 << 1 << true << true << 1 << "";
    QTest::newRow("gene") << "gene" << false << false << 0 << -1 << false << false << 0 << "";
    QTest::newRow("ultimo") << "ultimo" << false << false << 1 << -1 << false << false << 0 << "";
    QTest::newRow("Gestor") << "Gestor" << false << false << 2 << -1 << false << false << 0 << "";
    QTest::newRow("esta") << "esta" << false << false << 3 << -1 << false << false << 0 << "";
    // The download entry moves the window to tab 0 and starts a transfer. Its effect is checked
    // through the download's status label.
    QTest::newRow("Baja") << "Baja" << false << false << 0 << -1 << false << false << 0
                          << "descarga";
    // From here on, each row expects tab 2, so these entries keep the current tab, and each one
    // names the side effect checked at the end of the test.
    QTest::newRow("Crearp") << "Crearp" << false << false << 2 << -1 << false << false << 0
                            << "creamenu";
    QTest::newRow("borrpe") << "borrpe" << false << false << 2 << -1 << false << false << 0
                            << "borrar";
    QTest::newRow("exportarCsv") << "exportarCsv" << false << false << 2 << -1 << false << false
                                 << 0 << "dialogo";
    QTest::newRow("importarCsv") << "importarCsv" << false << false << 2 << -1 << false << false
                                 << 0 << "dialogo";
    QTest::newRow("Leer") << "Leer" << false << false << 2 << -1 << false << false << 0
                          << "noticias";
    QTest::newRow("web") << "web" << false << false << 2 << -1 << false << false << 0 << "web";
    QTest::newRow("acerca") << "acerca" << false << false << 2 << -1 << false << false << 0
                            << "acerca";
    QTest::newRow("salir") << "salir" << false << false << 2 << -1 << false << false << 0
                           << "salir";
}

// Builds a window with six draws and one simple peña, sets the check boxes to the row's starting
// state, triggers the entry, and then checks the tab, the boxes, the visible view, the rebuild
// count and the entry's own effect.
void TstPrincipal::accionesDeLosMenus() {
    QFETCH(QString, entrada);
    QFETCH(bool, antes1);
    QFETCH(bool, antes2);
    QFETCH(int, pestana);
    QFETCH(int, vista);
    QFETCH(bool, check1);
    QFETCH(bool, check2);
    QFETCH(int, rebuilds);
    QFETCH(QString, efecto);

    TempData dir;
    dir.writeDraws(generateDraws(QDate(2014, 1, 7), 6));
    dir.writePenas({penaSencilla(QStringLiteral("UNO"), QStringLiteral("Todos"), QDate(2014, 1, 7),
                                 {{1, 2, 3, 4, 5, 1, 2}})});
    Ventana v(dir.path());
    // Nothing listens there: a download started here never leaves the machine.
    v.w->transferencia()->setServidor(Servidor{QStringLiteral("127.0.0.1"), 9});
    auto* c1 = v.find<QCheckBox>(QStringLiteral("Check1"));
    auto* c2 = v.find<QCheckBox>(QStringLiteral("Check2"));
    // The check boxes are set before the spy exists, so rebuilds caused by this setup are not
    // counted against the row.
    c1->setChecked(antes1);
    c2->setChecked(antes2);
    // Starting on tab 2 lets the test see the filter and download entries move the window to tab
    // 0.
    v.w->tabs()->setCurrentIndex(2);
    // Counts checkFinished emissions from the results view. Each one is a check run, which the
    // data rows call rebuilds.
    QSignalSpy checks(v.w->results(), &ResultsView::checkFinished);
    // "Borrar todos los sorteos" asks twice: No keeps everything.
    v.fakes.messages.setNextAnswer(MessageAnswer::No);
    v.fakes.messages.setNextAnswer(MessageAnswer::No);

    v.w->findChild<QAction*>(entrada)->trigger();

    QCOMPARE(v.w->tabs()->currentIndex(), pestana);
    QCOMPARE(c1->isChecked(), check1);
    QCOMPARE(c2->isChecked(), check2);
    // Rows with a view of -1 are not view entries, so the view checks are skipped for them.
    if (vista >= 0) {
        // The window is never shown in this test, so isVisible would be false for every widget.
        // isHidden reads the widget's own hidden flag instead.
        QCOMPARE(!v.find<QWidget>(QStringLiteral("ListView2"))->isHidden(), vista == 0);
        QCOMPARE(!v.find<QWidget>(QStringLiteral("Listview4"))->isHidden(), vista == 1);
    }
    QCOMPARE(checks.size(), rebuilds);
    // An empty effect checks nothing more. Each named effect looks for the trace its entry leaves
    // on the window or on the fakes.
    if (efecto == QLatin1String("descarga")) {
        QCOMPARE(v.w->transferencia()->descarga()->label6(), Descarga::kConectando);
    } else if (efecto == QLatin1String("creamenu")) {
        QVERIFY(v.w->gestor()->creamenu() && v.w->gestor()->creamenu()->isVisible());
    } else if (efecto == QLatin1String("borrar")) {
        // value(0) gives a default box when none was recorded, so the comparison fails cleanly
        // instead of reading out of range.
        QCOMPARE(v.fakes.messages.boxes.value(0).text,
                 QStringLiteral("¿Seguro que quieres borrar todos los sorteos?"));
    } else if (efecto == QLatin1String("dialogo")) {
        QCOMPARE(v.fakes.fileDialogs.requests.size(), 1);
    } else if (efecto == QLatin1String("noticias")) {
        QVERIFY(v.w->transferencia()->infor() && v.w->transferencia()->infor()->isVisible());
    } else if (efecto == QLatin1String("web")) {
        // Exactly one URL, the program's web address, must have been passed to the desktop fake.
        QCOMPARE(v.fakes.desktop.opened,
                 QList<QUrl>{QUrl(QLatin1String(direcciones::kWebPrograma))});
    } else if (efecto == QLatin1String("acerca")) {
        QVERIFY(v.w->acercade() && v.w->acercade()->isVisible());
    } else if (efecto == QLatin1String("salir")) {
        QVERIFY(v.salio);
    }
}

// Twelve generated draws, with the clock set to the day after the last one. The summary shows the
// long date of that draw, the controls are enabled, and the scale runs from 1 to 12 starting at 1.
// The archive is up to date, so the warning line is hidden and Timer2 is stopped.
void TstPrincipal::resumenConSorteos() {
    TempData dir;
    const QList<Sorteo> draws = generateDraws(QDate(2014, 1, 7), 12);
    dir.writeDraws(draws);
    dir.writePenas({penaSencilla(QStringLiteral("UNO"), QStringLiteral("Martes"), QDate(2014, 1, 1),
                                 {{1, 2, 3, 4, 5, 1, 2}})});
    const QDate ultimo = fechas::fromDia(draws.last().fecha);
    Ventana v(dir.path(), ultimo.addDays(1));
    QCOMPARE(v.texto(QStringLiteral("Label9_3")), fechas::textoLargo(ultimo));
    QVERIFY(v.find<QCheckBox>(QStringLiteral("Check1"))->isEnabled());
    QScrollBar* escala = v.find<QScrollBar>(QStringLiteral("HScroll1"));
    QVERIFY(escala->isEnabled());
    QCOMPARE(escala->minimum(), 1);
    QCOMPARE(escala->maximum(), 12);
    QCOMPARE(escala->value(), 1);
    QVERIFY(v.find<QLabel>(QStringLiteral("Label9_6"))->isHidden());
    QVERIFY(!v.find<QTimer>(QStringLiteral("Timer2"))->isActive());
    QCOMPARE(v.w->sorteosjugados(), 6);  // the Tuesdays
    // Moving the scale to 4 is mirrored as text in Text3.
    escala->setValue(4);
    QCOMPARE(v.find<QLineEdit>(QStringLiteral("Text3"))->text(), QStringLiteral("4"));
    v.w->activa();
    QVERIFY(v.fakes.messages.boxes.isEmpty());  // there is a peña: no welcome
}

// A single draw on 2014-02-04 seen on 2014-02-12, 8 days later, so the warning reads "Falta 1
// semana por actualizar". The starting phase of the blink is not fixed, so each tick is checked
// against that start: one tick flips the hidden flag and the next flips it back.
void TstPrincipal::parpadeoDelAviso() {
    TempData dir;
    dir.writeDraws({sorteo(QDate(2014, 2, 4), {1, 2, 3, 4, 5}, {1, 2})});
    Ventana v(dir.path(), QDate(2014, 2, 12));  // 8 days old
    auto* aviso = v.find<QLabel>(QStringLiteral("Label9_6"));
    QCOMPARE(aviso->text(), QStringLiteral("Falta 1 semana por actualizar"));
    const bool antes = aviso->isHidden();
    v.w->general()->timer2Tick();
    QCOMPARE(aviso->isHidden(), !antes);
    v.w->general()->timer2Tick();
    QCOMPARE(aviso->isHidden(), antes);

    // Once the archive is recent again the blink stops and the line hides.
    dir.writeDraws({sorteo(QDate(2014, 2, 4), {1, 2, 3, 4, 5}, {1, 2}),
                    sorteo(QDate(2014, 2, 11), {1, 2, 3, 4, 5}, {1, 2})});
    // resumen re-reads the archive, which now ends on 2014-02-11, one day before today, and so
    // stops the timer.
    v.w->resumen();
    QVERIFY(aviso->isHidden());
    QVERIFY(!v.find<QTimer>(QStringLiteral("Timer2"))->isActive());
}

// Starts with no peñas, so the first activation greets. A peña is then created through the chooser
// and the editor. Saving writes the file at once, but the summary count only follows on the next
// activa, which also closes the editor. A later activation must not reload the file again.
void TstPrincipal::penasCambiadasAlActivar() {
    TempData dir;
    dir.writeDraws(generateDraws(QDate(2014, 1, 7), 4));
    Ventana v(dir.path());
    v.w->activa();
    QCOMPARE(v.fakes.messages.boxes.size(), 1);  // welcome

    // A peña is saved through the chooser and the editor while the window is not active.
    v.w->findChild<QAction*>(QStringLiteral("Crearp"))->trigger();
    // Clicking Check1_1 on the chooser opens the editor that gestor()->crea() returns next.
    QTest::mouseClick(v.w->gestor()->creamenu()->findChild<QWidget*>(QStringLiteral("Check1_1")),
                      Qt::LeftButton);
    Crea* crea = v.w->gestor()->crea();
    QVERIFY(crea);
    // Clicks the centre of square i on the editor's ticket. Squares are 0-based: numbers 1 to 5
    // are squares 0 to 4, and stars start at EditorPena::kPrimeraEstrella.
    auto casilla = [crea](int i) {
        QTest::mouseClick(crea->picture1(), Qt::LeftButton, {}, Boleto::rectCasilla(i).center());
    };
    for (int numero : {1, 2, 3, 4, 5}) {
        casilla(numero - 1);
    }
    for (int t = 0; t < 6; ++t) {
        crea->tick();
    }
    casilla(EditorPena::kPrimeraEstrella);
    casilla(EditorPena::kPrimeraEstrella + 1);
    QTest::keyClicks(crea->findChild<QLineEdit*>(QStringLiteral("Text1")), QStringLiteral("nueva"));
    QTest::mouseClick(crea->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    // The file already holds the new peña, while the summary label still shows the count from load
    // time.
    QCOMPARE(dir.readPenas().size(), 1);
    QCOMPARE(v.texto(QStringLiteral("Label9_2")), QStringLiteral("0"));  // not rebuilt yet

    // Back in the main window: the views follow the file and the editor closes.
    v.w->activa();
    QCOMPARE(v.texto(QStringLiteral("Label9_2")), QStringLiteral("1"));
    // The manager list shows the name in upper case ("nueva" was typed), padded, so it is trimmed
    // before comparing.
    QCOMPARE(v.find<QTreeView>(QStringLiteral("ListView1"))
                 ->model()
                 ->index(0, 0)
                 .data()
                 .toString()
                 .trimmed(),
             QStringLiteral("NUEVA"));
    // QTRY_VERIFY keeps polling until the editor is gone or the timeout ends, since it does not
    // close within the activa call itself.
    QTRY_VERIFY(!v.w->gestor()->crea());
    // The save is handled once: a later activation rebuilds nothing.
    dir.writePenas({});
    v.w->activa();
    QCOMPARE(v.texto(QStringLiteral("Label9_2")), QStringLiteral("1"));
}

// The exit entry must call the exit callback and close both data files held in the shared state.
void TstPrincipal::salirCierraLosFicheros() {
    TempData dir;
    Ventana v(dir.path());
    v.w->findChild<QAction*>(QStringLiteral("salir"))->trigger();
    QVERIFY(v.salio);
    QVERIFY(!v.state.apuestas.isOpen());
    QVERIFY(!v.state.numeros.isOpen());
}

// Closing the window goes down the same path as the exit entry: the callback runs and apuestas is
// closed.
void TstPrincipal::cierreDeVentanaComoSalir() {
    TempData dir;
    Ventana v(dir.path());
    v.w->close();
    QVERIFY(v.salio);
    QVERIFY(!v.state.apuestas.isOpen());
}

// The web entry opens an https address and the Label5 click opens a mailto link, in that order.
// Both opens succeed on the fake, so no error box appears.
void TstPrincipal::enlaces() {
    TempData dir;
    Ventana v(dir.path());
    v.w->findChild<QAction*>(QStringLiteral("web"))->trigger();
    QTest::mouseClick(v.find<QLabel>(QStringLiteral("Label5")), Qt::LeftButton);
    QCOMPARE(v.fakes.desktop.opened.size(), 2);
    QCOMPARE(v.fakes.desktop.opened[0].scheme(), QStringLiteral("https"));
    QCOMPARE(v.fakes.desktop.opened[1].scheme(), QStringLiteral("mailto"));
    QVERIFY(v.fakes.messages.boxes.isEmpty());
}

// Each row writes raw bytes for both data files and gives the number of draws that must still be
// read from numeros.
void TstPrincipal::ficherosMalos_data() {
    QTest::addColumn<QByteArray>("apuestas");
    QTest::addColumn<QByteArray>("numeros");
    QTest::addColumn<int>("sorteos");
    const QByteArray unSorteo = sorteo(QDate(2014, 2, 14), {1, 2, 3, 4, 5}, {1, 2}).toBytes();
    // numeros holds one valid draw followed by three stray bytes; the one whole draw must still be
    // read.
    QTest::newRow("longitud impar") << QByteArray(799 + 100, '\0') << unSorteo + "abc" << 1;
    // The draw list sets an archive of values out of range aside as numeros.invalido.
    QTest::newRow("no es un fichero de datos")
        << QByteArray("%PDF-1.4 esto no es una peña").repeated(40)
        << QByteArray("<html>hola</html>").repeated(10) << 0;
}

// Damaged files must not stop the start-up. The next draw number is the count of draws read plus
// one (one draw gives 2), the summary line is filled, and the files' bytes are left as they were.
void TstPrincipal::ficherosMalos() {
    QFETCH(QByteArray, apuestas);
    QFETCH(QByteArray, numeros);
    QFETCH(int, sorteos);
    TempData dir;
    dir.writeBytes(QStringLiteral("apuestas.dat"), apuestas);
    dir.writeBytes(QStringLiteral("numeros.dat"), numeros);
    Ventana v(dir.path());
    v.w->activa();
    QCOMPARE(v.state.nuevosorteo, sorteos + 1);
    QVERIFY(!v.texto(QStringLiteral("Label9_3")).isEmpty());
    // Nothing was written over the files.
    QCOMPARE(dir.readBytes(QStringLiteral("apuestas.dat")).left(apuestas.size()), apuestas);
    // The numeros bytes must survive whether the window set the file aside as numeros.invalido or
    // left it in place.
    const QString apartado = dir.file(QStringLiteral("numeros.invalido"));
    QCOMPARE(dir.readBytes(QFile::exists(apartado) ? QStringLiteral("numeros.invalido")
                                                   : QStringLiteral("numeros.dat")),
             numeros);
}

// preparaAplicacion must report success and give the standard Yes/No buttons Spanish texts. The
// '&' mnemonic marker is removed before comparing.
void TstPrincipal::botonesEnEspanol() {
    QVERIFY(preparaAplicacion(*qApp));
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Sí"));
    QCOMPARE(box.button(QMessageBox::No)->text().remove(QLatin1Char('&')), QStringLiteral("No"));
}

// Two simple peñas on one draw. Deleting the first from the manager tab must rebuild the summary
// count, the results list and the file.
void TstPrincipal::eliminarPenaRehaceLasVistas() {
    TempData dir;
    const QDate martes(2014, 2, 11);
    dir.writeDraws({sorteo(martes, {1, 2, 3, 4, 5}, {1, 2})});
    dir.writePenas({penaSencilla(QStringLiteral("UNO"), QStringLiteral("Todos"), martes,
                                 {{1, 2, 3, 4, 5, 1, 2}}),
                    penaSencilla(QStringLiteral("DOS"), QStringLiteral("Todos"), martes,
                                 {{1, 2, 10, 11, 12, 3, 4}})});
    Ventana v(dir.path(), martes);
    QCOMPARE(v.texto(QStringLiteral("Label9_2")), QStringLiteral("2"));
    auto* resultados = v.find<QTableView>(QStringLiteral("ListView2"));
    // Reads column 8 of the results view and keeps the rows that start with "PEÑA ", which are the
    // peña header lines, in display order.
    auto penasMostradas = [resultados] {
        QStringList out;
        const QAbstractItemModel* m = resultados->model();
        for (int r = 0; r < m->rowCount(); ++r) {
            const QString t = m->index(r, 8).data().toString();
            if (t.startsWith(QStringLiteral("PEÑA "))) {
                out << t.trimmed();
            }
        }
        return out;
    };
    QCOMPARE(penasMostradas(),
             QStringList({QStringLiteral("PEÑA UNO"), QStringLiteral("PEÑA DOS")}));

    // The user picks the first peña on the manager tab and confirms.
    v.w->tabs()->setCurrentIndex(2);
    // The window is shown so the tree view lays out its rows and visualRect gives a real point to
    // click.
    v.w->show();
    auto* lista = v.find<QTreeView>(QStringLiteral("ListView1"));
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                      lista->visualRect(lista->model()->index(0, 0)).center());
    // Queues the Yes answer for the confirmation box that Command3 raises.
    v.fakes.messages.setNextAnswer(MessageAnswer::Yes);
    QTest::mouseClick(v.find<QPushButton>(QStringLiteral("Command3")), Qt::LeftButton);

    QCOMPARE(v.fakes.messages.boxes.last().text,
             QStringLiteral("¿Seguro que quieres eliminar la Peña UNO?"));
    QCOMPARE(v.texto(QStringLiteral("Label9_2")), QStringLiteral("1"));
    QCOMPARE(penasMostradas(), QStringList({QStringLiteral("PEÑA DOS")}));
    QCOMPARE(dir.readPenas().size(), 1);
}

// Each row names a control on the manager tab and its design rectangle, which tw() converts before
// comparing. A height of 0 leaves the height unchecked.
void TstPrincipal::paginasComoElDiseno_data() {
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QRect>("twips");  // left, top, width, height on SSTab1; height 0: any
    QTest::newRow("ListView1") << "ListView1" << QRect(840, 765, 8055, 1575);
    QTest::newRow("Command2") << "Command2" << QRect(1395, 2325, 2145, 345);
    QTest::newRow("Command3") << "Command3" << QRect(4080, 2325, 2145, 345);
    QTest::newRow("Command4") << "Command4" << QRect(6735, 2325, 2145, 345);
    QTest::newRow("Frame4") << "Frame4" << QRect(480, 2805, 4110, 2175);
    QTest::newRow("Frame1") << "Frame1" << QRect(90, 4950, 4905, 2775);
    // The bet lists end where the design's do but start further left, so the widest texts
    // of today's game fit.
    QTest::newRow("List1") << "List1" << QRect(4905, 2820, 3270, 0);
    QTest::newRow("List2") << "List2" << QRect(8205, 2820, 1470, 0);
}

// Shows the manager tab with one multiple peña and compares the named control's position and size,
// measured on SSTab1, with its design values.
void TstPrincipal::paginasComoElDiseno() {
    QFETCH(QString, nombre);
    QFETCH(QRect, twips);
    TempData dir;
    dir.writePenas({penaMultiple(QStringLiteral("M"), QStringLiteral("Todos"), QDate(2014, 1, 7),
                                 205, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 2, 3, 4, 5})});
    Ventana v(dir.path());
    v.w->tabs()->setCurrentIndex(2);
    v.w->show();
    QWidget* pagina = v.w->tabs()->currentWidget();
    // Positions are measured on the tab widget, so this first checks that the page itself starts
    // at kTabPageOrigin.
    QCOMPARE(pagina->mapTo(v.w->tabs(), QPoint(0, 0)), kTabPageOrigin);
    QWidget* c = v.find<QWidget>(nombre);
    QVERIFY(c->isVisible());
    const QRect enPestana(c->mapTo(v.w->tabs(), QPoint(0, 0)), c->size());
    QCOMPARE(enPestana.topLeft(), QPoint(tw(twips.left()), tw(twips.top())));
    QCOMPARE(enPestana.width(), tw(twips.width()));
    if (twips.height() != 0) {
        QCOMPARE(enPestana.height(), tw(twips.height()));
    }
    // Whole on the page, nothing cut by its edges.
    QVERIFY(pagina->rect().contains(QRect(c->mapTo(pagina, QPoint(0, 0)), c->size())));
}

// Two draws, but the peña was created on 2014-02-01 and its bets only match the newer one. The
// summary labels and both charts must show the counters the start-up check wrote to disk.
void TstPrincipal::cifrasDelPanelTrasElArranque() {
    TempData dir;
    const QDate martes(2014, 2, 11);
    dir.writeDraws({sorteo(QDate(2014, 2, 7), {20, 21, 22, 23, 24}, {8, 9}),
                    sorteo(martes, {1, 2, 3, 4, 5}, {1, 2})});
    dir.writePenas({penaSencilla(QStringLiteral("UNO"), QStringLiteral("Todos"), QDate(2014, 2, 1),
                                 {{1, 2, 3, 4, 5, 1, 2}, {1, 2, 10, 11, 12, 3, 4}})});
    Ventana v(dir.path(), martes);
    // The start-up check has just counted the newest draw: one 5 + 2 and one 2 + 0.
    const Pena enDisco = dir.readPenas().first();
    QCOMPARE(enDisco.aciertos[0], qint16(1));
    QCOMPARE(enDisco.aciertos[12], qint16(1));
    // The left panel and the detail show what is on disk.
    QCOMPARE(v.texto(QStringLiteral("Label13")), QStringLiteral("2"));
    QCOMPARE(v.find<GraficoAciertos>(QStringLiteral("MSChart2"))->datos().aciertos, 2);
    QCOMPARE(v.texto(QStringLiteral("Text4")), QStringLiteral("100% de efectividad en premios"));
    QCOMPARE(v.texto(QStringLiteral("Label3_12")), QStringLiteral("1"));
    QCOMPARE(v.texto(QStringLiteral("Label3_0")), QStringLiteral("1"));
    QCOMPARE(v.find<GraficoAciertos>(QStringLiteral("MSChart3"))->datos().aciertos, 2);
}

void TstPrincipal::lineasDePremioEnteras_data() {
    QTest::addColumn<int>("vista");
    QTest::newRow("ListView2") << 0;
    QTest::newRow("Listview4") << 1;
}

// Three names, each with a simple and a multiple peña, over five identical draws. The rows need a
// vertical scroll bar, yet the prize line in the last column must fit without any horizontal
// scrolling.
void TstPrincipal::lineasDePremioEnteras() {
    QFETCH(int, vista);
    TempData dir;
    // Five draws with the same numbers: enough blocks for the views to need their vertical
    // scroll bar, which takes room too.
    const QDate martes(2014, 2, 11);
    QList<Sorteo> sorteos;
    for (const QDate& d :
         {QDate(2014, 1, 28), QDate(2014, 1, 31), QDate(2014, 2, 4), QDate(2014, 2, 7), martes}) {
        // The draw's numbers and stars equal the first simple bet, which gives the "5 + 2
        // estrellas" line expected in ListView2.
        sorteos << sorteo(d, {1, 2, 3, 4, 30}, {7, 8});
    }
    dir.writeDraws(sorteos);
    // 4 + 0 in ten numbers and five stars: "¡¡ Premio !! Hay 1200 apuestas de 2+0".
    QList<Pena> penas;
    for (const char* nombre : {"FAMILIA GARCIA", "LOS DEL BAR", "OFICINA"}) {
        penas << penaSencilla(QString::fromUtf8(nombre), QStringLiteral("Todos"),
                              QDate(2014, 1, 28),
                              {{1, 2, 3, 4, 30, 7, 8}, {1, 2, 40, 41, 42, 7, 9}})
              << penaMultiple(QString::fromUtf8(nombre), QStringLiteral("Todos"),
                              QDate(2014, 1, 28), 205, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                              {1, 2, 3, 4, 5});
    }
    dir.writePenas(penas);
    Ventana v(dir.path(), martes);
    v.w->show();
    // Shows all five draws so that enough blocks are listed to bring up the vertical bar.
    v.w->general()->setNumeroSorteos(5);
    v.w->results()->seleccionaVista(vista);
    QTableView* t = vista == 0 ? v.w->results()->listView2() : v.w->results()->listview4();
    // Lets the view handle its pending layout, so the scroll bar and column widths are settled
    // before they are read.
    QCoreApplication::processEvents();  // the view lays its rows out
    QVERIFY(t->verticalScrollBar()->isVisible());
    const int ultima = t->model()->columnCount() - 1;
    QStringList lineas;
    for (int r = 0; r < t->model()->rowCount(); ++r) {
        lineas << t->model()->index(r, ultima).data().toString();
    }
    QVERIFY(lineas.contains(vista == 0 ? QStringLiteral("¡¡ Premio !! Hay 5 + 2 estrellas.")
                                       : QStringLiteral("¡¡ Premio !! Hay 1200 apuestas de 2+0")));
    // Every line fits its column, and the column lies wholly in sight: no sideways scrolling.
    QVERIFY(static_cast<QAbstractItemView*>(t)->sizeHintForColumn(ultima) <=
            t->columnWidth(ultima));
    QVERIFY(t->columnViewportPosition(ultima) + t->columnWidth(ultima) <= t->viewport()->width());
    QCOMPARE(t->horizontalScrollBar()->maximum(), 0);
}

// Command1_1 and Command1_0 resize Shape2. The window is shown so the clicks are handled and the
// widths are applied.
void TstPrincipal::cajaClaraSigueALaVista() {
    TempData dir;
    Ventana v(dir.path());
    v.w->show();
    QWidget* shape2 = v.find<QWidget>(QStringLiteral("Shape2"));
    QTest::mouseClick(v.boton(QStringLiteral("Command1_1")), Qt::LeftButton);
    QCOMPARE(shape2->width(), tw(8750));
    QTest::mouseClick(v.boton(QStringLiteral("Command1_0")), Qt::LeftButton);
    QCOMPARE(shape2->width(), tw(7550));
}

// Forty draws drive the scale. The window must be active so key presses reach the focused scroll
// bar. Each move must update Text3 and the number of draws in the simple-view listing.
void TstPrincipal::numeroDeSorteosConTecladoYRueda() {
    TempData dir;
    dir.writeDraws(generateDraws(QDate(2013, 9, 3), 40));
    Ventana v(dir.path(), QDate(2014, 1, 20));
    v.w->show();
    QVERIFY(QTest::qWaitForWindowActive(v.w.get()));
    auto* escala = v.find<QScrollBar>(QStringLiteral("HScroll1"));
    auto* text3 = v.find<QLineEdit>(QStringLiteral("Text3"));
    // Reads how many draws the simple model's listing currently holds. The tests expect this to
    // equal the scale value.
    auto sorteosVistos = [&v] {
        return static_cast<int>(v.w->results()->modeloSencillas()->listado()->sorteos.size());
    };
    QVERIFY(escala->focusPolicy() & Qt::TabFocus);
    QVERIFY(escala->focusPolicy() & Qt::ClickFocus);
    escala->setFocus(Qt::TabFocusReason);
    QVERIFY(escala->hasFocus());

    // End and Home jump to the scale's maximum of 40 and its minimum of 1.
    QTest::keyClick(escala, Qt::Key_End);
    QCOMPARE(escala->value(), 40);
    QCOMPARE(text3->text(), QStringLiteral("40"));
    QCOMPARE(sorteosVistos(), 40);
    QTest::keyClick(escala, Qt::Key_Home);
    QCOMPARE(escala->value(), 1);
    QCOMPARE(sorteosVistos(), 1);
    // A page is several draws, not one; Page Down moves on as on any scroll bar.
    QTest::keyClick(escala, Qt::Key_PageDown);
    QVERIFY(escala->pageStep() >= 4);
    QCOMPARE(escala->value(), 1 + escala->pageStep());
    QCOMPARE(sorteosVistos(), escala->value());
    QTest::keyClick(escala, Qt::Key_PageUp);
    QCOMPARE(escala->value(), 1);

    // The wheel moves it too.
    const QPoint centro = escala->rect().center();
    // A wheel step of -120 is one notch away from the user. On a horizontal scroll bar this must
    // raise the value, and Text3 must follow it.
    QWheelEvent rueda(centro, escala->mapToGlobal(centro), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(escala, &rueda);
    QVERIFY(escala->value() > 1);
    QCOMPARE(text3->text(), QString::number(escala->value()));
}

// Each row names either a menu action or a clickable widget, together with the address that the
// error message must quote.
void TstPrincipal::enlaceQueNoSeAbre_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("direccion");
    QTest::newRow("web del programa") << "web" << QString::fromLatin1(direcciones::kWebPrograma);
    QTest::newRow("Label5") << "Label5" << QString::fromLatin1(direcciones::kCorreoSoporte);
    QTest::newRow("Picture1") << "Picture1" << QString::fromLatin1(direcciones::kCorreoSoporte);
}

// With the fake desktop refusing to open anything, one open attempt is still recorded, and a
// single message box must name the address.
void TstPrincipal::enlaceQueNoSeAbre() {
    QFETCH(QString, control);
    QFETCH(QString, direccion);
    TempData dir;
    Ventana v(dir.path());
    v.fakes.desktop.opens = false;
    // Label5 and Picture1 are not actions, so findChild returns null for them and the test clicks
    // the widget instead.
    if (auto* accion = v.w->findChild<QAction*>(control)) {
        accion->trigger();
    } else {
        QTest::mouseClick(v.find<QWidget>(control), Qt::LeftButton);
    }
    QCOMPARE(v.fakes.desktop.opened.size(), 1);
    QCOMPARE(v.fakes.messages.boxes.size(), 1);
    QVERIFY2(v.fakes.messages.boxes[0].text.contains(direccion),
             qPrintable(v.fakes.messages.boxes[0].text));
}

// The "vacio" column is the chart's expected empty text. "Sin peñas" comes when there is no peña,
// "Sin sorteos" when there is a peña but no draw, and an empty string once any draw exists, with
// or without a hit.
void TstPrincipal::graficoDelPanelSinDatos_data() {
    QTest::addColumn<QList<Pena>>("penas");
    QTest::addColumn<QList<Sorteo>>("sorteos");
    QTest::addColumn<QString>("vacio");  // the chart's empty state, empty when it shows data
    const QDate martes(2014, 2, 11);
    const QList<Pena> una = {penaSencilla(QStringLiteral("UNO"), QStringLiteral("Todos"),
                                          QDate(2014, 2, 1), {{1, 2, 3, 4, 5, 1, 2}})};
    QTest::newRow("no peña, no draw") << QList<Pena>{} << QList<Sorteo>{} << "Sin peñas";
    QTest::newRow("a peña, no draw") << una << QList<Sorteo>{} << "Sin sorteos";
    QTest::newRow("a draw without a hit")
        << una << QList<Sorteo>{sorteo(martes, {20, 21, 22, 23, 24}, {8, 9})} << "";
    QTest::newRow("a hit") << una << QList<Sorteo>{sorteo(martes, {1, 2, 22, 23, 24}, {8, 9})}
                           << "";
}

// Loads the row's peñas and draws on 2014-02-11 and reads only the MSChart2 empty text.
void TstPrincipal::graficoDelPanelSinDatos() {
    QFETCH(QList<Pena>, penas);
    QFETCH(QList<Sorteo>, sorteos);
    QFETCH(QString, vacio);
    TempData dir;
    dir.writePenas(penas);
    dir.writeDraws(sorteos);
    Ventana v(dir.path(), QDate(2014, 2, 11));
    QCOMPARE(v.find<GraficoAciertos>(QStringLiteral("MSChart2"))->emptyText(), vacio);
}

// QTEST_MAIN builds the application and runs the test class. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TstPrincipal)
#include "tst_principal.moc"
