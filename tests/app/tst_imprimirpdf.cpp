/*
 * Runs the built program as a child process and checks its --imprimir-pdf command line against a
 * temporary data folder that holds one peña. One test checks that a relative output path is
 * resolved against the working directory, not the --datos folder. The data-driven errores test
 * feeds bad argument sets. Each one must end with a positive exit code and the expected text on
 * standard error. It must also leave both the start folder and the data folder without an output
 * file.
 */
#include <QtTest>

#include "TestSupport.h"

namespace {

struct Resultado {
    // Stays -1 after a timeout or a crash, and any check for codigo > 0 fails on -1.
    int codigo = -1;
    QString err;
};

Resultado ejecuta(const QString& carpeta, const QStringList& args) {
    QProcess p;
    p.setWorkingDirectory(carpeta);
    p.start(QStringLiteral(BRINDEL_PROGRAMA), args);
    // After 60 s without finishing, the child is killed and the default result comes back (code
    // -1, no error text).
    if (!p.waitForFinished(60000)) {
        p.kill();
        return {};
    }
    // An abnormal exit maps to -1, so a crash never counts as success or as a clean error.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardError())};
}

}  // namespace

// "brindel --imprimir-pdf N FICHERO": the tickets of a peña as a PDF, without a window.
class TstImprimirPdf : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void ficheroRelativoALaCarpetaDeInicio();
    void errores_data();
    void errores();

private:
    TempData datos_;
};

void TstImprimirPdf::initTestCase() {
    // Only one peña is written, so it is number 1 and peña 2 does not exist.
    datos_.writePenas({penaSencilla(QStringLiteral("UNA"), QStringLiteral("Martes"),
                                    QDate(2014, 1, 7), {{1, 2, 3, 4, 5, 1, 2}})});
}

void TstImprimirPdf::ficheroRelativoALaCarpetaDeInicio() {
    TempData inicio;
    // The output subfolder is made beforehand; the test does not rely on the program to create it.
    QVERIFY(QDir(inicio.path()).mkdir(QStringLiteral("boletos")));
    const Resultado r = ejecuta(
        inicio.path(), {QStringLiteral("--datos"), datos_.path(), QStringLiteral("--imprimir-pdf"),
                        QStringLiteral("1"), QStringLiteral("boletos/una.pdf"),
                        QStringLiteral("--papel"), QStringLiteral("oficial"), QStringLiteral("--x"),
                        QStringLiteral("12,5"), QStringLiteral("--y"), QStringLiteral("20")});
    QCOMPARE(r.codigo, 0);
    // The file must begin with the PDF header "%PDF-".
    QVERIFY(inicio.readBytes(QStringLiteral("boletos/una.pdf")).startsWith("%PDF-"));
    // The relative path must not be resolved inside the data folder.
    QVERIFY(!QFile::exists(datos_.file(QStringLiteral("boletos/una.pdf"))));
}

void TstImprimirPdf::errores_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("mensaje");
    const QString n = QStringLiteral("--imprimir-pdf");
    const QString f = QStringLiteral("salida.pdf");
    QTest::newRow("peña que no existe")
        << QStringList{n, QStringLiteral("2"), f} << QStringLiteral("No existe la peña 2");
    QTest::newRow("número que no es número")
        << QStringList{n, QStringLiteral("uno"), f} << QStringLiteral("--imprimir-pdf necesita");
    QTest::newRow("papel desconocido")
        << QStringList{n, QStringLiteral("1"), f, QStringLiteral("--papel"),
                       QStringLiteral("cartón")}
        << QStringLiteral("--papel necesita");
    QTest::newRow("corrección que no es número")
        << QStringList{n, QStringLiteral("1"), f, QStringLiteral("--x"), QStringLiteral("doce")}
        << QStringLiteral("--x necesita");
    // --papel without --imprimir-pdf must be rejected.
    QTest::newRow("papel sin imprimir")
        << QStringList{QStringLiteral("--papel"), QStringLiteral("normal")}
        << QStringLiteral("--papel, --x y --y sólo valen con --imprimir-pdf");
}

void TstImprimirPdf::errores() {
    QFETCH(QStringList, args);
    QFETCH(QString, mensaje);
    TempData inicio;
    const Resultado r =
        ejecuta(inicio.path(), QStringList{QStringLiteral("--datos"), datos_.path()} + args);
    QVERIFY(r.codigo > 0);
    QVERIFY2(r.err.contains(mensaje), qPrintable(r.err));
    // A fresh start folder must still be empty: a failed run writes nothing there.
    QVERIFY(QDir(inicio.path()).isEmpty());
    QVERIFY(!QFile::exists(datos_.file(QStringLiteral("salida.pdf"))));
}

QTEST_GUILESS_MAIN(TstImprimirPdf)
#include "tst_imprimirpdf.moc"
