#pragma once

#include "testing/capture_network.h"
#include "testing/delay_line.h"
#include "testing/impairment.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

// Slow and fast paths beside a capture network, built in its peer namespace (the "edge"): a "far"
// namespace holds an echo (TCP and UDP) at 45.10.21.30 port 7000, a "relay" namespace two relay
// stand-ins, bridge 1 on 10.88.0.1 and bridge 2 on 10.88.0.2, each reaching the far echo from its
// own address. The edge routes what comes from the client through a delay line of its own: to the
// far prefix through the direct line, to each bridge through that bridge's line; the relays reach
// the far echo directly. Lines carry everything unimpaired until configured.
namespace testing_support {

inline constexpr const char* far_echo_ipv4 = "45.10.21.30";
inline constexpr const char* far_prefix = "45.10.21.0/24";
inline constexpr std::uint16_t far_echo_port = 7000;
inline constexpr std::array<const char*, 2> delay_bridge_ipv4{"10.88.0.1", "10.88.0.2"};

// The lines of the promise runs: the direct one 40 ms each way with 1 % loss each way, bridge 1's
// slow and bridge 2's fast, until a run swaps them.
inline constexpr std::chrono::milliseconds promise_direct_delay{40};
inline constexpr double promise_direct_drop = 0.01;
inline constexpr std::chrono::milliseconds promise_slow_bridge_delay{60};
inline constexpr std::chrono::milliseconds promise_fast_bridge_delay{20};

// A line's seeded settings: a fixed delay each way, and a share of packets dropped.
[[nodiscard]] ImpairmentSettings line_settings(std::chrono::milliseconds delay, double drop = 0);

class DelayNetwork {
public:
    enum class Line : std::uint8_t { direct, first_bridge, second_bridge };

    // Answers the network, or what went wrong: its namespaces, lines and relays go with a failed
    // build, its routes and links in the edge with the edge. `wire_device` is the edge's end of
    // the capture pair.
    [[nodiscard]] static std::variant<std::unique_ptr<DelayNetwork>, std::string>
    build(CaptureNetwork& edge, const std::string& wire_device, const std::string& relay_program);
    ~DelayNetwork();
    DelayNetwork(const DelayNetwork&) = delete;
    DelayNetwork& operator=(const DelayNetwork&) = delete;

    // The same settings each way (the way back with the next seed), for packets from now on.
    void configure(Line line, const ImpairmentSettings& each_way);
    // Both ways together.
    [[nodiscard]] DelayLine::Counters counters(Line line) const;
    // The promise runs' lines, bridge 1 the slow one.
    void configure_promise_lines();

    // The far echo's TCP connections the kernel still keeps open in any state: while one is, a
    // retransmitted segment of it may still cross a line.
    [[nodiscard]] std::size_t far_tcp_connections() const;
    [[nodiscard]] std::vector<PeerContact> far_contacts() const;
    void clear_far_contacts();

    struct Parts;

private:
    DelayNetwork();
    std::unique_ptr<Parts> parts;
};

} // namespace testing_support
