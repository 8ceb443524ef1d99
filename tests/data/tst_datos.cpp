/*
 * Exercises the binary record layouts, the Windows-1252 text helpers, the date helpers and the
 * record files that the data layer builds on. The layout tests check exact byte offsets in the
 * output of toBytes against a reading done here, then read the bytes back with fromBytes. The file
 * tests open a DrawFile or PenaFile over a TempData folder and check count, read, eof, write and
 * replace. They also cover the incomplete tail, the .resto side file, size limits and read-only
 * files. The AppState tests open a whole folder with abre, then check what escanea and
 * avisoCarpeta report.
 */
#include <QtTest>

#include <csignal>
#include <limits>

#include <sys/resource.h>
#include <unistd.h>

#include "TestSupport.h"
#include "data/AppState.h"
#include "data/Fechas.h"
#include "data/Juego.h"
#include "data/RecordFile.h"
#include "data/Registros.h"
#include "data/Texto1252.h"

namespace {

// Reads a little-endian 16-bit value at a byte offset, the way every number field of the records
// is stored.
qint16 le16(const QByteArray& b, int offset) {
    return qFromLittleEndian<qint16>(b.constData() + offset);
}

// Rebuilds a little-endian IEEE double from its 8 bytes through a 64-bit integer, so the check
// does not depend on host byte order.
double leDouble(const QByteArray& b, int offset) {
    const quint64 bits = qFromLittleEndian<quint64>(b.constData() + offset);
    double v;
    std::memcpy(&v, &bits, 8);
    return v;
}

}  // namespace

class TstDatos : public QObject {
    Q_OBJECT
private slots:
    void sorteoLayout();
    void penaSencillaLayout();
    void penaMultipleLayout();
    void contadorCategoria12();
    void texto1252_data();
    void texto1252();
    void mayusculasAnsi();
    void diasemana_data();
    void diasemana();
    void fechas();
    void categorias();
    void penaValida_data();
    void penaValida();
    void estrellasPorFecha_data();
    void estrellasPorFecha();
    void ficheroNuevoYLecturas();
    void escrituraFueraDeRango();
    void colaIncompletaNoCuentaNiSePisa();
    void ficheroDeSoloLectura();
    void reemplazoBorraPenaDosDeTres();
    void reemplazoFallidoDejaElFichero();
    void reemplazoGuardaElFinalIncompleto();
    void escrituraFallidaSeExplica_data();
    void escrituraFallidaSeExplica();
    void ficheroDemasiadoGrande();
    void escaneo_data();
    void escaneo();
    void aperturaQuitaTemporal();
    void avisoDeCarpeta();
};

// A draw is 22 bytes: seven int16 values (five numbers, then two stars) in bytes 0..13, then the
// day number as a double at byte 14.
void TstDatos::sorteoLayout() {
    const Sorteo s = sorteo(QDate(2014, 2, 14), {3, 17, 22, 41, 48}, {2, 9});
    const QByteArray b = s.toBytes();
    QCOMPARE(b.size(), 22);
    const int expected[] = {3, 17, 22, 41, 48, 2, 9};
    for (int i = 0; i < 7; ++i) {
        QCOMPARE(le16(b, 2 * i), expected[i]);
    }
    // 41684 is the day count that fechas::toDia gives for 14 February 2014, where 30 December 1899
    // is day 0.
    QCOMPARE(leDouble(b, 14), 41684.0);
    QCOMPARE(Sorteo::fromBytes(b.constData()), s);
}

