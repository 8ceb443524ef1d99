/*
 * Checks impresion::imprimeboletos, which turns a peña, a paper type and the X/Y corrections into
 * a Maqueta. A Maqueta is a list of pages, each holding Elemento items (crosses, frames, fills,
 * printed boxes and texts) placed in millimetres. Plain paper stacks two tickets per page in
 * frames at y 20 and 124, 104 apart, and draws the form itself. Official paper puts one ticket on
 * each page and draws only the crosses and an optional header, shifted so that number 1 of the
 * first bet lands on (X, Y). Bets run in columns 26.2 apart, five to a ticket, so
 * impresion::boletos is the bet count divided by five, rounded up.
 */
#include <QtTest>

#include <algorithm>

#include "TestSupport.h"
#include "data/Fechas.h"
#include "printing/Boletos.h"

using impresion::Correcciones;
using impresion::Elemento;
using impresion::Maqueta;
using impresion::Pagina;
using impresion::Papel;

Q_DECLARE_METATYPE(Papel)
Q_DECLARE_METATYPE(Correcciones)

namespace {

// Fixed creation date, so whether star 12 exists does not follow the day the tests run.
const QDate kCreacion(2014, 1, 7);

// The seven bets with star 12 in bets 5 and 7, as a peña created on `creada` holds them.
Pena conEstrellaDoce(QDate creada) {
    Pena p = sieteApuestas();
    // The date is set first because it decides whether star 12 is printed or skipped.
    p.fecha = fechas::toDia(creada);
    p.estrella(1, 5) = 9;
    p.estrella(2, 5) = 12;
    p.estrella(1, 7) = 11;
    p.estrella(2, 7) = 12;
    return p;
}

// n identical bets, numbers 1 to 5 with stars 1 and 2, so that only counts and page layout vary.
Pena apuestasIguales(int n, const QString& dias = QStringLiteral("Martes")) {
    QList<QList<int>> apuestas;
    for (int b = 0; b < n; ++b) {
        apuestas << QList<int>{1, 2, 3, 4, 5, 1, 2};
    }
    return penaSencilla(QStringLiteral("MUCHAS"), dias, kCreacion, apuestas);
}

// Pointers into p.elementos in their order, valid only while the page lives.
QList<const Elemento*> deTipo(const Pagina& p, Elemento::Tipo tipo) {
    QList<const Elemento*> out;
    for (const Elemento& e : p.elementos) {
        if (e.tipo == tipo) {
            out << &e;
        }
    }
    return out;
}

QList<QPointF> marcas(const Pagina& p) {
    QList<QPointF> out;
    for (const Elemento* e : deTipo(p, Elemento::Tipo::Marca)) {
        out << e->pos();
    }
    return out;
}

// Equal within a thousandth on both axes, enough to absorb rounding in sums such as 33 + 26.2 +
// 15.
bool cerca(const QPointF& a, const QPointF& b) {
    return std::abs(a.x() - b.x()) < 1e-3 && std::abs(a.y() - b.y()) < 1e-3;
}

bool hayMarca(const Pagina& p, const QPointF& en) {
    const QList<QPointF> m = marcas(p);
    return std::any_of(m.begin(), m.end(), [&](const QPointF& q) { return cerca(q, en); });
}

const Elemento* texto(const Pagina& p, const QString& t) {
    for (const Elemento* e : deTipo(p, Elemento::Tipo::Texto)) {
        if (e->texto == t) {
            return e;
        }
    }
    return nullptr;
}

// Sorts by x, treating x values within 1e-6 as equal and ordering those by y, so two lists compare
// regardless of drawing order.
QList<QPointF> ordenados(QList<QPointF> l) {
    std::sort(l.begin(), l.end(), [](const QPointF& a, const QPointF& b) {
        return a.x() < b.x() - 1e-6 || (std::abs(a.x() - b.x()) < 1e-6 && a.y() < b.y());
    });
    return l;
}

}  // namespace

