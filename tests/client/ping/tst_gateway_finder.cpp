/*
 * Tests GatewayFinder by letting it probe real TCP listeners and recording which signals it emits.
 * The walk tests give it a fake route table and a loopback listener, so the gateway depends only
 * on scripted adapters. The private network test runs it on real routes instead, with a forked
 * process acting as router in a second network namespace. Its stages share one finder and build up
 * the network as they go, so their order matters. Warnings and traces are checked through a single
 * captured log, which must be installed before any test reads it.
 */
#include "client/app/log.h"
#include "client/ping/gateway_finder.h"
#include "platform/fakes/fake_route_table.h"
#include "platform/route_table.h"
#include "testing/private_network.h"
#include "tests/client/app/current_test.h"
#include "tests/client/app/missing_capability.h"
#include "tests/client/app/test_support.h"

#include <QTcpServer>
#include <QtTest>

#include <arpa/inet.h>
#include <csignal>
#include <functional>
#include <net/if.h>
#include <netinet/in.h>
#include <sched.h>
#include <spawn.h>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using quorvel::GatewayFinder;

namespace {

// Installed once: the process-wide log takes writers for good.
std::shared_ptr<client_test::CapturedLog> gateway_finder_captured_log;

// The outcomes of one finder in order: "found <address>" or "failed <reason>".
struct GatewayFinderRecorder {
    // The connections use the member `context` as receiver, so they end with the recorder. That
    // lets several recorders follow one finder in turn, each seeing only the signals emitted
    // during its own lifetime.
    explicit GatewayFinderRecorder(GatewayFinder& finder) {
        QObject::connect(&finder, &GatewayFinder::found, &context, [this](const QString& address) {
            events.push_back("found " + address.toStdString());
        });
        QObject::connect(&finder, &GatewayFinder::failed, &context,
                         [this](const QString& error) { events.push_back("failed " + error.toStdString()); });
    }

    // The events once the first has come and a little more time has passed for a second.
    std::vector<std::string> settled(int limit = 5000) {
        (void)QTest::qWaitFor([&] { return !events.empty(); }, limit);
        // This wait runs even when the limit above passed without an event. The caller then gets
        // an empty vector, which shows up as "[]" in a comparison instead of hanging the test.
        QTest::qWait(100);
        return events;
    }

    QObject context;
    std::vector<std::string> events;
};

std::string joined(const std::vector<std::string>& events) {
    std::string text;
    for (const auto& e : events) {
        text += (text.empty() ? "" : ", ") + e;
    }
    return "[" + text + "]";
}

boost::asio::ip::address ip(const char* text) {
    return boost::asio::ip::make_address(text);
}

// Runs a program to its end and returns "" on success or one line of text on failure, so callers
// can append the results. The list must not be empty, since its first entry is the program. It is
// taken by value because argv needs writable pointers into strings that outlive the spawn.
std::string run(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (auto& a : arguments) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    // posix_spawn returns an error number instead of -1, hence the test against 0. It does not
    // search PATH, so callers give the full path.
    if (::posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), nullptr) != 0) {
        return "cannot start " + arguments[0] + "\n";
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child killed by a signal has no exit code, so it counts as failed too.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        return "";
    }
    std::string command;
    for (const auto& a : arguments) {
        command += " " + a;
    }
    return "failed:" + command + "\n";
}

// A second namespace joined to ours by the veth pair v0 (10.9.0.2 here) and r0 (10.9.0.1
// there), our default route through it, and behind it a TCP listener on 198.51.100.7:443.
class Router {
public:
    // Both sides move in step over two pipes. The child enters its new namespace and reports; the
    // parent creates the veth pair and sends a byte; the child configures its end, starts
    // listening and reports again. Problems end up in `failure`, which the owner must check before
    // using the network.
    Router() {
        int to_parent[2];
        int to_child[2];
        if (::pipe(to_parent) != 0 || ::pipe(to_child) != 0) {
            failure = "pipe\n";
            return;
        }
        pid = ::fork();
        if (pid == 0) {
            ::close(to_parent[0]);
            ::close(to_child[1]);
            // serve() never returns, so the child cannot fall through into the parent's half of
            // the constructor.
            serve(to_parent[1], to_child[0]);
        }
        ::close(to_parent[1]);
        ::close(to_child[0]);
        // With the parent's copy of the write end closed, a child that dies early causes end of
        // file here, and await() returns false instead of blocking forever.
        if (pid < 0 || !await(to_parent[0])) {
            failure = "the router did not start\n";
            return;
        }
        // The order counts: `netns` with the child's pid needs the child to be in its own
        // namespace already, and the default route is accepted only once v0 is up with an address
        // in the gateway's subnet.
        for (const auto& command :
             {std::vector<std::string>{"/bin/ip", "link", "add", "v0", "type", "veth", "peer", "name", "r0",
                                       "netns", std::to_string(pid)},
              std::vector<std::string>{"/bin/ip", "address", "add", "10.9.0.2/24", "dev", "v0"},
              std::vector<std::string>{"/bin/ip", "link", "set", "v0", "up"},
              std::vector<std::string>{"/bin/ip", "route", "add", "default", "via", "10.9.0.1", "dev",
                                       "v0"}}) {
            failure += run(command);
        }
        // The child waits only for a byte to arrive and does not look at its value.
        const char go = 'g';
        if (::write(to_child[1], &go, 1) != 1 || !await(to_parent[0])) {
            failure += "the router did not set up its side\n";
        }
        ::close(to_child[1]);
        ::close(to_parent[0]);
    }
    ~Router() {
        // The pid stays -1 if the pipes could not be made, and kill(-1) would signal every process
        // we may signal.
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }
    Router(const Router&) = delete;
    Router& operator=(const Router&) = delete;