// A peña record is 799 bytes. It holds a 20-byte space-padded name, numbers from byte 20, stars
// from byte 500, thirteen int16 counters at 740..765, a 15-byte day name at 766, the bet count at
// 781, and two doubles at 783 and 791.
void TstDatos::penaSencillaLayout() {
    Pena p = penaSencilla(QStringLiteral("LOS OCHO"), QStringLiteral("Martes"), QDate(2014, 2, 11),
                          {{3, 7, 12, 25, 50, 2, 9}, {1, 2, 3, 4, 5, 10, 11}});
    const QByteArray b = p.toBytes();
    QCOMPARE(b.size(), 799);
    QCOMPARE(b.mid(0, 20), QByteArray("LOS OCHO            "));
    QCOMPARE(b.mid(766, 15), QByteArray("Martes         "));
    QCOMPARE(le16(b, 781), 2);
    // A new peña starts with all thirteen prize counters at zero.
    for (int k = 0; k < 13; ++k) {
        QCOMPARE(le16(b, 740 + 2 * k), 0);
    }
    // 11 February 2014 is three days before the draw date above, so 41684 - 3 = 41681.
    QCOMPARE(leDouble(b, 783), 41681.0);
    QCOMPARE(leDouble(b, 791), 0.0);
    // numeros(s, b) at 20 + 2 * ((b - 1) * 10 + (s - 1)); estrellas at 500 + 2 * (...).
    QCOMPARE(le16(b, 20 + 2 * 4), 50);
    QCOMPARE(le16(b, 20 + 2 * 10), 1);
    QCOMPARE(le16(b, 500 + 2 * 1), 9);
    QCOMPARE(le16(b, 500 + 2 * 5), 10);
    QCOMPARE(Pena::fromBytes(b.constData()), p);
    // nombreTexto returns the field as stored, trailing padding included.
    QCOMPARE(p.nombreTexto(), QStringLiteral("LOS OCHO            "));
}

// In a multiple peña, byte 781 holds the given code (173) in place of a bet count. There is a
// single row, filled with 7 numbers and 3 stars, and the unused slots after them stay zero.
void TstDatos::penaMultipleLayout() {
    const Pena p = penaMultiple(QStringLiteral("MULTI"), QStringLiteral("Todos"),
                                QDate(2014, 2, 11), 173, {4, 8, 15, 16, 23, 42, 49}, {2, 5, 9});
    QCOMPARE(p.numerosPorApuesta(), 7);
    QCOMPARE(p.estrellasPorApuesta(), 3);
    QCOMPARE(p.filas(), 1);
    const QByteArray b = p.toBytes();
    QCOMPARE(le16(b, 781), 173);
    const int nums[] = {4, 8, 15, 16, 23, 42, 49};
    for (int i = 0; i < 7; ++i) {
        QCOMPARE(le16(b, 20 + 2 * i), nums[i]);  // bytes 20..33
    }
    QCOMPARE(le16(b, 34), 0);
    QCOMPARE(le16(b, 500), 2);
    QCOMPARE(le16(b, 504), 9);  // bytes 500..505
    QCOMPARE(le16(b, 506), 0);
}

// The counter for category 12 is aciertos[11], stored at 740 + 2 * 11 = 762, so changing the array
// shows up at that offset.
void TstDatos::contadorCategoria12() {
    Pena p = penaSencilla(QStringLiteral("A"), QStringLiteral("Todos"), QDate(2014, 1, 1),
                          {{1, 2, 3, 4, 5, 1, 2}});
    const qint16 antes = le16(p.toBytes(), 762);
    p.aciertos[12 - 1] += 2;
    QCOMPARE(le16(p.toBytes(), 762), antes + 2);
}

// Each row pairs a string with its Windows-1252 bytes, covering letters in the upper half and the
// punctuation mapped to 0x80..0x9F.
void TstDatos::texto1252_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ñ") << QStringLiteral("Peña")
                       << QByteArray(
                              "Pe\xF1"
                              "a");
    QTest::newRow("acentos") << QStringLiteral("Miércoles") << QByteArray("Mi\xE9rcoles");
    QTest::newRow("euro") << QStringLiteral("5€") << QByteArray("5\x80");
    QTest::newRow("comillas") << QStringLiteral("“x”") << QByteArray("\x93x\x94");
}

void TstDatos::texto1252() {
    QFETCH(QString, texto);
    QFETCH(QByteArray, bytes);
    QCOMPARE(texto1252::encode(texto), bytes);
    QCOMPARE(texto1252::decode(bytes), texto);
}

// toUpperAnsi raises accented Latin letters as well as ASCII, and leaves digits and punctuation
// alone.
void TstDatos::mayusculasAnsi() {
    QString out;
    for (QChar c : QStringLiteral("peña uno áéíóúü ç 9!")) {
        out.append(texto1252::toUpperAnsi(c));
    }
    QCOMPARE(out, QStringLiteral("PEÑA UNO ÁÉÍÓÚÜ Ç 9!"));
    // A name that cannot be written in the code page keeps its length on disk.
    char campo[20];
    // Characters with no Windows-1252 byte are written as '?', one per character, so the two
    // characters fill two bytes.
    texto1252::toField(QStringLiteral("日本"), campo, 20);
    QCOMPARE(QByteArray(campo, 2), QByteArray("??"));
}

