#include "checking/ComprobarCli.h"

#include "checking/Comprobacion.h"

namespace {

void imprime(const Listado& listado, QTextStream& out) {
    for (int fila = 0; fila < listado.numeroFilas(); ++fila) {
        out << listado.subitems(fila).join(QLatin1Char('\t')) << '\n';
    }
}

bool hayPenaMultiple(AppState& state) {
    const qint64 n = std::min(state.apuestas.count(), kMaxRegistros);
    for (qint64 k = 1; k <= n; ++k) {
        Pena p;
        if (state.apuestas.read(k, p) && p.esMultiple()) {
            return true;
        }
    }
    return false;
}

}  // namespace

int ejecutaComprobar(AppState& state, int n, bool historico, bool soloPremios, QTextStream& out,
                     QTextStream& err) {
    if (!state.apuestas.isOpen() || !state.numeros.isOpen()) {
        err << QStringLiteral("No se pueden leer los ficheros de datos de %1.")
                   .arg(state.ruta.isEmpty() ? QStringLiteral("la carpeta de datos") : state.ruta)
            << '\n';
        err.flush();
        return 1;
    }
    Comprobacion comprobacion(state);
    Controles controles;
    controles.historico = historico;
    controles.soloPremios = soloPremios;
    Parpadeo parpadeo;

    Listado sencillas(Listado::Vista::Sencillas);
    if (!comprobacion.compruebasencillas(n, controles, parpadeo, sencillas)) {
        err << comprobacion.error() << '\n';
        err.flush();
        return 1;
    }
    out << "== SENCILLAS\n";
    imprime(sencillas, out);

    const bool multiples = comprobacion.multipleEncontrada();
    if (multiples || hayPenaMultiple(state)) {
        Listado lista(Listado::Vista::Multiples);
        if (multiples && !comprobacion.compruebamultiples(n, controles, parpadeo, lista)) {
            out.flush();
            err << comprobacion.error() << '\n';
            err.flush();
            return 1;
        }
        out << "== MULTIPLES\n";
        imprime(lista, out);
    }
    out.flush();
    return 0;
}
