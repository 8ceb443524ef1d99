#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include "TestSupport.h"
#include "penas/gui/Creamenu.h"
#include "ui/gui/Fuentes.h"

namespace {

struct Banco {
    TempData datos;
    AppState state;
    QPointer<Creamenu> menu;
    int elegidos = 0;

    Banco() {
        state.abre(datos.path());
        state.modoapuesta = -1;
        menu = new Creamenu(state);
        QObject::connect(menu, &Creamenu::modoElegido, [this] { ++elegidos; });
        menu->show();
    }
    ~Banco() { delete menu; }
    template <class T>
    T* control(const QString& nombre) const {
        T* w = menu->findChild<T*>(nombre);
        if (!w) {
            qFatal("no control %s", qPrintable(nombre));
        }
        return w;
    }
    void pulsa(const QString& nombre) const {
        QTest::mouseClick(control<QWidget>(nombre), Qt::LeftButton);
    }
    int equisVisibles() const {
        int n = 0;
        for (int i = 0; i < 14; ++i) {
            n += control<QLabel>(QStringLiteral("Label1_%1").arg(i))->isVisible() ? 1 : 0;
        }
        return n;
    }
};

}  // namespace

class TstCreamenu : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { instalaSustitucionesDeFuentes(); }
    void ventanaSinBorde();
    void animacionDeCatorceMarcas();
    void eleccionMultiple_data();
    void eleccionMultiple();
    void cincoNumerosNoAdmitenDosEstrellas();
    void sencillaDaCero_data();
    void sencillaDaCero();
    void quitarMultipleVuelveAlPrincipio();
};

void TstCreamenu::ventanaSinBorde() {
    Banco b;
    QVERIFY(b.menu->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(b.menu->windowType(), Qt::Tool);
    QCOMPARE(b.menu->windowTitle(), QStringLiteral("Menú creación"));
    QCOMPARE(b.control<QLabel>("Label2")->text(), QStringLiteral("SELECCIONE UN MODO DE APUESTA:"));
    QCOMPARE(b.control<QCheckBox>("Check1_0")->text(), QStringLiteral("Múltiple"));
    QCOMPARE(b.control<QCheckBox>("Check1_1")->text(), QStringLiteral("Sencilla"));
    QVERIFY(!b.control<QWidget>("Option1_5")->isVisible());
    QVERIFY(!b.control<QWidget>("Image1")->isVisible());
    QCOMPARE(b.menu->timer1()->interval(), 500);
}

void TstCreamenu::animacionDeCatorceMarcas() {
    Banco b;
    QVERIFY(b.menu->timer1()->isActive());
    QCOMPARE(b.equisVisibles(), 0);
    for (int i = 1; i <= 14; ++i) {
        b.menu->tick();
        QCOMPARE(b.equisVisibles(), i);
        QVERIFY(b.control<QLabel>(QStringLiteral("Label1_%1").arg(i - 1))->isVisible());
    }
    QVERIFY(!b.menu->timer1()->isActive());
    b.menu->tick();
    QCOMPARE(b.menu->equisvisibles(), 14);
}

void TstCreamenu::eleccionMultiple_data() {
    QTest::addColumn<int>("numeros");
    QTest::addColumn<int>("estrellas");
    QTest::addColumn<int>("modo");
    QTest::newRow("7 + 3") << 7 << 3 << 173;
    QTest::newRow("5 + 3") << 5 << 3 << 153;
    QTest::newRow("10 + 5") << 10 << 5 << 205;
    QTest::newRow("6 + 2") << 6 << 2 << 162;
}

void TstCreamenu::eleccionMultiple() {
    QFETCH(int, numeros);
    QFETCH(int, estrellas);
    Banco b;
    b.menu->tick();
    b.pulsa("Check1_0");
    QVERIFY(!b.menu->timer1()->isActive());
    QVERIFY(b.control<QWidget>("Image1")->isVisible());
    QVERIFY(b.control<QWidget>("Shape2")->isVisible());
    b.pulsa(QStringLiteral("Option1_%1").arg(numeros));
    QCOMPARE(b.menu->numeroselegidos(), numeros);
    QVERIFY(!b.control<QWidget>("Shape2")->isVisible());
    QVERIFY(b.control<QWidget>("Shape4")->isVisible());
    // The star options take the places of the first number options.
    auto* dos = b.control<QRadioButton>("Option2_2");
    QCOMPARE(dos->pos(), b.control<QRadioButton>("Option1_5")->pos());
    QCOMPARE(b.control<QRadioButton>("Option2_5")->y(), b.control<QRadioButton>("Option1_8")->y());
    QCOMPARE(b.control<QRadioButton>("Option2_5")->x(), dos->x());
    b.pulsa(QStringLiteral("Option2_%1").arg(estrellas));
    QTEST(int(b.state.modoapuesta), "modo");
    QCOMPARE(b.elegidos, 1);
    QTRY_VERIFY(!b.menu);
}

void TstCreamenu::cincoNumerosNoAdmitenDosEstrellas() {
    Banco b;
    b.pulsa("Check1_0");
    b.pulsa("Option1_5");
    QVERIFY(!b.control<QRadioButton>("Option2_2")->isEnabled());
    b.pulsa("Option2_2");
    QCOMPARE(b.elegidos, 0);
    QCOMPARE(int(b.state.modoapuesta), -1);
    b.pulsa("Option2_3");
    QCOMPARE(int(b.state.modoapuesta), 153);
}

void TstCreamenu::sencillaDaCero_data() {
    QTest::addColumn<QStringList>("antes");
    QTest::newRow("straight away") << QStringList{};
    QTest::newRow("after Múltiple") << QStringList{"Check1_0"};
    QTest::newRow("after a number choice") << QStringList{"Check1_0", "Option1_7"};
    QTest::newRow("after clearing Múltiple") << QStringList{"Check1_0", "Option1_9", "Check1_0"};
}

void TstCreamenu::sencillaDaCero() {
    QFETCH(QStringList, antes);
    Banco b;
    for (const QString& c : antes) {
        b.pulsa(c);
    }
    b.pulsa("Check1_1");
    QCOMPARE(int(b.state.modoapuesta), 0);
    QCOMPARE(b.elegidos, 1);
    QTRY_VERIFY(!b.menu);
}

void TstCreamenu::quitarMultipleVuelveAlPrincipio() {
    Banco b;
    for (int i = 0; i < 4; ++i) {
        b.menu->tick();
    }
    b.pulsa("Check1_0");
    b.pulsa("Option1_5");
    b.pulsa("Check1_0");  // cleared
    QVERIFY(!b.control<QCheckBox>("Check1_0")->isChecked());
    QVERIFY(!b.control<QWidget>("Image1")->isVisible());
    QVERIFY(!b.control<QWidget>("Shape4")->isVisible());
    QVERIFY(!b.control<QWidget>("Option2_3")->isVisible());
    QVERIFY(b.menu->timer1()->isActive());
    b.menu->tick();
    QCOMPARE(b.equisVisibles(), 5);

    // Ticking it again offers usable number options, and a new choice works.
    b.pulsa("Check1_0");
    for (int k = 5; k <= 10; ++k) {
        auto* o = b.control<QRadioButton>(QStringLiteral("Option1_%1").arg(k));
        QVERIFY(o->isVisible());
        QVERIFY(o->isEnabled());
    }
    b.pulsa("Option1_8");
    QVERIFY(b.control<QRadioButton>("Option2_2")->isEnabled());
    b.pulsa("Option2_2");
    QCOMPARE(int(b.state.modoapuesta), 182);
}

QTEST_MAIN(TstCreamenu)
#include "tst_creamenu.moc"
