#pragma once

#include <QWidget>

class AppState;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTreeWidget;

class QChartView;

// The "Estadísticas" tab: the stored draws with the frequency chart of numbers and stars.
class PestanaEstadisticas : public QWidget {
    Q_OBJECT
public:
    explicit PestanaEstadisticas(AppState& state, QWidget* parent = nullptr);

private:
    AppState& state_;
    QTreeWidget* listView3_;
    QLabel* label7_;
    QChartView* msChart1_;
    QRadioButton* numeros_;
    QRadioButton* estrellas_;
    QScrollBar* hscroll2_;
    QPushButton* command5_;
    QPushButton* command8_;
};
