// The prize report of the "Sorteos" tab and the rules of the news document.
#include <QtTest>

#include "PaginasOperador.h"
#include "TestSupport.h"
#include "download/Informe.h"
#include "download/Noticias.h"

namespace {

using paginas::fixture;
using paginas::leeFixture;

// Full URL that the draw fixture's document link gives on the default host. Downloads and
// urlinforme() are compared with it.
const QString kDocumentoOperador = QStringLiteral(
    "http://www.loteriasyapuestas.es/documentos/euromillones/2014/acta_euromillones_20140214.pdf");

QByteArray comoWww(const QByteArray& cuerpo) {
    return '"' + paginas::respuestaHttp(cuerpo) + "\"\r\n";
}

// A document view that shows what it is given, or refuses.
class VisorPrueba : public VisorDocumento {
public:
    // Records every path it is asked to show and answers puede, so a test can make showing fail.
    bool muestraDocumento(const QString& ruta) override {
        mostrados << ruta;
        return puede;
    }
    // Counts hide calls.
    void ocultaDocumento() override { ++ocultado; }
    bool puede = true;
    QStringList mostrados;
    int ocultado = 0;
};

// A data folder holding the given archive, opened and scanned, with an Informe that draws on the
// folder's state and the fakes and shows documents through the test view. By default the archive
// holds the one draw the fixtures describe.
struct Carpeta {
    TempData dir;
    FakeServices fakes;
    AppState state;
    VisorPrueba visor;
    std::unique_ptr<Informe> informe;

    explicit Carpeta(const QList<Sorteo>& archivo = {
                         sorteo(QDate(2014, 2, 14), {2, 5, 23, 24, 31}, {3, 5})}) {
        dir.writeDraws(archivo);
        state.abre(dir.path());
        state.escanea();
        informe = std::make_unique<Informe>(state, fakes.services());
        informe->setVisor(&visor);
    }
};

}  // namespace

class TstInforme : public QObject {
    Q_OBJECT
private slots:
    void informeDelUltimoSorteo();
    void bajaElDocumento();
    void avisos_data();
    void avisos();
    void sinLector();
    void sinSorteos();

    void reglasDeNoticias();
    void noticias_data();
    void noticias();
};

// With the saved page and document present, leeinforme(1) fills the heading, the 13 amounts and
// the document URL, and shows the saved file without downloading.
void TstInforme::informeDelUltimoSorteo() {
    Carpeta c;
    c.dir.writeBytes(QStringLiteral("www2.txt"),
                     comoWww(leeFixture(QStringLiteral("sorteo.html"))));
    QFile::copy(fixture(QStringLiteral("documento.pdf")), c.dir.file(QStringLiteral("tov.pdf")));

    // Argument 1 takes the start-up path, which fetches nothing; bajaElDocumento passes 0, and the
    // document is requested.
    c.informe->leeinforme(1);
    QCOMPARE(c.informe->label8(), QStringLiteral("-Informe del Viernes, 14 de febrero del 2014"));
    // Amounts stay as the page wrote them, including "1234,50" without a thousands dot.
    const QStringList importes = {"34.000.000,00", "412.331,75", "60.112,40", "3.722,18", "1234,50",
                                  "92,35",         "55,63",      "21,40",     "13,65",    "12,38",
                                  "9,67",          "7,79",       "3,87"};
    for (int i = 0; i < 13; ++i) {
        QCOMPARE(c.informe->label10(i), importes[i]);
    }
    QCOMPARE(c.informe->urlinforme(), kDocumentoOperador);
    // At start-up the saved document is shown as it is: nothing is fetched.
    QVERIFY(c.fakes.downloader.requested.isEmpty());
    QCOMPARE(c.visor.mostrados, QStringList{c.dir.file(QStringLiteral("tov.pdf"))});
    QVERIFY(c.informe->documentoVisible());
    QVERIFY(c.informe->informevisto());
}

// With argument 0 the document is fetched and replaces an old tov.pdf. When setServidor gave a
// server, the host and port come from it.
void TstInforme::bajaElDocumento() {
    Carpeta c;
    c.dir.writeBytes(QStringLiteral("www2.txt"),
                     comoWww(leeFixture(QStringLiteral("sorteo.html"))));
    // Starts like a PDF, so only a byte-for-byte compare shows that it was replaced.
    c.dir.writeBytes(QStringLiteral("tov.pdf"), "%PDF antiguo");
    c.fakes.downloader.files[QUrl(kDocumentoOperador)] = fixture(QStringLiteral("documento.pdf"));

    c.informe->leeinforme(0);
    QCOMPARE(c.fakes.downloader.requested, QList<QUrl>{QUrl(kDocumentoOperador)});
    QCOMPARE(c.dir.readBytes(QStringLiteral("tov.pdf")),
             leeFixture(QStringLiteral("documento.pdf")));
    QVERIFY(c.informe->documentoVisible());

    // Another server: the same document, fetched from there.
    Carpeta otra;
    otra.dir.writeBytes(QStringLiteral("www2.txt"),
                        comoWww(leeFixture(QStringLiteral("sorteo.html"))));
    // Only the host and port change; the path taken from the page is kept.
    otra.informe->setServidor(Servidor{QStringLiteral("127.0.0.1"), 8080});
    otra.informe->leeinforme(0);
    QCOMPARE(otra.fakes.downloader.requested.size(), 1);
    QCOMPARE(otra.fakes.downloader.requested[0].toString(),
             QStringLiteral("http://127.0.0.1:8080/documentos/euromillones/2014/"
                            "acta_euromillones_20140214.pdf"));
}

