/*
 * Checks how DNS resolvers are timed, ranked, put in force on the network interfaces and undone
 * again, with the interfaces replaced by an in-memory record. A fixture supplies a fresh settings
 * store, the fake interfaces and a changeable system DNS pair, and the optimizers under test read
 * all three through the environment it builds. Ranking is also tested directly on hand-made
 * servers, without any probing. Tests that switch servers first run a short measurement, since it
 * fills in the system entry and the ranks by which a server is chosen. Real timing needs a local
 * responder and extra addresses, so that part runs as a separate function inside a private network
 * and hands its findings back as text.
 */
#include "client/pcboost/dns_optimizer.h"
#include "client/pcboost/dns_ranking.h"
#include "client/pcboost/system_dns_config.h"
#include "client/storage/disk_storage.h"
#include "testing/dns_responder.h"
#include "testing/private_network.h"
#include "tests/client/app/current_test.h"
#include "tests/client/app/missing_capability.h"
#include "tests/client/app/test_support.h"
#include "tests/client/storage/storage_test_support.h"

#include <QJsonDocument>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace std::chrono_literals;
using quorvel::ActiveAdapter;
using quorvel::DnsOptimizer;
using quorvel::DnsOptimizerEnvironment;
using quorvel::DnsServer;
using quorvel::InterfaceDnsConfig;

namespace {

// The interfaces' DNS settings in memory: what each link holds, and every write.
struct FakeLinks final : quorvel::DnsLinkSettings {
    bool running = true;
    std::vector<ActiveAdapter> active;
    // Comma-separated server list by interface identifier; an empty string stands for automatic
    // configuration.
    std::map<int, QString> servers;
    // Interfaces whose writes fail. Tests fill this after construction to make a change fail on
    // one interface or on all.
    std::set<int> refusing;
    std::vector<std::pair<int, InterfaceDnsConfig>> writes;

