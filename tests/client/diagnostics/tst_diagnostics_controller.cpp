/*
 * Checks the controller that keeps the list of monitored servers: how it loads and stores the list
 * as JSON, switches the monitors on and off, and turns server events into log lines. All but one
 * of the tests take a controller from DiagnosticsControllerSettings, whose servers get stubbed
 * dependencies and so reach no network; the remaining one pings loopback for real. A further run
 * of the program is played by building another controller on the same store. What the controller
 * logs lands in one shared capture, which is emptied before each test and each data row.
 */
#include "client/diagnostics/diagnostics_controller.h"
#include "client/diagnostics/diagnostics_log_line.h"
#include "client/ping/diagnostic_server.h"
#include "client/ping/gateway_finder.h"
#include "client/ping/pinger.h"
#include "client/storage/disk_storage.h"
#include "tests/client/app/test_support.h"
#include "tests/client/diagnostics/icmp_private_network.h"
#include "tests/client/storage/storage_test_support.h"

#include <QDateTime>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <string>
#include <vector>

using quorvel::DiagnosticsController;
using quorvel::DiagnosticServer;
using quorvel::DiagnosticsLogLine;

namespace {

// Shared by all tests of the class: set once in initTestCase(), before which it is null, and
// cleared by init(), so that expected lists of messages cover one data row only.
std::shared_ptr<client_test::CapturedLog> diagnostics_controller_captured_log;

// Never answers: the monitors only need to be started and stopped.
class SilentPinger : public quorvel::Pinger {
public:
    using Pinger::Pinger;
    void ping(const QHostAddress&, std::chrono::milliseconds) override {}
};

// Monitors that reach no network.
DiagnosticsController::ServerFactory offline_servers() {
    return [](const QString& host, const QString& method, bool custom, QObject* parent) {
        DiagnosticServer::Dependencies dependencies;
        dependencies.makePinger = [](DiagnosticServer::PingerKind, QObject* owner) {
            return new SilentPinger(owner);
        };
        dependencies.lookUpHost = [](const QString&, QObject*, std::function<void(const QHostInfo&)>) {};
        dependencies.findGateway = [](quorvel::GatewayFinder&) {};
        dependencies.singleShot = [](std::chrono::milliseconds, QObject*, std::function<void()>) {};
        return new DiagnosticServer(host, method, custom, std::move(dependencies), parent);
    };
}

// A settings database in a folder of its own that can be opened again, as the next run would.
struct DiagnosticsControllerSettings : storage_test::OpenStore {
    [[nodiscard]] QString stored() const {
        return storage->internet_diagnostic.custom_servers.get().toString();
    }
    // Every call makes a new controller that reads the store afresh, which is how tests see what
    // an earlier controller left behind.
    std::unique_ptr<DiagnosticsController> controller() const {
        return std::make_unique<DiagnosticsController>(storage.get(), offline_servers());
    }
};

// "host/method" of every server, in order.
std::vector<std::string> listed(const DiagnosticsController& controller) {
    std::vector<std::string> result;
    for (const DiagnosticServer* server : controller.getServers()) {
        result.push_back((server->host() + "/" + server->pingMethod()).toStdString());
    }
    return result;
}

// Lines of the controller itself have no server, so they come out with nothing before the colon,
// as in ": Monitoring started".
std::vector<std::string> messages(const DiagnosticsController& controller) {
    std::vector<std::string> result;
    for (const DiagnosticsLogLine* line : controller.log()) {
        result.push_back((line->server() + ": " + line->message()).toStdString());
    }
    return result;
}

} // namespace

