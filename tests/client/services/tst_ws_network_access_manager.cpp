#include "client/app/quorvel_app.h"
#include "client/services/ws_network_access_manager.h"
#include "tests/client/app/application_test_main.h"
#include "tests/client/app/command_line_support.h"
#include "tests/client/app/test_support.h"
#include "tests/client/services/https_double.h"

#include <QNetworkReply>
#include <QTcpServer>
#include <QtTest>

#include <memory>

using client_test::HttpsDouble;
using quorvel::QuorvelApp;
using quorvel::WsNetworkAccessManager;
using namespace std::chrono_literals;

namespace {

QNetworkRequest json_request() {
    QNetworkRequest request;
    request.setRawHeader("Content-Type", "application/json");
    return request;
}

HttpsDouble::Answer failure(const HttpsDouble::Request&) {
    return {500, "{}"};
}

HttpsDouble::Answer success(const HttpsDouble::Request& request) {
    return {200, "echo:" + request.body};
}

// Every try fails fast, so only the schedule decides how many tries there are.
WsNetworkAccessManager::Timings short_timings() {
    return {.transfer_timeout = 1000ms, .first_pause = 20ms, .longest_pause = 80ms, .give_up_after = 1500ms};
}

} // namespace

class WsNetworkAccessManagerTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();

    QuorvelApp& app() { return *QuorvelApp::instance(); }

    void useEndpoints(std::initializer_list<quint16> ports) {
        std::vector<std::pair<QString, std::uint16_t>> endpoints;
        for (const quint16 port : ports) {
            endpoints.emplace_back(QStringLiteral("localhost"), port);
        }
        app().setWebServiceEndpoints(endpoints);
    }

private slots:
    void initTestCase() { HttpsDouble::trustTestCa(); }

    void theEndpointsAreCopiedAtConstruction() {
        useEndpoints({1001, 1002});
        WsNetworkAccessManager manager(QStringLiteral("Test"), nullptr);
        useEndpoints({});
        QCOMPARE(manager.endpoints(), QStringList({QStringLiteral("https://localhost:1001"),
                                                   QStringLiteral("https://localhost:1002")}));
        // None stored: the built-in endpoint.
        WsNetworkAccessManager fallback(QStringLiteral("Test"), nullptr);
        QCOMPARE(fallback.endpoints(), QStringList{app().webServiceEndpoint()});
    }

    void aPostSucceedsWithTheRequestsHeaders() {
        QList<HttpsDouble::Request> seen;
        HttpsDouble service([&](const HttpsDouble::Request& request) {
            seen.append(request);
            return success(request);
        });
        useEndpoints({service.port()});
        WsNetworkAccessManager manager(QStringLiteral("Test"), nullptr);
        QList<QNetworkReply*> finished;
        QObject::connect(&manager, &WsNetworkAccessManager::finished,
                         [&](QNetworkReply* reply) { finished.append(reply); });
        QNetworkRequest request = json_request();
        request.setRawHeader("X-Test", "value");
        manager.post(request, QStringLiteral("/a/b"), "body");
        QTRY_COMPARE(finished.size(), 1);
        auto* reply = finished.first();
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QCOMPARE(reply->readAll(), QByteArray("echo:body"));
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen.first().method, QByteArray("POST"));
        QCOMPARE(seen.first().path, QByteArray("/a/b"));
        QCOMPARE(seen.first().headers.value("x-test"), QByteArray("value"));
    }

    // Failures move on to the next endpoint, a stalled transfer included.
    void failingEndpointsAreSkipped() {
        HttpsDouble failing(failure);
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        HttpsDouble working(success);
        useEndpoints({failing.port(), silent.serverPort(), working.port()});
        WsNetworkAccessManager manager(QStringLiteral("Test"), nullptr);
        manager.setTimings(
            {.transfer_timeout = 300ms, .first_pause = 10ms, .longest_pause = 80ms, .give_up_after = 5000ms});
        QList<QNetworkReply*> finished;
        QObject::connect(&manager, &WsNetworkAccessManager::finished,
                         [&](QNetworkReply* reply) { finished.append(reply); });
        manager.post(json_request(), QStringLiteral("/x"), "payload");
        QTRY_COMPARE(finished.size(), 1);
        auto* reply = finished.first();
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QCOMPARE(reply->readAll(), QByteArray("echo:payload"));
        QCOMPARE(failing.requests().size(), 1);
        QCOMPARE(working.requests().size(), 1);
        QTest::qWait(100);
        QCOMPARE(finished.size(), 1);
    }

    void givingUpEndsInOneErrorReply() {
        HttpsDouble first(failure);
        HttpsDouble second(failure);
        useEndpoints({first.port(), second.port()});
        WsNetworkAccessManager manager(QStringLiteral("Test"), nullptr);
        manager.setTimings(short_timings());
        QList<QNetworkReply*> finished;
        QObject::connect(&manager, &WsNetworkAccessManager::finished,
                         [&](QNetworkReply* reply) { finished.append(reply); });
        manager.post(json_request(), QStringLiteral("/x"), "payload");
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 5000);
        auto* reply = finished.first();
        QVERIFY(reply->error() != QNetworkReply::NoError);
        QCOMPARE(reply->errorString(), QStringLiteral("Max retry time exceeded, request aborted"));
        QVERIFY(reply->isFinished());
        // Tries alternate between the endpoints; the pauses grow, so a 1.5 s budget holds few.
        const auto tries = first.requests().size() + second.requests().size();
        QVERIFY2(tries >= 3 && tries <= 30, QByteArray::number(tries));
        QVERIFY(qAbs(first.requests().size() - second.requests().size()) <= 1);
        QTest::qWait(200);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(first.requests().size() + second.requests().size(), tries);
    }

    // A certificate the client does not trust is a failure like any other.
    void certificatesAreVerified() {
        QSslConfiguration before = QSslConfiguration::defaultConfiguration();
        QSslConfiguration untrusting = before;
        untrusting.setCaCertificates({});
        QSslConfiguration::setDefaultConfiguration(untrusting);
        HttpsDouble service(success);
        useEndpoints({service.port()});
        WsNetworkAccessManager manager(QStringLiteral("Test"), nullptr);
        manager.setTimings(short_timings());
        QList<QNetworkReply*> finished;
        QObject::connect(&manager, &WsNetworkAccessManager::finished,
                         [&](QNetworkReply* reply) { finished.append(reply); });
        manager.post(json_request(), QStringLiteral("/x"), "payload");
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 5000);
        QSslConfiguration::setDefaultConfiguration(before);
        QCOMPARE(finished.first()->errorString(), QStringLiteral("Max retry time exceeded, request aborted"));
        QVERIFY(service.requests().isEmpty());
    }
};

int main(int argc, char** argv) {
    return client_test::exec_in_application<WsNetworkAccessManagerTest>(argc, argv, {});
}

#include "tst_ws_network_access_manager.moc"
