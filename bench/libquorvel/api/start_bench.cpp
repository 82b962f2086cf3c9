// A whole session start against the web-API stand-in over loopback TLS, with an initial-data
// body of about 5 MB of gzip: how long each phase of the start takes, as the loading view would
// see it (a sampler thread records when each phase first shows).

#include "bench/smoke.h"
#include "libquorvel/api/api.h"
#include "libquorvel/webservice/web_service.h"
#include "testing/initial_data_service.h"
#include "testing/io_thread.h"
#include "testing/login_service.h"
#include "testing/run_coroutine.h"
#include "testing/server_events_service.h"
#include "testing/temp_dir.h"
#include "testing/test_pki.h"
#include "testing/webapi_server.h"

#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <chrono>
#include <map>
#include <random>
#include <thread>

namespace {

namespace protocol = Quorvel_WebService_Protocol_L2;
using namespace testing_support;
using clock_type = std::chrono::steady_clock;
using libquorvel::StartProgress;

constexpr const char* email = "bench@example.com";
constexpr const char* password = "benchmark password";

// The loopback network with enough apps, each with a long rule text of random letters, that
// the gzip body is about 5 MB; a tenth of them in a smoke run, which only shows that every phase
// still passes.
protocol::InitialData2 large_initial_data() {
    auto data = loopback_initial_data();
    const auto& model = data.sorted_apps(0);
    std::mt19937 random(8);
    std::uniform_int_distribution<int> letter(0, 61);
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const std::int32_t apps = bench_smoke::smoke_or(600, 6000);
    for (std::int32_t id = 2; id <= apps; ++id) {
        auto& app = *data.add_sorted_apps();
        app = model;
        app.set_id(id);
        app.set_name("Game " + std::to_string(id));
        std::string rules(1100, ' ');
        for (auto& c : rules) {
            c = letters[letter(random)];
        }
        app.set_proxy_rules(std::move(rules));
    }
    return data;
}

// When each phase was first seen by a sampler polling the progress as fast as it can.
class PhaseClock {
public:
    explicit PhaseClock(const StartProgress& progress)
        : sampler([this, &progress] {
            while (!done.load()) {
                const auto snapshot = progress.get();
                // The download's percent runs on within its phase.
                const auto phase = snapshot.text.starts_with("Loading magic routes")
                                       ? std::int32_t{StartProgress::loading_magic_routes}
                                       : snapshot.percent;
                if (!seen.contains(phase)) {
                    seen.emplace(phase, clock_type::now());
                }
                // Often enough to catch every phase, seldom enough to leave the start its core.
                std::this_thread::sleep_for(std::chrono::microseconds(50));
            }
        }) {}
    ~PhaseClock() { finish(); }

    std::map<std::int32_t, clock_type::time_point> finish() {
        done.store(true);
        if (sampler.joinable()) {
            sampler.join();
        }
        return seen;
    }

private:
    std::atomic<bool> done{false};
    std::map<std::int32_t, clock_type::time_point> seen;
    std::thread sampler;
};

void BM_StartWith5MBInitialData(benchmark::State& state) {
    IoThread server_thread;
    const auto& pki = TestPki::shared();
    const TempDir dir;
    const auto ca_file = (dir.path() / "ca.pem").string();
    pki.write_ca_file(ca_file);
    LoginService login;
    login.add_account({.email = email, .password = password});
    ServerEventsService events;
    WebApiServer server(server_thread.io_context(), pki.localhost());
    login.install(server);
    events.install(server);
    const auto reply = gzip_reply(large_initial_data());
    const auto body_bytes = reply.body.size();
    server.set_reply(std::string(initial_data_link), reply);

    libquorvel::StartupOptions options;
    options.email = email;
    options.credentials = libquorvel::PlainPassword{password};

    // Phase boundaries in the order the start passes them; the last one ends at completion.
    static constexpr std::array<std::pair<std::int32_t, const char*>, 8> phases = {{
        {StartProgress::request_authentication_environment, "key_ms"},
        {StartProgress::authentication, "login_ms"},
        {StartProgress::loading_magic_routes, "download_ms"},
        {StartProgress::decompress_initial_data, "decompress_ms"},
        {StartProgress::deserialize_initial_data, "deserialize_ms"},
        {StartProgress::unpack_geo_information, "geo_ms"},
        {StartProgress::unpack_applications, "apps_ms"},
        {StartProgress::unpack_available_servers, "servers_ms"},
    }};
    std::map<std::string, double> totals;
    clock_type::duration whole{};

    for (auto _ : state) {
        const auto context = std::make_shared<boost::asio::io_context>();
        const auto api = std::make_shared<libquorvel::API>(context);
        const char* host = "127.0.0.1";
        const std::uint16_t port = server.port();
        api->get_web_service()->set_trusted_ca_file__threadsafe(ca_file);
        api->get_web_service()->set_endpoints__threadsafe(&host, &port, 1);

        PhaseClock clock(api->get_start_progress());
        const auto t0 = clock_type::now();
        const auto error = run_coroutine(*context, api->start(options));
        const auto t1 = clock_type::now();
        const auto seen = clock.finish();
        api->stop();
        if (error.failed()) {
            state.SkipWithError(error.c_str());
            return;
        }
        whole += t1 - t0;
        // A phase too short for the sampler to catch counts as zero.
        for (std::size_t i = 0; i < phases.size(); ++i) {
            const auto begin = seen.find(phases[i].first);
            if (begin == seen.end()) {
                continue;
            }
            auto end = t1;
            for (std::size_t j = i + 1; j < phases.size(); ++j) {
                if (const auto next = seen.find(phases[j].first); next != seen.end()) {
                    end = next->second;
                    break;
                }
            }
            totals[phases[i].second] +=
                std::chrono::duration<double, std::milli>(end - begin->second).count();
        }
    }

    const auto rounds = static_cast<double>(state.iterations());
    for (const auto& [name, total] : totals) {
        state.counters[name] = total / rounds;
    }
    state.counters["start_ms"] = std::chrono::duration<double, std::milli>(whole).count() / rounds;
    state.counters["gzip_MB"] = static_cast<double>(body_bytes) / 1e6;
}
BENCHMARK(BM_StartWith5MBInitialData)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(bench_smoke::smoke_or(0.01, 2.0));

} // namespace
