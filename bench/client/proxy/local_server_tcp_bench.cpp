// The local relay server's TCP path on loopback with a relay pool that echoes in process: bulk
// throughput against a plain asio echo forwarder measured in the same run (goal: at least 0.7 of
// the forwarder's rate), and the set-up rate of many connections opened at once.
#include "bench/smoke.h"
#include "client/app/client_base.h"
#include "client/apps/app.h"
#include "client/apps/connection.h"
#include "client/proxy/local_server.h"
#include "client/proxy/protocol_control_blocks.h"
#include "client/rules/proxy_rule.h"
#include "tests/client/apps/app_support.h"
#include "tests/client/proxy/scripted_relay_pool.h"

#include <benchmark/benchmark.h>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <vector>

namespace {

namespace asio = boost::asio;
using asio::ip::tcp;

// The smoke run only shows that the path still carries bytes: a few megabytes suffice.
const std::size_t total_bytes = bench_smoke::smoke_or(std::size_t{16} << 20, std::size_t{256} << 20);
constexpr std::size_t chunk_size = 65536;

// Sends the whole volume from one thread and reads the echo on this one: empty, or why the echo
// fell short (a closed connection ends the measurement, not the program).
std::string pump_volume(tcp::socket& socket) {
    std::string write_failure;
    std::thread writer([&socket, &write_failure] {
        const std::vector<char> chunk(chunk_size, 'v');
        boost::system::error_code error;
        for (std::size_t sent = 0; sent < total_bytes && !error; sent += chunk_size) {
            asio::write(socket, asio::buffer(chunk), error);
        }
        if (error) {
            write_failure = "write failed: " + error.message();
            socket.shutdown(tcp::socket::shutdown_both, error);
        }
    });
    std::vector<char> incoming(chunk_size);
    std::size_t received = 0;
    boost::system::error_code error;
    while (received < total_bytes && !error) {
        received += socket.read_some(asio::buffer(incoming), error);
    }
    if (error) {
        // The writer may still be blocked on a full socket whose reader has gone.
        boost::system::error_code ignored;
        socket.shutdown(tcp::socket::shutdown_both, ignored);
    }
    writer.join();
    if (!write_failure.empty()) {
        return write_failure;
    }
    if (error) {
        return "the echo ended after " + std::to_string(received) + " of " + std::to_string(total_bytes) +
               " bytes: " + error.message();
    }
    return {};
}

// The plain forwarder: each accepted connection's bytes go straight back, one buffer in flight.
class EchoForwarder {
public:
    explicit EchoForwarder(asio::io_context& context)
        : acceptor(context, {asio::ip::address_v4::loopback(), 0}) {
        acceptor.async_accept([this](const boost::system::error_code& error, tcp::socket socket) {
            if (!error) {
                peer.emplace(std::move(socket));
                peer->set_option(tcp::no_delay(true));
                read();
            }
        });
    }
    std::uint16_t port() const { return acceptor.local_endpoint().port(); }

private:
    void read() {
        peer->async_read_some(
            asio::buffer(buffer), [this](const boost::system::error_code& error, std::size_t n) {
                if (error) {
                    return;
                }
                asio::async_write(*peer, asio::buffer(buffer.data(), n),
                                  [this](const boost::system::error_code& failed, std::size_t) {
                                      if (!failed) {
                                          read();
                                      }
                                  });
            });
    }

    tcp::acceptor acceptor;
    std::optional<tcp::socket> peer;
    std::array<char, chunk_size> buffer{};
};

// A started local server whose pools echo, an app and a rule for the flows, the I/O thread.
struct Rig {
    std::shared_ptr<quorvel::ClientBase> base = std::make_shared<quorvel::ClientBase>();
    std::shared_ptr<quorvel::ProtocolControlBlocks> table =
        std::make_shared<quorvel::ProtocolControlBlocks>();
    std::shared_ptr<const quorvel::NetworkMap> map = apps_test::network_map({{12, 4}});
    std::unique_ptr<quorvel::App> app;
    std::shared_ptr<quorvel::ProxyRule> rule = std::make_shared<quorvel::ProxyRule>();
    std::shared_ptr<quorvel::LocalServer> server;
    quorvel::LocalServerPorts ports;
    std::atomic<std::size_t> created{0};
    std::atomic<std::uint32_t> next_id{1};
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> guard;
    std::thread io;