// The dates run from Sunday 9 February 2014 to Saturday 15 February, so row i is the weekday with
// index i.
void TstDatos::diasemana_data() {
    QTest::addColumn<QDate>("fecha");
    QTest::addColumn<QString>("nombre");
    // 9 to 15 February 2014: Sunday to Saturday.
    const char* const nombres[] = {"Domingo", "Lunes",   "Martes", "Miércoles",
                                   "Jueves",  "Viernes", "Sábado"};
    for (int i = 0; i < 7; ++i) {
        QTest::newRow(nombres[i]) << QDate(2014, 2, 9 + i) << QString::fromUtf8(nombres[i]);
    }
}

void TstDatos::diasemana() {
    QFETCH(QDate, fecha);
    QFETCH(QString, nombre);
    QCOMPARE(fechas::diasemana(fecha), nombre);
    // The weekday must match whether it is taken from a QDate or from its day number.
    QCOMPARE(fechas::diasemana(fechas::toDia(fecha)), nombre);
}

void TstDatos::fechas() {
    QCOMPARE(fechas::toDia(QDate(2014, 2, 14)), 41684.0);
    // Day 0 is 30 December 1899.
    QCOMPARE(fechas::toDia(QDate(1899, 12, 30)), 0.0);
    QCOMPARE(fechas::fromDia(41684.0), QDate(2014, 2, 14));
    QCOMPARE(fechas::fromDia(41684.75), QDate(2014, 2, 14));  // time of day dropped
    // A day number that is NaN or far out of range gives an invalid QDate instead of a wrong date.
    QVERIFY(!fechas::fromDia(std::nan("")).isValid());
    QVERIFY(!fechas::fromDia(1e300).isValid());
    QCOMPARE(fechas::textoLargo(QDate(2014, 2, 14)),
             QStringLiteral("Viernes, 14 de febrero del 2014"));
    QCOMPARE(fechas::textoLargo(QDate(2012, 1, 3)), QStringLiteral("Martes, 3 de enero del 2012"));
    QCOMPARE(fechas::textoCorto(QDate(2012, 1, 3)), QStringLiteral("03/01/2012"));
}

// categoriaDe takes numbers matched and stars matched. 5 + 2 gives category 1, 2 + 0 gives 13, and
// a combination that wins nothing, such as 1 + 1 or 0 + 2, gives 0.
void TstDatos::categorias() {
    QCOMPARE(categoriaDe(5, 2), 1);
    QCOMPARE(categoriaDe(2, 2), 8);
    QCOMPARE(categoriaDe(3, 1), 9);
    QCOMPARE(categoriaDe(1, 2), 11);
    QCOMPARE(categoriaDe(2, 0), 13);
    QCOMPARE(categoriaDe(1, 1), 0);
    QCOMPARE(categoriaDe(0, 2), 0);
}

// Each row changes one field of a valid single peña, plus one multiple peña. Numbers above 50,
// stars above 11 before the star change, a bet count of 0 or 25, and the code 152 must all fail.
void TstDatos::penaValida_data() {
    QTest::addColumn<Pena>("pena");
    QTest::addColumn<bool>("valida");
    const QDate d(2014, 1, 1);
    const Pena buena =
        penaSencilla(QStringLiteral("A"), QStringLiteral("Todos"), d, {{1, 2, 3, 4, 50, 1, 11}});
    QTest::newRow("sencilla") << buena << true;
    Pena numeroMalo = buena;
    numeroMalo.numero(3, 1) = 51;
    QTest::newRow("número 51") << numeroMalo << false;
    Pena estrellaMala = buena;
    estrellaMala.estrella(2, 1) = 12;
    QTest::newRow("estrella 12") << estrellaMala << false;
    Pena sinApuestas = buena;
    sinApuestas.apuestas = 0;
    QTest::newRow("0 apuestas") << sinApuestas << false;
    Pena veinticinco = buena;
    veinticinco.apuestas = 25;
    QTest::newRow("25 apuestas") << veinticinco << false;
    // Code 205 with ten numbers and five stars passes, so the apuestas field of a multiple peña is
    // checked as a code paired with its row, not as a count from 1 to 24.
    QTest::newRow("múltiple 205") << penaMultiple(QStringLiteral("M"), QStringLiteral("Todos"), d,
                                                  205, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                                                  {1, 2, 3, 4, 5})
                                  << true;
    Pena codigo152 = buena;
    codigo152.apuestas = 152;
    QTest::newRow("código 152") << codigo152 << false;
}

