#pragma once

#include <QColor>

#include "printing/Boletos.h"

class QPagedPaintDevice;
class QPainter;

namespace impresion {

// The pale red of the boxes printed on official forms, used for the boxes of plain paper.
QColor colorCasillas();

// Draws page `pagina` with `p`, whose device has `dpiX` x `dpiY` dots per inch; millimetres
// count from the device's origin (a printer's printable area).
void pintaPagina(QPainter& p, const Pagina& pagina, double dpiX, double dpiY);

// Draws every page of `maqueta` on `device`, starting a new sheet between pages. Returns false
// when painting could not start on the device or a new sheet failed.
bool pintaMaqueta(QPagedPaintDevice& device, const Maqueta& maqueta);

}  // namespace impresion
