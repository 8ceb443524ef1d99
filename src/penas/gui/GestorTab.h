#pragma once

#include <array>

#include <QPointer>
#include <QWidget>

#include "data/AppState.h"
#include "penas/Penas.h"
#include "platform/Platform.h"

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;
class QTreeView;
class Crea;
class Creamenu;
class GraficoAciertos;
class Imprimir;
class PenaListModel;

// The "Gestor de peñas" tab: the peña list and the detail of one peña, with the buttons that
// create, delete and print peñas. It works out the totals of every peña for the left panel
// and hands them over with totalsChanged().
//
// Which peña a deletion or a printout acts on: `penaelegida`, the row highlighted in the list,
// whose detail is on screen. A click or a key moves all three together; every rebuild of the
// list highlights, shows and chooses row 1, and an empty list chooses none. The deletion asks
// about the name of record `penaelegida` itself, read from the file, so the name in the
// question is always the one removed.
class GestorTab : public QWidget {
    Q_OBJECT
public:
    GestorTab(AppState& state, Services services, QWidget* parent = nullptr);

    // Rebuilds the list, the detail of peña 1 and the totals. `sorteosjugados` comes from the
    // General summary's scan.
    void listapenas(int sorteosjugados);
    // Shows peña k (1-based record number) in the detail.
    void verpena(int k);
    // After a check has written hit counters: the totals and the detail on screen follow the
    // file, the list and the choice stay.
    void refreshFigures();

    // "Crear peña nueva": opens the bet-mode chooser without blocking.
    void creaPenaNueva();
    // Closes the chooser, the editor and the printing window, whichever is open.
    void cierraVentanas();

    // "Eliminar peña" (Command3 and its icon).
    void eliminaPenaElegida();
    // "Imprimir" (Command2): refuses while no peña is chosen, else calls imprimir().
    void pulsaImprimir();
    // Opens the printing window, not blocking, for peña `penaelegida()`.
    void imprimir();

    // The record chosen, 0 when none (see the class comment).
    int penaelegida() const { return penaelegida_; }

    // The windows this tab opened, while they are open.
    Creamenu* creamenu() const;
    Crea* crea() const;
    Imprimir* ventanaImprimir() const;

signals:
    // The value beside "- Peñas registradas a comprobar:".
    void numeroPenas(const QString& text);
    // The left panel's "Suma aciertos peñas:" figures.
    void totalsChanged(const penas::Totales& totals);
    // A peña was deleted: the summary and the results views must follow.
    void penaEliminada();
    // The editor saved a peña: the main window rebuilds on its next activation.
    void penaGrabada();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void ajustaListas();
    void construyeTab();
    void muestraDetalle(const penas::Detalle& d);
    void eligeFila(int fila);
    void filaPulsada(int fila);
    void abreEditor(int modoapuesta);
    void avisaSinPena();
    void avisaCorrupto();

    AppState& state_;
    Services services_;
    int penaelegida_ = 0;
    int sorteosjugados_ = 0;
    bool reconstruyendo_ = false;
    int altoListas_ = 15;

    PenaListModel* modelo_;
    QTreeView* listView1_;
    QPushButton* command2_;
    QPushButton* command3_;
    QPushButton* command4_;
    QToolButton* image1_0_;
    QToolButton* image1_1_;
    QToolButton* image1_3_;
    QListWidget* list1_;
    QListWidget* list2_;
    QWidget* frame4_;
    GraficoAciertos* msChart3_;
    QLabel* label16_;
    QLabel* label17_;
    QGroupBox* frame1_;
    std::array<QLabel*, 13> label3_{};

    QPointer<Creamenu> creamenu_;
    QPointer<Crea> crea_;
    QPointer<Imprimir> imprimir_;
};