void TstDatos::penaValida() {
    QFETCH(Pena, pena);
    QFETCH(bool, valida);
    QCOMPARE(pena.valida(), valida);
}

// Before Tuesday 27 September 2016 stars run from 1 to 11; from that day they run from 1 to 12. A
// Monday at 0.99 of a day is still before the change, while the Tuesday at noon is after it. Day 0
// is also before it, and NaN fails.
void TstDatos::estrellasPorFecha_data() {
    // A day number, so a time of day can be given too.
    QTest::addColumn<double>("fecha");
    QTest::addColumn<int>("e1");
    QTest::addColumn<int>("e2");
    QTest::addColumn<bool>("valida");
    const double viernes23 = fechas::toDia(QDate(2016, 9, 23));
    const double lunes26 = fechas::toDia(QDate(2016, 9, 26));
    const double martes27 = fechas::toDia(QDate(2016, 9, 27));
    const double en2012 = fechas::toDia(QDate(2012, 1, 3));
    const double en2026 = fechas::toDia(QDate(2026, 3, 6));
    QTest::newRow("2012, stars 10 and 11") << en2012 << 10 << 11 << true;
    QTest::newRow("2012, star 12") << en2012 << 3 << 12 << false;
    QTest::newRow("Fri 23/09/2016, star 11") << viernes23 << 1 << 11 << true;
    QTest::newRow("Fri 23/09/2016, star 12") << viernes23 << 1 << 12 << false;
    QTest::newRow("Mon 26/09/2016 late in the day, star 12") << lunes26 + 0.99 << 1 << 12 << false;
    QTest::newRow("Tue 27/09/2016, star 12") << martes27 << 1 << 12 << true;
    QTest::newRow("Tue 27/09/2016 at noon, star 12") << martes27 + 0.5 << 11 << 12 << true;
    QTest::newRow("Tue 27/09/2016, star 13") << martes27 << 1 << 13 << false;
    QTest::newRow("2026, stars 11 and 12") << en2026 << 11 << 12 << true;
    QTest::newRow("2026, star 13") << en2026 << 12 << 13 << false;
    QTest::newRow("2026, star 0") << en2026 << 0 << 12 << false;
    QTest::newRow("2026, star -1") << en2026 << -1 << 5 << false;
    QTest::newRow("no date, star 12") << 0.0 << 1 << 12 << false;
    QTest::newRow("a date that is not a number, star 12")
        << std::numeric_limits<double>::quiet_NaN() << 1 << 12 << false;
}

// Each row is checked three ways, against a draw, a single peña and a multiple peña, with only the
// date and two stars set from the row.
void TstDatos::estrellasPorFecha() {
    QFETCH(double, fecha);
    QFETCH(int, e1);
    QFETCH(int, e2);
    QFETCH(bool, valida);
    // The day of the change is the Tuesday the game first drew from twelve stars.
    QCOMPARE(juego::kDiaDoceEstrellas, fechas::toDia(QDate(2016, 9, 27)));

    // The draw archive and the peña file ask the same rule, each by its own date.
    Sorteo s = sorteo(QDate(2012, 1, 3), {3, 17, 22, 41, 48}, {1, 2});
    // The date is overwritten after construction so the raw day number, with any fraction or NaN,
    // reaches valoresValidos unchanged.
    s.fecha = fecha;
    s.numeros[5] = static_cast<qint16>(e1);
    s.numeros[6] = static_cast<qint16>(e2);
    QCOMPARE(s.valoresValidos(), valida);

    Pena sencilla = penaSencilla(QStringLiteral("S"), QStringLiteral("Todos"), QDate(2012, 1, 3),
                                 {{1, 2, 3, 4, 5, 1, 2}, {6, 7, 8, 9, 10, e1, e2}});
    sencilla.fecha = fecha;
    QCOMPARE(sencilla.valida(), valida);
    Pena multiple = penaMultiple(QStringLiteral("M"), QStringLiteral("Todos"), QDate(2012, 1, 3),
                                 154, {1, 2, 3, 4, 5}, {4, 5, e1, e2});
    multiple.fecha = fecha;
    QCOMPARE(multiple.valida(), valida);
}

