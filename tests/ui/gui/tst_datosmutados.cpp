#include <QLabel>
#include <QtTest>

#include <cmath>
#include <limits>
#include <random>

#include "TestSupport.h"
#include "checking/Comprobacion.h"
#include "data/Fechas.h"
#include "penas/Penas.h"
#include "ui/Resumen.h"
#include "ui/gui/Principal.h"

// A few hundred damaged data folders, made from one sound folder by seeded mutations, go
// through the check and the summary, and some through the main window's start-up. Most useful
// under the sanitizer build, where any bad read or write stops the run.

namespace {

// BRINDEL_CARPETAS_MUTADAS=3000 runs a deeper search by hand.
const int kCarpetas = qEnvironmentVariableIntValue("BRINDEL_CARPETAS_MUTADAS") > 0
                          ? qEnvironmentVariableIntValue("BRINDEL_CARPETAS_MUTADAS")
                          : 300;
constexpr int kCadaVentana = 10;  // every tenth folder also opens the main window
const QDate kHoy(2014, 3, 1);

QByteArray sorteosSanos() {
    QByteArray out;
    for (const Sorteo& s : generateDraws(QDate(2013, 10, 1), 40)) {
        out += s.toBytes();
    }
    return out;
}

QByteArray penasSanas() {
    const QDate creada(2013, 11, 5);
    QList<QList<int>> veinticuatro;
    for (int b = 0; b < 24; ++b) {
        veinticuatro << QList<int>{1 + b, 11 + b, 21 + b, 26 + b, 27 + b, 1 + b % 10, 11};
    }
    Pena contada = penaSencilla("CONTADA", "Martes", creada, {{3, 9, 17, 25, 44, 2, 9}});
    contada.fechacontada = fechas::toDia(QDate(2014, 1, 10));
    contada.aciertos[12] = 5;
    const QList<Pena> penas = {
        penaSencilla("TRES", "Todos", QDate(2013, 10, 1),
                     {{1, 2, 3, 4, 5, 1, 2}, {6, 7, 8, 9, 10, 3, 4}, {11, 20, 30, 40, 50, 5, 11}}),
        contada,
        penaMultiple("SIETE", "Viernes", creada, 173, {1, 7, 9, 14, 22, 30, 49}, {2, 3, 11}),
        penaMultiple("DIEZ", "Todos", QDate(2013, 12, 3), 205,
                     {3, 9, 12, 17, 20, 25, 33, 38, 44, 50}, {1, 2, 5, 8, 11}),
        penaSencilla("MUCHAS", "Todos", creada, veinticuatro),
    };
    QByteArray out;
    for (const Pena& p : penas) {
        out += p.toBytes();
    }
    return out;
}

// Seeded damage of the kinds real files show: stray bytes, out-of-range values in the record
// fields, dates that are not dates, cut or lengthened files, records moved or repeated.
class Mutador {
public:
    explicit Mutador(unsigned semilla) : azar_(semilla) {}