// The ticket layout: where every cross, frame, bar and text goes, page by page.
class TstBoletos : public QObject {
    Q_OBJECT
private slots:
    void posiciones_data();
    void posiciones();
    void sieteApuestasEnDosBoletos();
    void paginas_data();
    void paginas();
    void multiples_data();
    void multiples();
    void barrasYDias_data();
    void barrasYDias();
    void cabeceraOficial_data();
    void cabeceraOficial();
    void textosDePapelNormal();
    void casillasImpresasSoloEnPapelNormal_data();
    void casillasImpresasSoloEnPapelNormal();
    void estrellaDoce_data();
    void estrellaDoce();
};

void TstBoletos::posiciones_data() {
    QTest::addColumn<Papel>("papel");
    QTest::addColumn<Correcciones>("correcciones");
    QTest::addColumn<int>("pagina");
    QTest::addColumn<QPointF>("marca");
    const Correcciones ninguna{};
    const Correcciones xy{12.5, 20};
    QTest::newRow("normal: número 1 de la apuesta 1")
        << Papel::Normal << ninguna << 0 << QPointF(33, 45);
    // Number n sits at column x + 3.75 · ((n − 1) / 9) and y 45 + 5 · ((n − 1) % 9). Number 50 of
    // bet 2 gives 33 + 26.2 + 18.75 = 77.95 and 45 + 5 · 4 = 65.
    QTest::newRow("normal: número 50 de la apuesta 2")
        << Papel::Normal << ninguna << 0 << QPointF(77.95, 65);
    QTest::newRow("normal: estrella 11 de la apuesta 5")
        << Papel::Normal << ninguna << 0 << QPointF(152.8, 105);
    // Bets 6 and 7 go on the second ticket, 104 lower and back in column 1, so number 1 is at y
    // 149.
    QTest::newRow("normal, mitad inferior: número 1 de la apuesta 6")
        << Papel::Normal << ninguna << 0 << QPointF(33, 149);
    QTest::newRow("normal, mitad inferior: estrella 11 de la apuesta 7")
        << Papel::Normal << ninguna << 0 << QPointF(33 + 26.2 + 15, 149 + 60);
    QTest::newRow("normal: las correcciones no cuentan")
        << Papel::Normal << xy << 0 << QPointF(33, 45);
    QTest::newRow("oficial X=12,5 Y=20: número 1 de la apuesta 1")
        << Papel::Oficial << xy << 0 << QPointF(12.5, 20);
    // Official paper moves the layout so that number 1 of bet 1 is at (X, Y); number 50 of bet 2
    // is then at Y + 20 = 40.
    QTest::newRow("oficial: número 50 de la apuesta 2")
        << Papel::Oficial << xy << 0 << QPointF(12.5 + 26.2 + 18.75, 40);
    QTest::newRow("oficial: estrella 11 de la apuesta 5")
        << Papel::Oficial << xy << 0 << QPointF(12.5 + 104.8 + 15, 80);
    // Bet 6 opens the second sheet, at the same place as bet 1.
    QTest::newRow("oficial: apuesta 6 en la hoja del boleto 2")
        << Papel::Oficial << xy << 1 << QPointF(12.5, 20);
    // With zero corrections, number 1 lands on the page origin.
    QTest::newRow("oficial sin correcciones") << Papel::Oficial << ninguna << 0 << QPointF(0, 0);
}

// Looks for the expected cross on the given page, then checks that every cross there is an X of
// 11.5 points.
void TstBoletos::posiciones() {
    QFETCH(Papel, papel);
    QFETCH(Correcciones, correcciones);
    QFETCH(int, pagina);
    QFETCH(QPointF, marca);
    const Maqueta m = impresion::imprimeboletos(sieteApuestas(), papel, correcciones);
    QVERIFY(pagina < m.size());
    QVERIFY2(hayMarca(m[pagina], marca),
             qPrintable(QStringLiteral("no hay cruz en (%1, %2)").arg(marca.x()).arg(marca.y())));
    for (const Elemento* e : deTipo(m[pagina], Elemento::Tipo::Marca)) {
        QCOMPARE(e->texto, QStringLiteral("X"));
        QCOMPARE(e->puntos, 11.5);
    }
}

