/*
 * Checks the about window and the main window's links against the fake services. Each test builds
 * either a main window over a temporary folder holding one peña, or an Acercade on its own. It
 * presses a control, then reads what the fake desktop was asked to open and which message boxes
 * were shown. Data-driven slots pair each control with its expected caption or tool tip, the
 * address it opens and the window it shows. The failure rows make the fake desktop refuse, so a
 * warning naming the address must appear; the last test checks that activating the main window
 * closes the about and print windows.
 */
#include <QtTest>

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>

#include "TestSupport.h"
#include "penas/gui/GestorTab.h"
#include "printing/gui/Imprimir.h"
#include "ui/VersionSistema.h"
#include "ui/gui/Acercade.h"
#include "ui/gui/Principal.h"

namespace {

// The window is declared last so that it is destroyed first, while the state, folder and fakes it
// points to still exist.
struct Ventana {
    TempData datos;
    FakeServices fakes;
    AppState state;
    std::unique_ptr<Principal> w;

    Ventana() {
        // One simple peña is stored so that the peña list has a first row for the print test to
        // select.
        datos.writePenas({penaSencilla(QStringLiteral("UNA"), QStringLiteral("Todos"),
                                       QDate(2014, 1, 7), {{1, 2, 3, 4, 5, 1, 2}})});
        w = std::make_unique<Principal>(state, fakes.services());
        w->setAlSalir([] {});
        w->carga(datos.path());
        w->show();
    }
    // Clicks a control, or triggers a menu entry, of the main window by its name.
    void pulsa(const QString& nombre) {
        // An action of that name is tried before a widget, because menu entries are actions and
        // are triggered rather than clicked.
        if (auto* a = w->findChild<QAction*>(nombre)) {
            a->trigger();
        } else if (auto* c = w->findChild<QWidget*>(nombre)) {
            QTest::mouseClick(c, Qt::LeftButton);
        } else {
            // A missing name stops the run at once, so a renamed control cannot let a test pass
            // unnoticed.
            qFatal("no control %s", qPrintable(nombre));
        }
    }
};

}  // namespace

// The about box, and the main window's links, its "Acerca de..." entry and the print icon.
class TstAcercade : public QObject {
    Q_OBJECT
private slots:
    void controlesDeLaPrincipal_data();
    void controlesDeLaPrincipal();
    void enlaceQueNoSeAbre_data();
    void enlaceQueNoSeAbre();
    void ventana();
    void enlacesDeLaVentana_data();
    void enlacesDeLaVentana();
    void seCierraAlVolverALaPrincipal();
};

void TstAcercade::controlesDeLaPrincipal_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("texto");  // caption of a menu entry, tool tip of a control
    QTest::addColumn<QString>("abre");   // the address handed to the desktop
    QTest::addColumn<QString>("ventana");
    const QString web = QStringLiteral("https://brindel.es/");
    const QString correo = QStringLiteral("mailto:soporte@brindel.es");
    QTest::newRow("web") << QStringLiteral("web") << QStringLiteral("Web del programa") << web
                         << QString();
    QTest::newRow("acerca") << QStringLiteral("acerca") << QStringLiteral("Acerca de...")
                            << QString() << QStringLiteral("Acercade");
    // Two controls, an image and a label, both open the same mail address.
    QTest::newRow("Picture1") << QStringLiteral("Picture1")
                              << QStringLiteral("Aprieta y envíame un email") << correo
                              << QString();
    QTest::newRow("Label5") << QStringLiteral("Label5")
                            << QStringLiteral("Aprieta y envíame un email") << correo << QString();
}

void TstAcercade::controlesDeLaPrincipal() {
    QFETCH(QString, control);
    QFETCH(QString, texto);
    QFETCH(QString, abre);
    QFETCH(QString, ventana);
    Ventana v;
    // Menu entries are checked by their caption and must be enabled; other controls are checked by
    // their tool tip.
    if (auto* a = v.w->findChild<QAction*>(control)) {
        QCOMPARE(a->text(), texto);
        QVERIFY(a->isEnabled());
    } else {
        QCOMPARE(v.w->findChild<QWidget*>(control)->toolTip(), texto);
    }
    v.pulsa(control);
    // The expected address must be opened exactly once, and nothing is opened when the row shows a
    // window instead.
    QCOMPARE(v.fakes.desktop.opened, abre.isEmpty() ? QList<QUrl>{} : QList<QUrl>{QUrl(abre)});
    if (!ventana.isEmpty()) {
        auto* w = v.w->findChild<QWidget*>(ventana);
        QVERIFY(w);
        QVERIFY(w->isVisible());
        // Not modal: the main window stays usable.
        QCOMPARE(w->windowModality(), Qt::NonModal);
        // A second press shows the same window.
        v.pulsa(control);
        // Only one Acercade child exists after two presses, so the window is reused rather than
        // created again.
        QCOMPARE(v.w->findChildren<Acercade*>().size(), 1);
    }
    // No row shows a message box, because the fake desktop accepts every address by default.
    QVERIFY(v.fakes.messages.boxes.isEmpty());
}

