// The download sequence against the local operator, its ticks driven by the test.
#include <QtTest>

#include "OperadorLocal.h"
#include "PaginasOperador.h"
#include "TestSupport.h"
#include "checking/Comprobacion.h"
#include "data/Fechas.h"
#include "download/ClienteTcp.h"
#include "download/Descarga.h"
#include "download/Informe.h"
#include "ui/Resumen.h"

namespace {

using paginas::fixture;
using paginas::leeFixture;

// Status texts that espera() compares with label6() for exact equality, and message texts compared
// with the boxes shown, so each must match what Descarga produces character for character.
const QString kBuscando = QStringLiteral("BUSCANDO SORTEOS");
const QString kAnalizando = QStringLiteral("ANALIZANDO DATOS");
const QString kDatosCorruptos = QStringLiteral(
    "¡¡Datos corruptos o inválidos!! Si se repite en otros momentos este mismo error, "
    "posiblemente se ha de actualizar el programa. Pruebe más tarde.");
const QString kTodavia = QStringLiteral("Todavía no hay sorteos nuevos.");
const QString kNoConectado = QStringLiteral(
    "No conectado: Compruebe la conexión a internet. Si es correcta, pruebe más tarde ya que no "
    "es posible conectar con el servidor de ONLAE.");
const QString kTarda =
    QStringLiteral("Problemas con el servidor. Tarda en responder. Pruebe más tarde...");

// kUltimo.addDays(1) is the default "today" for every Banco, so by default the machine's date is
// the day after the newest draw on the example pages.
const QDate kUltimo(2014, 2, 14);  // the newest draw of the example pages
// The Banco constructor registers this path, under the local operator's port, with the fake
// downloader, so the report's document request is answered with documento.pdf.
const QByteArray kDocumento = "/documentos/euromillones/2014/acta_euromillones_20140214.pdf";

// The window's side of a download, recorded; the checking is the real one.
class AnfitrionPrueba : public AnfitrionDescarga {
public:
    // Each host callback appends one entry to llamadas in call order, so a test can compare the
    // whole sequence; only the checking and resumen do real work on the shared state.
    explicit AnfitrionPrueba(AppState& state) : state_(state), comprobacion_(state) {}
    bool noticiasAbiertas() const override { return noticias; }
    void alEmpezar() override { llamadas << QStringLiteral("alEmpezar"); }
    void muestraPestana(int i) override { llamadas << QStringLiteral("pestana %1").arg(i); }
    // Each call uses fresh Controles, Parpadeo and Listado objects; QVERIFY inside this void
    // override only returns from it on failure, which still marks the running test as failed.
    void compruebasencillas(int n) override {
        llamadas << QStringLiteral("compruebasencillas %1").arg(n);
        Controles c;
        Parpadeo p;
        Listado l;
        QVERIFY(comprobacion_.compruebasencillas(n, c, p, l));
    }
    void ponSorteosAVer(int n) override { llamadas << QStringLiteral("sorteosAVer %1").arg(n); }
    void resumen() override {
        llamadas << QStringLiteral("resumen");
        // Rescanning here makes the state reflect whatever the download has written to the data
        // folder before the following callbacks run.
        state_.escanea();
    }
    void listasorteos() override { llamadas << QStringLiteral("listasorteos"); }