// Opening a missing file creates it empty. Reading record count + 1 fails, sets eof and clears the
// target to the zero record, even though it was filled before. A read that succeeds clears eof
// again.
void TstDatos::ficheroNuevoYLecturas() {
    TempData dir;
    DrawFile f;
    QVERIFY(f.open(dir.file(QStringLiteral("numeros.dat"))));
    QVERIFY(QFile::exists(dir.file(QStringLiteral("numeros.dat"))));
    QCOMPARE(f.count(), 0);

    Sorteo s;
    s.numeros[0] = 99;
    QVERIFY(!f.read(1, s));
    QVERIFY(f.eof());
    QCOMPARE(s, Sorteo{});  // the zero record

    const Sorteo a = sorteo(QDate(2014, 2, 11), {1, 2, 3, 4, 5}, {1, 2});
    const Sorteo b = sorteo(QDate(2014, 2, 14), {3, 17, 22, 41, 48}, {2, 9});
    QVERIFY(f.write(1, a));
    QVERIFY(f.write(2, b));
    QCOMPARE(f.count(), 2);
    QVERIFY(f.read(2, s));
    QVERIFY(!f.eof());
    QCOMPARE(s, b);
    QVERIFY(!f.read(3, s));  // reading record nuevosorteo reports end of file
    QVERIFY(f.eof());
    QVERIFY(f.read(1, s));
    QVERIFY(!f.eof());
    QCOMPARE(s, a);
    f.close();
    // After closing, the file holds exactly the two records in order, with no header or padding.
    QCOMPARE(dir.readBytes(QStringLiteral("numeros.dat")), a.toBytes() + b.toBytes());
}

void TstDatos::escrituraFueraDeRango() {
    TempData dir;
    DrawFile f;
    QVERIFY(f.open(dir.file(QStringLiteral("numeros.dat"))));
    // Writes must go to an existing record or to count + 1. Writing record 2 into an empty file
    // fails, sets an error text and adds nothing.
    QVERIFY(!f.write(2, Sorteo{}));  // would leave a gap
    QVERIFY(!f.errorString().isEmpty());
    QCOMPARE(f.count(), 0);
}

// The file holds one record plus 5 stray bytes (22 + 5 = 27). count ignores the partial tail, and
// readAll returns only whole records.
void TstDatos::colaIncompletaNoCuentaNiSePisa() {
    TempData dir;
    const Sorteo a = sorteo(QDate(2014, 2, 11), {1, 2, 3, 4, 5}, {1, 2});
    const QByteArray cola("\x01\x02\x03\x04\x05", 5);
    dir.writeBytes(QStringLiteral("numeros.dat"), a.toBytes() + cola);

    DrawFile f;
    QVERIFY(f.open(dir.file(QStringLiteral("numeros.dat"))));
    QCOMPARE(f.count(), 1);
    QVERIFY(f.hasPartialTail());
    Sorteo s;
    QVERIFY(!f.read(2, s));
    QVERIFY(f.eof());
    QCOMPARE(f.readAll(), a.toBytes());

    // An append keeps the partial bytes aside instead of writing over them.
    const Sorteo b = sorteo(QDate(2014, 2, 14), {3, 17, 22, 41, 48}, {2, 9});
    // Appending record 2 first moves the 5 bytes into numeros.dat.resto, so the new record starts
    // at byte 22 and the tail is kept.
    QVERIFY(f.write(2, b));
    QVERIFY(!f.hasPartialTail());
    f.close();
    QCOMPARE(dir.readBytes(QStringLiteral("numeros.dat")), a.toBytes() + b.toBytes());
    QCOMPARE(dir.readBytes(QStringLiteral("numeros.dat.resto")), cola);
}

void TstDatos::ficheroDeSoloLectura() {
    // The effective user 0 ignores permission bits, so the read-only case cannot be made there.
    if (::geteuid() == 0) {
        QSKIP("root writes through file permissions");
    }
    TempData dir;
    const Sorteo a = sorteo(QDate(2014, 2, 11), {1, 2, 3, 4, 5}, {1, 2});
    dir.writeDraws({a});
    // With owner read only, open still succeeds but the file is flagged not writable, reads work
    // and writes fail without changing the count.
    QFile::setPermissions(dir.file(QStringLiteral("numeros.dat")), QFile::ReadOwner);
    DrawFile f;
    QVERIFY(f.open(dir.file(QStringLiteral("numeros.dat"))));
    QVERIFY(!f.isWritable());
    Sorteo s;
    QVERIFY(f.read(1, s));
    QCOMPARE(s, a);
    QVERIFY(!f.write(2, a));
    QCOMPARE(f.count(), 1);
}