    bool service_running() override { return running; }
    std::vector<ActiveAdapter> get_active_ipv4_adapters() override {
        return running ? active : std::vector<ActiveAdapter>{};
    }
    std::optional<InterfaceDnsConfig> get_interface_dns_config(int identifier) override {
        // An identifier without an entry gets an empty one here and so reads as automatic; the
        // result is never nullopt.
        const QString held = servers[identifier];
        return InterfaceDnsConfig{held.isEmpty(), held, {}};
    }
    bool set_interface_dns_config(int identifier, const InterfaceDnsConfig& config) override {
        // Recorded before the refusal check, so attempts that fail are visible too. failedChanges
        // relies on this to see the settings being written back to an interface that refuses.
        writes.emplace_back(identifier, config);
        if (refusing.count(identifier) != 0) {
            return false;
        }
        // Storing automatic as an empty string is the inverse of the read above: a configuration
        // that is read and written back unchanged leaves the same state.
        servers[identifier] = config.automatic ? QString() : config.servers;
        return true;
    }
};

// The order matters: servers with equal times are ranked in record order. The pairs are loopback
// addresses, so probes stay on the machine, and measured_run gives each pair the behaviour its
// name suggests.
const std::vector<quorvel::DnsResolverEntry> local_resolvers{
    {QStringLiteral("Fast"), QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.3")},
    {QStringLiteral("Slow"), QStringLiteral("127.0.0.4"), QStringLiteral("127.0.0.5")},
    {QStringLiteral("Silent"), QStringLiteral("127.0.0.6"), QStringLiteral("127.0.0.7")},
};

// A settings database of its own and the fake links; environments built on them.
struct DnsOptimizerFixture {
    QTemporaryDir dir;
    quorvel::DiskStorage storage;
    // Shared with the optimizers, so a test can change adapters, servers or refusals after
    // construction and the optimizer meets the new state on its next call.
    std::shared_ptr<FakeLinks> links = std::make_shared<FakeLinks>();
    quorvel::SystemDnsServers system{std::pair{QStringLiteral("192.168.1.1"), QString()}};

    DnsOptimizerFixture() {
        QString error;
        if (!storage.open(QDir(dir.path()), error)) {
            qFatal("Cannot open the test store: %s", qPrintable(error));
        }
        links->active = {{2, "eth0"}, {3, "wlan0"}};
        links->servers = {{2, QStringLiteral("192.168.1.1")}, {3, QString()}};
    }

    // The default of 30 ms keeps tests that merely need a finished run short; measured_run passes
    // 1000 ms to gather several cycles.
    DnsOptimizerEnvironment environment(std::chrono::milliseconds duration = 30ms) {
        DnsOptimizerEnvironment e;
        e.resolvers = local_resolvers;
        e.links = links;
        // Captures the fixture and reads the pair at call time, so assigning system later acts as
        // a change of the machine's DNS. The fixture must therefore outlive the optimizers built
        // from it, as must the storage behind the settings pointer.
        e.system_dns = [this] { return system; };
        e.settings = &storage.dns_optimizer;
        // A single probe cycle: nobody answers on the host's loopback port 53.
        e.cycle = 1h;
        e.duration = duration;
        return e;
    }

    QString stored(const quorvel::Setting& setting) const {
        const QVariant value = setting.get();
        return value.isValid() ? value.toString() : QStringLiteral("<none>");
    }
};

// Yields null for an unknown name, and the callers dereference the result at once, so they must
// ask for a name in the environment's resolver list.
DnsServer* by_name(const DnsOptimizer& optimizer, const QString& name) {
    for (DnsServer* server : optimizer.candidates()) {
        if (server->name() == name) {
            return server;
        }
    }
    return nullptr;
}

// Starts a measurement and runs the event loop until it ends. True needs three things: the start
// was accepted, the signal came within five seconds, and its argument reports success.
bool run_test(DnsOptimizer& optimizer) {
    // wait() counts emissions that arrive while it runs, so this depends on testFinished coming
    // from the event loop and not from inside startTest().
    QSignalSpy finished(&optimizer, &DnsOptimizer::testFinished);
    return optimizer.startTest() && finished.wait(5000) && finished.at(0).at(0).toBool();
}

QStringList names(const QList<DnsServer*>& servers) {
    QStringList list;
    for (const DnsServer* server : servers) {
        list << server->name();
    }
    return list;
}

// "name index" of every candidate, with a star for the fastest.
QStringList ranks(const std::vector<DnsServer*>& servers) {
    QStringList list;
    for (const DnsServer* server : servers) {
        list << server->name() + QLatin1Char(' ') + QString::number(server->index()) +
                    (server->isFastest() ? QStringLiteral("*") : QString());
    }
    return list;
}

// What a measured run inside the private network shows; empty when all held.
struct Failures {
    std::string text;
    // Gathers a line for each broken expectation and carries on, so one run reports them all
    // instead of stopping at the first.
    void expect(bool condition, const std::string& what) {
        if (!condition) {
            text += what + "\n";
        }
    }
};

using boost::asio::ip::make_address;

// Goes through three stages on one responder: a full measurement, an aborted one, and one where
// the system entry shares a listed server's pair. Query counts add up across the stages, which is
// why the last one uses a reference resolver on addresses not probed earlier. An address that
// cannot be added ends the run at once with that message.
std::string measured_run() {
    // A home router's address, and a public resolver's pair that lies outside the local ranges:
    // inside the private network both are the loopback interface's own.
    auto addresses = testing_support::DnsResponder::loopback_addresses(2, 9);
    for (const char* own : {"192.168.1.1", "8.8.8.8", "8.8.4.4"}) {
        if (const std::string failure = testing_support::add_private_network_address(own); !failure.empty()) {
            return failure;
        }
        addresses.push_back(make_address(own));
    }
    testing_support::DnsResponder responder(addresses);
    for (const char* fast : {"127.0.0.2", "127.0.0.3", "127.0.0.8", "127.0.0.9", "8.8.8.8", "8.8.4.4"}) {
        responder.set(make_address(fast), {20ms});
    }
    for (const char* slow : {"127.0.0.4", "127.0.0.5"}) {
        responder.set(make_address(slow), {40ms});
    }
    for (const char* silent : {"127.0.0.6", "127.0.0.7"}) {
        responder.set(make_address(silent), {0ms, testing_support::DnsResponder::Answer::drop});
    }
    // Reads the responder's counter at the moment of the call, so repeated calls inside a wait see
    // queries that arrive late.
    const auto queries = [&](const char* address) { return responder.queries(make_address(address)); };
    Failures f;

    DnsOptimizerFixture fixture;
    auto environment = [&] {
        DnsOptimizerEnvironment e = fixture.environment(1000ms);
        // One second at 100 ms a cycle gives about ten cycles, enough for both addresses of a pair
        // to be asked several times.
        e.cycle = 100ms;
        return e;
    };
    // As the DNS override asks: made and gone at once, it sends nothing.
    { const DnsOptimizer passing(environment()); }

    DnsOptimizer optimizer(environment());
    QSignalSpy finished(&optimizer, &DnsOptimizer::testFinished);
    f.expect(optimizer.startTest(), "the first start is refused");
    // Must be refused without disturbing the run in progress; the next check then expects exactly
    // one testFinished.
    f.expect(!optimizer.startTest(), "a second start while running is accepted");
    f.expect(finished.wait(10000) && finished.size() == 1 && finished.at(0).at(0).toBool(),
             "the test did not finish once with success");
    f.expect(!optimizer.testRunning() && optimizer.testTimestamp() > 0,
             "not idle with a timestamp after the test");

    DnsServer* fast = by_name(optimizer, QStringLiteral("Fast"));
    DnsServer* slow = by_name(optimizer, QStringLiteral("Slow"));
    DnsServer* silent = by_name(optimizer, QStringLiteral("Silent"));
    DnsServer* system = optimizer.systemEntry();
    // The responder holds its reply for 20 ms, so a smaller average would mean the clock is wrong.
    // The upper limit is generous for a busy machine, and 200 is the last value below the 201 that
    // marks a server without replies.
    f.expect(fast->responseTimeMs() >= 20 && fast->responseTimeMs() <= 200,
             "fast: " + std::to_string(fast->responseTimeMs()));
    f.expect(slow->responseTimeMs() >= 40 && slow->responseTimeMs() <= 200,
             "slow: " + std::to_string(slow->responseTimeMs()));
    f.expect(silent->responseTimeMs() == 201 && silent->status() == DnsServer::Status::Unresponsive,
             "the silent server is not unresponsive");
    // -1 means never measured, unlike 201, which means asked without an answer. The router's
    // private address has to end up in the first state.
    f.expect(system->responseTimeMs() == -1 && system->status() == DnsServer::Status::NotMeasured,
             "the private system server was measured");
    f.expect(queries("192.168.1.1") == 0, "the private system server was asked");
    // Ranked by what was measured; the system entry (current) leaves a gap.
    const bool fast_first = fast->responseTimeMs() <= slow->responseTimeMs();
    DnsServer* first = fast_first ? fast : slow;
    DnsServer* second = fast_first ? slow : fast;
    f.expect(ranks(optimizer.candidates()) ==
                 QStringList{first->name() + " 1*", second->name() + " 2", "Silent 4", "System 3"},
             "ranks: " + ranks(optimizer.candidates()).join(", ").toStdString());
    f.expect(optimizer.currentServer() == system, "the system entry is not current");
    f.expect(names(optimizer.servers()) == QStringList{first->name(), second->name(), "Silent"},
             "servers: " + names(optimizer.servers()).join(", ").toStdString());

    // One query per address and cycle, the two addresses in turn from the primary.
    const auto cycles = [&](const char* primary, const char* secondary) {
        const auto p = queries(primary);
        const auto s = queries(secondary);
        // Taking turns from the primary, n queries split into n/2 each, or one more for the
        // primary when n is odd: 5 and 4 give 9, 5 and 5 give 10. A split such as 3 and 5 gives
        // -1, since the secondary cannot be ahead.
        return p >= s && p - s <= 1 ? static_cast<long>(p + s) : -1L;
    };
    // Polled, because the last queries may be counted a little after the test has finished.
    const bool settled = QTest::qWaitFor([&] {
        const long n = cycles("127.0.0.2", "127.0.0.3");
        // More than one cycle means both addresses of the pair were used, and it also rules out
        // three equal results of -1. The silent server must reach the same count: missing replies
        // do not slow down or stop its probes.
        return n > 1 && n == cycles("127.0.0.4", "127.0.0.5") && n == cycles("127.0.0.6", "127.0.0.7");
    });
    f.expect(settled, "queries per server: " + std::to_string(queries("127.0.0.2")) + "/" +
                          std::to_string(queries("127.0.0.3")) + ", " + std::to_string(queries("127.0.0.4")) +
                          "/" + std::to_string(queries("127.0.0.5")) + ", " +
                          std::to_string(queries("127.0.0.6")) + "/" + std::to_string(queries("127.0.0.7")));

    // An aborted test keeps what the last completed one found.
    const QStringList ranked = ranks(optimizer.candidates());
    const int fastTime = fast->responseTimeMs();
    const uint stamp = optimizer.testTimestamp();
    // Drops the first run's signal, so that the sizes checked below count the aborted run alone.
    finished.clear();
    f.expect(optimizer.startTest(), "a new test is refused");
    optimizer.stopTest();
    // No event loop runs between stopTest() and this check, so the failure signal must be emitted
    // before stopTest() returns.
    f.expect(finished.size() == 1 && !finished.at(0).at(0).toBool() && !optimizer.testRunning(),
             "stopping did not end the test with failure");
    // Lets events already queued by the aborted run be delivered first; one of them could still
    // overwrite the ranking.
    QTest::qWait(0);
    f.expect(ranks(optimizer.candidates()) == ranked && fast->responseTimeMs() == fastTime &&
                 optimizer.testTimestamp() == stamp,
             "stopping changed the last ranking");
    optimizer.stopTest();
    f.expect(finished.size() == 1, "stopping while idle signalled");

    // A system entry with a listed server's pair: one query per address between them, both
    // counting every reply, and only the listed one shown.
    // An interface uses Google's pair, which the system also reports. Beside them a reference
    // resolver on addresses not asked before counts the cycles.
    fixture.system = std::pair{QStringLiteral("8.8.8.8"), QStringLiteral("8.8.4.4")};
    // The list has to equal the listed pair, in order and separated by a comma, for that server to
    // be recognised as the current one.
    fixture.links->servers[2] = QStringLiteral("8.8.8.8,8.8.4.4");
    DnsOptimizerEnvironment withGoogle = environment();
    withGoogle.resolvers = {
        {QStringLiteral("Reference"), QStringLiteral("127.0.0.8"), QStringLiteral("127.0.0.9")},
        {QStringLiteral("Google"), QStringLiteral("8.8.8.8"), QStringLiteral("8.8.4.4")}};
    DnsOptimizer duplicate(withGoogle);
    f.expect(run_test(duplicate), "the test with a duplicate did not finish");
    // Each address once per cycle between the two: Google asks first, the system entry takes the
    // other address, so after the first cycle both are asked every time.
    const bool once = QTest::qWaitFor([&] {
        const auto reference = queries("127.0.0.8") + queries("127.0.0.9");
        return reference > 1 && queries("8.8.8.8") == reference && queries("8.8.4.4") == reference - 1;
    });
    f.expect(once, "the shared pair was asked " + std::to_string(queries("8.8.8.8")) + "/" +
                       std::to_string(queries("8.8.4.4")) + " times in " +
                       std::to_string(queries("127.0.0.8") + queries("127.0.0.9")) + " cycles");
    const DnsServer* google = by_name(duplicate, QStringLiteral("Google"));
    const int systemMs = duplicate.systemEntry()->responseTimeMs();
    // Exact equality is expected despite timing jitter, because both entries average the same
    // replies and not two similar sets.
    f.expect(systemMs == google->responseTimeMs() && systemMs >= 20 && systemMs <= 200,
             "the system entry's time " + std::to_string(systemMs) + " is not Google's " +
                 std::to_string(google->responseTimeMs()));
    // Both entries match the interface's servers. The listed one has to win, otherwise
    // optimizedServerInUse() would be false although a listed resolver is in force.
    f.expect(duplicate.currentServer() == google && duplicate.optimizedServerInUse(),
             "Google is not current");
    // Google is absent as the current server and the system entry as its duplicate, which leaves
    // one server to offer.
    f.expect(names(duplicate.servers()) == QStringList{"Reference"},
             "servers: " + names(duplicate.servers()).join(", ").toStdString());
    return f.text;
}

} // namespace

// Slots build their own fixtures, so stored settings and fake interfaces do not leak between them.
// The captured log is shared, so tests clear it right before the step whose messages they compare.
class TestDnsOptimizer : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log;

private slots:
    // Qt Test calls this before the other slots, so the proxy settings are in place before a
    // socket is opened and before the fork.
    void initTestCase() {
        log = client_test::CapturedLog::install();
        quorvel::register_dns_optimizer_types();
        // The system proxy's lookup thread, started by the first socket, does not survive the
        // fork into the private network.
        QNetworkProxyFactory::setUseSystemConfiguration(false);
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    }