void TstBoletos::sieteApuestasEnDosBoletos() {
    const Pena pena = sieteApuestas();
    QCOMPARE(impresion::boletos(pena), 2);
    const Maqueta m = impresion::imprimeboletos(pena, Papel::Normal, {});
    QCOMPARE(m.size(), 1);
    // Crosses per (ticket, column): seven for every bet, none where no bet is left.
    int cuenta[2][6] = {};
    for (const QPointF& p : marcas(m[0])) {
        // Tickets are split at y 124, the top of the second frame.
        const int boleto = p.y() < 124 ? 0 : 1;
        // Column index from x; the 1e-6 keeps an exact column start from flooring to the column
        // before it.
        const int columna = static_cast<int>((p.x() - 33 + 1e-6) / 26.2);
        QVERIFY(columna >= 0 && columna < 5);
        ++cuenta[boleto][columna];
    }
    // Seven bets of seven crosses each: five full columns on the first ticket, two on the second.
    const int esperado[2][5] = {{7, 7, 7, 7, 7}, {7, 7, 0, 0, 0}};
    for (int t = 0; t < 2; ++t) {
        for (int c = 0; c < 5; ++c) {
            QCOMPARE(cuenta[t][c], esperado[t][c]);
        }
    }

    // On official paper each ticket has its own sheet, with the same columns.
    const Maqueta oficial = impresion::imprimeboletos(pena, Papel::Oficial, {12.5, 20});
    QCOMPARE(oficial.size(), 2);
    // 35 = 5 bets × 7 crosses; 14 = 2 × 7.
    QCOMPARE(marcas(oficial[0]).size(), 35);
    QCOMPARE(marcas(oficial[1]).size(), 14);
    QVERIFY(hayMarca(oficial[1], QPointF(12.5 + 26.2 + 15.0, 20)));  // number 37 of bet 7
}

void TstBoletos::paginas_data() {
    QTest::addColumn<int>("apuestas");
    QTest::addColumn<Papel>("papel");
    QTest::addColumn<QList<QList<double>>>("marcos");  // tops of the frames, sheet by sheet
    // A plain sheet with two tickets has frames at 20 and 124.
    const QList<double> dos = {20, 124};
    QTest::newRow("normal, 1 boleto") << 5 << Papel::Normal << QList<QList<double>>{{20}};
    QTest::newRow("normal, 2 boletos, sin hoja en blanco")
        << 10 << Papel::Normal << QList<QList<double>>{dos};
    QTest::newRow("normal, 3 boletos en 2 hojas")
        << 15 << Papel::Normal << QList<QList<double>>{dos, {20}};
    // 24 bets make 5 tickets, on sheets of 2, 2 and 1.
    QTest::newRow("normal, 5 boletos")
        << 24 << Papel::Normal << QList<QList<double>>{dos, dos, {20}};
    // Official sheets have no frames and hold one ticket each.
    QTest::newRow("oficial, 3 boletos en 3 hojas")
        << 15 << Papel::Oficial << QList<QList<double>>{{}, {}, {}};
    QTest::newRow("oficial, 1 boleto") << 3 << Papel::Oficial << QList<QList<double>>{{}};
}

void TstBoletos::paginas() {
    QFETCH(int, apuestas);
    QFETCH(Papel, papel);
    QFETCH(QList<QList<double>>, marcos);
    const Pena pena = apuestasIguales(apuestas);
    const Maqueta m = impresion::imprimeboletos(pena, papel, {12.5, 20});
    QCOMPARE(m.size(), marcos.size());
    // Ticket number running across sheets; it must end at the ticket count.
    int t = 0;
    for (int h = 0; h < m.size(); ++h) {
        const auto frames = deTipo(m[h], Elemento::Tipo::Marco);
        QCOMPARE(frames.size(), marcos[h].size());
        for (int i = 0; i < frames.size(); ++i) {
            QCOMPARE(frames[i]->rect, QRectF(20, marcos[h][i], 160.5, 104));
        }
        // Every sheet carries its tickets' crosses and peña lines, numbered on.
        const int enHoja = papel == Papel::Normal ? int(marcos[h].size()) : 1;
        for (int k = 0; k < enHoja; ++k) {
            ++t;
            const QString linea =
                QStringLiteral("PEÑA MUCHAS (%1/%2)").arg(t).arg(impresion::boletos(pena));
            QVERIFY2(texto(m[h], linea), qPrintable(linea));
        }
        QVERIFY(!marcas(m[h]).isEmpty());
    }
    QCOMPARE(t, impresion::boletos(pena));
}

