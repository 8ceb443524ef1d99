#include "data/AppState.h"

#include <QDir>
#include <QFile>

namespace {
// The archive holds at most 32 766 draws: nuevosorteo is a 16-bit value.
constexpr qint64 kMaxSorteos = 32766;
}  // namespace

QString rutaDeCarpeta(const QString& folder) {
    QString r = QDir::cleanPath(QDir(folder).absolutePath());
    if (!r.endsWith(QLatin1Char('/'))) {
        r.append(QLatin1Char('/'));
    }
    return r;
}

bool AppState::abre(const QString& folder) {
    ruta = rutaDeCarpeta(folder);
    QDir::setCurrent(ruta);
    QFile::remove(rutaDe(QStringLiteral("apuestas.tmp")));
    const bool a = apuestas.open(rutaDe(QStringLiteral("apuestas.dat")));
    const bool n = numeros.open(rutaDe(QStringLiteral("numeros.dat")));
    return a && n;
}

void AppState::cierra() {
    apuestas.close();
    numeros.close();
}

void AppState::escanea() {
    const qint64 count = std::min(numeros.count(), kMaxSorteos);
    nuevosorteo = static_cast<qint16>(count + 1);
    sorteoactual = Sorteo{};
    if (count > 0) {
        numeros.read(count, sorteoactual);
    }
}

QStringList AppState::ficherosSinEscritura() const {
    QStringList out;
    if (!apuestas.isWritable()) {
        out << QStringLiteral("apuestas.dat");
    }
    if (!numeros.isWritable()) {
        out << QStringLiteral("numeros.dat");
    }
    return out;
}
