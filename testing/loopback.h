#pragma once

#include <string>

namespace testing_support {

// Whether this machine's loopback interface has ::1 (some containers run without IPv6).
[[nodiscard]] bool loopback_has_ipv6();

// Why this process cannot send ICMP echoes (neither datagram nor raw ICMP sockets are allowed
// to it), or empty when it can.
[[nodiscard]] std::string icmp_unavailable_reason();

} // namespace testing_support
