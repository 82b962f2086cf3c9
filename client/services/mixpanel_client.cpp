/*
 * Sends usage events, profile updates and one-off events sent before login to analytics services
 * as JSON over HTTPS, without ever failing towards the caller. Events go from track() into a
 * queue, from there through sendEvents() into one body, and through post() to the batch host, with
 * failed posts repeated at growing intervals. The count of batches in flight ties this together:
 * it rises once per batch, stays up across retries, and falls in completeBatch(), which decides
 * when a flush is over. Profile pairs take a separate path, merged until a quiet period ends and
 * sent one update at a time. The send before login is static, shares none of that state, and
 * blocks in its own event loop.
 */
#include "client/services/mixpanel_client.h"

#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/app/quorvel_app.h"
#include "client/apps/app.h"
#include "client/login/account.h"
#include "client/services/host_port.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QEventLoop>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QStringList>
#include <QUrl>
#include <QUuid>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <utility>

namespace quorvel {

namespace {

using std::chrono::milliseconds;

constexpr const char* default_batch_host = "events.quorvel.net";

// A key that occurs twice keeps its last value, because insert() replaces. The list itself is
// never checked for duplicates.
QJsonObject to_object(const AnalyticsProperties& properties) {
    QJsonObject object;
    for (const auto& [key, value] : properties) {
        object.insert(key, value);
    }
    return object;
}

QByteArray compact(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QByteArray compact(const QJsonArray& array) {
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

QString new_uuid() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Gives 0 when no HTTP answer arrived, as after a failed connection or handshake: the attribute is
// then an invalid variant, which converts to 0. The batch handlers rely on this to tell network
// failures from server answers.
int http_status(const QNetworkReply* reply) {
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// The analytics service says "1" for an accepted body.
bool accepted(QNetworkReply* reply) {
    // Only the first byte is compared, so an empty body fails and a longer one starting with "1"
    // passes. The byte is consumed: a later read of the same reply starts after it.
    return http_status(reply) == 200 && reply->read(1) == "1";
}

// Runs once the TLS handshake is done and before the request is written: a chain without one of
// the pinned certificates gets nothing.
void check_pinned_certificate(QNetworkReply* reply, const std::vector<QByteArray>& pins) {
    // One match anywhere in the chain is enough, so a pin may name the server's own certificate or
    // an issuer's. With an empty pin list the search finds nothing and the reply is aborted.
    for (const QSslCertificate& certificate : reply->sslConfiguration().peerCertificateChain()) {
        const QByteArray digest = certificate.digest(QCryptographicHash::Sha1);
        if (std::find(pins.begin(), pins.end(), digest) != pins.end()) {
            return;
        }
    }
    log_error("[Analytics] invalid certificate");
    // Aborting makes the reply emit its error and finished signals, so the senders' ordinary
    // failure handling cleans up after a refused chain.
    reply->abort();
}

// The connection is direct because the check has to run inside the signal, while the request is
// still unwritten; a queued call would come after control had returned to the network code. The
// context object bounds the connection's life.
void pin_certificates(QNetworkAccessManager& manager, QObject* context, std::vector<QByteArray> pins) {
    QObject::connect(
        &manager, &QNetworkAccessManager::encrypted, context,
        [pins = std::move(pins)](QNetworkReply* reply) { check_pinned_certificate(reply, pins); },
        Qt::DirectConnection);
}

QNetworkRequest json_request(const QString& url, const char* type) {
    QNetworkRequest request{QUrl(url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray(type));
    return request;
}

// Without an application object all three strings are empty, which makes sendEvents() drop its
// queue instead of posting. Without an account only the user id is sure to be empty.
AnalyticsLogin application_login() {
    const QuorvelApp* app = QuorvelApp::instance();
    if (app == nullptr) {
        return {};
    }
    const auto account = app->account();
    return {account ? QString::number(account->id) : QString(), app->accountHeaderValue(), app->sessionId()};
}

// Numbers the single sends of the process for the service's duplicate check.
std::atomic<int> pre_login_sends{0};

} // namespace

// Only the batch host is filled in here. Both analytics URLs and the pin list keep their empty
// defaults, so with these settings profile updates and sends before login end in the log.
AnalyticsSettings AnalyticsSettings::built_in(const QString& events_host_option) {
    AnalyticsSettings settings;
    settings.batch_host = QString::fromLatin1(default_batch_host);
    if (!events_host_option.isEmpty()) {
        if (is_host_port(events_host_option)) {
            settings.batch_host = events_host_option;
            log_info("[Analytics] Use events host from CLI: " + events_host_option.toStdString());
        } else {
            // The value is not repeated: what is not a host may hold a password.
            log_warning("[Analytics] The \"eventservice\" value is not host[:port]; the built-in events host "
                        "stays");
        }
    }
    return settings;
}

MixpanelClient::MixpanelClient(QObject* parent) : MixpanelClient(AnalyticsSettings::built_in(), parent) {
}

// The settings must be initialized before distinct_id, since login() reads them. The user id is
// fixed here for the client's lifetime, whereas the token and session of a batch are read again at
// each send.
MixpanelClient::MixpanelClient(AnalyticsSettings settings_, QObject* parent)
    : QObject(parent)
    , settings(std::move(settings_))
    , distinct_id(login().user_id)
    , session_id(new_uuid()) {
    // Calling an empty std::function throws, so a caller who cleared the factory gets the Qt
    // timer. This must precede the first use just below.
    if (!settings.timers) {
        settings.timers = make_qt_step_timer;
    }
    profile_timer = settings.timers(this, [this] { sendProfile(); });
}

AnalyticsLogin MixpanelClient::login() const {
    return settings.login ? settings.login() : application_login();
}

void MixpanelClient::addCommonProperty(const QString& key, const QString& value) {
    common_properties.emplace_back(key, value);
}

// The first event creates the queue and starts the batch timer, and later ones do not restart it:
// events at 0 s and 9 s both leave at 10 s. Reaching 50 events sends at once, and as sendEvents()
// empties a filled queue in every case, no batch grows beyond 50.
void MixpanelClient::track(std::string event, Properties properties) {
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    QJsonObject record{{QStringLiteral("name"), QString::fromStdString(event)},
                       {QStringLiteral("timestamp"), now},
                       {QStringLiteral("props"), to_object(properties)}};
    if (!queue) {
        queue.emplace();
        batch_timer = settings.timers(this, [this] { sendEvents(); });
        batch_timer->start(milliseconds(batch_delay_ms));
    }
    queue->append(record);
    if (queue->size() >= batch_size) {
        sendEvents();
    }
}

// A batch waiting for a retry timer still counts as in flight, so this stays true between its
// attempts.
bool MixpanelClient::hasPendingEvents() const noexcept {
    return sends_in_flight > 0 || (queue && !queue->isEmpty());
}

void MixpanelClient::dropQueue() {
    // May run inside the batch timer's own timeout, which the step timer allows.
    batch_timer.reset();
    // An absent queue, not an empty one, is what makes the next track() create a new queue and a
    // new timer. Both must therefore go together.
    queue.reset();
}

// An empty queue returns at once: no deadline starts and no signal is emitted, even if an earlier
// batch is still in flight.
void MixpanelClient::sendEvents(int deadline_seconds) {
    if (!queue || queue->isEmpty()) {
        return;
    }
    const AnalyticsLogin values = login();
    // The service identifies the sender by these two values, so without either of them the events
    // are discarded, not kept for a later login.
    if (values.token.isEmpty() || values.session.isEmpty()) {
        log_error("[Analytics] missing login data");
        dropQueue();
        return;
    }
    deadline_reached = false;
    if (deadline_seconds > 0) {
        flushing = true;
        deadline_timer = settings.timers(this, [this] { onDeadline(); });
        // Widened before multiplying, because the product can exceed an int: 3,000,000 seconds
        // make 3,000,000,000 ms, above the limit of 2,147,483,647.
        deadline_timer->start(milliseconds(std::int64_t{deadline_seconds} * 1000));
    }
    if (logging_enabled()) {
        log_debug_fmt(log_format("[Analytics] sending %1% events") % queue->size());
    }
    const QJsonObject body{{QString::fromLatin1(authentication_key),
                            QJsonObject{{QString::fromLatin1(token_key), values.token},
                                        {QString::fromLatin1(session_key), values.session}}},
                           {QStringLiteral("app_events"), *queue},
                           {QStringLiteral("app_events_common_props"), to_object(common_properties)}};
    ++sends_in_flight;
    // The body is serialized once and shared by all attempts, so a retry repeats the same bytes,
    // including the token read above, even if the login has changed meanwhile. The queue can be
    // dropped right after, as the body no longer depends on it.
    post(std::make_shared<const QByteArray>(compact(body)), first_retry_ms);
    dropQueue();
}

// Makes one attempt for a batch already counted in sends_in_flight; retry_ms is the wait that
// follows if this attempt fails. For a failing reply Qt emits errorOccurred before finished, so
// onBatchError() settles the batch's fate first and onBatchFinished() then sees the same reply.
void MixpanelClient::post(std::shared_ptr<const QByteArray> body, int retry_ms) {
    if (batch_manager == nullptr) {
        batch_manager = new QNetworkAccessManager(this);
    }
    const QString url = QStringLiteral("https://") + settings.batch_host + QString::fromLatin1(batch_path);
    QNetworkReply* reply = batch_manager->post(json_request(url, content_type), *body);
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        onBatchFinished(reply);
        reply->deleteLater();
    });
    // Logging is enough here: nothing calls ignoreSslErrors(), so the handshake fails and the
    // error handler below schedules the retry.
    connect(reply, &QNetworkReply::sslErrors, this, [] { log_warning("[Analytics] SSL error"); });
    connect(reply, &QNetworkReply::errorOccurred, this,
            [this, reply, body = std::move(body), retry_ms](QNetworkReply::NetworkError error) {
                onBatchError(reply, error, body, retry_ms);
            });
}

void MixpanelClient::onBatchFinished(QNetworkReply* reply) {
    const int status = http_status(reply);
    if (status == 200) {
        log_debug("[Analytics] send ok");
        completeBatch();
        return;
    }
    // In both cases the error handler has already retried or completed the batch, and there is no
    // answer worth logging.
    if (status == 0 || status == 429) {
        return;
    }
    // With a 500, for example, the retry is already scheduled when this runs. The body is logged,
    // and since the reply carries an error the batch stays counted. A 204 carries no error and is
    // completed below.
    const QString response = QString::fromUtf8(reply->readAll());
    log_warning_fmt(log_format("[Analytics] request failed: code=%1% response=%2%") % status %
                    response.toStdString());
    // An answer the network layer took for a success (another 2xx, for one) reached no error
    // handler: left open, it would keep a closing program waiting for its deadline.
    if (reply->error() == QNetworkReply::NoError) {
        completeBatch();
    }
}

void MixpanelClient::onBatchError(QNetworkReply* reply, int error,
                                  const std::shared_ptr<const QByteArray>& body, int retry_ms) {
    const int status = http_status(reply);
    // A cancelled request was ended on this side, so repeating it would undo the cancellation. The
    // batch is dropped but still completed, or a flush would wait for it.
    if (error == QNetworkReply::OperationCanceledError && status != 429) {
        completeBatch();
        return;
    }
    // Rate limiting drops the batch, since retries would add to the load the service has just
    // refused. Other error statuses, 400 as much as 503, go on to the retry.
    if (status == 429) {
        log_debug("[Analytics] rate limiting hit");
        completeBatch();
        return;
    }
    log_warning_fmt(log_format("[Analytics] request failed[%1% - %2%]: %3%") % status % error %
                    reply->errorString().toStdString());
    scheduleRetry(body, retry_ms);
}

// The wait doubles with each attempt: 2, 4, 8, 16, 32 and 64 seconds. The seventh failing post
// arrives with 128,000 ms, which is over the limit of 120,000, so the events are discarded after
// about 126 seconds of waiting.
void MixpanelClient::scheduleRetry(std::shared_ptr<const QByteArray> body, int retry_ms) {
    if (retry_ms >= retry_limit_ms) {
        log_warning("[Analytics] retry timeout expired, discarding events");
        completeBatch();
        return;
    }
    if (logging_enabled()) {
        log_debug_fmt(log_format("[Analytics] retry send in %1% seconds") % (retry_ms / 1000));
    }
    // The empty entry is made first because the timer's callback needs its own position in order
    // to remove itself. A std::list keeps that iterator valid while other batches add and erase
    // their timers.
    const auto slot = retry_timers.emplace(retry_timers.end());
    *slot = settings.timers(this, [this, slot, body = std::move(body), retry_ms] {
        // Ends with this call; the step timer lets its own timeout destroy it.
        const auto fired = std::move(*slot);
        retry_timers.erase(slot);
        post(body, 2 * retry_ms);
    });
    (*slot)->start(milliseconds(retry_ms));
}

void MixpanelClient::completeBatch() {
    if (sends_in_flight == 0) {
        return;
    }
    --sends_in_flight;
    // Left for the batch timer, events tracked while a flush was answered would hold a closing
    // program until the flush's deadline.
    if (flushing && sends_in_flight == 0 && queue && !queue->isEmpty()) {
        // This send has no deadline of its own, so the flush's timer keeps running over it. If the
        // login data is gone, the queue is dropped instead and the check below finds nothing
        // pending, which ends the flush.
        sendEvents();
    }
    if (hasPendingEvents()) {
        return;
    }
    flushing = false;
    if (deadline_timer) {
        deadline_timer->stop();
    }
    // The signal has already been emitted by onDeadline(), so a late completion must not announce
    // the same flush twice.
    if (deadline_reached) {
        log_debug("[Analytics] events send completed after deadline");
        return;
    }
    emit events_send_completed();
    log_debug("[Analytics] events send completed");
}

// Ends the waiting, not the sending: posts and retries carry on. With flushing cleared, events
// tracked from now on wait for the batch timer again.
void MixpanelClient::onDeadline() {
    deadline_reached = true;
    flushing = false;
    emit events_send_completed();
    log_debug("[Analytics] send deadline reached");
}

// Each call restarts the quiet period, so calls at 0 s and 3 s leave together at 8 s, a repeated
// key with its last value. While an update is in flight the pairs are only collected, and
// onProfileFinished() starts the timer for them.
void MixpanelClient::profileSet(const Properties& properties) {
    for (const auto& [key, value] : properties) {
        pending_profile.insert(key, value);
    }
    log_debug("[Analytics] Schedule profile-set");
    profile_timer->stop();
    if (!profile_in_flight) {
        profile_timer->start(milliseconds(profile_quiet_ms));
    }
}

void MixpanelClient::sendProfile() {
    profile_timer->stop();
    if (pending_profile.isEmpty()) {
        return;
    }
    log_debug("[Analytics] Send profile-set request");
    // Taking the pairs out leaves an empty object for the calls that follow. They are not put back
    // if the send fails.
    const QJsonObject update{{QStringLiteral("$token"),
                              QString::fromLatin1(settings.dev_mode ? development_token : production_token)},
                             {QStringLiteral("$distinct_id"), distinct_id},
                             {QStringLiteral("$session_id"), session_id},
                             {QStringLiteral("$set"), std::exchange(pending_profile, {})}};
    const QByteArray body = compact(QJsonArray{update});
    if (settings.profile_url.isEmpty()) {
        log_debug("[Analytics] No analytics service to send the profile-set to: " + body.toStdString());
        return;
    }
    profile_in_flight = true;
    if (profile_manager == nullptr) {
        profile_manager = new QNetworkAccessManager(this);
        // Connected once, together with the manager's creation; doing it per request would repeat
        // the check for every handshake.
        pin_certificates(*profile_manager, this, settings.pinned_certificate_sha1);
    }
    QNetworkReply* reply =
        profile_manager->post(json_request(settings.profile_url, "application/json"), body);
    connect(reply, &QNetworkReply::sslErrors, this,
            [] { log_warning("[Analytics] SSL error in profile-set"); });
    // Finished also follows an error or a pinning abort, so the in-flight flag is cleared on every
    // outcome.
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onProfileFinished(reply); });
}

void MixpanelClient::onProfileFinished(QNetworkReply* reply) {
    reply->deleteLater();
    profile_in_flight = false;
    const int status = http_status(reply);
    const bool success = accepted(reply);
    if (logging_enabled()) {
        log_debug_fmt(log_format("[Analytics] Profile-set request completed[%1%]: success=%2%") % status %
                      (success ? 1 : 0));
    }
    if (!pending_profile.isEmpty()) {
        log_debug("[Analytics] Schedule next profile-set");
        profile_timer->start(milliseconds(profile_quiet_ms));
    }
}

void MixpanelClient::sendPreLogin(const QString& event, const Properties& properties) {
    sendPreLogin(event, properties, AnalyticsSettings::built_in());
}

void MixpanelClient::sendPreLogin(const QString& event, const Properties& given,
                                  const AnalyticsSettings& settings) {
    const qint64 time = QDateTime::currentMSecsSinceEpoch();
    QJsonObject properties = to_object(given);
    // Inserted after the caller's pairs, so these four keys win over given ones of the same name.
    // The session id is new for each send.
    properties.insert(QStringLiteral("token"), QString::fromLatin1(production_token));
    properties.insert(QStringLiteral("time"), time);
    properties.insert(QStringLiteral("session_id"), new_uuid());
    // The counter separates sends made within the same millisecond: the third send of the process,
    // at time 5000, gets "2-5000". It is atomic because this static method is not tied to one
    // thread.
    properties.insert(QStringLiteral("$insert_id"), QStringLiteral("%1-%2").arg(pre_login_sends++).arg(time));
    const QByteArray body = compact(QJsonArray{
        QJsonObject{{QStringLiteral("event"), event}, {QStringLiteral("properties"), properties}}});
    if (settings.event_url.isEmpty()) {
        // Property values may name the user: only their names go to the log.
        QStringList names;
        for (const auto& property : given) {
            names.append(property.first);
        }
        log_debug(QStringLiteral("[Analytics] No analytics service to send %1 to (%2)")
                      .arg(event, names.join(QStringLiteral(", ")))
                      .toStdString());
        return;
    }

    std::optional<bool> success;
    QEventLoop loop;
    // The first outcome stands. An error is followed by finished, and a timeout can be followed by
    // either, and neither may overturn the result.
    const auto end = [&](bool ok) {
        if (!success) {
            success = ok;
        }
        loop.quit();
    };
    // Declared after the loop and the result so that it is destroyed before them: a reply still
    // open at the time limit goes with its manager while everything its handlers refer to still
    // exists.
    QNetworkAccessManager manager;
    pin_certificates(manager, &loop, settings.pinned_certificate_sha1);
    // The conditional yields a temporary, which the const reference keeps alive to the end of the
    // function.
    const StepTimerFactory& timers = settings.timers ? settings.timers : StepTimerFactory(make_qt_step_timer);
    const std::unique_ptr<StepTimer> limit = timers(&loop, [&] { end(false); });
    QNetworkReply* reply = manager.post(json_request(settings.event_url, content_type), body);
    connect(reply, &QNetworkReply::errorOccurred, &loop, [&] { end(false); });
    connect(reply, &QNetworkReply::sslErrors, &loop, [&] { end(false); });
    connect(reply, &QNetworkReply::finished, &loop, [&, reply] {
        reply->deleteLater();
        end(accepted(reply));
    });
    limit->start(milliseconds(pre_login_limit_ms));
    loop.exec();
    // No result at all counts as a failure. That happens when something other than end() leaves
    // the loop, such as the application quitting.
    if (success.value_or(false)) {
        log_debug("[Analytics] pre-login send successful", true);
    } else {
        log_warning("[Analytics] pre-login send failed", true);
    }
}

void add_app_properties(AnalyticsProperties& properties, const App* app) {
    if (app == nullptr) {
        return;
    }
    // The pairs are appended without looking for existing ones; where a name is already in the
    // list, the app's value wins once to_object() builds the JSON.
    properties.emplace_back(QStringLiteral("app_id"), QString::number(app->id().value));
    properties.emplace_back(QStringLiteral("app_name"), app->name());
    properties.emplace_back(QStringLiteral("app_category"), app->category());
}

} // namespace quorvel

#include "moc_mixpanel_client.cpp"
