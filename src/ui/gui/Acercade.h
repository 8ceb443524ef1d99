#pragma once

#include <QDialog>

#include "platform/Platform.h"

class QLabel;

// "Acerca de...": the program's name and version, the system it runs on and the maker's web
// site and e-mail address as links.
class Acercade : public QDialog {
    Q_OBJECT
public:
    explicit Acercade(Services services, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Services services_;
    QLabel* label2_;
    QLabel* label3_;
    QLabel* label4_;
};