    std::string failure;

private:
    static bool await(int fd) {
        char byte = 0;
        return ::read(fd, &byte, 1) == 1 && byte == 'k';
    }

    [[noreturn]] static void serve(int to_parent, int from_parent) {
        const char ok = 'k';
        char byte = 0;
        // The namespace must change before the first report, because the parent then moves r0 to
        // wherever this process is.
        if (::unshare(CLONE_NEWNET) != 0 || ::write(to_parent, &ok, 1) != 1 ||
            ::read(from_parent, &byte, 1) != 1) {
            ::_exit(1);
        }
        // r0 exists only after the parent's byte. If creating the link failed there, a command
        // here fails, the child exits and the parent's second await() returns false.
        for (const auto& command :
             {std::vector<std::string>{"/bin/ip", "link", "set", "lo", "up"},
              std::vector<std::string>{"/bin/ip", "address", "add", "10.9.0.1/24", "dev", "r0"},
              std::vector<std::string>{"/bin/ip", "link", "set", "r0", "up"},
              std::vector<std::string>{"/bin/ip", "address", "add", "198.51.100.7/32", "dev", "lo"}}) {
            if (!run(command).empty()) {
                ::_exit(1);
            }
        }
        const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(443);
        ::inet_pton(AF_INET, "198.51.100.7", &address.sin_addr);
        if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener, 16) != 0 || ::write(to_parent, &ok, 1) != 1) {
            ::_exit(1);
        }
        // Connections are accepted and closed at once, with no data exchanged. The loop ends only
        // when the destructor kills the process.
        for (;;) {
            const int connection = ::accept(listener, nullptr, nullptr);
            if (connection >= 0) {
                ::close(connection);
            }
        }
    }

    pid_t pid = -1;
};

// Returns the collected complaints, empty when all went well. A wrong outcome is noted and the
// next stage still runs, while a failed setup returns early because later stages depend on it.
std::string gateway_finder_in_private_network() {
    std::string failures;
    GatewayFinder finder;

    // No route anywhere yet: the lookup fails at once.
    {
        GatewayFinderRecorder recorder(finder);
        (void)gateway_finder_captured_log->taken();
        finder.find_default(QStringLiteral("gateway-probe.invalid"), 443, GatewayFinder::No);
        const auto events = recorder.settled();
        const auto warnings = gateway_finder_captured_log->texts(quorvel::LogLevel::warning);
        // rfind at position 0 is a prefix test, and substr(7) drops "failed " to leave the bare
        // reason. The event "failed x" thus requires exactly one warning, "GatewayFinder socket
        // error: x". The size checks come first to keep the indexing valid.
        if (events.size() != 1 || events[0].rfind("failed ", 0) != 0 || warnings.size() != 1 ||
            warnings[0] != "GatewayFinder socket error: " + events[0].substr(7)) {
            failures += "unresolvable host: " + joined(events) + ", warnings " + joined(warnings) + "\n";
        }
    }

    // Port 0 lets the system choose a free one. The listener lives outside the block because the
    // abandoned search further down connects to it as well.
    QTcpServer local;
    if (!local.listen(QHostAddress("127.0.0.1"), 0)) {
        return failures + "cannot listen on 127.0.0.1\n";
    }
    {
        GatewayFinderRecorder recorder(finder);
        finder.find_default(QStringLiteral("127.0.0.1"), local.serverPort(), GatewayFinder::No);
        const auto events = recorder.settled();
        if (events !=
            std::vector<std::string>{"failed No network adapter found by unicast address 127.0.0.1"}) {
            failures += "address without gateway: " + joined(events) + "\n";
        }
    }

    // Created only now, since its default route would change the conditions of the first stage. It
    // must live to the end of the function, as its destructor kills the router.
    const Router router;
    if (!router.failure.empty()) {
        return failures + router.failure;
    }
    {
        GatewayFinderRecorder recorder(finder);
        finder.find_default(QStringLiteral("198.51.100.7"), 443, GatewayFinder::No);
        const auto events = recorder.settled();
        if (events != std::vector<std::string>{"found 10.9.0.1"}) {
            failures += "through the router: " + joined(events) + "\n";
        }
    }
    {
        // The first search would fail; abandoned, it says nothing.
        GatewayFinderRecorder recorder(finder);
        finder.find_default(QStringLiteral("127.0.0.1"), local.serverPort(), GatewayFinder::No);
        finder.find_default(QStringLiteral("198.51.100.7"), 443, GatewayFinder::Yes);
        (void)recorder.settled();
        // Leaves further time for a late result of the first search. The check below reads
        // recorder.events, not the copy from settled(), so such an event would be noticed.
        QTest::qWait(200);
        if (recorder.events != std::vector<std::string>{"found 10.9.0.1"}) {
            failures += "second search: " + joined(recorder.events) + "\n";
        }
    }
    return failures;
}