    // Feeds four hand-made servers through rank_dns_servers. Times use -1 for unmeasured and 201
    // for unanswered. The expected ranks also show the rules: the current server goes first among
    // equals, a star needs a real answer, and the returned list omits the current server. In the
    // fourth case S repeats A's pair without being current, so it gets index -1 and C moves up to
    // 3; in the fifth S is current, so it stays and beats A at the same 20 ms.
    void ranking() {
        const struct {
            const char* name;
            std::vector<int> times;  // A, B, C, System
            const char* system_pair; // the system entry's primary; "A": the pair of A
            int current;             // 0..3
            QStringList ranks;
            QStringList shown;
        } cases[] = {
            {"measured, unmeasured, silent",
             {20, 40, 201, -1},
             "192.168.1.1",
             3,
             {"A 1*", "B 2", "C 4", "S 3"},
             {"A", "B", "C"}},
            {"nobody answered: the current one first, never fastest",
             {201, 201, 201, 201},
             "",
             1,
             {"A 2", "B 1", "C 3", "S 4"},
             {"A", "C", "S"}},
            {"equal averages: the current one first, then record order",
             {30, 30, 30, 30},
             "192.0.2.1",
             2,
             {"A 2", "B 3", "C 1*", "S 4"},
             {"A", "B", "S"}},
            {"a duplicate system entry is left out",
             {20, 40, 201, 20},
             "A",
             1,
             {"A 1*", "B 2", "C 3", "S -1"},
             {"A", "C"}},
            {"a current duplicate stays, first among equals",
             {20, 40, 201, 20},
             "A",
             3,
             {"A 2", "B 3", "C 4", "S 1*"},
             {"A", "B", "C"}},
        };
        for (const auto& c : cases) {
            std::vector<std::unique_ptr<DnsServer>> owned;
            std::vector<DnsServer*> servers;
            const char* labels[] = {"A", "B", "C", "S"};
            for (int i = 0; i < 4; ++i) {
                owned.push_back(std::make_unique<DnsServer>());
                DnsServer& server = *owned.back();
                server.setName(QString::fromLatin1(labels[i]));
                server.setPrimaryIp(QStringLiteral("192.0.2.%1").arg(i + 10));
                server.setSecondaryIp(QStringLiteral("192.0.2.%1").arg(i + 20));
                server.setResponseTimeMs(c.times[std::size_t(i)]);
                servers.push_back(&server);
            }
            DnsServer& system = *servers[3];
            // "A" is a marker, not an address: it copies the whole pair, because a duplicate is
            // meant to match in both addresses. Other values become the primary with an empty
            // secondary.
            if (QString::fromLatin1(c.system_pair) == QLatin1String("A")) {
                system.setPrimaryIp(servers[0]->primaryIp());
                system.setSecondaryIp(servers[0]->secondaryIp());
            } else {
                system.setPrimaryIp(QString::fromLatin1(c.system_pair));
                system.setSecondaryIp(QString());
            }
            // The function works in two ways at once: it writes index and fastest mark into the
            // servers, and returns those to be offered. Both results are checked, the first in the
            // unchanged input order.
            const auto shown = quorvel::rank_dns_servers(servers, servers[std::size_t(c.current)], &system);
            QVERIFY2(ranks(servers) == c.ranks,
                     qPrintable(QString::fromLatin1(c.name) + ": " + ranks(servers).join(", ")));
            QVERIFY2(names(shown) == c.shown,
                     qPrintable(QString::fromLatin1(c.name) + ": " + names(shown).join(", ")));
        }
    }