class DiagnosticsControllerTest : public QObject {
    Q_OBJECT

private slots:
    // The one test with real monitors: the controller gets no factory here. The body hands back a
    // text, empty for success and otherwise the reason, because QVERIFY leaves with a plain return
    // and does not fit a function with a result.
    void monitorsLoopbackWithIcmp() {
        client_test::run_with_icmp_in_private_network([]() -> std::string {
            DiagnosticsControllerSettings settings;
            DiagnosticsController controller(settings.storage.get());
            DiagnosticServer* server =
                controller.addServer(QStringLiteral("127.0.0.1"), QStringLiteral("ICMP"), true);
            QSignalSpy measured(server, &DiagnosticServer::rttMeasured);
            controller.setEnabled(true);
            // Waiting for two shows that pinging goes on after the first reply. The wait also runs
            // the event loop that Qt's timers and socket notifications depend on.
            if (!QTest::qWaitFor([&] { return measured.count() >= 2; }, 10000)) {
                return "measured " + std::to_string(measured.count()) + " times";
            }
            if (server->samples().snapshot().size() < 2 || server->lostPackets() != 0) {
                return "no samples";
            }
            controller.setEnabled(false);
            return server->isRunning() ? "still running" : "";
        });
    }

    void initTestCase() { diagnostics_controller_captured_log = client_test::CapturedLog::install(); }
    void init() { diagnostics_controller_captured_log->clear(); }

    // What the user added comes back in the next run: in order, duplicates apart, "ICMP" for a
    // missing method, an entry without host skipped with one warning, nothing started.
    void customServersRoundTrip() {
        DiagnosticsControllerSettings settings;
        // Four entries, three of them usable: the second has no method and becomes ICMP, the third
        // has no host and is skipped, and the fourth repeats the first host with another method,
        // which loading accepts although addServer() would give back the known server.
        const QString stored = QStringLiteral(
            R"([{"host":"a.example","method":"TCP"},{"host":"b.example"},{"method":"UDP"},{"host":"a.example","method":"UDP"}])");
        settings.storage->internet_diagnostic.custom_servers.set(stored);
        auto controller = settings.controller();
        QCOMPARE(listed(*controller),
                 (std::vector<std::string>{"a.example/TCP", "b.example/ICMP", "a.example/UDP"}));
        QCOMPARE(diagnostics_controller_captured_log->texts(quorvel::LogLevel::warning),
                 std::vector<std::string>{"[Diagnostics] Invalid JSON: " + stored.toStdString()});
        QVERIFY(!controller->enabled());
        for (const DiagnosticServer* server : controller->getServers()) {
            QVERIFY(server->isCustom());
            QVERIFY(!server->isRunning());
        }

        // Only a server added as custom is stored, so c.example comes back after the restart and
        // gateway does not.
        controller->addServer(QStringLiteral("c.example"), QStringLiteral("UDP"), true);
        controller->addServer(QStringLiteral("gateway"), QStringLiteral("ICMP"), false);
        // The controller goes first, as it was given a pointer to the storage that is about to be
        // reopened.
        controller.reset();
        settings.reopen();
        QCOMPARE(
            listed(*settings.controller()),
            (std::vector<std::string>{"a.example/TCP", "b.example/ICMP", "a.example/UDP", "c.example/UDP"}));
    }

    // Unusable stored texts load nothing, silently.
    void unusableStoredServers_data() {
        QTest::addColumn<QString>("stored");
        QTest::newRow("not json") << QStringLiteral("[{\"host\"");
        QTest::newRow("object") << QStringLiteral(R"({"host":"a.example"})");
        QTest::newRow("empty") << QString();
    }
    void unusableStoredServers() {
        QFETCH(QString, stored);
        DiagnosticsControllerSettings settings;
        settings.storage->internet_diagnostic.custom_servers.set(stored);
        QVERIFY(settings.controller()->getServers().isEmpty());
        QVERIFY(diagnostics_controller_captured_log->texts(quorvel::LogLevel::warning).empty());
        // The user's servers may be in it alone: kept before the next change replaces it.
        settings.controller()->addServer(QStringLiteral("c.example"), QStringLiteral("UDP"), true);
        QCOMPARE(listed(*settings.controller()), std::vector<std::string>{"c.example/UDP"});
        // For "not json" the broken text is found under the .unreadable name once c.example has
        // been written; an empty text holds nothing to keep, so no value appears there.
        QCOMPARE(storage_test::stored_values(*settings.storage, "internet_diagnostic__text",
                                             "custom_servers.unreadable"),
                 stored.isEmpty() ? QVariantList{} : QVariantList{stored});
    }

