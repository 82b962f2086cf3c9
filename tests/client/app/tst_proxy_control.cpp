// The application object's control of redirection: the driver choice, the proxy's start, stop and
// restart, its driver errors and the multi-internet switch. A proxy over an engine that only
// records serves the branch tables; the real engine on the simulated drivers serves the restart.
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "app_fixture.h"
#include "client/app/blur_interface.h"
#include "client/app/client_base.h"
#include "client/app/error_interface.h"
#include "client/app/quorvel_app.h"
#include "client/apps/connection.h"
#include "client/login/network_map_controller.h"
#include "client/multiinternet/network_interfaces_model.h"
#include "client/proxy/capture_engine.h"
#include "client/proxy/local_server.h"
#include "client/proxy/protocol_control_blocks.h"
#include "client/services/mixpanel_client.h"
#include "client/shaper/traffic_shaper.h"
#include "client/storage/disk_storage.h"
#include "driver_support.h"
#include "failed_case_log.h"
#include "simulated_capture.h"
#include "test_support.h"
#include "tests/client/apps/connection_support.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using quorvel::CaptureEngine;
using quorvel::DivertDriver;
using quorvel::LocalServer;
using quorvel::ProtocolControlBlocks;
using quorvel::ProxyErrorCode;
using quorvel::QuorvelApp;

namespace {

// Set by initTestCase, so neither logged() nor a harness may be used before it. Each harness
// clears it at the end of its constructor, so a case sees only what was logged after its own
// setup.
std::shared_ptr<client_test::CapturedLog> proxy_control_captured;

// Looks for the part anywhere in a line, at every level. Lines pile up over the case, so a match
// tells that something was logged, not at which step.
bool logged(const std::string& part) {
    const auto lines = proxy_control_captured->lines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const auto& line) { return line.second.find(part) != std::string::npos; });
}

// Runs and stops when told; like the real engine it reports a stop from a later turn.
class RecordingEngine final : public CaptureEngine {
public:
    // Keeps the driver it was made for, which engine_modes() reads back later.
    explicit RecordingEngine(DivertDriver mode) : mode(mode) {}

    // The ports are dropped, because this engine captures nothing that could be sent to them.
    void set_local_tcp_ports(std::uint16_t, std::uint16_t) override {}
    void set_local_udp_port(std::uint16_t) override {}
    // Cannot fail, so where a start fails in the cases with this engine, the cause lies elsewhere,
    // as in the local server.
    bool start() override {
        ++starts;
        running = true;
        return true;
    }
    // Counts each call, but reports a stop only if the engine was running, so a second call raises
    // stops and emits nothing.
    void stop(bool synchronous) override {
        ++stops;
        if (!running) {
            return;
        }
        // Cleared before the signal, so a stop called from one of its receivers finds nothing left
        // to do.
        running = false;
        if (synchronous) {
            emit stopped();
        } else {
            // The queued call is bound to this object: it runs from the event loop after stop()
            // has returned, and is dropped if the engine is destroyed first.
            QMetaObject::invokeMethod(
                this, [this] { emit stopped(); }, Qt::QueuedConnection);
        }
    }

    const DivertDriver mode;
    bool running = false;
    int starts = 0;
    int stops = 0;
};

// Routes are asked for here instead of being measured.
class RecordingNetworkMapController final : public quorvel::NetworkMapController {
public:
    // Keeps the reason as its number together with the attempt. The continents are not recorded,
    // and nothing is pinged.
    void schedule_ping_for_explicit_optimization(quorvel::RoutesOptimizationReason reason,
                                                 const libquorvel::ContinentFlags&,
                                                 unsigned long long attempt) override {
        requests.emplace_back(static_cast<int>(reason), attempt);
    }
    std::vector<std::pair<int, unsigned long long>> requests;
};

