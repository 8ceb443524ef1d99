#pragma once

#include <QString>

// Where the data files live: the folder given on the command line; else the program's own
// folder when it already holds a data file (a portable install); else the per-user data
// folder. Returns the folder, created when missing; `error` is set when it could not be.
QString carpetaDeDatos(const QString& pedida, const QString& carpetaPrograma,
                       const QString& carpetaUsuario, QString* error);
