/*
 * Keeps a file of fixed-length records numbered from 1, with record k at byte (k - 1) times the
 * length, on a QFile opened unbuffered. Single records go through read() and write(), whose writes
 * use pwrite on the file's descriptor via escribeTodo. readAll() and replace() work on the whole
 * file; replace() writes a temporary, flushes it and renames it over the data file. Before an
 * append or a replace, keepTail() copies a trailing partial record into the .resto file, and
 * undoKeepTail() takes that back if a later step fails. Every failure goes through fail(), which
 * keeps the message and the error number.
 */
#include "data/RecordFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Writes all of `data` at `offset` of the descriptor. A short write is carried on until the
// system refuses with an error; one that makes no progress at all counts as a full disk.
// Returns 0, or the error number.
int escribeTodo(int fd, const char* data, qint64 size, qint64 offset) {
    while (size > 0) {
        // pwrite takes its own offset, so the QFile position is neither used nor moved; a 22-byte
        // write that returns 10 carries on with 12 bytes at offset + 10.
        const ssize_t n = ::pwrite(fd, data, static_cast<size_t>(size), offset);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (n == 0) {
            return ENOSPC;
        }
        data += n;
        size -= n;
        offset += n;
    }
    return 0;
}

}  // namespace

QString motivoDeEscritura(int errorNumber) {
    switch (errorNumber) {
        case ENOSPC:
        case EFBIG:
        case EDQUOT: return QStringLiteral("el disco está lleno o el fichero es demasiado grande");
        case EACCES:
        case EPERM: return QStringLiteral("no hay permiso para escribir");
        case EROFS: return QStringLiteral("el disco es de sólo lectura");
        case EIO: return QStringLiteral("error de lectura o escritura en el disco");
        case EISDIR: return QStringLiteral("hay una carpeta con ese nombre");
        case 0: return QStringLiteral("error desconocido");
        default: return QString::fromLocal8Bit(std::strerror(errorNumber));
    }
}

RecordFile::RecordFile(int recordLength) : length_(recordLength) {}

RecordFile::~RecordFile() {
    close();
}

