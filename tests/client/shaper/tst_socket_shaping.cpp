#include "client/shaper/shaping_class.h"
#include "client/shaper/socket_shaping.h"
#include "client/shaper/socket_watcher.h"
#include "client/shaper/traffic_shaper.h"
#include "helper/tc_output.h"
#include "platform/connection_tables.h"
#include "platform/fakes/fake_connection_tables.h"
#include "testing/capabilities.h"
#include "testing/capture_helper_service.h"
#include "testing/capture_network.h"
#include "testing/multi_internet_network.h"
#include "testing/private_network.h"
#include "testing/sleeping_child.h"
#include "testing/socket_holder.h"
#include "testing/veth_link.h"
#include "tests/client/app/current_test.h"
#include "tests/client/app/missing_capability.h"
#include "tests/client/app/test_support.h"
#include "tests/client/shaper/rate_sink.h"
#include "tests/client/shaper/shaper_rig.h"

#include <QtTest>

#include <arpa/inet.h>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <map>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using platform::EndpointId;
using platform::FlowTuple;
using quorvel::ShapingPolicy;
using quorvel::SocketShaping;
using quorvel::SocketWatcher;
using testing_support::SocketHolder;
using testing_support::VethLink;
using namespace shaper_test;

namespace {

// 8000 kbit/s, the global upload limit of the end-to-end test.
constexpr double global_Bps = 1'000'000;

// What the watcher tells the flow control about flows.
class FlowTupleRecorder final : public platform::FlowTuples {
public:
    void set_flow(EndpointId id, const FlowTuple& tuple) override {
        const std::lock_guard lock(mutex);
        flows[id] = tuple;
    }
    void forget_flow(EndpointId id) override {
        const std::lock_guard lock(mutex);
        flows.erase(id);
        forgotten.push_back(id);
    }
    platform::FlowStatus block(EndpointId id) override {
        const std::lock_guard lock(mutex);
        blocked.push_back(id);
        return platform::FlowStatus::success;
    }

    [[nodiscard]] std::map<EndpointId, FlowTuple> known() const {
        const std::lock_guard lock(mutex);
        return flows;
    }
    [[nodiscard]] std::vector<EndpointId> forgottenFlows() const {
        const std::lock_guard lock(mutex);
        return forgotten;
    }
    [[nodiscard]] std::vector<EndpointId> blockedFlows() const {
        const std::lock_guard lock(mutex);
        return blocked;
    }

private:
    mutable std::mutex mutex;
    std::map<EndpointId, FlowTuple> flows;
    std::vector<EndpointId> forgotten;
    std::vector<EndpointId> blocked;
};

// The watcher's clock in the test's hand: each tick lets one more look run.
struct PacerGate {
    std::mutex mutex;
    std::condition_variable_any ticked;
    int ticks = 0;