    // Read through noticiasAbiertas(); conNoticiasAbiertas sets it to true to check that empieza()
    // then does nothing at all.
    bool noticias = false;
    QStringList llamadas;

private:
    AppState& state_;
    Comprobacion comprobacion_;
};

// A message service that, while a box is open, tries to act on the download again.
class MensajesQueInterrumpen : public MessageService {
public:
    // The action runs while the box counts as open, before the answer is returned, so whatever it
    // calls on the download re-enters it from inside its own message call; the answer is Ok
    // whatever the text.
    MessageAnswer show(const QString& text, const QString&, MessageIcon, MessageButtons) override {
        textos << text;
        if (accion) {
            accion();
        }
        return MessageAnswer::Ok;
    }
    QStringList textos;
    std::function<void()> accion;
};

// A data folder, the local operator and a download wired to them.
struct Banco {
    // Members are built in declaration order, so dir, fakes and state exist before anfitrion and
    // informe take references to them.
    TempData dir;
    FakeServices fakes;
    AppState state;
    OperadorLocal operador;
    AnfitrionPrueba anfitrion{state};
    ClienteQTcp cliente;
    Informe informe{state, fakes.services()};
    std::unique_ptr<Descarga> descarga;
    QList<bool> terminadas;
    QStringList label19;
    QList<int> progresos;

    // Builds a complete download: writes the archive and peñas, sets the fake clock, opens and
    // scans the state, then creates Descarga and points it at the local operator with both pages
    // served from fixtures.
    explicit Banco(const QList<Sorteo>& archivo, const QList<Pena>& penas = {},
                   QDate hoy = kUltimo.addDays(1), MessageService* mensajes = nullptr) {
        dir.writeDraws(archivo);
        dir.writePenas(penas);
        fakes.clock.setToday(hoy);
        Services s = fakes.services();
        // Only the Descarga gets the replacement message service; the Informe keeps the one from
        // fakes.services(), and cajas() reads only FakeMessages.
        if (mensajes) {
            s.messages = mensajes;
        }
        state.abre(dir.path());
        state.escanea();
        descarga = std::make_unique<Descarga>(state, s, &cliente, &informe, &anfitrion);
        // The ticks are the test's: the real timer must not add any.
        descarga->timer1()->setInterval(3600 * 1000);
        // If the operator cannot listen, QVERIFY returns from the constructor early, and the test
        // is already marked as failed.
        QVERIFY(operador.escucha());
        descarga->setServidor(operador.servidor());
        informe.setServidor(operador.servidor());
        // A test may replace either body before empieza(), since the operator serves whatever
        // cuerpo holds when a request arrives.
        operador.busqueda.cuerpo = leeFixture(QStringLiteral("busqueda_es.html"));
        operador.sorteo.cuerpo = leeFixture(QStringLiteral("sorteo.html"));
        // The key is built from the operator's port and kDocumento because Informe fetches the
        // document from the same server it was given with setServidor.
        fakes.downloader.files[QUrl(QStringLiteral("http://127.0.0.1:%1%2")
                                        .arg(operador.puerto())
                                        .arg(QLatin1String(kDocumento)))] =
            fixture(QStringLiteral("documento.pdf"));
        // Each signal is appended to a list, so a test can check the full sequence of values, not
        // just the last one.
        QObject::connect(descarga.get(), &Descarga::terminada,
                         [this](bool ok) { terminadas << ok; });
        QObject::connect(descarga.get(), &Descarga::label19Cambiado,
                         [this](const QString& t) { label19 << t; });
        QObject::connect(descarga.get(), &Descarga::progresoCambiado,
                         [this](int v) { progresos << v; });
    }

    // Waits until the status line reads `texto` (the socket's events need the event loop).
    bool espera(const QString& texto) {
        // qWaitFor runs the event loop while it polls, for up to 5000 ms, so socket data can
        // arrive between checks.
        return QTest::qWaitFor([&] { return descarga->label6() == texto; }, 5000);
    }

    // A whole download: start, both answers, the parse tick and the final tick.
    void completa() {
        // empieza() sends the search request; kBuscando means its answer has arrived; the first
        // tick parses it and requests the draw page; kAnalizando means that answer has arrived;
        // the second tick finishes.
        descarga->empieza();
        QVERIFY(espera(kBuscando));
        descarga->tick();
        QVERIFY(espera(kAnalizando));
        descarga->tick();
    }

    // Texts of the boxes shown through FakeMessages, in the order they were shown.
    QStringList cajas() const {
        QStringList out;
        for (const FakeMessages::Box& b : fakes.messages.boxes) {
            out << b.text;
        }
        return out;
    }
};

}  // namespace

