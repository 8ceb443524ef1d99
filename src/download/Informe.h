#pragma once

#include <array>

#include <QByteArray>
#include <QObject>
#include <QString>

#include "data/AppState.h"
#include "download/Servidor.h"
#include "platform/Platform.h"

// What the report reads from a draw's own page (as www2.txt holds it).
struct DatosInforme {
    // The amount paid in each of the 13 categories, cleaned of spaces and signs.
    std::array<QByteArray, 13> importes;
    // The link found after "Documentos", as it stands on the page.
    QByteArray enlace;
};
DatosInforme leeDatosInforme(const QByteArray& pagina);

// The link of the report document, kept only when it is a plain path on the operator's host.
QByteArray enlaceSeguro(const QByteArray& enlace);

// Whatever shows the report document; the report falls back to its notice when it cannot.
class VisorDocumento {
public:
    virtual ~VisorDocumento() = default;
    // Shows the PDF file `ruta`; false when it cannot be shown.
    virtual bool muestraDocumento(const QString& ruta) = 0;
    virtual void ocultaDocumento() = 0;
};

// The "Sorteos" tab's report of the newest draw: the heading, the prize of each category, the
// notices of Text1, and the operator's document, downloaded to tov.pdf.
class Informe : public QObject {
    Q_OBJECT
public:
    Informe(AppState& state, Services services, QObject* parent = nullptr);

    void setServidor(const Servidor& servidor) { servidor_ = servidor; }
    void setVisor(VisorDocumento* visor) { visor_ = visor; }

    // Reads www2.txt: 1 at start-up (shows what the last download left), 0 after a download
    // (fetches the document first).
    void leeinforme(int bandera);
    // Downloads `url` into tov.pdf (from the chosen server); the outcome is not examined.
    void bajainforme(const QString& url);
    // Shows tov.pdf when it is a PDF file, else the notice.
    void verinforme();
    // A click on Text1: the PDF reader's page, once no document could be shown.
    void pulsaText1();

    QString label8() const { return label8_; }
    QString label10(int i) const { return label10_.at(i); }
    // Text1 with CR LF line breaks.
    QString text1() const { return text1_; }
    void setText1(const QString& text);
    bool informevisto() const { return informevisto_; }
    void setInformevisto(bool visto) { informevisto_ = visto; }
    bool sinlector() const { return sinlector_; }
    QString urlinforme() const { return urlinforme_; }
    // The document view is shown over the notices.
    bool documentoVisible() const { return documentoVisible_; }
    QString rutaDocumento() const;

    // The caption of row i (0..12) of the prize frame: "- 1ª Categoría (5 aciertos + 2
    // estrellas): ".
    static QString categoria(int i);
    static QString avisoNoDisponible();
    static QString avisoSinLector();

signals:
    void cambiado();

private:
    AppState& state_;
    Services services_;
    Servidor servidor_;
    VisorDocumento* visor_ = nullptr;

    QString label8_ = QStringLiteral("Informe");
    std::array<QString, 13> label10_;
    QString text1_;
    QString urlinforme_;
    bool informevisto_ = false;
    bool sinlector_ = false;
    bool documentoVisible_ = false;
};
