#pragma once

#include "libquorvel/api/error.h"
#include "libquorvel/api/stop_flag.h"
#include "libquorvel/api/types.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

namespace platform {
class IcmpEcho;
}

namespace libquorvel {

class API;
class BridgePingerConnection;
class BridgeServer;
struct NetworkInterface;

// Sub-probe protocol codes, as result functions receive them.
inline constexpr int icmp_ping_protocol = 1;
inline constexpr int tcp_ping_protocol = 2;
inline constexpr int udp_ping_protocol = 4;

// "ICMP4", "TCP4", "UDP4", "ICMP6", "TCP6", "UDP6"; "" for any other pair.
[[nodiscard]] const char* ping_log_name(int protocol, std::uint8_t ip_version) noexcept;

// Measures round trips from one local network interface to one bridge: one start launches up
// to four sub-probes (ICMP echo, or the relay protocol's TCP and/or UDP ping, over IPv4 and/or
// IPv6, as the ping-protocol settings say), reports every proving reply to the result functions
// and calls `on_done` once all its work has ended. Used on the API's I/O thread only.
class BridgePinger : public std::enable_shared_from_this<BridgePinger> {
public:
    // A caller's object kept alive as long as the pinger's connections live.
    class UserData {
    public:
        virtual ~UserData() = default;
    };

    using PingMeasured = void (*)(BridgePinger& pinger, int protocol, std::uint8_t ip_version, Ping ping);

    // A result of 1000 ms or more counts as no usable reply.
    static constexpr Ping no_reply = 1000;

    BridgePinger(std::shared_ptr<BridgeServer> bridge,
                 std::shared_ptr<const NetworkInterface> network_interface);

    // Launches the sub-probes; success when at least one started. Errors: "Bridge is undefined",
    // "Bridge has no an IP address", "No one sub-pinger started". `on_done` must be set.
    Error start(const std::shared_ptr<API>& api, const BorrowedStopFlag& stop);

    // One ICMP echo; the IcmpPinger's start code (0 = pending).
    int ping_using_icmp(const std::shared_ptr<API>& api, const QUORVEL_HOST_ADDRESS& target);
    // One TCP or UDP sub-probe on a new connection.
    Error ping_using_tcp(const std::shared_ptr<API>& api, const QUORVEL_HOST_ADDRESS& target,
                         const BorrowedStopFlag& stop);
    Error ping_using_udp(const std::shared_ptr<API>& api, const QUORVEL_HOST_ADDRESS& target,
                         const BorrowedStopFlag& stop);

    std::shared_ptr<BridgeServer> bridge;
    std::shared_ptr<const NetworkInterface> network_interface;
    // Requests per TCP or UDP connection, and that connection's time-out in `time_out_unit`s.
    std::uint8_t pings_per_connection = 1;
    std::uint8_t outstanding_operations = 0;
    bool has_good_ping = false;
    std::shared_ptr<BridgePinger> next_chained_pinger;
    std::shared_ptr<UserData> user_data;
    // Slot 0 sets has_good_ping; slot 1 is the caller's.
    std::array<PingMeasured, 2> on_ping_measured{};
    std::function<void(BridgePinger&)> on_done;

    // Seams: a second per ping in service; the system's ICMP unless set.
    std::chrono::steady_clock::duration time_out_unit = std::chrono::seconds(1);
    std::shared_ptr<platform::IcmpEcho> icmp_echo;

    // Brackets one completion handler: lowers the count of outstanding operations on entry and,
    // when none is left on exit, calls `on_done`.
    class Completion {
    public:
        explicit Completion(BridgePinger& pinger) noexcept;
        ~Completion();
        Completion(const Completion&) = delete;
        Completion& operator=(const Completion&) = delete;

    private:
        BridgePinger& pinger;
    };

    // Calls the result functions in slot order.
    void report(int protocol, std::uint8_t ip_version, Ping ping) noexcept;

private:
    // Opens a connection with its time-out armed and lets `connect` start it; a failure ends it.
    Error run_connection(const std::shared_ptr<API>& api, int protocol, const QUORVEL_HOST_ADDRESS& target,
                         const std::function<Error(BridgePingerConnection&)>& connect);
};

} // namespace libquorvel
