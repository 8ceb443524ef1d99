#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QUrl>

// The services of the desktop that behaviour depends on. Windows and logic reach the desktop
// only through these, so tests can replace each with a double.

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    QDate today() const { return now().date(); }
};

enum class MessageIcon { Information, Warning, Critical, Question };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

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

// The services one window needs, passed down from the main window.
struct Services {
    Clock* clock = nullptr;
    MessageService* messages = nullptr;
    DesktopService* desktop = nullptr;
};
