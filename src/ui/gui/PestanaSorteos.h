#pragma once

#include <QWidget>

class AppState;
class QLabel;
class QTableWidget;
class QPlainTextEdit;

// The "Sorteos" tab: the newest draw's report (prize table and the operator's document).
class PestanaSorteos : public QWidget {
    Q_OBJECT
public:
    explicit PestanaSorteos(AppState& state, QWidget* parent = nullptr);

private:
    AppState& state_;
    QLabel* titulo_;
    QTableWidget* premios_;
    QLabel* estado_;
    QPlainTextEdit* text1_;
};
