// How late the I/O thread's timer tick gets while a refresh of a 50 MB remote-pings table runs:
// the download arrives on the I/O thread, the table is inflated and parsed on the map's unpacking
// thread, and only the finished tables come back. The tick is sampled every 10 ms rather than
// every second, so that the largest lateness over the whole refresh is seen, not just a few
// moments of it. Goal: the unpacking adds no lateness (max_late_unpacking_ms close to the idle
// scheduling noise, far below the unpacking time). max_late_ms covers the whole refresh, the
// TLS download on the I/O thread included.

#include "bench/smoke.h"
#include "libquorvel/api/api.h"
#include "libquorvel/networkmap/network_map.h"
#include "libquorvel/schema/initial_data.h"
#include "libquorvel/schema/quorvel_webservice_protocol_l2.pb.h"
#include "libquorvel/webservice/web_service.h"
#include "testing/initial_data_service.h"
#include "testing/io_thread.h"
#include "testing/temp_dir.h"
#include "testing/test_pki.h"
#include "testing/webapi_server.h"

#include <benchmark/benchmark.h>
#include <boost/asio/steady_timer.hpp>

#include <algorithm>
#include <chrono>
#include <functional>
#include <random>

namespace libquorvel {
namespace {

namespace pb = Quorvel_WebService_Protocol_L2;
using clock_type = std::chrono::steady_clock;

// A smoke run's table still goes to the unpacking thread and back.
const std::size_t table_bytes = bench_smoke::smoke_or<std::size_t>(1000 * 1000, 50 * 1000 * 1000);
constexpr std::uint32_t targets_per_bridge = 4000;
constexpr auto tick_period = std::chrono::milliseconds(10);
// Far beyond the refresh age, so that the first tick starts the refresh.
constexpr std::int64_t tick_time_ns = 1'000'000'000'000;

// Bridge-to-bridge pings as the service sends them (targets ascending, pings under 300 ms),
// with as many sources as make the serialized table `table_bytes` long.
pb::RemotePings3 make_table() {
    std::mt19937 random(3);
    pb::RemotePings3 message;
    // Summed entry by entry: sizing the whole message after each entry would take minutes.
    std::size_t bytes = 0;
    for (std::uint32_t source = 1; bytes < table_bytes; ++source) {
        auto* entry = message.add_from_bridges();
        entry->set_id(source);
        entry->mutable_to_bridges__bridge_id()->Reserve(targets_per_bridge);
        entry->mutable_to_bridges__ping()->Reserve(targets_per_bridge);
        for (std::uint32_t target = 1; target <= targets_per_bridge; ++target) {
            entry->add_to_bridges__bridge_id(target);
            entry->add_to_bridges__ping(random() % 300);
        }
        // The entry's own bytes, plus at most 5 for its tag and length.
        bytes += entry->ByteSizeLong() + 5;
    }
    return message;
}

struct Lateness {
    clock_type::duration overall{};
    clock_type::duration unpacking{};
};

// One refresh of a fresh map, with the tick running until the new tables are applied.
Lateness measure_refresh(const std::shared_ptr<WebService>& web_service,
                         const std::shared_ptr<boost::asio::io_context>& io) {
    QUORVEL_INITIAL_DATA data;
    data.message.mutable_remote_pings3();
    const StartupOptions options;
    const auto map =
        std::make_shared<NetworkMap>(nullptr, &options, data, QUORVEL_COUNTRY_CODE{}, web_service);
    map->io_context = io;
    map->flags = NetworkMap::remote_pings_refresh;
    bool applied = false;
    map->on_remote_pings_updated = [&applied](const std::shared_ptr<RemotePings>&) { applied = true; };

    const StopFlag stop_flag = std::make_shared<std::atomic<bool>>(false);
    Lateness worst;
    boost::asio::steady_timer timer(*io);
    clock_type::time_point due = clock_type::now();
    std::function<void()> tick = [&] {
        const auto late = clock_type::now() - due;
        worst.overall = std::max(worst.overall, late);
        if (map->unpack_pool && !applied) {
            worst.unpacking = std::max(worst.unpacking, late);
        }
        if (applied) {
            return;
        }
        map->process_1s_timer_event(tick_time_ns, BorrowedStopFlag(stop_flag));
        due += tick_period;
        timer.expires_at(due);
        timer.async_wait([&](const boost::system::error_code& error) {
            if (!error) {
                tick();
            }
        });
    };
    tick();
    io->restart();
    io->run();
    map->stop();
    return worst;
}

void BM_TickLatenessWhileRemotePingsUnpack(benchmark::State& state) {
    using namespace testing_support;
    const auto table = make_table();
    IoThread server_thread;
    const auto& pki = TestPki::shared();
    const TempDir dir;
    const auto ca_file = (dir.path() / "ca.pem").string();
    pki.write_ca_file(ca_file);
    WebApiServer server(server_thread.io_context(), pki.localhost(), {.keep_records = false});
    serve_remote_pings(server, table);

    const auto io = std::make_shared<boost::asio::io_context>();
    const auto web_service = std::make_shared<WebService>(io);
    const char* host = "127.0.0.1";
    const std::uint16_t port = server.port();
    web_service->set_trusted_ca_file__threadsafe(ca_file);
    web_service->set_endpoints__threadsafe(&host, &port, 1);

    Lateness worst;
    for (auto _ : state) {
        const Lateness lateness = measure_refresh(web_service, io);
        worst.overall = std::max(worst.overall, lateness.overall);
        worst.unpacking = std::max(worst.unpacking, lateness.unpacking);
    }
    const auto ms = [](clock_type::duration d) {
        return std::chrono::duration<double, std::milli>(d).count();
    };
    state.counters["max_late_ms"] = ms(worst.overall);
    state.counters["max_late_unpacking_ms"] = ms(worst.unpacking);
    state.counters["table_MB"] = static_cast<double>(table.ByteSizeLong()) / 1e6;
}
BENCHMARK(BM_TickLatenessWhileRemotePingsUnpack)
    ->Iterations(bench_smoke::smoke_or(1, 3))
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace libquorvel