void TstBoletos::multiples_data() {
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QList<int>>("numeros");
    QTest::addColumn<QList<int>>("estrellas");
    QTest::addColumn<QList<QPointF>>("columna6");
    // Column 6 starts 5 x 26.2 = 131 mm right of column 1: x = 33 + 131 on plain paper.
    QTest::newRow("8 + 4: casillas del número 5 y de la estrella 2")
        << 184 << QList<int>{3, 9, 17, 23, 30, 38, 44, 50} << QList<int>{2, 5, 9, 11}
        << QList<QPointF>{{164, 65}, {164, 100}};
    QTest::newRow("5 + 3: sólo la estrella 1")
        << 153 << QList<int>{1, 2, 3, 4, 5} << QList<int>{1, 2, 3} << QList<QPointF>{{164, 95}};
    QTest::newRow("6 + 2: sólo el número 3")
        << 162 << QList<int>{1, 2, 3, 4, 5, 6} << QList<int>{1, 2} << QList<QPointF>{{164, 55}};
    QTest::newRow("10 + 5: número 7 y estrella 3")
        << 205 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << QList<int>{1, 2, 3, 4, 5}
        << QList<QPointF>{{164, 75}, {164, 105}};
}

void TstBoletos::multiples() {
    QFETCH(int, codigo);
    QFETCH(QList<int>, numeros);
    QFETCH(QList<int>, estrellas);
    QFETCH(QList<QPointF>, columna6);
    const Pena pena = penaMultiple(QStringLiteral("GORDA"), QStringLiteral("Todos"), kCreacion,
                                   codigo, numeros, estrellas);
    QCOMPARE(impresion::boletos(pena), 1);
    const Maqueta m = impresion::imprimeboletos(pena, Papel::Normal, {});
    QCOMPARE(m.size(), 1);
    QList<QPointF> primera;
    QList<QPointF> sexta;
    // Crosses are split by x: from 164 on is column 6, and everything else must sit in column 1.
    for (const QPointF& p : marcas(m[0])) {
        (p.x() >= 164 - 1e-6 ? sexta : primera) << p;
        QVERIFY(p.x() < 33 + 26.2 || p.x() >= 164 - 1e-6);  // nothing in columns 2..5
    }
    // Column 1 holds one cross per chosen number and star.
    QCOMPARE(primera.size(), numeros.size() + estrellas.size());
    for (int n : numeros) {
        // Same number formula as plain single bets, with integer division: 50 gives (51.75, 65).
        QVERIFY(hayMarca(m[0], QPointF(33 + 3.75 * ((n - 1) / 9), 45 + 5 * ((n - 1) % 9))));
    }
    // Both lists are sorted, so the comparison ignores the order in which crosses were added.
    const QList<QPointF> esperado = ordenados(columna6);
    const QList<QPointF> obtenido = ordenados(sexta);
    QCOMPARE(obtenido.size(), esperado.size());
    for (int i = 0; i < esperado.size(); ++i) {
        QVERIFY2(cerca(obtenido[i], esperado[i]),
                 qPrintable(QStringLiteral("(%1, %2)").arg(obtenido[i].x()).arg(obtenido[i].y())));
    }
}

void TstBoletos::barrasYDias_data() {
    QTest::addColumn<QString>("dias");
    QTest::addColumn<QList<double>>("barras");
    QTest::addColumn<QString>("participacion");
    QTest::addColumn<double>("x");
    QTest::newRow("Todos") << QStringLiteral("Todos") << QList<double>{44, 50, 62, 74, 80, 92}
                           << QStringLiteral("MARTES Y VIERNES") << 133.0;
    QTest::newRow("Viernes") << QStringLiteral("Viernes") << QList<double>{44, 50, 86, 92}
                             << QStringLiteral("VIERNES") << 142.0;
    QTest::newRow("Martes") << QStringLiteral("Martes") << QList<double>{44, 50, 86, 92}
                            << QStringLiteral("MARTES") << 142.0;
}

