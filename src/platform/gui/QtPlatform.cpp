/*
 * Wraps Qt's message boxes, URL opening and file dialogs behind the platform service interfaces,
 * so the rest of the program asks questions and picks files without touching widgets. Each dialog
 * is modal and built on the stack for one call. It is parented to the active window when there is
 * one, otherwise to the widget given to the constructor or setParent. A cancelled file dialog
 * yields an empty string.
 */
#include "platform/gui/QtPlatform.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>

MessageAnswer QtMessageService::show(const QString& text, const QString& title, MessageIcon icon,
                                     MessageButtons buttons) {
    // Parent the box to whatever window is active, so closing it gives the focus back there.
    QWidget* parent = QApplication::activeWindow() ? QApplication::activeWindow() : parent_;
    QMessageBox box(parent);
    // An empty title falls back to the program's own name, so a box never shows a blank title bar.
    box.setWindowTitle(title.isEmpty() ? QStringLiteral("Brindel") : title);
    box.setText(text);
    // The text can be copied: some messages give an address to open by hand.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    switch (icon) {
        case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
        case MessageIcon::Warning: box.setIcon(QMessageBox::Warning); break;
        case MessageIcon::Critical: box.setIcon(QMessageBox::Critical); break;
        case MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
        case MessageIcon::NoIcon: box.setIcon(QMessageBox::NoIcon); break;
    }
    // Only YesNo gets two buttons; every other value shows a single OK button and answers Ok.
    if (buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        // Yes is the default, so Enter answers Yes; any other result of exec reads as No.
        return box.exec() == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return MessageAnswer::Ok;
}

bool QtDesktopService::open(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

namespace {

QWidget* padreDialogo(QWidget* parent) {
    return QApplication::activeWindow() ? QApplication::activeWindow() : parent;
}

}  // namespace

QString QtFileDialogService::openFile(const QString& title, const QString& folder,
                                      const QStringList& filters) {
    QFileDialog dialog(padreDialogo(parent_), title, folder);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Only an existing file can be chosen. A cancel, or an accept with nothing selected, returns
    // an empty string.
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(filters);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

QString QtFileDialogService::saveFile(const QString& title, const QString& proposed,
                                      const QStringList& filters) {
    QFileDialog dialog(padreDialogo(parent_), title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    // `proposed` is split into a starting folder and a prefilled name: "/datos/lista.csv" opens
    // /datos with lista.csv typed in.
    dialog.setDirectory(QFileInfo(proposed).absolutePath());
    dialog.selectFile(QFileInfo(proposed).fileName());
    // The first "*.ext" pattern of the first filter supplies the default suffix. "Hojas (*.csv)"
    // gives csv, so a name typed as "lista" is saved as lista.csv. A filter with no such pattern,
    // such as "*", sets no suffix.
    const QRegularExpression extension(QStringLiteral("\\*\\.(\\w+)"));
    if (!filters.isEmpty()) {
        const QRegularExpressionMatch m = extension.match(filters.constFirst());
        if (m.hasMatch()) {
            dialog.setDefaultSuffix(m.captured(1));
        }
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}