// Each *_data slot supplies the rows for the slot of the same name; QtTest runs the test slot once
// per row.
class TstDescarga : public QObject {
    Q_OBJECT
private slots:
    void peticion();
    void sorteosNuevos_data();
    void sorteosNuevos();
    void doceNuevos();
    void nadaNuevo_data();
    void nadaNuevo();
    void servidorQueNoResponde_data();
    void servidorQueNoResponde();
    void respuestasMalas_data();
    void respuestasMalas();
    void respuestaDemasiadoGrande();
    void fechaAnterior();
    void conNoticiasAbiertas();
    void sinEnlaceSeCompruebaIgual();
    void segundaDescarga();
    void ticksDuranteUnMensaje();
};

void TstDescarga::peticion() {
    // The given day becomes endDate in day/month/year form; startDate here is 50 days earlier and
    // falls in the previous year.
    const QByteArray ruta = Descarga::rutaBusqueda(QDate(2012, 1, 3));
    QCOMPARE(ruta, QByteArray("/es/buscador?startDate=14/11/2011&gameId=02&type=search&endDate="
                              "03/01/2012"));
    // The request must match byte for byte, including the CRLF after each header and the empty
    // line that ends it.
    QCOMPARE(Descarga::peticion(ruta),
             QByteArray("GET /es/buscador?startDate=14/11/2011&gameId=02&type=search&endDate="
                        "03/01/2012 HTTP/1.1\r\n"
                        "Accept: text/css, */*\r\n"
                        "Referer: http://loteriasyapuestas.es//es/buscador?startDate=14/11/2011&"
                        "gameId=02&type=search&endDate=03/01/2012\r\n"
                        "Accept-Language: es-ES\r\n"
                        "User-Agent: Mozilla/5.0 (Windows NT 6.1; WOW64; Trident/7.0; rv:11.0) "
                        "like Gecko\r\n"
                        "Host: www.loteriasyapuestas.es\r\n"
                        "DNT: 1\r\n"
                        "Connection: Keep-Alive\r\n"
                        "\r\n"));
}

void TstDescarga::sorteosNuevos_data() {
    QTest::addColumn<QDate>("ultimoGuardado");
    QTest::addColumn<int>("nuevos");
    QTest::addColumn<QStringList>("cuentas");
    // cuentas is the expected label19 sequence: an empty text first, then one count for each added
    // draw, so its length is nuevos + 1.
    QTest::newRow("one") << QDate(2014, 2, 11) << 1 << QStringList{"", "1 sorteo"};
    QTest::newRow("three") << QDate(2014, 2, 4) << 3
                           << QStringList{"", "1 sorteo", "2 sorteos", "3 sorteos"};
}

