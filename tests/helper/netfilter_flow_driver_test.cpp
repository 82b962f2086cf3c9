#include "helper/capture_helper_service.h"
#include "helper/conntrack_entries.h"
#include "helper/helper_record.h"
#include "helper/helper_record_tools.h"
#include "helper/netfilter_flow_driver.h"
#include "platform/acting_user.h"
#include "platform/command_runner.h"
#include "platform/helper_client/helper_flow_driver.h"
#include "platform/helper_protocol/capture_helper_protocol.h"
#include "platform/posix_io.h"
#include "testing/capture_network.h"
#include "testing/gtest_capability.h"
#include "testing/gtest_current_test.h"
#include "testing/private_network.h"
#include "testing/temp_dir.h"
#include "tests/helper/another_users_socket.h"
#include "tests/platform/lock_squatter.h"

#include <boost/asio/ip/address.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <arpa/inet.h>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <linux/capability.h>
#include <linux/netlink.h>
#include <map>
#include <memory>
#include <mutex>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <variant>
#include <vector>

namespace platform {
namespace {

constexpr const char* nft_program = "/usr/sbin/nft";
// The game's peer, an address of the namespace's own, and the stand-in relay on loopback.
constexpr const char* peer_ip = "10.99.0.1";
constexpr const char* peer_ipv6 = "fd99::1";
constexpr std::uint16_t peer_port = 7000;
constexpr std::uint16_t relay_port = 7100;
// Where the UDP handler sends the game's datagrams instead of the peer.
constexpr std::uint16_t datagram_relay_port = 7200;

// The queues this namespace's kernel has bound, one line each.
std::string bound_queues() {
    std::ifstream file("/proc/net/netfilter/nfnetlink_queue");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string ruleset() {
    const auto listing = run_program({nft_program, "list", "ruleset"}, std::chrono::seconds(10));
    return listing.ok() ? listing.output : "cannot list: " + listing.failure;
}

// The body of a namespace whose crashed run keeps its record in `folder`: the namespace's process
// ends without running destructors, so the folder goes with the body.
std::function<std::string()> removing_folder_after(std::optional<testing_support::TempDir>& folder,
                                                   std::function<std::string()> body) {
    return [&folder, body = std::move(body)] {
        auto failure = body();
        folder.reset();
        return failure;
    };
}

// The elements of one set or map of the ruleset's listing (every table's), empty when it has none.
std::string set_elements(const std::string& listing, const std::string& set,
                         const std::string& kind = "set") {
    std::string elements;
    const std::string heading = kind + " " + set + " {";
    for (auto at = listing.find(heading); at != std::string::npos; at = listing.find(heading, at + 1)) {
        const auto end = listing.find('}', at);
        const auto found = listing.find("elements", at);
        if (found < end) {
            elements += listing.substr(found, end - found);
        }
    }
    return elements;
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
// Writes it into `out` without allocating: a child forked from this threaded program may not.
void format_endpoint(const sockaddr_storage& address, char* out, std::size_t size) {
    char text[INET6_ADDRSTRLEN] = {};
    std::uint16_t port = 0;
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        ::inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        port = ntohs(v4.sin_port);
    } else {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        ::inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
        port = ntohs(v6.sin6_port);
    }
    std::snprintf(out, size, "%s:%u", text, unsigned(port));
}

// A user other than the one the tests act for, to run a game of someone else's.
uid_t another_user() {
    return platform::acting_user_id() == 65534 ? 65533 : 65534;
}

std::string endpoint_text(const sockaddr_storage& address) {
    char text[INET6_ADDRSTRLEN + 8];
    format_endpoint(address, text, sizeof text);
    return text;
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

// Everything the child wrote to the pipe until it ended (the parent's side of it, once forked).
std::string child_report(pid_t child, int (&channel)[2]) {
    ::close(channel[1]);
    std::string report;
    char buffer[256];
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;) {
        report.append(buffer, std::size_t(got));
    }
    ::close(channel[0]);
    ::waitpid(child, nullptr, 0);
    return report;
}

// What a child process saw connecting to the peer with an ordinary socket: "refused", or who
// answered ("P" the peer, "R" the relay) and the peer address the socket reports.
struct GameOutcome {
    pid_t process_id = 0;
    std::string answer;
};

// `user`: the user the game runs as; this test's own when nothing.
GameOutcome run_game(const std::string& peer_address = peer_ip, std::optional<uid_t> user = std::nullopt) {
    int channel[2];
    if (::pipe2(channel, O_CLOEXEC) != 0) {
        return {0, "no pipe"};
    }
    const auto peer = endpoint(peer_address, peer_port);
    const pid_t child = ::fork();
    if (child == 0) {
        // Forked from a threaded program, the child makes system calls only: an allocation could
        // wait for a lock another thread held at the fork.
        char report[128];
        if (user && ::setuid(*user) != 0) {
            ::_exit(1);
        }
        const int fd = ::socket(peer.storage.ss_family, SOCK_STREAM, 0);
        const timeval limit{20, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        if (::connect(fd, peer.get(), peer.length) != 0) {
            std::snprintf(report, sizeof report, "%s%s", errno == ECONNREFUSED ? "refused" : "connect: ",
                          errno == ECONNREFUSED ? "" : strerrorname_np(errno));
        } else {
            sockaddr_storage seen{};
            socklen_t length = sizeof seen;
            char letter = '?';
            ::getpeername(fd, reinterpret_cast<sockaddr*>(&seen), &length);
            if (::recv(fd, &letter, 1, 0) != 1) {
                letter = '-';
            }
            report[0] = letter;
            report[1] = ' ';
            format_endpoint(seen, report + 2, sizeof report - 2);
        }
        [[maybe_unused]] const auto written = ::write(channel[1], report, std::strlen(report));
        ::_exit(0);
    }
    return {child, child_report(child, channel)};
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

    void tcp_connected(EndpointId id, const FlowTcpConnection& connection) override {
        const std::lock_guard lock(mutex);
        connected.emplace_back(id, connection);
    }
    void tcp_closed(EndpointId id, const FlowTcpConnection&) override {
        const std::lock_guard lock(mutex);
        closed.push_back(id);
        changed.notify_all();
    }

    bool wait_closed(EndpointId id) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(60),
                                [&] { return std::find(closed.begin(), closed.end(), id) != closed.end(); });
    }

    std::mutex mutex;
    std::condition_variable changed;
    bool block = false;
    std::vector<EndpointId> ids;
    std::vector<FlowTcpConnection> requests;
    std::vector<std::pair<EndpointId, FlowTcpConnection>> connected;
    std::vector<EndpointId> closed;
};

// Filters the datagrams of the process.
FlowRule datagram_rule(std::u16string_view process) {
    FlowRule rule;
    rule.protocol = 17;
    rule.filtering_flag = flow_filter;
    set_process_name(rule, process);
    return rule;
}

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
        testing_support::current_gtest(),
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
            if (auto failure = testing_support::wait_for_local_ipv6_address(peer_ipv6); !failure.empty()) {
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
            QUORVEL_SKIP_WITHOUT_CAPABILITY() << skip;                                                       \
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
                steering.connected.clear();
            }
            const auto game = run_game(c.peer);
            EXPECT_EQ(game.answer, c.answer) << c.peer << " block " << c.block;
            const bool let_through = c.indicated && !c.block;
            if (let_through) {
                // The game has ended: its connection is told closed, after it was told connected.
                EndpointId last = 0;
                {
                    const std::lock_guard lock(steering.mutex);
                    last = steering.ids.back();
                }
                EXPECT_TRUE(steering.wait_closed(last)) << c.peer;
            }
            const std::lock_guard lock(steering.mutex);
            EXPECT_EQ(steering.connected.size(), let_through ? 1U : 0U) << "told connected";
            if (let_through && !steering.connected.empty()) {
                const bool ipv6 = boost::asio::ip::make_address(c.peer).is_v6();
                EXPECT_EQ(steering.connected.front().first, steering.ids.back());
                EXPECT_EQ(
                    steering.connected.front().second.remote_address,
                    flow_sockaddr(boost::asio::ip::make_address(ipv6 ? "::1" : "127.0.0.1"), relay_port));
            }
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
        // Every steered connection's entry went once its first packet had passed.
        const std::string listing = ruleset();
        EXPECT_EQ(set_elements(listing, "redirect4", "map") + set_elements(listing, "redirect6", "map"), "")
            << listing;
        auto ids = steering.ids;
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(ids.size(), 4U);
        EXPECT_EQ(std::unique(ids.begin(), ids.end()), ids.end()) << "an id was reused";

        const auto name = driver.process_name_from_kernel(std::uint32_t(::getpid()));
        EXPECT_TRUE(name && name->ends_with(u"/helper_tests"));
        EXPECT_FALSE(driver.process_name_from_kernel(0));

        driver.free();
        EXPECT_EQ(ruleset(), before);
        EXPECT_EQ(driver.set_rules({}), FlowStatus::not_initialized);
        // Detached, the connect goes directly.
        EXPECT_EQ(run_game().answer, "P 10.99.0.1:7000");
        return {};
    });
}

// Answers every datagram with its letter and the datagram's bytes.
class DatagramEcho {
public:
    DatagramEcho(const std::string& address, std::uint16_t port, char letter) : letter(letter) {
        const auto local = endpoint(address, port);
        fd = ::socket(local.storage.ss_family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        const int buffer = 8 << 20;
        ::setsockopt(fd, SOL_SOCKET, SO_RCVBUFFORCE, &buffer, sizeof buffer);
        bound = ::bind(fd, local.get(), local.length) == 0;
        thread = std::thread([this] { serve(); });
    }
    ~DatagramEcho() {
        ::shutdown(fd, SHUT_RDWR);
        thread.join();
        ::close(fd);
    }
    DatagramEcho(const DatagramEcho&) = delete;
    DatagramEcho& operator=(const DatagramEcho&) = delete;

    bool bound = false;
    // The datagrams that reached it.
    std::atomic<int> received{0};

private:
    void serve() {
        std::vector<std::uint8_t> buffer(2048);
        while (true) {
            sockaddr_storage from{};
            socklen_t length = sizeof from;
            const ssize_t got = ::recvfrom(fd, buffer.data() + 1, buffer.size() - 1, 0,
                                           reinterpret_cast<sockaddr*>(&from), &length);
            if (got <= 0) {
                return; // shut down
            }
            received.fetch_add(1);
            buffer[0] = std::uint8_t(letter);
            ::sendto(fd, buffer.data(), std::size_t(got) + 1, 0, reinterpret_cast<sockaddr*>(&from), length);
        }
    }

    char letter;
    int fd = -1;
    std::thread thread;
};

// A driver's worker held in a handler's event until released: a capture helper that has stopped.
class WorkerStall {
public:
    bool wait_stalled() {
        std::unique_lock lock(stall_mutex);
        return stall_changed.wait_for(lock, std::chrono::seconds(60), [this] { return stalled; });
    }
    void release() {
        const std::lock_guard lock(stall_mutex);
        released = true;
        stall_changed.notify_all();
    }

protected:
    // Holds the calling thread, the worker in an event, until released.
    void hold() {
        std::unique_lock lock(stall_mutex);
        stalled = true;
        stall_changed.notify_all();
        stall_changed.wait(lock, [this] { return released; });
    }

private:
    std::mutex stall_mutex;
    std::condition_variable stall_changed;
    bool stalled = false;
    bool released = false;
};

// Sends the game's datagrams for the peer to the relay instead, marked, and hands the relay's
// answers to the game as the peer's, with the relay's letter replaced; everything else passes.
class DatagramSteering final : public FlowEventHandler, public WorkerStall {
public:
    DatagramSteering(FlowDriver& driver, const FlowSockaddr& peer, const FlowSockaddr& relay)
        : driver(driver)
        , peer(peer)
        , relay(relay) {}

    void udp_created(EndpointId id, const FlowUdpSocket& socket) override {
        const std::lock_guard lock(mutex);
        created.emplace_back(id, socket);
        changed.notify_all();
    }
    void udp_closed(EndpointId id, const FlowUdpSocket&) override {
        const std::lock_guard lock(mutex);
        closed.insert(id);
        changed.notify_all();
    }
    void udp_send(EndpointId id, const FlowSockaddr& remote, std::span<const std::uint8_t> data,
                  const FlowUdpOptions& options) override {
        if (remote != peer) {
            held_at(remote);
            expect(driver.udp_post_send(id, remote, data, options));
            return;
        }
        if (let_go.load()) {
            expect(driver.udp_post_send(id, remote, data, options));
            expect(driver.udp_let_flow_go(id, remote));
            return;
        }
        if (const std::uint16_t port = steer_to.load(); port != 0) {
            expect(driver.udp_steer_flow(id, remote, port));
            expect(driver.udp_post_send(id, remote, data, options));
            return;
        }
        std::vector<std::uint8_t> marked{'~'};
        marked.insert(marked.end(), data.begin(), data.end());
        expect(driver.udp_post_send(id, relay, marked, options));
        const std::lock_guard lock(mutex);
        ++steered;
        changed.notify_all();
    }
    void udp_receive(EndpointId id, const FlowSockaddr& remote, std::span<const std::uint8_t> data,
                     const FlowUdpOptions& options) override {
        if (remote == relay) {
            ++from_relay;
        }
        if (remote != relay || data.size() < 2 || data[0] != 'R' || data[1] != '~') {
            expect(driver.udp_post_receive(id, remote, data, options));
            return;
        }
        std::vector<std::uint8_t> answer{'H'};
        answer.insert(answer.end(), data.begin() + 2, data.end());
        expect(driver.udp_post_receive(id, peer, answer, options));
    }

    // The id of the process's socket, once announced.
    std::optional<EndpointId> socket_of(pid_t process) {
        std::unique_lock lock(mutex);
        std::optional<EndpointId> found;
        changed.wait_for(lock, std::chrono::seconds(60), [&] {
            for (const auto& [id, socket] : created) {
                if (socket.process_id == std::uint32_t(process)) {
                    found = id;
                }
            }
            return found.has_value();
        });
        return found;
    }
    bool wait_closed(EndpointId id) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(60), [&] { return closed.contains(id); });
    }
    // Whether a socket of the process was announced, without waiting for one.
    [[nodiscard]] bool announced_of(pid_t process) {
        const std::lock_guard lock(mutex);
        return std::any_of(created.begin(), created.end(), [process](const auto& socket) {
            return socket.second.process_id == std::uint32_t(process);
        });
    }
    bool wait_steered(int count) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(60), [&] { return steered >= count; });
    }
    // How many of the peer's datagrams were written on to the relay so far.
    int written_on() {
        const std::lock_guard lock(mutex);
        return steered;
    }
    // Holds the worker in the event of the next datagram sent to `to` until released.
    void stall_at(const FlowSockaddr& to) {
        const std::lock_guard lock(mutex);
        stall_to = to;
    }

    std::atomic<int> failed_posts{0};
    // Datagrams from the relay the handler was given, whatever they held.
    std::atomic<int> from_relay{0};
    // The peer's flow goes on directly, and without the handler from then on.
    std::atomic<bool> let_go{false};
    // The peer's flow goes to this loopback port instead, without the handler (0: not).
    std::atomic<std::uint16_t> steer_to{0};

private:
    void expect(FlowStatus status) {
        if (status != FlowStatus::success) {
            ++failed_posts;
        }
    }
    void held_at(const FlowSockaddr& remote) {
        bool stalls = false;
        {
            const std::lock_guard lock(mutex);
            stalls = stall_to && remote == *stall_to;
        }
        if (stalls) {
            hold();
        }
    }

    FlowDriver& driver;
    const FlowSockaddr peer;
    const FlowSockaddr relay;
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::pair<EndpointId, FlowUdpSocket>> created;
    std::set<EndpointId> closed;
    int steered = 0;
    std::optional<FlowSockaddr> stall_to;
};

constexpr int burst = 256;
constexpr std::size_t datagram_size = 1400;

// A game process with one UDP socket: at each byte on `go` it sends a burst of datagrams to the
// peer and reports on `report`, in a line, who answered all of them exactly ("H 10.99.0.1:7000"),
// or what went wrong.
class UdpGame {
public:
    // `user`: the user the game runs as; this test's own when nothing. `local_port`: the port its
    // socket is bound to, any when 0; with `shared_port`, bound with SO_REUSEADDR, which lets a
    // socket of any user bind the same port beside it.
    explicit UdpGame(const std::string& peer_address, std::optional<uid_t> user = std::nullopt,
                     std::uint16_t local_port = 0, bool shared_port = false) {
        int go_pipe[2];
        int report_pipe[2];
        if (::pipe2(go_pipe, O_CLOEXEC) != 0 || ::pipe2(report_pipe, O_CLOEXEC) != 0) {
            return;
        }
        const auto peer = endpoint(peer_address, peer_port);
        process = ::fork();
        if (process == 0) {
            // The game holds its own socket only, not the echoes' it would inherit: a socket's
            // owner is whoever holds it.
            for (int fd = 3; fd < 1024; ++fd) {
                if (fd != go_pipe[0] && fd != report_pipe[1]) {
                    ::close(fd);
                }
            }
            if (user && !become(*user)) {
                ::_exit(1);
            }
            play(peer, local_port, shared_port, go_pipe[0], report_pipe[1]);
            ::_exit(0);
        }
        ::close(go_pipe[0]);
        ::close(report_pipe[1]);
        go = go_pipe[1];
        report = report_pipe[0];
    }
    ~UdpGame() {
        ::close(go);
        ::close(report);
        if (process > 0) {
            ::waitpid(process, nullptr, 0);
        }
    }
    UdpGame(const UdpGame&) = delete;
    UdpGame& operator=(const UdpGame&) = delete;

    std::string round() {
        const char byte = 'g';
        if (::write(go, &byte, 1) != 1) {
            return "the game is gone";
        }
        std::string line;
        char c = 0;
        while (::read(report, &c, 1) == 1 && c != '\n') {
            line.push_back(c);
        }
        return line;
    }
    void end() {
        ::close(go);
        go = -1;
        ::waitpid(process, nullptr, 0);
        process = 0;
    }

