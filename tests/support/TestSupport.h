#pragma once

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QMetaType>
#include <QQueue>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>
#include <initializer_list>

#include "data/AppState.h"
#include "data/Registros.h"
#include "platform/Platform.h"

// A clock that stands still at the time the test sets.
class FakeClock : public Clock {
public:
    explicit FakeClock(QDate today = QDate(2014, 2, 14))
        : now_(today.startOfDay().addSecs(12 * 3600)) {}
    QDateTime now() const override { return now_; }
    void setToday(QDate d) { now_ = d.startOfDay().addSecs(12 * 3600); }
    void setNow(QDateTime t) { now_ = t; }

private:
    QDateTime now_;
};

// Records every message box and answers from a queue (Yes when the queue is empty).
class FakeMessages : public MessageService {
public:
    struct Box {
        QString text;
        QString title;
        MessageIcon icon;
        MessageButtons buttons;
    };
    MessageAnswer show(const QString& text, const QString& title, MessageIcon icon,
                       MessageButtons buttons) override;
    void setNextAnswer(MessageAnswer a) { answers.enqueue(a); }

    QList<Box> boxes;
    QQueue<MessageAnswer> answers;
};

class FakeDesktop : public DesktopService {
public:
    bool open(const QUrl& url) override {
        opened << url;
        return opens;
    }
    QList<QUrl> opened;
    bool opens = true;  // false: no program takes the address
};

// Answers file dialogs from a queue of paths (empty, that is Cancel, when the queue is empty)
// and records what was asked.
class FakeFileDialogs : public FileDialogService {
public:
    struct Request {
        QString title;
        QString folder;
        QStringList filters;
    };
    QString openFile(const QString& title, const QString& folder,
                     const QStringList& filters) override {
        requests << Request{title, folder, filters};
        return answers.isEmpty() ? QString() : answers.dequeue();
    }
    QString saveFile(const QString& title, const QString& proposed,
                     const QStringList& filters) override {
        requests << Request{title, proposed, filters};
        return answers.isEmpty() ? QString() : answers.dequeue();
    }
    QList<Request> requests;
    QQueue<QString> answers;
};

// Serves each address from a local file set by the test, or fails; records the addresses.
class FakeDownloader : public FileDownloader {
public:
    bool download(const QUrl& url, const QString& path, QString* error = nullptr) override;
    QHash<QUrl, QString> files;  // address -> local file to copy
    QList<QUrl> requested;
};

// Answers the printer dialog from a queue of PDF files to print into (Cancel when the queue is
// empty or the answer is empty) and records the titles asked for.
class FakePrintDialogs : public PrintDialogService {
public:
    PrintResult print(const QString& title,
                      const std::function<bool(QPagedPaintDevice&)>& paint) override;
    QStringList titles;
    QQueue<QString> answers;
};

// The doubles together, handed out as Services.
struct FakeServices {
    FakeClock clock;
    FakeMessages messages;
    FakeDesktop desktop;
    FakeFileDialogs fileDialogs;
    FakeDownloader downloader;
    FakePrintDialogs printDialogs;
    Services services() {
        Services s{&clock, &messages, &desktop, &fileDialogs, &downloader};
        s.printDialogs = &printDialogs;
        return s;
    }
};

// Builders for records.
double dia(int y, int m, int d);
Sorteo sorteo(QDate fecha, std::initializer_list<int> numeros,
              std::initializer_list<int> estrellas);
// A simple peña: each bet is 5 numbers then 2 stars.
Pena penaSencilla(const QString& nombre, const QString& dias, QDate fecha,
                  const QList<QList<int>>& apuestas);
// A multiple peña of the given code with its numbers and stars.
Pena penaMultiple(const QString& nombre, const QString& dias, QDate fecha, int codigo,
                  const QList<int>& numeros, const QList<int>& estrellas);

// The seven-bet peña the printing tests lay out: number 50 in bet 2, star 11 in bet 5, number
// 1 in bets 1 and 6, created on Tuesday 7 January 2014.
Pena sieteApuestas(const QString& dias = QStringLiteral("Todos"),
                   const QString& nombre = QStringLiteral("EXITO"));

// A temporary data folder with helpers to fill its files.
class TempData {
public:
    TempData();
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }
    void writeDraws(const QList<Sorteo>& draws);
    void writePenas(const QList<Pena>& penas);
    void writeBytes(const QString& name, const QByteArray& bytes);
    QByteArray readBytes(const QString& name) const;
    QList<Pena> readPenas() const;
    QList<Sorteo> readDraws() const;

private:
    QTemporaryDir dir_;
};

// Tuesdays and Fridays from `first` on, `count` draws, with varying plausible values (stars in
// the range of each draw's date).
QList<Sorteo> generateDraws(QDate first, int count);
Q_DECLARE_METATYPE(Pena)
Q_DECLARE_METATYPE(Sorteo)
