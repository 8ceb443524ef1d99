#pragma once

#include <QIODevice>
#include <QString>
#include <QTextStream>

// Helpers every command-line option shares.

// A file path given on the command line, taken relative to `inicio`, the folder the program
// was started from (captured before the data folder becomes the current one). An absolute
// path stays as it is; an empty one stays empty.
QString rutaDeLinea(const QString& inicio, const QString& argumento);

// Standard output (or any open descriptor) as a write-only device that writes through at
// once and remembers why a write failed, in Spanish. A QTextStream over it reports
// QTextStream::WriteFailed when the output is lost (a full disk, /dev/full).
class SalidaEstandar : public QIODevice {
public:
    explicit SalidaEstandar(int descriptor = 1);
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    int descriptor_;
};

// Flushes `out`. When what was written to it is lost, says so on `err` ("No se ha podido
// escribir <que>: <why>.") and returns false: a lost output is a failure like any other.
bool terminaSalida(QTextStream& out, QTextStream& err, const QString& que);
