#pragma once

#include <QIcon>
#include <QPixmap>

// The artwork of ticket printing, drawn in code so it stays sharp at any screen scale.
namespace dibujos {

// The shortcut icon beside "Imprimir": a printer with a marked ticket coming out.
QIcon iconoImprimir();

// How an official form goes into the printer: the form below the printer's input with an
// arrow and "Entrada impresora", and the distances X and Y from its edges to the centre of
// box number 1.
QPixmap instruccionesImpresion(const QSize& size, qreal dpr);

}  // namespace dibujos
