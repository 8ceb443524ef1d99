// The download from the main window against the local operator, the "Sorteos" tab and the
// news window.
#include <QtTest>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPdfDocument>
#include <QPdfView>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextEdit>

#include "OperadorLocal.h"
#include "PaginasOperador.h"
#include "TestSupport.h"
#include "checking/FilasModel.h"
#include "checking/gui/ResultsView.h"
#include "data/Fechas.h"
#include "download/Descarga.h"
#include "download/Informe.h"
#include "download/gui/Infor.h"
#include "download/gui/SorteosTab.h"
#include "download/gui/Transferencia.h"
#include "platform/NetworkDownloader.h"
#include "ui/gui/Arranque.h"
#include "ui/gui/Principal.h"

namespace {

using paginas::fixture;
using paginas::leeFixture;

// Date of the last draw in the served pages. By default, the window's clock is set to the day
// after it.
const QDate kUltimo(2014, 2, 14);
// Server path of the report PDF for that draw. Ventana serves it over HTTP and the tab saves it as
// tov.pdf.
const QByteArray kDocumento = "/documentos/euromillones/2014/acta_euromillones_20140214.pdf";

// Two numbers and one star of the 14 February draw (2 5 23 24 31 / 3 5): a 2 + 1 prize.
Pena penaQueGana() {
    // The hit is counted in aciertos[11], the category 12 counter, once the new draws are checked.
    return penaSencilla(QStringLiteral("Oficina"), QStringLiteral("Todos"), QDate(2013, 1, 1),
                        {{2, 5, 40, 41, 42, 3, 11}});
}

// Real HTTP downloads, but only from this machine: anything else (the news) fails at once.
class DescargasLocales : public FileDownloader {
public:
    bool download(const QUrl& url, const QString& path, QString* error = nullptr) override {
        pedidas << url;
        if (url.host() != QLatin1String("127.0.0.1")) {
            return false;
        }
        return red.download(url, path, error);
    }
    NetworkFileDownloader red{5000};
    QList<QUrl> pedidas;
};

// The main window over a temporary folder, talking to the local operator; the report document
// comes from the operator too, over HTTP.
struct Ventana {
    // Members are destroyed in reverse order, so the window w goes first, before the state, the
    // operator and the folder it uses.
    TempData dir;
    FakeServices fakes;
    DescargasLocales descargas;
    AppState state;
    OperadorLocal operador;
    std::unique_ptr<Principal> w;

    // The archive and peñas are written before carga reads the folder. The operator is listening,
    // and its pages are set, before the window is given its address.
    Ventana(const QList<Sorteo>& archivo, const QList<Pena>& penas,
            QDate hoy = kUltimo.addDays(1)) {
        dir.writeDraws(archivo);
        dir.writePenas(penas);
        fakes.clock.setToday(hoy);
        QVERIFY(operador.escucha());
        operador.busqueda.cuerpo = leeFixture(QStringLiteral("busqueda_es.html"));
        operador.sorteo.cuerpo = leeFixture(QStringLiteral("sorteo.html"));
        operador.otras[kDocumento] = {leeFixture(QStringLiteral("documento.pdf")), 200,
                                      OperadorLocal::Modo::Normal, "application/pdf"};
        Services s = fakes.services();
        s.downloader = &descargas;
        w = std::make_unique<Principal>(state, s);
        w->setAlSalir([] {});
        w->transferencia()->setServidor(operador.servidor());
        // The test gives the ticks.
        descarga()->timer1()->setInterval(3600 * 1000);
        w->carga(dir.path());
    }
    // A news window still open is deleted here so it does not outlive the window and the fakes it
    // uses.
    ~Ventana() {
        if (Infor* i = w->transferencia()->infor()) {
            delete i;
        }
    }

    Descarga* descarga() const { return w->transferencia()->descarga(); }
    template <class T>
    T* find(const QString& name) const {
        return w->findChild<T*>(name);
    }
    QString texto(const QString& label) const { return find<QLabel>(label)->text(); }
    SorteosTab* pestana() const { return w->transferencia()->pestana(); }

    void pulsaLogo() {
        QTest::mouseClick(find<QLabel>(QStringLiteral("Picture2")), Qt::LeftButton, {},
                          QPoint(60, 30));
    }
    // Polls for up to 5 seconds until the download's status text equals the given label.
    bool espera(const QString& label6) {
        return QTest::qWaitFor([&] { return descarga()->label6() == label6; }, 5000);
    }
    // The two answers and the two ticks that follow them.
    void completa() {
        QVERIFY(espera(QStringLiteral("BUSCANDO SORTEOS")));
        descarga()->tick();
        QVERIFY(espera(QStringLiteral("ANALIZANDO DATOS")));
        descarga()->tick();
    }
};

}  // namespace

