/*
 * Checks how IcmpPinger sends one echo and reports its outcome, mostly against a scripted fake and
 * finally against the system's own ICMP. A start has two separate results: the code it returns at
 * once, and a completion that arrives only while the I/O context runs. When start returns an
 * error, no completion may follow. The fake posts to the fixture's context, so a test scripts the
 * answer, starts the echo, runs the context and then looks at the stored completion and the log.
 */
#include "libquorvel/api/error.h"
#include "libquorvel/bridgepool/network_interface.h"
#include "libquorvel/networkmap/icmp_echo.h"
#include "platform/fakes/fake_icmp_echo.h"
#include "testing/gtest_capability.h"
#include "testing/log_capture.h"
#include "testing/loopback.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace libquorvel {
namespace {

namespace asio = boost::asio;
using namespace std::chrono_literals;
using platform::FakeIcmpEcho;
using platform::IcmpEchoStatus;
using testing_support::LogCapture;

QUORVEL_HOST_ADDRESS host(const char* text) {
    const auto address = asio::ip::make_address(text);
    QUORVEL_HOST_ADDRESS result;
    if (address.is_v4()) {
        result.version = 4;
        const std::uint32_t value = address.to_v4().to_uint();
        std::memcpy(result.address, &value, sizeof value);
    } else {
        result.version = 6;
        const auto bytes = address.to_v6().to_bytes();
        std::memcpy(result.address, bytes.data(), bytes.size());
    }
    return result;
}

// The defaulted comparison lets one EXPECT_EQ check code and time together, also against an
// optional, where an empty one is unequal to any value.
struct Completed {
    int code;
    Ping round_trip;
    bool operator==(const Completed&) const = default;
};

class IcmpPingerTest : public ::testing::Test {
protected:
    // Starts one echo on a new pinger; its completion, if any, lands in `completed`.
    int start(const char* target, const NetworkInterface& source = {}) {
        // A pinger accepts a single start, so each call needs a new one.
        pinger = std::make_shared<IcmpPinger>(fake);
        return IcmpPinger::start(pinger, source, host(target), [this](int code, Ping round_trip) {
            // A test that completes several echoes must reset the field in between, or this check
            // takes the next completion for a repeat.
            EXPECT_FALSE(completed) << "completed twice";
            completed = Completed{code, round_trip};
        });
    }

    // Declared first because the fake takes its executor, and so destroyed after the fake and the
    // pinger.
    asio::io_context io;
    std::shared_ptr<FakeIcmpEcho> fake = std::make_shared<FakeIcmpEcho>(io.get_executor());
    std::shared_ptr<IcmpPinger> pinger;
    std::optional<Completed> completed;
};

TEST_F(IcmpPingerTest, SendsThePayloadWithTheTimeOutFromTheSourceAddress) {
    NetworkInterface source;
    source.ipv4 = {10, 1, 2, 3};
    ASSERT_EQ(start("192.0.2.7", source), success);
    // The context has not run yet, so the echo must have been sent within start itself.
    const auto sent = fake->sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].source, asio::ip::make_address("10.1.2.3"));
    EXPECT_EQ(sent[0].destination, asio::ip::make_address("192.0.2.7"));
    // 32 bytes: the 23 letters from a to w, then a to i again.
    EXPECT_EQ(std::string(sent[0].payload.begin(), sent[0].payload.end()),
              "abcdefghijklmnopqrstuvwabcdefghi");
    EXPECT_EQ(sent[0].timeout, 1000ms);
    EXPECT_EQ(fake->opened_ipv6(), 0);
}

TEST_F(IcmpPingerTest, Ipv6SourceIsTheInterfaceAddressOrUnspecified) {
    NetworkInterface with_ipv6;
    with_ipv6.ipv4 = {10, 1, 2, 3};
    with_ipv6.ipv6 = asio::ip::make_address_v6("fe80::1").to_bytes();
    with_ipv6.ipv6_scope_id = 3;
    ASSERT_EQ(start("2001:db8::7", with_ipv6), success);
    NetworkInterface ipv4_only;
    ipv4_only.ipv4 = {10, 1, 2, 3};
    ASSERT_EQ(start("2001:db8::7", ipv4_only), success);

    const auto sent = fake->sent();
    ASSERT_EQ(sent.size(), 2u);
    // A link-local address is ambiguous without its interface, so the scope ID has to reach the
    // socket address.
    EXPECT_EQ(sent[0].source, asio::ip::make_address("fe80::1%3"));
    EXPECT_EQ(sent[1].source, asio::ip::address(asio::ip::address_v6()));
    EXPECT_EQ(fake->opened_ipv6(), 2);
}

