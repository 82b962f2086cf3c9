#include <QPointer>
#include <QSignalSpy>
#include <QtEndian>
#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "client/app/log.h"
#include "client/ping/community_servers_ping.h"
#include "client/ping/pinger.h"
#include "client/storage/community_server.h"
#include "tests/client/app/test_support.h"

#include <memory>
#include <string>
#include <vector>

using namespace std::chrono_literals;
using quorvel::CommunityServer;
using quorvel::CommunityServersPing;
using quorvel::LogLevel;

namespace {

// Answers only when the test says so.
class ScriptedPinger : public quorvel::Pinger {
public:
    using Pinger::Pinger;

    void ping(const QHostAddress& address, std::chrono::milliseconds timeout) override {
        calls.push_back(address);
        timeouts.push_back(timeout);
        if (fail_at_once) {
            emit failed(QAbstractSocket::OperationError);
        }
    }
    void reply(int rtt) { emit success(rtt); }
    void time_out() { emit failed(QAbstractSocket::SocketTimeoutError); }

    bool fail_at_once = false;
    std::vector<QHostAddress> calls;
    std::vector<std::chrono::milliseconds> timeouts;
};

std::shared_ptr<CommunityServer> server(std::uint32_t id, const char* address) {
    auto record = std::make_shared<CommunityServer>();
    record->id = libquorvel::CommunityServerID(id);
    record->ipv4 = qToBigEndian(QHostAddress(QString::fromLatin1(address)).toIPv4Address());
    return record;
}

struct CommunityServersPingFixture {
    CommunityServersPingFixture()
        : ping(
              [this](QObject* parent) {
                  auto* pinger = new ScriptedPinger(parent);
                  pinger->fail_at_once = fail_at_once;
                  pingers.emplace_back(pinger);
                  return pinger;
              },
              nullptr) {}

    // The reported (server id, rtt) pairs in order.
    std::vector<std::pair<std::uint32_t, int>> reported(const QSignalSpy& spy) const {
        std::vector<std::pair<std::uint32_t, int>> pairs;
        for (const auto& arguments : spy) {
            pairs.emplace_back(arguments.at(0).value<std::shared_ptr<CommunityServer>>()->id.value,
                               arguments.at(1).toInt());
        }
        return pairs;
    }

    bool fail_at_once = false;
    std::vector<QPointer<ScriptedPinger>> pingers;
    CommunityServersPing ping;
};

using Reports = std::vector<std::pair<std::uint32_t, int>>;

} // namespace

class CommunityServersPingTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();

