/*
 * Sends real ICMP echoes through the channels of make_system_icmp_echo, first over the host's own
 * loopback and then in a private network namespace where the test plays the far end. A channel's
 * send() either returns an error at once or keeps a handler that is called from the io_context, so
 * the tests send, run the context and only then look at the result. On the host, a channel that
 * may not be opened for want of permission skips the test. In the namespace, failures are gathered
 * as text and handed back to the test that started it.
 */
#include "platform/icmp_echo.h"
#include "platform/icmp_packet.h"
#include "testing/gtest_capability.h"
#include "testing/gtest_current_test.h"
#include "testing/icmp_responder.h"
#include "testing/loopback.h"
#include "testing/private_network.h"

#include <boost/asio/io_context.hpp>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
namespace {

namespace asio = boost::asio;
using namespace std::chrono_literals;

constexpr std::array<std::uint8_t, 32> payload{'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k',
                                               'l', 'm', 'n', 'o', 'p', 'q', 'r', 's', 't', 'u', 'v',
                                               'w', 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i'};

// The source is a default-constructed address, which asio makes the unspecified IPv4 one even for
// an IPv6 destination; a test that needs a particular source sets it afterwards. The destination
// must be a numeric address, as make_address throws on a host name.
IcmpEchoRequest request_to(const char* destination, std::chrono::milliseconds timeout = 1000ms) {
    return {asio::ip::address(), asio::ip::make_address(destination), payload, timeout};
}

// Both codes count because Linux refuses a raw socket with EPERM, but a datagram ICMP socket with
// EACCES when the group is outside ping_group_range.
bool is_permission_error(const std::error_code& error) {
    return error == std::errc::operation_not_permitted || error == std::errc::permission_denied;
}

// One echo on a fresh channel: the result, or the send's error.
struct Outcome {
    // Also holds the error of opening the channel, when there was none to send on.
    std::error_code send_error;
    // Empty when the send failed or the handler was never called.
    std::optional<IcmpEchoResult> result;
};

class SystemIcmpEchoTest : public ::testing::Test {
protected:
    // Returns null when no channel could be opened. A permission error fills skip_reason for the
    // caller's skip; any other error is recorded here as a test failure, so the caller's skip
    // cannot hide it.
    std::unique_ptr<IcmpEchoChannel> open(bool ipv6) {
        std::error_code error;
        auto channel = echo->open(ipv6, error);
        if (is_permission_error(error)) {
            skip_reason =
                "ICMP needs raw sockets or a ping_group_range that includes this group: " + error.message();
        }
        EXPECT_TRUE(channel || is_permission_error(error)) << error.message();
        return channel;
    }

    // Must stay declared before `echo`, whose initialiser takes this context's executor; members
    // are built in declaration order and destroyed in reverse.
    asio::io_context io;
    std::shared_ptr<IcmpEcho> echo = make_system_icmp_echo(io.get_executor());
    std::string skip_reason;
};

TEST_F(SystemIcmpEchoTest, LoopbackAnswersWithinTheTimeOut) {
    for (const bool ipv6 : {false, true}) {
        if (ipv6 && !testing_support::loopback_has_ipv6()) {
            // Only the IPv6 round is left out: the IPv4 round has already run, and its checks
            // stand.
            testing_support::leave_out_without_capability(
                "::1 is not configured on this machine's loopback interface");
            continue;
        }
        auto channel = open(ipv6);
        if (!channel) {
            QUORVEL_SKIP_WITHOUT_CAPABILITY() << skip_reason;
        }
        std::optional<IcmpEchoResult> result;
        // Taken before the send, and `answered` after the run, so the two enclose the whole echo
        // and their difference is an upper limit for the measured round trip.
        const auto sent = std::chrono::steady_clock::now();
        ASSERT_FALSE(
            channel->send(request_to(ipv6 ? "::1" : "127.0.0.1"), [&](const auto& r) { result = r; }));
        io.run();
        const auto answered = std::chrono::steady_clock::now();
        // A context that ran out of work stays stopped; without this the IPv6 round's run() would
        // return at once and leave its result empty.
        io.restart();
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, IcmpEchoStatus::reply) << (ipv6 ? "::1" : "127.0.0.1");
        // Within the time the echo took, however long a loaded machine made that.
        EXPECT_LE(result->round_trip, answered - sent);
    }
}

// Raw sockets see every echo reply of the host: each echo must pick out its own.
TEST_F(SystemIcmpEchoTest, ConcurrentEchoesEachGetTheirOwnReply) {
    // Holds the channels until the context has run, since a destroyed channel never calls its
    // handler.
    std::vector<std::unique_ptr<IcmpEchoChannel>> channels;
    // Given its full size up front, so the elements the handlers write to never move.
    std::vector<std::optional<IcmpEchoResult>> results(8);
    for (std::size_t i = 0; i < results.size(); ++i) {
        channels.push_back(open(false));
        if (!channels.back()) {
            QUORVEL_SKIP_WITHOUT_CAPABILITY() << skip_reason;
        }
        // `i` is captured by value: the loop has ended by the time the handlers run, and each must
        // still know its own slot.
        ASSERT_FALSE(channels.back()->send(request_to("127.0.0.1"), [&, i](const auto& r) {
            EXPECT_FALSE(results[i]) << "called twice";
            results[i] = r;
        }));
    }
    // The context first runs when all eight echoes have been sent, so they are outstanding
    // together and their replies can be mixed up.
    io.run();
    for (const auto& result : results) {
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, IcmpEchoStatus::reply);
    }
}

