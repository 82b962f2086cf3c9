#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace quorvel {

// Analytics events. Until the event service lands, events are logged instead of sent; a sender
// set by the owner receives the queued ones.
class MixpanelClient : public QObject {
    Q_OBJECT

public:
    using Properties = std::vector<std::pair<QString, QString>>;
    struct Event {
        std::string name;
        Properties properties;    // the event's own, then the common ones it did not override
        std::int64_t time_ms = 0; // since the epoch
    };
    // Delivers a batch; `done` is called once the service has answered. GUI thread.
    using Sender = std::function<void(std::vector<Event> events, std::function<void()> done)>;

    explicit MixpanelClient(QObject* parent = nullptr);

    // Without a sender the events are only logged and nothing is queued.
    void setSender(Sender sender);

    // A property that every later event of the session carries; a key given again replaces its
    // value.
    void addCommonProperty(const QString& key, const QString& value);
    [[nodiscard]] const Properties& commonProperties() const noexcept { return common_properties; }

    // Queues one event of the logged-in session; a later pair with the same key replaces an
    // earlier one. Never fails towards the caller.
    void track(const std::string& event, const Properties& properties);

    // Hands the queued events to the sender; once it answered, or once `limit_seconds` have
    // passed without an answer, events_send_completed follows. The limit runs on the timer
    // named "send_limit", a child of this object.
    void sendEvents(int limit_seconds);
    // Events queued or in a send that has not answered.
    [[nodiscard]] bool hasPendingEvents() const noexcept { return !queued.empty() || in_flight; }
    // The last send's limit ran out before the answer.
    [[nodiscard]] bool sendLimitReached() const noexcept { return limit_reached; }

    // Merges the pairs into the user's profile properties still to be sent; a later pair with the
    // same key replaces an earlier one.
    void profileSet(const Properties& properties);
    [[nodiscard]] const Properties& pendingProfile() const noexcept { return pending_profile; }

    // Sends one event at once, without a login; failures are only logged.
    static void sendPreLogin(const QString& event, const Properties& properties);

signals:
    void events_send_completed();

private:
    void finishSend(std::uint64_t send);

    Properties common_properties;
    Properties pending_profile;
    Sender sender;
    std::vector<Event> queued;
    bool in_flight = false;
    bool limit_reached = false;
    // Tells a late answer of an earlier send from the running one.
    std::uint64_t sends = 0;
};

} // namespace quorvel
