/*
 * Tests the check that compares peñas' bets with the newest draws. It fills a Listado with rows
 * and per-cell tints, adds prizes to each peña's thirteen counters in apuestas.dat, moves its
 * fechacontada forward and sets the blink state. Each test writes draws and peñas to a temporary
 * folder through Datos, runs compruebasencillas or compruebamultiples with chosen Controles, then
 * compares the rows as the command line prints them, the tints, and the counters read back from
 * disk. The cases cover the prize table, play days, the Histórico and prize filters, counting each
 * draw once whatever the archive order, records that cannot be read, a failed rewrite, counters
 * that stop at their top, and ejecutaComprobar's output.
 */
#include <QtTest>

#include <csignal>

#include <sys/resource.h>

#include "TestSupport.h"
#include "checking/Comprobacion.h"
#include "checking/ComprobarCli.h"
#include "penas/Penas.h"
#include "ui/Resumen.h"

namespace {

// Tuesday 4, Friday 7, Tuesday 11, Friday 14 and Tuesday 18 February 2014.
const QDate kMar4(2014, 2, 4), kVie7(2014, 2, 7), kMar11(2014, 2, 11), kVie14(2014, 2, 14),
    kMar18(2014, 2, 18);

// The day value the data files hold, compared here with fechacontada and used as a peña's creation
// date.
double diaDe(QDate d) {
    return dia(d.year(), d.month(), d.day());
}

// n empty cells in front of a header row's text, as vuelca prints them.
QString tabs(int n) {
    return QString(n, QLatin1Char('\t'));
}
// Peña names appear padded to 20 characters after "PEÑA ".
QString nombre20(const QString& s) {
    return s.leftJustified(20);
}

// Rows of a view as the command line prints them.
QStringList vuelca(const Listado& l) {
    QStringList out;
    for (int i = 0; i < l.numeroFilas(); ++i) {
        // Empty cells stay as empty fields, so a row's column positions show up as runs of tabs.
        out << l.subitems(i).join(QLatin1Char('\t'));
    }
    return out;
}

// The three rows that open a block of the simple view.
QStringList cabecera(const QString& nombre, const QString& fecha, int columnas = 7) {
    // An empty row, then the name row and the date row, each with its text after columnas empty
    // cells: 7 in the simple view, 15 in the multiple one.
    return {QString(), tabs(columnas) + "PEÑA " + nombre20(nombre), tabs(columnas) + fecha};
}

// The texts of the header rows (peña names and dates) of a view, in order.
QStringList cabeceras(const Listado& l) {
    // Each shown block adds exactly two entries, the peña name and the draw date, so a count of
    // these entries halves to a count of blocks.
    QStringList out;
    for (int i = 0; i < l.numeroFilas(); ++i) {
        if (l.filas[i].tipo == Fila::Cabecera || l.filas[i].tipo == Fila::Fecha) {
            out << l.subitems(i).last().trimmed();
        }
    }
    return out;
}

// A data folder with the given draws and peñas, opened as the program opens it.
struct Datos {
    TempData dir;
    AppState state;

    Datos(const QList<Sorteo>& draws, const QList<Pena>& penas) {
        dir.writeDraws(draws);
        dir.writePenas(penas);
        // Tests cannot go on without the data, so the run stops here.
        if (!state.abre(dir.path())) {
            qFatal("cannot open the test folder");
        }
        state.escanea();
    }
    // For tests that do not look at the blink; a fresh Parpadeo is thrown away afterwards.
    Listado sencillas(int n, Controles c = {}) {
        Parpadeo p;
        return sencillas(n, c, p);
    }
    Listado sencillas(int n, Controles c, Parpadeo& p) {
        Listado l;
        // A new Comprobacion for each call, so nothing it keeps carries over between checks.
        Comprobacion comprobacion(state);
        // A failure is only logged; the rows already built are still returned, as fallaLaEscritura
        // relies on.
        if (!comprobacion.compruebasencillas(n, c, p, l)) {
            qWarning() << comprobacion.error();
        }
        return l;
    }
    Listado multiples(int n, Controles c = {}) {
        Parpadeo p;
        return multiples(n, c, p);
    }
    Listado multiples(int n, Controles c, Parpadeo& p) {
        // The multiple view's Listado, whose rows have 16 cells.
        Listado l(Listado::Vista::Multiples);
        Comprobacion comprobacion(state);
        if (!comprobacion.compruebamultiples(n, c, p, l)) {
            qWarning() << comprobacion.error();
        }
        return l;
    }
    // Read back from disk, so the tests see what was saved, not what is held in memory.
    QList<Pena> penas() const { return dir.readPenas(); }
};

Controles conSoloPremios() {
    Controles c;
    c.soloPremios = true;
    return c;
}

// A draw on `d` whose numbers hit the first `h` of 1..5 and whose stars the first `s` of 1, 2.
Sorteo sorteoQueAcierta(QDate d, int h, int s) {
    QList<int> nums;
    for (int i = 1; i <= h; ++i) {
        nums << i;
    }
    for (int i = 40; nums.size() < 5; ++i) {
        nums << i;
    }
    QList<int> estrellas;
    for (int i = 1; i <= s; ++i) {
        estrellas << i;
    }
    for (int i = 10; estrellas.size() < 2; ++i) {
        estrellas << i;
    }
    return sorteo(d, {nums[0], nums[1], nums[2], nums[3], nums[4]}, {estrellas[0], estrellas[1]});
}

// kApuesta holds 1 to 5 and stars 1 and 2, so against sorteoQueAcierta it hits exactly h + s.
const QList<int> kApuesta = {1, 2, 3, 4, 5, 1, 2};
// Shares no number or star with any sorteoQueAcierta draw, whose numbers are 1 to h and 40 upwards
// and whose stars are 1 to s and 10 upwards.
const QList<int> kNada = {10, 20, 30, 31, 32, 5, 6};

// Prize category k goes in slot k - 1, and categories not listed are zero; {{13, 2}} sets slot 12
// to 2.
std::array<qint16, 13> contadores(std::initializer_list<std::pair<int, int>> cuentas) {
    std::array<qint16, 13> a{};
    for (auto [categoria, cuenta] : cuentas) {
        a[categoria - 1] = static_cast<qint16>(cuenta);
    }
    return a;
}

}  // namespace

