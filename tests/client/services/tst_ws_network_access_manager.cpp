/*
 * Runs an HTTPS client that retries over a list of endpoints against loopback servers and closed
 * ports, with its pauses and overall limit on a virtual clock. Most tests set up servers, clock
 * and manager, then the record that notes each attempt and the end, and only then send a request.
 * The network runs in real time while the clock moves by hand, so times can be compared to the
 * millisecond. The locals are destroyed in reverse order, which takes the record and the manager
 * down before the clock and servers they use.
 */
#include "client/app/quorvel_app.h"
#include "client/services/ws_network_access_manager.h"
#include "tests/client/app/application_test_main.h"
#include "tests/client/app/test_support.h"
#include "tests/client/app/virtual_clock.h"
#include "tests/client/services/https_double.h"

#include <QNetworkReply>
#include <QPointer>
#include <QTcpServer>
#include <QtTest>

#include <map>
#include <memory>
#include <vector>

using client_test::HttpsDouble;
using client_test::VirtualClock;
using quorvel::LogLevel;
using quorvel::QuorvelApp;
using quorvel::WsNetworkAccessManager;
using namespace std::chrono_literals;

namespace {

QNetworkRequest json_request() {
    QNetworkRequest request;
    // No URL is set: the manager joins the endpoint of each attempt with the path given to get or
    // post.
    request.setRawHeader("Content-Type", "application/json");
    return request;
}

std::optional<HttpsDouble::Answer> failure(const HttpsDouble::Request&) {
    // An HTTP error counts as a failed attempt just as a refused connection does, so this answer
    // sends the manager on to its next endpoint.
    return HttpsDouble::Answer{500, "{}"};
}

std::optional<HttpsDouble::Answer> success(const HttpsDouble::Request& request) {
    // Echoing the body lets a test check from the reply alone that the payload went out and came
    // back whole.
    return HttpsDouble::Answer{200, "echo:" + request.body};
}

std::optional<HttpsDouble::Answer> silence(const HttpsDouble::Request&) {
    // With no answer the attempt stays in flight until a transfer timeout, the request's limit or
    // the manager's destruction ends it.
    return std::nullopt;
}

// A loopback port where nothing listens: connections to it are refused at once.
quint16 closed_port() {
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost)) {
        throw std::runtime_error("cannot find a free port");
    }
    // The port is read while the server still listens; the server's destructor then closes it,
    // which is what makes later connections fail.
    return server.serverPort();
}

QString endpoint(quint16 port) {
    return QStringLiteral("https://127.0.0.1:%1").arg(port);
}

// The requests of one manager on a virtual clock, with every attempt recorded.
struct Observed {
    struct Attempt {
        std::chrono::milliseconds at;
        int port = 0;
        // Becomes null once the reply is deleted, so the record can still be read after the
        // manager has disposed of a failed attempt.
        QPointer<QNetworkReply> reply;
    };

    // Has to be made before the request is sent, or attempts announced earlier would be missing
    // from the record and from the count in flight.
    Observed(WsNetworkAccessManager& manager, VirtualClock& clock_) : clock(clock_) {
        connections.push_back(
            QObject::connect(&manager, &WsNetworkAccessManager::replyCreated, [this](QNetworkReply* reply) {
                // The time is the virtual one. The port is enough to tell the endpoints apart,
                // since they all share one address.
                attempts.push_back({clock.now(), reply->url().port(), reply});
                // Raised here and lowered by the reply's own finished signal, so it is zero
                // exactly while the manager pauses or has nothing left to do.
                ++in_flight;
                connections.push_back(
                    QObject::connect(reply, &QNetworkReply::finished, [this] { --in_flight; }));
            }));
        connections.push_back(
            QObject::connect(&manager, &WsNetworkAccessManager::finished, [this](QNetworkReply* reply) {
                // This is the signal for a whole request, not for an attempt: a failed attempt
                // that is retried does not appear here. The test deletes the reply it finds in
                // this list.
                finished.append(reply);
                finished_at = clock.now();
            }));
    }
    // The manager and its replies may outlive the record.
    ~Observed() {
        // The lambdas capture this object and are connected without a context object, so Qt would
        // go on calling them after its end. Disconnecting is harmless where the sender has already
        // gone.
        for (const auto& connection : connections) {
            QObject::disconnect(connection);
        }
    }
    Observed(const Observed&) = delete;
    Observed& operator=(const Observed&) = delete;

