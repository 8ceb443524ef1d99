/*
 * Draws the program's icons and backgrounds with QPainter, entirely in code. The four colour
 * helpers feed every picture. iconoDibujado renders a drawing callback at one and at two times its
 * unit size. The shortcut icons build on it through the ticket and sheet templates, and each
 * template finishes with the shared corner badge. The four background painters each save the
 * painter first and restore it at the end, so the caller's pen, brush, font and hints come back
 * unchanged.
 */
#include "ui/gui/Dibujos.h"

#include <cmath>
#include <functional>

#include <QLinearGradient>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>
#include "ui/Figuras.h"
#include "ui/gui/Logos.h"

namespace dibujos {

QColor azul() {
    return QColor(22, 52, 140);
}
QColor amarillo() {
    return QColor(255, 204, 0);
}
QColor rosa() {
    return QColor(214, 62, 96);
}
QColor tinta() {
    return QColor(16, 32, 110);
}

// Passes the centre and half the shorter side to figuras::estrella, so the star fits a non-square
// rect: an 18 × 10 rect gives 5.
QPainterPath estrella(const QRectF& r) {
    return figuras::estrella(r.center(), std::min(r.width(), r.height()) / 2.0);
}

QIcon iconoDibujado(int unidades, const std::function<void(QPainter&)>& dibuja) {
    QIcon icono;
    // Two pixmaps go into the icon, for example 24 and 48 pixels when unidades is 24; QIcon picks
    // between them by the size it is asked for.
    for (int lado : {unidades, 2 * unidades}) {
        QPixmap pm(lado, lado);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        // The scale lets the callback draw in units whatever the pixel size. At lado 48 and
        // unidades 24 the factor is 2, so a point at 11.5 lands on pixel 23.
        p.scale(lado / double(unidades), lado / double(unidades));
        dibuja(p);
        // The painter must finish before its pixmap is copied into the icon.
        p.end();
        icono.addPixmap(pm);
    }
    return icono;
}

namespace {

// The round badge in the lower right corner of a 24-unit icon: a red cross or a green plus.
void pintaInsignia(QPainter& p, const QColor& color, bool mas) {
    // The disc spans 11.5 to 23 on both axes, which is the lower right quarter of the 24-unit
    // square, drawn over whatever the template painted there.
    const QRectF disco(11.5, 11.5, 11.5, 11.5);
    p.setPen(QPen(Qt::white, 1.2));
    p.setBrush(color);
    p.drawEllipse(disco);
    p.setPen(QPen(Qt::white, 1.9, Qt::SolidLine, Qt::RoundCap));
    const QPointF c = disco.center();
    // The plus has arms of 3 units along the axes; the cross uses 2.4 on each axis, so its
    // diagonal arms are about as long.
    if (mas) {
        p.drawLine(QPointF(c.x() - 3, c.y()), QPointF(c.x() + 3, c.y()));
        p.drawLine(QPointF(c.x(), c.y() - 3), QPointF(c.x(), c.y() + 3));
    } else {
        p.drawLine(QPointF(c.x() - 2.4, c.y() - 2.4), QPointF(c.x() + 2.4, c.y() + 2.4));
        p.drawLine(QPointF(c.x() + 2.4, c.y() - 2.4), QPointF(c.x() - 2.4, c.y() + 2.4));
    }
}

// A small ticket with a round badge, the base of both shortcut icons.
QIcon iconoBoleto(const QColor& insignia, bool mas) {
    return iconoDibujado(24, [&](QPainter& p) {
        const QRectF boleto(2.5, 1.5, 14, 19);
        p.setPen(QPen(azul(), 1.2));
        p.setBrush(QColor(255, 253, 244));
        p.drawRoundedRect(boleto, 2, 2);
        p.setPen(QPen(rosa(), 0.8));
        p.setBrush(Qt::NoBrush);
        // A grid of 4 rows by 3 columns of printed boxes, 4 units apart, starting at (4.7, 4).
        for (int fila = 0; fila < 4; ++fila) {
            for (int col = 0; col < 3; ++col) {
                p.drawRect(QRectF(4.7 + col * 4, 4 + fila * 4, 2.6, 2.8));
            }
        }
        p.setPen(QPen(tinta(), 1.3, Qt::SolidLine, Qt::RoundCap));
        // The two strokes cross over the middle box of the second row (x 8.7 to 11.3, y 8 to
        // 10.8), which reads as a marked box.
        p.drawLine(QPointF(8.4, 8), QPointF(11.6, 11.4));
        p.drawLine(QPointF(11.6, 8), QPointF(8.4, 11.4));
        pintaInsignia(p, insignia, mas);
    });
}

// A sheet of results, rows of balls ending in a star, with a round badge: the base of the
// icons of the draw archive.
QIcon iconoHoja(const QColor& insignia, bool mas) {
    return iconoDibujado(24, [&](QPainter& p) {
        p.setPen(QPen(azul(), 1.2));
        p.setBrush(QColor(255, 253, 244));
        p.drawRoundedRect(QRectF(1.5, 2.5, 18, 16), 2, 2);
        // Three rows 4.2 units apart (y 6.5, 10.7, 14.9), each with three balls 3.6 apart and then
        // a star at x 16.
        for (int fila = 0; fila < 3; ++fila) {
            const double y = 6.5 + fila * 4.2;
            p.setPen(Qt::NoPen);
            p.setBrush(azul());
            for (int col = 0; col < 3; ++col) {
                p.drawEllipse(QPointF(4.8 + col * 3.6, y), 1.45, 1.45);
            }
            p.setPen(QPen(QColor(150, 110, 0), 0.5));
            p.setBrush(amarillo());
            p.drawPath(figuras::estrella(QPointF(16, y), 1.9));
        }
        pintaInsignia(p, insignia, mas);
    });
}

}  // namespace

// A red badge with a cross means removal and a green badge with a plus means addition; the same
// pair of colours is used for both templates.
QIcon iconoBorrarSorteos() {
    return iconoHoja(QColor(200, 40, 40), false);
}
QIcon iconoAnadirSorteos() {
    return iconoHoja(QColor(20, 150, 60), true);
}

QIcon iconoEliminar() {
    return iconoBoleto(QColor(200, 40, 40), false);
}
QIcon iconoCrear() {
    return iconoBoleto(QColor(20, 150, 60), true);
}

QIcon iconoDado() {
    return iconoDibujado(16, [](QPainter& p) {
        p.setPen(QPen(QColor(120, 20, 30), 1));
        p.setBrush(QColor(220, 40, 50));
        p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 3, 3);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        // Five pips, laid out like the five face of a die.
        const QPointF puntos[] = {{4.8, 4.8}, {8, 8}, {11.2, 11.2}, {11.2, 4.8}, {4.8, 11.2}};
        for (const QPointF& c : puntos) {
            p.drawEllipse(c, 1.4, 1.4);
        }
    });
}

