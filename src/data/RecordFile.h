#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// A data file of fixed-length records numbered from 1, without header: the record count is
// the file length divided by the record length.
//
// A trailing partial record (a file whose length is not a multiple of the record length) is
// not counted and never read. Before the first record is appended to such a file, its partial
// bytes are moved to "<file>.resto" beside it, so an append never overwrites them and the
// file is made whole again.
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

    // Whole records in the file (0 when closed).
    qint64 count() const;
    bool hasPartialTail() const;

    // Reads record k into `out` (recordLength bytes). A record past the last one (or any read
    // of a closed file) sets the end-of-file state and yields zeros; a read of an existing
    // record clears it. Returns true when a stored record was read.
    bool read(qint64 k, char* out);
    bool eof() const { return eof_; }

    // Writes record k, 1 <= k <= count() + 1. Returns false, with errorString(), when the
    // write did not reach the file completely.
    bool write(qint64 k, const char* data);

    // All whole records in one read.
    QByteArray readAll();

    // Replaces the whole file by `records` (a multiple of the record length): they are
    // written to `tempPath`, flushed to disk and renamed over the file, which is then
    // reopened. On failure the file is left as it was, reopened, and the temporary removed.
    bool replace(const QByteArray& records, const QString& tempPath);

    QString errorString() const { return error_; }
    // The system's error code (errno) of the last failure, 0 when the failure had none.
    int systemError() const { return systemError_; }

private:
    bool fail(const QString& message, int systemError = 0);
    bool moveTailAside();

    int length_;
    QString path_;
    QFile file_;
    bool eof_ = false;
    QString error_;
    int systemError_ = 0;
};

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
    using RecordFile::read;
    using RecordFile::write;
};
