#include "platform/gui/QtPlatform.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>

QDateTime SystemClock::now() const {
    return QDateTime::currentDateTime();
}

MessageAnswer QtMessageService::show(const QString& text, const QString& title, MessageIcon icon,
                                     MessageButtons buttons) {
    // Parent the box to whatever window is active, so closing it gives the focus back there.
    QWidget* parent = QApplication::activeWindow() ? QApplication::activeWindow() : parent_;
    QMessageBox box(parent);
    box.setWindowTitle(title.isEmpty() ? QStringLiteral("Brindel") : title);
    box.setText(text);
    switch (icon) {
        case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
        case MessageIcon::Warning: box.setIcon(QMessageBox::Warning); break;
        case MessageIcon::Critical: box.setIcon(QMessageBox::Critical); break;
        case MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
        case MessageIcon::NoIcon: box.setIcon(QMessageBox::NoIcon); break;
    }
    if (buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        return box.exec() == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return MessageAnswer::Ok;
}

bool QtDesktopService::open(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}
