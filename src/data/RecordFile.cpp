#include "data/RecordFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <QFileInfo>

#include <unistd.h>

RecordFile::RecordFile(int recordLength) : length_(recordLength) {}

RecordFile::~RecordFile() {
    close();
}

bool RecordFile::open(const QString& path) {
    close();
    path_ = path;
    error_.clear();
    eof_ = false;
    file_.setFileName(path);
    // Unbuffered: a write that fails must fail now, not leave bytes behind for the close.
    if (file_.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        return true;
    }
    if (QFileInfo::exists(path) && file_.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        error_ = QStringLiteral("No se puede escribir en %1.").arg(path);
        return true;
    }
    return fail(QStringLiteral("No se puede abrir %1: %2").arg(path, file_.errorString()));
}

void RecordFile::close() {
    if (file_.isOpen()) {
        file_.close();
    }
}

qint64 RecordFile::count() const {
    return file_.isOpen() ? file_.size() / length_ : 0;
}

bool RecordFile::hasPartialTail() const {
    return file_.isOpen() && file_.size() % length_ != 0;
}

bool RecordFile::read(qint64 k, char* out) {
    if (k < 1 || k > count()) {
        std::memset(out, 0, length_);
        eof_ = true;
        return false;
    }
    eof_ = false;
    if (!file_.seek((k - 1) * length_) || file_.read(out, length_) != length_) {
        std::memset(out, 0, length_);
        return fail(QStringLiteral("No se puede leer el registro %1 de %2.").arg(k).arg(path_));
    }
    return true;
}

bool RecordFile::write(qint64 k, const char* data) {
    if (!isWritable()) {
        return fail(QStringLiteral("No se puede escribir en %1.").arg(path_));
    }
    const qint64 n = count();
    if (k < 1 || k > n + 1) {
        return fail(QStringLiteral("Registro %1 fuera de %2.").arg(k).arg(path_));
    }
    if (k == n + 1 && hasPartialTail() && !moveTailAside()) {
        return false;
    }
    if (!file_.seek((k - 1) * length_) || file_.write(data, length_) != length_ || !file_.flush()) {
        const QString why = file_.errorString();
        // Never leave half a record behind an append.
        if (k == n + 1) {
            file_.resize(n * length_);
        }
        return fail(QStringLiteral("No se puede escribir en %1: %2").arg(path_, why));
    }
    return true;
}

bool RecordFile::moveTailAside() {
    const qint64 whole = count() * length_;
    if (!file_.seek(whole)) {
        return fail(QStringLiteral("No se puede leer %1.").arg(path_));
    }
    const QByteArray tail = file_.readAll();
    QFile resto(path_ + QStringLiteral(".resto"));
    if (!resto.open(QIODevice::WriteOnly | QIODevice::Append) || resto.write(tail) != tail.size() ||
        !resto.flush()) {
        return fail(QStringLiteral("No se puede guardar el final incompleto de %1.").arg(path_));
    }
    resto.close();
    if (!file_.resize(whole)) {
        return fail(QStringLiteral("No se puede recortar %1.").arg(path_));
    }
    return true;
}

QByteArray RecordFile::readAll() {
    const qint64 bytes = count() * length_;
    if (bytes == 0 || !file_.seek(0)) {
        return {};
    }
    QByteArray all = file_.read(bytes);
    if (all.size() != bytes) {
        fail(QStringLiteral("No se puede leer %1.").arg(path_));
        all.truncate(all.size() - all.size() % length_);
    }
    return all;
}

bool RecordFile::replace(const QByteArray& records, const QString& tempPath) {
    if (records.size() % length_ != 0) {
        return fail(QStringLiteral("Datos incompletos para %1.").arg(path_));
    }
    if (!isWritable()) {
        return fail(QStringLiteral("No se puede escribir en %1.").arg(path_));
    }
    QFile temp(tempPath);
    bool ok = temp.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
              temp.write(records) == records.size() && temp.flush() && ::fsync(temp.handle()) == 0;
    const int tempErrno = ok ? 0 : errno;
    const QString why = temp.errorString();
    temp.close();
    if (!ok) {
        QFile::remove(tempPath);
        return fail(QStringLiteral("No se puede escribir %1: %2").arg(tempPath, why), tempErrno);
    }
    const QString path = path_;
    close();
    // rename() replaces the data file in one step: there is never a moment without it.
    ok = std::rename(QFile::encodeName(tempPath).constData(),
                     QFile::encodeName(path).constData()) == 0;
    const int renameErrno = ok ? 0 : errno;
    const QString renameError = QString::fromLocal8Bit(std::strerror(renameErrno));
    if (!ok) {
        QFile::remove(tempPath);
    }
    open(path);
    if (!ok) {
        return fail(QStringLiteral("No se puede reemplazar %1: %2").arg(path, renameError),
                    renameErrno);
    }
    return isOpen();
}

bool RecordFile::fail(const QString& message, int systemError) {
    error_ = message;
    systemError_ = systemError;
    return false;
}
