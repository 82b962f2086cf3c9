#include "client/services/request_tracker.h"
#include "testing/io_thread.h"
#include "testing/webapi_server.h"
#include "tests/client/app/network_requests.h"
#include "tests/client/app/test_support.h"
#include "tests/client/services/http_file_server.h"
#include "tests/client/services/https_double.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

#include <memory>
#include <string>

using quorvel::AnalyticsProperties;
using quorvel::LogLevel;
using quorvel::RequestTracker;
using testing_support::Reply;
using namespace std::chrono_literals;

namespace {

const std::string body_3000(3000, 'b');

// The keys of the pairs, in order, and the values of the keys.
QStringList keys(const AnalyticsProperties& properties) {
    QStringList names;
    for (const auto& [key, value] : properties) {
        names.append(key);
    }
    return names;
}

QString value(const AnalyticsProperties& properties, const QString& key) {
    for (const auto& [name, text] : properties) {
        if (name == key) {
            return text;
        }
    }
    return QStringLiteral("(absent)");
}

int rank(const QString& state) {
    for (int value = RequestTracker::none; value <= RequestTracker::response_received; ++value) {
        if (state == QLatin1String(RequestTracker::stateName(value))) {
            return value;
        }
    }
    return -1;
}

bool request_tracker_contains(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

} // namespace

class RequestTrackerTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();
    testing_support::IoThread io;
    std::unique_ptr<testing_support::WebApiServer> server;
    std::unique_ptr<client_test::HttpFileServer> plain;
    QNetworkAccessManager network;

    // The reply to `url`, tracked from its start, with every state it passed.
    // The reply goes with the record, so that a test that stops early leaves nothing to call back
    // into it.
    struct Tracked {
        QNetworkReply* reply = nullptr;
        RequestTracker* tracker = nullptr;
        QStringList states;
        std::vector<std::pair<qint64, qint64>> progress;
        // The observers' context: they end with the record.
        QObject observers;

        ~Tracked() {
            if (reply != nullptr) {
                reply->disconnect();
                reply->abort();
                reply->deleteLater();
            }
        }
    };

    std::unique_ptr<Tracked> track(const QUrl& url) {
        auto tracked = std::make_unique<Tracked>();
        QNetworkRequest request(url);
        request.setTransferTimeout(10000);
        // HTTP/1.1 like the stand-ins; the tracker does not care.
        request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
        tracked->reply = network.get(request);
        tracked->tracker = new RequestTracker(tracked->reply, QStringLiteral("Tag"));
        Tracked* raw = tracked.get();
        QObject::connect(tracked->tracker, &RequestTracker::stateChanged, &tracked->observers,
                         [raw](RequestTracker::State state) {
                             raw->states.append(QString::fromLatin1(RequestTracker::stateName(state)));
                         });
        QObject::connect(
            tracked->reply, &QNetworkReply::downloadProgress, &tracked->observers,
            [raw](qint64 received, qint64 total) { raw->progress.emplace_back(received, total); });
        return tracked;
    }

    QUrl https(const QString& path) const {
        return QUrl(QStringLiteral("https://127.0.0.1:%1%2").arg(server->port()).arg(path));
    }

private slots:
    void initTestCase() {
        client_test::HttpsDouble::trustTestCa();
        server = std::make_unique<testing_support::WebApiServer>(
            io.io_context(), testing_support::TestPki::shared().localhost());
        server->set_reply("/complete", Reply::text(body_3000));
        server->set_reply("/broken", Reply::text("broken", 500));
        server->set_reply("/hang", Reply::of(Reply::Action::hang));
        Reply no_length = Reply::text(body_3000);
        no_length.framing = Reply::Framing::none;
        no_length.close = true;
        server->set_reply("/no-length", no_length);
        Reply chunked = Reply::text(body_3000);
        chunked.framing = Reply::Framing::chunked;
        server->set_reply("/chunked", chunked);
        plain = std::make_unique<client_test::HttpFileServer>(false);
        plain->route("/plain", {200, QByteArray::fromStdString(body_3000)});
    }

    // The replies and the connections they kept go before the stand-ins and the manager, so that
    // nothing of theirs is still being torn down on Qt's network thread when the program ends.
    void cleanupTestCase() {
        client_test::finish_network_requests(network);
        network.clearConnectionCache();
        server.reset();
    }

    void init() { log->clear(); }

