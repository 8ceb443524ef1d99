/*
 * Builds the web and support-mail URLs from the direcciones constants and opens links through the
 * desktop service, showing the address when none opens.
 */
#include "ui/Enlaces.h"

#include "platform/Direcciones.h"

QUrl urlWebPrograma() {
    return QUrl(QLatin1String(direcciones::kWebPrograma));
}

QUrl urlCorreoSoporte() {
    return QUrl(QStringLiteral("mailto:%1").arg(QLatin1String(direcciones::kCorreoSoporte)));
}

bool abreEnlace(const Services& services, const QUrl& url) {
    // A missing desktop service counts as a failure to open.
    if (services.desktop && services.desktop->open(url)) {
        return true;
    }
    if (services.messages) {
        const QString texto =
            url.scheme() == QLatin1String("mailto")
                ? QStringLiteral("No se ha podido abrir el programa de correo. Escriba a %1.")
                      .arg(url.path())
                : QStringLiteral("No se ha podido abrir el navegador. La dirección es %1")
                      .arg(url.toString());
        services.messages->show(texto, QString(), MessageIcon::Warning);
    }
    return false;
}
