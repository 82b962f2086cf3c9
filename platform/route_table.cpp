/*
 * Reports which network interfaces have addresses of one family and which default gateways lie
 * behind them, by joining two system sources on the interface index. The adapters come first, from
 * getifaddrs; a dump over a fresh netlink socket then yields the default routes, and each gateway
 * is appended to the adapter with the same index. The dump sends one request and passes the
 * kernel's datagrams to a reader until that reports done or failed. Errors travel as errno values,
 * and one from either source leaves the adapter list empty.
 */
#include "platform/route_table.h"

#include "platform/posix_io.h"

#include <algorithm>
#include <arpa/inet.h>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <ifaddrs.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <net/if.h>
#include <optional>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {
namespace {

// Bounded: a dump datagram the kernel sends fits (it sizes them to the page), a larger one
// fails the dump instead of growing the buffer.
constexpr std::size_t receive_buffer_size = 32 * 1024;

// Gives nothing for a null address or another family, which is how read_addresses skips entries of
// no use to it. The bytes are copied into a local structure instead of being read through a cast
// pointer, so alignment and aliasing do not matter.
std::optional<boost::asio::ip::address> interface_address_of(const sockaddr* address, AddressFamily family) {
    if (address == nullptr) {
        return std::nullopt;
    }
    if (family == AddressFamily::ipv4 && address->sa_family == AF_INET) {
        sockaddr_in in{};
        std::memcpy(&in, address, sizeof in);
        return boost::asio::ip::address_v4(ntohl(in.sin_addr.s_addr));
    }
    if (family == AddressFamily::ipv6 && address->sa_family == AF_INET6) {
        sockaddr_in6 in6{};
        std::memcpy(&in6, address, sizeof in6);
        boost::asio::ip::address_v6::bytes_type bytes;
        std::memcpy(bytes.data(), in6.sin6_addr.s6_addr, bytes.size());
        // Compared without zone: the caller's local address has its zone cleared.
        return boost::asio::ip::address_v6(bytes);
    }
    return std::nullopt;
}

// 0 or the error number.
int read_addresses(AddressFamily family, std::vector<RouteAdapter>& adapters) {
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) {
        return errno;
    }
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        const auto address = interface_address_of(entry->ifa_addr, family);
        if (!address) {
            continue;
        }
        const unsigned index = ::if_nametoindex(entry->ifa_name);
        if (index == 0) {
            continue; // gone meanwhile
        }
        // getifaddrs gives one entry per address: for an interface with two, the first entry
        // creates the adapter and the second finds it by index and adds to unicast.
        auto adapter = std::find_if(adapters.begin(), adapters.end(),
                                    [index](const RouteAdapter& known) { return known.index == index; });
        if (adapter == adapters.end()) {
            adapter = adapters.insert(adapters.end(), RouteAdapter{index, entry->ifa_name, {}, {}});
        }
        adapter->up = (entry->ifa_flags & IFF_UP) != 0 && (entry->ifa_flags & IFF_RUNNING) != 0;
        adapter->unicast.push_back(*address);
    }
    ::freeifaddrs(list);
    return 0;
}

std::uint32_t next_sequence() {
    // Seeded from the clock once, then counted up atomically, so dumps running at the same time in
    // different threads get different numbers.
    static std::atomic<std::uint32_t> counter{static_cast<std::uint32_t>(::time(nullptr))};
    return counter.fetch_add(1);
}

} // namespace

// `routes` is assigned only when the reader reports done; on an error it keeps what the caller had
// in it.
int dump_default_routes(AddressFamily family, std::vector<DefaultRoute>& routes, DefaultRouteKind kind) {
    const Descriptor socket(::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_ROUTE));
    if (socket.get() < 0) {
        return errno;
    }
    // A kernel that does not answer must not hang the caller's thread.
    const timeval limit{2, 0};
    ::setsockopt(socket.get(), SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);

    struct {
        nlmsghdr header;
        rtmsg route;
    } request{};
    const std::uint32_t sequence = next_sequence();
    request.header.nlmsg_len = NLMSG_LENGTH(sizeof(rtmsg));
    request.header.nlmsg_type = RTM_GETROUTE;
    request.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
    request.header.nlmsg_seq = sequence;
    request.route.rtm_family = family == AddressFamily::ipv6 ? AF_INET6 : AF_INET;
    sockaddr_nl kernel{};
    kernel.nl_family = AF_NETLINK;
    if (::sendto(socket.get(), &request, request.header.nlmsg_len, 0,
                 reinterpret_cast<const sockaddr*>(&kernel), sizeof kernel) < 0) {
        return errno;
    }

    RouteDumpReader reader(sequence, kind);
    std::vector<std::uint8_t> buffer(receive_buffer_size);
    for (;;) {
        sockaddr_nl from{};
        socklen_t from_length = sizeof from;
        // MSG_TRUNC makes recvfrom return the datagram's real length even when it did not fit: one
        // of 40000 bytes returns 40000, above the buffer's 32768, and ends the dump instead of
        // being parsed cut short.
        const auto received = ::recvfrom(socket.get(), buffer.data(), buffer.size(), MSG_TRUNC,
                                         reinterpret_cast<sockaddr*>(&from), &from_length);
        if (received < 0) {
            if (errno == EINTR) {
                continue;
            }
            // Also reached when the receive limit runs out (EAGAIN); the limit applies to each
            // wait, not to the whole dump.
            return errno;
        }
        if (static_cast<std::size_t>(received) > buffer.size()) {
            return EMSGSIZE;
        }
        if (from.nl_pid != 0) {
            continue; // not from the kernel
        }
        switch (reader.feed(std::span(buffer.data(), static_cast<std::size_t>(received)))) {
        case RouteDumpReader::Progress::more:
            break;
        case RouteDumpReader::Progress::done:
            routes = reader.routes();
            return 0;
        case RouteDumpReader::Progress::failed:
            return reader.error_number();
        }
    }
}

namespace {

class SystemRouteTable final : public RouteTable {
public:
    RouteAdapters adapters(AddressFamily family) override {
        RouteAdapters result;
        if ((result.error = read_addresses(family, result.adapters)) != 0) {
            result.adapters.clear();
            return result;
        }
        std::vector<DefaultRoute> routes;
        if ((result.error = dump_default_routes(family, routes)) != 0) {
            result.adapters.clear();
            return result;
        }
        // A route whose interface is not in the list, for instance one without an address of this
        // family, is dropped here. Gateways keep the dump's order; the metric is not looked at.
        for (const DefaultRoute& route : routes) {
            for (RouteAdapter& adapter : result.adapters) {
                if (adapter.index == route.interface_index) {
                    adapter.gateways.push_back(route.gateway);
                }
            }
        }
        return result;
    }
};

} // namespace

std::shared_ptr<RouteTable> make_system_route_table() {
    return std::make_shared<SystemRouteTable>();
}

} // namespace platform
