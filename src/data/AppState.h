#pragma once

#include <QString>

#include "data/RecordFile.h"
#include "data/Registros.h"

using DrawFile = TypedRecordFile<Sorteo>;
using PenaFile = TypedRecordFile<Pena>;

// The program-wide state every window shares: the data folder, the two open data files and
// the counters kept beside them.
class AppState {
public:
    // The data folder, ending in "/".
    QString ruta;

    PenaFile apuestas;  // apuestas.dat
    DrawFile numeros;   // numeros.dat

    // Number of stored draws plus one: the record at which the next draw is appended.
    qint16 nuevosorteo = 1;
    // The main window's draw buffer: after a scan, the newest draw or the zero record.
    Sorteo sorteoactual;

    // Start-up: `ruta` := folder (with "/"), removes a stale apuestas.tmp, opens both files
    // (creating missing ones). Returns false when either file could not be opened.
    bool abre(const QString& folder);
    void cierra();

    QString rutaDe(const QString& fileName) const { return ruta + fileName; }

    // Rescans the archive: sets nuevosorteo and sorteoactual.
    void escanea();

    // Number of whole draws and peñas in the files.
    int numeroSorteos() const { return static_cast<int>(numeros.count()); }
    int numeroPenas() const { return static_cast<int>(apuestas.count()); }

    // What the user must know about a data folder that cannot be used fully: a file that
    // cannot be opened or written, or records past the limit that are left aside. Empty when
    // both files are open for writing and wholly used.
    QString avisoCarpeta() const;
};

// The folder given to ruta: `folder` itself, ending in "/" ("/" for the root).
QString rutaDeCarpeta(const QString& folder);
