#include "ui/Resumen.h"

#include "data/Fechas.h"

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

    // Peñas: the first one's creation date and the weekdays any of them plays.
    std::vector<Pena> penas;
    state.apuestas.readAll(penas);
    quint8 dias = 0;
    for (const Pena& p : penas) {
        dias |= diasDeJuego(p);
    }

    // Draws: count those the peñas took part in, from the first one not before the first
    // peña's creation (the same whole-day rule as the check).
    std::vector<Sorteo> sorteos;
    state.numeros.readAll(sorteos);
    if (!penas.empty()) {
        bool pasado = false;
        for (const Sorteo& s : sorteos) {
            pasado = pasado || !anteriorALaCreacion(penas.front(), s.fecha);
            if (pasado && (dias & bitDelDia(s.fecha)) != 0) {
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

    // An empty archive counts from the day-number origin, so it is always "never updated". A
    // newest draw whose date cannot be read gives no count of weeks at all: the summary
    // already says the file is damaged.
    if (!r.hayDatos || ultimo.isValid()) {
        const QDate desdeUltimo = r.hayDatos ? ultimo : fechas::origen();
        r.textoAviso = textoSemanasSinActualizar(desdeUltimo.daysTo(hoy), r.hayDatos);
    }
    r.aviso = !r.textoAviso.isEmpty();
    return r;
}
