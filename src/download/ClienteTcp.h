#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QTcpSocket;

// The TCP client of a download: connect, send, read what is waiting and close, with three
// events on the user-interface thread. Closing it ourselves raises no event; only the peer's
// close does.
class ClienteTcp : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void conecta(const QString& host, quint16 puerto) = 0;
    // Drops the connection, also when there is none; raises no event.
    virtual void cierra() = 0;
    virtual void envia(const QByteArray& datos) = 0;
    // Bytes waiting to be read.
    virtual qint64 pendientes() const = 0;
    // Takes every waiting byte.
    virtual QByteArray leeTodo() = 0;

signals:
    void conectado();
    void datosRecibidos();
    void cerradoPorElServidor();
};

// The client over a QTcpSocket.
class ClienteQTcp : public ClienteTcp {
    Q_OBJECT
public:
    explicit ClienteQTcp(QObject* parent = nullptr);

    void conecta(const QString& host, quint16 puerto) override;
    void cierra() override;
    void envia(const QByteArray& datos) override;
    qint64 pendientes() const override;
    QByteArray leeTodo() override;

private:
    QTcpSocket* socket_;
    bool cerrando_ = false;
};