class TstComprobacion : public QObject {
    Q_OBJECT
private slots:
    void resultadoDeUnaApuesta_data();
    void resultadoDeUnaApuesta();
    void diasDeJuego();
    void unaSolaReglaDeJuego_data();
    void unaSolaReglaDeJuego();
    void historicoMuestraSinContar_data();
    void historicoMuestraSinContar();
    void dosVecesNoSumaNada();
    void descargaDeTresSorteos();
    void antiguosNuncaSeCuentan();
    void cadaSorteoCuentaUnaVez_data();
    void cadaSorteoCuentaUnaVez();
    void soloPremios_data();
    void soloPremios();
    void soloPremiosSinPremioDejaVacio();
    void multiple153_data();
    void multiple153();
    void multiple205TreceLineas();
    void multipleCeldas();
    void multipleSinPremio_data();
    void multipleSinPremio();
    void multipleNoJuegaPeroSeFecha();
    void multipleDosVecesCuentaUnaVez();
    void estrellaDoceGanaSuPremio();
    void contadoresSeDetienen();
    void archivoVacio();
    void registroRaroNoSeToca_data();
    void registroRaroNoSeToca();
    void fallaLaEscritura();
    void parpadeo_data();
    void parpadeo();
    void lineaDeOrdenes();
    void lineaDeOrdenesSinFicheros();
};

void TstComprobacion::resultadoDeUnaApuesta_data() {
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("s");
    QTest::addColumn<int>("categoria");
    QTest::addColumn<QString>("linea");
    QTest::addColumn<QColor>("color");
    const QString p = QStringLiteral("¡¡ Premio !! Hay ");
    const QColor rojo(255, 0, 0), azul(0, 0, 255), rosa(255, 128, 255), verde(0, 192, 0);
    // Category 0 means no prize: no comment cell and no counter. 1 + 2 is the only prize with
    // fewer than two numbers.
    QTest::newRow("0+0") << 0 << 0 << 0 << QString() << QColor();
    QTest::newRow("0+1") << 0 << 1 << 0 << QString() << QColor();
    QTest::newRow("0+2") << 0 << 2 << 0 << QString() << QColor();
    QTest::newRow("1+0") << 1 << 0 << 0 << QString() << QColor();
    QTest::newRow("1+1") << 1 << 1 << 0 << QString() << QColor();
    // Categories run from 1 for 5 + 2 to 13 for 2 + 0; the colour tier goes red, blue, pink, green
    // as the prize falls.
    QTest::newRow("1+2") << 1 << 2 << 11 << p + "1 + 2 estrellas." << verde;
    QTest::newRow("2+0") << 2 << 0 << 13 << p + "2 + 0 estrella." << verde;
    QTest::newRow("2+1") << 2 << 1 << 12 << p + "2 + 1 estrella." << verde;
    QTest::newRow("2+2") << 2 << 2 << 8 << p + "2 + 2 estrellas." << rosa;
    QTest::newRow("3+0") << 3 << 0 << 10 << p + "3 + 0 estrellas." << verde;
    QTest::newRow("3+1") << 3 << 1 << 9 << p + "3 + 1 estrellas." << rosa;
    QTest::newRow("3+2") << 3 << 2 << 7 << p + "3 + 2 estrellas." << rosa;
    QTest::newRow("4+0") << 4 << 0 << 6 << p + "4 + 0 estrellas." << azul;
    QTest::newRow("4+1") << 4 << 1 << 5 << p + "4 + 1 estrellas." << azul;
    QTest::newRow("4+2") << 4 << 2 << 4 << p + "4 + 2 estrellas." << azul;
    QTest::newRow("5+0") << 5 << 0 << 3 << p + "5 + 0 estrellas." << rojo;
    QTest::newRow("5+1") << 5 << 1 << 2 << p + "5 + 1 estrellas." << rojo;
    QTest::newRow("5+2") << 5 << 2 << 1 << p + "5 + 2 estrellas." << rojo;
}

void TstComprobacion::resultadoDeUnaApuesta() {
    QFETCH(int, h);
    QFETCH(int, s);
    QFETCH(int, categoria);
    QFETCH(QString, linea);
    QFETCH(QColor, color);
    // The peña is created on the 7th, so the 11th draw is both shown and counted.
    Datos d({sorteoQueAcierta(kMar11, h, s)},
            {penaSencilla("UNA", "Todos", kVie7, {kApuesta, kNada})});
    const Listado l = d.sencillas(1);

    QStringList bet = {"1", "2", "3", "4", "5", "1", "2"};
    if (categoria != 0) {
        // The comment becomes an eighth field only when the bet wins.
        bet << linea;
    }
    const QStringList filas = {bet.join('\t'), "10\t20\t30\t31\t32\t5\t6"};
    QCOMPARE(vuelca(l), cabecera("UNA", "11/02/2014 Martes") + filas);
    for (int i = 1; i <= 5; ++i) {
        // Row 3 is the first bet; a missed number keeps the normal ink but a missed star turns
        // grey.
        QCOMPARE(rgbDe(l.tinta(3, i)), rgbDe(i <= h ? Tinta::Rojo : Tinta::Normal));
    }
    for (int i = 1; i <= 2; ++i) {
        QCOMPARE(rgbDe(l.tinta(3, 5 + i)), rgbDe(i <= s ? Tinta::Rojo : Tinta::Gris));
    }
    if (categoria != 0) {
        const Rgb c = rgbDe(l.tinta(3, 8));
        QCOMPARE(QColor(c.r, c.g, c.b), color);
    }
    const Pena despues = d.penas().first();
    // Exactly one counter rises, by one; the losing kNada bet adds nothing.
    QCOMPARE(despues.aciertos, categoria ? contadores({{categoria, 1}}) : contadores({}));
    // fechacontada moves to the draw checked even when nothing wins.
    QCOMPARE(despues.fechacontada, diaDe(kMar11));
}

void TstComprobacion::diasDeJuego() {
    Datos d({sorteo(kMar11, {1, 2, 3, 4, 5}, {1, 2}), sorteo(kVie14, {1, 2, 3, 4, 5}, {1, 2})},
            {penaSencilla("MARTES", "Martes", kMar4, {kNada}),
             penaSencilla("VIERNES", "Viernes", kMar4, {kNada}),
             penaSencilla("TODOS", "Todos", kMar4, {kNada})});
    const Listado l = d.sencillas(2);
    const QString apuesta = "10\t20\t30\t31\t32\t5\t6";
    // Newest draw first; within each draw the peñas follow file order, and any not playing that
    // weekday is left out.
    QCOMPARE(vuelca(l), cabecera("VIERNES", "14/02/2014 Viernes") + QStringList{apuesta} +
                            cabecera("TODOS", "14/02/2014 Viernes") + QStringList{apuesta} +
                            cabecera("MARTES", "11/02/2014 Martes") + QStringList{apuesta} +
                            cabecera("TODOS", "11/02/2014 Martes") + QStringList{apuesta});
}

