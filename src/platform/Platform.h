#pragma once

#include <functional>

#include <QDate>
#include <QDateTime>
#include <QPointer>
#include <QStringList>
#include <QString>
#include <QUrl>
#include <functional>

// The services of the desktop that behaviour depends on. Windows and logic reach the desktop
// only through these, so tests can replace each with a double.

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    QDate today() const { return now().date(); }
};

enum class MessageIcon { Information, Warning, Critical, Question, NoIcon };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

// The machine's clock.
class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

class MessageService {
public:
    virtual ~MessageService() = default;
    // Shows a modal message box; an empty title becomes the program's name.
    virtual MessageAnswer show(const QString& text, const QString& title, MessageIcon icon,
                               MessageButtons buttons = MessageButtons::Ok) = 0;
};

class DesktopService {
public:
    virtual ~DesktopService() = default;
    // Hands a web address, a mailto: address or a document to the desktop's default handler.
    virtual bool open(const QUrl& url) = 0;
};

class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    // Asks for an existing file to open, starting in `folder`; `filters` are Qt name filters
    // ("Archivos de sorteos (numeros.dat)"). Returns the chosen path, empty on Cancel.
    virtual QString openFile(const QString& title, const QString& folder,
                             const QStringList& filters) = 0;
    // Asks for a file to write, proposing `proposed`. Returns the path, empty on Cancel.
    virtual QString saveFile(const QString& title, const QString& proposed,
                             const QStringList& filters) = 0;
};

class FileDownloader {
public:
    virtual ~FileDownloader() = default;
    // Downloads `url` into the file `path`, waiting a bounded time. The file is replaced only
    // by a complete answer; on failure it is left as it was and `error` says why.
    virtual bool download(const QUrl& url, const QString& path, QString* error = nullptr) = 0;
    // The same without waiting: returns at once and calls `done` (true when the file was
    // replaced) on this thread once the download has ended, unless `context` is gone by then.
    // By default it waits for download() and calls `done` before returning.
    virtual void downloadAsync(const QUrl& url, const QString& path, QObject* context,
                               std::function<void(bool)> done) {
        const QPointer<QObject> guard(context);
        const bool ok = download(url, path);
        if (done && (!context || guard)) {
            done(ok);
        }
    }
};

class QPagedPaintDevice;

enum class PrintResult { Printed, Cancelled, Failed };

class PrintDialogService {
public:
    virtual ~PrintDialogService() = default;
    // Shows the printer dialog for a document called `title`. On Cancel returns Cancelled and
    // prints nothing; otherwise hands the chosen printer (or PDF file) to `paint`, which draws
    // every page on it, and returns Printed or, when `paint` fails, Failed.
    virtual PrintResult print(const QString& title,
                              const std::function<bool(QPagedPaintDevice&)>& paint) = 0;
};

// The services one window needs, passed down from the main window. A service a caller does
// not use may stay null.
struct Services {
    Clock* clock = nullptr;
    MessageService* messages = nullptr;
    DesktopService* desktop = nullptr;
    FileDialogService* fileDialogs = nullptr;
    FileDownloader* downloader = nullptr;
    PrintDialogService* printDialogs = nullptr;
};

// The program's version, from the build: "1.2.31".
inline QString versionPrograma() {
    return QStringLiteral(BRINDEL_VERSION);
}