// Three peñas are written and replace is given all bytes except the second 799-byte record. The
// file is rewritten through apuestas.tmp, stays open, and holds 2 * 799 = 1598 bytes, with the old
// third peña now record 2.
void TstDatos::reemplazoBorraPenaDosDeTres() {
    TempData dir;
    const QDate d(2014, 1, 1);
    const QList<Pena> penas = {
        penaSencilla(QStringLiteral("UNO"), QStringLiteral("Todos"), d, {{1, 2, 3, 4, 5, 1, 2}}),
        penaSencilla(QStringLiteral("DOS"), QStringLiteral("Martes"), d, {{6, 7, 8, 9, 10, 3, 4}}),
        penaSencilla(QStringLiteral("TRES"), QStringLiteral("Viernes"), d,
                     {{11, 12, 13, 14, 15, 5, 6}}),
    };
    dir.writePenas(penas);
    PenaFile f;
    QVERIFY(f.open(dir.file(QStringLiteral("apuestas.dat"))));
    const QByteArray todo = f.readAll();
    const QByteArray sinDos = todo.left(799) + todo.mid(2 * 799);
    QVERIFY(f.replace(sinDos, dir.file(QStringLiteral("apuestas.tmp"))));
    QVERIFY(f.isOpen());
    QCOMPARE(f.count(), 2);
    Pena p;
    QVERIFY(f.read(2, p));
    QCOMPARE(p, penas[2]);
    QCOMPARE(QFileInfo(dir.file(QStringLiteral("apuestas.dat"))).size(), 1598);
    QVERIFY(!QFile::exists(dir.file(QStringLiteral("apuestas.tmp"))));

    // Replacing by nothing leaves an empty file, still open.
    QVERIFY(f.replace(QByteArray(), dir.file(QStringLiteral("apuestas.tmp"))));
    QCOMPARE(f.count(), 0);
    QVERIFY(f.isWritable());
}

void TstDatos::reemplazoFallidoDejaElFichero() {
    TempData dir;
    const Sorteo a = sorteo(QDate(2014, 2, 11), {1, 2, 3, 4, 5}, {1, 2});
    dir.writeDraws({a});
    DrawFile f;
    QVERIFY(f.open(dir.file(QStringLiteral("numeros.dat"))));
    // The temporary file cannot be created: nothing changes and the failure is reported.
    QVERIFY(!f.replace(QByteArray(), dir.file(QStringLiteral("no/existe/numeros.tmp"))));
    QVERIFY(!f.errorString().isEmpty());
    QVERIFY(f.isOpen());
    QCOMPARE(f.count(), 1);
    // Records that are not whole are refused.
    QVERIFY(!f.replace(QByteArray(5, 'x'), dir.file(QStringLiteral("numeros.tmp"))));
    QCOMPARE(dir.readBytes(QStringLiteral("numeros.dat")), a.toBytes());
}

void TstDatos::reemplazoGuardaElFinalIncompleto() {
    // A whole-file rewrite keeps the incomplete bytes at the end in .resto, after what an
    // earlier append already put there.
    TempData dir;
    const Sorteo a = sorteo(QDate(2014, 2, 11), {1, 2, 3, 4, 5}, {1, 2});
    const Sorteo b = sorteo(QDate(2014, 2, 14), {3, 17, 22, 41, 48}, {2, 9});
    const QByteArray antes("previo");
    const QByteArray cola("\x01\x02\x03", 3);
    dir.writeBytes(QStringLiteral("numeros.dat.resto"), antes);
    dir.writeBytes(QStringLiteral("numeros.dat"), a.toBytes() + b.toBytes() + cola);
    DrawFile f;
    QVERIFY(f.open(dir.file(QStringLiteral("numeros.dat"))));
    // The file holds 44 bytes of records plus a 3-byte tail, and .resto already holds "previo".
    // replace writes only b, appends the tail to the existing .resto, and removes the temporary
    // file.
    QVERIFY(f.replace(b.toBytes(), dir.file(QStringLiteral("numeros.tmp"))));
    QVERIFY(!f.hasPartialTail());
    QCOMPARE(f.count(), 1);
    QCOMPARE(dir.readBytes(QStringLiteral("numeros.dat")), b.toBytes());
    QCOMPARE(dir.readBytes(QStringLiteral("numeros.dat.resto")), antes + cola);
    QVERIFY(!QFile::exists(dir.file(QStringLiteral("numeros.tmp"))));
}