// One initialised application object with the drivers, the stored choice and the proxy's pieces
// the case asks for, and what it shows and reports.
struct ProxyControlHarness {
    // The driver detection and the stored method are in place before init, so what runs there
    // already sees the drivers of the case. The counters server_failures and server_bind_failures
    // are read at each later start, so a case can set them after construction.
    ProxyControlHarness(const QString& method, bool packet_filter, bool flow_filter,
                        bool reboot_pending = false)
        : fixture({"--skip-update"})
        , app(*fixture.app) {
        app.setDriverDetection(client_test::driver_detection(packet_filter, flow_filter, reboot_pending));
        fixture.storage->packet_redirection.method2.set(method);
        app.init(fixture.storage);
        // A loopback address keeps the web-service requests on this machine.
        app.setWebServiceEndpoints({{QStringLiteral("127.0.0.1"), 1}});
        app.setEventErrorSink([this](const QString& text) { events.append(text); });
        // Counts the request instead of restarting the computer.
        app.setComputerRestarter([this] { ++restarts; });
        app.setProxyFactories(
            [this](DivertDriver mode, std::shared_ptr<ProtocolControlBlocks>) {
                // The harness shares ownership, so a case can still read the counters of an engine
                // that the application has let go.
                engines.push_back(std::make_shared<RecordingEngine>(mode));
                return std::static_pointer_cast<CaptureEngine>(engines.back());
            },
            [this](DivertDriver mode, std::shared_ptr<ProtocolControlBlocks> table) {
                // Each failure uses up one count. With 1, the first start gets the exception "no
                // port" and the second gets a server. The throw comes before push_back, so servers
                // holds only those that were made.
                if (server_failures > 0) {
                    --server_failures;
                    throw std::runtime_error("no port");
                }
                servers.push_back(std::make_shared<LocalServer>(mode, std::move(table), base, nullptr));
                // Here the server is made and returned, and only its bind fails later. That
                // separates a server that does not start from one that cannot be created.
                if (server_bind_failures > 0) {
                    --server_bind_failures;
                    servers.back()->bind_tcp_listener =
                        [](boost::asio::ip::tcp::acceptor&, const boost::asio::ip::tcp::endpoint&,
                           boost::system::error_code& error) { error = boost::asio::error::address_in_use; };
                }
                return servers.back();
            });
        // The error and blur interfaces belong to the process and outlive the harness. With
        // receiver as context the connections end with it, so a later case's dialogs cannot reach
        // a destroyed harness.
        auto* errors = quorvel::ErrorInterface::instance();
        QObject::connect(errors, &quorvel::ErrorInterface::displayDialog, &receiver,
                         [this](const QString& title, const QString& message, const QString& severity,
                                const QString& left, const QString& right, bool left_active,
                                const QString& sub_body) {
                             // The order is what the cases index by: front() is the title, at(1)
                             // the message, and mid(0, 3) adds the severity.
                             dialogs.append(QStringList{title, message, severity, left, right,
                                                        left_active ? "active" : "inactive", sub_body});
                             // Dismissed from a later turn, not from inside the signal that shows
                             // the dialog, so that the next queued one can appear. A case that
                             // presses buttons sets auto_dismiss to false and keeps its dialog on
                             // screen.
                             if (auto_dismiss) {
                                 QTimer::singleShot(0, &receiver,
                                                    [] { quorvel::ErrorInterface::instance()->dismissed(); });
                             }
                         });
        QObject::connect(errors, &quorvel::ErrorInterface::displayNotification, &receiver,
                         [this](const QString&, const QString& message) { notifications.append(message); });
        auto* blur = quorvel::BlurInterface::instance();
        QObject::connect(blur, &quorvel::BlurInterface::displayBlur, &receiver,
                         [this](const QString& text, const QString& progress) {
                             // Text and progress are joined by a bar, so an overlay without
                             // progress ends in one, as in "show Starting Proxy|".
                             overlay.append(QStringLiteral("show %1|%2").arg(text, progress));
                         });
        QObject::connect(blur, &quorvel::BlurInterface::hideBlur, &receiver,
                         [this] { overlay.append(QStringLiteral("hide")); });
        proxy_control_captured->clear();
    }

    ~ProxyControlHarness() {
        // No I/O thread runs the servers' session here: their pending reads hold them, and they
        // hold the session, until they are stopped and the posted jobs have run.
        for (const auto& server : servers) {
            server->stop();
        }
        // A context that has run out of work counts as stopped, and poll() would return at once
        // without restart(). poll() runs what is ready on this thread and does not wait for more.
        base->io_context()->restart();
        base->io_context()->poll();
        // The dialog queue is the process's; the next case starts with none on screen.
        for (std::size_t i = 0; i <= quorvel::ErrorInterface::max_queued_dialogs; ++i) {
            // Called once for each dialog that can be queued and once for the one on screen, hence
            // the <= in the loop.
            quorvel::ErrorInterface::instance()->dismissed();
        }
        // Comes last, so the lines logged while the servers stop are included.
        client_test::show_log_if_failed(*proxy_control_captured, 40);
    }

    // The titles of the dialogs shown so far.
    [[nodiscard]] QStringList titles() const {
        QStringList result;
        for (const auto& dialog : dialogs) {
            result.append(dialog.front());
        }
        return result;
    }

    // In order of creation, including engines already stopped, so a change of driver shows as two
    // entries.
    [[nodiscard]] std::vector<DivertDriver> engine_modes() const {
        std::vector<DivertDriver> modes;
        for (const auto& engine : engines) {
            modes.push_back(engine->mode);
        }
        return modes;
    }

    // Lets the posted overlays, queued stops and zero-delay restarts run.
    void drain() {
        // One turn is not enough, because one step posts the next: a queued stop leads to a timer,
        // the timer to a start, and the start to overlays.
        for (int turn = 0; turn < 4; ++turn) {
            fixture.settle();
        }
    }

