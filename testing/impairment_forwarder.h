#pragma once

#include "testing/impairment.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/address.hpp>

#include <cstdint>
#include <memory>

namespace testing_support {

// Loss, delay, duplication and reordering between two loopback ports, where no netem exists: a
// UDP and a TCP forwarder from ports of its own to a target's ports, each flow (UDP peer or TCP
// connection) through its own pair of impaired paths. Datagrams meet every impairment; a TCP
// byte stream keeps its bytes and order and feels losses as stalls, as TCP over a lossy link
// does. Schedules are seeded per flow (the settings' seed plus twice the flow's number, plus one
// for the way back), so a run repeats.
//
// Runs on the I/O context it is given; the controls may be called from any thread and wait for
// that context (run it on an IoThread).
class ImpairmentForwarder {
public:
    struct Options {
        boost::asio::ip::address address = boost::asio::ip::make_address("127.0.0.1");
        boost::asio::ip::address target = boost::asio::ip::make_address("127.0.0.1");
        // 0: do not forward that transport.
        std::uint16_t target_tcp_port = 0;
        std::uint16_t target_udp_port = 0;
        // Towards the target, and back.
        ImpairmentSettings outbound;
        ImpairmentSettings inbound;
    };

    ImpairmentForwarder(boost::asio::io_context& context, Options options);
    ~ImpairmentForwarder();
    ImpairmentForwarder(const ImpairmentForwarder&) = delete;
    ImpairmentForwarder& operator=(const ImpairmentForwarder&) = delete;

    // The forwarder's own ports (0 for a transport not forwarded).
    [[nodiscard]] std::uint16_t tcp_port() const noexcept { return tcp; }
    [[nodiscard]] std::uint16_t udp_port() const noexcept { return udp; }

    // New settings for open flows (their schedules restart) and later ones.
    void impair(const ImpairmentSettings& outbound, const ImpairmentSettings& inbound);

    struct State;

private:
    boost::asio::io_context& context;
    std::shared_ptr<State> state;
    std::uint16_t tcp = 0;
    std::uint16_t udp = 0;
};

} // namespace testing_support