    pid_t process = 0;

private:
    // Runs as the user, keeping the capabilities it has (the large receive buffer needs one).
    static bool become(uid_t user) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[2]{};
        if (::prctl(PR_SET_KEEPCAPS, 1) != 0 || ::setuid(user) != 0 ||
            ::syscall(SYS_capget, &header, data) != 0) {
            return false;
        }
        data[0].effective = data[0].permitted;
        data[1].effective = data[1].permitted;
        return ::syscall(SYS_capset, &header, data) == 0;
    }

    // Forked from a threaded program, the game makes system calls only: an allocation could wait
    // for a lock another thread held at the fork.
    static void play(const Endpoint& peer, std::uint16_t local_port, bool shared_port, int go, int report) {
        const int fd = ::socket(peer.storage.ss_family, SOCK_DGRAM, 0);
        const int reuse = 1;
        if (shared_port) {
            ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
        }
        if (local_port != 0) {
            sockaddr_storage local{};
            local.ss_family = peer.storage.ss_family;
            // The port sits at the same place in both families' addresses.
            reinterpret_cast<sockaddr_in&>(local).sin_port = htons(local_port);
            if (::bind(fd, reinterpret_cast<const sockaddr*>(&local), peer.length) != 0) {
                ::_exit(2);
            }
        }
        const int buffer = 8 << 20;
        ::setsockopt(fd, SOL_SOCKET, SO_RCVBUFFORCE, &buffer, sizeof buffer);
        const timeval limit{30, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        std::array<std::uint8_t, datagram_size> datagram{};
        std::array<std::uint8_t, 4096> answer{};
        char byte = 0;
        while (::read(go, &byte, 1) == 1) {
            for (int i = 0; i < burst; ++i) {
                for (std::size_t k = 0; k < datagram.size(); ++k) {
                    datagram[k] = std::uint8_t(i * 7 + k);
                }
                ::sendto(fd, datagram.data(), datagram.size(), 0, peer.get(), peer.length);
            }
            std::array<bool, burst> answered{};
            int answers = 0;
            // Who answered, each once: the letter and the source.
            std::array<std::array<char, 64>, 4> whom{};
            std::size_t whom_count = 0;
            char fault[64] = {};
            while (answers < burst && fault[0] == '\0') {
                sockaddr_storage from{};
                socklen_t length = sizeof from;
                const ssize_t got = ::recvfrom(fd, answer.data(), answer.size(), 0,
                                               reinterpret_cast<sockaddr*>(&from), &length);
                if (got < 2) {
                    std::snprintf(fault, sizeof fault, "only %d answers", answers);
                    break;
                }
                std::array<char, 64> who{};
                who[0] = char(answer[0]);
                who[1] = ' ';
                format_endpoint(from, who.data() + 2, who.size() - 2);
                if (std::find(whom.begin(), whom.begin() + long(whom_count), who) ==
                        whom.begin() + long(whom_count) &&
                    whom_count < whom.size()) {
                    whom[whom_count++] = who;
                }
                // Datagram i starts with the byte i * 7: the first unanswered one that does is it.
                int sequence = -1;
                for (int candidate = 0; candidate < burst && sequence < 0; ++candidate) {
                    if (std::uint8_t(candidate * 7) == answer[1] && !answered[std::size_t(candidate)]) {
                        sequence = candidate;
                    }
                }
                bool exact = got == ssize_t(datagram_size + 1) && sequence >= 0;
                for (std::size_t k = 0; exact && k < datagram_size; ++k) {
                    exact = answer[1 + k] == std::uint8_t(sequence * 7 + k);
                }
                if (!exact) {
                    std::snprintf(fault, sizeof fault, "a changed answer of %zd bytes", got);
                    break;
                }
                answered[std::size_t(sequence)] = true;
                ++answers;
            }
            char line[512];
            int used = std::snprintf(line, sizeof line, "%s", fault);
            for (std::size_t w = 0; w < whom_count; ++w) {
                used += std::snprintf(line + used, sizeof line - std::size_t(used), "%s%s",
                                      used == 0 ? "" : ", ", whom[w].data());
            }
            used += std::snprintf(line + used, sizeof line - std::size_t(used), "\n");
            [[maybe_unused]] const auto written = ::write(report, line, std::size_t(used));
        }
    }

    int go = -1;
    int report = -1;
};

TEST(NetfilterFlowDriver, DatagramsGoAndComeAsTheHandlerPostsThemUntilFilteringIsDisabled) {
    for (const char* peer : {peer_ip, peer_ipv6}) {
        RUN_IN_NAMESPACE([peer]() -> std::string {
            const DatagramEcho direct(peer, peer_port, 'P');
            const DatagramEcho relay(peer, datagram_relay_port, 'R');
            if (!direct.bound || !relay.bound) {
                return "the echoes did not bind";
            }
            const std::string rules_before = ruleset();
            const std::string queues_before = bound_queues();
            const auto peer_address = boost::asio::ip::make_address(peer);
            NetfilterFlowDriver driver;
            DatagramSteering steering(driver, flow_sockaddr(peer_address, peer_port),
                                      flow_sockaddr(peer_address, datagram_relay_port));
            if (driver.init(flow_driver_name, steering) != FlowStatus::success) {
                return "init: " + driver.init_error();
            }
            const FlowRule other_rules[] = {datagram_rule(u"other_game")};
            const FlowRule own_rules[] = {datagram_rule(own_name_upper())};

            const std::string seen = "H " + endpoint_text(endpoint(peer, peer_port).storage);
            const std::string direct_seen = "P " + endpoint_text(endpoint(peer, peer_port).storage);
            UdpGame game(peer);
            driver.set_rules(other_rules);
            EXPECT_EQ(game.round(), direct_seen) << "another process's rule";
            driver.set_rules(own_rules);
            EXPECT_EQ(game.round(), seen) << "the relay's answers, as the peer's";
            const auto id = steering.socket_of(game.process);
            if (!id) {
                return "the game's socket was not announced";
            }
            EXPECT_EQ(driver.udp_disable_filtering(*id), FlowStatus::success);
            EXPECT_NE(set_elements(ruleset(), "udp_passed"), "") << "the port is not let through";
            EXPECT_EQ(game.round(), direct_seen) << "filtering disabled";
            EXPECT_EQ(driver.udp_enable_filtering(*id), FlowStatus::success);
            EXPECT_EQ(game.round(), seen) << "filtering enabled again";
            EXPECT_EQ(set_elements(ruleset(), "udp_passed"), "") << "the port still passes";
            EXPECT_EQ(driver.udp_disable_filtering(*id + 1000), FlowStatus::invalid_endpoint_id);
            EXPECT_EQ(driver.udp_post_send(*id + 1000, {}, {}, {}), FlowStatus::invalid_endpoint_id);
            EXPECT_EQ(steering.failed_posts.load(), 0);

            game.end();
            EXPECT_TRUE(steering.wait_closed(*id)) << "no udp_closed";
            EXPECT_EQ(driver.udp_post_send(*id, {}, {}, {}), FlowStatus::invalid_endpoint_id);
            driver.free();
            EXPECT_EQ(ruleset(), rules_before);
            EXPECT_EQ(bound_queues(), queues_before);
            EXPECT_EQ(driver.udp_post_receive(*id, {}, {}, {}), FlowStatus::not_initialized);
            return {};
        });
    }
}

// Field `field` (from 0) of the queue's line in the kernel's listing of queues; 0 when not listed.
std::uint64_t queue_listing_field(std::uint16_t queue, int field) {
    std::ifstream listing("/proc/net/netfilter/nfnetlink_queue");
    std::string line;
    while (std::getline(listing, line)) {
        std::istringstream fields(line);
        std::uint64_t number = 0;
        std::uint64_t value = 0;
        fields >> number;
        for (int skipped = 1; skipped <= field; ++skipped) {
            fields >> value;
        }
        if (fields && number == queue) {
            return value;
        }
    }
    return 0;
}

// How many packets the queue has been handed so far (its last packet id).
std::uint64_t queued_so_far(std::uint16_t queue) {
    return queue_listing_field(queue, 7);
}

// Whether every packet the queue holds has had its verdict within ten seconds.
bool queue_drains(std::uint16_t queue) {
    for (int wait = 0; wait < 1000; ++wait) {
        if (queue_listing_field(queue, 2) == 0) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// How many of the namespace's connection-tracking entries carry this mark (in the bits of `mask`).
int entries_marked(std::uint32_t mark, std::uint32_t mask = 0xffffffff) {
    std::ifstream listing("/proc/net/nf_conntrack");
    int count = 0;
    std::string line;
    while (std::getline(listing, line)) {
        const auto field = line.find(" mark=");
        count += field != std::string::npos &&
                         (std::uint32_t(std::strtoul(line.c_str() + field + 6, nullptr, 10)) & mask) == mark
                     ? 1
                     : 0;
    }
    return count;
}

TEST(NetfilterFlowDriver, AFlowLetGoGoesByItselfUntilTheRulesTheSocketOrItsFilteringChange) {
    constexpr std::uint16_t game_port = 47011;
    for (const char* peer : {peer_ip, peer_ipv6}) {
        RUN_IN_NAMESPACE([peer]() -> std::string {
            const DatagramEcho direct(peer, peer_port, 'P');
            const DatagramEcho relay(peer, datagram_relay_port, 'R');
            if (!direct.bound || !relay.bound) {
                return "the echoes did not bind";
            }
            const auto peer_address = boost::asio::ip::make_address(peer);
            NetfilterFlowDriver driver;
            DatagramSteering steering(driver, flow_sockaddr(peer_address, peer_port),
                                      flow_sockaddr(peer_address, datagram_relay_port));
            if (driver.init(flow_driver_name, steering) != FlowStatus::success) {
                return "init: " + driver.init_error();
            }
            const std::uint16_t queue = NetfilterFlowDriver::connect_queue_of(acting_user_id(), 0) + 1;
            const FlowRule rules[] = {datagram_rule(own_name_upper())};
            const std::string relayed = "H " + endpoint_text(endpoint(peer, peer_port).storage);
            const std::string direct_seen = "P " + endpoint_text(endpoint(peer, peer_port).storage);
            std::optional<EndpointId> id;
            {
                UdpGame game(peer, std::nullopt, game_port);
                driver.set_rules(rules);
                steering.let_go = true;
                EXPECT_EQ(game.round(), direct_seen) << "the flow let go";
                const std::uint64_t before = queued_so_far(queue);
                EXPECT_NE(before, 0U) << "nothing was queued at all";
                EXPECT_EQ(game.round(), direct_seen) << "the flow let go, once more";
                EXPECT_EQ(queued_so_far(queue), before) << "datagrams of a flow let go were queued again";

                steering.let_go = false;
                driver.set_rules(rules);
                EXPECT_EQ(game.round(), relayed) << "after a rules change";

                steering.let_go = true;
                EXPECT_EQ(game.round(), direct_seen) << "let go again";
                steering.let_go = false;
                id = steering.socket_of(game.process);
                if (!id) {
                    return "the game's socket was not announced";
                }
                EXPECT_EQ(driver.udp_enable_filtering(*id), FlowStatus::success);
                EXPECT_EQ(game.round(), relayed) << "after its filtering was enabled again";

                steering.let_go = true;
                EXPECT_EQ(game.round(), direct_seen) << "let go before the socket closes";
                game.end();
            }
            EXPECT_TRUE(steering.wait_closed(*id)) << "no udp_closed";
            steering.let_go = false;
            UdpGame next(peer, std::nullopt, game_port);
            EXPECT_EQ(next.round(), relayed) << "a new socket on the flow a closed one let go";
            // Outside a datagram's event there is no flow in hand to let go.
            EXPECT_EQ(driver.udp_let_flow_go(*id, flow_sockaddr(peer_address, peer_port)), FlowStatus::fail);
            EXPECT_EQ(steering.failed_posts.load(), 0);
            next.end();
            driver.free();
            return {};
        });
    }
}

TEST(NetfilterFlowDriver, ASteeredFlowReachesItsLoopbackPortAndBackAsThePeerUntilItsSteerEnds) {
    constexpr std::uint16_t game_port = 47012;
    constexpr std::uint16_t local_port = 7300;
    for (const char* peer : {peer_ip, peer_ipv6}) {
        RUN_IN_NAMESPACE([peer]() -> std::string {
            const bool ipv6 = std::string(peer) == peer_ipv6;
            const DatagramEcho relay(peer, datagram_relay_port, 'R');
            const DatagramEcho local(ipv6 ? "::1" : "127.0.0.1", local_port, 'L');
            if (!relay.bound || !local.bound) {
                return "the echoes did not bind";
            }
            const auto peer_address = boost::asio::ip::make_address(peer);
            const auto peer_end = flow_sockaddr(peer_address, peer_port);
            NetfilterFlowDriver driver;
            DatagramSteering steering(driver, peer_end, flow_sockaddr(peer_address, datagram_relay_port));
            if (driver.init(flow_driver_name, steering) != FlowStatus::success) {
                return "init: " + driver.init_error();
            }
            const std::uint16_t queue = NetfilterFlowDriver::connect_queue_of(acting_user_id(), 0) + 1;
            const FlowRule rules[] = {datagram_rule(own_name_upper())};
            const std::string peer_text = endpoint_text(endpoint(peer, peer_port).storage);
            const std::string relayed = "H " + peer_text;
            const std::string steered = "L " + peer_text;
            std::optional<EndpointId> id;
            {
                UdpGame game(peer, std::nullopt, game_port);
                driver.set_rules(rules);
                steering.steer_to = local_port;
                EXPECT_EQ(game.round(), steered) << "from the datagram the steer came with on";
                const std::uint64_t before = queued_so_far(queue);
                EXPECT_EQ(game.round(), steered) << "the flow steered";
                EXPECT_EQ(queued_so_far(queue), before) << "datagrams of a steered flow were queued";
                EXPECT_EQ(entries_marked(steered_mark(queue)), 1) << "the steered flow's entry";

                steering.steer_to = 0;
                driver.set_rules(rules);
                EXPECT_EQ(game.round(), relayed) << "after a rules change";

                id = steering.socket_of(game.process);
                if (!id) {
                    return "the game's socket was not announced";
                }
                steering.steer_to = local_port;
                EXPECT_EQ(game.round(), steered) << "a flow relayed before";
                steering.steer_to = 0;
                EXPECT_EQ(driver.udp_enable_filtering(*id), FlowStatus::success);
                EXPECT_EQ(game.round(), relayed) << "after its filtering was enabled again";

                steering.steer_to = local_port;
                EXPECT_EQ(game.round(), steered) << "steered again";
                steering.steer_to = 0;
                EXPECT_EQ(driver.udp_end_steer(*id, peer_end), FlowStatus::success);
                EXPECT_EQ(game.round(), relayed) << "after its steer ended";

                steering.steer_to = local_port;
                EXPECT_EQ(game.round(), steered) << "steered before the socket closes";
                game.end();
            }
            EXPECT_TRUE(steering.wait_closed(*id)) << "no udp_closed";
            steering.steer_to = 0;
            UdpGame next(peer, std::nullopt, game_port);
            EXPECT_EQ(next.round(), relayed) << "a new socket on the flow a closed one had steered";
            // Outside a datagram's event there is no flow in hand to steer.
            EXPECT_EQ(driver.udp_steer_flow(*id, peer_end, local_port), FlowStatus::fail);
            EXPECT_EQ(steering.failed_posts.load(), 0);
            // Steered once more, then freed: NAT would keep the flow's way without the table.
            steering.steer_to = local_port;
            EXPECT_EQ(next.round(), steered);
            EXPECT_GT(entries_marked(driver_mark(queue)), 0) << "no flow was marked the user's";
            driver.free();
            EXPECT_EQ(entries_marked(steered_mark(queue)), 0) << "a steered entry outlived the driver";
            EXPECT_EQ(entries_marked(driver_mark(queue)), 0)
                << "an entry marked the user's outlived the driver";
            next.end();
            return {};
        });
    }
}

TEST(NetfilterFlowDriver, FreeInTheMidstOfAStreamOfDatagramsEndsCleanAndTheStreamGoesDirect) {
    RUN_IN_NAMESPACE([]() -> std::string {
        const DatagramEcho direct(peer_ip, peer_port, 'P');
        const DatagramEcho relay(peer_ip, datagram_relay_port, 'R');
        const std::string rules_before = ruleset();
        const std::string queues_before = bound_queues();
        const auto peer_address = boost::asio::ip::make_address(peer_ip);
        NetfilterFlowDriver driver;
        DatagramSteering steering(driver, flow_sockaddr(peer_address, peer_port),
                                  flow_sockaddr(peer_address, datagram_relay_port));
        if (driver.init(flow_driver_name, steering) != FlowStatus::success) {
            return "init: " + driver.init_error();
        }
        FlowRule rule;
        rule.protocol = 17;
        rule.filtering_flag = flow_filter;
        const FlowRule rules[] = {rule};
        driver.set_rules(rules);
        // A game that sends until it is stopped, without reading its answers.
        const auto to = endpoint(peer_ip, peer_port);
        const std::vector<std::uint8_t> datagram(datagram_size, 0x5a);
        const pid_t stream = ::fork();
        if (stream == 0) {
            // Forked while the driver runs, it would otherwise keep the driver's queues bound; it
            // makes system calls only, as the game does.
            for (int fd = 3; fd < 1024; ++fd) {
                ::close(fd);
            }
            const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
            while (true) {
                ::sendto(fd, datagram.data(), datagram.size(), 0, to.get(), to.length);
                ::usleep(50);
            }
        }
        EXPECT_TRUE(steering.wait_steered(200));
        driver.free();
        EXPECT_EQ(ruleset(), rules_before);
        EXPECT_EQ(bound_queues(), queues_before);
        ::kill(stream, SIGKILL);
        ::waitpid(stream, nullptr, 0);
        // Detached, the game's datagrams reach the peer itself again.
        UdpGame game(peer_ip);
        EXPECT_EQ(game.round(), "P 10.99.0.1:7000");
        return {};
    });
}

TEST(NetfilterFlowDriver, FreeCalledFromTwoThreadsAtOnceEndsOnceAndLeavesNothing) {
    RUN_IN_NAMESPACE([]() -> std::string {
        const std::string before = ruleset();
        Steering steering;
        NetfilterFlowDriver driver;
        if (driver.init(flow_driver_name, steering) != FlowStatus::success) {
            return "init: " + driver.init_error();
        }
        // A refused start frees the driver while the stop its error asked for frees it too.
        std::atomic<int> waiting{2};
        const auto free_together = [&] {
            --waiting;
            while (waiting.load() > 0) {
                std::this_thread::yield();
            }
            driver.free();
        };
        std::thread other(free_together);
        free_together();
        other.join();
        EXPECT_EQ(ruleset(), before);
        EXPECT_EQ(driver.set_rules({}), FlowStatus::not_initialized);
        return {};
    });
}

TEST(NetfilterFlowDriver, WithoutRawSocketsInitFailsSayingWhyAndLeavesNothing) {
    RUN_IN_NAMESPACE([]() -> std::string {
        const std::string before = ruleset();
        // Capabilities belong to a thread: CAP_NET_RAW leaves this one's effective set while
        // CAP_NET_ADMIN stays, and comes back after.
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[2]{};
        if (::syscall(SYS_capget, &header, data) != 0) {
            return "capget failed";
        }
        const __user_cap_data_struct kept[2] = {data[0], data[1]};
        data[CAP_NET_RAW / 32].effective &= ~(1U << (CAP_NET_RAW % 32));
        if (::syscall(SYS_capset, &header, data) != 0) {
            return "capset failed";
        }
        std::string report;
        {
            NetfilterFlowDriver driver;
            Steering steering;
            report = driver.init(flow_driver_name, steering) == FlowStatus::fail ? driver.init_error()
                                                                                 : "init succeeded";
        }
        ::syscall(SYS_capset, &header, kept);
        EXPECT_NE(report.find("CAP_NET_RAW"), std::string::npos) << report;
        EXPECT_EQ(ruleset(), before);
        return {};
    });
}

TEST(NetfilterFlowDriver, ASecondInstanceLeavesTheRunningCaptureAloneAndSaysWhy) {
    RUN_IN_NAMESPACE([]() -> std::string {
        NetfilterFlowDriver driver;
        Steering steering;
        if (driver.init(flow_driver_name, steering) != FlowStatus::success) {
            return "init: " + driver.init_error();
        }
        const FlowRule rules[] = {connect_rule(own_name_upper())};
        driver.set_rules(rules);
        const std::string installed = ruleset();
        const std::string queues = bound_queues();
        {
            NetfilterFlowDriver second;
            Steering other;
            EXPECT_EQ(second.init(flow_driver_name, other), FlowStatus::fail);
            EXPECT_NE(second.init_error().find("another instance holds the capture"), std::string::npos)
                << second.init_error();
            const std::string holder =
                "(uid " + std::to_string(::getuid()) + "), pid " + std::to_string(::getpid());
            EXPECT_NE(second.init_error().find(holder), std::string::npos) << second.init_error();
        }
        EXPECT_EQ(ruleset(), installed);
        EXPECT_EQ(bound_queues(), queues);
        EXPECT_EQ(run_game().answer, "R 10.99.0.1:7000");
        driver.free();
        // Once the first has gone, the capture is free to take.
        NetfilterFlowDriver next;
        Steering steering_next;
        EXPECT_EQ(next.init(flow_driver_name, steering_next), FlowStatus::success) << next.init_error();
        next.free();
        return {};
    });
}

// The peer's and the relay's echoes, and a driver that steers the datagrams this program sends
// the peer to the relay, whichever user it runs as (the rules name the program).
struct SteeredDatagrams {
    DatagramEcho direct{peer_ip, peer_port, 'P'};
    DatagramEcho relay{peer_ip, datagram_relay_port, 'R'};
    NetfilterFlowDriver driver;
    DatagramSteering steering{driver, flow_sockaddr(boost::asio::ip::make_address(peer_ip), peer_port),
                              flow_sockaddr(boost::asio::ip::make_address(peer_ip), datagram_relay_port)};

    ~SteeredDatagrams() { driver.free(); }

    // Empty once the driver filters this program's datagrams, otherwise why not.
    std::string start() {
        if (!direct.bound || !relay.bound) {
            return "the echoes did not bind";
        }
        if (driver.init(flow_driver_name, steering) != FlowStatus::success) {
            return "init: " + driver.init_error();
        }
        const FlowRule rules[] = {datagram_rule(own_name_upper())};
        driver.set_rules(rules);
        return {};
    }
};

TEST(NetfilterFlowDriver, AnotherUsersConnectsAndDatagramsPassUntakenAndUnseen) {
    if (::getuid() != 0) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << "only the superuser can start a game as another user";
    }
    RUN_IN_NAMESPACE([]() -> std::string {
        SteeredDatagrams capture;
        if (auto failure = capture.start(); !failure.empty()) {
            return failure;
        }
        auto& driver = capture.driver;
        auto& steering = capture.steering;
        const uid_t other = another_user();
        const std::string direct_seen = "P " + endpoint_text(endpoint(peer_ip, peer_port).storage);
        {
            UdpGame game(peer_ip, other);
            EXPECT_EQ(game.round(), direct_seen) << "another user's datagrams were taken";
            EXPECT_FALSE(steering.announced_of(game.process)) << "another user's socket was announced";
        }
        {
            UdpGame game(peer_ip);
            EXPECT_EQ(game.round(), "H " + endpoint_text(endpoint(peer_ip, peer_port).storage));
        }
        driver.free();
        return {};
    });
    RUN_IN_NAMESPACE([]() -> std::string {
        NetfilterFlowDriver driver;
        Steering steering;
        if (driver.init(flow_driver_name, steering) != FlowStatus::success) {
            return "init: " + driver.init_error();
        }
        const FlowRule rules[] = {connect_rule(own_name_upper())};
        driver.set_rules(rules);
        const uid_t other = another_user();
        EXPECT_EQ(run_game(peer_ip, other).answer, "P 10.99.0.1:7000");
        EXPECT_EQ(run_game(peer_ipv6, other).answer, "P fd99::1:7000");
        {
            const std::lock_guard lock(steering.mutex);
            EXPECT_TRUE(steering.requests.empty()) << "another user's connect was held";
        }
        EXPECT_EQ(run_game().answer, "R 10.99.0.1:7000");
        driver.free();
        return {};
    });
}

TEST(NetfilterFlowDriver, OnlyTheUsersOwnLiveSocketsHaveEndpointsAndTheirIdsCannotBeCounted) {
    if (::getuid() != 0) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << "only the superuser can start a game as another user";
    }
    RUN_IN_NAMESPACE([]() -> std::string {
        SteeredDatagrams capture;
        if (auto failure = capture.start(); !failure.empty()) {
            return failure;
        }
        auto& driver = capture.driver;
        auto& steering = capture.steering;
        const uid_t other = another_user();
        const std::string direct_seen = "P " + endpoint_text(endpoint(peer_ip, peer_port).storage);
        const std::string steered = "H " + endpoint_text(endpoint(peer_ip, peer_port).storage);
        // Another user's socket is met between two of this user's.
        UdpGame mine(peer_ip);
        EXPECT_EQ(mine.round(), steered);
        UdpGame theirs(peer_ip, other);
        EXPECT_EQ(theirs.round(), direct_seen);
        UdpGame mine_next(peer_ip);
        EXPECT_EQ(mine_next.round(), steered);
        const auto first = steering.socket_of(mine.process);
        const auto next = steering.socket_of(mine_next.process);
        if (!first || !next) {
            return "the user's sockets were not announced";
        }
        // No id near the user's own names anything: a forged datagram for another user's socket
        // is refused, and so is letting its port through.
        const std::vector<std::uint8_t> forged{'I', 'N', 'J', 'E', 'C', 'T', 'E', 'D'};
        const auto from = flow_sockaddr(boost::asio::ip::make_address("8.8.8.8"), 53);
        for (const EndpointId own : {*first, *next}) {
            for (EndpointId id = own - 3; id <= own + 3; ++id) {
                if (id == *first || id == *next) {
                    continue;
                }
                EXPECT_EQ(driver.udp_post_receive(id, from, forged, {}), FlowStatus::invalid_endpoint_id)
                    << id;
                EXPECT_EQ(driver.udp_post_send(id, from, forged, {}), FlowStatus::invalid_endpoint_id) << id;
                EXPECT_EQ(driver.udp_disable_filtering(id), FlowStatus::invalid_endpoint_id) << id;
            }
        }
        // The other user's socket got only the peer's answers, and its port is not let through.
        EXPECT_EQ(theirs.round(), direct_seen) << "another user's socket got a forged datagram";
        EXPECT_EQ(set_elements(ruleset(), "udp_passed"), "");
        EXPECT_FALSE(steering.announced_of(theirs.process));
        // A closed socket's endpoint ends with it.
        mine.end();
        EXPECT_TRUE(steering.wait_closed(*first));
        EXPECT_EQ(driver.udp_post_receive(*first, from, forged, {}), FlowStatus::invalid_endpoint_id);
        EXPECT_EQ(driver.udp_enable_filtering(*first), FlowStatus::invalid_endpoint_id);
        EXPECT_EQ(mine_next.round(), steered);
        theirs.end();
        mine_next.end();
        driver.free();
        return {};
    });
}

