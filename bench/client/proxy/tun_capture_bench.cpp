// The packet-filter capture on the TUN pair, with a real game process sending 200-byte UDP
// datagrams at 50,000 a second: the redirect leg (game -> capture engine -> local relay server's
// UDP port) against the plain TUN forward of the same pair with a table that passes everything,
// measured in the same run. Counters: packets per CPU-second of the capturing process (the
// driver's forwarding thread, the engine's thread and the receiver; the game is another process)
// and the loss. Goal: the redirect leg at least 50 % of the baseline's packets per CPU-second, and
// under 0.1 % loss. Needs root and network namespaces; skipped with the reason otherwise.
#include "bench/client/bench_application.h"
#include "bench/client/private_network_report.h"
#include "bench/client/proxy/capture_sender.h"
#include "client/proxy/protocol_control_blocks.h"
#include "client/proxy/winpk_filter_thread.h"
#include "client/shaper/traffic_shaper.h"
#include "platform/capture_backends.h"
#include "platform/tun_pair_packet_driver.h"
#include "testing/capture_network.h"
#include "tests/client/proxy/capture_engine_support.h"

#include <benchmark/benchmark.h>
#include <boost/asio/ip/udp.hpp>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <thread>

namespace {

// Two seconds at the rate; a smoke run's few hundredths of a second still show both legs carry.
const unsigned long datagram_count = bench_smoke::smoke_or(2'000UL, 100'000UL);
constexpr unsigned long datagram_rate = 50'000;
constexpr unsigned long tun_datagram_size = 200;
const platform::TunPairConfig tun_devices{"qvs0", "qvw0"};

unsigned long run_sender() {
    return capture_bench::send_datagrams(tun_datagram_size, datagram_count, datagram_rate).datagrams;
}

// Waits until the count stops growing.
template <class Count>
std::uint64_t settled(Count count) {
    std::uint64_t last = count();
    for (int quiet = 0; quiet < 5;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const std::uint64_t now = count();
        quiet = now == last ? quiet + 1 : 0;
        last = now;
    }
    return last;
}

std::string report(unsigned long sent, std::uint64_t received, double cpu) {
    std::ostringstream text;
    text << "R " << sent << " " << received << " " << cpu;
    return text.str();
}

std::string measure_baseline() {
    platform::TunPairPacketDriver driver(tun_devices);
    if (!driver.is_driver_loaded()) {
        return driver.open_error();
    }
    auto built = testing_support::CaptureNetwork::build(tun_devices.stack_device, tun_devices.wire_device);
    if (auto* error = std::get_if<std::string>(&built)) {
        return *error;
    }
    auto& network = *std::get<std::unique_ptr<testing_support::CaptureNetwork>>(built);
    const platform::PacketFilter pass_all{.direction = platform::packet_sent_by_stack |
                                                       platform::packet_received_from_adapter,
                                          .action = platform::filter_action_pass};
    driver.set_filter_table({&pass_all, 1});
    driver.set_adapter_mode(platform::TunPairPacketDriver::adapter_handle,
                            platform::adapter_mode_divert_both);
    const double before = capture_bench::own_cpu_seconds();
    const unsigned long sent = run_sender();
    const std::uint64_t received = settled([&] { return network.discarded(); });
    return report(sent, received, capture_bench::own_cpu_seconds() - before);
}

std::string measure_redirect() {
    auto driver = std::make_shared<platform::TunPairPacketDriver>(tun_devices);
    if (!driver->is_driver_loaded()) {
        return driver->open_error();
    }
    auto built = testing_support::CaptureNetwork::build(tun_devices.stack_device, tun_devices.wire_device);
    if (auto* error = std::get_if<std::string>(&built)) {
        return *error;
    }
    // The local relay server's UDP port, as far as the redirect leg goes: a socket that counts.
    boost::asio::io_context context;
    boost::asio::ip::udp::socket local_server(context, {boost::asio::ip::address_v4::any(), 0});
    const int buffer_size = 8 << 20;
    if (::setsockopt(local_server.native_handle(), SOL_SOCKET, SO_RCVBUFFORCE, &buffer_size,
                     sizeof buffer_size) != 0) {
        local_server.set_option(boost::asio::socket_base::receive_buffer_size(buffer_size));
    }
    std::atomic<std::uint64_t> arrived{0};
    std::atomic<bool> stop{false};
    std::thread receiver([&] {
        std::array<char, 2048> buffer{};
        const timeval tick{0, 100000};
        ::setsockopt(local_server.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &tick, sizeof tick);
        while (!stop) {
            if (::recv(local_server.native_handle(), buffer.data(), buffer.size(), 0) > 0) {
                arrived.fetch_add(1, std::memory_order_relaxed);
            }
        }
    });

    auto game = capture_test::make_app(
        {.executables = {u"qv_test_game"}, .rules = {capture_test::rule(quorvel::ProxyRule::Type::proxify)}});
    auto environment = capture_test::environment({game.get()});
    quorvel::TrafficShaper shaper;
    environment.traffic_shaper = &shaper;
    environment.packet_driver = [driver]() -> std::shared_ptr<platform::PacketDriver> { return driver; };
    const auto table = std::make_shared<quorvel::ProtocolControlBlocks>();
    auto engine = std::make_shared<quorvel::WinpkFilterThread>(quorvel::WinpkFilterThread::mode_packet_filter,
                                                               table, std::move(environment));
    const std::uint16_t port = local_server.local_endpoint().port();
    engine->set_tcp_server_ports(port, port);
    engine->set_udp_server_port(port);
    std::string result;
    std::string reported;
    QObject::connect(engine.get(), &quorvel::CaptureEngine::generic_error_occurred,
                     [&reported](const QString& text) { reported = text.toStdString(); });
    QObject::connect(
        engine.get(), &quorvel::CaptureEngine::specific_error_occurred,
        [&reported](quorvel::ProxyErrorCode code) { reported = "error code " + std::to_string(int(code)); });
    if (!engine->start()) {
        result = "the capture engine did not start: " + reported;
    } else {
        // The engine switches the adapter to capturing on its own thread.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        const double before = capture_bench::own_cpu_seconds();
        const unsigned long sent = run_sender();
        const std::uint64_t received = settled([&] { return arrived.load(); });
        result = report(sent, received, capture_bench::own_cpu_seconds() - before);
    }
    engine->stop(true);
    stop = true;
    receiver.join();
    return result;
}

void set_counters(benchmark::State& state, const std::string& outcome) {
    unsigned long sent = 0;
    unsigned long long received = 0;
    double cpu = 0;
    if (std::sscanf(outcome.c_str(), "R %lu %llu %lf", &sent, &received, &cpu) != 3 || sent == 0 ||
        cpu <= 0) {
        state.SkipWithError(outcome.c_str());
        return;
    }
    state.counters["packets_per_cpu_s"] = double(received) / cpu;
    state.counters["loss_pct"] =
        100.0 * double(sent - std::min<unsigned long long>(sent, received)) / double(sent);
    state.counters["sent"] = double(sent);
}

void TunCaptureUdp(benchmark::State& state, bool redirect) {
    // The engine's thread runs an event loop, as in the program, which needs the application.
    client_bench::ensure_application();
    for (auto _ : state) {
        std::string skip;
        const auto outcome = testing_support::run_in_capture_namespace(
            client_bench::only_benchmark(redirect ? "TunCaptureUdpRedirect" : "TunCaptureUdpBaseline"),
            [redirect] { return redirect ? measure_redirect() : measure_baseline(); }, skip);
        if (!outcome) {
            bench_smoke::skip(state, skip);
            return;
        }
        set_counters(state, *outcome);
    }
}

void TunCaptureUdpBaseline(benchmark::State& state) {
    TunCaptureUdp(state, false);
}
void TunCaptureUdpRedirect(benchmark::State& state) {
    TunCaptureUdp(state, true);
}

BENCHMARK(TunCaptureUdpBaseline)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(TunCaptureUdpRedirect)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