void pintaMarca(QPainter& p, const QRectF& casilla) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The stroke grows with the box but never drops below 1.6: a 14-wide box gives about 2.55,
    // while a 6-wide box stays at 1.6.
    const double w = std::max(1.6, casilla.width() / 5.5);
    p.setPen(QPen(tinta(), w, Qt::SolidLine, Qt::RoundCap));
    // Widened by 1 on each side, so the strokes run slightly past the box's left and right edges.
    const QRectF r = casilla.adjusted(-1, 0, 1, 0);
    // Two slightly uneven strokes, as a pen leaves them.
    p.drawLine(QPointF(r.left() + 1, r.top() + 2), QPointF(r.right() - 0.5, r.bottom() - 1.5));
    p.drawLine(QPointF(r.right() - 1, r.top() + 1.5), QPointF(r.left() + 0.5, r.bottom() - 2));
    p.restore();
}

void pintaFondoMenu(QPainter& p, const QRect& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fondo(r.topLeft(), r.bottomRight());
    fondo.setColorAt(0, QColor(28, 66, 168));
    fondo.setColorAt(1, QColor(10, 28, 88));
    p.fillRect(r, fondo);
    // A few faint stars on the blue.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 26));
    // These are fixed pixel positions that do not depend on the size of r.
    const QPointF sitios[] = {{300, 40}, {470, 210}, {330, 228}, {490, 60}, {420, 232}};
    for (const QPointF& s : sitios) {
        p.drawPath(estrella(QRectF(s.x() - 9, s.y() - 9, 18, 18)));
    }
    p.setPen(QPen(amarillo(), 2));
    p.setBrush(Qt::NoBrush);
    // Inset by 1 so the 2-pixel yellow border stays inside r.
    p.drawRect(QRectF(r).adjusted(1, 1, -1, -1));

    // The ticket being marked, under the fourteen "x" of the animation.
    const QRectF boleto(12, 14, 228, 220);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    // The shadow is the same shape, offset 3 right and 4 down, in translucent black.
    p.drawRoundedRect(boleto.translated(3, 4), 6, 6);
    p.setBrush(QColor(255, 252, 240));
    p.setPen(QPen(QColor(200, 190, 160), 1));
    p.drawRoundedRect(boleto, 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(azul());
    p.drawRoundedRect(QRectF(boleto.left(), boleto.top(), boleto.width(), 14), 6, 6);
    // The rounded header rounds all four corners; this rect repaints its lower half so only the
    // top corners stay round.
    p.drawRect(QRectF(boleto.left(), boleto.top() + 7, boleto.width(), 7));
    QFont f(QStringLiteral("Arial"), 7, QFont::Bold);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    p.setFont(f);
    p.setPen(amarillo());
    p.drawText(QRectF(boleto.left(), boleto.top(), boleto.width(), 14), Qt::AlignCenter,
               QStringLiteral("EUROMILLONES"));
    QFont numeros(QStringLiteral("Arial"), 5);
    numeros.setPixelSize(6);
    p.setFont(numeros);
    // Two blocks 110 apart, each with 5 columns by 10 rows. The number is col × 10 + fila + 1, so
    // each block runs from 1 (col 0, fila 0) to 50 (col 4, fila 9).
    for (int bloque = 0; bloque < 2; ++bloque) {
        const double x0 = boleto.left() + 10 + bloque * 110;
        for (int col = 0; col < 5; ++col) {
            for (int fila = 0; fila < 10; ++fila) {
                // Boxes are 14 × 12, placed 19 apart across and 16.5 apart down, starting 24 below
                // the ticket's top.
                const QRectF c(x0 + col * 19, boleto.top() + 24 + fila * 16.5, 14, 12);
                p.setPen(QPen(rosa(), 0.8));
                p.setBrush(Qt::NoBrush);
                p.drawRect(c);
                p.drawText(c, Qt::AlignCenter, QString::number(col * 10 + fila + 1));
            }
        }
    }
    p.restore();
}

void pintaSuerte(QPainter& p, const QRect& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF caja = QRectF(r).adjusted(2, 2, -2, -2);
    QRadialGradient fondo(caja.center(), caja.width() * 0.7);
    fondo.setColorAt(0, QColor(40, 86, 200));
    fondo.setColorAt(1, QColor(14, 36, 110));
    p.setPen(QPen(amarillo(), 3));
    p.setBrush(fondo);
    p.drawRoundedRect(caja, 10, 10);
    // A ring of stars round the wish, as on the lottery's emblem.
    const QPointF c(caja.center().x(), caja.center().y() - 4);
    p.setPen(Qt::NoPen);
    p.setBrush(amarillo());
    // Twelve stars every 30 degrees on an ellipse with radii 98 and 50 around c, which sits 4
    // above the box centre. At i = 3 (a = π/2) the star lands at (c.x, c.y + 50).
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        const QPointF s(c.x() + 98 * std::cos(a), c.y() + 50 * std::sin(a));
        p.drawPath(estrella(QRectF(s.x() - 7, s.y() - 7, 14, 14)));
    }
    QFont f(QStringLiteral("Comic Sans MS"), 22, QFont::Bold);
    p.setFont(f);
    p.setPen(Qt::white);
    // The wish is centred in a 34-high band starting 24 above c; the lottery line sits in an
    // 18-high band starting 10 below c.
    p.drawText(QRectF(caja.left(), c.y() - 24, caja.width(), 34), Qt::AlignCenter,
               QStringLiteral("¡Suerte!"));
    QFont g(QStringLiteral("Arial"), 8, QFont::Bold);
    p.setFont(g);
    p.setPen(amarillo());
    p.drawText(QRectF(caja.left(), c.y() + 10, caja.width(), 18), Qt::AlignCenter,
               QStringLiteral("E U R O M I L L O N E S"));
    p.restore();
}

void pintaFondoEditor(QPainter& p, const QRect& r, int altoCabecera) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gris(r.topLeft(), r.bottomLeft());
    gris.setColorAt(0, QColor(222, 225, 231));
    gris.setColorAt(1, QColor(190, 195, 205));
    p.fillRect(r, gris);
    // The header gradient covers only the first altoCabecera pixels. The 3-pixel yellow rule is
    // drawn right under it, and the grey gradient shows below.
    QLinearGradient cabecera(r.topLeft(), QPoint(r.left(), r.top() + altoCabecera));
    cabecera.setColorAt(0, QColor(30, 70, 172));
    cabecera.setColorAt(1, QColor(14, 38, 110));
    p.fillRect(QRect(r.left(), r.top(), r.width(), altoCabecera), cabecera);
    p.fillRect(QRect(r.left(), r.top() + altoCabecera, r.width(), 3), amarillo());
    // A large faint star in the free corner.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 70));
    // The 170-wide star starts 150 in from the right and bottom, so it reaches 20 beyond both
    // edges of r.
    p.drawPath(estrella(QRectF(r.right() - 150, r.bottom() - 150, 170, 170)));
    p.restore();
}

}  // namespace dibujos
