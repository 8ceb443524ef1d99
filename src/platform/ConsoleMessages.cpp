/*
 * Writes each message box's text to standard error, with the title in front when there is one, and
 * keeps it in shown_.
 */
#include "platform/ConsoleMessages.h"

#include <cstdio>

MessageAnswer ConsoleMessageService::show(const QString& text, const QString& title,
                                          MessageIcon icon, MessageButtons buttons) {
    Q_UNUSED(icon);
    shown_ << text;
    const QString line = title.isEmpty() ? text : title + QStringLiteral(": ") + text;
    const QByteArray bytes = line.toLocal8Bit() + '\n';
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
    std::fflush(stderr);
    // The icon plays no part in the answer.
    return buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
}
