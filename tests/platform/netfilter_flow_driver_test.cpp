#include "platform/command_runner.h"
#include "platform/netfilter_flow_driver.h"
#include "testing/private_network.h"

#include <boost/asio/ip/address.hpp>
#include <gtest/gtest.h>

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
constexpr const char* skip_marker = "\x01skip: ";
// The game's peer, an address of the namespace's own, and the stand-in relay on loopback.
constexpr const char* peer_ip = "10.99.0.1";
constexpr std::uint16_t peer_port = 7000;
constexpr std::uint16_t relay_port = 7100;

std::string ruleset() {
    const auto listing = run_program({nft_program, "list", "ruleset"}, std::chrono::seconds(10));
    return listing.ok() ? listing.output : "cannot list: " + listing.failure;
}

sockaddr_in ipv4_endpoint(const char* address, std::uint16_t port) {
    sockaddr_in endpoint{};
    endpoint.sin_family = AF_INET;
    endpoint.sin_port = htons(port);
    ::inet_pton(AF_INET, address, &endpoint.sin_addr);
    return endpoint;
}

// A listener that answers every connection with one letter, so the game can tell who it reached.
class Answerer {
public:
    Answerer(const char* address, std::uint16_t port, char letter) : letter(letter) {
        fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int on = 1;
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        const auto endpoint = ipv4_endpoint(address, port);
        bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&endpoint), sizeof endpoint) == 0 &&
                ::listen(fd, 16) == 0;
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

GameOutcome run_game() {
    int channel[2];
    if (::pipe2(channel, O_CLOEXEC) != 0) {
        return {0, "no pipe"};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        std::string report;
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        const timeval limit{20, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        const auto peer = ipv4_endpoint(peer_ip, peer_port);
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) != 0) {
            report = errno == ECONNREFUSED ? "refused" : std::string("connect: ") + std::strerror(errno);
        } else {
            sockaddr_in seen{};
            socklen_t length = sizeof seen;
            char letter = '?';
            ::getpeername(fd, reinterpret_cast<sockaddr*>(&seen), &length);
            char text[INET_ADDRSTRLEN] = {};
            ::inet_ntop(AF_INET, &seen.sin_addr, text, sizeof text);
            if (::recv(fd, &letter, 1, 0) != 1) {
                letter = '-';
            }
            report = std::string(1, letter) + " " + text + ":" + std::to_string(ntohs(seen.sin_port));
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
            connection.remote_address = flow_sockaddr(boost::asio::ip::make_address("127.0.0.1"), relay_port);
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
// relay's listeners; nullopt with `skip` set where that cannot be had.
std::optional<std::string> in_namespace(const std::function<std::string()>& body, std::string& skip) {
    auto result = testing_support::run_in_private_network([&]() -> std::string {
        if (::access(nft_program, X_OK) != 0) {
            return std::string(skip_marker) + "nft is not installed";
        }
        if (auto failure = testing_support::add_private_network_address(peer_ip); !failure.empty()) {
            return failure;
        }
        const Answerer peer(peer_ip, peer_port, 'P');
        const Answerer relay("127.0.0.1", relay_port, 'R');
        if (!peer.bound || !relay.bound) {
            return "the listeners did not bind";
        }
        auto failure = body();
        return !failure.empty() || !::testing::Test::HasFailure() ? failure : "see the failures above";
    });
    if (!result) {
        skip = "network namespaces are not allowed here (needs root or CAP_NET_ADMIN)";
        return std::nullopt;
    }
    if (result->rfind(skip_marker, 0) == 0) {
        skip = result->substr(std::strlen(skip_marker));
        return std::nullopt;
    }
    return result;
}

#define RUN_IN_NAMESPACE(...)                                                                                \
    do {                                                                                                     \
        std::string skip;                                                                                    \
        const auto outcome = in_namespace(__VA_ARGS__, skip);                                                \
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
            std::u16string rule_process;
            bool block;
            std::string answer; // with the peer the game's socket reports
            bool indicated;
        } cases[] = {
            {own_name_upper(), false, "R 10.99.0.1:7000", true},
            {own_name_upper(), true, "refused", true},
            {u"other_game", false, "P 10.99.0.1:7000", false},
        };
        for (const auto& c : cases) {
            const FlowRule rules[] = {connect_rule(c.rule_process)};
            EXPECT_EQ(driver.set_rules(rules), FlowStatus::success);
            {
                const std::lock_guard lock(steering.mutex);
                steering.block = c.block;
                steering.requests.clear();
            }
            const auto game = run_game();
            EXPECT_EQ(game.answer, c.answer) << "block " << c.block;
            const std::lock_guard lock(steering.mutex);
            EXPECT_EQ(steering.requests.size(), c.indicated ? 1U : 0U) << game.answer;
            if (c.indicated && !steering.requests.empty()) {
                const auto& request = steering.requests.front();
                EXPECT_EQ(request.process_id, std::uint32_t(game.process_id));
                EXPECT_EQ(request.remote_address,
                          flow_sockaddr(boost::asio::ip::make_address(peer_ip), peer_port));
                EXPECT_EQ(flow_sockaddr_family(request.local_address), flow_family_ipv4);
            }
        }
        EXPECT_EQ(steering.ids.size(), 2U);
        EXPECT_NE(steering.ids.front(), steering.ids.back()) << "an id was reused";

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
    RUN_IN_NAMESPACE([]() -> std::string {
        const std::string before = ruleset();
        const pid_t crashed = ::fork();
        if (crashed == 0) {
            NetfilterFlowDriver driver;
            Steering steering;
            const auto status = driver.init(flow_driver_name, steering);
            ::_exit(status == FlowStatus::success ? 0 : 1);
        }
        int status = 0;
        ::waitpid(crashed, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            return "the run that crashes did not start";
        }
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
    });
}

} // namespace
} // namespace platform
