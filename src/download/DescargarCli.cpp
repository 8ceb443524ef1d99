/*
 * Runs the window's download from the command line. AnfitrionConsola does the check and the
 * summary on the files, with throwaway Controles, Parpadeo and Listado objects in place of the
 * window's. VisorConsola only records the document path. A local QEventLoop waits for terminada,
 * and then the draws added and the report are printed. A failed check leaves the download
 * finalized, but it sets fallo, which turns the exit code into 1.
 */
#include "download/DescargarCli.h"

#include <QEventLoop>

#include "checking/Comprobacion.h"
#include "download/ClienteTcp.h"
#include "download/Descarga.h"
#include "download/Informe.h"
#include "ui/Resumen.h"

namespace {

// The window's rebuilds, done on the files alone.
class AnfitrionConsola : public AnfitrionDescarga {
public:
    AnfitrionConsola(AppState& state, Services services, QTextStream& err)
        : state_(state), services_(services), err_(err), comprobacion_(state) {}

    // Multiple bets are checked only when the simple pass succeeded and found a multiple bet. Any
    // failure is written to err at once.
    void compruebasencillas(int n) override {
        Controles controles;
        Parpadeo parpadeo;
        Listado sencillas(Listado::Vista::Sencillas);
        bool ok = comprobacion_.compruebasencillas(n, controles, parpadeo, sencillas);
        if (ok && comprobacion_.multipleEncontrada()) {
            Listado multiples(Listado::Vista::Multiples);
            ok = comprobacion_.compruebamultiples(n, controles, parpadeo, multiples);
        }
        if (!ok) {
            fallo = true;
            err_ << comprobacion_.error() << '\n';
            err_.flush();
        }
    }
    // services_.clock is used without a check, so the caller must supply a clock.
    void resumen() override { ::resumen(state_, services_.clock->today()); }

    bool fallo = false;

private:
    AppState& state_;
    Services services_;
    QTextStream& err_;
    Comprobacion comprobacion_;
};

// The document is not shown without a window: its file is named instead.
class VisorConsola : public VisorDocumento {
public:
    bool muestraDocumento(const QString& ruta) override {
        documento = ruta;
        return true;
    }
    void ocultaDocumento() override { documento.clear(); }
    QString documento;
};

}  // namespace

int ejecutaDescargar(AppState& state, Services services, const Servidor& servidor, QTextStream& out,
                     QTextStream& err) {
    // Stops before any connection when the bets file is not open or the draws file cannot be
    // written, since the new draws could not be stored.
    if (!state.apuestas.isOpen() || !state.numeros.isWritable()) {
        err << QStringLiteral("No se puede escribir en los ficheros de datos de %1.")
                   .arg(state.ruta.isEmpty() ? QStringLiteral("la carpeta de datos") : state.ruta)
            << '\n';
        err.flush();
        return 1;
    }
    ::resumen(state, services.clock->today());

    AnfitrionConsola anfitrion(state, services, err);
    ClienteQTcp cliente;
    Informe informe(state, services);
    informe.setServidor(servidor);
    VisorConsola visor;
    informe.setVisor(&visor);
    Descarga descarga(state, services, &cliente, &informe, &anfitrion);
    descarga.setServidor(servidor);

    QString ultimo;
    // Prints each non-empty Label6 text once per change. ultimo also records empty texts, so a
    // status that comes back after being cleared is printed again.
    QObject::connect(&descarga, &Descarga::label6Cambiado, [&](const QString& texto) {
        if (!texto.isEmpty() && texto != ultimo) {
            out << texto << '\n';
            out.flush();
        }
        ultimo = texto;
    });
    bool finalizada = false;
    QEventLoop loop;
    QObject::connect(&descarga, &Descarga::terminada, &loop, [&](bool ok) {
        finalizada = ok;
        loop.quit();
    });
    // A message box that ended the download before the loop ran.
    bool yaTerminada = false;
    QObject::connect(&descarga, &Descarga::terminada, [&] { yaTerminada = true; });
    descarga.empieza();
    if (!yaTerminada) {
        loop.exec();
    }

    if (finalizada) {
        if (!descarga.label19().isEmpty()) {
            out << descarga.label19() << '\n';
        }
        out << informe.label8() << '\n';
        // One line per prize category, 0 to 12, each caption followed by the amount that Informe
        // read.
        for (int i = 0; i < 13; ++i) {
            out << Informe::categoria(i) << informe.label10(i) << '\n';
        }
        const QString aviso = informe.text1().trimmed();
        // When the document was opened, only its path is printed; otherwise the notice text is
        // printed, with its CR LF line ends turned into LF.
        if (informe.documentoVisible()) {
            out << QStringLiteral("Documento: %1").arg(visor.documento) << '\n';
        } else if (!aviso.isEmpty()) {
            out << QString(aviso).replace(QStringLiteral("\r\n"), QStringLiteral("\n")) << '\n';
        }
    }
    out.flush();
    if (out.status() != QTextStream::Ok) {
        err << "No se puede escribir la salida.\n";
        err.flush();
        return 1;
    }
    // Success requires both a finalized download and no failed check.
    return finalizada && !anfitrion.fallo ? 0 : 1;
}
