/*
 * Drives the application from login to the first route measurement, with the test deciding when
 * the remote configuration and the network interface discovery answer. Most cases build a Fixture,
 * log in with onLoggedIn, hand login_data to startNetworkMap and wait for appsLoaded. The Fixture
 * records the status changes after the start, and signal spies count what the application sets
 * off. Log texts are collected in one shared capture that is cleared before each case, so a case
 * can assert on the exact messages it caused.
 */
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "app_fixture.h"
#include "client/app/error_interface.h"
#include "client/app/gui_thread.h"
#include "client/app/quorvel_app.h"
#include "client/apps/app.h"
#include "client/login/account.h"
#include "client/login/initial_data.h"
#include "client/models/apps_model.h"
#include "client/models/community_servers_model.h"
#include "client/models/recent_apps.h"
#include "client/multiinternet/network_interfaces_model.h"
#include "client/proxy/ip_packet_view.h"
#include "client/proxy/protocol_control_blocks.h"
#include "client/proxy/winpk_filter_thread.h"
#include "client/services/mixpanel_client.h"
#include "client/services/remote_config.h"
#include "client/storage/apps_registry.h"
#include "client/storage/disk_storage.h"
#include "command_line_support.h"
#include "driver_support.h"
#include "failed_case_log.h"
#include "test_support.h"
#include "tests/client/app/virtual_clock.h"
#include "tests/client/apps/app_support.h"
#include "tests/client/proxy/dns_message_builder.h"
#include "tests/client/proxy/frame_bytes.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using quorvel::AppStatus;
using quorvel::QuorvelApp;

