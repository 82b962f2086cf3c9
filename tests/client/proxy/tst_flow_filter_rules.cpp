#include "client/apps/game_redirector_control.h"
#include "client/rules/parse_app_rules.h"
#include "client/shaper/traffic_shaper.h"
#include "platform/fakes/sim_flow_driver.h"
#include "tests/client/app/test_support.h"
#include "tests/client/proxy/capture_engine_support.h"

#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using client_test::CapturedLog;
using platform::FlowRule;
using platform::FlowStatus;
using platform::SimFlowDriver;
using quorvel::LogLevel;
using quorvel::ProxyErrorCode;
using quorvel::WinpkFilterThread;

Q_DECLARE_METATYPE(FlowStatus)

namespace {

constexpr std::uint32_t flow_filter_rules_game_pid = 100;
constexpr std::uint32_t launcher_pid = 200;

bool flow_filter_rules_contains(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

platform::FlowSockaddr flow_filter_rules_endpoint(const std::string& address, std::uint16_t port) {
    return platform::flow_sockaddr(boost::asio::ip::make_address(address), port);
}

std::u16string rule_name(const FlowRule& rule) {
    return std::u16string(rule.process_name.data());
}

// One row as the table should hold it; the remote address as text, empty for any.
struct ExpectedRule {
    std::uint8_t protocol;
    std::uint32_t direction;
    std::uint16_t family;
    std::string remote;
    std::u16string process;
    std::uint32_t flag;
};

std::vector<ExpectedRule> expected_table(bool notifications) {
    std::vector<ExpectedRule> table;
    if (notifications) {
        table.push_back({0, 0, 0, "", u"", 384});
    }
    table.push_back({0, 0, 2, "127.0.0.1", u"", 0});
    table.push_back({0, 0, 23, "::1", u"", 0});
    for (const char16_t* name : {u"fc24.exe", u"eacefsubprocess.exe", u"eaanticheat.installer.exe",
                                 u"eaanticheat.gameservicelauncher.exe", u"eaanticheat.gameservice.exe",
                                 u"fc26.exe", u"fc26_trial.exe", u"eadesktop.exe", u"ealocalhostsvc.exe"}) {
        table.push_back({6, 2, 0, "", name, 0});
    }
    table.push_back({6, 2, 0, "", u"", 16});
    table.push_back({17, 2, 0, "", u"", 18});
    table.push_back({17, 1, 0, "", u"", 2});
    return table;
}

void compare_table(const std::vector<FlowRule>& actual, const std::vector<ExpectedRule>& expected) {
    QCOMPARE(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        const auto& rule = actual[i];
        const auto& want = expected[i];
        std::array<std::uint8_t, 16> remote{};
        if (!want.remote.empty()) {
            const auto address = boost::asio::ip::make_address(want.remote);
            if (address.is_v4()) {
                const auto bytes = address.to_v4().to_bytes();
                std::copy(bytes.begin(), bytes.end(), remote.begin());
            } else {
                remote = address.to_v6().to_bytes();
            }
        }
        const auto row = QStringLiteral("rule %1").arg(i + 1).toStdString();
        QVERIFY2(rule.protocol == want.protocol, row.c_str());
        QVERIFY2(rule.direction == want.direction, row.c_str());
        QVERIFY2(rule.ip_family == want.family, row.c_str());
        QVERIFY2(rule.remote_ip == remote, row.c_str());
        QVERIFY2(rule_name(rule) == want.process, row.c_str());
        QVERIFY2(rule.filtering_flag == want.flag, row.c_str());
    }
}

// A CDN redirection that maps the addresses it was given, while started.
class MappingRedirector final : public quorvel::GameRedirectorControl {
public:
    bool started = false;
    std::map<std::string, std::string> mapping;

    void start(const std::shared_ptr<quorvel::DomainNameServer>&) override { started = true; }
    void stop() override { started = false; }
    bool is_started() const override { return started; }
    std::optional<boost::asio::ip::address_v4>
    translate(const boost::asio::ip::address_v4& address) const override {
        const auto found = mapping.find(address.to_string());
        if (found == mapping.end()) {
            return std::nullopt;
        }
        return boost::asio::ip::make_address_v4(found->second);
    }
};

} // namespace

class FlowFilterRulesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { log = CapturedLog::install(); }
    void init() { log->clear(); }