    // Construction has to recognise a listed pair from the interfaces alone, with no measurement
    // and no writes. One interface is enough: wlan0 holds Slow's pair while eth0 keeps its router
    // address.
    void constructionFindsTheServerInUse() {
        DnsOptimizerFixture fixture;
        fixture.links->servers[3] = QStringLiteral("127.0.0.4,127.0.0.5");
        fixture.storage.dns_optimizer.sys_primary_dns.set(QStringLiteral("192.0.2.53"));
        fixture.storage.dns_optimizer.sys_secondary_dns.set(QStringLiteral("192.0.2.54"));
        DnsOptimizer optimizer(fixture.environment());
        QCOMPARE(optimizer.currentServer()->name(), QStringLiteral("Slow"));
        QVERIFY(optimizer.optimizedServerInUse());
        QVERIFY(optimizer.servers().isEmpty());
        // The system entry is the one remembered from before the switch.
        QCOMPARE(optimizer.systemEntry()->primaryIp(), QStringLiteral("192.0.2.53"));
        QCOMPARE(optimizer.systemEntry()->secondaryIp(), QStringLiteral("192.0.2.54"));
        QVERIFY(fixture.links->writes.empty());

        // A single server, or the pair the other way round, is no resolver of ours.
        for (const char* held : {"127.0.0.4", "127.0.0.5,127.0.0.4", "127.0.0.4,127.0.0.5,127.0.0.6"}) {
            fixture.links->servers[3] = QString::fromLatin1(held);
            const DnsOptimizer other(fixture.environment());
            // The comparison is exact. The third value begins with Slow's pair, yet the additional
            // address makes it a different configuration.
            QVERIFY2(other.currentServer() == other.systemEntry() && !other.optimizedServerInUse(), held);
            QVERIFY(other.systemEntry()->primaryIp().isEmpty());
        }
        QVERIFY(fixture.links->writes.empty());
        QCOMPARE(fixture.stored(fixture.storage.dns_optimizer.sys_primary_dns), QStringLiteral("192.0.2.53"));
    }

