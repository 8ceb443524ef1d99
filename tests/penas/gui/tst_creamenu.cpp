/*
 * Drives the bet-mode chooser (Creamenu) through its widgets, found by object name, and checks
 * what it shows and the mode code it emits. Each test builds a fresh Banco, which shows the menu
 * and records every modoElegido value. Tests advance the mark animation by calling tick() directly
 * instead of waiting for timer1. Choosing Múltiple, then a number option, then a star option
 * yields one code, after which the menu destroys itself, which the QPointer reveals; Sencilla
 * yields 0 at any point. Layout tests compare positions with the design given in twips, and a
 * pixel scan checks the painted contrast of each option.
 */
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include "penas/gui/Creamenu.h"
#include "ui/gui/Fuentes.h"
#include "ui/gui/Twips.h"

namespace {

// Test fixture that owns one shown menu, counts its emissions and keeps the last mode.
struct Banco {
    // QPointer, so it turns null once the menu destroys itself after a choice; the destructor then
    // deletes a null pointer, which does nothing.
    QPointer<Creamenu> menu;
    // Number of modoElegido emissions; the tests expect 0 or 1.
    int elegidos = 0;
    int modoapuesta = -1;  // the last choice handed out

    Banco() {
        menu = new Creamenu;
        // Records every emission; a modoapuesta of -1 means nothing has been emitted yet.
        QObject::connect(menu, &Creamenu::modoElegido, [this](int modo) {
            ++elegidos;
            modoapuesta = modo;
        });
        menu->show();
    }
    ~Banco() { delete menu; }
    // Looks a child up by object name at any depth; a missing name aborts the whole run with
    // qFatal instead of failing later on a null pointer.
    template <class T>
    T* control(const QString& nombre) const {
        T* w = menu->findChild<T*>(nombre);
        if (!w) {
            qFatal("no control %s", qPrintable(nombre));
        }
        return w;
    }
    // Left-clicks at the widget's centre, QTest's default position; a click on a disabled control
    // has no effect, which cincoNumerosNoAdmitenDosEstrellas relies on.
    void pulsa(const QString& nombre) const {
        QTest::mouseClick(control<QWidget>(nombre), Qt::LeftButton);
    }
    // Counts how many of the fourteen marks Label1_0 to Label1_13 are visible; isVisible needs the
    // menu shown, which the constructor does.
    int equisVisibles() const {
        int n = 0;
        for (int i = 0; i < 14; ++i) {
            n += control<QLabel>(QStringLiteral("Label1_%1").arg(i))->isVisible() ? 1 : 0;
        }
        return n;
    }
};

// Relative luminance and contrast ratio as the WCAG define them.
double luminancia(QColor c) {
    // Converts an sRGB channel to linear light: 0..255 is scaled to 0..1, then the piecewise curve
    // is applied.
    auto canal = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * canal(c.red()) + 0.7152 * canal(c.green()) + 0.0722 * canal(c.blue());
}
double contraste(QColor a, QColor b) {
    const double la = luminancia(a), lb = luminancia(b);
    // The ratio runs from 1 for equal colours to 21 for black on white, (1 + 0.05) / (0 + 0.05);
    // the +0.05 keeps it finite for pure black.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast, as painted, between an option's background (its most common colour) and the
// colour furthest from it between columns `desde` and `hasta`: the round mark stands at the
// left, the text after it.
double contraste(QWidget* opcion, int desde, int hasta) {
    // grab() renders the widget to a pixmap, so this measures what is actually painted, style
    // included.
    const QImage img = opcion->grab().toImage();
    QHash<QRgb, int> cuenta;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            ++cuenta[img.pixel(x, y)];
        }
    }
    // Starts at colour 0, whose count reads as 0 when it is absent, so the first counted colour
    // replaces it; on a tie the one met earlier in hash order stays.
    QRgb fondo = 0;
    for (auto it = cuenta.cbegin(); it != cuenta.cend(); ++it) {
        if (it.value() > cuenta.value(fondo)) {
            fondo = it.key();
        }
    }
    // 1 is the lowest possible ratio, so an empty column range returns 1 and fails both
    // thresholds.
    double mejor = 1;
    for (int y = 0; y < img.height(); ++y) {
        // hasta is clamped to the image width, so passing o->width() scans to the right edge.
        for (int x = desde; x < std::min(hasta, img.width()); ++x) {
            mejor = std::max(mejor, contraste(QColor(fondo), QColor(img.pixel(x, y))));
        }
    }
    return mejor;
}

}  // namespace

