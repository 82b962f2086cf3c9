#include "platform/network_interface_list.h"

#include "platform/system_error_words.h"
#include "platform/translatable.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <linux/if_addr.h>
#include <linux/if_link.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <map>
#include <net/if.h>
#include <span>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {
// Named: the unity build joins this file with others that have helpers of the same names.
namespace interface_list_detail {

namespace ip = boost::asio::ip;

// A dump datagram the kernel sends fits (it sizes them to the page).
constexpr std::size_t receive_buffer_size = 32 * 1024;
// A dump the kernel marks as interrupted by a change is asked again, a few times.
constexpr int dump_attempts = 4;
// An address's valid lifetime when it never ends.
constexpr std::uint32_t infinite_lifetime = 0xFFFFFFFFU;

using Attributes = std::map<unsigned short, std::span<const std::uint8_t>>;

Attributes attributes_of(std::span<const std::uint8_t> data) {
    Attributes found;
    while (data.size() >= sizeof(rtattr)) {
        rtattr attribute{};
        std::memcpy(&attribute, data.data(), sizeof attribute);
        if (attribute.rta_len < sizeof(rtattr) || attribute.rta_len > data.size()) {
            break;
        }
        found.emplace(attribute.rta_type, data.subspan(RTA_LENGTH(0), attribute.rta_len - RTA_LENGTH(0)));
        data = data.subspan(std::min<std::size_t>(RTA_ALIGN(attribute.rta_len), data.size()));
    }
    return found;
}

class NetlinkSocket {
public:
    NetlinkSocket() : fd(::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_ROUTE)) {}
    ~NetlinkSocket() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    NetlinkSocket(const NetlinkSocket&) = delete;
    NetlinkSocket& operator=(const NetlinkSocket&) = delete;

    // Calls `each` with the type and payload of every message of one dump; false when the dump
    // failed or was interrupted.
    template <typename Request>
    bool dump(std::uint16_t type, const Request& request,
              const std::function<void(std::uint16_t, std::span<const std::uint8_t>)>& each) {
        if (fd < 0) {
            return false;
        }
        struct {
            nlmsghdr header;
            Request body;
        } message{};
        message.header.nlmsg_len = NLMSG_LENGTH(sizeof(Request));
        message.header.nlmsg_type = type;
        message.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
        message.header.nlmsg_seq = ++sequence;
        message.body = request;
        if (::send(fd, &message, message.header.nlmsg_len, 0) < 0) {
            return false;
        }
        std::vector<std::uint8_t> buffer(receive_buffer_size);
        bool interrupted = false;
        for (;;) {
            const ssize_t received = ::recv(fd, buffer.data(), buffer.size(), 0);
            if (received < 0) {
                if (errno == EINTR) {
                    continue;
                }
                return false;
            }
            std::span<const std::uint8_t> datagram(buffer.data(), static_cast<std::size_t>(received));
            while (datagram.size() >= sizeof(nlmsghdr)) {
                nlmsghdr header{};
                std::memcpy(&header, datagram.data(), sizeof header);
                if (header.nlmsg_len < sizeof(nlmsghdr) || header.nlmsg_len > datagram.size()) {
                    return false;
                }
                if (header.nlmsg_seq == sequence) {
                    interrupted = interrupted || (header.nlmsg_flags & NLM_F_DUMP_INTR) != 0;
                    if (header.nlmsg_type == NLMSG_DONE) {
                        return !interrupted;
                    }
                    if (header.nlmsg_type == NLMSG_ERROR) {
                        return false;
                    }
                    each(header.nlmsg_type, datagram.subspan(NLMSG_HDRLEN, header.nlmsg_len - NLMSG_HDRLEN));
                }
                datagram =
                    datagram.subspan(std::min<std::size_t>(NLMSG_ALIGN(header.nlmsg_len), datagram.size()));
            }
        }
    }

private:
    int fd;
    std::uint32_t sequence = 0;
};

std::string hardware_text(std::span<const std::uint8_t> bytes) {
    std::string text;
    for (const std::uint8_t byte : bytes) {
        std::array<char, 4> part{};
        std::snprintf(part.data(), part.size(), text.empty() ? "%02X" : ":%02X", byte);
        text += part.data();
    }
    return text;
}

unsigned listed_flags(unsigned kernel) {
    unsigned flags = 0;
    flags |= (kernel & IFF_UP) != 0 ? interface_up : 0;
    flags |= (kernel & IFF_RUNNING) != 0 ? interface_running : 0;
    flags |= (kernel & IFF_BROADCAST) != 0 ? interface_broadcast : 0;
    flags |= (kernel & IFF_LOOPBACK) != 0 ? interface_loopback : 0;
    flags |= (kernel & IFF_POINTOPOINT) != 0 ? interface_point_to_point : 0;
    flags |= (kernel & IFF_MULTICAST) != 0 ? interface_multicast : 0;
    return flags;
}

struct KernelAddress {
    int index = 0;
    ip::address address;
    std::uint32_t flags = 0;
    bool permanent = true;
};