    void tick() {
        {
            const std::lock_guard lock(mutex);
            ++ticks;
        }
        ticked.notify_all();
    }
};

class ManualPacer final : public quorvel::PollPacer {
public:
    explicit ManualPacer(std::shared_ptr<PacerGate> gate) : gate(std::move(gate)) {}
    bool wait(std::stop_token stop) override {
        std::unique_lock lock(gate->mutex);
        if (!gate->ticked.wait(lock, stop, [this] { return gate->ticks > 0; })) {
            return false;
        }
        --gate->ticks;
        return true;
    }

private:
    std::shared_ptr<PacerGate> gate;
};

std::string socket_shaping_text(const char* format, double value) {
    return QString::asprintf(format, value).toStdString();
}

// A child's TCP connection and UDP socket on an address of this namespace's own: the watcher
// binds both to the child's class, leaves the test's end of the connection alone, blocks the
// flows once the class's rule blocks, and unbinds them once the child is gone.
std::string watch_a_child() {
    constexpr const char* address = "10.77.0.1";
    if (auto failure = testing_support::add_private_network_address(address); !failure.empty()) {
        return failure;
    }
    Sink sink(address, [](const std::function<std::string()>& body) { return body(); });
    if (!sink.failure.empty()) {
        return sink.failure;
    }
    Rig rig;
    rig.store_enabled(0, 8000);
    const auto shaper = rig.make();
    if (!shaper->initFlowControl(&rig.control)) {
        return "the engine did not take the flow control";
    }
    FlowTupleRecorder recorder;
    const auto gate = std::make_shared<PacerGate>();
    SocketWatcher watcher(*shaper, recorder, platform::system_connection_tables(), own_pid());
    auto child = std::make_unique<SocketHolder>(
        QUORVEL_SOCKET_HOLDER_PROGRAM,
        std::vector<std::string>{"--tcp", std::string(address) + ":" + std::to_string(sink.port), "--udp",
                                 address});
    if (!child->wait_until_ready() || child->sockets().size() != 2) {
        return "the socket holder did not open its sockets";
    }
    const auto tcp_port = child->sockets()[0].local_port;
    const auto udp_port = child->sockets()[1].local_port;
    watcher.start(std::make_unique<ManualPacer>(gate));
    if (!eventually([&] { return watcher.polls() >= 1; })) {
        return "the watcher did not look";
    }

    auto flows = recorder.known();
    if (flows.size() != 2) {
        return "bound " + std::to_string(flows.size()) + " flows, not the child's two";
    }
    std::vector<EndpointId> ids;
    for (const auto& [id, tuple] : flows) {
        ids.push_back(id);
        const bool expected = tuple.tcp ? tuple.local_port == tcp_port && tuple.remote_port == sink.port
                                        : tuple.local_port == udp_port && tuple.remote_port == 0;
        if (!expected || tuple.local.to_string() != address) {
            return "a flow that is not the child's: port " + std::to_string(tuple.local_port);
        }
        if (rig.control.attached(id, tuple.tcp) == 0) {
            return "the child's flow was not put on its class's flow control";
        }
    }
    std::int32_t owner = 0;
    const auto classid = shaper->classidForPid(child->id(), owner);
    const auto shaping_class = shaper->findClass(classid);
    if (!shaping_class || shaping_class->flows.size() != 2) {
        return "the child's class does not hold its two flows";
    }
    if (!recorder.blockedFlows().empty()) {
        return "a flow was blocked without a blocking rule";
    }

    // A blocking rule drops both flows, once.
    shaper->setRule(classid, {ShapingPolicy::Block, 0, 0}, QStringLiteral("holder"));
    for (const std::uint64_t look : {2, 3}) {
        gate->tick();
        if (!eventually([&] { return watcher.polls() >= look; })) {
            return "the watcher did not look again";
        }
    }
    auto blocked = recorder.blockedFlows();
    std::sort(blocked.begin(), blocked.end());
    if (blocked != ids) {
        return "blocked " + std::to_string(blocked.size()) + " flows, not the child's two once each";
    }

    child.reset();
    gate->tick();
    if (!eventually([&] { return watcher.polls() >= 4; })) {
        return "the watcher did not look after the child ended";
    }
    auto forgotten = recorder.forgottenFlows();
    std::sort(forgotten.begin(), forgotten.end());
    if (forgotten != ids || !recorder.known().empty() || watcher.boundFlows() != 0) {
        return "the ended child's flows are still bound";
    }
    if (shaper->findClass(classid)) {
        return "the ended child's class is still there";
    }
    return {};
}

// A capture helper's service that cannot gain CAP_NET_ADMIN (run as another user without it, as
// one whose unit grants it nothing) refuses the chosen interface with a note, and nothing is
// configured on it.
std::string refused_without_the_capability() {
    constexpr uid_t incapable_identity = 65533;
    auto started =
        testing_support::HelperService::start({QUORVEL_CAPTURE_HELPER_PROGRAM, incapable_identity, false});
    if (const auto* why = std::get_if<std::string>(&started)) {
        return "the service without the capabilities did not start: " + *why;
    }
    {
        const testing_support::HelperSocketVariable pointed(
            std::get<testing_support::HelperService>(started).socket());
        quorvel::TrafficShaper shaper{quorvel::TrafficShaperEnvironment{}};
        SocketShaping shaping(shaper);
        if (shaping.start({QString::fromLatin1(VethLink::client_device)}) ||
            !shaper.backendNote().contains(u"CAP_NET_ADMIN")) {
            return "without CAP_NET_ADMIN shaping was not refused with a note: " +
                   shaper.backendNote().toStdString();
        }
    }
    if (const auto qdiscs = tc_show({"qdisc", "show", "dev", VethLink::client_device});
        qdiscs.find("htb") != std::string::npos) {
        return "configured without the capability: " + qdiscs;
    }
    return {};
}

// A child sending as fast as it can from this namespace to a sink in the peer namespace over the
// chosen interface: held to the global limit, counted by its class, stopped by a blocking rule,
// and free again once shaping stops, with nothing left configured.
std::string shape_a_child_end_to_end() {
    if (::access("/usr/sbin/tc", X_OK) != 0 || testing_support::ip_tool().empty()) {
        return "skip: the tc and ip tools are not installed";
    }
    VethLink link;
    if (auto failure = link.build(); !failure.empty()) {
        return failure;
    }
    // An interface the user did not choose.
    if (auto failure = testing_support::add_private_network_veth_pair("qvt2", "qvt3"); !failure.empty()) {
        return failure;
    }
    Sink sink(VethLink::peer_address,
              [&](const std::function<std::string()>& body) { return link.peer->run(body); });
    if (!sink.failure.empty()) {
        return sink.failure;
    }
    if (auto failure = refused_without_the_capability(); !failure.empty()) {
        return failure;
    }
    Rig rig;
    rig.store_enabled(0, 8000);
    const auto shaper = rig.make();
    SocketShaping shaping(*shaper);
    if (!shaping.start({QString::fromLatin1(VethLink::client_device)})) {
        return "shaping did not start: " + shaper->backendNote().toStdString();
    }
    if (!shaper->backendNote().isEmpty()) {
        return "a note while flows can be shaped: " + shaper->backendNote().toStdString();
    }
    if (const auto other = tc_show({"qdisc", "show", "dev", "qvt2"});
        other.find("htb") != std::string::npos) {
        return "an interface that was not chosen was configured: " + other;
    }

    SocketHolder child(
        QUORVEL_SOCKET_HOLDER_PROGRAM,
        {"--send", "--tcp", std::string(VethLink::peer_address) + ":" + std::to_string(sink.port)});
    if (!child.wait_until_ready()) {
        return "the socket holder did not connect";
    }
    if (!eventually([&] { return shaping.socketWatcher()->boundFlows() == 1; })) {
        return "the watcher did not bind the child's connection";
    }
    std::int32_t owner = 0;
    const auto classid = shaper->classidForPid(child.id(), owner);
    const auto shaping_class = shaper->findClass(classid);
    if (!shaping_class) {
        return "the child has no class";
    }

    // The queue fills to the limit first.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    // A reading tc fails to give is missing, and taken again.
    std::optional<quorvel::TrafficShaper::ClassStats> stats_before;
    std::optional<quorvel::TrafficShaper::ClassStats> stats_after;
    if (!eventually([&] { return (stats_before = shaper->classStats(shaping_class)).has_value(); })) {
        return "tc never gave the class's counters";
    }
    const auto sunk_before = sink.received.load();
    const auto shaped = sink.rate(std::chrono::seconds(5));
    if (!eventually([&] { return (stats_after = shaper->classStats(shaping_class)).has_value(); })) {
        return "tc never gave the class's counters";
    }
    const auto sunk = static_cast<double>(sink.received.load() - sunk_before);
    // The limit counts frames, the sink payload: up to 5 % of the frames are headers.
    if (shaped > 1.10 * global_Bps) {
        return socket_shaping_text("the shaped rate is %.0f B/s", shaped);
    }
    // The class counts what the sink got plus the headers of its frames.
    const auto counted = static_cast<double>(stats_after->second - stats_before->second);
    if (counted < 0.97 * sunk || counted > 1.10 * sunk) {
        return socket_shaping_text("the class counted %.0f bytes", counted) +
               socket_shaping_text(" of %.0f sunk", sunk);
    }
    // A loaded machine may starve the child for a while, so the floor only catches a limit far
    // too strict, and is watched until it passes.
    if (const auto floor = 0.5 * global_Bps; sink.rate_rising_past(floor, std::chrono::seconds(3)) <= floor) {
        return socket_shaping_text("the shaped rate stays below %.0f B/s", floor);
    }

    shaper->setRule(classid, {ShapingPolicy::Block, 0, 0}, QStringLiteral("holder"));
    // Once the filter drops, a second of nothing arriving.
    if (!eventually([&] { return sink.rate(std::chrono::seconds(1)) == 0; })) {
        return "the blocked flow still delivers";
    }

    shaping.stop();
    if (shaper->currentFlowControl() != nullptr || shaping.socketWatcher() != nullptr) {
        return "the shaper still holds the flow control";
    }
    const auto qdiscs = tc_show({"qdisc", "show", "dev", VethLink::client_device});
    if (qdiscs.find("htb") != std::string::npos || qdiscs.find("ingress") != std::string::npos) {
        return "qdiscs left behind: " + qdiscs;
    }
    if (::if_nametoindex(("qvifb" + std::to_string(::if_nametoindex(VethLink::client_device))).c_str()) !=
        0) {
        return "the ifb device was left behind";
    }
    // The stalled connection resumes with its next retransmission.
    const auto stalled = sink.received.load();
    if (!eventually([&] { return sink.received.load() > stalled; })) {
        return "the connection did not resume";
    }
    if (const auto free_rate = sink.rate_rising_past(3 * global_Bps, std::chrono::seconds(2));
        free_rate <= 3 * global_Bps) {
        return socket_shaping_text("the rate did not recover: %.0f B/s", free_rate);
    }
    return {};
}

// With no interface named, the one that carries the default route is shaped: a child sending to
// a host beyond the route's gateway is held to the global limit. When the route moves to another
// interface, shaping moves with it, and stopping leaves neither interface configured.
std::string shape_the_default_route() {
    if (::access("/usr/sbin/tc", X_OK) != 0 || testing_support::ip_tool().empty()) {
        return "skip: the tc and ip tools are not installed";
    }
    VethLink link;
    if (auto failure = link.build(); !failure.empty()) {
        return failure;
    }
    constexpr const char* beyond = "10.99.0.1";
    const auto ip = testing_support::ip_tool();
    if (auto failure = link.peer->run([&] {
            return testing_support::run_command(
                {ip, "address", "add", std::string(beyond) + "/32", "dev", "lo"});
        });
        !failure.empty()) {
        return failure;
    }
    if (auto failure = testing_support::run_command(
            {ip, "route", "add", "default", "via", VethLink::peer_address, "dev", VethLink::client_device});
        !failure.empty()) {
        return failure;
    }
    if (auto failure = testing_support::add_private_network_veth_pair("qvt2", "qvt3"); !failure.empty()) {
        return failure;
    }
    Sink sink(beyond, [&](const std::function<std::string()>& body) { return link.peer->run(body); });
    if (!sink.failure.empty()) {
        return sink.failure;
    }
    Rig rig;
    rig.store_enabled(0, 8000);
    const auto shaper = rig.make();
    quorvel::SocketShapingEnvironment environment;
    environment.route_look_interval = std::chrono::milliseconds(100);
    SocketShaping shaping(*shaper, std::move(environment));
    if (!shaping.start({})) {
        return "shaping did not start: " + shaper->backendNote().toStdString();
    }
    if (shaping.interfaces() != QStringList{QString::fromLatin1(VethLink::client_device)}) {
        return "shaped " + shaping.interfaces().join(u", ").toStdString() + ", not the default route's";
    }

    SocketHolder child(QUORVEL_SOCKET_HOLDER_PROGRAM,
                       {"--send", "--tcp", std::string(beyond) + ":" + std::to_string(sink.port)});
    if (!child.wait_until_ready()) {
        return "the socket holder did not connect";
    }
    if (!eventually([&] { return shaping.socketWatcher()->boundFlows() == 1; })) {
        return "the watcher did not bind the child's connection";
    }
    // The queue fills to the limit first.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    if (const auto shaped = sink.rate(std::chrono::seconds(5)); shaped > 1.10 * global_Bps) {
        return socket_shaping_text("the shaped rate is %.0f B/s", shaped);
    }
    if (const auto floor = 0.5 * global_Bps; sink.rate_rising_past(floor, std::chrono::seconds(3)) <= floor) {
        return socket_shaping_text("the shaped rate stays below %.0f B/s", floor);
    }

