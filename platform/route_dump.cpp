#include "platform/route_table.h"
#include "platform/translatable.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <limits>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <optional>
#include <string>

namespace platform {
namespace {

template <typename T>
T read_as(std::span<const std::uint8_t> bytes) {
    T value;
    std::memcpy(&value, bytes.data(), sizeof value);
    return value;
}

std::optional<boost::asio::ip::address> gateway_of(std::uint8_t family, std::span<const std::uint8_t> data) {
    if (family == AF_INET && data.size() == 4) {
        boost::asio::ip::address_v4::bytes_type bytes;
        std::memcpy(bytes.data(), data.data(), bytes.size());
        return boost::asio::ip::address_v4(bytes);
    }
    if (family == AF_INET6 && data.size() == 16) {
        boost::asio::ip::address_v6::bytes_type bytes;
        std::memcpy(bytes.data(), data.data(), bytes.size());
        return boost::asio::ip::address_v6(bytes);
    }
    return std::nullopt;
}

// The attributes of a route message or of one of its next hops: each type and its data, in order;
// false when one does not fit.
template <typename Visit>
bool each_attribute(std::span<const std::uint8_t> attributes, Visit&& visit) {
    while (attributes.size() >= sizeof(rtattr)) {
        const auto attribute = read_as<rtattr>(attributes);
        if (attribute.rta_len < sizeof(rtattr) || attribute.rta_len > attributes.size()) {
            return false;
        }
        visit(attribute.rta_type, attributes.subspan(RTA_LENGTH(0), attribute.rta_len - RTA_LENGTH(0)));
        const std::size_t step = RTA_ALIGN(attribute.rta_len);
        attributes = attributes.subspan(std::min(step, attributes.size()));
    }
    return true;
}

// A route message's payload: the default routes of the main table of the kind asked for, nothing
// for any other route. IPv6 joins routes of one metric into one message of several next hops but
// keeps each a route of its own, changed and deleted alone: each is read as one. An IPv4 route of
// several next hops is one route, which a change of one hop would take whole: it is left out.
// False when an attribute does not fit.
bool read_route(std::span<const std::uint8_t> payload, DefaultRouteKind kind,
                std::vector<DefaultRoute>& routes) {
    if (payload.size() < sizeof(rtmsg)) {
        return false;
    }
    const auto header = read_as<rtmsg>(payload);
    std::uint32_t table = header.rtm_table;
    std::optional<std::uint32_t> interface_index;
    std::optional<boost::asio::ip::address> gateway;
    std::uint32_t metric = 0;
    std::span<const std::uint8_t> next_hops;
    // The attributes a rewrite keeps, copied only for the default routes the dump gives.
    std::array<std::pair<unsigned short, std::span<const std::uint8_t>>, 3> kept_spans{};
    std::size_t kept_count = 0;
    bool nexthop_object = false;
    bool expires = false;
    const bool read = each_attribute(
        payload.subspan(NLMSG_ALIGN(sizeof(rtmsg)) <= payload.size() ? NLMSG_ALIGN(sizeof(rtmsg))
                                                                     : payload.size()),
        [&](unsigned short type, std::span<const std::uint8_t> data) {
            if ((type == RTA_PREFSRC || type == RTA_METRICS || type == RTA_PREF) &&
                kept_count < kept_spans.size()) {
                kept_spans[kept_count++] = {type, data};
            }
            nexthop_object = nexthop_object || type == RTA_NH_ID;
            if (type == RTA_CACHEINFO && data.size() >= sizeof(rta_cacheinfo)) {
                expires = read_as<rta_cacheinfo>(data).rta_expires != 0;
            }
            if (type == RTA_TABLE && data.size() == sizeof(std::uint32_t)) {
                table = read_as<std::uint32_t>(data);
            } else if (type == RTA_OIF && data.size() == sizeof(std::uint32_t)) {
                interface_index = read_as<std::uint32_t>(data);
            } else if (type == RTA_PRIORITY && data.size() == sizeof(std::uint32_t)) {
                metric = read_as<std::uint32_t>(data);
            } else if (type == RTA_GATEWAY) {
                gateway = gateway_of(header.rtm_family, data);
            } else if (type == RTA_MULTIPATH) {
                next_hops = data;
            }
        });
    if (!read) {
        return false;
    }
    if (header.rtm_dst_len != 0 || header.rtm_type != RTN_UNICAST || table != RT_TABLE_MAIN) {
        return true;
    }
    // Each kept whole, header and padding, as a rewrite sends it back.
    std::vector<std::uint8_t> kept;
    for (const auto& [type, data] : std::span(kept_spans).first(kept_count)) {
        const rtattr head{static_cast<unsigned short>(RTA_LENGTH(data.size())), type};
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(&head);
        kept.insert(kept.end(), bytes, bytes + sizeof head);
        kept.insert(kept.end(), data.begin(), data.end());
        kept.resize(RTA_ALIGN(kept.size()));
    }
    // Next hops of one IPv6 route (routes of one metric through several gateways) share its
    // attributes: the kernel gives those of the first it added.
    const auto add = [&](std::optional<std::uint32_t> index,
                         const std::optional<boost::asio::ip::address>& via, std::uint32_t flags) {
        if (index && (via || kind == DefaultRouteKind::any)) {
            routes.push_back(
                DefaultRoute{*index, via.value_or(boost::asio::ip::address{}), metric, header.rtm_protocol});
            routes.back().scope = header.rtm_scope;
            routes.back().flags = flags;
            routes.back().kept_attributes = kept;
            routes.back().through_nexthop_object = nexthop_object;
            routes.back().expires = expires;
        }
    };
    if (next_hops.empty()) {
        add(interface_index, gateway, header.rtm_flags);
        return true;
    }
    if (header.rtm_family != AF_INET6) {
        return true;
    }
    while (next_hops.size() >= sizeof(rtnexthop)) {
        const auto hop = read_as<rtnexthop>(next_hops);
        if (hop.rtnh_len < sizeof(rtnexthop) || hop.rtnh_len > next_hops.size()) {
            return false;
        }
        std::optional<boost::asio::ip::address> via;
        if (!each_attribute(next_hops.subspan(RTNH_LENGTH(0), hop.rtnh_len - RTNH_LENGTH(0)),
                            [&](unsigned short type, std::span<const std::uint8_t> data) {
                                if (type == RTA_GATEWAY) {
                                    via = gateway_of(header.rtm_family, data);
                                }
                            })) {
            return false;
        }
        add(std::uint32_t(hop.rtnh_ifindex), via, hop.rtnh_flags);
        next_hops = next_hops.subspan(std::min<std::size_t>(RTNH_ALIGN(hop.rtnh_len), next_hops.size()));
    }
    return true;
}

// The error number in a negated kernel code; EPROTO for a value no kernel sends.
int error_number_of(int code) {
    return code < 0 && code != std::numeric_limits<int>::min() ? -code : EPROTO;
}

} // namespace

RouteDumpReader::Progress RouteDumpReader::fail(std::string why, int error) {
    reason = std::move(why);
    number = error;
    found.clear();
    state = Progress::failed;
    return state;
}

RouteDumpReader::Progress RouteDumpReader::feed(std::span<const std::uint8_t> datagram) {
    if (state != Progress::more) {
        return state == Progress::done
                   ? fail(QUORVEL_TRANSLATABLE("platform", "a datagram after the end of the dump"), EPROTO)
                   : state;
    }
    while (!datagram.empty()) {
        if (datagram.size() < sizeof(nlmsghdr)) {
            return fail(QUORVEL_TRANSLATABLE("platform", "a truncated netlink message"), EPROTO);
        }
        const auto header = read_as<nlmsghdr>(datagram);
        if (header.nlmsg_len < sizeof(nlmsghdr) || header.nlmsg_len > datagram.size()) {
            return fail(QUORVEL_TRANSLATABLE("platform", "a truncated netlink message"), EPROTO);
        }
        if (header.nlmsg_seq != sequence) {
            return fail(
                filled(QUORVEL_TRANSLATABLE("platform", "a netlink message of another request (sequence %1)"),
                       {std::to_string(header.nlmsg_seq)}),
                EPROTO);
        }
        if ((header.nlmsg_flags & NLM_F_DUMP_INTR) != 0) {
            return fail(QUORVEL_TRANSLATABLE("platform", "the route dump was interrupted by a change"),
                        EINTR);
        }
        const auto payload = datagram.subspan(NLMSG_HDRLEN, header.nlmsg_len - NLMSG_HDRLEN);
        switch (header.nlmsg_type) {
        case NLMSG_DONE:
            // Newer kernels put the dump's own error after the header.
            if (payload.size() >= sizeof(int)) {
                if (const int code = read_as<int>(payload); code < 0) {
                    const int error = error_number_of(code);
                    return fail(filled(QUORVEL_TRANSLATABLE("platform", "the route dump failed, error %1"),
                                       {std::to_string(error)}),
                                error);
                }
            }
            state = Progress::done;
            return datagram.size() == NLMSG_ALIGN(header.nlmsg_len) || datagram.size() == header.nlmsg_len
                       ? state
                       : fail(QUORVEL_TRANSLATABLE("platform", "data after the end of the dump"), EPROTO);
        case NLMSG_ERROR: {
            if (payload.size() < sizeof(int)) {
                return fail(QUORVEL_TRANSLATABLE("platform", "a truncated netlink error"), EPROTO);
            }
            if (const int code = read_as<int>(payload); code != 0) {
                const int error = error_number_of(code);
                return fail(filled(QUORVEL_TRANSLATABLE("platform", "the route dump was refused, error %1"),
                                   {std::to_string(error)}),
                            error);
            }
            break;
        }
        case RTM_NEWROUTE: {
            if (!read_route(payload, kind, found)) {
                return fail(QUORVEL_TRANSLATABLE("platform", "a truncated route message"), EPROTO);
            }
            break;
        }
        default:
            break;
        }
        datagram = datagram.subspan(std::min<std::size_t>(NLMSG_ALIGN(header.nlmsg_len), datagram.size()));
    }
    return state;
}

} // namespace platform
