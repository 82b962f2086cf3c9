#include <QNetworkAccessManager>
#include <QPointer>
#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "client/app/quorvel_app.h"
#include "client/login/account.h"
#include "client/services/event_service.h"
#include "client/services/host_port.h"
#include "tests/client/app/application_test_main.h"
#include "tests/client/app/test_support.h"
#include "tests/client/app/virtual_clock.h"
#include "tests/client/services/event_service_support.h"
#include "tests/client/services/https_double.h"

#include <algorithm>
#include <memory>
#include <string>

using quorvel::EventService;
using quorvel::LogLevel;
using quorvel::QuorvelApp;
using testing_support::Reply;

namespace {

constexpr int event_service_wait_ms = 20'000;

std::shared_ptr<quorvel::Account> account(std::int32_t id, const QString& token) {
    auto made = std::make_shared<quorvel::Account>();
    made->id = id;
    made->token = token;
    return made;
}

bool contains(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

} // namespace

// The event service's client against the stand-in that the command line names.
class EventServiceTest : public QObject {
    Q_OBJECT

    client_test::EventServiceStandIn& service;
    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();

public:
    explicit EventServiceTest(client_test::EventServiceStandIn& stand_in) : service(stand_in) {}

private:
    // Waits until the server holds `count` requests to the path and the client has logged
    // `outcomes` outcomes since the case began.
    bool waitForOutcomes(const std::string& path, std::size_t count, std::size_t outcomes = 1) {
        return QTest::qWaitFor(
            [&] {
                const auto lines = log->lines();
                const auto logged = std::count_if(lines.begin(), lines.end(), [](const auto& line) {
                    return line.second.rfind("[EventService] Received HTTP", 0) == 0 ||
                           line.second.rfind("[EventService] Cannot send request: ", 0) == 0;
                });
                return service.server.requests_to(path).size() >= count && std::size_t(logged) >= outcomes;
            },
            event_service_wait_ms);
    }

private slots:
    void initTestCase() { client_test::HttpsDouble::trustTestCa(); }
    void init() { log->clear(); }

    // The whole request as the server saw it: the override's address and port, the method's path,
    // the two headers in their order and the compact body with the session.
    void errorReportIsPostedWithTheSession() {
        EventService events(account(42, QStringLiteral("token-1")), QStringLiteral("auth-session"), nullptr);
        QCOMPARE(events.host(), QString::fromStdString(service.address()));
        QVERIFY(contains(log->texts(LogLevel::debug),
                         "[EventService] Use address from CLI: " + service.address()));
        events.sendError(QStringLiteral("WinpkFilter is not loaded"));
        const std::string path = "/event.v1.EventService/Error";
        QVERIFY(waitForOutcomes(path, 1));

        const auto requests = service.server.requests_to(path);
        QCOMPARE(requests.size(), std::size_t(1));
        const auto& request = requests[0];
        QCOMPARE(request.method, std::string("POST"));
        QCOMPARE(
            request.body,
            std::string(R"({"message":"WinpkFilter is not loaded","session":{"authentication_session_id":)"
                        R"("auth-session","authentication_token":"token-1","user_id":42}})"));
        std::vector<std::string> json_fields;
        for (const auto& [name, value] : request.fields) {
            const QString lower = QString::fromStdString(name).toLower();
            if (lower == "accept" || lower == "content-type") {
                json_fields.push_back(lower.toStdString() + ": " + value);
            }
        }
        QCOMPARE(json_fields,
                 (std::vector<std::string>{"accept: application/json", "content-type: application/json"}));
        QVERIFY(contains(log->texts(LogLevel::debug), "[EventService] Send error..."));
        QVERIFY(
            contains(log->texts(LogLevel::debug),
                     "[EventService] Received HTTP 200: Content-Type=application/json, Content-Length=2"));
        QCOMPARE(service.recorder.events_of("Error").back().body, request.body);
    }

    void withoutAccountTheSessionIsEmpty() {
        EventService events(nullptr, QStringLiteral("auth-session"), nullptr);
        QVERIFY(events.session().isEmpty());
        QCOMPARE(log->texts(LogLevel::error),
                 std::vector<std::string>{"[EventService] Account is not defined"});
        const auto before = service.recorder.events_of("Error").size();
        events.sendError(QStringLiteral("Bad driver version"));
        QVERIFY(waitForOutcomes("/event.v1.EventService/Error", before + 1));
        QCOMPARE(service.recorder.events_of("Error").back().body,
                 std::string(R"({"message":"Bad driver version","session":{}})"));
    }

