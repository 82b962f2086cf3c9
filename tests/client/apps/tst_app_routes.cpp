/*
 * Tests how an App picks and counts its routes, how it is switched on and off, and which
 * preferences it keeps. Most tests build an App through one factory method that wires it to a
 * small fixed network map, a community server and hooks the test can observe. They then call
 * setters and compare three things: the getters, the signals collected since the last look, and
 * the error texts in the captured log. Signal checks depend on order, because a signal log records
 * from its construction on and hands out arguments after a take(). The captured log and the DNS
 * flush counter are shared by all tests and are reset before each one.
 */
#include <QSignalSpy>
#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "app_support.h"
#include "client/apps/app.h"
#include "client/login/network_map_controller.h"
#include "client/services/remote_config.h"
#include "client/storage/community_server.h"
#include "tests/client/app/test_support.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

using apps_test::definition;
using apps_test::fs_ids;
using quorvel::App;
using quorvel::AppDefinition;
using quorvel::AppRules;
using quorvel::LogLevel;
using quorvel::RuleSettings;

using Step = std::function<void(App&)>;
using Flags = libquorvel::ContinentFlags;

// Lets a Step travel through the QVariant machinery behind QTest::addColumn and QFETCH. The macro
// specialises a Qt template, so it has to stand outside the anonymous namespace below.
Q_DECLARE_METATYPE(Step)

namespace {

// The number also appears as "#42" in the expected log texts, so changing it here means changing
// those strings too.
constexpr std::uint32_t app_id = 42;

// Every signal the app emitted, by name, with the arguments of its last emission.
class SignalLog {
public:
    // Starting at methodOffset() leaves out the signals inherited from QObject, such as destroyed.
    // Recording begins here, so whatever the app emitted earlier, in make_app or in a preparation
    // step, does not show up. When two methods share a name, emplace keeps the spy of the first.
    explicit SignalLog(App& app) {
        const QMetaObject* meta = app.metaObject();
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() == QMetaMethod::Signal) {
                spies.emplace(QString::fromLatin1(method.name()), std::make_unique<QSignalSpy>(&app, method));
            }
        }
    }

    // Names of the signals emitted since the last call, each with its count when above one.
    QStringList take() {
        // The map is ordered by name, so the result is sorted by name and says nothing about the
        // order of emission. Expected lists have to be written in that order, for example
        // "changed_community_server" before "route_selection_method_changed".
        QStringList names;
        for (auto& [name, spy] : spies) {
            if (spy->count() == 1) {
                names << name;
            } else if (spy->count() > 1) {
                // A signal sent twice becomes "enabled x2", which fails a comparison with plain
                // "enabled", so doubled emissions are caught without a separate count.
                names << QStringLiteral("%1 x%2").arg(name).arg(spy->count());
            }
            // The arguments must be copied before clear() drops them. A signal that was silent
            // since the last call gets an empty list, so a further take() also wipes the arguments
            // of the one before.
            last_arguments[name] = spy->isEmpty() ? QList<QVariant>{} : spy->last();
            spy->clear();
        }
        return names;
    }

    // Needs a take() first: at() throws for a name that was not recorded, while an index beyond
    // the stored arguments gives an invalid QVariant.
    QVariant argument(const QString& name, int index = 0) const {
        return last_arguments.at(name).value(index);
    }

private:
    // Filled once by the constructor. The spies sit behind unique_ptr because a QSignalSpy cannot
    // be copied.
    std::map<QString, std::unique_ptr<QSignalSpy>> spies;
    // Rewritten for each spied name by take(); empty until then.
    std::map<QString, QList<QVariant>> last_arguments;
};

// Builds rules whose rule list is empty, so the default settings are the one source of route
// counts. With std::nullopt there is no default statement and the counts of a new app stay at 0.
AppRules rules_with(std::optional<RuleSettings> settings, bool dns_redirection = false) {
    AppRules rules;
    rules.rules = std::make_shared<quorvel::ProxyRules>();
    if (settings) {
        rules.default_settings = std::make_unique<RuleSettings>(*settings);
    }
    // Launcher support is on so that the launcher tests can change the setting;
    // defaultProxifyLauncher covers the app without it.
    rules.launcher_supported = true;
    if (dns_redirection) {
        // One entry is enough to make enabling the app flush the DNS cache, which the enable test
        // counts.
        rules.dns_redirections.push_back({"login.game.example", 0x0100007F});
    }
    return rules;
}

// The bit in set marks the count as given. A bridge count applies to both kinds of connection: 2
// is expected to yield 2+0 for TCP and 2+0 for UDP connections.
RuleSettings tcp_bridges(std::uint8_t count) {
    RuleSettings settings;
    settings.set = RuleSettings::tcp_bridges_set;
    settings.tcp_bridges = count;
    return settings;
}

