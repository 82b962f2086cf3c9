#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "client/storage/community_server.h"
#include "tests/client/app/test_support.h"
#include "tests/client/proxy/capture_engine_support.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

using capture_test::AppSpec;
using capture_test::connection;
using capture_test::make_app;
using capture_test::port_rule;
using capture_test::rule;
using client_test::CapturedLog;
using quorvel::App;
using quorvel::LogLevel;
using quorvel::PortRangeSpec;
using quorvel::ProxyRule;
using quorvel::WinpkFilterThread;
using Type = ProxyRule::Type;

namespace {

constexpr std::uint8_t tcp = 6;
constexpr std::uint8_t udp = 17;

// An app whose drop check refuses UDP to one address, as a pinned-server game does.
class DroppingApp : public App {
public:
    using App::App;
    bool should_drop_connection(const boost::asio::ip::address& remote,
                                std::uint8_t protocol) const override {
        return protocol == udp && remote == boost::asio::ip::make_address("45.10.20.99");
    }
};

std::shared_ptr<quorvel::Datacenter> datacenter(std::uint32_t low, std::uint32_t high,
                                                std::vector<QUORVEL_IP_RANGE> ranges) {
    auto record = std::make_shared<quorvel::Datacenter>();
    record->first_address = low;
    record->last_address = high;
    record->ranges = std::move(ranges);
    return record;
}

std::shared_ptr<const libquorvel::IpGroup> ip_group(std::uint32_t mask, std::uint32_t subnet) {
    auto group = std::make_shared<libquorvel::IpGroup>();
    std::vector<QUORVEL_IP_RANGE> ranges{{mask, subnet}};
    group->subnets = libquorvel::SubnetSet(ranges);
    return group;
}

constexpr std::uint32_t ip_45_10_20_0 = 0x2D0A1400;

} // namespace

Q_DECLARE_METATYPE(Type)

