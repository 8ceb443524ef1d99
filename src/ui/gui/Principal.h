#pragma once

#include <QMainWindow>
#include <QPointer>

#include "data/AppState.h"
#include "platform/Platform.h"
#include "ui/Resumen.h"

class QAction;
class Acercade;
class QTabWidget;
class EstadisticasTab;
class GeneralTab;
class GestorTab;
class LeftPanel;
class PenaTotalsBox;
class ResultsView;
struct Controles;
class Transferencia;

// The main window: left panel, the four tabs and the menus. It runs the start-up, the
// activation and the exit, and the shared rebuilds `resumen` and `refrescar`.
class Principal : public QMainWindow {
    Q_OBJECT
public:
    Principal(AppState& state, Services services, QWidget* parent = nullptr);
    ~Principal() override;

    // Start-up: opens the data files in `folder` and builds every view.
    void carga(const QString& folder);
    // What the user must know about the data folder as it was found at start (see
    // AppState::avisoCarpeta), empty when nothing.
    QString avisoCarpeta() const { return avisoCarpeta_; }
    // Activation: the welcome message on the first one, the rebuild after a saved peña, and
    // the closing of the secondary windows.
    void activa();
    // Closes every data file and ends the program.
    void salir();

    // Rescans the data files and rewrites the summary; ends with the peña list.
    void resumen();
    // Rebuilds the results views for the HScroll1 newest draws, then the draw list.
    void refrescar();
    // The check of the `n` newest draws with the General tab's filters (it goes on to the
    // multiple bets).
    void compruebasencillas(int n);
    // Moves HScroll1 to `n`, as the user would.
    void setSorteosAVer(int n);

    int sorteosjugados() const { return sorteosjugados_; }
    int activaciones() const { return activaciones_; }
    const Resumen& ultimoResumen() const { return resumen_; }

    QTabWidget* tabs() const { return sstab1_; }
    GeneralTab* general() const { return general_; }
    GestorTab* gestor() const { return gestor_; }
    EstadisticasTab* estadisticas() const { return estadisticas_; }
    ResultsView* results() const { return results_; }
    LeftPanel* panel() const { return panel_; }
    // The about box, while it is open.
    Acercade* acercade() const;
    // The download, the prize report of tab 1 and the news window.
    Transferencia* transferencia() const { return transferencia_; }

    // Called instead of ending the process (tests, the screenshot command).
    void setAlSalir(std::function<void()> f) { alSalir_ = std::move(f); }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void creaMenus();
    void filtro(int vista, int soloPremios, int historico);
    // The newest draw only, as after a new or a deleted peña: directly when HScroll1 stands
    // at 1, else by moving it there.
    void compruebaElMasNuevo();
    void trasEliminarPena();
    // What the checking reads of the General tab and the left panel.
    Controles controles() const;
    void acercaDe();

    AppState& state_;
    Services services_;
    QTabWidget* sstab1_ = nullptr;
    GeneralTab* general_ = nullptr;
    GestorTab* gestor_ = nullptr;
    EstadisticasTab* estadisticas_ = nullptr;
    ResultsView* results_ = nullptr;
    LeftPanel* panel_ = nullptr;
    PenaTotalsBox* totales_ = nullptr;
    Transferencia* transferencia_ = nullptr;
    Resumen resumen_;
    int sorteosjugados_ = 0;
    int activaciones_ = 0;
    // The editor saved a peña since the window was last active.
    bool penascambiadas_ = false;
    bool cargada_ = false;
    QString avisoCarpeta_;
    std::function<void()> alSalir_;
    QPointer<Acercade> acercade_;
};