    void tableFollowsThePacketNotifications() {
        auto engine = make_started_engine();
        compare_table(driver->rules(), expected_table(false));

        engine->set_packet_notifications(true);
        compare_table(driver->rules(), expected_table(true));

        engine->set_packet_notifications(false);
        compare_table(driver->rules(), expected_table(false));
        engine->stop(true);
    }

    void notificationsOnBeforeTheStartLeadTheTable() {
        auto engine = make_engine();
        engine->set_packet_notifications(true);
        QVERIFY(driver->rules().empty()); // not running: nothing is installed yet
        start(*engine);
        compare_table(driver->rules(), expected_table(true));
        engine->stop(true);
    }

    // What the simulated driver shows the engine under the installed table.
    void whatTheEngineIsShown() {
        auto engine = make_started_engine();
        driver->set_process_path(flow_filter_rules_game_pid, u"C:\\Games\\Game.exe");
        driver->set_process_path(launcher_pid, u"C:\\Program Files\\EA\\EADesktop.exe");
        const auto local4 = flow_filter_rules_endpoint("192.0.2.10", 50000);
        const auto local6 = flow_filter_rules_endpoint("2001:db8::10", 50000);

        struct Case {
            const char* name;
            std::uint32_t pid;
            platform::FlowSockaddr local;
            platform::FlowSockaddr remote;
            bool indicated;
        };
        for (const auto& row : {
                 Case{"game to the internet", flow_filter_rules_game_pid, local4,
                      flow_filter_rules_endpoint("203.0.113.5", 443), true},
                 Case{"game over IPv6", flow_filter_rules_game_pid, local6,
                      flow_filter_rules_endpoint("2001:db8::5", 443), true},
                 Case{"launcher to the internet", launcher_pid, local4,
                      flow_filter_rules_endpoint("203.0.113.5", 443), false},
                 Case{"game to 127.0.0.1", flow_filter_rules_game_pid, local4,
                      flow_filter_rules_endpoint("127.0.0.1", 8080), false},
                 Case{"game to ::1", flow_filter_rules_game_pid, local6,
                      flow_filter_rules_endpoint("::1", 8080), false},
                 Case{"launcher to 127.0.0.1", launcher_pid, local4,
                      flow_filter_rules_endpoint("127.0.0.1", 8080), false},
             }) {
            const auto outcome = driver->connect_tcp(row.pid, row.local, row.remote);
            QVERIFY2(outcome.indicated == row.indicated, row.name);
            QVERIFY2(outcome.connection.remote_address == row.remote, row.name);
        }

        // The launcher's UDP is not excluded: its datagram goes to the engine, not directly out,
        // while one to 127.0.0.1 goes out untouched.
        const auto socket = driver->create_udp_socket(launcher_pid, local4);
        const std::vector<std::uint8_t> payload = {1, 2, 3};
        driver->send_datagram(socket, flow_filter_rules_endpoint("203.0.113.5", 3074), payload);
        driver->send_datagram(socket, flow_filter_rules_endpoint("127.0.0.1", 3074), payload);
        driver->wait_idle();
        std::vector<platform::FlowSockaddr> sent_directly;
        for (const auto& entry : driver->journal()) {
            if (entry.kind == SimFlowDriver::EntryKind::sent) {
                sent_directly.push_back(entry.remote);
            }
        }
        QCOMPARE(sent_directly,
                 (std::vector<platform::FlowSockaddr>{flow_filter_rules_endpoint("127.0.0.1", 3074)}));
        engine->stop(true);
    }

