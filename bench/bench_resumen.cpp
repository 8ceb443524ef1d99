// The archive scan and the General summary over the largest archive the format allows
// (32 766 draws) and 1 000 peñas.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "data/AppState.h"
#include "data/Fechas.h"
#include "data/Juego.h"
#include "ui/Resumen.h"

namespace {

// The static in fixture() builds this folder once. Both benchmarks share it, so building it is
// never part of a timing.
struct Fixture {
    QTemporaryDir dir;
    AppState state;

    Fixture() {
        QByteArray draws;
        QDate d(1800, 1, 3);  // far enough back to fit 32 766 Tuesdays and Fridays
        for (int i = 0; i < 32766; ++i) {
            Sorteo s;
            for (int k = 0; k < 5; ++k) {
                // The five numbers are 1 + (i*7 + k*9) % 50. For i = 0 that gives 1, 10, 19, 28,
                // 37. The k*9 steps stay distinct modulo 50 for k from 0 to 4, so no draw repeats
                // a number.
                s.numeros[k] = static_cast<qint16>(1 + (i * 7 + k * 9) % 50);
            }
            s.fecha = fechas::toDia(d);
            s.numeros[5] = static_cast<qint16>(1 + i % 10);
            // The second star of each draw is the largest star the game allowed on that draw's
            // date.
            s.numeros[6] = static_cast<qint16>(juego::estrellaMaxima(s.fecha));
            draws += s.toBytes();
            // From a Tuesday the next draw is 3 days on, a Friday. From any other day it is 4 days
            // on, so once on a Friday the dates alternate Tuesday and Friday.
            d = d.addDays(d.dayOfWeek() == 2 ? 3 : 4);
        }
        QByteArray penas;
        for (int j = 0; j < 1000; ++j) {
            Pena p;
            p.setNombre(QStringLiteral("PEÑA %1").arg(j));
            p.setDias(j % 3 == 0
                          ? QStringLiteral("Martes")
                          : (j % 3 == 1 ? QStringLiteral("Viernes") : QStringLiteral("Todos")));
            p.apuestas = 24;
            p.fecha = fechas::toDia(QDate(1900, 1, 2));
            penas += p.toBytes();
        }
        write(QStringLiteral("numeros.dat"), draws);
        write(QStringLiteral("apuestas.dat"), penas);
        // escanea is not called here. BM_Escaneo calls it on every iteration, and BM_Resumen runs
        // on whatever state the fixture holds at that moment.
        state.abre(dir.path());
    }
    void write(const QString& name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_Escaneo(benchmark::State& st) {
    Fixture& f = fixture();
    for (auto _ : st) {
        // The scan reads the whole archive in one go and keeps the newest draw.
        const QByteArray all = f.state.numeros.readAll();
        benchmark::DoNotOptimize(all.data());
        f.state.escanea();
        benchmark::DoNotOptimize(f.state.sorteoactual);
    }
    // The count assumes nuevosorteo is one past the last stored draw.
    st.counters["sorteos"] = f.state.nuevosorteo - 1;
}
BENCHMARK(BM_Escaneo)->Unit(benchmark::kMillisecond);

void BM_Resumen(benchmark::State& st) {
    Fixture& f = fixture();
    int jugados = 0;
    for (auto _ : st) {
        // A fixed reference date makes the summary independent of the day the benchmark runs. Only
        // the last iteration's sorteosjugados is reported.
        const Resumen r = resumen(f.state, QDate(2026, 12, 13));
        jugados = r.sorteosjugados;
        benchmark::DoNotOptimize(jugados);
    }
    st.counters["sorteosjugados"] = jugados;
}
BENCHMARK(BM_Resumen)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
