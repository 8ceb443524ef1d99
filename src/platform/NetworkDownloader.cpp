/*
 * Fetches a URL with one QNetworkAccessManager and stores the body in a file. start() sends the
 * request and arms two guards, a size watch and a whole-download timer; each aborts the reply and
 * marks it with a property. finish() reads those marks before Qt's own error, then the HTTP
 * status, and only then writes the file. download() waits in a local event loop, while
 * downloadAsync() runs finish() from the reply's finished signal.
 */
#include "platform/NetworkDownloader.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTimer>

namespace {

// Reads what has arrived; aborts the reply once the answer is larger than `max`.
void vigila(QNetworkReply* reply, qint64 max) {
    // The reply is the connection's context, so the lambda goes with it. With the default 8 MiB
    // cap, a progress report of 8388609 bytes marks "demasiado" and aborts.
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                     [reply, max](qint64 received, qint64) {
                         if (received > max) {
                             reply->setProperty("demasiado", true);
                             reply->abort();
                         }
                     });
}

}  // namespace

NetworkFileDownloader::NetworkFileDownloader(int timeoutMs, qint64 maxBytes)
    : manager_(new QNetworkAccessManager), timeoutMs_(timeoutMs), maxBytes_(maxBytes) {}

NetworkFileDownloader::~NetworkFileDownloader() {
    delete manager_;
}

QNetworkReply* NetworkFileDownloader::start(const QUrl& url) {
    QNetworkRequest request(url);
    // Always the file as it is now on the server, never a stored copy.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    // This bounds each stall in the transfer; the single shot below bounds the whole.
    request.setTransferTimeout(timeoutMs_);
    QNetworkReply* reply = manager_->get(request);
    vigila(reply, maxBytes_);
    // The whole download, not only each pause, has its limit.
    QTimer::singleShot(timeoutMs_, reply, [reply] {
        reply->setProperty("agotado", true);
        reply->abort();
    });
    return reply;
}

bool NetworkFileDownloader::finish(QNetworkReply* reply, const QString& path, QString* error) {
    auto falla = [&](const QString& why) {
        if (error) {
            *error = QStringLiteral("No se ha podido descargar %1: %2")
                         .arg(reply->url().toString(), why);
        }
        return false;
    };
    // An abort also leaves an error on the reply, so the marks are read first to give the real
    // reason.
    if (reply->property("agotado").toBool()) {
        return falla(QStringLiteral("el servidor tarda demasiado"));
    }
    if (reply->property("demasiado").toBool()) {
        return falla(QStringLiteral("el fichero es demasiado grande"));
    }
    if (reply->error() != QNetworkReply::NoError) {
        return falla(reply->errorString());
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Status 0 means the reply carried no HTTP status and passes; a 404 gives "respuesta 404".
    if (status != 0 && (status < 200 || status > 299)) {
        return falla(QStringLiteral("respuesta %1").arg(status));
    }
    const QByteArray body = reply->readAll();
    // QSaveFile replaces the file only on commit(), so a failed write leaves the old one in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(body) != body.size() || !file.commit()) {
        if (error) {
            *error = QStringLiteral("No se puede escribir %1: %2").arg(path, file.errorString());
        }
        return false;
    }
    return true;
}

bool NetworkFileDownloader::download(const QUrl& url, const QString& path, QString* error) {
    QNetworkReply* reply = start(url);
    // A reply that has already finished skips the loop, which would otherwise wait for a signal
    // that had already been sent.
    if (!reply->isFinished()) {
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (!reply->isFinished()) {
        // The program is ending: leave the file as it was.
        reply->abort();
        reply->deleteLater();
        if (error) {
            *error = QStringLiteral("Descarga interrumpida.");
        }
        return false;
    }
    const bool ok = finish(reply, path, error);
    reply->deleteLater();
    return ok;
}

void NetworkFileDownloader::downloadAsync(const QUrl& url, const QString& path, QObject* context,
                                          std::function<void(bool)> done) {
    QNetworkReply* reply = start(url);
    // A null context always gets its callback; a non-null one that has been destroyed by then is
    // detected through the guard and gets none.
    const QPointer<QObject> guard(context);
    const bool conContexto = context != nullptr;
    QObject::connect(reply, &QNetworkReply::finished, reply,
                     [this, reply, path, guard, conContexto, done] {
                         // No error pointer: this path reports only success or failure.
                         const bool ok = finish(reply, path, nullptr);
                         reply->deleteLater();
                         if (done && (!conContexto || guard)) {
                             done(ok);
                         }
                     });
}
