#include <QtTest>
// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "../app/test_support.h"
#include "../services/https_double.h"
#include "client/app/client_base.h"
#include "client/app/quorvel_app.h"
#include "client/controllers/game_request_controller.h"
#include "client/login/account.h"
#include "client/models/process_picker_model.h"
#include "client/proxy/capture_engine.h"
#include "client/proxy/local_server.h"
#include "client/proxy/protocol_control_blocks.h"
#include "testing/game_request_service.h"
#include "testing/io_thread.h"
#include "testing/test_pki.h"
#include "testing/webapi_server.h"
#include "tests/client/app/application_test_main.h"
#include "tests/client/app/driver_support.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using client_test::CapturedLog;
using quorvel::CaptureEngine;
using quorvel::DivertDriver;
using quorvel::GameRequestController;
using quorvel::LogLevel;
using quorvel::ProcessSource;
using quorvel::ProxyConn;
using quorvel::ProxyConnOwner;
using quorvel::QuorvelApp;
using testing_support::GameRequestService;
using testing_support::Reply;
using namespace std::chrono_literals;

namespace {

const char* const invalid_parameters = "[GameRequest] Official game request has invalid parameters";

// One announcement of the engine.
struct Packet {
    bool outbound = true;
    ProxyConn conn;
    std::uint32_t pid = 0;
    int payload = 0;
};

ProxyConn flow(std::uint8_t protocol, const char* local, std::uint16_t local_port, const char* remote,
               std::uint16_t remote_port) {
    return ProxyConn::fromEndpoints(protocol, local_port, remote_port, boost::asio::ip::make_address(local),
                                    boost::asio::ip::make_address(remote));
}

// An engine whose captured packets the test names; it announces them from a thread of its own,
// as the capture thread does, and only while its notifications are on.
class AnnouncingEngine final : public CaptureEngine {
public:
    void set_local_tcp_ports(std::uint16_t, std::uint16_t) override {}
    void set_local_udp_port(std::uint16_t) override {}
    bool start() override { return true; }
    void stop(bool) override { emit stopped(); }
    void set_packet_notifications(bool on) override {
        notifications = on;
        ++switches;
    }

    // Returns once the thread has emitted them all; their delivery is still queued.
    void announce(const std::vector<Packet>& packets) {
        std::thread capture([this, packets] {
            for (const Packet& packet : packets) {
                if (!notifications) {
                    continue;
                }
                auto owner = std::make_shared<ProxyConnOwner>(packet.pid, u"ignored");
                if (packet.outbound) {
                    emit outbound_packet_intercepted(packet.conn, owner, packet.payload);
                } else {
                    emit inbound_packet_intercepted(packet.conn, owner, packet.payload);
                }
            }
        });
        capture.join();
    }

    std::atomic<bool> notifications{false};
    std::atomic<int> switches{0};
};

const std::u16string game_path = u"/opt/games/bin/game.bin";
const std::u16string chat_path = u"/usr/bin/chat";

// Two instances of the game and a chat program; paths are read for these ids only.
ProcessSource process_table() {
    static const std::map<std::uint32_t, std::u16string> paths{
        {1001, game_path}, {1002, game_path}, {1003, chat_path}};
    ProcessSource source;
    source.ids = [](int&) { return std::optional<std::vector<std::uint32_t>>({1001, 1002, 1003}); };
    source.image_path = [](std::uint32_t pid) {
        const auto found = paths.find(pid);
        return found == paths.end() ? std::u16string() : found->second;
    };
    source.own_pid = 1;
    return source;
}

bool contains(const std::vector<std::string>& texts, const std::string& part) {
    return std::any_of(texts.begin(), texts.end(),
                       [&](const std::string& text) { return text.find(part) != std::string::npos; });
}

QJsonObject json(const std::string& body) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(body)).object();
}

QStringList keys(const QJsonObject& object) {
    QStringList names = object.keys();
    names.sort();
    return names;
}

} // namespace

class GameRequestControllerTest : public QObject {
    Q_OBJECT

    std::shared_ptr<CapturedLog> log = CapturedLog::install();
    testing_support::IoThread io;
    std::unique_ptr<testing_support::WebApiServer> server;
    GameRequestService service;
    std::shared_ptr<quorvel::ClientBase> base;
    std::vector<std::shared_ptr<AnnouncingEngine>> engines;

