#pragma once

#include <boost/asio/ip/address.hpp>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {

enum class AddressFamily { ipv4, ipv6 };

// A network interface as the gateway search sees it: its unicast addresses and default gateways
// of one family, both in the system's order.
struct RouteAdapter {
    unsigned index = 0;
    std::string name;
    std::vector<boost::asio::ip::address> unicast;
    std::vector<boost::asio::ip::address> gateways;
    // Switched on and operational (it has a carrier).
    bool up = false;
    bool operator==(const RouteAdapter&) const = default;
};

struct RouteAdapters {
    std::vector<RouteAdapter> adapters;
    // 0, or the error number of the call that failed (nothing else is then set).
    int error = 0;
};

// The interfaces with their addresses and default gateways.
class RouteTable {
public:
    virtual ~RouteTable() = default;
    // Interfaces without an address of `family` are left out.
    [[nodiscard]] virtual RouteAdapters adapters(AddressFamily family) = 0;
};

// Addresses from getifaddrs, gateways from the main table's default routes in an rtnetlink dump.
[[nodiscard]] std::shared_ptr<RouteTable> make_system_route_table();

// A default route of the main routing table through a gateway.
struct DefaultRoute {
    unsigned interface_index = 0;
    boost::asio::ip::address gateway;
    // The route's priority (lower wins); 0 when the kernel sent none.
    std::uint32_t metric = 0;
    // Who added it (kernel, boot, DHCP client...); kept when the route is rewritten.
    std::uint8_t protocol = 0;
    // What else a rewrite keeps: the header's scope and flags (onlink), and the attributes as the
    // kernel sent them, each whole (preferred source, metrics such as the MTU, the IPv6 router
    // preference); for a next hop of several, the whole route's.
    std::uint8_t scope = 0;
    std::uint32_t flags = 0;
    std::vector<std::uint8_t> kept_attributes;
    // It goes through a nexthop object ("nhid"), which a rewrite could not keep.
    bool through_nexthop_object = false;
    // It has a lifetime (the kernel's from a router advertisement, or an administrator's), which
    // a rewrite could not keep.
    bool expires = false;
    bool operator==(const DefaultRoute&) const = default;
};

// Which default routes a dump keeps: those through a gateway (what a gateway search needs), or
// also those straight onto a link (a VPN's or a point-to-point link's), whose gateway is then
// unspecified.
enum class DefaultRouteKind { through_gateway, any };

// The default routes of the main table, by an rtnetlink dump; 0 or the error number.
int dump_default_routes(AddressFamily family, std::vector<DefaultRoute>& routes,
                        DefaultRouteKind kind = DefaultRouteKind::through_gateway);

// Reads the answer to one route dump request, datagram by datagram. Every length is checked
// against what was received; messages of another request (sequence number) fail the dump.
class RouteDumpReader {
public:
    enum class Progress { more, done, failed };

    explicit RouteDumpReader(std::uint32_t sequence,
                             DefaultRouteKind kind = DefaultRouteKind::through_gateway)
        : sequence(sequence)
        , kind(kind) {}

    // One received datagram; after done or failed, further datagrams are refused.
    Progress feed(std::span<const std::uint8_t> datagram);

    [[nodiscard]] const std::vector<DefaultRoute>& routes() const noexcept { return found; }
    // Why the dump failed.
    [[nodiscard]] const std::string& error() const noexcept { return reason; }
    // The error number the kernel answered with; EPROTO for a malformed or foreign answer.
    [[nodiscard]] int error_number() const noexcept { return number; }

private:
    Progress fail(std::string why, int error);

    std::uint32_t sequence;
    DefaultRouteKind kind;
    Progress state = Progress::more;
    std::vector<DefaultRoute> found;
    std::string reason;
    int number = 0;
};

} // namespace platform