    void muta(QByteArray& sorteos, QByteArray& penas) {
        const int veces = entre(1, 4);
        for (int i = 0; i < veces; ++i) {
            const bool enSorteos = entre(0, 1) == 0;
            muta(enSorteos ? sorteos : penas, enSorteos ? Sorteo::kTamano : Pena::kTamano);
        }
    }

private:
    int entre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar_); }

    void pon16(QByteArray& f, qsizetype at, qint16 v) {
        if (at + 2 <= f.size()) {
            qToLittleEndian<qint16>(v, f.data() + at);
        }
    }
    void ponDouble(QByteArray& f, qsizetype at, double v) {
        if (at + 8 <= f.size()) {
            quint64 bits;
            std::memcpy(&bits, &v, 8);
            qToLittleEndian<quint64>(bits, f.data() + at);
        }
    }
    qsizetype registro(const QByteArray& f, int largo) {
        const int n = static_cast<int>(f.size() / largo);
        return n == 0 ? 0 : qsizetype(entre(0, n - 1)) * largo;
    }

    void muta(QByteArray& f, int largo) {
        static const qint16 k16[] = {0,  -1,  1,   5,   10,  11,  12,  49,  50,    51,
                                     99, 100, 101, 152, 153, 205, 206, 255, 32767, -32768};
        static const double kFechas[] = {0,
                                         -1,
                                         std::numeric_limits<double>::quiet_NaN(),
                                         std::numeric_limits<double>::infinity(),
                                         -std::numeric_limits<double>::infinity(),
                                         1e300,
                                         -1e300,
                                         2958465.9,
                                         2958466,
                                         -657435,
                                         41684.5,
                                         std::numeric_limits<double>::denorm_min()};
        const bool esPena = largo == Pena::kTamano;
        switch (entre(0, 8)) {
            case 0:  // stray bytes
                for (int i = entre(1, 8); i > 0 && !f.isEmpty(); --i) {
                    f[entre(0, static_cast<int>(f.size()) - 1)] = static_cast<char>(entre(0, 255));
                }
                break;
            case 1: {  // a 16-bit field: a number, a star, a counter, the bet count or code
                const qsizetype base = registro(f, largo);
                const int campo =
                    esPena ? (entre(0, 1) ? 781 : 2 * entre(10, 382)) : 2 * entre(0, 6);
                pon16(f, base + campo, k16[entre(0, std::size(k16) - 1)]);
                break;
            }
            case 2: {  // a date that is not one
                const qsizetype base = registro(f, largo);
                const int campo = esPena ? (entre(0, 1) ? 783 : 791) : 14;
                ponDouble(f, base + campo, kFechas[entre(0, std::size(kFechas) - 1)]);
                break;
            }
            case 3:  // cut short
                f.truncate(entre(0, static_cast<int>(f.size())));
                break;
            case 4:  // junk after the end
                f += QByteArray(entre(1, 2 * largo), static_cast<char>(entre(0, 255)));
                break;
            case 5: {  // records moved, repeated or ended by a zero record
                const qsizetype a = registro(f, largo), b = registro(f, largo);
                const QByteArray ra = f.mid(a, largo);
                switch (entre(0, 2)) {
                    case 0:
                        f.replace(a, largo, f.mid(b, largo));
                        f.replace(b, largo, ra);
                        break;
                    case 1: f += ra; break;
                    default: f += QByteArray(largo, '\0'); break;
                }
                break;
            }
            case 6:  // empty
                f.clear();
                break;
            case 7:  // the days of a peña: other words, padding, high bytes
                if (esPena) {
                    static const char* const kDias[] = {"Todos",  "  Martes  ",       "viernes",
                                                        "Sábado", "\xff\xfe\x81\x8d", ""};
                    QByteArray dias = QByteArray(kDias[entre(0, 5)]).leftJustified(15, ' ', true);
                    const qsizetype at = registro(f, largo) + 766;
                    if (at + 15 <= f.size()) {
                        f.replace(at, 15, dias);
                    }
                }
                break;
            default:  // a name of undefined Windows-1252 bytes
                if (esPena && f.size() >= 20) {
                    f.replace(registro(f, largo), 20, QByteArray(20, '\x81'));
                }
                break;
        }
    }

    std::mt19937 azar_;
};

// The whole records of a file, as a check may leave it (a partial tail goes to .resto).
QByteArray enteros(const QByteArray& f, int largo) {
    return f.left(f.size() - f.size() % largo);
}

}  // namespace

class TstDatosMutados : public QObject {
    Q_OBJECT
private slots:
    void carpetasDanadas();
};

