/*
 * Reads and changes the metrics of default routes over Linux rtnetlink. Both operations start from
 * dump_default_routes; a change then goes through set_default_route_metric, which builds one
 * RouteRequest to add the route with its new metric and another to remove the old one, each sent
 * and acknowledged by change_route. Kernel failures travel up as positive error numbers and become
 * translatable text through `described`. Each change opens its own socket, so the sequence counter
 * is the only state shared between calls.
 */
#include "platform/interface_metrics.h"

#include "platform/posix_io.h"
#include "platform/system_error_words.h"
#include "platform/translatable.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <sys/socket.h>
#include <vector>

namespace platform {
namespace {

// Atomic, so that changes made from several threads get different numbers; change_route uses them
// to recognise its answer.
std::uint32_t next_change_sequence() {
    static std::atomic<std::uint32_t> counter{1};
    return counter.fetch_add(1);
}

// One rtnetlink message built in place. The zeroed buffer leaves the destination length at 0,
// which is what makes it a default route. nlmsg_len grows with each attribute: an IPv4 removal
// starts at 16 + 12 = 28 bytes and ends at 52 after gateway, interface and metric, 8 bytes each.
class RouteRequest {
public:
    RouteRequest(std::uint16_t type, std::uint16_t flags, const DefaultRoute& route, std::uint32_t metric) {
        const bool v6 = route.gateway.is_v6();
        auto* header = reinterpret_cast<nlmsghdr*>(buffer.data());
        header->nlmsg_len = NLMSG_LENGTH(sizeof(rtmsg));
        header->nlmsg_type = type;
        // NLM_F_ACK makes the kernel answer a success too; without it change_route would wait for
        // a message that does not come.
        header->nlmsg_flags = static_cast<std::uint16_t>(NLM_F_REQUEST | NLM_F_ACK | flags);
        auto* message = reinterpret_cast<rtmsg*>(NLMSG_DATA(header));
        message->rtm_family = v6 ? AF_INET6 : AF_INET;
        message->rtm_table = RT_TABLE_MAIN;
        message->rtm_protocol = route.protocol;
        message->rtm_scope = RT_SCOPE_UNIVERSE;
        message->rtm_type = RTN_UNICAST;
        // Only the new route needs these; a removal names the route by gateway, interface and
        // metric, with the table and protocol set above.
        if (type == RTM_NEWROUTE) {
            // The route as it was but for its metric.
            message->rtm_scope = route.scope;
            message->rtm_flags = route.flags & RTNH_F_ONLINK;
            append(route.kept_attributes);
        }
        if (v6) {
            const auto bytes = route.gateway.to_v6().to_bytes();
            add(RTA_GATEWAY, bytes.data(), bytes.size());
        } else {
            const auto bytes = route.gateway.to_v4().to_bytes();
            add(RTA_GATEWAY, bytes.data(), bytes.size());
        }
        const std::uint32_t oif = route.interface_index;
        add(RTA_OIF, &oif, sizeof oif);
        add(RTA_PRIORITY, &metric, sizeof metric);
    }

    [[nodiscard]] nlmsghdr* header() noexcept { return reinterpret_cast<nlmsghdr*>(buffer.data()); }
    // Whether everything fitted.
    [[nodiscard]] bool whole() const noexcept { return fitted; }

private:
    void add(std::uint16_t type, const void* data, std::size_t size) {
        nlmsghdr* message = header();
        // An attribute that does not fit is left out and the request marked, so whole() must be
        // asked before sending.
        if (NLMSG_ALIGN(message->nlmsg_len) + RTA_SPACE(size) > buffer.size()) {
            fitted = false;
            return;
        }
        auto* attribute = reinterpret_cast<rtattr*>(buffer.data() + NLMSG_ALIGN(message->nlmsg_len));
        attribute->rta_type = type;
        attribute->rta_len = static_cast<std::uint16_t>(RTA_LENGTH(size));
        std::memcpy(RTA_DATA(attribute), data, size);
        message->nlmsg_len = NLMSG_ALIGN(message->nlmsg_len) + RTA_ALIGN(attribute->rta_len);
    }
    // Attributes already encoded, each aligned.
    void append(const std::vector<std::uint8_t>& attributes) {
        if (attributes.empty()) {
            return; // nothing to copy, from no buffer at all
        }
        nlmsghdr* message = header();
        if (NLMSG_ALIGN(message->nlmsg_len) + attributes.size() > buffer.size()) {
            fitted = false;
            return;
        }
        // The copied bytes carry their own attribute headers, so they go in as they are, and the
        // next add() continues after them.
        std::memcpy(buffer.data() + NLMSG_ALIGN(message->nlmsg_len), attributes.data(), attributes.size());
        message->nlmsg_len = NLMSG_ALIGN(message->nlmsg_len) + std::uint32_t(attributes.size());
    }

