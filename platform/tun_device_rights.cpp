/*
 * Explains in words why this process could not use a TUN device by name, or returns an empty text
 * when it finds no obstacle. A process with CAP_NET_ADMIN passes at once; otherwise the device is
 * looked up, read over rtnetlink and checked for kind, rights, MTU and state in that order. The
 * first check that fails decides the text, which names the commands an administrator would run
 * where there are any. Nothing is changed on the system.
 */
#include "platform/tun_device_rights.h"

#include "platform/acting_user.h"
#include "platform/privileges.h"
#include "platform/translatable.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <linux/capability.h>
#include <linux/if_link.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <net/if.h>
#include <optional>
#include <pwd.h>
#include <span>
#include <string_view>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace platform {
// Named: the unity build joins this file with others that have helpers of the same names.
namespace tun_rights_detail {

constexpr std::uint32_t wanted_mtu = 1500;

// What the kernel's answer leaves out keeps these defaults, so a missing kind or MTU fails the
// caller's checks instead of passing them.
struct TunLink {
    bool tun = false;
    bool up = false;
    std::uint32_t mtu = 0;
    std::optional<std::uint32_t> owner;
    std::optional<std::uint32_t> group;
};

// Calls `each` with every attribute's type and payload in `data`.
template <typename Each>
void for_each_attribute(std::span<const std::uint8_t> data, Each each) {
    // An attribute is a 4-byte header and its payload, padded to a multiple of 4. With rta_len 7
    // the payload is 3 bytes and the next attribute starts at 8.
    while (data.size() >= sizeof(rtattr)) {
        rtattr attribute{};
        std::memcpy(&attribute, data.data(), sizeof attribute);
        // A length below the header's would make the payload size wrap around, and one beyond the
        // data would read past its end; either stops the walk.
        if (attribute.rta_len < sizeof(rtattr) || attribute.rta_len > data.size()) {
            return;
        }
        // The mask removes the flag bits (nested, byte order) that may be set in the type.
        each(attribute.rta_type & NLA_TYPE_MASK,
             data.subspan(RTA_LENGTH(0), attribute.rta_len - RTA_LENGTH(0)));
        // The last attribute may come without its padding, so the step is limited to what is left.
        data = data.subspan(std::min<std::size_t>(RTA_ALIGN(attribute.rta_len), data.size()));
    }
}

// Copied rather than cast, as the payload need not be aligned for a 32-bit read. A payload that is
// too short gives 0.
std::uint32_t u32_of(std::span<const std::uint8_t> payload) {
    std::uint32_t value = 0;
    if (payload.size() >= sizeof value) {
        std::memcpy(&value, payload.data(), sizeof value);
    }
    return value;
}

// The link as rtnetlink tells it, in this network namespace; the kernel names a TUN device's
// owner and group only when set.
std::optional<TunLink> read_link(unsigned index) {
    const int fd = ::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_ROUTE);
    if (fd < 0) {
        return std::nullopt;
    }
    // Header and body are 16 bytes each and leave no gap, so the struct can be sent as it is.
    struct {
        nlmsghdr header;
        ifinfomsg body;
    } request{};
    request.header.nlmsg_len = sizeof request;
    request.header.nlmsg_type = RTM_GETLINK;
    // Without the dump flag the kernel answers for the one index asked, in a single message.
    request.header.nlmsg_flags = NLM_F_REQUEST;
    request.body.ifi_index = static_cast<int>(index);
    std::vector<std::uint8_t> answer(32 * 1024);
    ssize_t length = -1;
    if (::send(fd, &request, sizeof request, 0) == static_cast<ssize_t>(sizeof request)) {
        length = ::recv(fd, answer.data(), answer.size(), 0);
    }
    ::close(fd);
    nlmsghdr header{};
    // A failed send or recv leaves -1 and ends here too. The minimum is cast to the signed type
    // because -1 compared as unsigned would pass for a huge length.
    if (length < static_cast<ssize_t>(NLMSG_LENGTH(sizeof(ifinfomsg)))) {
        return std::nullopt;
    }
    std::memcpy(&header, answer.data(), sizeof header);
    // The kernel reports an unknown index with an error message of another type. The length the
    // header claims must also fit what was received and hold the body, since the attribute span
    // below is computed from it.
    if (header.nlmsg_type != RTM_NEWLINK || header.nlmsg_len > std::size_t(length) ||
        header.nlmsg_len < NLMSG_LENGTH(sizeof(ifinfomsg))) {
        return std::nullopt;
    }
    ifinfomsg link{};
    std::memcpy(&link, answer.data() + NLMSG_HDRLEN, sizeof link);
    TunLink found;
    found.up = (link.ifi_flags & IFF_UP) != 0;
    const std::span<const std::uint8_t> attributes(
        answer.data() + NLMSG_LENGTH(NLMSG_ALIGN(sizeof(ifinfomsg))),
        header.nlmsg_len - NLMSG_LENGTH(NLMSG_ALIGN(sizeof(ifinfomsg))));
    for_each_attribute(attributes, [&](unsigned type, std::span<const std::uint8_t> payload) {
        if (type == IFLA_MTU) {
            found.mtu = u32_of(payload);
        } else if (type == IFLA_LINKINFO) {
            // The kind and its own data are nested one level deeper. The numbers inside
            // IFLA_INFO_DATA have a meaning only for that kind, so owner and group count only when
            // `tun` is true, which the caller checks first.
            for_each_attribute(payload, [&](unsigned info, std::span<const std::uint8_t> value) {
                if (info == IFLA_INFO_KIND) {
                    // The kind may or may not carry its ending zero; strnlen stops at either the
                    // zero or the end of the payload.
                    found.tun = std::string_view(reinterpret_cast<const char*>(value.data()),
                                                 strnlen(reinterpret_cast<const char*>(value.data()),
                                                         value.size())) == "tun";
                } else if (info == IFLA_INFO_DATA) {
                    for_each_attribute(value, [&](unsigned field, std::span<const std::uint8_t> data) {
                        if (field == IFLA_TUN_OWNER) {
                            found.owner = u32_of(data);
                        } else if (field == IFLA_TUN_GROUP) {
                            found.group = u32_of(data);
                        }
                    });
                }
            });
        }
    });
    return found;
}

