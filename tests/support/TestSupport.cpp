/*
 * Implements the test doubles and the record builders. The fake message box, downloader and print
 * dialog record every request and answer from queues or maps that the test fills beforehand, so a
 * test sets the answers first and reads the recorded lists afterwards. The builders turn calendar
 * dates into stored day numbers through fechas::toDia and pack numbers and stars into Sorteo and
 * Pena records. TempData writes and reads the two data files of a temporary folder as fixed-size
 * records placed back to back. generateDraws makes a repeatable run of Tuesday and Friday draws
 * from a fixed seed.
 */
#include "TestSupport.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include "data/Fechas.h"
#include "data/Juego.h"

MessageAnswer FakeMessages::show(const QString& text, const QString& title, MessageIcon icon,
                                 MessageButtons buttons) {
    boxes.append(Box{text, title, icon, buttons});
    // A box with only an Ok button never takes an answer from the queue, so queued answers are
    // kept for the boxes that ask a question.
    if (buttons == MessageButtons::Ok) {
        return MessageAnswer::Ok;
    }
    // A question with nothing queued is answered Yes.
    return answers.isEmpty() ? MessageAnswer::Yes : answers.dequeue();
}

bool FakeDownloader::download(const QUrl& url, const QString& path, QString* error) {
    requested << url;
    const auto it = files.constFind(url);
    // An address not placed in files fails, but only after it has been added to requested, so a
    // test can still check what was asked.
    if (it == files.constEnd()) {
        if (error) {
            *error = QStringLiteral("No se ha podido descargar %1.").arg(url.toString());
        }
        return false;
    }
    // The target is removed first because QFile::copy does not overwrite an existing file.
    QFile::remove(path);
    if (!QFile::copy(*it, path)) {
        if (error) {
            *error = QStringLiteral("No se ha podido escribir %1.").arg(path);
        }
        return false;
    }
    return true;
}

PrintResult FakePrintDialogs::print(const QString& title,
                                    const std::function<bool(QPagedPaintDevice&)>& paint) {
    titles << title;
    // An empty queue and a queued empty string both cancel; only the second one uses up a queued
    // answer.
    const QString file = answers.isEmpty() ? QString() : answers.dequeue();
    if (file.isEmpty()) {
        return PrintResult::Cancelled;
    }
    // A PDF file chosen in the dialog: A4, its origin at the sheet's corner.
    QPdfWriter pdf(file);
    pdf.setResolution(600);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    // The outcome depends only on the paint callback's own result, and false becomes Failed.
    return paint(pdf) ? PrintResult::Printed : PrintResult::Failed;
}

double dia(int y, int m, int d) {
    return fechas::toDia(QDate(y, m, d));
}

Sorteo sorteo(QDate fecha, std::initializer_list<int> numeros,
              std::initializer_list<int> estrellas) {
    Sorteo s;
    // Numbers fill slots 0 to 4 and stars start at slot 5, so sorteo(d, {3,9,17,25,44}, {2,9})
    // gives 3,9,17,25,44,2,9. The caller must pass at most five numbers and two stars.
    int i = 0;
    for (int n : numeros) {
        s.numeros[i++] = static_cast<qint16>(n);
    }
    i = 5;
    for (int e : estrellas) {
        s.numeros[i++] = static_cast<qint16>(e);
    }
    s.fecha = fechas::toDia(fecha);
    return s;
}

Pena penaSencilla(const QString& nombre, const QString& dias, QDate fecha,
                  const QList<QList<int>>& apuestas) {
    Pena p;
    p.setNombre(nombre);
    p.setDias(dias);
    p.fecha = fechas::toDia(fecha);
    // For a simple peña this field holds the bet count; penaMultiple stores its code in the same
    // field.
    p.apuestas = static_cast<qint16>(apuestas.size());
    for (int b = 0; b < apuestas.size(); ++b) {
        for (int j = 0; j < 5; ++j) {
            // numero and estrella take a 1-based position and then a 1-based bet. Each inner list
            // must hold at least seven values: five numbers, then two stars.
            p.numero(j + 1, b + 1) = static_cast<qint16>(apuestas[b][j]);
        }
        for (int j = 0; j < 2; ++j) {
            p.estrella(j + 1, b + 1) = static_cast<qint16>(apuestas[b][5 + j]);
        }
    }
    return p;
}

Pena sieteApuestas(const QString& dias, const QString& nombre) {
    return penaSencilla(nombre, dias, QDate(2014, 1, 7),
                        {{1, 11, 21, 31, 41, 1, 5},
                         {2, 12, 22, 32, 50, 2, 6},
                         {3, 13, 23, 33, 43, 3, 7},
                         {4, 14, 24, 34, 44, 4, 8},
                         {5, 15, 25, 35, 45, 9, 11},
                         {1, 6, 16, 26, 36, 1, 2},
                         {7, 17, 27, 37, 47, 10, 11}});
}