    // Covers the reason given when the optimizer cannot work, then a change from unavailable to
    // available. With the service stopped the fake also reports no adapters, so the third case
    // proves that the service is named as the reason ahead of the missing adapters.
    void availability() {
        const struct {
            bool running;
            bool adapters;
            bool available;
            QString reason;
        } cases[] = {{true, true, true, {}},
                     {true, false, false, QStringLiteral("no-ipv4")},
                     {false, true, false, QStringLiteral("no-resolved")}};
        for (const auto& c : cases) {
            DnsOptimizerFixture fixture;
            fixture.links->running = c.running;
            if (!c.adapters) {
                fixture.links->active.clear();
            }
            DnsOptimizer optimizer(fixture.environment());
            QCOMPARE(optimizer.available(), c.available);
            QCOMPARE(optimizer.unavailableReason(), c.reason);
        }
        DnsOptimizerFixture fixture;
        fixture.links->active.clear();
        DnsOptimizer optimizer(fixture.environment());
        // Installed after construction, so it counts the change found by recheckAvailability() and
        // nothing from the initial state.
        QSignalSpy changed(&optimizer, &DnsOptimizer::availableChanged);
        fixture.links->active = {{2, "eth0"}};
        optimizer.recheckAvailability();
        QCOMPARE(changed.size(), 1);
        QVERIFY(optimizer.available() && optimizer.unavailableReason().isEmpty());
    }

