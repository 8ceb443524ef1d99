#include "ui/Resumen.h"

#include <QSet>

#include "data/Fechas.h"

namespace {

const QDate kOrigen(1899, 12, 30);

// Whether any peña plays on `weekday` (1 Monday .. 7 Sunday): the days every peña asks for,
// gathered once so the draw walk does not go back to the peñas for each draw.
struct DiasJugados {
    bool todos = false;
    QSet<QString> nombres;

    bool juega(const QDate& fecha) const {
        return todos || (fecha.isValid() && nombres.contains(fechas::diasemana(fecha)));
    }
};

}  // namespace

QDate proximoSorteo(const QDate& hoy, const QDate& ultimoSorteo) {
    QDate t = hoy;
    if (ultimoSorteo.isValid() && t == ultimoSorteo) {
        t = t.addDays(1);
    }
    while (t.dayOfWeek() != 2 && t.dayOfWeek() != 5) {
        t = t.addDays(1);
    }
    return t;
}

QString textoSemanasSinActualizar(qint64 dias, bool hayDatos) {
    if (dias <= 7) {
        return {};
    }
    if (dias < 16) {
        return QStringLiteral("Falta 1 semana por actualizar");
    }
    if (hayDatos) {
        return QStringLiteral("Faltan %1 semanas por actualizar").arg(dias / 7);
    }
    return QStringLiteral("No se ha actualizado nunca");
}

Resumen resumen(AppState& state, const QDate& hoy) {
    Resumen r;

    // Peñas: the oldest one's creation date and the days they play.
    const QByteArray penas = state.apuestas.readAll();
    const int numPenas = penas.size() / Pena::kTamano;
    double desde = 0;
    DiasJugados dias;
    for (int j = 0; j < numPenas; ++j) {
        const Pena p = Pena::fromBytes(penas.constData() + j * Pena::kTamano);
        if (j == 0) {
            desde = p.fecha;
        }
        const QString d = p.diasTexto().trimmed();
        if (d == QLatin1String("Todos")) {
            dias.todos = true;
        } else {
            dias.nombres.insert(d);
        }
    }

    // Draws: count those the peñas took part in, from the first one on or after `desde`.
    const QByteArray sorteos = state.numeros.readAll();
    const qint64 numSorteos = std::min<qint64>(sorteos.size() / Sorteo::kTamano, kMaxRegistros);
    if (numPenas > 0) {
        bool pasado = false;
        for (qint64 i = 0; i < numSorteos; ++i) {
            const Sorteo s = Sorteo::fromBytes(sorteos.constData() + i * Sorteo::kTamano);
            pasado = pasado || !(s.fecha < desde);
            if (pasado && dias.juega(fechas::fromDia(s.fecha))) {
                ++r.sorteosjugados;
            }
        }
    }
    // The archive scan proper: the draw count and the newest draw.
    state.escanea();

    // Last update.
    const double fecha = state.sorteoactual.fecha;
    const QDate ultimo = fechas::fromDia(fecha);
    r.hayDatos = fecha != 0;
    if (!r.hayDatos) {
        r.ultimaActualizacion = QStringLiteral("Fichero de datos vacío.");
    } else if (ultimo.isValid()) {
        r.ultimaActualizacion = fechas::textoLargo(ultimo);
    } else {
        r.ultimaActualizacion = QStringLiteral("Fichero de datos dañado.");
    }

    r.escalaHabilitada = state.nuevosorteo > 1;
    r.escalaMaximo = std::max(1, state.nuevosorteo - 1);

    r.fechaProximoSorteo = proximoSorteo(hoy, ultimo);
    r.proximoSorteo = fechas::textoLargo(r.fechaProximoSorteo);

    // An empty archive counts from the day-number origin, so it is always "never updated".
    const QDate desdeUltimo = r.hayDatos && ultimo.isValid() ? ultimo : kOrigen;
    r.textoAviso = textoSemanasSinActualizar(desdeUltimo.daysTo(hoy), r.hayDatos);
    r.aviso = !r.textoAviso.isEmpty();
    return r;
}
