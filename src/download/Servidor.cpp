/*
 * Turns a server option or the BRINDEL_SERVIDOR variable into a host and port, and rewrites
 * operator addresses to reach that server. servidorElegido() picks the source, leeServidor()
 * parses and checks it, and direccionEn() applies the result to each request address. An address
 * stays as it is when the server equals the operator's default.
 */
#include "download/Servidor.h"

#include <QHostAddress>

#include "platform/Direcciones.h"

Servidor servidorOperador() {
    return Servidor{QString::fromLatin1(direcciones::kHostOperador),
                    static_cast<quint16>(direcciones::kPuertoOperador)};
}

std::optional<Servidor> leeServidor(const QString& texto, QString* error) {
    auto falla = [&] {
        if (error) {
            *error = QStringLiteral("Servidor no válido: «%1». Use HOST o HOST:PUERTO.").arg(texto);
        }
        return std::nullopt;
    };
    QString host = texto.trimmed();
    QString puerto;
    // A bracketed form such as "[::1]:8080" gives host "::1" and port text "8080"; text after "]"
    // must start with ":".
    if (host.startsWith(QLatin1Char('['))) {
        const qsizetype cierre = host.indexOf(QLatin1Char(']'));
        if (cierre < 0) {
            return falla();
        }
        const QString resto = host.mid(cierre + 1);
        host = host.mid(1, cierre - 1);
        if (!resto.isEmpty()) {
            if (!resto.startsWith(QLatin1Char(':'))) {
                return falla();
            }
            puerto = resto.mid(1);
        }
        if (QHostAddress(host).protocol() != QAbstractSocket::IPv6Protocol) {
            return falla();
        }
    } else {
        const qsizetype dos = host.indexOf(QLatin1Char(':'));
        if (dos >= 0) {
            // A second colon means an unbracketed IPv6 address or a malformed entry, and is
            // refused.
            if (host.indexOf(QLatin1Char(':'), dos + 1) >= 0) {
                return falla();
            }
            puerto = host.mid(dos + 1);
            host = host.left(dos);
        }
        // A host name or an IPv4 address, nothing that could add a path or a user.
        for (QChar c : host) {
            if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('.') &&
                c != QLatin1Char('-')) {
                return falla();
            }
        }
    }
    if (host.isEmpty()) {
        return falla();
    }
    // Port 80 unless one was written. "host:" leaves the port text empty but not null, so toUInt
    // fails and the entry is refused.
    Servidor s{host, 80};
    if (!puerto.isNull()) {
        bool ok = false;
        const uint p = puerto.toUInt(&ok);
        if (!ok || p < 1 || p > 65535) {
            return falla();
        }
        s.puerto = static_cast<quint16>(p);
    }
    return s;
}

std::optional<Servidor> servidorElegido(const QString& opcion, QString* error) {
    if (!opcion.isEmpty()) {
        return leeServidor(opcion, error);
    }
    // The variable is read only when no option was given, and its error is prefixed with its name.
    const QString entorno = qEnvironmentVariable("BRINDEL_SERVIDOR");
    if (!entorno.isEmpty()) {
        QString e;
        auto s = leeServidor(entorno, &e);
        if (!s && error) {
            *error = QStringLiteral("BRINDEL_SERVIDOR: %1").arg(e);
        }
        return s;
    }
    return servidorOperador();
}

QUrl direccionEn(const QUrl& direccion, const Servidor& servidor) {
    // Equality compares both host and port, so the operator's host on another port is still
    // rewritten.
    if (servidor == servidorOperador()) {
        return direccion;
    }
    QUrl u = direccion;
    // The scheme is forced to http, while path and query are kept.
    u.setScheme(QStringLiteral("http"));
    u.setHost(servidor.host);
    u.setPort(servidor.puerto);
    return u;
}
