#pragma once

#include <QDate>
#include <QString>

#include "data/AppState.h"

// What the General tab's summary box shows, computed from the data files and today's date.
struct Resumen {
    // Stored draws, from the first one on or after the oldest peña's creation, on whose
    // weekday at least one peña plays.
    int sorteosjugados = 0;
    // Label9(3): the newest draw's long date, or "Fichero de datos vacío.".
    QString ultimaActualizacion;
    // Check1 and Check2 are usable only with stored draws.
    bool hayDatos = false;
    // HScroll1: enabled with stored draws; its maximum is the number of draws.
    bool escalaHabilitada = false;
    int escalaMaximo = 1;
    // Label9(5): the next draw's long date.
    QString proximoSorteo;
    QDate fechaProximoSorteo;
    // Label9(6) and Timer2: the blinking warning while the archive is more than a week old.
    bool aviso = false;
    QString textoAviso;
};

// Scans the archive (setting state.nuevosorteo and state.sorteoactual) and the peñas, and
// returns the summary for `hoy`. Both files are read in one go each.
Resumen resumen(AppState& state, const QDate& hoy);

// The next draw day from `hoy`: today when it is a Tuesday or Friday whose draw is not stored
// yet, else the next Tuesday or Friday.
QDate proximoSorteo(const QDate& hoy, const QDate& ultimoSorteo);
// The warning text for an archive whose newest draw is `dias` days old (empty when recent).
QString textoSemanasSinActualizar(qint64 dias, bool hayDatos);
