#pragma once

#include <QUrl>

#include "platform/Platform.h"

// The maker's web site and support address, as the links of the windows hand them out.
QUrl urlWebPrograma();
QUrl urlCorreoSoporte();  // mailto:

// Hands `url` to the desktop's default handler. When nothing opens it, the user is told,
// with the address, so it can still be used by hand.
bool abreEnlace(const Services& services, const QUrl& url);