// The order matters: the refused IPv6 send must not use up the channel's one echo, so the IPv4
// send after it still succeeds, and the third send comes while that echo is pending.
TEST_F(SystemIcmpEchoTest, ChannelCarriesOneEchoOfItsOwnFamily) {
    auto channel = open(false);
    if (!channel) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << skip_reason;
    }
    EXPECT_EQ(channel->send(request_to("::1"), [](const auto&) { FAIL(); }),
              std::errc::address_family_not_supported);
    int calls = 0;
    ASSERT_FALSE(channel->send(request_to("127.0.0.1"), [&](const auto&) { ++calls; }));
    // The context has not run yet, so the first echo cannot have completed.
    EXPECT_EQ(channel->send(request_to("127.0.0.1"), [](const auto&) { FAIL(); }),
              std::errc::operation_in_progress);
    io.run();
    EXPECT_EQ(calls, 1);
}

TEST_F(SystemIcmpEchoTest, SourceThatIsNotLocalFailsTheSend) {
    auto channel = open(false);
    if (!channel) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << skip_reason;
    }
    auto request = request_to("127.0.0.1");
    // An address from a range reserved for documentation, which no interface should have.
    request.source = asio::ip::make_address("192.0.2.55");
    EXPECT_EQ(channel->send(request, [](const auto&) { FAIL(); }), std::errc::address_not_available);
}

TEST_F(SystemIcmpEchoTest, DestroyedChannelNeverCallsItsHandler) {
    auto channel = open(false);
    if (!channel) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << skip_reason;
    }
    ASSERT_FALSE(
        channel->send(request_to("127.0.0.1"), [](const auto&) { FAIL() << "abandoned echo answered"; }));
    // Destroyed between the send and the run, when the loopback reply may already be waiting. The
    // run must also return, so an abandoned channel may leave no endless work behind.
    channel.reset();
    io.run();
}

// The far end is played by the test inside a network namespace of its own, where the system's
// echo replies are off: replies, errors and silence on demand, over both kinds of socket.
struct NamespaceCase {
    IcmpSocketKind kind;
    bool ipv6;
};

std::string describe(const IcmpEchoResult& r) {
    return "status " + std::to_string(static_cast<int>(r.status)) + " (" + r.error.message() + ")";
}