// Holds the datagram worker in the first sent datagram's event until released: a verdict process
// that has stopped.
class StalledHandler final : public FlowEventHandler, public WorkerStall {
public:
    void udp_send(EndpointId, const FlowSockaddr&, std::span<const std::uint8_t>,
                  const FlowUdpOptions&) override {
        hold();
    }
};

// How many of up to `count` datagrams come to `receiver`, each waited for as long as its
// time-out; system calls only.
int received_up_to(int receiver, int count) {
    std::array<std::uint8_t, 64> datagram{};
    int received = 0;
    for (; received < count; ++received) {
        if (::recv(receiver, datagram.data(), datagram.size(), 0) <= 0) {
            break;
        }
    }
    return received;
}

// Fills the datagram queue (4,096) from `sender` to `receiver` at `to` and sends `beyond` more:
// how many of those beyond arrive, or -1 when the sender's buffer filled first.
int arrivals_past_a_full_queue(int sender, int receiver, const Endpoint& to, int beyond) {
    std::array<std::uint8_t, 64> datagram{};
    for (int i = 0; i < 4096 + beyond; ++i) {
        if (::sendto(sender, datagram.data(), datagram.size(), MSG_DONTWAIT, to.get(), to.length) < 0) {
            return -1;
        }
    }
    return received_up_to(receiver, beyond);
}

// What `count` answers, run in a child process as user `user`; -1 when the child could not become
// the user or its report was lost. It may make system calls only: the child is forked from a
// threaded program.
template <typename Count>
int counted_as_user(uid_t user, Count count) {
    int channel[2];
    if (::pipe2(channel, O_CLOEXEC) != 0) {
        return -1;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        const int counted = ::setuid(user) == 0 ? count() : -1;
        char report[16];
        const int length = std::snprintf(report, sizeof report, "%d", counted);
        [[maybe_unused]] const auto written = ::write(channel[1], report, std::size_t(length));
        ::_exit(0);
    }
    const std::string report = child_report(child, channel);
    return report.empty() ? -1 : std::stoi(report);
}

// How many of `count` small datagrams `sender` sends to `to` come to `receiver` (as answers, or
// themselves), each waited for as long as `receiver`'s time-out; system calls only.
int sent_and_received(int sender, int receiver, const Endpoint& to, int count) {
    std::array<std::uint8_t, 64> datagram{};
    for (int i = 0; i < count; ++i) {
        ::sendto(sender, datagram.data(), datagram.size(), 0, to.get(), to.length);
    }
    return received_up_to(receiver, count);
}

// How many of `count` datagrams user `user` sends from one socket of its own to another at
// `address`:`port` arrive (each waited for up to 30 s).
int datagrams_to_self(uid_t user, const std::string& address, std::uint16_t port, int count) {
    const auto to = endpoint(address, port);
    return counted_as_user(user, [&to, count] {
        const int receiver = ::socket(to.storage.ss_family, SOCK_DGRAM, 0);
        const int sender = ::socket(to.storage.ss_family, SOCK_DGRAM, 0);
        const timeval limit{30, 0};
        ::setsockopt(receiver, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        if (::bind(receiver, to.get(), to.length) != 0) {
            return -1;
        }
        return sent_and_received(sender, receiver, to, count);
    });
}

// How many answers user `user` gets to `count` datagrams it sends to `to` from a socket bound with
// SO_REUSEADDR to `port`, a port another socket, of any user, may hold beside it (each answer
// waited for up to a second).
int answers_from_a_shared_port(uid_t user, std::uint16_t port, const Endpoint& to, int count,
                               bool connected = false) {
    return counted_as_user(user, [port, &to, count, connected] {
        const int fd = ::socket(to.storage.ss_family, SOCK_DGRAM, 0);
        const int reuse = 1;
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
        const timeval limit{1, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        sockaddr_storage local{};
        local.ss_family = to.storage.ss_family;
        // The port sits at the same place in both families' addresses.
        reinterpret_cast<sockaddr_in&>(local).sin_port = htons(port);
        if (::bind(fd, reinterpret_cast<const sockaddr*>(&local), to.length) != 0 ||
            (connected && ::connect(fd, to.get(), to.length) != 0)) {
            return -1;
        }
        return sent_and_received(fd, fd, to, count);
    });
}

// The close events this namespace's socket-diagnostics listeners have not read, and lost: those
// of the driver's listener, the only one in a test's namespace (-1: none listens).
long close_events_lost() {
    std::ifstream table("/proc/net/netlink");
    std::string line;
    std::getline(table, line);
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string socket;
        int protocol = 0;
        std::string port;
        std::string groups;
        std::string receive;
        std::string send;
        std::string dump;
        std::string locks;
        long drops = 0;
        fields >> socket >> protocol >> port >> groups >> receive >> send >> dump >> locks >> drops;
        if (fields && protocol == NETLINK_SOCK_DIAG && groups != "00000000") {
            return drops;
        }
    }
    return -1;
}

// Opens and closes sockets that carry nothing until the close events lost reach `lost` (the
// listener's room is full), then until they stop growing: the kernel tells closes a little after
// they happen. False when they never reached it.
bool close_sockets_until_lost(long lost) {
    for (int round = 0; round < 400 && close_events_lost() < lost; ++round) {
        for (int i = 0; i < 1000; ++i) {
            const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
            if (fd >= 0) {
                ::close(fd);
            }
        }
    }
    for (long before = -2; before != close_events_lost();) {
        before = close_events_lost();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    return close_events_lost() >= lost;
}

// The kernel drops the closes it has no room to tell the driver: a steered socket whose close was
// lost so ends all the same, and its steer with it, which would otherwise hold the flow for the
// port's next holder, another user's socket too.
TEST(NetfilterFlowDriver, ASocketWhoseCloseTheKernelHadNoRoomToTellEndsAndItsSteerWithIt) {
    constexpr std::uint16_t game_port = 47019;
    constexpr std::uint16_t local_port = 7304;
    RUN_IN_NAMESPACE([]() -> std::string {
        SteeredDatagrams capture;
        const DatagramEcho local("127.0.0.1", local_port, 'L');
        if (auto failure = capture.start(); !failure.empty()) {
            return failure;
        }
        // Lets the worker go before the driver's end waits for it, however the body returns.
        const struct Release {
            DatagramSteering& steering;
            ~Release() { steering.release(); }
        } release{capture.steering};
        if (!local.bound) {
            return "the loopback echo did not bind";
        }
        const std::uint16_t queue = NetfilterFlowDriver::connect_queue_of(acting_user_id(), 0) + 1;
        const std::string steered = "L " + endpoint_text(endpoint(peer_ip, peer_port).storage);
        constexpr std::uint16_t stall_port = 7401;
        const auto stall_end = endpoint(peer_ip, stall_port);
        capture.steering.stall_at(flow_sockaddr(boost::asio::ip::make_address(peer_ip), stall_port));
        const int stalling = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        std::optional<EndpointId> id;
        {
            UdpGame game(peer_ip, std::nullopt, game_port);
            capture.steering.steer_to = local_port;
            EXPECT_EQ(game.round(), steered) << "the game's flow was not steered";
            EXPECT_EQ(entries_marked(steered_mark(queue)), 1) << "the steered flow's entry";
            id = capture.steering.socket_of(game.process);
            if (!id) {
                return "the game's socket was not announced";
            }
            // The worker stops, and the room for the closes fills before the game's socket closes.
            const char byte = 's';
            ::sendto(stalling, &byte, 1, 0, stall_end.get(), stall_end.length);
            if (!capture.steering.wait_stalled()) {
                return "the worker did not stall";
            }
            if (!close_sockets_until_lost(1)) {
                return "the closes never filled the driver's room for them";
            }
        }
        const long lost_before_the_game = close_events_lost();
        if (!close_sockets_until_lost(lost_before_the_game + 1000)) {
            return "the closes after the game's were told";
        }
        capture.steering.release();
        EXPECT_TRUE(capture.steering.wait_closed(*id)) << "the game's socket never closed";
        EXPECT_EQ(entries_marked(steered_mark(queue)), 0) << "the closed socket's steer lived on";
        ::close(stalling);
        return {};
    });
}

// Another user's socket that shares the game's port (SO_REUSEADDR) sends on the very four addresses
// the game's flow is steered on: on the steered entry, and on an entry it would make anew (as after
// the entry's time-out, when the flow stays steered but no entry carries its mark). Neither reaches
// the loopback port, and neither leaves an entry that would carry the game's next datagrams past
// the NAT to the peer.
TEST(NetfilterFlowDriver, AnotherUsersSocketSendingOnTheUsersSteeredFlowIsDroppedNotSteered) {
    if (::getuid() != 0) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << "only the superuser can start a sender as another user";
    }
    struct Case {
        const char* name;
        bool entry_made_anew;
        std::uint16_t game_port;
        std::uint16_t local_port;
    };
    for (const Case& each : {Case{"on the steered entry", false, 47013, 7301},
                             Case{"on an entry made anew", true, 47018, 7303}}) {
        SCOPED_TRACE(each.name);
        RUN_IN_NAMESPACE([&each]() -> std::string {
            SteeredDatagrams capture;
            const DatagramEcho local("127.0.0.1", each.local_port, 'L');
            if (auto failure = capture.start(); !failure.empty()) {
                return failure;
            }
            if (!local.bound) {
                return "the loopback echo did not bind";
            }
            const std::uint16_t queue = NetfilterFlowDriver::connect_queue_of(acting_user_id(), 0) + 1;
            const auto peer = endpoint(peer_ip, peer_port);
            const std::string steered = "L " + endpoint_text(peer.storage);
            UdpGame game(peer_ip, std::nullopt, each.game_port, true);
            capture.steering.steer_to = each.local_port;
            EXPECT_EQ(game.round(), steered) << "the user's flow was not steered";
            if (each.entry_made_anew) {
                ConntrackEntries entries;
                EXPECT_EQ(entries.forget_marked(steered_mark(queue), 0xffffffff), "");
                EXPECT_EQ(entries_marked(steered_mark(queue)), 0) << "the steered entry was not deleted";
            }
            // Were it steered, the loopback socket would answer, as the peer.
            EXPECT_EQ(answers_from_a_shared_port(another_user(), each.game_port, peer, 20), 0)
                << "another user's socket was steered to the user's loopback port, or reached the peer";
            EXPECT_EQ(game.round(), steered) << "the user's steer did not hold";
            EXPECT_EQ(entries_marked(steered_mark(queue)), 1) << "the steered flow's entry";
            game.end();
            return {};
        });
    }
}

// Another user's socket beside a port (SO_REUSEADDR), bound to `address` and connected to `peer`,
// counting what reaches it (only what starts with `letter`, when one is given) until it has been
// quiet for `quiet` seconds.
class SharedPortWatcher {
public:
    SharedPortWatcher(uid_t user, const char* address, std::uint16_t port, const Endpoint& peer,
                      time_t quiet_seconds = 2, char letter = 0) {
        if (::pipe2(channel, O_CLOEXEC) != 0) {
            return;
        }
        child = ::fork();
        if (child == 0) {
            // A socket is its creator's: made after the change of user.
            const bool changed = ::setuid(user) == 0;
            const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
            const int reuse = 1;
            ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
            const timeval quiet{quiet_seconds, 0};
            ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &quiet, sizeof quiet);
            const auto local = endpoint(address, port);
            const bool bound = changed && ::bind(fd, local.get(), local.length) == 0 &&
                               ::connect(fd, peer.get(), peer.length) == 0;
            const char ready = bound ? 'y' : 'n';
            [[maybe_unused]] const auto told = ::write(channel[1], &ready, 1);
            int count = 0;
            std::array<std::uint8_t, 256> datagram{};
            for (ssize_t got = 0; bound && (got = ::recv(fd, datagram.data(), datagram.size(), 0)) >= 0;) {
                count += letter == 0 || (got > 0 && char(datagram[0]) == letter) ? 1 : 0;
            }
            const std::string report = std::to_string(count);
            [[maybe_unused]] const auto written = ::write(channel[1], report.data(), report.size());
            ::_exit(0);
        }
    }
    // Whether the socket was bound and connected.
    bool ready() {
        char answer = 0;
        return child > 0 && ::read(channel[0], &answer, 1) == 1 && answer == 'y';
    }
    // What reached it, once it has been quiet (-1: it never ran).
    int received() {
        if (child <= 0) {
            return -1;
        }
        const std::string report = child_report(child, channel);
        child = 0;
        return report.empty() ? -1 : std::stoi(report);
    }
    ~SharedPortWatcher() {
        if (child > 0) {
            (void)received();
        }
    }
    SharedPortWatcher(const SharedPortWatcher&) = delete;
    SharedPortWatcher& operator=(const SharedPortWatcher&) = delete;

private:
    int channel[2]{-1, -1};
    pid_t child = 0;
};

