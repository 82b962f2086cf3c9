/*
 * Keeps a map of the messages the service lists for the user and signals how each answer differs
 * from it. fetchMessages asks, onReplyFinished passes a good body to parseReply and restarts the
 * poll timer, and parseReply builds the new map, taking over running expiry timers from the old
 * one. Between polls those timers drop messages through onMessageExpired. Beside this, notifyShown
 * gathers ids that sendShown posts together, and dontShowAnymore records closed ids that
 * parseReply consults before announcing a message as new.
 */
#include "client/services/user_messages_receiver.h"

#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/app/quorvel_app.h"
#include "client/login/account.h"
#include "client/services/event_service.h"
#include "client/services/web_api_headers.h"
#include "client/services/ws_network_access_manager.h"
#include "client/storage/disk_storage.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonValue>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

namespace quorvel {

namespace {

// An integer member, or -1 when it is absent or not a whole number.
qint64 message_integer(const QJsonObject& object, const QString& key) {
    const QJsonValue value = object.value(key);
    if (!value.isDouble()) {
        return -1;
    }
    const double number = value.toDouble();
    const auto whole = static_cast<qint64>(number);
    // The round trip catches fractions: 12.5 becomes 12, which differs from 12.5, so the result is
    // -1, while 12.0 gives 12. A real -1 in the data reads the same as an absent member.
    return static_cast<double>(whole) == number ? whole : -1;
}

std::string message_text(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

DiskStorage* messages_storage() {
    const QuorvelApp* app = QuorvelApp::instance();
    return app != nullptr ? app->diskStorage() : nullptr;
}

// The shared pointer keeps the account alive until the calling method returns, even if the
// application lets go of it meanwhile.
std::shared_ptr<Account> messages_account() {
    const QuorvelApp* app = QuorvelApp::instance();
    return app != nullptr ? app->account() : nullptr;
}

// Both event reports carry the token inside the body, whereas the fetch sends it as a request
// header.
QJsonObject messages_report(const QString& token, const QJsonArray& items) {
    return QJsonObject{
        {QStringLiteral("session"), QJsonObject{{QStringLiteral("authentication_token"), token}}},
        {QStringLiteral("items"), items}};
}

QJsonObject messages_item(qint64 msg_id, qint64 timestamp) {
    return QJsonObject{{QStringLiteral("message_id"), msg_id}, {QStringLiteral("timestamp"), timestamp}};
}

} // namespace

UserMessagesReceiver::UserMessagesReceiver(QObject* parent, Options options_)
    : QObject(parent)
    , options(std::move(options_))
    , manager(new WsNetworkAccessManager(QStringLiteral("UserMessage"), this)) {
    // The timers must exist before the signals are connected, because fetchMessages and
    // onReplyFinished use pollTimer without a null check.
    pollTimer = options.make_timer(this, [this] { fetchMessages(); });
    shownTimer = options.make_timer(this, [this] { sendShown(); });
    connect(manager, &WsNetworkAccessManager::finished, this, &UserMessagesReceiver::onReplyFinished);
    if (QuorvelApp* app = QuorvelApp::instance()) {
        connect(app, &QuorvelApp::mainScreenShown, this, &UserMessagesReceiver::fetchMessages);
    }
    // Must run before the first answer is parsed, or messages closed in an earlier session would
    // be announced as new.
    loadSeenIds();
}

UserMessagesReceiver::~UserMessagesReceiver() = default;

QString UserMessagesReceiver::languageTag(const QString& locale) {
    QString tag = locale;
    return tag.replace(QLatin1Char('_'), QLatin1Char('-'));
}

qint64 UserMessagesReceiver::nowMs() const {
    return options.now_ms ? options.now_ms() : QDateTime::currentMSecsSinceEpoch();
}

void UserMessagesReceiver::fetchMessages() {
    // A fetch can also come from the main screen, so a poll already scheduled is cancelled to
    // avoid a second request close behind. The timer runs again only from onReplyFinished; without
    // an account, polling rests until the next call.
    pollTimer->stop();
    const std::shared_ptr<Account> account = messages_account();
    if (!account) {
        return;
    }
    const DiskStorage* disk = messages_storage();
    const QString language = disk != nullptr ? disk->currentLanguage().locale : QString();
    QNetworkRequest request;
    request.setRawHeader(account_header, account->token.toUtf8());
    request.setRawHeader(client_header, client_header_value);
    // The manager puts an endpoint in front of this path and retries failures itself, so finished
    // arrives here only with the final outcome. An empty locale leaves the path ending in its
    // slash.
    manager->get(request, QString::fromLatin1(messages_path) + languageTag(language));
    log_debug("[UserMessage] Fetching the messages");
}

void UserMessagesReceiver::onReplyFinished(QNetworkReply* reply) {
    // Deletion is deferred because the reply is still read below and may not be destroyed inside a
    // handler of its own signal.
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        log_debug_fmt(log_format("[UserMessage] Fetching the messages failed: %1%") %
                      reply->errorString().toStdString());
    } else {
        parseReply(reply->readAll());
    }
    // Restarted after failures too, so one failed fetch does not end the polling.
    pollTimer->start(poll_interval);
}

void UserMessagesReceiver::parseReply(const QByteArray& body) {
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject()) {
        log_warning("[UserMessage] Invalid reply");
        return;
    }
    const QJsonValue data = document.object().value(QStringLiteral("data"));
    // Both format checks come before the map is moved out: a bad answer leaves the tracked
    // messages and their timers alone, whereas an empty array removes every message.
    if (!data.isArray()) {
        log_warning("[UserMessage] Invalid reply format");
        return;
    }
    std::unordered_map<qint64, UserMessageState> old = std::move(messages);
    // A moved-from map is valid but its content is unspecified, so it is cleared before being
    // refilled.
    messages.clear();
    const qint64 now = nowMs();
    const QJsonArray elements = data.toArray();
    log_debug_fmt(log_format("[UserMessage] Received %1% messages") % elements.size());

