/*
 * Checks the summary that resumen builds from an opened AppState and a given date for today. Each
 * test writes a draw archive, and sometimes peñas, into a TempData directory, opens it with abre,
 * then reads the Resumen fields. The cases cover an empty file, an unreadable file, the
 * weeks-without-update warning, the choice of the next Tuesday or Friday draw, and how many
 * archive draws count as played. Opening and summarising also leave nuevosorteo and sorteoactual
 * on the state, and some tests compare those too.
 */
#include <QtTest>

#include "TestSupport.h"
#include "data/Fechas.h"
#include "ui/Resumen.h"

// Friday 14 February 2014 and the days around it.
namespace {
const QDate kMartes(2014, 2, 11);
const QDate kViernes(2014, 2, 14);
const QDate kSabado(2014, 2, 15);
}  // namespace

class TstResumen : public QObject {
    Q_OBJECT
private slots:
    void archivoVacio();
    void semanasSinActualizar_data();
    void semanasSinActualizar();
    void proximoSorteo_data();
    void proximoSorteo();
    void unSorteo();
    void sorteosjugados_data();
    void sorteosjugados();
    void fechaIlegible();
};

// With no draws the summary still picks a next draw: from Saturday 15 February it lands on Tuesday
// 18. It raises the never-updated warning instead of a week count.
void TstResumen::archivoVacio() {
    TempData dir;
    AppState state;
    QVERIFY(state.abre(dir.path()));
    const Resumen r = resumen(state, kSabado);
    QCOMPARE(r.ultimaActualizacion, QStringLiteral("Fichero de datos vacío."));
    QVERIFY(!r.hayDatos);
    QVERIFY(!r.escalaHabilitada);
    QCOMPARE(r.fechaProximoSorteo, QDate(2014, 2, 18));
    QCOMPARE(r.proximoSorteo, QStringLiteral("Martes, 18 de febrero del 2014"));
    QVERIFY(r.aviso);
    QCOMPARE(r.textoAviso, QStringLiteral("No se ha actualizado nunca"));
    QCOMPARE(state.nuevosorteo, 1);
    QCOMPARE(state.sorteoactual, Sorteo{});
    QCOMPARE(r.sorteosjugados, 0);
}

void TstResumen::semanasSinActualizar_data() {
    QTest::addColumn<int>("dias");
    QTest::addColumn<QString>("aviso");
    // Days are counted from the last archived draw, Friday 14. Up to seven days there is no
    // warning. The rows mark where the count moves: 8 and 15 days both give one week, 16 gives
    // two, 21 gives three and 400 gives fifty-seven. One week uses the singular wording.
    QTest::newRow("hoy") << 0 << QString();
    QTest::newRow("7") << 7 << QString();
    QTest::newRow("8") << 8 << QStringLiteral("Falta 1 semana por actualizar");
    QTest::newRow("15") << 15 << QStringLiteral("Falta 1 semana por actualizar");
    QTest::newRow("16") << 16 << QStringLiteral("Faltan 2 semanas por actualizar");
    QTest::newRow("21") << 21 << QStringLiteral("Faltan 3 semanas por actualizar");
    QTest::newRow("400") << 400 << QStringLiteral("Faltan 57 semanas por actualizar");
}

void TstResumen::semanasSinActualizar() {
    QFETCH(int, dias);
    QFETCH(QString, aviso);
    TempData dir;
    dir.writeDraws({sorteo(kViernes, {1, 2, 3, 4, 5}, {1, 2})});
    AppState state;
    QVERIFY(state.abre(dir.path()));
    const Resumen r = resumen(state, kViernes.addDays(dias));
    QCOMPARE(r.textoAviso, aviso);
    QCOMPARE(r.aviso, !aviso.isEmpty());
    QCOMPARE(r.ultimaActualizacion, QStringLiteral("Viernes, 14 de febrero del 2014"));
}

void TstResumen::proximoSorteo_data() {
    QTest::addColumn<QDate>("hoy");
    QTest::addColumn<QDate>("ultimo");
    QTest::addColumn<QDate>("proximo");
    // Draws fall on Tuesdays and Fridays. On a draw day, that day is next only while its draw is
    // missing from the archive; otherwise the following draw day is.
    QTest::newRow("viernes con su sorteo") << kViernes << kViernes << QDate(2014, 2, 18);
    QTest::newRow("viernes sin su sorteo") << kViernes << kMartes << kViernes;
    QTest::newRow("sábado") << kSabado << kViernes << QDate(2014, 2, 18);
    QTest::newRow("martes sin su sorteo") << kMartes << QDate(2014, 2, 7) << kMartes;
    QTest::newRow("miércoles") << QDate(2014, 2, 12) << kMartes << kViernes;
}

