/*
 * Gives command-line options a path resolver, a write-through output device and a final flush
 * check. SalidaEstandar feeds a QTextStream, and terminaSalida() reads that stream's status and
 * the device's error string after flushing.
 */
#include "platform/LineaDeOrdenes.h"

#include <cerrno>

#include <QDir>

#include <unistd.h>

#include "data/RecordFile.h"

QString rutaDeLinea(const QString& inicio, const QString& argumento) {
    if (argumento.isEmpty()) {
        return {};
    }
    // absoluteFilePath() leaves an absolute argument untouched, and cleanPath() folds "." and
    // "..": start "/home/u" and argument "../x.txt" give "/home/x.txt".
    return QDir::cleanPath(QDir(inicio).absoluteFilePath(argumento));
}

SalidaEstandar::SalidaEstandar(int descriptor) : descriptor_(descriptor) {
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 SalidaEstandar::readData(char*, qint64) {
    return -1;
}

qint64 SalidaEstandar::writeData(const char* data, qint64 size) {
    qint64 escrito = 0;
    while (escrito < size) {
        const ssize_t n = ::write(descriptor_, data + escrito, static_cast<size_t>(size - escrito));
        // A write interrupted by a signal is simply retried.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            // A write that returns zero is reported as a full device, so the loop cannot spin
            // without progress.
            setErrorString(motivoDeEscritura(n < 0 ? errno : ENOSPC));
            return -1;
        }
        escrito += n;
    }
    return escrito;
}

bool terminaSalida(QTextStream& out, QTextStream& err, const QString& que) {
    out.flush();
    if (out.status() == QTextStream::Ok) {
        return true;
    }
    QString motivo = out.device() ? out.device()->errorString() : QString();
    // Used when the device gives no reason of its own.
    if (motivo.isEmpty() || motivo == QLatin1String("Unknown error")) {
        motivo = QStringLiteral("la salida no admite más datos");
    }
    err << QStringLiteral("No se ha podido escribir %1: %2.").arg(que, motivo) << '\n';
    err.flush();
    return false;
}
