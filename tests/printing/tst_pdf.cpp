#include <QtTest>

#include <QPainter>
#include <QPdfDocument>
#include <QPdfSelection>

#include "TestSupport.h"
#include "printing/AjustesImpresora.h"
#include "printing/ImprimirPdf.h"

using impresion::Papel;
using impresion::PeticionPdf;

namespace {

constexpr int kDpi = 150;

// EXITO as a peña of the twelve-star game, with star 12 in bets 5 and 7.
Pena exitoDoce() {
    Pena p = sieteApuestas();
    p.fecha = dia(2026, 1, 6);
    p.estrella(2, 5) = 12;
    p.estrella(2, 7) = 12;
    return p;
}

// The darkest grey level around a point given in millimetres from the sheet's corner.
int oscuridad(const QImage& pagina, QPointF mm) {
    const QPoint c((mm * kDpi / 25.4).toPoint());
    int minimo = 255;
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            minimo = std::min(minimo, qGray(pagina.pixel(c + QPoint(dx, dy))));
        }
    }
    return minimo;
}

// Page `n` on white paper (the renderer leaves the background transparent).
QImage hojaBlanca(QPdfDocument& doc, int n) {
    const QImage tinta = doc.render(n, (doc.pagePointSize(n) * kDpi / 72).toSize());
    QImage hoja(tinta.size(), QImage::Format_RGB32);
    hoja.fill(Qt::white);
    QPainter(&hoja).drawImage(0, 0, tinta);
    return hoja;
}

// Where the strokes of the cross of box (x, y) meet.
QPointF centroCruz(QPointF casilla) {
    return casilla + QPointF(1.35, 2.2);
}

struct Datos {
    TempData dir;
    AppState state;
    explicit Datos(const QList<Pena>& penas) {
        dir.writePenas(penas);
        state.abre(dir.path());
    }
    int imprime(PeticionPdf p, QString* mensajes) {
        QTextStream err(mensajes);
        return impresion::ejecutaImprimirPdf(state, p, err);
    }
};

}  // namespace

// A peña's tickets printed to a PDF file, read back page by page.
class TstPdf : public QObject {
    Q_OBJECT
private slots:
    void papelNormal();
    void papelOficialConCorrecciones();
    void correccionesGuardadas();
    void estrellaDoce_data();
    void estrellaDoce();
    void errores_data();
    void errores();
};

void TstPdf::papelNormal() {
    Datos d({sieteApuestas()});
    const QString pdf = d.dir.file(QStringLiteral("exito.pdf"));
    QString mensajes;
    QCOMPARE(d.imprime(PeticionPdf{1, pdf, Papel::Normal, {}, {}}, &mensajes), 0);
    QVERIFY(mensajes.isEmpty());

    QPdfDocument doc;
    QCOMPARE(doc.load(pdf), QPdfDocument::Error::None);
    QCOMPARE(doc.pageCount(), 1);  // two tickets on one sheet
    const QSizeF a4 = doc.pagePointSize(0);
    QCOMPARE(qRound(a4.width()), 595);
    QCOMPARE(qRound(a4.height()), 842);
    const QString texto = doc.getAllText(0).text();
    for (const char* t : {"PEÑA EXITO (1/2)", "PEÑA EXITO (2/2)",
                          "Participación para:", "MARTES Y VIERNES", "WWW.BRINDEL.ES"}) {
        QVERIFY2(texto.contains(QString::fromUtf8(t)), t);
    }

    const QImage hoja = hojaBlanca(doc, 0);
    // Crosses where the bets have them, nothing but the pale box where they do not.
    QVERIFY(oscuridad(hoja, centroCruz({33, 45})) < 80);           // 1 of bet 1
    QVERIFY(oscuridad(hoja, centroCruz({77.95, 65})) < 80);        // 50 of bet 2
    QVERIFY(oscuridad(hoja, centroCruz({152.8, 105})) < 80);       // star 11 of bet 5
    QVERIFY(oscuridad(hoja, centroCruz({33, 149})) < 80);          // 1 of bet 6, lower half
    QVERIFY(oscuridad(hoja, centroCruz({33 + 3.75, 45})) > 120);   // 10 of bet 1
    QVERIFY(oscuridad(hoja, centroCruz({33 + 78.6, 149})) > 120);  // bet column 4, lower half
    QVERIFY(oscuridad(hoja, QPointF(20, 70)) < 80);                // the frame's left side
    QVERIFY(oscuridad(hoja, QPointF(23, 46)) < 80);                // a bar
    QVERIFY(oscuridad(hoja, QPointF(25, 118.8)) < 80);             // a reference mark
    QVERIFY(oscuridad(hoja, QPointF(100, 250)) > 250);             // below the tickets
}