void TstDescarga::sorteosNuevos() {
    QFETCH(QDate, ultimoGuardado);
    QFETCH(int, nuevos);
    QFETCH(QStringList, cuentas);

    // A peña whose bet holds two numbers of the 14 February draw (2 5 23 24 31 / 3 5).
    const Pena pena = penaSencilla(QStringLiteral("Oficina"), QStringLiteral("Todos"),
                                   QDate(2013, 1, 1), {{2, 5, 40, 41, 42, 10, 11}});
    // The archive stops nuevos draws short of kUltimo, so exactly those draws are new on the
    // example page.
    const QList<Sorteo> antes = archivoHasta(ultimoGuardado);
    Banco b(antes, {pena});
    b.completa();

    QCOMPARE(b.descarga->label6(), QStringLiteral("TRANSFERENCIA FINALIZADA"));
    QCOMPARE(b.terminadas, QList<bool>{true});
    QVERIFY(!b.descarga->enCurso());
    QCOMPARE(b.descarga->progreso(), 0);
    // The same progress sequence is expected for one and for three new draws, ending at 0 after
    // the final tick.
    QCOMPARE(b.progresos, (QList<int>{1, 2, 2, 3, 4, 0}));
    QCOMPARE(b.label19, cuentas);
    QVERIFY(b.cajas().isEmpty());

    // The archive grew by the new draws, in date order, after the old ones.
    const QList<Sorteo> despues = b.dir.readDraws();
    // The old draws must stay unchanged at the front, and the new ones must equal the tail of the
    // full archive, in the same order.
    QCOMPARE(despues.size(), antes.size() + nuevos);
    QCOMPARE(despues.mid(0, antes.size()), antes);
    QCOMPARE(despues.mid(antes.size()), archivoHasta(kUltimo).mid(antes.size()));

    // The checking ran for the new draws and counted the 2 + 0 prize once.
    QCOMPARE(b.anfitrion.llamadas, (QStringList{"alEmpezar", "pestana 0", "resumen",
                                                QStringLiteral("compruebasencillas %1").arg(nuevos),
                                                QStringLiteral("sorteosAVer %1").arg(nuevos),
                                                "resumen", "listasorteos", "pestana 0"}));
    QCOMPARE(b.dir.readPenas()[0].aciertos[12], qint16(1));

    // Both requests as sent, and both answers saved as one quoted item.
    QCOMPARE(b.operador.peticiones.size(), 2);
    // The first request's end date is the day after kUltimo, which is the fake clock's "today"
    // here.
    QCOMPARE(b.operador.peticiones[0],
             Descarga::peticion(Descarga::rutaBusqueda(kUltimo.addDays(1))));
    // The draw page path is the year, then the newest draw's link from the search page, placed
    // under /es/euromillones/sorteos/.
    const QByteArray enlace = "2014/" + paginas::sorteosEntre(kUltimo, kUltimo)[0].enlace;
    QCOMPARE(b.operador.peticiones[1], Descarga::peticion("/es/euromillones/sorteos/" + enlace));
    const QByteArray primera = paginas::respuestaHttp(b.operador.busqueda.cuerpo);
    const QByteArray segunda = paginas::respuestaHttp(b.operador.sorteo.cuerpo);
    // Each full answer is saved wrapped in double quotes and followed by CRLF, one file per
    // request.
    QCOMPARE(b.dir.readBytes(QStringLiteral("www.txt")), '"' + primera + "\"\r\n");
    QCOMPARE(b.dir.readBytes(QStringLiteral("www2.txt")), '"' + segunda + "\"\r\n");
    // The byte counter covers both complete answers, and label58 shows the same number followed by
    // " Bytes".
    QCOMPARE(b.descarga->bytesrecibidos(), qint64(primera.size() + segunda.size()));
    QCOMPARE(b.descarga->label58(),
             QStringLiteral("%1 Bytes").arg(primera.size() + segunda.size()));

    // The report of the newest draw, with its document fetched from the same server.
    QCOMPARE(b.informe.label8(), QStringLiteral("-Informe del Viernes, 14 de febrero del 2014"));
    QCOMPARE(b.informe.label10(0), QStringLiteral("34.000.000,00"));
    // Exactly one document request, made through the fake downloader, and the saved file starts
    // with the PDF signature.
    QCOMPARE(b.fakes.downloader.requested.size(), 1);
    QCOMPARE(b.fakes.downloader.requested[0].path(), QString::fromLatin1(kDocumento));
    QVERIFY(b.dir.readBytes(QStringLiteral("tov.pdf")).startsWith("%PDF"));
}

void TstDescarga::doceNuevos() {
    // Twelve draws added: all twelve are checked, and the view shows the eight newest.
    Banco b(archivoHasta(QDate(2014, 1, 3)));
    b.completa();
    QCOMPARE(b.state.numeroSorteos(), archivoHasta(kUltimo).size());
    QVERIFY(b.anfitrion.llamadas.contains(QStringLiteral("compruebasencillas 12")));
    QVERIFY(b.anfitrion.llamadas.contains(QStringLiteral("sorteosAVer 8")));
    QCOMPARE(b.descarga->nuevos(), 8);
}