    QJsonArray received;
    std::vector<std::pair<qint64, QJsonObject>> added;
    std::vector<std::pair<qint64, QJsonObject>> updated;
    for (const QJsonValue& value : elements) {
        if (!value.isObject()) {
            continue;
        }
        const QJsonObject element = value.toObject();
        const qint64 id = message_integer(element, QStringLiteral("id"));
        const qint64 timestamp = message_integer(element, QStringLiteral("timestamp"));
        if (id < 0 || timestamp < 0) {
            log_warning_fmt(log_format("[UserMessage] Invalid message: %1%") % message_text(element));
            continue;
        }
        // Stands before the expiry and closed checks, so expired and closed messages are
        // acknowledged as well; malformed ones are not.
        received.append(messages_item(id, timestamp));
        const auto previous = old.find(id);
        const bool known = previous != old.end();
        const qint64 expiration = message_integer(element, QStringLiteral("expiration_timestamp"));
        UserMessageState state{timestamp, expiration, nullptr};
        if (expiration >= 0) {
            // Expirations are in seconds and the clock in milliseconds: 1700000000 is compared as
            // 1700000000000, and the exact moment already counts as expired. Skipping the entry
            // keeps it out of the new map, so a message known before is reported as removed below.
            if (now >= expiration * 1000) {
                log_warning_fmt(log_format("[UserMessage] Ignore expired message: %1%") %
                                message_text(element));
                continue;
            }
            // An unchanged expiration keeps its running timer. Only the timer is moved out, so the
            // old timestamp and expiration stay readable for the comparison further down.
            if (known && previous->second.expiration == expiration) {
                state.expiryTimer = std::move(previous->second.expiryTimer);
            }
            if (!state.expiryTimer) {
                const qint64 left = expiration * 1000 - now;
                // With 30 days left, 2592000000 ms is over the limit and no timer is set. If a
                // later poll finds 24 days left, 2073600000 ms fits and the timer is made then,
                // since the old entry had none to hand over.
                if (left >= longest_expiry_ms) {
                    log_info_fmt(log_format("[UserMessage] Not setting an expiration timer for message #%1%, "
                                            "interval too large") %
                                 id);
                } else {
                    // Captures the id and not the entry, because the entry moves to a new map with
                    // each answer.
                    state.expiryTimer = options.make_timer(this, [this, id] { onMessageExpired(id); });
                    state.expiryTimer->start(std::chrono::milliseconds(left));
                }
            }
        }
        if (!known) {
            // A closed message is not announced as new but still enters the map, which is what
            // lets saveSeenIds keep its id.
            if (!seenIds.contains(id)) {
                added.emplace_back(id, element);
            }
        } else if (previous->second.timestamp != timestamp || previous->second.expiration != expiration) {
            updated.emplace_back(id, element);
        }
        // A timer of the old entry that was not taken over stops with it.
        messages[id] = std::move(state);
    }
    // Signals wait until the map is complete, so a slot that calls notifyShown finds the new
    // message.
    sendReceived(received);
    for (const auto& [id, message] : added) {
        emit messageAdded(id, message);
    }
    for (const auto& [id, message] : updated) {
        emit messageUpdated(id, message);
    }
    for (auto& [id, state] : old) {
        if (!messages.contains(id)) {
            state.expiryTimer.reset();
            emit messageRemoved(id);
        }
    }
}