    // A known host gives back its server untouched; the list and the store do not change.
    void addingAKnownHost() {
        DiagnosticsControllerSettings settings;
        auto controller = settings.controller();
        DiagnosticServer* first =
            controller->addServer(QStringLiteral("a.example"), QStringLiteral("TCP"), true);
        const QString stored = settings.stored();
        controller->setEnabled(true);
        // Stopped by hand while monitoring is on, so that a second addServer() which started the
        // known server would show.
        first->stop();
        // Method and custom flag differ from the first call on purpose: neither may replace what
        // the server has.
        QCOMPARE(controller->addServer(QStringLiteral("a.example"), QStringLiteral("UDP"), false), first);
        QCOMPARE(first->pingMethod(), QStringLiteral("TCP"));
        QVERIFY(first->isCustom());
        QVERIFY(!first->isRunning());
        QCOMPARE(controller->getServers().size(), 1);
        QCOMPARE(settings.stored(), stored);
        // Another host differs only in case: a server of its own.
        QVERIFY(controller->addServer(QStringLiteral("A.example"), QStringLiteral("TCP"), false) != first);
    }

    void removingServers() {
        DiagnosticsControllerSettings settings;
        auto controller = settings.controller();
        QPointer<DiagnosticServer> only =
            controller->addServer(QStringLiteral("a.example"), QStringLiteral("ICMP"), true);
        QVERIFY(!controller->removeServer(QStringLiteral("b.example")));
        controller->setEnabled(true);
        QVERIFY(controller->removeServer(QStringLiteral("a.example")));
        // Removal stops the server at once but deletes it later: it can still be read here, and
        // the QPointer turns null only after the event loop has run in QTRY_VERIFY.
        QVERIFY(!only->isRunning());
        QVERIFY(controller->getServers().isEmpty());
        QCOMPARE(settings.stored(), QStringLiteral("[]"));
        QTRY_VERIFY(only.isNull());

        // Monitoring is still on from above, so each of these starts as it is added. gateway is
        // the one that is not custom, which shows that removeAllServers() takes both kinds.
        std::vector<DiagnosticServer*> servers;
        for (const char* host : {"a.example", "b.example", "gateway"}) {
            servers.push_back(controller->addServer(QString::fromLatin1(host), QStringLiteral("ICMP"),
                                                    std::string(host) != "gateway"));
            QVERIFY(servers.back()->isRunning());
        }
        controller->removeAllServers();
        QVERIFY(controller->getServers().isEmpty());
        QCOMPARE(settings.stored(), QStringLiteral("[]"));
        // The plain pointers can still be read only because no event loop has run since the
        // removal; anything that spins one before this loop may leave them dangling.
        for (const DiagnosticServer* server : servers) {
            QVERIFY(!server->isRunning());
        }
    }

    // Monitoring switches every server, and a server added meanwhile, with one line each way.
    void enabledSwitchesEveryServer() {
        DiagnosticsControllerSettings settings;
        auto controller = settings.controller();
        controller->addServer(QStringLiteral("a.example"), QStringLiteral("ICMP"), true);
        controller->addServer(QStringLiteral("gateway"), QStringLiteral("ICMP"), false);
        QSignalSpy changes(controller.get(), &DiagnosticsController::enabledChanged);
        controller->setEnabled(true);
        // Repeats the current state, which must add neither a signal nor a log line to the counts
        // below.
        controller->setEnabled(true);
        DiagnosticServer* late =
            controller->addServer(QStringLiteral("b.example"), QStringLiteral("TCP"), false);
        for (const DiagnosticServer* server : controller->getServers()) {
            QVERIFY(server->isRunning());
        }
        QCOMPARE(settings.stored(), QStringLiteral(R"([{"host":"a.example","method":"ICMP"}])"));
        controller->resetEnabled();
        for (const DiagnosticServer* server : controller->getServers()) {
            QVERIFY(!server->isRunning());
        }
        QVERIFY(!late->isRunning());
        QCOMPARE(changes.count(), 2);
        QCOMPARE(messages(*controller),
                 (std::vector<std::string>{": Monitoring started", ": Monitoring stopped"}));
        QCOMPARE(diagnostics_controller_captured_log->texts(quorvel::LogLevel::debug),
                 (std::vector<std::string>{"[Diagnostics] Monitoring started",
                                           "[Diagnostics] Monitoring stopped"}));
        // Never stored: the next run starts with monitoring off.
        QVERIFY(!settings.controller()->enabled());
    }