void TstDescarga::nadaNuevo_data() {
    QTest::addColumn<bool>("paginaCorta");
    QTest::newRow("more than 500 bytes") << false;
    QTest::newRow("500 bytes or less") << true;
}

void TstDescarga::nadaNuevo() {
    QFETCH(bool, paginaCorta);
    // The archive already ends at kUltimo, so nothing is added; nuevos() still reports 1.
    Banco b(archivoHasta(kUltimo));
    if (paginaCorta) {
        b.operador.busqueda.cuerpo = "<html>Mantenimiento</html>";
    }
    b.descarga->empieza();
    QVERIFY(b.espera(kBuscando));
    b.descarga->tick();
    QCOMPARE(b.state.numeroSorteos(), archivoHasta(kUltimo).size());
    QCOMPARE(b.descarga->nuevos(), 1);

    // With a normal page, a box says there are no new draws yet, and the download still requests
    // the newest draw's page and rebuilds the views for that single draw.
    if (!paginaCorta) {
        // Still the newest stored draw's page: the views are rebuilt for one draw.
        QCOMPARE(b.cajas(), QStringList{kTodavia});
        QCOMPARE(b.fakes.messages.boxes[0].title, QStringLiteral("Pruebe más tarde"));
        QCOMPARE(b.fakes.messages.boxes[0].icon, MessageIcon::NoIcon);
        QVERIFY(b.espera(kAnalizando));
        b.descarga->tick();
        QCOMPARE(b.descarga->label6(), QStringLiteral("TRANSFERENCIA FINALIZADA"));
        QVERIFY(b.anfitrion.llamadas.contains(QStringLiteral("compruebasencillas 1")));
        QCOMPARE(b.operador.peticiones.size(), 2);
        return;
    }
    // A body of 500 bytes or less gets a different message, this time with an Information icon,
    // and the download ends on the parse tick with terminada(false).
    QCOMPARE(b.cajas(),
             QStringList{QStringLiteral("No hay acceso a la web de Loterías y Apuestas. "
                                        "Posiblemente estén acualizando o en mantenimiento. "
                                        "Pruebe más tarde.")});
    QCOMPARE(b.fakes.messages.boxes[0].icon, MessageIcon::Information);
    QCOMPARE(b.descarga->label6(), QString());
    QCOMPARE(b.descarga->label58(), QStringLiteral("0 Bytes"));
    QCOMPARE(b.descarga->progreso(), 0);
    // No link on such a page: the download ends after the parse.
    QVERIFY(!b.descarga->enCurso());
    QCOMPARE(b.terminadas, QList<bool>{false});
    QCOMPARE(b.operador.peticiones.size(), 1);
    QVERIFY(!b.anfitrion.llamadas.contains(QStringLiteral("compruebasencillas 1")));
}

void TstDescarga::servidorQueNoResponde_data() {
    // When true, the draw page misbehaves, and the search page is answered normally.
    QTest::addColumn<bool>("segunda");  // the draw page's request, not the first one
    QTest::addColumn<int>("modo");
    QTest::addColumn<int>("limite");
    QTest::addColumn<QString>("mensaje");
    // limite is the tick on which the timeout message appears: the 10th tick when silent, the 30th
    // when slow.
    QTest::newRow("silent") << false << int(OperadorLocal::Modo::Silencio) << 10 << kNoConectado;
    QTest::newRow("slow") << false << int(OperadorLocal::Modo::Lento) << 30 << kTarda;
    QTest::newRow("silent draw page")
        << true << int(OperadorLocal::Modo::Silencio) << 10 << kNoConectado;
    QTest::newRow("slow draw page") << true << int(OperadorLocal::Modo::Lento) << 30 << kTarda;
}

