#pragma once

#include <QTextStream>

#include "platform/Platform.h"

// Message boxes where no one can click (every command-line mode and the screenshot): the text
// goes to standard error and a question takes its default answer, Yes, as the box would.
class ConsoleMessageService : public MessageService {
public:
    MessageAnswer show(const QString& text, const QString& title, MessageIcon icon,
                       MessageButtons buttons = MessageButtons::Ok) override;
    // The texts shown so far, in order.
    const QStringList& shown() const { return shown_; }

private:
    QStringList shown_;
};
