/*
 * Draws a layout built in millimetres onto any paged Qt device. pintaMaqueta opens one painter on
 * the device and reads its logical resolution once. It calls pintaPagina for each page and asks
 * for a new sheet between pages. pintaPagina scales every element from millimetres to device dots
 * and draws it according to its type.
 */
#include "printing/PintaBoletos.h"

#include "ui/Figuras.h"

#include <cmath>

#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>

namespace impresion {

namespace {

constexpr double kMmPorPulgada = 25.4;
constexpr double kGrosorMarco = 0.3;     // mm
constexpr double kGrosorCasilla = 0.18;  // mm
constexpr double kPuntosEtiqueta = 5;    // the numbers inside the printed boxes

QFont fuente(double puntos, bool negrita) {
    QFont f;
    // "arial" where it exists, else its metric twin.
    f.setFamilies(
        {QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Helvetica")});
    f.setStyleHint(QFont::SansSerif);
    f.setBold(negrita);
    f.setPointSizeF(puntos);
    return f;
}

// The star fits inside the element's rectangle: a 4.6 mm square gives a star of radius 2.3 mm
// about its centre.
QPainterPath estrella(const QRectF& r) {
    return figuras::estrella(r.center(), std::min(r.width(), r.height()) / 2);
}

}  // namespace

QColor colorCasillas() {
    return QColor(240, 120, 140);
}

void pintaPagina(QPainter& p, const Pagina& pagina, double dpiX, double dpiY) {
    // Dots per millimetre: at 1200 dpi kx is about 47.24, so the 0.3 mm frame line is about 14.2
    // dots wide. Line widths use the horizontal scale only.
    const double kx = dpiX / kMmPorPulgada;
    const double ky = dpiY / kMmPorPulgada;
    auto aDispositivo = [kx, ky](const QRectF& r) {
        return QRectF(r.x() * kx, r.y() * ky, r.width() * kx, r.height() * ky);
    };
    const double grosorMarco = kGrosorMarco * kx;
    const double grosorCasilla = kGrosorCasilla * kx;

    // The painter state is saved and restored, so the render hints, pen, brush and font set here
    // do not carry over to the caller.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (const Elemento& e : pagina.elementos) {
        const QRectF r = aDispositivo(e.rect);
        switch (e.tipo) {
            case Elemento::Tipo::Marca:
            case Elemento::Tipo::Texto:
                p.setPen(Qt::black);
                p.setFont(fuente(e.puntos, true));
                // A huge rectangle with no clipping and a single line anchors the text at its
                // top-left corner, which is where the layout places marks and texts.
                p.drawText(QRectF(r.topLeft(), QSizeF(1e6, 1e6)),
                           Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip,
                           e.texto);
                break;
            case Elemento::Tipo::Marco:
                p.setPen(QPen(Qt::black, grosorMarco));
                p.setBrush(Qt::NoBrush);
                p.drawRect(r);
                break;
            case Elemento::Tipo::Relleno:
                p.setPen(Qt::NoPen);
                p.setBrush(Qt::black);
                p.drawRect(r);
                break;
            case Elemento::Tipo::CasillaNumero:
            case Elemento::Tipo::CasillaEstrella: {
                p.setPen(QPen(colorCasillas(), grosorCasilla));
                p.setBrush(Qt::NoBrush);
                if (e.tipo == Elemento::Tipo::CasillaNumero) {
                    p.drawRoundedRect(r, 0.4 * kx, 0.4 * ky);
                } else {
                    p.drawPath(estrella(r));
                }
                p.setFont(fuente(kPuntosEtiqueta, false));
                // The star's number sits a little low, in the body of the star.
                const QRectF caja = e.tipo == Elemento::Tipo::CasillaNumero
                                        ? r
                                        : r.translated(0, r.height() * 0.06);
                p.drawText(caja, Qt::AlignCenter | Qt::TextDontClip, e.texto);
                break;
            }
        }
    }
    p.restore();
}

bool pintaMaqueta(QPagedPaintDevice& device, const Maqueta& maqueta) {
    QPainter p;
    // If the painter cannot start on the device, nothing is drawn and the caller gets false.
    if (!p.begin(&device)) {
        return false;
    }
    const double dpiX = device.logicalDpiX();
    const double dpiY = device.logicalDpiY();
    for (qsizetype i = 0; i < maqueta.size(); ++i) {
        // The device already holds one sheet when painting begins, so a new sheet is requested
        // only before the second and later pages. On failure the painter is ended before
        // returning.
        if (i > 0 && !device.newPage()) {
            p.end();
            return false;
        }
        pintaPagina(p, maqueta[i], dpiX, dpiY);
    }
    // The result of end is returned, so a device that fails to finish counts as a failure.
    return p.end();
}

}  // namespace impresion