// Returns what went wrong, one line for each failure, or an empty string. A setting that cannot be
// made ends the run at once, because the scenarios rest on it; a failed scenario does not stop the
// next ones.
std::string run_namespace_scenarios(NamespaceCase c) {
    const char* const local = c.ipv6 ? "::1" : "127.0.0.1";
    // The range lets every group open datagram ICMP sockets. The other two silence the kernel's
    // own replies, which would otherwise answer the scenarios that expect none.
    for (const auto& [name, value] :
         {std::pair{"net/ipv4/ping_group_range", "0 2147483647"},
          std::pair{"net/ipv4/icmp_echo_ignore_all", "1"}, std::pair{"net/ipv6/icmp/echo_ignore_all", "1"}}) {
        if (auto failure = testing_support::set_private_network_sysctl(name, value); !failure.empty()) {
            return failure;
        }
    }
    testing_support::IcmpResponder responder(c.ipv6);
    asio::io_context io;
    const auto echo = make_system_icmp_echo(io.get_executor(), c.kind);

    // Sends one echo, lets `answer` play the far end, and returns how the echo ended.
    auto exchange = [&](std::chrono::milliseconds timeout, const auto& answer) -> Outcome {
        std::error_code error;
        // A fresh channel for each exchange, as one channel carries a single echo.
        auto channel = echo->open(c.ipv6, error);
        if (!channel) {
            return {error, std::nullopt};
        }
        Outcome outcome;
        auto echo_request = request_to(local, timeout);
        // An unusual value, so that the "reply" scenario can recognise it in the IPv4 header,
        // where byte 8 is the TTL.
        echo_request.hop_limit = 7;
        outcome.send_error = channel->send(echo_request, [&](const auto& r) { outcome.result = r; });
        if (!outcome.send_error) {
            // The far end answers before the context runs, so its packets are already waiting when
            // the channel reads. If no request arrives within 2 s nothing is answered, and the
            // echo ends by its own time-out.
            const auto request = responder.next_request(2000ms);
            if (request) {
                answer(*request);
            }
            // Returns once the echo has ended; until then the handler's reference to the local
            // `outcome` has to stay valid.
            io.run();
            io.restart();
        }
        return outcome;
    };
    using Request = testing_support::IcmpResponder::Request;
    const std::uint8_t unreachable = c.ipv6 ? icmp::unreachable_v6 : icmp::unreachable_v4;
    const std::uint8_t time_exceeded = c.ipv6 ? icmp::time_exceeded_v6 : icmp::time_exceeded_v4;
    // "Address unreachable" is code 3 in ICMPv6 and "host unreachable" code 1 in ICMPv4. Neither
    // is the network-unreachable code 0, so both expect other_error.
    const std::uint8_t address_unreachable_code = c.ipv6 ? 3 : 1;
    struct Scenario {
        const char* name;
        std::chrono::milliseconds timeout;
        std::function<void(const Request&)> answer;
        IcmpEchoStatus expected;
        // Who answered, and with which ICMP type; empty: nobody.
        std::string from;
        std::uint8_t type;
    };
    // Declared ahead of the scenarios because the "reply" answer appends to it too.
    std::string failures;
    const std::uint8_t echo_reply = c.ipv6 ? icmp::echo_reply_v6 : icmp::echo_reply_v4;
    const std::string router = c.ipv6 ? "::1" : "127.0.0.9";
    const std::vector<Scenario> scenarios = {
        {"reply", 2000ms,
         [&](const Request& r) {
             // IPv4 requests arrive with their header: the hop limit shows.
             if (!c.ipv6 && r.packet.size() > 8 && r.packet[8] != 7) {
                 failures += "reply: sent with TTL " + std::to_string(r.packet[8]) + "\n";
             }
             responder.reply(r);
         },
         IcmpEchoStatus::reply, local, echo_reply},
        {"replies to other echoes", 200ms,
         [&](const Request& r) {
             responder.reply(r, 1);
             // The cast keeps the sum in 16 bits: identifier 65535 becomes 0, not 65536.
             responder.reply(r, 0, static_cast<std::uint16_t>(r.identifier + 1));
         },
         IcmpEchoStatus::no_reply, "", 0},
        {"network unreachable", 2000ms,
         [&](const Request& r) {
             // Errors come from routers, not from the destination.
             responder.report_error(r, unreachable, 0, asio::ip::make_address(router));
         },
         IcmpEchoStatus::network_unreachable, router, unreachable},
        {"time exceeded", 2000ms, [&](const Request& r) { responder.report_error(r, time_exceeded, 0); },
         IcmpEchoStatus::time_exceeded, local, time_exceeded},
        {"host unreachable", 2000ms,
         [&](const Request& r) { responder.report_error(r, unreachable, address_unreachable_code); },
         IcmpEchoStatus::other_error, local, unreachable},
        {"silence", 100ms, [](const Request&) {}, IcmpEchoStatus::no_reply, "", 0},
    };
    for (const auto& s : scenarios) {
        const auto outcome = exchange(s.timeout, s.answer);
        // The checks form a chain, so a scenario reports its first mismatch only; sender and type
        // are compared once the status is right.
        if (outcome.send_error) {
            failures += std::string(s.name) + ": send failed: " + outcome.send_error.message() + "\n";
        } else if (!outcome.result) {
            failures += std::string(s.name) + ": no result\n";
        } else if (outcome.result->status != s.expected) {
            failures += std::string(s.name) + ": " + describe(*outcome.result) + "\n";
        } else if ((s.from.empty() ? !outcome.result->from.is_unspecified()
                                   : outcome.result->from != asio::ip::make_address(s.from)) ||
                   outcome.result->type != s.type) {
            // An empty expected sender has to meet an unspecified address; it is tested first
            // because make_address would throw on an empty string.
            failures += std::string(s.name) + ": from " + outcome.result->from.to_string() + ", type " +
                        std::to_string(outcome.result->type) + "\n";
        }
    }
    // Only the loopback interface exists here: there is no route to anywhere else.
    std::error_code error;
    auto channel = echo->open(c.ipv6, error);
    // A failed opening takes the same path as a failed send, so its error is reported below. A
    // send that succeeds gives an empty error, which also counts as a failure.
    const auto send_error =
        channel ? channel->send(request_to(c.ipv6 ? "2001:db8::1" : "192.0.2.1"), [](const auto&) {}) : error;
    if (send_error != std::errc::network_unreachable) {
        failures += "no route: " + send_error.message() + "\n";
    }
    return failures;
}