TEST_F(IcmpPingerTest, EchoResultsMapToLibraryCodes) {
    struct Case {
        const char* name;
        platform::IcmpEchoResult result;
        Completed expected;
    };
    // Replies and ICMP errors keep the time the echo reports. With no reply that time is 0 ms,
    // which would look like a perfect ping, so the full time-out of 1000 is given instead.
    const std::vector<Case> cases = {
        {"reply", {IcmpEchoStatus::reply, 3ms, {}}, {success, 3}},
        {"network unreachable at reply time",
         {IcmpEchoStatus::network_unreachable, 5ms, {}},
         {network_unreachable, 5}},
        {"time exceeded", {IcmpEchoStatus::time_exceeded, 7ms, {}}, {timeout, 7}},
        {"other ICMP error", {IcmpEchoStatus::other_error, 9ms, {}}, {underlying_library_error, 9}},
        {"no reply", {IcmpEchoStatus::no_reply, 0ms, {}}, {timeout, 1000}},
    };
    const LogCapture capture;
    for (const auto& c : cases) {
        // The first part of a script is the error of the send, the second the result of the wait;
        // here the send succeeds.
        fake->script(asio::ip::make_address("192.0.2.7"), {{}, c.result});
        completed.reset();
        ASSERT_EQ(start("192.0.2.7"), success) << c.name;
        EXPECT_FALSE(completed) << "completed before the I/O context ran";
        io.run();
        // run leaves the context stopped once it is out of work, and without a restart the next
        // case's run would return at once.
        io.restart();
        EXPECT_EQ(completed, c.expected) << c.name;
    }
    // Even the error outcomes are ordinary for a ping and must not fill the log.
    EXPECT_TRUE(capture.lines().empty());
}

TEST_F(IcmpPingerTest, FailedWaitCompletesWithoutReplyAndIsLogged) {
    const LogCapture capture;
    fake->script(asio::ip::make_address("::1"),
                 {{}, {IcmpEchoStatus::failed, 0ms, std::make_error_code(std::errc::connection_reset)}});
    ASSERT_EQ(start("::1"), success);
    io.run();
    // The wait itself broke, so its 0 ms means nothing and the time-out value stands in, as for a
    // missing reply.
    EXPECT_EQ(completed, (Completed{underlying_library_error, 1000}));
    EXPECT_EQ(capture.texts('E'),
              (std::vector<std::string>{"Cannot wait for ICMP-event: Connection reset by peer"}));
}

TEST_F(IcmpPingerTest, StartFailuresReturnTheirCodesAndNeverComplete) {
    const LogCapture capture;
    fake->script(asio::ip::make_address("192.0.2.1"),
                 {std::make_error_code(std::errc::network_unreachable), {}});
    EXPECT_EQ(start("192.0.2.1"), network_unreachable);
    EXPECT_TRUE(capture.lines().empty()) << "an unreachable network is not logged";

    fake->script(asio::ip::make_address("192.0.2.2"),
                 {std::make_error_code(std::errc::address_not_available), {}});
    EXPECT_EQ(start("192.0.2.2"), underlying_library_error);

    // This fails before anything is sent, so the next target needs no script.
    fake->fail_open(std::make_error_code(std::errc::operation_not_permitted));
    EXPECT_EQ(start("192.0.2.3"), underlying_library_error);

    // Running the context would deliver a completion left behind by any of the failed starts.
    io.run();
    EXPECT_FALSE(completed);
    // The unreachable network adds no line. On Linux 99 is the address that is not available and 1
    // the operation that is not permitted.
    EXPECT_EQ(capture.texts('E'), (std::vector<std::string>{"Cannot send ICMP-echo: error 99",
                                                            "Cannot create ICMP-ping: error 1"}));
}

TEST_F(IcmpPingerTest, SecondStartIsRefused) {
    const LogCapture capture;
    ASSERT_EQ(start("192.0.2.7"), success);
    EXPECT_EQ(
        IcmpPinger::start(pinger, {}, host("192.0.2.7"), [](int, Ping) { FAIL() << "second completion"; }),
        already_in_progress);
    EXPECT_EQ(capture.texts('E'), (std::vector<std::string>{"ICMP-pinger has been already started"}));
    io.run();
    // The refused start must not disturb the first echo, which the unscripted fake answers with
    // success after 0 ms.
    EXPECT_EQ(completed, (Completed{success, 0}));
    EXPECT_EQ(fake->sent().size(), 1u);
}

TEST_F(IcmpPingerTest, ThrowingCompletionIsContained) {
    const LogCapture capture;
    pinger = std::make_shared<IcmpPinger>(fake);
    ASSERT_EQ(
        IcmpPinger::start(pinger, {}, host("192.0.2.7"), [](int, Ping) { throw std::runtime_error("boom"); }),
        success);
    // An exception that escaped would leave run and end the loop for everything else on that
    // context.
    EXPECT_NO_THROW(io.run());
    EXPECT_EQ(capture.texts('E'), (std::vector<std::string>{"Exception in ICMP-ping completion: boom"}));
}

// The system's ICMP on this machine's loopback interface.
TEST(IcmpPingerOnLoopback, AnswersWithinTheTimeOut) {
    if (const auto reason = testing_support::icmp_unavailable_reason(); !reason.empty()) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << reason;
    }
    for (const char* target : {"127.0.0.1", "::1"}) {
        if (std::string(target) == "::1" && !testing_support::loopback_has_ipv6()) {
            testing_support::leave_out_without_capability(
                "::1 is not configured on this machine's loopback interface");
            continue;
        }
        asio::io_context io;
        auto pinger = std::make_shared<IcmpPinger>(io);
        std::optional<Completed> completed;
        ASSERT_EQ(IcmpPinger::start(pinger, {}, host(target),
                                    [&](int c, Ping rtt) {
                                        completed = {c, rtt};
                                    }),
                  success)
            << target;
        // The caller's reference goes while the echo is pending, so the operation has to keep the
        // pinger alive until it completes.
        pinger.reset();
        io.run();
        ASSERT_TRUE(completed) << target;
        EXPECT_EQ(completed->code, success) << target;
        // A missing reply is reported as exactly 1000, so a real answer must stay below it.
        EXPECT_LT(completed->round_trip, 1000u) << target;
    }
}

} // namespace
} // namespace libquorvel