void TstComprobacion::unaSolaReglaDeJuego_data() {
    QTest::addColumn<double>("creada");
    QTest::addColumn<QString>("dias");
    QTest::addColumn<int>("jugados");
    // Draws on Tuesday 4, Friday 7, Tuesday 11, Friday 14 and Tuesday 18.
    QTest::newRow("created on a draw day") << diaDe(kMar11) << "Todos" << 3;
    // Whole days: a time of day in the creation date does not skip that day's draw.
    QTest::newRow("created that evening") << diaDe(kMar11) + 0.75 << "Todos" << 3;
    // Tuesdays from the 11th: the 11th and 18th.
    QTest::newRow("Tuesdays, created that evening") << diaDe(kMar11) + 0.75 << "Martes" << 2;
    // The trailing spaces are kept, and the padded day still matches the Fridays, the 7th and the
    // 14th.
    QTest::newRow("Fridays") << diaDe(kMar4) << "Viernes   " << 2;
    // Created after the last draw: it plays none.
    QTest::newRow("after the last draw") << diaDe(kMar18) + 1 << "Todos" << 0;
}

void TstComprobacion::unaSolaReglaDeJuego() {
    // The check, the General summary and the peña detail agree on the draws a peña plays.
    QFETCH(double, creada);
    QFETCH(QString, dias);
    QFETCH(int, jugados);
    Pena pena = penaSencilla("UNA", dias, kMar4, {kNada});
    // Set after penaSencilla so the creation date can carry a fraction of a day.
    pena.fecha = creada;
    Datos d({sorteoQueAcierta(kMar4, 0, 0), sorteoQueAcierta(kVie7, 0, 0),
             sorteoQueAcierta(kMar11, 0, 0), sorteoQueAcierta(kVie14, 0, 0),
             sorteoQueAcierta(kMar18, 0, 0)},
            {pena});
    // Two header entries for each draw played, out of all five checked.
    QCOMPARE(cabeceras(d.sencillas(5)).size(), 2 * jugados);
    // The summary taken the day after the last draw.
    QCOMPARE(resumen(d.state, kMar18.addDays(1)).sorteosjugados, jugados);
    QCOMPARE(penas::detalle(pena, d.state.numeros.readAll()).sorteosParticipados, QString::number(jugados));
}

void TstComprobacion::historicoMuestraSinContar_data() {
    QTest::addColumn<bool>("marcado");
    QTest::addColumn<QStringList>("bloques");
    QTest::newRow("Histórico unticked") << false
                                        << QStringList{"PEÑA CREADA EL 14", "18/02/2014 Martes",
                                                       "PEÑA CREADA EL 14", "14/02/2014 Viernes"};
    QTest::newRow("Histórico ticked")
        << true << QStringList{"PEÑA CREADA EL 14",  "18/02/2014 Martes", "PEÑA CREADA EL 14",
                               "14/02/2014 Viernes", "PEÑA CREADA EL 14", "11/02/2014 Martes"};
}

void TstComprobacion::historicoMuestraSinContar() {
    QFETCH(bool, marcado);
    QFETCH(QStringList, bloques);
    // Every draw wins 2 + 0; the peña was created on the Friday.
    Datos d({sorteoQueAcierta(kMar11, 2, 0), sorteoQueAcierta(kVie14, 2, 0),
             sorteoQueAcierta(kMar18, 2, 0)},
            {penaSencilla("CREADA EL 14", "Todos", kVie14, {kApuesta})});
    Controles c;
    c.historico = marcado;
    // The newest three draws, the 11th, 14th and 18th.
    const Listado l = d.sencillas(3, c);
    QCOMPARE(cabeceras(l), bloques);
    // Each block shows its prize line, the one before creation included.
    int lineas = 0;
    for (int i = 0; i < l.numeroFilas(); ++i) {
        lineas += l.texto(i, 8).startsWith("¡¡ Premio !!") ? 1 : 0;
    }
    QCOMPARE(lineas, int(bloques.size() / 2));
    // The creation day counts, the Tuesday before it never does.
    QCOMPARE(d.penas().first().aciertos, contadores({{13, 2}}));
}

void TstComprobacion::dosVecesNoSumaNada() {
    Datos d({sorteoQueAcierta(kMar11, 3, 1), sorteoQueAcierta(kVie14, 2, 0)},
            {penaSencilla("DOS", "Todos", kMar4, {kApuesta, kApuesta})});
    d.sencillas(2);
    const QByteArray primera = d.dir.readBytes("apuestas.dat");
    QCOMPARE(d.penas().first().aciertos, contadores({{9, 2}, {13, 2}}));
    // The second run shows the same two blocks of 3 + 2 rows, and its save leaves the file byte
    // for byte as before.
    const Listado l = d.sencillas(2);
    QCOMPARE(l.numeroFilas(), 10);
    QCOMPARE(d.dir.readBytes("apuestas.dat"), primera);
}

void TstComprobacion::descargaDeTresSorteos() {
    // Counted up to the Friday 7th; a download brings the 11th, 14th and 18th.
    Pena p = penaSencilla("TRES", "Todos", kMar4, {kApuesta});
    p.fechacontada = diaDe(kVie7);
    Datos d({sorteoQueAcierta(kMar4, 2, 0), sorteoQueAcierta(kVie7, 2, 0),
             sorteoQueAcierta(kMar11, 2, 0), sorteoQueAcierta(kVie14, 3, 0),
             sorteoQueAcierta(kMar18, 2, 1)},
            {p});
    // The newest three draws: 2 + 0 on the 11th, 3 + 0 on the 14th and 2 + 1 on the 18th, one
    // counter each.
    d.sencillas(3);
    const Pena despues = d.penas().first();
    QCOMPARE(despues.aciertos, contadores({{13, 1}, {10, 1}, {12, 1}}));
    QCOMPARE(despues.fechacontada, diaDe(kMar18));
}

