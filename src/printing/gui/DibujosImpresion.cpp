/*
 * Draws the printing artwork with QPainter: a small printer icon and a pixmap showing how the
 * official form goes into the printer. The pixmap is painted on a fixed 290 by 172 design canvas,
 * scaled to the size asked for and backed by size times dpr device pixels. A private helper draws
 * lines that end in filled arrowheads; the pixmap uses it for the X and Y measurements and for the
 * feed direction.
 */
#include "printing/gui/DibujosImpresion.h"

#include <QPainter>
#include <QPainterPath>

#include "ui/gui/Dibujos.h"

namespace dibujos {

namespace {

// A line with an arrowhead at `b` (and at `a` too when `dosPuntas`).
void flecha(QPainter& p, QPointF a, QPointF b, qreal punta, bool dosPuntas) {
    // The shaft is drawn first, so each head drawn after it covers the shaft's end.
    p.drawLine(a, b);
    // Builds a head with its tip at `hasta`: a line from the tip back towards `desde` is cut to
    // `punta` long and turned 28 degrees each way, and its two far ends close a triangle with the
    // tip.
    auto cabeza = [&p, punta](QPointF desde, QPointF hasta) {
        QLineF l(hasta, desde);
        l.setLength(punta);
        QLineF izq = l;
        izq.setAngle(l.angle() + 28);
        QLineF der = l;
        der.setAngle(l.angle() - 28);
        QPainterPath path(hasta);
        path.lineTo(izq.p2());
        path.lineTo(der.p2());
        path.closeSubpath();
        // save and restore keep the caller's brush: the head is filled in the pen's colour, and
        // later drawing keeps whatever brush was set before.
        p.save();
        p.setBrush(p.pen().color());
        p.drawPath(path);
        p.restore();
    };
    cabeza(a, b);
    if (dosPuntas) {
        // The second head points back at `a`, which makes a dimension arrow with a head at both
        // ends.
        cabeza(b, a);
    }
}

}  // namespace

QIcon iconoImprimir() {
    // All coordinates lie inside the 24-unit square whose size is passed to iconoDibujado.
    return iconoDibujado(24, [](QPainter& p) {
        // The ticket coming out of the top, with a cross in a box.
        p.setPen(QPen(azul(), 1.0));
        p.setBrush(QColor(255, 253, 244));
        p.drawRect(QRectF(6.5, 1.5, 11, 10));
        p.setPen(QPen(rosa(), 0.8));
        p.setBrush(Qt::NoBrush);
        // Three boxes 3.2 apart, starting at x 8; the first spans x 8 to 10.2, and the cross drawn
        // next covers it.
        for (int c = 0; c < 3; ++c) {
            p.drawRect(QRectF(8 + c * 3.2, 3.5, 2.2, 2.6));
        }
        p.setPen(QPen(tinta(), 1.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8, 3.4), QPointF(10.3, 6.2));
        p.drawLine(QPointF(10.3, 3.4), QPointF(8, 6.2));
        // The printer's body and its output slot.
        QLinearGradient g(0, 9, 0, 19);
        g.setColorAt(0, QColor(120, 132, 150));
        g.setColorAt(1, QColor(62, 72, 90));
        p.setPen(QPen(QColor(40, 46, 60), 1.0));
        p.setBrush(g);
        // Drawn after the ticket, so the body hides the ticket from y 9 down and the ticket seems
        // to come out of the top.
        p.drawRoundedRect(QRectF(2, 9, 20, 10), 2, 2);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 253, 244));
        // The sheet at the bottom first, then the dark slot bar over its top edge (y 16.4 to
        // 17.8).
        p.drawRect(QRectF(6, 17, 12, 5));
        p.setBrush(QColor(40, 46, 60));
        p.drawRect(QRectF(5, 16.4, 14, 1.4));
        p.setBrush(QColor(120, 230, 120));
        p.drawEllipse(QRectF(18, 11, 2, 2));
    });
}

