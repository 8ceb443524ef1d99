#pragma once

#include <QObject>
#include <QPointer>

#include "data/AppState.h"
#include "download/Descarga.h"
#include "platform/Platform.h"

class Infor;
class Informe;
class Noticias;
class Principal;
class SorteosTab;

// The download, the prize report and the news in the main window: it shows the download's
// status in the left panel, runs the window's rebuilds when a download ends, fills the
// "Sorteos" tab and opens the news window.
class Transferencia : public QObject, private AnfitrionDescarga {
    Q_OBJECT
public:
    Transferencia(AppState& state, Services services, Principal* principal);
    ~Transferencia() override;

    Descarga* descarga() const { return descarga_; }
    Informe* informe() const { return informe_; }
    Noticias* noticias() const { return noticias_; }
    // The "Sorteos" tab, for the main window to place.
    SorteosTab* pestana() const { return pestana_; }
    // The news window while it is open.
    Infor* infor() const;

    void setServidor(const Servidor& servidor);

    // Start-up: the two page files exist from now on.
    void abrePaginas();
    // Start-up: the report of what the last download saved.
    void leeinforme(int bandera);
    // Start-up's last step: fetches the news when due, without holding the window.
    void compruebanoticias();

    // The logo, or "Bajar Sorteos nuevos".
    void empieza();
    // "Ver mensaje", or "Leer mensaje del Jefe".
    void muestraNoticias();
    // A tab was selected: the report is shown once per download.
    void pestanaSeleccionada(int indice);
    // ProgressBar1's value; 3 while the end of a download sets the draws to view itself.
    int progreso() const;

signals:
    // The end of a download rebuilds the draw list of the statistics tab.
    void listasorteosPedido();

private:
    bool noticiasAbiertas() const override;
    void alEmpezar() override;
    void muestraPestana(int indice) override;
    void compruebasencillas(int n) override;
    void ponSorteosAVer(int n) override;
    void resumen() override;
    void listasorteos() override;

    AppState& state_;
    Services services_;
    Principal* principal_;
    Informe* informe_;
    Noticias* noticias_;
    Descarga* descarga_;
    SorteosTab* pestana_;
    QPointer<Infor> infor_;
};