void TstComprobacion::antiguosNuncaSeCuentan() {
    Pena p = penaSencilla("ANTIGUOS", "Todos", kMar4, {kApuesta});
    p.fechacontada = diaDe(kVie7);
    Datos d({sorteoQueAcierta(kMar4, 2, 0), sorteoQueAcierta(kVie7, 2, 0),
             sorteoQueAcierta(kMar11, 2, 0), sorteoQueAcierta(kVie14, 2, 0),
             sorteoQueAcierta(kMar18, 2, 0)},
            {p});
    // Only the 18th is checked and counted, which moves fechacontada past the 11th and 14th.
    d.sencillas(1);
    QCOMPARE(d.penas().first().aciertos, contadores({{13, 1}}));
    // The 11th and 14th are newer than the old fechacontada but were passed over.
    const Listado todos = d.sencillas(5);
    // Five blocks of two header entries are shown, yet the counters above stay the same.
    QCOMPARE(cabeceras(todos).size(), 10);
    QCOMPARE(d.penas().first().aciertos, contadores({{13, 1}}));
    QCOMPARE(d.penas().first().fechacontada, diaDe(kMar18));
}

void TstComprobacion::cadaSorteoCuentaUnaVez_data() {
    QTest::addColumn<QList<Sorteo>>("archivo");
    QTest::addColumn<double>("contadaAntes");
    QTest::addColumn<int>("n");
    // n is how many records from the end of the archive are checked.
    QTest::addColumn<int>("contados");  // draws whose 2 + 0 reach the counters
    QTest::addColumn<double>("contada");
    const Sorteo mar11 = sorteoQueAcierta(kMar11, 2, 0), vie14 = sorteoQueAcierta(kVie14, 2, 0),
                 mar18 = sorteoQueAcierta(kMar18, 2, 0);
    Sorteo ilegible = sorteoQueAcierta(kMar18, 2, 0);
    // A record whose date cannot be read as a number.
    ilegible.fecha = qQNaN();
    QTest::newRow("in order") << QList<Sorteo>{mar11, vie14, mar18} << 0.0 << 3 << 3
                              << diaDe(kMar18);
    // The newest draws were deleted: fechacontada stays where it was.
    QTest::newRow("newest deleted")
        << QList<Sorteo>{mar11, vie14} << diaDe(kMar18) << 2 << 0 << diaDe(kMar18);
    // With n 2, the last two records are the 14th and an empty record; only the 14th counts.
    QTest::newRow("zero record at the end")
        << QList<Sorteo>{mar11, vie14, Sorteo{}} << 0.0 << 2 << 1 << diaDe(kVie14);
    // All three count, and fechacontada keeps the 18th even though the 14th comes after it in the
    // file.
    QTest::newRow("out of order") << QList<Sorteo>{mar11, mar18, vie14} << 0.0 << 3 << 3
                                  << diaDe(kMar18);
    // With n 1 only the last record, the 11th, is checked; it is older than fechacontada and adds
    // nothing.
    QTest::newRow("older one last")
        << QList<Sorteo>{vie14, mar18, mar11} << diaDe(kVie14) << 1 << 0 << diaDe(kVie14);
    // The repeated 14th counts once.
    QTest::newRow("stored twice") << QList<Sorteo>{mar11, vie14, vie14} << 0.0 << 3 << 2
                                  << diaDe(kVie14);
    QTest::newRow("unreadable date last")
        << QList<Sorteo>{mar11, vie14, ilegible} << 0.0 << 2 << 1 << diaDe(kVie14);
}

void TstComprobacion::cadaSorteoCuentaUnaVez() {
    // However the archive is ordered, a draw reaches the counters once, fechacontada never
    // moves backwards, and repeated checks leave the file as the first one did.
    QFETCH(QList<Sorteo>, archivo);
    QFETCH(double, contadaAntes);
    QFETCH(int, n);
    QFETCH(int, contados);
    QFETCH(double, contada);
    Pena simple = penaSencilla("S", "Todos", kMar4, {kApuesta});
    // Six numbers and two stars: the six five-number bets that hold both 1 and 2, C(4,3) = 4, each
    // win 2 + 0, hence 4 * contados below.
    Pena multiple = penaMultiple("M", "Todos", kMar4, 162, {1, 2, 3, 4, 5, 6}, {1, 2});
    simple.fechacontada = multiple.fechacontada = contadaAntes;
    Datos d(archivo, {simple, multiple});
    QByteArray primera;
    // Three passes: each later pass must leave the counters and the file exactly as the first did.
    for (int vez = 1; vez <= 3; ++vez) {
        d.sencillas(n);
        d.multiples(n);
        const QList<Pena> penas = d.penas();
        QCOMPARE(penas[0].aciertos, contadores({{13, contados}}));
        QCOMPARE(penas[1].aciertos, contadores({{13, 4 * contados}}));
        QCOMPARE(penas[0].fechacontada, contada);
        QCOMPARE(penas[1].fechacontada, contada);
        if (vez == 1) {
            primera = d.dir.readBytes("apuestas.dat");
        }
        QCOMPARE(d.dir.readBytes("apuestas.dat"), primera);
    }
}

void TstComprobacion::soloPremios_data() {
    QTest::addColumn<QList<int>>("ganan");
    QTest::newRow("bets 1 and 3") << QList<int>{1, 3};
    QTest::newRow("only the last") << QList<int>{3};
    QTest::newRow("only the first") << QList<int>{1};
    QTest::newRow("all three") << QList<int>{1, 2, 3};
    QTest::newRow("none") << QList<int>{};
}