// limite is the soft RLIMIT_FSIZE during the write. In "short append", 22 + 10 = 32 lets the
// second record write only 10 of its 22 bytes. In "tail not moved", 3 bytes are too few for the
// 5-byte tail to reach .resto.
void TstDatos::escrituraFallidaSeExplica_data() {
    QTest::addColumn<QByteArray>("contenido");
    QTest::addColumn<int>("limite");  // largest file size allowed while writing
    const QByteArray uno = sorteo(QDate(2014, 2, 11), {1, 2, 3, 4, 5}, {1, 2}).toBytes();
    // The second record only half fits: a short write.
    QTest::newRow("short append") << uno << Sorteo::kTamano + 10;
    // The incomplete end cannot be put aside: neither file may change.
    QTest::newRow("tail not moved") << uno + QByteArray("\x05\x06\x07\x08\x09", 5) << 3;
}

void TstDatos::escrituraFallidaSeExplica() {
    QFETCH(QByteArray, contenido);
    QFETCH(int, limite);
    TempData dir;
    dir.writeBytes(QStringLiteral("numeros.dat"), contenido);
    DrawFile f;
    QVERIFY(f.open(dir.file(QStringLiteral("numeros.dat"))));

    // Past RLIMIT_FSIZE the kernel sends SIGXFSZ, which ends the process by default. Ignoring it
    // makes the write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit previo{};
    getrlimit(RLIMIT_FSIZE, &previo);
    rlimit nuevo = previo;
    nuevo.rlim_cur = static_cast<rlim_t>(limite);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &nuevo), 0);
    const bool ok = f.write(2, sorteo(QDate(2014, 2, 14), {3, 17, 22, 41, 48}, {2, 9}));
    // The old limit is restored before any check, so the file reads and TempData cleanup are not
    // limited. SIG_IGN stays in force for the rest of the run.
    setrlimit(RLIMIT_FSIZE, &previo);

    QVERIFY(!ok);
    QVERIFY2(f.errorString().endsWith(
                 QStringLiteral(": el disco está lleno o el fichero es demasiado grande.")),
             qPrintable(f.errorString()));
    // After a failed write the data file is back to its original bytes and no .resto is left, in
    // both rows.
    QCOMPARE(dir.readBytes(QStringLiteral("numeros.dat")), contenido);
    QVERIFY(!QFile::exists(dir.file(QStringLiteral("numeros.dat.resto"))));
}

// 66,000,000,000 / 22 = 3,000,000,000 records. Only kMaxRegistros, which the warning gives as
// 32766, are counted and read, so ignored() is 3,000,000,000 - 32766 = 2,999,967,234.
void TstDatos::ficheroDemasiadoGrande() {
    // A sparse numeros.dat of 66 GB: only the records the format allows are read, the rest is
    // named in the folder warning and never written over or dropped.
    TempData dir;
    const Sorteo a = sorteo(QDate(2014, 2, 11), {1, 2, 3, 4, 5}, {1, 2});
    dir.writeBytes(QStringLiteral("numeros.dat"), a.toBytes());
    const qint64 tamano = 66'000'000'000LL;
    // resize extends the file without writing its contents. The test is skipped where the file
    // system cannot hold a file this large.
    if (!QFile::resize(dir.file(QStringLiteral("numeros.dat")), tamano)) {
        QSKIP("the file system holds no sparse file this large");
    }
    AppState state;
    QVERIFY(state.abre(dir.path()));
    QCOMPARE(state.numeros.count(), kMaxRegistros);
    QCOMPARE(state.numeros.ignored(), tamano / Sorteo::kTamano - kMaxRegistros);
    QCOMPARE(state.numeros.readAll().size(), kMaxRegistros * Sorteo::kTamano);
    state.escanea();
    // escanea sets nuevosorteo to the count plus one, which here is 32767, the largest qint16.
    QCOMPARE(state.nuevosorteo, qint16(kMaxRegistros + 1));
    Sorteo s;
    QVERIFY(state.numeros.read(1, s));
    QCOMPARE(s, a);
    QVERIFY(!state.numeros.read(kMaxRegistros + 1, s));
    QVERIFY(state.avisoCarpeta().startsWith(QStringLiteral(
        "numeros.dat tiene 2999967234 registros más de los 32766 que Brindel puede usar")));
    // Neither an append nor a rewrite may touch what lies past the limit.
    QVERIFY(!state.numeros.write(kMaxRegistros + 1, a));
    QVERIFY(!state.numeros.replace(a.toBytes(), dir.file(QStringLiteral("numeros.tmp"))));
    QCOMPARE(QFileInfo(dir.file(QStringLiteral("numeros.dat"))).size(), tamano);
}

