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
#include "data/Fechas.h"
#include "ui/gui/Arranque.h"
#include "ui/gui/GeneralTab.h"
#include "ui/gui/Principal.h"

namespace {

const QString kBienvenida = QStringLiteral(
    "Bienvenido a Brindel. Vaya a la pestaña 'Gestor de Peñas' y cree una. La peña creada "
    "empezará a almacenar resultados a partir de hoy. Si quieres ver los resultados de la peña "
    "en sorteos anteriores, marque la casilla 'Histórico' de la pestaña 'General'.");

// A main window over a temporary folder, with the test doubles.
struct Ventana {
    FakeServices fakes;
    AppState state;
    std::unique_ptr<Principal> w;
    bool salio = false;

    explicit Ventana(const QString& folder, QDate hoy = QDate(2014, 2, 15)) {
        fakes.clock.setToday(hoy);
        w = std::make_unique<Principal>(state, fakes.services());
        w->setAlSalir([this] { salio = true; });
        w->carga(folder);
    }
    template <class T>
    T* find(const QString& name) const {
        return w->findChild<T*>(name);
    }
    QString texto(const QString& label) const { return find<QLabel>(label)->text(); }
};

}  // namespace

class TstPrincipal : public QObject {
    Q_OBJECT
private slots:
    void primeraVezEnCarpetaVacia();
    void marco();
    void menus();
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
};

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

    QVERIFY(v.fakes.messages.boxes.isEmpty());
    v.w->activa();
    QCOMPARE(v.fakes.messages.boxes.size(), 1);
    QCOMPARE(v.fakes.messages.boxes[0].text, kBienvenida);
    QCOMPARE(v.fakes.messages.boxes[0].title, QStringLiteral("Fichero de peñas vacío"));
    QCOMPARE(v.fakes.messages.boxes[0].icon, MessageIcon::Information);
    v.w->activa();  // only the first activation greets
    QCOMPARE(v.fakes.messages.boxes.size(), 1);
    QCOMPARE(v.w->activaciones(), 2);
}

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
        QVERIFY2(v.w->findChild<QWidget*>(QLatin1String(name)), name);
    }
    QCOMPARE(v.texto(QStringLiteral("Label9_0")),
             QStringLiteral("- Peñas registradas a comprobar:"));
    QCOMPARE(v.texto(QStringLiteral("Label9_1")),
             QStringLiteral("- Última actualización de números ganadores:"));
    QCOMPARE(v.texto(QStringLiteral("Label9_4")), QStringLiteral("- Próximo sorteo:"));
}

void TstPrincipal::menus() {
    TempData dir;
    Ventana v(dir.path());
    struct Entrada {
        const char* name;
        const char* caption;
        bool enabled;
    };
    const Entrada entradas[] = {
        {"Baja", "Bajar Sorteos nuevos", true},
        {"Crearp", "Crear peña nueva", true},
        {"borrpe", "Borrar sorteos almacenados/Reset aciertos peñas", false},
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
        {"salir", "Salir", true},
        {"gene", "Pestaña General", true},
        {"ultimo", "Pestaña Último sorteo", true},
        {"Gestor", "Pestaña Gestor de peñas", true},
        {"esta", "Pestaña Estadísticas", true},
        {"Leer", "Leer mensaje del Jefe", true},
        {"web", "Web del programa", true},
        {"acerca", "Acerca de...", false},
    };
    for (const Entrada& e : entradas) {
        QAction* a = v.w->findChild<QAction*>(QLatin1String(e.name));
        QVERIFY2(a, e.name);
        QCOMPARE(a->text(), QString::fromUtf8(e.caption));
        QCOMPARE(a->isEnabled(), e.enabled);
    }
    const QList<QAction*> top = v.w->menuBar()->actions();
    QCOMPARE(top.size(), 3);
    QCOMPARE(top[0]->text(), QStringLiteral("General"));
    QCOMPARE(top[1]->text(), QStringLiteral("Ver"));
    QCOMPARE(top[2]->text(), QStringLiteral("Ayuda"));

    // "Ver" entries select their tab; the filter entries go back to "General".
    v.w->findChild<QAction*>(QStringLiteral("esta"))->trigger();
    QCOMPARE(v.w->tabs()->currentIndex(), 3);
    v.w->findChild<QAction*>(QStringLiteral("ultimo"))->trigger();
    QCOMPARE(v.w->tabs()->currentIndex(), 1);
    v.w->findChild<QAction*>(QStringLiteral("verprehi"))->trigger();
    QCOMPARE(v.w->tabs()->currentIndex(), 0);
}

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
    escala->setValue(4);
    QCOMPARE(v.find<QLineEdit>(QStringLiteral("Text3"))->text(), QStringLiteral("4"));
    v.w->activa();
    QVERIFY(v.fakes.messages.boxes.isEmpty());  // there is a peña: no welcome
}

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
    v.w->resumen();
    QVERIFY(aviso->isHidden());
    QVERIFY(!v.find<QTimer>(QStringLiteral("Timer2"))->isActive());
}

