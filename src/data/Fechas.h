#pragma once

#include <QDate>
#include <QString>

// Dates as the data files keep them: day numbers since 30 December 1899 in an IEEE double,
// 0 standing for "no date". Texts are Spanish whatever the machine's locale.
namespace fechas {

// Day 0 of the stored day numbers: 30 December 1899.
QDate origen();

// A stored day number that stands for a date: finite and within the years 100..9999.
bool esFecha(double dia);
// The whole day of a stored day number, the time of day dropped; esFecha(dia) must hold.
qint64 diaEntero(double dia);

// The stored day number of `date` (0 for an invalid date).
double toDia(const QDate& date);
// The date of a stored day number; the time of day is dropped. Invalid for 0, for values that
// are not finite, and for days outside the years 100..9999.
QDate fromDia(double dia);

// Spanish weekday name, capitalised and accented: "Martes", "Miércoles", "Sábado"...
QString diasemana(const QDate& date);
QString diasemana(double dia);

// Lower-case Spanish month name, 1 = "enero".
QString nombreMes(int month);

// "Viernes, 14 de febrero del 2014".
QString textoLargo(const QDate& date);

// The short form "14/02/2014".
QString textoCorto(const QDate& date);

}  // namespace fechas
