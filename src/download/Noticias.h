#pragma once

#include <QDate>
#include <QObject>

#include "data/AppState.h"
#include "platform/Platform.h"

// The maker's news document: fetched into informe.dat at start-up when the archive is a few
// days old, and announced when it has changed.
namespace noticias {

// A fetch is due when a draw is stored and it is 3 days old or older.
bool tocaBuscar(double fechaUltimoSorteo, const QDate& hoy);
// The window opens when the new text's length differs from the old one's and is over 300.
bool hayQueAvisar(qint64 largoAntes, qint64 largoDespues);
// A news file longer than 10 bytes is shown as a document; a shorter one leaves the picture.
bool hayDocumento(qint64 largo);

}  // namespace noticias

class Noticias : public QObject {
    Q_OBJECT
public:
    Noticias(AppState& state, Services services, QObject* parent = nullptr);

    QString rutaFichero() const;

    // The last step of the start-up. The download does not hold the window: avisar() comes
    // when it ends and the news has changed.
    void compruebanoticias();
    // A fetch has started and not ended yet.
    bool buscando() const { return buscando_; }

signals:
    // The news changed: show the news window.
    void avisar();

private:
    void bajanoticias();
    void avisanoticias(qint64 largoAntes, qint64 largoDespues);

    AppState& state_;
    Services services_;
    bool buscando_ = false;
};
