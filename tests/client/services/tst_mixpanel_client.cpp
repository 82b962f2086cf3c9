// The analytics client against a recorder on loopback: batching, the answers and the retry
// schedule, the deadline of a flush, profile updates with their certificate pinning, the single
// send before login and the events host given on the command line. Timers run on a virtual
// clock, or on real timers at a hundredth of their delay where a nested event loop waits for
// them.
#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QTimer>
#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "client/services/mixpanel_client.h"
#include "testing/analytics_service.h"
#include "testing/io_thread.h"
#include "testing/test_pki.h"
#include "testing/webapi_server.h"
#include "tests/client/app/application_test_main.h"
#include "tests/client/app/failed_case_log.h"
#include "tests/client/app/test_support.h"
#include "tests/client/app/virtual_clock.h"
#include "tests/client/services/https_double.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

using quorvel::AnalyticsSettings;
using quorvel::LogLevel;
using quorvel::MixpanelClient;
using testing_support::AnalyticsService;
using testing_support::Reply;

namespace {

// Shared by the helpers below and null until initTestCase has installed it, so they can be used
// only from then on.
std::shared_ptr<client_test::CapturedLog> captured;

constexpr const char* profile_path = "/profile";
constexpr const char* event_path = "/track";

bool logged(LogLevel level, const std::string& part) {
    return captured->mentions(level, part);
}

// Counts lines at any level, and a line that contains the text twice counts once. The lines are
// copied first, so both ends of the range belong to the same snapshot.
std::size_t count_logged(const std::string& part) {
    const auto lines = captured->lines();
    return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&](const auto& line) {
        return line.second.find(part) != std::string::npos;
    }));
}

// The digest is taken over the certificate's binary form and not over its PEM text, and it is 20
// bytes long.
QByteArray sha1_of(const testing_support::CertifiedKey& key) {
    return QSslCertificate(QByteArray::fromStdString(key.certificate)).digest(QCryptographicHash::Sha1);
}