    QuorvelApp& app() { return *QuorvelApp::instance(); }

    // A running proxy is stopped first; its engine reports the stop at once.
    void startProxy() {
        app().stopProxy();
        QVERIFY(!app().hasProxy());
        app().setProxyFactories(
            [this](DivertDriver, std::shared_ptr<quorvel::ProtocolControlBlocks>) {
                engines.push_back(std::make_shared<AnnouncingEngine>());
                return std::static_pointer_cast<CaptureEngine>(engines.back());
            },
            [this](DivertDriver mode, std::shared_ptr<quorvel::ProtocolControlBlocks> table) {
                return std::make_shared<quorvel::LocalServer>(mode, std::move(table), base, nullptr);
            });
        QVERIFY(app().startProxy());
    }

    // Ticks the picker's row of that executable.
    static void tick(GameRequestController& controller, const std::u16string& path) {
        auto& model = *controller.processPicker()->pickerModel();
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row);
            if (model.data(index, quorvel::ProcessPickerModel::ExePath).toString() ==
                QString::fromStdU16String(path)) {
                QVERIFY(model.setData(index, true, Qt::CheckStateRole));
                return;
            }
        }
        QFAIL("no row for the path");
    }

    // Submits the game form and returns the body the service received.
    QJsonObject submit(GameRequestController& controller) {
        const auto before = service.received().size();
        QSignalSpy completed(&controller, &GameRequestController::requestCompleted);
        if (!controller.requestOfficialGame(QStringLiteral("Game"), QStringLiteral("https://game.example"))) {
            return {};
        }
        if (!QTest::qWaitFor([&] { return completed.count() == 1; }, 5000)) {
            return {};
        }
        const auto received = service.received();
        return received.size() == before + 1 ? json(received.back().body) : QJsonObject();
    }

