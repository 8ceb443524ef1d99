/*
 * Rewrites the archive and the peñas through AppState's DrawFile and PenaFile. Each rewrite builds
 * the new content in memory and passes it to replace() together with a temporary path beside the
 * data file. Before any rewrite, the number of records read must equal count(), so a partial read
 * never replaces data. descartaArchivo instead renames numeros.dat with rename() and reopens the
 * path. falla stores a reason only when the caller gave a pointer, and always returns false.
 */
#include "archive/Borrado.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <QFile>

namespace archivo {

namespace {

QString tmpSorteos(const AppState& state) {
    return state.rutaDe(QStringLiteral("numeros.tmp"));
}

bool falla(QString* error, const QString& texto) {
    if (error) {
        *error = texto;
    }
    return false;
}

}  // namespace

bool borraTodos(AppState& state, QString* error) {
    // Empty content leaves an archive of zero records.
    if (!state.numeros.replace(QByteArray(), tmpSorteos(state))) {
        return falla(error, state.numeros.errorString());
    }
    return true;
}

bool eliminaSorteo(AppState& state, int k, const Sorteo& esperado, QString* error) {
    DrawFile& archivo = state.numeros;
    const QByteArray todo = archivo.readAll();
    const qsizetype n = todo.size() / Sorteo::kTamano;
    // A short read must never become a shorter file.
    if (n != archivo.count()) {
        return falla(error, archivo.errorString());
    }
    if (k < 1 || k > n ||
        Sorteo::fromBytes(todo.constData() + qsizetype(k - 1) * Sorteo::kTamano) != esperado) {
        return falla(error, QStringLiteral("La lista de sorteos no corresponde al archivo "
                                           "numeros.dat; no se ha borrado nada."));
    }
    QByteArray resto = todo;
    resto.remove(qsizetype(k - 1) * Sorteo::kTamano, Sorteo::kTamano);
    if (!archivo.replace(resto, tmpSorteos(state))) {
        return falla(error, archivo.errorString());
    }
    return true;
}

bool reseteaPenas(AppState& state, double hoy, QString* error) {
    PenaFile& fichero = state.apuestas;
    QByteArray todo = fichero.readAll();
    const qsizetype n = todo.size() / Pena::kTamano;
    if (n != fichero.count()) {
        return falla(error, fichero.errorString());
    }
    // An empty file has nothing to rewrite and is left untouched.
    if (n == 0) {
        return true;
    }
    for (qsizetype r = 0; r < n; ++r) {
        char* registro = todo.data() + r * Pena::kTamano;
        Pena p = Pena::fromBytes(registro);
        p.aciertos.fill(0);
        p.fechacontada = 0;
        // A peña with star 12 dated before that star existed would no longer be a valid
        // record: with a clock set that far back it keeps its creation date.
        const double antes = p.fecha;
        const bool valida = p.valida();
        p.fecha = hoy;
        // Only a record that was valid before the change gets its old date back; a record that was
        // already invalid takes `hoy` anyway.
        if (valida && !p.valida()) {
            p.fecha = antes;
        }
        const QByteArray nuevo = p.toBytes();
        // The new bytes go back into the same slot, so the order and number of records do not
        // change.
        std::memcpy(registro, nuevo.constData(), Pena::kTamano);
    }
    if (!fichero.replace(todo, state.rutaDe(QStringLiteral("apuestas.tmp")))) {
        return falla(error, fichero.errorString());
    }
    return true;
}

bool descartaArchivo(AppState& state, QString* destino, QString* error) {
    const QString dat = state.rutaDe(QStringLiteral("numeros.dat"));
    const QString invalido = state.rutaDe(QStringLiteral("numeros.invalido"));
    if (destino) {
        *destino = invalido;
    }
    // The file is closed before the rename and reopened at the same path whatever the result.
    state.numeros.close();
    // rename() replaces an older numeros.invalido in the same step.
    const bool ok = std::rename(QFile::encodeName(dat).constData(),
                                QFile::encodeName(invalido).constData()) == 0;
    // errno is read straight after rename(), before close and open can change it; it is used only
    // when the rename failed.
    const QString motivo = QString::fromLocal8Bit(std::strerror(errno));
    state.numeros.open(dat);
    if (!ok) {
        return falla(error, QStringLiteral("No se puede renombrar %1: %2").arg(dat, motivo));
    }
    // The date is cleared only after a successful rename.
    state.sorteoactual.fecha = 0;
    return true;
}

}  // namespace archivo
