#include <QString>

// After the Qt headers: moc cannot parse <compare> (the first include of the library's types)
// when it is the first standard header it reads.
#include "bench/client/bench_application.h"
#include "client/app/client_base.h"
#include "client/apps/app.h"
#include "client/apps/connection.h"
#include "client/models/connections_model.h"
#include "tests/client/apps/app_support.h"
#include "tests/client/proxy/inert_relay_pool.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Goal: one refresh of 300 connections in 20 app rows, 10 % of them with new counters, in under
// 2 ms, announcing only the rows that changed. It runs every second on the GUI thread.
void ConnectionsModelRefresh(benchmark::State& state) {
    client_bench::ensure_application();
    constexpr int app_count = 20;
    constexpr int connection_count = 300;
    constexpr int changed_per_refresh = connection_count / 10;

    std::vector<std::unique_ptr<quorvel::App>> apps;
    for (int a = 0; a < app_count; ++a) {
        apps.push_back(
            std::make_unique<quorvel::App>(apps_test::definition(static_cast<std::uint32_t>(a + 1)), nullptr,
                                           std::nullopt, quorvel::App::Services{}));
    }
    // The client base comes only after the connections are listed: without an I/O thread a
    // location lookup would wait for ever. With it the refresh also feeds the apps' sessions.
    std::shared_ptr<quorvel::ClientBase> client;
    quorvel::ConnectionsModel::Sources sources;
    sources.client_base = [&client] { return client; };
    sources.network_map = [] { return nullptr; };
    sources.find_app = [](std::uint32_t) -> std::optional<quorvel::App*> { return std::nullopt; };
    quorvel::ConnectionsModel model(nullptr, sources);

    libquorvel::CreateConnectionArgs args;
    args.protocol = libquorvel::connection_protocol_udp;
    std::vector<std::shared_ptr<quorvel::Connection>> connections;
    for (int k = 0; k < connection_count; ++k) {
        auto connection = std::make_shared<quorvel::Connection>(
            args, std::make_shared<proxy_test::InertRelayPool>(static_cast<std::uint32_t>(k + 1)),
            apps[static_cast<std::size_t>(k % app_count)].get(), nullptr, false, false, std::nullopt);
        connection->add_rtt_sample(30);
        model.onConnectionCreated(connection);
        connections.push_back(std::move(connection));
    }
    client = std::make_shared<quorvel::ClientBase>();
    model.refreshStatistics();

    std::int64_t announced = 0;
    QObject::connect(&model, &QAbstractItemModel::dataChanged, &model, [&announced] { ++announced; });
    std::size_t next = 0;
    std::int64_t refreshes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int k = 0; k < changed_per_refresh; ++k) {
            connections[next]->upstream_bytes.fetch_add(100);
            next = (next + 1) % connections.size();
        }
        state.ResumeTiming();
        model.refreshStatistics();
        ++refreshes;
    }
    state.counters["rows_announced_per_refresh"] = double(announced) / double(refreshes);
    if (announced != refreshes * changed_per_refresh) {
        state.SkipWithError("dataChanged for rows that did not change");
    }
    model.clear();
}
BENCHMARK(ConnectionsModelRefresh)->Unit(benchmark::kMicrosecond);

} // namespace
