#pragma once

#include <QRect>

// The windows are laid out in twips; at 96 DPI a pixel is 15 twips.
constexpr int tw(int twips) {
    return (twips + 7) / 15;
}
inline QRect twRect(int left, int top, int width, int height) {
    return QRect(tw(left), tw(top), tw(width), tw(height));
}
