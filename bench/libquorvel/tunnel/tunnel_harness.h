#pragma once

// The relay tunnel on loopback, for benchmarks that measure it against other paths to the same
// echo server: a bridge pool on the benchmark's thread, the relay stand-in and the echo server on
// threads of their own, the plain user-space forwarder and, when installed, a shadowsocks-libev
// tunnel started as child processes.

#include "bench/smoke.h"
#include "libquorvel/api/api.h"
#include "libquorvel/api/connection_callbacks.h"
#include "libquorvel/bridgepool/bridge_pool.h"
#include "libquorvel/bridgepool/bridge_pool_socket.h"
#include "libquorvel/bridgepool/network_interface.h"
#include "libquorvel/networkmap/network_map.h"
#include "libquorvel/schema/remote_pings.h"
#include "testing/child_process.h"
#include "testing/echo_server.h"
#include "testing/impairment_forwarder.h"
#include "testing/io_thread.h"
#include "testing/relay_server.h"
#include "testing/temp_dir.h"
#include "tests/libquorvel/api/api_test_access.h"
#include "tests/libquorvel/networkmap/network_map_fixture.h"
#include "tests/libquorvel/schema/record_builders.h"

#include <benchmark/benchmark.h>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>

#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <optional>
#include <poll.h>
#include <random>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace quorvel_bench {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// A count from the environment, for shorter runs than the full measurement.
inline std::uint64_t env_count(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') {
        return fallback;
    }
    char* end = nullptr;
    const auto value = std::strtoull(text, &end, 10);
    return end != nullptr && *end == '\0' && value > 0 ? value : fallback;
}

// What came back through the pool's process-wide receive callback, and whether the pool asked the
// application to hold its upstream bytes.
struct PoolSink {
    std::uint64_t bytes = 0;
    std::uint64_t datagrams = 0;
    bool upstream_paused = false;
};

inline PoolSink& pool_sink() {
    static PoolSink sink;
    return sink;
}

// The relay stand-in with `bridges` bridges (127.0.0.2, .3, ...) in front of an echo server, and a
// session whose network map knows them with one local interface. Pools run on `context`, which
// the benchmark's thread drives.
class TunnelNetwork {
public:
    static constexpr std::int32_t final_server_id = 3;

    explicit TunnelNetwork(std::uint32_t bridges = 1)
        : relay(relay_thread.io_context(), relay_options(bridges)) {
        pool_sink() = {};
        quorvel_callback_connection_payload_received = [](libquorvel::BridgePool&, const char*,
                                                          std::size_t length) {
            pool_sink().bytes += length;
            ++pool_sink().datagrams;
        };
        quorvel_callback_connection_upstream_buffer_state_changed = [](libquorvel::BridgePool&, bool resume) {
            pool_sink().upstream_paused = !resume;
        };
        using Access = libquorvel::ApiTestAccess;
        Access::user_email(*api) = "player@quorvel.test";
        Access::network_map(*api) = map;
        auto apps = std::make_shared<libquorvel::AppsMap>();
        (*apps)[libquorvel::AppID(7)] = libquorvel::test::make_app(7);
        Access::apps(*api) = apps;
        local->id = libquorvel::NetworkInterfaceID(1);
        local->ipv4 = {127, 0, 0, 1};
        *map->interfaces.write() = libquorvel::NetworkInterfaces{local};
        for (const auto& info : relay.bridges()) {
            Quorvel_WebService_Protocol_L2::BridgeServer message;
            message.set_id(static_cast<std::int32_t>(info.id));
            message.set_ipv4(info.ipv4.to_string());
            message.set_country_code("DE");
            message.set_tcp_port(info.tcp_port);
            message.set_udp_port(info.udp_port);
            auto bridge = libquorvel::test::make_bridge_server(message);
            bridge->high_udp_port = info.high_udp_port;
            bridge->pings[local->id] = libquorvel::DualStackPing{10 + info.id, std::nullopt};
            map->bridges[bridge->id] = bridge;
            (*map->remote_pings->final_to_bridge
                  .write())[libquorvel::FinalServerID(final_server_id)][bridge->id] = 5;
        }
    }

    ~TunnelNetwork() {
        quorvel_callback_connection_payload_received = nullptr;
        quorvel_callback_connection_upstream_buffer_state_changed = nullptr;
        context->restart();
        const auto deadline = Clock::now() + 10s;
        while (!context->stopped() && Clock::now() < deadline) {
            context->run_one_for(20ms);
        }
    }

    TunnelNetwork(const TunnelNetwork&) = delete;
    TunnelNetwork& operator=(const TunnelNetwork&) = delete;

