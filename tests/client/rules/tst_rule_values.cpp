#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "client/rules/parse_proxy_rules.h"
#include "tests/client/app/test_support.h"
#include "tests/client/rules/rule_test_support.h"

using quorvel::ProxyRule;

namespace {

// A record's header and values, space-separated: its type first, then only what differs from a
// fresh record.
QString rule_values_describe(const ProxyRule& rule) {
    QStringList parts{"type=" + QString::number(int(rule.type))};
    if (rule.flags != (ProxyRule::flag_ipv4 | ProxyRule::flag_ipv6)) {
        parts << "flags=" + QString::number(rule.flags);
    }
    if (rule.transport != 0) {
        parts << "transport=" + QString::number(rule.transport);
    }
    const quorvel::BridgeCounts& bridges = rule.bridges;
    if (bridges.protocols != 0) {
        parts << QString("bridges=%1/%2/%3/%4")
                     .arg(bridges.protocols)
                     .arg(bridges.tcp)
                     .arg(bridges.udp)
                     .arg(bridges.icmp);
    }
    if (const QString values = rules_test::describe_values(rule); !values.isEmpty()) {
        parts << values;
    }
    return parts.join(' ');
}

std::shared_ptr<quorvel::ProxyRules> rule_values_parse(const QString& text) {
    return quorvel::parse_proxy_rules(text, rules_test::datacenters(), rules_test::ip_groups());
}

} // namespace

class RuleValuesTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();

