/*
 * Checks the helpers behind the correction boxes, without a GUI. leeCorreccion sorts a typed text
 * into Numero, Vacia, Incompleta or NoNumero and writes its output only for Numero.
 * textoCorreccion formats a value with a decimal comma that reads back unchanged.
 * guardaCorrecciones and leeCorrecciones write and read impresora.ini in a folder given with a
 * trailing slash.
 */
#include <QtTest>

#include "TestSupport.h"
#include "printing/AjustesImpresora.h"

using impresion::Entrada;

// Registers Entrada so it can be used as a QTest data column.
Q_DECLARE_METATYPE(Entrada)

// The printer corrections: the text of their boxes and the settings file that keeps them.
class TstAjustes : public QObject {
    Q_OBJECT
private slots:
    void leeCorreccion_data();
    void leeCorreccion();
    void textoCorreccion_data();
    void textoCorreccion();
    void guardaYLee();
    void ficheroSinValoresValidos();
    void carpetaSinEscritura();
};

void TstAjustes::leeCorreccion_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<Entrada>("entrada");
    QTest::addColumn<double>("valor");
    // Comma and dot are both decimal marks, surrounding spaces are ignored, and a number may start
    // or end with the mark.
    QTest::newRow("coma decimal") << QStringLiteral("12,5") << Entrada::Numero << 12.5;
    QTest::newRow("punto decimal") << QStringLiteral("12.5") << Entrada::Numero << 12.5;
    QTest::newRow("entero") << QStringLiteral("20") << Entrada::Numero << 20.0;
    QTest::newRow("negativo") << QStringLiteral("-3,25") << Entrada::Numero << -3.25;
    QTest::newRow("con espacios") << QStringLiteral(" 7 ") << Entrada::Numero << 7.0;
    QTest::newRow("coma al final") << QStringLiteral("12,") << Entrada::Numero << 12.0;
    QTest::newRow("coma al principio") << QStringLiteral(",5") << Entrada::Numero << 0.5;
    QTest::newRow("vacío") << QString() << Entrada::Vacia << 0.0;
    QTest::newRow("sólo espacios") << QStringLiteral("  ") << Entrada::Vacia << 0.0;
    // A lone sign or mark counts as unfinished typing, not as a wrong number.
    QTest::newRow("signo solo") << QStringLiteral("-") << Entrada::Incompleta << 0.0;
    QTest::newRow("coma sola") << QStringLiteral(",") << Entrada::Incompleta << 0.0;
    QTest::newRow("letras") << QStringLiteral("abc") << Entrada::NoNumero << 0.0;
    QTest::newRow("dos comas") << QStringLiteral("1,2,3") << Entrada::NoNumero << 0.0;
    // Exponents, infinity and a 400-digit value that overflows are all rejected.
    QTest::newRow("exponente") << QStringLiteral("1e5") << Entrada::NoNumero << 0.0;
    QTest::newRow("infinito") << QStringLiteral("inf") << Entrada::NoNumero << 0.0;
    QTest::newRow("desbordado") << QString(400, QLatin1Char('9')) << Entrada::NoNumero << 0.0;
}

void TstAjustes::leeCorreccion() {
    QFETCH(QString, texto);
    QFETCH(Entrada, entrada);
    QFETCH(double, valor);
    // Sentinel: any result other than Numero must leave it untouched.
    double v = -999;
    QCOMPARE(impresion::leeCorreccion(texto, &v), entrada);
    if (entrada == Entrada::Numero) {
        QCOMPARE(v, valor);
    } else {
        QCOMPARE(v, -999.0);  // untouched
    }
}

void TstAjustes::textoCorreccion_data() {
    QTest::addColumn<double>("valor");
    QTest::addColumn<QString>("texto");
    QTest::newRow("0") << 0.0 << QStringLiteral("0");
    QTest::newRow("12,5") << 12.5 << QStringLiteral("12,5");
    QTest::newRow("20") << 20.0 << QStringLiteral("20");
    QTest::newRow("-3,25") << -3.25 << QStringLiteral("-3,25");
    QTest::newRow("1234,5 sin separador de miles") << 1234.5 << QStringLiteral("1234,5");
}

void TstAjustes::textoCorreccion() {
    QFETCH(double, valor);
    QFETCH(QString, texto);
    // Formatted with a decimal comma and no thousands separator, and the text must parse back to
    // the same value: 1234.5 becomes 1234,5 and reads back as 1234.5.
    QCOMPARE(impresion::textoCorreccion(valor), texto);
    double vuelta = 0;
    QCOMPARE(impresion::leeCorreccion(texto, &vuelta), Entrada::Numero);
    QCOMPARE(vuelta, valor);
}

void TstAjustes::guardaYLee() {
    TempData dir;
    // Folders are passed with a trailing slash.
    const QString ruta = dir.path() + QLatin1Char('/');
    // With no file yet, both corrections read as 0.
    QCOMPARE(impresion::leeCorrecciones(ruta), (impresion::Correcciones{0, 0}));
    QVERIFY(impresion::guardaCorrecciones(ruta, {12.5, -3.25}));
    QCOMPARE(impresion::leeCorrecciones(ruta), (impresion::Correcciones{12.5, -3.25}));
    const QString ini = QString::fromUtf8(dir.readBytes(QStringLiteral("impresora.ini")));
    QVERIFY(ini.contains(QLatin1String("[Impresora]")));
    // The file keeps dot decimals under [Impresora], whatever the boxes show.
    QVERIFY(ini.contains(QLatin1String("correccionx=12.5")));
    QVERIFY(ini.contains(QLatin1String("correcciony=-3.25")));
    // A second save overwrites the first.
    QVERIFY(impresion::guardaCorrecciones(ruta, {0, 20}));
    QCOMPARE(impresion::leeCorrecciones(ruta), (impresion::Correcciones{0, 20}));
}

void TstAjustes::ficheroSinValoresValidos() {
    TempData dir;
    dir.writeBytes(QStringLiteral("impresora.ini"),
                   "[Impresora]\ncorreccionx=doce\ncorrecciony=inf\n");
    // Each unreadable value falls back to 0.
    QCOMPARE(impresion::leeCorrecciones(dir.path() + QLatin1Char('/')),
             (impresion::Correcciones{0, 0}));
}

void TstAjustes::carpetaSinEscritura() {
    TempData dir;
    // The folder cannot be created because no is written as a plain file.
    const QString ruta = dir.file(QStringLiteral("no/existe/"));
    dir.writeBytes(QStringLiteral("no"), "un fichero, no una carpeta");
    QString error;
    // The save fails, and its error text names the settings file.
    QVERIFY(!impresion::guardaCorrecciones(ruta, {1, 2}, &error));
    QVERIFY(error.contains(QLatin1String("impresora.ini")));
}

QTEST_GUILESS_MAIN(TstAjustes)
#include "tst_ajustes.moc"