// Speaks for TCP connections alone, unlike a bridge count; the UDP-connection pair of a new app
// stays 0+0.
RuleSettings tcp_connection_routes(std::uint8_t tcp, std::uint8_t udp) {
    RuleSettings settings;
    settings.set = RuleSettings::tcp_connection_routes_set;
    settings.tcp_routes_for_tcp_connection = tcp;
    settings.udp_routes_for_tcp_connection = udp;
    return settings;
}

// Order of the four numbers in all expectations: the TCP and UDP routes of TCP connections, then
// the TCP and UDP routes of UDP connections. {2, 1, 0, 3} reads as 2+1 and 0+3.
QList<int> routes_of(const App& app) {
    return {app.tcp_routes_for_tcp_connection(), app.udp_routes_for_tcp_connection(),
            app.tcp_routes_for_udp_connection(), app.udp_routes_for_udp_connection()};
}

// Whatever is not listed stays false, so a comparison with the result also proves that no further
// continent is set.
Flags flags(std::initializer_list<std::size_t> set) {
    Flags result{};
    for (const auto index : set) {
        result[index] = true;
    }
    return result;
}

// Indexes in the flags.
constexpr std::size_t europe = 2;
// The setters and the network map take continents as bit masks, while the flags are indexed by bit
// position: mask 4 is 1 << 2 (Europe), 8 is 1 << 3 (Asia) and 32 is 1 << 5 (Oceania).
constexpr std::size_t asia = 3;
constexpr std::size_t oceania = 5;

} // namespace

// Qt Test runs each private slot as a test, and one with a matching _data slot once per row. The
// object lives through all of them, so state kept in its members carries over unless init() resets
// it.
class AppRoutesTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();
    // Final servers 12 (Europe) and 20 (Asia) are the app's; 30 (Oceania) a community server's.
    std::shared_ptr<const quorvel::NetworkMap> map =
        apps_test::network_map({{12, 4}, {20, 8}, {30, 32}, {40, 1}});
    // Raised by the flush hook of whichever app is enabled; apps made in the same test share it.
    int flushes = 0;

    // The flush hook just counts, so no test touches the system's DNS cache. It captures this,
    // which is fine as long as the apps are local to the test functions and die before the test
    // object. An empty login_redirected leaves the app without a remote configuration to ask.
    App::Services services(std::function<bool(libquorvel::AppID)> login_redirected = {}) {
        App::Services result{map, nullptr};
        result.flush_dns_cache = [this] { ++flushes; };
        result.login_redirected = std::move(login_redirected);
        return result;
    }

    // Region 3 served by final server 20, with community server 7 on final server 30.
    std::unique_ptr<App> make_app(bool with_regions, std::optional<AppRules> rules = rules_with(std::nullopt),
                                  std::function<bool(libquorvel::AppID)> login_redirected = {}) {
        // The default rules support the launcher and set no counts. Passing std::nullopt for rules
        // instead gives an app with no rules at all.
        AppDefinition spec = definition(app_id);
        // With regions, the app's own list holds 12 alone and 20 is reached through region 3.
        // Without them the branch below puts both into the app's list.
        spec.final_servers = fs_ids({12});
        if (with_regions) {
            AppDefinition::RegionDefinition region;
            region.id = libquorvel::RegionID(3);
            region.name = QStringLiteral("Region 3");
            region.continent = 8;
            region.final_servers = fs_ids({20});
            spec.regions = {region};
        } else {
            spec.final_servers = fs_ids({12, 20});
        }
        auto app =
            std::make_unique<App>(spec, nullptr, std::move(rules), services(std::move(login_redirected)));
        // Adding the server does not select it: the app still has no final server choice
        // afterwards and enable() refuses. It does widen the allowed final servers by 30, which is
        // why continentsToPing expects Oceania before the server is chosen.
        auto server = std::make_shared<quorvel::CommunityServer>();
        server->id = libquorvel::CommunityServerID(7);
        server->name = "Server 7";
        server->final_servers = fs_ids({30});
        app->add_community_server(server, AppRules{}, nullptr);
        return app;
    }