void TstDescarga::servidorQueNoResponde() {
    QFETCH(bool, segunda);
    QFETCH(int, modo);
    QFETCH(int, limite);
    QFETCH(QString, mensaje);

    Banco b(archivoHasta(QDate(2014, 2, 11)));
    // In slow mode the operator sends one piece and then waits an hour before the next, so the
    // answer never completes during the test.
    b.operador.intervaloLentoMs = 3600 * 1000;  // one piece, then nothing more
    (segunda ? b.operador.sorteo : b.operador.busqueda).modo = OperadorLocal::Modo(modo);
    b.descarga->empieza();
    if (segunda) {
        QVERIFY(b.espera(kBuscando));
        b.descarga->tick();
        // After the parse tick, the status goes back to connecting and fase() becomes 1 while the
        // draw page is requested.
        QCOMPARE(b.descarga->label6(), Descarga::kConectando);
        QCOMPARE(b.descarga->fase(), 1);
    }
    // A slow server has already sent a piece, so the status shows a receiving text; a silent one
    // leaves the connecting text in place.
    const QString esperado =
        modo == int(OperadorLocal::Modo::Lento)
            ? (segunda ? QStringLiteral("RECIBIENDO DATOS") : QStringLiteral("RECIBIENDO SORTEOS"))
            : Descarga::kConectando;
    // Waiting for the request to reach the operator ensures every following tick is counted
    // against a connection that is actually open.
    QVERIFY(
        QTest::qWaitFor([&] { return b.operador.peticiones.size() == (segunda ? 2 : 1); }, 5000));
    QVERIFY(b.espera(esperado));
    // limite - 1 ticks pass with no box and the download still running; for the silent rows that
    // is 9 ticks, and the 10th raises kNoConectado.
    for (int i = 1; i < limite; ++i) {
        b.descarga->tick();
    }
    QVERIFY(b.cajas().isEmpty());
    QVERIFY(b.descarga->enCurso());
    b.descarga->tick();
    QCOMPARE(b.cajas(), QStringList{mensaje});
    QCOMPARE(b.fakes.messages.boxes[0].title, QStringLiteral("Error de conexión"));
    QCOMPARE(b.fakes.messages.boxes[0].icon, MessageIcon::Warning);
    QVERIFY(!b.descarga->enCurso());
    QCOMPARE(b.descarga->progreso(), 0);
    QCOMPARE(b.descarga->label6(), QString());
    QCOMPARE(b.terminadas, QList<bool>{false});
    // Nothing is rebuilt; whatever the parse stored stays.
    QVERIFY(!b.anfitrion.llamadas.join(' ').contains(QStringLiteral("compruebasencillas")));
}

void TstDescarga::respuestasMalas_data() {
    QTest::addColumn<int>("modo");
    QTest::newRow("closes at once") << int(OperadorLocal::Modo::CierraPronto);
    QTest::newRow("garbage") << int(OperadorLocal::Modo::Basura);
}

void TstDescarga::respuestasMalas() {
    QFETCH(int, modo);
    const QList<Sorteo> antes = archivoHasta(QDate(2014, 2, 4));
    Banco b(antes);
    b.operador.busqueda.modo = OperadorLocal::Modo(modo);
    b.descarga->empieza();
    QVERIFY(b.espera(kBuscando));
    // This tick parses the bad search answer; neither mode leads to a second request.
    b.descarga->tick();
    // Either way one message says why, nothing is stored and the draw page is not asked for.
    QCOMPARE(b.cajas().size(), 1);
    QCOMPARE(b.dir.readDraws(), antes);
    QCOMPARE(b.operador.peticiones.size(), 1);
    QVERIFY(!b.descarga->enCurso());
    QCOMPARE(b.terminadas, QList<bool>{false});
    if (modo == int(OperadorLocal::Modo::CierraPronto)) {
        // An empty answer cannot even be searched.
        QCOMPARE(b.dir.readBytes(QStringLiteral("www.txt")), QByteArray("\"\"\r\n"));
        QCOMPARE(b.cajas()[0], kDatosCorruptos);
        QCOMPARE(b.fakes.messages.boxes[0].title, QStringLiteral("Error crítico"));
        QVERIFY(b.descarga->errordatos());
        // After a data error the status shows "...." instead of being cleared, and the report text
        // gets the interpretation-error notice.
        QCOMPARE(b.descarga->label6(), QStringLiteral("...."));
        QCOMPARE(b.informe.text1(),
                 QStringLiteral("\r\nERROR DE INTERPRETACIÓN DE DATOS:\r\nSi más tarde se "
                                "conecta y le vuelve a suceder envie un email a: "
                                "soporte@brindel.es"));
    }
}