    // Follows one complete path: measure, switch to Slow, choose Slow again, try an unknown index,
    // switch to Fast, reset. It starts with eth0 on a fixed server and wlan0 on automatic, so the
    // reset has to restore two different kinds of setting.
    void setServerAndReset() {
        DnsOptimizerFixture fixture;
        DnsOptimizer optimizer(fixture.environment());
        // Needed before any switch: it gives the system entry its address, which is what gets
        // remembered, and the candidates the indexes that setServer() takes.
        QVERIFY(run_test(optimizer));
        // Nobody answered: the current system entry ranks first.
        QCOMPARE(optimizer.currentServer(), optimizer.systemEntry());
        QCOMPARE(optimizer.systemEntry()->index(), 1);
        QCOMPARE(optimizer.systemEntry()->primaryIp(), QStringLiteral("192.168.1.1"));

        QSignalSpy changed(&optimizer, &DnsOptimizer::serverChanged);
        QSignalSpy unchanged(&optimizer, &DnsOptimizer::serverUnchanged);
        QSignalSpy failed(&optimizer, &DnsOptimizer::serverChangeError);
        QSignalSpy inUse(&optimizer, &DnsOptimizer::optimizedServerInUseChanged);
        DnsServer* slow = by_name(optimizer, QStringLiteral("Slow"));
        QVERIFY(optimizer.setServer(slow->index()));
        QCOMPARE(fixture.links->servers[2], QStringLiteral("127.0.0.4,127.0.0.5"));
        QCOMPARE(fixture.links->servers[3], QStringLiteral("127.0.0.4,127.0.0.5"));
        QCOMPARE(optimizer.currentServer(), slow);
        // Emitted during setServer() itself, unlike serverChanged, which needs the event loop to
        // run first.
        QCOMPARE(inUse.size(), 1);
        QVERIFY(!optimizer.servers().contains(slow));
        // Deferred until the call has returned.
        QCOMPARE(changed.size(), 0);
        QTRY_COMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("Slow"));
        QCOMPARE(fixture.stored(fixture.storage.dns_optimizer.sys_primary_dns),
                 QStringLiteral("192.168.1.1"));
        QCOMPARE(fixture.stored(fixture.storage.dns_optimizer.sys_secondary_dns), QString());

        // The current server again: nothing written, the answer deferred.
        fixture.links->writes.clear();
        QVERIFY(optimizer.setServer(slow->index()));
        QCOMPARE(unchanged.size(), 0);
        QTRY_COMPARE(unchanged.size(), 1);
        QVERIFY(fixture.links->writes.empty());

        log->clear();
        // An unknown index is refused straight away through the return value and the log, with no
        // deferred signal.
        QVERIFY(!optimizer.setServer(99));
        QCOMPARE(log->texts(quorvel::LogLevel::error),
                 std::vector<std::string>{"[DNS] No server with index 99"});

        // Another of ours: the interfaces' first settings stay remembered.
        DnsServer* fast = by_name(optimizer, QStringLiteral("Fast"));
        QVERIFY(optimizer.setServer(fast->index()));
        QCOMPARE(fixture.links->servers[2], QStringLiteral("127.0.0.2,127.0.0.3"));
        QCOMPARE(fixture.stored(fixture.storage.dns_optimizer.sys_primary_dns),
                 QStringLiteral("192.168.1.1"));