void TstComprobacion::soloPremios() {
    QFETCH(QList<int>, ganan);
    // Against the 3 + 2 draw of the 11th these win 2 + 0 (category 13), 3 + 1 (category 9) and 1 +
    // 2 (category 11); slots 12, 8 and 10 in the check below.
    const QList<QList<int>> apuestas = {
        {1, 2, 30, 31, 32, 5, 6}, {1, 2, 3, 31, 32, 1, 6}, {1, 20, 30, 31, 32, 1, 2}};
    QList<QList<int>> jugadas;
    for (int b = 1; b <= 3; ++b) {
        // A bet not in ganan is replaced by kNada, which never wins.
        jugadas << (ganan.contains(b) ? apuestas[b - 1] : kNada);
    }
    Datos d({sorteoQueAcierta(kMar11, 3, 2)}, {penaSencilla("FILTRO", "Todos", kMar4, jugadas)});
    const Listado l = d.sencillas(1, conSoloPremios());

    QStringList esperadas;
    // With nothing winning, the filter also drops the block's header rows.
    if (!ganan.isEmpty()) {
        esperadas = cabecera("FILTRO", "11/02/2014 Martes");
    }
    const QStringList lineas = {"1\t2\t30\t31\t32\t5\t6\t¡¡ Premio !! Hay 2 + 0 estrella.",
                                "1\t2\t3\t31\t32\t1\t6\t¡¡ Premio !! Hay 3 + 1 estrellas.",
                                "1\t20\t30\t31\t32\t1\t2\t¡¡ Premio !! Hay 1 + 2 estrellas."};
    for (int b : ganan) {
        esperadas << lineas[b - 1];
    }
    QCOMPARE(vuelca(l), esperadas);
    // Hidden rows still count.
    QCOMPARE(d.penas().first().aciertos.at(12) + d.penas().first().aciertos.at(8) +
                 d.penas().first().aciertos.at(10),
             int(ganan.size()));
}

void TstComprobacion::soloPremiosSinPremioDejaVacio() {
    // Neither draw pays anything: the best results are 1 + 1 on the 11th and 0 + 2 on the 14th.
    Datos d({sorteoQueAcierta(kMar11, 1, 1), sorteoQueAcierta(kVie14, 0, 2)},
            {penaSencilla("A", "Todos", kMar4, {kApuesta, kNada}),
             penaSencilla("B", "Todos", kMar4, {kNada}),
             penaMultiple("M", "Todos", kMar4, 153, {1, 20, 30, 31, 32}, {1, 3, 4})});
    QCOMPARE(d.sencillas(2, conSoloPremios()).numeroFilas(), 0);
    QCOMPARE(d.multiples(2, conSoloPremios()).numeroFilas(), 0);
    // Unfiltered, both draws show A's block of three header rows and two bets and B's of three and
    // one: 2 × 9 = 18.
    QCOMPARE(d.sencillas(2).numeroFilas(), 18);
}

void TstComprobacion::multiple153_data() {
    QTest::addColumn<bool>("yaContado");
    QTest::newRow("new draw") << false;
    QTest::newRow("draw already counted") << true;
}

void TstComprobacion::multiple153() {
    QFETCH(bool, yaContado);
    Pena p = penaMultiple("CINCO TRES", "Todos", kMar4, 153, {1, 2, 3, 4, 5}, {1, 2, 3});
    // Category 12 already holds 4 before the check.
    p.aciertos[11] = 4;
    if (yaContado) {
        p.fechacontada = diaDe(kMar11);
    }
    Datos d({sorteo(kMar11, {1, 2, 40, 41, 42}, {1, 10})}, {p});
    const Listado l = d.multiples(1);
    const QStringList filas = {
        "1\t2\t3\t4\t5\t\t\t\t\t\t1\t2\t3\t\t\t¡¡ Premio !! Hay 2 apuestas de 2+1",
        tabs(15) + "¡¡ Premio !! Hay 1 apuestas de 2+0"};
    // The bet row shows five numbers, four empty number cells, three stars and two empty star
    // cells, then the first prize line; the next row holds only the second.
    QCOMPARE(vuelca(l), cabecera("CINCO TRES", "11/02/2014 Martes", 15) + filas);
    QCOMPARE(l.tinta(3, 16), Tinta::Verde);
    QCOMPARE(l.tinta(4, 16), Tinta::Verde);
    QCOMPARE(l.tinta(3, 1), Tinta::Rojo);
    QCOMPARE(l.tinta(3, 3), Tinta::Normal);
    // Star 1 is hit, star 2 missed and shown grey; column 14 is an empty star cell and keeps the
    // normal ink.
    QCOMPARE(l.tinta(3, 11), Tinta::Rojo);
    QCOMPARE(l.tinta(3, 12), Tinta::Gris);
    QCOMPARE(l.tinta(3, 14), Tinta::Normal);
    const Pena despues = d.penas().first();
    // Already counted, the draw is still shown but the counters keep their old values.
    QCOMPARE(despues.aciertos, yaContado ? contadores({{12, 4}}) : contadores({{12, 6}, {13, 1}}));
    QCOMPARE(despues.fechacontada, diaDe(kMar11));
}

void TstComprobacion::estrellaDoceGanaSuPremio() {
    // Peñas of the twelve-star game, checked against a 2020 draw that holds star 12.
    const QDate creada(2020, 1, 7), viernes(2020, 1, 10);
    // The multiple peña plays Fridays, and 10 January 2020 is one.
    Datos d({sorteo(viernes, {1, 2, 40, 41, 42}, {3, 12})},
            {penaSencilla("DOCE", "Todos", creada, {{1, 2, 3, 4, 5, 11, 12}, kNada}),
             penaMultiple("CINCO TRES", "Viernes", creada, 153, {1, 2, 3, 4, 5}, {10, 11, 12})});

    const Listado sencillas = d.sencillas(1);
    const QStringList apuestas = {"1\t2\t3\t4\t5\t11\t12\t¡¡ Premio !! Hay 2 + 1 estrella.",
                                  "10\t20\t30\t31\t32\t5\t6"};
    QCOMPARE(vuelca(sencillas), cabecera("DOCE", "10/01/2020 Viernes") + apuestas);
    // Star 11 missed (grey), star 12 hit (red), and the 2 + 1 comment in green.
    QCOMPARE(sencillas.tinta(3, 6), Tinta::Gris);
    QCOMPARE(sencillas.tinta(3, 7), Tinta::Rojo);
    QCOMPARE(sencillas.tinta(3, 8), Tinta::Verde);

    // Star 12 hit of 10, 11, 12: two of its simple bets win 2 + 1 and one 2 + 0.
    const Listado multiples = d.multiples(1);
    const QStringList multiple = {
        "1\t2\t3\t4\t5\t\t\t\t\t\t10\t11\t12\t\t\t¡¡ Premio !! Hay 2 apuestas de 2+1",
        tabs(15) + "¡¡ Premio !! Hay 1 apuestas de 2+0"};
    QCOMPARE(vuelca(multiples), cabecera("CINCO TRES", "10/01/2020 Viernes", 15) + multiple);
    // Stars 10, 11 and 12 sit in columns 11 to 13.
    QCOMPARE(multiples.tinta(3, 12), Tinta::Gris);
    QCOMPARE(multiples.tinta(3, 13), Tinta::Rojo);

    const QList<Pena> penas = d.penas();
    QCOMPARE(penas[0].aciertos, contadores({{12, 1}}));
    QCOMPARE(penas[1].aciertos, contadores({{12, 2}, {13, 1}}));
}

