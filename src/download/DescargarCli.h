#pragma once

#include <QTextStream>

#include "data/AppState.h"
#include "download/Servidor.h"
#include "platform/Platform.h"

// `brindel --descargar`: the download the logo starts, without a window. It runs in the
// caller's event loop (a QCoreApplication must exist), checks the peñas against the new draws
// and counts their prizes as the window would, and fetches the report of the newest draw.
// Prints each status line, the draws added and the report on `out`; each message goes through
// `services.messages`. Returns 0 after "TRANSFERENCIA FINALIZADA", 1 otherwise (with the
// reason already shown).
int ejecutaDescargar(AppState& state, Services services, const Servidor& servidor, QTextStream& out,
                     QTextStream& err);
