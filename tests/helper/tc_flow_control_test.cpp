#include "helper/capture_helper_shaping.h"
#include "helper/helper_record.h"
#include "helper/helper_record_tools.h"
#include "helper/netfilter_flow_driver.h"
#include "helper/tc_flow_control.h"
#include "helper/tc_flow_control_group.h"
#include "helper/tc_output.h"
#include "testing/capabilities.h"
#include "testing/capture_network.h"
#include "testing/gtest_capability.h"
#include "testing/gtest_current_test.h"
#include "testing/killed_program.h"
#include "testing/peer_namespace.h"
#include "testing/private_network.h"
#include "testing/temp_dir.h"
#include "testing/veth_link.h"
#include "tests/helper/another_users_socket.h"
#include "tests/platform/lock_squatter.h"

#include <boost/asio/ip/address.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <net/if.h>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <regex>
#include <set>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing_support::PeerNamespace;
using testing_support::run_command;

constexpr const char* client_device = testing_support::VethLink::client_device;
constexpr const char* client_address = testing_support::VethLink::client_address;
constexpr const char* peer_address = testing_support::VethLink::peer_address;
// 8000 kbit/s, the global limit of the tests.
constexpr std::uint64_t global_Bps = 1'000'000;
// A loaded machine may starve a sender or a reader for seconds, so a shaped rate's floor only
// catches a limit far too strict (bits taken for bytes gives an eighth) and is checked on the best
// second of a window; its ceiling, on the window's mean, is the real check.
constexpr double shaped_floor = 0.5;

constexpr FlowQueueParams queue_under(FlowHandle parent) {
    return {parent, 1, 3, 300, 200, 0, 0};
}

constexpr FlowQueueParams rule_under(FlowHandle parent) {
    return {parent, 0, 3, 300, 200, 0, 0};
}

