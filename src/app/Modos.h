#pragma once

#include "app/Opciones.h"

struct Servidor;

// The modes that run without a window, on the core alone. Each returns the exit status: 0 on
// success, 1 when the work failed (the reason on standard error), 2 for unusable options.
int modoComprobar(const Opciones& o, int argc, char** argv);
int modoCsv(const Opciones& o, int argc, char** argv);
int modoImprimirPdf(const Opciones& o, int argc, char** argv);
int modoDescargar(const Opciones& o, const Servidor& servidor, int argc, char** argv);