void TstComprobacion::multiple205TreceLineas() {
    // All five drawn numbers are among the peña's ten, and both drawn stars among its five.
    Datos d({sorteo(kVie14, {3, 9, 17, 25, 44}, {2, 11})},
            {penaMultiple("DIEZ CINCO", "Viernes", kVie14, 205,
                          {3, 9, 12, 17, 20, 25, 33, 38, 44, 50}, {1, 2, 5, 8, 11})});
    const Listado l = d.multiples(1);
    // Three header rows and one row per prize category, 1 to 13 in order.
    QCOMPARE(l.numeroFilas(), 3 + 13);
    // Each count is C(5, hit numbers) × C(5, missed numbers) × C(2, hit stars) × C(3, missed
    // stars); 4 + 1, for example, is 5 × 5 × 2 × 3 = 150.
    const QStringList esperadas = {
        "¡¡ Premio !! Hay 1 apuestas de 5+2",   "¡¡ Premio !! Hay 6 apuestas de 5+1",
        "¡¡ Premio !! Hay 3 apuestas de 5+0",   "¡¡ Premio !! Hay 25 apuestas de 4+2",
        "¡¡ Premio !! Hay 150 apuestas de 4+1", "¡¡ Premio !! Hay 75 apuestas de 4+0",
        "¡¡ Premio !! Hay 100 apuestas de 3+2", "¡¡ Premio !! Hay 100 apuestas de 2+2",
        "¡¡ Premio !! Hay 600 apuestas de 3+1", "¡¡ Premio !! Hay 300 apuestas de 3+0",
        "¡¡ Premio !! Hay 25 apuestas de 1+2",  "¡¡ Premio !! Hay 600 apuestas de 2+1",
        "¡¡ Premio !! Hay 300 apuestas de 2+0"};
    QStringList lineas;
    for (int i = 3; i < l.numeroFilas(); ++i) {
        lineas << l.texto(i, 16);
        QCOMPARE(l.numeroSubitems(i), 16);
        if (i > 3) {
            // Only the first prize row carries the bet; the ones below leave its 15 cells empty.
            QCOMPARE(l.subitems(i).mid(0, 15), QStringList(15, QString()));
        }
    }
    QCOMPARE(lineas, esperadas);
    QCOMPARE(l.tinta(3, 16), Tinta::Rojo);
    // Rows 3, 6, 9 and 15 hold categories 1, 4, 7 and 13, one for each colour tier.
    QCOMPARE(l.tinta(6, 16), Tinta::Azul);
    QCOMPARE(l.tinta(9, 16), Tinta::Rosa);
    QCOMPARE(l.tinta(15, 16), Tinta::Verde);
    QCOMPARE(d.penas().first().aciertos, contadores({{1, 1},
                                                     {2, 6},
                                                     {3, 3},
                                                     {4, 25},
                                                     {5, 150},
                                                     {6, 75},
                                                     {7, 100},
                                                     {8, 100},
                                                     {9, 600},
                                                     {10, 300},
                                                     {11, 25},
                                                     {12, 600},
                                                     {13, 300}}));
}

void TstComprobacion::multipleCeldas() {
    Datos d({sorteo(kMar11, {7, 14, 21, 40, 41}, {3, 10})},
            {penaMultiple("SIETE", "Todos", kMar4, 173, {1, 7, 9, 14, 22, 30, 49}, {2, 3, 11})});
    const Listado l = d.multiples(1);
    QCOMPARE(l.subitems(3),
             (QStringList{"1", "7", "9", "14", "22", "30", "49", "", "", "", "2", "3", "11", "", "",
                          "¡¡ Premio !! Hay 20 apuestas de 2+1"}));
    QCOMPARE(l.tinta(3, 2), Tinta::Rojo);
    QCOMPARE(l.tinta(3, 4), Tinta::Rojo);
    QCOMPARE(l.tinta(3, 8), Tinta::Normal);
    QCOMPARE(l.tinta(3, 11), Tinta::Gris);
    QCOMPARE(l.tinta(3, 12), Tinta::Rojo);
    QCOMPARE(l.tinta(3, 13), Tinta::Gris);
    // 7 numbers with 2 hit, 3 stars with 1 hit: 20 bets of 2 + 1, 10 of 2 + 0.
    QCOMPARE(l.texto(4, 16), "¡¡ Premio !! Hay 10 apuestas de 2+0");
}

void TstComprobacion::multipleSinPremio_data() {
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("s");
    QTest::addColumn<bool>("filtro");
    QTest::addColumn<QStringList>("lineas");
    QTest::newRow("1 + 1") << 1 << 1 << false << QStringList{};
    QTest::newRow("1 + 1, only prizes") << 1 << 1 << true << QStringList{};
    // Stars 1 and 2 drawn: the star pair {1, 2} wins 1 + 2 once, and the other pairs reach only 1
    // + 1.
    QTest::newRow("1 + 2 reaches the table")
        << 1 << 2 << true << QStringList{"¡¡ Premio !! Hay 1 apuestas de 1+2"};
}

void TstComprobacion::multipleSinPremio() {
    QFETCH(int, h);
    QFETCH(int, s);
    QFETCH(bool, filtro);
    QFETCH(QStringList, lineas);
    Datos d({sorteoQueAcierta(kMar11, h, s)},
            {penaMultiple("M", "Todos", kMar4, 153, {1, 20, 30, 31, 32}, {1, 2, 4})});
    Controles c;
    c.soloPremios = filtro;
    const Listado l = d.multiples(1, c);
    // With the filter on and no prize, the whole block is dropped.
    if (filtro && lineas.isEmpty()) {
        QCOMPARE(l.numeroFilas(), 0);
    } else {
        // Three header rows and the bet row, plus one row for each prize line after the first.
        QCOMPARE(l.numeroFilas(), 4 + std::max<int>(0, lineas.size() - 1));
        QStringList shown;
        for (int i = 3; i < l.numeroFilas(); ++i) {
            // Only rows with a comment reach 16 cells; a bet row without a prize is shorter.
            if (l.numeroSubitems(i) == 16) {
                shown << l.texto(i, 16);
            }
        }
        QCOMPARE(shown, lineas);
    }
    QCOMPARE(d.penas().first().aciertos, lineas.isEmpty() ? contadores({}) : contadores({{11, 1}}));
}