void TstAcercade::enlaceQueNoSeAbre_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("direccion");
    QTest::newRow("web") << QStringLiteral("web") << QStringLiteral("https://brindel.es/");
    // The warning must contain the mail address without its mailto scheme.
    QTest::newRow("Label5") << QStringLiteral("Label5") << QStringLiteral("soporte@brindel.es");
}

void TstAcercade::enlaceQueNoSeAbre() {
    QFETCH(QString, control);
    QFETCH(QString, direccion);
    Ventana v;
    // With the desktop refusing, the press must end in one warning that names the address.
    v.fakes.desktop.opens = false;
    v.pulsa(control);
    QCOMPARE(v.fakes.messages.boxes.size(), 1);
    QVERIFY2(v.fakes.messages.boxes[0].text.contains(direccion),
             qPrintable(v.fakes.messages.boxes[0].text));
    QCOMPARE(v.fakes.messages.boxes[0].icon, MessageIcon::Warning);
}

void TstAcercade::ventana() {
    FakeServices fakes;
    Acercade a(fakes.services());
    QCOMPARE(a.windowTitle(), QStringLiteral("Acerca de Brindel v.1.2.31"));
    // Minimum and maximum are equal to the size, so the window cannot be resized.
    QCOMPARE(a.size(), QSize(399, 200));
    QCOMPARE(a.minimumSize(), a.maximumSize());
    const QString so = a.findChild<QLabel*>(QStringLiteral("Label4"))->text();
    // The expected system line comes from VersionToName(NativeGetVersion()) on the running system,
    // so the check holds on any platform.
    QCOMPARE(so, QStringLiteral("S.O: ") + VersionToName(NativeGetVersion()));
#ifndef Q_OS_WIN
    QVERIFY(!so.contains(QLatin1String("Windows")));
#endif
    QCOMPARE(a.findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("brindel.es"));
    QCOMPARE(a.findChild<QLabel*>(QStringLiteral("Label3"))->text(),
             QStringLiteral("soporte@brindel.es"));
    for (const char* nombre : {"Label2", "Label3", "Label4"}) {
        const QLabel* l = a.findChild<QLabel*>(QLatin1String(nombre));
        // Each label's text must fit its width in the label's own font, and the label must lie
        // inside the window, so that nothing is cut off.
        QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) <= l->width(), nombre);
        QVERIFY2(a.rect().contains(l->geometry()), nombre);
    }
}

void TstAcercade::enlacesDeLaVentana_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("seAbre");
    QTest::addColumn<QString>("direccion");
    QTest::newRow("Label2") << QStringLiteral("Label2") << true
                            << QStringLiteral("https://brindel.es/");
    QTest::newRow("Label3") << QStringLiteral("Label3") << true
                            << QStringLiteral("mailto:soporte@brindel.es");
    QTest::newRow("Label2 sin navegador")
        << QStringLiteral("Label2") << false << QStringLiteral("https://brindel.es/");
    QTest::newRow("Label3 sin correo")
        << QStringLiteral("Label3") << false << QStringLiteral("mailto:soporte@brindel.es");
}

void TstAcercade::enlacesDeLaVentana() {
    QFETCH(QString, label);
    QFETCH(bool, seAbre);
    QFETCH(QString, direccion);
    FakeServices fakes;
    fakes.desktop.opens = seAbre;
    Acercade a(fakes.services());
    a.show();
    // The click lands on the label itself, and its address must reach the desktop whether or not
    // the desktop opens it.
    QTest::mouseClick(a.findChild<QLabel*>(label), Qt::LeftButton);
    QCOMPARE(fakes.desktop.opened, QList<QUrl>{QUrl(direccion)});
    QCOMPARE(fakes.messages.boxes.size(), seAbre ? 0 : 1);
    if (!seAbre) {
        // For a mailto address only the path, the bare mail address, is expected in the warning,
        // so the scheme is stripped before the check; the web address is checked whole.
        const QString sinEsquema = QUrl(direccion).scheme() == QLatin1String("mailto")
                                       ? QUrl(direccion).path()
                                       : direccion;
        QVERIFY(fakes.messages.boxes[0].text.contains(sinEsquema));
    }
}

void TstAcercade::seCierraAlVolverALaPrincipal() {
    Ventana v;
    v.pulsa(QStringLiteral("acerca"));
    QVERIFY(v.w->acercade());
    // The print window too: the peña is chosen and its icon pressed.
    v.w->tabs()->setCurrentIndex(2);
    auto* lista = v.w->findChild<QTreeView*>(QStringLiteral("ListView1"));
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                      lista->visualRect(lista->model()->index(0, 0)).center());
    v.pulsa(QStringLiteral("Image1_3"));
    QVERIFY(v.w->gestor()->ventanaImprimir());
    // QTRY_VERIFY retries until a timeout, so both windows may close after queued events have been
    // processed rather than during activa itself.
    v.w->activa();
    QTRY_VERIFY(!v.w->acercade());
    QTRY_VERIFY(!v.w->gestor()->ventanaImprimir());
}

QTEST_MAIN(TstAcercade)
#include "tst_acercade.moc"