    // Three ways for a rename to be refused: to the host's own name, of a host not in the list,
    // and to a name another server has. Only the last row changes anything.
    void changeServerHost_data() {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("newHost");
        QTest::addColumn<bool>("changed");
        QTest::newRow("same host") << "a.example"
                                   << "a.example" << false;
        QTest::newRow("unknown host") << "c.example"
                                      << "d.example" << false;
        QTest::newRow("new host taken") << "a.example"
                                        << "b.example" << false;
        QTest::newRow("free host") << "a.example"
                                   << "c.example" << true;
    }
    void changeServerHost() {
        QFETCH(QString, host);
        QFETCH(QString, newHost);
        QFETCH(bool, changed);
        DiagnosticsControllerSettings settings;
        auto controller = settings.controller();
        DiagnosticServer* a = controller->addServer(QStringLiteral("a.example"), QStringLiteral("TCP"), true);
        controller->addServer(QStringLiteral("b.example"), QStringLiteral("UDP"), true);
        controller->setEnabled(true);
        const QString before = settings.stored();
        QCOMPARE(controller->changeServerHost(host, newHost), changed);
        QVERIFY(a->isRunning());
        if (!changed) {
            QCOMPARE(listed(*controller), (std::vector<std::string>{"a.example/TCP", "b.example/UDP"}));
            QCOMPARE(settings.stored(), before);
            return;
        }
        // The server keeps its place and method under the new name, in the list as in the store.
        QCOMPARE(listed(*controller), (std::vector<std::string>{"c.example/TCP", "b.example/UDP"}));
        QCOMPARE(
            settings.stored(),
            QStringLiteral(R"([{"host":"c.example","method":"TCP"},{"host":"b.example","method":"UDP"}])"));
    }

    // Every server event becomes a line with the time and the server's current host, announced
    // before it is appended and listed after.
    void serverEventsBecomeLogLines() {
        DiagnosticsControllerSettings settings;
        auto controller = settings.controller();
        DiagnosticServer* server =
            controller->addServer(QStringLiteral("a.example"), QStringLiteral("ICMP"), true);
        // Collects both signals in one list, since two spies could not tell which came first. The
        // slots run directly inside the emit, so the size they read is the log's size at that
        // moment: 0 in logMessage and 1 in logChanged for the first event.
        std::vector<std::string> order;
        connect(controller.get(), &DiagnosticsController::logMessage, this,
                [&](const DiagnosticsLogLine* line) {
                    order.push_back("logMessage " + line->message().toStdString() + " listed " +
                                    std::to_string(controller->log().size()));
                });
        connect(controller.get(), &DiagnosticsController::logChanged, this,
                [&](const QList<DiagnosticsLogLine*>& log) {
                    order.push_back("logChanged " + log.last()->message().toStdString() + " listed " +
                                    std::to_string(log.size()));
                });
        // Line times have whole seconds, so a line made at 12:00:05.9 reads back as 12:00:05. The
        // bounds are a second wider on each side, and the lower one also loses its milliseconds
        // below.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        emit server->logMessage(QStringLiteral("Packet loss detected"));
        // Renaming between the two events shows that a line keeps the host of its own moment: the
        // first still says a.example afterwards.
        controller->changeServerHost(QStringLiteral("a.example"), QStringLiteral("b.example"));
        emit server->logMessage(QStringLiteral("Spike detected (80 ms)"));
        const QDateTime after = QDateTime::currentDateTime().addSecs(1);
        QCOMPARE(order, (std::vector<std::string>{
                            "logMessage Packet loss detected listed 0",
                            "logChanged Packet loss detected listed 1",
                            "logMessage Spike detected (80 ms) listed 1",
                            "logChanged Spike detected (80 ms) listed 2",
                        }));
        QCOMPARE(messages(*controller), (std::vector<std::string>{"a.example: Packet loss detected",
                                                                  "b.example: Spike detected (80 ms)"}));
        const QRegularExpression shape(QStringLiteral(R"(^\d{2}/\d{2}/\d{4}  \d{2}:\d{2}:\d{2}$)"));
        for (const DiagnosticsLogLine* line : controller->log()) {
            QVERIFY2(shape.match(line->time()).hasMatch(), qPrintable(line->time()));
            const QDateTime at = QDateTime::fromString(line->time(), QStringLiteral("dd/MM/yyyy  hh:mm:ss"));
            QVERIFY(at >= before.addMSecs(-before.time().msec()) && at <= after);
        }
    }

