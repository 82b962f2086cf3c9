#pragma once

#include "libquorvel/api/error.h"
#include "libquorvel/api/stop_flag.h"
#include "libquorvel/api/types.h"
#include "libquorvel/networkmap/bridge_pinger.h"
#include "libquorvel/networkmap/local_endpoint_cache.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/steady_timer.hpp>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <variant>

namespace libquorvel {

class API;

// One TCP or UDP sub-probe: a socket, its time-out and an inline packet area. It sends a ping
// request, waits for the pong and repeats up to the pinger's count; every pending operation
// holds it, so it lives exactly as long as it has work.
class BridgePingerConnection : public std::enable_shared_from_this<BridgePingerConnection> {
public:
    BridgePingerConnection(std::shared_ptr<API> api, std::shared_ptr<BridgePinger> pinger, int protocol,
                           std::uint8_t ip_version);

    // Starts the time-out wait: `pings_per_connection` units; one outstanding operation.
    void arm_time_out();
    // Cancels the time-out wait, which still completes (as cancelled) later.
    void end() noexcept;

    // Binds to the interface when it has an address of the version and connects to the bridge.
    Error connect_tcp(const QUORVEL_HOST_ADDRESS& target, std::uint16_t port, const BorrowedStopFlag& stop);
    // Binds to the cached or the interface's local endpoint, connects, records the endpoint and
    // sends the first request.
    Error connect_udp(const QUORVEL_HOST_ADDRESS& target, std::uint16_t port, const BorrowedStopFlag& stop);

    // Sends the next request and arranges for its pong.
    Error send_ping_packet(const BorrowedStopFlag& stop);

    // The process-wide number of the next UDP request: consecutive, skipping 0 when it wraps.
    [[nodiscard]] static std::uint32_t next_packet_number() noexcept;
    // Tests set where the numbering stands.
    static void set_packet_number_counter(std::uint32_t value) noexcept;

    std::shared_ptr<API> api;
    std::shared_ptr<BridgePinger> pinger;
    std::shared_ptr<BridgePinger::UserData> user_data;
    std::variant<std::monostate, boost::asio::ip::tcp::socket, boost::asio::ip::udp::socket> socket;
    boost::asio::steady_timer timer;
    int protocol;
    std::uint8_t ip_version;
    std::array<std::uint8_t, 24> packet_area{};
    std::chrono::steady_clock::time_point sent_at;
    std::uint32_t requests_sent = 1;
    std::uint32_t expected_number = 0;

private:
    // The interface's address of this connection's version, when it has one.
    [[nodiscard]] std::optional<boost::asio::ip::address> interface_address() const;
    using LocalEndpoints = std::map<NetworkInterfaceID, LocalEndpointsByBridge>;
    Error bind_udp_locally(const LocalEndpoints& cache, boost::asio::ip::udp::socket& udp, bool& uses_cache);
    void remember_local_endpoint(LocalEndpoints& cache, const boost::asio::ip::udp::socket& udp);

    void on_sent(const boost::system::error_code& error);
    void on_received(const boost::system::error_code& error, std::size_t received);
    // Whether the reply in `packet_area` answers the request in flight; logs why not.
    [[nodiscard]] bool is_pong(std::size_t received) const;

    BorrowedStopFlag stop_flag;
};

} // namespace libquorvel
