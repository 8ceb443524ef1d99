#pragma once

#include <optional>

#include <QString>
#include <QUrl>

// Where the download connects: the operator's host by default, or another server named on
// the command line (`--servidor HOST[:PORT]`) or in BRINDEL_SERVIDOR, such as a local test
// operator or a mirror. The requests keep naming the operator's hosts whatever the server.
struct Servidor {
    QString host;
    quint16 puerto = 80;

    bool operator==(const Servidor&) const = default;
};

// The operator's host H on port 80.
Servidor servidorOperador();

// Reads "HOST", "HOST:PORT" or "[IPv6]:PORT". Returns nothing, with a Spanish `error`, for
// anything else.
std::optional<Servidor> leeServidor(const QString& texto, QString* error = nullptr);

// The server: `opcion` when given, else the variable BRINDEL_SERVIDOR when set, else the
// operator. Returns nothing, with `error`, when the one given is not valid.
std::optional<Servidor> servidorElegido(const QString& opcion, QString* error = nullptr);

// `direccion` (an address on the operator's web host) as fetched from `servidor`: the same
// path and query on that host and port.
QUrl direccionEn(const QUrl& direccion, const Servidor& servidor);
