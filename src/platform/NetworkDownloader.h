#pragma once

#include "platform/Platform.h"

class QNetworkAccessManager;
class QNetworkReply;

// Downloads over HTTP with QNetworkAccessManager. Nothing comes from a cache, the wait is
// bounded, the answer is capped in size, and the file is replaced only by a complete answer
// with a success status.
class NetworkFileDownloader : public FileDownloader {
public:
    explicit NetworkFileDownloader(int timeoutMs = 20000, qint64 maxBytes = 8 * 1024 * 1024);
    ~NetworkFileDownloader() override;

    bool download(const QUrl& url, const QString& path, QString* error = nullptr) override;
    void downloadAsync(const QUrl& url, const QString& path, QObject* context,
                       std::function<void(bool)> done) override;

private:
    QNetworkReply* start(const QUrl& url);
    // Called once the reply has ended (or timed out): writes the file when all went well.
    bool finish(QNetworkReply* reply, const QString& path, QString* error);

    QNetworkAccessManager* manager_;
    int timeoutMs_;
    qint64 maxBytes_;
};
