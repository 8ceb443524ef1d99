#pragma once

#include <QPainterPath>
#include <QPixmap>
#include <QSize>

// Pictures drawn in code, so the program ships no bitmaps.
namespace logos {

// The download button: the operator's emblem; `pulsado` gives the pressed look.
QPixmap operador(const QSize& size, bool pulsado);
// A small envelope for the contact link.
QPixmap sobre(const QSize& size);
// The program's icon: a EuroMillions ball with a star.
QPixmap icono(int side);

}  // namespace logos