bool RecordFile::open(const QString& path) {
    // Closing first lets one object be reopened on another path; eof_ and error_ start fresh, so
    // no end-of-file state or message carries over from the previous file.
    close();
    path_ = path;
    error_.clear();
    eof_ = false;
    file_.setFileName(path);
    // Unbuffered: a write that fails must fail now, not leave bytes behind for the close.
    if (file_.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        return true;
    }
    // Only an existing file falls back to read-only: the open still succeeds, with error_ saying
    // why nothing can be written.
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

qint64 RecordFile::wholeRecordsOnDisk() const {
    return file_.isOpen() ? file_.size() / length_ : 0;
}

qint64 RecordFile::count() const {
    // A file of 32 770 whole records gives count() 32 766 and ignored() 4.
    return std::min(wholeRecordsOnDisk(), kMaxRegistros);
}

qint64 RecordFile::ignored() const {
    return std::max<qint64>(0, wholeRecordsOnDisk() - kMaxRegistros);
}

bool RecordFile::hasPartialTail() const {
    return file_.isOpen() && file_.size() % length_ != 0;
}

bool RecordFile::read(qint64 k, char* out) {
    // Reads outside 1..count() zero the buffer and set eof without touching the file; this covers
    // every read of a closed file, since count() is then 0.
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
    // Tested before the range check so that appending to a full file reports that no more records
    // fit.
    if (k > kMaxRegistros) {
        return fail(QStringLiteral("No caben más registros en %1.").arg(path_));
    }
    if (k < 1 || k > n + 1) {
        return fail(QStringLiteral("Registro %1 fuera de %2.").arg(k).arg(path_));
    }
    // An append lands at n times the length, exactly where the partial bytes sit, so they are
    // moved to .resto and cut off first; otherwise they would be overwritten.
    if (k == n + 1 && hasPartialTail() && !moveTailAside()) {
        return false;
    }
    const int error = escribeTodo(file_.handle(), data, length_, (k - 1) * length_);
    if (error != 0) {
        // Never leave half a record behind an append.
        if (k == n + 1) {
            // The tail is gone by now, so cutting back to n records leaves only whole records.
            file_.resize(n * length_);
        }
        return fail(
            QStringLiteral("No se puede escribir en %1: %2.").arg(path_, motivoDeEscritura(error)));
    }
    return true;
}

QByteArray RecordFile::partialTail() {
    const qint64 whole = wholeRecordsOnDisk() * length_;
    // The tail starts right after the last whole record: with a 50-byte file and 22-byte records,
    // it is read from offset 44.
    if (!file_.seek(whole)) {
        return {};
    }
    return file_.read(file_.size() - whole);
}

// Appends `tail` to "<file>.resto"; `previousSize` is its size before (-1: it did not exist),
// for undoKeepTail(). A failure leaves .resto as it was: no empty file behind.
bool RecordFile::keepTail(const QByteArray& tail, qint64* previousSize) {
    const QString restoPath = path_ + QStringLiteral(".resto");
    const QFileInfo info(restoPath);
    *previousSize = info.exists() ? info.size() : -1;
    QFile resto(restoPath);
    int error = 0;
    if (!resto.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        // When the open fails without setting errno, EACCES is reported so the failure still
        // carries an error number.
        error = errno != 0 ? errno : EACCES;
    } else {
        const qint64 at = std::max<qint64>(0, *previousSize);
        error = escribeTodo(resto.handle(), tail.constData(), tail.size(), at);
        // Flushed before returning, because the caller cuts these bytes from the data file next.
        if (error == 0 && ::fsync(resto.handle()) != 0) {
            error = errno;
        }
        resto.close();
    }
    if (error != 0) {
        undoKeepTail(*previousSize);
        return fail(QStringLiteral("No se puede guardar el final incompleto de %1 en %2: %3.")
                        .arg(path_, restoPath, motivoDeEscritura(error)));
    }
    return true;
}

void RecordFile::undoKeepTail(qint64 previousSize) {
    const QString restoPath = path_ + QStringLiteral(".resto");
    if (previousSize < 0) {
        QFile::remove(restoPath);
    } else {
        QFile::resize(restoPath, previousSize);
    }
}

bool RecordFile::moveTailAside() {
    const qint64 whole = wholeRecordsOnDisk() * length_;
    const QByteArray tail = partialTail();
    // A short read would move only part of the tail aside, so the size must match before anything
    // changes.
    if (tail.size() != file_.size() - whole) {
        return fail(QStringLiteral("No se puede leer %1.").arg(path_));
    }
    qint64 previous = -1;
    if (!keepTail(tail, &previous)) {
        return false;
    }
    if (!file_.resize(whole)) {
        // The data file still holds the tail, so its copy in .resto is withdrawn; a later attempt
        // then does not keep the same bytes twice.
        undoKeepTail(previous);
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
        // Keeps whole records only: 50 bytes read with 22-byte records keep 44.
        all.truncate(all.size() - all.size() % length_);
    }
    return all;
}

bool RecordFile::replace(const QByteArray& records, const QString& tempPath) {
    if (records.size() % length_ != 0 || records.size() / length_ > kMaxRegistros) {
        return fail(QStringLiteral("Datos incompletos para %1.").arg(path_));
    }
    if (!isWritable()) {
        return fail(QStringLiteral("No se puede escribir en %1.").arg(path_));
    }
    if (ignored() > 0) {
        return fail(QStringLiteral("%1 tiene más registros de los que Brindel puede usar; no se "
                                   "reescribe para no perder los %2 últimos.")
                        .arg(path_)
                        .arg(ignored()));
    }
    QByteArray tail;
    if (hasPartialTail()) {
        tail = partialTail();
        if (tail.isEmpty()) {
            return fail(QStringLiteral("No se puede leer %1.").arg(path_));
        }
    }

    int error = 0;
    // The temporary is written with POSIX calls so that fsync and the result of close can both be
    // checked; O_TRUNC empties any leftover file of the same name.
    const int fd = ::open(QFile::encodeName(tempPath).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = errno;
    } else {
        error = escribeTodo(fd, records.constData(), records.size(), 0);
        if (error == 0 && ::fsync(fd) != 0) {
            error = errno;
        }
        if (::close(fd) != 0 && error == 0) {
            error = errno;
        }
    }
    if (error != 0) {
        QFile::remove(tempPath);
        return fail(
            QStringLiteral("No se puede escribir %1: %2.").arg(tempPath, motivoDeEscritura(error)),
            error);
    }

    qint64 restoBefore = -1;
    if (!tail.isEmpty() && !keepTail(tail, &restoBefore)) {
        QFile::remove(tempPath);
        return false;
    }
    const QString path = path_;
    // The data file is closed before the rename and reopened after it whatever the outcome, so the
    // object always ends on the file now at that path.
    close();
    // rename() replaces the data file in one step: there is never a moment without it.
    const bool ok = std::rename(QFile::encodeName(tempPath).constData(),
                                QFile::encodeName(path).constData()) == 0;
    // errno is taken straight after rename, before QFile::remove and open() can change it.
    const int renameError = errno;
    if (!ok) {
        QFile::remove(tempPath);
        if (!tail.isEmpty()) {
            undoKeepTail(restoBefore);
        }
    }
    open(path);
    if (!ok) {
        return fail(QStringLiteral("No se puede reemplazar %1: %2.")
                        .arg(path, motivoDeEscritura(renameError)),
                    renameError);
    }
    return isOpen();
}

bool RecordFile::fail(const QString& message, int systemError) {
    error_ = message;
    systemError_ = systemError;
    return false;
}