void TstBoletos::barrasYDias() {
    QFETCH(QString, dias);
    QFETCH(QList<double>, barras);
    QFETCH(QString, participacion);
    QFETCH(double, x);
    const Maqueta m = impresion::imprimeboletos(sieteApuestas(dias), Papel::Normal, {});
    QCOMPARE(m.size(), 1);
    // Checked for each ticket, with mitad the 104 shift of the second one.
    for (double mitad : {0.0, 104.0}) {
        QList<double> tops;
        QList<QRectF> referencias;
        for (const Elemento* e : deTipo(m[0], Elemento::Tipo::Relleno)) {
            if (e->rect.top() < mitad + 20 || e->rect.top() > mitad + 124) {
                continue;  // the other ticket's
            }
            // Fills 1 wide are the day bars, at x 22.5 and 4 tall; their tops relative to the
            // ticket are compared with barras.
            if (e->rect.width() == 1.0) {
                QCOMPARE(e->rect.left(), 22.5);
                QCOMPARE(e->rect.height(), 4.0);
                tops << e->rect.top() - mitad;
            } else {
                // All other fills must be exactly two 2.5 × 3 blocks per ticket, at x 23.8 and
                // 173.5.
                referencias << e->rect;
            }
        }
        QCOMPARE(tops, barras);
        QCOMPARE(referencias, (QList<QRectF>{QRectF(23.8, mitad + 117.3, 2.5, 3.0),
                                             QRectF(173.5, mitad + 117.3, 2.5, 3.0)}));
        const QList<const Elemento*> lineas = deTipo(m[0], Elemento::Tipo::Texto);
        const bool hay = std::any_of(lineas.begin(), lineas.end(), [&](const Elemento* e) {
            // The days line sits 36 below the ticket's shift, at an x that depends on its text:
            // 133 for both days, 142 for one.
            return e->texto == participacion && cerca(e->pos(), QPointF(x, mitad + 36));
        });
        QVERIFY2(hay, qPrintable(participacion));
    }
}

void TstBoletos::cabeceraOficial_data() {
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<Correcciones>("correcciones");
    QTest::addColumn<bool>("cabecera");
    QTest::addColumn<double>("xLinea");
    QTest::newRow("EXITO, X=12,5 Y=20")
        << QStringLiteral("EXITO") << Correcciones{12.5, 20} << true << 124.5;
    // With X = 5 or Y = 11, no text is printed at all.
    QTest::newRow("X=5: sin cabecera")
        << QStringLiteral("EXITO") << Correcciones{5, 20} << false << 0.0;
    QTest::newRow("Y=11: sin cabecera")
        << QStringLiteral("EXITO") << Correcciones{12.5, 11} << false << 0.0;
    // The peña line shares the web line's height Y − 11, and its x follows the trimmed name's
    // length: up to 9 letters 124.5, 10 to 15 letters 116.5, 16 letters 103.5.
    QTest::newRow("9 letras") << QStringLiteral("NUEVELETR") << Correcciones{12.5, 20} << true
                              << 124.5;
    QTest::newRow("10 letras") << QStringLiteral("DIEZLETRAS") << Correcciones{12.5, 20} << true
                               << 116.5;
    QTest::newRow("15 letras") << QStringLiteral("QUINCE LETRAS..") << Correcciones{12.5, 20}
                               << true << 116.5;
    QTest::newRow("16 letras") << QStringLiteral("DIECISEIS LETRAS") << Correcciones{12.5, 20}
                               << true << 103.5;
    // The name is trimmed before counting, so EXITO with spaces still gets 124.5.
    QTest::newRow("espacios alrededor no cuentan")
        << QStringLiteral("  EXITO  ") << Correcciones{12.5, 20} << true << 124.5;
}