// Runs escanea over archives of 0, 1 and 300 draws.
void TstDatos::escaneo_data() {
    QTest::addColumn<int>("sorteos");
    QTest::newRow("vacío") << 0;
    QTest::newRow("uno") << 1;
    QTest::newRow("muchos") << 300;
}

void TstDatos::escaneo() {
    QFETCH(int, sorteos);
    TempData dir;
    const QList<Sorteo> draws = generateDraws(QDate(2010, 1, 1), sorteos);
    dir.writeDraws(draws);
    AppState state;
    QVERIFY(state.abre(dir.path()));
    state.escanea();
    // nuevosorteo is the count plus one, sorteoactual is the last draw or the zero record when the
    // archive is empty, and reading nuevosorteo hits end of file.
    QCOMPARE(state.nuevosorteo, sorteos + 1);
    QCOMPARE(state.sorteoactual, sorteos ? draws.last() : Sorteo{});
    Sorteo s;
    QVERIFY(!state.numeros.read(state.nuevosorteo, s));
    QVERIFY(state.numeros.eof());
}

// abre deletes a leftover apuestas.tmp and creates both data files if missing. ruta always ends in
// '/', and rutaDeCarpeta does not add a second slash to a path that already has one.
void TstDatos::aperturaQuitaTemporal() {
    TempData dir;
    dir.writeBytes(QStringLiteral("apuestas.tmp"), QByteArray(799, 'x'));
    AppState state;
    QVERIFY(state.abre(dir.path()));
    QVERIFY(!QFile::exists(dir.file(QStringLiteral("apuestas.tmp"))));
    QVERIFY(QFile::exists(dir.file(QStringLiteral("apuestas.dat"))));
    QVERIFY(QFile::exists(dir.file(QStringLiteral("numeros.dat"))));
    QVERIFY(state.ruta.endsWith(QLatin1Char('/')));
    QCOMPARE(rutaDeCarpeta(QStringLiteral("/")), QStringLiteral("/"));
    QCOMPARE(rutaDeCarpeta(QStringLiteral("/tmp/")), QStringLiteral("/tmp/"));
}

// An ordinary new folder gives no warning. The inner scope closes the first AppState before the
// folder is changed.
void TstDatos::avisoDeCarpeta() {
    TempData dir;
    {
        AppState state;
        QVERIFY(state.abre(dir.path()));
        QVERIFY(state.avisoCarpeta().isEmpty());
    }
    // A data file that cannot be opened at all (here a folder in its place).
    QFile::remove(dir.file(QStringLiteral("apuestas.dat")));
    // A folder named apuestas.dat cannot be opened as a file. abre then returns false, opens
    // numeros.dat anyway, and the warning starts with "No se pueden abrir".
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("apuestas.dat")));
    AppState state;
    QVERIFY(!state.abre(dir.path()));
    QVERIFY(!state.apuestas.isOpen());
    QVERIFY(state.numeros.isOpen());
    QVERIFY(state.avisoCarpeta().startsWith(QStringLiteral("No se pueden abrir")));
    Pena p;
    // On the file that failed to open, write fails and read fails with eof set, rather than
    // crashing.
    QVERIFY(!state.apuestas.write(1, p));  // a failed write says so
    QVERIFY(!state.apuestas.read(1, p));
    QVERIFY(state.apuestas.eof());
}

QTEST_GUILESS_MAIN(TstDatos)
#include "tst_datos.moc"