// A small world of apps and rules; each row names the rule (or "-" for the outputs left alone)
// and the app it expects.
class ConnectionVerdictTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        log = CapturedLog::install();
        auto add_rule = [this](const char* name, std::shared_ptr<ProxyRule> record) {
            rules[name] = record;
            return record;
        };
        const auto dc45 = datacenter(ip_45_10_20_0, ip_45_10_20_0 + 255, {{0xFFFFFF00, ip_45_10_20_0}});
        const auto dc99 = datacenter(0x63000000, 0x63FFFFFF, {{0xFF000000, 0x63000000}});

        auto ports_with_exception = add_rule("ports", port_rule(Type::proxify, {{27000, 27100, {27050}}}));
        auto ports_two_ranges =
            add_rule("ports2", port_rule(Type::drop, {{28000, 28100, {28050}}, {28040, 28060, {}}}));
        auto group_rule = add_rule("group", port_rule(Type::pass, {{6000, 6000, {}}}));
        group_rule->ip_groups = {ip_group(0xFFFFFF00, ip_45_10_20_0)};
        group_rule->datacenters = {dc99};
        auto all_groups = add_rule("allgroups", port_rule(Type::drop, {{6100, 6100, {}}}));
        all_groups->flags |= ProxyRule::flag_all_ip_groups;
        auto dc_rule = add_rule("dc", port_rule(Type::proxify, {{7000, 7000, {}}}));
        dc_rule->datacenters = {dc45};
        auto dc_ipv4_only = add_rule("dc4", port_rule(Type::proxify, {{7100, 7100, {}}}));
        dc_ipv4_only->datacenters = {dc45};
        dc_ipv4_only->flags = ProxyRule::flag_ipv4;
        auto host_dc = add_rule("hostdc", port_rule(Type::drop, {{7200, 7200, {}}}));
        host_dc->datacenters = {datacenter(0, 0xFFFFFFFF, {{0xFFFFFFFF, ip_45_10_20_0 + 7}})};
        auto log_conn = add_rule("logconn", port_rule(Type::log_connection, {{5000, 5000, {}}}));
        auto after_log = add_rule("afterlog", port_rule(Type::proxify, {{5000, 5000, {}}}));
        auto second_app = add_rule("second", port_rule(Type::proxify, {{5000, 5000, {}}}));
        auto prefix_rule = add_rule("prefix", port_rule(Type::pass, {{8000, 8000, {}}}));
        prefix_rule->remote_ips = std::make_unique<quorvel::IpPrefixSet>();
        prefix_rule->remote_ips->add("45.10.0.0/16");
        auto local_rule = add_rule("local", port_rule(Type::drop, {{9100, 9100, {}}}));
        local_rule->local_ports =
            std::make_unique<quorvel::PortRanges>(std::vector<PortRangeSpec>{{40000, 40100, {40050}}});
        auto tcp_only = add_rule("tcp", port_rule(Type::drop, {{9000, 9000, {}}}));
        tcp_only->flags |= ProxyRule::flag_transport;
        tcp_only->transport = tcp;

        game = make_app(
            {.id = 1,
             .executables = {u"game.exe"},
             .rules = {log_conn, after_log, ports_with_exception, ports_two_ranges, group_rule, all_groups,
                       dc_rule, dc_ipv4_only, host_dc, prefix_rule, local_rule, tcp_only}});
        game_twin = make_app({.id = 2, .executables = {u"game.exe"}, .rules = {second_app}, .static_fs = {}});
        catch_all = make_app(
            {.id = 3, .executables = {u"catchall.exe"}, .rules = {add_rule("all", rule(Type::proxify))}});
        switched_off = make_app(
            {.id = 4, .executables = {u"off.exe"}, .rules = {rule(Type::proxify)}, .enabled = false});
        dropper = make_app<DroppingApp>({.id = 5,
                                         .executables = {u"dropper.exe"},
                                         .rules = {add_rule("dropperall", rule(Type::proxify))}});
        exact_off = make_app(
            {.id = 6, .executables = {u"launcher.exe"}, .rules = {rule(Type::drop)}, .enabled = false});
        pattern = make_app(
            {.id = 7, .executables = {u"la*.exe"}, .rules = {add_rule("pattern", rule(Type::proxify))}});
        exact_on =
            make_app({.id = 8, .executables = {u"lab.exe"}, .rules = {port_rule(Type::drop, {{1, 1, {}}})}});
        nameless =
            make_app({.id = 9, .executables = {u""}, .rules = {add_rule("nameless", rule(Type::drop))}});

        // Names the game looked up: the name server keeps what their answers said.
        auto domain_rule = add_rule("domain", port_rule(Type::proxify, {{443, 443, {}}}));
        domain_rule->domain_names = std::make_unique<std::vector<std::string>>(1, "play.example.net");
        name_server = std::make_shared<quorvel::DomainNameServer>();
        named = make_app({.id = 10,
                          .executables = {u"named.exe"},
                          .rules = {domain_rule},
                          .domain_names = {"play.example.net"},
                          .name_server = name_server});
        named->find_domain_record("play.example.net")->add(boost::asio::ip::make_address("45.10.30.5"));

        // While its community server is selected, the server's rules decide instead of the app's.
        hosted = make_app({.id = 11,
                           .executables = {u"hosted.exe"},
                           .rules = {add_rule("hostedown", port_rule(Type::drop, {{3000, 3100, {}}}))}});
        auto community = std::make_shared<quorvel::CommunityServer>();
        community->id = libquorvel::CommunityServerID(5);
        community->final_servers = {libquorvel::FinalServerID(7)};
        community->rules = std::make_shared<quorvel::ProxyRules>(
            1, add_rule("community", port_rule(Type::proxify, {{3000, 3000, {}}})));
        hosted->add_community_server(community, quorvel::AppRules{}, nullptr);
        QVERIFY(hosted->set_community_server(community->id));

        auto env = capture_test::environment(
            {game.get(), game_twin.get(), catch_all.get(), switched_off.get(), dropper.get(), exact_off.get(),
             pattern.get(), exact_on.get(), nameless.get(), named.get(), hosted.get()});
        auto groups = std::make_shared<quorvel::IpGroups>();
        groups->emplace(libquorvel::IpGroupID(1), ip_group(0xFFFF0000, 0x2D0B0000));
        env.ip_groups = groups;
        engine =
            std::make_shared<WinpkFilterThread>(WinpkFilterThread::mode_flow_filter, nullptr, std::move(env));
        apps = {{"game", game.get()},       {"twin", game_twin.get()},  {"catchall", catch_all.get()},
                {"dropper", dropper.get()}, {"pattern", pattern.get()}, {"nameless", nameless.get()},
                {"named", named.get()},     {"hosted", hosted.get()}};
    }

    void init() { log->clear(); }

    void decides_table_data() {
        QTest::addColumn<QString>("executable");
        QTest::addColumn<int>("protocol");
        QTest::addColumn<QString>("remote");
        QTest::addColumn<int>("port");
        QTest::addColumn<Type>("verdict");
        QTest::addColumn<bool>("special");
        QTest::addColumn<QString>("app");
        QTest::addColumn<QString>("rule");

        QTest::newRow("special destination beats a catch-all rule")
            << "catchall.exe" << int(tcp) << "10.0.0.1" << 80 << Type::pass << true << "-"
            << "-";
        QTest::newRow("192.168 is special by default")
            << "catchall.exe" << int(tcp) << "192.168.1.10" << 80 << Type::pass << true << "-"
            << "-";
        QTest::newRow("ordinary destination, catch-all")
            << "catchall.exe" << int(tcp) << "45.10.20.30" << 80 << Type::proxify << false << "catchall"
            << "all";
        QTest::newRow("app switched off")
            << "off.exe" << int(tcp) << "45.10.20.30" << 80 << Type::pass << false << "-"
            << "-";
        QTest::newRow("unknown process")
            << "other.exe" << int(tcp) << "45.10.20.30" << 80 << Type::pass << false << "-"
            << "-";
        QTest::newRow("log_conn first: the next app decides")
            << "game.exe" << int(udp) << "45.10.20.30" << 5000 << Type::proxify << false << "twin"
            << "second";
        QTest::newRow("drop check before rules")
            << "dropper.exe" << int(udp) << "45.10.20.99" << 80 << Type::drop << false << "-"
            << "-";
        QTest::newRow("drop check only for its protocol")
            << "dropper.exe" << int(tcp) << "45.10.20.99" << 80 << Type::proxify << false << "dropper"
            << "dropperall";
        QTest::newRow("port range start")
            << "game.exe" << int(udp) << "45.10.20.30" << 27000 << Type::proxify << false << "game"
            << "ports";
        QTest::newRow("port range end")
            << "game.exe" << int(udp) << "45.10.20.30" << 27100 << Type::proxify << false << "game"
            << "ports";
        QTest::newRow("port exception")
            << "game.exe" << int(udp) << "45.10.20.30" << 27050 << Type::pass << false << "-"
            << "-";
        QTest::newRow("past the range")
            << "game.exe" << int(udp) << "45.10.20.30" << 27101 << Type::pass << false << "-"
            << "-";
        QTest::newRow("exception admitted by a later range")
            << "game.exe" << int(udp) << "45.10.20.30" << 28050 << Type::drop << false << "game"
            << "ports2";
        QTest::newRow("ip_group owns")
            << "game.exe" << int(tcp) << "45.10.20.30" << 6000 << Type::pass << false << "game"
            << "group";
        QTest::newRow("ip_group never consults remote_dc")
            << "game.exe" << int(tcp) << "99.1.1.1" << 6000 << Type::pass << false << "-"
            << "-";
        QTest::newRow("all ip groups: the application's groups")
            << "game.exe" << int(tcp) << "45.11.3.4" << 6100 << Type::drop << false << "game"
            << "allgroups";
        QTest::newRow("all ip groups: not the rule's own")
            << "game.exe" << int(tcp) << "45.10.20.30" << 6100 << Type::pass << false << "-"
            << "-";
        QTest::newRow("datacenter contains")
            << "game.exe" << int(tcp) << "45.10.20.30" << 7000 << Type::proxify << false << "game"
            << "dc";
        QTest::newRow("datacenter does not contain")
            << "game.exe" << int(tcp) << "45.10.21.30" << 7000 << Type::pass << false << "-"
            << "-";
        QTest::newRow("mapped IPv4 tested as IPv4 in datacenters")
            << "game.exe" << int(tcp) << "::ffff:45.10.20.30" << 7000 << Type::proxify << false << "game"
            << "dc";
        QTest::newRow("mapped IPv4 against the IPv6 flag")
            << "game.exe" << int(tcp) << "::ffff:45.10.20.30" << 7100 << Type::pass << false << "-"
            << "-";
        QTest::newRow("IPv4-only rule, IPv4")
            << "game.exe" << int(tcp) << "45.10.20.30" << 7100 << Type::proxify << false << "game"
            << "dc4";
        QTest::newRow("remote_dc matches every IPv6, FS without IPv6")
            << "game.exe" << int(tcp) << "2a00:5::1" << 7000 << Type::pass << false << "game"
            << "dc";
        QTest::newRow("all-ones mask: the one address")
            << "game.exe" << int(tcp) << "45.10.20.7" << 7200 << Type::drop << false << "game"
            << "hostdc";
        QTest::newRow("all-ones mask: another address")
            << "game.exe" << int(tcp) << "45.10.20.8" << 7200 << Type::pass << false << "-"
            << "-";
        QTest::newRow("prefix of mapped IPv4")
            << "game.exe" << int(tcp) << "::ffff:45.10.1.1" << 8000 << Type::pass << false << "game"
            << "prefix";
        QTest::newRow("outside the prefix")
            << "game.exe" << int(tcp) << "46.10.1.1" << 8000 << Type::pass << false << "-"
            << "-";
        QTest::newRow("transport matches")
            << "game.exe" << int(tcp) << "45.10.1.1" << 9000 << Type::drop << false << "game"
            << "tcp";
        QTest::newRow("transport differs")
            << "game.exe" << int(udp) << "45.10.1.1" << 9000 << Type::pass << false << "-"
            << "-";
        QTest::newRow("exact name switched off: patterns")
            << "launcher.exe" << int(tcp) << "45.10.1.1" << 80 << Type::proxify << false << "pattern"
            << "pattern";
        QTest::newRow("exact name switched on beats patterns")
            << "lab.exe" << int(tcp) << "45.10.1.1" << 80 << Type::pass << false << "-"
            << "-";
        QTest::newRow("address the name resolved to")
            << "named.exe" << int(tcp) << "45.10.30.5" << 443 << Type::proxify << false << "named"
            << "domain";
        QTest::newRow("address the name did not resolve to")
            << "named.exe" << int(tcp) << "45.10.30.6" << 443 << Type::pass << false << "-"
            << "-";
        QTest::newRow("selected community server's rules")
            << "hosted.exe" << int(udp) << "45.10.1.1" << 3000 << Type::proxify << false << "hosted"
            << "community";
        QTest::newRow("the app's own rules give way to the server's")
            << "hosted.exe" << int(udp) << "45.10.1.1" << 3001 << Type::pass << false << "-"
            << "-";
        QTest::newRow("the empty name")
            << "" << int(tcp) << "45.10.1.1" << 80 << Type::drop << false << "nameless"
            << "nameless";
    }

    void decides_table() {
        QFETCH(QString, executable);
        QFETCH(int, protocol);
        QFETCH(QString, remote);
        QFETCH(int, port);
        QFETCH(Type, verdict);
        QFETCH(bool, special);
        QFETCH(QString, app);
        QFETCH(QString, rule);

        App* sentinel_app = switched_off.get();
        const auto sentinel_rule = std::make_shared<ProxyRule>();
        App* out_app = sentinel_app;
        auto out_rule = sentinel_rule;
        bool out_special = !special;
        const quorvel::ProxyConnOwner owner(77, executable.toStdU16String());
        const auto conn = connection(static_cast<std::uint8_t>(protocol), remote.toStdString(),
                                     static_cast<std::uint16_t>(port));

        QCOMPARE(engine->decide(conn, owner, out_app, out_rule, out_special), verdict);
        QCOMPARE(out_special, special);
        QCOMPARE(out_app, app == "-" ? sentinel_app : apps.at(app.toStdString()));
        QCOMPARE(out_rule, rule == "-" ? sentinel_rule : rules.at(rule.toStdString()));
    }

    void localPortCondition_data() {
        QTest::addColumn<int>("local");
        QTest::addColumn<Type>("verdict");
        QTest::newRow("range start") << 40000 << Type::drop;
        QTest::newRow("range end") << 40100 << Type::drop;
        QTest::newRow("exception") << 40050 << Type::pass;
        QTest::newRow("below") << 39999 << Type::pass;
        QTest::newRow("above") << 40101 << Type::pass;
    }

    void localPortCondition() {
        QFETCH(int, local);
        QFETCH(Type, verdict);
        App* out_app = nullptr;
        std::shared_ptr<ProxyRule> out_rule;
        bool special = true;
        const quorvel::ProxyConnOwner owner(77, u"game.exe");
        const auto conn = connection(tcp, "45.10.1.1", 9100, static_cast<std::uint16_t>(local));
        QCOMPARE(engine->decide(conn, owner, out_app, out_rule, special), verdict);
        QCOMPARE(out_rule, verdict == Type::drop ? rules.at("local") : nullptr);
    }

    void ipv6ProxifyRefusedIsLogged() {
        App* out_app = nullptr;
        std::shared_ptr<ProxyRule> out_rule;
        bool special = true;
        const quorvel::ProxyConnOwner owner(77, u"game.exe");
        QCOMPARE(engine->decide(connection(tcp, "2a00:5::1", 7000), owner, out_app, out_rule, special),
                 Type::pass);
        const auto warnings = log->texts(LogLevel::warning);
        QCOMPARE(warnings.size(), std::size_t(1));
        QVERIFY(warnings[0].starts_with("[Proxy] Connection [TCP] "));
        QVERIFY(
            warnings[0].ends_with(" of game.exe (pid 77) won't be proxified because FS cannot proxify IPv6"));
    }

    void dropIsLogged() {
        App* out_app = nullptr;
        std::shared_ptr<ProxyRule> out_rule;
        bool special = true;
        const quorvel::ProxyConnOwner owner(31, u"dropper.exe");
        QCOMPARE(engine->decide(connection(udp, "45.10.20.99", 1), owner, out_app, out_rule, special),
                 Type::drop);
        const auto debug = log->texts(LogLevel::debug);
        QVERIFY(std::find(debug.begin(), debug.end(),
                          "[Proxy] Dropped outbound connection of \"dropper.exe\" (PID: 31)") != debug.end());
    }

    void ipv6Capability_data() {
        QTest::addColumn<int>("fs");
        QTest::addColumn<bool>("capable");
        QTest::newRow("static FS in the IPv6 set") << 8 << true;
        QTest::newRow("static FS outside it") << 7 << false;
    }

    void ipv6Capability() {
        QFETCH(int, fs);
        QFETCH(bool, capable);
        auto app = make_app({.id = 20, .executables = {u"x.exe"}, .static_fs = fs});
        QCOMPARE(engine->can_proxify_ipv6(*app), capable);
    }

    void ipv6CapabilityWithoutStaticFs() {
        auto dynamic = make_app({.id = 21, .executables = {u"x.exe"}, .static_fs = {}});
        // Without a network map no allowed final server is known to carry IPv6.
        QCOMPARE(engine->can_proxify_ipv6(*dynamic), false);
        auto unset = make_app({.id = 22, .executables = {u"x.exe"}, .enabled = false, .static_fs = {}});
        unset->clear_route_selection();
        QCOMPARE(engine->can_proxify_ipv6(*unset), true);
    }

private:
    std::shared_ptr<CapturedLog> log;
    std::map<std::string, std::shared_ptr<ProxyRule>> rules;
    std::map<std::string, App*> apps;
    std::shared_ptr<quorvel::DomainNameServer> name_server;
    std::unique_ptr<App> game, game_twin, catch_all, switched_off, exact_off, pattern, exact_on, nameless,
        named, hosted;
    std::unique_ptr<DroppingApp> dropper;
    std::shared_ptr<WinpkFilterThread> engine;
};

QTEST_GUILESS_MAIN(ConnectionVerdictTest)
#include "tst_connection_verdict.moc"
