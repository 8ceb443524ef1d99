// Parsing the results search page: 50 new draws in about 300 KB, against an empty archive
// (every draw is read, stored and its link taken) and against an archive that already holds
// them all (the usual "nothing new" visit).
#include <benchmark/benchmark.h>

#include "PaginasOperador.h"
#include "data/Fechas.h"
#include "download/Informe.h"
#include "download/PaginaResultados.h"

namespace {

// The page is built once, on the first call, and both search benchmarks share it. It is the HTTP
// response of a search page listing the first 50 draws the helper gives for the range, with a
// double quote before it and a quote plus CRLF after it.
const QByteArray& pagina() {
    static const QByteArray p = [] {
        const QList<paginas::SorteoPagina> lista =
            paginas::sorteosEntre(QDate(2013, 1, 1), QDate(2014, 2, 14)).mid(0, 50);
        return '"' +
               paginas::respuestaHttp(
                   paginas::paginaBusqueda(lista, paginas::Idioma::Espanol, 4700)) +
               "\"\r\n";
    }();
    return p;
}

void BM_BuscaSorteos50Nuevos(benchmark::State& state) {
    const QByteArray& p = pagina();
    for (auto _ : state) {
        // Passing 0 as the newest stored day makes every draw on the page new. If guardables does
        // not return all 50, the run stops with an error, because a smaller count would be timing
        // different work.
        const AnalisisResultados a = buscasorteos(p, 0);
        benchmark::DoNotOptimize(a.nuevos.data());
        if (a.guardables().size() != 50) {
            state.SkipWithError("the page did not give 50 draws");
            break;
        }
    }
    state.counters["KB"] = double(p.size()) / 1024.0;
}
BENCHMARK(BM_BuscaSorteos50Nuevos)->Unit(benchmark::kMicrosecond);

void BM_BuscaSorteosNadaNuevo(benchmark::State& state) {
    const QByteArray& p = pagina();
    // The newest stored day is the end of the range the page was built from. No draw on the page
    // is newer, so this times the path where nothing is stored.
    const double ultimo = fechas::toDia(QDate(2014, 2, 14));
    for (auto _ : state) {
        const AnalisisResultados a = buscasorteos(p, ultimo);
        benchmark::DoNotOptimize(a.rutasorteo.data());
    }
}
BENCHMARK(BM_BuscaSorteosNadaNuevo)->Unit(benchmark::kMicrosecond);

void BM_LeeInforme(benchmark::State& state) {
    // The page is built outside the loop, so only leeDatosInforme is timed. It carries the
    // helper's typical amounts and a document link, which is read back into d.enlace.
    const QByteArray p = '"' +
                         paginas::respuestaHttp(paginas::paginaSorteo(paginas::importesTipicos(),
                                                                      "/documentos/acta.pdf")) +
                         "\"\r\n";
    for (auto _ : state) {
        const DatosInforme d = leeDatosInforme(p);
        benchmark::DoNotOptimize(d.enlace.data());
    }
}
BENCHMARK(BM_LeeInforme)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
