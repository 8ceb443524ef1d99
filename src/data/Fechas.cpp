/*
 * Converts between QDate and the stored day numbers counted from 30 December 1899, and writes
 * dates as Spanish text. fromDia screens a value with esFecha, then floors it with diaEntero, so
 * any time of day is dropped before the days are added to the epoch. Every text function returns
 * an empty string for an invalid date.
 */
#include "data/Fechas.h"

#include <cmath>

namespace fechas {
namespace {

const QDate kEpoch(1899, 12, 30);

}  // namespace

QDate origen() {
    return kEpoch;
}

bool esFecha(double dia) {
    // Outside year 100..9999 the value is not a date any Windows-era program could store.
    return std::isfinite(dia) && dia >= -657434.0 && dia < 2958466.0;
}

qint64 diaEntero(double dia) {
    // Floor, not truncation: -0.25 becomes day -1 (29 December 1899), not day 0, so a negative day
    // number that carries a time still lands on its own day.
    return static_cast<qint64>(std::floor(dia));
}

double toDia(const QDate& date) {
    if (!date.isValid()) {
        return 0;
    }
    // Counts whole days from the epoch, so toDia(QDate(1899, 12, 31)) is 1.
    return static_cast<double>(kEpoch.daysTo(date));
}

QDate fromDia(double dia) {
    if (!esFecha(dia)) {
        return {};
    }
    return kEpoch.addDays(diaEntero(dia));
}

QString diasemana(const QDate& date) {
    static const char* const kNombres[] = {"Lunes",   "Martes", "Miércoles", "Jueves",
                                           "Viernes", "Sábado", "Domingo"};
    if (!date.isValid()) {
        return {};
    }
    // dayOfWeek() runs from 1 = Monday to 7 = Sunday, hence the -1; the names carry accents, so
    // they are read as UTF-8.
    return QString::fromUtf8(kNombres[date.dayOfWeek() - 1]);
}

QString diasemana(double dia) {
    return diasemana(fromDia(dia));
}

QString nombreMes(int month) {
    static const char* const kMeses[] = {"enero",      "febrero", "marzo",     "abril",
                                         "mayo",       "junio",   "julio",     "agosto",
                                         "septiembre", "octubre", "noviembre", "diciembre"};
    if (month < 1 || month > 12) {
        return {};
    }
    return QString::fromLatin1(kMeses[month - 1]);
}

QString textoLargo(const QDate& date) {
    if (!date.isValid()) {
        return {};
    }
    return QStringLiteral("%1, %2 de %3 del %4")
        .arg(diasemana(date))
        .arg(date.day())
        .arg(nombreMes(date.month()))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

QString textoCorto(const QDate& date) {
    if (!date.isValid()) {
        return {};
    }
    return QStringLiteral("%1/%2/%3")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

}  // namespace fechas