QPixmap instruccionesImpresion(const QSize& size, qreal dpr) {
    // Holds size times dpr physical pixels but reports `size` in logical units; for example, 290
    // by 172 at dpr 2 gives a 580 by 344 bitmap.
    QPixmap pm(size * dpr);
    pm.setDevicePixelRatio(dpr);
    // Starts transparent, so the area outside the panel's rounded corners shows the background
    // behind it.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Drawn on a 290 x 172 canvas, scaled to the size asked for.
    p.scale(size.width() / 290.0, size.height() / 172.0);

    p.setPen(QPen(QColor(150, 160, 180), 1));
    p.setBrush(QColor(246, 248, 252));
    // The half-unit offset puts the 1-wide pen on pixel centres, so the border stays sharp.
    p.drawRoundedRect(QRectF(0.5, 0.5, 289, 171), 6, 6);

    // The printer, seen from the front, its input slot facing the form.
    QLinearGradient cuerpo(0, 6, 0, 50);
    cuerpo.setColorAt(0, QColor(150, 160, 176));
    cuerpo.setColorAt(1, QColor(84, 94, 112));
    p.setPen(QPen(QColor(44, 50, 64), 1.2));
    p.setBrush(cuerpo);
    p.drawRoundedRect(QRectF(36, 8, 218, 38), 7, 7);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 34, 44));
    // The input slot spans x 52 to 238, the same span as the form drawn below it.
    p.drawRoundedRect(QRectF(52, 41, 186, 6), 2, 2);
    p.setBrush(QColor(120, 230, 120));
    p.drawEllipse(QRectF(232, 16, 7, 7));
    p.setBrush(QColor(200, 208, 220));
    p.drawRoundedRect(QRectF(50, 15, 60, 8), 2, 2);

    // The official form, top edge first towards the printer.
    const QRectF boleto(52, 82, 186, 82);
    p.setPen(QPen(rosa(), 1.2));
    p.setBrush(QColor(255, 252, 246));
    p.drawRect(boleto);
    p.setPen(QPen(rosa().lighter(140), 0.8));
    p.setBrush(Qt::NoBrush);
    const QPointF origen(boleto.left() + 30, boleto.top() + 22);
    // Five columns 31 apart, each with three sub-columns 8 apart and four rows 12 apart, give 60
    // boxes of 6 by 9. The first box is at origen (82, 104), and the last one ends at (228, 149),
    // inside the form.
    for (int col = 0; col < 5; ++col) {
        for (int sub = 0; sub < 3; ++sub) {
            for (int fila = 0; fila < 4; ++fila) {
                p.drawRect(QRectF(origen.x() + col * 31 + sub * 8, origen.y() + fila * 12, 6, 9));
            }
        }
    }
    // Box number 1, and its centre.
    const QRectF uno(origen.x(), origen.y(), 6, 9);
    p.setPen(QPen(QColor(200, 0, 0), 1.4));
    p.drawRect(uno);
    const QPointF centro = uno.center();
    p.setBrush(QColor(200, 0, 0));
    p.drawEllipse(centro, 1.4, 1.4);

    QFont letra(QStringLiteral("Arial"), 10, QFont::Bold);
    letra.setPixelSize(13);
    p.setFont(letra);
    const QColor medida(22, 52, 140);
    p.setPen(QPen(medida, 1.3));
    p.setBrush(Qt::NoBrush);
    // X runs from the form's left edge (x 52) to 2 units short of the centre, so the arrowhead
    // does not cover the red dot of radius 1.4.
    flecha(p, QPointF(boleto.left(), centro.y()), QPointF(centro.x() - 2, centro.y()), 5, true);
    p.drawText(QRectF(boleto.left() + 4, centro.y() - 18, 20, 16), Qt::AlignCenter,
               QStringLiteral("X"));
    // Y runs from the form's top edge (y 82) down to 2 units above the centre.
    flecha(p, QPointF(centro.x(), boleto.top()), QPointF(centro.x(), centro.y() - 2), 5, true);
    p.drawText(QRectF(centro.x() + 3, boleto.top() + 1, 16, 14), Qt::AlignCenter,
               QStringLiteral("Y"));

    // Which way it goes in.
    const QColor verde(0, 130, 60);
    p.setPen(QPen(verde, 2.2));
    // One-headed arrow from just above the form (y 79) up to y 51, pointing at the slot, which
    // ends at y 47.
    flecha(p, QPointF(196, boleto.top() - 3), QPointF(196, 51), 7, false);
    QFont texto(QStringLiteral("Arial"), 8, QFont::Bold);
    texto.setPixelSize(11);
    p.setFont(texto);
    p.setPen(verde.darker(120));
    p.drawText(QRectF(40, 54, 150, 24), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("Entrada impresora"));
    // Painting is ended before the pixmap is returned by value.
    p.end();
    return pm;
}

}  // namespace dibujos