void TstDescarga::respuestaDemasiadoGrande() {
    Banco b(archivoHasta(QDate(2014, 2, 4)));
    // The body exceeds kMaxRespuesta by 1000 bytes, and no tick is given, so the download has to
    // stop by itself while receiving, within 10 seconds.
    b.operador.busqueda.cuerpo = QByteArray(Descarga::kMaxRespuesta + 1000, 'x');
    b.descarga->empieza();
    QVERIFY(QTest::qWaitFor([&] { return !b.descarga->enCurso(); }, 10000));
    QCOMPARE(b.cajas(), QStringList{kDatosCorruptos});
    QVERIFY(b.descarga->errordatos());
    QCOMPARE(b.descarga->progreso(), 0);
    QCOMPARE(b.terminadas, QList<bool>{false});
    QCOMPARE(b.descarga->label6(), QString());
    QVERIFY(b.state.numeroSorteos() == archivoHasta(QDate(2014, 2, 4)).size());
}

void TstDescarga::fechaAnterior() {
    // The machine's date is before the newest stored draw: no connection at all.
    Banco b(archivoHasta(kUltimo), {}, kUltimo.addDays(-1));
    b.descarga->empieza();
    QCOMPARE(b.cajas(),
             QStringList{QStringLiteral(
                 "La fecha de tu ordenador parece incorrecta. Existen sorteos en la base de datos "
                 "con fechas porsteriores a la actual. Comprueba la fecha de tu ordenador.")});
    QCOMPARE(b.fakes.messages.boxes[0].title, QStringLiteral("Error de fechas"));
    QCOMPARE(b.fakes.messages.boxes[0].icon, MessageIcon::Information);
    QVERIFY(!b.descarga->enCurso());
    QCOMPARE(b.descarga->progreso(), 0);
    // The short wait gives any stray connection time to reach the operator before the check that
    // none arrived.
    QTest::qWait(200);
    QVERIFY(b.operador.peticiones.isEmpty());
    QCOMPARE(b.terminadas, QList<bool>{false});
}

void TstDescarga::conNoticiasAbiertas() {
    Banco b(archivoHasta(QDate(2014, 2, 4)));
    b.anfitrion.noticias = true;
    b.descarga->empieza();
    // With news open, empieza() returns without calling the host or emitting a draw count.
    QVERIFY(!b.descarga->enCurso());
    QVERIFY(b.anfitrion.llamadas.isEmpty());
    QVERIFY(b.label19.isEmpty());
    QTest::qWait(200);
    QVERIFY(b.operador.peticiones.isEmpty());
}

