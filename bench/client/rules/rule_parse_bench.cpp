#include "client/rules/parse_app_rules.h"
#include "client/rules/parse_proxy_rules.h"
#include "client/rules/tokenizer.h"

#include <QString>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Rule texts come from the service: a single long token must cost time in proportion to its
// length. Goal: linear growth (complexity O(N)), a 64 KiB word in at most a millisecond.
void CutOneLongWord(benchmark::State& state) {
    const QString text = "a" + QString(state.range(0) - 1, 'b');
    std::size_t tokens = 0;
    for (auto _ : state) {
        quorvel::cut_tokens(text, [&tokens](quorvel::TokenKind, const QString&) { ++tokens; });
    }
    benchmark::DoNotOptimize(tokens);
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(state.iterations() * state.range(0) * qsizetype(sizeof(QChar)));
}
BENCHMARK(CutOneLongWord)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Complexity(benchmark::oN);

// One long token through the whole parse, as a file name: the value grows one token at a time.
// Goal: linear, 64 KiB at most 4 times the 16 KiB one.
void ParseOneLongValue(benchmark::State& state) {
    const QString text = "pass { file: a" + QString(state.range(0) - 1, 'b') + "; }";
    const auto datacenters = std::make_shared<quorvel::Datacenters>();
    const auto ip_groups = std::make_shared<quorvel::IpGroups>();
    for (auto _ : state) {
        benchmark::DoNotOptimize(quorvel::parse_proxy_rules(text, datacenters, ip_groups));
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(state.iterations() * text.size() * qsizetype(sizeof(QChar)));
}
BENCHMARK(ParseOneLongValue)->Arg(1 << 14)->Arg(1 << 16)->Complexity(benchmark::oN);

// A typical app's rules, parsed once per app when the network map arrives.
void ParseTypicalRules(benchmark::State& state) {
    const QString text = QStringLiteral(
        "// Game client and its launcher\n"
        "define { exe: game.exe, game_x64.exe, *\\\\launcher\\ helper.exe; }\n"
        "default { tcp_bridges: 2; udp_bridges: 1; semi_auto_fs: true; }\n"
        "[launcher enabled] proxify tcp via 2 tcp and 1 udp { file: $exe; remote_port: 443, 6000-7000; }\n"
        "proxify udp ipv4 { file: $exe; remote_ip: 192.0.2.0/24, 198.51.100.7; local_port: from 1024; }\n"
        "[cdn][dns] redirect cdn.game.example to 192.0.2.10;\n"
        "drop { file: $exe; remote_port: 80; }\n");
    const auto datacenters = std::make_shared<quorvel::Datacenters>();
    const auto ip_groups = std::make_shared<quorvel::IpGroups>();
    for (auto _ : state) {
        benchmark::DoNotOptimize(quorvel::parse_proxy_rules(text, datacenters, ip_groups));
    }
    state.SetBytesProcessed(state.iterations() * text.size() * qsizetype(sizeof(QChar)));
}
BENCHMARK(ParseTypicalRules);

// A large app's rule text of about 20 KB: many executables, port lists, address prefixes,
// datacenters and redirections.
QString large_rules() {
    QString text =
        QStringLiteral("// Large title: client, anti-cheat, launcher and voice\n"
                       "define {\n"
                       "    exe: game.exe, game_x64.exe, game_dx12.exe, *crashreporter.exe;\n"
                       "    launcher: launcher.exe, launcher_helper.exe, updater.exe;\n"
                       "    ips: 203.0.113.0/24, 198.51.100.0/25, 192.0.2.128/26;\n"
                       "    ports: 27000;\n"
                       "}\n"
                       "default { tcp_bridges: 2; udp_bridges: 2; icmp_bridges: 1; semi_auto_fs: false;\n"
                       "          tcp_connection_routes: 2 tcp, 1 udp; udp_connection_routes: 2 udp; }\n"
                       "[launcher enabled] pass { file: $launcher; }\n");
    int region = 0;
    while (text.size() < 20'000) {
        const QString n = QString::number(region);
        text += "// Region " + n + "\n";
        text += "proxify udp via 1 tcp and 2 udp { file: $exe; remote_dc: " + QString::number(region % 50) +
                ", " + QString::number(region % 50 + 50) +
                ", all; remote_port: 27000-27100 except (27050, 27051), " + QString::number(30000 + region) +
                ", from 50000; remote_ip: 10." + n + ".0.0/16, 2001:db8:" + n + "::/48, $ips; }\n";
        text +=
            "proxify tcp ipv4 { file: $exe; remote_port: 443, 8080-8090; local_port: to 1023; ip_groups: " +
            QString::number(region % 8 + 1) + "; }\n";
        text += "logconnection tcp { file: $exe; duration: 1h30m; }\n";
        text += "[cdn][dns] redirect cdn" + n + ".game.example to 192.0.2." +
                QString::number(region % 250 + 1) + ";\n";
        text += "drop udp { file: $exe; remote_port: 3478-3480; domain_name: stun" + n + ".game.example; }\n";
        ++region;
    }
    return text;
}

// Goal: a 20 KB text compiled in at most 20 ms.
void CompileLargeAppRules(benchmark::State& state) {
    const QString text = large_rules();
    auto datacenters = std::make_shared<quorvel::Datacenters>();
    for (int id = 0; id < 100; id += 2) {
        auto datacenter = std::make_shared<quorvel::Datacenter>();
        datacenter->id = libquorvel::DatacenterID(id);
        datacenters->emplace(datacenter->id, datacenter);
    }
    const auto ip_groups = std::make_shared<quorvel::IpGroups>();
    for (auto _ : state) {
        benchmark::DoNotOptimize(quorvel::parse_app_rules(1, text, datacenters, ip_groups));
    }
    state.SetBytesProcessed(state.iterations() * text.size());
    state.counters["text_bytes"] = double(text.size());
}
BENCHMARK(CompileLargeAppRules)->Unit(benchmark::kMillisecond);

} // namespace
