/*
 * Opens, closes and rescans the data folder's two record files, which live in AppState. It also
 * builds the warning text for a folder that cannot be fully used. abre must run before escanea or
 * avisoCarpeta mean anything, because they read the open files and `ruta`.
 */
#include "data/AppState.h"

#include <QDir>
#include <QFile>

QString rutaDeCarpeta(const QString& folder) {
    // Made absolute and cleaned, then given one trailing slash: "/x/y/" becomes "/x/y" and then
    // "/x/y/", and the root stays "/".
    QString r = QDir::cleanPath(QDir(folder).absolutePath());
    if (!r.endsWith(QLatin1Char('/'))) {
        r.append(QLatin1Char('/'));
    }
    return r;
}

bool AppState::abre(const QString& folder) {
    ruta = rutaDeCarpeta(folder);
    // The data folder becomes the working directory, so relative paths resolve inside it.
    QDir::setCurrent(ruta);
    QFile::remove(rutaDe(QStringLiteral("apuestas.tmp")));
    // Both opens are attempted even when the first fails, so the other file can still be used.
    const bool a = apuestas.open(rutaDe(QStringLiteral("apuestas.dat")));
    const bool n = numeros.open(rutaDe(QStringLiteral("numeros.dat")));
    return a && n;
}

void AppState::cierra() {
    apuestas.close();
    numeros.close();
}

void AppState::escanea() {
    const qint64 count = numeros.count();
    // Records count from 1, so with 0 draws nuevosorteo is 1 and sorteoactual stays the zero
    // record.
    nuevosorteo = static_cast<qint16>(count + 1);
    sorteoactual = Sorteo{};
    if (count > 0) {
        // Record `count` is the newest draw.
        numeros.read(count, sorteoactual);
    }
}

QString AppState::avisoCarpeta() const {
    if (!apuestas.isOpen() || !numeros.isOpen()) {
        // When a file is not open only this warning is returned; the write and limit checks are
        // skipped.
        return QStringLiteral(
                   "No se pueden abrir los ficheros de datos de la carpeta %1. Brindel se abre "
                   "sin sorteos ni peñas y no podrá guardar nada.")
            .arg(ruta);
    }
    QStringList avisos;
    QStringList sinEscritura;
    if (!apuestas.isWritable()) {
        sinEscritura << QStringLiteral("apuestas.dat");
    }
    if (!numeros.isWritable()) {
        sinEscritura << QStringLiteral("numeros.dat");
    }
    if (!sinEscritura.isEmpty()) {
        avisos << QStringLiteral(
                      "No se puede escribir en %1 de la carpeta %2. Brindel muestra lo que "
                      "contiene, pero no podrá guardar sorteos ni peñas nuevos.")
                      .arg(sinEscritura.join(QStringLiteral(" ni en ")), ruta);
    }
    const std::pair<const RecordFile*, const char*> ficheros[] = {
        {&numeros, "numeros.dat"},
        {&apuestas, "apuestas.dat"},
    };
    for (const auto& [fichero, nombre] : ficheros) {
        // numeros.dat is reported before apuestas.dat, each only when it has records past
        // kMaxRegistros.
        if (fichero->ignored() > 0) {
            avisos << QStringLiteral(
                          "%1 tiene %2 registros más de los %3 que Brindel puede usar: sólo se "
                          "leen los %3 primeros, y los demás se dejan como están sin tenerlos "
                          "en cuenta.")
                          .arg(QLatin1String(nombre))
                          .arg(fichero->ignored())
                          .arg(kMaxRegistros);
        }
    }
    // Warnings are separated by a blank line; the result is empty when there is none.
    return avisos.join(QStringLiteral("\n\n"));
}
