#pragma once

#include <QWidget>

#include "data/AppState.h"
#include "ui/Platform.h"

class QCheckBox;
class QLabel;

// The General tab's results area: the two vertical view buttons "S E N C I L L A" and
// "M Ú L T I P L E", the simple-bet view ListView2 and the multiple-bet view Listview4 in the
// same place, and the prize blink of the buttons.
class ResultsView : public QWidget {
    Q_OBJECT
public:
    ResultsView(AppState& state, Services services, QWidget* parent = nullptr);

    // The controls the checking reads: "Histórico", "Ver sólo si hay premio" and the
    // download's count line (the blink only starts while it is not empty).
    void setControles(QCheckBox* historico, QCheckBox* soloPremios, QLabel* label19);

    // Checks the simple peñas against the n newest draws, rebuilding ListView2; goes on to
    // compruebamultiples when a multiple peña was met.
    void compruebasencillas(int n);
    // Checks the multiple peñas against the n newest draws, rebuilding Listview4.
    void compruebamultiples(int n);

    // A click on Command1(index): 0 simple view, 1 multiple view.
    void seleccionaVista(int index);
    // Ends the prize blink (only when it is running).
    void paraparpadeo();
    int modoparpadeo() const { return modoparpadeo_; }
    void setModoparpadeo(int modo) { modoparpadeo_ = modo; }

private:
    AppState& state_;
    Services services_;
    int modoparpadeo_ = 0;
};