// The capture with its loopback echo, and the user's game socket on the wildcard address at
// `game_port` with SO_REUSEADDR, which lets another user's socket hold the port beside it.
struct SharedPortSteering {
    SharedPortSteering(std::uint16_t game_port, std::uint16_t local_port)
        : local("127.0.0.1", local_port, 'L')
        , game(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {
        const int reuse = 1;
        ::setsockopt(game.get(), SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
        const timeval limit{30, 0};
        ::setsockopt(game.get(), SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        const auto at = endpoint("0.0.0.0", game_port);
        bound = ::bind(game.get(), at.get(), at.length) == 0;
    }
    // Empty once the driver filters the game's datagrams, otherwise why not.
    std::string start() {
        if (auto failure = capture.start(); !failure.empty()) {
            return failure;
        }
        return !local.bound ? "the loopback echo did not bind"
               : !bound     ? "the user's socket did not bind"
                            : "";
    }
    void send() {
        const char datagram = 'g';
        ::sendto(game.get(), &datagram, 1, 0, peer.get(), peer.length);
    }
    // The first letter of the answer to one datagram: who answered (0: nobody).
    char round() {
        send();
        char answer[8] = {};
        return ::recv(game.get(), answer, sizeof answer, 0) > 0 ? answer[0] : char(0);
    }

    SteeredDatagrams capture;
    const DatagramEcho local;
    const Descriptor game;
    [[nodiscard]] sockaddr_in peer_ipv4() const { return reinterpret_cast<const sockaddr_in&>(peer.storage); }

    const Endpoint peer = endpoint(peer_ip, peer_port);
    bool bound = false;
};

// How many datagrams in a row the peer itself answers ('P') to another user's socket beside
// `port`, connected to the peer: up to `tries` sent, each answer waited for `wait`, stopping once
// `wanted` came in a row.
int peer_answers_in_a_row(std::uint16_t port, const Endpoint& peer, int tries, int wanted, timeval wait) {
    return counted_as_user(another_user(), [&] {
        const Descriptor fd(::socket(AF_INET, SOCK_DGRAM, 0));
        const int reuse = 1;
        ::setsockopt(fd.get(), SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
        ::setsockopt(fd.get(), SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        const auto from = endpoint(peer_ip, port);
        if (::bind(fd.get(), from.get(), from.length) != 0 ||
            ::connect(fd.get(), peer.get(), peer.length) != 0) {
            return -1;
        }
        int in_a_row = 0;
        for (int i = 0; i < tries && in_a_row < wanted; ++i) {
            char datagram[8] = {'o'};
            ::send(fd.get(), datagram, sizeof datagram, 0);
            const bool answered = ::recv(fd.get(), datagram, sizeof datagram, 0) > 0 && datagram[0] == 'P';
            in_a_row = answered ? in_a_row + 1 : 0;
        }
        return in_a_row;
    });
}

// Where the user's socket shares its port (SO_REUSEADDR) with another user's socket connected to
// the peer, the kernel gives the peer's datagrams to that other socket: the four addresses are its
// flow as much as the user's, and a steer would take them from it (its datagrams would meet the
// steer's drop). The user's flow goes on unsteered; and a flow steered before such a socket came
// has its steer ended within a while.
TEST(NetfilterFlowDriver, AFlowWhosePeerAnswersAnotherUsersSocketIsNotSteered) {
    if (::getuid() != 0) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << "only the superuser can start a socket as another user";
    }
    RUN_IN_NAMESPACE([]() -> std::string {
        constexpr std::uint16_t game_port = 47022;
        SharedPortSteering steering(game_port, 7305);
        if (auto failure = steering.start(); !failure.empty()) {
            return failure;
        }
        // The user's flow to the peer goes through the relay first, which the driver takes from the
        // user's socket; then another user's socket beside it connects to the same peer.
        if (steering.round() != 'H') {
            return "the user's flow did not go through the relay";
        }
        SharedPortWatcher other(another_user(), peer_ip, game_port, steering.peer);
        if (!other.ready()) {
            return "another user's socket did not take the port beside the user's";
        }
        steering.capture.steering.steer_to = 7305;
        steering.send();
        EXPECT_EQ(other.received(), 1) << "the peer's answer did not reach the socket connected to it";
        EXPECT_EQ(peer_answers_in_a_row(game_port, steering.peer, 20, 20, {1, 0}), 20)
            << "another user's datagrams to its peer went elsewhere";
        return {};
    });
    RUN_IN_NAMESPACE([]() -> std::string {
        constexpr std::uint16_t game_port = 47023;
        SharedPortSteering steering(game_port, 7306);
        if (auto failure = steering.start(); !failure.empty()) {
            return failure;
        }
        steering.capture.steering.steer_to = 7306;
        if (steering.round() != 'L') {
            return "the user's flow was not steered";
        }
        // Three answers from the peer in a row within ten seconds.
        EXPECT_EQ(peer_answers_in_a_row(game_port, steering.peer, 50, 3, {0, 200'000}), 3)
            << "another user's socket beside the steered port never reached its peer";
        return {};
    });
}

// The first letter of what reaches `fd` within two seconds (0: nothing).
char answer_within_two_seconds(int fd) {
    pollfd ready{fd, POLLIN, 0};
    char answer[8] = {};
    return ::poll(&ready, 1, 2000) == 1 && ::recv(fd, answer, sizeof answer, 0) > 0 ? answer[0] : char(0);
}

// Where another user's socket shares the port at all (SO_REUSEADDR, on every address), it sends
// to the peer on the same four addresses as the user's connected socket, to which the kernel gives
// the peer's datagrams: a steer would drop what it sends. The user's flow goes on unsteered, and a
// flow steered before such a socket came has its steer ended within a while.
TEST(NetfilterFlowDriver, AFlowOnAPortAnotherUsersSocketSharesIsNotSteered) {
    if (::getuid() != 0) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << "only the superuser can start a socket as another user";
    }
    const auto connected_steering = [](SharedPortSteering& steering) -> std::string {
        if (auto failure = steering.start(); !failure.empty()) {
            return failure;
        }
        return ::connect(steering.game.get(), steering.peer.get(), steering.peer.length) == 0
                   ? ""
                   : "the user's socket did not connect to the peer";
    };
    RUN_IN_NAMESPACE([&]() -> std::string {
        constexpr std::uint16_t game_port = 47024;
        SharedPortSteering steering(game_port, 7307);
        if (auto failure = connected_steering(steering); !failure.empty()) {
            return failure;
        }
        helper_test::AnotherUsersSocket other("0.0.0.0", game_port, steering.peer_ipv4());
        if (!other.bound) {
            return "another user's socket did not take the port beside the user's";
        }
        steering.capture.steering.steer_to = 7307;
        EXPECT_NE(steering.round(), 'L') << "the flow on a shared port was steered";
        // The peer answers the other user's datagram to the socket the kernel gives its datagrams.
        other.send();
        EXPECT_EQ(answer_within_two_seconds(steering.game.get()), 'P')
            << "another user's datagram to the peer did not reach it";
        return {};
    });
    RUN_IN_NAMESPACE([&]() -> std::string {
        constexpr std::uint16_t game_port = 47025;
        SharedPortSteering steering(game_port, 7308);
        if (auto failure = connected_steering(steering); !failure.empty()) {
            return failure;
        }
        steering.capture.steering.steer_to = 7308;
        if (steering.round() != 'L') {
            return "the user's flow was not steered";
        }
        const helper_test::AnotherUsersSocket other("0.0.0.0", game_port, steering.peer_ipv4());
        if (!other.bound) {
            return "another user's socket did not take the port beside the user's";
        }
        char answer = 'L';
        for (int wait = 0; wait < 50 && answer == 'L'; ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            answer = steering.round();
        }
        EXPECT_NE(answer, 'L') << "the steer outlived another user's socket taking the port";
        return {};
    });
}

// Sends `count` datagrams to `to` as `user`, from a socket at 127.0.0.1:`port` that names
// `source` as their source address (IP_PKTINFO): the four addresses of the flow of another socket
// bound to `source`:`port`, which the kernel lets any local socket send as.
void send_as_from(uid_t user, const sockaddr_in& source, std::uint16_t port, const Endpoint& to, int count) {
    (void)counted_as_user(user, [&] {
        const Descriptor fd(::socket(AF_INET, SOCK_DGRAM, 0));
        const auto local = endpoint("127.0.0.1", port);
        if (::bind(fd.get(), local.get(), local.length) != 0) {
            return -1;
        }
        for (int i = 0; i < count; ++i) {
            char payload[] = "o";
            iovec data{payload, 1};
            alignas(cmsghdr) std::array<char, CMSG_SPACE(sizeof(in_pktinfo))> control{};
            msghdr message{};
            message.msg_name = const_cast<sockaddr*>(to.get());
            message.msg_namelen = to.length;
            message.msg_iov = &data;
            message.msg_iovlen = 1;
            message.msg_control = control.data();
            message.msg_controllen = control.size();
            cmsghdr* header = CMSG_FIRSTHDR(&message);
            header->cmsg_level = IPPROTO_IP;
            header->cmsg_type = IP_PKTINFO;
            header->cmsg_len = CMSG_LEN(sizeof(in_pktinfo));
            in_pktinfo info{};
            info.ipi_spec_dst = source.sin_addr;
            std::memcpy(CMSG_DATA(header), &info, sizeof info);
            if (::sendmsg(fd.get(), &message, 0) != 1) {
                return -1;
            }
        }
        return count;
    });
}

// Any local socket may send with another socket's four addresses, naming that socket's address as
// its source beside its own port elsewhere. Another user's capture that started later runs its
// rules first: its datagram on the user's steered flow must not take the entry from the user's
// steer, nor reach the user's loopback port through the steer's NAT.
TEST(NetfilterFlowDriver, AnotherUsersCaptureSendingOnTheUsersSteeredFlowNeitherTakesNorReachesIt) {
    if (::getuid() != 0) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << "only the superuser can start a sender as another user";
    }
    RUN_IN_NAMESPACE([]() -> std::string {
        constexpr std::uint16_t game_port = 47026;
        SharedPortSteering steering(game_port, 7309);
        if (auto failure = steering.start(); !failure.empty()) {
            return failure;
        }
        sockaddr_in source{};
        socklen_t length = sizeof source;
        if (::connect(steering.game.get(), steering.peer.get(), steering.peer.length) != 0 ||
            ::getsockname(steering.game.get(), reinterpret_cast<sockaddr*>(&source), &length) != 0) {
            return "the user's socket did not connect to the peer";
        }
        steering.capture.steering.steer_to = 7309;
        if (steering.round() != 'L') {
            return "the user's flow was not steered";
        }
        // The other user's capture: its tables, started after the user's.
        const uid_t other = another_user();
        const std::uint16_t others_queue = NetfilterFlowDriver::connect_queue_of(other, 0);
        NetfilterRuleset others;
        if (auto failure = others.install(NetfilterFlowDriver::table_of(other), others_queue,
                                          std::uint16_t(others_queue + 1), other, "0123456789abcdef");
            !failure.empty()) {
            return "the other user's tables: " + failure;
        }
        const int reached = steering.local.received.load();
        send_as_from(other, source, game_port, steering.peer, 5);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_EQ(steering.local.received.load(), reached)
            << "another user's datagrams reached the user's loopback port";
        EXPECT_EQ(steering.round(), 'L') << "the user's steer did not hold";
        (void)others.remove(NetfilterFlowDriver::table_of(other));
        return {};
    });
}

// Another user's socket beside the game's port (SO_REUSEADDR), connected to a peer of the game's
// flow, is that peer's for the kernel, whatever the user's flow marked on those four addresses:
// connected to the relay the game's flow is written on to, it gets the relay's answers and the
// capture hands none of them to the user's program; connected to the peer the program answers the
// game as, it gets the peer's answers, so the game's flow to that peer is no longer the user's: it
// goes to the peer unseen, and nothing the program writes as from the peer (a source its user
// cannot forge) reaches the other socket.
TEST(NetfilterFlowDriver, AnotherUsersSocketBesideTheGamesPortKeepsItsPeersDatagramsUnseenAndUnforged) {
    if (::getuid() != 0) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << "only the superuser can start a socket as another user";
    }
    constexpr std::uint16_t game_port = 47021;
    RUN_IN_NAMESPACE([]() -> std::string {
        SteeredDatagrams capture;
        if (auto failure = capture.start(); !failure.empty()) {
            return failure;
        }
        const std::string relayed = "H " + endpoint_text(endpoint(peer_ip, peer_port).storage);
        UdpGame game(peer_ip, std::nullopt, game_port, true);
        EXPECT_EQ(game.round(), relayed) << "the game's flow was not written on to the relay";
        const int seen = capture.steering.from_relay.load();
        EXPECT_EQ(answers_from_a_shared_port(another_user(), game_port,
                                             endpoint(peer_ip, datagram_relay_port), 20, true),
                  20)
            << "another user's connected socket lost answers";
        EXPECT_EQ(capture.steering.from_relay.load(), seen)
            << "another user's answers reached the user's program";
        EXPECT_EQ(game.round(), relayed) << "the game's flow no longer goes through the relay";

        // The relay's answers are the program's, marked 'H' as the peer's. The socket stays until
        // it has been quiet longer than the wait and the round below, or the flow would be the
        // user's again.
        SharedPortWatcher other(another_user(), peer_ip, game_port, endpoint(peer_ip, peer_port), 4, 'H');
        if (!other.ready()) {
            return "another user's socket did not take the port beside the game's";
        }
        // The driver looks at the ports of its flows four times a second.
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const int written_on = capture.steering.written_on();
        (void)game.round();
        EXPECT_EQ(capture.steering.written_on(), written_on)
            << "the game's flow to the peer whose answers another user's socket gets was still taken";
        EXPECT_EQ(other.received(), 0)
            << "the program's write as from the peer reached another user's socket";
        game.end();
        return {};
    });
}

// The destinations in a namespace of their own, as on a real line (their answers are nobody's
// sends here), and a driver whose handler lets go, steers or writes on to `relay_port` the flows
// to `peer_port` of the echo address, and passes every other unchanged.
struct MarkedFlows {
    explicit MarkedFlows(std::uint16_t peer_port,
                         std::uint16_t relay_port = testing_support::capture_discard_port)
        : network(testing_support::CaptureNetwork::build_on_veth("qfs1", "qfw1"))
        , steering(driver, flow_sockaddr(echo_address(), peer_port),
                   flow_sockaddr(echo_address(), relay_port)) {}
    ~MarkedFlows() { driver.free(); }

    static boost::asio::ip::address echo_address() {
        return boost::asio::ip::make_address(testing_support::capture_echo_ipv4);
    }
    // Empty once the driver filters this program's datagrams, otherwise why not.
    std::string start() {
        if (auto* error = std::get_if<std::string>(&network)) {
            return *error;
        }
        if (driver.init(flow_driver_name, steering) != FlowStatus::success) {
            return "init: " + driver.init_error();
        }
        driver.set_rules(rules);
        return {};
    }

    const FlowRule rules[1] = {datagram_rule(own_name_upper())};
    const std::uint16_t queue = NetfilterFlowDriver::connect_queue_of(acting_user_id(), 0) + 1;
    const Endpoint echo = endpoint(testing_support::capture_echo_ipv4, testing_support::capture_echo_port);
    std::variant<std::unique_ptr<testing_support::CaptureNetwork>, std::string> network;
    NetfilterFlowDriver driver;
    DatagramSteering steering;
};

TEST(NetfilterFlowDriver, TheAnswersToWhatTheDriverWritesOnAreTaken) {
    RUN_IN_NAMESPACE([]() -> std::string {
        // The user's datagrams for the discard port go on to the echo as the driver's own writes:
        // the echo's answers come back on the entry those writes made, and only the driver's mark on
        // it has them taken.
        MarkedFlows capture(testing_support::capture_discard_port, testing_support::capture_echo_port);
        if (auto failure = capture.start(); !failure.empty()) {
            return failure;
        }
        constexpr int count = 20;
        const std::uint64_t before = queued_so_far(capture.queue);
        // Open while the marks are counted: a socket's close clears the marks its flows took.
        const Descriptor game(helper_test::shared_port_socket("0.0.0.0", 47017));
        const timeval limit{1, 0};
        ::setsockopt(game.get(), SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        const int answers = sent_and_received(
            game.get(), game.get(),
            endpoint(testing_support::capture_echo_ipv4, testing_support::capture_discard_port), count);
        EXPECT_GT(answers, 0) << "the echo never answered what the driver wrote on";
        EXPECT_EQ(entries_marked(driver_mark(capture.queue)), 1)
            << "the driver's writes did not mark their entry";
        EXPECT_GE(queued_so_far(capture.queue), before + std::uint64_t(count + answers))
            << "the answers were not taken";
        return {};
    });
}

TEST(NetfilterFlowDriver, AnswersToASocketLetThroughByPortAreNotTaken) {
    RUN_IN_NAMESPACE([]() -> std::string {
        // The game's datagrams pass unchanged, one by one, until its filtering is disabled: from
        // then on its port is let through, both ways.
        MarkedFlows capture(testing_support::capture_discard_port);
        if (auto failure = capture.start(); !failure.empty()) {
            return failure;
        }
        UdpGame game(testing_support::capture_echo_ipv4);
        game.round();
        const auto id = capture.steering.socket_of(game.process);
        if (!id) {
            return "the game's socket was not announced";
        }
        EXPECT_EQ(capture.driver.udp_disable_filtering(*id), FlowStatus::success);
        // What the queue took before the port passed is counted before this.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const std::uint64_t before = queued_so_far(capture.queue);
        // The game reads an answer only once it went by: the first at least would be counted.
        game.round();
        EXPECT_EQ(queued_so_far(capture.queue), before) << "datagrams of a port let through were taken";
        game.end();
        return {};
    });
}

// Neither the user's datagrams naming another user's socket's source address (IP_PKTINFO) nor the
// user's program writing on to that socket's peer from a port the two share make that other
// socket's flow the user's: its peer's datagrams reach it while the user's program stands still.
TEST(NetfilterFlowDriver, AnotherUsersFlowNeverBecomesTheUsersAndItsDatagramsWaitForNoProgram) {
    if (::getuid() != 0) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << "only the superuser can start a socket as another user";
    }
    constexpr std::uint16_t other_port = 47027;
    const Endpoint echo = endpoint(testing_support::capture_echo_ipv4, testing_support::capture_echo_port);
    const boost::asio::ip::udp::endpoint others_end(
        boost::asio::ip::make_address(testing_support::capture_client_ipv4), other_port);
    // Holds the worker in the event of a datagram of the user's own, sends the other socket two
    // datagrams from its peer, and answers how many reached it in all.
    const auto stalled_while_the_peer_sends = [&](MarkedFlows& capture, SharedPortWatcher& other) {
        // The verdicts of a turn go at its end: what came before has had them first.
        if (!queue_drains(capture.queue)) {
            return -1;
        }
        constexpr std::uint16_t stall_port = testing_support::capture_transfer_port;
        const auto stall_at = endpoint(testing_support::capture_echo_ipv4, stall_port);
        capture.steering.stall_at(flow_sockaddr(MarkedFlows::echo_address(), stall_port));
        const Descriptor own(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
        (void)::sendto(own.get(), "s", 1, 0, stall_at.get(), stall_at.length);
        const bool stalled = capture.steering.wait_stalled();
        for (int i = 0; i < 2; ++i) {
            std::get<0>(capture.network)->send_from_echo(others_end, std::vector<std::uint8_t>(16, 'p'));
        }
        const int received = other.received();
        capture.steering.release();
        return stalled ? received : -1;
    };
    RUN_IN_NAMESPACE([&]() -> std::string {
        MarkedFlows capture(testing_support::capture_echo_port);
        if (auto failure = capture.start(); !failure.empty()) {
            return failure;
        }
        SharedPortWatcher other(another_user(), testing_support::capture_client_ipv4, other_port, echo, 4);
        if (!other.ready()) {
            return "another user's socket did not bind";
        }
        sockaddr_in source{};
        source.sin_family = AF_INET;
        ::inet_pton(AF_INET, testing_support::capture_client_ipv4, &source.sin_addr);
        // The echo answers each of the three to the other socket.
        send_as_from(acting_user_id(), source, other_port, echo, 3);
        EXPECT_EQ(stalled_while_the_peer_sends(capture, other), 3 + 2)
            << "the user's datagrams as from another user's socket made its flow the user's";
        return {};
    });
    RUN_IN_NAMESPACE([&]() -> std::string {
        // The user's datagrams for the discard port are written on to the echo, the other
        // socket's peer, from the port the two share.
        MarkedFlows capture(testing_support::capture_discard_port, testing_support::capture_echo_port);
        if (auto failure = capture.start(); !failure.empty()) {
            return failure;
        }
        SharedPortWatcher other(another_user(), testing_support::capture_client_ipv4, other_port, echo, 4);
        if (!other.ready()) {
            return "another user's socket did not bind";
        }
        const int refused = capture.steering.failed_posts.load();
        (void)answers_from_a_shared_port(
            acting_user_id(), other_port,
            endpoint(testing_support::capture_echo_ipv4, testing_support::capture_discard_port), 5);
        EXPECT_GT(capture.steering.failed_posts.load(), refused)
            << "the write on to the peer was not refused";
        EXPECT_EQ(stalled_while_the_peer_sends(capture, other), 2)
            << "the program's writes on another user's flow made it the user's";
        return {};
    });
    RUN_IN_NAMESPACE([&]() -> std::string {
        // The user's socket on every address at the shared port sends to the discard port, and
        // then to the other socket's peer: the kernel gives that peer's answers to the other socket,
        // whatever socket the user's first datagram from the address was met at.
        MarkedFlows capture(testing_support::capture_discard_port);
        if (auto failure = capture.start(); !failure.empty()) {
            return failure;
        }
        SharedPortWatcher other(another_user(), testing_support::capture_client_ipv4, other_port, echo, 4);
        if (!other.ready()) {
            return "another user's socket did not bind";
        }
        const auto discard =
            endpoint(testing_support::capture_echo_ipv4, testing_support::capture_discard_port);
        const int sent = counted_as_user(acting_user_id(), [&] {
            const int fd = helper_test::shared_port_socket("0.0.0.0", other_port);
            return fd >= 0 && ::sendto(fd, "d", 1, 0, discard.get(), discard.length) == 1 &&
                           ::sendto(fd, "e", 1, 0, echo.get(), echo.length) == 1
                       ? 2
                       : 0;
        });
        if (sent != 2) {
            return "the user's socket beside the other did not send";
        }
        // The echo answers the second to the other socket.
        EXPECT_EQ(stalled_while_the_peer_sends(capture, other), 1 + 2)
            << "the user's datagram on another user's flow made it the user's";
        return {};
    });
    RUN_IN_NAMESPACE([&]() -> std::string {
        // The user's flow was the user's when it began; another user's socket connected to its
        // peer at the shared port gets the peer's datagrams from then on.
        MarkedFlows capture(testing_support::capture_discard_port);
        if (auto failure = capture.start(); !failure.empty()) {
            return failure;
        }
        const Descriptor own(helper_test::shared_port_socket("0.0.0.0", other_port));
        if (own.get() < 0 || ::sendto(own.get(), "e", 1, 0, echo.get(), echo.length) != 1) {
            return "the user's socket did not send";
        }
        // The echo's answer is in before another user's socket, connected to the echo, would get it.
        if (answer_within_two_seconds(own.get()) == 0) {
            return "the echo did not answer the user's socket";
        }
        if (!queue_drains(capture.queue) || entries_marked(driver_mark(capture.queue)) != 1) {
            return "the user's flow was not made the user's";
        }
        SharedPortWatcher other(another_user(), testing_support::capture_client_ipv4, other_port, echo, 4);
        if (!other.ready()) {
            return "another user's socket did not bind";
        }
        // The driver looks at the ports of its flows four times a second.
        std::this_thread::sleep_for(std::chrono::seconds(1));
        EXPECT_EQ(stalled_while_the_peer_sends(capture, other), 2)
            << "the user's flow kept its mark once another user's socket took its peer's datagrams";
        return {};
    });
    RUN_IN_NAMESPACE([&]() -> std::string {
        // The same with a flow let go, whose answers are taken again once a rules change leaves
        // its mark a generation behind.
        MarkedFlows capture(testing_support::capture_echo_port);
        if (auto failure = capture.start(); !failure.empty()) {
            return failure;
        }
        capture.steering.let_go = true;
        const Descriptor own(helper_test::shared_port_socket("0.0.0.0", other_port));
        if (own.get() < 0 || ::sendto(own.get(), "e", 1, 0, echo.get(), echo.length) != 1) {
            return "the user's socket did not send";
        }
        // The echo's answer is in before another user's socket, connected to the echo, would get it.
        if (answer_within_two_seconds(own.get()) == 0) {
            return "the echo did not answer the user's socket";
        }
        if (!queue_drains(capture.queue) ||
            entries_marked(passed_mark(capture.queue, 0), passed_mark_mask) != 1) {
            return "the user's flow was not let go";
        }
        capture.steering.let_go = false;
        SharedPortWatcher other(another_user(), testing_support::capture_client_ipv4, other_port, echo, 4);
        if (!other.ready()) {
            return "another user's socket did not bind";
        }
        capture.driver.set_rules(capture.rules);
        std::this_thread::sleep_for(std::chrono::seconds(1));
        EXPECT_EQ(stalled_while_the_peer_sends(capture, other), 2)
            << "the user's flow let go kept its mark once another user's socket took its peer's datagrams";
        return {};
    });
    // The user's socket sent to the peer (and then to more peers than the driver remembers) and
    // closed; another user's socket then takes the port, within the time connection tracking keeps
    // the entry.
    for (const int more_peers : {0, 4096}) {
        SCOPED_TRACE(more_peers);
        RUN_IN_NAMESPACE([&]() -> std::string {
            MarkedFlows capture(testing_support::capture_discard_port);
            if (auto failure = capture.start(); !failure.empty()) {
                return failure;
            }
            std::optional<EndpointId> id;
            {
                const Descriptor own(
                    helper_test::shared_port_socket(testing_support::capture_client_ipv4, other_port));
                if (own.get() < 0 || ::sendto(own.get(), "e", 1, 0, echo.get(), echo.length) != 1) {
                    return "the user's socket did not send";
                }
                if (answer_within_two_seconds(own.get()) == 0) {
                    return "the echo did not answer the user's socket";
                }
                id = capture.steering.socket_of(::getpid());
                for (int port = 20000; port < 20000 + more_peers; ++port) {
                    const auto peer = endpoint(testing_support::capture_echo_ipv4, std::uint16_t(port));
                    (void)::sendto(own.get(), "m", 1, 0, peer.get(), peer.length);
                }
                if (!id || !queue_drains(capture.queue) || entries_marked(driver_mark(capture.queue)) == 0) {
                    return "the user's flow was not made the user's";
                }
            }
            if (!capture.steering.wait_closed(*id)) {
                return "the user's socket never closed";
            }
            // The marks of flows forgotten past the bound go at the driver's next look at the ports.
            std::this_thread::sleep_for(std::chrono::seconds(more_peers > 0 ? 1 : 0));
            SharedPortWatcher other(another_user(), testing_support::capture_client_ipv4, other_port, echo,
                                    4);
            if (!other.ready()) {
                return "another user's socket did not bind";
            }
            EXPECT_EQ(stalled_while_the_peer_sends(capture, other), 2)
                << "the closed socket's flow kept its mark for the port's next holder";
            return {};
        });
    }
}

TEST(NetfilterFlowDriver, TheUsersLoopbackDatagramsAreNeverTaken) {
    RUN_IN_NAMESPACE([]() -> std::string {
        const DatagramEcho local("127.0.0.1", peer_port, 'E');
        SteeredDatagrams capture;
        if (auto failure = capture.start(); !failure.empty()) {
            return failure;
        }
        if (!local.bound) {
            return "the loopback echo did not bind";
        }
        const std::uint16_t queue = NetfilterFlowDriver::connect_queue_of(acting_user_id(), 0) + 1;
        const std::uint64_t before = queued_so_far(queue);
        UdpGame game("127.0.0.1");
        EXPECT_EQ(game.round(), "E 127.0.0.1:" + std::to_string(peer_port));
        EXPECT_EQ(queued_so_far(queue), before) << "datagrams to and from loopback were taken";
        game.end();
        return {};
    });
}

TEST(NetfilterFlowDriver, TheDestinationsOwnDatagramsNeverReachASteeredGame) {
    constexpr std::uint16_t game_port = 47016;
    constexpr std::uint16_t local_port = 7302;
    RUN_IN_NAMESPACE([]() -> std::string {
        MarkedFlows capture(testing_support::capture_echo_port);
        const DatagramEcho local("127.0.0.1", local_port, 'L');
        if (auto failure = capture.start(); !failure.empty()) {
            return failure;
        }
        if (!local.bound) {
            return "the loopback echo did not bind";
        }
        const std::string steered = "L " + endpoint_text(capture.echo.storage);
        UdpGame game(testing_support::capture_echo_ipv4, std::nullopt, game_port);
        capture.steering.steer_to = local_port;
        EXPECT_EQ(game.round(), steered) << "the game's flow was not steered";
        // From the destination's own socket, to the game's address and port: the flow's answers
        // come from the loopback socket alone.
        std::get<0>(capture.network)
            ->send_from_echo(
                boost::asio::ip::udp::endpoint(
                    boost::asio::ip::make_address(testing_support::capture_client_ipv4), game_port),
                std::vector<std::uint8_t>(16, 0));
        EXPECT_EQ(game.round(), steered) << "the destination's own datagram reached the steered game";
        game.end();
        return {};
    });
}

TEST(NetfilterFlowDriver, AnotherUsersSocketSendingOnTheUsersMarkedFlowsClearsTheirMarks) {
    if (::getuid() != 0) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << "only the superuser can start a sender as another user";
    }
    constexpr std::uint16_t game_port = 47014;
    constexpr int count = 20;
    // The echo answers the game's datagrams unchanged, which the game calls changed answers: the
    // marks of the flows' entries, which decide whether answers are taken, are what counts here.
    RUN_IN_NAMESPACE([]() -> std::string {
        // A flow let go, whose mark a rules change then leaves a generation behind: answers on such
        // an entry are taken again, so another user's socket sending on it clears the mark.
        MarkedFlows capture(testing_support::capture_echo_port);
        if (auto failure = capture.start(); !failure.empty()) {
            return failure;
        }
        const auto passed = [&capture] {
            return entries_marked(passed_mark(capture.queue, 0), passed_mark_mask);
        };
        UdpGame game(testing_support::capture_echo_ipv4, std::nullopt, game_port, true);
        capture.steering.let_go = true;
        game.round();
        capture.steering.let_go = false;
        EXPECT_EQ(passed(), 1) << "the user's flow was not let go";
        capture.driver.set_rules(capture.rules);
        EXPECT_GE(answers_from_a_shared_port(another_user(), game_port, capture.echo, count), 0);
        EXPECT_EQ(passed(), 0) << "another user's send left the mark";
        game.end();
        return {};
    });
    RUN_IN_NAMESPACE([]() -> std::string {
        // A flow whose datagrams the driver passes one by one: its entry carries the driver's mark,
        // under which its answers are taken, so another user's socket sending on it clears the mark.
        MarkedFlows capture(testing_support::capture_discard_port);
        if (auto failure = capture.start(); !failure.empty()) {
            return failure;
        }
        UdpGame game(testing_support::capture_echo_ipv4, std::nullopt, game_port, true);
        game.round();
        // The game stops at the first answer it calls changed: the verdicts on the rest of its
        // burst, which make the entry the user's again, come first.
        if (!queue_drains(capture.queue)) {
            return "the game's datagrams never had their verdicts";
        }
        const int marked = entries_marked(driver_mark(capture.queue));
        EXPECT_GE(marked, 1) << "no entry carries the driver's mark";
        EXPECT_GE(answers_from_a_shared_port(another_user(), game_port, capture.echo, count), 0);
        EXPECT_EQ(entries_marked(driver_mark(capture.queue)), marked - 1)
            << "another user's send left the mark";
        game.end();
        return {};
    });
}

TEST(NetfilterFlowDriver, AStalledWorkerHoldsNoOtherUsersDatagramsAndAFullQueueLetsTheUsersPass) {
    if (::getuid() != 0) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << "only the superuser can start a receiver as another user";
    }
    RUN_IN_NAMESPACE([]() -> std::string {
        // The handler outlives the driver, and lets its worker go before the driver's end waits
        // for it, however the body returns.
        StalledHandler handler;
        NetfilterFlowDriver driver;
        const struct Release {
            StalledHandler& handler;
            ~Release() { handler.release(); }
        } release{handler};
        if (driver.init(flow_driver_name, handler) != FlowStatus::success) {
            return "init: " + driver.init_error();
        }
        const FlowRule rules[] = {datagram_rule(own_name_upper())};
        driver.set_rules(rules);
        // This process's own receiver, which never sends, and its sender.
        const auto to = endpoint(peer_ip, 7400);
        const int receiver = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        const int sender = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        const int buffer = 8 << 20;
        ::setsockopt(receiver, SOL_SOCKET, SO_RCVBUFFORCE, &buffer, sizeof buffer);
        // Every queued datagram is charged to its sender until its verdict.
        const int send_buffer = 64 << 20;
        ::setsockopt(sender, SOL_SOCKET, SO_SNDBUFFORCE, &send_buffer, sizeof send_buffer);
        const timeval limit{30, 0};
        ::setsockopt(receiver, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        if (::bind(receiver, to.get(), to.length) != 0) {
            return "the receiver did not bind";
        }
        std::array<std::uint8_t, 64> datagram{};
        ::sendto(sender, datagram.data(), datagram.size(), 0, to.get(), to.length);
        if (!handler.wait_stalled()) {
            return "the first datagram did not reach the handler";
        }
        const uid_t other = another_user();
        EXPECT_EQ(datagrams_to_self(other, peer_ip, 7500, 100), 100) << "another user's datagrams waited";

        // The queue holds 4096 datagrams; what comes beyond them passes.
        constexpr int beyond = 300;
        EXPECT_EQ(arrivals_past_a_full_queue(sender, receiver, to, beyond), beyond)
            << "a full queue dropped the user's datagrams";
        handler.release();
        driver.free();
        ::close(sender);
        ::close(receiver);
        return {};
    });
}

// Lets every datagram go on as it came until told to stall, then holds the worker in the next
// sent datagram's event until released: a capture helper that is stopped.
class PassingThenStalled final : public FlowEventHandler, public WorkerStall {
public:
    explicit PassingThenStalled(FlowDriver& driver) : driver(driver) {}

    void udp_send(EndpointId id, const FlowSockaddr& remote, std::span<const std::uint8_t> data,
                  const FlowUdpOptions& options) override {
        if (stalling.load()) {
            hold();
            return;
        }
        {
            const std::lock_guard lock(mutex);
            ++passed;
            changed.notify_all();
        }
        (void)driver.udp_post_send(id, remote, data, options);
    }
    void udp_receive(EndpointId id, const FlowSockaddr& remote, std::span<const std::uint8_t> data,
                     const FlowUdpOptions& options) override {
        (void)driver.udp_post_receive(id, remote, data, options);
    }
    bool wait_passed(int count) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(60), [&] { return passed >= count; });
    }
    void stall() { stalling.store(true); }

private:
    FlowDriver& driver;
    std::mutex mutex;
    std::condition_variable changed;
    int passed = 0;
    std::atomic<bool> stalling{false};
};

TEST(NetfilterFlowDriver, PortsTheUserSentFromAndClosedHoldNoOtherUsersDatagramsWhileTheWorkerStalls) {
    if (::getuid() != 0) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << "only the superuser can start a receiver as another user";
    }
    RUN_IN_NAMESPACE([]() -> std::string {
        const DatagramEcho echo(peer_ip, peer_port, 'P');
        NetfilterFlowDriver driver;
        PassingThenStalled handler(driver);
        const struct Release {
            PassingThenStalled& handler;
            ~Release() { handler.release(); }
        } release{handler};
        if (driver.init(flow_driver_name, handler) != FlowStatus::success) {
            return "init: " + driver.init_error();
        }
        const FlowRule rules[] = {datagram_rule(own_name_upper())};
        driver.set_rules(rules);
        // The user sends once from each of 100 ports, and the datagrams go on.
        constexpr std::uint16_t first_port = 7600;
        constexpr int ports = 100;
        const auto to = endpoint(peer_ip, peer_port);
        std::vector<int> sockets;
        for (int i = 0; i < ports; ++i) {
            const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
            const auto at = endpoint(peer_ip, std::uint16_t(first_port + i));
            if (::bind(fd, at.get(), at.length) != 0) {
                return "a port of the user's did not bind";
            }
            const char byte = 'x';
            ::sendto(fd, &byte, 1, 0, to.get(), to.length);
            sockets.push_back(fd);
        }
        if (!handler.wait_passed(ports)) {
            return "the user's datagrams did not reach the handler";
        }
        // The worker stops before it hears of the closes.
        handler.stall();
        const int stalling = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        const char byte = 's';
        ::sendto(stalling, &byte, 1, 0, to.get(), to.length);
        if (!handler.wait_stalled()) {
            return "the worker did not stall";
        }
        for (const int fd : sockets) {
            ::close(fd);
        }
        const uid_t other = another_user();
        for (const int offset : {0, 50, 99}) {
            EXPECT_EQ(datagrams_to_self(other, peer_ip, std::uint16_t(first_port + offset), 100), 100)
                << "another user's datagrams at a port the user had waited on the stalled worker";
        }
        handler.release();
        driver.free();
        ::close(stalling);
        return {};
    });
}

// A helper for this user over the real driver.
CaptureHelperServiceConfig netfilter_helper_config() {
    CaptureHelperServiceConfig config;
    config.user = ::getuid();
    config.refusal = [] { return std::string(); };
    config.open_driver = [](const std::vector<std::string>&) {
        auto made = std::make_unique<NetfilterFlowDriver>();
        NetfilterFlowDriver* const netfilter = made.get();
        CaptureHelperDriver driver;
        driver.driver = std::move(made);
        driver.init_error = [netfilter] { return netfilter->init_error(); };
        return driver;
    };
    return config;
}

// The helper served on threads of the test over the real driver, with a go-between that counts
// the messages each way: what the program is handed, and in how many messages.
class CountedHelper {
public:
    CountedHelper() = default;
    ~CountedHelper() {
        if (server.joinable()) {
            server.join();
        }
        if (relay.joinable()) {
            relay.join();
        }
        for (const int fd : {helper_end, relay_program, relay_helper}) {
            if (fd >= 0) {
                ::close(fd);
            }
        }
    }
    CountedHelper(const CountedHelper&) = delete;
    CountedHelper& operator=(const CountedHelper&) = delete;

