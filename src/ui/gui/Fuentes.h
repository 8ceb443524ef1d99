#pragma once

// Maps the Windows font names the windows ask for to the metric-compatible free fonts:
// Arial and MS Sans Serif to Liberation Sans, Courier and Courier New to Liberation Mono,
// Comic Sans MS to Comic Neue. Call once after the application object exists.
void instalaSustitucionesDeFuentes();
