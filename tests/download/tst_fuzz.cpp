// The searches against a plain step-by-step reading of their rules, and thousands of damaged
// operator pages through both parsers: every parse must end, and whatever it hands back must be
// fit for the archive and for a request line.
#include <QtTest>

#include <QRandomGenerator>

#include "PaginasOperador.h"
#include "TestSupport.h"
#include "download/Informe.h"
#include "download/Pagina.h"
#include "download/PaginaResultados.h"

namespace {

using paginas::fixture;
using paginas::leeFixture;

// Wraps a body the way the download keeps an answer on disk: the HTTP answer in double quotes,
// followed by CR LF.
QByteArray comoWww(const QByteArray& cuerpo) {
    return '"' + paginas::respuestaHttp(cuerpo) + "\"\r\n";
}

// The texts the parsers look for, so the damage lands where it matters.
const QList<QByteArray> kPiezas = {
    "--",       "while", "result ", "Result ", "do del ",     "combi",      "<li> ",   ";",
    " ",        "<",     ",",       "\"",      "2014/",       "enero",      "January", "&",
    "<td>",     "\r\n",  "0",       "99999",   ">Acertantes", "DOCUMENTOS", "href",    "1144",
    "\xf1\xd1", "-1",    "51",      "12",      "  ",          "//x",        "@",       "brumario"};

// Applies one to eight random edits and stops early if the page empties. Each edit overwrites a
// byte, deletes a run, duplicates a run, inserts a piece from kPiezas, truncates, or scrambles a
// run.
QByteArray dana(QByteArray p, QRandomGenerator& rng) {
    const int veces = 1 + rng.bounded(8);
    for (int v = 0; v < veces && !p.isEmpty(); ++v) {
        const int at = rng.bounded(int(p.size()));
        // largo is at least 1, never exceeds 400 and never runs past the end. For example, with
        // size 10 and at 7, bounded(3) gives a length from 1 to 3.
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

// The searches written out as the one-character-at-a-time reading they stand for.
struct Referencia {
    std::optional<QByteArray> texto;
    qint64 posicion;
    int noencontrado;
};

// Reads d with 1-based positions. It first scans from pos for inicio, ignoring case, then collects
// bytes up to fin. dos selects busca2's end test (fin as given or upper-cased) instead of busca's
// case-blind one.
Referencia buscaReferencia(const QByteArray& d, qint64 pos, const QByteArray& inicio,
                           const QByteArray& fin, bool dos) {
    const qint64 n = d.size();
    auto lee = [&d](qint64 p, qint64 l) { return d.mid(p - 1, l); };
    const QByteArray ini = pagina::mayusculas(inicio);
    const QByteArray finM = pagina::mayusculas(fin);
    qint64 p = pos;
    for (;;) {
        // A start position below 1, or a start text that no longer fits, is the read-past-end
        // error, and the cursor stays where it is.
        if (p < 1 || p + ini.size() - 1 > n) {
            return {std::nullopt, p, 0};
        }
        const QByteArray w = lee(p, ini.size());
        // The end test runs before the compare, so a window ending on the last byte counts as not
        // found. For "xxABC" and "abc", at p=3 we have 3+3>5, which gives an empty text, cursor 4
        // and flag -1.
        if (p + ini.size() > n) {
            return {QByteArray(), p + 1, -1};
        }
        if (pagina::mayusculas(w) == ini) {
            break;
        }
        ++p;
    }
    QByteArray texto;
    for (qint64 q = p + ini.size();; ++q) {
        // When the end text cannot fit any more, collecting has run off the page: error.
        if (q + fin.size() - 1 > n) {
            return {std::nullopt, q, 0};
        }
        const QByteArray w = lee(q, fin.size());
        const bool para = dos ? (w == fin || w == finM) : pagina::mayusculas(w) == finM;
        // Collecting also stops when the next byte is the page's last one, and that byte is not
        // taken.
        if (para || q + 1 == n) {
            return {texto, q + 1, 0};
        }
        texto.append(d[q - 1]);
    }
}

}  // namespace

class TstFuzz : public QObject {
    Q_OBJECT
private slots:
    void buscaComoLaLecturaPasoAPaso();
    void paginasDanadas();
};

// Checks busca and busca2 against buscaReferencia on 20000 random cases: the text, the cursor and,
// for busca hits, the not-found flag.
void TstFuzz::buscaComoLaLecturaPasoAPaso() {
    // Small pages over a small alphabet, so that texts are found, missed and cut everywhere.
    const QByteArray alfabeto("aAbB<-\" w\xf1\xd1");
    // The fixed seed makes every run repeat the same cases, and caso prints the one that fails.
    QRandomGenerator rng(31);
    auto aleatorio = [&](int min, int max) {
        QByteArray t;
        const int largo = min + rng.bounded(max - min + 1);
        for (int i = 0; i < largo; ++i) {
            t.append(alfabeto[rng.bounded(int(alfabeto.size()))]);
        }
        return t;
    };
    int halladas = 0;
    for (int i = 0; i < 20000; ++i) {
        const QByteArray d = aleatorio(0, 24);
        const QByteArray inicio = aleatorio(1, 3);
        const QByteArray fin = aleatorio(1, 3);
        // desde ranges from 0 to two past the end, so searches also start outside the page.
        const qint64 desde = rng.bounded(int(d.size()) + 3);
        const bool dos = rng.bounded(2) == 1;
        Pagina pg(d);
        pg.ir(desde);
        const std::optional<QByteArray> r = dos ? pg.busca2(inicio, fin) : pg.busca(inicio, fin);
        const Referencia ref = buscaReferencia(d, desde, inicio, fin, dos);
        const QByteArray caso = d + " | " + inicio + " | " + fin + " | " +
                                QByteArray::number(desde) + (dos ? " busca2" : " busca");
        QVERIFY2(r == ref.texto, caso.constData());
        QVERIFY2(pg.posicion() == ref.posicion, caso.constData());
        // The flag is compared only when busca returned a value; busca2 is not checked here.
        if (!dos && r) {
            QVERIFY2(pg.noencontrado() == ref.noencontrado, caso.constData());
        }
        halladas += r && !r->isEmpty() ? 1 : 0;
    }
    // More than 1000 non-empty finds shows the alphabet is small enough for hits and not only
    // misses.
    QVERIFY(halladas > 1000);
}

// Feeds 4000 damaged pages to buscasorteos and to leeDatosInforme. It checks that everything
// handed back stays fit for the archive and for a request line.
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
    // Day numbers for the archive's newest draw: 0 for an empty archive, days inside the seed
    // range, and one past every draw.
    const double cortes[] = {0, dia(2014, 1, 24), dia(2014, 2, 11), dia(2014, 2, 14),
                             dia(2030, 1, 1)};

    QRandomGenerator rng(20140214);
    int conSorteos = 0;
    int conError = 0;
    for (int n = 0; n < 4000; ++n) {
        const QByteArray pagina = dana(semillas[rng.bounded(int(semillas.size()))], rng);
        const double corte = cortes[rng.bounded(5)];

        const AnalisisResultados a = buscasorteos(pagina, corte);
        // The flag only ever takes 0 or -1, whatever the damage.
        QVERIFY(a.noencontrado == 0 || a.noencontrado == -1);
        // 50 is the page limit; cincuentaFechas shows that a 51st draw is an error.
        QVERIFY(a.nuevos.size() <= 50);
        const std::vector<Sorteo> g = a.guardables();
        // An error must come with nothing storable and no link.
        if (a.error) {
            ++conError;
            QVERIFY(g.empty());
            QVERIFY(a.enlaceDelMasNuevo().isEmpty());
        }
        // Storable draws must be valid and strictly newer than the cut and than each other, with
        // their two stars in ascending order.
        double anterior = corte;
        for (const Sorteo& s : g) {
            QVERIFY2(s.valoresValidos(), qPrintable(QStringLiteral("page %1").arg(n)));
            QVERIFY(s.fecha > anterior);
            QVERIFY(s.numeros[5] <= s.numeros[6]);
            anterior = s.fecha;
        }
        conSorteos += g.empty() ? 0 : 1;
        const QByteArray enlace = a.enlaceDelMasNuevo();
        // The link ends up in a request line, so it must pass rutaSegura.
        QVERIFY(enlace.isEmpty() || pagina::rutaSegura(enlace));

        const DatosInforme d = leeDatosInforme(pagina);
        for (const QByteArray& importe : d.importes) {
            for (char c : importe) {
                // Amounts keep only bytes 33 to 122, the range pagina::raros lets through.
                QVERIFY(uchar(c) >= 33 && uchar(c) <= 122);
            }
        }
        const QByteArray documento = enlaceSeguro(d.enlace);
        // A document link is empty or a path on the same host: one leading slash, never two.
        QVERIFY(documento.isEmpty() || (documento.startsWith('/') && !documento.startsWith("//")));
    }
    // The damage reaches both ends: pages that still give draws, and pages that cannot be read.
    QVERIFY(conSorteos > 100);
    QVERIFY(conError > 100);
}

QTEST_GUILESS_MAIN(TstFuzz)
#include "tst_fuzz.moc"
