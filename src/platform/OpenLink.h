#pragma once

#include <QUrl>

#include "platform/Platform.h"

// The maker's web site and support address, as the windows' links hand them out.
QUrl urlWebPrograma();
QUrl urlCorreoSoporte();  // mailto:

// Hands a web address, a "mailto:" address or a local document to the desktop. When no program
// takes it, the user is told so in a message that gives the address, to open it by hand.
// Returns whether the desktop opened it.
bool openLink(const Services& services, const QUrl& url);
