// `brindel --descargar`: the download without a window, in-process and as the program itself.
#include <QtTest>

#include <QProcess>

#include "OperadorLocal.h"
#include "PaginasOperador.h"
#include "TestSupport.h"
#include "download/DescargarCli.h"

namespace {

using paginas::fixture;
using paginas::leeFixture;

// The newest draw the fixtures describe. With an archive ending on the 4th, the run must add three
// draws, as the "3 sorteos" line asserts, and leave the archive equal to archivoHasta(kUltimo).
const QDate kUltimo(2014, 2, 14);
// Path of the document that the draw page fixture links to. preparaOperador serves it from the
// local operator, and enProceso maps its full URL to a file in the fake downloader.
const QByteArray kDocumento = "/documentos/euromillones/2014/acta_euromillones_20140214.pdf";

// Starts the local operator and loads the search page, the draw page and the document it answers
// with. Every test calls this before reading operador.puerto(), since the port exists only once it
// listens.
void preparaOperador(OperadorLocal& operador) {
    QVERIFY(operador.escucha());
    operador.busqueda.cuerpo = leeFixture(QStringLiteral("busqueda_es.html"));
    operador.sorteo.cuerpo = leeFixture(QStringLiteral("sorteo.html"));
    // Registered under its exact path with status 200 and a PDF content type, so a request for the
    // document is answered like the two pages.
    operador.otras[kDocumento] = {leeFixture(QStringLiteral("documento.pdf")), 200,
                                  OperadorLocal::Modo::Normal, "application/pdf"};
}

// A simple peña with a 2 + 1 on the 14th, and a multiple one of 6 numbers and 2 stars that
// holds 3 + 2 there.
QList<Pena> penas() {
    return {penaSencilla(QStringLiteral("Oficina"), QStringLiteral("Todos"), QDate(2013, 1, 1),
                         {{2, 5, 40, 41, 42, 3, 11}}),
            penaMultiple(QStringLiteral("Familia"), QStringLiteral("Viernes"), QDate(2013, 1, 1),
                         162, {2, 5, 23, 44, 45, 46}, {3, 5})};
}

}  // namespace

class TstDescargar : public QObject {
    Q_OBJECT
private slots:
    void enProceso();
    void enProcesoConError_data();
    void enProcesoConError();
    void elPrograma_data();
    void elPrograma();
};

// Runs the download in this process through ejecutaDescargar, with fake services and the operator
// as server. It then checks the printed report, the archive and the counters of both peñas.
void TstDescargar::enProceso() {
    OperadorLocal operador;
    preparaOperador(operador);
    TempData dir;
    dir.writeDraws(archivoHasta(QDate(2014, 2, 4)));
    dir.writePenas(penas());
    FakeServices fakes;
    // Today is the day after kUltimo. The error test shows that a clock behind the archive fails
    // instead.
    fakes.clock.setToday(kUltimo.addDays(1));
    // In process the document goes through the fake downloader, keyed by the URL built from the
    // operator's port and kDocumento. Its copy lands as tov.pdf, which the "Documento:" line
    // names.
    fakes.downloader.files[QUrl(QStringLiteral("http://127.0.0.1:%1%2")
                                    .arg(operador.puerto())
                                    .arg(QLatin1String(kDocumento)))] =
        QStringLiteral(BRINDEL_FIXTURES "/download/documento.pdf");
    AppState state;
    QVERIFY(state.abre(dir.path()));
    QString salida, errores;
    QTextStream out(&salida), err(&errores);

    // 0 is the success code; enProcesoConError expects 1.
    QCOMPARE(ejecutaDescargar(state, fakes.services(), operador.servidor(), out, err), 0);
    // Splitting on newlines makes each contains() match a whole printed line, not a fragment of
    // one.
    const QStringList lineas = salida.split(QLatin1Char('\n'));
    QVERIFY(lineas.contains(QStringLiteral("TRANSFERENCIA FINALIZADA")));
    QVERIFY(lineas.contains(QStringLiteral("3 sorteos")));
    QVERIFY(lineas.contains(QStringLiteral("-Informe del Viernes, 14 de febrero del 2014")));
    QVERIFY(lineas.contains(
        QStringLiteral("- 1ª Categoría (5 aciertos + 2 estrellas): 34.000.000,00")));
    QVERIFY(
        lineas.contains(QStringLiteral("Documento: %1").arg(dir.file(QStringLiteral("tov.pdf")))));
    QCOMPARE(errores, QString());

    // The archive and the counters of both kinds of peña, as the window would leave them.
    QCOMPARE(dir.readDraws(), archivoHasta(kUltimo));
    const QList<Pena> despues = dir.readPenas();
    QCOMPARE(despues[0].aciertos[11], qint16(1));  // 2 + 1
    QVERIFY(despues[1].aciertos[6] > 0);           // 3 + 2 among the multiple's simple bets
    // The multiple peña's counting mark is moved to the day number of the newest draw counted.
    QCOMPARE(despues[1].fechacontada, dia(2014, 2, 14));
}