// One address message; nothing for another family or a truncated one.
std::optional<KernelAddress> read_address(std::span<const std::uint8_t> payload) {
    if (payload.size() < sizeof(ifaddrmsg)) {
        return std::nullopt;
    }
    ifaddrmsg header{};
    std::memcpy(&header, payload.data(), sizeof header);
    const Attributes attributes = attributes_of(payload.subspan(NLMSG_ALIGN(sizeof(ifaddrmsg))));
    // IPv4's local address is IFA_LOCAL (IFA_ADDRESS is the peer of a point-to-point link).
    auto at = attributes.find(IFA_LOCAL);
    if (at == attributes.end()) {
        at = attributes.find(IFA_ADDRESS);
    }
    if (at == attributes.end()) {
        return std::nullopt;
    }
    KernelAddress found;
    found.index = static_cast<int>(header.ifa_index);
    if (header.ifa_family == AF_INET && at->second.size() == 4) {
        ip::address_v4::bytes_type bytes;
        std::memcpy(bytes.data(), at->second.data(), bytes.size());
        found.address = ip::address_v4(bytes);
    } else if (header.ifa_family == AF_INET6 && at->second.size() == 16) {
        ip::address_v6::bytes_type bytes;
        std::memcpy(bytes.data(), at->second.data(), bytes.size());
        ip::address_v6 v6(bytes);
        if (v6.is_link_local()) {
            v6.scope_id(header.ifa_index);
        }
        found.address = v6;
    } else {
        return std::nullopt;
    }
    found.flags = header.ifa_flags;
    if (auto extended = attributes.find(IFA_FLAGS);
        extended != attributes.end() && extended->second.size() == 4) {
        std::memcpy(&found.flags, extended->second.data(), sizeof found.flags);
    }
    found.permanent = (found.flags & IFA_F_PERMANENT) != 0;
    if (auto cache = attributes.find(IFA_CACHEINFO);
        !found.permanent && cache != attributes.end() && cache->second.size() >= sizeof(ifa_cacheinfo)) {
        ifa_cacheinfo info{};
        std::memcpy(&info, cache->second.data(), sizeof info);
        found.permanent = info.ifa_valid == infinite_lifetime;
    }
    return found;
}

// Every address of every interface; nothing when the dump failed.
std::optional<std::vector<KernelAddress>> dump_addresses(NetlinkSocket& socket) {
    for (int attempt = 0; attempt < dump_attempts; ++attempt) {
        std::vector<KernelAddress> found;
        const bool complete = socket.dump(RTM_GETADDR, ifaddrmsg{}, [&](std::uint16_t type, auto payload) {
            if (type == RTM_NEWADDR) {
                if (auto address = read_address(payload)) {
                    found.push_back(*address);
                }
            }
        });
        if (complete) {
            return found;
        }
    }
    return std::nullopt;
}

class NetlinkInterfaceList : public NetworkInterfaceList {
public:
    [[nodiscard]] std::vector<ListedInterface> interfaces() const override {
        NetlinkSocket socket;
        for (int attempt = 0; attempt < dump_attempts; ++attempt) {
            std::vector<ListedInterface> links;
            const bool complete =
                socket.dump(RTM_GETLINK, ifinfomsg{}, [&](std::uint16_t type, auto payload) {
                    if (type != RTM_NEWLINK || payload.size() < sizeof(ifinfomsg)) {
                        return;
                    }
                    ifinfomsg header{};
                    std::memcpy(&header, payload.data(), sizeof header);
                    const Attributes attributes =
                        attributes_of(payload.subspan(NLMSG_ALIGN(sizeof(ifinfomsg))));
                    ListedInterface link;
                    link.index = header.ifi_index;
                    link.flags = listed_flags(header.ifi_flags);
                    if (auto name = attributes.find(IFLA_IFNAME); name != attributes.end()) {
                        link.name.assign(
                            reinterpret_cast<const char*>(name->second.data()),
                            strnlen(reinterpret_cast<const char*>(name->second.data()), name->second.size()));
                    }
                    link.human_name = link.name;
                    if (auto hardware = attributes.find(IFLA_ADDRESS); hardware != attributes.end()) {
                        link.hardware_address = hardware_text(hardware->second);
                    }
                    links.push_back(std::move(link));
                });
            if (!complete) {
                continue;
            }
            const auto addresses = dump_addresses(socket);
            if (!addresses) {
                continue;
            }
            for (const KernelAddress& address : *addresses) {
                const auto owner = std::find_if(links.begin(), links.end(), [&](const ListedInterface& link) {
                    return link.index == address.index;
                });
                if (owner != links.end()) {
                    owner->addresses.push_back({address.address, address.permanent});
                }
            }
            return links;
        }
        return {};
    }

    [[nodiscard]] std::optional<std::vector<ip::address_v6>>
    temporary_ipv6(std::string& error) const override {
        NetlinkSocket socket;
        const auto addresses = dump_addresses(socket);
        if (!addresses) {
            error = filled(QUORVEL_TRANSLATABLE("platform", "the address dump failed: %1"),
                           {platform::system_error_words(errno)});
            return std::nullopt;
        }
        std::vector<ip::address_v6> temporary;
        for (const KernelAddress& address : *addresses) {
            if (address.address.is_v6() && (address.flags & IFA_F_TEMPORARY) != 0) {
                temporary.push_back(address.address.to_v6());
            }
        }
        return temporary;
    }
};

} // namespace interface_list_detail

std::shared_ptr<NetworkInterfaceList> system_network_interface_list() {
    return std::make_shared<interface_list_detail::NetlinkInterfaceList>();
}

} // namespace platform