// Looks at the effective group first, as the supplementary list need not contain it.
bool in_group(std::uint32_t group) {
    if (group == ::getegid()) {
        return true;
    }
    // The first call only asks for the number of groups. A negative result from either call is
    // taken as none, so the search range stays valid.
    const int count = ::getgroups(0, nullptr);
    std::vector<gid_t> groups(static_cast<std::size_t>(std::max(count, 0)));
    const int listed = ::getgroups(count, groups.data());
    return std::find(groups.begin(), groups.begin() + std::max(listed, 0), group) !=
           groups.begin() + std::max(listed, 0);
}

} // namespace tun_rights_detail

std::string tun_device_refusal(const std::string& name, bool missing_is_usable) {
    using namespace tun_rights_detail;
    if (holds_capability(CAP_NET_ADMIN)) {
        return {};
    }
    // Built ahead because two of the refusals below put it in as their %2. filled() does not look
    // for placeholders in the values it inserts, so this finished text goes in unchanged.
    const std::string make =
        filled(QUORVEL_TRANSLATABLE("platform", "an administrator makes it for you with "
                                                "\"sudo ip tuntap add mode tun user %1 name "
                                                "%2\" and \"sudo ip link set %2 up\""),
               {user_name(::geteuid()), name});
    const unsigned index = ::if_nametoindex(name.c_str());
    // 0 is no valid index: no device of that name exists in this network namespace. The caller
    // decides by `missing_is_usable` whether that counts as a refusal.
    if (index == 0) {
        return missing_is_usable
                   ? std::string()
                   : filled(QUORVEL_TRANSLATABLE(
                                "platform",
                                "there is no TUN device %1 and only an administrator can make one: %2"),
                            {name, make});
    }
    const auto link = read_link(index);
    if (!link) {
        return filled(QUORVEL_TRANSLATABLE("platform", "cannot read the network device %1"), {name});
    }
    if (!link->tun) {
        return filled(QUORVEL_TRANSLATABLE("platform", "%1 is not a TUN device"), {name});
    }
    // As the kernel decides who may attach without CAP_NET_ADMIN.
    const bool ours = (link->owner && *link->owner == ::geteuid()) || (link->group && in_group(*link->group));
    if (!ours) {
        return filled(QUORVEL_TRANSLATABLE("platform",
                                           "the TUN device %1 is not this user's: %2 (after \"sudo ip "
                                           "tuntap del mode tun name %1\")"),
                      {name, make});
    }
    // An exact match is asked for: a device with 1400 is refused, with both numbers in the text.
    if (link->mtu != wanted_mtu) {
        return filled(QUORVEL_TRANSLATABLE("platform",
                                           "the TUN device %1 has an MTU of %2, not %3: an administrator "
                                           "runs \"sudo ip link set %1 mtu %3\""),
                      {name, std::to_string(link->mtu), std::to_string(wanted_mtu)});
    }
    // This is the administrative state (IFF_UP), the one the named command sets.
    if (!link->up) {
        return filled(
            QUORVEL_TRANSLATABLE(
                "platform", "the TUN device %1 is down: an administrator runs \"sudo ip link set %1 up\""),
            {name});
    }
    return {};
}

} // namespace platform