void TstComprobacion::multipleNoJuegaPeroSeFecha() {
    Datos d({sorteoQueAcierta(kMar11, 5, 2)},
            {penaMultiple("VIERNES", "Viernes", kMar4, 162, {1, 2, 3, 4, 5, 6}, {1, 2})});
    // The peña plays Fridays and the 11th is a Tuesday: no rows and no counts, but fechacontada
    // still moves to the 11th.
    QCOMPARE(d.multiples(1).numeroFilas(), 0);
    QCOMPARE(d.penas().first().aciertos, contadores({}));
    QCOMPARE(d.penas().first().fechacontada, diaDe(kMar11));
}

void TstComprobacion::multipleDosVecesCuentaUnaVez() {
    // After a peña is saved the check runs once through the simple bets and once directly.
    Datos d({sorteoQueAcierta(kMar11, 2, 0)},
            {penaSencilla("S", "Todos", kMar4, {kApuesta}),
             penaMultiple("M", "Todos", kMar4, 162, {1, 2, 3, 4, 5, 6}, {1, 2})});
    Parpadeo p;
    Listado l;
    Comprobacion c(d.state);
    QVERIFY(c.compruebasencillas(1, {}, p, l));
    // The simple check reports that a multiple peña exists, which is what leads to the multiple
    // check.
    QVERIFY(c.multipleEncontrada());
    d.multiples(1);
    // Run twice after the simple check, the multiple peña is still counted only once.
    d.multiples(1);
    const QList<Pena> penas = d.penas();
    QCOMPARE(penas[0].aciertos, contadores({{13, 1}}));
    QCOMPARE(penas[1].aciertos, contadores({{13, 4}}));
}

void TstComprobacion::contadoresSeDetienen() {
    Pena s = penaSencilla("S", "Todos", kMar4, {kApuesta, kApuesta});
    // Two 2 + 0 bets would add 2, one past the qint16 top.
    s.aciertos[12] = 32766;
    Pena m = penaMultiple("M", "Todos", kMar4, 205, {1, 2, 20, 21, 22, 23, 24, 25, 26, 27},
                          {3, 4, 5, 6, 7});
    // 560 bets of 2 + 0 would take it past the top.
    m.aciertos[12] = 32500;
    Datos d({sorteoQueAcierta(kMar11, 2, 0)}, {s, m});
    d.sencillas(1);
    // Both counters stop at 32767 instead of wrapping round.
    d.multiples(1);
    const QList<Pena> penas = d.penas();
    QCOMPARE(penas[0].aciertos[12], qint16(32767));
    QCOMPARE(penas[1].aciertos[12], qint16(32767));
}

void TstComprobacion::archivoVacio() {
    Datos d({}, {penaSencilla("S", "Todos", kMar4, {kApuesta}),
                 penaMultiple("M", "Todos", kMar4, 153, {1, 2, 3, 4, 5}, {1, 2, 3})});
    const QByteArray antes = d.dir.readBytes("apuestas.dat");
    Parpadeo p;
    Listado l;
    Comprobacion c(d.state);
    // No draws: the check still succeeds, shows no rows, reports no multiple peña and leaves the
    // file untouched.
    QVERIFY(c.compruebasencillas(1, {}, p, l));
    QCOMPARE(l.numeroFilas(), 0);
    QVERIFY(!c.multipleEncontrada());
    QCOMPARE(d.dir.readBytes("apuestas.dat"), antes);
}

void TstComprobacion::registroRaroNoSeToca_data() {
    QTest::addColumn<Pena>("rara");
    Pena treinta = penaSencilla("RARA", "Todos", kMar4, {kApuesta});
    treinta.apuestas = 30;
    QTest::newRow("thirty simple bets") << treinta;
    QTest::newRow("nine numbers, nine stars")
        << penaMultiple("RARA", "Todos", kMar4, 199, {1, 2, 3, 4, 5}, {1, 2});
    QTest::newRow("five numbers, two stars")
        << penaMultiple("RARA", "Todos", kMar4, 152, {1, 2, 3, 4, 5}, {1, 2});
    QTest::newRow("number out of range")
        << penaSencilla("RARA", "Todos", kMar4, {{1, 2, 3, 4, 55, 1, 2}});
    // A record of zero bytes.
    QTest::newRow("all zero") << Pena{};
}

void TstComprobacion::registroRaroNoSeToca() {
    // Records this program cannot have written are neither shown, counted nor written over.
    QFETCH(Pena, rara);
    Datos d({sorteoQueAcierta(kMar11, 5, 2)},
            {rara, penaSencilla("BUENA", "Todos", kMar4, {kApuesta}), rara});
    const QByteArray antes = d.dir.readBytes("apuestas.dat");
    QCOMPARE(cabeceras(d.sencillas(1)), (QStringList{"PEÑA BUENA", "11/02/2014 Martes"}));
    QCOMPARE(d.multiples(1).numeroFilas(), 0);
    const QByteArray despues = d.dir.readBytes("apuestas.dat");
    QCOMPARE(despues.left(Pena::kTamano), antes.left(Pena::kTamano));
    // The bytes from the third record on, the second odd one, must also be untouched.
    QCOMPARE(despues.mid(2 * Pena::kTamano), antes.mid(2 * Pena::kTamano));
    // The valid peña in the middle still wins 5 + 2 and is saved.
    QCOMPARE(d.penas()[1].aciertos, contadores({{1, 1}}));
}

