#pragma once

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QString>

class QNetworkReply;

namespace quorvel {

// The web-service HTTP client. Stands in until its subsystem lands: one GET against the current
// web-service endpoint, without endpoint rotation or retries; the answer arrives through the
// inherited `finished` signal.
class WsNetworkAccessManager : public QNetworkAccessManager {
    Q_OBJECT

public:
    WsNetworkAccessManager(QString log_tag, QObject* parent);

    // `path` is appended to the endpoint's base URL.
    QNetworkReply* get(QNetworkRequest request, const QString& path);

    [[nodiscard]] const QString& logTag() const noexcept { return log_tag; }

private:
    QString log_tag;
};

} // namespace quorvel