        // Back to what each interface had: its own servers, or automatic.
        fixture.system = std::pair{QStringLiteral("192.168.1.1"), QString()};
        fixture.links->writes.clear();
        QVERIFY(optimizer.resetWindowsDefault());
        QCOMPARE(fixture.links->servers[2], QStringLiteral("192.168.1.1"));
        QCOMPARE(fixture.links->servers[3], QString());
        QCOMPARE(fixture.links->writes.size(), 2U);
        // The fake keeps an empty string both for automatic and for an empty list, so the flag in
        // the recorded write is what proves that automatic was requested.
        QVERIFY(fixture.links->writes[1].second.automatic);
        QCOMPARE(optimizer.currentServer(), optimizer.systemEntry());
        QVERIFY(!optimizer.optimizedServerInUse());
        // The values must be gone, not just empty, so that the next switch remembers the
        // interfaces afresh.
        for (const quorvel::Setting* s : {&fixture.storage.dns_optimizer.sys_primary_dns,
                                          &fixture.storage.dns_optimizer.sys_secondary_dns,
                                          &fixture.storage.dns_optimizer.previous_link_dns}) {
            QCOMPARE(fixture.stored(*s), QStringLiteral("<none>"));
        }
        QCOMPARE(failed.size(), 0);
    }

    // Goes through partial refusal, total refusal, no interface at all, and a refused reset.
    // setServer() returns true in the first three, with the outcome following as a signal, whereas
    // resetWindowsDefault() reports failure by its return value.
    void failedChanges() {
        DnsOptimizerFixture fixture;
        DnsOptimizer optimizer(fixture.environment());
        QVERIFY(run_test(optimizer));
        QSignalSpy changed(&optimizer, &DnsOptimizer::serverChanged);
        QSignalSpy failed(&optimizer, &DnsOptimizer::serverChangeError);

        // One interface refuses: the other carries the change, the refusing one gets its own back.
        fixture.links->refusing = {3};
        // Set after the measurement, so finding it in the write-back below shows that interface
        // settings are read when the switch happens, not kept from construction.
        fixture.links->servers[3] = QStringLiteral("192.0.2.7");
        QVERIFY(optimizer.setServer(by_name(optimizer, QStringLiteral("Fast"))->index()));
        QTRY_COMPARE(changed.size(), 1);
        QCOMPARE(failed.size(), 0);
        // The last write goes to the refusing interface and carries its former servers, in case
        // the failed attempt had changed something there.
        QCOMPARE(fixture.links->writes.back().first, 3);
        QCOMPARE(fixture.links->writes.back().second.servers, QStringLiteral("192.0.2.7"));

        // Every interface refuses: an error, and the system entry is not remembered.
        DnsOptimizerFixture refusing;
        refusing.links->refusing = {2, 3};
        DnsOptimizer stuck(refusing.environment());
        QVERIFY(run_test(stuck));
        QVERIFY(stuck.setServer(by_name(stuck, QStringLiteral("Slow"))->index()));
        // Can be installed after setServer() because the error signal is deferred until the event
        // loop runs.
        QSignalSpy stuckFailed(&stuck, &DnsOptimizer::serverChangeError);
        QTRY_COMPARE(stuckFailed.size(), 1);
        QCOMPARE(stuckFailed.at(0).at(0).toString(), QStringLiteral("Slow"));
        QCOMPARE(refusing.stored(refusing.storage.dns_optimizer.sys_primary_dns), QStringLiteral("<none>"));
        // With no interface changed, the server in use stays what it was, and nothing may be
        // stored that would suggest a switch.
        QCOMPARE(stuck.currentServer(), stuck.systemEntry());

        // No interface at all: the change fails, the reset refuses.
        DnsOptimizerFixture none;
        DnsOptimizer alone(none.environment());
        QVERIFY(run_test(alone));
        // Removed after the measurement, so the servers are ranked and can be chosen; the failure
        // then comes from applying the change.
        none.links->active.clear();
        QSignalSpy aloneFailed(&alone, &DnsOptimizer::serverChangeError);
        QVERIFY(alone.setServer(by_name(alone, QStringLiteral("Fast"))->index()));
        QTRY_COMPARE(aloneFailed.size(), 1);
        log->clear();
        QVERIFY(!alone.resetWindowsDefault());
        QCOMPARE(log->texts(quorvel::LogLevel::error),
                 std::vector<std::string>{"[DNS] No active IPv4 adapters found"});
        // Every reset refused: the remembered settings stay.
        fixture.links->refusing = {2, 3};
        log->clear();
        // Goes back to the first fixture, where Fast is in force on eth0. The stored address must
        // survive the failure so that a later reset can still use it.
        QVERIFY(!optimizer.resetWindowsDefault());
        QCOMPARE(log->texts(quorvel::LogLevel::error), std::vector<std::string>{"[DNS] Reset failed"});
        QCOMPARE(fixture.stored(fixture.storage.dns_optimizer.sys_primary_dns),
                 QStringLiteral("192.168.1.1"));
    }

    // If the DNS is changed outside the optimizer, the remembered state is out of date, and a
    // later reset would overwrite the user's own choice with it. The next measurement has to
    // notice this and drop it.
    void leftByOtherMeansForgetsWhatWasRemembered() {
        DnsOptimizerFixture fixture;
        DnsOptimizer optimizer(fixture.environment());
        QVERIFY(run_test(optimizer));
        QVERIFY(optimizer.setServer(by_name(optimizer, QStringLiteral("Fast"))->index()));
        QVERIFY(fixture.stored(fixture.storage.dns_optimizer.previous_link_dns) != QStringLiteral("<none>"));
        // The user sets servers of their own elsewhere.
        fixture.links->servers = {{2, QStringLiteral("192.0.2.9")}, {3, QString()}};
        // Both sources change together: the interfaces show that Fast is no longer in force, and
        // the system pair supplies the new address of the system entry.
        fixture.system = std::pair{QStringLiteral("192.0.2.9"), QString()};
        QVERIFY(run_test(optimizer));
        QCOMPARE(optimizer.systemEntry()->primaryIp(), QStringLiteral("192.0.2.9"));
        for (const quorvel::Setting* s : {&fixture.storage.dns_optimizer.sys_primary_dns,
                                          &fixture.storage.dns_optimizer.previous_link_dns}) {
            QCOMPARE(fixture.stored(*s), QStringLiteral("<none>"));
        }
    }

    // Starts with a broken value in the store and switches servers. The switch must still go
    // through, log one error, save a valid new record and keep the broken text under a second key.
    void unreadableRememberedSettingsAreReported() {
        DnsOptimizerFixture fixture;
        fixture.storage.dns_optimizer.previous_link_dns.set(QStringLiteral("{not json"));
        DnsOptimizer optimizer(fixture.environment());
        QVERIFY(run_test(optimizer));
        log->clear();
        QVERIFY(optimizer.setServer(by_name(optimizer, QStringLiteral("Fast"))->index()));
        QCOMPARE(log->texts(quorvel::LogLevel::error).size(), 1U);
        // rfind with position 0 matches at the start of the message or not at all, so the detail
        // after this prefix is left open.
        QVERIFY(log->texts(quorvel::LogLevel::error)[0].rfind("[DNS] Cannot read the remembered DNS settings",
                                                              0) == 0);
        // What it could not read is replaced by what the interfaces have now, and kept beside it:
        // the settings of before the first change may be in it alone.
        const auto stored =
            QJsonDocument::fromJson(fixture.stored(fixture.storage.dns_optimizer.previous_link_dns).toUtf8())
                .object();
        // The record is a JSON object keyed by interface name, not by the numeric identifier that
        // the other calls use.
        QCOMPARE(stored.value("eth0").toObject().value("servers").toString(), QStringLiteral("192.168.1.1"));
        QCOMPARE(storage_test::stored_values(fixture.storage, "dns_optimizer__text",
                                             "previous_link_dns.unreadable"),
                 QVariantList{QStringLiteral("{not json")});
    }

    // The views compare a server's rating with the optimizer's own enumeration.
    void ratingsUnderTheOptimizersName() {
        const QMetaObject& meta = DnsOptimizer::staticMetaObject;
        const QMetaEnum ratings = meta.enumerator(meta.indexOfEnumerator("Status"));
        // indexOfEnumerator gives -1 for a name it does not know, and the enumerator made from
        // that is invalid; checking here keeps the comparisons below meaningful.
        QVERIFY(ratings.isValid());
        const QMetaEnum serverRatings = QMetaEnum::fromType<DnsServer::Status>();
        // Equal counts together with the lookup of each server key below mean that neither
        // enumeration has a name the other lacks.
        QCOMPARE(ratings.keyCount(), serverRatings.keyCount());
        for (int i = 0; i < serverRatings.keyCount(); ++i) {
            QCOMPARE(ratings.keyToValue(serverRatings.key(i)), serverRatings.value(i));
        }
        // As a view sees them: a server's rating is strictly equal to the optimizer's name for it.
        QQmlEngine engine;
        // Uncreatable is enough, as the QML below needs the type for its enumeration and not for
        // an instance.
        qmlRegisterUncreatableType<DnsOptimizer>("RatingsCheck", 1, 0, "DnsOptimizer",
                                                 QStringLiteral("none"));
        DnsServer server;
        server.setResponseTimeMs(DnsServer::not_measured_ms);
        engine.rootContext()->setContextProperty(QStringLiteral("server"), &server);
        QQmlComponent component(&engine);
        // The strict operator does no type conversion, so the status must reach QML as the same
        // kind of value as the enumeration. The second property has to be false, which shows that
        // the comparison does tell ratings apart.
        component.setData("import QtQml\nimport RatingsCheck\nQtObject {\n"
                          "  property bool notMeasured: server.status === DnsOptimizer.Status.NotMeasured\n"
                          "  property bool good: server.status === DnsOptimizer.Status.Good\n}",
                          QUrl());
        const std::unique_ptr<QObject> view(component.create());
        QVERIFY2(view != nullptr, qPrintable(component.errorString()));
        QVERIFY(view->property("notMeasured").toBool());
        QVERIFY(!view->property("good").toBool());
    }

    // Separates three outcomes: no value means the network could not be set up, an empty string
    // means all expectations held, and other text lists what failed.
    void measuredInPrivateNetwork() {
        const auto failure =
            testing_support::run_in_private_network(client_test::current_test(), measured_run);
        if (!failure) {
            QSKIP_WITHOUT_CAPABILITY("this system does not let the test make a network namespace");
        }
        // Comparing with an empty string, instead of testing for emptiness, makes Qt Test print
        // the collected failures.
        QCOMPARE(QString::fromStdString(*failure), QString());
    }
};

// Runs with a core application and no display, which still provides the event loop that the signal
// waits need. The moc output is included below because the Q_OBJECT class is defined in this
// source file.
QTEST_GUILESS_MAIN(TestDnsOptimizer)
#include "tst_dns_optimizer.moc"