void TstResumen::proximoSorteo() {
    QFETCH(QDate, hoy);
    QFETCH(QDate, ultimo);
    QFETCH(QDate, proximo);
    TempData dir;
    dir.writeDraws({sorteo(ultimo, {1, 2, 3, 4, 5}, {1, 2})});
    AppState state;
    QVERIFY(state.abre(dir.path()));
    const Resumen r = resumen(state, hoy);
    QCOMPARE(r.fechaProximoSorteo, proximo);
    // The expected text comes from fechas::textoLargo of the same date, so this checks that the
    // two agree, not the wording itself.
    QCOMPARE(r.proximoSorteo, fechas::textoLargo(proximo));
}

void TstResumen::unSorteo() {
    TempData dir;
    const Sorteo s = sorteo(kViernes, {3, 17, 22, 41, 48}, {2, 9});
    dir.writeDraws({s});
    AppState state;
    QVERIFY(state.abre(dir.path()));
    const Resumen r = resumen(state, kViernes);
    QVERIFY(r.hayDatos);
    // A single draw is enough to enable the scale, with a maximum of 1, and that draw becomes
    // sorteoactual.
    QVERIFY(r.escalaHabilitada);
    QCOMPARE(r.escalaMaximo, 1);
    QCOMPARE(state.nuevosorteo, 2);
    QCOMPARE(state.sorteoactual, s);
}

void TstResumen::sorteosjugados_data() {
    QTest::addColumn<QList<Pena>>("penas");
    QTest::addColumn<int>("jugados");
    // Every peña plays this same single line of seven values, so only the days and the start date
    // change the count.
    const QList<QList<int>> una = {{1, 2, 3, 4, 5, 1, 2}};
    // The archive below: four weeks of Tuesdays and Fridays from 4 February 2014.
    QTest::newRow("sin peñas") << QList<Pena>{} << 0;
    // Martes from 11 February counts Tuesdays 11, 18 and 25, giving 3; Viernes counts Fridays 14,
    // 21 and 28.
    QTest::newRow("martes desde el 11")
        << QList<Pena>{penaSencilla(QStringLiteral("M"), QStringLiteral("Martes"), kMartes, una)}
        << 3;
    QTest::newRow("viernes desde el 11")
        << QList<Pena>{penaSencilla(QStringLiteral("V"), QStringLiteral("Viernes"), kMartes, una)}
        << 3;
    QTest::newRow("todos desde el 11")
        << QList<Pena>{penaSencilla(QStringLiteral("T"), QStringLiteral("Todos"), kMartes, una)}
        << 6;
    // The days of both peñas count together, so Tuesdays and Fridays from the 11th give all six
    // draws. In the next row the Viernes peña comes first, from the 14th, and the Martes peña's
    // earlier date is ignored. That leaves 14, 18, 21, 25 and 28, five draws.
    QTest::newRow("martes y viernes")
        << QList<Pena>{penaSencilla(QStringLiteral("M"), QStringLiteral("Martes"), kMartes, una),
                       penaSencilla(QStringLiteral("V"), QStringLiteral("Viernes"), kViernes, una)}
        << 6;
    // Only the first peña's creation date counts.
    QTest::newRow("la primera manda")
        << QList<Pena>{penaSencilla(QStringLiteral("V"), QStringLiteral("Viernes"), kViernes, una),
                       penaSencilla(QStringLiteral("M"), QStringLiteral("Martes"),
                                    QDate(2014, 2, 1), una)}
        << 5;
    // A start date after the last archived draw leaves nothing to count.
    QTest::newRow("después del último")
        << QList<Pena>{penaSencilla(QStringLiteral("T"), QStringLiteral("Todos"), QDate(2014, 3, 1),
                                    una)}
        << 0;
}

void TstResumen::sorteosjugados() {
    QFETCH(QList<Pena>, penas);
    QFETCH(int, jugados);
    TempData dir;
    // 4, 7, 11, 14, 18, 21, 25, 28 February 2014.
    dir.writeDraws(generateDraws(QDate(2014, 2, 4), 8));
    dir.writePenas(penas);
    AppState state;
    QVERIFY(state.abre(dir.path()));
    // Today is 1 March, after the whole archive, so every draw up to the 28th can count.
    QCOMPARE(resumen(state, QDate(2014, 3, 1)).sorteosjugados, jugados);
}

void TstResumen::fechaIlegible() {
    // A file that is not a draw archive: the summary still comes up, without a date.
    TempData dir;
    // Opening still succeeds on a numeros.dat holding only 0xff bytes. The state then reports
    // nuevosorteo 3, and the summary shows the damaged-file text.
    dir.writeBytes(QStringLiteral("numeros.dat"), QByteArray(44, '\xff'));
    AppState state;
    QVERIFY(state.abre(dir.path()));
    const Resumen r = resumen(state, kViernes);
    QCOMPARE(state.nuevosorteo, 3);
    QCOMPARE(r.ultimaActualizacion, QStringLiteral("Fichero de datos dañado."));
    // No weeks are counted from a date that is not one.
    QVERIFY(!r.aviso);
    QCOMPARE(r.textoAviso, QString());
}

QTEST_GUILESS_MAIN(TstResumen)
#include "tst_resumen.moc"