void TstBoletos::cabeceraOficial() {
    QFETCH(QString, nombre);
    QFETCH(Correcciones, correcciones);
    QFETCH(bool, cabecera);
    QFETCH(double, xLinea);
    Pena pena = apuestasIguales(1);
    pena.setNombre(nombre);
    const Maqueta m = impresion::imprimeboletos(pena, Papel::Oficial, correcciones);
    QCOMPARE(m.size(), 1);
    const QList<const Elemento*> textos = deTipo(m[0], Elemento::Tipo::Texto);
    if (!cabecera) {
        QVERIFY(textos.isEmpty());
        return;
    }
    // Exactly two texts: the web line and the peña line.
    QCOMPARE(textos.size(), 2);
    const Elemento* web = texto(m[0], QStringLiteral("www.brindel.es"));
    QVERIFY(web);
    QVERIFY(cerca(web->pos(), QPointF(correcciones.x - 4, correcciones.y - 11)));
    const QString linea = QStringLiteral("PEÑA %1 (1/1)").arg(nombre.trimmed());
    const Elemento* pena1 = texto(m[0], linea);
    QVERIFY2(pena1, qPrintable(linea));
    QVERIFY(cerca(pena1->pos(), QPointF(xLinea, correcciones.y - 11)));
    // Header texts are 8 points, against the 11.5 of plain paper.
    QCOMPARE(web->puntos, 8.0);
    QCOMPARE(pena1->puntos, 8.0);
    // Official paper draws no frame, bars or boxes: the form has them.
    QCOMPARE(m[0].elementos.size(), 2 + 7);
}

void TstBoletos::textosDePapelNormal() {
    const Maqueta m = impresion::imprimeboletos(sieteApuestas(), Papel::Normal, {});
    struct Esperado {
        const char* texto;
        QPointF pos;
    };
    // The second ticket's texts are the first's moved down 104 (32 to 136, 116 to 220); only the
    // first ticket's participation line is checked.
    const Esperado esperados[] = {
        {"PEÑA EXITO (1/2)", {28, 32}},     {"PEÑA EXITO (2/2)", {28, 136}},
        {"Participación para:", {135, 32}}, {"WWW.BRINDEL.ES", {82.5, 116}},
        {"WWW.BRINDEL.ES", {82.5, 220}},
    };
    for (const Esperado& e : esperados) {
        const QString t = QString::fromUtf8(e.texto);
        const QList<const Elemento*> textos = deTipo(m[0], Elemento::Tipo::Texto);
        const bool hay = std::any_of(textos.begin(), textos.end(), [&](const Elemento* x) {
            // Both the position and the 11.5-point size must match.
            return x->texto == t && cerca(x->pos(), e.pos) && x->puntos == 11.5;
        });
        QVERIFY2(hay, e.texto);
    }
}

void TstBoletos::casillasImpresasSoloEnPapelNormal_data() {
    QTest::addColumn<QDate>("creada");
    QTest::addColumn<int>("estrellasPorColumna");
    // The form of the peña's own game: star 12 only on the tickets of the twelve-star game.
    QTest::newRow("2014") << kCreacion << 11;
    QTest::newRow("Monday 26/09/2016") << QDate(2016, 9, 26) << 11;
    QTest::newRow("Tuesday 27/09/2016") << QDate(2016, 9, 27) << 12;
    QTest::newRow("2026") << QDate(2026, 1, 6) << 12;
}

void TstBoletos::casillasImpresasSoloEnPapelNormal() {
    QFETCH(QDate, creada);
    QFETCH(int, estrellasPorColumna);
    Pena pena = apuestasIguales(1);
    pena.fecha = fechas::toDia(creada);
    const Maqueta normal = impresion::imprimeboletos(pena, Papel::Normal, {});
    const auto numeros = deTipo(normal[0], Elemento::Tipo::CasillaNumero);
    const auto estrellas = deTipo(normal[0], Elemento::Tipo::CasillaEstrella);
    // Five bet columns of every number and star, and the sizes of column 6.
    QCOMPARE(numeros.size(), 5 * juego::kMaxNumero + 5);
    QCOMPARE(estrellas.size(), 5 * estrellasPorColumna + 3);
    int doces = 0;
    for (const Elemento* e : estrellas) {
        doces += e->texto == QLatin1String("12") ? 1 : 0;
    }
    // A 12 box appears once per bet column, so there are 5 of them only in the twelve-star game.
    QCOMPARE(doces, estrellasPorColumna == 12 ? 5 : 0);
    // The star boxes stay inside the ticket's frame, above the web address at y = 116, and
    // apart from each other.
    const QRectF marco = deTipo(normal[0], Elemento::Tipo::Marco).value(0)->rect;
    for (int i = 0; i < estrellas.size(); ++i) {
        QVERIFY(marco.contains(estrellas[i]->rect));
        QVERIFY(estrellas[i]->rect.bottom() < 116);
        for (int k = 0; k < i; ++k) {
            QVERIFY(!estrellas[i]->rect.intersects(estrellas[k]->rect));
        }
    }
    // Every cross sits inside its box.
    for (const QPointF& p : marcas(normal[0])) {
        const bool dentro = std::any_of(numeros.begin(), numeros.end(),
                                        [&](const Elemento* e) {
                                            return e->rect.contains(p + QPointF(1.35, 2.2));
                                        }) ||
                            std::any_of(estrellas.begin(), estrellas.end(), [&](const Elemento* e) {
                                return e->rect.contains(p + QPointF(1.35, 2.2));
                            });
        QVERIFY(dentro);
    }
    // No two boxes overlap within a column.
    for (int i = 1; i < numeros.size(); ++i) {
        QVERIFY(!numeros[i]->rect.intersects(numeros[i - 1]->rect));
    }
    // Official paper prints no boxes.
    const Maqueta oficial = impresion::imprimeboletos(pena, Papel::Oficial, {12.5, 20});
    QVERIFY(deTipo(oficial[0], Elemento::Tipo::CasillaNumero).isEmpty());
    QVERIFY(deTipo(oficial[0], Elemento::Tipo::CasillaEstrella).isEmpty());
}

