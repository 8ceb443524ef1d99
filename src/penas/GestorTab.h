#pragma once

#include <QWidget>

#include "data/AppState.h"
#include "ui/Platform.h"

// The "Gestor de peñas" tab: the peña list and the detail of one peña, with the buttons that
// create, delete and print peñas. It also owns the left panel's "Suma aciertos peñas:" box.
class GestorTab : public QWidget {
    Q_OBJECT
public:
    GestorTab(AppState& state, Services services, QWidget* parent = nullptr);

    // The left panel's box with the totals of every peña; the main window places it.
    QWidget* sumaAciertosBox() const { return sumaBox_; }

    // Rebuilds the list, the detail of peña 1 and the totals. `sorteosjugados` comes from the
    // General summary's scan.
    void listapenas(int sorteosjugados);

    // "Crear peña nueva": opens the bet-mode chooser without blocking.
    void creaPenaNueva();
    // Closes the chooser, the editor and the printing window, whichever is open.
    void cierraVentanas();

signals:
    // The value beside "- Peñas registradas a comprobar:".
    void numeroPenas(const QString& text);
    // A peña was deleted: the summary and the results views must follow.
    void penaEliminada();

private:
    AppState& state_;
    Services services_;
    QWidget* sumaBox_;
};
