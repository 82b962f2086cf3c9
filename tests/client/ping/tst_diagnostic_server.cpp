#include "client/app/log.h"
#include "client/ping/diagnostic_server.h"
#include "client/ping/gateway_finder.h"
#include "client/ping/pinger.h"
#include "testing/private_network.h"
#include "tests/client/app/current_test.h"
#include "tests/client/app/failed_case_log.h"
#include "tests/client/app/missing_capability.h"
#include "tests/client/app/test_support.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace std::chrono_literals;
using quorvel::DiagnosticServer;
using quorvel::GatewayFinder;
using Kind = DiagnosticServer::PingerKind;

namespace {

std::shared_ptr<client_test::CapturedLog> captured_log;

// Records the probes it is asked for; the test decides their outcomes by emitting its signals.
class DiagnosticServerScriptedPinger : public quorvel::Pinger {
public:
    using Pinger::Pinger;

    void ping(const QHostAddress& address, std::chrono::milliseconds timeout) override {
        calls.emplace_back(address, timeout);
    }

    std::vector<std::pair<QHostAddress, std::chrono::milliseconds>> calls;
};

// Plays everything the monitor reaches outside itself.
struct Harness {
    std::vector<Kind> kinds;
    DiagnosticServerScriptedPinger* pinger = nullptr;
    std::vector<QString> lookups;
    std::vector<std::function<void(const QHostInfo&)>> lookupAnswers;
    std::vector<QPointer<GatewayFinder>> searches;
    std::vector<std::pair<std::chrono::milliseconds, std::function<void()>>> timers;
    std::chrono::steady_clock::time_point clock{};

    std::unique_ptr<DiagnosticServer> make(const QString& host, const QString& method = "ICMP") {
        DiagnosticServer::Dependencies dependencies;
        dependencies.makePinger = [this](Kind kind, QObject* parent) {
            kinds.push_back(kind);
            pinger = new DiagnosticServerScriptedPinger(parent);
            return pinger;
        };
        dependencies.lookUpHost = [this](const QString& name, QObject*,
                                         std::function<void(const QHostInfo&)> done) {
            lookups.push_back(name);
            lookupAnswers.push_back(std::move(done));
        };
        dependencies.findGateway = [this](GatewayFinder& finder) { searches.emplace_back(&finder); };
        dependencies.singleShot = [this](std::chrono::milliseconds delay, QObject*,
                                         std::function<void()> action) {
            timers.emplace_back(delay, std::move(action));
        };
        dependencies.now = [this] { return clock; };
        return std::make_unique<DiagnosticServer>(host, method, false, std::move(dependencies), nullptr);
    }

    // Answers the newest host lookup with `addresses`.
    void resolve(const QList<QHostAddress>& addresses) {
        QHostInfo info;
        info.setAddresses(addresses);
        lookupAnswers.back()(info);
    }

    // A started monitor probing 192.0.2.10.
    std::unique_ptr<DiagnosticServer> probing() {
        auto monitor = make("server.example");
        monitor->start();
        resolve({QHostAddress("192.0.2.10")});
        return monitor;
    }

    void succeed(std::initializer_list<int> rtts) const {
        for (const int rtt : rtts) {
            emit pinger->success(rtt);
        }
    }

    void fail(int times = 1) const {
        for (int k = 0; k < times; ++k) {
            emit pinger->failed(QAbstractSocket::SocketTimeoutError);
        }
    }
};

std::vector<int> values(const quorvel::RTT_SamplesGenerator& series) {
    std::vector<int> result;
    for (const auto& sample : series.samples().snapshot()) {
        result.push_back(sample.value);
    }
    return result;
}

std::vector<QString> messages(const QSignalSpy& spy) {
    std::vector<QString> result;
    for (const auto& arguments : spy) {
        result.push_back(arguments.at(0).toString());
    }
    return result;
}

// The values a notify signal carried, in order.
std::vector<QVariant> carried(const QSignalSpy& spy) {
    std::vector<QVariant> result;
    for (const auto& arguments : spy) {
        result.push_back(arguments.at(0));
    }
    return result;
}

const std::vector<const char*> statistics_properties{
    "minPing",        "maxPing",   "avgPing",   "lastPing",  "lostPackets",
    "packetLossPerc", "minJitter", "avgJitter", "maxJitter", "spikes"};

// A spy on the notify signal of a property, found through the meta-object as the views find it.
std::unique_ptr<QSignalSpy> notifySpy(QObject& object, const char* property) {
    const QMetaObject* meta = object.metaObject();
    const QMetaProperty found = meta->property(meta->indexOfProperty(property));
    const QByteArray signature = "2" + found.notifySignal().methodSignature();
    return std::make_unique<QSignalSpy>(&object, signature.constData());
}

} // namespace

class DiagnosticServerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { captured_log = client_test::CapturedLog::install(); }
    void init() { captured_log->clear(); }
    void cleanup() { client_test::show_log_if_failed(*captured_log); }

    void successesGiveRttAndJitterFigures() {
        Harness h;
        auto monitor = h.probing();
        QSignalSpy jitterMin(monitor.get(), &DiagnosticServer::minJitterChanged);
        QSignalSpy jitterAvg(monitor.get(), &DiagnosticServer::avgJitterChanged);
        QSignalSpy loss(monitor.get(), &DiagnosticServer::packetLossPercChanged);
        QSignalSpy measured(monitor.get(), &DiagnosticServer::rttMeasured);

        h.succeed({20});
        // The first success has nothing to differ from.
        QCOMPARE(values(*monitor->jitterSource()), std::vector<int>{});
        QCOMPARE(jitterMin.count(), 0);
        QCOMPARE(monitor->maxJitter(), 0);

        h.succeed({30, 25});
        QCOMPARE(monitor->minPing(), 20);
        QCOMPARE(monitor->maxPing(), 30);
        QCOMPARE(monitor->avgPing(), 25);
        QCOMPARE(monitor->lastPing(), 25);
        QCOMPARE(values(*monitor), (std::vector<int>{20, 30, 25}));
        QCOMPARE(values(*monitor->jitterSource()), (std::vector<int>{10, 7}));
        QCOMPARE(monitor->minJitter(), 7);
        QCOMPARE(monitor->maxJitter(), 10);
        // The jitter sum is kept truncated: 10, then 17.
        QCOMPARE(monitor->avgJitter(), 8);
        QCOMPARE(carried(jitterMin), (std::vector<QVariant>{10, 7}));
        QCOMPARE(carried(jitterAvg), (std::vector<QVariant>{10, 8}));
        QCOMPARE(loss.count(), 0);
        QCOMPARE(carried(measured), (std::vector<QVariant>{20, 30, 25}));
        QCOMPARE(values(*monitor->packetLossSource()), std::vector<int>{});
    }

    void failuresCountAsLoss() {
        Harness h;
        auto monitor = h.probing();
        QSignalSpy lost(monitor.get(), &DiagnosticServer::lostPacketsChanged);
        QSignalSpy perc(monitor.get(), &DiagnosticServer::packetLossPercChanged);
        QSignalSpy measured(monitor.get(), &DiagnosticServer::rttMeasured);

        h.fail();
        QCOMPARE(values(*monitor->packetLossSource()), std::vector<int>{0});
        QCOMPARE(values(*monitor), std::vector<int>{0});
        QCOMPARE(monitor->packetLossPerc(), 100.0F);
        h.succeed({20, 20, 20});
        QCOMPARE(monitor->lostPackets(), 1);
        QCOMPARE(monitor->packetLossPerc(), 25.0F);
        QCOMPARE(carried(lost), std::vector<QVariant>{1});
        QCOMPARE(carried(perc), (std::vector<QVariant>{100.0F, 50.0F, 1.0F / 3.0F * 100.0F, 25.0F}));
        QCOMPARE(values(*monitor->packetLossSource()), std::vector<int>{0});
        QCOMPARE(values(*monitor), (std::vector<int>{0, 20, 20, 20}));
        // A loss is no measurement and leaves the RTT figures alone.
        QCOMPARE(measured.count(), 3);
        QCOMPARE(monitor->minPing(), 20);
    }

    void longRunKeepsItsMeans() {
        Harness h;
        auto monitor = h.probing();
        // Enough to carry every running sum past 2^31.
        for (int k = 0; k < 70'000; ++k) {
            h.succeed({k % 2 == 0 ? 5000 : 65000});
        }
        QCOMPARE(monitor->avgPing(), 35000);
        QCOMPARE(monitor->minJitter(), 60000);
        QCOMPARE(monitor->avgJitter(), 60000);
        QCOMPARE(monitor->maxJitter(), 60000);
    }

    void spikes_data() {
        QTest::addColumn<std::vector<int>>("before");
        QTest::addColumn<int>("rtt");
        QTest::addColumn<bool>("spike");
        QTest::newRow("flat window, just above") << std::vector<int>{20, 20, 20} << 24 << true;
        QTest::newRow("flat window, at the threshold") << std::vector<int>{20, 20, 20} << 23 << false;
        QTest::newRow("two values are too few") << std::vector<int>{20, 20} << 1000 << false;
        QTest::newRow("spread window, above") << std::vector<int>{10, 20, 30} << 48 << true;
        QTest::newRow("spread window, below") << std::vector<int>{10, 20, 30} << 47 << false;
        // Only the last ten count: the early large value has left the window.
        QTest::newRow("oldest overwritten")
            << std::vector<int>{1000, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20} << 24 << true;
    }

    void spikes() {
        QFETCH(std::vector<int>, before);
        QFETCH(int, rtt);
        QFETCH(bool, spike);
        Harness h;
        auto monitor = h.probing();
        for (const int value : before) {
            h.succeed({value});
        }
        QCOMPARE(monitor->spikes(), 0);
        QSignalSpy log(monitor.get(), &DiagnosticServer::logMessage);
        QSignalSpy spikes(monitor.get(), &DiagnosticServer::spikesChanged);
        h.succeed({rtt});
        QCOMPARE(monitor->spikes(), spike ? 1 : 0);
        QCOMPARE(carried(spikes), spike ? std::vector<QVariant>{1} : std::vector<QVariant>{});
        QCOMPARE(messages(log), spike ? std::vector<QString>{QString("Spike detected (%1 ms)").arg(rtt)}
                                      : std::vector<QString>{});
    }

    void unreachableOncePerRunAtThirdFailure() {
        Harness h;
        auto monitor = h.probing();
        QSignalSpy unreachable(monitor.get(), &DiagnosticServer::unreacheable);
        h.fail(2);
        QCOMPARE(unreachable.count(), 0);
        h.fail();
        QCOMPARE(unreachable.count(), 1);
        h.fail(5);
        QCOMPARE(unreachable.count(), 1);

        // A new run counts afresh; a success before the third failure spares the server.
        monitor->stop();
        monitor->start();
        h.resolve({QHostAddress("192.0.2.10")});
        h.succeed({20});
        h.fail(5);
        QCOMPARE(unreachable.count(), 1);
    }

    void lossMessagesAreSpaced() {
        Harness h;
        auto monitor = h.probing();
        QSignalSpy log(monitor.get(), &DiagnosticServer::logMessage);
        const auto origin = h.clock;
        std::vector<int> sentAt;
        for (const auto at : {0s, 10s, 31s, 60s}) {
            h.clock = origin + at;
            const auto before = log.count();
            h.fail();
            if (log.count() > before) {
                sentAt.push_back(int(at.count()));
            }
        }
        QCOMPARE(sentAt, (std::vector<int>{0, 31}));
        QCOMPARE(messages(log), (std::vector<QString>{"Packet loss detected", "Packet loss detected"}));

        // The spacing outlives a restart.
        monitor->stop();
        monitor->start();
        h.resolve({QHostAddress("192.0.2.10")});
        h.clock = origin + 40s;
        h.fail();
        QCOMPARE(log.count(), 2);
        h.clock = origin + 61s;
        h.fail();
        QCOMPARE(log.count(), 3);
    }

    void gatewayIsFoundAgainWhileProbesFail() {
        Harness h;
        auto monitor = h.make("gateway");
        QSignalSpy log(monitor.get(), &DiagnosticServer::logMessage);
        monitor->start();
        QCOMPARE(h.lookups, std::vector<QString>{});
        QCOMPARE(h.searches.size(), 1U);
        emit h.searches[0]->found("10.0.0.1");
        QCOMPARE(messages(log), std::vector<QString>{"Gateway: 10.0.0.1"});
        QCOMPARE(monitor->resolvedIp(), QString("10.0.0.1"));

        h.fail(4);
        QCOMPARE(h.searches.size(), 1U);
        h.fail();
        QCOMPARE(h.searches.size(), 2U);
        h.fail(4);
        emit h.searches[1]->found("10.0.0.2");
        QCOMPARE(monitor->resolvedIp(), QString("10.0.0.2"));
        h.fail();
        QCOMPARE(h.searches.size(), 3U);
        // A search still running is not started again.
        h.fail(5);
        QCOMPARE(h.searches.size(), 3U);

        // A failed search is retried after 3000 ms, only while the monitor runs.
        log.clear();
        QSignalSpy unreachable(monitor.get(), &DiagnosticServer::unreacheable);
        emit h.searches[2]->failed("no route");
        QCOMPARE(messages(log), std::vector<QString>{"Cannot find gateway: no route"});
        QCOMPARE(unreachable.count(), 1);
        QCOMPARE(h.timers.size(), 1U);
        QCOMPARE(h.timers[0].first, 3000ms);
        h.timers[0].second();
        QCOMPARE(h.searches.size(), 4U);
        emit h.searches[3]->failed("no route");
        monitor->stop();
        h.timers[1].second();
        QCOMPARE(h.searches.size(), 4U);

        // The host text never switches the mode.
        monitor->setHost("server.example");
        monitor->start();
        QCOMPARE(h.searches.size(), 5U);
        QCOMPARE(h.lookups, std::vector<QString>{});

        // A search of an earlier run answering late neither sets the target nor ends the
        // current search.
        monitor->stop();
        monitor->start();
        QCOMPARE(h.searches.size(), 6U);
        log.clear();
        emit h.searches[4]->found("10.0.0.9");
        QCOMPARE(messages(log), std::vector<QString>{});
        QCOMPARE(monitor->resolvedIp(), QString());
        emit h.searches[5]->found("10.0.0.1");
        // A finder that has answered is done with, whatever it says afterwards.
        emit h.searches[5]->failed("late");
        QCOMPARE(messages(log), std::vector<QString>{"Gateway: 10.0.0.1"});
    }

    void onlyLowerCaseGatewayIsTheGateway() {
        Harness h;
        auto monitor = h.make("Gateway");
        monitor->start();
        QCOMPARE(h.lookups, std::vector<QString>{"Gateway"});
        monitor->setHost("gateway");
        QCOMPARE(h.lookups, (std::vector<QString>{"Gateway", "gateway"}));
        QVERIFY(h.searches.empty());
        h.resolve({QHostAddress("192.0.2.1")});
        h.fail(5);
        QVERIFY(h.searches.empty());
    }

    void pingMethodSelectsThePinger_data() {
        QTest::addColumn<QString>("method");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("logged");
        QTest::newRow("TCP") << "TCP" << int(Kind::tcp) << false;
        QTest::newRow("UDP") << "UDP" << int(Kind::dns) << false;
        QTest::newRow("ICMP") << "ICMP" << int(Kind::icmp) << false;
        QTest::newRow("icmp") << "icmp" << int(Kind::icmp) << true;
        QTest::newRow("empty") << "" << int(Kind::icmp) << true;
    }

    void pingMethodSelectsThePinger() {
        QFETCH(QString, method);
        QFETCH(int, kind);
        QFETCH(bool, logged);
        Harness h;
        auto monitor = h.make("server.example", method);
        QCOMPARE(h.kinds, std::vector<Kind>{Kind(kind)});
        QCOMPARE(monitor->pingMethod(), method);
        QCOMPARE(monitor->property("pingMethod").toString(), method);
        const auto errors = captured_log->texts(quorvel::LogLevel::error);
        QCOMPARE(errors, logged ? std::vector<std::string>{"Unknown ping method: " + method.toStdString()}
                                : std::vector<std::string>{});
    }

    void startStopAndHostChanges() {
        Harness h;
        auto monitor = h.make("a.example");
        QSignalSpy host(monitor.get(), &DiagnosticServer::hostChanged);
        monitor->stop();
        monitor->start();
        monitor->start();
        QCOMPARE(h.lookups.size(), 1U);
        h.resolve({QHostAddress("192.0.2.10")});

        // The same host restarts a running monitor and is announced.
        h.succeed({20});
        monitor->setHost("a.example");
        QCOMPARE(carried(host), std::vector<QVariant>{"a.example"});
        QCOMPARE(h.lookups.size(), 2U);
        QVERIFY(monitor->isRunning());
        QCOMPARE(monitor->minPing(), 0);

        // The views' write announces changes only and leaves monitoring alone.
        QVERIFY(monitor->setProperty("host", "a.example"));
        QCOMPARE(host.count(), 1);
        QVERIFY(monitor->setProperty("host", "b.example"));
        QCOMPARE(carried(host), (std::vector<QVariant>{"a.example", "b.example"}));
        QCOMPARE(h.lookups.size(), 2U);

        monitor->stop();
        monitor->stop();
        QVERIFY(!monitor->isRunning());
        // A stopped monitor takes the host without starting.
        monitor->setHost("c.example");
        QCOMPARE(host.count(), 3);
        QCOMPARE(h.lookups.size(), 2U);
        // Results after stop change nothing.
        h.succeed({20});
        h.fail();
        QCOMPARE(monitor->lastPing(), 0);
        QCOMPARE(monitor->lostPackets(), 0);
    }

    void restartZeroesFiguresAndEmptiesSeries() {
        Harness h;
        auto monitor = h.probing();
        h.succeed({20, 20, 20, 20, 60});
        h.fail();
        QVERIFY(monitor->spikes() == 1);
        std::vector<std::pair<const char*, std::unique_ptr<QSignalSpy>>> spies;
        for (const char* property : statistics_properties) {
            spies.emplace_back(property, notifySpy(*monitor, property));
        }
        std::vector<bool> wasNonZero;
        for (const char* property : statistics_properties) {
            wasNonZero.push_back(monitor->property(property).toDouble() != 0.0);
        }
        monitor->stop();
        // Stopping keeps the figures for the view.
        QCOMPARE(monitor->lastPing(), 60);
        monitor->start();
        for (std::size_t k = 0; k < spies.size(); ++k) {
            const auto& [property, spy] = spies[k];
            QVERIFY2(spy->count() == (wasNonZero[k] ? 1 : 0), property);
            if (wasNonZero[k]) {
                QVERIFY2(spy->at(0).at(0).toDouble() == 0.0, property);
            }
            QVERIFY2(monitor->property(property).toDouble() == 0.0, property);
        }
        QCOMPARE(values(*monitor), std::vector<int>{});
        QCOMPARE(values(*monitor->jitterSource()), std::vector<int>{});
        QCOMPARE(values(*monitor->packetLossSource()), std::vector<int>{});
    }

    void lookupOutcomes() {
        Harness h;
        auto monitor = h.make("nowhere.example");
        QSignalSpy log(monitor.get(), &DiagnosticServer::logMessage);
        QSignalSpy unreachable(monitor.get(), &DiagnosticServer::unreacheable);
        monitor->start();
        QHostInfo failed;
        failed.setError(QHostInfo::HostNotFound);
        failed.setErrorString("Host not found");
        h.lookupAnswers.back()(failed);
        monitor->setHost("empty.example");
        h.resolve({});
        QCOMPARE(unreachable.count(), 2);
        QCOMPARE(messages(log), (std::vector<QString>{"Cannot resolve nowhere.example: Host not found",
                                                      "No IP found for empty.example"}));

        // The first address is probed once a second with a time-out of 1000 ms.
        monitor->setHost("server.example");
        QSignalSpy resolved(monitor.get(), &DiagnosticServer::resolvedIpChanged);
        h.resolve({QHostAddress("192.0.2.10"), QHostAddress("192.0.2.11")});
        QCOMPARE(carried(resolved), std::vector<QVariant>{"192.0.2.10"});
        QVERIFY(h.pinger->calls.empty());
        QVERIFY(QTest::qWaitFor([&] { return !h.pinger->calls.empty(); }, 2500));
        QCOMPARE(h.pinger->calls.front().first, QHostAddress("192.0.2.10"));
        QCOMPARE(h.pinger->calls.front().second, 1000ms);

        // An answer of an earlier run does not retarget a later one.
        monitor->setHost("other.example");
        auto stale = h.lookupAnswers[h.lookupAnswers.size() - 2];
        QHostInfo old;
        old.setAddresses({QHostAddress("192.0.2.99")});
        stale(old);
        QCOMPARE(monitor->resolvedIp(), QString());
    }

    void monitorsLoopbackWithIcmp() {
        const auto failure =
            testing_support::run_in_private_network(client_test::current_test(), []() -> std::string {
                if (auto refused = testing_support::set_private_network_sysctl("net/ipv4/ping_group_range",
                                                                               "0 2147483647");
                    !refused.empty()) {
                    return refused;
                }
                DiagnosticServer monitor("127.0.0.1", "ICMP", false);
                QSignalSpy measured(&monitor, &DiagnosticServer::rttMeasured);
                monitor.start();
                if (!QTest::qWaitFor([&] { return measured.count() >= 2; }, 6000)) {
                    return "measured " + std::to_string(measured.count()) + " times, lost " +
                           std::to_string(monitor.lostPackets());
                }
                std::string result;
                if (monitor.resolvedIp() != "127.0.0.1") {
                    result += "resolved " + monitor.resolvedIp().toStdString() + "\n";
                }
                if (monitor.samples().snapshot().size() < 2 || monitor.lostPackets() != 0 ||
                    monitor.packetLossPerc() != 0.0F) {
                    result += "series or loss figures wrong\n";
                }
                monitor.stop();
                return result;
            });
        if (!failure) {
            QSKIP_WITHOUT_CAPABILITY("this system does not let the test make a network namespace");
        }
        QCOMPARE(QString::fromStdString(*failure), QString());
    }
};

QTEST_GUILESS_MAIN(DiagnosticServerTest)
#include "tst_diagnostic_server.moc"