    std::variant<CaptureHelperProcess, std::string> start() {
        std::array<int, 2> program{};
        std::array<int, 2> helper{};
        if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, program.data()) != 0 ||
            ::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, helper.data()) != 0) {
            return std::string("socketpair failed");
        }
        for (const int end : {program[0], program[1], helper[0], helper[1]}) {
            const int buffer = 512 * 1024;
            ::setsockopt(end, SOL_SOCKET, SO_SNDBUF, &buffer, sizeof buffer);
            ::setsockopt(end, SOL_SOCKET, SO_RCVBUF, &buffer, sizeof buffer);
        }
        relay_program = program[1];
        relay_helper = helper[0];
        helper_end = helper[1];
        server = std::thread([this] { (void)serve_capture_helper(helper_end, netfilter_helper_config()); });
        relay = std::thread([this] { carry(); });
        return CaptureHelperProcess(Descriptor(program[0]), -1);
    }

    // Messages that handed the program datagrams, and the datagrams they held.
    std::atomic<int> datagram_messages{0};
    std::atomic<int> datagrams{0};
    // Messages that ended sent datagrams' events, and the sent datagrams handed whose events have
    // not ended. Each is counted before it is passed on: what the other end has seen, at most.
    std::atomic<int> sent_end_messages{0};
    std::atomic<int> sent_unanswered{0};

