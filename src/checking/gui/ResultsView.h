#pragma once

#include <QWidget>

#include "checking/Comprobacion.h"
#include "data/AppState.h"
#include "platform/Platform.h"

class QPushButton;
class QTableView;
class QTimer;
class FilasModel;

// The General tab's results area: the two vertical view buttons "S E N C I L L A" and
// "M Ú L T I P L E", the simple-bet view ListView2 and the multiple-bet view Listview4 in the
// same place, and the prize blink of the buttons. The filters come in as values; what the
// other windows must follow goes out as signals.
class ResultsView : public QWidget {
    Q_OBJECT
public:
    ResultsView(AppState& state, Services services, QWidget* parent = nullptr);

    // Checks the simple peñas against the n newest draws, rebuilding ListView2; goes on to
    // compruebamultiples when a multiple peña was met. `controles`: the two filters and
    // whether a download has just added draws (the blink only starts then).
    void compruebasencillas(int n, const Controles& controles);
    // Checks the multiple peñas against the n newest draws, rebuilding Listview4.
    void compruebamultiples(int n, const Controles& controles);

    // A click on Command1(index): 0 simple view, 1 multiple view.
    void seleccionaVista(int index);
    // Ends the prize blink (only when it is running).
    void paraparpadeo();
    int modoparpadeo() const { return modoparpadeo_; }
    void setModoparpadeo(int modo) { modoparpadeo_ = modo; }

    // Timer3 (800 ms) is running the prize blink.
    bool parpadeando() const;

    QTableView* listView2() const { return listView2_; }
    QTableView* listview4() const { return listview4_; }
    FilasModel* modeloSencillas() const { return modelo2_; }
    FilasModel* modeloMultiples() const { return modelo4_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    // One step of the prize blink (Timer3's tick).
    void tickTimer3();

signals:
    // The blink stopped: the download's count line (Label19) is cleared.
    void parpadeoParado();
    // The view switch chose view `index` (0 simple, 1 multiple) and slid it open.
    void vistaElegida(int index);
    // A check ended; it may have written new hits to the peñas' counters.
    void checkFinished();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void aplica(const Parpadeo& parpadeo);
    void informa(const QString& error);
    void colocaBotones();
    int anchoDisponible() const;
    void ponAncho(QTableView* vista, int twips);
    void ponRojo(QPushButton* boton, bool rojo);
    bool esRojo(const QPushButton* boton) const;
    void restauraBoton(int index);

    AppState& state_;
    Services services_;
    Comprobacion comprobacion_;
    int modoparpadeo_ = 0;

    QPushButton* command1_[2] = {};
    QTableView* listView2_ = nullptr;
    QTableView* listview4_ = nullptr;
    FilasModel* modelo2_ = nullptr;
    FilasModel* modelo4_ = nullptr;
    QTimer* timer3_ = nullptr;
};
