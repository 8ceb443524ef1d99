#pragma once

#include <QWidget>

#include "archive/ListaSorteos.h"
#include "data/AppState.h"
#include "platform/Platform.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QToolButton;
class QTreeView;
class GraficoFrecuencias;
class SorteosModel;

// The "Estadísticas" tab: every stored draw, newest first, the frequency chart of numbers
// and stars, and the buttons that empty the archive or import a whole history. It changes
// the data files and tells the main window by signals, which then rebuilds what depends on
// them.
class EstadisticasTab : public QWidget {
    Q_OBJECT
public:
    EstadisticasTab(AppState& state, Services services, QWidget* parent = nullptr);

    // `listasorteos`: rebuilds the list, the tables, the total and the chart from the
    // archive. An archive holding a value out of range is set aside as numeros.invalido
    // with a warning, and archivoCambiado() follows.
    void listasorteos();

    // A click on Option1(index): 0 numbers, 1 stars.
    void opcion(int index);
    // "Borrar todos los sorteos" (Command5, Image1(2) while Command5 is enabled, the menu
    // entry borrpe).
    void borraTodos();
    // A click on row j of ListView3 (1 at the top).
    void filaPulsada(int j);
    // "Añadir todos los sorteos" (Command8, Image1(4)).
    void importa();
    // The menu entries "Exportar sorteos a CSV..." and "Importar sorteos desde CSV...".
    void exportaCsv();
    void importaCsv();

    // Set by the first "Borrar todos los sorteos" of the run; until then a click on a draw
    // does nothing.
    bool borrarsorteo() const { return borrarsorteo_; }

    // Moves HScroll2 to `pagina` (1 or 2), as the user would: the chart follows.
    void setPagina(int pagina);

    QScrollBar* hscroll2() const { return hscroll2_; }
    QTreeView* listView3() const { return listView3_; }
    SorteosModel* modelo() const { return modelo_; }
    GraficoFrecuencias* grafico() const { return msChart1_; }
    const archivo::ListaSorteos& lista() const { return lista_; }

signals:
    // The archive was emptied, replaced or set aside: the summary and every view must follow.
    void archivoCambiado();
    // One draw was deleted (the list, its total and the chart already show it): the summary
    // must follow.
    void sorteoEliminado();
    // The peñas' counters and creation dates were reset: the summary must follow.
    void penasReseteadas();

private:
    void muestraGrafico();
    void ponPagina1();
    void habilitaHScroll2();
    MessageAnswer pregunta(const QString& texto,
                           const QString& titulo = QStringLiteral("Borrar..."));
    void aviso(const QString& texto, const QString& titulo);

    AppState& state_;
    Services services_;
    archivo::ListaSorteos lista_;
    bool borrarsorteo_ = false;

    SorteosModel* modelo_;
    QTreeView* listView3_;
    QLabel* label7_;
    GraficoFrecuencias* msChart1_;
    QRadioButton* option1_0_;
    QRadioButton* option1_1_;
    QScrollBar* hscroll2_;
    QLabel* paginas_[2] = {};
    QPushButton* command5_;
    QPushButton* command8_;
    QToolButton* image1_2_;
    QToolButton* image1_4_;
};