class TstTransferencia : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void descargaDesdeElLogo();
    void laVistaNoSeRehaceConLaBarraEnTres();
    void pestanaSorteosUnaVezPorDescarga();
    void noticiasAbiertasYDescarga();
    void noticiasAlArrancar_data();
    void noticiasAlArrancar();
    void ventanaDeNoticias_data();
    void ventanaDeNoticias();
    void correoQueSeMueve();
    void noticiasSinContenidoRemoto();
};

void TstTransferencia::initTestCase() {
    preparaAplicacion(*qApp);
}

void TstTransferencia::descargaDesdeElLogo() {
    // The archive ends on 4 February, so the download adds three draws up to 14 February, and the
    // status shows "3 sorteos".
    const QList<Sorteo> antes = archivoHasta(QDate(2014, 2, 4));
    Ventana v(antes, {penaQueGana()});
    v.pulsaLogo();
    v.completa();

    // The left panel.
    QCOMPARE(v.texto(QStringLiteral("Label6")), QStringLiteral("TRANSFERENCIA FINALIZADA"));
    QCOMPARE(v.texto(QStringLiteral("Label19")), QStringLiteral("3 sorteos"));
    QVERIFY(v.texto(QStringLiteral("Label58")).endsWith(QStringLiteral(" Bytes")));
    QCOMPARE(v.find<QProgressBar>(QStringLiteral("ProgressBar1"))->value(), 0);

    // Three new draws, checked, counted and shown.
    QCOMPARE(v.dir.readDraws(), archivoHasta(kUltimo));
    QCOMPARE(v.dir.readPenas()[0].aciertos[11], qint16(1));
    QCOMPARE(v.find<QScrollBar>(QStringLiteral("HScroll1"))->value(), 3);
    QCOMPARE(v.find<QLineEdit>(QStringLiteral("Text3"))->text(), QStringLiteral("3"));
    QCOMPARE(int(v.w->results()->modeloSencillas()->listado()->sorteos.size()), 3);
    QCOMPARE(v.texto(QStringLiteral("Label9_3")),
             QStringLiteral("Viernes, 14 de febrero del 2014"));
    QVERIFY(v.w->results()->parpadeando());
    QCOMPARE(v.w->tabs()->currentIndex(), 0);

    // The "Sorteos" tab: heading, amounts in their colours, and the document.
    SorteosTab* tab = v.pestana();
    QCOMPARE(tab->label8()->text(), QStringLiteral("-Informe del Viernes, 14 de febrero del 2014"));
    QCOMPARE(v.texto(QStringLiteral("Label10_0")), QStringLiteral("34.000.000,00"));
    QCOMPARE(v.texto(QStringLiteral("Label10_4")), QStringLiteral("1234,50"));
    QCOMPARE(v.texto(QStringLiteral("Label11_12")),
             QStringLiteral("- 13ª Categoría (2 aciertos + 0 estrella): "));
    // Each row is a prize-label index followed by the red, green and blue of its expected text
    // colour.
    const int colores[][4] = {{0, 255, 0, 0}, {5, 0, 0, 255}, {7, 255, 128, 255}, {12, 0, 192, 0}};
    for (const auto& c : colores) {
        QCOMPARE(tab->label10(c[0])->palette().color(QPalette::WindowText),
                 QColor(c[1], c[2], c[3]));
    }
    QVERIFY(tab->webBrowser1()->isVisibleTo(tab));
    QVERIFY(!tab->text1()->isVisibleTo(tab));
    QCOMPARE(tab->documento()->pageCount(), 1);
    // The PDF saved in the folder is the same file the operator served.
    QCOMPARE(v.dir.readBytes(QStringLiteral("tov.pdf")),
             leeFixture(QStringLiteral("documento.pdf")));
}

void TstTransferencia::laVistaNoSeRehaceConLaBarraEnTres() {
    // Twelve new draws: all twelve are checked and shown, and setting the scroll bar to 8 at
    // the end does not check again for 8.
    Ventana v(archivoHasta(QDate(2014, 1, 3)), {penaQueGana()});
    v.w->findChild<QAction*>(QStringLiteral("Baja"))->trigger();
    v.completa();
    QCOMPARE(v.find<QScrollBar>(QStringLiteral("HScroll1"))->value(), 8);
    QCOMPARE(v.find<QLineEdit>(QStringLiteral("Text3"))->text(), QStringLiteral("8"));
    QCOMPARE(int(v.w->results()->modeloSencillas()->listado()->sorteos.size()), 12);
    // Outside a download the scroll bar rebuilds the views again.
    v.find<QScrollBar>(QStringLiteral("HScroll1"))->setValue(2);
    // Outside a download, moving the scroll bar to 2 rebuilds the listing with 2 draws.
    QCOMPARE(int(v.w->results()->modeloSencillas()->listado()->sorteos.size()), 2);
}

