#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "app_support.h"
#include "client/apps/app.h"
#include "client/apps/region.h"
#include "client/proxy/domain_name_server.h"
#include "service_session.h"
#include "tests/client/app/test_support.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

using apps_test::dc_ids;
using apps_test::definition;
using apps_test::fs_ids;
using quorvel::App;
using quorvel::AppDefinition;
using quorvel::AppRules;
using quorvel::LogLevel;
using quorvel::RuleSettings;

using RegionDefinitions = std::vector<AppDefinition::RegionDefinition>;
using CustomRegionDefinitions = std::vector<quorvel::CustomRegion>;
using Datacenters = std::vector<std::shared_ptr<quorvel::Datacenter>>;

Q_DECLARE_METATYPE(RegionDefinitions)
Q_DECLARE_METATYPE(Datacenters)
Q_DECLARE_METATYPE(std::optional<bool>)

namespace {

AppDefinition::RegionDefinition region(std::uint32_t id, std::initializer_list<std::int32_t> final_servers,
                                       std::initializer_list<std::int32_t> datacenters,
                                       std::uint8_t continent = 4) {
    AppDefinition::RegionDefinition result;
    result.id = libquorvel::RegionID(id);
    result.name = QStringLiteral("Region %1").arg(id);
    result.continent = continent;
    result.final_servers = fs_ids(final_servers);
    result.datacenters = dc_ids(datacenters);
    return result;
}

QList<int> id_list(const std::vector<libquorvel::FinalServerID>& ids) {
    QList<int> result;
    for (const auto id : ids) {
        result.append(id.value);
    }
    return result;
}

QList<int> region_ids(const std::vector<std::shared_ptr<const quorvel::Region>>& regions) {
    QList<int> result;
    for (const auto& region : regions) {
        result.append(region->id ? static_cast<int>(region->id->value) : -1);
    }
    return result;
}

template <typename Records>
QList<int> record_ids(const Records& records) {
    QList<int> result;
    for (const auto& record : records) {
        result.append(static_cast<int>(record->id.value));
    }
    return result;
}

// What a rule file with only a default statement gives the app.
AppRules default_statement(std::optional<RuleSettings> settings, std::optional<bool> semi_auto_fs = {}) {
    AppRules rules;
    rules.rules = std::make_shared<quorvel::ProxyRules>();
    if (settings) {
        rules.default_settings = std::make_unique<RuleSettings>(*settings);
    }
    rules.semi_auto_fs = semi_auto_fs;
    return rules;
}

App::Services no_services() {
    return {};
}

} // namespace

class AppTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();
    std::shared_ptr<const libquorvel::App> delivered;