private:
    static bool is_datagram(HelperMessage type) {
        return type == HelperMessage::udp_send || type == HelperMessage::udp_receive;
    }

    void count(std::span<const std::uint8_t> message, bool to_program) {
        std::string error;
        const auto frame = read_helper_frame(message, error);
        if (!frame) {
            return;
        }
        const HelperMessage type = frame->header.type;
        // A batch's events or ends, or the message itself as the one.
        std::vector<HelperFrame> inner{*frame};
        if (type == HelperMessage::events || type == HelperMessage::events_done) {
            inner = read_helper_batch(*frame).value_or(std::vector<HelperFrame>{});
        }
        if (!to_program) {
            if (type != HelperMessage::event_done && type != HelperMessage::events_done) {
                return;
            }
            int ended = 0;
            for (const auto& end : inner) {
                ended += int(open_sends.erase(end.header.tag));
            }
            if (ended > 0) {
                ++sent_end_messages;
                sent_unanswered -= ended;
            }
            return;
        }
        int held = 0;
        for (const auto& event : inner) {
            held += is_datagram(event.header.type) ? 1 : 0;
            if (event.header.type == HelperMessage::udp_send) {
                open_sends.insert(event.header.tag);
                ++sent_unanswered;
            }
        }
        if (held > 0) {
            ++datagram_messages;
            datagrams += held;
        }
    }

    void carry() {
        std::vector<std::uint8_t> buffer(capture_helper_message_limit + 1);
        for (;;) {
            std::array<pollfd, 2> ends{{{relay_program, POLLIN, 0}, {relay_helper, POLLIN, 0}}};
            if (::poll(ends.data(), ends.size(), -1) < 0 && errno != EINTR) {
                break;
            }
            bool over = false;
            for (int i = 0; i < 2; ++i) {
                if (ends[i].revents == 0) {
                    continue;
                }
                const int from = ends[i].fd;
                const int to = i == 0 ? relay_helper : relay_program;
                const ssize_t length = ::recv(from, buffer.data(), buffer.size(), MSG_DONTWAIT);
                if (length <= 0) {
                    over = length == 0 || (errno != EAGAIN && errno != EINTR);
                    continue;
                }
                count(std::span(buffer.data(), std::size_t(length)), i == 1);
                if (::send(to, buffer.data(), std::size_t(length), MSG_NOSIGNAL) != length) {
                    over = true;
                }
            }
            if (over) {
                break;
            }
        }
        ::shutdown(relay_program, SHUT_RDWR);
        ::shutdown(relay_helper, SHUT_RDWR);
    }

    int helper_end = -1;
    int relay_program = -1;
    int relay_helper = -1;
    // The tags of the sent datagrams' events handed and not yet ended; the relay's alone.
    std::set<std::uint32_t> open_sends;
    std::thread server;
    std::thread relay;
};

// Hands every datagram on as it came, the sent ones once let: until then each waits in its event.
// The sent ones that begin with a byte let alone go before the others are.
class GatedPassing final : public FlowEventHandler {
public:
    explicit GatedPassing(FlowDriver& driver) : driver(driver) {}

    void udp_send(EndpointId id, const FlowSockaddr& remote, std::span<const std::uint8_t> data,
                  const FlowUdpOptions& options) override {
        {
            std::unique_lock lock(mutex);
            changed.wait_for(lock, std::chrono::seconds(60),
                             [&] { return open || (!data.empty() && let_firsts.contains(data.front())); });
        }
        (void)driver.udp_post_send(id, remote, data, options);
    }
    // Received on a flow the user's socket sent on, as the receiver here is.
    void udp_receive(EndpointId id, const FlowSockaddr& remote, std::span<const std::uint8_t> data,
                     const FlowUdpOptions& options) override {
        (void)driver.udp_post_receive(id, remote, data, options);
    }
    void let() {
        const std::lock_guard lock(mutex);
        open = true;
        changed.notify_all();
    }
    void let_those_beginning(std::uint8_t first) {
        const std::lock_guard lock(mutex);
        let_firsts.insert(first);
        changed.notify_all();
    }

private:
    FlowDriver& driver;
    std::mutex mutex;
    std::condition_variable changed;
    bool open = false;
    std::set<std::uint8_t> let_firsts;
};

// The program's end over a counted helper, its sent datagrams held in their events until let.
struct GatedCapture {
    CountedHelper helper;
    HelperFlowDriver driver{{}, [this] { return helper.start(); }};
    GatedPassing handler{driver};

    // The lane that waits must end before the driver can.
    ~GatedCapture() {
        handler.let();
        driver.free();
    }

    // Empty once the driver filters this program's datagrams, otherwise why not.
    std::string start() {
        if (driver.init(flow_driver_name, handler) != FlowStatus::success) {
            return "init: " + driver.init_error();
        }
        const FlowRule rules[] = {datagram_rule(own_name_upper())};
        driver.set_rules(rules);
        return {};
    }
};

// A socket of this process bound at `to` that waits up to 30 s for each datagram; -1 when it did
// not bind.
int waiting_receiver(const Endpoint& to) {
    const int receiver = ::socket(to.storage.ss_family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    const int buffer = 8 << 20;
    ::setsockopt(receiver, SOL_SOCKET, SO_RCVBUFFORCE, &buffer, sizeof buffer);
    const timeval limit{30, 0};
    ::setsockopt(receiver, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    if (::bind(receiver, to.get(), to.length) != 0) {
        ::close(receiver);
        return -1;
    }
    return receiver;
}

// Waits up to 30 s for `holds` to be true.
template <typename Holds>
bool comes_true(Holds holds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!holds() && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return holds();
}

// Waits up to 30 s for `value` to reach `least`.
bool reaches(const std::atomic<int>& value, int least) {
    return comes_true([&] { return value.load() >= least; });
}

// The local relay server's end of a steered flow: a socket of the user's on loopback at `port`,
// connected to the game socket's address, which answers each datagram with 'L' and its bytes, and
// sends the relay's answers there as they come.
class SteerTarget {
public:
    SteerTarget(std::uint16_t port, const Endpoint& game)
        : fd(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {
        const auto local = endpoint("127.0.0.1", port);
        bound = ::bind(fd, local.get(), local.length) == 0 && ::connect(fd, game.get(), game.length) == 0;
        thread = std::thread([this] { serve(); });
    }
    ~SteerTarget() { close(); }
    SteerTarget(const SteerTarget&) = delete;
    SteerTarget& operator=(const SteerTarget&) = delete;

    void close() {
        if (thread.joinable()) {
            ::shutdown(fd, SHUT_RDWR);
            thread.join();
            ::close(fd);
        }
    }

    void send_relays_answers(int count) {
        for (int i = 0; i < count; ++i) {
            ::send(fd, "d", 1, 0);
        }
    }

    bool bound = false;

private:
    void serve() {
        std::array<std::uint8_t, 2048> buffer{};
        for (ssize_t got = 0; (got = ::recv(fd, buffer.data() + 1, buffer.size() - 1, 0)) > 0;) {
            buffer[0] = 'L';
            ::send(fd, buffer.data(), std::size_t(got) + 1, 0);
        }
    }

    int fd = -1;
    std::thread thread;
};

// Another user's socket at `address`:`port` (SO_REUSEADDR), held from its making on; at reached()
// it sends `count` datagrams to `to` and says how many datagrams reached it, answers of the steer
// target's or not (one waited for up to a second after each).
class TargetSender {
public:
    TargetSender(uid_t user, const char* address, std::uint16_t port, const Endpoint& to, int count) {
        if (::pipe2(channel, O_CLOEXEC) != 0 || ::pipe2(go, O_CLOEXEC) != 0) {
            return;
        }
        child = ::fork();
        if (child == 0) {
            const int fd = ::setuid(user) == 0 ? helper_test::shared_port_socket(address, port) : -1;
            const timeval limit{1, 0};
            const bool made = fd >= 0 && ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit) == 0;
            const char ready = made ? 'y' : 'n';
            [[maybe_unused]] const auto told = ::write(channel[1], &ready, 1);
            char order = 0;
            int arrived = 0;
            for (int i = 0; made && i < count && (i > 0 || ::read(go[0], &order, 1) == 1); ++i) {
                char datagram[8] = {'o'};
                ::sendto(fd, datagram, sizeof datagram, 0, to.get(), to.length);
                arrived += ::recv(fd, datagram, sizeof datagram, 0) > 0 ? 1 : 0;
            }
            for (char datagram[8]; ::recv(fd, datagram, sizeof datagram, MSG_DONTWAIT) > 0;) {
                ++arrived;
            }
            // Forked from a threaded program: no allocation.
            char report[16];
            const int length = std::snprintf(report, sizeof report, "%d", arrived);
            [[maybe_unused]] const auto written = ::write(channel[1], report, std::size_t(length));
            ::_exit(0);
        }
        ::close(go[0]);
        char ready = 0;
        bound = child > 0 && ::read(channel[0], &ready, 1) == 1 && ready == 'y';
    }
    ~TargetSender() {
        if (child > 0) {
            (void)reached();
        }
    }
    TargetSender(const TargetSender&) = delete;
    TargetSender& operator=(const TargetSender&) = delete;

    // -1 when the child never ran.
    int reached() {
        if (child <= 0) {
            return -1;
        }
        [[maybe_unused]] const auto ordered = ::write(go[1], "s", 1);
        ::close(go[1]);
        const std::string report = child_report(child, channel);
        child = 0;
        return report.empty() ? -1 : std::stoi(report);
    }

    bool bound = false;

private:
    int channel[2]{-1, -1};
    int go[2]{-1, -1};
    pid_t child = 0;
};

// The loopback socket a flow is steered to accepts whatever comes from the game socket's address,
// and the server relays it as the game's: only the steer's own datagrams reach it, for as long as
// it lives, whether the steer ended because the game's socket closed (another user's socket then
// binds the port), another user's socket came to share the port, or the rules changed (another
// user's socket beside the port sends as from the game's address, IP_PKTINFO). Once it has closed,
// its port is anyone's again.
TEST(NetfilterFlowDriver, OnlyTheSteersOwnDatagramsReachItsLoopbackPortEvenAfterTheSteerEnds) {
    if (::getuid() != 0) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << "only the superuser can start a sender as another user";
    }
    enum class Ending { game_closed, port_shared, rules_changed };
    struct Case {
        const char* name;
        Ending ending;
        std::uint16_t game_port;
        std::uint16_t target_port;
    };
    for (const Case& each : {Case{"the game's socket closed", Ending::game_closed, 47030, 7320},
                             Case{"another user's socket shares the port", Ending::port_shared, 47031, 7321},
                             Case{"the rules changed", Ending::rules_changed, 47032, 7322}}) {
        SCOPED_TRACE(each.name);
        RUN_IN_NAMESPACE([&each]() -> std::string {
            SteeredDatagrams capture;
            if (auto failure = capture.start(); !failure.empty()) {
                return failure;
            }
            const auto peer = endpoint(peer_ip, peer_port);
            const auto to_target = endpoint("127.0.0.1", each.target_port);
            SteerTarget target(each.target_port, endpoint(peer_ip, each.game_port));
            Descriptor game(helper_test::shared_port_socket(peer_ip, each.game_port));
            if (!target.bound || game.get() < 0) {
                return "the game or its steer target did not bind";
            }
            capture.steering.steer_to = each.target_port;
            const char datagram = 'g';
            ::sendto(game.get(), &datagram, 1, 0, peer.get(), peer.length);
            if (answer_within_two_seconds(game.get()) != 'L') {
                return "the game's flow was not steered";
            }
            capture.steering.steer_to = 0;
            const uid_t other = another_user();
            switch (each.ending) {
            case Ending::game_closed: {
                const auto id = capture.steering.socket_of(::getpid());
                game = Descriptor(-1);
                EXPECT_TRUE(id && capture.steering.wait_closed(*id)) << "no udp_closed";
                TargetSender sender(other, peer_ip, each.game_port, to_target, 5);
                EXPECT_TRUE(sender.bound);
                target.send_relays_answers(5);
                EXPECT_EQ(sender.reached(), 0)
                    << "another user's socket at the closed game's port reached the steer target, or the "
                       "relay's answers reached it";
                break;
            }
            case Ending::port_shared: {
                TargetSender sender(other, peer_ip, each.game_port, to_target, 5);
                EXPECT_TRUE(sender.bound);
                EXPECT_TRUE(comes_true([] { return set_elements(ruleset(), "udp_steered").empty(); }))
                    << "the steer did not end once another user's socket shared the game's port";
                target.send_relays_answers(5);
                EXPECT_EQ(sender.reached(), 0)
                    << "another user's socket sharing the game's port reached the steer target, or the "
                       "relay's answers reached it";
                break;
            }
            case Ending::rules_changed: {
                const FlowRule rules[] = {datagram_rule(own_name_upper())};
                capture.driver.set_rules(rules);
                sockaddr_in source{};
                source.sin_family = AF_INET;
                ::inet_pton(AF_INET, peer_ip, &source.sin_addr);
                send_as_from(other, source, each.game_port, to_target, 5);
                EXPECT_EQ(answer_within_two_seconds(game.get()), 0)
                    << "another user's datagrams as from the game's address reached the steer target";
                break;
            }
            }
            // Closed, the target's port and the game's are anyone's, and so are their datagrams.
            target.close();
            game = Descriptor(-1);
            EXPECT_TRUE(comes_true([&] { return set_elements(ruleset(), "udp_steer_targets").empty(); }))
                << "the guard outlived the steer target's socket";
            EXPECT_EQ(counted_as_user(other,
                                      [&] {
                                          const int receiver =
                                              helper_test::shared_port_socket("127.0.0.1", each.target_port);
                                          const int sender =
                                              helper_test::shared_port_socket(peer_ip, each.game_port);
                                          const timeval limit{1, 0};
                                          ::setsockopt(receiver, SOL_SOCKET, SO_RCVTIMEO, &limit,
                                                       sizeof limit);
                                          return receiver < 0 || sender < 0
                                                     ? -1
                                                     : sent_and_received(sender, receiver, to_target, 5);
                                      }),
                      5)
                << "another user's datagrams to its own socket at the closed target's port were dropped";
            return {};
        });
    }
}

// Steers every flow a socket of the user's sends on to one loopback port, and counts the steers
// the driver refused.
class SteerEveryFlow final : public FlowEventHandler {
public:
    SteerEveryFlow(FlowDriver& driver, std::uint16_t to_port) : driver(driver), to_port(to_port) {}

    void udp_send(EndpointId id, const FlowSockaddr& remote, std::span<const std::uint8_t> data,
                  const FlowUdpOptions& options) override {
        const bool steered = driver.udp_steer_flow(id, remote, to_port) == FlowStatus::success;
        (void)driver.udp_post_send(id, remote, data, options);
        const std::lock_guard lock(mutex);
        last_id = id;
        ++(steered ? accepted : refused);
        changed.notify_all();
    }
    void udp_receive(EndpointId id, const FlowSockaddr& remote, std::span<const std::uint8_t> data,
                     const FlowUdpOptions& options) override {
        (void)driver.udp_post_receive(id, remote, data, options);
    }

    // Whether the handler has been given `count` sent datagrams in all.
    bool wait_sent(int count) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(60), [&] { return accepted + refused >= count; });
    }
    [[nodiscard]] int refusals() {
        const std::lock_guard lock(mutex);
        return refused;
    }
    // The endpoint of the last datagram's socket.
    [[nodiscard]] EndpointId last_socket() {
        const std::lock_guard lock(mutex);
        return last_id;
    }