    // Lets the network answer and the clock run, one timeout at a time, while no attempt is in
    // flight, until the first request ends. False when it does not end.
    bool runToEnd() {
        while (finished.isEmpty()) {
            // Real time passes here, at most 10 s for each round. The clock must stand still while
            // an attempt is in flight, or the 30 s limit could strike before a loopback server had
            // answered. An attempt refused at 0 ms leaves nothing in flight, the clock then jumps
            // to the pause's end at 1000 ms, and the next attempt is recorded at exactly that
            // time.
            if (!QTest::qWaitFor([this] { return !finished.isEmpty() || in_flight == 0; }, 10000)) {
                return false;
            }
            // The request may have ended during the wait, in which case the clock must not move
            // on. With no end and no timeout left to run, nothing could finish the request any
            // more.
            if (finished.isEmpty() && !clock.advance()) {
                return false;
            }
        }
        return true;
    }

    [[nodiscard]] std::vector<std::pair<qint64, int>> schedule() const {
        std::vector<std::pair<qint64, int>> times;
        for (const Attempt& attempt : attempts) {
            times.emplace_back(attempt.at.count(), attempt.port);
        }
        return times;
    }

    VirtualClock& clock;
    std::vector<Attempt> attempts;
    QList<QNetworkReply*> finished;
    // Negative until a request ends, because 0 is a valid virtual time.
    std::chrono::milliseconds finished_at{-1};
    int in_flight = 0;
    std::vector<QMetaObject::Connection> connections;
};

bool logged(const std::vector<std::string>& texts, const std::string& text) {
    // Compares whole lines, so the expected text needs the manager's name in brackets as well.
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

} // namespace

class WsNetworkAccessManagerTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();

    QuorvelApp& app() { return *QuorvelApp::instance(); }

    // A manager of the test's virtual clock with these endpoints.
    std::unique_ptr<WsNetworkAccessManager> manager(VirtualClock& clock, const QStringList& endpoints) {
        auto made = std::make_unique<WsNetworkAccessManager>(QStringLiteral("Test"), nullptr);
        // Set before any request exists, so that no pause or limit is ever started on a real
        // timer.
        made->setTimerFactory(clock.factory());
        made->setEndpoints(endpoints);
        return made;
    }

