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

} // namespace