private slots:
    // Called by Qt Test before each test function and each data row, so a row cannot see errors or
    // flushes of the one before.
    void init() {
        log->clear();
        flushes = 0;
    }

    // The rows bracket the total of the two counts: 4+0 and 1+3 reach 4 and pass, 2+3 and 5+0
    // reach 5 and fail, and 0+0 is too few. One of the two may be 0, as in 0+3.
    void areRoutesValid_data() {
        QTest::addColumn<int>("tcp");
        QTest::addColumn<int>("udp");
        QTest::addColumn<bool>("valid");
        QTest::newRow("4+0") << 4 << 0 << true;
        QTest::newRow("1+3") << 1 << 3 << true;
        QTest::newRow("0+3") << 0 << 3 << true;
        QTest::newRow("0+0") << 0 << 0 << false;
        QTest::newRow("2+3") << 2 << 3 << false;
        QTest::newRow("5+0") << 5 << 0 << false;
        // As unsigned, -1 is the largest value, and adding 2 wraps around to 1. A check of the sum
        // alone would accept this pair, so each count has to be bounded as well.
        QTest::newRow("-1+2") << -1 << 2 << false;
    }
    void areRoutesValid() {
        QFETCH(int, tcp);
        QFETCH(int, udp);
        QFETCH(bool, valid);
        QCOMPARE(App::are_routes_valid(static_cast<unsigned>(tcp), static_cast<unsigned>(udp)), valid);
        // The setters refuse what is not valid and leave the counts as they were.
        auto app = make_app(false);
        // The two pairs differ, so that {1, 1, 2, 2} after a refusal also shows that neither
        // setter wrote to the other's counts.
        QVERIFY(app->set_routes_for_tcp_connections(1, 1));
        QVERIFY(app->set_routes_for_udp_connections(2, 2));
        SignalLog signals_(*app);
        QCOMPARE(app->set_routes_for_tcp_connections(tcp, udp), valid);
        QCOMPARE(app->set_routes_for_udp_connections(tcp, udp), valid);
        if (valid) {
            QCOMPARE(routes_of(*app), (QList<int>{tcp, udp, tcp, udp}));
        } else {
            QCOMPARE(routes_of(*app), (QList<int>{1, 1, 2, 2}));
            QVERIFY(signals_.take().isEmpty());
        }
    }

    // Each setter is run twice after the preparation: the first run emits the listed signals,
    // the second nothing.
    void settersSignalOnlyOnChange_data() {
        QTest::addColumn<Step>("prepare");
        QTest::addColumn<Step>("set");
        QTest::addColumn<QStringList>("emitted");
        const Step nothing = [](App&) {};
        // Going from 2+0 to 2+1 leaves the TCP count alone, so just the UDP signal is due. The
        // next row starts from 0+0 and changes both counts, hence two signals.
        QTest::newRow("TCP-connection routes 2+0 -> 2+1")
            << Step([](App& app) { app.set_routes_for_tcp_connections(2, 0); })
            << Step([](App& app) { QVERIFY(app.set_routes_for_tcp_connections(2, 1)); })
            << QStringList{"udp_routes_for_tcp_connection_changed"};
        QTest::newRow("UDP-connection routes")
            << nothing << Step([](App& app) { app.set_routes_for_udp_connections(1, 2); })
            << QStringList{"tcp_routes_for_udp_connection_changed", "udp_routes_for_udp_connection_changed"};
        QTest::newRow("prefer local bridges")
            << nothing << Step([](App& app) { app.set_prefer_local_bridges(true); })
            << QStringList{"prefer_local_bridges_changed"};
        QTest::newRow("prefer IPv6 routes")
            << nothing << Step([](App& app) { app.set_prefer_ipv6_routes(true); })
            << QStringList{"prefer_ipv6_routes_changed"};
        QTest::newRow("launcher") << nothing << Step([](App& app) { app.set_proxify_launcher(true); })
                                  << QStringList{"proxify_launcher_changed"};
        QTest::newRow("overlay") << nothing << Step([](App& app) { app.set_overlay_enabled(true); })
                                 << QStringList{"enable_overlay_changed"};
        // A new app has no selection method, so the first choice changes the method as well as the
        // server and both signals are due. The dynamic and region rows work the same way.
        QTest::newRow("static FS") << nothing << Step([](App& app) {
            // A failing QVERIFY returns from the lambda alone. The failure is still recorded for
            // the row, but the test function carries on.
            QVERIFY(app.set_static_fs(libquorvel::FinalServerID(12)));
        }) << QStringList{"route_selection_method_changed", "switched_to_static_fs"};
        QTest::newRow("dynamic continent")
            << nothing << Step([](App& app) { app.set_dynamic_fs_continent(4); })
            << QStringList{"route_selection_method_changed", "switched_to_dynamic_fs_continent"};
        QTest::newRow("region") << nothing << Step([](App& app) {
            QVERIFY(app.set_region(libquorvel::RegionID(3)));
        }) << QStringList{"route_selection_method_changed", "switched_to_dynamic_fs_region"};
        // Here the new server is announced by changed_community_server, and no switched_to signal
        // accompanies it.
        QTest::newRow("community server") << nothing << Step([](App& app) {
            QVERIFY(app.set_community_server(libquorvel::CommunityServerID(7)));
        }) << QStringList{"changed_community_server", "route_selection_method_changed"};
        // enable() refuses without a choice of final server, so the preparation picks one;
        // continent 0 stands for no restriction to a continent.
        QTest::newRow("enable") << Step([](App& app) { app.set_dynamic_fs_continent(0); })
                                << Step([](App& app) { app.enable(); }) << QStringList{"enabled"};
        QTest::newRow("disable") << Step([](App& app) {
            app.set_dynamic_fs_continent(0);
            app.enable();
        }) << Step([](App& app) { app.disable(); })
                                 << QStringList{"disabled"};
    }
    void settersSignalOnlyOnChange() {
        QFETCH(Step, prepare);
        QFETCH(Step, set);
        QFETCH(QStringList, emitted);
        // Regions are needed by the row that selects region 3.
        auto app = make_app(true);
        prepare(*app);
        // Created after the preparation, so that the signals of prepare are not mixed with those
        // of the setter under test.
        SignalLog signals_(*app);
        set(*app);
        QCOMPARE(signals_.take(), emitted);
        set(*app);
        // The same value set again has to be recognised as no change; a setter that emits
        // unconditionally fails here.
        QCOMPARE(signals_.take(), QStringList{});
    }

    void tcpRoutesSignalCarriesTheNewCount() {
        auto app = make_app(false);
        app->set_routes_for_tcp_connections(2, 0);
        SignalLog signals_(*app);
        app->set_routes_for_tcp_connections(2, 1);
        // Besides checking the name, take() stores the arguments that the next line reads, so the
        // two cannot be swapped.
        QCOMPARE(signals_.take(), QStringList{"udp_routes_for_tcp_connection_changed"});
        QCOMPARE(signals_.argument("udp_routes_for_tcp_connection_changed").toInt(), 1);
    }

    void defaultRoutes_data() {
        QTest::addColumn<RuleSettings>("settings");
        QTest::addColumn<QList<int>>("routes");
        QTest::addColumn<QStringList>("errors");
        // The bridge count reaches both pairs, giving 2+0 twice.
        QTest::newRow("TCP bridges 2") << tcp_bridges(2) << QList<int>{2, 0, 2, 0} << QStringList{};
        QTest::newRow("TCP-connection routes 2+1")
            << tcp_connection_routes(2, 1) << QList<int>{2, 1, 0, 0} << QStringList{};
        // 2 TCP and 3 UDP routes are more than a connection may take: TCP connections keep theirs.
        auto too_many = tcp_connection_routes(2, 1);
        // The bit is added with |=, so the statement for TCP connections stays in force beside the
        // bridge count.
        too_many.set |= RuleSettings::udp_bridges_set;
        too_many.udp_bridges = 3;
        // For TCP connections the bridge count replaces the UDP part of 2+1, giving 2+3, a total
        // of 5. The pair is refused as a whole and falls back to what the app had, 0+0, not to the
        // statement's own 2+1. UDP connections take 0+3, which is valid.
        QTest::newRow("TCP-connection routes 2+1, UDP bridges 3")
            << too_many << QList<int>{0, 0, 0, 3}
            << QStringList{"[App #42] Invalid default routes (2+3), keeping (0+0)"};
    }
    void defaultRoutes() {
        QFETCH(RuleSettings, settings);
        QFETCH(QList<int>, routes);
        QFETCH(QStringList, errors);
        // No setter is called: the counts come from the default statement while the app is being
        // made.
        auto app = make_app(false, rules_with(settings));
        QCOMPARE(routes_of(*app), routes);
        QStringList logged;
        // The whole list of errors is compared, so a row that expects none also fails on an
        // unrelated error logged while the app was made.
        for (const auto& text : log->texts(LogLevel::error)) {
            logged << QString::fromStdString(text);
        }
        QCOMPARE(logged, errors);
    }

    // A reset brings back the default statement's counts without signalling them, and a pair the
    // statement makes invalid keeps the user's counts.
    void resetSettings() {
        // The same statement as in the last row of defaultRoutes, but now applied over counts the
        // user has set.
        auto settings = tcp_connection_routes(2, 1);
        settings.set |= RuleSettings::udp_bridges_set;
        settings.udp_bridges = 3;
        auto app = make_app(false, rules_with(settings));
        QVERIFY(app->set_routes_for_tcp_connections(1, 1));
        QVERIFY(app->set_routes_for_udp_connections(1, 1));
        app->set_prefer_ipv6_routes(true);
        app->set_proxify_launcher(true);
        QVERIFY(app->set_static_fs(libquorvel::FinalServerID(12)));
        app->enable();
        SignalLog signals_(*app);
        // Making the app has already logged the refusal with "keeping (0+0)"; without this the
        // list below would hold two errors.
        log->clear();
        app->reset_settings();
        // TCP connections would get 2+3 and keep the user's 1+1. For UDP connections the statement
        // gives just the UDP count, so 1 stays, 3 is taken, and 1+3 fits the limit of 4.
        QCOMPARE(routes_of(*app), (QList<int>{1, 1, 1, 3}));
        QVERIFY(!app->prefer_ipv6_routes());
        QVERIFY(!app->proxify_launcher());
        QVERIFY(!app->is_enabled());
        QCOMPARE(app->route_selection_method(), App::RouteSelectionMethod::none);
        // The IPv6 and launcher flags went back as well, yet their own changed signals are absent.
        // Listeners have to reread those values on reset_done.
        QCOMPARE(signals_.take(), (QStringList{"disabled", "reset_done", "route_selection_method_changed"}));
        QCOMPARE(log->texts(LogLevel::error),
                 std::vector<std::string>{"[App #42] Invalid default routes (2+3), keeping (1+1)"});
    }

    void connectionRoutes_data() {
        QTest::addColumn<int>("protocols");
        QTest::addColumn<int>("tcp");
        QTest::addColumn<int>("udp");
        QTest::addColumn<int>("icmp");
        QTest::addColumn<int>("ip_protocol");
        QTest::addColumn<QList<int>>("routes");
        // The bits say which counts of a rule are given; the rows below check how bits and counts
        // work together.
        constexpr int tcp_bit = quorvel::BridgeCounts::protocol_tcp;
        constexpr int udp_bit = quorvel::BridgeCounts::protocol_udp;
        constexpr int icmp_bit = quorvel::BridgeCounts::protocol_icmp;
        // The app has 2+1 for TCP and 0+3 for UDP connections.
        QTest::newRow("no bridges, TCP") << 0 << 0 << 0 << 0 << 6 << QList<int>{2, 1};
        QTest::newRow("no bridges, UDP") << 0 << 0 << 0 << 0 << 17 << QList<int>{0, 3};
        // There are counts for TCP and UDP connections alone, so an ICMP connection gets no routes
        // from the app.
        QTest::newRow("no bridges, ICMP") << 0 << 0 << 0 << 0 << 1 << QList<int>{0, 0};
        // A rule that gives bridges for ICMP still counts as giving bridges, so a TCP connection
        // gets 0+0 and does not fall back to the app's 2+1.
        QTest::newRow("ICMP bridges only") << icmp_bit << 0 << 0 << 2 << 6 << QList<int>{0, 0};
        // The rule's 1+2 replaces the app's 2+1 as a pair; the two are not added or mixed.
        QTest::newRow("rule bridges override") << (tcp_bit | udp_bit) << 1 << 2 << 0 << 6 << QList<int>{1, 2};
        // The UDP count of 3 lacks its bit and is read as 0. The remaining 1+0 applies to a UDP
        // connection too, since a rule's counts do not depend on the connection's protocol.
        QTest::newRow("counts without their bit") << tcp_bit << 1 << 3 << 0 << 17 << QList<int>{1, 0};
        // Bits whose counts are all 0 give no bridges, so the app's own 0+3 applies as if the rule
        // said nothing.
        QTest::newRow("bits with zero counts")
            << (tcp_bit | udp_bit) << 0 << 0 << 0 << 17 << QList<int>{0, 3};
    }
    void connectionRoutes() {
        QFETCH(int, protocols);
        QFETCH(int, tcp);
        QFETCH(int, udp);
        QFETCH(int, icmp);
        QFETCH(int, ip_protocol);
        QFETCH(QList<int>, routes);
        auto app = make_app(false);
        QVERIFY(app->set_routes_for_tcp_connections(2, 1));
        QVERIFY(app->set_routes_for_udp_connections(0, 3));
        quorvel::ProxyRule rule;
        // The order is the bit mask, then the TCP, UDP and ICMP counts. The casts are needed
        // because braces do not allow narrowing from int.
        rule.bridges = {static_cast<std::uint8_t>(protocols), static_cast<std::uint8_t>(tcp),
                        static_cast<std::uint8_t>(udp), static_cast<std::uint8_t>(icmp)};
        const auto counts = app->connection_routes(static_cast<std::uint8_t>(ip_protocol), rule);
        QCOMPARE((QList<int>{counts.tcp, counts.udp}), routes);
    }

    void staticFs() {
        auto app = make_app(false);
        SignalLog signals_(*app);
        // Chosen twice on purpose: a second emission would turn the names below into "x2".
        QVERIFY(app->set_static_fs(libquorvel::FinalServerID(12)));
        QVERIFY(app->set_static_fs(libquorvel::FinalServerID(12)));
        QCOMPARE(signals_.take(), (QStringList{"route_selection_method_changed", "switched_to_static_fs"}));
        QCOMPARE(signals_.argument("switched_to_static_fs").value<libquorvel::FinalServerID>().value, 12);
        // Leaves the static choice, so that picking the same server 12 again is a real change and
        // must signal again.
        app->set_dynamic_fs_continent(4);
        signals_.take();
        QVERIFY(app->set_static_fs(libquorvel::FinalServerID(12)));
        QCOMPARE(signals_.take(), (QStringList{"route_selection_method_changed", "switched_to_static_fs"}));
        QCOMPARE(app->static_fs_id(), std::optional(libquorvel::FinalServerID(12)));
        QVERIFY(!app->is_dynamic_fs_selected());
        // The static choice also drops the continent 4 set above.
        QCOMPARE(app->dynamic_fs_continent(), 0);

        // Final server 40 exists but the app may not use it; 99 does not exist.
        for (const std::int32_t refused : {40, 99}) {
            // Cleared in each pass, since the whole list of errors is compared with a single text.
            log->clear();
            QVERIFY(!app->set_static_fs(libquorvel::FinalServerID(refused)));
            QCOMPARE(
                log->texts(LogLevel::error),
                std::vector<std::string>{"[App #42] FS #" + std::to_string(refused) + " is not allowed"});
        }
        // Neither refusal emitted anything, and the earlier choice of 12 is still in place.
        QVERIFY(signals_.take().isEmpty());
        QCOMPARE(app->static_fs_id(), std::optional(libquorvel::FinalServerID(12)));
    }

    void communityServer() {
        auto app = make_app(false);
        // Starts from a continent, so that its return to 0 below shows that choosing a community
        // server clears it.
        app->set_dynamic_fs_continent(8);
        SignalLog signals_(*app);
        QVERIFY(app->set_community_server(libquorvel::CommunityServerID(7)));
        QCOMPARE(app->route_selection_method(), App::RouteSelectionMethod::community_server);
        QVERIFY(app->is_fs_defined());
        // The bool tells what the number is: true for a community server's id, false for the app's
        // own id, as seen further down when no server is chosen.
        QCOMPARE(app->community_server_id(), (std::pair<std::uint32_t, bool>{7, true}));
        QCOMPARE(app->dynamic_fs_continent(), 0);
        QCOMPARE(signals_.take(),
                 (QStringList{"changed_community_server", "route_selection_method_changed"}));
        QCOMPARE(signals_.argument("changed_community_server", 1).value<std::string>(),
                 std::string("Server 7"));
        QCOMPARE(signals_.argument("route_selection_method_changed").value<App::RouteSelectionMethod>(),
                 App::RouteSelectionMethod::community_server);
        app->enable();
        QVERIFY(app->is_enabled());

        // Id 0 means no community server. The app returns to a dynamic choice, which still counts
        // as a choice, so it stays enabled.
        QVERIFY(app->set_community_server(libquorvel::CommunityServerID(0)));
        QCOMPARE(app->route_selection_method(), App::RouteSelectionMethod::dynamic_fs);
        QVERIFY(app->is_enabled());
        QCOMPARE(app->community_server_id(), (std::pair<std::uint32_t, bool>{app_id, false}));
        // Called for its side effect: it stores the arguments checked next and empties the spies
        // for the refusal that follows.
        signals_.take();
        QCOMPARE(signals_.argument("changed_community_server", 1).value<std::string>(), std::string());

        // No server 8 was added, so the call is refused without a signal and the dynamic choice
        // stays.
        QVERIFY(!app->set_community_server(libquorvel::CommunityServerID(8)));
        QVERIFY(signals_.take().isEmpty());
        QCOMPARE(app->route_selection_method(), App::RouteSelectionMethod::dynamic_fs);

        // Clearing the choice also disables the app, because an enabled app needs a defined final
        // server.
        app->reset_route_selection();
        QVERIFY(!app->is_fs_defined());
        QVERIFY(!app->is_enabled());
        QCOMPARE(app->static_fs_id(), std::nullopt);
        // After a reset the region id is 0, not empty. The empty value belongs to a dynamic choice
        // without a region, as unknownRegion checks.
        QCOMPARE(app->dynamic_fs_region_id(), std::optional(libquorvel::RegionID(0)));
        QCOMPARE(signals_.take(), (QStringList{"disabled", "route_selection_method_changed"}));
        QCOMPARE(signals_.argument("route_selection_method_changed").value<App::RouteSelectionMethod>(),
                 App::RouteSelectionMethod::none);
    }

    void unknownRegion() {
        auto app = make_app(true);
        SignalLog signals_(*app);
        // The id is checked before anything changes, so a refusal leaves no signal behind.
        QVERIFY(!app->set_region(libquorvel::RegionID(9)));
        QVERIFY(signals_.take().isEmpty());
        QCOMPARE(log->texts(LogLevel::error), std::vector<std::string>{"Trying to set an unknown region: 9"});
        // 0 is the default region: dynamic, with no region at all.
        QVERIFY(app->set_region(libquorvel::RegionID(0)));
        QVERIFY(app->is_dynamic_fs_selected());
        QCOMPARE(app->dynamic_fs_region_id(), std::nullopt);
    }

    void enable() {
        // The DNS redirection is what makes enabling flush; the plain app at the end has none.
        auto app = make_app(false, rules_with(std::nullopt, true));
        SignalLog signals_(*app);
        app->enable();
        QVERIFY(!app->is_enabled());
        QVERIFY(signals_.take().isEmpty());
        QCOMPARE(flushes, 0);
        QCOMPARE(log->texts(LogLevel::error),
                 std::vector<std::string>{"[App #42] Will not be enabled because FS is undefined"});

        QVERIFY(app->set_static_fs(libquorvel::FinalServerID(12)));
        // Drops the signals of choosing the server, so that "enabled" is alone in the next list.
        signals_.take();
        app->enable();
        QCOMPARE(flushes, 1);
        QCOMPARE(signals_.take(), QStringList{"enabled"});
        // Enabling an enabled app does nothing, so the cache is not flushed a second time.
        app->enable();
        QCOMPARE(flushes, 1);
        QVERIFY(signals_.take().isEmpty());

        // Without DNS redirections nothing is flushed.
        auto plain = make_app(false);
        // Both apps share the counter: it stays at 1, which shows that this one added nothing.
        plain->set_dynamic_fs_continent(0);
        plain->enable();
        QVERIFY(plain->is_enabled());
        QCOMPARE(flushes, 1);
    }

    void continentsToPing() {
        auto app = make_app(false);
        // Without a choice there is nothing to ping.
        QCOMPARE(app->continents_to_ping(), Flags{});
        app->set_dynamic_fs_continent(8);
        QCOMPARE(app->continents_to_ping(), flags({asia}));
        app->set_dynamic_fs_continent(0);
        // Continent 0 covers the continents of all allowed final servers: 12 in Europe, 20 in Asia
        // and the community server's 30 in Oceania. Server 40 is on the map too, but the app may
        // not use it, so its continent stays unset.
        QCOMPARE(app->continents_to_ping(), flags({europe, asia, oceania}));
        QVERIFY(app->set_community_server(libquorvel::CommunityServerID(7)));
        // The community server's final server 30 joined the allowed ones.
        QCOMPARE(app->continents_to_ping(), flags({europe, asia, oceania}));
        // A static choice narrows the set to the continent of that one server.
        QVERIFY(app->set_static_fs(libquorvel::FinalServerID(20)));
        QCOMPARE(app->continents_to_ping(), flags({asia}));

        auto with_regions = make_app(true);
        // Region 3 is served by 20 alone, so Asia is the one continent left.
        QVERIFY(with_regions->set_region(libquorvel::RegionID(3)));
        QCOMPARE(with_regions->continents_to_ping(), flags({asia}));
        // Choosing the community server replaces the region, so the region no longer narrows the
        // set.
        QVERIFY(with_regions->set_community_server(libquorvel::CommunityServerID(7)));
        QCOMPARE(with_regions->continents_to_ping(), flags({europe, asia, oceania}));
        // The mask restricts the result: of the three continents, 32 leaves Oceania.
        QCOMPARE(with_regions->fs_continents(32), flags({oceania}));
    }

    void staticFsUnreachable() {
        auto app = make_app(false);
        const quorvel::NetworkMapController controller;
        // Without a static choice the answer is no, whatever has been measured.
        QVERIFY(!app->is_static_fs_unreachable());
        QVERIFY(app->set_static_fs(libquorvel::FinalServerID(12)));
        // The registry asks no library here, so no final server has a route.
        controller_measures(controller, 0);
        // Nothing has been measured yet, and a missing route proves nothing before that.
        QVERIFY(!app->is_static_fs_unreachable());
        // Mask 8 is Asia, while server 12 is in Europe, so its continent is still open.
        controller_measures(controller, 8);
        QVERIFY(!app->is_static_fs_unreachable());
        // Mask 4 covers Europe. With that continent measured and no route found, 12 counts as
        // unreachable.
        controller_measures(controller, 4);
        QVERIFY(app->is_static_fs_unreachable());

        // An allowed final server the network map does not know.
        app->set_allowed_fs_ids(fs_ids({12, 50}));
        // Setting it succeeds because the check is against the allowed list, not the map. With no
        // map entry there is no continent to wait for, so it is unreachable at once.
        QVERIFY(app->set_static_fs(libquorvel::FinalServerID(50)));
        QVERIFY(app->is_static_fs_unreachable());
    }

    void defaultProxifyLauncher() {
        // Captured by reference below, so each change of this variable is seen by the
        // configuration at its next query.
        std::optional<QString> country = QStringLiteral("DE");
        quorvel::RemoteConfig config([&] { return country; });
        // App 42 is listed for DE alone; FR lists another app, so switching the country switches
        // the answer.
        config.setLoginRedirects({{QStringLiteral("DE"), {libquorvel::AppID(app_id)}},
                                  {QStringLiteral("FR"), {libquorvel::AppID(7)}}});
        // Refers to the local config, which is declared before the apps and therefore outlives
        // them.
        const auto redirected = [&](libquorvel::AppID id) { return config.isLoginRedirected(id); };

        auto without_config = make_app(false);
        QVERIFY(!without_config->default_proxify_launcher());
        QVERIFY(!without_config->proxify_launcher());

        auto with_config = make_app(false, rules_with(std::nullopt), redirected);
        QVERIFY(with_config->default_proxify_launcher());
        QVERIFY(with_config->proxify_launcher());
        // The default is worked out on each call, so the app made under DE answers differently as
        // soon as the country changes.
        country = QStringLiteral("FR");
        QVERIFY(!with_config->default_proxify_launcher());
        // With no known country no list applies, and the default is off.
        country.reset();
        QVERIFY(!with_config->default_proxify_launcher());

        // The rules' launcher default still holds where the configuration does not list the app.
        auto rules = rules_with(std::nullopt);
        // The country is still empty at this point, so the configuration cannot be what turns the
        // default on.
        rules.launcher_default = true;
        auto by_rules = make_app(false, std::move(rules), redirected);
        QVERIFY(by_rules->default_proxify_launcher());

        // An app without launcher support never proxifies it.
        auto unsupported = make_app(false, std::nullopt, redirected);
        // DE lists the app again, which makes the default true and shows that the missing launcher
        // support alone keeps the setting off.
        country = QStringLiteral("DE");
        QVERIFY(unsupported->default_proxify_launcher());
        QVERIFY(!unsupported->proxify_launcher());
        QSignalSpy changed(unsupported.get(), &App::proxify_launcher_changed);
        // The request is dropped without a signal, as the value does not change.
        unsupported->set_proxify_launcher(true);
        QVERIFY(changed.isEmpty());
    }

    void downloadFromCdn() {
        AppDefinition spec = definition(app_id);
        QList<QPair<QString, QVariant>> saved;
        // Just the save hook is set; this test needs neither the map nor the rules.
        App::Services hooks;
        hooks.save_property = [&](libquorvel::AppID id, const QString& name, const QVariant& value) {
            // The hook has to name the right app. A mismatch fails the test and returns from the
            // lambda before anything is appended.
            QCOMPARE(id.value, app_id);
            saved.append({name, value});
        };
        App app(spec, nullptr, std::nullopt, hooks);
        QVERIFY(app.download_from_cdn());
        app.set_download_from_cdn(false);
        QVERIFY(!app.download_from_cdn());
        // The whole list is compared, so the setter must save exactly once, and under this
        // property name, which differs from the getter's.
        QCOMPARE(saved, (QList<QPair<QString, QVariant>>{{"download_from_quorvel_cdn", QVariant(false)}}));
        // As restored from storage.
        app.setProperty("download_from_quorvel_cdn", QStringLiteral("true"));
        QVERIFY(app.download_from_cdn());
        // The text "false" has to become the bool false, which QVariant's conversion does; a check
        // for a non-empty text would read it as true.
        app.setProperty("download_from_quorvel_cdn", QStringLiteral("false"));
        QVERIFY(!app.download_from_cdn());
    }

private:
    static void controller_measures(const quorvel::NetworkMapController& controller,
                                    std::uint8_t continents) {
        const_cast<quorvel::NetworkMapController&>(controller).set_measured_continents(continents);
    }
};

// A QCoreApplication is enough, as no test needs a GUI. The include after it brings in the moc
// output, which a Q_OBJECT class declared in a .cpp file needs.
QTEST_GUILESS_MAIN(AppRoutesTest)
#include "tst_app_routes.moc"