    // A failure is logged with the reply's body and not sent again: a later report goes out
    // alone.
    void serverErrorIsLoggedOnceAndNotRetried() {
        const std::string failing = "/event.v1.EventService/Failing";
        service.server.set_reply(failing, Reply::text("boom", 500));
        EventService events(account(1, QStringLiteral("t")), QStringLiteral("s"), nullptr);
        events.post(QString::fromStdString(failing), QJsonObject{{QStringLiteral("n"), 1}});
        QVERIFY(waitForOutcomes(failing, 1));
        events.post(QStringLiteral("/event.v1.EventService/Later"), QJsonObject{});
        QVERIFY(waitForOutcomes("/event.v1.EventService/Later", 1, 2));

        QCOMPARE(service.server.requests_to(failing).size(), std::size_t(1));
        const auto errors = log->texts(LogLevel::error);
        QCOMPARE(errors.size(), std::size_t(1));
        QVERIFY2(errors[0].rfind("[EventService] Cannot send request: ", 0) == 0, errors[0].c_str());
        QVERIFY(contains(log->texts(LogLevel::debug), "[EventService] HTTP content: boom"));
    }

    void backToBackReportsUseTwoManagers() {
        EventService events(account(1, QStringLiteral("t")), QStringLiteral("s"), nullptr);
        const auto before = service.recorder.events_of("Error").size();
        events.sendError(QStringLiteral("first"));
        events.sendError(QStringLiteral("second"));
        const auto managers = events.findChildren<QNetworkAccessManager*>();
        QCOMPARE(managers.size(), 2);
        const QPointer<QNetworkAccessManager> first(managers[0]);
        const QPointer<QNetworkAccessManager> second(managers[1]);
        QVERIFY(waitForOutcomes("/event.v1.EventService/Error", before + 2, 2));
        QTRY_VERIFY_WITH_TIMEOUT(first.isNull() && second.isNull(), event_service_wait_ms);
        QVERIFY(events.findChildren<QNetworkReply*>().isEmpty());
        QVERIFY(log->texts(LogLevel::error).empty());
    }

    // A service that takes the request and never answers: the request is given up at the
    // time-out, on the clock of the web-service clients.
    void silentServiceFailsAtTheTimeout() {
        client_test::VirtualClock clock;
        QuorvelApp::instance()->setWebServiceTimers(clock.factory());
        const std::string silent = "/event.v1.EventService/Silent";
        service.server.set_reply(silent, Reply::of(Reply::Action::hang));
        {
            EventService events(account(1, QStringLiteral("t")), QStringLiteral("s"), nullptr);
            events.post(QString::fromStdString(silent), QJsonObject{});
            QTRY_COMPARE_WITH_TIMEOUT(service.server.requests_to(silent).size(), std::size_t(1),
                                      event_service_wait_ms);
            clock.advanceTo(EventService::transfer_timeout - std::chrono::milliseconds(1));
            QCoreApplication::processEvents();
            QVERIFY(log->texts(LogLevel::error).empty());
            clock.advanceTo(EventService::transfer_timeout);
            QTRY_VERIFY_WITH_TIMEOUT(!log->texts(LogLevel::error).empty(), event_service_wait_ms);
            QCOMPARE(log->texts(LogLevel::error),
                     std::vector<std::string>{"[EventService] Cannot send request: no answer within 30 s"});
            QTRY_VERIFY_WITH_TIMEOUT(events.findChildren<QNetworkAccessManager*>().isEmpty(),
                                     event_service_wait_ms);
        }
        QuorvelApp::instance()->setWebServiceTimers({});
        QCOMPARE(service.server.requests_to(silent).size(), std::size_t(1));
    }

    // The option's value is put into every URL as it stands, so only a plain host and port pass.
    void eventserviceOverrideIsHostAndPortOnly_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("IPv4 and port") << "127.0.0.1:8443" << true;
        QTest::newRow("host name") << "events.example.net" << true;
        QTest::newRow("IPv6 and port") << "[::1]:8443" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("scheme") << "http://x" << false;
        QTest::newRow("user part") << "a@b" << false;
        QTest::newRow("path") << "x/y" << false;
        QTest::newRow("query") << "x?y" << false;
        QTest::newRow("fragment") << "x#y" << false;
        QTest::newRow("blank") << "x y" << false;
        QTest::newRow("port missing") << "x:" << false;
        QTest::newRow("port zero") << "x:0" << false;
        QTest::newRow("port too large") << "x:65536" << false;
        QTest::newRow("port not a number") << "x:8a" << false;
        QTest::newRow("escape") << "x%41" << false;
    }

    void eventserviceOverrideIsHostAndPortOnly() {
        QFETCH(QString, value);
        QFETCH(bool, accepted);
        QCOMPARE(quorvel::is_host_port(value), accepted);
    }
};

int main(int argc, char** argv) {
    client_test::EventServiceStandIn service;
    return client_test::exec_in_application<EventServiceTest>(
        argc, argv, {"--skip-update", "--eventservice", service.address()}, service);
}

#include "tst_event_service.moc"
