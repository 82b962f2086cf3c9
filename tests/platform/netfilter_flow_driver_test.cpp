#include "platform/command_runner.h"
#include "platform/netfilter_flow_driver.h"
#include "testing/capture_network.h"
#include "testing/private_network.h"

#include <boost/asio/ip/address.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

constexpr const char* nft_program = "/usr/sbin/nft";
// The game's peer, an address of the namespace's own, and the stand-in relay on loopback.
constexpr const char* peer_ip = "10.99.0.1";
constexpr const char* peer_ipv6 = "fd99::1";
constexpr std::uint16_t peer_port = 7000;
constexpr std::uint16_t relay_port = 7100;

std::string ruleset() {
    const auto listing = run_program({nft_program, "list", "ruleset"}, std::chrono::seconds(10));
    return listing.ok() ? listing.output : "cannot list: " + listing.failure;
}

struct Endpoint {
    sockaddr_storage storage{};
    socklen_t length = 0;

    [[nodiscard]] const sockaddr* get() const { return reinterpret_cast<const sockaddr*>(&storage); }
};

Endpoint endpoint(const std::string& address, std::uint16_t port) {
    Endpoint result;
    if (address.find(':') == std::string::npos) {
        auto& v4 = reinterpret_cast<sockaddr_in&>(result.storage);
        v4.sin_family = AF_INET;
        v4.sin_port = htons(port);
        ::inet_pton(AF_INET, address.c_str(), &v4.sin_addr);
        result.length = sizeof v4;
    } else {
        auto& v6 = reinterpret_cast<sockaddr_in6&>(result.storage);
        v6.sin6_family = AF_INET6;
        v6.sin6_port = htons(port);
        ::inet_pton(AF_INET6, address.c_str(), &v6.sin6_addr);
        result.length = sizeof v6;
    }
    return result;
}

// "ADDRESS:PORT" of a socket address of either family.
std::string endpoint_text(const sockaddr_storage& address) {
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        ::inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        return std::string(text) + ":" + std::to_string(ntohs(v4.sin_port));
    }
    const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
    ::inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
    return std::string(text) + ":" + std::to_string(ntohs(v6.sin6_port));
}

// A listener that answers every connection with one letter, so the game can tell who it reached.
class Answerer {
public:
    Answerer(const std::string& address, std::uint16_t port, char letter) : letter(letter) {
        const auto local = endpoint(address, port);
        fd = ::socket(local.storage.ss_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int on = 1;
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        bound = ::bind(fd, local.get(), local.length) == 0 && ::listen(fd, 16) == 0;
        thread = std::thread([this] { serve(); });
    }
    ~Answerer() {
        ::shutdown(fd, SHUT_RDWR);
        thread.join();
        ::close(fd);
    }
    Answerer(const Answerer&) = delete;
    Answerer& operator=(const Answerer&) = delete;

    bool bound = false;

private:
    void serve() {
        while (true) {
            const int connection = ::accept4(fd, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0) {
                return;
            }
            [[maybe_unused]] const auto sent = ::send(connection, &letter, 1, MSG_NOSIGNAL);
            ::close(connection);
        }
    }

    char letter;
    int fd = -1;
    std::thread thread;
};

// What a child process saw connecting to the peer with an ordinary socket: "refused", or who
// answered ("P" the peer, "R" the relay) and the peer address the socket reports.
struct GameOutcome {
    pid_t process_id = 0;
    std::string answer;
};

GameOutcome run_game(const std::string& peer_address = peer_ip) {
    int channel[2];
    if (::pipe2(channel, O_CLOEXEC) != 0) {
        return {0, "no pipe"};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        std::string report;
        const auto peer = endpoint(peer_address, peer_port);
        const int fd = ::socket(peer.storage.ss_family, SOCK_STREAM, 0);
        const timeval limit{20, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        if (::connect(fd, peer.get(), peer.length) != 0) {
            report = errno == ECONNREFUSED ? "refused" : std::string("connect: ") + std::strerror(errno);
        } else {
            sockaddr_storage seen{};
            socklen_t length = sizeof seen;
            char letter = '?';
            ::getpeername(fd, reinterpret_cast<sockaddr*>(&seen), &length);
            if (::recv(fd, &letter, 1, 0) != 1) {
                letter = '-';
            }
            report = std::string(1, letter) + " " + endpoint_text(seen);
        }
        [[maybe_unused]] const auto written = ::write(channel[1], report.data(), report.size());
        ::_exit(0);
    }
    ::close(channel[1]);
    std::string answer;
    char buffer[256];
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;) {
        answer.append(buffer, std::size_t(got));
    }
    ::close(channel[0]);
    ::waitpid(child, nullptr, 0);
    return {child, answer};
}

// Sends connects of the chosen process to the relay, or blocks them.
class Steering final : public FlowEventHandler {
public:
    void tcp_connect_request(EndpointId id, FlowTcpConnection& connection) override {
        const std::lock_guard lock(mutex);
        ids.push_back(id);
        requests.push_back(connection);
        if (block) {
            connection.filtering_flags |= flow_connect_block;
        } else {
            const bool ipv6 = connection.ip_family == flow_family_ipv6;
            connection.remote_address =
                flow_sockaddr(boost::asio::ip::make_address(ipv6 ? "::1" : "127.0.0.1"), relay_port);
        }
    }