void TstTransferencia::pestanaSorteosUnaVezPorDescarga() {
    // The document of this download cannot be fetched: the tab shows the notice.
    Ventana v(archivoHasta(QDate(2014, 2, 11)), {penaQueGana()});
    // With no extra pages, the operator cannot serve the document, so the tab shows the notice and
    // the report is not marked as seen.
    v.operador.otras.clear();
    v.pulsaLogo();
    v.completa();
    SorteosTab* tab = v.pestana();
    QVERIFY(tab->text1()->toPlainText().contains(QStringLiteral("ATENCIÓN:")));
    QVERIFY(!v.w->transferencia()->informe()->informevisto());

    // The first visit to the tab tries again, and now finds the document.
    QFile::copy(fixture(QStringLiteral("documento.pdf")), v.dir.file(QStringLiteral("tov.pdf")));
    v.w->tabs()->setCurrentIndex(1);
    QVERIFY(tab->webBrowser1()->isVisibleTo(tab));

    // Later visits leave the tab as it is: a broken file would bring the notice back.
    v.dir.writeBytes(QStringLiteral("tov.pdf"), "roto");
    // After the report is marked as seen, a broken tov.pdf and a cleared text stay unread on later
    // visits, because the tab is not rebuilt.
    v.w->transferencia()->informe()->setText1(QString());
    v.w->tabs()->setCurrentIndex(0);
    v.w->tabs()->setCurrentIndex(1);
    QVERIFY(tab->webBrowser1()->isVisibleTo(tab));
    QCOMPARE(tab->text1()->toPlainText(), QString());

    // A new download clears the mark: the next visit shows the report again.
    v.w->tabs()->setCurrentIndex(0);
    v.pulsaLogo();
    v.completa();
    QCOMPARE(v.w->tabs()->currentIndex(), 0);
    QVERIFY(!tab->webBrowser1()->isVisibleTo(tab));
    v.w->tabs()->setCurrentIndex(1);
    // A new download clears the seen mark, and the next visit reloads. With no document served,
    // the notice is back.
    QVERIFY(tab->text1()->toPlainText().contains(QStringLiteral("ATENCIÓN:")));
}

void TstTransferencia::noticiasAbiertasYDescarga() {
    Ventana v(archivoHasta(QDate(2014, 2, 11)), {penaQueGana()});
    QTest::mouseClick(v.find<QPushButton>(QStringLiteral("Command6")), Qt::LeftButton);
    QVERIFY(v.w->transferencia()->infor());
    QVERIFY(v.w->transferencia()->infor()->isVisible());

    // While the news window is open the logo does nothing.
    v.pulsaLogo();
    QTest::qWait(200);
    QVERIFY(!v.descarga()->enCurso());
    QVERIFY(v.operador.peticiones.isEmpty());
    QCOMPARE(v.texto(QStringLiteral("Label6")), QString());

    // Once closed, a click downloads.
    v.w->transferencia()->infor()->close();
    // The window is closed and then removed, so the check waits until infor() is null again.
    QTRY_VERIFY(!v.w->transferencia()->infor());
    v.pulsaLogo();
    QVERIFY(v.descarga()->enCurso());
    v.completa();
    QCOMPARE(v.texto(QStringLiteral("Label19")), QStringLiteral("1 sorteo"));
}

void TstTransferencia::noticiasAlArrancar_data() {
    QTest::addColumn<QDate>("hoy");
    QTest::addColumn<bool>("abre");
    // The news opens on its own three days after the last draw, but not two days after.
    QTest::newRow("three days after the draw") << QDate(2014, 2, 17) << true;
    QTest::newRow("two days after the draw") << QDate(2014, 2, 16) << false;
}

void TstTransferencia::noticiasAlArrancar() {
    QFETCH(QDate, hoy);
    QFETCH(bool, abre);
    TempData servidor;
    servidor.writeBytes(
        QStringLiteral("einforme.dat"),
        "<html><body><h2>Novedades</h2><p>" + QByteArray(400, 'x') + "</p></body></html>");
    TempData dir;
    dir.writeDraws(archivoHasta(kUltimo));
    dir.writePenas({penaQueGana()});
    dir.writeBytes(QStringLiteral("informe.dat"), QByteArray(280, 'a'));
    FakeServices fakes;
    fakes.clock.setToday(hoy);
    // The fake downloader serves this URL from the file written above. The text shown comes from
    // it, not from the local 280-byte informe.dat.
    fakes.downloader.files[QUrl(QStringLiteral("https://brindel.es/noticias/einforme.dat"))] =
        servidor.file(QStringLiteral("einforme.dat"));
    AppState state;
    Principal w(state, fakes.services());
    w.setAlSalir([] {});
    w.carga(dir.path());
    QCOMPARE(w.transferencia()->infor() != nullptr, abre);
    if (abre) {
        Infor* infor = w.transferencia()->infor();
        QVERIFY(infor->isVisible());
        QVERIFY(infor->webBrowser1()->toPlainText().startsWith(QStringLiteral("Novedades")));
        delete infor;
    }
}

