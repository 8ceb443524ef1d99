/*
 * Builds the program's web and support addresses from the constants in Direcciones.h and opens
 * links through the desktop service, falling back to a warning that names the address.
 */
#include "platform/OpenLink.h"

#include "platform/Direcciones.h"

QUrl urlWebPrograma() {
    return QUrl(QLatin1String(direcciones::kWebPrograma));
}

QUrl urlCorreoSoporte() {
    return QUrl(QStringLiteral("mailto:%1").arg(QLatin1String(direcciones::kCorreoSoporte)));
}

bool openLink(const Services& services, const QUrl& url) {
    // A null desktop service counts as a failed open and leads to the message.
    if (services.desktop && services.desktop->open(url)) {
        return true;
    }
    QString texto;
    // For a mailto URL, path() is the part after "mailto:", so the message shows the bare address.
    if (url.scheme() == QLatin1String("mailto")) {
        texto = QStringLiteral(
                    "No hay ningún programa de correo que pueda abrir la dirección %1. Puede "
                    "escribir a esa dirección desde el programa de correo que use.")
                    .arg(url.path());
    } else if (url.isLocalFile()) {
        texto = QStringLiteral("No hay ningún programa que pueda abrir el documento %1.")
                    .arg(url.toLocalFile());
    } else {
        texto = QStringLiteral(
                    "No se ha podido abrir la página %1 en el navegador. Puede copiar la "
                    "dirección y abrirla usted mismo.")
                    .arg(url.toString());
    }
    // Without a message service the failure shows only in the false return.
    if (services.messages) {
        services.messages->show(texto, QStringLiteral("No se puede abrir"), MessageIcon::Warning);
    }
    return false;
}
