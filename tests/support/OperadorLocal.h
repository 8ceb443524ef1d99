#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>

#include "download/Servidor.h"

class QTcpServer;
class QTcpSocket;

// The operator's web server played on 127.0.0.1: it answers the results search page
// ("/es/buscador..."), a draw's page ("/es/euromillones/sorteos/...") and any other path set
// in `otras` (the report documents), each as a plain HTTP answer, and closes. Each answer can
// instead stay silent, come slowly, be cut or be garbage.
class OperadorLocal : public QObject {
    Q_OBJECT
public:
    enum class Modo {
        Normal,        // the whole answer, then the connection is closed
        Silencio,      // reads the request and never answers
        Lento,         // the answer in small pieces, one every `intervaloLentoMs`
        CierraPronto,  // closes as soon as the request is in, without a byte
        Basura,        // bytes that are not HTTP, then closes
    };
    struct Respuesta {
        QByteArray cuerpo;
        int codigo = 200;
        Modo modo = Modo::Normal;
        QByteArray tipo = "text/html; charset=windows-1252";
    };

    explicit OperadorLocal(QObject* parent = nullptr);
    ~OperadorLocal() override;

    // Listens on 127.0.0.1 (port 0: any free one).
    bool escucha(quint16 puerto = 0);
    quint16 puerto() const;
    Servidor servidor() const;

    Respuesta busqueda;
    Respuesta sorteo;
    QHash<QByteArray, Respuesta> otras;  // by exact path
    int intervaloLentoMs = 1500;
    int trozosLentos = 40;

    // Every request received, up to its empty line.
    QList<QByteArray> peticiones;

signals:
    void peticionRecibida(const QByteArray& ruta);

private:
    void atiende(QTcpSocket* socket);
    void responde(QTcpSocket* socket, const QByteArray& ruta);

    QTcpServer* server_;
};
