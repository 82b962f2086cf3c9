#include "client/app/reply_size_limit.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QVariant>

namespace quorvel {

namespace {

constexpr const char* too_large_property = "quorvelReplyTooLarge";

// Lives as the reply's child. The reply's signals reach member functions rather than capturing
// lambdas: Qt may free an orphaned connection on its HTTP thread, and a lambda's captures live in
// that connection.
class ReplySizeGuard : public QObject {
public:
    ReplySizeGuard(QNetworkReply* guarded, qint64 bytes) : QObject(guarded), reply(guarded), limit(bytes) {
        reply->setReadBufferSize(limit + 1);
        connect(reply, &QNetworkReply::metaDataChanged, this, &ReplySizeGuard::check_announced);
        // Every arrival raises readyRead; progress reports come at most every few milliseconds,
        // so the last one before the buffer fills may never come.
        connect(reply, &QNetworkReply::readyRead, this, &ReplySizeGuard::check_buffered);
    }

private:
    void check_announced() {
        bool known = false;
        const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        if (known && announced > limit) {
            cut_off();
        }
    }

    void check_buffered() {
        if (reply->bytesAvailable() > limit) {
            cut_off();
        }
    }

    void cut_off() {
        if (!reply_was_too_large(reply)) {
            reply->setProperty(too_large_property, true);
            reply->abort();
        }
    }

    QNetworkReply* reply;
    qint64 limit;
};

} // namespace

void limit_reply_size(QNetworkReply* reply, qint64 limit) {
    new ReplySizeGuard(reply, limit);
}

bool reply_was_too_large(const QNetworkReply* reply) {
    return reply->property(too_large_property).toBool();
}

} // namespace quorvel