    Rig() {
        quorvel::AppDefinition spec = apps_test::definition(42);
        spec.final_servers = apps_test::fs_ids({12});
        app =
            std::make_unique<quorvel::App>(spec, nullptr, std::nullopt, quorvel::App::Services{map, nullptr});
        app->set_static_fs(libquorvel::FinalServerID(12));
        server =
            std::make_shared<quorvel::LocalServer>(quorvel::DivertDriver::flow_filter, table, base, nullptr);
        server->created_handler = [this](const std::shared_ptr<quorvel::Connection>&) { ++created; };
        server->close_initiated_handler = [](const std::shared_ptr<quorvel::Connection>&) {};
        server->closed_handler = [](const std::shared_ptr<quorvel::Connection>&) {};
        server->rejected_handler = [](const std::shared_ptr<quorvel::Connection>&, const char*) {};
        server->high_rtt_handler = [] {};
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

    ~Rig() {
        server->stop();
        guard.reset();
        io.join();
    }

    // A game socket whose flow is registered, not yet connected.
    tcp::socket game(asio::io_context& context) {
        tcp::socket socket(context);
        socket.open(tcp::v4());
        socket.bind({asio::ip::address_v4::loopback(), 0});
        const std::uint16_t port = socket.local_endpoint().port();
        const auto flow = quorvel::ProxyConn::fromEndpoints(6, port, 443, asio::ip::address_v4::loopback(),
                                                            asio::ip::make_address("198.51.100.1"));
        table->register_tcp_flow(quorvel::TcpPcbKey{1, port}, app.get(), flow,
                                 std::make_shared<quorvel::ProxyConnOwner>(1, u"game.exe"), rule);
        return socket;
    }
};

void raise_descriptor_limit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

void BM_PlainForwarderThroughput(benchmark::State& state) {
    for (auto _ : state) {
        std::string failure;
        asio::io_context context;
        EchoForwarder forwarder(context);
        auto guard = asio::make_work_guard(context);
        std::thread io([&context] { context.run(); });
        {
            asio::io_context client_context;
            tcp::socket socket(client_context);
            socket.connect({asio::ip::address_v4::loopback(), forwarder.port()});
            socket.set_option(tcp::no_delay(true));
            failure = pump_volume(socket);
        }
        guard.reset();
        context.stop();
        io.join();
        if (!failure.empty()) {
            state.SkipWithError(failure.c_str());
            return;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * total_bytes));
}
BENCHMARK(BM_PlainForwarderThroughput)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LocalServerThroughput(benchmark::State& state) {
    for (auto _ : state) {
        Rig rig;
        asio::io_context client_context;
        tcp::socket socket = rig.game(client_context);
        socket.connect({asio::ip::address_v4::loopback(), rig.ports.tcp_ipv4_port});
        socket.set_option(tcp::no_delay(true));
        if (const auto failure = pump_volume(socket); !failure.empty()) {
            state.SkipWithError(failure.c_str());
            return;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * total_bytes));
}
BENCHMARK(BM_LocalServerThroughput)->Unit(benchmark::kMillisecond)->UseRealTime();

// 1,000 games connect at once; the time runs until the server has announced every connection.
void BM_LocalServerSetUp1000(benchmark::State& state) {
    raise_descriptor_limit();
    constexpr std::size_t count = 1000;
    for (auto _ : state) {
        state.PauseTiming();
        auto rig = std::make_unique<Rig>();
        asio::io_context client_context;
        std::vector<tcp::socket> sockets;
        sockets.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            sockets.push_back(rig->game(client_context));
        }
        state.ResumeTiming();
        for (auto& socket : sockets) {
            socket.connect({asio::ip::address_v4::loopback(), rig->ports.tcp_ipv4_port});
        }
        while (rig->created.load() < count) {
            std::this_thread::yield();
        }
        state.PauseTiming();
        sockets.clear();
        rig.reset();
        state.ResumeTiming();
    }
    state.counters["connections_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations() * count), benchmark::Counter::kIsRate);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_kib"] = static_cast<double>(usage.ru_maxrss);
}
BENCHMARK(BM_LocalServerSetUp1000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
