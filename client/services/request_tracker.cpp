#include "client/services/request_tracker.h"

#include "client/app/log.h"

#include <QNetworkReply>

namespace quorvel {

RequestTracker::RequestTracker(QObject* parent, std::string log_tag)
    : QObject(parent)
    , reply(qobject_cast<QNetworkReply*>(parent))
    , tag(std::move(log_tag)) {
    if (reply == nullptr) {
        return;
    }
    connect(reply, &QNetworkReply::encrypted, this, [this] { advance(State::encrypted); });
    connect(reply, &QNetworkReply::requestSent, this, [this] { advance(State::request_sent); });
    connect(reply, &QNetworkReply::metaDataChanged, this, [this] { advance(State::headers_received); });
    connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        bytes_received = received;
        bytes_total = total;
        if (received > 0) {
            advance(State::response_started);
        }
    });
    connect(reply, &QNetworkReply::finished, this, [this] {
        // A reply that ends in an error has received no complete response.
        if (reply->error() == QNetworkReply::NoError) {
            advance(State::response_received);
        }
    });
}

const char* RequestTracker::state_name(State state) noexcept {
    switch (state) {
    case State::connecting:
        return "connecting";
    case State::encrypted:
        return "encrypted";
    case State::request_sent:
        return "request_sent";
    case State::headers_received:
        return "headers_received";
    case State::response_started:
        return "response_started";
    case State::response_received:
        return "response_received";
    }
    return "unknown";
}

void RequestTracker::advance(State next) {
    // States only move forward: a late signal of an earlier stage changes nothing.
    if (static_cast<int>(next) <= static_cast<int>(current)) {
        return;
    }
    current = next;
    if (logging_enabled()) {
        log_debug("[RequestTracker] " + tag + ": " + state_name(next));
    }
}

void RequestTracker::addProperties(Properties& properties) const {
    const int status =
        reply != nullptr ? reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0;
    properties.emplace_back(QStringLiteral("state"), QString::fromLatin1(state_name(current)));
    properties.emplace_back(QStringLiteral("bytes_received"), QString::number(bytes_received));
    properties.emplace_back(QStringLiteral("bytes_tot"), QString::number(bytes_total));
    properties.emplace_back(QStringLiteral("http_status"), QString::number(status));
    properties.emplace_back(QStringLiteral("error"),
                            QString::number(reply != nullptr ? static_cast<int>(reply->error()) : 0));
    properties.emplace_back(QStringLiteral("error_str"), reply != nullptr ? reply->errorString() : QString());
}

} // namespace quorvel