void TstTransferencia::ventanaDeNoticias_data() {
    QTest::addColumn<QByteArray>("noticia");
    QTest::addColumn<bool>("documento");
    // A news file of 11 bytes is shown as a document. One of 10 bytes, or no file, hides the
    // viewer, while the picture always shows.
    QTest::newRow("11 bytes") << QByteArray("Hola a tod@") << true;
    QTest::newRow("10 bytes") << QByteArray("Hola a tod") << false;
    QTest::newRow("none") << QByteArray() << false;
}

void TstTransferencia::ventanaDeNoticias() {
    QFETCH(QByteArray, noticia);
    QFETCH(bool, documento);
    TempData dir;
    if (!noticia.isEmpty()) {
        dir.writeBytes(QStringLiteral("informe.dat"), noticia);
    }
    FakeDesktop desktop;
    auto* infor = new Infor(dir.file(QStringLiteral("informe.dat")), &desktop);
    // The QPointer becomes null when the window deletes itself after the click on the address.
    QPointer<Infor> vivo(infor);
    infor->show();
    QCOMPARE(infor->windowTitle(), QStringLiteral("Noticias del jefe..."));
    QVERIFY(infor->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(infor->webBrowser1()->isVisible(), documento);
    QVERIFY(infor->image1()->isVisible());
    if (documento) {
        QCOMPARE(infor->webBrowser1()->toPlainText(), QString::fromLatin1(noticia));
    }

    // A click on the address starts a message and closes the window.
    QTest::mouseClick(infor->label1(), Qt::LeftButton);
    QCOMPARE(desktop.opened, QList<QUrl>{QUrl(QStringLiteral("mailto:soporte@brindel.es"))});
    QTRY_VERIFY(!vivo);
}

void TstTransferencia::correoQueSeMueve() {
    TempData dir;
    FakeDesktop desktop;
    Infor infor(dir.file(QStringLiteral("informe.dat")), &desktop);
    infor.setAttribute(Qt::WA_DeleteOnClose, false);
    // The timer is stopped so each tickTimer1 call is one step. It moves 100 twips every 100 ms.
    infor.timer1()->stop();
    QCOMPARE(infor.timer1()->interval(), 100);
    QCOMPARE(infor.izquierda(), 195);
    // Right in steps of 100 twips until the left edge passes 3700...
    for (int i = 0; i < 35; ++i) {
        infor.tickTimer1();
    }
    QCOMPARE(infor.izquierda(), 3695);
    QCOMPARE(infor.desplazamiento(), 100);
    infor.tickTimer1();
    QCOMPARE(infor.izquierda(), 3795);
    QCOMPARE(infor.desplazamiento(), -100);
    QCOMPARE(infor.label1()->x(), (3795 + 7) / 15);
    // ...then left until it falls below 360.
    for (int i = 0; i < 34; ++i) {
        infor.tickTimer1();
    }
    QCOMPARE(infor.izquierda(), 395);
    QCOMPARE(infor.desplazamiento(), -100);
    infor.tickTimer1();
    QCOMPARE(infor.izquierda(), 295);
    QCOMPARE(infor.desplazamiento(), 100);
}

void TstTransferencia::noticiasSinContenidoRemoto() {
    // A picture of the news on some server is never fetched.
    OperadorLocal otro;
    QVERIFY(otro.escucha());
    TempData dir;
    dir.writeBytes(QStringLiteral("informe.dat"),
                   QStringLiteral("<html><body><p>Noticia</p><img src=\"http://127.0.0.1:%1/foto."
                                  "png\"><link rel=\"stylesheet\" href=\"http://127.0.0.1:%1/"
                                  "estilo.css\"></body></html>")
                       .arg(otro.puerto())
                       .toLatin1());
    FakeDesktop desktop;
    Infor infor(dir.file(QStringLiteral("informe.dat")), &desktop);
    infor.setAttribute(Qt::WA_DeleteOnClose, false);
    infor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&infor));
    // The window is given 300 ms to load the page. The text must still be shown, and the server
    // must have received no requests.
    QTest::qWait(300);
    QCOMPARE(infor.webBrowser1()->toPlainText().trimmed().left(7), QStringLiteral("Noticia"));
    QVERIFY(otro.peticiones.isEmpty());
}

QTEST_MAIN(TstTransferencia)
#include "tst_transferencia.moc"