Pena penaMultiple(const QString& nombre, const QString& dias, QDate fecha, int codigo,
                  const QList<int>& numeros, const QList<int>& estrellas) {
    Pena p;
    p.setNombre(nombre);
    p.setDias(dias);
    p.fecha = fechas::toDia(fecha);
    // Here the field holds the code rather than a count, and all numbers and stars go into bet 1,
    // as many as the lists give.
    p.apuestas = static_cast<qint16>(codigo);
    for (int j = 0; j < numeros.size(); ++j) {
        p.numero(j + 1, 1) = static_cast<qint16>(numeros[j]);
    }
    for (int j = 0; j < estrellas.size(); ++j) {
        p.estrella(j + 1, 1) = static_cast<qint16>(estrellas[j]);
    }
    return p;
}

TempData::TempData() {
    // The folder and its files are deleted when the TempData goes out of scope.
    dir_.setAutoRemove(true);
}

void TempData::writeBytes(const QString& name, const QByteArray& bytes) {
    QFile f(file(name));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        // A write failure aborts the whole run rather than leaving a test on a half-built folder.
        qFatal("cannot write fixture %s", qPrintable(name));
    }
    f.write(bytes);
}

QByteArray TempData::readBytes(const QString& name) const {
    QFile f(file(name));
    // A missing or unreadable file reads as empty, which readPenas and readDraws turn into an
    // empty list.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TempData::writeDraws(const QList<Sorteo>& draws) {
    QByteArray all;
    for (const Sorteo& s : draws) {
        // Records are joined with no header, so the file size is the count times the record size.
        all += s.toBytes();
    }
    writeBytes(QStringLiteral("numeros.dat"), all);
}

void TempData::writePenas(const QList<Pena>& penas) {
    QByteArray all;
    for (const Pena& p : penas) {
        all += p.toBytes();
    }
    writeBytes(QStringLiteral("apuestas.dat"), all);
}

QList<Pena> TempData::readPenas() const {
    const QByteArray all = readBytes(QStringLiteral("apuestas.dat"));
    QList<Pena> out;
    // Only whole records are read, and a trailing partial record is ignored; for example, 2.5
    // records' worth of bytes gives 2 Penas.
    for (int off = 0; off + Pena::kTamano <= all.size(); off += Pena::kTamano) {
        out.append(Pena::fromBytes(all.constData() + off));
    }
    return out;
}

QList<Sorteo> TempData::readDraws() const {
    const QByteArray all = readBytes(QStringLiteral("numeros.dat"));
    QList<Sorteo> out;
    for (int off = 0; off + Sorteo::kTamano <= all.size(); off += Sorteo::kTamano) {
        out.append(Sorteo::fromBytes(all.constData() + off));
    }
    return out;
}

QList<Sorteo> generateDraws(QDate first, int count) {
    QList<Sorteo> out;
    QDate d = first;
    // The first draw is the first Tuesday (2) or Friday (5) on or after first.
    while (d.dayOfWeek() != 2 && d.dayOfWeek() != 5) {
        d = d.addDays(1);
    }
    // A fixed seed with a linear congruential step makes each call return the same draws for the
    // same first and count.
    quint32 seed = 12345;
    auto next = [&seed](int mod) {
        seed = seed * 1103515245u + 12345u;
        // The upper bits of the state are reduced modulo mod, giving 0 to mod-1.
        return static_cast<int>((seed >> 16) % static_cast<quint32>(mod));
    };
    while (out.size() < count) {
        Sorteo s;
        // used is indexed by the values 1 to 50, so index 0 stays unused. Drawing repeats until
        // five distinct numbers come out.
        bool used[51] = {};
        QList<int> nums;
        while (nums.size() < 5) {
            const int v = next(50) + 1;
            if (!used[v]) {
                used[v] = true;
                nums.append(v);
            }
        }
        std::sort(nums.begin(), nums.end());
        // The stars of the game of the draw's date, as a real history mixes them.
        const int tope = juego::estrellaMaxima(fechas::toDia(d));
        int e1 = next(tope) + 1;
        int e2 = next(tope) + 1;
        // Stars are redrawn until they differ, then stored smaller first.
        while (e2 == e1) {
            e2 = next(tope) + 1;
        }
        for (int i = 0; i < 5; ++i) {
            s.numeros[i] = static_cast<qint16>(nums[i]);
        }
        s.numeros[5] = static_cast<qint16>(std::min(e1, e2));
        s.numeros[6] = static_cast<qint16>(std::max(e1, e2));
        s.fecha = fechas::toDia(d);
        out.append(s);
        // Tuesday to Friday is 3 days and Friday to the next Tuesday is 4, which keeps the run on
        // draw days.
        d = d.addDays(d.dayOfWeek() == 2 ? 3 : 4);
    }
    return out;
}
