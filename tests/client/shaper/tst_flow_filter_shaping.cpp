// The traffic shaper's flow binding on the flow-filter backend the program opens on this machine
// (netfilter's user-space queue, bandwidth control by Linux traffic control on the interface the
// shaper is given): this program moves itself, before any thread starts, into a network namespace
// of its own, joined by a veth pair to a peer namespace that holds the destination. The capture
// engine opens the backend with the program's own factory; real child processes send to the
// destination as fast as they can, the engine hands each of their flows to the shaper as the
// backend reports it, and the shaper binds it to its program's class, whose rule the device then
// enforces. What the destination read is the measure.
#include <QProcess>
#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "client/proxy/protocol_control_blocks.h"
#include "client/proxy/winpk_filter_thread.h"
#include "client/shaper/traffic_shaper.h"
#include "helper/tc_output.h"
#include "platform/command_runner.h"
#include "platform/flow_driver.h"
#include "testing/capture_helper_service.h"
#include "testing/capture_network.h"
#include "testing/snmp_counters.h"
#include "testing/socket_holder.h"
#include "tests/client/app/failed_case_log.h"
#include "tests/client/app/missing_capability.h"
#include "tests/client/app/test_support.h"
#include "tests/client/proxy/capture_engine_support.h"
#include "tests/client/shaper/rate_sink.h"
#include "tests/client/shaper/shaper_rig.h"
#include "tests/client/shaper/shaping_network.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <net/if.h>
#include <string>
#include <unistd.h>
#include <vector>

using namespace shaper_test;
using quorvel::ShapingPolicy;
using quorvel::ShapingRule;

namespace {

using namespace std::chrono_literals;

// Why this program could not make its namespace; empty once it lives in one.
std::string namespace_refusal;

constexpr const char* stack_device = "qhs0";
constexpr const char* wire_device = "qhw0";

// The global upload limit stays far above the class's, so that only the class's rule can hold a
// flow near its limit, and a flow set free runs well above it.
constexpr std::uint64_t global_upload_kbps = 80'000;
constexpr std::uint64_t class_upload_kbps = 2'000;
constexpr double class_Bps = class_upload_kbps * 1000 / 8.0;
const ShapingRule class_rule{ShapingPolicy::CustomLimit, 0, class_upload_kbps};
// A datagram stream passes the flow filter's queue in user space; on two busy cores under the
// sanitizers that path once carried only about 370 kB/s, so its class is set lower, for a free
// stream to show clearly above it. (A TCP class this low would take minutes to drain its ended
// sockets' send buffers.)
constexpr std::uint64_t datagram_class_upload_kbps = 800;
constexpr double datagram_class_Bps = datagram_class_upload_kbps * 1000 / 8.0;
const ShapingRule datagram_class_rule{ShapingPolicy::CustomLimit, 0, datagram_class_upload_kbps};

// A loaded machine may starve a sender for a while, so a shaped rate's floor only catches a limit
// far too strict; the ceiling is the real check. The limit counts frames, the destination
// payload: up to 5 % of the frames are headers.
constexpr double shaped_floor = 0.5;
constexpr double shaped_ceiling = 1.10;
// A flow set free runs at least this many times the class's limit: well above the ceiling.
constexpr double free_factor = 2.0;

constexpr std::size_t datagram_size = 1000;

// The largest frame a TCP segment makes on the veth pair (a 1,500-byte MTU and its Ethernet
// header).
constexpr double largest_frame = 1514;

QString text(const char* format, double value) {
    return QString::asprintf(format, value);
}

// The class of a program is its executable's path as the kernel names it.
QString classid_of(const char* program) {
    return QString::fromStdString(std::filesystem::canonical(program).string());
}

// What the namespace holds of traffic control and packet filtering, in one listing.
QString namespace_state() {
    const auto listing = [](const std::vector<std::string>& command) {
        const auto outcome = platform::run_program(command, 10s);
        return outcome.ok() ? outcome.output : "cannot list: " + outcome.failure;
    };
    std::string state;
    for (const auto& command : std::vector<std::vector<std::string>>{
             {"/usr/sbin/nft", "list", "ruleset"},
             {"/usr/sbin/tc", "qdisc", "show"},
             {"/usr/sbin/tc", "filter", "show", "dev", stack_device},
             {"/usr/sbin/tc", "filter", "show", "dev", stack_device, "ingress"},
             {testing_support::ip_tool(), "-o", "link", "show"}}) {
        state += "$";
        for (const auto& word : command) {
            state += " " + word;
        }
        state += "\n" + listing(command);
    }
    return QString::fromStdString(state);
}

// The lines of one state that the other lacks, each marked with the side it came from: a
// comparison of whole states shows only their first characters.
QString state_difference(const QString& before, const QString& after) {
    const QStringList before_lines = before.split(QLatin1Char('\n'));
    const QStringList after_lines = after.split(QLatin1Char('\n'));
    QStringList difference;
    for (const auto& line : before_lines) {
        if (!after_lines.contains(line)) {
            difference << QStringLiteral("before only: ") + line;
        }
    }
    for (const auto& line : after_lines) {
        if (!before_lines.contains(line)) {
            difference << QStringLiteral("after only: ") + line;
        }
    }
    return difference.isEmpty() ? QStringLiteral("the same lines in another order")
                                : difference.join(QLatin1Char('\n'));
}

// The u32 filters of ours on a device; nothing when it cannot be listed.
std::optional<std::size_t> filters_on(const std::string& device) {
    const auto listing = tc_show({"filter", "show", "dev", device, "parent", "51:"});
    if (listing.starts_with("failed: ")) {
        return std::nullopt;
    }
    return platform::parse_tc_filters(listing).size();
}

// The rate of the global class on the interface, as tc lists it ("80Mbit").
std::string global_class_rate() {
    const auto listing = tc_show({"class", "show", "dev", stack_device, "classid", "51:1"});
    const auto at = listing.find(" rate ");
    if (at == std::string::npos) {
        return "none in: " + listing;
    }
    const auto start = at + 6;
    return listing.substr(start, listing.find(' ', start) - start);
}

// The socket holder's name of a destination.
std::string holder_peer(const std::string& address, std::uint16_t port) {
    return (address.find(':') == std::string::npos ? address : "[" + address + "]") + ":" +
           std::to_string(port);
}

// The device that carries the chosen interface's download direction.
std::string download_device() {
    return "qvifb" + std::to_string(::if_nametoindex(stack_device));
}

} // namespace

class FlowFilterShapingTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();
    std::unique_ptr<testing_support::CaptureNetwork> network;
    Rig rig;
    std::unique_ptr<quorvel::TrafficShaper> shaper;
    std::shared_ptr<quorvel::WinpkFilterThread> engine;
    // The namespace before the backend was opened.
    QString state_before;

    Sink::InNamespace in_peer() {
        return [this](const std::function<std::string()>& body) { return network->in_peer(body); };
    }

    // The class's flows, bound: one filter of theirs on the chosen device and one on its download
    // device (each flow's own on both).
    [[nodiscard]] static bool filtered(std::size_t flows) {
        return filters_on(stack_device) == flows && filters_on(download_device()) == flows;
    }

    // Held to the class's limit over a long window, and counted by the class as the destination
    // read it; `received` counts the destination's payload bytes.
    void expectHeldToTheClassesLimit(const std::shared_ptr<quorvel::ShapingClass>& shaping_class,
                                     const std::function<std::uint64_t()>& received,
                                     double limit_Bps = class_Bps) {
        // A flow that ran freer before drains its queue at the limit first.
        QVERIFY2(eventually([&] { return growth_rate(received, 1s) < shaped_ceiling * limit_Bps; }),
                 "the flow never came down to its class's limit");
        // The destination's count is read just before and just after each reading of the class's
        // counters: the kernel took its figures somewhere in between, which on a loaded machine
        // can be hundreds of milliseconds after the reading began.
        // A reading tc fails to give is missing, and taken again.
        std::uint64_t sunk_start = 0;
        std::uint64_t sunk_end = 0;
        const auto reading = [&](std::optional<quorvel::TrafficShaper::ClassStats>& stats) {
            return eventually([&] {
                sunk_start = received();
                stats = shaper->classStats(shaping_class);
                sunk_end = received();
                return stats.has_value();
            });
        };
        // This program's network namespace holds the senders.
        const auto resent = [] { return testing_support::snmp_counter("Tcp", "RetransSegs"); };
        const auto resent_before = resent();
        std::optional<quorvel::TrafficShaper::ClassStats> stats_before;
        QVERIFY2(reading(stats_before), "tc never gave the class's counters");
        const auto sunk_before_start = sunk_start;
        const auto sunk_before_end = sunk_end;
        const auto shaped = growth_rate(received, 5s);
        std::optional<quorvel::TrafficShaper::ClassStats> stats_after;
        QVERIFY2(reading(stats_after), "tc never gave the class's counters");
        const auto sunk_after_start = sunk_start;
        const auto sunk_after_end = sunk_end;
        const auto retransmitted = static_cast<double>(resent() - resent_before);
        QVERIFY2(shaped < shaped_ceiling * limit_Bps,
                 qPrintable(text("the shaped rate is %.0f B/s", shaped)));
        // The class counts what the destination got plus the headers of its frames, and each
        // segment as often as TCP sent it: one sent again while the first copy still waited in
        // the class's long queue (a timer ran out on a loaded machine) reaches the destination
        // once.
        const auto counted = static_cast<double>(stats_after->second - stats_before->second);
        const auto least_sunk = static_cast<double>(sunk_after_start - sunk_before_end);
        const auto most_sunk = static_cast<double>(sunk_after_end - sunk_before_start);
        QVERIFY2(counted > 0.97 * least_sunk && counted < 1.10 * most_sunk + largest_frame * retransmitted,
                 qPrintable(text("the class counted %.0f bytes", counted) + text(" of %.0f", least_sunk) +
                            text(" to %.0f sunk", most_sunk) +
                            text(", %.0f segments sent again", retransmitted)));
        // The floor is watched until it passes, on windows too long for a backlog alone to pass it.
        double highest = 0;
        QVERIFY2(eventually([&] {
                     highest = std::max(highest, growth_rate(received, 3s));
                     return highest > shaped_floor * limit_Bps;
                 }),
                 qPrintable(text("the shaped rate stays below %.0f B/s", shaped_floor * limit_Bps) +
                            text(" (at most %.0f)", highest)));
    }

    // Runs well above the class's limit again.
    static void expectFree(const std::function<std::uint64_t()>& received, const char* what,
                           double limit_Bps = class_Bps) {
        double rate = 0;
        QVERIFY2(eventually([&] { return (rate = growth_rate(received, 1s)) > free_factor * limit_Bps; }),
                 qPrintable(QString::fromUtf8(what) + text(": still %.0f B/s", rate)));
    }

    // The class of a flow, once the engine has bound it.
    std::shared_ptr<quorvel::ShapingClass> boundClass(const QString& classid) {
        std::shared_ptr<quorvel::ShapingClass> bound;
        (void)eventually([&] { return (bound = shaper->findClass(classid)) != nullptr; });
        return bound;
    }

    // The destination's address in each family.
    static void addFamilies() {
        QTest::addColumn<QString>("destination");
        QTest::newRow("IPv4") << QString::fromUtf8(testing_support::capture_echo_ipv4);
        QTest::newRow("IPv6") << QString::fromUtf8(testing_support::capture_echo_ipv6);
    }