void TstPdf::papelOficialConCorrecciones() {
    Datos d({sieteApuestas()});
    const QString pdf = d.dir.file(QStringLiteral("oficial.pdf"));
    QString mensajes;
    QCOMPARE(d.imprime(PeticionPdf{1, pdf, Papel::Oficial, 12.5, 20}, &mensajes), 0);
    QPdfDocument doc;
    QCOMPARE(doc.load(pdf), QPdfDocument::Error::None);
    QCOMPARE(doc.pageCount(), 2);  // one sheet per ticket
    const QString texto = doc.getAllText(0).text();
    QVERIFY(texto.contains(QLatin1String("www.brindel.es")));
    QVERIFY(texto.contains(QStringLiteral("PEÑA EXITO (1/2)")));
    QVERIFY(!texto.contains(QLatin1String("Participación")));
    const QImage hoja = hojaBlanca(doc, 0);
    QVERIFY(oscuridad(hoja, centroCruz({12.5, 20})) < 80);
    QVERIFY(oscuridad(hoja, QPointF(20, 70)) > 250);  // no frame on an official form
}

void TstPdf::correccionesGuardadas() {
    Datos d({sieteApuestas()});
    QVERIFY(impresion::guardaCorrecciones(d.state.ruta, {30, 40}));
    const QString pdf = d.dir.file(QStringLiteral("guardadas.pdf"));
    QString mensajes;
    // The stored corrections apply; this run's --y replaces only Y.
    QCOMPARE(d.imprime(PeticionPdf{1, pdf, Papel::Oficial, {}, 25}, &mensajes), 0);
    QPdfDocument doc;
    QCOMPARE(doc.load(pdf), QPdfDocument::Error::None);
    const QImage hoja = hojaBlanca(doc, 0);
    QVERIFY(oscuridad(hoja, centroCruz({30, 25})) < 80);
    QVERIFY(oscuridad(hoja, centroCruz({30, 40})) > 200);
    QCOMPARE(impresion::leeCorrecciones(d.state.ruta), (impresion::Correcciones{30, 40}));
}

void TstPdf::estrellaDoce_data() {
    QTest::addColumn<Papel>("papel");
    QTest::addColumn<QPointF>("doce5");    // the box of star 12 in bet 5, on the first sheet
    QTest::addColumn<QPointF>("vacia1");   // the box of star 12 in bet 1, without a cross
    QTest::addColumn<bool>("formulario");  // the pale boxes are drawn
    QTest::newRow("plain paper") << Papel::Normal << QPointF(33 + 104.8 + 15, 45 + 65)
                                 << QPointF(33 + 15, 45 + 65) << true;
    QTest::newRow("official paper, X=12,5 Y=20")
        << Papel::Oficial << QPointF(12.5 + 104.8 + 15, 20 + 65) << QPointF(12.5 + 15, 20 + 65)
        << false;
}

