/*
 * Builds the prize report of the newest draw from the second answer saved in www2.txt.
 * leeDatosInforme walks the page with a cursor to take 13 prize amounts and a document link.
 * leeinforme turns them into the heading and amounts, rejects unusable links, and then optionally
 * downloads the document to tov.pdf. verinforme accepts the file only if it starts with "%PDF",
 * and then hands it to the viewer or falls back to a text notice. text1_ and the flags change
 * before cambiado() is emitted so listeners read the new state.
 */
#include "download/Informe.h"

#include <QFile>

#include "data/Fechas.h"
#include "download/Pagina.h"
#include "platform/Direcciones.h"

namespace {

// Far more than a saved answer can hold.
constexpr qint64 kMaxPagina = 16 * 1024 * 1024;

// An unopened file gives an empty array, and reading stops at max bytes, so a larger file is cut
// off.
QByteArray leeFichero(const QString& ruta, qint64 max) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) {
        return {};
    }
    return f.read(max);
}

}  // namespace

DatosInforme leeDatosInforme(const QByteArray& bytes) {
    Pagina pg(bytes);
    // A search that runs past the page leaves the text it was to give unchanged.
    QByteArray t, c;
    // Each search advances the cursor in order, so the fields must be searched in the order the
    // page lists them.
    auto asigna = [](QByteArray& v, std::optional<QByteArray> r) {
        if (r) {
            v = std::move(*r);
        }
    };
    DatosInforme d;
    pg.ir(1);
    asigna(t, pg.busca2(">Acertantes", "/"));
    for (QByteArray& importe : d.importes) {
        asigna(t, pg.busca2("<td>", "<"));
        asigna(t, pg.busca2("<td>", "&"));
        asigna(c, pg.busca2("<td>", "<"));
        // The amount comes from the second search in the row. If that search fails, t keeps the
        // previous text, and the row repeats the earlier amount.
        importe = pagina::raros(t);
    }
    asigna(t, pg.busca2("DOCUMENTOS", "A"));
    asigna(t, pg.busca2("href", "\""));
    asigna(c, pg.busca2("\"", "\""));
    // c ends as the last quoted text after the documents section's href. If every search failed,
    // it can still hold the last row's third cell.
    d.enlace = c;
    return d;
}

QByteArray enlaceSeguro(const QByteArray& enlace) {
    // Anything that does not start with '/' or that pagina::rutaSegura rejects becomes empty,
    // which leeinforme treats as no link.
    return enlace.startsWith('/') && pagina::rutaSegura(enlace) ? enlace : QByteArray();
}

Informe::Informe(AppState& state, Services services, QObject* parent)
    : QObject(parent), state_(state), services_(services), servidor_(servidorOperador()) {
    // Every amount reads "0" until a report has been read.
    label10_.fill(QStringLiteral("0"));
}

QString Informe::rutaDocumento() const {
    return state_.rutaDe(QStringLiteral("tov.pdf"));
}

QString Informe::categoria(int i) {
    static const char* const kCaptions[13] = {
        "- 1ª Categoría (5 aciertos + 2 estrellas): ",
        "- 2ª Categoría (5 aciertos + 1 estrella): ",
        "- 3ª Categoría (5 aciertos + 0 estrellas): ",
        "- 4ª Categoría (4 aciertos + 2 estrellas): ",
        "- 5ª Categoría (4 aciertos + 1 estrella): ",
        "- 6ª Categoría (4 aciertos + 0 estrellas): ",
        "- 7ª Categoría (3 aciertos + 2 estrellas): ",
        "- 8ª Categoría (3 aciertos + 1 estrella): ",
        "- 9ª Categoría (2 aciertos + 2 estrellas): ",
        "- 10ª Categoría (3 aciertos + 0 estrellas): ",
        "- 11ª Categoría (1 acierto + 2 estrellas): ",
        "- 12ª Categoría (2 aciertos + 1 estrella): ",
        "- 13ª Categoría (2 aciertos + 0 estrella): ",
    };
    // An index outside 0 to 12 gives an empty caption rather than reading past the table.
    return i >= 0 && i < 13 ? QString::fromUtf8(kCaptions[i]) : QString();
}