private slots:
    void init() { log->clear(); }

    // Nothing to ping: the end comes from the event loop, after start has returned.
    void emptyStart() {
        CommunityServersPingFixture fixture;
        QSignalSpy pinged(&fixture.ping, &CommunityServersPing::serverPinged);
        QSignalSpy all(&fixture.ping, &CommunityServersPing::allServersPinged);
        fixture.ping.start();
        QCOMPARE(all.count(), 0);
        QVERIFY(all.wait(1000));
        fixture.ping.start();
        QTest::qWait(10);
        QCOMPARE(all.count(), 1);
        QCOMPARE(pinged.count(), 0);
        QVERIFY(fixture.pingers.empty());
    }

    // Loopback, 0 and other non-global addresses are refused with a Debug line; private
    // networks are pinged.
    void addresses_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("loopback") << "127.0.0.1" << false;
        QTest::newRow("zero") << "0.0.0.0" << false;
        QTest::newRow("link-local") << "169.254.1.1" << false;
        QTest::newRow("multicast") << "224.0.0.5" << false;
        QTest::newRow("broadcast") << "255.255.255.255" << false;
        QTest::newRow("10/8") << "10.1.2.3" << true;
        QTest::newRow("192.168/16") << "192.168.0.10" << true;
        QTest::newRow("public") << "203.0.113.9" << true;
    }

    void addresses() {
        QFETCH(QString, address);
        QFETCH(bool, accepted);
        CommunityServersPingFixture fixture;
        QCOMPARE(fixture.ping.addServer(server(1, address.toLatin1().constData())), accepted);
        const auto debug = log->texts(LogLevel::debug);
        if (accepted) {
            QVERIFY(debug.empty());
        } else {
            QCOMPARE(debug, std::vector<std::string>{"Community server has bad address to ping: " +
                                                     address.toStdString()});
        }
    }

    // Three pings per server, each after the previous ended, all servers at once; the average
    // of the answers, truncated; a server without answers is not reported but still counts.
    void averagesAndEnd() {
        CommunityServersPingFixture fixture;
        QVERIFY(fixture.ping.addServer(server(1, "10.0.0.1")));
        QVERIFY(fixture.ping.addServer(server(2, "10.0.0.2")));
        QVERIFY(fixture.ping.addServer(server(3, "10.0.0.3")));
        QSignalSpy pinged(&fixture.ping, &CommunityServersPing::serverPinged);
        QSignalSpy all(&fixture.ping, &CommunityServersPing::allServersPinged);
        fixture.ping.start();
        QCOMPARE(fixture.pingers.size(), std::size_t{3});
        for (std::size_t i = 0; i < 3; ++i) {
            QCOMPARE(fixture.pingers[i]->calls,
                     std::vector<QHostAddress>{QHostAddress(QStringLiteral("10.0.0.%1").arg(i + 1))});
            QVERIFY(fixture.pingers[i]->timeouts.front() == 1000ms);
        }
        auto& first = *fixture.pingers[0];
        auto& second = *fixture.pingers[1];
        auto& third = *fixture.pingers[2];

        second.reply(20);
        QCOMPARE(second.calls.size(), std::size_t{2});
        second.reply(21);
        third.time_out();
        first.reply(20);
        second.reply(22);
        QCOMPARE(fixture.reported(pinged), (Reports{{2, 21}}));
        QCOMPARE(second.calls.size(), std::size_t{3});
        third.time_out();
        first.reply(30);
        first.time_out();
        QCOMPARE(fixture.reported(pinged), (Reports{{2, 21}, {1, 25}}));
        QCOMPARE(all.count(), 0);
        third.time_out();
        QCOMPARE(third.calls.size(), std::size_t{3});
        QCOMPARE(fixture.reported(pinged), (Reports{{2, 21}, {1, 25}}));
        QCOMPARE(all.count(), 1);

        // A late server is refused with the Error line; a second start does nothing.
        log->clear();
        QVERIFY(!fixture.ping.addServer(server(4, "10.0.0.4")));
        QCOMPARE(log->texts(LogLevel::error),
                 std::vector<std::string>{"Cannot add community servers to ping after ping start"});
        fixture.ping.start();
        QCOMPARE(fixture.pingers.size(), std::size_t{3});
        QCOMPARE(all.count(), 1);
    }

    // Pings that fail inside ping lead straight to the next; with every server done that way
    // the end comes within start.
    void immediateFailures() {
        CommunityServersPingFixture fixture;
        fixture.fail_at_once = true;
        QVERIFY(fixture.ping.addServer(server(1, "10.0.0.1")));
        QVERIFY(fixture.ping.addServer(server(2, "10.0.0.2")));
        QSignalSpy pinged(&fixture.ping, &CommunityServersPing::serverPinged);
        QSignalSpy all(&fixture.ping, &CommunityServersPing::allServersPinged);
        fixture.ping.start();
        QCOMPARE(fixture.pingers[0]->calls.size(), std::size_t{3});
        QCOMPARE(fixture.pingers[1]->calls.size(), std::size_t{3});
        QCOMPARE(pinged.count(), 0);
        QCOMPARE(all.count(), 1);
    }
};

QTEST_GUILESS_MAIN(CommunityServersPingTest)
#include "tst_community_servers_ping.moc"
