/*
 * Decides at start-up whether the news document is due and fetches it into informe.dat without
 * waiting. When the fetch ends, it emits avisar() if the file's length changed and is now over 300
 * bytes. compruebanoticias() is the entry point and bajanoticias() does the fetch. buscando_
 * blocks a second fetch until the download's callback clears it.
 */
#include "download/Noticias.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include "data/Fechas.h"
#include "platform/Direcciones.h"

namespace noticias {

bool tocaBuscar(double fechaUltimoSorteo, const QDate& hoy) {
    // A date of 0 means no draw is stored. Otherwise, a draw on day 45000 makes a fetch due from
    // day 45003 on.
    return fechaUltimoSorteo != 0 && fechaUltimoSorteo + 3 <= fechas::toDia(hoy);
}

bool hayQueAvisar(qint64 largoAntes, qint64 largoDespues) {
    // For example, 280 to 320 bytes announces, 320 to 320 does not, and 250 to 290 does not.
    return largoDespues != largoAntes && largoDespues > 300;
}

bool hayDocumento(qint64 largo) {
    return largo > 10;
}

}  // namespace noticias

Noticias::Noticias(AppState& state, Services services, QObject* parent)
    : QObject(parent), state_(state), services_(services) {}

QString Noticias::rutaFichero() const {
    return state_.rutaDe(QStringLiteral("informe.dat"));
}

void Noticias::compruebanoticias() {
    if (!services_.clock ||
        !noticias::tocaBuscar(state_.sorteoactual.fecha, services_.clock->today())) {
        return;
    }
    QFile f(rutaFichero());
    // An existing file is left as it is; a missing one is created empty before the fetch.
    if (!f.exists() && f.open(QIODevice::WriteOnly)) {
        f.close();
    }
    bajanoticias();
}

void Noticias::bajanoticias() {
    // No fetch without a peña, without a downloader, or while an earlier fetch is still running.
    if (state_.numeroPenas() == 0 || !services_.downloader || buscando_) {
        return;
    }
    // The length before the download is captured by the callback, so avisanoticias() can compare
    // the two.
    const qint64 antes = QFileInfo(rutaFichero()).size();
    buscando_ = true;
    services_.downloader->downloadAsync(QUrl(QLatin1String(direcciones::kNoticias)), rutaFichero(),
                                        this, [this, antes](bool) {
                                            buscando_ = false;
                                            // A failed download leaves the old file, of the old
                                            // length.
                                            avisanoticias(antes, QFileInfo(rutaFichero()).size());
                                        });
}

void Noticias::avisanoticias(qint64 largoAntes, qint64 largoDespues) {
    if (noticias::hayQueAvisar(largoAntes, largoDespues)) {
        emit avisar();
    }
}
