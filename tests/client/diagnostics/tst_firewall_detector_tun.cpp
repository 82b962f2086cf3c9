// The firewall check on the real capture path: this program moves itself, before any thread starts,
// into a network namespace of its own whose route is the stack side of a TUN pair. The capture
// engine runs over that pair with the detector the application installs, a plain listener stands
// for the local relay server, and an nftables rule of this namespace is the firewall.
#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "platform/tun_pair_packet_driver.h"
#include "testing/capture_network.h"
#include "tests/client/app/failed_case_log.h"
#include "tests/client/app/missing_capability.h"
#include "tests/client/app/test_support.h"
#include "tests/client/diagnostics/detector_engine.h"

#include <QTcpServer>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using testing_support::CaptureNetwork;

namespace {

std::string namespace_refusal;

const platform::TunPairConfig devices{"qvfs0", "qvfw0"};
constexpr const char* nft_table = "qv_firewall_test";

std::string nft_tool() {
    for (const char* path : {"/usr/sbin/nft", "/sbin/nft", "/usr/bin/nft"}) {
        if (std::filesystem::exists(path)) {
            return path;
        }
    }
    return {};
}

} // namespace

class FirewallDetectorTunTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();
    std::shared_ptr<platform::TunPairPacketDriver> driver;
    std::unique_ptr<CaptureNetwork> network;
    std::string nft;

    // One capture run with its own detector; whether it reported the firewall error, once the
    // detector has come to its verdict.
    bool firewall_reported(std::uint16_t server_port, bool& decided) {
        quorvel::SynFirewallDetector::Options options;
        options.verdict_delay = std::chrono::milliseconds(500);
        firewall_test::DetectorEngine engine(driver, QString::fromUtf8(testing_support::capture_echo_ipv4),
                                             server_port, options);
        decided = false;
        if (!engine.start()) {
            return false;
        }
        decided = QTest::qWaitFor(
            [&] {
                const auto debug = log->texts(quorvel::LogLevel::debug);
                const auto warnings = log->texts(quorvel::LogLevel::warning);
                return std::count(debug.begin(), debug.end(),
                                  "[FirewallDetector] Received reply from LS (firewall is not blocking us)") +
                           std::count(warnings.begin(), warnings.end(),
                                      "[FirewallDetector] Reply from LS has not been received. Perhaps "
                                      "firewall is blocking us") ==
                       1;
            },
            30000);
        QCoreApplication::processEvents();
        return engine.reported() ==
               std::vector<quorvel::ProxyErrorCode>{quorvel::ProxyErrorCode::FirewallBlocked};
    }

private slots:
    void initTestCase() {
        if (!namespace_refusal.empty()) {
            QSKIP_WITHOUT_CAPABILITY(namespace_refusal.c_str());
        }
        nft = nft_tool();
        if (nft.empty()) {
            QSKIP_WITHOUT_CAPABILITY("nft is not installed: no firewall to test against");
        }
        driver = std::make_shared<platform::TunPairPacketDriver>(devices);
        QVERIFY2(driver->is_driver_loaded(), driver->open_error().c_str());
        auto built = CaptureNetwork::build(devices.stack_device, devices.wire_device);
        if (auto* error = std::get_if<std::string>(&built)) {
            QFAIL(error->c_str());
        }
        network = std::move(std::get<std::unique_ptr<CaptureNetwork>>(built));
    }

    void cleanup() {
        client_test::show_log_if_failed(*log, 60);
        log->clear();
        if (!nft.empty()) {
            (void)testing_support::run_command({nft, "delete", "table", "inet", nft_table});
        }
    }

    void cleanupTestCase() {
        network.reset();
        driver.reset();
    }

    void verdict_data() {
        QTest::addColumn<bool>("dropRule");
        QTest::newRow("no firewall rule") << false;
        QTest::newRow("rule dropping the relay port") << true;
    }

    void verdict() {
        QFETCH(bool, dropRule);
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::AnyIPv4));
        const auto port = std::to_string(server.serverPort());
        if (dropRule) {
            for (const auto& command : std::vector<std::vector<std::string>>{
                     {nft, "add", "table", "inet", nft_table},
                     {nft, "add", "chain", "inet", nft_table, "input",
                      "{ type filter hook input priority 0 ; policy accept ; }"},
                     {nft, "add", "rule", "inet", nft_table, "input", "tcp", "dport", port, "drop"}}) {
                const auto failure = testing_support::run_command(command);
                if (!failure.empty()) {
                    QSKIP_WITHOUT_CAPABILITY(("nftables refused the rule: " + failure).c_str());
                }
            }
        }
        bool decided = false;
        const bool reported = firewall_reported(server.serverPort(), decided);
        QVERIFY(decided);
        QCOMPARE(reported, dropRule);
        if (dropRule) {
            QVERIFY(testing_support::run_command({nft, "delete", "table", "inet", nft_table}).empty());
            QVERIFY(!testing_support::run_command({nft, "list", "table", "inet", nft_table}).empty());
        }
    }
};

int main(int argc, char** argv) {
    // Before any thread exists, so the whole program lives there.
    namespace_refusal = testing_support::enter_capture_namespace();
    QCoreApplication application(argc, argv);
    FirewallDetectorTunTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_firewall_detector_tun.moc"