// Each row pairs a fake today with the mode of the operator's search answer, and gives the title
// of the single message box the failure must raise.
void TstDescargar::enProcesoConError_data() {
    QTest::addColumn<QDate>("hoy");
    QTest::addColumn<int>("modo");
    QTest::addColumn<QString>("titulo");
    QTest::newRow("answer cut") << kUltimo.addDays(1) << int(OperadorLocal::Modo::CierraPronto)
                                << QStringLiteral("Error crítico");
    // A today earlier than the archive's newest stored draw, while the operator answers normally.
    QTest::newRow("clock behind the archive")
        << QDate(2014, 2, 1) << int(OperadorLocal::Modo::Normal)
        << QStringLiteral("Error de fechas");
}

void TstDescargar::enProcesoConError() {
    QFETCH(QDate, hoy);
    QFETCH(int, modo);
    QFETCH(QString, titulo);
    OperadorLocal operador;
    preparaOperador(operador);
    // Only the search answer takes the row's mode; the draw page and the document stay normal.
    operador.busqueda.modo = OperadorLocal::Modo(modo);
    TempData dir;
    dir.writeDraws(archivoHasta(QDate(2014, 2, 4)));
    FakeServices fakes;
    fakes.clock.setToday(hoy);
    AppState state;
    QVERIFY(state.abre(dir.path()));
    QString salida, errores;
    QTextStream out(&salida), err(&errores);
    // A failed run returns 1. It must also raise exactly one box, print no finish line and leave
    // the archive exactly as it was written.
    QCOMPARE(ejecutaDescargar(state, fakes.services(), operador.servidor(), out, err), 1);
    QCOMPARE(fakes.messages.boxes.size(), 1);
    QCOMPARE(fakes.messages.boxes[0].title, titulo);
    QVERIFY(!salida.contains(QStringLiteral("TRANSFERENCIA FINALIZADA")));
    QCOMPARE(dir.readDraws(), archivoHasta(QDate(2014, 2, 4)));
}

void TstDescargar::elPrograma_data() {
    QTest::addColumn<bool>("porEntorno");  // BRINDEL_SERVIDOR instead of --servidor
    QTest::newRow("--servidor") << false;
    QTest::newRow("BRINDEL_SERVIDOR") << true;
}

// Starts the built program as a child with --datos and --descargar. It points the program at the
// local operator either with --servidor or with the environment variable, as the row says.
void TstDescargar::elPrograma() {
    QFETCH(bool, porEntorno);
    OperadorLocal operador;
    preparaOperador(operador);
    TempData dir;
    // The archive ends on the 11th, so only kUltimo is missing and the output must read "1
    // sorteo".
    dir.writeDraws(archivoHasta(QDate(2014, 2, 11)));

    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString servidor = QStringLiteral("127.0.0.1:%1").arg(operador.puerto());
    QStringList args{QStringLiteral("--datos"), dir.path(), QStringLiteral("--descargar")};
    if (porEntorno) {
        env.insert(QStringLiteral("BRINDEL_SERVIDOR"), servidor);
    } else {
        // Removing the variable in the flag row keeps an inherited value from choosing the server.
        env.remove(QStringLiteral("BRINDEL_SERVIDOR"));
        args << QStringLiteral("--servidor") << servidor;
    }
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(BRINDEL_EXE), args);
    QVERIFY(p.waitForStarted());
    // The operator answers from this process: its events must keep running meanwhile.
    QTRY_VERIFY_WITH_TIMEOUT(p.state() == QProcess::NotRunning, 20000);
    const QString salida = QString::fromUtf8(p.readAllStandardOutput());
    // A crash of the child would give CrashExit, so the exit code is checked only after this.
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
    // Matched from newline to newline, with the singular "sorteo" for a single draw.
    QVERIFY(salida.contains(QStringLiteral("\nTRANSFERENCIA FINALIZADA\n1 sorteo\n")));
    QCOMPARE(dir.readDraws(), archivoHasta(kUltimo));
    // tov.pdf must begin with the PDF signature, which shows that the fetched document was stored.
    QVERIFY(dir.readBytes(QStringLiteral("tov.pdf")).startsWith("%PDF"));
    // Both connections went to the local operator, the document's too.
    QCOMPARE(operador.peticiones.size(), 3);
}

QTEST_GUILESS_MAIN(TstDescargar)
#include "tst_descargar.moc"