    // The default route moves to an interface of its own.
    if (auto failure = testing_support::run_ip_steps({{"link", "set", "dev", "qvt2", "up"},
                                                      {"link", "set", "dev", "qvt3", "up"},
                                                      {"route", "del", "default"},
                                                      {"route", "add", "default", "dev", "qvt2"}});
        !failure.empty()) {
        return failure;
    }
    // The looks at the routes come on this thread's event loop.
    if (!QTest::qWaitFor([&] { return shaping.interfaces() == QStringList{QStringLiteral("qvt2")}; },
                         30000)) {
        return "shaping did not follow the default route: " + shaping.interfaces().join(u", ").toStdString();
    }
    if (const auto left = tc_show({"qdisc", "show", "dev", VethLink::client_device});
        left.find("htb") != std::string::npos) {
        return "the former default route's interface is still shaped: " + left;
    }
    if (const auto moved = tc_show({"qdisc", "show", "dev", "qvt2"});
        moved.find("htb") == std::string::npos) {
        return "the new default route's interface is not shaped: " + moved;
    }
    shaping.stop();
    for (const char* device : {VethLink::client_device, "qvt2"}) {
        if (const auto left = tc_show({"qdisc", "show", "dev", device});
            left.find("htb") != std::string::npos || left.find("ingress") != std::string::npos) {
            return "qdiscs left behind: " + left;
        }
    }
    return {};
}

} // namespace

