#pragma once

#include <vector>

#include <QByteArray>
#include <QFile>
#include <QString>

// Either data file holds at most 32 766 records: nuevosorteo and nuevapena are 16-bit values.
// Records past the limit (a file that grew by other means) are never read nor written.
inline constexpr qint64 kMaxRegistros = 32766;

// A data file of fixed-length records numbered from 1, without header: the record count is
// the file length divided by the record length.
//
// A trailing partial record (a file whose length is not a multiple of the record length) is
// not counted and never read. Before a record is appended to such a file, and before the file
// is replaced as a whole, its partial bytes are moved to "<file>.resto" beside it, so neither
// overwrites nor drops them and the file is made whole again.
//
// When the file cannot be opened for writing (a read-only folder or file), it is opened for
// reading only: everything can be shown, and every write fails and says so.
class RecordFile {
public:
    explicit RecordFile(int recordLength);
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // Opens `path`, creating a missing file empty.
    bool open(const QString& path);
    void close();
    bool isOpen() const { return file_.isOpen(); }
    bool isWritable() const { return file_.isOpen() && file_.isWritable(); }
    QString path() const { return path_; }
    int recordLength() const { return length_; }

    // Whole records in the file that can be used: at most kMaxRegistros (0 when closed).
    qint64 count() const;
    // Whole records past kMaxRegistros: left alone, and the reason the file is never replaced.
    qint64 ignored() const;
    bool hasPartialTail() const;

    // Reads record k into `out` (recordLength bytes). A record past the last one (or any read
    // of a closed file) sets the end-of-file state and yields zeros; a read of an existing
    // record clears it. Returns true when a stored record was read.
    bool read(qint64 k, char* out);
    bool eof() const { return eof_; }

    // Writes record k, 1 <= k <= count() + 1 and k <= kMaxRegistros. Returns false, with
    // errorString(), when the write did not reach the file completely.
    bool write(qint64 k, const char* data);

    // Every usable record (count() of them) in one read; fewer, with errorString(), when the
    // read falls short.
    QByteArray readAll();

    // Replaces the whole file by `records` (a multiple of the record length): they are
    // written to `tempPath`, flushed to disk and renamed over the file, which is then
    // reopened; a partial tail goes to "<file>.resto" first. On failure the file is left as
    // it was, reopened, and the temporary removed. A file with records past kMaxRegistros is
    // never replaced: they would be lost.
    bool replace(const QByteArray& records, const QString& tempPath);

    QString errorString() const { return error_; }
    // The system's error code (errno) of the last failure, 0 when the failure had none.
    int systemError() const { return systemError_; }

private:
    bool fail(const QString& message, int systemError = 0);
    qint64 wholeRecordsOnDisk() const;
    QByteArray partialTail();
    bool keepTail(const QByteArray& tail, qint64* previousSize);
    void undoKeepTail(qint64 previousSize);
    bool moveTailAside();

    int length_;
    QString path_;
    QFile file_;
    bool eof_ = false;
    QString error_;
    int systemError_ = 0;
};

// Why a write failed, in Spanish, from the C library's error number: a full disk and a file
// size limit read "el disco está lleno o el fichero es demasiado grande".
QString motivoDeEscritura(int errorNumber);

// A record file read and written as typed records (Sorteo or Pena).
template <class Record>
class TypedRecordFile : public RecordFile {
public:
    TypedRecordFile() : RecordFile(Record::kTamano) {}

    // Reads record k into `out`; past the end, `out` is the zero record and eof() is set.
    bool read(qint64 k, Record& out) {
        char buffer[Record::kTamano];
        const bool ok = RecordFile::read(k, buffer);
        out = Record::fromBytes(buffer);
        return ok;
    }
    bool write(qint64 k, const Record& record) {
        return RecordFile::write(k, record.toBytes().constData());
    }
    // Every usable record, decoded; false (with what could be read) when the read falls short.
    bool readAll(std::vector<Record>& out) {
        const QByteArray bytes = RecordFile::readAll();
        const qsizetype n = bytes.size() / Record::kTamano;
        out.clear();
        out.reserve(n);
        for (qsizetype k = 0; k < n; ++k) {
            out.push_back(Record::fromBytes(bytes.constData() + k * Record::kTamano));
        }
        return n == count();
    }
    using RecordFile::read;
    using RecordFile::readAll;
    using RecordFile::write;
};