// Each row spoils the report in one way. It says whether the report still counts as seen and
// whether the document was requested.
void TstInforme::avisos_data() {
    QTest::addColumn<QByteArray>("pagina");  // www2.txt; empty: none
    QTest::addColumn<QByteArray>("documento");
    QTest::addColumn<bool>("visto");
    QTest::addColumn<bool>("pedido");  // the document was asked for

    const QByteArray pdf = leeFixture(QStringLiteral("documento.pdf"));
    const QByteArray normal = comoWww(leeFixture(QStringLiteral("sorteo.html")));
    QTest::newRow("no saved page") << QByteArray() << pdf << true << false;
    // The page links to a path the report refuses, so nothing is requested, as with no link or
    // another host.
    QTest::newRow("link ending in 1144")
        << comoWww(paginas::paginaSorteo(paginas::importesTipicos(), "/documentos/x/1144")) << pdf
        << true << false;
    QTest::newRow("no link") << comoWww(
                                    paginas::paginaSorteo(paginas::importesTipicos(), QByteArray()))
                             << pdf << true << false;
    QTest::newRow("link to another host")
        << comoWww(paginas::paginaSorteo(paginas::importesTipicos(), "@otro.es/acta.pdf")) << pdf
        << true << false;
    // The answer was an error page, not a PDF: the tab is shown again after the next visit.
    QTest::newRow("not a PDF") << normal << QByteArray("<html>404</html>") << false << true;
    QTest::newRow("no document") << normal << QByteArray() << false << true;
}

// Whatever the row, the unavailable notice shows, the document stays hidden and the view is never
// asked to show anything. Only visto and pedido vary.
void TstInforme::avisos() {
    QFETCH(QByteArray, pagina);
    QFETCH(QByteArray, documento);
    QFETCH(bool, visto);
    QFETCH(bool, pedido);

    Carpeta c;
    if (!pagina.isEmpty()) {
        c.dir.writeBytes(QStringLiteral("www2.txt"), pagina);
    }
    if (!documento.isEmpty()) {
        c.dir.writeBytes(QStringLiteral("tov.pdf"), documento);
    }
    c.informe->leeinforme(0);
    QCOMPARE(c.informe->text1(), QStringLiteral("\r\nATENCIÓN:\r\nLos datos del sorteo aún no "
                                                "están disponibles. Intente más tarde."));
    QVERIFY(!c.informe->documentoVisible());
    QVERIFY(c.visor.mostrados.isEmpty());
    QCOMPARE(c.informe->informevisto(), visto);
    QCOMPARE(!c.fakes.downloader.requested.isEmpty(), pedido);
    // These failures never set sinlector, which is kept for a view that cannot show documents.
    QVERIFY(!c.informe->sinlector());
}

// When the view refuses, the report marks the reader as missing and Text1 shows the install
// notice. From then on a click on Text1 opens the reader's page, even after other text replaces
// the notice.
void TstInforme::sinLector() {
    Carpeta c;
    c.visor.puede = false;
    c.dir.writeBytes(QStringLiteral("www2.txt"),
                     comoWww(leeFixture(QStringLiteral("sorteo.html"))));
    QFile::copy(fixture(QStringLiteral("documento.pdf")), c.dir.file(QStringLiteral("tov.pdf")));

    // Before any failure a click on Text1 does nothing.
    c.informe->pulsaText1();
    // desktop.opened stays empty until the view has refused once.
    QVERIFY(c.fakes.desktop.opened.isEmpty());

    c.informe->leeinforme(1);
    QVERIFY(c.informe->sinlector());
    QVERIFY(!c.informe->documentoVisible());
    QCOMPARE(c.informe->text1(),
             QStringLiteral("\r\nOPCIÓN NO DISPONIBLE\r\n\r\nSu ordenador no tiene instalado Adobe "
                            "Reader para la lectura de archivos PDF.\r\nSi quiere instalarlo y "
                            "disfrutar de esta opción, vaya a la web https://www.pdfreaders.org/"
                            "\r\n(O haga click AQUÍ para instalarlo)\r\n\r\nEs totalmente "
                            "gratuito. Una vez instalado, ejecútelo y acepte el contrato de "
                            "licencia. Después ya podrá utilizar Brindel con esta opción "
                            "activada."));

    // Text1 leads to the reader's page from then on, whatever it shows later.
    c.dir.writeBytes(QStringLiteral("www2.txt"), QByteArray());
    c.informe->leeinforme(1);
    QVERIFY(c.informe->text1().contains(QStringLiteral("ATENCIÓN:")));
    c.informe->pulsaText1();
    QCOMPARE(c.fakes.desktop.opened,
             QList<QUrl>{QUrl(QStringLiteral("https://www.pdfreaders.org/"))});
}

