#pragma once

#include <QFont>
#include <QString>

// Maps the Windows font names the windows ask for to the metric-compatible free fonts:
// Arial and MS Sans Serif to Liberation Sans, Courier and Courier New to Liberation Mono,
// Comic Sans MS to Comic Neue. Call once after the application object exists.
void instalaSustitucionesDeFuentes();

// A font as the design gives it: family, size in points (fractions such as 14.25 are kept)
// and weight.
QFont makeFont(const QString& family, qreal points, bool bold = false);