namespace {

// Set in initTestCase and shared by all the slots, which use it without a null check.
std::shared_ptr<client_test::CapturedLog> captured;

// Compares whole log texts, so an expected message must be given complete, not as a fragment.
bool contains(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// A login of three apps: 1 and 3 with rules that parse (3's text is empty), 2 with rules that
// do not; final server 7 in Europe.
QSharedPointer<quorvel::InitialData> login_data() {
    // Builds new data on each call because startNetworkMap takes the cities out of the object it
    // accepts, so one object cannot serve two logins.
    auto data = QSharedPointer<quorvel::InitialData>::create();
    quorvel::InitialData::FinalServerEntry server;
    // The three apps list this id and the cases pin app 1 to it with set_static_fs. The name and
    // the country code come back as arguments of displayFsUnavailable.
    server.id = 7;
    server.name = QStringLiteral("FS 7");
    server.alias = "fs7";
    server.country_code = "DE";
    server.continent = 4;
    data->final_servers.append(server);
    quorvel::InitialData::CityEntry city;
    city.id = 5;
    city.name = QStringLiteral("Berlin");
    data->cities.emplace(city.id, city);
    for (const std::uint32_t id : {1U, 2U, 3U}) {
        auto definition = apps_test::definition(id);
        definition.final_servers = {libquorvel::FinalServerID(7)};
        if (id == 1) {
            // The two rules differ on purpose: UDP of game.exe matches by file alone, while TCP
            // also needs the domain name, so only TCP can show whether a DNS answer was noticed.
            definition.rules_text =
                QStringLiteral("proxify udp { file: game.exe; }\n"
                               "proxify tcp { file: game.exe; domain_name: play.example.net; }");
        } else if (id == 2) {
            // Two default rules in one text make the parser refuse it with "Allow only one default
            // rule", which keeps app 2 out of the registry.
            definition.rules_text = QStringLiteral("default { tcp_bridges: 1; } default { udp_bridges: 2; }");
        }
        data->apps.append(definition);
    }
    return data;
}

// One started application object with a settings database of its own, whose remote
// configuration and interface discovery answer when the case says so.
struct Fixture : client_test::AppFixture {
    // The setting, the driver detection and the configuration source are in place before init, so
    // the application starts with them. A case must check opened before it uses the fixture: it
    // first holds the base class's result and then whether started arrived within 10 seconds.
    Fixture(const std::vector<std::string>& words, bool multi_internet, bool discovery_starts = true)
        : AppFixture(words) {
        // A login asks the service for its statistics: a loopback port that refuses keeps it local.
        app->setWebServiceEndpoints({{QStringLiteral("127.0.0.1"), 1}});
        if (!opened) {
            return;
        }
        storage->replication.is_enabled.set(multi_internet);
        // Multi-internet stays on only with the flow-filter driver.
        app->setDriverDetection(client_test::driver_detection(false, true));
        // The source only keeps a pointer and answers nothing, so the configuration stays pending
        // until a case calls take or fail on it.
        app->setRemoteConfigSource([this](quorvel::RemoteConfig& config) { this->config = &config; });
        QSignalSpy started(app.get(), &QuorvelApp::started);
        app->init(storage);
        opened = started.wait(10000);
        // Stands in for the real discovery: it counts the attempt and reports whether one began.
        // Nothing ends such a discovery by itself, so a case emits finished on the model.
        app->networkInterfacesModel()->discovery_starter = [this, discovery_starts] {
            ++discoveries;
            return discovery_starts;
        };
        // Connected after the start, so the statuses of starting up are not in the list.
        QObject::connect(app.get(), &QuorvelApp::statusChanged,
                         [this](AppStatus status) { statuses.push_back(status); });
    }

    // Logs in with the login of three apps and returns once they are loaded; the remote
    // configuration fails first when told so, and stays unanswered otherwise.
    bool load_apps(bool config_fails) {
        // Returns false both when startNetworkMap refuses the data and when the apps are not
        // loaded within 10 seconds. The failure is delivered before the wait, so the configuration
        // is settled by the time appsLoaded arrives.
        QSignalSpy loaded(app.get(), &QuorvelApp::appsLoaded);
        app->onLoggedIn(QStringLiteral("session"));
        if (!app->startNetworkMap(login_data())) {
            return false;
        }
        if (config_fails) {
            config->fail();
        }
        return loaded.wait(10000);
    }

    // A QPointer turns null when the configuration object is destroyed, so a case can test it
    // instead of holding a dangling pointer.
    QPointer<quorvel::RemoteConfig> config;
    int discoveries = 0;
    std::vector<AppStatus> statuses;
};

// The capture engine as the proxy makes it from the application, with its inbound datagram path
// open to the test.
class ApplicationEngine : public quorvel::WinpkFilterThread {
public:
    ApplicationEngine()
        : WinpkFilterThread(mode_packet_filter, std::make_shared<quorvel::ProtocolControlBlocks>()) {}

    // A DNS answer from 198.51.100.53 to a program of this computer, as the capture loop hands it on.
    void receive_dns_answer(const QByteArray& answer) {
        // The eight-byte UDP header: source port 53, destination port 50000, length and checksum.
        // The length counts the header too, so an answer of 40 bytes gives 48. A checksum of 0
        // means over IPv4 that none was computed.
        std::vector<std::uint8_t> udp;
        proxy_test::put16(udp, 53);
        proxy_test::put16(udp, 50000);
        proxy_test::put16(udp, std::uint16_t(8 + answer.size()));
        proxy_test::put16(udp, 0);
        udp.insert(udp.end(), answer.begin(), answer.end());
        // Protocol 17 is UDP.
        auto frame = proxy_test::ipv4_frame({2, 0, 0, 0, 0, 1}, {2, 0, 0, 0, 0, 2}, 17,
                                            proxy_test::address_bytes("198.51.100.53"),
                                            proxy_test::address_bytes("192.0.2.10"), udp);
        // The UDP header starts at byte 34: 14 bytes of Ethernet header and 20 of an IPv4 header
        // without options. The pointer passed on leads into frame, which therefore has to live
        // until the call returns.
        auto packet = quorvel::IpPacketView::from_ethernet_frame(frame.data(), frame.size());
        (void)on_inbound_udp(packet, frame.data() + 14 + 20);
    }
};

// When, against the apps' load and the interface discovery, the remote configuration answers.
enum class Answer { before_apps, during_discovery, after_all };

} // namespace

// Lets a test data column carry an Answer in a QVariant. The macro has to stand at global scope,
// outside the unnamed namespace that holds the enum.
Q_DECLARE_METATYPE(Answer)

class SessionStartTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        captured = client_test::CapturedLog::install();
        qRegisterMetaType<AppStatus>();
    }
    // Qt Test calls this before each data row as well, so the message counts of one row do not
    // leak into the next.
    void init() { captured->clear(); }
    void cleanup() { client_test::show_log_if_failed(*captured, 40); }

    void loginMakesTheSessionServicesOnce() {
        Fixture fixture({"--skip-update"}, false);
        QVERIFY(fixture.opened);
        QuorvelApp& app = *fixture.app;
        QSignalSpy logged_in(&app, &QuorvelApp::loggedIn);
        app.onLoggedIn(QStringLiteral("session-1"));
        // Compared without turning the event loop, so loggedIn has to be emitted inside onLoggedIn
        // itself.
        QCOMPARE(logged_in.size(), 1);
        QCOMPARE(app.sessionId(), QStringLiteral("session-1"));
        QVERIFY(app.dnsServer() != nullptr);
        QVERIFY(app.analyticsClient() != nullptr);
        const auto properties = app.analyticsClient()->commonProperties();
        // Gives an empty string for a missing key, so the comparison fails with a readable message
        // instead of reading past the end.
        const auto value = [&](const QString& key) {
            const auto found = std::find_if(properties.begin(), properties.end(),
                                            [&](const auto& entry) { return entry.first == key; });
            return found == properties.end() ? QString() : found->second;
        };
        QCOMPARE(value(QStringLiteral("$os")), QSysInfo::prettyProductName() + QStringLiteral(" 64-bit"));
        QCOMPARE(value(QStringLiteral("client_version")), QStringLiteral("5.19.1"));
        // The exact count makes a property that is added later fail here, until it is listed as
        // well.
        QCOMPARE(properties.size(), std::size_t{2});
    }

    // Every order of the configuration's answer against the apps' load and the discovery: one
    // first route measurement, and the status path that the order implies.
    void firstMeasurementRunsOnceInEveryOrder_data() {
        QTest::addColumn<bool>("multiInternet");
        QTest::addColumn<bool>("discoveryStarts");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("configFails");
        QTest::addColumn<std::vector<AppStatus>>("path");
        using S = AppStatus;
        // The paths differ in two steps. waiting_remote_config appears only if the answer is still
        // missing once the apps, and a discovery that started, are done;
        // discover_network_interfaces appears only if a discovery really started.
        const std::vector<S> direct{S::loading_apps, S::network_map, S::running};
        const std::vector<S> waiting{S::loading_apps, S::waiting_remote_config, S::network_map, S::running};
        const std::vector<S> discovered{S::loading_apps, S::discover_network_interfaces, S::network_map,
                                        S::running};
        const std::vector<S> discovered_waiting{S::loading_apps, S::discover_network_interfaces,
                                                S::waiting_remote_config, S::network_map, S::running};
        // Six orders, each with an answer that succeeds and one that fails, give twelve rows. Both
        // outcomes share the expected path, because a failed configuration ends the waiting just
        // as an applied one does.
        for (const bool fails : {false, true}) {
            const char* outcome = fails ? " (config fails)" : "";
            QTest::addRow("no discovery, answer first%s", outcome)
                << false << false << Answer::before_apps << fails << direct;
            QTest::addRow("no discovery, answer last%s", outcome)
                << false << false << Answer::after_all << fails << waiting;
            QTest::addRow("discovery, answer first%s", outcome)
                << true << true << Answer::before_apps << fails << discovered;
            QTest::addRow("discovery, answer during it%s", outcome)
                << true << true << Answer::during_discovery << fails << discovered;
            QTest::addRow("discovery, answer last%s", outcome)
                << true << true << Answer::after_all << fails << discovered_waiting;
            // The attempt is made but reports no start, so the application goes on as without
            // multi-internet and the path has no discovery step.
            QTest::addRow("discovery that does not start, answer last%s", outcome)
                << true << false << Answer::after_all << fails << waiting;
        }
    }
    void firstMeasurementRunsOnceInEveryOrder() {
        QFETCH(bool, multiInternet);
        QFETCH(bool, discoveryStarts);
        QFETCH(Answer, answer);
        QFETCH(bool, configFails);
        QFETCH(std::vector<AppStatus>, path);
        Fixture fixture({"--skip-update"}, multiInternet, discoveryStarts);
        QVERIFY(fixture.opened);
        QuorvelApp& app = *fixture.app;
        // Answers as the row says. The text given to take is read back further down from the
        // stored remote_banners.
        const auto respond = [&] {
            QVERIFY(!fixture.config.isNull());
            if (configFails) {
                fixture.config->fail();
            } else {
                fixture.config->take(QStringLiteral("[{\"id\":1}]"));
            }
        };
        QSignalSpy measurements(&app, &QuorvelApp::startNetworkMapAfterLogin);
        QSignalSpy loaded(&app, &QuorvelApp::appsLoaded);
        // Drops what was recorded before the login, so the list begins with loading_apps like the
        // expected paths.
        fixture.statuses.clear();
        app.onLoggedIn(QStringLiteral("session"));
        QVERIFY(app.startNetworkMap(login_data()));
        // The wait below succeeds only for an appsLoaded emitted during it, so an answer given
        // here is sure to come before the apps are loaded.
        if (answer == Answer::before_apps) {
            respond();
        }
        QVERIFY(loaded.wait(10000));
        // The attempt is counted even in the row whose discovery does not start; without
        // multi-internet there is none.
        QCOMPARE(fixture.discoveries, multiInternet ? 1 : 0);
        if (answer == Answer::during_discovery) {
            QCOMPARE(app.status(), AppStatus::discover_network_interfaces);
            respond();
            // The answer alone must not start the measurement while the discovery runs; the
            // finished signal below does.
            QCOMPARE(measurements.size(), 0);
        }
        // Skipped for a discovery that never started, since the application does not wait for one
        // then.
        if (multiInternet && discoveryStarts) {
            emit app.networkInterfacesModel()->finished();
            // A second report of the same discovery changes nothing.
            emit app.networkInterfacesModel()->finished();
        }
        if (answer == Answer::after_all) {
            QCOMPARE(app.status(), AppStatus::waiting_remote_config);
            QCOMPARE(measurements.size(), 0);
            respond();
        }
        // No event loop has run since the last answer or finished signal, so the measurement
        // starts directly in the call that completes the conditions.
        QCOMPARE(measurements.size(), 1);
        // Whatever the answer, the capture paths find the override (off without a configuration).
        QVERIFY(app.dnsOverride() != nullptr);
        // Answers that come late, twice, or from an earlier request start nothing further.
        fixture.config->fail();
        fixture.settle();
        // Counted again after settle, so a second measurement that the late answer had queued
        // would show.
        QCOMPARE(measurements.size(), 1);
        // The stand-in's configuration lists no overlay game: an applied one says so once.
        const auto infos = captured->texts(quorvel::LogLevel::info);
        // The late fail above must change nothing here: after an applied configuration the info
        // text stays at one and the warning below stays absent.
        QCOMPARE(std::count(infos.begin(), infos.end(), "[Overlay] No apps supported"), configFails ? 0 : 1);
        QCOMPARE(contains(captured->texts(quorvel::LogLevel::warning),
                          "Getting the remote config failed, the overlay will be unvailable"),
                 configFails);
        QCOMPARE(app.diskStorage()->state.remote_banners.get().toString(),
                 configFails ? QString() : QStringLiteral("[{\"id\":1}]"));
        // A measurement that reports failure still takes the application to running, the last step
        // of every expected path.
        app.onInitialNetworkMapDone(false);
        QCOMPARE(fixture.statuses, path);
        // The task says it has ended in a second hand-over after the apps: on a loaded machine
        // its thread can be held between the two.
        QTRY_VERIFY(!app.networkMapTaskRunning());
    }

    // A rule by domain name matches once a DNS answer for the name passed the capture engine, with
    // the apps and the engine made as the program makes them.
    void domainRulesMatchWhatTheEngineSniffed() {
        Fixture fixture({"--skip-update"}, false);
        QVERIFY(fixture.opened);
        QuorvelApp& app = *fixture.app;
        QVERIFY(fixture.load_apps(true));
        quorvel::App* game = app.appsRegistry()->find_app(1);
        // The app gets its final server before it is enabled, and the check below makes sure that
        // enabling it logged no sniff error for the domain.
        QVERIFY(game->set_static_fs(libquorvel::FinalServerID(7)));
        game->enable();
        QVERIFY(!contains(captured->texts(quorvel::LogLevel::error),
                          "[App #1] Async sniff error for play.example.net"));

        const auto engine = std::make_shared<ApplicationEngine>();
        // The owner's name satisfies the file condition of app 1's rules, which leaves the domain
        // name as the only open condition for its TCP rule.
        const quorvel::ProxyConnOwner owner(4242, u"game.exe");
        // Asks the engine about a TCP connection (protocol 6) from port 50001 to port 443 of the
        // address. It is true only if the verdict is proxify and the deciding app is app 1, so a
        // match by another app does not count.
        const auto verdict = [&](const char* address) {
            const auto connection =
                quorvel::ProxyConn::fromEndpoints(6, 50001, 443, boost::asio::ip::make_address("192.0.2.10"),
                                                  boost::asio::ip::make_address(address));
            quorvel::App* decided = nullptr;
            std::shared_ptr<quorvel::ProxyRule> rule;
            bool special = false;
            const auto type = engine->decide(connection, owner, decided, rule, special);
            return type == quorvel::ProxyRule::Type::proxify && decided == game;
        };
        // No DNS answer has tied the address to the name yet, so the TCP rule cannot match. This
        // makes the later match attributable to the answer.
        QVERIFY(!verdict("45.10.30.5"));
        engine->receive_dns_answer(client_test::DnsMessage()
                                       .question(client_test::DnsMessage::name("play.example.net"))
                                       .a(client_test::DnsMessage::pointer_to_question(), {45, 10, 30, 5})
                                       .bytes());
        QVERIFY(verdict("45.10.30.5"));
        // The neighbouring address was in no answer, so the match covers the address itself and
        // not its network.
        QVERIFY(!verdict("45.10.30.6"));
    }

    // The launcher default follows the configuration's login redirections for the account's country.
    void appsReadTheLoginRedirectionsOfTheConfiguration() {
        Fixture fixture({"--skip-update"}, false);
        QVERIFY(fixture.opened);
        QuorvelApp& app = *fixture.app;
        auto account = std::make_shared<quorvel::Account>();
        account->country_code = QStringLiteral("DE");
        app.setAccount(account);
        // The configuration stays unanswered here, so the default can be read once before the
        // redirections are known and once after.
        QVERIFY(fixture.load_apps(false));
        quorvel::App* game = app.appsRegistry()->find_app(1);
        QVERIFY(!game->default_proxify_launcher());
        // The redirections name only app 1 for DE, the account's country. App 1 changes although
        // it was loaded earlier, so the default follows the configuration as it is now, and app 3
        // shows that unlisted apps keep theirs.
        fixture.config->setLoginRedirects({{QStringLiteral("DE"), {libquorvel::AppID(1)}}});
        fixture.config->take(QString());
        QVERIFY(game->default_proxify_launcher());
        QVERIFY(!app.appsRegistry()->find_app(3)->default_proxify_launcher());
    }

    void closingMeanwhileRunsNoMeasurement() {
        // Before the application, whose analytics client keeps its timers.
        client_test::VirtualClock clock;
        Fixture fixture({"--skip-update"}, false);
        QVERIFY(fixture.opened);
        QuorvelApp& app = *fixture.app;
        QSignalSpy measurements(&app, &QuorvelApp::startNetworkMapAfterLogin);
        QSignalSpy loaded(&app, &QuorvelApp::appsLoaded);
        // The quit's teardown waits for this send, so the login's objects are still there when the
        // remote configuration answers: the port refuses, and the retry waits on a clock that
        // never moves.
        app.setAnalyticsSettings([&clock](quorvel::AnalyticsSettings& settings) {
            settings.batch_host = QStringLiteral("127.0.0.1:1");
            settings.timers = clock.factory();
            settings.login = [] {
                return quorvel::AnalyticsLogin{QStringLiteral("1"), QStringLiteral("token"),
                                               QStringLiteral("session")};
            };
        });
        app.onLoggedIn(QStringLiteral("session"));
        app.analyticsClient()->track("pending", {});
        QVERIFY(app.startNetworkMap(login_data()));
        QVERIFY(loaded.wait(10000));
        // At this point only the configuration is missing: in the rows of
        // firstMeasurementRunsOnceInEveryOrder the next answer starts the measurement from this
        // very status.
        QCOMPARE(app.status(), AppStatus::waiting_remote_config);
        // A direct connection runs the slot inside this call, so the application is already
        // closing when the configuration answers below.
        QVERIFY(QMetaObject::invokeMethod(&app, "aboutToQuit", Qt::DirectConnection));
        QVERIFY(app.isClosing());
        fixture.config->take(QString());
        QCOMPARE(measurements.size(), 0);
        // The message proves that the answer got as far as the decision to measure and was stopped
        // there; a count of zero alone could also mean that the answer was lost.
        QVERIFY(contains(captured->texts(quorvel::LogLevel::debug),
                         "Not running the network map, as app is closing"));
    }

    // The login's discovery can be stopped only by force, which closing the window uses.
    void closingStopsTheLoginDiscovery() {
        Fixture fixture({"--skip-update"}, true);
        QVERIFY(fixture.opened);
        QuorvelApp& app = *fixture.app;
        quorvel::NetworkInterfacesModel& interfaces = *app.networkInterfacesModel();
        // Removes the Fixture's counting starter, so the model begins a discovery of its own that
        // isDiscoveryRunning and stopDiscovery can act on.
        interfaces.discovery_starter = nullptr;
        QSignalSpy loaded(&app, &QuorvelApp::appsLoaded);
        app.onLoggedIn(QStringLiteral("session"));
        QVERIFY(app.startNetworkMap(login_data()));
        QVERIFY(loaded.wait(10000));
        QCOMPARE(app.status(), AppStatus::discover_network_interfaces);
        QVERIFY(interfaces.isDiscoveryRunning());
        // Without force the model refuses and the discovery goes on, so it is requestClose below
        // that ends it.
        QVERIFY(!interfaces.stopDiscovery(false));
        app.requestClose(true);
        QVERIFY(!interfaces.isDiscoveryRunning());
        QVERIFY(contains(captured->texts(quorvel::LogLevel::debug), "Stop multi-internet discovery"));
    }

    void secondStartForTheSameLoginChangesNothing() {
        Fixture fixture({"--skip-update"}, false);
        QVERIFY(fixture.opened);
        QuorvelApp& app = *fixture.app;
        QSignalSpy loaded(&app, &QuorvelApp::appsLoaded);
        // Kept in a variable because the second call must receive the very same object; the other
        // cases pass a fresh one.
        const auto data = login_data();
        app.onLoggedIn(QStringLiteral("session"));
        QVERIFY(app.startNetworkMap(data));
        // The map, the registry and the configuration are compared by pointer afterwards, so a
        // second start that replaced one of them with an equal object would fail too.
        const auto map = app.networkMap();
        quorvel::AppsRegistry* registry = app.appsRegistry();
        quorvel::RemoteConfig* config = app.remoteConfig();
        QVERIFY(data->cities.empty()); // taken over by the application
        QVERIFY(!app.startNetworkMap(data));
        QCOMPARE(app.networkMap(), map);
        QCOMPARE(app.appsRegistry(), registry);
        QCOMPARE(app.remoteConfig(), config);
        QCOMPARE(app.status(), AppStatus::loading_apps);
        QVERIFY(loaded.wait(10000));
        fixture.settle();
        // Counted after settle, so a second load queued by the refused call would show.
        QCOMPARE(loaded.size(), 1);
    }

    // Apps whose rules parse or are empty load; the one whose rules do not is left out.
    void appsLoadIntoRegistryAndModels_data() {
        QTest::addColumn<bool>("debugBanners");
        QTest::newRow("apps") << false;
        QTest::newRow("debug-banners") << true;
    }
    void appsLoadIntoRegistryAndModels() {
        QFETCH(bool, debugBanners);
        Fixture fixture(debugBanners ? std::vector<std::string>{"--debug-banners"}
                                     : std::vector<std::string>{"--skip-update"},
                        false);
        QVERIFY(fixture.opened);
        QuorvelApp& app = *fixture.app;
        QSignalSpy loaded(&app, &QuorvelApp::appsLoaded);
        QSignalSpy measurements(&app, &QuorvelApp::startNetworkMapAfterLogin);
        QSignalSpy recent(app.recentApps(), &quorvel::RecentApps::changed);
        // App 3 is stored as recent before the login, so loading the apps has an entry to resolve
        // and changed is emitted once.
        fixture.storage->state.recent_apps.set(QStringLiteral("3"));
        QSignalSpy server_loads(app.communityServersModel(), &QAbstractItemModel::modelReset);
        app.onLoggedIn(QStringLiteral("session"));
        QVERIFY(app.startNetworkMap(login_data()));
        // Failing the configuration now leaves nothing to wait for after the load, so the single
        // measurement has already started when the wait returns.
        fixture.config->fail();
        QVERIFY(loaded.wait(10000));
        QCOMPARE(loaded.size(), 1);
        QCOMPARE(measurements.size(), 1);
        std::vector<std::int32_t> keys;
        const quorvel::AppsModel* model = app.appsModel();
        for (int row = 0; row < model->rowCount(); ++row) {
            keys.push_back(model->index(row).data(quorvel::AppsModel::Id).toInt());
        }
        // The order of the model's rows is not what is tested, so the ids are sorted before the
        // comparison.
        std::sort(keys.begin(), keys.end());
        quorvel::AppsRegistry* registry = app.appsRegistry();
        QVERIFY(registry != nullptr);
        // With debug banners the load still reports its end and the measurement still starts, but
        // no app is made and neither the recent apps nor the community servers change. The checks
        // after the return need apps 1 and 3.
        if (debugBanners) {
            QVERIFY(registry->apps().empty());
            QVERIFY(keys.empty());
            QCOMPARE(recent.size(), 0);
            QCOMPARE(server_loads.size(), 0);
            return;
        }
        QCOMPARE(keys, (std::vector<std::int32_t>{1, 3}));
        QVERIFY(registry->find_app(1)->rules() != nullptr);
        QVERIFY(registry->find_app(2) == nullptr);
        QVERIFY(registry->find_app(3) != nullptr);
        QCOMPARE(recent.size(), 1);
        QCOMPARE(app.recentApps()->disabledApps(), QList<quorvel::App*>{registry->find_app(3)});
        // One reset for the load; the logout below adds the second.
        QCOMPARE(server_loads.size(), 1);
        QVERIFY(contains(captured->texts(quorvel::LogLevel::error),
                         "Error parsing app #2 rules: Allow only one default rule"));

        // The logout releases the apps: the recent apps let go of them but keep the stored ids,
        // and the community server rows, which point at those apps, go.
        app.logout(false);
        QVERIFY(app.recentApps()->disabledApps().isEmpty());
        QCOMPARE(recent.size(), 2);
        QCOMPARE(fixture.storage->state.recent_apps.get().toString(), QStringLiteral("3"));
        QCOMPARE(server_loads.size(), 2);
        QCOMPARE(app.communityServersModel()->rowCount(), 0);
    }

    // Only a successful measurement with the app enabled leads to a report. Each of the other two
    // rows takes away one of these conditions.
    void unreachableStaticServerIsReportedAfterTheFirstMeasurement_data() {
        QTest::addColumn<bool>("success");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("reports");
        QTest::newRow("success, enabled") << true << true << 1;
        QTest::newRow("success, disabled") << true << false << 0;
        QTest::newRow("failure, enabled") << false << true << 0;
    }
    void unreachableStaticServerIsReportedAfterTheFirstMeasurement() {
        QFETCH(bool, success);
        QFETCH(bool, enabled);
        QFETCH(int, reports);
        Fixture fixture({"--skip-update"}, false);
        QVERIFY(fixture.opened);
        QuorvelApp& app = *fixture.app;
        QVERIFY(fixture.load_apps(true));
        quorvel::App* game = app.appsRegistry()->find_app(1);
        QVERIFY(game->set_static_fs(libquorvel::FinalServerID(7)));
        if (enabled) {
            game->enable();
        }
        // The error interface is one object for the whole process; a spy made only now counts no
        // report of the login or of an earlier case.
        QSignalSpy unavailable(quorvel::ErrorInterface::instance(),
                               &quorvel::ErrorInterface::displayFsUnavailable);
        // Only the end of the measurement is reported, with no route to server 7, so the server
        // chosen for app 1 counts as unavailable.
        app.onInitialNetworkMapDone(success);
        QCOMPARE(app.status(), AppStatus::running);
        QCOMPARE(unavailable.size(), reports);
        if (reports == 1) {
            // The arguments are the app's id, its name, the text "game", and the name and country
            // code that login_data gave server 7.
            QCOMPARE(unavailable.at(0), (QList<QVariant>{1, QStringLiteral("Game 1"), QStringLiteral("game"),
                                                         QStringLiteral("FS 7"), QStringLiteral("DE")}));
            QVERIFY(contains(captured->texts(quorvel::LogLevel::info), "FS 'FS 7' unavailable for app #1"));
        }
    }
};

int main(int argc, char** argv) {
    // Qt reads the platform name when a GUI application object is constructed, so it is set before
    // any case runs. With offscreen the cases need no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    SessionStartTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_session_start.moc"