private:
    FlowDriver& driver;
    const std::uint16_t to_port;
    std::mutex mutex;
    std::condition_variable changed;
    int accepted = 0;
    int refused = 0;
    EndpointId last_id = 0;
};

// How many elements one set of the ruleset's listing holds.
std::size_t element_count(const std::string& set) {
    const std::string elements = set_elements(ruleset(), set);
    return elements.empty() ? 0 : std::size_t(std::count(elements.begin(), elements.end(), ',')) + 1;
}

// Each steer, and the guard of the loopback port it goes to, is an element of the driver's table in
// the kernel: memory no limit of the user's holds and no process is charged with. A program may
// steer every flow its user's sockets send on, to as many peers as they name, and guards outlive
// their steers while the loopback socket lives: past the bound, a steer is refused (the flow goes
// on taken, as an unsteered one), and one that ends makes room again.
TEST(NetfilterFlowDriver, SteersAndTheirGuardsPastTheBoundAreRefusedAndTheFlowsGoOnTaken) {
    constexpr std::uint16_t target_port = 7330;
    constexpr std::uint16_t first_peer_port = 20000;
    constexpr std::uint16_t first_game_port = 40000;
    constexpr int beyond = 8;
    constexpr int flows = int(NetfilterFlowDriver::steer_limit) + beyond;
    // One socket sending to a peer port of its own each time, or a socket of its own each time
    // (closed once sent from: its steer ends, its guard stays).
    for (const bool socket_each_time : {false, true}) {
        SCOPED_TRACE(socket_each_time ? "a socket each time" : "one socket");
        RUN_IN_NAMESPACE([&]() -> std::string {
            const Descriptor target(helper_test::shared_port_socket("127.0.0.1", target_port));
            NetfilterFlowDriver driver;
            SteerEveryFlow steering(driver, target_port);
            if (target.get() < 0) {
                return "the steer target did not bind";
            }
            if (driver.init(flow_driver_name, steering) != FlowStatus::success) {
                return "init: " + driver.init_error();
            }
            const FlowRule rules[] = {datagram_rule(own_name_upper())};
            driver.set_rules(rules);
            std::optional<Descriptor> game;
            const auto send_flow = [&](int flow) {
                std::optional<Descriptor> next;
                if (!game || socket_each_time) {
                    next.emplace(helper_test::shared_port_socket(
                        peer_ip, std::uint16_t(first_game_port + (socket_each_time ? flow : 0))));
                }
                const auto peer =
                    endpoint(peer_ip, std::uint16_t(first_peer_port + (socket_each_time ? 0 : flow)));
                const char datagram = 'g';
                ::sendto((next ? *next : *game).get(), &datagram, 1, 0, peer.get(), peer.length);
                const bool given = steering.wait_sent(flow + 1);
                // The socket before closes only now: its steer was made before this datagram was
                // taken.
                if (next) {
                    game = std::move(next);
                }
                return given;
            };
            for (int flow = 0; flow < flows; ++flow) {
                if (!send_flow(flow)) {
                    return "the handler was not given flow " + std::to_string(flow);
                }
            }
            EXPECT_EQ(steering.refusals(), beyond);
            EXPECT_LE(element_count("udp_steered"), NetfilterFlowDriver::steer_limit);
            EXPECT_LE(element_count("udp_steer_targets"), NetfilterFlowDriver::steer_limit);
            if (!socket_each_time) {
                // A steer that ends makes room for the next.
                const auto first_peer =
                    flow_sockaddr(boost::asio::ip::make_address(peer_ip), first_peer_port);
                EXPECT_EQ(driver.udp_end_steer(steering.last_socket(), first_peer), FlowStatus::success);
                EXPECT_TRUE(send_flow(flows));
                EXPECT_EQ(steering.refusals(), beyond) << "the steer that ended made no room";
            }
            driver.free();
            return {};
        });
    }
}

TEST(NetfilterFlowDriverThroughTheHelper,
     ABurstOfFirstDatagramsCrossesInFewMessagesWhileTheProgramDecidesAndKeepsEachFlowsOrder) {
    RUN_IN_NAMESPACE([]() -> std::string {
        const auto to = endpoint(peer_ip, 7600);
        const Descriptor receiver(waiting_receiver(to));
        if (receiver.get() < 0) {
            return "the receiver did not bind";
        }
        // Each flow's first datagram and two more, the flows' interleaved as a frame's would be.
        constexpr int flows = 32;
        constexpr int per_flow = 3;
        constexpr int burst = flows * per_flow;
        // The events the helper's worker holds unanswered before it stops reading the queue; the
        // burst's datagrams and their flows' announcements are as many.
        constexpr int hand = 128;
        std::vector<Descriptor> games;
        for (int i = 0; i < flows; ++i) {
            games.emplace_back(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
        }
        // Fills the worker's hand first, so that the burst waits whole in the kernel's queue however
        // fast the worker reads. They go to a port no socket has: no event is made of them again.
        const Descriptor filler(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
        const auto nowhere = endpoint(peer_ip, 7601);
        constexpr std::uint8_t announcing = 0xFE;
        constexpr std::uint8_t filling = 0xFF;
        GatedCapture capture;
        if (auto failure = capture.start(); !failure.empty()) {
            return failure;
        }
        CountedHelper& helper = capture.helper;
        auto send_filler = [&](std::uint8_t first, int count) {
            for (int i = 0; i < count; ++i) {
                const std::array<std::uint8_t, 2> datagram{first, std::uint8_t(i)};
                ::sendto(filler.get(), datagram.data(), datagram.size(), 0, nowhere.get(), nowhere.length);
            }
        };

        // The socket announced and answered first: however soon the program answers an
        // announcement, the hand is then the filling datagrams' alone.
        capture.handler.let_those_beginning(announcing);
        send_filler(announcing, 1);
        if (!comes_true([&] { return helper.datagrams.load() >= 1 && helper.sent_unanswered.load() == 0; })) {
            return "the filling socket's first datagram was not answered";
        }
        send_filler(filling, hand);
        if (!reaches(helper.datagrams, 1 + hand)) {
            return std::to_string(helper.datagrams.load() - 1) + " datagrams filled the worker's hand";
        }
        const int filling_messages = helper.datagram_messages.load();
        for (int k = 0; k < per_flow; ++k) {
            for (int i = 0; i < flows; ++i) {
                const std::array<std::uint8_t, 2> datagram{std::uint8_t(i), std::uint8_t(k)};
                ::sendto(games[i].get(), datagram.data(), datagram.size(), 0, to.get(), to.length);
            }
        }
        // Each was queued before its sendto returned.
        EXPECT_EQ(helper.datagrams.load(), 1 + hand) << "the worker read the queue with its hand full";

        // As the filling ones end, the worker takes the burst from the queue; every one of it
        // reaches the program while it has answered none.
        capture.handler.let_those_beginning(filling);
        EXPECT_TRUE(comes_true([&] {
            return helper.datagrams.load() >= 1 + hand + burst && helper.sent_unanswered.load() == burst;
        })) << helper.datagrams.load() - (1 + hand)
            << " of the burst reached the program; sent datagrams unanswered: "
            << helper.sent_unanswered.load();
        EXPECT_LT(helper.datagram_messages.load() - filling_messages, burst / 4) << "messages that held them";
        const int filling_ends = helper.sent_end_messages.load();
        capture.handler.let();

        std::map<int, std::vector<int>> arrived;
        std::array<std::uint8_t, 16> datagram{};
        for (int got = 0; got < burst; ++got) {
            if (::recv(receiver.get(), datagram.data(), datagram.size(), 0) != 2) {
                break;
            }
            arrived[datagram[0]].push_back(datagram[1]);
        }
        for (int i = 0; i < flows; ++i) {
            EXPECT_EQ(arrived[i], (std::vector<int>{0, 1, 2})) << "flow " << i;
        }
        // Each arrived after its sent event ended (the events it was received in are not counted).
        EXPECT_EQ(helper.sent_unanswered.load(), 0);
        EXPECT_LT(helper.sent_end_messages.load() - filling_ends, burst / 4) << "messages that answered them";
        return {};
    });
}

TEST(NetfilterFlowDriverThroughTheHelper,
     AProgramThatStopsAnsweringIsHandedABoundedFewAndAFullQueueLetsTheRestPass) {
    RUN_IN_NAMESPACE([]() -> std::string {
        const auto to = endpoint(peer_ip, 7400);
        const int receiver = waiting_receiver(to);
        if (receiver < 0) {
            return "the receiver did not bind";
        }
        const int sender = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        // Every queued datagram is charged to its sender until its verdict.
        const int send_buffer = 64 << 20;
        ::setsockopt(sender, SOL_SOCKET, SO_SNDBUFFORCE, &send_buffer, sizeof send_buffer);
        GatedCapture capture;
        if (auto failure = capture.start(); !failure.empty()) {
            ::close(sender);
            return failure;
        }
        CountedHelper& helper = capture.helper;

        // The queue holds 4096 datagrams, those the helper was handed among them; what comes
        // beyond them passes.
        constexpr int beyond = 300;
        int arrived = arrivals_past_a_full_queue(sender, receiver, to, beyond);
        EXPECT_EQ(arrived, beyond) << "a full queue dropped the user's datagrams";
        // However many wait, the helper keeps only a few in hand for a program that answers none.
        // It reads on its own time (on a loaded machine it may take none before the queue is
        // full): counted once it has taken some and takes no more.
        int handed = -1;
        for (int looks = 0; looks < 600; ++looks) {
            const int now = helper.datagrams.load();
            if (now > 0 && now == handed) {
                break;
            }
            handed = now;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        EXPECT_GT(handed, 0);
        EXPECT_LE(handed, 160) << "datagrams handed to a program that answered none";
        capture.handler.let();
        // Once it answers, what waited goes on: none of the queued ones is lost.
        arrived += received_up_to(receiver, 4096 + beyond - arrived);
        EXPECT_EQ(arrived, 4096 + beyond) << "datagrams lost";
        capture.driver.free();
        ::close(sender);
        ::close(receiver);
        return {};
    });
}

// The helper served on a thread of the test over the real driver, its program's end written and
// read by the test itself.
class ServedHelper {
public:
    ServedHelper() {
        std::array<int, 2> ends{};
        if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends.data()) != 0) {
            ends = {-1, -1};
        }
        program = Descriptor(ends[0]);
        helper_end = Descriptor(ends[1]);
        server = std::thread([this] {
            (void)serve_capture_helper(helper_end.get(), netfilter_helper_config());
            served.set_value();
        });
    }
    // A helper still serving sees its program's end close, and ends.
    ~ServedHelper() {
        (void)program.close();
        server.join();
    }
    ServedHelper(const ServedHelper&) = delete;
    ServedHelper& operator=(const ServedHelper&) = delete;

    [[nodiscard]] bool ended_within(std::chrono::seconds limit) {
        return ended.wait_for(limit) == std::future_status::ready;
    }

    // Empty once the program has greeted the helper and the capture runs with `rules`.
    std::string capture(std::span<const FlowRule> rules) {
        if (!greet_capture_helper(program.get())) {
            return "no answer to the hello";
        }
        const auto started = exchange_helper_message(
            program.get(), HelperWriter(HelperMessage::init, 2).u32(::getuid()).u16(0).finish());
        if (!started || HelperReader(started->payload).u32() != std::uint32_t(FlowStatus::success)) {
            return "the capture did not start";
        }
        HelperWriter writer(HelperMessage::set_rules, 3);
        writer.u16(std::uint16_t(rules.size()));
        for (const auto& rule : rules) {
            writer.rule(rule);
        }
        const auto set = exchange_helper_message(program.get(), writer.finish());
        if (!set || HelperReader(set->payload).u32() != std::uint32_t(FlowStatus::success)) {
            return "the rules were not set";
        }
        return {};
    }

    // The types of the messages the helper wrote that the program has not read.
    std::multiset<HelperMessage> unread() const {
        std::multiset<HelperMessage> types;
        std::vector<std::uint8_t> buffer(capture_helper_message_limit + 1);
        for (;;) {
            const ssize_t length = ::recv(program.get(), buffer.data(), buffer.size(), MSG_DONTWAIT);
            if (length <= 0) {
                return types;
            }
            std::string error;
            if (const auto frame = read_helper_frame(std::span(buffer.data(), std::size_t(length)), error)) {
                types.insert(frame->header.type);
            }
        }
    }

    Descriptor program{-1};

private:
    Descriptor helper_end{-1};
    std::promise<void> served;
    std::future<void> ended = served.get_future();
    std::thread server;
};

// Sends datagrams of this process's, each an event the helper writes to its program, until
// `count` went or the socket's buffer is full: the sender, which the helper must find open to take
// its datagrams.
Descriptor send_large_datagrams(const Endpoint& to, int count) {
    Descriptor sender(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    // Every queued datagram is charged to its sender until its verdict.
    const int send_buffer = 64 << 20;
    ::setsockopt(sender.get(), SOL_SOCKET, SO_SNDBUFFORCE, &send_buffer, sizeof send_buffer);
    const std::vector<std::uint8_t> datagram(32 * 1024, 'D');
    for (int i = 0; i < count; ++i) {
        if (::sendto(sender.get(), datagram.data(), datagram.size(), MSG_DONTWAIT, to.get(), to.length) < 0) {
            break;
        }
    }
    return sender;
}

// Probes until the helper takes no more of them, or has ended.
Descriptor send_unread_probes(int program) {
    const auto probe = HelperWriter(HelperMessage::probe, 4).finish();
    for (int sent = 0; sent < 100000;) {
        if (::send(program, probe.data(), probe.size(), MSG_DONTWAIT | MSG_NOSIGNAL) ==
            ssize_t(probe.size())) {
            ++sent;
            continue;
        }
        if (errno != EAGAIN) {
            break;
        }
        pollfd writable{program, POLLOUT, 0};
        if (::poll(&writable, 1, 1000) != 1) {
            break;
        }
    }
    return Descriptor(-1);
}

// A program that keeps its end open but stops reading holds neither the thread that hands it
// events (and reads the sockets' closes) nor the one that answers its requests (and sweeps): the
// helper takes it for gone, and everything it installed goes as on any end.
TEST(NetfilterFlowDriverThroughTheHelper, AProgramThatStopsReadingIsEndedAndWhatItsCaptureMadeIsGone) {
    RUN_IN_NAMESPACE([]() -> std::string {
        const std::string before = ruleset();
        struct Case {
            const char* name;
            std::function<Descriptor(ServedHelper&)> flood;
            HelperMessage written;
        };
        const std::vector<Case> cases{
            {"events of its datagrams",
             [](ServedHelper&) { return send_large_datagrams(endpoint(peer_ip, 7650), 400); },
             HelperMessage::events},
            {"replies to its requests",
             [](ServedHelper& helper) { return send_unread_probes(helper.program.get()); },
             HelperMessage::reply},
        };
        for (const auto& item : cases) {
            ServedHelper helper;
            const FlowRule rules[] = {datagram_rule(own_name_upper())};
            if (auto failure = helper.capture(rules); !failure.empty()) {
                return std::string(item.name) + ": " + failure;
            }
            EXPECT_NE(ruleset(), before) << item.name << ": the capture installed no table";
            const Descriptor kept = item.flood(helper);
            EXPECT_TRUE(helper.ended_within(std::chrono::seconds(30)))
                << item.name << ": the helper still waits for a program that stopped reading";
            EXPECT_GT(helper.unread().count(item.written), 0U)
                << item.name << ": nothing of its kind was written";
            EXPECT_EQ(ruleset(), before) << item.name;
        }
        return {};
    });
}

class ActingFor {
public:
    explicit ActingFor(uid_t user) {
        if (const char* kept = std::getenv("PKEXEC_UID")) {
            before = kept;
        }
        ::setenv("PKEXEC_UID", std::to_string(user).c_str(), 1);
    }
    ~ActingFor() {
        if (before) {
            ::setenv("PKEXEC_UID", before->c_str(), 1);
        } else {
            ::unsetenv("PKEXEC_UID");
        }
    }
    ActingFor(const ActingFor&) = delete;
    ActingFor& operator=(const ActingFor&) = delete;

private:
    std::optional<std::string> before;
};

TEST(NetfilterFlowDriver, TwoUsersCaptureSideBySideAndNeitherTouchesTheOthers) {
    if (::getuid() != 0) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << "only the superuser can capture for another user";
    }
    RUN_IN_NAMESPACE([]() -> std::string {
        const uid_t own = platform::acting_user_id();
        const uid_t other = own == 65534 ? 65533 : 65534;
        // What a third user's run left: no start of another user's removes it.
        const std::string left = NetfilterFlowDriver::table_of(own == 65532 ? 65531 : 65532);
        if (const auto added =
                run_program({nft_program, "add", "table", "ip", left}, std::chrono::seconds(10));
            !added.ok()) {
            return "nft: " + added.failure;
        }
        const std::string before = ruleset();
        // The handlers outlive the drivers, however the body returns.
        Steering my_steering;
        Steering their_steering;
        NetfilterFlowDriver mine;
        NetfilterFlowDriver theirs;
        if (mine.init(flow_driver_name, my_steering) != FlowStatus::success) {
            return "init: " + mine.init_error();
        }
        {
            const ActingFor acting(other);
            if (theirs.init(flow_driver_name, their_steering) != FlowStatus::success) {
                return "the other user's init: " + theirs.init_error();
            }
        }
        const FlowRule rules[] = {connect_rule(own_name_upper())};
        mine.set_rules(rules);
        theirs.set_rules(rules);
        const std::string both = ruleset();
        EXPECT_NE(both.find("table ip " + NetfilterFlowDriver::table_of(own) + " "), std::string::npos)
            << both;
        EXPECT_NE(both.find("table ip " + NetfilterFlowDriver::table_of(other) + " "), std::string::npos)
            << both;

        const auto requests = [](Steering& steering) {
            const std::lock_guard lock(steering.mutex);
            return steering.requests.size();
        };
        EXPECT_EQ(run_game().answer, "R 10.99.0.1:7000");
        EXPECT_EQ(run_game(peer_ip, other).answer, "R 10.99.0.1:7000");
        EXPECT_EQ(requests(my_steering), 1U) << "each capture holds its own user's connects";
        EXPECT_EQ(requests(their_steering), 1U) << "each capture holds its own user's connects";

        // The other user's capture ends: this one's goes on, and only its tables are gone.
        theirs.free();
        const std::string mine_left = ruleset();
        EXPECT_EQ(mine_left.find(NetfilterFlowDriver::table_of(other)), std::string::npos) << mine_left;
        EXPECT_EQ(run_game().answer, "R 10.99.0.1:7000");
        EXPECT_EQ(run_game(peer_ip, other).answer, "P 10.99.0.1:7000");
        EXPECT_EQ(requests(my_steering), 2U);
        mine.free();
        EXPECT_EQ(ruleset(), before);
        return {};
    });
}

TEST(NetfilterFlowDriver, AQueueAnotherProgramHasBoundIsPassedOverForTheUsersNextPair) {
    RUN_IN_NAMESPACE([]() -> std::string {
        const std::uint32_t user = platform::acting_user_id();
        NetfilterQueue other_program;
        if (auto failure = other_program.open({NetfilterFlowDriver::connect_queue_of(user, 0), 64});
            !failure.empty()) {
            return "the other program's queue: " + failure;
        }
        Steering steering;
        NetfilterFlowDriver driver;
        if (driver.init(flow_driver_name, steering) != FlowStatus::success) {
            return "init: " + driver.init_error();
        }
        const FlowRule rules[] = {connect_rule(own_name_upper())};
        driver.set_rules(rules);
        EXPECT_EQ(run_game().answer, "R 10.99.0.1:7000");
        const std::string next = std::to_string(NetfilterFlowDriver::connect_queue_of(user, 1));
        EXPECT_NE(bound_queues().find(next + " "), std::string::npos) << bound_queues();
        driver.free();
        return {};
    });
}

TEST(NetfilterFlowDriver, AnotherUserHoldingTheLocksNameNeitherBlocksNorTakesTheCapture) {
    if (::getuid() != 0) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << "only the superuser can hold a name as another user";
    }
    RUN_IN_NAMESPACE([]() -> std::string {
        const std::string before = ruleset();
        const uid_t other = another_user();
        // The other user binds the capture's lock name first, with a listening socket as the
        // lock's own and with a datagram socket.
        const LockSquatter squatter(NetfilterFlowDriver::table_of(platform::acting_user_id()), other,
                                    {SOCK_STREAM, SOCK_DGRAM});
        const bool holding = squatter.holding;
        std::string failure;
        if (!holding) {
            failure = "the other user did not bind the name";
        } else {
            Steering steering;
            NetfilterFlowDriver driver;
            if (driver.init(flow_driver_name, steering) != FlowStatus::success) {
                failure = "init: " + driver.init_error();
            } else {
                const FlowRule rules[] = {connect_rule(own_name_upper())};
                driver.set_rules(rules);
                EXPECT_EQ(run_game().answer, "R 10.99.0.1:7000");
                // This user's next start still finds the capture held, by this process.
                Steering other_steering;
                NetfilterFlowDriver second;
                EXPECT_EQ(second.init(flow_driver_name, other_steering), FlowStatus::fail);
                EXPECT_NE(second.init_error().find("pid " + std::to_string(::getpid())), std::string::npos)
                    << second.init_error();
                EXPECT_EQ(run_game().answer, "R 10.99.0.1:7000");
                driver.free();
                EXPECT_EQ(ruleset(), before);
            }
        }
        return failure;
    });
}

