#include "ui/VersionSistema.h"

#include <QOperatingSystemVersion>
#include <QRegularExpression>
#include <QSysInfo>

QString NativeGetVersion() {
#ifdef Q_OS_WIN
    // Platform 2 is the NT family, the only one a current Windows reports.
    const QOperatingSystemVersion v = QOperatingSystemVersion::current();
    return QStringLiteral("2.%1.%2").arg(v.majorVersion()).arg(v.minorVersion());
#else
    const QString nombre = QSysInfo::prettyProductName().trimmed();
    // A name of digits and dots alone could read as a Windows version: never used.
    static const QRegularExpression soloCifras(QStringLiteral("^[0-9. ]*$"));
    if (!soloCifras.match(nombre).hasMatch() && nombre != QLatin1String("Unknown")) {
        return nombre;
    }
    // The kernel's name keeps letters in front of its version: "linux 6.1.0-18-amd64".
    return QSysInfo::kernelType() + QLatin1Char(' ') + QSysInfo::kernelVersion();
#endif
}

QString VersionToName(const QString& version) {
    static const struct {
        const char* version;
        const char* nombre;
    } kTabla[] = {
        {"1.0.0", "Windows 95"},      {"1.1.0", "Windows 98"},     {"1.9.0", "Windows Millenium"},
        {"2.3.0", "Windows NT 3.51"}, {"2.4.0", "Windows NT 4.0"}, {"2.5.0", "Windows 2000"},
        {"2.5.1", "Windows XP"},      {"2.5.3", "Windows 2003"},   {"2.6.0", "Windows Vista"},
        {"2.6.1", "Windows 7"},       {"2.6.2", "Windows 8"},
    };
    for (const auto& fila : kTabla) {
        if (version == QLatin1String(fila.version)) {
            return QLatin1String(fila.nombre);
        }
    }
    return version;
}

QString lineaSistema() {
    return QStringLiteral("S.O: ") + VersionToName(NativeGetVersion());
}