class IcmpEchoInPrivateNetwork : public ::testing::TestWithParam<NamespaceCase> {};

TEST_P(IcmpEchoInPrivateNetwork, RepliesErrorsAndSilence) {
    // The parameter is copied into the callback. No value back means that no namespace could be
    // made; an empty string means that every scenario passed.
    const auto failure = testing_support::run_in_private_network(
        testing_support::current_gtest(), [c = GetParam()] { return run_namespace_scenarios(c); });
    if (!failure) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << "this system does not let the test make a network namespace";
    }
    EXPECT_EQ(*failure, "");
}

INSTANTIATE_TEST_SUITE_P(Sockets, IcmpEchoInPrivateNetwork,
                         ::testing::Values(NamespaceCase{IcmpSocketKind::raw, false},
                                           NamespaceCase{IcmpSocketKind::raw, true},
                                           NamespaceCase{IcmpSocketKind::datagram, false},
                                           NamespaceCase{IcmpSocketKind::datagram, true}),
                         [](const auto& test) {
                             // Gives names such as RawIPv6; gtest needs them unique within the
                             // suite and without spaces or punctuation.
                             return std::string(test.param.kind == IcmpSocketKind::raw ? "Raw" : "Datagram") +
                                    (test.param.ipv6 ? "IPv6" : "IPv4");
                         });

} // namespace
} // namespace platform
