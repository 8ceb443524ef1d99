#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QMetaType>
#include <QQueue>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>
#include <initializer_list>

#include "data/AppState.h"
#include "data/Registros.h"
#include "ui/Platform.h"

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
        return true;
    }
    QList<QUrl> opened;
};

// The three doubles together, handed out as Services.
struct FakeServices {
    FakeClock clock;
    FakeMessages messages;
    FakeDesktop desktop;
    Services services() { return Services{&clock, &messages, &desktop}; }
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

// Tuesdays and Fridays from `first` on, `count` draws, with varying plausible values.
QList<Sorteo> generateDraws(QDate first, int count);
Q_DECLARE_METATYPE(Pena)
Q_DECLARE_METATYPE(Sorteo)
