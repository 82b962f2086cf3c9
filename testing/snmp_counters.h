#pragma once

#include <cstdint>
#include <string_view>

namespace testing_support {

// The counter `name` of `protocol` ("Tcp", "Udp") among the IPv4 protocol counters of this
// process's network namespace (/proc/self/net/snmp); 0 when the kernel keeps no such counter.
[[nodiscard]] std::uint64_t snmp_counter(std::string_view protocol, std::string_view name);

} // namespace testing_support