private slots:
    void initTestCase() {
        client_test::HttpsDouble::trustTestCa();
        server = std::make_unique<testing_support::WebApiServer>(
            io.io_context(), testing_support::TestPki::shared().localhost());
        service.install(*server);
        app().setWebServiceEndpoints({{QStringLiteral("localhost"), server->port()}});
        auto account = std::make_shared<quorvel::Account>();
        account->token = QStringLiteral("token-7");
        app().setAccount(account);
        base = std::make_shared<quorvel::ClientBase>();
        app().setDriverDetection(client_test::driver_detection(false, true));
    }

    void cleanupTestCase() {
        app().stopProxy();
        app().setProxyFactories({}, {});
        server.reset();
    }

    void init() { log->clear(); }

    void formsWithAMissingFieldSendNothing() {
        GameRequestController controller(process_table());
        QSignalSpy completed(&controller, &GameRequestController::requestCompleted);
        const auto before = service.received().size();
        QVERIFY(!controller.requestOfficialGame(QStringLiteral("Game"), QString()));
        QVERIFY(!controller.requestOfficialGame(QString(), QStringLiteral("https://game.example"), "x"));
        QVERIFY(
            !controller.requestPrivateServer(QStringLiteral("Game"), QStringLiteral("Server"), QString()));
        QVERIFY(
            !controller.requestPrivateServer(QStringLiteral("Game"), QString(), QStringLiteral("https://s")));
        const auto errors = log->texts(LogLevel::error);
        QCOMPARE(static_cast<int>(std::count(errors.begin(), errors.end(), std::string(invalid_parameters))),
                 4);
        QTest::qWait(300);
        QCOMPARE(completed.count(), 0);
        QCOMPARE(service.received().size(), before);
    }

    void theBodyCarriesTheFormAndTheAccount() {
        GameRequestController controller(process_table());
        QSignalSpy completed(&controller, &GameRequestController::requestCompleted);
        QVERIFY(
            controller.requestOfficialGame(QStringLiteral("Game"), QStringLiteral("https://game.example")));
        // Blanks count as given; the texts go unchanged.
        QVERIFY(controller.requestPrivateServer(QStringLiteral("Game"), QStringLiteral("Server"),
                                                QStringLiteral("https://server.example"),
                                                QStringLiteral(" ")));
        QTRY_COMPARE(completed.count(), 2);
        const auto received = service.received();
        QVERIFY(received.size() >= 2);
        // Two connections: either body may arrive first.
        const bool game_first = json(received[received.size() - 2].body).contains("official_website_url");
        const auto& game = game_first ? received[received.size() - 2] : received.back();
        const auto& server_form = game_first ? received.back() : received[received.size() - 2];
        const QJsonObject game_body = json(game.body);
        const QJsonObject server_body = json(server_form.body);
        QCOMPARE(keys(game_body), (QStringList{"official_game_name", "official_website_url", "processes"}));
        QCOMPARE(game_body.value("official_website_url").toString(), QStringLiteral("https://game.example"));
        QCOMPARE(game_body.value("processes").toArray(), QJsonArray());
        QCOMPARE(keys(server_body), (QStringList{"official_game_name", "private_server_name",
                                                 "private_server_website", "processes", "regional_block"}));
        QCOMPARE(server_body.value("regional_block").toString(), QStringLiteral(" "));
        QCOMPARE(server_body.value("private_server_name").toString(), QStringLiteral("Server"));
        // Compact JSON, the account's token and JSON both ways.
        QVERIFY(game.body.find('\n') == std::string::npos);
        QCOMPARE(game.account_token, std::optional<std::string>("token-7"));
        QCOMPARE(game.content_type, std::optional<std::string>("application/json"));
        QCOMPARE(game.accept, std::optional<std::string>("application/json"));
        QVERIFY(contains(log->texts(LogLevel::debug), "[GameRequest] Send request"));
    }

    void repliesBecomeStatuses_data() {
        QTest::addColumn<unsigned>("http");
        QTest::addColumn<GameRequestController::Status>("status");
        QTest::newRow("accepted") << 200u << GameRequestController::Status::Success;
        QTest::newRow("too many") << 429u << GameRequestController::Status::TooManyRequests;
        QTest::newRow("server error") << 500u << GameRequestController::Status::OtherError;
    }
    void repliesBecomeStatuses() {
        QFETCH(unsigned, http);
        QFETCH(GameRequestController::Status, status);
        GameRequestController controller(process_table());
        QSignalSpy completed(&controller, &GameRequestController::requestCompleted);
        service.queue_status(http);
        QVERIFY(
            controller.requestOfficialGame(QStringLiteral("Game"), QStringLiteral("https://game.example")));
        QTRY_COMPARE(completed.count(), 1);
        QCOMPARE(completed.first().at(0).value<GameRequestController::Status>(), status);
        QCOMPARE(completed.first().at(1).toString().isEmpty(), http == 200);
        QCOMPARE(contains(log->texts(LogLevel::debug), "[GameRequest] Success"), http == 200);
        if (http != 200) {
            QVERIFY(contains(log->texts(LogLevel::debug), "(HTTP " + std::to_string(http) + ") - "));
        }
    }

    void aSilentServiceEndsAfterFiveSeconds() {
        GameRequestController controller(process_table());
        QSignalSpy completed(&controller, &GameRequestController::requestCompleted);
        service.queue(Reply::of(Reply::Action::hang));
        QElapsedTimer clock;
        clock.start();
        QVERIFY(
            controller.requestOfficialGame(QStringLiteral("Game"), QStringLiteral("https://game.example")));
        QTRY_COMPARE_WITH_TIMEOUT(completed.count(), 1, 15000);
        // The transfer time-out runs on a coarse timer, which may fire up to 5 % early.
        QVERIFY2(clock.elapsed() >= 4750, QByteArray::number(clock.elapsed()));
        QCOMPARE(completed.first().at(0).value<GameRequestController::Status>(),
                 GameRequestController::Status::OtherError);
        QVERIFY(!completed.first().at(1).toString().isEmpty());
    }

    void quickSubmissionsCompleteInReplyOrder() {
        GameRequestController controller(process_table());
        QSignalSpy completed(&controller, &GameRequestController::requestCompleted);
        const auto before = service.received().size();
        Reply slow = Reply::text("{}", 429);
        slow.delay = 700ms;
        service.queue(slow);
        service.queue_status(200);
        QVERIFY(controller.requestOfficialGame(QStringLiteral("First"), QStringLiteral("https://1.example")));
        QTRY_COMPARE(service.received().size(), before + 1);
        QVERIFY(
            controller.requestOfficialGame(QStringLiteral("Second"), QStringLiteral("https://2.example")));
        QTRY_COMPARE(completed.count(), 2);
        QCOMPARE(service.received().size(), before + 2);
        QCOMPARE(completed.at(0).at(0).value<GameRequestController::Status>(),
                 GameRequestController::Status::Success);
        QCOMPARE(completed.at(1).at(0).value<GameRequestController::Status>(),
                 GameRequestController::Status::TooManyRequests);
    }

    void theFilterReadsBackEscaped() {
        GameRequestController controller(process_table());
        QSignalSpy changed(&controller, &GameRequestController::filterChanged);
        controller.setFilter(QStringLiteral("a.b"));
        QCOMPARE(controller.filter(), QStringLiteral("a\\.b"));
        QCOMPARE(changed.takeFirst().at(0).toString(), QStringLiteral("a.b"));
        controller.resetFilter();
        QCOMPARE(controller.filter(), QString());
        QCOMPARE(changed.count(), 1);
        controller.resetFilter();
        QCOMPARE(changed.count(), 1);
    }

    // Runs before any proxy: the picker stays idle and what it lists stays.
    void monitoringNeedsARunningProxy() {
        GameRequestController controller(process_table());
        controller.processPicker()->startMonitor();
        controller.processPicker()->stopMonitor();
        const int rows = controller.processPicker()->pickerModel()->rowCount();
        QCOMPARE(rows, 2);
        controller.startMonitor();
        QVERIFY(!controller.isMonitoring());
        QVERIFY(
            contains(log->texts(LogLevel::error), "[GameRequest] The proxy is not running, cannot start"));
        QCOMPARE(controller.processPicker()->pickerModel()->rowCount(), rows);
    }

    void theReportGroupsTheTickedProcessesTraffic() {
        startProxy();
        GameRequestController controller(process_table());
        auto& engine = *engines.back();
        QVERIFY(!engine.notifications);
        controller.startMonitor();
        QVERIFY(controller.isMonitoring());
        QVERIFY(engine.notifications);
        QVERIFY(contains(log->texts(LogLevel::debug), "[GameRequest] Monitoring started"));

        const ProxyConn tcp = flow(6, "192.168.1.5", 50000, "203.0.113.7", 443);
        const ProxyConn mixed = flow(17, "192.168.1.5", 50001, "2001:db8::7", 27015);
        const ProxyConn icmp = flow(1, "fe80::1", 0, "198.51.100.9", 0);
        const ProxyConn other = flow(47, "192.168.1.5", 0, "198.51.100.10", 0);
        const ProxyConn chat = flow(6, "192.168.1.5", 50002, "203.0.113.99", 443);
        engine.announce({{true, tcp, 1002, 100},
                         {false, tcp, 1002, 40},
                         {false, tcp, 1002, 60},
                         {true, mixed, 1001, 10},
                         {true, icmp, 1001, 8},
                         {false, other, 1001, 0},
                         {true, chat, 1003, 5}});
        QCoreApplication::processEvents();
        // A second start changes nothing: the records stay.
        controller.startMonitor();
        tick(controller, game_path);
        QCOMPARE(controller.numSelected(), 1);

        const QJsonObject body = submit(controller);
        QVERIFY(!controller.isMonitoring());
        QVERIFY(!engine.notifications);
        const QJsonArray processes = body.value("processes").toArray();
        QCOMPARE(processes.size(), 2);
        QCOMPARE(processes[0].toObject().value("name").toString(), QStringLiteral("game.bin"));
        QCOMPARE(processes[0].toObject().value("PID").toInt(), 1001);
        QCOMPARE(processes[1].toObject().value("name").toString(), QStringLiteral("game.bin"));
        QCOMPARE(processes[1].toObject().value("PID").toInt(), 1002);

        const QJsonArray second = processes[1].toObject().value("connections").toArray();
        QCOMPARE(second.size(), 1);
        const QJsonObject tcp_record = second[0].toObject();
        QCOMPARE(tcp_record.value("protocol").toString(), QStringLiteral("IPv4"));
        QCOMPARE(tcp_record.value("transport").toString(), QStringLiteral("TCP"));
        QCOMPARE(tcp_record.value("local_address").toString(), QStringLiteral("192.168.1.5"));
        QCOMPARE(tcp_record.value("local_port").toInt(), 50000);
        QCOMPARE(tcp_record.value("remote_address").toString(), QStringLiteral("203.0.113.7"));
        QCOMPARE(tcp_record.value("remote_port").toInt(), 443);
        QCOMPARE(tcp_record.value("sent_packets").toInt(), 1);
        QCOMPARE(tcp_record.value("sent_bytes").toInt(), 100);
        QCOMPARE(tcp_record.value("received_packets").toInt(), 2);
        QCOMPARE(tcp_record.value("received_bytes").toInt(), 100);
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        QVERIFY(tcp_record.value("timestamp").toInteger() > now - 60000);
        QVERIFY(tcp_record.value("timestamp").toInteger() <= now);

        // Protocol follows the remote address; transport names by IP protocol number.
        std::map<QString, std::pair<QString, QString>> seen;
        for (const auto& value : processes[0].toObject().value("connections").toArray()) {
            const QJsonObject record = value.toObject();
            seen[record.value("remote_address").toString()] = {record.value("protocol").toString(),
                                                               record.value("transport").toString()};
        }
        QCOMPARE(seen, (std::map<QString, std::pair<QString, QString>>{{"2001:db8::7", {"IPv6", "UDP"}},
                                                                       {"198.51.100.9", {"IPv4", "ICMP"}},
                                                                       {"198.51.100.10", {"IPv4", "?"}}}));
    }

    void aTickedProcessWithoutTrafficIsListedEmpty() {
        startProxy();
        GameRequestController controller(process_table());
        controller.startMonitor();
        engines.back()->announce({{true, flow(6, "192.168.1.5", 50000, "203.0.113.7", 443), 1001, 10}});
        QCoreApplication::processEvents();
        tick(controller, chat_path);
        const QJsonArray processes = submit(controller).value("processes").toArray();
        QCOMPARE(processes.size(), 1);
        const QJsonObject chat = processes[0].toObject();
        QCOMPARE(chat.value("name").toString(), QStringLiteral("chat"));
        QCOMPARE(chat.value("PID").toInt(), 1003);
        QCOMPARE(chat.value("connections").toArray(), QJsonArray());
    }

    void aPacketDeliveredAfterTheStopIsIgnored() {
        startProxy();
        GameRequestController controller(process_table());
        controller.startMonitor();
        // Emitted while monitoring; its queued delivery comes after the stop.
        engines.back()->announce({{true, flow(6, "192.168.1.5", 50000, "203.0.113.7", 443), 1001, 10}});
        controller.stopMonitor();
        QVERIFY(!engines.back()->notifications);
        QCoreApplication::processEvents();
        tick(controller, game_path);
        const QJsonArray processes = submit(controller).value("processes").toArray();
        QCOMPARE(processes.size(), 1);
        QCOMPARE(processes[0].toObject().value("PID").toInt(), 1001);
        QCOMPARE(processes[0].toObject().value("connections").toArray(), QJsonArray());
    }

    void aRestartedProxyAnnouncesThroughItsNewEngine() {
        startProxy();
        GameRequestController controller(process_table());
        controller.startMonitor();
        const auto old_engine = engines.back();
        startProxy();
        const auto new_engine = engines.back();
        QVERIFY(new_engine != old_engine);
        QVERIFY(new_engine->notifications);
        QVERIFY(controller.isMonitoring());
        new_engine->announce({{true, flow(17, "192.168.1.5", 50000, "203.0.113.7", 3478), 1001, 20}});
        QCoreApplication::processEvents();
        tick(controller, game_path);
        const QJsonArray processes = submit(controller).value("processes").toArray();
        QCOMPARE(processes.size(), 1);
        const QJsonArray connections = processes[0].toObject().value("connections").toArray();
        QCOMPARE(connections.size(), 1);
        QCOMPARE(connections[0].toObject().value("sent_bytes").toInt(), 20);

        // Not monitoring: a new engine keeps its notifications off.
        startProxy();
        QVERIFY(!engines.back()->notifications);
        QVERIFY(engines.back()->switches >= 1);
    }
};

int main(int argc, char** argv) {
    return client_test::exec_in_application<GameRequestControllerTest>(argc, argv, {});
}

#include "tst_game_request_controller.moc"
