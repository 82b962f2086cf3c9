#pragma once

#include "client/apps/datacenter.h"
#include "client/proxy/ip_prefix_set.h"
#include "client/proxy/path_pattern.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace libquorvel {
class IpGroup;
}

namespace quorvel {

// The bridges of a proxify statement's clause ("via 2 tcp and 1 udp"). A count means something
// only when its protocol bit is set.
struct BridgeCounts {
    static constexpr std::uint8_t protocol_tcp = 1;
    static constexpr std::uint8_t protocol_udp = 2;
    static constexpr std::uint8_t protocol_icmp = 4;

    std::uint8_t protocols = 0;
    std::uint8_t tcp = 0;
    std::uint8_t udp = 0;
    std::uint8_t icmp = 0;
};

// Ports from `from` to `to`, both included, less the `except` ones.
struct PortRangeSpec {
    std::uint16_t from = 0;
    std::uint16_t to = 0;
    std::vector<std::uint16_t> except;
};

// The port ranges of one condition. The span they cover is kept beside them: the connection
// verdict walks every rule of every switched-on app, and most ports fall outside that span.
class PortRanges {
public:
    PortRanges() = default;
    // Implicit, so that a list of ranges can be assigned as it stands.
    PortRanges(std::vector<PortRangeSpec> ranges); // NOLINT(google-explicit-constructor)

    void push_back(PortRangeSpec range);
    [[nodiscard]] bool empty() const noexcept { return ranges_.empty(); }
    [[nodiscard]] const std::vector<PortRangeSpec>& ranges() const noexcept { return ranges_; }
    // The lowest and highest port of the ranges; {65535, 0} for an empty list.
    [[nodiscard]] std::pair<std::uint16_t, std::uint16_t> span() const noexcept { return {low_, high_}; }
    // False for an empty list; callers treat an empty list as no condition.
    [[nodiscard]] bool admits(std::uint16_t port) const noexcept {
        return port >= low_ && port <= high_ && admits_within_span(port);
    }

private:
    [[nodiscard]] bool admits_within_span(std::uint16_t port) const noexcept;

    std::uint16_t low_ = 0xFFFF;
    std::uint16_t high_ = 0;
    std::vector<PortRangeSpec> ranges_;
};

// The two texts of a redirect statement as written: lower case, spaces removed.
struct RedirectPair {
    std::string source;
    std::string destination;
};

// Bridge and route counts a rule sets for the connections it matches, and its semi-automatic
// final-server choice.
struct RuleSettings {
    static constexpr std::uint8_t tcp_bridges_set = 1;
    static constexpr std::uint8_t udp_bridges_set = 2;
    static constexpr std::uint8_t tcp_connection_routes_set = 4;
    static constexpr std::uint8_t udp_connection_routes_set = 8;

    std::uint8_t set = 0;
    std::uint8_t tcp_bridges = 0;
    std::uint8_t udp_bridges = 0;
    std::uint8_t tcp_routes_for_tcp_connection = 0;
    std::uint8_t udp_routes_for_tcp_connection = 0;
    std::uint8_t tcp_routes_for_udp_connection = 0;
    std::uint8_t udp_routes_for_udp_connection = 0;
    std::optional<std::uint8_t> icmp_bridges;
    std::optional<bool> semi_auto_fs;
};

// One top-level statement of a rule text. Empty lists, null pointers and clear "all" bits place
// no condition of that kind. Filled by one parse, then only read, shared between threads.
struct ProxyRule {
    enum class Type : std::uint8_t {
        default_rule = 0,
        define = 1,
        proxify = 2,
        drop = 3,
        pass = 4,
        redirect = 5,
        log_connection = 6,
        log_error = 7,
        force_region = 8,
        unknown = 9,
    };

    // `flags` bits.
    static constexpr std::uint8_t flag_ipv4 = 1;
    static constexpr std::uint8_t flag_ipv6 = 2;
    // "remote_dc" said "all": the app's own game datacenters as well as those listed.
    static constexpr std::uint8_t flag_all_datacenters = 4;
    // "ip_group" said "all": any group of the IP-group table.
    static constexpr std::uint8_t flag_all_ip_groups = 8;
    // A transport header word was given; `transport` holds it.
    static constexpr std::uint8_t flag_transport = 16;

    // `attributes` bits.
    static constexpr std::uint8_t attribute_off = 1;
    static constexpr std::uint8_t attribute_cdn = 2;
    static constexpr std::uint8_t attribute_dns = 4;
    static constexpr std::uint8_t attribute_launcher = 8;
    // With attribute_launcher only.
    static constexpr std::uint8_t attribute_launcher_enabled = 16;

    Type type = Type::unknown;
    std::uint8_t flags = flag_ipv4 | flag_ipv6;
    // IP protocol number: 6 TCP, 17 UDP.
    std::uint8_t transport = 0;
    std::uint8_t attributes = 0;
    BridgeCounts bridges;
    // Next to the type and flags: with them, what most rules are refused on.
    PortRanges remote_ports;
    std::unique_ptr<PortRanges> local_ports;
    // Executable patterns, lower case.
    std::vector<PathPattern> files;
    std::unique_ptr<std::vector<std::string>> domain_names;
    std::unique_ptr<IpPrefixSet> remote_ips;
    std::vector<std::shared_ptr<Datacenter>> datacenters;
    std::vector<std::shared_ptr<const libquorvel::IpGroup>> ip_groups;
    std::optional<std::chrono::duration<std::int64_t>> duration;
    std::unique_ptr<std::string> ds_name;
    std::unique_ptr<std::string> ds_alias;
    // Created by the first bridges, routes or "semi_auto_fs" key.
    std::unique_ptr<RuleSettings> settings;
    std::unique_ptr<RedirectPair> redirect;
    // Unknown statements and keys, for the rule check.
    std::unique_ptr<std::vector<std::string>> problems;

    // Appends a problem text, creating the list.
    void add_problem(std::string text);
};

using ProxyRules = std::vector<std::shared_ptr<ProxyRule>>;

// The name of a record type in log lines; "unknown" for a value without one.
[[nodiscard]] const char* proxy_rule_type_name(std::uint8_t type) noexcept;

} // namespace quorvel
