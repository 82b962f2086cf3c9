#pragma once

#include "platform/icmp_echo.h"

#include <map>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace platform {

// An in-memory ICMP for tests: every echo ends as scripted, at once (on the executor), and every
// request is recorded.
class FakeIcmpEcho final : public IcmpEcho {
public:
    struct Outcome {
        // Returned by the channel's send; when set, nothing is pending.
        std::error_code send_error;
        // Its `from` is the answering address; left unspecified, a reply comes from the
        // destination.
        IcmpEchoResult result{IcmpEchoStatus::reply, std::chrono::milliseconds(0), {}};
    };

    struct SentEcho {
        boost::asio::ip::address source;
        boost::asio::ip::address destination;
        std::vector<std::uint8_t> payload;
        std::chrono::milliseconds timeout;
        std::optional<std::uint8_t> hop_limit;
    };

    explicit FakeIcmpEcho(boost::asio::any_io_executor executor);

    // Every later open fails with `error` (none: opens succeed again).
    void fail_open(std::error_code error);
    // What echoes to `destination` do from now on; unscripted destinations reply in 0 ms.
    void script(const boost::asio::ip::address& destination, Outcome outcome);
    // What echoes to `destination` sent with this hop limit do from now on, before what the
    // destination's own script says: a chain of routers on the way.
    void script(const boost::asio::ip::address& destination, std::uint8_t hop_limit, Outcome outcome);

    [[nodiscard]] std::vector<SentEcho> sent() const;
    // Channels opened, and of those, for IPv6.
    [[nodiscard]] int opened() const;
    [[nodiscard]] int opened_ipv6() const;

    std::unique_ptr<IcmpEchoChannel> open(bool ipv6, std::error_code& error) override;

private:
    class Channel;
    Outcome outcome_for(const IcmpEchoRequest& request);

    boost::asio::any_io_executor executor;
    mutable std::mutex mutex;
    std::error_code open_error;
    std::map<boost::asio::ip::address, Outcome> outcomes;
    std::map<std::pair<boost::asio::ip::address, std::uint8_t>, Outcome> hop_outcomes;
    std::vector<SentEcho> requests;
    int opened_total = 0;
    int opened_v6 = 0;
};

} // namespace platform
