#include "client/proxy/proxy_conn_owner_cache.h"
#include "platform/connection_tables.h"
#include "platform/fakes/fake_connection_tables.h"
#include "testing/socket_holder.h"

#include <benchmark/benchmark.h>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <memory>
#include <sys/resource.h>
#include <vector>

namespace {

using boost::asio::ip::make_address;
using boost::asio::ip::tcp;
using quorvel::ProxyConn;
using quorvel::ProxyConnOwnerCache;

// find on a hit: the answer of a packet that follows another of its flow within the freshness.
// One cache for all threads, as the flow-filter driver's workers share the engine's.
ProxyConnOwnerCache& hit_cache(ProxyConn& flow) {
    static const auto tables = [] {
        auto fake = std::make_shared<platform::FakeConnectionTables>();
        platform::SocketRow row;
        row.local_address = make_address("0.0.0.0");
        row.local_port = 50000;
        fake->add(platform::Transport::udp, row, 10'000'001);
        fake->set_module(10'000'001, {"game.exe", {}});
        return fake;
    }();
    static ProxyConnOwnerCache cache(tables, [] { return std::chrono::steady_clock::now(); });
    flow =
        ProxyConn::fromEndpoints(17, 50000, 27015, make_address("192.168.1.5"), make_address("203.0.113.7"));
    return cache;
}

void BM_OwnerCacheFindHit(benchmark::State& state) {
    ProxyConn flow;
    auto& cache = hit_cache(flow);
    benchmark::DoNotOptimize(cache.find(flow));
    for (auto _ : state) {
        benchmark::DoNotOptimize(cache.find(flow));
    }
}
BENCHMARK(BM_OwnerCacheFindHit);
BENCHMARK(BM_OwnerCacheFindHit)->Threads(8)->UseRealTime();

// This machine's tables with 1,000 more sockets open (500 loopback connections of this
// process), and a TCP connection and a UDP socket of a child process: the flows looked up.
class BusyTables {
public:
    static BusyTables& get() {
        static BusyTables tables;
        return tables;
    }

    ProxyConn tcp_flow;
    ProxyConn udp_flow;
    std::size_t open_sockets = 0;
    bool ready = false;

private:
    BusyTables() : listener(io, tcp::endpoint(make_address("127.0.0.1"), 0)) {
        rlimit limit{};
        ::getrlimit(RLIMIT_NOFILE, &limit);
        limit.rlim_cur = std::min<rlim_t>(limit.rlim_max, 4096);
        ::setrlimit(RLIMIT_NOFILE, &limit);
        sockets.reserve(1001);
        for (int i = 0; i < 500; ++i) {
            auto& client = sockets.emplace_back(io);
            boost::system::error_code error;
            client.connect(listener.local_endpoint(), error);
            if (error) {
                return;
            }
            sockets.push_back(listener.accept());
        }
        open_sockets = sockets.size();
        const auto endpoint = listener.local_endpoint();
        const auto where = endpoint.address().to_string() + ":" + std::to_string(endpoint.port());
        holder = std::make_unique<testing_support::SocketHolder>(
            QUORVEL_SOCKET_HOLDER_PROGRAM, std::vector<std::string>{"--tcp", where, "--udp", "127.0.0.1"});
        if (!holder->wait_until_ready() || holder->sockets().size() != 2) {
            return;
        }
        sockets.push_back(listener.accept());
        tcp_flow = ProxyConn::fromEndpoints(6, holder->sockets()[0].local_port, endpoint.port(),
                                            endpoint.address(), endpoint.address());
        udp_flow = ProxyConn::fromEndpoints(17, holder->sockets()[1].local_port, 27015, endpoint.address(),
                                            endpoint.address());
        ready = true;
    }

    boost::asio::io_context io;
    tcp::acceptor listener;
    std::vector<tcp::socket> sockets;
    std::unique_ptr<testing_support::SocketHolder> holder;
};

bool prepare(benchmark::State& state, BusyTables& tables) {
    if (!tables.ready) {
        state.SkipWithError("could not open the sockets or start the socket holder");
        return false;
    }
    state.counters["sockets"] = static_cast<double>(tables.open_sockets);
    return true;
}

const ProxyConn& flow_of(const BusyTables& busy, const benchmark::State& state) {
    return state.range(0) == 6 ? busy.tcp_flow : busy.udp_flow;
}

// A miss (argument: the protocol): the kernel's lookup of the TCP connection, or the UDP table
// filtered by the kernel on the local port, and the owner's executable name. The process list
// is read once, before the loop.
void BM_OwnerQuerySystemTables(benchmark::State& state) {
    auto& busy = BusyTables::get();
    if (!prepare(state, busy)) {
        return;
    }
    const auto& flow = flow_of(busy, state);
    ProxyConnOwnerCache cache;
    if (!cache.query(flow)) {
        state.SkipWithError("the child's socket is not in the table");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(cache.query(flow));
    }
}
BENCHMARK(BM_OwnerQuerySystemTables)->Arg(6)->Arg(17)->Unit(benchmark::kMicrosecond);

// A miss for a socket the tables have not met yet: the process list is read again as well.
void BM_OwnerQueryNewSocket(benchmark::State& state) {
    auto& busy = BusyTables::get();
    if (!prepare(state, busy)) {
        return;
    }
    const auto& flow = flow_of(busy, state);
    for (auto _ : state) {
        ProxyConnOwnerCache cache(std::make_shared<platform::SystemConnectionTables>(),
                                  [] { return std::chrono::steady_clock::now(); });
        benchmark::DoNotOptimize(cache.query(flow));
    }
}
BENCHMARK(BM_OwnerQueryNewSocket)->Arg(6)->Unit(benchmark::kMicrosecond);

// The whole IPv4 TCP table without the port filter: what closing connections walks.
void BM_SystemTcpTableWalk(benchmark::State& state) {
    auto& busy = BusyTables::get();
    if (!prepare(state, busy)) {
        return;
    }
    platform::SystemConnectionTables tables;
    std::size_t rows = 0;
    for (auto _ : state) {
        rows = 0;
        const auto error = tables.for_each(platform::Transport::tcp, platform::IpFamily::v4,
                                           platform::RowFilter{}, [&rows](const platform::SocketRow&) {
                                               ++rows;
                                               return true;
                                           });
        benchmark::DoNotOptimize(error);
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_SystemTcpTableWalk)->Unit(benchmark::kMicrosecond);

} // namespace