    // Has to stay the first member: app below refers to the application object in it, and members
    // are initialised in the order of declaration.
    client_test::AppFixture fixture;
    QuorvelApp& app;
    QObject receiver;
    // Serves the local servers only. No thread runs its context, so jobs posted there wait until
    // the destructor polls it.
    std::shared_ptr<quorvel::ClientBase> base = std::make_shared<quorvel::ClientBase>();
    std::vector<std::shared_ptr<RecordingEngine>> engines;
    std::vector<std::shared_ptr<LocalServer>> servers;
    int server_failures = 0;
    int server_bind_failures = 0;
    bool auto_dismiss = true;
    int restarts = 0;
    QStringList events;
    QList<QStringList> dialogs;
    QStringList notifications;
    QStringList overlay;
};

// Reads the storage itself, so it shows what was written, not what the application decided.
QString stored_method(const ProxyControlHarness& harness) {
    return harness.fixture.storage->packet_redirection.method2.get().toString();
}

// Shown as a notification when the firewall error makes the application change its driver. The
// text below belongs to the dialog that appears when it keeps the driver it has.
const QString firewall_switch_text =
    QStringLiteral("Seems that a Firewall is blocking Quorvel driver. The packet redirection method will be "
                   "changed in an attempt to solve the problem.");
const QString firewall_dialog_text =
    QStringLiteral("Firewall blocked Quorvel.\n\nPlease disable Firewall or add Quorvel to exceptions. If "
                   "error persist contact our support.");

} // namespace

// Lets the driverErrors table use std::vector<int> as a column type.
Q_DECLARE_METATYPE(std::vector<int>)

class ProxyControlTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first case; from then on every harness shares this one captured log.
    void initTestCase() { proxy_control_captured = client_test::CapturedLog::install(); }

    // The chosen numbers are those of DivertDriver: 0 is the packet filter, stored as "winpkf",
    // and 1 the flow filter, stored as "nfsdk". A choice whose driver is missing is rewritten and
    // signalled: "winpkf" with only the flow filter gives 1, "nfsdk" and one signal.
    void driverChoice_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("packet");
        QTest::addColumn<bool>("flow");
        QTest::addColumn<int>("chosen"); // -1: none
        QTest::addColumn<QString>("stored_after");
        QTest::addColumn<int>("emitted");
        QTest::newRow("auto, only the packet filter") << "auto" << true << false << 0 << "auto" << 0;
        QTest::newRow("winpkf, only the flow filter") << "winpkf" << false << true << 1 << "nfsdk" << 1;
        QTest::newRow("nfsdk, only the packet filter") << "nfsdk" << true << false << 0 << "winpkf" << 1;
        QTest::newRow("winpkf, both") << "winpkf" << true << true << 0 << "winpkf" << 0;
        // Only the lower-case "auto" is kept. Both spellings choose the packet filter here, but
        // "Auto" is replaced by "winpkf" and causes a signal.
        QTest::newRow("Auto is a choice of its own") << "Auto" << true << false << 0 << "winpkf" << 1;
        // Without a driver the stored choice stays as it was and nothing is signalled.
        QTest::newRow("neither") << "winpkf" << false << false << -1 << "winpkf" << 0;
    }

    void driverChoice() {
        QFETCH(QString, stored);
        QFETCH(bool, packet);
        QFETCH(bool, flow);
        QFETCH(int, chosen);
        QFETCH(QString, stored_after);
        QFETCH(int, emitted);
        ProxyControlHarness harness(stored, packet, flow);
        QSignalSpy changed(&harness.app, &QuorvelApp::divertDriverChanged);
        const auto driver = harness.app.selectDivertDriver();
        QCOMPARE(driver.has_value(), chosen >= 0);
        if (driver) {
            QCOMPARE(static_cast<int>(*driver), chosen);
        }
        QCOMPARE(stored_method(harness), stored_after);
        QCOMPARE(changed.count(), emitted);
        // The signal has to carry the driver just returned. Each row that emits also chooses one,
        // so dereferencing it is valid here.
        if (emitted > 0) {
            QCOMPARE(changed.front().front().value<DivertDriver>(), *driver);
        }
    }

    // Only a pending restart together with a device that opens leads to the restart dialog. A
    // pending restart with a closed device ends in the same error as no driver at all.
    void withoutADriver_data() {
        QTest::addColumn<bool>("reboot_pending");
        QTest::addColumn<bool>("device_opens");
        QTest::addColumn<bool>("restart_dialog");
        QTest::newRow("nothing installed") << false << false << false;
        QTest::newRow("restart pending, device opens") << true << true << true;
        QTest::newRow("restart pending, device closed") << true << false << false;
    }

    void withoutADriver() {
        QFETCH(bool, reboot_pending);
        QFETCH(bool, device_opens);
        QFETCH(bool, restart_dialog);
        // device_opens takes the place of the packet filter's presence. With a restart pending,
        // even a device that opens does not let the proxy start.
        ProxyControlHarness harness(QStringLiteral("auto"), device_opens, false, reboot_pending);
        // The dialog must stay on screen, because the case presses its buttons itself.
        harness.auto_dismiss = false;
        QVERIFY(!harness.app.startProxy());
        QVERIFY(!harness.app.hasProxy());
        QVERIFY(harness.engines.empty());
        QCOMPARE(harness.dialogs.size(), 1);
        if (restart_dialog) {
            QCOMPARE(harness.dialogs.front(),
                     (QStringList{"Restart needed", "Please restart the system to use the NDIS driver",
                                  "info", "Cancel", "Restart", "inactive", ""}));
            // Cancel is pressed first to show that it restarts nothing. The dialog has not been
            // dismissed, so it still takes the right button after that.
            quorvel::ErrorInterface::instance()->leftButtonClicked();
            QCOMPARE(harness.restarts, 0);
            quorvel::ErrorInterface::instance()->rightButtonClicked();
            QCOMPARE(harness.restarts, 1);
        } else {
            QCOMPARE(harness.dialogs.front().mid(0, 3),
                     (QStringList{"Proxy error", "No packet redirection methods available", "error"}));
            QVERIFY(contains(proxy_control_captured->texts(quorvel::LogLevel::error),
                             "No packet redirection methods available"));
        }
        // The marker is the backends' answer; no installation here asks for a restart.
        QCOMPARE(harness.app.isRebootRequired(), reboot_pending);
        // Gives the same answer as the query above. When that is false it also logs that no
        // restart is needed, which the next check looks for.
        QCOMPARE(harness.app.setRebootRequired(), reboot_pending);
        QCOMPARE(logged("No restart is needed after a driver installation on this platform"),
                 !reboot_pending);
    }

    // Where the machine says why no method can be used (the capture helper's service stopped),
    // the start's dialog says it with what helps; once the service runs, the next start takes it
    // without a restart of the program.
    void theStartSaysWhyAndTakesAServiceStartedSince() {
        // Starts with no driver. The detection is then replaced by one over backends that the case
        // keeps a pointer to, so it can change the machine's state between two starts.
        ProxyControlHarness harness(QStringLiteral("auto"), false, false);
        harness.auto_dismiss = false;
        auto backends = std::make_shared<platform::FakeCaptureBackends>();
        const std::string why = "the capture helper service is not running: start it with \"sudo "
                                "/usr/libexec/quorvel/quorvel-capture-helper --listen /run/x.socket\"";
        // The first value is empty, so there is no flow backend, and the second is the reason that
        // the dialog has to repeat.
        backends->flow_backend = {{}, why, true};
        // The second argument is handed a delay and returns at once, so the detection costs the
        // case no waiting time.
        harness.app.setDriverDetection(
            std::make_shared<quorvel::DriverDetection>(backends, [](std::chrono::milliseconds) {}));
        QSignalSpy changed(&harness.app, &QuorvelApp::captureAvailabilityChanged);

        QVERIFY(!harness.app.startProxy());
        QCOMPARE(harness.dialogs.size(), 1);
        QCOMPARE(harness.dialogs.front().mid(0, 3),
                 (QStringList{"Proxy error",
                              "Game traffic cannot be captured: " + QString::fromStdString(why), "error"}));
        QCOMPARE(QString::fromStdString(harness.app.shapingRefusal()), QString::fromStdString(why));
        // The refused start found nothing that could be used before or after, so no change is
        // signalled.
        QCOMPARE(changed.count(), 0);

        // The detection shares this object, so the next start sees the new state without another
        // setDriverDetection.
        backends->flow_backend = {"netfilter", {}};
        backends->service = {platform::FlowServiceLookup::found, platform::flow_service_running, 0, 0};
        QVERIFY(harness.app.startProxy());
        QCOMPARE(harness.engines.back()->mode, DivertDriver::flow_filter);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(QString::fromStdString(harness.app.shapingRefusal()), QString());
        // Still the dialog of the first start: the successful one adds none.
        QCOMPARE(harness.dialogs.size(), 1);
    }

    // Stops twice: first with no connection, where no question may appear, then with one alive,
    // where the answer decides.
    void stopAsksOnlyWhileConnectionsLive() {
        ProxyControlHarness harness(QStringLiteral("winpkf"), true, false);
        harness.auto_dismiss = false;
        QSignalSpy stopped(&harness.app, &QuorvelApp::proxy_stopped);

        QVERIFY(harness.app.startProxy());
        // The count is kept for the whole process, so a connection left over from another case
        // would show up here.
        QCOMPARE(quorvel::Connection::live_count(), 0);
        harness.app.stopProxy(true);
        QVERIFY(harness.dialogs.isEmpty());
        // The engine has been told by now, but it reports from a later turn, so the signal below
        // has to be waited for.
        QCOMPARE(harness.engines.back()->stops, 1);
        QTRY_COMPARE(stopped.count(), 1);
        QVERIFY(!harness.app.hasProxy());

        QVERIFY(harness.app.startProxy());
        // Never handed to the proxy: a connection object that merely exists is enough to raise the
        // question.
        const auto live = apps_test::connection();
        // The refusal comes first because it must leave the proxy running for the second round to
        // ask again.
        for (const bool accept : {false, true}) {
            harness.dialogs.clear();
            harness.app.stopProxy(true);
            QCOMPARE(harness.dialogs.size(), 1);
            QCOMPARE(
                harness.dialogs.front(),
                (QStringList{"Turn off Quorvel optimization",
                             QStringLiteral("All active connections will be stopped. You won\u2019t be able "
                                            "to optimize any applications until the toggle is turned "
                                            "back on."),
                             "info", "Cancel", "Yes, turn off?", "inactive", "Do you want to continue?"}));
            // back() is the engine of the second start, whose count begins at 0.
            QCOMPARE(harness.engines.back()->stops, 0);
            if (accept) {
                quorvel::ErrorInterface::instance()->rightButtonClicked();
            } else {
                quorvel::ErrorInterface::instance()->leftButtonClicked();
            }
            // Answering does not take the dialog off the screen. Without this call the dialog of
            // the next round would wait in the queue and not be recorded.
            quorvel::ErrorInterface::instance()->dismissed();
            QCOMPARE(harness.engines.back()->stops, accept ? 1 : 0);
        }
        QTRY_COMPARE(stopped.count(), 2);
        QVERIFY(!harness.app.hasProxy());
    }

    // The label is the overlay's name for the new driver: WFP for "nfsdk" and NDIS for "winpkf".
    void driverChangeRestartsOnTheNextTurn_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("label");
        QTest::newRow("to the flow filter") << "winpkf"
                                            << "nfsdk"
                                            << "WFP";
        QTest::newRow("to the packet filter") << "nfsdk"
                                              << "winpkf"
                                              << "NDIS";
    }

    // Follows one change of driver from the stop of the old engine, through proxy_stopped, to the
    // start of the new one, and records what a receiver of proxy_stopped can see in between.
    void driverChangeRestartsOnTheNextTurn() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, label);
        // Both drivers are present, so the stored method alone decides which one is used.
        ProxyControlHarness harness(from, true, true);
        QSignalSpy started(&harness.app, &QuorvelApp::proxy_started);
        QVERIFY(harness.app.startProxy());
        const auto connection = apps_test::connection();
        // Plays the local server announcing a new connection. The application lists it from a
        // later turn, hence the wait.
        harness.servers.back()->created_handler(connection);
        QTRY_COMPARE(harness.app.connections().size(), std::size_t{1});
        // Lets the overlays of the first start pass and then forgets them, so that the final list
        // holds only those of the change.
        harness.drain();
        harness.overlay.clear();

        // What the stop signal finds: everything closed, and no new proxy yet.
        struct AtStop {
            // Each default is the opposite of what is expected, so the checks fail if the signal
            // never comes.
            bool has_proxy = true;
            std::size_t connections = 1;
            bool closed = false;
            qsizetype starts = 0;
        } at_stop;
        int stops = 0;
        qsizetype starts_a_turn_later = -1;
        QObject::connect(&harness.app, &QuorvelApp::proxy_stopped, &harness.receiver, [&] {
            ++stops;
            at_stop = {harness.app.hasProxy(), harness.app.connections().size(),
                       connection->closed_at.has_value(), started.count()};
            // Set during the signal, so it runs before the restart, and the count it reads must
            // still be 1.
            QTimer::singleShot(0, &harness.receiver, [&] { starts_a_turn_later = started.count(); });
        });
        // The new method is stored first, because changeDivertDriver takes no argument and the
        // next start goes by the storage.
        harness.fixture.storage->packet_redirection.method2.set(to);
        harness.app.changeDivertDriver();
        QCOMPARE(harness.engines.front()->stops, 1);
        QTRY_COMPARE(started.count(), 2);
        QCOMPARE(stops, 1);
        QVERIFY(!at_stop.has_proxy);
        QCOMPARE(at_stop.connections, std::size_t{0});
        QVERIFY(at_stop.closed);
        QCOMPARE(at_stop.starts, 1);
        // The new proxy starts from a timer of the stop's turn, after anything that turn posted.
        QCOMPARE(starts_a_turn_later, 1);
        const DivertDriver new_driver = *quorvel::parse_divert_driver(to);
        QCOMPARE(started.back().front().value<DivertDriver>(), new_driver);
        // Exactly two engines, the old driver's and then the new one's, so nothing was started in
        // between.
        QCOMPARE(harness.engine_modes(), (std::vector{*quorvel::parse_divert_driver(from), new_driver}));
        harness.drain();
        QCOMPARE(harness.overlay, (QStringList{"show Changing Packet Redirection|to " + label,
                                               "show Starting Proxy|", "hide"}));
    }

    // Codes are ProxyErrorCode numbers: 0 for a driver that is not loaded, 1 for a firewall block,
    // 2 for a bad driver version. The engines column lists the DivertDriver number of each engine
    // made, so {0, 1} is a packet filter replaced by a flow filter.
    void driverErrors_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("packet");
        QTest::addColumn<bool>("flow");
        QTest::addColumn<std::vector<int>>("codes");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("notifications");
        QTest::addColumn<std::vector<int>>("engines");
        QTest::addColumn<bool>("running");
        QTest::addColumn<QString>("stored_after");
        // The driver the "firewall_block" analytics event names; empty when no such event is queued.
        QTest::addColumn<QString>("analytics");
        QTest::newRow("driver not loaded")
            << "winpkf" << true << false << std::vector{0} << QStringList{"WinpkFilter is not loaded"}
            << QStringList{"Proxy error"} << QStringList{} << std::vector{0} << false << "winpkf"
            << "";
        // The one firewall row that changes driver: the flow filter is there and nothing has
        // failed on it, so a second engine is made, "nfsdk" is stored and a notification takes the
        // place of the dialog.
        QTest::newRow("firewall on the packet filter, flow filter there")
            << "winpkf" << true << true << std::vector{1}
            << QStringList{"Firewall blocks Proxy (winpktfilter)"} << QStringList{}
            << QStringList{firewall_switch_text} << std::vector{0, 1} << true << "nfsdk"
            << "winpktfilter";
        // Code 2 moves from the flow filter to the packet filter, giving engines {1, 0} and
        // "winpkf". Code 1 then meets the packet filter, but the flow filter has already failed,
        // so the driver stays and the dialog appears. Otherwise the two errors could switch back
        // and forth without end.
        QTest::newRow("firewall after a bad-driver fallback")
            << "nfsdk" << true << true << std::vector{2, 1} << QStringList{"Bad driver version"}
            << QStringList{"Proxy", "Proxy is inactive"} << QStringList{"Firewall blocked Quorvel."}
            << std::vector{1, 0} << true << "winpkf"
            << "winpktfilter";
        // With no other driver to change to, the proxy keeps running, the user gets the dialog and
        // the notification, and no error event is sent; only the analytics event is queued.
        QTest::newRow("firewall on the packet filter alone")
            << "winpkf" << true << false << std::vector{1} << QStringList{}
            << QStringList{"Proxy is inactive"} << QStringList{"Firewall blocked Quorvel."} << std::vector{0}
            << true << "winpkf"
            << "winpktfilter";
        QTest::newRow("firewall on the flow filter")
            << "nfsdk" << false << true << std::vector{1} << QStringList{"Firewall blocks Proxy (nfsdk)"}
            << QStringList{"Proxy is inactive"} << QStringList{"Firewall blocked Quorvel."} << std::vector{1}
            << true << "nfsdk"
            << "nfsdk";
        // The same code as in the fallback row, but without a packet filter to fall back to: the
        // proxy ends and the stored method is kept.
        QTest::newRow("bad driver version without the packet filter")
            << "nfsdk" << false << true << std::vector{2} << QStringList{"Bad driver version"}
            << QStringList{"Proxy"} << QStringList{} << std::vector{1} << false << "nfsdk"
            << "";
    }

    void driverErrors() {
        QFETCH(QString, stored);
        QFETCH(bool, packet);
        QFETCH(bool, flow);
        QFETCH(std::vector<int>, codes);
        QFETCH(QStringList, events);
        QFETCH(QStringList, titles);
        QFETCH(QStringList, notifications);
        QFETCH(std::vector<int>, engines);
        QFETCH(bool, running);
        QFETCH(QString, stored_after);
        QFETCH(QString, analytics);
        ProxyControlHarness harness(stored, packet, flow);
        harness.app.onLoggedIn(QStringLiteral("session"));
        QVERIFY(harness.app.startProxy());
        harness.drain();
        for (const int code : codes) {
            harness.app.onProxyError(static_cast<ProxyErrorCode>(code));
            // A change of driver has to finish before the next error. In the row with codes 2 and
            // 1, the second is meant for the packet filter that replaced the flow filter.
            harness.drain();
        }
        QCOMPARE(harness.events, events);
        QCOMPARE(harness.titles(), titles);
        for (const auto& dialog : harness.dialogs) {
            // Dialogs with other titles are checked by title only, in the comparison above.
            if (dialog.front() == u"Proxy is inactive") {
                QCOMPARE(dialog.at(1), firewall_dialog_text);
            }
        }
        QCOMPARE(harness.notifications, notifications);
        std::vector<int> modes;
        for (const auto mode : harness.engine_modes()) {
            modes.push_back(static_cast<int>(mode));
        }
        QCOMPARE(modes, engines);
        QCOMPARE(harness.app.hasProxy(), running);
        QCOMPARE(stored_method(harness), stored_after);
        QStringList blocked;
        for (const auto& queued : harness.app.analyticsClient()->queuedEvents()) {
            // Other analytics events may be queued as well and are passed over.
            if (queued.toObject().value("name").toString() == u"firewall_block") {
                blocked << queued.toObject().value("props").toObject().value("driver").toString();
            }
        }
        // Compares whole lists, so a second "firewall_block" for the same error would fail too.
        QCOMPARE(blocked, analytics.isEmpty() ? QStringList{} : QStringList{analytics});
    }

    // A number outside the known codes is reported by an exception, and the running proxy is left
    // as it was.
    void anUnknownErrorCodeThrows() {
        ProxyControlHarness harness(QStringLiteral("winpkf"), true, false);
        QVERIFY(harness.app.startProxy());
        QCOMPARE(client_test::thrown_text([&] { harness.app.onProxyError(static_cast<ProxyErrorCode>(7)); }),
                 "Unknown proxy error code: 7");
        QVERIFY(harness.app.hasProxy());
    }

    // The created column tells whether the factory returns a server whose bind then fails, or
    // throws before there is one.
    void aStartThatStoppedNothingLeavesNoProxy_data() {
        QTest::addColumn<bool>("created");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no local server") << false << "Cannot create local server: no port";
        QTest::newRow("local server does not start")
            << true << "Cannot start local server: bind: Address already in use";
    }

    void aStartThatStoppedNothingLeavesNoProxy() {
        QFETCH(bool, created);
        QFETCH(QString, reason);
        ProxyControlHarness harness(QStringLiteral("winpkf"), true, false);
        QSignalSpy started(&harness.app, &QuorvelApp::proxy_started);
        QSignalSpy stopped(&harness.app, &QuorvelApp::proxy_stopped);
        (created ? harness.server_bind_failures : harness.server_failures) = 1;
        QVERIFY(!harness.app.startProxy());
        QVERIFY(!harness.app.hasProxy());
        QVERIFY(logged(reason.toStdString()));
        // The engine already exists when the server fails, but it has not been started, so there
        // is nothing to stop.
        QCOMPARE(harness.engines.front()->starts, 0);
        harness.drain();
        // proxy_stopped belongs to a proxy that ran; a failed start must not emit it, even in a
        // later turn.
        QCOMPARE(stopped.count(), 0);
        // The single failure is used up, so the same application object can start now, which shows
        // that the failed attempt left nothing in the way.
        QVERIFY(harness.app.startProxy());
        QCOMPARE(started.count(), 1);
        // Refused while that one runs, and during a logout.
        QVERIFY(!harness.app.startProxy());
        // One engine from the failed start and one from the running proxy: the refused start did
        // not even make one.
        QCOMPARE(harness.engines.size(), std::size_t{2});
    }

    // A logout stops the proxy and goes on once it reported the stop: the connections and
    // sessions end while the apps exist.
    void logoutStopsTheProxyFirst() {
        ProxyControlHarness harness(QStringLiteral("winpkf"), true, false);
        harness.fixture.settle();
        QVERIFY(harness.app.startProxy());
        const auto connection = apps_test::connection();
        harness.servers.back()->created_handler(connection);
        QTRY_COMPARE(harness.app.connections().size(), std::size_t{1});
        QSignalSpy stopped(&harness.app, &QuorvelApp::proxy_stopped);
        QSignalSpy restarted(&harness.app, &QuorvelApp::restarted);
        harness.app.logout(false);
        // logout() tells the engine to stop before it returns, but restarted has to wait for the
        // engine's queued report.
        QCOMPARE(harness.engines.back()->stops, 1);
        QCOMPARE(restarted.count(), 0);
        QTRY_COMPARE(restarted.count(), 1);
        QCOMPARE(stopped.count(), 1);
        QVERIFY(!harness.app.hasProxy());
        QVERIFY(harness.app.connections().empty());
        QVERIFY(connection->closed_at.has_value());
        // Later turns bring neither another stop nor a new engine: unlike a change of driver, this
        // stop is not followed by a start.
        harness.drain();
        QCOMPARE(stopped.count(), 1);
        QCOMPARE(harness.engines.size(), std::size_t{1});
    }

    // Walks the switch through its refusals one at a time: wrong driver, failed discovery, already
    // on, and switching off without a controller. A change of driver then turns it off.
    void multiInternetNeedsTheFlowFilter() {
        ProxyControlHarness harness(QStringLiteral("winpkf"), true, true);
        QSignalSpy changed(&harness.app, &QuorvelApp::enableMultiInternetChanged);
        // Discovery would succeed here, so the refusal can only come from the packet filter being
        // the stored method.
        harness.app.networkInterfacesModel()->discovery_starter = [] { return true; };
        QVERIFY(!harness.app.setMultiInternetEnabled(true));
        QVERIFY(logged("Cannot enable multi-internet without the flow filter"));
        QVERIFY(!harness.app.multiInternetEnabled());

        // Written straight to the storage, so no driver change is signalled; the next refusal
        // comes from the discovery alone.
        harness.fixture.storage->packet_redirection.method2.set(QStringLiteral("nfsdk"));
        harness.app.networkInterfacesModel()->discovery_starter = [] { return false; };
        QVERIFY(!harness.app.setMultiInternetEnabled(true));
        harness.app.networkInterfacesModel()->discovery_starter = [] { return true; };
        QVERIFY(harness.app.setMultiInternetEnabled(true));
        // Asking for what is already on returns false and emits nothing, as the count of 1 below
        // confirms.
        QVERIFY(!harness.app.setMultiInternetEnabled(true));
        QVERIFY(harness.app.multiInternetEnabled());
        QVERIFY(harness.fixture.storage->replication.is_enabled.get().toBool());
        QCOMPARE(changed.count(), 1);

        // Switching off gives the library back its default interface (here without a session to
        // give it to) and measures the routes again, which needs the network-map controller.
        QVERIFY(!harness.app.setMultiInternetEnabled(false));
        QVERIFY(logged("Multi-internet: cannot copy interfaces, client base undefined"));
        QVERIFY(
            logged("Cannot ping via default network interface because network map controller not found."));
        // The switch stays on: without the controller the routes cannot be measured again, so
        // switching off was refused.
        QVERIFY(harness.app.multiInternetEnabled());

        // Constructing it is enough for the application to find it; it is handed to nothing here.
        RecordingNetworkMapController controller;
        // The signal is emitted directly, without a real change. The flow filter leaves the switch
        // on, and the packet filter turns it off.
        emit harness.app.divertDriverChanged(DivertDriver::flow_filter);
        QVERIFY(harness.app.multiInternetEnabled());
        emit harness.app.divertDriverChanged(DivertDriver::packet_filter);
        QVERIFY(logged("Disabling multi-internet, as the driver changed"));
        QVERIFY(!harness.app.multiInternetEnabled());
        QVERIFY(!harness.fixture.storage->replication.is_enabled.get().toBool());
        // A single request, from the switch-off that succeeded; the refused one had no controller
        // to ask.
        QCOMPARE(controller.requests, (std::vector<std::pair<int, unsigned long long>>{{4, 1}}));
        // One signal for switching on and one for switching off; none of the refused calls added
        // to them.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.back().front().toBool(), false);
    }

    // The real capture engine on the simulated drivers, stopped on its own thread.
    void theRealProxyRestartsWithTheNewDriver() {
        ProxyControlHarness harness(QStringLiteral("winpkf"), true, true);
        quorvel::TrafficShaper shaper;
        std::vector<DivertDriver> made;
        // Replaces the recording factories, so harness.engines stays empty and the list made keeps
        // the order of the drivers.
        harness.app.setProxyFactories(
            [&](DivertDriver mode,
                std::shared_ptr<ProtocolControlBlocks> table) -> std::shared_ptr<CaptureEngine> {
                made.push_back(mode);
                return client_test::simulated_capture_engine(mode, std::move(table), shaper);
            },
            [&](DivertDriver mode, std::shared_ptr<ProtocolControlBlocks> table) {
                return std::make_shared<LocalServer>(mode, std::move(table), harness.base, nullptr);
            });
        QSignalSpy started(&harness.app, &QuorvelApp::proxy_started);
        QSignalSpy stopped(&harness.app, &QuorvelApp::proxy_stopped);
        QVERIFY(harness.app.startProxy());
        QVERIFY(harness.app.winpkfThread() != nullptr);

        harness.fixture.storage->packet_redirection.method2.set(QStringLiteral("nfsdk"));
        harness.app.changeDivertDriver();
        QTRY_COMPARE(started.count(), 2);
        // The second start follows the first stop, so by now exactly one stop has been reported.
        QCOMPARE(stopped.count(), 1);
        QCOMPARE(made, (std::vector{DivertDriver::packet_filter, DivertDriver::flow_filter}));
        QCOMPARE(started.back().front().value<DivertDriver>(), DivertDriver::flow_filter);

        harness.app.stopProxy(false);
        // The first of the two came from the change of driver, the second from this stop.
        QTRY_COMPARE(stopped.count(), 2);
        QVERIFY(!harness.app.hasProxy());
    }

private:
    // Searches the texts of one log level that the caller picks, while logged() goes through all
    // of them.
    static bool contains(const std::vector<std::string>& texts, const std::string& part) {
        return std::any_of(texts.begin(), texts.end(),
                           [&](const std::string& text) { return text.find(part) != std::string::npos; });
    }
};

int main(int argc, char** argv) {
    // Set before any application object exists, because Qt reads the platform name while
    // constructing one. The offscreen platform needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ProxyControlTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_proxy_control.moc"
