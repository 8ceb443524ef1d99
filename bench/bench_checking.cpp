// Checking many peñas against a long archive: the rebuild of both results views, the bare
// comparison of bets and draws, the memory the rows take and scrolling to the end.
//
// Archive: 1 900 Tuesday and Friday draws from 2004. Peñas: 50 simple ones of 24 bets and 10
// multiple ones (codes up to 205), all playing "Todos"; "Histórico" ticked.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

#include "checking/Comprobacion.h"
#include "checking/FilasModel.h"
#include "checking/gui/ResultsView.h"
#include "data/Fechas.h"
#include "data/Juego.h"
#include "ui/gui/Fuentes.h"

namespace {

constexpr int kSorteos = 1900;
constexpr int kSencillas = 50;
constexpr int kMultiples = 10;

class Azar {
public:
    int operator()(int mod) {
        seed_ = seed_ * 1103515245u + 12345u;
        return static_cast<int>((seed_ >> 16) % static_cast<quint32>(mod));
    }

private:
    quint32 seed_ = 2004;
};

// `count` distinct values in 1..top, ascending.
QList<int> distintos(Azar& azar, int count, int top) {
    QList<int> out;
    while (out.size() < count) {
        const int v = azar(top) + 1;
        if (!out.contains(v)) {
            out << v;
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Fills `p` with 24 random simple bets of the game of its creation date.
void apuestasAlAzar(Azar& azar, Pena& p) {
    p.apuestas = Pena::kMaxApuestas;
    for (int b = 1; b <= Pena::kMaxApuestas; ++b) {
        const QList<int> n = distintos(azar, 5, 50);
        const QList<int> e = distintos(azar, 2, juego::estrellaMaxima(p.fecha));
        for (int j = 0; j < 5; ++j) {
            p.numero(j + 1, b) = static_cast<qint16>(n[j]);
        }
        p.estrella(1, b) = static_cast<qint16>(e[0]);
        p.estrella(2, b) = static_cast<qint16>(e[1]);
    }
}

QByteArray archivo() {
    Azar azar;
    QByteArray all;
    QDate d(2004, 1, 2);  // a Friday
    for (int i = 0; i < kSorteos; ++i) {
        Sorteo s;
        const QList<int> n = distintos(azar, 5, 50);
        const QList<int> e = distintos(azar, 2, juego::estrellaMaxima(fechas::toDia(d)));
        for (int j = 0; j < 5; ++j) {
            s.numeros[j] = static_cast<qint16>(n[j]);
        }
        s.numeros[5] = static_cast<qint16>(e[0]);
        s.numeros[6] = static_cast<qint16>(e[1]);
        s.fecha = fechas::toDia(d);
        all += s.toBytes();
        d = d.addDays(d.dayOfWeek() == 2 ? 3 : 4);
    }
    return all;
}

QByteArray penas() {
    Azar azar;
    QByteArray all;
    const int codigos[kMultiples] = {153, 164, 175, 185, 195, 205, 173, 184, 194, 205};
    for (int k = 0; k < kSencillas + kMultiples; ++k) {
        Pena p;
        p.setDias(QStringLiteral("Todos"));
        p.fecha = fechas::toDia(QDate(2004, 1, 1));
        if (k < kSencillas) {
            p.setNombre(QStringLiteral("SENCILLA %1").arg(k + 1));
            apuestasAlAzar(azar, p);
        } else {
            const int codigo = codigos[k - kSencillas];
            p.setNombre(QStringLiteral("MÚLTIPLE %1").arg(codigo));
            p.apuestas = static_cast<qint16>(codigo);
            const QList<int> n = distintos(azar, multiple::numerosDe(codigo), 50);
            const QList<int> e =
                distintos(azar, multiple::estrellasDe(codigo), juego::estrellaMaxima(p.fecha));
            for (int j = 0; j < n.size(); ++j) {
                p.numero(j + 1, 1) = static_cast<qint16>(n[j]);
            }
            for (int j = 0; j < e.size(); ++j) {
                p.estrella(j + 1, 1) = static_cast<qint16>(e[j]);
            }
        }
        all += p.toBytes();
    }
    return all;
}

// A data folder with the archive and the peñas, opened, and the results area over it.
struct Entorno {
    QTemporaryDir dir;
    AppState state;
    QWidget tab;
    Controles controles;  // "Histórico" ticked
    ResultsView* rv = nullptr;
    qint64 primeraPasada = 0;  // ms

    Entorno() {
        auto escribe = [this](const char* name, const QByteArray& bytes) {
            QFile f(dir.filePath(QLatin1String(name)));
            f.open(QIODevice::WriteOnly);
            f.write(bytes);
        };
        escribe("numeros.dat", archivo());
        escribe("apuestas.dat", penas());
        state.abre(dir.path());
        state.escanea();
        controles.historico = true;
        rv = new ResultsView(state, Services{}, &tab);
        rv->setGeometry(0, 0, rv->sizeHint().width(), 300);
        tab.resize(rv->sizeHint().width(), 300);
        tab.show();
        rv->seleccionaVista(0);
        // The first pass counts every draw into the peñas; the benchmarks measure the rebuilds
        // that follow, as the user moves the scroll bar.
        QElapsedTimer t;
        t.start();
        rv->compruebasencillas(kSorteos, controles);
        primeraPasada = t.elapsed();
    }
};

Entorno& entorno() {
    static Entorno e;
    return e;
}

double kib(const char* campo) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& linea : f.readAll().split('\n')) {
        if (linea.startsWith(campo)) {
            return linea.mid(qstrlen(campo)).trimmed().split(' ').first().toDouble();
        }
    }
    return 0;
}

void filas(benchmark::State& st, const Entorno& e) {
    st.counters["filas_ListView2"] = e.rv->modeloSencillas()->rowCount();
    st.counters["filas_Listview4"] = e.rv->modeloMultiples()->rowCount();
}

// refrescar with HScroll1 = n: both checks and both models.
void BM_Refrescar(benchmark::State& st) {
    Entorno& e = entorno();
    const int n = static_cast<int>(st.range(0));
    for (auto _ : st) {
        e.rv->compruebasencillas(n, e.controles);
    }
    filas(st, e);
    st.counters["VmRSS_MB"] = kib("VmRSS:") / 1024;
    st.counters["VmHWM_MB"] = kib("VmHWM:") / 1024;
}
BENCHMARK(BM_Refrescar)->Arg(kSorteos)->Arg(1)->Unit(benchmark::kMillisecond);

// Both passes of the checking with their rows, without the views.
void BM_ComprobacionConFilas(benchmark::State& st) {
    Entorno& e = entorno();
    Comprobacion c(e.state);
    Controles controles;
    controles.historico = true;
    for (auto _ : st) {
        Parpadeo p;
        auto s = std::make_unique<Listado>();
        auto m = std::make_unique<Listado>(Listado::Vista::Multiples);
        c.compruebasencillas(kSorteos, controles, p, *s);
        c.compruebamultiples(kSorteos, controles, p, *m);
        benchmark::DoNotOptimize(s->filas.data());
        benchmark::DoNotOptimize(m->filas.data());
    }
}
BENCHMARK(BM_ComprobacionConFilas)->Unit(benchmark::kMillisecond);

// The bare comparison: hits of every bet in every draw, no rows, no files.
void BM_SoloAciertos(benchmark::State& st) {
    Entorno& e = entorno();
    const QByteArray bs = e.state.numeros.readAll();
    const QByteArray bp = e.state.apuestas.readAll();
    std::vector<Sorteo> sorteos;
    std::vector<Pena> pen;
    for (qsizetype o = 0; o < bs.size(); o += Sorteo::kTamano) {
        sorteos.push_back(Sorteo::fromBytes(bs.constData() + o));
    }
    for (qsizetype o = 0; o < bp.size(); o += Pena::kTamano) {
        pen.push_back(Pena::fromBytes(bp.constData() + o));
    }
    int categoria[11][6] = {};
    for (int h = 0; h <= 5; ++h) {
        for (int j = 0; j <= 2; ++j) {
            categoria[h][j] = categoriaDe(h, j);
        }
    }
    for (auto _ : st) {
        std::array<int, 14> cuenta{};
        for (const Sorteo& s : sorteos) {
            for (const Pena& p : pen) {
                const int numeros = p.numerosPorApuesta();
                const int estrellas = p.estrellasPorApuesta();
                for (int b = 1; b <= p.filas(); ++b) {
                    int h = 0, j = 0;
                    for (int i = 1; i <= numeros; ++i) {
                        const qint16 x = p.numero(i, b);
                        h += x == s.numeros[0] || x == s.numeros[1] || x == s.numeros[2] ||
                             x == s.numeros[3] || x == s.numeros[4];
                    }
                    for (int i = 1; i <= estrellas; ++i) {
                        const qint16 x = p.estrella(i, b);
                        j += x == s.numeros[5] || x == s.numeros[6];
                    }
                    ++cuenta[categoria[h][j]];
                }
            }
        }
        benchmark::DoNotOptimize(cuenta);
    }
}
BENCHMARK(BM_SoloAciertos)->Unit(benchmark::kMillisecond);

// Scrolling the simple view to its last row and painting it.
void BM_DesplazarAlFinal(benchmark::State& st) {
    Entorno& e = entorno();
    e.rv->compruebasencillas(kSorteos, e.controles);
    QTableView* v = e.rv->listView2();
    for (auto _ : st) {
        v->scrollToTop();
        v->grab();
        v->scrollToBottom();
        benchmark::DoNotOptimize(v->grab());
    }
    st.counters["ultima_fila_visible"] = v->rowAt(v->viewport()->height() - 1);
}
BENCHMARK(BM_DesplazarAlFinal)->Unit(benchmark::kMillisecond);

// The hit counters go to disk as one whole-file replacement of apuestas.dat per pass (a
// temporary file, fsync, rename). A folder of 1 000 peñas of 24 bets (799 000 bytes) checked
// against the newest draw: Arg(0) a pass with nothing to save, Arg(1) a pass that saves every
// peña (their fechacontada is put back before each one, outside the timing).
struct MilPenas {
    static constexpr int kPenas = 1000;
    QTemporaryDir dir;
    AppState state;
    QByteArray original;

    MilPenas() {
        Azar azar;
        for (int k = 0; k < kPenas; ++k) {
            Pena p;
            p.setDias(QStringLiteral("Todos"));
            p.setNombre(QStringLiteral("PEÑA %1").arg(k + 1));
            p.fecha = fechas::toDia(QDate(2004, 1, 1));
            apuestasAlAzar(azar, p);
            original += p.toBytes();
        }
        QFile f(dir.filePath(QStringLiteral("numeros.dat")));
        f.open(QIODevice::WriteOnly);
        f.write(archivo());
        f.close();
        QFile a(dir.filePath(QStringLiteral("apuestas.dat")));
        a.open(QIODevice::WriteOnly);
        a.write(original);
        a.close();
        state.abre(dir.path());
        state.escanea();
    }
};

MilPenas& milPenas() {
    static MilPenas m;
    return m;
}

void BM_PasadaConGrabacion(benchmark::State& st) {
    MilPenas& m = milPenas();
    const bool graba = st.range(0) != 0;
    Comprobacion c(m.state);
    // One pass first, so that the pass without changes has nothing left to count.
    {
        Parpadeo p;
        Listado l;
        c.compruebasencillas(1, {}, p, l);
    }
    for (auto _ : st) {
        if (graba) {
            st.PauseTiming();
            m.state.apuestas.replace(m.original, m.state.rutaDe(QStringLiteral("apuestas.tmp")));
            st.ResumeTiming();
        }
        Parpadeo p;
        Listado l;
        if (!c.compruebasencillas(1, {}, p, l)) {
            st.SkipWithError(qPrintable(c.error()));
        }
        benchmark::DoNotOptimize(l.filas.data());
    }
    st.counters["bytes"] = static_cast<double>(m.original.size());
}
BENCHMARK(BM_PasadaConGrabacion)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The replacement alone: 799 000 bytes written, flushed to disk and renamed.
void BM_ReemplazoDeMilPenas(benchmark::State& st) {
    MilPenas& m = milPenas();
    for (auto _ : st) {
        m.state.apuestas.replace(m.original, m.state.rutaDe(QStringLiteral("apuestas.tmp")));
    }
}
BENCHMARK(BM_ReemplazoDeMilPenas)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    instalaSustitucionesDeFuentes();
    benchmark::Initialize(&argc, argv);
    std::fprintf(stderr, "first pass (counts every draw, writes every peña): %lld ms\n",
                 static_cast<long long>(entorno().primeraPasada));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
