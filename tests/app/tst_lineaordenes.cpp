#include <QImage>
#include <QProcess>
#include <QtTest>

#include <csignal>
#include <functional>

#include <sys/resource.h>
#include <unistd.h>

#include "TestSupport.h"
#include "data/Fechas.h"

// The program itself, run as a user runs it: paths, messages, lost output, huge files and
// kills during a write.

namespace {

const QDate kMar4(2014, 2, 4), kVie7(2014, 2, 7), kMar11(2014, 2, 11);

struct Resultado {
    bool terminado = false;  // within the time allowed: nothing waited for a click
    QProcess::ExitStatus estado = QProcess::NormalExit;
    int codigo = -1;
    QString errores;
};

Resultado ejecuta(const QStringList& args, const QString& carpeta = {},
                  const std::function<void()>& enElHijo = {}, const QString& salida = {}) {
    QProcess p;
    p.setProgram(QStringLiteral(BRINDEL_PROGRAMA));
    p.setArguments(args);
    if (!carpeta.isEmpty()) {
        p.setWorkingDirectory(carpeta);
    }
    if (enElHijo) {
        p.setChildProcessModifier(enElHijo);
    }
    if (!salida.isEmpty()) {
        p.setStandardOutputFile(salida);
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start();
    Resultado r;
    r.terminado = p.waitForFinished(120000);
    if (!r.terminado) {
        p.kill();
        p.waitForFinished();
    }
    r.estado = p.exitStatus();
    r.codigo = p.exitCode();
    r.errores = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

// A peña that wins 2 + 0 in every draw of sorteosGanadores().
Pena penaGanadora(int i) {
    return penaSencilla(QStringLiteral("P%1").arg(i), QStringLiteral("Todos"), kMar4,
                        {{1, 2, 30, 31, 32, 5, 6}});
}
QList<Sorteo> sorteosGanadores() {
    return {sorteo(kMar4, {1, 2, 40, 41, 42}, {1, 9}), sorteo(kVie7, {1, 2, 43, 44, 45}, {2, 9}),
            sorteo(kMar11, {1, 2, 46, 47, 48}, {3, 9})};
}

}  // namespace

class TstLineaOrdenes : public QObject {
    Q_OBJECT
private slots:
    void rutasDesdeLaCarpetaDeInicio_data();
    void rutasDesdeLaCarpetaDeInicio();
    void capturaSinNadieQuePulse_data();
    void capturaSinNadieQuePulse();
    void salidaPerdida_data();
    void salidaPerdida();
    void ficheroDeSorteosEnorme();
    void muerteDuranteLaEscritura_data();
    void muerteDuranteLaEscritura();
};

void TstLineaOrdenes::rutasDesdeLaCarpetaDeInicio_data() {
    QTest::addColumn<QString>("captura");
    QTest::newRow("into a subfolder") << "capturas/x.png";
    QTest::newRow("beside") << "x.png";
}

void TstLineaOrdenes::rutasDesdeLaCarpetaDeInicio() {
    // Paths on the command line are taken from the folder the program started in, not from
    // the data folder it then works in.
    QFETCH(QString, captura);
    TempData inicio;
    QVERIFY(QDir(inicio.path()).mkdir("capturas"));
    const Resultado r =
        ejecuta({"--datos", "datos", "--captura", captura, "--pestana", "2"}, inicio.path());
    QVERIFY(r.terminado);
    QVERIFY2(r.codigo == 0, qPrintable(r.errores));
    QVERIFY(QFile::exists(inicio.file("datos/numeros.dat")));
    QVERIFY(!QImage(inicio.file(captura)).isNull());
    QVERIFY(!QFile::exists(inicio.file("datos/" + captura)));
}

void TstLineaOrdenes::capturaSinNadieQuePulse_data() {
    QTest::addColumn<QString>("caso");
    QTest::addColumn<QString>("mensaje");
    QTest::newRow("damaged first peña") << "dañada"
                                        << "Error crítico: fichero apuestas.dat corrupto.";
    QTest::newRow("counters cannot be saved")
        << "sin guardar"
        << "No se han podido guardar los aciertos en apuestas.dat.";
    QTest::newRow("read-only peña file") << "solo lectura"
                                         << "No se puede escribir en apuestas.dat";
}

void TstLineaOrdenes::capturaSinNadieQuePulse() {
    // With no one to click, every message goes to standard error and the run ends.
    QFETCH(QString, caso);
    QFETCH(QString, mensaje);
    TempData datos;
    datos.writeDraws(sorteosGanadores());
    Pena primera = penaGanadora(1);
    if (caso == "dañada") {
        primera.apuestas = 30;
    }
    datos.writePenas({primera, penaGanadora(2)});
    if (caso == "sin guardar") {
        // A folder where the rewrite's temporary file must go.
        QVERIFY(QDir(datos.path()).mkpath("apuestas.tmp/dentro"));
    }
    if (caso == "solo lectura") {
        if (::geteuid() == 0) {
            QSKIP("root writes through file permissions");
        }
        QFile::setPermissions(datos.file("apuestas.dat"), QFile::ReadOwner);
    }
    TempData salida;
    const Resultado r = ejecuta({"--datos", datos.path(), "--captura", salida.file("x.png")});
    QVERIFY(r.terminado);
    QCOMPARE(r.codigo, 0);
    QVERIFY2(r.errores.contains(mensaje), qPrintable(r.errores));
    QVERIFY(!QImage(salida.file("x.png")).isNull());
}

void TstLineaOrdenes::salidaPerdida_data() {
    QTest::addColumn<QStringList>("args");
    QTest::newRow("check") << QStringList{"--comprobar", "3"};
    QTest::newRow("version") << QStringList{"--version"};
    QTest::newRow("help") << QStringList{"--help"};
}

void TstLineaOrdenes::salidaPerdida() {
    // Output written to a full disk is a failure: a message and a non-zero status.
    QFETCH(QStringList, args);
    if (!QFile::exists("/dev/full")) {
        QSKIP("no /dev/full here");
    }
    TempData datos;
    datos.writeDraws(sorteosGanadores());
    datos.writePenas({penaGanadora(1)});
    const Resultado r = ejecuta(QStringList{"--datos", datos.path()} + args, {}, {}, "/dev/full");
    QVERIFY(r.terminado);
    QCOMPARE(r.estado, QProcess::NormalExit);
    QVERIFY(r.codigo != 0);
    QVERIFY2(r.errores.contains("No se ha podido escribir"), qPrintable(r.errores));
    QVERIFY2(r.errores.contains("el disco está lleno"), qPrintable(r.errores));
}

void TstLineaOrdenes::ficheroDeSorteosEnorme() {
    // A sparse numeros.dat of 66 GB: the start neither aborts nor reads it all, and says what
    // it left aside.
    TempData datos;
    datos.writeDraws(sorteosGanadores());
    datos.writePenas({penaGanadora(1)});
    if (!QFile::resize(datos.file("numeros.dat"), 66'000'000'000LL)) {
        QSKIP("the file system holds no sparse file this large");
    }
    const QString aviso = "numeros.dat tiene 2999967234 registros más de los 32766";
    const Resultado comprobar = ejecuta({"--datos", datos.path(), "--comprobar", "3"});
    QVERIFY(comprobar.terminado);
    QVERIFY2(comprobar.codigo == 0, qPrintable(comprobar.errores));
    QVERIFY2(comprobar.errores.contains(aviso), qPrintable(comprobar.errores));

    TempData salida;
    const Resultado captura = ejecuta({"--datos", datos.path(), "--captura", salida.file("x.png")});
    QVERIFY(captura.terminado);
    QVERIFY2(captura.codigo == 0, qPrintable(captura.errores));
    QVERIFY2(captura.errores.contains(aviso), qPrintable(captura.errores));
    // Its zero records make the draw list set the archive aside whole, never truncated.
    QVERIFY2(captura.errores.contains("numeros.invalido"), qPrintable(captura.errores));
    QCOMPARE(QFileInfo(datos.file("numeros.invalido")).size(), 66'000'000'000LL);
}

void TstLineaOrdenes::muerteDuranteLaEscritura_data() {
    QTest::addColumn<int>("limite");  // bytes a file may reach before the process is killed
    const int tamano = 300 * Pena::kTamano;
    QTest::newRow("first byte") << 0;
    QTest::newRow("mid-record") << tamano / 2 + 17;
    QTest::newRow("last record") << tamano - Pena::kTamano / 2;
}

void TstLineaOrdenes::muerteDuranteLaEscritura() {
    // Killed inside the write of the counters (SIGXFSZ at a file-size limit): apuestas.dat is
    // wholly as it was, and the next checks count every draw exactly once.
    QFETCH(int, limite);
    TempData datos;
    datos.writeDraws(sorteosGanadores());
    QList<Pena> penas;
    for (int i = 1; i <= 300; ++i) {
        penas << penaGanadora(i);
    }
    datos.writePenas(penas);
    const QByteArray antes = datos.readBytes("apuestas.dat");
    const QStringList args = {"--datos", datos.path(), "--comprobar", "3"};

    const Resultado muerto = ejecuta(args, {}, [limite] {
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit l{};
        getrlimit(RLIMIT_FSIZE, &l);
        l.rlim_cur = static_cast<rlim_t>(limite);
        setrlimit(RLIMIT_FSIZE, &l);
    });
    QVERIFY(muerto.terminado);
    QCOMPARE(muerto.estado, QProcess::CrashExit);
    QCOMPARE(datos.readBytes("apuestas.dat"), antes);

    for (int vez = 0; vez < 2; ++vez) {
        const Resultado r = ejecuta(args);
        QVERIFY2(r.codigo == 0, qPrintable(r.errores));
        const QList<Pena> despues = datos.readPenas();
        QCOMPARE(despues.size(), 300);
        for (const Pena& p : despues) {
            QCOMPARE(p.aciertos[12], qint16(3));
            QCOMPARE(p.fechacontada, fechas::toDia(kMar11));
        }
    }
    QVERIFY(!QFile::exists(datos.file("apuestas.tmp")));
}

QTEST_GUILESS_MAIN(TstLineaOrdenes)
#include "tst_lineaordenes.moc"