private slots:
    void initTestCase() {
        auto built = shaping_network(namespace_refusal, stack_device, wire_device);
        if (!built.skip.empty()) {
            QSKIP_WITHOUT_CAPABILITY(built.skip.c_str());
        }
        if (!built.failure.empty()) {
            QFAIL(built.failure.c_str());
        }
        network = std::move(built.network);
        state_before = namespace_state();

        rig.store_enabled(0, global_upload_kbps);
        shaper = rig.make();
        QVERIFY(shaper->isShapingActive());
        auto environment = capture_test::environment({});
        environment.traffic_shaper = shaper.get();
        // The program's own factory, given the interface as the shaper's setting names it.
        environment.flow_driver = [] { return quorvel::open_shaping_flow_driver({stack_device}); };
        engine = std::make_shared<quorvel::WinpkFilterThread>(
            quorvel::WinpkFilterThread::mode_flow_filter, std::make_shared<quorvel::ProtocolControlBlocks>(),
            std::move(environment));
        engine->set_tcp_server_ports(4000, 4001);
        QVERIFY(engine->start());
        const auto driver = engine->flow_driver_in_use();
        QVERIFY(driver != nullptr);
        QVERIFY(driver->flow_control() != nullptr);
        // The shaper builds its tree on the backend's own bandwidth control.
        QCOMPARE(shaper->currentFlowControl(), driver->flow_control());
        QVERIFY(tc_show({"qdisc", "show", "dev", stack_device}).find("htb") != std::string::npos);
    }

    void cleanup() {
        client_test::show_log_if_failed(*log, 80);
        log->clear();
    }

    void cleanupTestCase() {
        if (engine) {
            engine->stop(true);
        }
        engine.reset();
        shaper.reset();
        network.reset();
    }

    // Two connections of a child, each bound at its held connect to its program's class: held
    // together to the class's rule, free once the rule goes, held again when it returns, free
    // while the shaper is off, and unbound, their filters gone, once the child ends.
    void theConnectionsOfAProgramShareItsClassesRule_data() { addFamilies(); }
    void theConnectionsOfAProgramShareItsClassesRule() {
        QFETCH(QString, destination);
        const auto classid = classid_of(QUORVEL_SOCKET_HOLDER_PROGRAM);
        QVERIFY(shaper->setRule(classid, class_rule, QStringLiteral("holder")));
        const auto address = destination.toStdString();
        Sink first(address.c_str(), in_peer());
        Sink second(address.c_str(), in_peer());
        QCOMPARE(QString::fromStdString(first.failure + second.failure), QString());
        const auto received = [&] { return first.received.load() + second.received.load(); };
        {
            testing_support::SocketHolder child(QUORVEL_SOCKET_HOLDER_PROGRAM,
                                                {"--send", "--tcp", holder_peer(address, first.port), "--tcp",
                                                 holder_peer(address, second.port)});
            QVERIFY(child.wait_until_ready());
            std::int32_t owner = 0;
            QCOMPARE(shaper->classidForPid(child.id(), owner), classid);
            const auto shaping_class = boundClass(classid);
            QVERIFY2(shaping_class != nullptr, "the child's connections were not bound to its class");
            QVERIFY(filtered(2));
            QVERIFY(eventually([&] { return first.received.load() > 0 && second.received.load() > 0; }));
            expectHeldToTheClassesLimit(shaping_class, received);
            if (QTest::currentTestFailed()) {
                return;
            }

            QVERIFY(shaper->setRule(classid, ShapingRule{}, QStringLiteral("holder")));
            expectFree(received, "the rule was removed");
            QVERIFY(shaper->setRule(classid, class_rule, QStringLiteral("holder")));
            expectHeldToTheClassesLimit(shaping_class, received);
            if (QTest::currentTestFailed()) {
                return;
            }

            QCOMPARE(QString::fromStdString(global_class_rate()), QStringLiteral("80Mbit"));
            QVERIFY(!shaper->setEnabled(false));
            // Off, nothing of the shaper's stays on the devices.
            const auto qdiscs = tc_show({"qdisc", "show", "dev", stack_device});
            QVERIFY2(qdiscs.find("htb") == std::string::npos && qdiscs.find("ingress") == std::string::npos,
                     qdiscs.c_str());
            QVERIFY2(::if_nametoindex(download_device().c_str()) == 0, download_device().c_str());
            expectFree(received, "the shaper was switched off");
            QVERIFY(shaper->setEnabled(true));
            QVERIFY(eventually([] { return filtered(2); }));
            QCOMPARE(QString::fromStdString(global_class_rate()), QStringLiteral("80Mbit"));
        }
        // The ended child's sockets live on as orphans until the kernel has sent what they held,
        // at the class's limit: up to two full send buffers (4 MB each), about half a minute, and
        // longer on a loaded machine. Only then are they closed and unbound.
        constexpr auto drained = std::chrono::seconds(150);
        QVERIFY2(eventually([&] { return shaper->findClass(classid) == nullptr; }, drained),
                 "the ended connections are still bound");
        QVERIFY(eventually([] { return filtered(0); }, drained));
        QVERIFY(shaper->setRule(classid, ShapingRule{}, QStringLiteral("holder")));
    }

    // A child's UDP socket, bound with its first datagram: held to its class's rule, free once the
    // rule goes, and unbound, its filters gone, once the child ends.
    void aDatagramStreamFollowsItsClassesRule_data() { addFamilies(); }
    void aDatagramStreamFollowsItsClassesRule() {
        QFETCH(QString, destination);
        const auto classid = classid_of(QV_TEST_GAME_PROGRAM);
        QVERIFY(shaper->setRule(classid, datagram_class_rule, QStringLiteral("game")));
        Sink sink(destination.toUtf8().constData(), in_peer(), true);
        QCOMPARE(QString::fromStdString(sink.failure), QString());
        const auto received = [&] { return sink.received.load(); };
        // Offered at eight times the class's limit, for far longer than the test runs.
        constexpr unsigned long rate = 8 * static_cast<unsigned long>(datagram_class_Bps) / datagram_size;
        QProcess child;
        child.start(QString::fromUtf8(QV_TEST_GAME_PROGRAM),
                    {QStringLiteral("udp-send"), destination, QString::number(sink.port),
                     QString::number(datagram_size), QString::number(rate * 3600), QString::number(rate)});
        QVERIFY(child.waitForStarted());
        const auto end_child = qScopeGuard([&] {
            child.kill();
            child.waitForFinished();
        });
        const auto shaping_class = boundClass(classid);
        QVERIFY2(shaping_class != nullptr, "the child's socket was not bound to its class");
        QVERIFY(eventually([&] { return received() > 0; }));
        QVERIFY(filtered(1));
        expectHeldToTheClassesLimit(shaping_class, received, datagram_class_Bps);
        if (!QTest::currentTestFailed()) {
            QVERIFY(shaper->setRule(classid, ShapingRule{}, QStringLiteral("game")));
            expectFree(received, "the rule was removed", datagram_class_Bps);
        }
        child.kill();
        QVERIFY(child.waitForFinished());
        QVERIFY2(eventually([&] { return shaper->findClass(classid) == nullptr; }),
                 "the ended socket is still bound");
        QVERIFY(eventually([] { return filtered(0); }));
    }

    // Last: the capture's stop, while a child's connection is held to its class, frees the
    // backend: the namespace's traffic control and packet filtering are as it found them, and the
    // connection runs free.
    void stoppingLeavesTheNamespaceAsItWas() {
        const auto classid = classid_of(QUORVEL_SOCKET_HOLDER_PROGRAM);
        QVERIFY(shaper->setRule(classid, class_rule, QStringLiteral("holder")));
        Sink sink(testing_support::capture_echo_ipv4, in_peer());
        QCOMPARE(QString::fromStdString(sink.failure), QString());
        const auto received = [&] { return sink.received.load(); };
        testing_support::SocketHolder child(
            QUORVEL_SOCKET_HOLDER_PROGRAM,
            {"--send", "--tcp", holder_peer(testing_support::capture_echo_ipv4, sink.port)});
        QVERIFY(child.wait_until_ready());
        QVERIFY(boundClass(classid) != nullptr);
        QVERIFY(eventually([&] { return received() > 0; }));
        QVERIFY(eventually([&] { return growth_rate(received, 1s) < shaped_ceiling * class_Bps; }));

        engine->stop(true);
        engine.reset();
        QCOMPARE(shaper->currentFlowControl(), nullptr);
        QCOMPARE(shaper->findClass(classid), nullptr);
        const QString state_after = namespace_state();
        QVERIFY2(state_after == state_before, qPrintable(state_difference(state_before, state_after)));
        expectFree(received, "the capture stopped");
    }
};

int main(int argc, char** argv) {
    // Before any thread exists, so the whole program and every child it starts live there.
    namespace_refusal = testing_support::enter_own_network_namespace();
    const testing_support::HelperServiceHere helper_service(QUORVEL_CAPTURE_HELPER_PROGRAM);
    QCoreApplication application(argc, argv);
    FlowFilterShapingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_flow_filter_shaping.moc"