void TstPdf::estrellaDoce() {
    QFETCH(Papel, papel);
    QFETCH(QPointF, doce5);
    QFETCH(QPointF, vacia1);
    QFETCH(bool, formulario);
    Datos d({exitoDoce(), sieteApuestas()});
    QString mensajes;
    const QString pdf = d.dir.file(QStringLiteral("doce.pdf"));
    QCOMPARE(d.imprime(PeticionPdf{1, pdf, papel, 12.5, 20}, &mensajes), 0);
    QVERIFY2(mensajes.isEmpty(), qPrintable(mensajes));
    QPdfDocument doc;
    QCOMPARE(doc.load(pdf), QPdfDocument::Error::None);
    const QImage hoja = hojaBlanca(doc, 0);
    QVERIFY(oscuridad(hoja, centroCruz(doce5)) < 80);
    QVERIFY(oscuridad(hoja, centroCruz(doce5 - QPointF(0, 5))) > 120);  // star 11: no cross
    // Plain paper draws the twelfth box in pale ink, as the form of today's game has it.
    const int vacia = oscuridad(hoja, centroCruz(vacia1));
    QVERIFY2(formulario ? vacia > 120 && vacia < 250 : vacia > 250,
             qPrintable(QString::number(vacia)));

    // A peña of the eleven-star game prints as it always did: no twelfth box.
    const QString antiguo = d.dir.file(QStringLiteral("antiguo.pdf"));
    QCOMPARE(d.imprime(PeticionPdf{2, antiguo, papel, 12.5, 20}, &mensajes), 0);
    QPdfDocument doc2;
    QCOMPARE(doc2.load(antiguo), QPdfDocument::Error::None);
    const QImage hoja2 = hojaBlanca(doc2, 0);
    QVERIFY(oscuridad(hoja2, centroCruz(vacia1)) > 250);
    QVERIFY(oscuridad(hoja2, centroCruz(doce5)) > 250);
    QVERIFY(oscuridad(hoja2, centroCruz(doce5 - QPointF(0, 5))) < 80);  // its star 11
}

void TstPdf::errores_data() {
    QTest::addColumn<int>("registro");
    QTest::addColumn<QString>("fichero");  // relative to the data folder
    QTest::addColumn<QString>("mensaje");
    QTest::newRow("peña 0") << 0 << QStringLiteral("x.pdf")
                            << QStringLiteral("No existe la peña 0");
    QTest::newRow("peña 3 de 2") << 3 << QStringLiteral("x.pdf")
                                 << QStringLiteral("No existe la peña 3");
    QTest::newRow("registro dañado")
        << 2 << QStringLiteral("x.pdf") << QStringLiteral("La peña 2 de apuestas.dat está dañada");
    QTest::newRow("carpeta que no existe")
        << 1 << QStringLiteral("falta/x.pdf") << QStringLiteral("No se puede escribir");
    QTest::newRow("una carpeta en lugar del fichero")
        << 1 << QStringLiteral("carpeta.pdf") << QStringLiteral("No se puede escribir");
}

void TstPdf::errores() {
    QFETCH(int, registro);
    QFETCH(QString, fichero);
    QFETCH(QString, mensaje);
    Pena danada = sieteApuestas();
    danada.numero(3, 2) = 51;
    Datos d({sieteApuestas(), danada});
    QVERIFY(QDir(d.dir.path()).mkdir(QStringLiteral("carpeta.pdf")));
    const QStringList antes = QDir(d.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QString mensajes;
    QCOMPARE(
        d.imprime(PeticionPdf{registro, d.dir.file(fichero), Papel::Normal, {}, {}}, &mensajes), 1);
    QVERIFY2(mensajes.startsWith(mensaje), qPrintable(mensajes));
    // Nothing left behind, not even a temporary file.
    QCOMPARE(QDir(d.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), antes);
    QVERIFY(QDir(d.dir.file(QStringLiteral("carpeta.pdf"))).isEmpty());
}

QTEST_MAIN(TstPdf)
#include "tst_pdf.moc"
