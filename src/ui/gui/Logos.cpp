/*
 * Paints three pictures into transparent, antialiased pixmaps: the operator's download button
 * card, a small envelope and the round program icon. Each function makes a fresh pixmap of the
 * requested size, paints it with its own QPainter and returns it, so the calls share no state and
 * can run in any order. Every measurement comes from the requested size, so the pictures scale
 * with it. The button card and the icon both draw their stars with figuras::estrella.
 */
#include "ui/gui/Logos.h"

#include "ui/Figuras.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace logos {

QPixmap operador(const QSize& size, bool pulsado) {
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The 2 px inset on every side leaves room for the 2 px pen and the shadow, which is offset 2
    // px down-right; for a 100x40 size the card is 96x36 at (2,2).
    const QRectF r = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(2, 2, -2, -2);
    // When pressed, the card moves 1 px down-right and has no shadow, so it looks pushed in.
    const QPointF shift = pulsado ? QPointF(1, 1) : QPointF(0, 0);

    // Shadow, then the card.
    if (!pulsado) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 70));
        p.drawRoundedRect(r.translated(2, 2), 10, 10);
    }
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, pulsado ? QColor(230, 230, 230) : QColor(255, 255, 255));
    g.setColorAt(1, pulsado ? QColor(200, 206, 220) : QColor(226, 234, 250));
    p.setBrush(g);
    p.setPen(QPen(QColor(0, 61, 138), 2));
    p.drawRoundedRect(r.translated(shift), 10, 10);

    // The emblem: a blue disc with the lottery's five-pointed star ring, the operator's
    // letters beside it and what the button does across the foot.
    const QRectF card = r.translated(shift);
    // The disc diameter is 56% of the card height; with a 36 px card, d is 20.16 and the disc sits
    // 6 px from the left edge and 5 px from the top.
    const double d = card.height() * 0.56;
    const QPointF c(card.left() + 6 + d / 2, card.top() + 5 + d / 2);
    QRadialGradient disc(c, d / 2);
    disc.setColorAt(0, QColor(40, 110, 220));
    disc.setColorAt(1, QColor(0, 50, 140));
    p.setPen(Qt::NoPen);
    p.setBrush(disc);
    p.drawEllipse(c, d / 2, d / 2);
    p.setBrush(QColor(255, 210, 0));
    for (int i = 0; i < 5; ++i) {
        // Angles start at -pi/2, which points straight up because y grows downward, and step by 72
        // degrees. Each of the five stars lies 0.3·d from the disc centre and has size 0.11·d.
        const double a = -M_PI / 2 + i * 2 * M_PI / 5;
        p.drawPath(figuras::estrella(
            QPointF(c.x() + d * 0.3 * std::cos(a), c.y() + d * 0.3 * std::sin(a)), d * 0.11));
    }

    // Each text takes the largest size up to its own that fits its place.
    auto ajusta = [&p](const QString& text, const QRectF& box, double points, Qt::Alignment a) {
        QFont f(QStringLiteral("Arial"));
        f.setBold(true);
        // The size drops by 0.25 pt from `points` until the bold Arial text fits the box width. If
        // nothing fits, the last size tried is 5.25 pt: the loop sets 5.25, steps down to 5 and
        // stops without setting 5.
        for (; points > 5; points -= 0.25) {
            f.setPointSizeF(points);
            if (QFontMetricsF(f).horizontalAdvance(text) <= box.width()) {
                break;
            }
        }
        p.setFont(f);
        p.drawText(box, a, text);
    };
    // The letters start 4 px to the right of the disc, end 4 px before the card's right edge and
    // are as tall as the disc.
    const QRectF letras(c.x() + d / 2 + 4, card.top() + 5, card.right() - c.x() - d / 2 - 8, d);
    p.setPen(QColor(0, 61, 138));
    ajusta(QStringLiteral("ONLAE"), letras, 13, Qt::AlignLeft | Qt::AlignVCenter);
    // The foot runs from the bottom of the disc to the bottom of the card, with a 4 px inset on
    // each side.
    const QRectF pie(card.left() + 4, c.y() + d / 2, card.width() - 8,
                     card.bottom() - c.y() - d / 2);
    p.setPen(QColor(200, 20, 20));
    ajusta(QStringLiteral("Bajar sorteos"), pie, 8.25, Qt::AlignCenter);
    return pm;
}

QPixmap sobre(const QSize& size) {
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The envelope is inset 2 px at the sides and 3 px at the top and bottom.
    const QRectF r = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(2, 3, -2, -3);
    p.setPen(QPen(QColor(120, 90, 20), 1.2));
    p.setBrush(QColor(255, 236, 160));
    p.drawRect(r);
    QPainterPath solapa;
    solapa.moveTo(r.topLeft());
    // The flap's point is 1 px below the centre. It is filled and outlined with the envelope's own
    // brush and pen.
    solapa.lineTo(r.center().x(), r.center().y() + 1);
    solapa.lineTo(r.topRight());
    p.drawPath(solapa);
    return pm;
}

QPixmap icono(int side) {
    QPixmap pm(side, side);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(side / 2.0, side / 2.0);
    // The gradient's centre is shifted up-left by 15% of the side, which lights the ball
    // off-centre; its radius is 0.6·side.
    QRadialGradient g(c - QPointF(side * 0.15, side * 0.15), side * 0.6);
    g.setColorAt(0, QColor(80, 150, 255));
    g.setColorAt(1, QColor(0, 40, 130));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    // A radius of 0.47·side leaves a small transparent margin; the star has size 0.3·side.
    p.drawEllipse(c, side * 0.47, side * 0.47);
    p.setBrush(QColor(255, 210, 0));
    p.drawPath(figuras::estrella(c, side * 0.3));
    return pm;
}

}  // namespace logos