private slots:
    void init() { log->clear(); }

    // A record the library delivered, for copies with the flags each case needs.
    void initTestCase() {
        const apps_test::ServiceStandIn service;
        const apps_test::LibrarySession session(service);
        delivered = session.first_delivered_app();
        QVERIFY(delivered);
    }

    void copiesTheDefinition_data() {
        QTest::addColumn<bool>("is_game");
        QTest::addColumn<bool>("uses_tcp");
        QTest::addColumn<bool>("uses_udp");
        QTest::addColumn<int>("flags");
        QTest::newRow("game over TCP and UDP") << true << true << true << 7;
        QTest::newRow("game over UDP") << true << false << true << 5;
        QTest::newRow("tool over TCP") << false << true << false << 2;
    }
    void copiesTheDefinition() {
        QFETCH(bool, is_game);
        QFETCH(bool, uses_tcp);
        QFETCH(bool, uses_udp);
        QFETCH(int, flags);
        auto spec = definition(42);
        spec.library_app = apps_test::library_app(*delivered, is_game, uses_tcp, uses_udp, true);
        spec.created_at = 0x1'2345'6789;
        const App app(spec, nullptr, std::nullopt, no_services());
        QCOMPARE(app.id().value, 42u);
        QCOMPARE(app.name(), QStringLiteral("Game 42"));
        QCOMPARE(app.tags(), QStringLiteral("shooter"));
        QCOMPARE(app.category(), QStringLiteral("game"));
        QCOMPARE(app.flags(), static_cast<std::uint8_t>(flags));
        QCOMPARE(app.created_at(), 0x2345'6789u);
        QCOMPARE(app.library_app(), spec.library_app);
    }

    // Own final servers 1 and 5 in every row.
    void regions_data() {
        QTest::addColumn<RegionDefinitions>("regions");
        QTest::addColumn<QList<int>>("own_datacenters");
        QTest::addColumn<QList<int>>("allowed");
        QTest::addColumn<QList<int>>("game_datacenters");
        QTest::addColumn<QList<int>>("region_final_servers");
        QTest::newRow("two regions") << RegionDefinitions{region(1, {5, 6}, {10, 11}),
                                                          region(2, {6, 7}, {11})}
                                     << QList<int>{} << QList<int>{1, 5, 6, 7} << QList<int>{10, 11}
                                     << QList<int>{5, 6, 6};
        QTest::newRow("a region datacenter listed by the app")
            << RegionDefinitions{region(1, {5, 6}, {10, 11}), region(2, {6, 7}, {11})} << QList<int>{11}
            << QList<int>{1, 5, 6, 7} << QList<int>{11, 10} << QList<int>{5, 6, 6};
        QTest::newRow("no regions") << RegionDefinitions{} << QList<int>{12} << QList<int>{1, 5}
                                    << QList<int>{12} << QList<int>{};
    }
    void regions() {
        QFETCH(RegionDefinitions, regions);
        QFETCH(QList<int>, own_datacenters);
        QFETCH(QList<int>, allowed);
        QFETCH(QList<int>, game_datacenters);
        QFETCH(QList<int>, region_final_servers);
        auto spec = definition();
        spec.final_servers = fs_ids({1, 5});
        spec.regions = regions;
        const auto table = apps_test::datacenter_table({10, 11, 12});
        for (const int id : own_datacenters) {
            spec.datacenters.push_back(table->at(libquorvel::DatacenterID(id)));
        }
        // Final server 7 is unknown to the registry: left out of its region, still allowed.
        App app(spec, table, std::nullopt, {apps_test::network_map({{1}, {5}, {6}}), nullptr});

        QCOMPARE(id_list(app.allowed_fs_ids()), allowed);
        QCOMPARE(record_ids(app.game_datacenters()), game_datacenters);
        QCOMPARE(app.has_regions(), !regions.empty());
        QCOMPARE(app.regions().size(), regions.size());
        QList<int> final_servers;
        for (const auto& built : app.regions()) {
            final_servers += record_ids(built->final_servers);
        }
        QCOMPARE(final_servers, region_final_servers);
        for (const auto& wanted : regions) {
            const auto found = app.find_region(wanted.id);
            QVERIFY(found);
            QCOMPARE(found->id, std::optional(wanted.id));
            QCOMPARE(found->name, wanted.name);
            QCOMPARE(found->continent, wanted.continent);
            QList<int> wanted_datacenters;
            for (const auto id : wanted.datacenters) {
                wanted_datacenters.append(id.value);
            }
            QCOMPARE(record_ids(found->datacenters), wanted_datacenters);
        }
        QVERIFY(!app.find_region(libquorvel::RegionID(9)));
        QVERIFY(log->lines().empty());
    }

    void findRegion() {
        auto with_regions = definition(1);
        with_regions.regions = {region(3, {}, {})};
        const App first(with_regions, nullptr, std::nullopt, no_services());
        const App second(definition(2), nullptr, std::nullopt, no_services());

        const auto shared = second.find_region(std::nullopt);
        QVERIFY(shared);
        QVERIFY(!shared->id);
        QVERIFY(shared->name.isEmpty());
        QCOMPARE(shared->continent, 0);
        QVERIFY(shared->datacenters.empty() && shared->final_servers.empty());
        QCOMPARE(second.find_region(libquorvel::RegionID(0)), shared);
        QCOMPARE(first.find_region(std::nullopt), shared);
        QVERIFY(!second.find_region(libquorvel::RegionID(9)));
        QCOMPARE(first.find_region(libquorvel::RegionID(3)), first.regions().front());
    }

    void unknownRegionDatacenter() {
        auto spec = definition();
        spec.regions = {region(1, {}, {10, 99, 11})};
        const App app(spec, apps_test::datacenter_table({10, 11}), std::nullopt, no_services());
        QCOMPARE(record_ids(app.regions().front()->datacenters), (QList<int>{10, 11}));
        QCOMPARE(log->texts(LogLevel::error), std::vector<std::string>{"[App] Datacenter not found: 99"});
    }

    void dynamicChoiceIpv6_data() {
        QTest::addColumn<bool>("with_registry");
        QTest::addColumn<int>("region_fs");
        QTest::addColumn<bool>("expected");
        QTest::newRow("a region's server carries IPv6") << true << 6 << true;
        QTest::newRow("no allowed server does") << true << 5 << false;
        QTest::newRow("the capable server is unknown") << true << 8 << false;
        QTest::newRow("no registry") << false << 6 << false;
    }
    void dynamicChoiceIpv6() {
        QFETCH(bool, with_registry);
        QFETCH(int, region_fs);
        QFETCH(bool, expected);
        auto spec = definition();
        spec.final_servers = fs_ids({1});
        spec.regions = {region(1, {region_fs}, {})};
        App::Services services;
        if (with_registry) {
            services.network_map = apps_test::network_map({{1}, {5}, {6, 4, true}});
        }
        const App app(spec, nullptr, std::nullopt, services);
        QCOMPARE(app.dynamic_choice_can_use_ipv6(), expected);
    }

    void pingable_data() {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<int>("port");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<uint>("address");
        QTest::addColumn<bool>("pingable");
        QTest::newRow("ICMP") << 1 << 0 << QByteArray() << 0x0100000Au << true;
        QTest::newRow("TCP with a port") << 2 << 443 << QByteArray() << 0x0100000Au << true;
        QTest::newRow("TCP without a port") << 2 << 0 << QByteArray() << 0x0100000Au << false;
        QTest::newRow("UDP with port and payload") << 3 << 27015 << QByteArray("ping") << 0x0100000Au << true;
        QTest::newRow("UDP without a port") << 3 << 0 << QByteArray("ping") << 0x0100000Au << false;
        QTest::newRow("UDP without a payload") << 3 << 27015 << QByteArray() << 0x0100000Au << false;
        QTest::newRow("address 0") << 1 << 0 << QByteArray() << 0u << false;
        QTest::newRow("no protocol") << 0 << 443 << QByteArray("ping") << 0x0100000Au << false;
        QTest::newRow("unknown protocol") << 4 << 443 << QByteArray("ping") << 0x0100000Au << false;
    }
    void pingable() {
        QFETCH(int, protocol);
        QFETCH(int, port);
        QFETCH(QByteArray, payload);
        QFETCH(uint, address);
        QFETCH(bool, pingable);
        const auto record =
            apps_test::datacenter(1, protocol, static_cast<std::uint16_t>(port),
                                  std::vector<std::uint8_t>(payload.begin(), payload.end()), address);
        QCOMPARE(quorvel::is_pingable(*record), pingable);
    }

    // The game's own datacenter 10 is pingable in every row; 20 pings over TCP without a port.
    void customRegions_data() {
        QTest::addColumn<QList<QList<int>>>("custom_regions");
        QTest::addColumn<bool>("library_allows");
        QTest::addColumn<QList<int>>("kept");
        QTest::addColumn<bool>("game_ping");
        QTest::newRow("none: the game's datacenters decide")
            << QList<QList<int>>{} << true << QList<int>{} << true;
        QTest::newRow("none, the service forbids it")
            << QList<QList<int>>{} << false << QList<int>{} << false;
        QTest::newRow("only one, unpingable") << QList<QList<int>>{{20}} << true << QList<int>{} << false;
        QTest::newRow("one pingable, one not")
            << QList<QList<int>>{{20}, {20, 21}} << true << QList<int>{2} << true;
        QTest::newRow("unknown datacenter beside a pingable one")
            << QList<QList<int>>{{99, 21}} << true << QList<int>{1} << true;
    }
    void customRegions() {
        QFETCH(QList<QList<int>>, custom_regions);
        QFETCH(bool, library_allows);
        QFETCH(QList<int>, kept);
        QFETCH(bool, game_ping);
        auto table = std::make_shared<quorvel::Datacenters>();
        table->emplace(libquorvel::DatacenterID(20), apps_test::datacenter(20, 2, 0));
        table->emplace(libquorvel::DatacenterID(21), apps_test::datacenter(21, 3, 9000, {1}));
        auto spec = definition();
        spec.library_app = apps_test::library_app(*delivered, true, true, true, library_allows);
        spec.datacenters = {apps_test::datacenter(10)};
        std::uint32_t next_id = 1;
        for (const auto& datacenters : custom_regions) {
            quorvel::CustomRegion custom;
            custom.id = libquorvel::RegionID(next_id++);
            custom.name = QStringLiteral("Custom %1").arg(custom.id.value);
            for (const int id : datacenters) {
                custom.datacenter_ids.emplace_back(id);
            }
            spec.custom_regions.push_back(custom);
        }
        const App app(spec, table, std::nullopt, no_services());
        QCOMPARE(region_ids(app.custom_regions()), kept);
        QCOMPARE(app.has_game_ping(), game_ping);
        // Custom-region datacenters are not the game's own.
        QCOMPARE(record_ids(app.game_datacenters()), QList<int>{10});
        const bool unknown = QByteArray(QTest::currentDataTag()).startsWith("unknown");
        QCOMPARE(log->texts(LogLevel::error),
                 unknown ? std::vector<std::string>{"[App #42] Datacenter #99 not found"}
                         : std::vector<std::string>{});
    }

    void withoutRules() {
        const App app(definition(42), nullptr, std::nullopt, no_services());
        QCOMPARE(app.tcp_routes_for_tcp_connection(), 0);
        QCOMPARE(app.udp_routes_for_tcp_connection(), 0);
        QCOMPARE(app.tcp_routes_for_udp_connection(), 0);
        QCOMPARE(app.udp_routes_for_udp_connection(), 0);
        QVERIFY(!app.has_log_connection_rules());
        QVERIFY(!app.launcher_supported());
        QVERIFY(!app.rules());
        QVERIFY(app.executable_patterns().empty());
        QVERIFY(!app.default_rule_settings());
        QVERIFY(!app.is_enabled());
        QVERIFY(!app.prefer_local_bridges() && !app.prefer_ipv6_routes() && !app.overlay_enabled());
        QVERIFY(!app.semi_auto_fs() && !app.group_regions_by_continent());

        QCOMPARE(app.community_server_id(), std::make_pair(42u, false));
        QCOMPARE(app.fs_choice()->method(), App::RouteSelectionMethod::none);
        QVERIFY(!app.static_fs_id());
        QVERIFY(!app.is_dynamic_fs_selected());
        QCOMPARE(app.dynamic_fs_continent(), 0);
        // Absent, not 0: a fresh app has never had a choice.
        QVERIFY(!app.dynamic_fs_region_id());
    }

    void takesTheRulesOver() {
        auto server = std::make_shared<quorvel::DomainNameServer>(quorvel::DomainNameServer::Services{
            [](const std::string&) { return std::optional<boost::asio::ip::address_v4>(); }, nullptr, [] {}});
        AppRules rules = default_statement(std::nullopt);
        rules.rules->push_back(std::make_shared<quorvel::ProxyRule>());
        rules.file_patterns = {u"c:\\games\\*.exe", u"launcher.exe"};
        rules.domain_names = {"*.cdn.example", "bad*.example"};
        rules.has_log_conn = true;
        rules.launcher_supported = true;
        rules.launcher_default = true;
        rules.dns_redirections = {{"login.example", 0x0100000A}};
        const auto compiled = rules.rules;

        const App app(definition(42), nullptr, std::move(rules), {nullptr, server});
        QCOMPARE(app.rules(), compiled);
        QCOMPARE(app.executable_patterns(), (std::set<std::u16string>{u"c:\\games\\*.exe", u"launcher.exe"}));
        QVERIFY(app.has_log_connection_rules());
        QVERIFY(app.launcher_supported());
        QCOMPARE(app.dns_redirections().size(), 1u);
        QCOMPARE(app.dns_redirections().front().domain, std::string("login.example"));
        // The name server's own sets, so that what it sniffs reaches the rules.
        QVERIFY(app.find_domain_record("*.cdn.example"));
        QCOMPARE(app.find_domain_record("*.cdn.example"), server->add_domain_template("*.cdn.example"));
        QVERIFY(!app.find_domain_record("bad*.example"));
        QVERIFY(!app.find_domain_record("other.example"));
        const auto errors = log->texts(LogLevel::error);
        QVERIFY(std::count(errors.begin(), errors.end(), "[App #42] Async sniff error for bad*.example") ==
                1);
    }

    void domainNamesWithoutNameServer() {
        AppRules rules = default_statement(std::nullopt);
        rules.domain_names = {"game.example"};
        const App app(definition(42), nullptr, std::move(rules), no_services());
        QVERIFY(!app.find_domain_record("game.example"));
        QCOMPARE(log->texts(LogLevel::error),
                 std::vector<std::string>{"[App #42] Async sniff error for game.example"});
    }

    void semiAutomaticFs_data() {
        QTest::addColumn<bool>("with_regions");
        QTest::addColumn<std::optional<bool>>("semi_auto_fs");
        QTest::addColumn<bool>("grouped");
        QTest::addColumn<bool>("semi_automatic");
        QTest::newRow("regions, false") << true << std::optional(false) << true << false;
        QTest::newRow("regions, true") << true << std::optional(true) << true << false;
        QTest::newRow("regions, not given") << true << std::optional<bool>() << false << false;
        QTest::newRow("no regions, false") << false << std::optional(false) << false << false;
        QTest::newRow("no regions, true") << false << std::optional(true) << false << true;
    }
    void semiAutomaticFs() {
        QFETCH(bool, with_regions);
        QFETCH(std::optional<bool>, semi_auto_fs);
        QFETCH(bool, grouped);
        QFETCH(bool, semi_automatic);
        auto spec = definition();
        if (with_regions) {
            spec.regions = {region(1, {}, {})};
        }
        const App app(spec, nullptr, default_statement(std::nullopt, semi_auto_fs), no_services());
        QCOMPARE(app.group_regions_by_continent(), grouped);
        QCOMPARE(app.semi_auto_fs(), semi_automatic);
    }

    void defaultRoutes_data() {
        QTest::addColumn<RuleSettings>("settings");
        QTest::addColumn<QList<int>>("routes");
        RuleSettings routes_then_bridges;
        routes_then_bridges.set = RuleSettings::tcp_connection_routes_set | RuleSettings::udp_bridges_set;
        routes_then_bridges.tcp_routes_for_tcp_connection = 2;
        routes_then_bridges.udp_routes_for_tcp_connection = 1;
        routes_then_bridges.udp_bridges = 3;
        // 2+3 is more than a TCP connection may take: TCP connections keep their counts.
        QTest::newRow("TCP routes, then UDP bridges") << routes_then_bridges << QList<int>{0, 0, 0, 3};
        RuleSettings tcp_bridges;
        tcp_bridges.set = RuleSettings::tcp_bridges_set;
        tcp_bridges.tcp_bridges = 2;
        QTest::newRow("TCP bridges only") << tcp_bridges << QList<int>{2, 0, 2, 0};
        RuleSettings both;
        both.set = RuleSettings::tcp_bridges_set | RuleSettings::udp_bridges_set |
                   RuleSettings::udp_connection_routes_set;
        both.tcp_bridges = 4;
        both.udp_bridges = 4;
        both.tcp_routes_for_udp_connection = 1;
        both.udp_routes_for_udp_connection = 2;
        QTest::newRow("UDP routes win over the UDP bridges") << both << QList<int>{4, 0, 1, 2};
        QTest::newRow("nothing given") << RuleSettings{} << QList<int>{0, 0, 0, 0};
    }
    void defaultRoutes() {
        QFETCH(RuleSettings, settings);
        QFETCH(QList<int>, routes);
        const App app(definition(), nullptr, default_statement(settings), no_services());
        QCOMPARE((QList<int>{app.tcp_routes_for_tcp_connection(), app.udp_routes_for_tcp_connection(),
                             app.tcp_routes_for_udp_connection(), app.udp_routes_for_udp_connection()}),
                 routes);
        QVERIFY(app.default_rule_settings());
        QCOMPARE(app.default_rule_settings()->set, settings.set);
    }

    void continentIndex_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("index");
        const int codes[] = {1, 2, 4, 8, 16, 32};
        for (int i = 0; i < 6; ++i) {
            QTest::addRow("%d", codes[i]) << codes[i] << i;
        }
        for (const int bad : {0, 3, 64, 128, 255}) {
            QTest::addRow("%d", bad) << bad << -1;
        }
    }
    void continentIndex() {
        QFETCH(int, code);
        QFETCH(int, index);
        const auto continent = static_cast<libquorvel::Continents>(code);
        if (index < 0) {
            QCOMPARE(client_test::thrown_text([&] { (void)quorvel::continent_index(continent); }),
                     std::string("Unknown continent code."));
        } else {
            QCOMPARE(quorvel::continent_index(continent), static_cast<std::size_t>(index));
        }
    }

    void unknownFsContinent() {
        const auto registry = apps_test::network_map({{3, 8}, {4, 64}});
        libquorvel::ContinentFlags continents{};
        quorvel::add_fs_continent(continents, *registry->find_fs(libquorvel::FinalServerID(3)),
                                  libquorvel::AppID(42));
        quorvel::add_fs_continent(continents, *registry->find_fs(libquorvel::FinalServerID(4)),
                                  libquorvel::AppID(42));
        QCOMPARE(continents, (libquorvel::ContinentFlags{false, false, false, true, false, false}));
        QCOMPARE(log->texts(LogLevel::warning),
                 std::vector<std::string>{
                     "[App #42] FS #4 (FS 4) has the unknown continent code 64: it counts for no continent"});
    }

    void metaObject() {
        quorvel::register_app_metatypes();
        for (const char* name :
             {"libquorvel::FinalServerID", "libquorvel::CommunityServerID", "App::RouteSelectionMethod",
              "std::chrono::time_point<std::chrono::steady_clock,std::chrono::duration<"
              "qlonglong,std::ratio<1,1000000000>>>"}) {
            QVERIFY2(QMetaType::fromName(name).isValid(), name);
        }
        App app(definition(), nullptr, std::nullopt, no_services());
        QVERIFY(app.qt_metacast("UdpPacketFilter") == static_cast<quorvel::UdpPacketFilter*>(&app));
        // The apps registry and the views connect by these positions.
        const QMetaObject* meta = app.metaObject();
        QStringList signal_names;
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            if (meta->method(i).methodType() == QMetaMethod::Signal) {
                signal_names << QString::fromLatin1(meta->method(i).name());
            }
        }
        QCOMPARE(signal_names, (QStringList{"enabled",
                                            "disabled",
                                            "tcp_routes_for_tcp_connection_changed",
                                            "udp_routes_for_tcp_connection_changed",
                                            "tcp_routes_for_udp_connection_changed",
                                            "udp_routes_for_udp_connection_changed",
                                            "icmp_bridges_number_changed",
                                            "proxify_launcher_changed",
                                            "prefer_local_bridges_changed",
                                            "prefer_ipv6_routes_changed",
                                            "switched_to_static_fs",
                                            "switched_to_dynamic_fs_continent",
                                            "switched_to_dynamic_fs_region",
                                            "changed_community_server",
                                            "route_selection_method_changed",
                                            "reset_done",
                                            "enable_overlay_changed",
                                            "new_property_from_disk_created",
                                            "session_started",
                                            "session_stopped"}));
        QVERIFY(!app.should_drop_connection(boost::asio::ip::make_address("192.0.2.1"), 17));
        std::array<std::uint8_t, 4> payload{};
        QVERIFY(!app.on_outbound_packet(quorvel::ProxyConn{}, payload));
        QVERIFY(!app.on_inbound_packet(quorvel::ProxyConn{}, payload));
    }
};

QTEST_GUILESS_MAIN(AppTest)
#include "tst_app.moc"