void UserMessagesReceiver::onMessageExpired(qint64 msg_id) {
    const auto found = messages.find(msg_id);
    if (found == messages.end()) {
        return;
    }
    log_debug_fmt(log_format("[UserMessage] Message expired: #%1%") % msg_id);
    // Its timer, whose timeout this is, may go at once: the Qt timer behind it is deleted later.
    messages.erase(found);
    // Emitted after the erase, so slots find the message gone. The id is this call's own copy and
    // outlives the timer callback that passed it in.
    emit messageRemoved(msg_id);
}

void UserMessagesReceiver::notifyShown(qint64 msg_id) {
    const auto found = messages.find(msg_id);
    if (found == messages.end()) {
        return;
    }
    // Only the first id of a batch starts the timer, so later ones do not postpone it: messages
    // shown at 0 s and 7 s both go out at 10 s. Showing one twice leaves a single entry.
    const bool first = pendingShown.isEmpty();
    pendingShown.insert(msg_id, found->second.timestamp);
    if (first) {
        shownTimer->start(shown_batch_delay);
    }
}

void UserMessagesReceiver::sendShown() {
    const std::shared_ptr<Account> account = messages_account();
    EventService* events = QuorvelApp::eventService();
    if (!account || events == nullptr || pendingShown.isEmpty()) {
        return;
    }
    log_debug_fmt(log_format("[UserMessage] Notify %1% messages shown") % pendingShown.size());
    QJsonArray items;
    for (auto entry = pendingShown.cbegin(); entry != pendingShown.cend(); ++entry) {
        items.append(messages_item(entry.key(), entry.value()));
    }
    // Emptied so that the next shown message counts as first again and starts a new wait.
    pendingShown.clear();
    events->post(QString::fromLatin1(shown_path), messages_report(account->token, items));
}

// Posts at once, even an empty list. Without an account or event service the list is dropped, and
// a later poll acknowledges whatever is still listed.
void UserMessagesReceiver::sendReceived(const QJsonArray& items) {
    const std::shared_ptr<Account> account = messages_account();
    EventService* events = QuorvelApp::eventService();
    if (!account || events == nullptr) {
        return;
    }
    events->post(QString::fromLatin1(received_path), messages_report(account->token, items));
}

void UserMessagesReceiver::dontShowAnymore(qint64 msg_id) {
    if (seenIds.contains(msg_id)) {
        return;
    }
    seenIds.insert(msg_id);
    saveSeenIds();
}

// Each early return leaves the set empty, so missing or unreadable text means that no message
// counts as closed.
void UserMessagesReceiver::loadSeenIds() {
    seenIds.clear();
    DiskStorage* disk = messages_storage();
    if (disk == nullptr) {
        return;
    }
    const QString text = disk->state.seen_user_message_ids.get().toString();
    if (text.isEmpty()) {
        return;
    }
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isArray()) {
        return;
    }
    for (const QJsonValue& value : document.array()) {
        // Wrapped in an object so that message_integer can apply its whole-number check to a bare
        // array element.
        const QJsonObject holder{{QStringLiteral("v"), value}};
        const qint64 id = message_integer(holder, QStringLiteral("v"));
        if (id != -1) {
            seenIds.insert(id);
        }
    }
}

void UserMessagesReceiver::saveSeenIds() {
    DiskStorage* disk = messages_storage();
    if (disk == nullptr) {
        return;
    }
    QList<qint64> ids;
    for (const qint64 id : std::as_const(seenIds)) {
        // Ids the service no longer lists are left out, which keeps the setting from growing
        // without end. With 9, 7 and 3 closed and only 3 and 7 tracked, "[3,7]" is stored; 9 stays
        // in memory.
        if (messages.contains(id)) {
            ids.append(id);
        }
    }
    // QSet has no fixed order; sorting makes the same ids give the same text.
    std::sort(ids.begin(), ids.end());
    QJsonArray array;
    for (const qint64 id : ids) {
        array.append(id);
    }
    // A failed write is only logged, and the id stays in seenIds while this object lives.
    try {
        disk->state.seen_user_message_ids.set(
            QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact)));
    } catch (const std::exception& error) {
        log_error(std::string("[UserMessage] Cannot store the closed messages: ") + error.what());
    }
}

} // namespace quorvel

#include "moc_user_messages_receiver.cpp"