private slots:
    void init() { log->clear(); }

    void records_data() {
        QTest::addColumn<QString>("text");
        // One line per record.
        QTest::addColumn<QStringList>("records");

        QTest::newRow("proxify with every kind of condition")
            << "proxify udp via 1 tcp and 2 udp { file: game.exe, game_x64.exe; "
               "remote_port: 27000-27100 except 27050; remote_ip: 203.0.113.0/24; }"
            << QStringList{"type=2 flags=19 transport=17 bridges=3/1/2/0 files=game.exe|game_x64.exe ips "
                           "remote=27000-27100!27050"};

        // Texts.
        QTest::newRow("files") << "pass { file: a.exe, B.exe; }" << QStringList{"type=4 files=a.exe|b.exe"};
        QTest::newRow("trailing comma") << "pass { file: a.exe,; }" << QStringList{"type=4 files=a.exe|"};
        QTest::newRow("escaped space")
            << "pass { file: my\\ game.exe; }" << QStringList{"type=4 files=my game.exe"};
        QTest::newRow("space without backslash")
            << "pass { file: my game.exe; }" << QStringList{"type=4 files=mygame.exe"};
        QTest::newRow("star") << "pass { file: *launcher.exe; }" << QStringList{"type=4 files=*launcher.exe"};
        QTest::newRow("later file key replaces")
            << "pass { file: a.exe; file: b.exe; }" << QStringList{"type=4 files=b.exe"};
        QTest::newRow("comment cuts a value")
            << "pass { file: a.exe// b.exe;\n; }" << QStringList{"type=4 files=a.exe"};
        QTest::newRow("missing semicolon takes the brace")
            << "pass { file: a.exe }" << QStringList{"type=4 files=a.exe}"};
        QTest::newRow("domain names accumulate")
            << "pass { domain_name: a.example, b.example; domain_name: c.example; }"
            << QStringList{"type=4 domains=a.example|b.example|c.example"};
        QTest::newRow("name and alias, first text") << "forceregion { name: eu\\ west, x; alias: ew; }"
                                                    << QStringList{"type=8 name=eu west alias=ew"};
        QTest::newRow("empty text value") << "pass { name: ; }" << QStringList{"type=4 name="};

        // Variables.
        QTest::newRow("variables in values") << "define { ips: 203.0.113.0/24; exe: game; } proxify { file: "
                                                "$exe.exe; remote_ip: $ips, 198.51.100.7; }"
                                             << QStringList{"type=1", "type=2 files=game.exe ips"};
        QTest::newRow("variable after a comma") << "define { exe: a.exe, b.exe; } pass { file: x, $exe.bak; }"
                                                << QStringList{"type=1", "type=4 files=x|a.exe|b.exe.bak"};
        QTest::newRow("variable drops the text before it")
            << "define { exe: a.exe; } pass { file: x$exe; }" << QStringList{"type=1", "type=4 files=a.exe"};
        QTest::newRow("ids from a variable") << "define { dcs: 5, all; } pass { remote_dc: $dcs; }"
                                             << QStringList{"type=1", "type=4 flags=7 dcs=5"};

        // Ports.
        QTest::newRow("ports, lists and open ends")
            << "pass { remote_port: 1000-2000 except (1500, 1501), from 60000; local_port: to 1023; }"
            << QStringList{"type=4 remote=1000-2000!1500!1501,60000-65535 local=0-1023"};
        QTest::newRow("single ports") << "pass { remote_port: 80, 443, 1000-2000 except 1500; }"
                                      << QStringList{"type=4 remote=80-80,443-443,1000-2000!1500"};
        QTest::newRow("bounds kept as written") << "pass { local_port: 2000-1000, 0, 65535; }"
                                                << QStringList{"type=4 local=2000-1000,0-0,65535-65535"};
        QTest::newRow("from with exception")
            << "pass { remote_port: from 1024 except 8080; }" << QStringList{"type=4 remote=1024-65535!8080"};
        QTest::newRow("ports of two keys add up")
            << "pass { remote_port: 80; remote_port: 443; }" << QStringList{"type=4 remote=80-80,443-443"};

        // Ids.
        QTest::newRow("datacenters") << "pass { remote_dc: 5, 99, all; }"
                                     << QStringList{"type=4 flags=7 dcs=5"};
        QTest::newRow("datacenter twice") << "pass { remote_dc: 5, 5; }" << QStringList{"type=4 dcs=5,5"};
        QTest::newRow("later datacenter key replaces")
            << "pass { remote_dc: 5; remote_dc: 99; }" << QStringList{"type=4"};
        QTest::newRow("ip groups") << "pass { ip_group: 1, 7; }" << QStringList{"type=4 groups=1"};
        QTest::newRow("all ip groups") << "pass { ip_groups: ALL, 1; }" << QStringList{"type=4 flags=11"};
        QTest::newRow("all keeps earlier groups")
            << "pass { ip_group: 1; ip_groups: all; }" << QStringList{"type=4 flags=11 groups=1"};

        // Counts, switches and durations.
        QTest::newRow("bridges")
            << "default { tcp_bridges: 2; udp_bridges: 1; icmp_bridges: 3; icmp_bridges: 4; }"
            << QStringList{"type=0 settings=3/2,1/0,0/0,0/4/-"};
        QTest::newRow("connection routes")
            << "default { tcp_connection_routes: 2 tcp, 1 udp; udp_connection_routes: 1 udp; }"
            << QStringList{"type=0 settings=12/0,0/2,1/0,1/-/-"};
        QTest::newRow("transport named again") << "default { tcp_connection_routes: 2 tcp 1 tcp; }"
                                               << QStringList{"type=0 settings=4/0,0/1,0/0,0/-/-"};
        QTest::newRow("semi_auto_fs")
            << "default { semi_auto_fs: true; }" << QStringList{"type=0 settings=0/0,0/0,0/0,0/-/true"};
        QTest::newRow("semi_auto_fs empty")
            << "default { semi_auto_fs: ; }" << QStringList{"type=0 settings=0/0,0/0,0/0,0/-/false"};
        QTest::newRow("settings in two statements")
            << "default { tcp_bridges: 1; } proxify { tcp_bridges: 2; }"
            << QStringList{"type=0 settings=1/1,0/0,0/0,0/-/-", "type=2 settings=1/2,0/0,0/0,0/-/-"};
        QTest::newRow("1h30m") << "logconnection tcp { duration: 1h30m; }"
                               << QStringList{"type=6 flags=19 transport=6 duration=1800"};
        QTest::newRow("90m") << "logconnection { duration: 90m; }" << QStringList{"type=6 duration=5400"};
        QTest::newRow("2h") << "logconnection { duration: 2h; }" << QStringList{"type=6 duration=7200"};
        QTest::newRow("30s") << "logconnection { duration: 30s; }" << QStringList{"type=6 duration=30"};
        QTest::newRow("largest amount")
            << "logconnection { duration: 4294967295h; }" << QStringList{"type=6 duration=15461882262000"};
    }

    void records() {
        QFETCH(QString, text);
        QFETCH(QStringList, records);
        std::shared_ptr<quorvel::ProxyRules> rules;
        QCOMPARE(rules_test::failure_of([&] { rules = rule_values_parse(text); }), QString());
        QStringList described;
        for (const auto& rule : *rules) {
            described << rule_values_describe(*rule);
        }
        QCOMPARE(described, records);
    }

    void failures_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");

        QTest::newRow("list variable as ports")
            << "define { ports: 80, 443; } drop tcp { remote_port: $ports; }"
            << "invalid_argument: Cannot parse token: $ports";
        QTest::newRow("undefined variable") << "pass { file: $nope; }"
                                            << "runtime_error: Variable `$nope` is undefined";
        QTest::newRow("undefined address variable") << "pass { remote_ip: $nope; }"
                                                    << "runtime_error: Variable `$nope` is undefined";

        QTest::newRow("bare number as duration") << "logconnection tcp { duration: 90; }"
                                                 << "invalid_argument: Cannot parse token: 90";
        QTest::newRow("empty duration") << "logconnection tcp { duration: ; }"
                                        << "logic_error: No duration to export";
        QTest::newRow("duration above 32 bits") << "logconnection { duration: 4294967296s; }"
                                                << "invalid_argument: Cannot convert to 32-bit unsigned";
        QTest::newRow("second transport after a statement")
            << "logconnection { } pass tcp udp { }"
            << "invalid_argument: Protocol has been already defined";

        QTest::newRow("except after a single port") << "pass { remote_port: 80 except 81; }"
                                                    << "invalid_argument: Cannot parse token: except";
        QTest::newRow("port above 65535") << "pass { remote_port: 65536; }"
                                          << "invalid_argument: Cannot convert port to 16-bit unsigned";
        QTest::newRow("exception above 65535") << "pass { remote_port: 1-9 except (5, 70000); }"
                                               << "invalid_argument: Cannot convert port to 16-bit unsigned";
        QTest::newRow("empty ports") << "pass { remote_port: ; }"
                                     << "invalid_argument: Cannot parse token: ;";
        QTest::newRow("from without port") << "pass { local_port: from; }"
                                           << "invalid_argument: Cannot parse token: ;";
        QTest::newRow("open exception list") << "pass { remote_port: 1-9 except (5; }"
                                             << "invalid_argument: Cannot parse token: ;";
        QTest::newRow("port without semicolon") << "pass { remote_port: 80 }"
                                                << "invalid_argument: Cannot parse token: }";

        QTest::newRow("routes counted twice")
            << "default { tcp_connection_routes: 2 tcp 1 tcp 3 udp; }"
            << "invalid_argument: Number of bridges has been already defined";
        QTest::newRow("routes without count") << "default { tcp_connection_routes: tcp; }"
                                              << "invalid_argument: Number of bridges has not been defined";
        QTest::newRow("routes, unknown protocol") << "default { tcp_connection_routes: 2 foo; }"
                                                  << "invalid_argument: Unknown protocol";
        QTest::newRow("routes empty") << "default { tcp_connection_routes: ; }"
                                      << "logic_error: No connection routes defined";
        QTest::newRow("count without transport") << "default { udp_connection_routes: 2; }"
                                                 << "logic_error: No connection routes defined";
        QTest::newRow("routes key twice")
            << "default { udp_connection_routes: 1 tcp; udp_connection_routes: 1 udp; }"
            << "logic_error: UDP connection routes has been already defined";

        QTest::newRow("bad datacenter") << "pass { remote_dc: abc; }"
                                        << "invalid_argument: Bad datacenter ID: abc";
        QTest::newRow("negative datacenter") << "pass { remote_dc: -1; }"
                                             << "invalid_argument: Cannot parse token: -";
        QTest::newRow("bad ip group") << "pass { ip_group: abc; }"
                                      << "invalid_argument: Bad ip_group ID: abc";

        QTest::newRow("prefix too long") << "pass { remote_ip: 10.0.0.0/33; }"
                                         << "invalid_argument: Bad IP-range: 10.0.0.0/33";
        QTest::newRow("address range") << "pass { remote_ip: 1.2.3.4-1.2.3.9; }"
                                       << "invalid_argument: Cannot parse token: -";
        QTest::newRow("host name") << "pass { remote_ip: 10.0.0.1, host.example; }"
                                   << "invalid_argument: Bad IP-range: host.example";

        QTest::newRow("tcp bridges twice")
            << "default { tcp_bridges: 1; tcp_bridges: 2; }"
            << "logic_error: Allow only one default value for number of TCP bridges";
        QTest::newRow("udp bridges twice")
            << "default { udp_bridges: 1; udp_bridges: 2; }"
            << "logic_error: Allow only one default value for number of UDP bridges";
        QTest::newRow("two counts") << "default { tcp_bridges: 1 2; }"
                                    << "invalid_argument: Number of bridge has been already defined";
        QTest::newRow("count above 255") << "default { tcp_bridges: 256; }"
                                         << "invalid_argument: Cannot convert to 8-bit unsigned";
        QTest::newRow("bridges without count") << "default { tcp_bridges: ; }"
                                               << "invalid_argument: Number of bridges has not been defined";
        QTest::newRow("bridges left open") << "default { icmp_bridges:"
                                           << "invalid_argument: Number of bridges has not been defined";

        QTest::newRow("two stars") << "pass { file: a*b*c.exe; }"
                                   << "logic_error: Multiple asterisk (*) is not supported: a*b*c.exe";
        QTest::newRow("not a boolean") << "default { semi_auto_fs: maybe; }"
                                       << "invalid_argument: Invalid boolean value: maybe";
        QTest::newRow("number as boolean") << "default { semi_auto_fs: 1; }"
                                           << "invalid_argument: Cannot parse token: 1";
    }

    void failures() {
        QFETCH(QString, text);
        QFETCH(QString, error);
        QCOMPARE(rules_test::failure_of([&] { (void)rule_values_parse(text); }), error);
    }

    void remoteAddresses_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("inside");
        QTest::addColumn<QStringList>("outside");

        QTest::newRow("address, IPv4 and IPv6 prefixes")
            << "198.51.100.7, 203.0.113.0/24, 2001:db8::/32"
            << QStringList{"198.51.100.7", "203.0.113.200", "2001:db8::1"}
            << QStringList{"198.51.100.8", "203.0.114.1", "2001:db9::1"};
        QTest::newRow("IPv6 address") << "::1" << QStringList{"::1"} << QStringList{"::2", "127.0.0.1"};
        QTest::newRow("from a variable and after it")
            << "$ips, 192.0.2.1" << QStringList{"203.0.113.5", "10.1.2.3", "192.0.2.1"}
            << QStringList{"192.0.2.2"};
        QTest::newRow("empty value") << "" << QStringList{} << QStringList{"192.0.2.1"};
    }

    void remoteAddresses() {
        QFETCH(QString, value);
        QFETCH(QStringList, inside);
        QFETCH(QStringList, outside);
        const auto rules = rule_values_parse(
            "define { ips: 203.0.113.0/24, 10.0.0.0/8; } pass { remote_ip: " + value + "; }");
        const ProxyRule& rule = *rules->back();
        QVERIFY(rule.remote_ips != nullptr);
        for (const QString& address : inside) {
            QVERIFY2(rule.remote_ips->lookup_text(address.toStdString()), qPrintable(address));
        }
        for (const QString& address : outside) {
            QVERIFY2(!rule.remote_ips->lookup_text(address.toStdString()), qPrintable(address));
        }
    }

    void unknownIdsAreLoggedAndSkipped() {
        const auto rules = rule_values_parse("pass { remote_dc: 5, 99, all; ip_group: 7, 1; }");
        QCOMPARE(rule_values_describe(*rules->front()), "type=4 flags=7 dcs=5 groups=1");
        QCOMPARE(log->texts(quorvel::LogLevel::error),
                 (std::vector<std::string>{"Datacenter #99 not found", "IpGroup #7 not found"}));
    }

    void missingTables() {
        // Without a datacenter table only "all" can be said.
        const auto no_datacenters = [](const QString& text) {
            return quorvel::parse_proxy_rules(text, nullptr, rules_test::ip_groups());
        };
        QCOMPARE(rules_test::failure_of([&] { (void)no_datacenters("pass { remote_dc: 5; }"); }),
                 "logic_error: Datacenterts is undefined");
        QCOMPARE(rule_values_describe(*no_datacenters("pass { remote_dc: all; }")->front()),
                 "type=4 flags=7");

        // Without an IP-group table every group is unknown.
        const auto rules =
            quorvel::parse_proxy_rules("pass { ip_group: 1; }", rules_test::datacenters(), nullptr);
        QCOMPARE(rule_values_describe(*rules->front()), "type=4");
        QCOMPARE(log->texts(quorvel::LogLevel::error), std::vector<std::string>{"IpGroup #1 not found"});
    }
};

QTEST_APPLESS_MAIN(RuleValuesTest)
#include "tst_rule_values.moc"
