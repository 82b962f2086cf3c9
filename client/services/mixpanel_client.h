#pragma once

#include "client/app/step_timer.h"
#include "client/services/analytics_properties.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QNetworkAccessManager;
class QNetworkReply;

namespace quorvel {

class App;

// What the analytics client needs of the login, read when it is needed.
struct AnalyticsLogin {
    QString user_id; // decimal; empty without an account
    QString token;   // the account's authentication token
    QString session; // the login's authentication session id
};

// Where the analytics client sends and how it keeps time; built_in() gives this build's own.
struct AnalyticsSettings {
    // The service's host of event batches, "host[:port]"; always reached over verified HTTPS.
    QString batch_host;
    // Profile updates and the single send before login go to a separate analytics service; with
    // an empty URL their bodies are only logged.
    QString profile_url;
    QString event_url;
    // SHA-1 digests (20 raw bytes) of the certificates that service's chain must contain; with
    // none, no certificate passes.
    std::vector<QByteArray> pinned_certificate_sha1;
    bool dev_mode = false;
    StepTimerFactory timers = make_qt_step_timer;
    // Empty: the application object's account and login.
    std::function<AnalyticsLogin()> login;

    // This build's settings. A non-empty `events_host_option` (the "eventservice" value) replaces
    // the batch host when it is a plain host[:port] and is refused with a warning otherwise: the
    // batches carry the account's token.
    [[nodiscard]] static AnalyticsSettings built_in(const QString& events_host_option = {});
};

// The analytics of the logged-in session: events are batched to the service, profile updates are
// coalesced over a quiet period; one client per login, on the GUI thread. Nothing here fails
// towards the caller: a send that does not go through is logged and dropped.
class MixpanelClient : public QObject {
    Q_OBJECT

public:
    using Properties = AnalyticsProperties;

    static constexpr const char* batch_path = "/v1/analytics/events";
    static constexpr const char* content_type = "application/json";
    static constexpr const char* authentication_key = "session";
    static constexpr const char* token_key = "authentication_token";
    static constexpr const char* session_key = "authentication_session_id";
    // Project tokens identify the product to the analytics service; they are public.
    static constexpr const char* production_token = "qv-desktop-analytics";
    static constexpr const char* development_token = "qv-desktop-analytics-dev";

    static constexpr int batch_size = 50;
    static constexpr int batch_delay_ms = 10000;
    static constexpr int first_retry_ms = 2000;
    static constexpr int retry_limit_ms = 120000;
    static constexpr int profile_quiet_ms = 5000;
    static constexpr int pre_login_limit_ms = 3000;

    explicit MixpanelClient(QObject* parent = nullptr);
    MixpanelClient(AnalyticsSettings settings, QObject* parent);

    // A pair every batch of the session carries once; no check for an existing key.
    void addCommonProperty(const QString& key, const QString& value);
    [[nodiscard]] const Properties& commonProperties() const noexcept { return common_properties; }

    // Queues one event; the 50th queued event, or the 10th second after the first, sends them.
    void track(std::string event, Properties properties);

    // Sends the queued events now. A deadline above 0 seconds bounds how long events_send_completed
    // waits for the answers.
    void sendEvents(int deadline_seconds);
    void sendEvents() { sendEvents(0); }
    // The events waiting for the next send, in the order they were tracked.
    [[nodiscard]] QJsonArray queuedEvents() const { return queue.value_or(QJsonArray()); }
    // A batch is queued or has not completed yet.
    [[nodiscard]] bool hasPendingEvents() const noexcept;
    // The deadline of the last send with one ran out before its batches completed.
    [[nodiscard]] bool deadlineReached() const noexcept { return deadline_reached; }

    // Merges the pairs into the profile update sent after 5 quiet seconds.
    void profileSet(const Properties& properties);

    // Sends one event at once, before any login; returns once it was answered or after at most 3
    // seconds, running the calling thread's events meanwhile.
    static void sendPreLogin(const QString& event, const Properties& properties);
    static void sendPreLogin(const QString& event, const Properties& properties,
                             const AnalyticsSettings& settings);

signals:
    // The flush's batches have completed, or its deadline ran out.
    void events_send_completed();

private:
    void post(std::shared_ptr<const QByteArray> body, int retry_ms);
    void onBatchFinished(QNetworkReply* reply);
    void onBatchError(QNetworkReply* reply, int error, const std::shared_ptr<const QByteArray>& body,
                      int retry_ms);
    void scheduleRetry(std::shared_ptr<const QByteArray> body, int retry_ms);
    void completeBatch();
    void onDeadline();
    void dropQueue();
    void sendProfile();
    void onProfileFinished(QNetworkReply* reply);
    [[nodiscard]] AnalyticsLogin login() const;

    AnalyticsSettings settings;
    QString distinct_id;
    QString session_id;
    QNetworkAccessManager* batch_manager = nullptr;
    QNetworkAccessManager* profile_manager = nullptr;
    std::unique_ptr<StepTimer> batch_timer;
    Properties common_properties;
    std::optional<QJsonArray> queue;
    std::int32_t sends_in_flight = 0;
    std::unique_ptr<StepTimer> deadline_timer;
    std::unique_ptr<StepTimer> profile_timer;
    bool deadline_reached = false;
    // A send with a deadline is waiting for its batches: events tracked meanwhile join it.
    bool flushing = false;
    QJsonObject pending_profile;
    bool profile_in_flight = false;
    // Each waits to post a failed batch once more, and goes when it has.
    std::list<std::unique_ptr<StepTimer>> retry_timers;
};

// Appends the app's "app_id", "app_name" and "app_category"; nothing without an app.
void add_app_properties(AnalyticsProperties& properties, const App* app);

} // namespace quorvel