    // A started pool for one game connection to the echo server; nullptr when it did not start.
    std::shared_ptr<libquorvel::BridgePool> start_pool(int protocol, libquorvel::DesiredRoutes routes) {
        Quorvel_WebService_Protocol_L2::FinalServer message;
        message.set_id(final_server_id);
        message.set_alias("fs-local");
        message.set_country_code("DE");
        QUORVEL_HOST_ADDRESS address{4, {}};
        const auto loopback = echo.address().to_v4().to_uint();
        std::memcpy(address.address, &loopback, sizeof(loopback));
        const auto port = protocol == libquorvel::connection_protocol_tcp ? echo.tcp_port() : echo.udp_port();
        auto pool = std::make_shared<libquorvel::BridgePool>(
            api, libquorvel::ApiTestAccess::ids(*api).acquire().value(), libquorvel::test::make_app(7),
            nullptr, protocol, routes, libquorvel::test::make_final_server(message), address, port,
            std::make_shared<libquorvel::ProcessInformation>(libquorvel::ProcessInformation{"game", 42}));
        if (pool->start(nullptr, 0) != 0) {
            return nullptr;
        }
        return pool;
    }

    // Runs the pool's context until `done` holds; false after `bound` without it.
    template <typename Predicate>
    bool run_until(Predicate done, Clock::duration bound = 30s) {
        const auto deadline = Clock::now() + bound;
        context->restart();
        while (!done()) {
            if (Clock::now() > deadline) {
                return false;
            }
            context->run_one_for(1ms);
        }
        return true;
    }

    // Whether `count` relay sockets of the pool have been accepted by their bridges.
    static bool routes_ready(const libquorvel::BridgePool& pool, std::size_t count) {
        const auto sockets = pool.get_sockets();
        return static_cast<std::size_t>(std::count_if(sockets.begin(), sockets.end(), [](const auto& socket) {
                   return socket && socket->has_flag(libquorvel::BridgePoolSocket::flag_accepted) &&
                          !socket->is_broken();
               })) >= count;
    }

    // The game server is not on the relay's machine: each has a thread of its own.
    testing_support::IoThread echo_thread;
    testing_support::EchoServer echo{echo_thread.io_context()};
    testing_support::IoThread relay_thread;
    testing_support::RelayServer relay;
    std::shared_ptr<boost::asio::io_context> context = std::make_shared<boost::asio::io_context>();
    std::shared_ptr<libquorvel::API> api = std::make_shared<libquorvel::API>(context);
    std::shared_ptr<libquorvel::NetworkMap> map = libquorvel::test::make_empty_network_map();
    std::shared_ptr<libquorvel::NetworkInterface> local = std::make_shared<libquorvel::NetworkInterface>();

private:
    static testing_support::RelayServer::Options relay_options(std::uint32_t bridges) {
        testing_support::RelayServer::Options options;
        options.bridges.clear();
        for (std::uint32_t id = 1; id <= bridges; ++id) {
            testing_support::RelayServer::BridgeOptions bridge;
            bridge.id = id;
            bridge.ipv4 = boost::asio::ip::address_v4(0x7f000001u + id);
            bridge.ipv6 = false;
            options.bridges.push_back(bridge);
        }
        return options;
    }
};

// An echo server behind the plain user-space forwarder (the impairment forwarder with nothing
// set), each on a thread of its own as the relay stand-in and its echo server are.
struct ForwardedEcho {
    testing_support::IoThread echo_thread;
    testing_support::EchoServer echo{echo_thread.io_context()};
    testing_support::IoThread thread;
    testing_support::ImpairmentForwarder forwarder{thread.io_context(), options(echo)};

    static testing_support::ImpairmentForwarder::Options options(const testing_support::EchoServer& echo) {
        testing_support::ImpairmentForwarder::Options result;
        result.target_tcp_port = echo.tcp_port();
        result.target_udp_port = echo.udp_port();
        return result;
    }
};

// A blocking socket connected to a loopback port, for the baselines' clients: plain system calls,
// so that the client adds as little as possible to what is measured.
class LoopbackSocket {
public:
    LoopbackSocket(bool tcp, std::uint16_t port) : fd(::socket(AF_INET, tcp ? SOCK_STREAM : SOCK_DGRAM, 0)) {
        if (fd < 0) {
            throw std::runtime_error("socket failed");
        }
        if (tcp) {
            const int on = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
        }
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
            ::close(fd);
            throw std::runtime_error("connect to 127.0.0.1:" + std::to_string(port) + " failed");
        }
    }
    ~LoopbackSocket() { ::close(fd); }
    LoopbackSocket(const LoopbackSocket&) = delete;
    LoopbackSocket& operator=(const LoopbackSocket&) = delete;

    // Waits at most `timeout` for something to read.
    [[nodiscard]] bool readable(std::chrono::milliseconds timeout) const {
        pollfd entry{fd, POLLIN, 0};
        return ::poll(&entry, 1, static_cast<int>(timeout.count())) == 1;
    }
    [[nodiscard]] int handle() const noexcept { return fd; }

private:
    int fd;
};

// A loopback port free at the time of asking.
inline std::uint16_t free_port(bool tcp) {
    boost::asio::io_context context;
    const auto loopback = boost::asio::ip::make_address("127.0.0.1");
    if (tcp) {
        boost::asio::ip::tcp::acceptor acceptor(context, {loopback, 0});
        return acceptor.local_endpoint().port();
    }
    boost::asio::ip::udp::socket socket(context, {loopback, 0});
    return socket.local_endpoint().port();
}