private slots:
    // Runs once before the tests. Without it every handshake with the local servers would fail, as
    // certificatesAreVerified shows by taking the trusted certificates away for a while.
    void initTestCase() { HttpsDouble::trustTestCa(); }
    // The captured log is shared by all tests; a line left from an earlier one could satisfy a
    // check in the next.
    void init() { log->clear(); }

    void theEndpointsAndTimersAreCopiedAtConstruction() {
        app().setWebServiceEndpoints(
            {{QStringLiteral("localhost"), 1001}, {QStringLiteral("localhost"), 1002}});
        VirtualClock clock;
        app().setWebServiceTimers(clock.factory());
        WsNetworkAccessManager made(QStringLiteral("Test"), nullptr);
        // Clearing both after the construction shows that the manager kept its own copies. It also
        // stops the application from holding the factory of a clock that ends with this test.
        app().setWebServiceEndpoints({});
        app().setWebServiceTimers({});
        QCOMPARE(made.endpoints(), QStringList({QStringLiteral("https://localhost:1001"),
                                                QStringLiteral("https://localhost:1002")}));
        // The application's clock runs the request's limit.
        made.setEndpoints({endpoint(closed_port())});
        made.get(json_request(), QStringLiteral("/x"));
        // The one timer is the request's limit. The event loop has not run since get, so the
        // attempt cannot have failed yet and no pause has begun.
        QCOMPARE(clock.running(), 1);
        // None stored: the built-in endpoint.
        WsNetworkAccessManager fallback(QStringLiteral("Test"), nullptr);
        QCOMPARE(fallback.endpoints(), QStringList{app().webServiceEndpoint()});
    }

    void aRequestKeepsTheCallersHeadersAndPath() {
        QList<HttpsDouble::Request> seen;
        HttpsDouble service([&](const HttpsDouble::Request& request) {
            seen.append(request);
            return success(request);
        });
        VirtualClock clock;
        auto made = manager(clock, {endpoint(service.port())});
        Observed observed(*made, clock);
        QNetworkRequest request = json_request();
        request.setRawHeader("X-Test", "value");
        made->post(request, QStringLiteral("/a/b?c=d e"), "body");
        QVERIFY(observed.runToEnd());
        QNetworkReply* reply = observed.finished.first();
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QCOMPARE(reply->readAll(), QByteArray("echo:body"));
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen.first().method, QByteArray("POST"));
        // The query stays a query and only the space is escaped, so the path argument is parsed as
        // a URL part and not encoded as a whole.
        QCOMPARE(seen.first().path, QByteArray("/a/b?c=d%20e"));
        QCOMPARE(seen.first().headers.value("x-test"), QByteArray("value"));
        // Every attempt stalls out after 5 s without a byte.
        QCOMPARE(observed.attempts.front().reply->request().transferTimeout(), 5000);
        const auto debug = log->texts(LogLevel::debug);
        QVERIFY(logged(debug, "[Test] POST to " + endpoint(service.port()).toStdString()));
        QVERIFY(logged(debug, "[Test] Success"));
        // The final reply belongs to whoever receives it, unlike those of failed attempts, which
        // the manager deletes.
        reply->deleteLater();
    }

    // Endpoints: "refuse" (a closed port), "fail" (HTTP 500) or "answer". The attempts are
    // "time in ms@endpoint index"; the end is "ok" or "timeout", at its time in ms.
    void schedule_data() {
        QTest::addColumn<QStringList>("kinds");
        QTest::addColumn<bool>("post");
        QTest::addColumn<QStringList>("attempts");
        QTest::addColumn<QString>("end");
        QTest::addColumn<int>("ended_at");
        // The pauses are 1, 2, 4, 8 and 8 s, so the attempts start at 0, 1, 3, 7, 15 and 23 s.
        // Another 8 s would lead to 31 s, past the limit, so the request ends at 30 s during the
        // last pause. The very first attempt starts without a pause even though its endpoint is
        // also the last in the list.
        QTest::newRow("one refusing endpoint")
            << QStringList{"refuse"} << false
            << QStringList{"0@0", "1000@0", "3000@0", "7000@0", "15000@0", "23000@0"} << "timeout" << 30000;
        QTest::newRow("one refusing endpoint, POST")
            << QStringList{"refuse"} << true
            << QStringList{"0@0", "1000@0", "3000@0", "7000@0", "15000@0", "23000@0"} << "timeout" << 30000;
        // Indexes 0 and 1 are tried back to back at 0 ms; the 1 s pause comes before index 2, the
        // last one.
        QTest::newRow("three endpoints, only the last answers")
            << QStringList{"refuse", "fail", "answer"} << false << QStringList{"0@0", "0@1", "1000@2"} << "ok"
            << 1000;
        QTest::newRow("a retried POST carries its body to the next endpoint")
            << QStringList{"fail", "answer"} << true << QStringList{"0@0", "1000@1"} << "ok" << 1000;
        // The pause falls before each attempt on the last endpoint, not after a whole pass.
        QTest::newRow("two failing endpoints")
            << QStringList{"fail", "refuse"} << true
            << QStringList{"0@0",    "1000@1",  "1000@0",  "3000@1",  "3000@0", "7000@1",
                           "7000@0", "15000@1", "15000@0", "23000@1", "23000@0"}
            << "timeout" << 30000;
    }

    // Turns each kind into a server or a closed port, sends one request through the list, and
    // compares every attempt's time and endpoint with the row.
    void schedule() {
        QFETCH(QStringList, kinds);
        QFETCH(bool, post);
        QFETCH(QStringList, attempts);
        QFETCH(QString, end);
        QFETCH(int, ended_at);

        // Held by pointer so that a growing vector does not move a running server. Refusing
        // endpoints have no entry, so positions here do not match those in the endpoint list.
        std::vector<std::unique_ptr<HttpsDouble>> services;
        QStringList endpoints;
        std::map<int, int> index_of_port;
        for (const QString& kind : kinds) {
            quint16 port = 0;
            if (kind == QLatin1String("refuse")) {
                port = closed_port();
            } else {
                services.push_back(
                    std::make_unique<HttpsDouble>(kind == QLatin1String("fail") ? failure : success));
                port = services.back()->port();
            }
            // The size before the append is the index this endpoint is about to get.
            index_of_port[port] = static_cast<int>(endpoints.size());
            endpoints.append(endpoint(port));
        }
        VirtualClock clock;
        auto made = manager(clock, endpoints);
        Observed observed(*made, clock);
        if (post) {
            made->post(json_request(), QStringLiteral("/p"), "payload");
        } else {
            made->get(json_request(), QStringLiteral("/p"));
        }
        QVERIFY(observed.runToEnd());

        QStringList seen;
        for (const auto& [at, port] : observed.schedule()) {
            // The lookup throws for a port that is not in the list, so an attempt sent elsewhere
            // cannot pass unnoticed.
            seen.append(QStringLiteral("%1@%2").arg(at).arg(index_of_port.at(port)));
        }
        QCOMPARE(seen, attempts);
        QCOMPARE(observed.finished_at.count(), ended_at);
        QNetworkReply* reply = observed.finished.first();
        if (end == QLatin1String("ok")) {
            QCOMPARE(reply->error(), QNetworkReply::NoError);
            // Success hands over the reply of the last attempt itself.
            QCOMPARE(reply, observed.attempts.back().reply.data());
        } else {
            // The limit struck during a pause, when the failed attempts were already over. The
            // manager therefore delivers an error reply of its own, finished and without a body,
            // that carries the request's operation and the last attempted URL.
            QCOMPARE(reply->error(), QNetworkReply::TimeoutError);
            QCOMPARE(reply->errorString(), QStringLiteral("Max retry time exceeded, request aborted"));
            QVERIFY(reply->isFinished());
            QCOMPARE(reply->operation(),
                     post ? QNetworkAccessManager::PostOperation : QNetworkAccessManager::GetOperation);
            // The last attempt need not be at the end of the list: with two failing endpoints it
            // is index 0, at 23 s.
            QCOMPARE(reply->url(),
                     QUrl(endpoint(quint16(observed.attempts.back().port)) + QStringLiteral("/p")));
            QVERIFY(reply->readAll().isEmpty());
            const auto debug = log->texts(LogLevel::debug);
            QVERIFY(logged(debug, "[Test] Retry in 1 sec"));
            QVERIFY(logged(debug, "[Test] Retry in 8 sec"));
            QVERIFY(logged(debug, "[Test] Timed out"));
            QVERIFY(logged(debug, "[Test] Max retry time exceeded, request aborted"));
        }
        // Every server heard the same request.
        for (const auto& service : services) {
            for (const HttpsDouble::Request& request : service->requests()) {
                QCOMPARE(request.method, post ? QByteArray("POST") : QByteArray("GET"));
                QCOMPARE(request.path, QByteArray("/p"));
                QCOMPARE(request.body, post ? QByteArray("payload") : QByteArray());
            }
        }
        // The failed attempts' replies were the manager's to delete; nothing else follows.
        QTRY_VERIFY(std::all_of(observed.attempts.begin(), observed.attempts.end(),
                                [&](const Observed::Attempt& attempt) {
                                    // After a success the delivered reply is the last attempt's
                                    // and may remain. After a timeout it is none of them, so all
                                    // attempts must be gone.
                                    return attempt.reply == nullptr || attempt.reply == reply;
                                }));
        // A success at 1000 ms must also stop the limit, which would otherwise still be waiting
        // for 30 s.
        QCOMPARE(clock.running(), 0);
        QCOMPARE(observed.finished.size(), 1);
        reply->deleteLater();
    }

    // A stalled attempt fails like any other, and the request goes on.
    void aHangingAttemptFailsAtItsTransferTimeout() {
        HttpsDouble hanging(silence);
        HttpsDouble working(success);
        VirtualClock clock;
        auto made = manager(clock, {endpoint(hanging.port()), endpoint(working.port())});
        // Every attempt has this long: the working one's too, which a loaded machine may need to
        // connect and answer.
        made->setTimings({.transfer_timeout = 2000ms});
        Observed observed(*made, clock);
        made->post(json_request(), QStringLiteral("/p"), "payload");
        QVERIFY(observed.runToEnd());
        QCOMPARE(observed.finished.first()->error(), QNetworkReply::NoError);
        QCOMPARE(hanging.requests().size(), 1);
        QCOMPARE(working.requests().size(), 1);
        // The transfer timeout is Qt's own and takes 2 s of real time, during which the virtual
        // clock stays at 0. What is seen here is only the 1 s pause before the second endpoint,
        // the last of the two.
        QCOMPARE(observed.finished_at, 1000ms);
        QVERIFY(logged(log->texts(LogLevel::debug), "[Test] Request failed: Operation canceled"));
        observed.finished.first()->deleteLater();
    }

    // The 30 s limit aborts the attempt in flight, which is then the answer.
    void anAttemptInFlightAtTheLimitIsDeliveredAsItself() {
        HttpsDouble hanging(silence);
        VirtualClock clock;
        auto made = manager(clock, {endpoint(hanging.port())});
        // Only the limit may end the attempt.
        made->setTimings({.transfer_timeout = 600s});
        Observed observed(*made, clock);
        made->get(json_request(), QStringLiteral("/p"));
        // Waits until the server holds the request, so that the limit meets an attempt really in
        // flight. runToEnd would not do here, as it never moves the clock during an attempt.
        QTRY_COMPARE(hanging.requests().size(), 1);
        clock.advanceTo(30s);
        QTRY_COMPARE(observed.finished.size(), 1);
        QNetworkReply* reply = observed.finished.first();
        QCOMPARE(reply, observed.attempts.front().reply.data());
        // The error is that of an aborted transfer, not the timeout error given when the limit
        // falls in a pause.
        QCOMPARE(reply->error(), QNetworkReply::OperationCanceledError);
        QCOMPARE(observed.attempts.size(), 1U);
        QVERIFY(logged(log->texts(LogLevel::debug), "[Test] Max retry time exceeded, abort"));
        QCOMPARE(clock.running(), 0);
        reply->deleteLater();
    }

    // With retries off the first outcome is final even when it is a failure: the HTTP 500 reaches
    // the caller with its status, the second endpoint is not contacted, and no timer is left
    // running.
    void withNoRetryTheFirstReplyIsDelivered() {
        HttpsDouble failing(failure);
        HttpsDouble working(success);
        VirtualClock clock;
        auto made = manager(clock, {endpoint(failing.port()), endpoint(working.port())});
        made->setNoRetry(true);
        Observed observed(*made, clock);
        made->get(json_request(), QStringLiteral("/p"));
        QVERIFY(observed.runToEnd());
        QNetworkReply* reply = observed.finished.first();
        QCOMPARE(reply->error(), QNetworkReply::InternalServerError);
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 500);
        QCOMPARE(observed.attempts.size(), 1U);
        QVERIFY(working.requests().isEmpty());
        QCOMPARE(clock.running(), 0);
        reply->deleteLater();
    }

    void anEmptyListEndsInOneErrorReplyOnTheNextTurn() {
        VirtualClock clock;
        auto made = manager(clock, {});
        Observed observed(*made, clock);
        made->post(json_request(), QStringLiteral("/p"), "payload");
        // Nothing is emitted from within post, so a caller can still connect to the signal after
        // the call returns.
        QVERIFY(observed.finished.isEmpty());
        QTRY_COMPARE(observed.finished.size(), 1);
        QNetworkReply* reply = observed.finished.first();
        QCOMPARE(reply->error(), QNetworkReply::UnknownNetworkError);
        QCOMPARE(reply->errorString(), QStringLiteral("WS Endpoints not defined"));
        QCOMPARE(reply->operation(), QNetworkAccessManager::PostOperation);
        QVERIFY(observed.attempts.empty());
        QVERIFY(logged(log->texts(LogLevel::error), "[Test] WS Endpoints not defined"));
        reply->deleteLater();
    }

    // A list emptied during a pause leaves the request to its limit; a shortened one starts
    // over at its first endpoint.
    void aListChangedDuringAPause_data() {
        QTest::addColumn<bool>("emptied");
        QTest::newRow("emptied") << true;
        QTest::newRow("shortened") << false;
    }

    void aListChangedDuringAPause() {
        QFETCH(bool, emptied);
        HttpsDouble working(success);
        VirtualClock clock;
        auto made =
            manager(clock, {endpoint(closed_port()), endpoint(closed_port()), endpoint(closed_port())});
        Observed observed(*made, clock);
        made->get(json_request(), QStringLiteral("/p"));
        // The first two fail back to back; the third waits for its pause.
        QTRY_COMPARE(observed.attempts.size(), 2U);
        QTRY_COMPARE(observed.in_flight, 0);
        // The request's limit and the 1 s pause before the third endpoint.
        QCOMPARE(clock.running(), 2);
        // The pause was begun for index 2. A list of one no longer has that index, so the attempt
        // goes to index 0, the working server.
        made->setEndpoints(emptied ? QStringList{} : QStringList{endpoint(working.port())});
        QVERIFY(observed.runToEnd());
        QNetworkReply* reply = observed.finished.first();
        if (emptied) {
            // When the pause ends at 1 s there is no endpoint to try, so no third attempt is made
            // and only the limit at 30 s ends the request.
            QCOMPARE(observed.attempts.size(), 2U);
            QCOMPARE(observed.finished_at, 30000ms);
            QCOMPARE(reply->error(), QNetworkReply::TimeoutError);
        } else {
            QCOMPARE(observed.attempts.size(), 3U);
            QCOMPARE(observed.attempts.back().port, int(working.port()));
            QCOMPARE(reply->error(), QNetworkReply::NoError);
        }
        reply->deleteLater();
    }

    void aReplyTheManagerDidNotSendIsDeletedWithoutASignal() {
        HttpsDouble working(success);
        VirtualClock clock;
        auto made = manager(clock, {endpoint(working.port())});
        Observed observed(*made, clock);
        // The manager's own get takes a path and hides the inherited one. The base reference
        // reaches Qt's get with a full URL, which goes past the endpoint list and the retries.
        QNetworkAccessManager& base = *made;
        const QPointer<QNetworkReply> reply =
            base.get(QNetworkRequest(QUrl(endpoint(working.port()) + QStringLiteral("/direct"))));
        QTRY_VERIFY(reply.isNull());
        // The request did go out and was answered once; only its completion is kept from the
        // manager's listeners.
        QCOMPARE(working.requests().size(), 1);
        QVERIFY(observed.finished.isEmpty());
    }

    void destroyingTheManagerEndsItsRequestsSilently() {
        HttpsDouble hanging(silence);
        VirtualClock clock;
        // The second endpoint is there to catch a retry: an attempt that counted as failed during
        // the destruction would have somewhere to go.
        auto made = manager(clock, {endpoint(hanging.port()), endpoint(closed_port())});
        Observed observed(*made, clock);
        made->get(json_request(), QStringLiteral("/p"));
        made->post(json_request(), QStringLiteral("/p"), "payload");
        QTRY_COMPARE(hanging.requests().size(), 2);
        // Copied as a guarded pointer before the reset, so that it can be tested after the manager
        // has taken its replies with it.
        const QPointer<QNetworkReply> in_flight = observed.attempts.front().reply;
        made.reset();
        QVERIFY(in_flight.isNull());
        // Both requests had a limit running, and each must stop with the manager.
        QCOMPARE(clock.running(), 0);
        QVERIFY(observed.finished.isEmpty());
    }

    // A certificate the client does not trust fails the attempt; nothing reaches the server.
    void certificatesAreVerified() {
        const QSslConfiguration before = QSslConfiguration::defaultConfiguration();
        QSslConfiguration untrusting = before;
        untrusting.setCaCertificates({});
        // The default configuration is shared by the whole process, and requests without one of
        // their own use it. It is replaced before the manager is made, so that the attempt cannot
        // start with the trusted one.
        QSslConfiguration::setDefaultConfiguration(untrusting);
        HttpsDouble service(success);
        VirtualClock clock;
        auto made = manager(clock, {endpoint(service.port())});
        // Otherwise the failed handshake would be retried until the limit, and the final reply
        // would show a timeout in its place.
        made->setNoRetry(true);
        Observed observed(*made, clock);
        made->get(json_request(), QStringLiteral("/p"));
        const bool ended = observed.runToEnd();
        // Restored before the first check, because a failing QVERIFY returns from the test at once
        // and would leave later tests without trusted certificates.
        QSslConfiguration::setDefaultConfiguration(before);
        QVERIFY(ended);
        QCOMPARE(observed.finished.first()->error(), QNetworkReply::SslHandshakeFailedError);
        QVERIFY(service.requests().isEmpty());
        observed.finished.first()->deleteLater();
    }
};

int main(int argc, char** argv) {
    return client_test::exec_in_application<WsNetworkAccessManagerTest>(argc, argv, {});
}

#include "tst_ws_network_access_manager.moc"
