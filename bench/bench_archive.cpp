// The draw list over the largest archive the format allows (32 766 draws), and CSV out and
// in of a 2 000-draw history.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "archive/Csv.h"
#include "archive/ListaSorteos.h"
#include "archive/SorteosModel.h"
#include "archive/gui/EstadisticasTab.h"
#include "data/AppState.h"
#include "data/Fechas.h"
#include "data/Juego.h"

namespace {

// `count` valid draws on Tuesdays and Fridays from `first` on.
QByteArray sorteos(QDate first, int count) {
    QByteArray out;
    QDate d = first;
    while (d.dayOfWeek() != 2 && d.dayOfWeek() != 5) {
        d = d.addDays(1);
    }
    for (int i = 0; i < count; ++i) {
        Sorteo s;
        for (int k = 0; k < 5; ++k) {
            s.numeros[k] = static_cast<qint16>(1 + k * 10 + (i * 7 + k * 3) % 10);
        }
        s.fecha = fechas::toDia(d);
        s.numeros[5] = static_cast<qint16>(1 + i % 10);
        s.numeros[6] = static_cast<qint16>(juego::estrellaMaxima(s.fecha));
        out += s.toBytes();
        d = d.addDays(d.dayOfWeek() == 2 ? 3 : 4);
    }
    return out;
}

struct Carpeta {
    QTemporaryDir dir;
    AppState state;
    explicit Carpeta(const QByteArray& registros) {
        QFile f(dir.filePath(QStringLiteral("numeros.dat")));
        f.open(QIODevice::WriteOnly);
        f.write(registros);
        f.close();
        state.abre(dir.path());
        state.escanea();
    }
};

Carpeta& grande() {
    // Far enough back to fit 32 766 Tuesdays and Fridays.
    static Carpeta c(sorteos(QDate(1800, 1, 3), 32766));
    return c;
}

void BM_ListaSorteos(benchmark::State& st) {
    Carpeta& c = grande();
    SorteosModel modelo;
    archivo::ListaSorteos lista;
    for (auto _ : st) {
        const bool ok = lista.listasorteos(c.state.numeros, c.state.nuevosorteo, modelo);
        benchmark::DoNotOptimize(ok);
    }
    st.counters["filas"] = modelo.rowCount();
}
BENCHMARK(BM_ListaSorteos)->Unit(benchmark::kMillisecond);

// The same through the tab: the view over the model, the total line and the chart.
void BM_ListaSorteosPestana(benchmark::State& st) {
    Carpeta& c = grande();
    Services servicios;
    EstadisticasTab tab(c.state, servicios);
    tab.resize(600, 470);
    for (auto _ : st) {
        tab.listasorteos();
    }
    st.counters["filas"] = tab.modelo()->rowCount();
}
BENCHMARK(BM_ListaSorteosPestana)->Unit(benchmark::kMillisecond);

const QByteArray& historia() {
    static const QByteArray h = sorteos(QDate(2004, 2, 13), 2000);
    return h;
}

void BM_CsvTexto(benchmark::State& st) {
    QByteArray csv;
    QString error;
    for (auto _ : st) {
        archivo::aCsv(historia(), &csv, &error);
        benchmark::DoNotOptimize(csv.data());
    }
}
BENCHMARK(BM_CsvTexto)->Unit(benchmark::kMillisecond);

void BM_CsvLectura(benchmark::State& st) {
    QByteArray csv;
    QString error;
    archivo::aCsv(historia(), &csv, &error);
    QByteArray registros;
    for (auto _ : st) {
        archivo::deCsv(csv, &registros, &error);
        benchmark::DoNotOptimize(registros.data());
    }
}
BENCHMARK(BM_CsvLectura)->Unit(benchmark::kMillisecond);

// Whole operations as the menu runs them: the archive read and the file written, or the file
// read, checked, the backup and the archive written and flushed to disk.
void BM_ExportaCsv(benchmark::State& st) {
    Carpeta c(historia());
    const QString destino = c.dir.filePath(QStringLiteral("sorteos.csv"));
    int n = 0;
    QString error;
    for (auto _ : st) {
        archivo::exportaCsv(c.state, destino, &n, &error);
    }
    st.counters["sorteos"] = n;
}
BENCHMARK(BM_ExportaCsv)->Unit(benchmark::kMillisecond);

void BM_ImportaCsv(benchmark::State& st) {
    Carpeta c(historia());
    const QString origen = c.dir.filePath(QStringLiteral("sorteos.csv"));
    int n = 0;
    QString error;
    archivo::exportaCsv(c.state, origen, &n, &error);
    for (auto _ : st) {
        const archivo::Importacion r = archivo::importaCsv(c.state, origen);
        benchmark::DoNotOptimize(r.sorteos);
    }
}
BENCHMARK(BM_ImportaCsv)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
