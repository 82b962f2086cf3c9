#pragma once

#include <QObject>
#include <QString>

#include <string>
#include <utility>
#include <vector>

class QNetworkReply;

namespace quorvel {

// Follows one network reply through its states and lives as its child, so that a failed
// request can be reported with how far it got.
class RequestTracker : public QObject {
    Q_OBJECT

public:
    enum class State {
        connecting,
        encrypted,
        request_sent,
        headers_received,
        response_started,
        response_received
    };

    using Properties = std::vector<std::pair<QString, QString>>;

    // `parent` is the reply to follow; another parent leaves the tracker in "connecting".
    RequestTracker(QObject* parent, std::string log_tag);

    [[nodiscard]] State state() const noexcept { return current; }
    [[nodiscard]] static const char* state_name(State state) noexcept;

    // Appends "state", "bytes_received", "bytes_tot", "http_status", "error" and "error_str".
    void addProperties(Properties& properties) const;

private:
    void advance(State next);

    QNetworkReply* reply = nullptr;
    std::string tag;
    State current = State::connecting;
    qint64 bytes_received = 0;
    qint64 bytes_total = 0;
};

} // namespace quorvel
