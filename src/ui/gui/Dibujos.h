#pragma once

#include <QIcon>
#include <QPainter>
#include <QRect>
#include <functional>

// The artwork of the peña windows, drawn in code so it stays sharp at any screen scale.
namespace dibujos {

// Colours of the ticket and of the windows around it.
QColor azul();      // the lottery's deep blue
QColor amarillo();  // star yellow
QColor rosa();      // the ticket's printed boxes
QColor tinta();     // the pen that marks a box

// Shortcut icons beside "Eliminar peña" and "Crear peña nueva".
QIcon iconoEliminar();
QIcon iconoCrear();
// Shortcut icons beside "Borrar todos los sorteos" and "Añadir todos los sorteos": a sheet
// of drawn balls with a red cross or a green plus.
QIcon iconoBorrarSorteos();
QIcon iconoAnadirSorteos();

// A die, for "Aleatorio".
QIcon iconoDado();

// An icon drawn by `dibuja` on a square of `unidades` × `unidades`, at that size and at twice
// it for dense screens.
QIcon iconoDibujado(int unidades, const std::function<void(QPainter&)>& dibuja);

// A five-pointed star centred in `r`.
QPainterPath estrella(const QRectF& r);

// The pen mark put on a chosen box.
void pintaMarca(QPainter& p, const QRectF& casilla);

// The chooser: its background (a ticket on the lottery's blue) and the picture shown once the
// user starts choosing.
void pintaFondoMenu(QPainter& p, const QRect& r);
void pintaSuerte(QPainter& p, const QRect& r);

// The editor's background.
void pintaFondoEditor(QPainter& p, const QRect& r, int altoCabecera);

}  // namespace dibujos