class SocketShapingTest : public QObject {
    Q_OBJECT

private:
    std::shared_ptr<client_test::CapturedLog> log;

    static void runInPrivateNetwork(const std::function<std::string()>& body) {
        const auto failure = testing_support::run_in_private_network(client_test::current_test(), body);
        if (!failure) {
            QSKIP_WITHOUT_CAPABILITY("this system does not let the test make a network namespace");
        }
        if (failure->starts_with("skip: ")) {
            QSKIP_WITHOUT_CAPABILITY(failure->substr(6).c_str());
        }
        QCOMPARE(QString::fromStdString(*failure), QString());
    }

private slots:
    void initTestCase() { log = client_test::CapturedLog::install(); }
    void init() { log->clear(); }

    void interfaceNamesAreReadFromTheSetting_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("unset") << QVariant() << QStringList();
        QTest::newRow("blank") << QVariant(QStringLiteral(" ,  ")) << QStringList();
        QTest::newRow("one") << QVariant(QStringLiteral("eth0")) << QStringList{"eth0"};
        QTest::newRow("commas, blanks, twice")
            << QVariant(QStringLiteral("eth0, wlan0 eth0,,enp3s0")) << QStringList{"eth0", "wlan0", "enp3s0"};
    }
    void interfaceNamesAreReadFromTheSetting() {
        QFETCH(QVariant, stored);
        QFETCH(QStringList, names);
        QCOMPARE(quorvel::tc_interface_names(stored), names);
    }

    // Nothing that could configure a device is reached: the engine keeps its switch and says why.
    void refusedInterfacesConfigureNothingAndLeaveANote_data() {
        QTest::addColumn<QStringList>("interfaces");
        QTest::addColumn<QString>("reason");
        QTest::newRow("none chosen, no default route")
            << QStringList() << QStringLiteral("no network interface carries a default route");
        QTest::newRow("loopback") << QStringList{"lo"}
                                  << QStringLiteral("lo: the loopback device is never shaped");
        QTest::newRow("absent") << QStringList{"qvabsent7"}
                                << QStringLiteral("qvabsent7: there is no network device \"qvabsent7\"");
        QTest::newRow("not a name") << QStringList{"eth0;reboot"}
                                    << QStringLiteral("\"eth0;reboot\" is not a network device name");
    }
    void refusedInterfacesConfigureNothingAndLeaveANote() {
        QFETCH(QStringList, interfaces);
        QFETCH(QString, reason);
        Rig rig;
        rig.store_enabled(0, 8000);
        const auto shaper = rig.make();
        QSignalSpy noted(shaper.get(), &quorvel::TrafficShaper::backendNoteChanged);
        quorvel::SocketShapingEnvironment environment;
        environment.default_route_devices = [] { return std::vector<std::string>{}; };
        SocketShaping shaping(*shaper, std::move(environment));

        QVERIFY(!shaping.start(interfaces));
        QVERIFY(shaper->backendNote().startsWith(u"Traffic shaping has no effect"));
        QVERIFY2(shaper->backendNote().contains(reason), qPrintable(shaper->backendNote()));
        QCOMPARE(noted.count(), 1);
        QVERIFY(!shaping.isRunning());
        QCOMPARE(shaper->currentFlowControl(), nullptr);
        QVERIFY(shaper->isEnabled());

        shaping.stop();
        QCOMPARE(shaper->backendNote(), QString());
    }

    // Which rows become flows, and when they stop being ones, on tables the test writes.
    void theWatcherFollowsTheTables() {
        Rig rig;
        rig.store_enabled(0, 8000);
        const auto shaper = rig.make();
        QVERIFY(shaper->initFlowControl(&rig.control));
        const auto tables = std::make_shared<platform::FakeConnectionTables>();
        const testing_support::SleepingChild other;
        const auto row = [](const char* local, std::uint16_t local_port, const char* remote,
                            std::uint16_t remote_port, std::uint64_t cookie) {
            platform::SocketRow made;
            made.local_address = boost::asio::ip::make_address(local);
            made.local_port = local_port;
            made.remote_address = boost::asio::ip::make_address(remote);
            made.remote_port = remote_port;
            made.kernel_id.cookie = cookie;
            return made;
        };
        const auto connection = row("10.1.0.5", 40000, "10.2.0.9", 443, 1);
        const auto fill = [&](bool with_udp) {
            tables->clear();
            tables->add(platform::Transport::tcp, connection, other.id());
            tables->add(platform::Transport::tcp, row("10.1.0.5", 40001, "10.2.0.9", 443, 2), own_pid());
            tables->add(platform::Transport::tcp, row("0.0.0.0", 8080, "0.0.0.0", 0, 3), other.id());
            tables->add(platform::Transport::tcp, row("127.0.0.1", 40002, "127.0.0.1", 80, 4), other.id());
            tables->add(platform::Transport::tcp, row("10.1.0.5", 40003, "10.2.0.9", 443, 5), 0);
            tables->add(platform::Transport::tcp, row("::ffff:127.0.0.1", 40004, "::1", 80, 6), other.id());
            if (with_udp) {
                tables->add(platform::Transport::udp, row("0.0.0.0", 5353, "0.0.0.0", 0, 7), other.id());
            }
        };
        fill(true);
        FlowTupleRecorder recorder;
        const auto gate = std::make_shared<PacerGate>();
        SocketWatcher watcher(*shaper, recorder, tables, own_pid());
        watcher.start(std::make_unique<ManualPacer>(gate));
        QTRY_COMPARE(watcher.polls(), std::uint64_t{1});

        const auto flows = recorder.known();
        QCOMPARE(flows.size(), std::size_t{2});
        const auto tcp_flow =
            std::find_if(flows.begin(), flows.end(), [](const auto& flow) { return flow.second.tcp; });
        QVERIFY(tcp_flow != flows.end());
        QCOMPARE(tcp_flow->second,
                 (FlowTuple{true, connection.local_address, 40000, connection.remote_address, 443}));
        QVERIFY(rig.control.attached(tcp_flow->first, true) != 0);
        QCOMPARE(watcher.boundFlows(), std::size_t{2});

        // Tables that cannot be read say nothing about which sockets are gone.
        tables->fail_reads(std::make_error_code(std::errc::permission_denied));
        gate->tick();
        QTRY_COMPARE(watcher.polls(), std::uint64_t{2});
        QVERIFY(recorder.forgottenFlows().empty());
        tables->fail_reads({});

        // The UDP socket closes; the connection keeps its flow.
        fill(false);
        gate->tick();
        QTRY_COMPARE(watcher.polls(), std::uint64_t{3});
        QCOMPARE(recorder.forgottenFlows().size(), std::size_t{1});
        QCOMPARE(recorder.known().size(), std::size_t{1});
        QCOMPARE(recorder.known().begin()->first, tcp_flow->first);

        watcher.stop();
        QCOMPARE(recorder.forgottenFlows().size(), std::size_t{2});
        QCOMPARE(watcher.boundFlows(), std::size_t{0});
        QCOMPARE(rig.control.attached(tcp_flow->first, true), platform::FlowHandle{0});
    }

    void theWatcherBindsAChildsSocketsAndNeverItsOwn() { runInPrivateNetwork(watch_a_child); }

    void aChildsConnectionIsShapedEndToEnd() { runInPrivateNetwork(shape_a_child_end_to_end); }

    void withNoInterfaceNamedTheDefaultRouteIsShapedAndFollowed() {
        runInPrivateNetwork(shape_the_default_route);
    }
};

int main(int argc, char** argv) {
    // The helper's service of the namespace this process runs in: the host's for the cases run
    // here, a private one's in each process that runs a case in a private network.
    const testing_support::HelperServiceHere helper_service(QUORVEL_CAPTURE_HELPER_PROGRAM);
    QCoreApplication application(argc, argv);
    SocketShapingTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_socket_shaping.moc"