QString Informe::avisoNoDisponible() {
    return QStringLiteral(
        "\r\nATENCIÓN:\r\nLos datos del sorteo aún no están disponibles. Intente más tarde.");
}

QString Informe::avisoSinLector() {
    return QStringList{
        QString(),
        QStringLiteral("OPCIÓN NO DISPONIBLE"),
        QString(),
        QStringLiteral(
            "Su ordenador no tiene instalado Adobe Reader para la lectura de archivos PDF."),
        QStringLiteral("Si quiere instalarlo y disfrutar de esta opción, vaya a la web %1")
            .arg(QLatin1String(direcciones::kLectorPdf)),
        QStringLiteral("(O haga click AQUÍ para instalarlo)"),
        QString(),
        QStringLiteral("Es totalmente gratuito. Una vez instalado, ejecútelo y acepte el contrato "
                       "de licencia. Después ya podrá utilizar Brindel con esta opción activada."),
    }
        .join(QStringLiteral("\r\n"));
}

void Informe::setText1(const QString& text) {
    text1_ = text;
    emit cambiado();
}

void Informe::leeinforme(int bandera) {
    documentoVisible_ = false;
    if (visor_) {
        visor_->ocultaDocumento();
    }
    urlinforme_.clear();

    // With no draw stored there is no date to head the report with.
    const double fecha = state_.sorteoactual.fecha;
    // A stored day number of 0 means no draw, so the heading carries no date.
    label8_ =
        fecha != 0
            ? QStringLiteral("-Informe del %1").arg(fechas::textoLargo(fechas::fromDia(fecha)))
            : QStringLiteral("Informe");

    const DatosInforme datos =
        leeDatosInforme(leeFichero(state_.rutaDe(QStringLiteral("www2.txt")), kMaxPagina));
    for (int i = 0; i < 13; ++i) {
        label10_[i] = QString::fromLatin1(datos.importes[i]);
    }
    // A link that is not a plain path on the operator's host counts as no link.
    const QByteArray c = enlaceSeguro(datos.enlace);
    // The path is appended straight after the host, which is why it must start with '/'.
    urlinforme_ = QStringLiteral("http://%1%2")
                      .arg(QLatin1String(direcciones::kHostOperadorWww), QString::fromLatin1(c));

    // No link, or a link ending in "1144", is handled as a report not yet published. The notice is
    // shown and the report still counts as seen.
    if (c.isEmpty() || c.endsWith("1144")) {
        text1_ = avisoNoDisponible();
        informevisto_ = true;
        emit cambiado();
        return;
    }
    // Only bandera 0 downloads the document; any other value reuses the tov.pdf already on disk.
    if (bandera == 0) {
        bajainforme(urlinforme_);
    }
    verinforme();
}

void Informe::bajainforme(const QString& url) {
    if (!services_.downloader) {
        return;
    }
    services_.downloader->download(direccionEn(QUrl(url), servidor_), rutaDocumento());
}

void Informe::verinforme() {
    // Four bytes are compared after pagina::mayusculas, so a missing, short or non-PDF file gives
    // the not-available notice.
    const QByteArray cabecera = leeFichero(rutaDocumento(), 4);
    if (urlinforme_.isEmpty() || pagina::mayusculas(cabecera) != "%PDF") {
        text1_ = avisoNoDisponible();
        emit cambiado();
        return;
    }
    informevisto_ = true;
    if (visor_ && visor_->muestraDocumento(rutaDocumento())) {
        documentoVisible_ = true;
    } else {
        documentoVisible_ = false;
        if (visor_) {
            visor_->ocultaDocumento();
        }
        text1_ = avisoSinLector();
        // From here a click on the notice opens the page of the PDF reader through pulsaText1.
        sinlector_ = true;
    }
    emit cambiado();
}

void Informe::pulsaText1() {
    if (sinlector_ && services_.desktop) {
        services_.desktop->open(QUrl(QLatin1String(direcciones::kLectorPdf)));
    }
}
