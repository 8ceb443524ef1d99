/*
 * Plays a web server on a local TCP port. Each accepted socket is handed to `atiende`, which
 * gathers bytes until the blank line that ends the request headers. It then records the request in
 * `peticiones`, emits `peticionRecibida` with the path, and calls `responde`. `responde` picks the
 * configured `Respuesta` by path prefix, by exact path in `otras`, or falls back to a 404, and
 * delivers it in that answer's `Modo`. A socket deletes itself once it disconnects.
 */
#include "OperadorLocal.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <memory>

#include "PaginasOperador.h"

OperadorLocal::OperadorLocal(QObject* parent) : QObject(parent), server_(new QTcpServer(this)) {
    connect(server_, &QTcpServer::newConnection, this, [this] {
        // One newConnection signal can stand for several queued sockets, so the loop drains them
        // all; parenting each socket to this object ends its life with the operator if it never
        // disconnects.
        while (QTcpSocket* s = server_->nextPendingConnection()) {
            s->setParent(this);
            atiende(s);
        }
    });
}

OperadorLocal::~OperadorLocal() = default;

bool OperadorLocal::escucha(quint16 puerto) {
    return server_->listen(QHostAddress::LocalHost, puerto);
}

quint16 OperadorLocal::puerto() const {
    return server_->serverPort();
}

Servidor OperadorLocal::servidor() const {
    return Servidor{QStringLiteral("127.0.0.1"), puerto()};
}

void OperadorLocal::atiende(QTcpSocket* socket) {
    // The request buffer lives in a shared_ptr captured by the lambda, so it persists across
    // readyRead calls for as long as the connection exists.
    auto pedido = std::make_shared<QByteArray>();
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket, pedido] {
        // A buffer that already ends in the blank line has been answered; later bytes, such as a
        // body or a second request, are read and dropped so no second answer goes out.
        if (pedido->endsWith("\r\n\r\n")) {
            socket->readAll();  // already answered
            return;
        }
        pedido->append(socket->readAll());
        const qsizetype fin = pedido->indexOf("\r\n\r\n");
        if (fin < 0) {
            return;
        }
        // Cutting at the header end keeps `peticiones` to headers only and makes the check above
        // hold; for "GET /x HTTP/1.1\r\n\r\nabc", fin is 15 and 19 bytes remain.
        pedido->truncate(fin + 4);
        peticiones << *pedido;
        // "GET <path> HTTP/1.1"
        const QList<QByteArray> linea = pedido->left(pedido->indexOf("\r\n")).split(' ');
        // A first line with no space gives an empty path, which falls through to the 404 unless
        // `otras` has an empty key.
        const QByteArray ruta = linea.size() >= 2 ? linea[1] : QByteArray();
        emit peticionRecibida(ruta);
        responde(socket, ruta);
    });
}

void OperadorLocal::responde(QTcpSocket* socket, const QByteArray& ruta) {
    Respuesta r;
    // The prefix routes are tested first, so an `otras` entry under either prefix is never served.
    if (ruta.startsWith("/es/buscador")) {
        r = busqueda;
    } else if (ruta.startsWith("/es/euromillones/sorteos/")) {
        r = sorteo;
    } else if (otras.contains(ruta)) {
        r = otras.value(ruta);
    } else {
        r.codigo = 404;
        r.cuerpo = "<html><body>No encontrado</body></html>";
    }
    const QByteArray todo = paginas::respuestaHttp(r.cuerpo, r.codigo, r.tipo);
    switch (r.modo) {
        case Modo::Normal:
            socket->write(todo);
            socket->disconnectFromHost();
            break;
        // The socket stays open with nothing written; only the client's own timeout ends the
        // exchange.
        case Modo::Silencio: break;
        case Modo::CierraPronto: socket->disconnectFromHost(); break;
        case Modo::Basura: {
            QByteArray basura;
            // A fixed seed run through shift-xor steps gives the same 2048 bytes on every run.
            quint32 x = 0x9E3779B9u;
            for (int i = 0; i < 2048; ++i) {
                x ^= x << 13;
                x ^= x >> 17;
                x ^= x << 5;
                basura.append(static_cast<char>(x & 0xFF));
            }
            socket->write(basura);
            socket->disconnectFromHost();
            break;
        }
        case Modo::Lento: {
            // Both values are clamped to at least 1, and the piece size is rounded up: a 1001-byte
            // answer in 40 pieces makes 26-byte pieces and 39 writes.
            const int trozos = std::max(1, trozosLentos);
            const qsizetype tam = std::max<qsizetype>(1, (todo.size() + trozos - 1) / trozos);
            auto* timer = new QTimer(socket);
            auto enviado = std::make_shared<qsizetype>(0);
            // The QPointer turns a deleted socket into null for the lambda, and the timer,
            // parented to the socket, dies with it.
            QPointer<QTcpSocket> s(socket);
            auto envia = [s, todo, tam, enviado, timer] {
                if (!s || s->state() != QAbstractSocket::ConnectedState) {
                    timer->stop();
                    return;
                }
                // The last piece can be shorter, because mid stops at the end of the answer.
                s->write(todo.mid(*enviado, tam));
                *enviado += tam;
                if (*enviado >= todo.size()) {
                    timer->stop();
                    s->disconnectFromHost();
                }
            };
            connect(timer, &QTimer::timeout, socket, envia);
            // The first piece goes out at once; the timer sends the rest, one per interval.
            envia();
            timer->start(intervaloLentoMs);
            break;
        }
    }
}
