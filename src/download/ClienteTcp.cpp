/*
 * Wraps a QTcpSocket so its connected, readyRead and disconnected signals become the client's
 * three events. The cerrando_ flag is set only while cierra() aborts the socket, so a close we
 * start ourselves is never reported as the peer's close.
 */
#include "download/ClienteTcp.h"

#include <QTcpSocket>

ClienteQTcp::ClienteQTcp(QObject* parent) : ClienteTcp(parent), socket_(new QTcpSocket(this)) {
    connect(socket_, &QTcpSocket::connected, this, [this] {
        if (!cerrando_) {
            emit conectado();
        }
    });
    connect(socket_, &QTcpSocket::readyRead, this, [this] {
        if (!cerrando_) {
            emit datosRecibidos();
        }
    });
    connect(socket_, &QTcpSocket::disconnected, this, [this] {
        if (cerrando_) {
            return;
        }
        // Bytes that came with the peer's close are handed over before the close itself.
        if (socket_->bytesAvailable() > 0) {
            emit datosRecibidos();
        }
        emit cerradoPorElServidor();
    });
}

void ClienteQTcp::conecta(const QString& host, quint16 puerto) {
    cerrando_ = false;
    socket_->connectToHost(host, puerto);
}

void ClienteQTcp::cierra() {
    // abort() can emit disconnected before it returns; with the flag set, that signal is dropped
    // instead of reaching listeners as cerradoPorElServidor.
    cerrando_ = true;
    socket_->abort();
    cerrando_ = false;
}

void ClienteQTcp::envia(const QByteArray& datos) {
    socket_->write(datos);
}

qint64 ClienteQTcp::pendientes() const {
    return socket_->bytesAvailable();
}

QByteArray ClienteQTcp::leeTodo() {
    return socket_->readAll();
}