// Each slot builds its own Banco, so no menu state carries over between tests; each *_data slot
// feeds rows to the slot of the same name.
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
    void comoElDiseno_data();
    void comoElDiseno();
    void opcionesLegibles();
};

void TstCreamenu::ventanaSinBorde() {
    Banco b;
    QVERIFY(b.menu->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(b.menu->windowType(), Qt::Tool);
    QCOMPARE(b.menu->windowTitle(), QStringLiteral("Menú creación"));
    QCOMPARE(b.control<QLabel>("Label2")->text(), QStringLiteral("SELECCIONE UN MODO DE APUESTA:"));
    QCOMPARE(b.control<QCheckBox>("Check1_0")->text(), QStringLiteral("Múltiple"));
    QCOMPARE(b.control<QCheckBox>("Check1_1")->text(), QStringLiteral("Sencilla"));
    // Until Múltiple is checked, the number options and Image1 stay hidden.
    QVERIFY(!b.control<QWidget>("Option1_5")->isVisible());
    QVERIFY(!b.control<QWidget>("Image1")->isVisible());
    // The timer would add a mark every 500 ms; the tests call tick() themselves instead.
    QCOMPARE(b.menu->timer1()->interval(), 500);
}

void TstCreamenu::animacionDeCatorceMarcas() {
    Banco b;
    // The timer runs from construction; the i-th manual tick shows Label1_(i-1), one mark at a
    // time in order.
    QVERIFY(b.menu->timer1()->isActive());
    QCOMPARE(b.equisVisibles(), 0);
    for (int i = 1; i <= 14; ++i) {
        b.menu->tick();
        QCOMPARE(b.equisVisibles(), i);
        QVERIFY(b.control<QLabel>(QStringLiteral("Label1_%1").arg(i - 1))->isVisible());
    }
    // After the fourteenth mark the timer stops itself.
    QVERIFY(!b.menu->timer1()->isActive());
    // A surplus tick leaves the count at 14 rather than going past the last label.
    b.menu->tick();
    QCOMPARE(b.menu->equisvisibles(), 14);
}

void TstCreamenu::eleccionMultiple_data() {
    QTest::addColumn<int>("numeros");
    QTest::addColumn<int>("estrellas");
    QTest::addColumn<int>("modo");
    // In every row the expected code equals 100 + 10 × numbers + stars, e.g. 7 + 3 gives 173 and
    // 10 + 5 gives 205.
    QTest::newRow("7 + 3") << 7 << 3 << 173;
    QTest::newRow("5 + 3") << 5 << 3 << 153;
    QTest::newRow("10 + 5") << 10 << 5 << 205;
    QTest::newRow("6 + 2") << 6 << 2 << 162;
}

void TstCreamenu::eleccionMultiple() {
    QFETCH(int, numeros);
    QFETCH(int, estrellas);
    Banco b;
    // One tick first, so Múltiple is pressed while the animation is under way and must stop it.
    b.menu->tick();
    b.pulsa("Check1_0");
    QVERIFY(!b.menu->timer1()->isActive());
    QVERIFY(b.control<QWidget>("Image1")->isVisible());
    QVERIFY(b.control<QWidget>("Shape2")->isVisible());
    // Option1_k offers k numbers; picking it records k and swaps Shape2 for Shape4.
    b.pulsa(QStringLiteral("Option1_%1").arg(numeros));
    QCOMPARE(b.menu->numeroselegidos(), numeros);
    QVERIFY(!b.control<QWidget>("Shape2")->isVisible());
    QVERIFY(b.control<QWidget>("Shape4")->isVisible());
    // The star options take the places of the first number options.
    auto* dos = b.control<QRadioButton>("Option2_2");
    // Option2_2 takes Option1_5's exact place and Option2_5 takes Option1_8's row, so star option
    // s stands on number option s + 3.
    QCOMPARE(dos->pos(), b.control<QRadioButton>("Option1_5")->pos());
    QCOMPARE(b.control<QRadioButton>("Option2_5")->y(), b.control<QRadioButton>("Option1_8")->y());
    QCOMPARE(b.control<QRadioButton>("Option2_5")->x(), dos->x());
    b.pulsa(QStringLiteral("Option2_%1").arg(estrellas));
    QTEST(b.modoapuesta, "modo");
    // Exactly one emission for the whole sequence.
    QCOMPARE(b.elegidos, 1);
    // QTRY_VERIFY spins the event loop until the menu has destroyed itself, or fails after its
    // timeout.
    QTRY_VERIFY(!b.menu);
}

void TstCreamenu::cincoNumerosNoAdmitenDosEstrellas() {
    Banco b;
    b.pulsa("Check1_0");
    b.pulsa("Option1_5");
    // Five numbers disable the two-star option, so the next click is ignored: no emission, and
    // modoapuesta keeps -1.
    QVERIFY(!b.control<QRadioButton>("Option2_2")->isEnabled());
    b.pulsa("Option2_2");
    QCOMPARE(b.elegidos, 0);
    QCOMPARE(b.modoapuesta, -1);
    b.pulsa("Option2_3");
    // 153 = 100 + 50 + 3, as in eleccionMultiple's row for five numbers and three stars.
    QCOMPARE(b.modoapuesta, 153);
}

void TstCreamenu::sencillaDaCero_data() {
    QTest::addColumn<QStringList>("antes");
    // Each row replays clicks before Sencilla: none, Múltiple on, a number picked, or Múltiple
    // toggled on and off again.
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
    // Sencilla closes the menu with code 0, whatever came before.
    b.pulsa("Check1_1");
    QCOMPARE(b.modoapuesta, 0);
    QCOMPARE(b.elegidos, 1);
    QTRY_VERIFY(!b.menu);
}

void TstCreamenu::quitarMultipleVuelveAlPrincipio() {
    Banco b;
    // Four marks are shown before Múltiple stops the animation.
    for (int i = 0; i < 4; ++i) {
        b.menu->tick();
    }
    b.pulsa("Check1_0");
    b.pulsa("Option1_5");
    b.pulsa("Check1_0");  // cleared
    // Clearing Múltiple hides the number and star stage and restarts timer1.
    QVERIFY(!b.control<QCheckBox>("Check1_0")->isChecked());
    QVERIFY(!b.control<QWidget>("Image1")->isVisible());
    QVERIFY(!b.control<QWidget>("Shape4")->isVisible());
    QVERIFY(!b.control<QWidget>("Option2_3")->isVisible());
    QVERIFY(b.menu->timer1()->isActive());
    // One more tick makes five, so the four earlier marks still count after the reset.
    b.menu->tick();
    QCOMPARE(b.equisVisibles(), 5);

    // Ticking it again offers usable number options, and a new choice works.
    b.pulsa("Check1_0");
    // After the earlier pick, every number option must be shown and enabled again.
    for (int k = 5; k <= 10; ++k) {
        auto* o = b.control<QRadioButton>(QStringLiteral("Option1_%1").arg(k));
        QVERIFY(o->isVisible());
        QVERIFY(o->isEnabled());
    }
    b.pulsa("Option1_8");
    // Eight numbers allow two stars again; 182 follows the same code rule, 100 + 80 + 2.
    QVERIFY(b.control<QRadioButton>("Option2_2")->isEnabled());
    b.pulsa("Option2_2");
    QCOMPARE(b.modoapuesta, 182);
}

void TstCreamenu::comoElDiseno_data() {
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QRect>("twips");  // left, top, width, height; a size of 0 is not checked
    QTest::newRow("Label2") << "Label2" << QRect(3840, 240, 0, 0);
    QTest::newRow("Shape1") << "Shape1" << QRect(4305, 1410, 3060, 480);
    QTest::newRow("Check1_0") << "Check1_0" << QRect(4515, 1455, 0, 0);
    QTest::newRow("Check1_1") << "Check1_1" << QRect(5820, 1455, 0, 0);
    // Tops of Option1_5 to Option1_10, 210 twips apart except for the last step of 195.
    const int tops[6] = {1935, 2145, 2355, 2565, 2775, 2970};
    for (int k = 5; k <= 10; ++k) {
        const QString n = QStringLiteral("Option1_%1").arg(k);
        QTest::newRow(qPrintable(n)) << n << QRect(4350, tops[k - 5], 0, 0);
    }
    QTest::newRow("Shape2") << "Shape2" << QRect(4305, 1890, 1500, 1365);
    for (int s = 2; s <= 5; ++s) {
        const QString n = QStringLiteral("Option2_%1").arg(s);
        // Star options on a fresh menu: s = 2 at top 2205 and s = 5 at 2205 + 630 = 2835.
        // eleccionMultiple shows them moved onto the number rows once numbers are picked.
        QTest::newRow(qPrintable(n)) << n << QRect(5925, 2205 + 210 * (s - 2), 0, 0);
    }
    QTest::newRow("Shape4") << "Shape4" << QRect(4305, 1890, 1500, 915);
    QTest::newRow("Image1") << "Image1" << QRect(360, 1200, 3690, 2130);
}

void TstCreamenu::comoElDiseno() {
    QFETCH(QString, nombre);
    QFETCH(QRect, twips);
    Banco b;
    // tw converts twips to pixels; the menu must have the design's outer size.
    QCOMPARE(b.menu->size(), QSize(tw(7650), tw(3720)));
    QWidget* w = b.control<QWidget>(nombre);
    // mapTo gives the widget's origin in menu coordinates through any nested frames, so the
    // design's absolute left and top are compared.
    QCOMPARE(w->mapTo(b.menu, QPoint(0, 0)), QPoint(tw(twips.left()), tw(twips.top())));
    // QRect(x, y, 0, 0) has an empty size, so rows that give no size skip this check.
    if (!twips.size().isEmpty()) {
        QCOMPARE(w->size(), QSize(tw(twips.width()), tw(twips.height())));
    }
    // Wholly inside the window.
    QVERIFY(b.menu->rect().contains(QRect(w->mapTo(b.menu, QPoint(0, 0)), w->size())));
    // The title font is checked in every data row, though it does not depend on nombre.
    const QFont titulo = b.control<QLabel>("Label2")->font();
    QCOMPARE(titulo.family(), QStringLiteral("Comic Sans MS"));
    QCOMPARE(titulo.pointSizeF(), 14.25);
    QVERIFY(titulo.bold());
}

void TstCreamenu::opcionesLegibles() {
    Banco b;
    // Múltiple is pressed first, so the number options are visible and painted.
    b.pulsa("Check1_0");
    QList<QRadioButton*> opciones;
    for (int k = 5; k <= 10; ++k) {
        opciones << b.control<QRadioButton>(QStringLiteral("Option1_%1").arg(k));
    }
    // Checks each option held in the list when it is called; the list is refilled before the
    // second call.
    auto comprueba = [&opciones] {
        for (QRadioButton* o : opciones) {
            // The round mark as a control (3 : 1), the text as text (4.5 : 1).
            QVERIFY2(contraste(o, 0, 14) >= 3, qPrintable(o->objectName()));
            QVERIFY2(contraste(o, 18, o->width()) >= 4.5, qPrintable(o->objectName()));
        }
    };
    comprueba();
    // Picking six numbers brings up the star options, whose contrast is checked next.
    b.pulsa("Option1_6");
    opciones.clear();
    for (int s = 2; s <= 5; ++s) {
        opciones << b.control<QRadioButton>(QStringLiteral("Option2_%1").arg(s));
    }
    comprueba();
}

QTEST_MAIN(TstCreamenu)
#include "tst_creamenu.moc"
