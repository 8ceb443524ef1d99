// Thousands of damaged operator pages through both parsers: every parse must end, and whatever
// it hands back must be fit for the archive and for a request line.
#include <QtTest>

#include <QRandomGenerator>

#include "PaginasOperador.h"
#include "TestSupport.h"
#include "download/Informe.h"
#include "download/Pagina.h"
#include "download/PaginaResultados.h"

namespace {

QByteArray leeFixture(const QString& name) {
    QFile f(QStringLiteral(BRINDEL_FIXTURES "/download/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray comoWww(const QByteArray& cuerpo) {
    return '"' + paginas::respuestaHttp(cuerpo) + "\"\r\n";
}

// The texts the parsers look for, so the damage lands where it matters.
const QList<QByteArray> kPiezas = {
    "--",       "while", "result ", "Result ", "do del ",     "combi",      "<li> ",   ";",
    " ",        "<",     ",",       "\"",      "2014/",       "enero",      "January", "&",
    "<td>",     "\r\n",  "0",       "99999",   ">Acertantes", "DOCUMENTOS", "href",    "1144",
    "\xf1\xd1", "-1",    "51",      "12",      "  ",          "//x",        "@",       "brumario"};

QByteArray dana(QByteArray p, QRandomGenerator& rng) {
    const int veces = 1 + rng.bounded(8);
    for (int v = 0; v < veces && !p.isEmpty(); ++v) {
        const int at = rng.bounded(int(p.size()));
        const int largo = 1 + rng.bounded(std::min<int>(400, int(p.size()) - at));
        switch (rng.bounded(6)) {
            case 0: p[at] = char(rng.bounded(256)); break;
            case 1: p.remove(at, largo); break;
            case 2: p.insert(at, p.mid(at, largo)); break;
            case 3: p.insert(at, kPiezas[rng.bounded(int(kPiezas.size()))]); break;
            case 4: p.truncate(at); break;
            case 5:
                for (int i = at; i < at + largo && i < p.size(); ++i) {
                    p[i] = char(rng.bounded(256));
                }
                break;
        }
    }
    return p;
}

}  // namespace

class TstFuzz : public QObject {
    Q_OBJECT
private slots:
    void paginasDanadas();
};

void TstFuzz::paginasDanadas() {
    const QList<paginas::SorteoPagina> corta =
        paginas::sorteosEntre(QDate(2014, 1, 20), QDate(2014, 2, 14));
    const QList<QByteArray> semillas = {
        comoWww(leeFixture(QStringLiteral("busqueda_es.html"))),
        comoWww(leeFixture(QStringLiteral("busqueda_en.html"))),
        comoWww(paginas::paginaBusqueda(corta, paginas::Idioma::Espanol, 900)),
        comoWww(paginas::paginaBusqueda(corta, paginas::Idioma::Ingles, 900)),
        comoWww(leeFixture(QStringLiteral("sorteo.html"))),
    };
    for (const QByteArray& s : semillas) {
        QVERIFY(!s.isEmpty());
    }
    const double cortes[] = {0, dia(2014, 1, 24), dia(2014, 2, 11), dia(2014, 2, 14),
                             dia(2030, 1, 1)};

    QRandomGenerator rng(20140214);
    int conSorteos = 0;
    int conError = 0;
    for (int n = 0; n < 4000; ++n) {
        const QByteArray pagina = dana(semillas[rng.bounded(int(semillas.size()))], rng);
        const double corte = cortes[rng.bounded(5)];

        const AnalisisResultados a = buscasorteos(pagina, corte);
        QVERIFY(a.noencontrado == 0 || a.noencontrado == -1);
        QVERIFY(a.nuevos.size() <= 50);
        const std::vector<Sorteo> g = a.guardables();
        if (a.error) {
            ++conError;
            QVERIFY(g.empty());
            QVERIFY(a.enlaceDelMasNuevo().isEmpty());
        }
        double anterior = corte;
        for (const Sorteo& s : g) {
            QVERIFY2(s.valoresValidos(), qPrintable(QStringLiteral("page %1").arg(n)));
            QVERIFY(s.fecha > anterior);
            QVERIFY(s.numeros[5] <= s.numeros[6]);
            anterior = s.fecha;
        }
        conSorteos += g.empty() ? 0 : 1;
        const QByteArray enlace = a.enlaceDelMasNuevo();
        QVERIFY(enlace.isEmpty() || pagina::rutaSegura(enlace));

        const DatosInforme d = leeDatosInforme(pagina);
        for (const QByteArray& importe : d.importes) {
            for (char c : importe) {
                QVERIFY(uchar(c) >= 33 && uchar(c) <= 122);
            }
        }
        const QByteArray documento = enlaceSeguro(d.enlace);
        QVERIFY(documento.isEmpty() || (documento.startsWith('/') && !documento.startsWith("//")));
    }
    // The damage reaches both ends: pages that still give draws, and pages that cannot be read.
    QVERIFY(conSorteos > 100);
    QVERIFY(conError > 100);
}

QTEST_GUILESS_MAIN(TstFuzz)
#include "tst_fuzz.moc"
