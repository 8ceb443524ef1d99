#pragma once

#include <QPainterPath>
#include <QPointF>

// Shapes shared by the windows' artwork and by the printed tickets.
namespace figuras {

// A five-pointed star, point up, of outer radius `radio`.
QPainterPath estrella(QPointF centro, double radio);

}  // namespace figuras
