#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Readers of what the traffic-control tool prints about one device.
namespace platform {

// A class or flow id of traffic control, major in the high 16 bits ("51:1a" is 0x0051001a).
using TcClassId = std::uint32_t;

// Parses "MAJOR:MINOR" (hexadecimal, either part up to four digits, the minor may be empty).
[[nodiscard]] bool parse_tc_class_id(std::string_view text, TcClassId& id) noexcept;
[[nodiscard]] std::string tc_class_id_text(TcClassId id);

// The bytes each class has sent, from "tc -s class show dev DEVICE": each "class KIND ID ..."
// line and the " Sent N bytes" line that follows it. A class without its counter line, a
// counter without a class, or numbers that do not read are errors (the text says where).
[[nodiscard]] std::variant<std::map<TcClassId, std::uint64_t>, std::string>
parse_tc_class_bytes(std::string_view text);

// One installed filter rule from "tc filter show dev DEVICE parent ID": its protocol ("ip",
// "ipv6", "all"), preference and the class it sends to (0 when it names none, as a rule that
// only acts). Lines that are not rules (the filter's own and its hash tables') are skipped, and
// so is what does not read.
struct TcFilterRule {
    std::string protocol;
    std::uint32_t preference = 0;
    TcClassId flowid = 0;

    bool operator==(const TcFilterRule&) const = default;
};

[[nodiscard]] std::vector<TcFilterRule> parse_tc_filters(std::string_view text);

// The word after `option` on the line of "tc qdisc show dev DEVICE" that begins with the words of
// `qdisc` ("qdisc htb 51: root", "qdisc ingress ffff:"); empty when no such line, or no such
// option on it.
[[nodiscard]] std::string tc_qdisc_option(std::string_view text, std::string_view qdisc,
                                          std::string_view option);

// The hardware address "ip link show dev DEVICE" gives the device ("link/ether ADDRESS"); empty
// when it gives none.
[[nodiscard]] std::string link_hardware_address(std::string_view text);

} // namespace platform
