#pragma once

#include "platform/Platform.h"

class QWidget;

class SystemClock : public Clock {
public:
    QDateTime now() const override;
};

class QtMessageService : public MessageService {
public:
    // Boxes are centred on `parent` when it is shown.
    explicit QtMessageService(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    MessageAnswer show(const QString& text, const QString& title, MessageIcon icon,
                       MessageButtons buttons) override;

private:
    QWidget* parent_;
};

class QtDesktopService : public DesktopService {
public:
    bool open(const QUrl& url) override;
};