void TstDescarga::sinEnlaceSeCompruebaIgual() {
    // The newest draw's link is not a plain path: no draw page and no report, but the draws
    // stored are checked all the same.
    QList<paginas::SorteoPagina> lista = paginas::sorteosEntre(QDate(2014, 1, 1), kUltimo);
    // A link that is not a plain path makes rutasorteo() empty, so the parse tick itself finishes
    // the download.
    lista[0].enlace = "sorteo del viernes";
    Banco b(archivoHasta(QDate(2014, 2, 4)));
    b.operador.busqueda.cuerpo = paginas::paginaBusqueda(lista);
    b.descarga->empieza();
    QVERIFY(b.espera(kBuscando));
    b.descarga->tick();
    QCOMPARE(b.state.numeroSorteos(), archivoHasta(kUltimo).size());
    QCOMPARE(b.descarga->rutasorteo(), QByteArray());
    QCOMPARE(b.descarga->label6(), QStringLiteral("TRANSFERENCIA FINALIZADA"));
    QVERIFY(!b.descarga->enCurso());
    // Three draws lie between the stored archive and kUltimo on this page, and all three are
    // checked even though no draw page is requested.
    QVERIFY(b.anfitrion.llamadas.contains(QStringLiteral("compruebasencillas 3")));
    QTest::qWait(100);
    QCOMPARE(b.operador.peticiones.size(), 1);
    QVERIFY(b.fakes.downloader.requested.isEmpty());
}

void TstDescarga::segundaDescarga() {
    // Each download asks for the page of its own newest draw, and starts with Text1 empty.
    Banco b(archivoHasta(QDate(2014, 2, 4)));
    // The first run stops at an earlier newest draw, so the second run's newest draw, and
    // therefore its draw page, is a different one.
    b.operador.busqueda.cuerpo =
        paginas::paginaBusqueda(paginas::sorteosEntre(QDate(2013, 12, 23), QDate(2014, 2, 11)));
    b.completa();
    QCOMPARE(b.state.numeroSorteos(), archivoHasta(QDate(2014, 2, 11)).size());
    // A leftover text, to check that the next empieza() clears Text1 before anything else happens.
    b.informe.setText1(QStringLiteral("aviso anterior"));

    b.operador.busqueda.cuerpo = leeFixture(QStringLiteral("busqueda_es.html"));
    b.descarga->empieza();
    QCOMPARE(b.informe.text1(), QString());
    QVERIFY(b.espera(kBuscando));
    b.descarga->tick();
    QVERIFY(b.espera(kAnalizando));
    b.descarga->tick();
    // Two requests per download; the fourth is for kUltimo's page, not the page requested in the
    // first run.
    QCOMPARE(b.operador.peticiones.size(), 4);
    const QByteArray enlace = "2014/" + paginas::sorteosEntre(kUltimo, kUltimo)[0].enlace;
    QCOMPARE(b.operador.peticiones[3], Descarga::peticion("/es/euromillones/sorteos/" + enlace));
    QCOMPARE(b.state.numeroSorteos(), archivoHasta(kUltimo).size());
}

void TstDescarga::ticksDuranteUnMensaje() {
    // While the parse's message box is open, neither a tick nor a click moves the download.
    MensajesQueInterrumpen mensajes;
    // The interrupting service reaches only the Descarga; the no-new-draws box of the parse tick
    // triggers the action.
    Banco b(archivoHasta(kUltimo), {}, kUltimo.addDays(1), &mensajes);
    QList<int> pasos;
    // While the box is open, one tick and one click are tried, then paso() and the change in
    // segundos() are recorded.
    mensajes.accion = [&] {
        const int segundos = b.descarga->segundos();
        b.descarga->tick();
        b.descarga->empieza();
        pasos << b.descarga->paso() << (b.descarga->segundos() - segundos);
    };
    b.descarga->empieza();
    QVERIFY(b.espera(kBuscando));
    b.descarga->tick();
    QCOMPARE(mensajes.textos, QStringList{kTodavia});
    // Step 5 and a change of 0 seconds: neither the tick nor the click moved the download while
    // the box was open.
    QCOMPARE(pasos, (QList<int>{5, 0}));
    // Once the box is closed the download goes on to the draw page.
    QCOMPARE(b.descarga->paso(), 6);
    QCOMPARE(b.descarga->fase(), 1);
}

// Runs the tests without a GUI application; the moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_GUILESS_MAIN(TstDescarga)
#include "tst_descarga.moc"
