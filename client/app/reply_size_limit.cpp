#include "client/app/reply_size_limit.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QVariant>

namespace quorvel {

namespace {

constexpr const char* too_large_property = "quorvelReplyTooLarge";

} // namespace

void limit_reply_size(QNetworkReply* reply, qint64 limit) {
    const auto cut_off = [reply] {
        if (!reply_was_too_large(reply)) {
            reply->setProperty(too_large_property, true);
            reply->abort();
        }
    };
    reply->setReadBufferSize(limit + 1);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, limit, cut_off] {
        bool known = false;
        const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        if (known && announced > limit) {
            cut_off();
        }
    });
    // Every arrival raises readyRead; progress reports come at most every few milliseconds, so the
    // last one before the buffer fills may never come.
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, limit, cut_off] {
        if (reply->bytesAvailable() > limit) {
            cut_off();
        }
    });
}

bool reply_was_too_large(const QNetworkReply* reply) {
    return reply->property(too_large_property).toBool();
}

} // namespace quorvel