    std::mutex mutex;
    bool block = false;
    std::vector<EndpointId> ids;
    std::vector<FlowTcpConnection> requests;
};

FlowRule connect_rule(std::u16string_view process) {
    FlowRule rule;
    rule.protocol = 6;
    rule.direction = flow_direction_outbound;
    rule.filtering_flag = flow_indicate_connect_requests;
    set_process_name(rule, process);
    return rule;
}

// This test program's file name, upper-cased: rules match the path's end without regard to case.
std::u16string own_name_upper() {
    const auto name = std::filesystem::read_symlink("/proc/self/exe").filename().string();
    std::u16string upper;
    for (const char c : name) {
        upper.push_back(char16_t(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c));
    }
    return upper;
}

// Runs `body` in a network namespace of the test's own with the peer address, the peer's and the
// relay's listeners; nullopt with `skip` set where that cannot be had. `prelude` runs before any
// thread is started there, so it may fork a child that starts threads of its own.
std::optional<std::string> in_namespace(std::string& skip, const std::function<std::string()>& body,
                                        const std::function<std::string()>& prelude = {}) {
    return testing_support::run_in_private_network_or_skip(
        [&]() -> std::string {
            if (::access(nft_program, X_OK) != 0) {
                return testing_support::private_network_skip("nft is not installed");
            }
            if (auto failure = testing_support::add_private_network_address(peer_ip); !failure.empty()) {
                return failure;
            }
            if (testing_support::ip_tool().empty()) {
                return testing_support::private_network_skip("the ip tool is not installed");
            }
            if (auto failure =
                    testing_support::run_command({testing_support::ip_tool(), "-6", "address", "add",
                                                  std::string(peer_ipv6) + "/128", "dev", "lo", "nodad"});
                !failure.empty()) {
                return failure;
            }
            if (prelude) {
                if (auto failure = prelude(); !failure.empty()) {
                    return failure;
                }
            }
            const Answerer peer(peer_ip, peer_port, 'P');
            const Answerer peer6(peer_ipv6, peer_port, 'P');
            const Answerer relay("127.0.0.1", relay_port, 'R');
            const Answerer relay6("::1", relay_port, 'R');
            if (!peer.bound || !peer6.bound || !relay.bound || !relay6.bound) {
                return "the listeners did not bind";
            }
            auto failure = body();
            return !failure.empty() || !::testing::Test::HasFailure() ? failure : "see the failures above";
        },
        skip);
}

#define RUN_IN_NAMESPACE(...)                                                                                \
    do {                                                                                                     \
        std::string skip;                                                                                    \
        const auto outcome = in_namespace(skip, __VA_ARGS__);                                                \
        if (!outcome) {                                                                                      \
            GTEST_SKIP() << skip;                                                                            \
        }                                                                                                    \
        EXPECT_EQ(*outcome, "");                                                                             \
    } while (false)

TEST(NetfilterFlowDriver, HeldConnectsGoWhereTheHandlerSaysAndFreeLeavesTheNamespaceAsItWas) {
    RUN_IN_NAMESPACE([]() -> std::string {
        const std::string before = ruleset();
        NetfilterFlowDriver driver;
        Steering steering;
        EXPECT_EQ(driver.init("another", steering), FlowStatus::fail);
        if (driver.init(flow_driver_name, steering) != FlowStatus::success) {
            return "init: " + driver.init_error();
        }
        EXPECT_EQ(driver.init(flow_driver_name, steering), FlowStatus::fail) << "attached twice";
        EXPECT_NE(ruleset(), before);

        const struct {
            const char* peer;
            std::u16string rule_process;
            bool block;
            std::string answer; // with the peer the game's socket reports
            bool indicated;
        } cases[] = {
            {peer_ip, own_name_upper(), false, "R 10.99.0.1:7000", true},
            {peer_ip, own_name_upper(), true, "refused", true},
            {peer_ip, u"other_game", false, "P 10.99.0.1:7000", false},
            {peer_ipv6, own_name_upper(), false, "R fd99::1:7000", true},
            {peer_ipv6, own_name_upper(), true, "refused", true},
            {peer_ipv6, u"other_game", false, "P fd99::1:7000", false},
        };
        for (const auto& c : cases) {
            const FlowRule rules[] = {connect_rule(c.rule_process)};
            EXPECT_EQ(driver.set_rules(rules), FlowStatus::success);
            {
                const std::lock_guard lock(steering.mutex);
                steering.block = c.block;
                steering.requests.clear();
            }
            const auto game = run_game(c.peer);
            EXPECT_EQ(game.answer, c.answer) << c.peer << " block " << c.block;
            const std::lock_guard lock(steering.mutex);
            EXPECT_EQ(steering.requests.size(), c.indicated ? 1U : 0U) << game.answer;
            if (c.indicated && !steering.requests.empty()) {
                const auto& request = steering.requests.front();
                EXPECT_EQ(request.process_id, std::uint32_t(game.process_id));
                const auto peer = boost::asio::ip::make_address(c.peer);
                EXPECT_EQ(request.remote_address, flow_sockaddr(peer, peer_port));
                EXPECT_EQ(request.ip_family, peer.is_v4() ? flow_family_ipv4 : flow_family_ipv6);
                EXPECT_EQ(flow_sockaddr_family(request.local_address), request.ip_family);
            }
        }
        auto ids = steering.ids;
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(ids.size(), 4U);
        EXPECT_EQ(std::unique(ids.begin(), ids.end()), ids.end()) << "an id was reused";

        const auto name = driver.process_name_from_kernel(std::uint32_t(::getpid()));
        EXPECT_TRUE(name && name->ends_with(u"/platform_tests"));
        EXPECT_FALSE(driver.process_name_from_kernel(0));

        driver.free();
        EXPECT_EQ(ruleset(), before);
        EXPECT_EQ(driver.set_rules({}), FlowStatus::not_initialized);
        // Detached, the connect goes directly.
        EXPECT_EQ(run_game().answer, "P 10.99.0.1:7000");
        return {};
    });
}

TEST(NetfilterFlowDriver, WhatACrashedRunLeftHoldsNoConnectAndGoesAtTheNextStart) {
    std::string before;
    const auto crash = [&before]() -> std::string {
        before = ruleset();
        const pid_t crashed = ::fork();
        if (crashed == 0) {
            NetfilterFlowDriver driver;
            Steering steering;
            const auto status = driver.init(flow_driver_name, steering);
            ::_exit(status == FlowStatus::success ? 0 : 1);
        }
        int status = 0;
        ::waitpid(crashed, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? "" : "the run that crashes did not start";
    };
    const auto after_crash = [&before]() -> std::string {
        EXPECT_NE(ruleset().find(flow_driver_name), std::string::npos);
        // Nobody reads the queue any more: the connect passes.
        EXPECT_EQ(run_game().answer, "P 10.99.0.1:7000");

        NetfilterFlowDriver driver;
        Steering steering;
        if (driver.init(flow_driver_name, steering) != FlowStatus::success) {
            return "init after the crash: " + driver.init_error();
        }
        const FlowRule rules[] = {connect_rule(own_name_upper())};
        driver.set_rules(rules);
        EXPECT_EQ(run_game().answer, "R 10.99.0.1:7000");
        driver.free();
        EXPECT_EQ(ruleset(), before);
        return {};
    };
    RUN_IN_NAMESPACE(after_crash, crash);
}

} // namespace
} // namespace platform
