// The traffic shaper changes the machine only while the user has it on: with the capture engine
// running on the flow-filter backend this program opens (netfilter's user-space queue, traffic
// control on the interface the shaper is given), no qdisc, filter or download device of the
// shaper stands on any device of the namespace before the switch, after "Turn off" or once the
// capture stops; the shaper's tree stands exactly while it is on. This program moves itself,
// before any thread starts, into a network namespace of its own joined by a veth pair to a peer.
#include <QScopeGuard>
#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "client/proxy/protocol_control_blocks.h"
#include "client/proxy/winpk_filter_thread.h"
#include "client/shaper/traffic_shaper.h"
#include "platform/command_runner.h"
#include "testing/capture_helper_service.h"
#include "testing/capture_network.h"
#include "testing/test_program.h"
#include "tests/client/app/failed_case_log.h"
#include "tests/client/app/missing_capability.h"
#include "tests/client/proxy/capture_engine_support.h"
#include "tests/client/shaper/rate_sink.h"
#include "tests/client/shaper/shaper_rig.h"
#include "tests/client/shaper/shaping_network.h"

#include <memory>
#include <string>

using namespace shaper_test;

// Named: a batch of test programs compiles as one file.
namespace shaper_tree_on_demand {

using namespace std::chrono_literals;

// Why this program could not make its namespace; empty once it lives in one.
std::string namespace_refusal;

constexpr const char* stack_device = "qts0";
constexpr const char* wire_device = "qtw0";

// What one namespace holds of traffic control: every device's qdiscs and the devices themselves.
std::string traffic_control_state() {
    std::string state;
    for (const auto& command : std::vector<std::vector<std::string>>{
             {"/usr/sbin/tc", "qdisc", "show"}, {testing_support::ip_tool(), "-o", "link", "show"}}) {
        const auto outcome = platform::run_program(command, 10s);
        state += outcome.ok() ? outcome.output : "cannot list: " + outcome.failure + "\n";
    }
    return state;
}

// The shaper's own traces in a listing: its root and ingress qdiscs and its download device.
bool shows_shaper(const std::string& state) {
    return state.find(" htb ") != std::string::npos || state.find("qdisc ingress") != std::string::npos ||
           state.find("qvifb") != std::string::npos;
}

class ShaperTreeOnDemandTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();
    std::unique_ptr<testing_support::CaptureNetwork> network;

    // Both namespaces' listings, ours first.
    std::string namespaces_state() {
        std::string peer;
        (void)network->in_peer([&peer] {
            peer = traffic_control_state();
            return std::string();
        });
        return "this namespace:\n" + traffic_control_state() + "the peer's:\n" + peer;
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
    }

    void cleanup() {
        client_test::show_log_if_failed(*log, 60);
        log->clear();
    }

    void cleanupTestCase() { network.reset(); }

    // (the switch as stored at start, with a limit or not) → the tree stands only while on, and
    // goes with "Turn off" and with the capture's stop.
    void theTreeStandsOnlyWhileTheShaperIsOn_data() {
        QTest::addColumn<bool>("storedOn");
        QTest::addColumn<quint64>("uploadKbps");
        QTest::newRow("off at start, no limit") << false << quint64(0);
        QTest::newRow("off at start, a limit stored") << false << quint64(5000);
        QTest::newRow("on at start, a limit") << true << quint64(5000);
    }
    void theTreeStandsOnlyWhileTheShaperIsOn() {
        QFETCH(bool, storedOn);
        QFETCH(quint64, uploadKbps);
        const std::string before = namespaces_state();
        QVERIFY2(!shows_shaper(before), before.c_str());

        Rig rig;
        rig.store_enabled(0, uploadKbps);
        rig.store->traffic_shaper.is_enabled.set(storedOn);
        auto shaper = rig.make();
        auto environment = capture_test::environment({});
        environment.traffic_shaper = shaper.get();
        environment.flow_driver = [] { return quorvel::open_shaping_flow_driver({stack_device}); };
        auto engine = std::make_shared<quorvel::WinpkFilterThread>(
            quorvel::WinpkFilterThread::mode_flow_filter, std::make_shared<quorvel::ProtocolControlBlocks>(),
            std::move(environment));
        // A failed check stops the capture too: the next row starts from the namespace as it was.
        const auto stop = qScopeGuard([&engine] {
            if (engine) {
                engine->stop(true);
            }
        });
        engine->set_tcp_server_ports(4000, 4001);
        QVERIFY(engine->start());
        QVERIFY(shaper->currentFlowControl() != nullptr);

        std::string state = namespaces_state();
        QCOMPARE(shows_shaper(state), storedOn);
        if (storedOn) {
            QVERIFY2(tc_show({"qdisc", "show", "dev", stack_device}).find("htb") != std::string::npos,
                     state.c_str());
        } else {
            QVERIFY2(state == before, state.c_str());
        }

        for (int round = 0; round < 2; ++round) {
            QVERIFY(shaper->setEnabled(true));
            state = namespaces_state();
            QVERIFY2(tc_show({"qdisc", "show", "dev", stack_device}).find("htb") != std::string::npos &&
                         state.find("qdisc ingress") != std::string::npos &&
                         state.find("qvifb") != std::string::npos,
                     state.c_str());
            QVERIFY(!shaper->setEnabled(false));
            state = namespaces_state();
            QVERIFY2(state == before, state.c_str());
        }

        QVERIFY(shaper->setEnabled(true));
        engine->stop(true);
        engine.reset();
        state = namespaces_state();
        QVERIFY2(state == before, state.c_str());
    }
};

} // namespace shaper_tree_on_demand

int main(int argc, char** argv) {
    // Whatever way a test ends, no service or other child of it is left running.
    testing_support::start_test_program();
    // Before any thread exists, so the whole program and every child it starts live there.
    shaper_tree_on_demand::namespace_refusal = testing_support::enter_own_network_namespace();
    const testing_support::HelperServiceHere helper_service(QUORVEL_CAPTURE_HELPER_PROGRAM);
    QCoreApplication application(argc, argv);
    shaper_tree_on_demand::ShaperTreeOnDemandTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_shaper_tree_on_demand.moc"
