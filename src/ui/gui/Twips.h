#pragma once

#include <QPoint>
#include <QRect>

// The windows are laid out in twips (1/1440 inch); at 96 DPI a pixel is 15 twips. Qt scales
// these logical pixels with the screen's device pixel ratio.
constexpr int tw(int twips) {
    return (twips + 7) / 15;
}
inline QRect twRect(int left, int top, int width, int height) {
    return QRect(tw(left), tw(top), tw(width), tw(height));
}

// Controls on a tab are placed relative to the whole tab control, its strip of tabs included.
// A page of SSTab1 starts this far inside the control (the main window keeps it so).
inline constexpr QPoint kTabPageOrigin(2, 20);
// A control given in tab-control twips, in the coordinates of the page it lies on.
inline QRect twOnTab(int left, int top, int width, int height) {
    return twRect(left, top, width, height).translated(-kTabPageOrigin);
}
