// The local relay server's UDP path with a relay pool that echoes in process: datagrams per second
// in packet-filter mode (through its UDP socket on loopback) and in flow-filter mode (through the
// redirect table's queue and a reply sink that counts), at 64 and 1,200 bytes, against a plain
// asio UDP echo forwarder measured in the same run (goals: at least 0.7 of the forwarder's rate
// and at least 100,000 datagrams a second), and the heap allocations per datagram of the
// packet-filter steady state (goal: none besides the pool's own).
#include "bench/libquorvel/allocation_count.h"
#include "bench/smoke.h"
#include "client/app/client_base.h"
#include "client/apps/app.h"
#include "client/apps/connection.h"
#include "client/proxy/local_server.h"
#include "client/proxy/protocol_control_blocks.h"
#include "client/proxy/udp_reply_sink.h"
#include "client/rules/proxy_rule.h"
#include "tests/client/apps/app_support.h"
#include "tests/client/proxy/fake_capture_engine.h"
#include "tests/client/proxy/scripted_relay_pool.h"

#include <benchmark/benchmark.h>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/post.hpp>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace {

namespace asio = boost::asio;
using asio::ip::udp;

// A smoke run only shows that every path still echoes and counts: a few windows' worth.
const std::size_t datagrams_per_run = bench_smoke::smoke_or<std::size_t>(2'000, 100'000);
// In flight at once: enough to keep both ends busy, few enough for the sockets' buffers.
constexpr std::size_t window = 64;

// Sends the run's datagrams from `socket` to `target`, `window` at a time, and reads the echoes.
void pump_datagrams(udp::socket& socket, const udp::endpoint& target, std::size_t size) {
    const std::vector<char> datagram(size, 'd');
    std::vector<char> incoming(2048);
    std::size_t sent = 0;
    std::size_t received = 0;
    while (received < datagrams_per_run) {
        while (sent < datagrams_per_run && sent - received < window) {
            socket.send_to(asio::buffer(datagram), target);
            ++sent;
        }
        socket.receive(asio::buffer(incoming));
        ++received;
    }
}

// The plain forwarder: every datagram goes straight back to its sender.
class LocalServerUdpEchoForwarder {
public:
    explicit LocalServerUdpEchoForwarder(asio::io_context& context)
        : socket(context, {asio::ip::address_v4::loopback(), 0}) {
        read();
    }
    udp::endpoint endpoint() const { return socket.local_endpoint(); }

private:
    void read() {
        socket.async_receive_from(asio::buffer(buffer), sender,
                                  [this](const boost::system::error_code& error, std::size_t n) {
                                      if (error) {
                                          return;
                                      }
                                      boost::system::error_code ignored;
                                      socket.send_to(asio::buffer(buffer.data(), n), sender, 0, ignored);
                                      read();
                                  });
    }

    udp::socket socket;
    udp::endpoint sender;
    std::array<char, 16384> buffer{};
};

class CountingSink final : public quorvel::UdpReplySink {
public:
    void post_receive(std::uint64_t, const quorvel::SockaddrBytes&, const char*, std::size_t,
                      const char*) override {
        replies.fetch_add(1, std::memory_order_release);
    }
    std::atomic<std::size_t> replies{0};
};

// A started local server whose pools echo at once, an app and a rule for the flows, the I/O
// thread.
struct LocalServerUdpRig {
    std::shared_ptr<quorvel::ClientBase> base = std::make_shared<quorvel::ClientBase>();
    std::shared_ptr<quorvel::ProtocolControlBlocks> table =
        std::make_shared<quorvel::ProtocolControlBlocks>();
    std::shared_ptr<const quorvel::NetworkMap> map = apps_test::network_map({{12, 4}});
    std::unique_ptr<quorvel::App> app;
    std::shared_ptr<quorvel::ProxyRule> rule = std::make_shared<quorvel::ProxyRule>();
    std::shared_ptr<CountingSink> sink = std::make_shared<CountingSink>();
    std::shared_ptr<quorvel::LocalServer> server;
    quorvel::LocalServerPorts ports;
    std::atomic<std::uint32_t> next_id{1};
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> guard;
    std::thread io;

    explicit LocalServerUdpRig(quorvel::DivertDriver mode) {
        quorvel::AppDefinition spec = apps_test::definition(42);
        spec.final_servers = apps_test::fs_ids({12});
        app =
            std::make_unique<quorvel::App>(spec, nullptr, std::nullopt, quorvel::App::Services{map, nullptr});
        app->set_static_fs(libquorvel::FinalServerID(12));
        app->enable();
        rule->type = quorvel::ProxyRule::Type::proxify;
        server = std::make_shared<quorvel::LocalServer>(mode, table, base, nullptr);
        server->created_handler = [](const std::shared_ptr<quorvel::Connection>&) {};
        server->close_initiated_handler = [](const std::shared_ptr<quorvel::Connection>&) {};
        server->closed_handler = [](const std::shared_ptr<quorvel::Connection>&) {};
        server->rejected_handler = [](const std::shared_ptr<quorvel::Connection>&, const char*) {};
        server->high_rtt_handler = [] {};
        server->udp_reply_sink = sink;
        server->create_relay_pool = [this](const libquorvel::CreateConnectionArgs&)
            -> std::variant<libquorvel::Error, std::shared_ptr<quorvel::RelayPool>> {
            auto pool = std::make_shared<proxy_test::ScriptedRelayPool>(next_id++, base->io_context().get());
            pool->keep_upstream = false;
            pool->echo_inline = true;
            return pool;
        };
        ports = server->start();
        guard.emplace(base->io_context()->get_executor());
        io = std::thread([context = base->io_context()] { context->run(); });
    }