    // Either the whole list is taken or none of it: one number or one empty address among good
    // ones is enough to refuse it. Nothing stored passes silently, whereas a stored empty array
    // counts as invalid.
    void regionEndpointsComeFromTheSettings_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("endpoints");
        QTest::addColumn<bool>("warned");
        QTest::newRow("none") << QString() << QStringList() << false;
        QTest::newRow("a table") << R"(["127.0.0.10","127.0.0.11"])"
                                 << QStringList{"127.0.0.10", "127.0.0.11"} << false;
        QTest::newRow("not JSON") << "127.0.0.10" << QStringList() << true;
        QTest::newRow("an object") << R"({"a":"127.0.0.10"})" << QStringList() << true;
        QTest::newRow("a number inside") << R"(["127.0.0.10",5])" << QStringList() << true;
        QTest::newRow("an empty address") << R"(["127.0.0.10",""])" << QStringList() << true;
        QTest::newRow("empty") << "[]" << QStringList() << true;
    }
    void regionEndpointsComeFromTheSettings() {
        QFETCH(QString, stored);
        QFETCH(QStringList, endpoints);
        QFETCH(bool, warned);
        DiagnosticsControllerSettings settings;
        settings.storage->internet_diagnostic.aws_endpoints.set(stored);
        // Anything logged while storing the value is dropped, so only the controller's own warning
        // is compared.
        diagnostics_controller_captured_log->clear();
        QCOMPARE(settings.controller()->regionEndpoints(), endpoints);
        const std::vector<std::string> expected{
            "[Diagnostics] Invalid region endpoints, the built-in ones stay: " + stored.toStdString()};
        QCOMPARE(diagnostics_controller_captured_log->texts(quorvel::LogLevel::warning),
                 warned ? expected : std::vector<std::string>{});
    }

    void awsEndpointIsStored() {
        DiagnosticsControllerSettings settings;
        auto controller = settings.controller();
        QSignalSpy changes(controller.get(), &DiagnosticsController::awsEndpointChanged);
        controller->setAwsEndpoint(QStringLiteral("eu-west-1"));
        controller->setAwsEndpoint(QStringLiteral("eu-west-1"));
        QCOMPARE(changes.count(), 1);
        // Read through a second controller, so the value has to come from the store and not from
        // the first one's memory.
        QCOMPARE(settings.controller()->awsEndpoint(), QStringLiteral("eu-west-1"));
        controller->resetAwsEndpoint();
        QCOMPARE(settings.controller()->awsEndpoint(), QString());
        QCOMPARE(changes.count(), 2);
    }
};

// No widgets here, so a core application with its event loop is enough.
QTEST_GUILESS_MAIN(DiagnosticsControllerTest)
#include "tst_diagnostics_controller.moc"
