#pragma once

#include <QString>

// The operating-system line of the about box.

// The system's version text. On Windows it is the platform identifier, the major and the minor
// version joined by "." ("2.6.1"). Elsewhere there is no such query, and the text is the
// system's own name as it describes itself ("Debian GNU/Linux 12 (bookworm)"), which contains
// letters and so never matches a Windows version text.
QString NativeGetVersion();

// The product name of a Windows version text ("2.6.1" -> "Windows 7"); any other text,
// unchanged.
QString VersionToName(const QString& version);

// "S.O: " followed by the name of the system the program runs on.
QString lineaSistema();