inline bool program_installed(const char* name) {
    const char* path = std::getenv("PATH");
    std::string paths = path != nullptr ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= paths.size()) {
        const auto end = std::min(paths.find(':', start), paths.size());
        const auto candidate = std::filesystem::path(paths.substr(start, end - start)) / name;
        if (::access(candidate.c_str(), X_OK) == 0) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

// shadowsocks-libev on loopback: ss-server, and ss-tunnel forwarding a local TCP and UDP port
// through it to a fixed target. The password is drawn for the run and handed over in a config
// file only the user can read, never on a command line. Throws std::runtime_error when the
// programs are absent or do not come up.
class ShadowsocksTunnel {
public:
    static constexpr const char* method = "chacha20-ietf-poly1305";

    static bool installed() { return program_installed("ss-server") && program_installed("ss-tunnel"); }

    ShadowsocksTunnel(std::uint16_t target_tcp_port, std::uint16_t target_udp_port) {
        if (!installed()) {
            throw std::runtime_error("shadowsocks-libev is not installed (ss-server, ss-tunnel): skipped");
        }
        const auto server_port = free_port(true);
        tcp = free_port(true);
        udp = free_port(false);
        const auto config = write_config(server_port);
        server.emplace(std::vector<std::string>{"ss-server", "-c", config, "-u", "-s", "127.0.0.1", "-p",
                                                std::to_string(server_port)},
                       quiet);
        tcp_tunnel.emplace(std::vector<std::string>{"ss-tunnel", "-c", config, "-s", "127.0.0.1", "-p",
                                                    std::to_string(server_port), "-l", std::to_string(tcp),
                                                    "-L", "127.0.0.1:" + std::to_string(target_tcp_port)},
                           quiet);
        udp_tunnel.emplace(std::vector<std::string>{"ss-tunnel", "-c", config, "-U", "-s", "127.0.0.1", "-p",
                                                    std::to_string(server_port), "-l", std::to_string(udp),
                                                    "-L", "127.0.0.1:" + std::to_string(target_udp_port)},
                           quiet);
        if (!server->started() || !tcp_tunnel->started() || !udp_tunnel->started() ||
            !wait_for_listener(server_port) || !wait_for_listener(tcp)) {
            throw std::runtime_error("shadowsocks-libev did not start on loopback");
        }
    }

    [[nodiscard]] std::uint16_t tcp_port() const noexcept { return tcp; }
    [[nodiscard]] std::uint16_t udp_port() const noexcept { return udp; }

private:
    std::string write_config(std::uint16_t server_port) {
        std::random_device random;
        std::string password;
        constexpr char alphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
        for (int i = 0; i < 32; ++i) {
            password += alphabet[random() % (sizeof(alphabet) - 1)];
        }
        const auto path = (directory.path() / "ss.json").string();
        // Readable by the user alone before the password goes in.
        std::ofstream{path}.close();
        std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                               std::filesystem::perms::owner_write);
        std::ofstream file(path);
        file << R"({"server":"127.0.0.1","server_port":)" << server_port << R"(,"password":")" << password
             << R"(","method":")" << method << R"(","timeout":60,"mode":"tcp_and_udp"})";
        return path;
    }

    static bool wait_for_listener(std::uint16_t port) {
        boost::asio::io_context context;
        const auto deadline = Clock::now() + 5s;
        while (Clock::now() < deadline) {
            boost::asio::ip::tcp::socket socket(context);
            boost::system::error_code error;
            socket.connect({boost::asio::ip::make_address("127.0.0.1"), port}, error);
            if (!error) {
                return true;
            }
            std::this_thread::sleep_for(20ms);
        }
        return false;
    }

    testing_support::TempDir directory;
    std::uint16_t tcp = 0;
    std::uint16_t udp = 0;
    // Their chatter would break up the benchmark's table.
    static constexpr testing_support::ChildProcessOptions quiet{.quiet = true};
    std::optional<testing_support::ChildProcess> server;
    std::optional<testing_support::ChildProcess> tcp_tunnel;
    std::optional<testing_support::ChildProcess> udp_tunnel;
};

// An echo server behind shadowsocks-libev on loopback.
struct ShadowsocksEcho {
    testing_support::IoThread thread;
    testing_support::EchoServer echo{thread.io_context()};
    ShadowsocksTunnel tunnel{echo.tcp_port(), echo.udp_port()};
};

// The shadowsocks-libev baseline, or none and the benchmark skipped with the reason when it is
// not installed or does not start.
inline std::unique_ptr<ShadowsocksEcho> start_shadowsocks(benchmark::State& state) {
    if (!ShadowsocksTunnel::installed()) {
        bench_smoke::skip(state, "shadowsocks-libev is not installed (apt-get install shadowsocks-libev)");
        return nullptr;
    }
    try {
        return std::make_unique<ShadowsocksEcho>();
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return nullptr;
    }
}

} // namespace quorvel_bench
