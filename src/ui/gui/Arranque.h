#pragma once

class QApplication;

// Readies the application object: names, the Spanish locale, Qt's own Spanish texts ("Sí",
// "No" on standard buttons and dialogs), the font substitutions and the default font.
// Returns false when Qt's Spanish translation could not be loaded (English buttons then).
bool preparaAplicacion(QApplication& app);