void TstBoletos::estrellaDoce_data() {
    QTest::addColumn<QDate>("creada");
    QTest::addColumn<Papel>("papel");
    QTest::addColumn<int>("pagina");
    QTest::addColumn<QPointF>("casilla");
    QTest::addColumn<bool>("cruz");
    const QDate en2026(2026, 1, 6);
    // Star 12 sits in the third star sub-column, one row below star 11: dx 15, dy 65.
    QTest::newRow("normal: estrella 12 de la apuesta 5")
        << en2026 << Papel::Normal << 0 << QPointF(33 + 104.8 + 15, 45 + 65) << true;
    QTest::newRow("normal, mitad inferior: estrella 12 de la apuesta 7")
        << en2026 << Papel::Normal << 0 << QPointF(33 + 26.2 + 15, 149 + 65) << true;
    QTest::newRow("normal, mitad inferior: estrella 11 de la apuesta 7, encima")
        << en2026 << Papel::Normal << 0 << QPointF(33 + 26.2 + 15, 149 + 60) << true;
    QTest::newRow("oficial X=12,5 Y=20: estrella 12 de la apuesta 5")
        << en2026 << Papel::Oficial << 0 << QPointF(12.5 + 104.8 + 15, 20 + 65) << true;
    QTest::newRow("oficial: estrella 12 de la apuesta 7 en el boleto 2")
        << en2026 << Papel::Oficial << 1 << QPointF(12.5 + 26.2 + 15, 20 + 65) << true;
    QTest::newRow("creada el 27/09/2016")
        << QDate(2016, 9, 27) << Papel::Normal << 0 << QPointF(152.8, 110) << true;
    // A peña of the eleven-star game cannot hold it: the value is skipped like a damaged one.
    QTest::newRow("creada el 23/09/2016: sin cruz")
        << QDate(2016, 9, 23) << Papel::Normal << 0 << QPointF(152.8, 110) << false;
}

void TstBoletos::estrellaDoce() {
    QFETCH(QDate, creada);
    QFETCH(Papel, papel);
    QFETCH(int, pagina);
    QFETCH(QPointF, casilla);
    QFETCH(bool, cruz);
    // Built with X 12,5 and Y 20 for both papers; plain paper ignores them.
    const Maqueta m = impresion::imprimeboletos(conEstrellaDoce(creada), papel, {12.5, 20});
    QVERIFY(pagina < m.size());
    QCOMPARE(hayMarca(m[pagina], casilla), cruz);
    // Every other cross is where it always was.
    QVERIFY(hayMarca(m[0], papel == Papel::Normal ? QPointF(33, 45) : QPointF(12.5, 20)));
    // All seven bets give 49 crosses on the single plain page, and the first five bets give 35 on
    // the first official sheet. A skipped star 12 removes two crosses, one each from bets 5 and 7,
    // and that case is built only for plain paper.
    QCOMPARE(int(marcas(m[0]).size()), (papel == Papel::Normal ? 49 : 35) - (cruz ? 0 : 2));
}

QTEST_GUILESS_MAIN(TstBoletos)
#include "tst_boletos.moc"
