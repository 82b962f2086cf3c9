#pragma once

#include "testing/child_process.h"

#include <array>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace testing_support {

// A relay stand-in that serves the requested destinations of some prefixes from addresses of its
// own on one device of the calling thread's namespace.
struct RequestedRelay {
    std::string program;
    std::string device;
    // ADDRESS/LENGTH each, added to the device; an IPv6 one deprecated at once, so that the
    // kernel never picks it as the source of anyone else's connections.
    std::vector<std::string> addresses;
    std::vector<std::string> prefixes;
    // More of the program's options, after the ones made from the fields above.
    std::vector<std::string> options;
};

// Adds the addresses, then starts the program quiet: the process, or what went wrong.
[[nodiscard]] std::variant<std::unique_ptr<ChildProcess>, std::string>
start_requested_relay(const RequestedRelay& relay);

// The relay of the capture end-to-end runs: on the stack-side device, from the capture prefixes'
// relay addresses (IPv6 too when asked), serving the echo destinations.
[[nodiscard]] RequestedRelay capture_relay(std::string program, std::string stack_device, bool ipv6);

class CaptureNetwork;
// Where bridges 1 and 2 of the relay stand-in stand when it is beyond the line, as a relay of the
// service is (the web-API stand-in is told them with --bridge-address).
inline constexpr std::array<const char*, 2> beyond_line_bridge_ipv4{"45.10.21.1", "45.10.21.2"};
// The relay on them, in the capture network's peer namespace on `wire_device` beside the echo
// destinations: the program's tunnel to it crosses the capture, as it does in use, and its own
// traffic to the destinations does not.
[[nodiscard]] std::variant<std::unique_ptr<ChildProcess>, std::string>
start_capture_relay_beyond_line(CaptureNetwork& network, std::string program, const std::string& wire_device);

} // namespace testing_support
