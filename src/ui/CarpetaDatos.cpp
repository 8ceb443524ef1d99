/*
 * Picks the data folder: the requested one, else the program folder if it already holds
 * numeros.dat or apuestas.dat, else the user folder. The folder is made absolute and then created.
 */
#include "ui/CarpetaDatos.h"

#include <QDir>
#include <QFileInfo>

QString carpetaDeDatos(const QString& pedida, const QString& carpetaPrograma,
                       const QString& carpetaUsuario, QString* error) {
    QString carpeta;
    if (!pedida.isEmpty()) {
        carpeta = pedida;
    } else if (QFileInfo::exists(QDir(carpetaPrograma).filePath(QStringLiteral("numeros.dat"))) ||
               QFileInfo::exists(QDir(carpetaPrograma).filePath(QStringLiteral("apuestas.dat")))) {
        carpeta = carpetaPrograma;
    } else {
        carpeta = carpetaUsuario;
    }
    carpeta = QDir(carpeta).absolutePath();
    // If creation fails, the path is still returned, and `error` is filled only when it is given.
    if (!QDir().mkpath(carpeta)) {
        if (error) {
            *error = QStringLiteral("No se puede crear la carpeta de datos %1.").arg(carpeta);
        }
    }
    return carpeta;
}