    // Where a reply got to, and what its failure report says.
    void stateAndProperties_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("received");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QStringList>("states");
        const QStringList any;
        QTest::newRow("refused") << "refused"
                                 << "connecting"
                                 << "0"
                                 << "0"
                                 << "(absent)" << QString::number(QNetworkReply::ConnectionRefusedError)
                                 << QStringList{"connecting"};
        QTest::newRow("no answer") << "/hang"
                                   << "request_sent"
                                   << "0"
                                   << "0"
                                   << "(absent)" << QString::number(QNetworkReply::OperationCanceledError)
                                   << QStringList{"connecting", "tls_established", "request_sent"};
        QTest::newRow("HTTP 500") << "/broken"
                                  << "response_received"
                                  << "6"
                                  << "6"
                                  << "500" << QString::number(QNetworkReply::InternalServerError) << any;
        QTest::newRow("complete") << "/complete"
                                  << "response_received"
                                  << "3000"
                                  << "3000"
                                  << "200"
                                  << "(absent)" << any;
        QTest::newRow("no length") << "/no-length"
                                   << "response_started"
                                   << "3000"
                                   << "-1"
                                   << "200"
                                   << "(absent)" << any;
        QTest::newRow("chunked") << "/chunked"
                                 << "response_started"
                                 << "3000"
                                 << "-1"
                                 << "200"
                                 << "(absent)" << any;
        // No TLS: straight from connecting to request_sent.
        QTest::newRow("plain HTTP") << "plain"
                                    << "response_received"
                                    << "3000"
                                    << "3000"
                                    << "200"
                                    << "(absent)" << any;
    }

    void stateAndProperties() {
        QFETCH(QString, target);
        QFETCH(QString, state);
        QFETCH(QString, received);
        QFETCH(QString, total);
        QFETCH(QString, status);
        QFETCH(QString, error);
        QFETCH(QStringList, states);

        QUrl url;
        if (target == QLatin1String("refused")) {
            QTcpServer closed;
            QVERIFY(closed.listen(QHostAddress::LocalHost));
            url = QUrl(QStringLiteral("https://127.0.0.1:%1/x").arg(closed.serverPort()));
        } else if (target == QLatin1String("plain")) {
            url = QUrl(plain->url(QStringLiteral("/plain")));
        } else {
            url = https(target);
        }
        const auto tracked = track(url);
        QSignalSpy finished(tracked->reply, &QNetworkReply::finished);
        if (target == QLatin1String("/hang")) {
            // The server never answers: the request is given up once it has been sent, as a
            // transfer timeout would, however long the connection took to come up.
            QTRY_VERIFY_WITH_TIMEOUT(tracked->tracker->state() == RequestTracker::request_sent, 10000);
            tracked->reply->abort();
        }
        QVERIFY(finished.count() > 0 || finished.wait(10000));

        AnalyticsProperties properties{{QStringLiteral("image"), QStringLiteral("kept")}};
        tracked->tracker->addProperties(properties);
        QStringList expected_keys{"image", "state", "bytes_received", "bytes_tot"};
        if (status != QLatin1String("(absent)")) {
            expected_keys.append(QStringLiteral("http_status"));
        }
        if (error != QLatin1String("(absent)")) {
            expected_keys << QStringLiteral("error") << QStringLiteral("error_str");
        }
        QCOMPARE(keys(properties), expected_keys);
        QCOMPARE(value(properties, QStringLiteral("state")), state);
        QCOMPARE(tracked->tracker->property("state").value<RequestTracker::State>(),
                 tracked->tracker->state());
        QCOMPARE(value(properties, QStringLiteral("bytes_received")), received);
        QCOMPARE(value(properties, QStringLiteral("bytes_tot")), total);
        QCOMPARE(value(properties, QStringLiteral("http_status")), status);
        QCOMPARE(value(properties, QStringLiteral("error")), error);
        if (error != QLatin1String("(absent)")) {
            QCOMPARE(value(properties, QStringLiteral("error_str")), tracked->reply->errorString());
        }

        // The state only rose, one signal per step, and each step was logged.
        QCOMPARE(tracked->states.last(), state);
        if (!states.isEmpty()) {
            QCOMPARE(tracked->states, states);
        }
        if (target == QLatin1String("plain")) {
            QVERIFY(!tracked->states.contains(QStringLiteral("tls_established")));
            QCOMPARE(tracked->states.mid(0, 2), (QStringList{"connecting", "request_sent"}));
        }
        for (qsizetype i = 1; i < tracked->states.size(); ++i) {
            QVERIFY(rank(tracked->states[i - 1]) < rank(tracked->states[i]));
        }
        const auto debug = log->texts(LogLevel::debug);
        QVERIFY(request_tracker_contains(debug, "[Tag] state: " + state.toStdString() + " (" +
                                                    received.toStdString() + " / " + total.toStdString() +
                                                    " B)"));
    }

    // A body in pieces: response_started at the first, response_received at the last, the pieces
    // between only in the log.
    void aBodyInPieces() {
        Reply trickled = Reply::text(body_3000);
        trickled.chunk_size = 1000;
        trickled.trickle = 200ms;
        server->set_reply("/pieces", trickled);
        const auto tracked = track(https(QStringLiteral("/pieces")));
        QSignalSpy finished(tracked->reply, &QNetworkReply::finished);
        QVERIFY(finished.wait(10000));
        QCOMPARE(tracked->tracker->state(), RequestTracker::response_received);
        QVERIFY(!tracked->progress.empty());
        // What the reply reported decides what the tracker did; pieces may arrive together.
        const bool partial_first = tracked->progress.front().first < 3000;
        QCOMPARE(tracked->states.contains(QStringLiteral("response_started")), partial_first);
        QCOMPARE(tracked->states.last(), QStringLiteral("response_received"));
        const auto debug = log->texts(LogLevel::debug);
        for (std::size_t i = 1; i < tracked->progress.size(); ++i) {
            const auto [received, total] = tracked->progress[i];
            if (received < total) {
                QVERIFY(request_tracker_contains(debug, "[Tag] state: response_started (" +
                                                            std::to_string(received) + " / 3000 B)"));
            }
        }
    }

    void stateNames() {
        QCOMPARE(RequestTracker::stateName(RequestTracker::none), "none");
        QCOMPARE(RequestTracker::stateName(RequestTracker::tls_established), "tls_established");
        QCOMPARE(RequestTracker::stateName(RequestTracker::response_received), "response_received");
        QCOMPARE(RequestTracker::stateName(7), "unknown");
        QCOMPARE(RequestTracker::stateName(-1), "unknown");
    }
};

QTEST_GUILESS_MAIN(RequestTrackerTest)

#include "tst_request_tracker.moc"