void TstComprobacion::fallaLaEscritura() {
    Datos d({sorteoQueAcierta(kMar11, 2, 0)},
            {penaSencilla("PRIMERA", "Todos", kMar4, {kApuesta}),
             penaSencilla("SEGUNDA", "Todos", kMar4, {kApuesta})});
    const QByteArray antes = d.dir.readBytes("apuestas.dat");

    // Files may not grow past one record: the rewrite of two cannot be written.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit previo{};
    getrlimit(RLIMIT_FSIZE, &previo);
    rlimit limite = previo;
    // A limit of one record's size, while the file holds two.
    limite.rlim_cur = Pena::kTamano;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limite), 0);
    Parpadeo p;
    Listado l;
    Comprobacion c(d.state);
    const bool ok = c.compruebasencillas(1, {}, p, l);
    // The limit is restored right after the check, before any other file is written.
    setrlimit(RLIMIT_FSIZE, &previo);

    QVERIFY(!ok);
    // The message says why, in Spanish, and that no peña was changed.
    QVERIFY2(c.error().startsWith("No se han podido guardar los aciertos en apuestas.dat."),
             qPrintable(c.error()));
    QVERIFY2(c.error().contains("el disco está lleno o el fichero es demasiado grande"),
             qPrintable(c.error()));
    QVERIFY2(c.error().endsWith("No se ha modificado ninguna de estas peñas, que quedan como "
                                "estaban: PRIMERA, SEGUNDA."),
             qPrintable(c.error()));
    // The failed save leaves the old file unchanged and no temporary file behind.
    QCOMPARE(d.dir.readBytes("apuestas.dat"), antes);
    QVERIFY(!QFile::exists(d.dir.file("apuestas.tmp")));
    // Each peña's block: three header rows and its one bet.
    QCOMPARE(l.numeroFilas(), 8);  // the rows are still there to be shown

    // The next check counts the draw, once.
    for (int vez = 0; vez < 2; ++vez) {
        // The first pass saves the counts the failed one could not; the second finds nothing new.
        QVERIFY(c.compruebasencillas(1, {}, p, l));
        for (const Pena& pena : d.penas()) {
            QCOMPARE(pena.aciertos, contadores({{13, 1}}));
            QCOMPARE(pena.fechacontada, diaDe(kMar11));
        }
    }
}

void TstComprobacion::parpadeo_data() {
    QTest::addColumn<bool>("descarga");
    QTest::addColumn<int>("simpleGana");
    QTest::addColumn<int>("multipleGana");
    QTest::addColumn<int>("modo");
    QTest::addColumn<bool>("activo");
    // Without a download no blink starts, even with both peñas winning.
    QTest::newRow("no download") << false << 1 << 1 << 0 << false;
    QTest::newRow("simple prize") << true << 1 << 0 << 1 << true;
    QTest::newRow("multiple prize") << true << 0 << 1 << 2 << true;
    QTest::newRow("both") << true << 1 << 1 << 3 << true;
    QTest::newRow("no prize") << true << 0 << 0 << 0 << false;
}

void TstComprobacion::parpadeo() {
    QFETCH(bool, descarga);
    QFETCH(int, simpleGana);
    QFETCH(int, multipleGana);
    QFETCH(int, modo);
    QFETCH(bool, activo);
    Datos d(
        {sorteoQueAcierta(kMar11, 3, 0)},
        {penaSencilla("S", "Todos", kMar4, {simpleGana ? kApuesta : kNada}),
         penaMultiple("M", "Todos", kMar4, 153,
                      multipleGana ? QList<int>{1, 2, 30, 31, 32} : QList<int>{1, 30, 31, 32, 33},
                      {5, 6, 7})});
    Controles c;
    c.label19Lleno = descarga;
    Parpadeo p;
    // The same Parpadeo goes through both checks, so a simple and a multiple prize together give
    // mode 3.
    d.sencillas(1, c, p);
    d.multiples(1, c, p);
    QCOMPARE(p.modoparpadeo, modo);
    QCOMPARE(p.activo, activo);
}

void TstComprobacion::lineaDeOrdenes() {
    Datos d({sorteoQueAcierta(kVie7, 0, 0), sorteoQueAcierta(kMar11, 2, 1)},
            {penaSencilla("SIMPLE", "Todos", kMar4, {kApuesta}),
             penaMultiple("MULTI", "Martes", kMar4, 153, {1, 2, 3, 4, 5}, {1, 2, 3})});
    QString salida, errores;
    QTextStream out(&salida), err(&errores);
    // More draws than stored: all of them.
    QCOMPARE(ejecutaComprobar(d.state, 9, false, false, out, err), 0);
    QCOMPARE(errores, QString());
    const QString t7 = tabs(7), t15 = tabs(15);
    // The multiple peña plays Tuesdays, so only the 11th appears in its section; the last empty
    // entry comes from the final newline.
    const QStringList esperadas = {
        "== SENCILLAS",
        "",
        t7 + "PEÑA " + nombre20("SIMPLE"),
        t7 + "11/02/2014 Martes",
        "1\t2\t3\t4\t5\t1\t2\t¡¡ Premio !! Hay 2 + 1 estrella.",
        "",
        t7 + "PEÑA " + nombre20("SIMPLE"),
        t7 + "07/02/2014 Viernes",
        "1\t2\t3\t4\t5\t1\t2",
        "== MULTIPLES",
        "",
        t15 + "PEÑA " + nombre20("MULTI"),
        t15 + "11/02/2014 Martes",
        "1\t2\t3\t4\t5\t\t\t\t\t\t1\t2\t3\t\t\t¡¡ Premio !! Hay 2 apuestas de 2+1",
        t15 + "¡¡ Premio !! Hay 1 apuestas de 2+0",
        ""};
    QCOMPARE(salida.split('\n'), esperadas);
    QCOMPARE(d.penas()[0].aciertos, contadores({{12, 1}}));
    QCOMPARE(d.penas()[1].aciertos, contadores({{12, 2}, {13, 1}}));

    // Only prizes, simple peñas only: no multiple section.
    Datos s({sorteoQueAcierta(kMar11, 0, 0)}, {penaSencilla("SIMPLE", "Todos", kMar4, {kApuesta})});
    salida.clear();
    // No prize and no multiple peña: only the section title is printed.
    QCOMPARE(ejecutaComprobar(s.state, 1, false, true, out, err), 0);
    QCOMPARE(salida, QString("== SENCILLAS\n"));
}

void TstComprobacion::lineaDeOrdenesSinFicheros() {
    AppState cerrado;
    QString salida, errores;
    QTextStream out(&salida), err(&errores);
    // A state that was never opened gives a non-zero result, an error on err and nothing on out.
    QVERIFY(ejecutaComprobar(cerrado, 1, false, false, out, err) != 0);
    QVERIFY(errores.startsWith("No se pueden leer los ficheros de datos"));
    QCOMPARE(salida, QString());
}

// No widgets are built here, so no GUI application is needed.
QTEST_GUILESS_MAIN(TstComprobacion)
#include "tst_comprobacion.moc"