void TstPrincipal::penasCambiadasAlActivar() {
    TempData dir;
    dir.writeDraws(generateDraws(QDate(2014, 1, 7), 4));
    Ventana v(dir.path());
    v.w->activa();
    QCOMPARE(v.fakes.messages.boxes.size(), 1);  // welcome
    QCOMPARE(v.w->sorteosjugados(), 0);

    // A peña saved by the editor while the window was not active.
    Pena p = penaSencilla(QStringLiteral("NUEVA"), QStringLiteral("Todos"), QDate(2014, 1, 1),
                          {{1, 2, 3, 4, 5, 1, 2}});
    QVERIFY(v.state.apuestas.write(1, p));
    v.state.penascambiadas = true;
    v.w->activa();
    QVERIFY(!v.state.penascambiadas);
    QCOMPARE(v.w->sorteosjugados(), 4);
}

void TstPrincipal::salirCierraLosFicheros() {
    TempData dir;
    Ventana v(dir.path());
    v.w->findChild<QAction*>(QStringLiteral("salir"))->trigger();
    QVERIFY(v.salio);
    QVERIFY(!v.state.apuestas.isOpen());
    QVERIFY(!v.state.numeros.isOpen());
}

void TstPrincipal::cierreDeVentanaComoSalir() {
    TempData dir;
    Ventana v(dir.path());
    v.w->close();
    QVERIFY(v.salio);
    QVERIFY(!v.state.apuestas.isOpen());
}

void TstPrincipal::enlaces() {
    TempData dir;
    Ventana v(dir.path());
    v.w->findChild<QAction*>(QStringLiteral("web"))->trigger();
    QTest::mouseClick(v.find<QLabel>(QStringLiteral("Label5")), Qt::LeftButton);
    QCOMPARE(v.fakes.desktop.opened.size(), 2);
    QCOMPARE(v.fakes.desktop.opened[0].scheme(), QStringLiteral("https"));
    QCOMPARE(v.fakes.desktop.opened[1].scheme(), QStringLiteral("mailto"));
}

void TstPrincipal::ficherosMalos_data() {
    QTest::addColumn<QByteArray>("apuestas");
    QTest::addColumn<QByteArray>("numeros");
    QTest::addColumn<int>("sorteos");
    const QByteArray unSorteo = sorteo(QDate(2014, 2, 14), {1, 2, 3, 4, 5}, {1, 2}).toBytes();
    QTest::newRow("longitud impar") << QByteArray(799 + 100, '\0') << unSorteo + "abc" << 1;
    QTest::newRow("no es un fichero de datos")
        << QByteArray("%PDF-1.4 esto no es una peña").repeated(40)
        << QByteArray("<html>hola</html>").repeated(10) << 7;
}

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
}

void TstPrincipal::botonesEnEspanol() {
    QVERIFY(preparaAplicacion(*qApp));
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Sí"));
    QCOMPARE(box.button(QMessageBox::No)->text().remove(QLatin1Char('&')), QStringLiteral("No"));
}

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
    v.w->show();
    auto* lista = v.find<QTreeView>(QStringLiteral("ListView1"));
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                      lista->visualRect(lista->model()->index(0, 0)).center());
    v.fakes.messages.setNextAnswer(MessageAnswer::Yes);
    QTest::mouseClick(v.find<QPushButton>(QStringLiteral("Command3")), Qt::LeftButton);

    QCOMPARE(v.fakes.messages.boxes.last().text,
             QStringLiteral("¿Seguro que quieres eliminar la Peña UNO?"));
    QCOMPARE(v.texto(QStringLiteral("Label9_2")), QStringLiteral("1"));
    QCOMPARE(penasMostradas(), QStringList({QStringLiteral("PEÑA DOS")}));
    QCOMPARE(dir.readPenas().size(), 1);
}

QTEST_MAIN(TstPrincipal)
#include "tst_principal.moc"