// A run that crashes with its tables made leaves its record: the tables hold nothing while nobody
// reads their queues, and the next helper's start undoes the record, after which the next capture
// starts and its end leaves the namespace as it was.
TEST(NetfilterFlowDriver, WhatACrashedRunLeftHoldsNoConnectAndGoesAtTheNextStart) {
    std::string before;
    std::optional<testing_support::TempDir> folder;
    const auto crash = [&]() -> std::string {
        before = ruleset();
        folder.emplace();
        const auto records = folder->path() / "records";
        if (::mkdir(records.c_str(), 0700) != 0) {
            return "no folder for the record";
        }
        const pid_t crashed = ::fork();
        if (crashed == 0) {
            auto made = HelperRecord::create(records, acting_user_id());
            auto* record = std::get_if<HelperRecord>(&made);
            if (record == nullptr) {
                ::_exit(2);
            }
            NetfilterFlowDriver::Setup setup;
            setup.before_tables = [record](const std::string& table, std::uint32_t user,
                                           std::uint16_t datagrams, const std::string& mark) {
                return record->table(table, user, datagrams, mark);
            };
            NetfilterFlowDriver driver({}, std::move(setup));
            Steering steering;
            const auto status = driver.init(flow_driver_name, steering);
            ::_exit(status == FlowStatus::success ? 0 : 1);
        }
        int status = 0;
        ::waitpid(crashed, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? "" : "the run that crashes did not start";
    };
    const auto after_crash = [&]() -> std::string {
        EXPECT_NE(ruleset().find(flow_driver_name), std::string::npos);
        // Nobody reads the queues any more: the connect passes, and so do datagrams.
        EXPECT_EQ(run_game().answer, "P 10.99.0.1:7000");
        {
            const DatagramEcho direct(peer_ip, peer_port, 'P');
            UdpGame game(peer_ip);
            EXPECT_EQ(game.round(), "P 10.99.0.1:7000");
        }
        EXPECT_EQ(undo_ended_helpers(folder->path() / "records", undo_recorded_changes), "");
        EXPECT_EQ(ruleset(), before) << "the crashed run's tables outlived the undo of its record";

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
    RUN_IN_NAMESPACE(removing_folder_after(folder, after_crash), crash);
}

// A connection-tracking entry with `mark`, as a steer leaves one: a datagram to the peer's PORT,
// marked on its way out by a table of the test's own, which is gone again after.
std::string make_marked_entry(std::uint32_t mark, std::uint16_t port) {
    constexpr std::chrono::seconds limit(10);
    const std::string chain = "ip qvtest_mark out";
    for (const std::vector<std::string>& command : std::vector<std::vector<std::string>>{
             {nft_program, "add", "table", "ip", "qvtest_mark"},
             {nft_program, "add chain " + chain + " { type filter hook output priority 0; }"},
             {nft_program, "add", "rule", "ip", "qvtest_mark", "out", "udp", "dport", std::to_string(port),
              "ct", "mark", "set", std::to_string(mark)}}) {
        if (const auto made = run_program(command, limit); !made.ok()) {
            return made.failure;
        }
    }
    const int sender = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    ::inet_pton(AF_INET, peer_ip, &to.sin_addr);
    const bool sent =
        sender >= 0 && ::sendto(sender, "m", 1, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 1;
    if (sender >= 0) {
        ::close(sender);
    }
    const auto removed = run_program({nft_program, "delete", "table", "ip", "qvtest_mark"}, limit);
    return !sent ? "the marked datagram was not sent" : removed.ok() ? std::string() : removed.failure;
}

// Queue numbers are each live driver's own, not each user's: a run of the queue that ended without
// free (another user's, perhaps) may have left flows marked as its user's, whose answers the next
// driver's table would take for its own user. The next driver of the queue deletes those entries
// as it starts.
TEST(NetfilterFlowDriver, AFlowAnEndedRunOfTheQueueMarkedIsNotTheNextDriversUsers) {
    RUN_IN_NAMESPACE([]() -> std::string {
        const std::uint16_t queue = NetfilterFlowDriver::connect_queue_of(acting_user_id(), 0) + 1;
        if (auto failure = make_marked_entry(driver_mark(queue), 7320); !failure.empty()) {
            return failure;
        }
        if (entries_marked(driver_mark(queue)) != 1) {
            return "the ended run's flow has no entry";
        }
        Steering steering;
        NetfilterFlowDriver driver;
        if (driver.init(flow_driver_name, steering) != FlowStatus::success) {
            return "init: " + driver.init_error();
        }
        EXPECT_EQ(entries_marked(driver_mark(queue)), 0) << "the ended run's flow is the next driver's";
        driver.free();
        return {};
    });
}

// A run that steers one game to LOCAL_PORT and ends without free, its record in the folder
// RECORDS (made here): empty once it has left its table and its steered entry behind, otherwise
// why not. Called from a namespace's prelude only: the run that crashes is forked, and a child
// forked beside running threads (the listeners', the echoes') can inherit a lock one of them
// held, and wait on it for ever.
std::string crash_a_steering_run(const std::filesystem::path& records, std::uint16_t local_port) {
    if (::mkdir(records.c_str(), 0700) != 0) {
        return "no folder for the record";
    }
    const std::uint16_t queue = NetfilterFlowDriver::connect_queue_of(acting_user_id(), 0) + 1;
    int echoes_ready[2];
    if (::pipe(echoes_ready) != 0) {
        return "no pipe";
    }
    const pid_t crashed = ::fork();
    if (crashed == 0) {
        ::close(echoes_ready[1]);
        char ready = 0;
        if (::read(echoes_ready[0], &ready, 1) != 1) {
            ::_exit(3);
        }
        auto made = HelperRecord::create(records, acting_user_id());
        auto* record = std::get_if<HelperRecord>(&made);
        if (record == nullptr) {
            ::_exit(4);
        }
        NetfilterFlowDriver::Setup setup;
        setup.before_tables = [record](const std::string& table, std::uint32_t user, std::uint16_t datagrams,
                                       const std::string& mark) {
            return record->table(table, user, datagrams, mark);
        };
        NetfilterFlowDriver driver({}, std::move(setup));
        const auto peer = boost::asio::ip::make_address(peer_ip);
        DatagramSteering steering(driver, flow_sockaddr(peer, peer_port),
                                  flow_sockaddr(peer, datagram_relay_port));
        if (driver.init(flow_driver_name, steering) != FlowStatus::success) {
            ::_exit(1);
        }
        const FlowRule rules[] = {datagram_rule(own_name_upper())};
        driver.set_rules(rules);
        steering.steer_to = local_port;
        UdpGame game(peer_ip);
        const bool steered = game.round() == "L " + endpoint_text(endpoint(peer_ip, peer_port).storage);
        ::_exit(steered && entries_marked(steered_mark(queue)) > 0 ? 0 : 2);
    }
    ::close(echoes_ready[0]);
    int status = 0;
    {
        const DatagramEcho relay(peer_ip, datagram_relay_port, 'R');
        const DatagramEcho local("127.0.0.1", local_port, 'L');
        const char ready = 1;
        const bool told = ::write(echoes_ready[1], &ready, 1) == 1;
        ::close(echoes_ready[1]);
        ::waitpid(crashed, &status, 0);
        if (!told) {
            return "the run that crashes could not be told to start";
        }
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? "" : "the run that crashes did not steer its game";
}

// The one record the folder holds, as it reads.
std::optional<ParsedRecord> only_record(const std::filesystem::path& records) {
    std::optional<ParsedRecord> record;
    for (const auto& file : std::filesystem::directory_iterator(records)) {
        std::ifstream in(file.path());
        record = parse_helper_record(std::string(std::istreambuf_iterator<char>(in), {}));
    }
    return record;
}

// A run that ends without free leaves its steered flows' entries, whose NAT would keep their way
// without the table: the undo of its record deletes them with the table, and leaves those of the
// queue the next user's capture binds first, which is the user's own second choice.
TEST(NetfilterFlowDriver, TheUndoOfACrashedRunsTablesEndsItsSteersAndNoOtherUsers) {
    const std::uint16_t queue = NetfilterFlowDriver::connect_queue_of(acting_user_id(), 0) + 1;
    const std::uint16_t next_users = NetfilterFlowDriver::connect_queue_of(acting_user_id() + 1, 0) + 1;
    std::string before;
    // The crashed run records its tables as the helper does, in a folder of the test's own.
    std::optional<testing_support::TempDir> folder;
    const auto crash = [&]() -> std::string {
        before = ruleset();
        if (auto failure = make_marked_entry(steered_mark(next_users), 7301); !failure.empty()) {
            return failure;
        }
        folder.emplace();
        return crash_a_steering_run(folder->path() / "records", 7300);
    };
    const auto after_crash = [&]() -> std::string {
        EXPECT_GT(entries_marked(steered_mark(queue)), 0) << "the crashed run left no steered entry";
        // A flow it took for its user, whose answers the queue's next holder would take.
        if (auto failure = make_marked_entry(driver_mark(queue), 7302); !failure.empty()) {
            return failure;
        }
        if (entries_marked(driver_mark(queue)) == 0) {
            return "no entry is marked the user's";
        }
        const auto record = only_record(folder->path() / "records");
        if (!record) {
            return "the crashed run left no record that reads";
        }
        const RecordedTable& recorded =
            record->changes.tables.at(NetfilterFlowDriver::table_of(acting_user_id()));
        EXPECT_EQ(recorded.user, acting_user_id());
        EXPECT_EQ(recorded.datagram_queue, queue);
        EXPECT_EQ(recorded.mark.size(), 16U) << "the table's entry names no mark";
        EXPECT_EQ(undo_recorded_changes(record->changes), std::vector<std::string>{});
        EXPECT_EQ(entries_marked(steered_mark(queue)), 0) << "a steered entry outlived the undo";
        EXPECT_EQ(entries_marked(driver_mark(queue)), 0) << "an entry marked the user's outlived the undo";
        EXPECT_EQ(entries_marked(steered_mark(next_users)), 1) << "the next user's steer was undone";
        EXPECT_EQ(ruleset(), before);
        return {};
    };
    RUN_IN_NAMESPACE(removing_folder_after(folder, after_crash), crash);
}

// The run's queue is free once it has ended, and the next capture to bind it (another user's whose
// earlier choices are taken) steers with its mark: an undo that comes after (the next helper's
// start) removes the run's table and leaves the entries of that mark to the queue's holder.
TEST(NetfilterFlowDriver, TheUndoOfACrashedRunLeavesTheSteersOfTheCaptureThatBoundItsQueueSince) {
    const std::uint16_t queue = NetfilterFlowDriver::connect_queue_of(acting_user_id(), 0) + 1;
    std::string before;
    std::optional<testing_support::TempDir> folder;
    const auto crash = [&]() -> std::string {
        before = ruleset();
        folder.emplace();
        return crash_a_steering_run(folder->path() / "records", 7310);
    };
    const auto after_crash = [&]() -> std::string {
        const auto record = only_record(folder->path() / "records");
        if (!record) {
            return "the crashed run left no record that reads";
        }
        // Made before the queue is bound, which the ended run's table still sends them to.
        for (const auto& [mark, port] : {std::pair{steered_mark(queue), 7311}, {driver_mark(queue), 7312}}) {
            if (auto failure = make_marked_entry(mark, std::uint16_t(port)); !failure.empty()) {
                return failure;
            }
        }
        NetfilterQueue next_capture;
        if (auto failure = next_capture.open({queue, 64}); !failure.empty()) {
            return "the next capture's queue: " + failure;
        }
        const int steers = entries_marked(steered_mark(queue));
        if (steers == 0 || entries_marked(driver_mark(queue)) != 1) {
            return "the next capture's flows have no entries";
        }
        EXPECT_EQ(undo_recorded_changes(record->changes), std::vector<std::string>{});
        EXPECT_EQ(entries_marked(steered_mark(queue)), steers)
            << "the undo took the queue's next holder's steers";
        EXPECT_EQ(entries_marked(driver_mark(queue)), 1) << "the undo took the queue's next holder's flows";
        EXPECT_EQ(ruleset(), before) << "the crashed run's table outlived the undo";
        next_capture.close();
        return {};
    };
    RUN_IN_NAMESPACE(removing_folder_after(folder, after_crash), crash);
}

// An administrator's table of the capture's name, with a chain of theirs: the capture's init
// refuses it, naming it and how to remove it, and leaves it as it is. Made after a run of ours was
// killed, and its tables removed by hand, it survives the undo of that run's record too, which the
// next helper's start runs, and the record goes.
TEST(NetfilterFlowDriver, AnAdministratorsTableOfTheCapturesNameIsNeitherTakenNorRemoved) {
    std::optional<testing_support::TempDir> folder;
    const auto crash = [&]() -> std::string {
        folder.emplace();
        return crash_a_steering_run(folder->path() / "records", 7330);
    };
    const auto after_crash = [&]() -> std::string {
        const auto records = folder->path() / "records";
        const std::string table = NetfilterFlowDriver::table_of(acting_user_id());
        const auto record = only_record(records);
        if (!record || !record->changes.tables.contains(table)) {
            return "the killed run left no record of its tables";
        }
        constexpr std::chrono::seconds limit(10);
        for (const std::vector<std::string>& command : std::vector<std::vector<std::string>>{
                 {nft_program, "delete", "table", "ip", table},
                 {nft_program, "delete", "table", "ip6", table},
                 {nft_program, "add", "table", "ip", table},
                 {nft_program,
                  "add chain ip " + table + " administrators { type filter hook output priority 5; }"},
                 {nft_program, "add", "rule", "ip", table, "administrators", "udp", "dport", "7331",
                  "counter"}}) {
            if (const auto ran = run_program(command, limit); !ran.ok()) {
                return ran.failure;
            }
        }
        const std::string before = ruleset();
        EXPECT_EQ(undo_ended_helpers(records, undo_recorded_changes), "");
        EXPECT_EQ(ruleset(), before) << "the undo of the killed run took the administrator's table";
        EXPECT_TRUE(std::filesystem::is_empty(records)) << "the killed run's record stayed";

        Steering steering;
        NetfilterFlowDriver driver;
        EXPECT_EQ(driver.init(flow_driver_name, steering), FlowStatus::fail) << "the table was taken over";
        const std::string refusal = driver.init_error();
        EXPECT_NE(refusal.find("\"ip " + table + "\""), std::string::npos) << refusal;
        EXPECT_NE(refusal.find("sudo nft delete table ip " + table), std::string::npos) << refusal;
        EXPECT_EQ(ruleset(), before) << "the refused init changed the administrator's table";
        driver.free();
        EXPECT_EQ(ruleset(), before) << "the refused capture's end removed the administrator's table";

        // Gone again, the capture starts, and its end leaves nothing.
        if (const auto removed = run_program({nft_program, "delete", "table", "ip", table}, limit);
            !removed.ok()) {
            return removed.failure;
        }
        const std::string clean = ruleset();
        if (driver.init(flow_driver_name, steering) != FlowStatus::success) {
            return "init once the table was gone: " + driver.init_error();
        }
        driver.free();
        EXPECT_EQ(ruleset(), clean);
        return {};
    };
    RUN_IN_NAMESPACE(removing_folder_after(folder, after_crash), crash);
}

} // namespace
} // namespace platform
