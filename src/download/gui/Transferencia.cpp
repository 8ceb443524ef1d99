/*
 * Connects the download machinery to the main window. The constructor creates the Informe, the
 * Noticias and the Descarga, passes itself as the download's host, and connects the download's
 * signals to the left panel. The private host methods let the download act on the main window, its
 * tabs and results view, and on the news dialog. That dialog is held through a QPointer, which
 * becomes null once the dialog deletes itself on close.
 */
#include "download/gui/Transferencia.h"

#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QScrollBar>
#include <QTabWidget>

#include "checking/gui/ResultsView.h"
#include "download/ClienteTcp.h"
#include "download/Informe.h"
#include "download/Noticias.h"
#include "download/gui/Infor.h"
#include "download/gui/SorteosTab.h"
#include "ui/gui/GeneralTab.h"
#include "ui/gui/LeftPanel.h"
#include "ui/gui/Principal.h"

Transferencia::Transferencia(AppState& state, Services services, Principal* principal)
    : QObject(principal), state_(state), services_(services), principal_(principal) {
    informe_ = new Informe(state_, services_, this);
    noticias_ = new Noticias(state_, services_, this);
    // informe_ must already exist. The download receives it, a TCP client owned by this object,
    // and this object both as host and as parent.
    descarga_ = new Descarga(state_, services_, new ClienteQTcp(this), informe_, this, this);
    pestana_ = new SorteosTab(*informe_, services_.desktop);

    LeftPanel* panel = principal_->panel();
    connect(descarga_, &Descarga::label6Cambiado, panel, &LeftPanel::setEstado);
    connect(descarga_, &Descarga::label58Cambiado, panel, &LeftPanel::setDatos);
    connect(descarga_, &Descarga::progresoCambiado, panel, &LeftPanel::setProgreso);
    connect(descarga_, &Descarga::label19Cambiado, panel, &LeftPanel::setDownloadCount);
    connect(descarga_, &Descarga::logoPulsado, panel, [panel] { panel->setLogoPulsado(true); });
    connect(noticias_, &Noticias::avisar, this, &Transferencia::muestraNoticias);
}

Transferencia::~Transferencia() {
    informe_->setVisor(nullptr);
}

Infor* Transferencia::infor() const {
    return infor_;
}

void Transferencia::setServidor(const Servidor& servidor) {
    descarga_->setServidor(servidor);
    informe_->setServidor(servidor);
}

void Transferencia::abrePaginas() {
    for (const char* nombre : {"www.txt", "www2.txt"}) {
        QFile f(state_.rutaDe(QLatin1String(nombre)));
        // The exists check keeps the contents of a file already there, since opening it WriteOnly
        // would empty it; a missing file is created empty.
        if (!f.exists() && f.open(QIODevice::WriteOnly)) {
            f.close();
        }
    }
}

void Transferencia::leeinforme(int bandera) {
    informe_->leeinforme(bandera);
}

void Transferencia::compruebanoticias() {
    noticias_->compruebanoticias();
}

void Transferencia::empieza() {
    descarga_->empieza();
}

void Transferencia::muestraNoticias() {
    // A news window still alive is brought to the front rather than opening a second one.
    if (infor_) {
        infor_->show();
        infor_->raise();
        infor_->activateWindow();
        return;
    }
    infor_ = new Infor(noticias_->rutaFichero(), services_.desktop, principal_);
    infor_->show();
}

void Transferencia::pestanaSeleccionada(int indice) {
    // Index 1 shows the report only while informevisto is false, and sets it first, so later
    // selections do nothing.
    if (indice == 1 && !informe_->informevisto()) {
        informe_->setInformevisto(true);
        informe_->verinforme();
    }
}

int Transferencia::progreso() const {
    return descarga_->progreso();
}

bool Transferencia::noticiasAbiertas() const {
    return infor_ && infor_->isVisible();
}

// Stops the results view's blinking and closes the news window as the download begins.
void Transferencia::alEmpezar() {
    principal_->results()->paraparpadeo();
    principal_->results()->setModoparpadeo(0);
    if (infor_) {
        infor_->close();
    }
}

void Transferencia::muestraPestana(int indice) {
    principal_->tabs()->setCurrentIndex(indice);
}

void Transferencia::compruebasencillas(int n) {
    principal_->compruebasencillas(n);
}

void Transferencia::ponSorteosAVer(int n) {
    principal_->setSorteosAVer(n);
}

void Transferencia::resumen() {
    principal_->resumen();
}

void Transferencia::listasorteos() {
    emit listasorteosPedido();
}
