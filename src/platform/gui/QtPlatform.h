#pragma once

#include "platform/Platform.h"

class QWidget;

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

// Qt's file dialogs. A save dialog asks before replacing a file and adds the extension of the
// first filter ("*.csv") to a name typed without one.
class QtFileDialogService : public FileDialogService {
public:
    explicit QtFileDialogService(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    QString openFile(const QString& title, const QString& folder,
                     const QStringList& filters) override;
    QString saveFile(const QString& title, const QString& proposed,
                     const QStringList& filters) override;

private:
    QWidget* parent_;
};