    ~LocalServerUdpRig() {
        server->stop();
        guard.reset();
        io.join();
    }

    void register_flow(const quorvel::ProxyConn& flow) {
        proxy_test::FakeCaptureEngine(table).register_udp(flow, 1, app.get(), rule);
    }

    // Runs `work` on the I/O thread and waits for it.
    template <typename Work>
    void on_io_thread(Work work) {
        std::promise<void> done;
        asio::post(*base->io_context(), [&] {
            work();
            done.set_value();
        });
        done.get_future().wait();
    }
};

void BM_PlainUdpForwarder(benchmark::State& state) {
    const auto size = static_cast<std::size_t>(state.range(0));
    asio::io_context context;
    LocalServerUdpEchoForwarder forwarder(context);
    auto guard = asio::make_work_guard(context);
    std::thread io([&context] { context.run(); });
    asio::io_context client_context;
    udp::socket socket(client_context, {asio::ip::address_v4::loopback(), 0});
    for (auto _ : state) {
        pump_datagrams(socket, forwarder.endpoint(), size);
    }
    guard.reset();
    context.stop();
    io.join();
    state.counters["datagrams_per_second"] = benchmark::Counter(
        static_cast<double>(state.iterations() * datagrams_per_run), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PlainUdpForwarder)->Arg(64)->Arg(1200)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LocalServerPacketFilter(benchmark::State& state) {
    const auto size = static_cast<std::size_t>(state.range(0));
    LocalServerUdpRig rig(quorvel::DivertDriver::packet_filter);
    asio::io_context client_context;
    udp::socket socket(client_context, {asio::ip::address_v4::loopback(), 0});
    const auto loopback = asio::ip::address(asio::ip::address_v4::loopback());
    rig.register_flow(
        quorvel::ProxyConn::fromEndpoints(17, socket.local_endpoint().port(), 27015, loopback, loopback));
    const udp::endpoint target(loopback, rig.ports.udp_port);
    // The flow's connection exists before the measurement: its first datagram, which travels in
    // the pool's set-up, gets no echo.
    socket.send_to(asio::buffer(std::vector<char>(size, 'f')), target);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    pump_datagrams(socket, target, size);

    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = bench_allocations::allocation_count.load();
        rig.on_io_thread([] { bench_allocations::counting_allocations = true; });
        pump_datagrams(socket, target, size);
        rig.on_io_thread([] { bench_allocations::counting_allocations = false; });
        allocations += bench_allocations::allocation_count.load() - before;
    }
    state.counters["datagrams_per_second"] = benchmark::Counter(
        static_cast<double>(state.iterations() * datagrams_per_run), benchmark::Counter::kIsRate);
    state.counters["allocations_per_datagram"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations() * datagrams_per_run);
}
BENCHMARK(BM_LocalServerPacketFilter)->Arg(64)->Arg(1200)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LocalServerFlowFilter(benchmark::State& state) {
    const auto size = static_cast<std::size_t>(state.range(0));
    LocalServerUdpRig rig(quorvel::DivertDriver::flow_filter);
    const auto flow = proxy_test::FakeCaptureEngine::flow(17, "10.0.0.2", 7000, "198.51.100.1", 27015);
    rig.register_flow(flow);
    proxy_test::FakeCaptureEngine engine(rig.table);
    const std::vector<char> datagram(size, 'd');
    auto run = [&] {
        const std::size_t start = rig.sink->replies.load(std::memory_order_acquire);
        std::size_t sent = 0;
        while (rig.sink->replies.load(std::memory_order_acquire) - start < datagrams_per_run) {
            const std::size_t received = rig.sink->replies.load(std::memory_order_acquire) - start;
            if (sent < datagrams_per_run && sent - received < window) {
                if (engine.queue_datagram(flow, datagram.data(), datagram.size())) {
                    ++sent;
                }
            } else {
                std::this_thread::yield();
            }
        }
    };
    // The first datagram creates the connection and is not echoed.
    engine.queue_datagram(flow, datagram.data(), datagram.size());
    run();
    for (auto _ : state) {
        run();
    }
    state.counters["datagrams_per_second"] = benchmark::Counter(
        static_cast<double>(state.iterations() * datagrams_per_run), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LocalServerFlowFilter)->Arg(64)->Arg(1200)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
