/*
 * Builds a closed ten-vertex star that alternates the outer radius with 0.42 of it, with vertices
 * 36 degrees apart, starting straight up (-π/2 in Qt's downward y).
 */
#include "ui/Figuras.h"

#include <cmath>

namespace figuras {

QPainterPath estrella(QPointF centro, double radio) {
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double r = (i % 2 == 0) ? radio : radio * 0.42;
        const double a = -M_PI / 2 + i * M_PI / 5;
        const QPointF p(centro.x() + r * std::cos(a), centro.y() + r * std::sin(a));
        if (i == 0) {
            path.moveTo(p);
        } else {
            path.lineTo(p);
        }
    }
    path.closeSubpath();
    return path;
}

}  // namespace figuras
