/*
 * Runs the General tab's check from the command line. It stops with status 1 when either data file
 * is not open. Otherwise it checks the simple peñas and prints their rows. It then checks and
 * prints the multiple peñas when the simple check met one or when apuestas.dat holds one. The exit
 * status comes from terminaSalida's verdict on the output written.
 */
#include "checking/ComprobarCli.h"

#include <algorithm>

#include "checking/Comprobacion.h"
#include "platform/LineaDeOrdenes.h"

namespace {

void imprime(const Listado& listado, QTextStream& out) {
    for (int fila = 0; fila < listado.numeroFilas(); ++fila) {
        out << listado.subitems(fila).join(QLatin1Char('\t')) << '\n';
        // Output that is lost (a full disk) is not worth formatting further.
        if (fila % 4096 == 4095 && out.status() != QTextStream::Ok) {
            return;
        }
    }
}

// Reads every peña record, so this catches a multiple peña even when the simple check did not flag
// one.
bool hayPenaMultiple(AppState& state) {
    std::vector<Pena> penas;
    state.apuestas.readAll(penas);
    return std::any_of(penas.begin(), penas.end(), [](const Pena& p) { return p.esMultiple(); });
}

int salidaCorrecta(QTextStream& out, QTextStream& err) {
    // Maps terminaSalida's result to the exit status: 0 when the output was finished, else 1.
    return terminaSalida(out, err, QStringLiteral("el resultado de la comprobación")) ? 0 : 1;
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
    // When only the file holds a multiple peña, the multiple check is skipped, and just the "==
    // MULTIPLES" heading is printed over an empty listing.
    if (multiples || hayPenaMultiple(state)) {
        Listado lista(Listado::Vista::Multiples);
        if (multiples && !comprobacion.compruebamultiples(n, controles, parpadeo, lista)) {
            // The output already printed is finished before the error goes to `err`; its result is
            // ignored because the status is 1 anyway.
            salidaCorrecta(out, err);
            err << comprobacion.error() << '\n';
            err.flush();
            return 1;
        }
        out << "== MULTIPLES\n";
        imprime(lista, out);
    }
    return salidaCorrecta(out, err);
}