void TstDatosMutados::carpetasDanadas() {
    const QByteArray sorteos0 = sorteosSanos(), penas0 = penasSanas();
    for (int i = 0; i < kCarpetas; ++i) {
        QByteArray sorteos = sorteos0, penas = penas0;
        Mutador(static_cast<unsigned>(i)).muta(sorteos, penas);
        TempData dir;
        dir.writeBytes(QStringLiteral("numeros.dat"), sorteos);
        dir.writeBytes(QStringLiteral("apuestas.dat"), penas);
        const QString caso = QStringLiteral("folder %1").arg(i);

        AppState state;
        QVERIFY2(state.abre(dir.path()), qPrintable(caso));
        std::mt19937 azar(static_cast<unsigned>(i));
        const int d = static_cast<int>(state.numeros.count());
        const int n = std::uniform_int_distribution<int>(1, d + 3)(azar);
        Controles c;
        c.historico = azar() % 2;
        c.soloPremios = azar() % 2;

        // The check runs twice; the second run adds nothing: each draw counts once.
        QByteArray trasPrimera;
        for (int vez = 0; vez < 2; ++vez) {
            Comprobacion comprobacion(state);
            Parpadeo p;
            Listado sencillas, multiples(Listado::Vista::Multiples);
            QVERIFY2(comprobacion.compruebasencillas(n, c, p, sencillas),
                     qPrintable(caso + ": " + comprobacion.error()));
            QVERIFY2(comprobacion.compruebamultiples(n, c, p, multiples),
                     qPrintable(caso + ": " + comprobacion.error()));
            for (const Listado* l : {&sencillas, &multiples}) {
                for (int fila = 0; fila < l->numeroFilas(); ++fila) {
                    for (int sub = 1; sub <= l->columnas(); ++sub) {
                        l->texto(fila, sub);
                        l->tinta(fila, sub);
                    }
                }
            }
            const QByteArray ahora = dir.readBytes(QStringLiteral("apuestas.dat"));
            if (vez == 0) {
                trasPrimera = ahora;
            }
            QVERIFY2(ahora == trasPrimera, qPrintable(caso));
        }
        // No record is added or lost, and a record this program cannot have written is left
        // exactly as it was.
        const QByteArray antes = enteros(penas, Pena::kTamano);
        const QByteArray despues = enteros(trasPrimera, Pena::kTamano);
        QVERIFY2(despues.size() == antes.size(), qPrintable(caso));
        for (qsizetype at = 0; at < antes.size(); at += Pena::kTamano) {
            if (!Pena::fromBytes(antes.constData() + at).valida()) {
                QVERIFY2(despues.mid(at, Pena::kTamano) == antes.mid(at, Pena::kTamano),
                         qPrintable(caso));
            }
        }

        // The summary, the peña list, the details and the totals.
        const Resumen r = resumen(state, kHoy);
        QVERIFY2(r.sorteosjugados >= 0 && r.sorteosjugados <= d, qPrintable(caso));
        if (r.ultimaActualizacion == QStringLiteral("Fichero de datos dañado.")) {
            QVERIFY2(!r.aviso, qPrintable(caso));
        }
        const penas::Lista lista = penas::leeLista(state.apuestas);
        const penas::Totales t =
            penas::totales(lista.filas.isEmpty(), lista.sumaAciertos, r.sorteosjugados);
        if (!lista.filas.isEmpty()) {
            bool ok = false;
            const double pct = QString(t.efectividad)
                                   .section(QLatin1Char('%'), 0, 0)
                                   .replace(QLatin1Char(','), QLatin1Char('.'))
                                   .toDouble(&ok);
            QVERIFY2(ok && pct >= 0 && pct <= 100, qPrintable(caso + ": " + t.efectividad));
        }
        const QByteArray todos = state.numeros.readAll();
        for (int k = 1; k <= lista.filas.size(); ++k) {
            Pena pena;
            if (state.apuestas.read(k, pena) && pena.valida()) {
                penas::detalle(pena, todos);
            }
        }

        // The main window's start-up over the same folder.
        if (i % kCadaVentana == 0) {
            FakeServices fakes;
            fakes.clock.setToday(kHoy);
            AppState otro;
            Principal w(otro, fakes.services());
            w.setAlSalir([] {});
            w.carga(dir.path());
            w.activa();
            QVERIFY2(!w.findChild<QLabel*>(QStringLiteral("Label9_3"))->text().isEmpty(),
                     qPrintable(caso));
        }
    }
}

QTEST_MAIN(TstDatosMutados)
#include "tst_datosmutados.moc"