// The adapter walk on a scripted table, behind a probe to a loopback listener.
struct WalkCase {
    const char* name;
    std::vector<platform::RouteAdapter> adapters;
    // Handed to the fake table as its error; the cases that expect a normal walk use 0.
    int error;
    std::string outcome;
};

} // namespace

class GatewayFinderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { gateway_finder_captured_log = client_test::CapturedLog::install(); }

    void adapterWalk() {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress("127.0.0.1"), 0));
        const std::vector<WalkCase> cases{
            {"owner with a gateway",
             {{1, "lo", {ip("127.0.0.2")}, {ip("10.0.0.9")}},
              {2, "eth0", {ip("10.0.0.5"), ip("127.0.0.1")}, {ip("10.0.0.1"), ip("10.0.0.2")}}},
             0,
             "found 10.0.0.1"},
            {"an owner without gateway is passed over",
             {{1, "tun0", {ip("127.0.0.1")}, {}}, {2, "eth0", {ip("127.0.0.1")}, {ip("192.168.1.1")}}},
             0,
             "found 192.168.1.1"},
            {"no owner",
             {{1, "eth0", {ip("10.0.0.5")}, {ip("10.0.0.1")}}},
             0,
             "failed No network adapter found by unicast address 127.0.0.1"},
            {"table unreadable", {}, 13, "failed Cannot get adapters addresses, error 13"},
        };
        for (const WalkCase& c : cases) {
            // A new table for each case starts the call count afresh, so the check for one call at
            // the end covers this search alone.
            auto table = std::make_shared<platform::FakeRouteTable>();
            table->ipv4 = c.adapters;
            table->error = c.error;
            GatewayFinder finder(table, nullptr);
            GatewayFinderRecorder recorder(finder);
            (void)gateway_finder_captured_log->taken();
            finder.find_default(QStringLiteral("127.0.0.1"), server.serverPort(), GatewayFinder::Yes);
            QCOMPARE(QString::fromStdString(joined(recorder.settled())),
                     QString::fromStdString("[" + c.outcome + "]"));
            const auto warnings = gateway_finder_captured_log->texts(quorvel::LogLevel::warning);
            if (c.outcome.rfind("failed ", 0) == 0) {
                QCOMPARE(warnings, std::vector<std::string>{"GatewayFinder error: " + c.outcome.substr(7)});
            } else {
                QVERIFY(warnings.empty());
            }
            QCOMPARE(table->calls, 1);
        }
        // The search's start and the local address it found, as traces.
        auto table = std::make_shared<platform::FakeRouteTable>();
        GatewayFinder finder(table, nullptr);
        GatewayFinderRecorder recorder(finder);
        (void)gateway_finder_captured_log->taken();
        finder.find_default(QStringLiteral("127.0.0.1"), server.serverPort(), GatewayFinder::No);
        (void)recorder.settled();
        const auto traces = gateway_finder_captured_log->texts(quorvel::LogLevel::debug);
        // Guards the indexing below. More traces may follow, but the first two must be these, in
        // this order.
        QVERIFY(traces.size() >= 2);
        QCOMPARE(traces[0], "GatewayFinder find_default: hostname=127.0.0.1, port=" +
                                std::to_string(server.serverPort()) + ", allow_ipv6=0");
        QCOMPARE(traces[1], std::string("GatewayFinder on_connected: local_addr=127.0.0.1"));
    }

    void ipv6Walk() {
        QTcpServer server;
        if (!server.listen(QHostAddress("::1"), 0)) {
            QSKIP_WITHOUT_CAPABILITY("no IPv6 loopback here");
        }
        auto table = std::make_shared<platform::FakeRouteTable>();
        // Only the IPv6 list is filled, so the gateway can be found only if the search for ::1
        // reads that list.
        table->ipv6 = {{1, "eth0", {ip("::1")}, {ip("fe80::1")}}};
        GatewayFinder finder(table, nullptr);
        GatewayFinderRecorder recorder(finder);
        finder.find_default(QStringLiteral("::1"), server.serverPort(), GatewayFinder::Yes);
        QCOMPARE(QString::fromStdString(joined(recorder.settled())), QStringLiteral("[found fe80::1]"));
    }

    void inPrivateNetwork() {
        const auto failure = testing_support::run_in_private_network(client_test::current_test(),
                                                                     gateway_finder_in_private_network);
        // No value means the namespace could not be made, which skips the test. An empty string is
        // a pass, and any other text is shown by the comparison below.
        if (!failure) {
            QSKIP_WITHOUT_CAPABILITY("this system does not let the test make a network namespace");
        }
        QCOMPARE(QString::fromStdString(*failure), QString());
    }
};

QTEST_GUILESS_MAIN(GatewayFinderTest)
#include "tst_gateway_finder.moc"