    void driverVersion_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("extensions");
        QTest::addColumn<int>("answer"); // -1 none, 0 false, 1 true
        QTest::addColumn<QString>("warning");
        QTest::newRow("required build") << "1.7.1.6" << 4 << 1 << "";
        QTest::newRow("older extensions")
            << "1.7.1.6" << 3 << 0 << "Flow filter: bad version detected. Expected 1.7.1.6 (extensions v4)";
        QTest::newRow("one more digit")
            << "1.7.1.61" << 4 << 0 << "Flow filter: bad version detected. Expected 1.7.1.6 (extensions v4)";
        QTest::newRow("no answer") << "" << 4 << -1
                                   << "Flow filter: empty version: was the capture helper moved?";
    }

    void driverVersion() {
        QFETCH(QString, version);
        QFETCH(int, extensions);
        QFETCH(int, answer);
        QFETCH(QString, warning);
        SimFlowDriver sim;
        sim.set_driver_version(version.toStdString(), static_cast<std::uint32_t>(extensions));
        const auto checked = quorvel::check_nfsdk_driver_version(sim);
        QCOMPARE(checked.has_value() ? int(*checked) : -1, answer);
        const auto warnings = log->texts(LogLevel::warning);
        QCOMPARE(warnings.size(), warning.isEmpty() ? std::size_t(0) : std::size_t(1));
        if (!warning.isEmpty()) {
            QCOMPARE(QString::fromStdString(warnings.front()), warning);
        }
        const auto debug = log->texts(LogLevel::debug);
        QCOMPARE(flow_filter_rules_contains(debug, "Flow filter version: " + version.toStdString() +
                                                       " (extensions v" + std::to_string(extensions) + ")"),
                 answer != -1);
    }

    void badBuildStopsTheStart_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("extensions");
        QTest::newRow("another build") << "1.7.1.5" << 4;
        QTest::newRow("driver file missing") << "" << 4;
    }

    void badBuildStopsTheStart() {
        QFETCH(QString, version);
        QFETCH(int, extensions);
        auto engine = make_engine();
        driver->set_driver_version(version.toStdString(), static_cast<std::uint32_t>(extensions));
        QSignalSpy errors(engine.get(), &WinpkFilterThread::specific_error_occurred);
        engine->set_tcp_server_ports(4000, 4001);
        QVERIFY(!engine->start());
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.at(0).at(0).value<ProxyErrorCode>(), ProxyErrorCode::BadDriverVersion);
        QVERIFY(!driver->attached());
        QVERIFY(driver->rules().empty());
    }

    void statusTexts_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "SUCCESS";
        QTest::newRow("-1") << -1 << "FAIL";
        QTest::newRow("-2") << -2 << "INVALID_ENDPOINT_ID";
        QTest::newRow("-3") << -3 << "NOT_INITIALIZED";
        QTest::newRow("-4") << -4 << "IO_ERROR";
        QTest::newRow("-5") << -5 << "REBOOT_REQUIRED";
        QTest::newRow("-6") << -6 << "UNKNOWN";
        QTest::newRow("-7") << -7 << "UNKNOWN";
        QTest::newRow("1") << 1 << "UNKNOWN";
    }

    void statusTexts() {
        QFETCH(int, status);
        QFETCH(QString, text);
        const auto value = static_cast<FlowStatus>(status);
        QCOMPARE(QString::fromLatin1(quorvel::nf_status_text(value)), text);
        QCOMPARE(quorvel::check_nf_status(value, "udp post send", 18446744073709551615ULL), status == 0);
        const auto errors = log->texts(LogLevel::error);
        if (status == 0) {
            QVERIFY(errors.empty());
        } else {
            QCOMPARE(errors,
                     (std::vector<std::string>{"Flow filter udp post send (#18446744073709551615) failed: " +
                                               text.toStdString()}));
        }
    }

    void firstStartedRedirectorWins() {
        std::vector<std::shared_ptr<MappingRedirector>> redirectors;
        for (int i = 0; i < 3; ++i) {
            redirectors.push_back(std::make_shared<MappingRedirector>());
        }
        redirectors[0]->mapping = {{"198.51.100.7", "10.0.0.9"}}; // never started
        redirectors[1]->mapping = {{"198.51.100.7", "10.0.0.1"}};
        redirectors[2]->mapping = {{"198.51.100.7", "10.0.0.2"}, {"198.51.100.8", "10.0.0.3"}};

        std::size_t made = 0;
        quorvel::App::Services services;
        services.flush_dns_cache = [] {};
        services.make_game_redirector = [&](const std::string&, const std::string&, const std::string&) {
            return std::shared_ptr<quorvel::GameRedirectorControl>(redirectors.at(made++));
        };
        quorvel::AppDefinition definition;
        definition.id = libquorvel::AppID(5);
        definition.name = QStringLiteral("Game");
        quorvel::App app(definition, nullptr,
                         quorvel::parse_app_rules(5,
                                                  "[cdn] redirect a.example to m.example;\n"
                                                  "[cdn] redirect b.example to m.example;\n"
                                                  "[cdn] redirect c.example to m.example;\n",
                                                  nullptr, nullptr),
                         std::move(services));
        app.create_game_redirectors(nullptr);
        QCOMPARE(made, std::size_t(3));
        redirectors[1]->started = true;
        redirectors[2]->started = true;

        auto env = capture_test::environment({&app});
        WinpkFilterThread engine(WinpkFilterThread::mode_flow_filter, nullptr, std::move(env));

        struct Case {
            const char* remote;
            const char* redirected_to; // null: not redirected
        };
        for (const auto& row : {Case{"198.51.100.7", "10.0.0.1"}, Case{"198.51.100.8", "10.0.0.3"},
                                Case{"198.51.100.9", nullptr}, Case{"2001:db8::7", nullptr}}) {
            log->clear();
            const auto connection = capture_test::connection(6, row.remote, 443, 50001);
            platform::FlowTcpConnection record;
            record.remote_address = flow_filter_rules_endpoint(row.remote, 443);
            const auto before = record;
            QCOMPARE(engine.redirect_connection(connection, record), row.redirected_to != nullptr);
            if (row.redirected_to == nullptr) {
                QVERIFY(record == before);
                QVERIFY(log->texts(LogLevel::info).empty());
                continue;
            }
            QVERIFY(record.remote_address == flow_filter_rules_endpoint(row.redirected_to, 443));
            QCOMPARE(log->texts(LogLevel::info),
                     (std::vector<std::string>{"Redirected connection " + quorvel::to_string(connection) +
                                               " to " + row.redirected_to}));
        }
    }

private:
    std::shared_ptr<WinpkFilterThread> make_engine() {
        auto env = capture_test::environment({});
        env.traffic_shaper = &shaper;
        driver = std::make_shared<SimFlowDriver>();
        env.flow_driver = [d = driver] { return d; };
        return std::make_shared<WinpkFilterThread>(WinpkFilterThread::mode_flow_filter, nullptr,
                                                   std::move(env));
    }

    void start(WinpkFilterThread& engine) {
        engine.set_tcp_server_ports(4000, 4001);
        if (!engine.start()) {
            qFatal("the engine did not start");
        }
    }

    std::shared_ptr<WinpkFilterThread> make_started_engine() {
        auto engine = make_engine();
        start(*engine);
        return engine;
    }

    std::shared_ptr<CapturedLog> log;
    quorvel::TrafficShaper shaper;
    std::shared_ptr<SimFlowDriver> driver;
};

QTEST_GUILESS_MAIN(FlowFilterRulesTest)
#include "tst_flow_filter_rules.moc"