    alignas(nlmsghdr) std::array<std::uint8_t, 1024> buffer{};
    bool fitted = true;
};

// Sends one change and waits for the kernel's acknowledgement: 0 or the error number.
int change_route(RouteRequest& request) {
    // A message short of an attribute could describe a different route, so it is not sent at all.
    if (!request.whole()) {
        return EMSGSIZE;
    }
    const Descriptor socket(::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_ROUTE));
    if (socket.get() < 0) {
        return errno;
    }
    // Bounds each recv to two seconds; when it runs out, recv fails and its errno is returned as
    // the result.
    const timeval limit{2, 0};
    ::setsockopt(socket.get(), SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    nlmsghdr* header = request.header();
    header->nlmsg_seq = next_change_sequence();
    sockaddr_nl kernel{};
    kernel.nl_family = AF_NETLINK;
    if (::sendto(socket.get(), header, header->nlmsg_len, 0, reinterpret_cast<const sockaddr*>(&kernel),
                 sizeof kernel) < 0) {
        return errno;
    }
    alignas(nlmsghdr) std::array<std::uint8_t, 1024> answer{};
    for (;;) {
        const auto received = ::recv(socket.get(), answer.data(), answer.size(), 0);
        if (received < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (static_cast<std::size_t>(received) < NLMSG_LENGTH(sizeof(nlmsgerr))) {
            return EPROTO;
        }
        const auto* reply = reinterpret_cast<const nlmsghdr*>(answer.data());
        // Only the error message with this request's number is the acknowledgement; anything else
        // is skipped and the wait goes on.
        if (reply->nlmsg_seq != header->nlmsg_seq || reply->nlmsg_type != NLMSG_ERROR) {
            continue;
        }
        nlmsgerr error{};
        std::memcpy(&error, NLMSG_DATA(reply), sizeof error);
        // The kernel reports a negated error number, or 0 for success: -EEXIST is returned as
        // EEXIST.
        return error.error < 0 ? -error.error : 0;
    }
}

// `what` puts the system's reason as %1 and its number as %2.
std::string described(const char* what, int error) {
    return filled(what, {platform::system_error_words(error), std::to_string(error)});
}

class SystemInterfaceMetrics final : public InterfaceMetrics {
public:
    // IPv4 only. An interface without a default route is missing from the map, so an empty map
    // means there are none, while nullopt means the dump failed.
    std::optional<std::unordered_map<unsigned, std::uint32_t>> read(std::string& error) override {
        std::vector<DefaultRoute> routes;
        if (const int failed = dump_default_routes(AddressFamily::ipv4, routes); failed != 0) {
            error = described(QUORVEL_TRANSLATABLE("platform", "reading the default routes failed: %1 (%2)"),
                              failed);
            return std::nullopt;
        }
        std::unordered_map<unsigned, std::uint32_t> metrics;
        for (const DefaultRoute& route : routes) {
            const auto [known, added] = metrics.try_emplace(route.interface_index, route.metric);
            // The lowest metric counts, as the kernel prefers it: routes with 600 and 100 on one
            // interface give 100.
            if (!added && route.metric < known->second) {
                known->second = route.metric;
            }
        }
        return metrics;
    }

    bool set(AddressFamily family, unsigned interface_index, std::uint32_t metric,
             std::string& error) override {
        std::vector<DefaultRoute> routes;
        if (const int failed = dump_default_routes(family, routes); failed != 0) {
            error = described(QUORVEL_TRANSLATABLE("platform", "reading the default routes failed: %1 (%2)"),
                              failed);
            return false;
        }
        // The list was taken before any change, so routes added in this loop are not visited
        // again. The first failure ends it, and routes changed before that keep the new metric.
        // Without a matching route nothing is done and the result is true.
        for (const DefaultRoute& route : routes) {
            // Routes already at `metric` must be skipped: adding would find the route there, and
            // the removal would then take away that same route.
            if (route.interface_index == interface_index && route.metric != metric &&
                set_default_route_metric(route, metric, error) != 0) {
                return false;
            }
        }
        return true;
    }
};

} // namespace

// Empty means the metric may be changed. set_default_route_metric asks before sending anything, so
// a refused route stays untouched.
std::string metric_change_refusal(const DefaultRoute& route) {
    if (route.through_nexthop_object) {
        return filled(QUORVEL_TRANSLATABLE("platform", "the default route through %1 uses a nexthop object, "
                                                       "which a new metric would lose: it is left as it is"),
                      {route.gateway.to_string()});
    }
    if (route.expires) {
        // Written again it would outlive its lifetime, and the kernel, no longer finding the route
        // it learned, would neither renew nor end it: a stale default route after the program.
        return filled(QUORVEL_TRANSLATABLE(
                          "platform", "the default route through %1 expires (learned from a router's "
                                      "advertisements), which a new metric would lose: it is left as it is"),
                      {route.gateway.to_string()});
    }
    return {};
}

// `metric` must differ from route.metric. Adding comes before removing, so there is a default
// route throughout: going from 600 to 50, both exist for a moment. If adding fails, the old route
// is still in place; if removing fails, both may remain and the error number is returned.
int set_default_route_metric(const DefaultRoute& route, std::uint32_t metric, std::string& error) {
    if (auto refusal = metric_change_refusal(route); !refusal.empty()) {
        error = std::move(refusal);
        return EOPNOTSUPP;
    }
    // Added beside whatever holds that metric already: a replace would take the place of another
    // default route of the same metric, whichever its interface, and nothing would bring it back.
    // The same route there already (a change that ended before its removal) is what was wanted.
    RouteRequest add(RTM_NEWROUTE, NLM_F_CREATE, route, metric);
    if (const int failed = change_route(add); failed != 0 && failed != EEXIST) {
        error = described(QUORVEL_TRANSLATABLE("platform", "adding the route failed: %1 (%2)"), failed);
        return failed;
    }
    // Gateway and interface are the same for both routes, so the old metric is what singles out
    // the one to remove.
    RouteRequest remove(RTM_DELROUTE, 0, route, route.metric);
    // Gone meanwhile is what was wanted.
    if (const int failed = change_route(remove); failed != 0 && failed != ESRCH) {
        error = described(QUORVEL_TRANSLATABLE("platform", "removing the old route failed: %1 (%2)"), failed);
        return failed;
    }
    return 0;
}

std::shared_ptr<InterfaceMetrics> make_system_interface_metrics() {
    return std::make_shared<SystemInterfaceMetrics>();
}

} // namespace platform