void TstInforme::sinSorteos() {
    // With no draw stored the heading keeps its own caption instead of an 1899 date.
    Carpeta c(QList<Sorteo>{});
    c.informe->leeinforme(1);
    // The amounts stay empty as well.
    QCOMPARE(c.informe->label8(), QStringLiteral("Informe"));
    QCOMPARE(c.informe->label10(0), QString());
}

// The news rules as plain functions. tocaBuscar is never due with newest-draw day 0, and for the
// 14th it is not due on the 16th but is due on the 17th. hayQueAvisar warns for 280 to 301 but not
// for 280 to 300 or 301 to 301. hayDocumento is false for 10 and true for 11.
void TstInforme::reglasDeNoticias() {
    const double ultimo = dia(2014, 2, 14);
    QVERIFY(!noticias::tocaBuscar(0, QDate(2014, 2, 17)));
    QVERIFY(!noticias::tocaBuscar(ultimo, QDate(2014, 2, 16)));
    QVERIFY(noticias::tocaBuscar(ultimo, QDate(2014, 2, 17)));

    QVERIFY(noticias::hayQueAvisar(280, 301));
    QVERIFY(!noticias::hayQueAvisar(280, 300));
    QVERIFY(!noticias::hayQueAvisar(301, 301));

    QVERIFY(!noticias::hayDocumento(10));
    QVERIFY(noticias::hayDocumento(11));
}

// antes and despues are file lengths, so a row controls exactly what the length rules see.
void TstInforme::noticias_data() {
    QTest::addColumn<QDate>("hoy");
    QTest::addColumn<bool>("conPena");
    QTest::addColumn<int>("antes");    // old informe.dat length; -1 none
    QTest::addColumn<int>("despues");  // length served; -1 the download fails
    QTest::addColumn<bool>("pedido");
    QTest::addColumn<bool>("avisa");

    QTest::newRow("new news") << QDate(2014, 2, 17) << true << 280 << 301 << true << true;
    // With no old file, a 400-character download still warns.
    QTest::newRow("first news") << QDate(2014, 2, 17) << true << -1 << 400 << true << true;
    QTest::newRow("300 characters") << QDate(2014, 2, 17) << true << 280 << 300 << true << false;
    QTest::newRow("same length") << QDate(2014, 2, 17) << true << 400 << 400 << true << false;
    // Requested but failed: no warning, and the old file is kept (checked below).
    QTest::newRow("download fails") << QDate(2014, 2, 17) << true << 280 << -1 << true << false;
    // Without a peña nothing is requested, even when the check is due.
    QTest::newRow("no peña") << QDate(2014, 2, 17) << false << 280 << 400 << false << false;
    QTest::newRow("within 3 days") << QDate(2014, 2, 16) << true << 280 << 400 << false << false;
}

// Runs compruebanoticias against a fake downloader that serves a file of the row's length at
// direccion. It then counts the requests and the avisar signals.
void TstInforme::noticias() {
    QFETCH(QDate, hoy);
    QFETCH(bool, conPena);
    QFETCH(int, antes);
    QFETCH(int, despues);
    QFETCH(bool, pedido);
    QFETCH(bool, avisa);

    Carpeta c;
    c.fakes.clock.setToday(hoy);
    if (conPena) {
        c.dir.writePenas({penaSencilla(QStringLiteral("Oficina"), QStringLiteral("Todos"),
                                       QDate(2014, 1, 1), {{1, 2, 3, 4, 5, 1, 2}})});
    }
    if (antes >= 0) {
        // Old and new files differ in content ('a' against 'b'); only their lengths tell the rows
        // apart.
        c.dir.writeBytes(QStringLiteral("informe.dat"), QByteArray(antes, 'a'));
    }
    const QUrl direccion(QStringLiteral("https://brindel.es/noticias/einforme.dat"));
    TempData servidor;
    if (despues >= 0) {
        servidor.writeBytes(QStringLiteral("einforme.dat"), QByteArray(despues, 'b'));
        c.fakes.downloader.files[direccion] = servidor.file(QStringLiteral("einforme.dat"));
    }
    Noticias n(c.state, c.fakes.services());
    QSignalSpy avisos(&n, &Noticias::avisar);
    n.compruebanoticias();

    QCOMPARE(c.fakes.downloader.requested.size(), pedido ? 1 : 0);
    QCOMPARE(avisos.size(), avisa ? 1 : 0);
    // Once due, the file exists (empty at first); a failed download leaves it as it was.
    const bool debida = hoy >= QDate(2014, 2, 17);
    // The file exists once the check is due, or when the row wrote one beforehand.
    QCOMPARE(QFile::exists(c.dir.file(QStringLiteral("informe.dat"))), debida || antes >= 0);
    if (pedido && despues < 0) {
        QCOMPARE(c.dir.readBytes(QStringLiteral("informe.dat")), QByteArray(antes, 'a'));
    }
}

QTEST_GUILESS_MAIN(TstInforme)
#include "tst_informe.moc"