std::string tc_show(const std::vector<std::string>& arguments) {
    std::vector<std::string> command{"/usr/sbin/tc"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    const auto outcome = run_program(command, 5s);
    return outcome.ok() ? outcome.output : "failed: " + outcome.failure;
}

using Link = testing_support::VethLink;

sockaddr_in endpoint(const char* address, std::uint16_t port) {
    sockaddr_in socket_address{};
    socket_address.sin_family = AF_INET;
    socket_address.sin_port = htons(port);
    ::inet_pton(AF_INET, address, &socket_address.sin_addr);
    return socket_address;
}

// A bulk TCP transfer over the link, upload (from this namespace) or download (from the peer),
// sending as fast as the path lets it and counting what the receiver read.
class BulkTransfer {
public:
    BulkTransfer(Link& link, bool upload, std::uint16_t port) {
        const auto receiver_address = upload ? peer_address : client_address;
        const auto make_listener = [&] {
            listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            const int yes = 1;
            ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
            const auto address = endpoint(receiver_address, port);
            if (::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
                ::listen(listener, 1) != 0) {
                return std::string("listening: ") + std::strerror(errno);
            }
            return std::string();
        };
        const auto make_sender = [&] {
            sender = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            const auto address = endpoint(upload ? peer_address : client_address, port);
            if (::connect(sender, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
                return std::string("connecting: ") + std::strerror(errno);
            }
            return std::string();
        };
        failure = upload ? link.peer->run(make_listener) : make_listener();
        if (failure.empty()) {
            failure = upload ? make_sender() : link.peer->run(make_sender);
        }
        if (!failure.empty()) {
            return;
        }
        receiver = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        const int client_side = upload ? sender : receiver;
        sockaddr_in local{};
        socklen_t length = sizeof local;
        ::getsockname(client_side, reinterpret_cast<sockaddr*>(&local), &length);
        sockaddr_in remote{};
        length = sizeof remote;
        ::getpeername(client_side, reinterpret_cast<sockaddr*>(&remote), &length);
        tuple = {true, boost::asio::ip::make_address(client_address), ntohs(local.sin_port),
                 boost::asio::ip::make_address(peer_address), ntohs(remote.sin_port)};
        reader = std::thread([this] {
            std::vector<char> buffer(1 << 16);
            for (;;) {
                const auto n = ::recv(receiver, buffer.data(), buffer.size(), 0);
                if (n <= 0) {
                    break;
                }
                received += static_cast<std::uint64_t>(n);
            }
        });
        writer = std::thread([this] {
            const std::vector<char> buffer(1 << 16, 'q');
            while (!stopping && ::send(sender, buffer.data(), buffer.size(), MSG_NOSIGNAL) > 0) {
            }
        });
    }

    ~BulkTransfer() {
        stopping = true;
        // The sender's socket goes at once at its close, with what it still holds (a reset): a
        // graceful close waits on a receiver that has stopped reading, whose window stays shut,
        // and a loaded kernel probed it for over a minute before the socket went.
        if (sender >= 0) {
            const linger abortive{1, 0};
            ::setsockopt(sender, SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive);
        }
        for (const int fd : {sender, receiver}) {
            if (fd >= 0) {
                ::shutdown(fd, SHUT_RDWR);
            }
        }
        for (auto* thread : {&writer, &reader}) {
            if (thread->joinable()) {
                thread->join();
            }
        }
        for (const int fd : {sender, receiver, listener}) {
            if (fd >= 0) {
                ::close(fd);
            }
        }
    }

    // The receiving rate over a window of `window`, by what was read and the time that really passed.
    [[nodiscard]] double rate(std::chrono::milliseconds window = 4s) const {
        return rates(*this, *this, window).first;
    }

    struct Window {
        double mean = 0;
        double best_second = 0;
    };
    // The receiving rate over `seconds` whole seconds, and that of the best of them.
    [[nodiscard]] Window measure(int seconds = 4) const {
        const auto start_bytes = received.load();
        const auto start = std::chrono::steady_clock::now();
        Window measured;
        for (int second = 0; second < seconds; ++second) {
            measured.best_second = std::max(measured.best_second, rate(1s));
        }
        const std::chrono::duration<double> passed = std::chrono::steady_clock::now() - start;
        measured.mean = static_cast<double>(received.load() - start_bytes) / passed.count();
        return measured;
    }

    // The rate, watched window by window (a second each unless said otherwise) for up to 15 s
    // until it passes `floor`: a flow set free grows back at its own pace, and one whose queued
    // frames were dropped waits out its retransmission timer first, which backs off on a loaded
    // machine. The highest rate seen.
    [[nodiscard]] double rate_rising_past(double floor, std::chrono::milliseconds window = 1s) const {
        double highest = 0;
        for (auto watched = 0ms; watched < 15s && highest <= floor; watched += window) {
            highest = std::max(highest, rate(window));
        }
        return highest;
    }

    // The rates of two transfers over the same window.
    static std::pair<double, double> rates(const BulkTransfer& one, const BulkTransfer& other,
                                           std::chrono::milliseconds window = 4s) {
        const auto one_before = one.received.load();
        const auto other_before = other.received.load();
        const auto before = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(window);
        const auto one_bytes = one.received.load() - one_before;
        const auto other_bytes = other.received.load() - other_before;
        const std::chrono::duration<double> passed = std::chrono::steady_clock::now() - before;
        return {static_cast<double>(one_bytes) / passed.count(),
                static_cast<double>(other_bytes) / passed.count()};
    }

    std::string failure;
    FlowTuple tuple;
    std::atomic<std::uint64_t> received{0};

private:
    int listener = -1;
    int sender = -1;
    int receiver = -1;
    std::atomic<bool> stopping{false};
    std::thread reader;
    std::thread writer;
};

// The engine's shaping tree: the global limit, its primary queue and the secondary queue below.
struct Tree {
    FlowHandle global = 0;
    FlowHandle primary = 0;
    FlowHandle secondary = 0;
};

std::string build_tree(FlowControl& control, const FlowLimits& global_limits, Tree& tree) {
    const bool built = control.add(global_limits, tree.global) == FlowStatus::success &&
                       control.add({}, tree.primary) == FlowStatus::success &&
                       control.add({}, tree.secondary) == FlowStatus::success &&
                       control.chain(tree.global, queue_under(0)) == FlowStatus::success &&
                       control.chain(tree.primary, queue_under(tree.global)) == FlowStatus::success &&
                       control.chain(tree.secondary, queue_under(tree.primary)) == FlowStatus::success;
    return built ? "" : "the shaping tree was not built";
}

FlowHandle add_rule(FlowControl& control, FlowHandle queue, FlowLimits limits = {}) {
    FlowHandle handle = 0;
    if (control.add(limits, handle) != FlowStatus::success ||
        control.chain(handle, rule_under(queue)) != FlowStatus::success) {
        return 0;
    }
    return handle;
}

// Measures an upload attached to `rule` under the global limit: held to the limit, and counted
// by the rule's class as the receiver read it. The class's counters before and after.
std::pair<FlowCounters, FlowCounters> expect_held_to_the_global_limit(FlowControl& control, FlowHandle rule,
                                                                      const BulkTransfer& transfer) {
    std::this_thread::sleep_for(1s); // the queue fills to the limit first
    // The receiver's count is read just before and just after each reading of the class's
    // counters: the kernel took its figures somewhere in between, which on a loaded machine can
    // be hundreds of milliseconds after the reading began.
    const auto sunk_before_start = transfer.received.load();
    FlowCounters before;
    EXPECT_EQ(control.stats(rule, before), FlowStatus::success);
    const auto sunk_before_end = transfer.received.load();
    const auto shaped = transfer.measure();
    const auto sunk_after_start = transfer.received.load();
    FlowCounters after;
    EXPECT_EQ(control.stats(rule, after), FlowStatus::success);
    const auto sunk_after_end = transfer.received.load();
    const auto least_sunk = static_cast<double>(sunk_after_start - sunk_before_end);
    const auto most_sunk = static_cast<double>(sunk_after_end - sunk_before_start);
    // The limit counts frames, the receiver payload: up to 5 % of the frames are headers.
    EXPECT_GT(shaped.best_second, shaped_floor * global_Bps);
    EXPECT_LT(shaped.mean, 1.10 * global_Bps);
    // The counter grows by what the receiver got plus the headers of its frames.
    const auto counted = static_cast<double>(after.out_bytes - before.out_bytes);
    EXPECT_GT(counted, 0.97 * least_sunk);
    EXPECT_LT(counted, 1.10 * most_sunk) << "received " << least_sunk << " to " << most_sunk;
    return {before, after};
}

// Runs `body` on a link in a namespace of this test's own. nullopt where that is refused (`skip`
// says why); otherwise empty for success or what went wrong.
std::optional<std::string> on_link(const std::function<std::string(Link&)>& body, std::string& skip) {
    return testing_support::run_in_private_network_or_skip(
        testing_support::current_gtest(),
        [&]() -> std::string {
            if (::access("/usr/sbin/tc", X_OK) != 0 || testing_support::ip_tool().empty()) {
                return testing_support::private_network_skip("the tc and ip tools are not installed");
            }
            Link link;
            if (auto failure = link.build(); !failure.empty()) {
                return failure;
            }
            auto failure = body(link);
            return !failure.empty() || !::testing::Test::HasFailure() ? failure : "see the failures above";
        },
        skip);
}

// The same with the link's device opened for shaping.
std::optional<std::string> on_shaped_link(const std::function<std::string(Link&, TcFlowControl&)>& body,
                                          std::string& skip) {
    return on_link(
        [&](Link& link) -> std::string {
            TcFlowControl control(client_device);
            if (auto refusal = control.open(); !refusal.empty()) {
                return refusal;
            }
            return body(link, control);
        },
        skip);
}

// Runs the test's body (a callable taking the link and the open flow control, answering empty
// or what went wrong) on a shaped link, skipping where that is refused.
#define RUN_ON_SHAPED_LINK(...)                                                                              \
    do {                                                                                                     \
        std::string skip;                                                                                    \
        const auto result = on_shaped_link(__VA_ARGS__, skip);                                               \
        if (!result) {                                                                                       \
            QUORVEL_SKIP_WITHOUT_CAPABILITY() << skip;                                                       \
        }                                                                                                    \
        EXPECT_EQ(*result, "");                                                                              \
    } while (false)

// The same for a body taking the link alone, whose device nobody has opened yet.
#define RUN_ON_LINK(...)                                                                                     \
    do {                                                                                                     \
        std::string skip;                                                                                    \
        const auto result = on_link(__VA_ARGS__, skip);                                                      \
        if (!result) {                                                                                       \
            QUORVEL_SKIP_WITHOUT_CAPABILITY() << skip;                                                       \
        }                                                                                                    \
        EXPECT_EQ(*result, "");                                                                              \
    } while (false)

TEST(TcFlowControl, WithoutASuccessfulOpenNothingIsConfigured) {
    TcFlowControl control("qv-nowhere");
    FlowHandle handle = 0;
    EXPECT_EQ(control.add({}, handle), FlowStatus::not_initialized);
    EXPECT_EQ(control.attach_tcp(1, 1), FlowStatus::not_initialized);
    EXPECT_EQ(control.remove(0), FlowStatus::not_initialized);

    const struct {
        const char* device;
        const char* refusal;
    } refused[] = {
        {"lo", "loopback device is never shaped"},
        {"qv-nowhere", "there is no network device \"qv-nowhere\""},
        {"a b", "not a network device name"},
        {"sixteen_chars_xx", "not a network device name"},
        {"", "not a network device name"},
    };
    for (const auto& [device, refusal] : refused) {
        std::vector<std::vector<std::string>> commands;
        TcFlowControl refusing(device, [&](const std::vector<std::string>& arguments) {
            commands.push_back(arguments);
            return CommandOutcome{};
        });
        EXPECT_NE(refusing.open().find(refusal), std::string::npos) << device;
        EXPECT_EQ(refusing.add({}, handle), FlowStatus::not_initialized) << device;
        EXPECT_TRUE(commands.empty()) << device;
    }
}

TEST(TcFlowControl, UploadFollowsTheGlobalLimitCountsItAndRecoversWhenDetached) {
    RUN_ON_SHAPED_LINK([&](Link& link, TcFlowControl& control) -> std::string {
        Tree tree;
        if (auto failure = build_tree(control, {0, global_Bps}, tree); !failure.empty()) {
            return failure;
        }
        const auto rule = add_rule(control, tree.secondary);
        EXPECT_EQ(control.class_of(tree.global), 0x510001U);
        EXPECT_EQ(control.class_of(tree.primary), 0x510010U);
        EXPECT_EQ(control.class_of(tree.secondary), 0x510020U);
        BulkTransfer transfer(link, true, 7100);
        if (!transfer.failure.empty()) {
            return transfer.failure;
        }
        control.set_flow(1, transfer.tuple);
        EXPECT_EQ(control.attach_udp(1, rule), FlowStatus::invalid_endpoint_id);
        EXPECT_EQ(control.attach_tcp(2, rule), FlowStatus::invalid_endpoint_id);
        EXPECT_EQ(control.attach_tcp(1, 999), FlowStatus::fail);
        EXPECT_EQ(control.attach_tcp(1, rule), FlowStatus::success);
        const auto [before, after] = expect_held_to_the_global_limit(control, rule, transfer);
        // The receiver's acknowledgements come back through the same class on the download side.
        EXPECT_GT(after.in_bytes, before.in_bytes);
        EXPECT_LT(after.in_bytes - before.in_bytes, after.out_bytes - before.out_bytes);

        EXPECT_EQ(control.attach_tcp(1, 0), FlowStatus::success);
        EXPECT_TRUE(
            parse_tc_filters(tc_show({"filter", "show", "dev", client_device, "parent", "51:"})).empty());
        EXPECT_TRUE(
            parse_tc_filters(tc_show({"filter", "show", "dev", control.download_device(), "parent", "51:"}))
                .empty());
        EXPECT_GT(transfer.rate_rising_past(3.0 * global_Bps), 3.0 * global_Bps);

        EXPECT_EQ(control.remove(0), FlowStatus::success);
        const auto qdiscs = tc_show({"qdisc", "show", "dev", client_device});
        EXPECT_EQ(qdiscs.find("htb"), std::string::npos) << qdiscs;
        EXPECT_EQ(qdiscs.find("ingress"), std::string::npos) << qdiscs;
        EXPECT_EQ(::if_nametoindex(control.download_device().c_str()), 0U);
        return {};
    });
}

TEST(TcFlowControl, ACustomLimitHoldsItsRateWhileAnotherClassTakesTheRest) {
    RUN_ON_SHAPED_LINK([&](Link& link, TcFlowControl& control) -> std::string {
        Tree tree;
        if (auto failure = build_tree(control, {0, global_Bps}, tree); !failure.empty()) {
            return failure;
        }
        // 2000/500 kbit/s.
        const auto limited = add_rule(control, tree.secondary, {250'000, 62'500});
        const auto other = add_rule(control, tree.secondary);
        BulkTransfer first(link, true, 7101);
        BulkTransfer second(link, true, 7102);
        if (!first.failure.empty() || !second.failure.empty()) {
            return first.failure + second.failure;
        }
        control.set_flow(1, first.tuple);
        control.set_flow(2, second.tuple);
        EXPECT_EQ(control.attach_tcp(1, limited), FlowStatus::success);
        EXPECT_EQ(control.attach_tcp(2, other), FlowStatus::success);
        std::this_thread::sleep_for(1s);
        // The receivers count what they read: a reader the loaded machine held back before the
        // window opened reads its backlog inside it, tens of kilobytes at this rate, so the window
        // is long and the ceiling leaves room for one such backlog. A limit not applied at all
        // gives several times the rate.
        const auto [limited_rate, other_rate] = BulkTransfer::rates(first, second, 6s);
        EXPECT_LT(limited_rate, 1.2 * 62'500);
        EXPECT_LT(other_rate + limited_rate, 1.10 * global_Bps);
        // The floors, that the limited flow keeps its rate and the other takes the rest, are
        // watched window by window until they pass, since a loaded machine may starve a reader
        // for seconds of one window; 3 s each, too long for a reader's backlog alone to pass one.
        EXPECT_GT(first.rate_rising_past(0.7 * 62'500, 3s), 0.7 * 62'500);
        EXPECT_GT(second.rate_rising_past(0.6 * global_Bps, 3s), 0.6 * global_Bps);

        // Raising the limit takes effect on the live class: the throttled flow passes twice the
        // old limit.
        EXPECT_EQ(control.modify(limited, {250'000, 250'000}), FlowStatus::success);
        EXPECT_GT(first.rate_rising_past(2.0 * 62'500), 2.0 * 62'500);
        EXPECT_EQ(control.remove(limited), FlowStatus::success);
        EXPECT_EQ(parse_tc_filters(tc_show({"filter", "show", "dev", client_device, "parent", "51:"})).size(),
                  1U);
        return {};
    });
}

TEST(TcFlowControl, DownloadIsLimitedOnTheIfbPath) {
    RUN_ON_SHAPED_LINK([&](Link& link, TcFlowControl& control) -> std::string {
        Tree tree;
        if (auto failure = build_tree(control, {global_Bps, 0}, tree); !failure.empty()) {
            return failure;
        }
        const auto rule = add_rule(control, tree.secondary);
        BulkTransfer transfer(link, false, 7103);
        if (!transfer.failure.empty()) {
            return transfer.failure;
        }
        control.set_flow(7, transfer.tuple);
        EXPECT_EQ(control.attach_tcp(7, rule), FlowStatus::success);
        std::this_thread::sleep_for(1s);
        FlowCounters before;
        EXPECT_EQ(control.stats(rule, before), FlowStatus::success);
        const auto shaped = transfer.measure();
        FlowCounters after;
        EXPECT_EQ(control.stats(rule, after), FlowStatus::success);
        EXPECT_GT(shaped.best_second, shaped_floor * global_Bps);
        EXPECT_LT(shaped.mean, 1.10 * global_Bps);
        EXPECT_GT(after.in_bytes - before.in_bytes,
                  static_cast<std::uint64_t>(0.97 * 4 * shaped_floor * global_Bps));
        EXPECT_EQ(control.attach_tcp(7, 0), FlowStatus::success);
        EXPECT_GT(transfer.rate_rising_past(3.0 * global_Bps), 3.0 * global_Bps);
        return {};
    });
}

TEST(TcFlowControl, ABlockedFlowSendsNothingUntilItIsDetached) {
    RUN_ON_SHAPED_LINK([&](Link& link, TcFlowControl& control) -> std::string {
        BulkTransfer transfer(link, true, 7104);
        if (!transfer.failure.empty()) {
            return transfer.failure;
        }
        control.set_flow(3, transfer.tuple);
        EXPECT_EQ(control.block(4), FlowStatus::invalid_endpoint_id);
        EXPECT_EQ(control.block(3), FlowStatus::success);
        std::this_thread::sleep_for(500ms); // what was already on the wire arrives
        EXPECT_EQ(transfer.rate(1s), 0.0);
        EXPECT_EQ(control.attach_tcp(3, 0), FlowStatus::success);
        // The sender's retransmission timer brings the flow back.
        const auto blocked_at = transfer.received.load();
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (transfer.received.load() == blocked_at && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(50ms);
        }
        EXPECT_GT(transfer.received.load(), blocked_at);
        return {};
    });
}

// A flow told new addresses (a socket that connects, an IPv6 socket that goes on in IPv4) has its
// filters follow it: left on the former ones they would hold whoever uses those next, and once
// their family was not the flow's any more nothing would remove them.
TEST(TcFlowControl, AFlowsFiltersFollowItToNewAddressesAndGoWithIt) {
    RUN_ON_SHAPED_LINK([&](Link&, TcFlowControl& control) -> std::string {
        const auto filters = [&control] {
            std::vector<std::string> seen;
            for (const auto* device : {&control.device(), &control.download_device()}) {
                for (const auto& filter :
                     parse_tc_filters(tc_show({"filter", "show", "dev", *device, "parent", "51:"}))) {
                    seen.push_back(filter.protocol);
                }
            }
            return seen;
        };
        const auto address = [](const std::string& text) { return boost::asio::ip::make_address(text); };
        control.set_flow(1, {false, address("::"), 7130, address("::"), 0});
        EXPECT_EQ(control.block(1), FlowStatus::success);
        EXPECT_EQ(filters(), (std::vector<std::string>{"ipv6", "ipv6"}));
        control.set_flow(1, {false, address(std::string("::ffff:") + client_address), 7130,
                             address(std::string("::ffff:") + peer_address), 9});
        EXPECT_EQ(filters(), (std::vector<std::string>{"ip", "ip"}))
            << "the filters stayed on the former addresses";
        control.forget_flow(1);
        EXPECT_EQ(filters(), std::vector<std::string>{}) << "a filter outlived its flow";
        return {};
    });
}

// A filter on an IPv4 port holds the datagrams of its flow, not another socket's later fragments
// whose payload has the port's value where a first fragment's port stands.
TEST(TcFlowControl, AFilterOnAPortLetsThroughOtherSocketsFragmentsWhosePayloadLooksLikeIt) {
    RUN_ON_SHAPED_LINK([&](Link& link, TcFlowControl& control) -> std::string {
        constexpr std::uint16_t blocked_port = 7140;
        control.set_flow(1, {false, boost::asio::ip::make_address(client_address), blocked_port,
                             boost::asio::ip::make_address("0.0.0.0"), 0});
        EXPECT_EQ(control.block(1), FlowStatus::success);
        int receiver = -1;
        if (auto failure = link.peer->run([&] {
                receiver = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
                const auto address = endpoint(peer_address, 7141);
                return ::bind(receiver, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0
                           ? std::string()
                           : std::string("binding the receiver: ") + std::strerror(errno);
            });
            !failure.empty()) {
            return failure;
        }
        const int sender = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        const auto from = endpoint(client_address, 7142);
        const int fragment = IP_PMTUDISC_DONT;
        ::setsockopt(sender, IPPROTO_IP, IP_MTU_DISCOVER, &fragment, sizeof fragment);
        if (::bind(sender, reinterpret_cast<const sockaddr*>(&from), sizeof from) != 0) {
            ::close(sender);
            ::close(receiver);
            return std::string("binding the sender: ") + std::strerror(errno);
        }
        // The second fragment's IP payload starts 1480 bytes into the datagram's: 1472 into its data.
        std::vector<std::uint8_t> payload(2000, 'f');
        payload[1472] = std::uint8_t(blocked_port >> 8);
        payload[1473] = std::uint8_t(blocked_port & 0xff);
        const auto to = endpoint(peer_address, 7141);
        constexpr int sent = 5;
        for (int i = 0; i < sent; ++i) {
            ::sendto(sender, payload.data(), payload.size(), 0, reinterpret_cast<const sockaddr*>(&to),
                     sizeof to);
        }
        int received = 0;
        std::vector<std::uint8_t> buffer(4096);
        for (pollfd ready{receiver, POLLIN, 0}; received < sent && ::poll(&ready, 1, 2000) == 1;) {
            received += ::recv(receiver, buffer.data(), buffer.size(), 0) == ssize_t(payload.size()) ? 1 : 0;
        }
        EXPECT_EQ(received, sent) << "another socket's datagrams lost fragments to the filter";
        control.forget_flow(1);
        ::close(sender);
        ::close(receiver);
        return {};
    });
}

// A UDP socket that sends to many peers has no remote end of its own: its filters match its local
// end alone, so that what it sends to any peer is counted by its class.
TEST(TcFlowControl, AnUnconnectedUdpSocketIsMatchedWhateverItsPeer) {
    RUN_ON_SHAPED_LINK([&](Link&, TcFlowControl& control) -> std::string {
        Tree tree;
        if (auto failure = build_tree(control, {0, global_Bps}, tree); !failure.empty()) {
            return failure;
        }
        const auto rule = add_rule(control, tree.secondary);
        const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in local{};
        local.sin_family = AF_INET;
        ::inet_pton(AF_INET, client_address, &local.sin_addr);
        if (::bind(fd, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
            ::close(fd);
            return std::string("binding: ") + std::strerror(errno);
        }
        socklen_t length = sizeof local;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length);
        const auto any = boost::asio::ip::make_address("0.0.0.0");
        control.set_flow(1, {false, any, ntohs(local.sin_port), any, 0});
        EXPECT_EQ(control.attach_udp(1, rule), FlowStatus::success);

        const std::vector<char> payload(1000, 'q');
        const auto send_to = [&](std::uint16_t port) {
            sockaddr_in peer{};
            peer.sin_family = AF_INET;
            peer.sin_port = htons(port);
            ::inet_pton(AF_INET, peer_address, &peer.sin_addr);
            ::sendto(fd, payload.data(), payload.size(), 0, reinterpret_cast<const sockaddr*>(&peer),
                     sizeof peer);
        };
        FlowCounters before;
        EXPECT_EQ(control.stats(rule, before), FlowStatus::success);
        constexpr int datagrams = 50;
        for (int i = 0; i < datagrams; ++i) {
            // Two peers, neither of which listens.
            send_to(static_cast<std::uint16_t>(9000 + i % 2));
        }
        ::close(fd);
        // They leave at the limit's pace; the class counts each as it goes.
        const auto expected = std::uint64_t{datagrams} * payload.size();
        FlowCounters after;
        const auto sent_by = std::chrono::steady_clock::now() + 30s;
        while (control.stats(rule, after) == FlowStatus::success &&
               after.out_bytes - before.out_bytes < expected && std::chrono::steady_clock::now() < sent_by) {
            std::this_thread::sleep_for(20ms);
        }
        EXPECT_GE(after.out_bytes - before.out_bytes, expected);
        return {};
    });
}

TEST(TcFlowControl, WithoutTheNetworkCapabilityItRefusesAndConfiguresNothing) {
    RUN_ON_SHAPED_LINK([&](Link&, TcFlowControl& control) -> std::string {
        control.remove(0);
        const pid_t child = ::fork();
        if (child == 0) {
            testing_support::drop_effective_capabilities();
            TcFlowControl unprivileged(client_device);
            const auto refusal = unprivileged.open();
            ::_exit(refusal.find("CAP_NET_ADMIN") != std::string::npos ? 0 : 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        const auto qdiscs = tc_show({"qdisc", "show", "dev", client_device});
        EXPECT_EQ(qdiscs.find("htb"), std::string::npos) << qdiscs;
        return {};
    });
}

TEST(TcFlowControl, ASecondInstanceLeavesALiveOwnersTreeAlone) {
    RUN_ON_SHAPED_LINK([&](Link&, TcFlowControl& control) -> std::string {
        Tree tree;
        if (auto failure = build_tree(control, {0, global_Bps}, tree); !failure.empty()) {
            return failure;
        }
        EXPECT_EQ(control.open(), "");
        // The qdiscs without their packet counts, which the link's own traffic moves.
        const auto qdiscs = [] {
            static const std::regex counts(" direct_packets_stat [0-9]+");
            return std::regex_replace(tc_show({"qdisc", "show", "dev", client_device}), counts, "");
        };
        const auto owned = qdiscs();
        EXPECT_NE(owned.find("htb"), std::string::npos);
        // A second instance finds the first one's tree in use, also by another name of the device:
        // it says so and touches nothing.
        if (auto failure = testing_support::run_command({testing_support::ip_tool(), "link", "property",
                                                         "add", "dev", client_device, "altname", "qvalt0"});
            !failure.empty()) {
            return failure;
        }
        for (const char* name : {client_device, "qvalt0"}) {
            TcFlowControl second(name);
            const auto refusal = second.open();
            EXPECT_NE(refusal.find("another instance holds the traffic control of \"" +
                                   std::string(client_device) + "\""),
                      std::string::npos)
                << name << ": " << refusal;
            FlowHandle refused = 0;
            EXPECT_EQ(second.add({0, global_Bps}, refused), FlowStatus::not_initialized) << name;
        }
        EXPECT_EQ(qdiscs(), owned);
        EXPECT_NE(::if_nametoindex(control.download_device().c_str()), 0U);
        return {};
    });
}

// However many flows and classes a program asks for, the helper holds a bounded number of each:
// past it a request is refused, and what it holds stays.
TEST(TcFlowControl, PastItsBoundAFlowOrAClassIsRefused) {
    RUN_ON_LINK([&](Link&) -> std::string {
        HelperShapingConfig config;
        config.socket_of = [](bool, const SocketTuple& tuple) {
            return std::optional(SocketIdentity{1, 1, std::uint32_t(::getuid()), tuple});
        };
        HelperShaping shaping(config, [](std::uint32_t) { return true; });
        HelperRequest request;
        request.type = HelperMessage::shaping_open;
        request.devices = {client_device};
        (void)shaping.execute(request, 1, false);
        if (!shaping.is_open()) {
            return "the device did not open";
        }
        const auto status = [](const std::vector<std::uint8_t>& reply) {
            std::string error;
            const auto frame = read_helper_frame(reply, error);
            return frame ? FlowStatus(std::int32_t(HelperReader(frame->payload).u32()))
                         : FlowStatus::io_error;
        };
        request.type = HelperMessage::shaping_flow;
        request.udp = true;
        request.tuple.family = AF_INET;
        request.tuple.local_port = 4000;
        std::size_t taken = 0;
        for (EndpointId id = 1; id <= max_shaped_flows + 1; ++id) {
            request.datagram.id = id;
            taken += status(shaping.execute(request, 1, false)) == FlowStatus::success ? 1 : 0;
        }
        EXPECT_EQ(taken, max_shaped_flows) << "flows";
        request.datagram.id = 1;
        EXPECT_EQ(status(shaping.execute(request, 1, false)), FlowStatus::success) << "a flow held already";
        std::size_t classes = 0;
        for (std::size_t n = 0; n <= max_shaped_flows; ++n) {
            FlowHandle handle = 0;
            classes += shaping.control()->add({0, global_Bps}, handle) == FlowStatus::success ? 1 : 0;
        }
        EXPECT_EQ(classes, max_shaped_flows) << "classes";
        return {};
    });
}

// An ended run's undo leaves the tree that a live instance built on the device since, on the device
// and on its download device alike: both are the live instance's while it holds the device.
TEST(TcFlowControl, AnEndedRunsUndoLeavesALiveOwnersTreeAlone) {
    RUN_ON_SHAPED_LINK([&](Link&, TcFlowControl& control) -> std::string {
        Tree tree;
        if (auto failure = build_tree(control, {0, global_Bps}, tree); !failure.empty()) {
            return failure;
        }
        const std::string download = control.download_device();
        const auto qdiscs = [](const std::string& device) {
            static const std::regex counts(" direct_packets_stat [0-9]+");
            return std::regex_replace(tc_show({"qdisc", "show", "dev", device}), counts, "");
        };
        const auto upload_before = qdiscs(client_device);
        const auto download_before = qdiscs(download);
        EXPECT_NE(download_before.find("htb"), std::string::npos);
        // The record names the live tree with its very marks: only the owner's hold keeps it.
        const auto root_mark = [](const std::string& device) {
            return tc_qdisc_option(tc_show({"qdisc", "show", "dev", device}), "qdisc htb 51: root",
                                   "default");
        };
        RecordedChanges ended;
        ended.root_qdiscs = {{client_device, {root_mark(client_device)}}, {download, {root_mark(download)}}};
        ended.ingress_qdiscs = {{client_device,
                                 {tc_qdisc_option(tc_show({"qdisc", "show", "dev", client_device}),
                                                  "qdisc ingress ffff:", "ingress_block")}}};
        const auto link = run_program({testing_support::ip_tool(), "link", "show", "dev", download}, 5s);
        ended.ifb_devices = {{download, {link_hardware_address(link.output)}}};
        for (const auto* marked : {&ended.root_qdiscs, &ended.ingress_qdiscs, &ended.ifb_devices}) {
            for (const auto& [device, marks] : *marked) {
                EXPECT_FALSE(marks.contains("")) << device << " shows no mark";
            }
        }
        EXPECT_EQ(undo_recorded_changes(ended), std::vector<std::string>{});
        EXPECT_EQ(qdiscs(client_device), upload_before);
        EXPECT_EQ(qdiscs(download), download_before) << "the live tree's download side was undone";
        return {};
    });
}

// A user outside the privileged side that holds every name the device's lock could go by
// neither blocks the shaper nor is named as its holder; a second instance still finds it held,
// by this process.
TEST(TcFlowControl, AStrangerHoldingTheLocksNamesNeitherBlocksNorHoldsTheDevice) {
    if (::getuid() != 0) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << "only the superuser can hold a name as another user";
    }
    RUN_ON_LINK([&](Link&) -> std::string {
        const LockSquatter squatter(std::string("tc/") + client_device, 65534, {SOCK_STREAM, SOCK_DGRAM});
        if (!squatter.holding) {
            return "the stranger did not bind the name";
        }
        TcFlowControl control(client_device);
        if (auto refusal = control.open(); !refusal.empty()) {
            return "blocked: " + refusal;
        }
        TcFlowControl second(client_device);
        const auto refusal = second.open();
        EXPECT_NE(refusal.find("pid " + std::to_string(::getpid())), std::string::npos) << refusal;
        return {};
    });
}

using Steps = std::vector<std::vector<std::string>>;

// Someone else's traffic control on the link's device: how to make and remove it, and what a
// refusal to open says of it.
struct PlantedTrafficControl {
    Steps make;
    Steps remove;
    const char* said;
};

// An administrator's htb root 51: with a class, an ingress qdisc, the ifb device's name.
std::vector<PlantedTrafficControl> planted_traffic_control() {
    const std::string ifb = "qvifb" + std::to_string(::if_nametoindex(client_device));
    const std::string tc = "/usr/sbin/tc";
    return {
        {{{tc, "qdisc", "add", "dev", client_device, "root", "handle", "51:", "htb"},
          {tc, "class", "add", "dev", client_device, "parent", "51:", "classid", "51:1", "htb", "rate",
           "5mbit"}},
         {{tc, "qdisc", "del", "dev", client_device, "root"}},
         "a root qdisc (htb 51:)"},
        {{{tc, "qdisc", "add", "dev", client_device, "handle", "ffff:", "ingress"}},
         {{tc, "qdisc", "del", "dev", client_device, "ingress"}},
         "an ingress qdisc (ingress ffff:)"},
        {{{testing_support::ip_tool(), "link", "add", "name", ifb, "type", "ifb"}},
         {{testing_support::ip_tool(), "link", "del", "dev", ifb}},
         "already exists, made by someone else"},
    };
}

// Empty once every step ran, otherwise the first failure.
std::string run_steps(const Steps& steps) {
    for (const auto& step : steps) {
        if (auto failure = run_command(step); !failure.empty()) {
            return failure;
        }
    }
    return {};
}

// The device's classes and qdiscs, and the network devices, without the packet counts, which the
// link's own traffic moves.
std::string traffic_control() {
    static const std::regex counts(" direct_packets_stat [0-9]+");
    return std::regex_replace(tc_show({"-d", "class", "show", "dev", client_device}) +
                                  tc_show({"qdisc", "show", "dev", client_device}),
                              counts, "") +
           (::if_nametoindex(("qvifb" + std::to_string(::if_nametoindex(client_device))).c_str()) != 0
                ? "the ifb device"
                : "");
}

// A tree of our kind that nothing recorded as ours is someone else's: opening refuses each, says
// why and touches nothing; without them the device opens.
TEST(TcFlowControl, OpeningRefusesADeviceThatCarriesSomeoneElsesTrafficControl) {
    RUN_ON_LINK([](Link&) -> std::string {
        for (const auto& planted : planted_traffic_control()) {
            if (auto failure = run_steps(planted.make); !failure.empty()) {
                return failure;
            }
            const auto before = traffic_control();
            {
                TcFlowControl next(client_device);
                const auto refusal = next.open();
                EXPECT_NE(refusal.find(planted.said), std::string::npos) << refusal;
                FlowHandle refused = 0;
                EXPECT_EQ(next.add({0, global_Bps}, refused), FlowStatus::not_initialized);
            }
            EXPECT_EQ(traffic_control(), before);
            if (auto failure = run_steps(planted.remove); !failure.empty()) {
                return failure;
            }
        }
        TcFlowControl free_again(client_device);
        EXPECT_EQ(free_again.open(), "");
        Tree tree;
        EXPECT_EQ(build_tree(free_again, {0, global_Bps}, tree), "");
        // Nor is a device of the name the shaper gives its download sides ever shaped itself.
        if (auto failure =
                run_command({testing_support::ip_tool(), "link", "add", "name", "qvifb999", "type", "ifb"});
            !failure.empty()) {
            return failure;
        }
        TcFlowControl download_side("qvifb999");
        EXPECT_NE(download_side.open().find("is never shaped itself"), std::string::npos);
        return {};
    });
}

// A record as a helper makes one, in a folder of the test's own; or why there is none.
struct RecordInFolder {
    testing_support::TempDir folder;
    std::filesystem::path records = folder.path() / "records";
    std::variant<HelperRecord, std::string> made = make();

    std::variant<HelperRecord, std::string> make() {
        if (::mkdir(records.c_str(), 0700) != 0) {
            return std::string("no folder for the record");
        }
        return HelperRecord::create(records, ::getuid());
    }
};

// A device the helper has let go of while it runs on leaves its record: an administrator's own tree
// of the same handle made there since is the administrator's, which the helper's end leaves.
TEST(TcFlowControl, ATreeLetGoLeavesTheRecordAndAnAdministratorsTreeThereSurvivesTheUndo) {
    RUN_ON_LINK([](Link&) -> std::string {
        RecordInFolder test;
        if (auto* why = std::get_if<std::string>(&test.made)) {
            return *why;
        }
        HelperRecord& record = std::get<HelperRecord>(test.made);
        {
            TcFlowControl control(client_device, recording_tc_runner(record));
            if (auto refusal = control.open(); !refusal.empty()) {
                return refusal;
            }
            Tree tree;
            if (auto failure = build_tree(control, {0, global_Bps}, tree); !failure.empty()) {
                return failure;
            }
            const auto held = record.read();
            EXPECT_TRUE(held && !held->root_qdiscs.empty() && !held->ifb_devices.empty())
                << "nothing recorded";
        }
        const auto left = record.read();
        EXPECT_TRUE(left && left->root_qdiscs.empty() && left->ingress_qdiscs.empty() &&
                    left->ifb_devices.empty())
            << "the record still names what is gone";
        if (auto failure = run_steps(
                {{"/usr/sbin/tc", "qdisc", "add", "dev", client_device, "root", "handle", "51:", "htb"}});
            !failure.empty()) {
            return failure;
        }
        const auto before = traffic_control();
        EXPECT_EQ(undo_recorded_changes(left.value_or(RecordedChanges{})), std::vector<std::string>{});
        EXPECT_EQ(traffic_control(), before) << "the helper's end removed the administrator's tree";
        return run_steps({{"/usr/sbin/tc", "qdisc", "del", "dev", client_device, "root"}});
    });
}

// A run killed between any two of the steps that build its tree, each made only once its record
// says so, leaves what the next helper's start undoes whole: the device as it was, open to shaping
// again, and the record gone.
TEST(TcFlowControl, ARunKilledBetweenAnyTwoStepsOfItsTreeIsUndoneWhole) {
    RUN_ON_LINK([](Link&) -> std::string {
        const auto clean = traffic_control();
        const testing_support::TempDir folder;
        const auto records = folder.path() / "records";
        if (::mkdir(records.c_str(), 0700) != 0) {
            return "no folder for the records";
        }
        for (int made = 0;; ++made) {
            const std::string said =
                testing_support::run_then_kill([&](const testing_support::Report& report) {
                    auto record = HelperRecord::create(records, ::getuid());
                    if (auto* why = std::get_if<std::string>(&record)) {
                        report(*why);
                    }
                    int steps = 0;
                    auto recording = recording_tc_runner(std::get<HelperRecord>(record));
                    TcFlowControl control(client_device, [&](const std::vector<std::string>& arguments) {
                        if ((arguments.size() < 3 || arguments[2] != "show") && steps++ == made) {
                            report("killed");
                        }
                        return recording(arguments);
                    });
                    Tree tree;
                    auto failure = control.open();
                    report(failure.empty() ? build_tree(control, {0, global_Bps}, tree) : failure);
                });
            if (said != "killed" && !said.empty()) {
                return "killed after " + std::to_string(made) + " steps: " + said;
            }
            EXPECT_EQ(undo_ended_helpers(records, undo_recorded_changes), "") << "after " << made << " steps";
            EXPECT_EQ(traffic_control(), clean) << "killed after " << made << " steps";
            EXPECT_TRUE(std::filesystem::is_empty(records)) << "killed after " << made << " steps";
            TcFlowControl next(client_device);
            EXPECT_EQ(next.open(), "") << "killed after " << made << " steps";
            if (said.empty() || ::testing::Test::HasFailure()) {
                return {};
            }
        }
    });
}

// An invocation that would make a qdisc or a device without a mark is refused before it runs: the
// undo could never tell what it made from someone else's of the same name.
TEST(TcFlowControl, AMakingWithoutItsMarkIsNeitherRecordedNorRun) {
    RUN_ON_LINK([](Link&) -> std::string {
        RecordInFolder test;
        if (auto* why = std::get_if<std::string>(&test.made)) {
            return *why;
        }
        HelperRecord& record = std::get<HelperRecord>(test.made);
        const auto run = recording_tc_runner(record);
        const std::string tc = "/usr/sbin/tc";
        const auto clean = traffic_control();
        for (const std::vector<std::string>& unmarked : std::vector<std::vector<std::string>>{
                 {testing_support::ip_tool(), "link", "add", "name",
                  "qvifb" + std::to_string(::if_nametoindex(client_device)), "type", "ifb"},
                 {tc, "qdisc", "add", "dev", client_device, "root", "handle", "51:", "htb"},
                 {tc, "qdisc", "add", "dev", client_device, "handle", "ffff:", "ingress"}}) {
            EXPECT_FALSE(run(unmarked).ok()) << unmarked[1] << " " << unmarked[2] << " ran without a mark";
        }
        EXPECT_EQ(traffic_control(), clean);
        EXPECT_EQ(record.read(), RecordedChanges{}) << "a making without its mark was recorded";
        return {};
    });
}

// What someone puts in the place of a part of a live tree (its ingress qdisc, removed and made
// again by hand) is theirs: the shaper's end removes the rest of its tree and leaves that, and so
// does the undo of the record that still names the part.
TEST(TcFlowControl, APartOfALiveTreeSomeoneReplacedIsLeftAtItsEnd) {
    RUN_ON_LINK([](Link&) -> std::string {
        RecordInFolder test;
        if (auto* why = std::get_if<std::string>(&test.made)) {
            return *why;
        }
        HelperRecord& record = std::get<HelperRecord>(test.made);
        const std::string tc = "/usr/sbin/tc";
        {
            TcFlowControl control(client_device, recording_tc_runner(record));
            if (auto refusal = control.open(); !refusal.empty()) {
                return refusal;
            }
            Tree tree;
            if (auto failure = build_tree(control, {0, global_Bps}, tree); !failure.empty()) {
                return failure;
            }
            if (auto failure =
                    run_steps({{tc, "qdisc", "del", "dev", client_device, "ingress"},
                               {tc, "qdisc", "add", "dev", client_device, "handle", "ffff:", "ingress"}});
                !failure.empty()) {
                return failure;
            }
        }
        const auto ended = tc_show({"qdisc", "show", "dev", client_device});
        EXPECT_NE(ended.find("qdisc ingress ffff:"), std::string::npos)
            << "the shaper's end removed the ingress qdisc made in its place";
        EXPECT_EQ(ended.find("qdisc htb 51:"), std::string::npos) << "the shaper's own root stayed";
        EXPECT_EQ(undo_recorded_changes(record.read().value_or(RecordedChanges{})),
                  std::vector<std::string>{});
        EXPECT_NE(tc_show({"qdisc", "show", "dev", client_device}).find("qdisc ingress ffff:"),
                  std::string::npos)
            << "the undo removed the ingress qdisc made in the shaper's place";
        return run_steps({{tc, "qdisc", "del", "dev", client_device, "ingress"}});
    });
}

// A run killed with its tree built leaves its record. While no helper runs, what it left is removed
// by hand and an administrator makes a tree of the same names: an htb root 51: with a class, an
// ingress qdisc and a device of the ifb device's name. The next start's undo of that record, which
// names the same objects with the marks the run gave its own, leaves all of the administrator's and
// takes the record; so does the undo of an older helper's record, which names them without marks.
// The shaper then refuses the device, saying whose it is.
TEST(TcFlowControl, AStaleRecordsUndoLeavesWhatAnAdministratorMadeUnderItsNames) {
    RUN_ON_LINK([](Link&) -> std::string {
        const testing_support::TempDir folder;
        const auto records = folder.path() / "records";
        if (::mkdir(records.c_str(), 0700) != 0) {
            return "no folder for the records";
        }
        const std::string said = testing_support::run_then_kill([&](const testing_support::Report& report) {
            auto record = HelperRecord::create(records, ::getuid());
            if (auto* why = std::get_if<std::string>(&record)) {
                report(*why);
            }
            TcFlowControl control(client_device, recording_tc_runner(std::get<HelperRecord>(record)));
            Tree tree;
            auto failure = control.open();
            report(failure.empty() ? build_tree(control, {0, global_Bps}, tree) : failure);
        });
        if (!said.empty()) {
            return "the killed run: " + said;
        }
        const std::string ifb = "qvifb" + std::to_string(::if_nametoindex(client_device));
        if (auto failure = run_steps({{"/usr/sbin/tc", "qdisc", "del", "dev", client_device, "root"},
                                      {"/usr/sbin/tc", "qdisc", "del", "dev", client_device, "ingress"},
                                      {testing_support::ip_tool(), "link", "del", "dev", ifb}});
            !failure.empty()) {
            return "removing what the killed run left: " + failure;
        }
        const auto planted = planted_traffic_control();
        for (const auto& each : planted) {
            if (auto failure = run_steps(each.make); !failure.empty()) {
                return failure;
            }
        }
        const auto before = traffic_control();
        EXPECT_NE(before.find("the ifb device"), std::string::npos);
        EXPECT_EQ(undo_ended_helpers(records, undo_recorded_changes), "");
        EXPECT_EQ(traffic_control(), before)
            << "the undo of the killed run removed what the administrator made";
        EXPECT_TRUE(std::filesystem::is_empty(records)) << "the killed run's record stayed";

        // An older helper's record, written without marks.
        {
            auto older = HelperRecord::create(records, ::getuid());
            if (auto* why = std::get_if<std::string>(&older)) {
                return *why;
            }
            std::ofstream(std::get<HelperRecord>(older).path(), std::ios::app)
                << "root " << client_device << "\ningress " << client_device << "\nifb " << ifb << "\nroot "
                << ifb << "\n";
        }
        EXPECT_EQ(undo_ended_helpers(records, undo_recorded_changes), "");
        EXPECT_EQ(traffic_control(), before) << "the undo of an older helper's record removed what the "
                                                "administrator made";
        EXPECT_TRUE(std::filesystem::is_empty(records)) << "the older helper's record stayed";

        TcFlowControl next(client_device);
        const auto refusal = next.open();
        EXPECT_NE(refusal.find("a root qdisc (htb 51:)"), std::string::npos) << refusal;
        EXPECT_EQ(traffic_control(), before);
        for (const auto& each : planted) {
            if (auto failure = run_steps(each.remove); !failure.empty()) {
                return failure;
            }
        }
        return {};
    });
}

// The tree is made at the first class, some time after opening: what someone else gave the device
// meanwhile is theirs as well, and the failed building leaves it as it is, with nothing of ours.
TEST(TcFlowControl, SomeoneElsesTrafficControlMadeAfterOpeningIsLeftAsItIs) {
    RUN_ON_LINK([](Link&) -> std::string {
        const auto clean = traffic_control();
        for (const auto& planted : planted_traffic_control()) {
            TcFlowControl opened(client_device);
            if (auto failure = opened.open(); !failure.empty()) {
                return "open: " + failure;
            }
            if (auto failure = run_steps(planted.make); !failure.empty()) {
                return failure;
            }
            const auto before = traffic_control();
            Tree tree;
            EXPECT_NE(build_tree(opened, {0, global_Bps}, tree), "") << "built beside " << planted.said;
            EXPECT_EQ(traffic_control(), before) << "beside " << planted.said;
            if (auto failure = run_steps(planted.remove); !failure.empty()) {
                return failure;
            }
            EXPECT_EQ(traffic_control(), clean) << "something of ours stayed beside " << planted.said;
        }
        return {};
    });
}

// The group's handles are its own: a device whose handles run ahead of the others' still gets
// the same tree, and the flow the same class, on every device.
TEST(TcFlowControlGroup, EveryDeviceGetsTheTreeAndTheDeviceThatCarriesAFlowHoldsIt) {
    RUN_ON_LINK([&](Link& link) -> std::string {
        constexpr const char* second_device = "qvt2";
        if (auto failure = testing_support::add_private_network_veth_pair(second_device, "qvt3");
            !failure.empty()) {
            return failure;
        }
        std::vector<std::unique_ptr<TcFlowControl>> devices;
        for (const char* device : {client_device, second_device}) {
            devices.push_back(std::make_unique<TcFlowControl>(device));
            if (auto refusal = devices.back()->open(); !refusal.empty()) {
                return refusal;
            }
        }
        FlowHandle ahead = 0;
        EXPECT_EQ(devices.back()->add({}, ahead), FlowStatus::success);
        TcFlowControlGroup group(std::move(devices));
        EXPECT_EQ(group.device_names(), (std::vector<std::string>{client_device, second_device}));

        Tree tree;
        if (auto failure = build_tree(group, {0, global_Bps}, tree); !failure.empty()) {
            return failure;
        }
        const auto rule = add_rule(group, tree.secondary);
        EXPECT_NE(rule, 0U);
        BulkTransfer transfer(link, true, 7400);
        if (!transfer.failure.empty()) {
            return transfer.failure;
        }
        group.set_flow(1, transfer.tuple);
        EXPECT_EQ(group.attach_tcp(1, rule), FlowStatus::success);
        EXPECT_EQ(group.attach_tcp(1, 999), FlowStatus::fail);
        const auto classes_of = [](const char* device) {
            const auto parsed = parse_tc_class_bytes(tc_show({"-s", "class", "show", "dev", device}));
            std::vector<TcClassId> ids;
            if (const auto* classes = std::get_if<0>(&parsed)) {
                for (const auto& [id, bytes] : *classes) {
                    ids.push_back(id);
                }
            }
            return ids;
        };
        EXPECT_EQ(classes_of(second_device), classes_of(client_device));
        EXPECT_EQ(classes_of(client_device).size(), 4U);
        const auto filters = [](const char* device) {
            return parse_tc_filters(tc_show({"filter", "show", "dev", device, "parent", "51:"}));
        };
        EXPECT_EQ(filters(second_device), filters(client_device));
        EXPECT_EQ(filters(client_device).size(), 1U);
        // The counters are the devices' sums: the idle one adds nothing.
        (void)expect_held_to_the_global_limit(group, rule, transfer);

        EXPECT_EQ(group.remove(0), FlowStatus::success);
        for (const char* device : {client_device, second_device}) {
            const auto qdiscs = tc_show({"qdisc", "show", "dev", device});
            EXPECT_EQ(qdiscs.find("htb"), std::string::npos) << device << ": " << qdiscs;
        }
        EXPECT_GT(transfer.rate_rising_past(3.0 * global_Bps), 3.0 * global_Bps);
        return {};
    });
}

// Puts the connects of this program under the flow control the test names, as the capture
// engine does while it decides, and passes the program's datagrams on unchanged.
class ShapingHandler final : public FlowEventHandler {
public:
    explicit ShapingHandler(NetfilterFlowDriver& driver) : driver(driver) {}

    void tcp_connect_request(EndpointId id, FlowTcpConnection&) override {
        const std::lock_guard lock(mutex);
        requested = id;
        if (attach_to != 0) {
            attached = driver.flow_control()->attach_tcp(id, attach_to);
        }
    }
    void tcp_closed(EndpointId id, const FlowTcpConnection&) override { tell(closed, id); }
    void udp_created(EndpointId id, const FlowUdpSocket&) override { tell(created, id); }
    void udp_closed(EndpointId id, const FlowUdpSocket&) override { tell(closed, id); }
    void udp_send(EndpointId id, const FlowSockaddr& remote, std::span<const std::uint8_t> data,
                  const FlowUdpOptions& options) override {
        (void)driver.udp_post_send(id, remote, data, options);
    }
    void udp_receive(EndpointId id, const FlowSockaddr& remote, std::span<const std::uint8_t> data,
                     const FlowUdpOptions& options) override {
        (void)driver.udp_post_receive(id, remote, data, options);
    }

    bool wait_for(const std::set<EndpointId>& told, EndpointId id) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, 60s, [&] { return told.contains(id); });
    }
    EndpointId last_request() {
        const std::lock_guard lock(mutex);
        return requested;
    }

    NetfilterFlowDriver& driver;
    std::mutex mutex;
    std::condition_variable changed;
    FlowHandle attach_to = 0;
    FlowStatus attached = FlowStatus::fail;
    EndpointId requested = 0;
    std::set<EndpointId> created;
    std::set<EndpointId> closed;

private:
    void tell(std::set<EndpointId>& told, EndpointId id) {
        const std::lock_guard lock(mutex);
        told.insert(id);
        changed.notify_all();
    }
};

// The namespace's TCP sockets with their timers and queues, for a close that was not told.
std::string socket_states() {
    const auto listing = run_program({"/usr/bin/ss", "-tanoim"}, 10s);
    return listing.ok() ? listing.output : "cannot list sockets: " + listing.failure;
}

std::string nft_ruleset() {
    const auto listing = run_program({"/usr/sbin/nft", "list", "ruleset"}, 10s);
    return listing.ok() ? listing.output : "cannot list: " + listing.failure;
}

// The rule that hands this program's connects and datagrams to the handler.
std::vector<FlowRule> own_flows_rules() {
    const auto name = std::filesystem::read_symlink("/proc/self/exe").filename().u16string();
    FlowRule connects;
    connects.protocol = 6;
    connects.direction = flow_direction_outbound;
    connects.filtering_flag = flow_indicate_connect_requests;
    set_process_name(connects, name);
    FlowRule datagrams = connects;
    datagrams.protocol = 17;
    datagrams.direction = 0;
    datagrams.filtering_flag = flow_filter;
    return {connects, datagrams};
}

// The driver shaping the link's client device, with this program's connects and datagrams handed
// to a ShapingHandler, and a tree of flow controls with a rule under its secondary queue.
struct ShapedCapture {
    NetfilterFlowDriver driver{{client_device}};
    ShapingHandler handler{driver};
    const std::vector<FlowRule> rules = own_flows_rules();
    FlowControl* control = nullptr;
    Tree tree;
    FlowHandle rule = 0;

    // Empty once the driver takes the program's flows and shapes them, otherwise why not.
    std::string start() {
        if (driver.init(flow_driver_name, handler) != FlowStatus::success) {
            return "init: " + driver.init_error();
        }
        control = driver.flow_control();
        if (control == nullptr) {
            return "no flow control: " + driver.flow_control_error();
        }
        if (driver.set_rules(rules) != FlowStatus::success) {
            return "the rules were refused";
        }
        if (auto failure = build_tree(*control, {0, global_Bps}, tree); !failure.empty()) {
            return failure;
        }
        rule = add_rule(*control, tree.secondary);
        return {};
    }
};

TEST(NetfilterFlowDriverBandwidth, WithoutAShapedDeviceItCapturesWithoutFlowControl) {
    std::string skip;
    const auto result = testing_support::run_in_private_network_or_skip(
        testing_support::current_gtest(),
        [&]() -> std::string {
            if (::access("/usr/sbin/nft", X_OK) != 0) {
                return testing_support::private_network_skip("nft is not installed");
            }
            const struct {
                std::vector<std::string> devices;
                const char* reason;
            } cases[] = {{{}, "no network device is chosen"},
                         {{"lo"}, "lo: the loopback device is never shaped"},
                         {{"qv-nowhere"}, "there is no network device \"qv-nowhere\""}};
            for (const auto& c : cases) {
                NetfilterFlowDriver driver(c.devices);
                ShapingHandler handler(driver);
                if (driver.init(flow_driver_name, handler) != FlowStatus::success) {
                    return "init: " + driver.init_error();
                }
                EXPECT_EQ(driver.flow_control(), nullptr) << c.reason;
                EXPECT_NE(driver.flow_control_error().find(c.reason), std::string::npos)
                    << driver.flow_control_error();
                driver.free();
            }
            return {};
        },
        skip);
    if (!result) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << skip;
    }
    EXPECT_EQ(*result, "");
}

TEST(NetfilterFlowDriverBandwidth, AConnectLetThroughIsHeldToItsClassUntilDetachedAndFreeLeavesNothing) {
    std::string skip;
    const auto result = testing_support::run_in_private_network_or_skip(
        testing_support::current_gtest(),
        [&]() -> std::string {
            if (::access("/usr/sbin/tc", X_OK) != 0 || ::access("/usr/sbin/nft", X_OK) != 0 ||
                testing_support::ip_tool().empty()) {
                return testing_support::private_network_skip("the tc, ip and nft tools are not installed");
            }
            Link link;
            if (auto failure = link.build(); !failure.empty()) {
                return failure;
            }
            const auto ruleset_before = nft_ruleset();
            ShapedCapture capture;
            if (auto failure = capture.start(); !failure.empty()) {
                return failure;
            }
            NetfilterFlowDriver& driver = capture.driver;
            ShapingHandler& handler = capture.handler;
            FlowControl* const control = capture.control;
            const FlowHandle rule = capture.rule;
            EXPECT_EQ(driver.flow_control_error(), "");

            double unlimited = 0;
            {
                BulkTransfer transfer(link, true, 7100);
                if (!transfer.failure.empty()) {
                    return transfer.failure;
                }
                EXPECT_NE(handler.last_request(), 0U) << "the connect was not held";
                unlimited = transfer.rate_rising_past(3.0 * global_Bps);
            }
            EXPECT_GT(unlimited, 3.0 * global_Bps);

            {
                const std::lock_guard lock(handler.mutex);
                handler.attach_to = rule;
            }
            EndpointId id = 0;
            {
                BulkTransfer transfer(link, true, 7101);
                if (!transfer.failure.empty()) {
                    return transfer.failure;
                }
                id = handler.last_request();
                {
                    const std::lock_guard lock(handler.mutex);
                    EXPECT_EQ(handler.attached, FlowStatus::success) << "attached while the connect was held";
                    handler.attach_to = 0;
                }
                (void)expect_held_to_the_global_limit(*control, rule, transfer);
                EXPECT_EQ(control->attach_tcp(id, 0), FlowStatus::success);
                const auto lifted = transfer.rate_rising_past(3.0 * global_Bps);
                EXPECT_GT(lifted, 3.0 * global_Bps) << "unlimited " << unlimited;
                // Attached again, it is detached when it closes.
                EXPECT_EQ(control->attach_tcp(id, rule), FlowStatus::success);
            }
            // Closed, the connection is forgotten, and its filter goes with it.
            EXPECT_TRUE(handler.wait_for(handler.closed, id)) << socket_states();
            EXPECT_EQ(control->attach_tcp(id, rule), FlowStatus::invalid_endpoint_id);
            EXPECT_TRUE(
                parse_tc_filters(tc_show({"filter", "show", "dev", client_device, "parent", "51:"})).empty());

            // A UDP socket is known from its announcement until it closes.
            const int udp = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
            sockaddr_in peer{};
            peer.sin_family = AF_INET;
            peer.sin_port = htons(7200);
            ::inet_pton(AF_INET, peer_address, &peer.sin_addr);
            const char datagram[] = "shaped";
            ::sendto(udp, datagram, sizeof datagram, 0, reinterpret_cast<const sockaddr*>(&peer),
                     sizeof peer);
            EndpointId socket_id = 0;
            {
                std::unique_lock lock(handler.mutex);
                EXPECT_TRUE(handler.changed.wait_for(lock, 60s, [&] { return !handler.created.empty(); }));
                socket_id = handler.created.empty() ? 0 : *handler.created.begin();
            }
            EXPECT_EQ(control->attach_udp(socket_id, rule), FlowStatus::success);
            EXPECT_EQ(
                parse_tc_filters(tc_show({"filter", "show", "dev", client_device, "parent", "51:"})).size(),
                1U);
            ::close(udp);
            EXPECT_TRUE(handler.wait_for(handler.closed, socket_id));
            EXPECT_EQ(control->attach_udp(socket_id, rule), FlowStatus::invalid_endpoint_id);
            EXPECT_TRUE(
                parse_tc_filters(tc_show({"filter", "show", "dev", client_device, "parent", "51:"})).empty());

            const auto download_device = "qvifb" + std::to_string(::if_nametoindex(client_device));
            driver.free();
            EXPECT_EQ(driver.flow_control(), nullptr);
            const auto qdiscs = tc_show({"qdisc", "show", "dev", client_device});
            EXPECT_EQ(qdiscs.find("htb"), std::string::npos) << qdiscs;
            EXPECT_EQ(qdiscs.find("ingress"), std::string::npos) << qdiscs;
            EXPECT_EQ(::if_nametoindex(download_device.c_str()), 0U);
            EXPECT_EQ(nft_ruleset(), ruleset_before);
            return !::testing::Test::HasFailure() ? "" : "see the failures above";
        },
        skip);
    if (!result) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << skip;
    }
    EXPECT_EQ(*result, "");
}

// A filter on a UDP socket's address and port holds every socket there: where another user's
// socket shares the port (SO_REUSEADDR), the user's is not shaped, and the other user's traffic
// is nobody's to shape.
TEST(NetfilterFlowDriverBandwidth, AUdpSocketWhosePortAnotherUsersSocketSharesIsNotShaped) {
    if (::getuid() != 0) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << "only the superuser can hold a socket as another user";
    }
    RUN_ON_LINK([](Link&) -> std::string {
        if (::access("/usr/sbin/nft", X_OK) != 0) {
            return testing_support::private_network_skip("nft is not installed");
        }
        ShapedCapture capture;
        if (auto failure = capture.start(); !failure.empty()) {
            return failure;
        }
        ShapingHandler& handler = capture.handler;
        // The user's socket at the port sends once and is put under the rule; `then`, given its id,
        // says what becomes of it while the socket is still open.
        const auto shaped_at = [&](std::uint16_t port,
                                   const std::function<FlowStatus(EndpointId)>& then = {}) {
            const int udp = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
            const int reuse = 1;
            ::setsockopt(udp, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
            const sockaddr_in local = endpoint(client_address, port);
            const sockaddr_in peer = endpoint(peer_address, 7200);
            std::set<EndpointId> known;
            {
                const std::lock_guard lock(handler.mutex);
                known = handler.created;
            }
            const char datagram[] = "shaped";
            if (::bind(udp, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 ||
                ::sendto(udp, datagram, sizeof datagram, 0, reinterpret_cast<const sockaddr*>(&peer),
                         sizeof peer) < 0) {
                ::close(udp);
                return FlowStatus::fail;
            }
            EndpointId id = 0;
            {
                std::unique_lock lock(handler.mutex);
                EXPECT_TRUE(handler.changed.wait_for(lock, 60s,
                                                     [&] { return handler.created.size() > known.size(); }));
                // Ids are drawn at random: the new one is the one not known before.
                for (const EndpointId created : handler.created) {
                    id = known.contains(created) ? id : created;
                }
            }
            FlowStatus status = capture.control->attach_udp(id, capture.rule);
            if (then && status == FlowStatus::success) {
                status = then(id);
            }
            ::close(udp);
            EXPECT_TRUE(handler.wait_for(handler.closed, id));
            return status;
        };
        EXPECT_EQ(shaped_at(7210), FlowStatus::success) << "a port of the user's alone";
        {
            const helper_test::AnotherUsersSocket other(client_address, 7211);
            if (!other.bound) {
                return "another user's socket did not take the port";
            }
            EXPECT_EQ(shaped_at(7211), FlowStatus::invalid_endpoint_id) << "a port shared with another user";
        }
        {
            const helper_test::AnotherUsersSocket other("0.0.0.0", 7212);
            if (!other.bound) {
                return "another user's socket did not take the port";
            }
            EXPECT_EQ(shaped_at(7212), FlowStatus::invalid_endpoint_id)
                << "a port another user's socket holds at every address";
        }
        // Shaped alone, then another user's socket takes the port beside it: the driver ends the
        // shaping within a while.
        const auto after_another_came = [&](EndpointId id) {
            const helper_test::AnotherUsersSocket other(client_address, 7213);
            FlowStatus status = other.bound ? FlowStatus::success : FlowStatus::fail;
            for (int wait = 0; wait < 100 && status == FlowStatus::success; ++wait) {
                std::this_thread::sleep_for(100ms);
                status = capture.control->attach_udp(id, capture.rule);
            }
            return status;
        };
        EXPECT_EQ(shaped_at(7213, after_another_came), FlowStatus::invalid_endpoint_id)
            << "a port another user's socket took after the user's was shaped";
        EXPECT_TRUE(
            parse_tc_filters(tc_show({"filter", "show", "dev", client_device, "parent", "51:"})).empty());
        capture.driver.free();
        return {};
    });
}

} // namespace
} // namespace platform
