/*
 * GUI tests for the Crea window, where a peña is entered bet by bet on a ticket picture and then
 * saved. Banco prepares a temporary data folder with the given peñas and draws and a fake clock,
 * opens the AppState on it, and builds the window over that state. It also counts penaGrabada
 * signals. Tests click box centres from Boleto::rectCasilla, type the name one key at a time, and
 * move the curtain animation by calling tick() directly instead of waiting on the timer. They then
 * check the bet list text and colours, labels, button states, the message boxes the fake services
 * record, and the bytes written to apuestas.dat.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include "TestSupport.h"
#include "data/Fechas.h"
#include "penas/gui/Boleto.h"
#include "penas/gui/Crea.h"
#include "ui/gui/Fuentes.h"
#include "ui/gui/Twips.h"

namespace {

// Default "today" of every Banco; tests that depend on the date pass their own.
const QDate kHoy(2014, 2, 14);

// An editor over a temporary data folder, driven by real clicks on its ticket.
struct Banco {
    TempData datos;
    FakeServices servicios;
    AppState state;
    QPointer<Crea> crea;
    int grabadas = 0;  // penaGrabada signals

    // The clock and the data files are set up and the state opened before Crea is built, since the
    // window is given the state and services when it is constructed.
    explicit Banco(int modo, const QList<Pena>& penas = {}, const QList<Sorteo>& sorteos = {},
                   QDate hoy = kHoy) {
        servicios.clock.setToday(hoy);
        datos.writePenas(penas);
        datos.writeDraws(sorteos);
        state.abre(datos.path());
        crea = new Crea(state, servicios.services(), modo);
        QObject::connect(crea, &Crea::penaGrabada, [this] { ++grabadas; });
        crea->show();
    }
    // `crea` is a QPointer, so if the window was already destroyed it reads null and the delete
    // does nothing.
    ~Banco() { delete crea; }

    template <class T>
    T* control(const QString& nombre) const {
        T* w = crea->findChild<T*>(nombre);
        if (!w) {
            qFatal("no control %s", qPrintable(nombre));
        }
        return w;
    }
    const EditorPena& editor() const { return crea->editor(); }
    void casilla(int i) const {
        QTest::mouseClick(crea->picture1(), Qt::LeftButton, {}, Boleto::rectCasilla(i).center());
    }
    // Numbers are 1-based and boxes 0-based: number 50 is box 49.
    void numero(int k) const { casilla(k - 1); }
    // Stars follow the numbers: star 9 is box kPrimeraEstrella + 8.
    void estrella(int s) const { casilla(EditorPena::kPrimeraEstrella + s - 1); }
    // Six ticks take the curtain from 13 to 263 pixels high, after which the timer has stopped;
    // see the heights checked in apuestaSencillaCompleta.
    void bajaCortina() const {
        for (int t = 0; t < 6; ++t) {
            crea->tick();
        }
    }
    // Marks the numbers, lowers the curtain, then marks the stars. This completes one bet only
    // when the counts match the window's mode.
    void apuesta(const QList<int>& numeros, const QList<int>& estrellas) const {
        for (int n : numeros) {
            numero(n);
        }
        bajaCortina();
        for (int s : estrellas) {
            estrella(s);
        }
    }
    void pulsa(const QString& boton) const {
        QTest::mouseClick(control<QPushButton>(boton), Qt::LeftButton);
    }
    // One key event per character, unlike setText(), so Crea's per-keystroke handling runs:
    // upper-casing and the 20-letter limit.
    void escribe(const QString& texto) const {
        for (QChar c : texto) {
            QTest::sendKeyEvent(QTest::Click, control<QLineEdit>("Text1"), Qt::Key_unknown,
                                QString(c), Qt::NoModifier);
        }
    }
    QString lista() const { return control<QTextEdit>("RichTextBox1")->toPlainText(); }
    // Format of the character at 0-based position `p` of the bet list.
    QTextCharFormat formato(int p) const {
        QTextCursor c(control<QTextEdit>("RichTextBox1")->document());
        // QTextCursor::charFormat() gives the format of the character before the cursor, hence
        // position p + 1 for character p.
        c.setPosition(p + 1);
        return c.charFormat();
    }
    // 13 while the curtain is up, 263 once it has fully fallen.
    int cortina() const { return control<QWidget>("Shape3")->height(); }
    QString label(const QString& nombre) const { return control<QLabel>(nombre)->text(); }
    QList<FakeMessages::Box>& avisos() { return servicios.messages.boxes; }
};

// Collects the first n numbers of bet b with Pena::numero(j, b), j from 1; estrellasDe does the
// same for stars.
QList<int> numerosDe(const Pena& p, int b, int n) {
    QList<int> out;
    for (int j = 1; j <= n; ++j) {
        out << p.numero(j, b);
    }
    return out;
}
QList<int> estrellasDe(const Pena& p, int b, int s) {
    QList<int> out;
    for (int j = 1; j <= s; ++j) {
        out << p.estrella(j, b);
    }
    return out;
}

}  // namespace

class TstCrea : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { instalaSustitucionesDeFuentes(); }
    void ventana();
    void apuestaSencillaCompleta();
    void estrellasDeDosCifras();
    void sextoNumeroNoCuenta();
    void quitarNumeroSubeLaCortina();
    void apuesta25Rechazada();
    void borrarTrasTresApuestas();
    void apuestaMultiple();
    void aleatorioDosVeces_data();
    void aleatorioDosVeces();
    void nombreEnMayusculas_data();
    void nombreEnMayusculas();
    void grabarSinNombre();
    void grabarEnFicheroVacio();
    void diasDeJuego_data();
    void diasDeJuego();
    void guardasDeFecha_data();
    void guardasDeFecha();
    void grabadoFallidoSeAvisa();
    void comoElDiseno_data();
    void comoElDiseno();
    void cifrasDelBoletoLegibles_data();
    void cifrasDelBoletoLegibles();
    void estrellasDelDia_data();
    void estrellasDelDia();
    void relojAtrasadoAntesDeGrabar();
};

// Mode 0 is shown as 5 numbers and 2 stars. At the start the counter is at 1 and Option3 is
// chosen, only Aleatorio is enabled, the curtain is up and the 100 ms timer is idle.
void TstCrea::ventana() {
    Banco b(0);
    QCOMPARE(b.crea->windowTitle(), QStringLiteral("Crear peña nueva..."));
    QCOMPARE(b.label("Label4"), QStringLiteral("INTRODUZCA EL NOMBRE, 5 NÚMEROS Y 2 ESTRELLAS:"));
    QCOMPARE(b.label("Label3"), QStringLiteral("1"));
    QVERIFY(b.control<QRadioButton>("Option3")->isChecked());
    QVERIFY(b.control<QPushButton>("Command3")->isEnabled());
    QVERIFY(!b.control<QPushButton>("Command2")->isEnabled());
    QVERIFY(!b.control<QPushButton>("Command1")->isEnabled());
    QCOMPARE(b.cortina(), 13);
    QVERIFY(b.control<QWidget>("Shape4")->isVisible());
    QVERIFY(b.control<QWidget>("Label6")->isVisible());
    QVERIFY(!b.control<QWidget>("Label5")->isVisible());
    QVERIFY(!b.crea->timer1()->isActive());
    QCOMPARE(b.crea->timer1()->interval(), 100);
}

void TstCrea::apuestaSencillaCompleta() {
    Banco b(0);
    // Marked out of order; the list line shows them sorted.
    for (int n : {50, 3, 25, 7}) {
        b.numero(n);
    }
    QVERIFY(!b.crea->timer1()->isActive());
    b.estrella(9);  // covered: no reaction
    QCOMPARE(b.editor().marcas(), 4);
    b.numero(12);
    QVERIFY(b.crea->timer1()->isActive());

    // Curtain height after each of the six ticks.
    const QList<int> alturas = {43, 73, 103, 163, 223, 263};
    for (int t = 0; t < 6; ++t) {
        // A star click while the curtain moves is still taken as the number phase and adds no
        // mark.
        b.estrella(9);  // judged as the number phase, or the curtain still moving
        QCOMPARE(b.editor().marcas(), 5);
        b.crea->tick();
        QCOMPARE(b.cortina(), alturas[t]);
    }
    QVERIFY(!b.crea->timer1()->isActive());
    QVERIFY(b.control<QWidget>("Label5")->isVisible());
    QCOMPARE(b.label("Label5"), QStringLiteral("MARQUE 2 ESTRELLAS"));
    QVERIFY(!b.control<QWidget>("Shape4")->isVisible());
    QVERIFY(!b.control<QWidget>("Label6")->isVisible());
    b.numero(1);  // numbers are under the curtain
    QCOMPARE(b.editor().marcas(), 5);

    b.estrella(9);
    b.estrella(2);
    // Each number is two characters wide and joined by '-'. The stars "2-9" are followed by three
    // spaces, giving 32 characters; the two-star line in estrellasDeDosCifras is also 32.
    const QString linea = QStringLiteral(" 3- 7-12-25-50 Estrellas: 2-9   ");
    QCOMPARE(linea.size(), 32);
    QCOMPARE(b.lista(), linea);
    // A complete bet advances the counter to 2, clears every mark and raises the curtain again.
    QCOMPARE(b.label("Label3"), QStringLiteral("2"));
    QCOMPARE(numerosDe(b.editor().penanueva(), 1, 5), (QList<int>{3, 7, 12, 25, 50}));
    QCOMPARE(estrellasDe(b.editor().penanueva(), 1, 2), (QList<int>{2, 9}));
    QCOMPARE(b.cortina(), 13);
    QVERIFY(b.control<QWidget>("Shape4")->isVisible());
    QVERIFY(b.control<QPushButton>("Command1")->isEnabled());
    QVERIFY(b.control<QPushButton>("Command2")->isEnabled());
    for (int i = 0; i < EditorPena::kCasillas; ++i) {
        QVERIFY(!b.editor().marcada(i));
    }

    // "Estrellas" red and bold, the six characters after the colon green and bold.
    const int e = linea.indexOf('E');
    // "Estrellas" is the 9 characters from `e`; green covers the six positions after ':'.
    // Characters before "Estrellas" must not be bold, and those past the green run are not
    // checked.
    for (int p = 0; p < linea.size(); ++p) {
        const QTextCharFormat f = b.formato(p);
        const bool rojo = p >= e && p < e + 9;
        const bool verde = p > linea.indexOf(':') && p <= linea.indexOf(':') + 6;
        const QColor esperado = rojo ? QColor(255, 0, 0) : verde ? QColor(0, 192, 0) : QColor();
        if (rojo || verde) {
            QCOMPARE(f.foreground().color(), esperado);
            QCOMPARE(f.fontWeight(), int(QFont::Bold));
        } else if (p < e) {
            QVERIFY(f.fontWeight() != int(QFont::Bold));
        }
    }
}

void TstCrea::estrellasDeDosCifras() {
    Banco b(0);
    b.apuesta({1, 2, 3, 4, 5}, {11, 10});
    // Stars sort numerically, so 10 comes before 11; the extra digits take the room that one-digit
    // stars fill with spaces.
    QCOMPARE(b.lista(), QStringLiteral(" 1- 2- 3- 4- 5 Estrellas: 10-11 "));
}

void TstCrea::sextoNumeroNoCuenta() {
    Banco b(0);
    for (int n : {1, 2, 3, 4, 5}) {
        b.numero(n);
    }
    // A sixth number is ignored with no message box.
    b.numero(6);
    QVERIFY(!b.editor().marcada(5));
    QCOMPARE(b.editor().marcas(), 5);
    QVERIFY(b.avisos().isEmpty());
}

void TstCrea::quitarNumeroSubeLaCortina() {
    Banco b(0);
    for (int n : {1, 2, 3, 4, 5}) {
        b.numero(n);
    }
    // Two ticks into the fall, unmarking number 3 lifts the curtain back to 13, stops the timer
    // and enables Aleatorio again.
    b.crea->tick();
    b.crea->tick();
    b.numero(3);  // taken back while the curtain falls
    QVERIFY(!b.editor().marcada(2));
    QCOMPARE(b.cortina(), 13);
    QVERIFY(!b.crea->timer1()->isActive());
    QVERIFY(b.control<QPushButton>("Command3")->isEnabled());
    // The bet goes on with a new fifth number.
    b.numero(30);
    QVERIFY(b.crea->timer1()->isActive());
    b.bajaCortina();
    b.estrella(1);
    b.estrella(2);
    QCOMPARE(numerosDe(b.editor().penanueva(), 1, 5), (QList<int>{1, 2, 4, 5, 30}));
}

void TstCrea::apuesta25Rechazada() {
    Banco b(0);
    for (int i = 0; i < 24; ++i) {
        // 24 different bets; star pairs cycle through (1,7)..(5,11) with i % 5.
        b.apuesta({1 + i, 26, 27, 28, 29}, {1 + i % 5, 7 + i % 5});
    }
    // The counter shows the number of the next bet, so 24 saved bets read "25".
    QCOMPARE(b.label("Label3"), QStringLiteral("25"));
    // Lines are joined by '\n' with none after the last, so 24 bets split into 24 pieces.
    QCOMPARE(b.lista().split('\n').size(), 24);
    QVERIFY(b.avisos().isEmpty());
    // The 25th bet is refused at its first number with an Information box titled "Error".
    // Aleatorio is refused with the same text, then disabled.
    b.numero(40);
    QVERIFY(!b.editor().marcada(39));
    QCOMPARE(b.avisos().size(), 1);
    QCOMPARE(b.avisos()[0].text, QStringLiteral("Máximo de apuestas sencillas por peña : 24."));
    QCOMPARE(b.avisos()[0].title, QStringLiteral("Error"));
    QCOMPARE(b.avisos()[0].icon, MessageIcon::Information);
    b.pulsa("Command3");
    QCOMPARE(b.avisos().size(), 2);
    QCOMPARE(b.avisos()[1].text, QStringLiteral("Máximo de apuestas sencillas por peña : 24."));
    QCOMPARE(b.editor().marcas(), 0);
    QVERIFY(!b.control<QPushButton>("Command3")->isEnabled());
    // "Borrar" frees a place and gives "Aleatorio" back.
    b.pulsa("Command2");
    QVERIFY(b.control<QPushButton>("Command3")->isEnabled());
    b.numero(40);
    QVERIFY(b.editor().marcada(39));
}

void TstCrea::borrarTrasTresApuestas() {
    Banco b(0);
    b.apuesta({1, 2, 3, 4, 5}, {1, 2});
    b.apuesta({6, 7, 8, 9, 10}, {3, 4});
    b.apuesta({11, 12, 13, 14, 15}, {5, 6});
    const QStringList lineas = b.lista().split('\n');
    QCOMPARE(lineas.size(), 3);
    // Borrar removes the last bet; two remain, so the counter reads 3.
    b.pulsa("Command2");
    QCOMPARE(b.lista(), lineas.mid(0, 2).join('\n'));
    QCOMPARE(b.label("Label3"), QStringLiteral("3"));
    // The colours of the remaining lines are still there.
    QCOMPARE(b.formato(33 + 15).foreground().color(), QColor(255, 0, 0));
    b.pulsa("Command2");
    QCOMPARE(b.lista(), lineas[0]);
    b.pulsa("Command2");
    QCOMPARE(b.lista(), QString());
    QVERIFY(!b.control<QPushButton>("Command2")->isEnabled());
    QVERIFY(!b.control<QPushButton>("Command1")->isEnabled());
    QCOMPARE(b.label("Label3"), QStringLiteral("1"));
    // A new first bet starts without a line feed.
    b.apuesta({20, 21, 22, 23, 24}, {7, 8});
    // After the list is emptied the new line has no leading '\n', and numbers of two digits get no
    // leading space.
    QCOMPARE(b.lista(), QStringLiteral("20-21-22-23-24 Estrellas: 7-8   "));
}

void TstCrea::apuestaMultiple() {
    Banco b(173);
    // Mode 173 is shown as 7 numbers and 3 stars per bet.
    QCOMPARE(b.label("Label4"), QStringLiteral("INTRODUZCA EL NOMBRE, 7 NÚMEROS Y 3 ESTRELLAS:"));
    for (int n : {49, 4, 9, 13, 22, 30}) {
        b.numero(n);
    }
    // Six of seven numbers do not start the curtain; the seventh does.
    QVERIFY(!b.crea->timer1()->isActive());
    b.numero(41);
    b.bajaCortina();
    QCOMPARE(b.label("Label5"), QStringLiteral("MARQUE 3 ESTRELLAS"));
    b.estrella(9);
    b.estrella(2);
    QCOMPARE(b.editor().marcas(), 9);
    b.estrella(5);
    const QString numeros = QStringLiteral(" 4- 9-13-22-30-41-49");
    QCOMPARE(numeros.size(), 20);
    // In this mode the 20-character numbers line is followed by the stars on a line of their own.
    QCOMPARE(b.lista(), numeros + "\n Estrellas: 2-5-9 ");
    QCOMPARE(estrellasDe(b.editor().penanueva(), 1, 3), (QList<int>{2, 5, 9}));
    const int dosPuntos = b.lista().indexOf(':');
    QCOMPARE(b.formato(dosPuntos + 2).foreground().color(), QColor(0, 192, 0));
    QCOMPARE(b.formato(dosPuntos + 6).foreground().color(), QColor(0, 192, 0));

    // Once a multiple bet is complete, further numbers are refused with a message, since only one
    // such combination fits a ticket.
    b.numero(1);
    QVERIFY(!b.editor().marcada(0));
    QCOMPARE(b.avisos().size(), 1);
    QCOMPARE(b.avisos()[0].text,
             QStringLiteral("¡¡ Oficialmente sólo se admite una combinación por boleto cuando "
                            "juegas a múltiples !! "));
    // Borrar removes the multiple bet, emptying the list and resetting the counter to 1.
    b.pulsa("Command2");
    QCOMPARE(b.lista(), QString());
    QCOMPARE(b.label("Label3"), QStringLiteral("1"));
}

void TstCrea::aleatorioDosVeces_data() {
    QTest::addColumn<int>("modo");
    QTest::newRow("simple") << 0;
    QTest::newRow("10 + 5") << 205;
    QTest::newRow("6 + 4") << 164;
}

void TstCrea::aleatorioDosVeces() {
    QFETCH(int, modo);
    Banco b(modo);
    const int n = b.editor().numerosporapuesta();
    const int s = b.editor().estrellasporapuesta();
    // The mark on 7 is discarded: after Aleatorio there are exactly n marks, not n + 1.
    b.numero(7);  // a mark left before the press is replaced
    b.pulsa("Command3");
    QCOMPARE(b.editor().marcas(), n);
    QVERIFY(b.crea->timer1()->isActive());
    // Aleatorio stays disabled while the curtain falls; the second press picks the stars and
    // completes the bet.
    QVERIFY(!b.control<QPushButton>("Command3")->isEnabled());
    b.bajaCortina();
    QVERIFY(b.control<QPushButton>("Command3")->isEnabled());
    b.pulsa("Command3");
    QCOMPARE(b.label("Label3"), QStringLiteral("2"));
    QVERIFY(b.avisos().isEmpty());

    const QList<int> numeros = numerosDe(b.editor().penanueva(), 1, n);
    const QList<int> estrellas = estrellasDe(b.editor().penanueva(), 1, s);
    for (int j = 0; j < n; ++j) {
        QVERIFY(numeros[j] >= 1 && numeros[j] <= 50);
        // Strictly ascending also proves the numbers are distinct; stars are checked the same way
        // within 1..11.
        QVERIFY(j == 0 || numeros[j] > numeros[j - 1]);  // distinct and ascending
    }
    for (int j = 0; j < s; ++j) {
        QVERIFY(estrellas[j] >= 1 && estrellas[j] <= 11);
        QVERIFY(j == 0 || estrellas[j] > estrellas[j - 1]);
    }
    QVERIFY(b.lista().contains(QStringLiteral("Estrellas: ")));
}

void TstCrea::nombreEnMayusculas_data() {
    QTest::addColumn<QString>("escrito");
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<int>("avisos");
    QTest::newRow("ñ") << "peña uno"
                       << "PEÑA UNO" << 0;
    QTest::newRow("accents") << "los de cádiz"
                             << "LOS DE CÁDIZ" << 0;
    // Twenty letters is the longest name taken without a message.
    QTest::newRow("20 letters") << "abcdefghijklmnopqrst"
                                << "ABCDEFGHIJKLMNOPQRST" << 0;
    QTest::newRow("21 letters") << "abcdefghijklmnopqrstu"
                                << "AYYYYYY!!" << 1;
}

void TstCrea::nombreEnMayusculas() {
    QFETCH(QString, escrito);
    QFETCH(int, avisos);
    Banco b(0);
    b.escribe(escrito);
    // QTEST compares with the "nombre" column of the current data row.
    QTEST(b.control<QLineEdit>("Text1")->text(), "nombre");
    QCOMPARE(b.avisos().size(), avisos);
    if (avisos) {
        QCOMPARE(b.avisos()[0].text,
                 QStringLiteral("¡¡¡El nombre no puede tener más de 20 letras!!!"));
        QCOMPARE(b.avisos()[0].title, QStringLiteral("Error"));
        QCOMPARE(b.avisos()[0].icon, MessageIcon::Warning);
    }
}

void TstCrea::grabarSinNombre() {
    Banco b(0);
    b.apuesta({1, 2, 3, 4, 5}, {1, 2});
    // Saving with no name gives a warning and disables Borrar and Aleatorio. A later number click
    // brings a second message and marks nothing, and apuestas.dat stays empty.
    b.pulsa("Command1");
    QCOMPARE(b.avisos().size(), 1);
    QCOMPARE(b.avisos()[0].text, QStringLiteral("¡¡¡No ha escrito el nombre de la peña!!!"));
    QCOMPARE(b.avisos()[0].icon, MessageIcon::Warning);
    QVERIFY(!b.control<QPushButton>("Command2")->isEnabled());
    QVERIFY(!b.control<QPushButton>("Command3")->isEnabled());
    b.numero(9);
    QCOMPARE(b.avisos().size(), 2);
    QCOMPARE(b.avisos()[1].text,
             QStringLiteral("Sólo tienes que poner un nombre. No puedes añadir más números."));
    QVERIFY(!b.editor().marcada(8));
    QCOMPARE(b.datos.readBytes("apuestas.dat").size(), 0);

    // Once a name is typed, the same button saves with no further message.
    b.escribe("uno");
    b.pulsa("Command1");
    QCOMPARE(b.avisos().size(), 2);
    QCOMPARE(b.datos.readPenas().size(), 1);
}

void TstCrea::grabarEnFicheroVacio() {
    Banco b(0);
    b.apuesta({50, 3, 25, 7, 12}, {9, 2});
    b.apuesta({1, 2, 3, 4, 5}, {10, 11});
    // A bet taken back leaves nothing in the record.
    b.apuesta({6, 7, 8, 9, 10}, {3, 4});
    b.pulsa("Command2");
    b.escribe("peña uno");
    b.control<QRadioButton>("Option1")->click();
    b.pulsa("Command1");

    QVERIFY(b.avisos().isEmpty());
    const Pena esperada = penaSencilla("PEÑA UNO", "Martes", kHoy,
                                       {{3, 7, 12, 25, 50, 2, 9}, {1, 2, 3, 4, 5, 10, 11}});
    const QByteArray bytes = b.datos.readBytes("apuestas.dat");
    // The whole record must equal penaSencilla's bytes. The checks below look at fixed offsets:
    // the name padded with spaces to 20 bytes, the day text padded to 15 bytes at 766, and two
    // runs that must be zero.
    QCOMPARE(bytes, esperada.toBytes());
    QCOMPARE(bytes.mid(0, 20), QByteArray("PE\xD1"
                                          "A UNO") +
                                   QByteArray(12, ' '));
    QCOMPARE(bytes.mid(766, 15), QByteArray("Martes") + QByteArray(9, ' '));
    QCOMPARE(bytes.mid(781, 2), QByteArray("\x02\x00", 2));
    QCOMPARE(bytes.mid(740, 26), QByteArray(26, '\0'));
    QCOMPARE(bytes.mid(791, 8), QByteArray(8, '\0'));
    // Saving also updates the open state and emits penaGrabada once.
    QCOMPARE(b.state.numeroPenas(), 1);
    QCOMPARE(b.grabadas, 1);

    // Ready for another peña of the same mode; the day choice stays.
    QCOMPARE(b.control<QLineEdit>("Text1")->text(), QString());
    QCOMPARE(b.lista(), QString());
    QCOMPARE(b.label("Label3"), QStringLiteral("1"));
    QVERIFY(!b.control<QPushButton>("Command1")->isEnabled());
    QVERIFY(b.control<QRadioButton>("Option1")->isChecked());
    b.apuesta({11, 12, 13, 14, 15}, {5, 6});
    b.escribe("dos");
    b.pulsa("Command1");
    QCOMPARE(b.datos.readPenas().size(), 2);
    QCOMPARE(b.datos.readPenas()[1].nombreTexto().trimmed(), QStringLiteral("DOS"));
    QCOMPARE(b.grabadas, 2);
}

void TstCrea::diasDeJuego_data() {
    QTest::addColumn<QString>("opcion");
    QTest::addColumn<QString>("dias");
    QTest::newRow("Sólo martes") << "Option1"
                                 << "Martes";
    QTest::newRow("Sólo viernes") << "Option2"
                                  << "Viernes";
    QTest::newRow("Toda la semana") << "Option3"
                                    << "Todos";
}

void TstCrea::diasDeJuego() {
    QFETCH(QString, opcion);
    // Mode 153 with three stars; the saved record keeps that mode in `apuestas` and the text of
    // the chosen day option.
    Banco b(153);
    b.apuesta({1, 2, 3, 4, 5}, {1, 2, 3});
    b.escribe("x");
    b.control<QRadioButton>(opcion)->click();
    b.pulsa("Command1");
    const QList<Pena> penas = b.datos.readPenas();
    QCOMPARE(penas.size(), 1);
    QTEST(penas[0].diasTexto().trimmed(), "dias");
    QCOMPARE(int(penas[0].apuestas), 153);
    QCOMPARE(estrellasDe(penas[0], 1, 3), (QList<int>{1, 2, 3}));
}

void TstCrea::guardasDeFecha_data() {
    QTest::addColumn<QList<Pena>>("penas");
    QTest::addColumn<QList<Sorteo>>("sorteos");
    QTest::addColumn<QString>("aviso");
    // A peña dated tomorrow, or a draw four days after today, each block the save of a peña dated
    // today.
    const Pena futura = penaSencilla("F", "Todos", kHoy.addDays(1), {{1, 2, 3, 4, 5, 1, 2}});
    const Sorteo posterior = sorteo(kHoy.addDays(4), {1, 2, 3, 4, 5}, {1, 2});
    QTest::newRow("first peña after today")
        << QList<Pena>{futura} << QList<Sorteo>{}
        << "¡¡¡No puede crear una peña con fecha anterior a una ya existente!!!. Borre dicha peña "
           "antes de crear ésta.";
    QTest::newRow("newest draw after today")
        << QList<Pena>{}
        << QList<Sorteo>{sorteo(kHoy.addDays(-3), {1, 2, 3, 4, 5}, {1, 2}), posterior}
        << "Hay sorteos con fecha posterior a la de la peña que intenta crear. Revise la fecha de "
           "su ordenador. ¡No se puede crear una peña con fecha anterior a la del último sorteo!";
}

void TstCrea::guardasDeFecha() {
    QFETCH(QList<Pena>, penas);
    QFETCH(QList<Sorteo>, sorteos);
    Banco b(0, penas, sorteos);
    const QByteArray antes = b.datos.readBytes("apuestas.dat");
    b.apuesta({1, 2, 3, 4, 5}, {1, 2});
    b.escribe("nueva");
    b.pulsa("Command1");
    QCOMPARE(b.avisos().size(), 1);
    QTEST(b.avisos()[0].text, "aviso");
    QCOMPARE(b.avisos()[0].title, QStringLiteral("Error"));
    QCOMPARE(b.avisos()[0].icon, MessageIcon::Warning);
    // A refused save leaves the file byte for byte as it was, emits nothing, and keeps the bet, so
    // the counter still reads 2.
    QCOMPARE(b.datos.readBytes("apuestas.dat"), antes);
    QCOMPARE(b.grabadas, 0);
    QCOMPARE(b.label("Label3"), QStringLiteral("2"));
}

void TstCrea::grabadoFallidoSeAvisa() {
    Banco b(0);
    // A full disk: every write fails.
    QVERIFY(b.state.apuestas.open(QStringLiteral("/dev/full")));
    b.apuesta({1, 2, 3, 4, 5}, {1, 2});
    b.escribe("llena");
    b.pulsa("Command1");
    QCOMPARE(b.avisos().size(), 1);
    QVERIFY(b.avisos()[0].text.startsWith(QStringLiteral("No se ha podido grabar la peña.")));
    QCOMPARE(b.avisos()[0].icon, MessageIcon::Critical);
    QCOMPARE(b.grabadas, 0);
    // Nothing is lost: the bet and the name are still there to try again.
    QCOMPARE(b.lista(), QStringLiteral(" 1- 2- 3- 4- 5 Estrellas: 1-2   "));
    QCOMPARE(b.control<QLineEdit>("Text1")->text(), QStringLiteral("LLENA"));
    QVERIFY(b.control<QPushButton>("Command1")->isEnabled());
}

void TstCrea::comoElDiseno_data() {
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QRect>("twips");
    // Expected geometry in twips, converted to pixels by twRect; the window itself is 8190 by 7785
    // twips.
    QTest::newRow("Picture1") << "Picture1" << QRect(150, 1320, 2280, 6195);
    QTest::newRow("Text1") << "Text1" << QRect(3750, 1335, 3165, 375);
    QTest::newRow("RichTextBox1") << "RichTextBox1" << QRect(3000, 1770, 4590, 2535);
}

void TstCrea::comoElDiseno() {
    QFETCH(QString, nombre);
    QFETCH(QRect, twips);
    Banco b(0);
    QCOMPARE(b.crea->size(), QSize(tw(8190), tw(7785)));
    QWidget* w = b.control<QWidget>(nombre);
    QCOMPARE(QRect(w->mapTo(b.crea, QPoint(0, 0)), w->size()),
             twRect(twips.left(), twips.top(), twips.width(), twips.height()));
    // The fonts keep the design's fractional sizes.
    const QFont titulo = b.control<QLabel>("Label4")->font();
    QCOMPARE(titulo.family(), QStringLiteral("Comic Sans MS"));
    QCOMPARE(titulo.pointSizeF(), 12.75);
    const QFont marque = b.control<QLabel>("Label5")->font();
    QCOMPARE(marque.family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(marque.pointSizeF(), 13.5);
    // Every control lies wholly inside the window.
    for (QWidget* hijo : b.crea->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        QVERIFY2(b.crea->rect().contains(hijo->geometry()), qPrintable(hijo->objectName()));
    }
}

void TstCrea::cifrasDelBoletoLegibles_data() {
    QTest::addColumn<int>("casilla");
    QTest::newRow("number 8") << 7;
    QTest::newRow("number 48") << 47;
    QTest::newRow("star 3") << EditorPena::kPrimeraEstrella + 2;
    QTest::newRow("star 10") << EditorPena::kPrimeraEstrella + 9;
}

void TstCrea::cifrasDelBoletoLegibles() {
    QFETCH(int, casilla);
    Banco b(0);
    // Star boxes stay covered until the numbers are in, so for a star the five numbers are marked
    // and the curtain lowered first.
    if (casilla >= EditorPena::kPrimeraEstrella) {
        // The stars are bare once the numbers of a bet are in and the curtain is down.
        for (int n : {1, 2, 3, 4, 5}) {
            b.numero(n);
        }
        b.bajaCortina();
    }
    const QImage img = b.crea->picture1()->grab().toImage();
    const QRect caja = Boleto::rectCasilla(casilla);
    // Rows of the box's middle that hold dark ink: the height of its digits.
    const QRect dentro(caja.center().x() - 4, caja.top() + 2, 9, caja.height() - 4);
    int arriba = -1, abajo = -1;
    for (int y = dentro.top(); y <= dentro.bottom(); ++y) {
        for (int x = dentro.left(); x <= dentro.right(); ++x) {
            // The first dark pixel marks the row as ink and moves on to the next row; `arriba`
            // keeps the first such row and `abajo` the last.
            if (qGray(img.pixel(x, y)) < 100) {
                arriba = arriba < 0 ? y : arriba;
                abajo = y;
                break;
            }
        }
    }
    QVERIFY2(arriba >= 0, "no digit found");
    // At least 8 pixel rows between the top and bottom ink rows.
    QVERIFY2(abajo - arriba + 1 >= 8,
             qPrintable(QStringLiteral("digits %1 px high").arg(abajo - arriba + 1)));
}

void TstCrea::estrellasDelDia_data() {
    QTest::addColumn<QDate>("hoy");
    QTest::addColumn<int>("estrellas");
    // The middle two rows sit on the days either side of the change from eleven to twelve stars.
    QTest::newRow("2012") << QDate(2012, 5, 4) << 11;
    QTest::newRow("Monday 26/09/2016") << QDate(2016, 9, 26) << 11;
    QTest::newRow("Tuesday 27/09/2016") << QDate(2016, 9, 27) << 12;
    QTest::newRow("2026") << QDate(2026, 3, 6) << 12;
}

void TstCrea::estrellasDelDia() {
    QFETCH(QDate, hoy);
    QFETCH(int, estrellas);
    // The ticket of the clock's day: twelve stars since 27 September 2016, eleven before.
    Banco b(0, {}, {}, hoy);
    QCOMPARE(b.editor().estrellasDelBoleto(), estrellas);
    const int once = EditorPena::kPrimeraEstrella + 10;
    const int doce = EditorPena::kPrimeraEstrella + 11;
    const QRect caja11 = Boleto::rectCasilla(once);
    const QRect caja12 = Boleto::rectCasilla(doce);
    // Star 12 has its place under star 11, inside the ticket and under the stars' cover.
    QCOMPARE(caja12.center().x(), caja11.center().x());
    QVERIFY(caja12.top() > caja11.bottom());
    QVERIFY(b.crea->picture1()->rect().contains(caja12));
    QVERIFY(b.control<QWidget>("Shape4")->geometry().contains(caja12));

    for (int n : {1, 2, 3, 4, 5}) {
        b.numero(n);
    }
    b.bajaCortina();
    // Where star 12 would be the picture shows a star exactly when the game has one.
    const QImage img = b.crea->picture1()->grab().toImage();
    // Counts strongly yellow pixels (red over 200, green over 180, blue under 150); more than 40
    // means a star is drawn in the box.
    auto amarillo = [&img](const QRect& r) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor c = img.pixelColor(x, y);
                n += c.red() > 200 && c.green() > 180 && c.blue() < 150 ? 1 : 0;
            }
        }
        return n;
    };
    QVERIFY(amarillo(caja11) > 40);
    QCOMPARE(amarillo(caja12) > 40, estrellas == 12);

    // Box 12 takes a mark only when the day's ticket has twelve stars: 6 marks then, 5 otherwise.
    b.estrella(12);
    QCOMPARE(b.editor().marcas(), estrellas == 12 ? 6 : 5);
    b.estrella(11);
    if (estrellas == 11) {
        // On an eleven-star day the click on box 12 did nothing, so a second star is still needed.
        b.estrella(10);  // the box of star 12 took nothing
    }
    const QString esperadas = estrellas == 12 ? QStringLiteral("11-12 ") : QStringLiteral("10-11 ");
    QCOMPARE(b.lista(), QStringLiteral(" 1- 2- 3- 4- 5 Estrellas: ") + esperadas);
    b.escribe("doce");
    b.pulsa("Command1");
    QVERIFY(b.avisos().isEmpty());
    const QList<Pena> penas = b.datos.readPenas();
    QCOMPARE(penas.size(), 1);
    QCOMPARE(estrellasDe(penas[0], 1, 2),
             estrellas == 12 ? (QList<int>{11, 12}) : (QList<int>{10, 11}));
    // The saved peña is dated with the fake clock's day, and valida() accepts its stars for that
    // date.
    QCOMPARE(penas[0].fecha, fechas::toDia(hoy));
    QVERIFY(penas[0].valida());
}

void TstCrea::relojAtrasadoAntesDeGrabar() {
    // A bet with star 12 entered on today's ticket, then the clock is put back before the
    // change: saving would write a peña its own date makes invalid.
    Banco b(0, {}, {}, QDate(2026, 3, 6));
    // Star 12 is accepted because the clock's day has twelve stars.
    b.apuesta({1, 2, 3, 4, 5}, {3, 12});
    b.escribe("atras");
    // A day before the change: saving refuses with a warning that names bet 1, writes nothing and
    // emits nothing.
    b.servicios.clock.setToday(QDate(2016, 9, 23));
    b.pulsa("Command1");
    QCOMPARE(b.avisos().size(), 1);
    QCOMPARE(b.avisos()[0].text,
             QStringLiteral("La apuesta 1 lleva la estrella 12, que sólo existe desde el "
                            "27/09/2016. Revise la fecha de su ordenador."));
    QCOMPARE(b.avisos()[0].icon, MessageIcon::Warning);
    QCOMPARE(b.datos.readBytes("apuestas.dat").size(), 0);
    QCOMPARE(b.grabadas, 0);
    // With the clock right again the same peña is saved.
    b.servicios.clock.setToday(QDate(2026, 3, 6));
    b.pulsa("Command1");
    QCOMPARE(b.datos.readPenas().size(), 1);
    QCOMPARE(b.grabadas, 1);
}

QTEST_MAIN(TstCrea)
#include "tst_crea.moc"
