#pragma once

#include "client/app/step_timer.h"

#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QSet>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <unordered_map>

class QNetworkReply;

namespace quorvel {

class WsNetworkAccessManager;

// What a user-messages receiver runs on; a test gives its own clock and timers.
struct UserMessagesOptions {
    // Milliseconds since the Unix epoch; the system clock when empty.
    std::function<qint64()> now_ms;
    // The poll, expiry and shown-batch timers.
    StepTimerFactory make_timer = make_qt_step_timer;
};

// The service's in-app messages for the logged-in user: fetched from the web API when the main
// screen shows and every five minutes after each answer, tracked as new, changed, withdrawn or
// expired, and announced through the three signals. Every valid message received is
// acknowledged to the event service, and the ones the views showed are reported there in
// batches. The ids the user closed are kept in the setting "seen_user_message_ids" and never
// announced again. Lives while a user is logged in. GUI thread.
class UserMessagesReceiver : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds poll_interval{300000};
    static constexpr std::chrono::milliseconds shown_batch_delay{10000};
    // A timer cannot wait this long or longer: such a message goes only by a later fetch.
    static constexpr qint64 longest_expiry_ms = 2147483648;

    static constexpr const char* messages_path = "/v1/user/messages/";
    static constexpr const char* received_path = "/event.v1.EventService/UserMessagesReceived";
    static constexpr const char* shown_path = "/event.v1.EventService/UserMessagesShown";
    static constexpr const char* account_header = "X-Account-Token";

    using Options = UserMessagesOptions;

    explicit UserMessagesReceiver(QObject* parent, Options options = {});
    ~UserMessagesReceiver() override;

    UserMessagesReceiver(const UserMessagesReceiver&) = delete;
    UserMessagesReceiver& operator=(const UserMessagesReceiver&) = delete;

    // The views showed the message; reported with others within 10 s. Unknown ids are ignored.
    void notifyShown(qint64 msg_id);
    // The user closed the message: it is never announced again.
    void dontShowAnymore(qint64 msg_id);

    // Asks for the list now; the answer restarts the five-minute wait. Nothing without an account.
    void fetchMessages();
    // Takes one answer of the service: the known messages become those it lists.
    void parseReply(const QByteArray& body);

    // "pt_BR" -> "pt-BR".
    [[nodiscard]] static QString languageTag(const QString& locale);

signals:
    void messageAdded(qlonglong msg_id, const QJsonObject& msg);
    void messageUpdated(qlonglong msg_id, const QJsonObject& msg);
    void messageRemoved(qlonglong msg_id);

private:
    struct UserMessageState {
        qint64 timestamp = 0;
        // Unix seconds, or -1 for none.
        qint64 expiration = -1;
        std::unique_ptr<StepTimer> expiryTimer;
    };

    void onReplyFinished(QNetworkReply* reply);
    void onMessageExpired(qint64 msg_id);
    void sendReceived(const QJsonArray& items);
    void sendShown();
    void loadSeenIds();
    void saveSeenIds();
    [[nodiscard]] qint64 nowMs() const;

    Options options;
    WsNetworkAccessManager* manager = nullptr;
    std::unique_ptr<StepTimer> pollTimer;
    std::unique_ptr<StepTimer> shownTimer;
    std::unordered_map<qint64, UserMessageState> messages;
    QHash<qint64, qint64> pendingShown;
    QSet<qint64> seenIds;
};

} // namespace quorvel