// A body that is not JSON becomes an empty object, so a broken request fails the comparison that
// follows and does not stop the test here.
QJsonValue parse(const std::string& body) {
    const auto document = QJsonDocument::fromJson(QByteArray::fromStdString(body));
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

// "$" sorts before letters, so the expected lists name members such as "$insert_id" first.
QStringList keys_of(const QJsonObject& object) {
    QStringList keys = object.keys();
    keys.sort();
    return keys;
}

// Accepts a random (version 4) UUID only: the third group starts with 4 and the fourth with 8, 9,
// a or b, in lower case and without braces.
bool is_uuid(const QString& text) {
    static const QRegularExpression form(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
    return form.match(text).hasMatch();
}

// Real single-shot timers at a hundredth of the delay asked, which they record: for the nested
// event loop of the single send, which no virtual clock can move.
struct ScaledTimers {
    // The factory and its timers refer back to this object, so it must outlive them.
    quorvel::StepTimerFactory factory() {
        return
            [this](QObject* owner, std::function<void()> on_timeout) -> std::unique_ptr<quorvel::StepTimer> {
                class Timer : public quorvel::StepTimer {
                public:
                    Timer(ScaledTimers& timers_, QObject* owner, std::function<void()> on_timeout)
                        : timers(timers_)
                        , inner(quorvel::make_qt_step_timer(owner, std::move(on_timeout))) {}
                    void start(std::chrono::milliseconds delay) override {
                        // Records the delay as asked, before scaling: a limit of 3000 ms is noted
                        // as 3000 and runs for 30. The division drops fractions, so anything under
                        // 100 ms fires at once.
                        timers.started.push_back(delay);
                        inner->start(delay / 100);
                    }
                    void stop() override { inner->stop(); }

                private:
                    ScaledTimers& timers;
                    std::unique_ptr<quorvel::StepTimer> inner;
                };
                return std::make_unique<Timer>(*this, owner, std::move(on_timeout));
            };
    }
    std::vector<std::chrono::milliseconds> started;
};

// The service's batch route and the analytics service's two routes on one loopback server with
// a certificate of the test CA.
struct Recorder {
    // Another identity can be given to play a server whose certificate the client must refuse.
    // Both direct routes answer "1", which the client counts as success.
    explicit Recorder(
        const testing_support::CertifiedKey& identity = testing_support::TestPki::shared().localhost())
        : server(io.io_context(), identity) {
        analytics.install(server);
        server.set_reply(profile_path, Reply::text("1"));
        server.set_reply(event_path, Reply::text("1"));
    }
    ~Recorder() { server.stop(); }

    // Host and port without a scheme, the form the batch setting takes; the profile and event
    // settings take whole URLs.
    [[nodiscard]] QString host() const { return QStringLiteral("127.0.0.1:%1").arg(server.port()); }
    [[nodiscard]] QString url(const char* path) const { return QStringLiteral("https://") + host() + path; }

    // The settings of a client that sends here on the clock, for a logged-in user 7.
    AnalyticsSettings settings(client_test::VirtualClock& clock) {
        // The settings hold callbacks into this recorder and the clock, so both are declared
        // before the client in the cases and are destroyed after it.
        AnalyticsSettings settings;
        settings.batch_host = host();
        settings.profile_url = url(profile_path);
        settings.event_url = url(event_path);
        // The first entry has the length of a SHA-1 but matches no certificate used here. A client
        // that compared only the first pin would refuse the server.
        settings.pinned_certificate_sha1 = {QByteArray(20, 'x'),
                                            sha1_of(testing_support::TestPki::shared().localhost())};
        settings.timers = clock.factory();
        // A callback, so the client gets the token and session as they are when it asks, not as
        // they were when the settings were made.
        settings.login = [this] { return quorvel::AnalyticsLogin{QStringLiteral("7"), token, session}; };
        return settings;
    }

    // The batches received so far, parsed.
    [[nodiscard]] std::vector<QJsonObject> batches() const {
        std::vector<QJsonObject> parsed;
        for (const auto& received : analytics.received()) {
            parsed.push_back(parse(received.body).toObject());
        }
        return parsed;
    }

    // The server is built on this thread's context, so the thread comes first among the members
    // and is destroyed last.
    testing_support::IoThread io;
    // Before the server, whose route calls it.
    AnalyticsService analytics;
    testing_support::WebApiServer server;
    QString token = QStringLiteral("token-1");
    QString session = QStringLiteral("auth-session-1");
};

// Keeps the order and any repeated keys, which lets a case show that the later value of a key
// wins.
MixpanelClient::Properties pairs(std::initializer_list<std::pair<const char*, const char*>> list) {
    MixpanelClient::Properties properties;
    for (const auto& [key, value] : list) {
        properties.emplace_back(QString::fromUtf8(key), QString::fromUtf8(value));
    }
    return properties;
}

} // namespace

class MixpanelClientTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Installed before init and cleanup use it: Qt Test runs this function ahead of the first
        // case.
        captured = client_test::CapturedLog::install();
        client_test::HttpsDouble::trustTestCa();
    }
    void init() { captured->clear(); }
    void cleanup() { client_test::show_log_if_failed(*captured, 60); }

    void theFiftiethEventSendsAndTheNextStartsAFreshQueue() {
        client_test::VirtualClock clock;
        Recorder recorder;
        MixpanelClient client(recorder.settings(clock), nullptr);
        client.addCommonProperty(QStringLiteral("$os"), QStringLiteral("Linux 64-bit"));
        client.addCommonProperty(QStringLiteral("client_version"), QStringLiteral("1.0"));
        // The repeated name replaces the first value, so the batch is expected to carry "1.1"
        // alone.
        client.addCommonProperty(QStringLiteral("client_version"), QStringLiteral("1.1"));

        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        client.track("first", pairs({{"key", "early"}, {"count", "3"}, {"key", "late"}}));
        // Adds 48 events to the one already tracked. At 49 nothing has been sent, and "e49" is the
        // fiftieth.
        for (int i = 1; i < 49; ++i) {
            client.track("e" + std::to_string(i), {});
        }
        QCOMPARE(recorder.analytics.count(), std::size_t{0});
        client.track("e49", {});
        const qint64 after = QDateTime::currentMSecsSinceEpoch();
        // The queue is emptied when the batch leaves, but the events still count as pending until
        // the answer has come.
        QVERIFY(client.queuedEvents().isEmpty());
        QVERIFY(client.hasPendingEvents());
        QTRY_COMPARE(recorder.analytics.count(), std::size_t{1});
        // Virtual time has not moved, so the batch went out because of its size and not because of
        // the batch timer.
        QCOMPARE(clock.now(), std::chrono::milliseconds(0));

        const QJsonObject batch = recorder.batches().front();
        QCOMPARE(keys_of(batch), (QStringList{"app_events", "app_events_common_props", "session"}));
        QCOMPARE(batch.value("session").toObject(),
                 (QJsonObject{{"authentication_token", "token-1"},
                              {"authentication_session_id", "auth-session-1"}}));
        QCOMPARE(batch.value("app_events_common_props").toObject(),
                 (QJsonObject{{"$os", "Linux 64-bit"}, {"client_version", "1.1"}}));
        const QJsonArray events = batch.value("app_events").toArray();
        QCOMPARE(events.size(), 50);
        const QJsonObject first = events.first().toObject();
        QCOMPARE(keys_of(first), (QStringList{"name", "props", "timestamp"}));
        QCOMPARE(first.value("name").toString(), QStringLiteral("first"));
        // Only the event's own pairs, the later of a repeated key, every value a string.
        QCOMPARE(first.value("props").toObject(), (QJsonObject{{"key", "late"}, {"count", "3"}}));
        QVERIFY(first.value("timestamp").isDouble());
        const qint64 stamp = first.value("timestamp").toInteger();
        QVERIFY(stamp >= before && stamp <= after);
        QCOMPARE(events.last().toObject().value("name").toString(), QStringLiteral("e49"));
        QCOMPARE(recorder.analytics.received().front().content_type,
                 std::optional<std::string>("application/json"));

        client.track("e50", {});
        // One event is far from fifty, so only the batch timer can send it. The clock started from
        // 0 and thus shows the whole delay.
        QVERIFY(clock.advance());
        QCOMPARE(clock.now(), std::chrono::milliseconds(MixpanelClient::batch_delay_ms));
        QTRY_COMPARE(recorder.analytics.count(), std::size_t{2});
        const QJsonArray later = recorder.batches().back().value("app_events").toArray();
        QCOMPARE(later.size(), 1);
        QCOMPARE(later.first().toObject().value("name").toString(), QStringLiteral("e50"));
        QTRY_VERIFY(!client.hasPendingEvents());
    }

    void aBatchThatKeepsFailingIsTriedSevenTimesThenDiscarded() {
        client_test::VirtualClock clock;
        Recorder recorder;
        recorder.analytics.set_standing(Reply::text("broken", 500));
        MixpanelClient client(recorder.settings(clock), nullptr);
        QSignalSpy completed(&client, &MixpanelClient::events_send_completed);
        client.track("event", {});
        // Sends the queue at once and without a deadline, so the only timers the loop below moves
        // are those of the retries.
        client.sendEvents();

        std::vector<std::chrono::milliseconds::rep> tried_at;
        for (std::size_t attempt = 1; attempt <= 7; ++attempt) {
            QTRY_COMPARE(recorder.analytics.count(), attempt);
            tried_at.push_back(clock.now().count());
            // The recorder counts a request before the client has dealt with the answer. Waiting
            // for both log lines ensures that the retry timer is set before the clock moves; an
            // earlier advance would find nothing to fire.
            QTRY_COMPARE(count_logged("[Analytics] request failed[500 - "), attempt);
            QTRY_COMPARE(count_logged("[Analytics] request failed: code=500 response=broken"), attempt);
            if (attempt < 7) {
                QVERIFY(client.hasPendingEvents());
                QCOMPARE(completed.size(), 0);
                QVERIFY(clock.advance());
            }
        }
        // The pauses double from 2 seconds: 2, 4, 8, 16, 32 and 64, which add up to 126. After the
        // seventh failure no further pause is started and the events are dropped.
        QCOMPARE(tried_at,
                 (std::vector<std::chrono::milliseconds::rep>{0, 2000, 6000, 14000, 30000, 62000, 126000}));
        QVERIFY(logged(LogLevel::warning, "[Analytics] retry timeout expired, discarding events"));
        // One completion for the whole series, signalled when the events are discarded and not
        // after each failed try.
        QCOMPARE(completed.size(), 1);
        QVERIFY(!client.hasPendingEvents());
        QVERIFY(!clock.advance());
        QCOMPARE(recorder.analytics.count(), std::size_t{7});
        // Every try carried the one body.
        const auto received = recorder.analytics.received();
        // A retry repeats the body byte for byte, so its events keep the timestamps of the first
        // try.
        QVERIFY(std::all_of(received.begin(), received.end(),
                            [&](const auto& one) { return one.body == received.front().body; }));
    }

    void answersThatCompleteWithoutRetry_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("line");
        QTest::newRow("200") << 200 << "1"
                             << "[Analytics] send ok";
        // Logged as a failure because the status is not 200, but like a rate limit it ends the
        // batch and is not tried again.
        QTest::newRow("204") << 204 << ""
                             << "[Analytics] request failed: code=204 response=";
        QTest::newRow("429") << 429 << "slow down"
                             << "[Analytics] rate limiting hit";
    }

    void answersThatCompleteWithoutRetry() {
        QFETCH(int, status);
        QFETCH(QString, body);
        QFETCH(QString, line);
        client_test::VirtualClock clock;
        Recorder recorder;
        recorder.analytics.set_standing(Reply::text(body.toStdString(), static_cast<unsigned>(status)));
        MixpanelClient client(recorder.settings(clock), nullptr);
        QSignalSpy completed(&client, &MixpanelClient::events_send_completed);
        client.track("event", {});
        client.sendEvents();
        QTRY_COMPARE(completed.size(), 1);
        QCOMPARE(count_logged(line.toStdString()), std::size_t{1});
        QVERIFY(logged(LogLevel::debug, "[Analytics] events send completed"));
        // The events are gone even where the answer was a refusal: after a 429 they are neither
        // kept nor sent later.
        QVERIFY(!client.hasPendingEvents());
        // No retry waits.
        QVERIFY(!clock.advance());
        QCOMPARE(recorder.analytics.count(), std::size_t{1});
    }

    void aFlushWithoutLoginDataDropsTheQueue_data() {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("session");
        QTest::newRow("no token") << ""
                                  << "auth-session-1";
        QTest::newRow("no session") << "token-1"
                                    << "";
    }

    void aFlushWithoutLoginDataDropsTheQueue() {
        QFETCH(QString, token);
        QFETCH(QString, session);
        client_test::VirtualClock clock;
        Recorder recorder;
        // Must be changed before the flush, which is when the missing value is noticed.
        recorder.token = token;
        recorder.session = session;
        MixpanelClient client(recorder.settings(clock), nullptr);
        QSignalSpy completed(&client, &MixpanelClient::events_send_completed);
        client.track("event", {});
        client.sendEvents(5);
        QVERIFY(logged(LogLevel::error, "[Analytics] missing login data"));
        QVERIFY(!client.hasPendingEvents());
        QVERIFY(client.queuedEvents().isEmpty());
        // Neither a deadline nor the batch timer is left, and no request was made.
        QVERIFY(!clock.advance());
        // Dropping the queue is not reported as a completion; the log line is the only sign of it.
        QCOMPARE(completed.size(), 0);
        QVERIFY(client.findChildren<QNetworkAccessManager*>().isEmpty());
        // An empty queue sends nothing either.
        client.sendEvents(5);
        QVERIFY(!clock.advance());
        // Still one line: the second flush returns on the empty queue before it looks at the login
        // data.
        QCOMPARE(count_logged("[Analytics] missing login data"), std::size_t{1});
    }

    void theDeadlineEndsTheWaitAndALaterCompletionStaysQuiet() {
        client_test::VirtualClock clock;
        Recorder recorder;
        recorder.analytics.set_standing(Reply::of(Reply::Action::hang));
        MixpanelClient client(recorder.settings(clock), nullptr);
        QSignalSpy completed(&client, &MixpanelClient::events_send_completed);
        client.track("logged_out", {});
        client.sendEvents(5);
        // The request must have reached the server, or the clock could strike while it is still on
        // its way. As it is never answered, the deadline is the only timer left to fire.
        QTRY_COMPARE(recorder.analytics.count(), std::size_t{1});
        QVERIFY(!client.deadlineReached());
        QVERIFY(clock.advance());
        QCOMPARE(clock.now(), std::chrono::milliseconds(5000));
        QCOMPARE(completed.size(), 1);
        QVERIFY(client.deadlineReached());
        // The deadline ends only the caller's wait. The request goes on, so its events are still
        // pending.
        QVERIFY(client.hasPendingEvents());
        QVERIFY(logged(LogLevel::debug, "[Analytics] send deadline reached"));

        // The held request fails now and its retry is answered.
        recorder.analytics.set_standing(Reply::text("1"));
        recorder.server.close_connections();
        QVERIFY(QTest::qWaitFor(
            [&] {
                // The retry timer appears only once the client has noticed the lost connection, at
                // a moment the test cannot know. So each poll tries to advance, and a try without
                // a timer changes nothing.
                clock.advance();
                return logged(LogLevel::debug, "[Analytics] events send completed after deadline");
            },
            20000));
        // The completion was signalled at the deadline and must not come a second time for the
        // same wait.
        QCOMPARE(completed.size(), 1);
        QVERIFY(!client.hasPendingEvents());
    }

    // A closing program tracks its last events while its flush is on the way: they go as soon as
    // the flush is answered, and the wait ends with their answer, not at the deadline.
    void eventsTrackedDuringAFlushEndItsWaitWithTheirAnswer() {
        client_test::VirtualClock clock;
        Recorder recorder;
        MixpanelClient client(recorder.settings(clock), nullptr);
        QSignalSpy completed(&client, &MixpanelClient::events_send_completed);
        client.track("logged_out", {});
        client.sendEvents(5);
        // Tracked after the flush has taken its events, so this one is left for a batch of its
        // own.
        client.track("app_closed", {});
        // Completion waits for the second answer as well. With the clock still at 0, neither the 5
        // seconds nor the batch delay was needed.
        QTRY_COMPARE(completed.size(), 1);
        QCOMPARE(clock.now(), std::chrono::milliseconds(0));
        QVERIFY(!client.deadlineReached());
        QVERIFY(!client.hasPendingEvents());
        QCOMPARE(recorder.analytics.count(), std::size_t{2});
        const QJsonArray later = recorder.batches().back().value("app_events").toArray();
        QCOMPARE(later.size(), 1);
        QCOMPARE(later.first().toObject().value("name").toString(), QStringLiteral("app_closed"));
        // Nothing is left to wait for: neither the deadline nor the batch timer fires.
        QVERIFY(!clock.advance());
        QCOMPARE(completed.size(), 1);
    }

    void profileUpdatesWithinTheQuietPeriodGoAsOne() {
        client_test::VirtualClock clock;
        Recorder recorder;
        MixpanelClient client(recorder.settings(clock), nullptr);
        client.profileSet(pairs({{"a", "1"}}));
        // Each update starts the quiet period of 5000 ms again. Calls at 0, 4000 and 8000
        // therefore send at 13000, whereas a period counted from the first call would have ended
        // at 5000.
        clock.advanceTo(std::chrono::milliseconds(4000));
        client.profileSet(pairs({{"b", "2"}, {"a", "3"}}));
        clock.advanceTo(std::chrono::milliseconds(8000));
        client.profileSet(pairs({{"c", "4"}}));
        QVERIFY(clock.advance());
        QCOMPARE(clock.now(), std::chrono::milliseconds(13000));
        // Arrives while the request is under way: sent 5 seconds after its end.
        client.profileSet(pairs({{"d", "5"}}));
        // No timer is set for the new pair while a request is open; it is held back until that
        // request has ended.
        QVERIFY(!clock.advance());
        QTRY_VERIFY(logged(LogLevel::debug, "[Analytics] Profile-set request completed[200]: success=1"));
        QVERIFY(logged(LogLevel::debug, "[Analytics] Schedule next profile-set"));
        const auto first = recorder.server.requests_to(profile_path);
        QCOMPARE(first.size(), std::size_t{1});
        const QJsonArray body = parse(first.front().body).toArray();
        QCOMPARE(body.size(), 1);
        const QJsonObject update = body.first().toObject();
        QCOMPARE(keys_of(update), (QStringList{"$distinct_id", "$session_id", "$set", "$token"}));
        QCOMPARE(update.value("$token").toString(), QString::fromLatin1(MixpanelClient::production_token));
        QCOMPARE(update.value("$distinct_id").toString(), QStringLiteral("7"));
        QVERIFY(is_uuid(update.value("$session_id").toString()));
        // The three calls are merged and the later value of "a" replaces the earlier one. "d" came
        // after the body was built and is absent.
        QCOMPARE(update.value("$set").toObject(), (QJsonObject{{"a", "3"}, {"b", "2"}, {"c", "4"}}));
        QCOMPARE(first.front().field("Content-Type"), std::optional<std::string>("application/json"));

        const auto ended = clock.now();
        QVERIFY(clock.advance());
        // The pause is counted from the end of the first request.
        QCOMPARE(clock.now(), ended + std::chrono::milliseconds(5000));
        QTRY_COMPARE(recorder.server.requests_to(profile_path).size(), std::size_t{2});
        const QJsonObject next =
            parse(recorder.server.requests_to(profile_path).back().body).toArray().first().toObject();
        QCOMPARE(next.value("$set").toObject(), (QJsonObject{{"d", "5"}}));
        // One client keeps its session id for all its profile updates.
        QCOMPARE(next.value("$session_id"), update.value("$session_id"));
    }

    void theAnalyticsServiceAcceptsOnlyStatus200WithOne_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("body");
        QTest::addColumn<int>("success");
        QTest::newRow("200 1") << 200 << "1" << 1;
        // "10" passes as "1" does, so the body is not compared as a whole.
        QTest::newRow("200 10") << 200 << "10" << 1;
        QTest::newRow("200 0") << 200 << "0" << 0;
        QTest::newRow("200 empty") << 200 << "" << 0;
        // Another status of the 2xx range is refused even with the right body.
        QTest::newRow("201 1") << 201 << "1" << 0;
        QTest::newRow("500 1") << 500 << "1" << 0;
    }

    void theAnalyticsServiceAcceptsOnlyStatus200WithOne() {
        QFETCH(int, status);
        QFETCH(QString, body);
        QFETCH(int, success);
        client_test::VirtualClock clock;
        Recorder recorder;
        recorder.server.set_reply(profile_path,
                                  Reply::text(body.toStdString(), static_cast<unsigned>(status)));
        MixpanelClient client(recorder.settings(clock), nullptr);
        client.profileSet(pairs({{"a", "1"}}));
        QVERIFY(clock.advance());
        const std::string line = "[Analytics] Profile-set request completed[" + std::to_string(status) +
                                 "]: success=" + std::to_string(success);
        // The request runs in real time on the server's thread, so the line is waited for and not
        // checked at once.
        QTRY_VERIFY(logged(LogLevel::debug, line));
        // A failed update is not repeated.
        QVERIFY(!clock.advance());
        QCOMPARE(recorder.server.requests_to(profile_path).size(), std::size_t{1});
    }

    void withoutAServiceUrlTheBodiesAreOnlyLogged() {
        client_test::VirtualClock clock;
        Recorder recorder;
        auto settings = recorder.settings(clock);
        // An empty URL switches that kind of message to logging only, without a connection or a
        // network manager.
        settings.profile_url.clear();
        settings.event_url.clear();
        MixpanelClient client(settings, nullptr);
        client.profileSet(pairs({{"Client Language", "en_US"}}));
        QVERIFY(clock.advance());
        QVERIFY(logged(LogLevel::debug, "[Analytics] No analytics service to send the profile-set to: [{"));
        QVERIFY(logged(LogLevel::debug, "\"$set\":{\"Client Language\":\"en_US\"}"));
        MixpanelClient::sendPreLogin(QStringLiteral("qml_module_load_failed"),
                                     pairs({{"email", "p@example.org"}}), settings);
        QVERIFY(logged(LogLevel::debug,
                       "[Analytics] No analytics service to send qml_module_load_failed to (email)"));
        // The line for the single send names the keys of the properties but not their values,
        // which keeps a user's address out of the log.
        QVERIFY(!logged(LogLevel::debug, "p@example.org"));
        QVERIFY(client.findChildren<QNetworkAccessManager*>().isEmpty());
        QCOMPARE(recorder.server.connections_accepted(), std::uint64_t{0});
        // A later profile-set is scheduled as usual: nothing is counted as under way.
        client.profileSet(pairs({{"a", "1"}}));
        // Had the first update been marked as under way, this one would wait for an end that never
        // comes and no timer would be set.
        QVERIFY(clock.advance());
        QCOMPARE(count_logged("[Analytics] No analytics service to send the profile-set to"), std::size_t{2});
    }

    void aChainWithoutThePinnedCertificateGetsNoBody() {
        client_test::VirtualClock clock;
        Recorder recorder;
        auto settings = recorder.settings(clock);
        // The server's chain is verified by the test CA, but pinned is another certificate.
        settings.pinned_certificate_sha1 = {sha1_of(testing_support::TestPki::shared().unknown_ca())};
        MixpanelClient client(settings, nullptr);
        client.profileSet(pairs({{"a", "1"}}));
        QVERIFY(clock.advance());
        // The code is 0 because the request was cut off before there was any HTTP status.
        QTRY_VERIFY(logged(LogLevel::debug, "[Analytics] Profile-set request completed[0]: success=0"));
        QVERIFY(logged(LogLevel::error, "[Analytics] invalid certificate"));
        // This call returns only when the send is over, so its log lines can be checked directly
        // after it.
        MixpanelClient::sendPreLogin(QStringLiteral("event"), {}, settings);
        QCOMPARE(count_logged("[Analytics] invalid certificate"), std::size_t{2});
        QVERIFY(logged(LogLevel::warning, "[Analytics] pre-login send failed"));
        // A connection was made but no request was read: the pin is checked after the handshake
        // and before any data goes out.
        QVERIFY(recorder.server.connections_accepted() >= 1);
        QVERIFY(recorder.server.requests().empty());
    }

    void aServerTheSystemDoesNotTrustGetsNothing() {
        client_test::VirtualClock clock;
        // Pinned, but signed by a CA nobody trusts: the ordinary verification still refuses it.
        const auto& untrusted = testing_support::TestPki::shared().unknown_ca();
        Recorder recorder(untrusted);
        auto settings = recorder.settings(clock);
        // The pin matches the server's own certificate, so a refusal can come only from the
        // ordinary check of the chain.
        settings.pinned_certificate_sha1 = {sha1_of(untrusted)};
        MixpanelClient client(settings, nullptr);
        client.track("event", {});
        client.sendEvents();
        // A failed handshake counts as a failed try and starts the usual schedule, with 2 seconds
        // as its first pause.
        QTRY_VERIFY(logged(LogLevel::debug, "[Analytics] retry send in 2 seconds"));
        QVERIFY(logged(LogLevel::warning, "[Analytics] SSL error"));
        QVERIFY(client.hasPendingEvents());

        client.profileSet(pairs({{"a", "1"}}));
        clock.advanceTo(std::chrono::milliseconds(MixpanelClient::profile_quiet_ms));
        QTRY_VERIFY(logged(LogLevel::debug, "[Analytics] Profile-set request completed[0]: success=0"));
        QVERIFY(logged(LogLevel::warning, "[Analytics] SSL error in profile-set"));
        MixpanelClient::sendPreLogin(QStringLiteral("event"), {}, settings);
        QVERIFY(logged(LogLevel::warning, "[Analytics] pre-login send failed"));
        // Covers all three ways of sending: the batch, the profile update and the single send.
        QVERIFY(recorder.server.requests().empty());
    }

    void thePreLoginSendCarriesItsOwnMembers() {
        client_test::VirtualClock clock;
        Recorder recorder;
        const auto settings = recorder.settings(clock);
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        // The caller's "token" collides on purpose with a member the client sets itself; the
        // client's value must win.
        MixpanelClient::sendPreLogin(QStringLiteral("qml_module_load_failed"),
                                     pairs({{"module", "qrc:/Main.qml"}, {"token", "mine"}}), settings);
        QVERIFY(logged(LogLevel::debug, "[Analytics] pre-login send successful"));
        // A second send, to show which members change from one call to the next.
        MixpanelClient::sendPreLogin(QStringLiteral("again"), {}, settings);
        const auto requests = recorder.server.requests_to(event_path);
        QCOMPARE(requests.size(), std::size_t{2});
        QCOMPARE(requests.front().field("Content-Type"), std::optional<std::string>("application/json"));
        const QJsonArray body = parse(requests.front().body).toArray();
        QCOMPARE(body.size(), 1);
        const QJsonObject event = body.first().toObject();
        QCOMPARE(event.value("event").toString(), QStringLiteral("qml_module_load_failed"));
        const QJsonObject properties = event.value("properties").toObject();
        QCOMPARE(keys_of(properties), (QStringList{"$insert_id", "module", "session_id", "time", "token"}));
        QCOMPARE(properties.value("token").toString(), QString::fromLatin1(MixpanelClient::production_token));
        QCOMPARE(properties.value("module").toString(), QStringLiteral("qrc:/Main.qml"));
        QVERIFY(is_uuid(properties.value("session_id").toString()));
        const qint64 time = properties.value("time").toInteger();
        QVERIFY(time >= before);
        // The id has two parts, a running number and the event's time, so two events in the same
        // millisecond still differ.
        const QStringList insert = properties.value("$insert_id").toString().split(QLatin1Char('-'));
        QCOMPARE(insert.size(), 2);
        QCOMPARE(insert[1], QString::number(time));
        const QJsonObject second = parse(requests.back().body).toArray().first().toObject();
        const QString next_insert = second.value("properties").toObject().value("$insert_id").toString();
        // The number rises by one between two static calls, so it is kept across calls and belongs
        // to no client object.
        QCOMPARE(next_insert.section(QLatin1Char('-'), 0, 0).toInt(), insert[0].toInt() + 1);
        // Each single send makes a session id of its own, unlike a client, which keeps one.
        QVERIFY(second.value("properties").toObject().value("session_id") != properties.value("session_id"));
    }

    void thePreLoginSendGivesUpAtItsLimit() {
        client_test::VirtualClock clock;
        Recorder recorder;
        recorder.server.set_reply(event_path, Reply::of(Reply::Action::hang));
        ScaledTimers timers;
        auto settings = recorder.settings(clock);
        // Replaces the virtual clock from the settings. The send blocks in its own event loop, so
        // nobody could move that clock and the limit would never strike.
        settings.timers = timers.factory();
        MixpanelClient::sendPreLogin(QStringLiteral("event"), {}, settings);
        // One timer, asked for 3000 ms and run for 30. The answer never comes, so it is this limit
        // that lets the call return.
        QCOMPARE(timers.started, std::vector<std::chrono::milliseconds>{std::chrono::milliseconds(3000)});
        QVERIFY(logged(LogLevel::warning, "[Analytics] pre-login send failed"));
    }

    void theEventsHostOptionIsAPlainHost_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<bool>("used");
        QTest::newRow("address and port") << "127.0.0.1:8443" << true;
        QTest::newRow("name") << "events.example.org" << true;
        QTest::newRow("IPv6 in brackets") << "[::1]:8443" << true;
        QTest::newRow("scheme") << "http://x" << false;
        QTest::newRow("user") << "a@b" << false;
        QTest::newRow("path") << "x/y" << false;
        QTest::newRow("blank") << "x y" << false;
        QTest::newRow("empty port") << "x:" << false;
        // One above 65535, the largest port number.
        QTest::newRow("port out of range") << "x:65536" << false;
        // Ends in the letter o: a port must be digits throughout, not merely begin with one.
        QTest::newRow("port not a number") << "x:8o" << false;
    }

    void theEventsHostOptionIsAPlainHost() {
        QFETCH(QString, option);
        QFETCH(bool, used);
        // The expected value for refused options: they fall back to the built-in host and do not
        // leave it empty.
        const QString built_in = AnalyticsSettings::built_in().batch_host;
        QVERIFY(!built_in.isEmpty());
        // Drops whatever reading the default has logged, so the checks below see only the call
        // that is given the option.
        captured->clear();
        QCOMPARE(AnalyticsSettings::built_in(option).batch_host, used ? option : built_in);
        // Exactly one of the two lines appears, the information for a host that is used and the
        // warning for one that is not.
        QCOMPARE(logged(LogLevel::info, "[Analytics] Use events host from CLI: " + option.toStdString()),
                 used);
        QCOMPARE(logged(LogLevel::warning, "[Analytics] The \"eventservice\" value is not host[:port]"),
                 !used);
    }

    void appPropertiesOfNoAppAreNone() {
        MixpanelClient::Properties properties = pairs({{"k", "v"}});
        // A null application is allowed and leaves the caller's list as it was.
        quorvel::add_app_properties(properties, nullptr);
        QCOMPARE(properties, pairs({{"k", "v"}}));
    }
};

int main(int argc, char** argv) {
    return client_test::exec_in_application<MixpanelClientTest>(argc, argv, {});
}

#include "tst_mixpanel_client.moc"
