#include "platform/flow_driver.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

char16_t fold(char16_t c) noexcept {
    return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c;
}

bool ends_with_name(const std::u16string& path, std::u16string_view name) noexcept {
    if (name.size() > path.size()) {
        return false;
    }
    return std::equal(name.begin(), name.end(), path.end() - std::ptrdiff_t(name.size()),
                      [](char16_t a, char16_t b) { return fold(a) == fold(b); });
}

} // namespace

bool flow_rule_matches(const FlowRule& rule, const FlowRuleKey& key) noexcept {
    if ((rule.protocol != 0 && rule.protocol != key.protocol) ||
        (rule.direction != 0 && (rule.direction & key.direction) == 0) ||
        (rule.ip_family != 0 && rule.ip_family != key.family)) {
        return false;
    }
    const bool any_address = std::all_of(rule.remote_ip.begin(), rule.remote_ip.end(),
                                         [](std::uint8_t byte) { return byte == 0; });
    if (!any_address && (key.remote_ip.empty() ||
                         !std::equal(key.remote_ip.begin(), key.remote_ip.end(), rule.remote_ip.begin()))) {
        return false;
    }
    const auto name_end = std::find(rule.process_name.begin(), rule.process_name.end(), u'\0');
    const std::u16string_view name(rule.process_name.data(),
                                   std::size_t(name_end - rule.process_name.begin()));
    return name.empty() || (key.process_path != nullptr && ends_with_name(*key.process_path, name));
}

void set_process_name(FlowRule& rule, std::u16string_view name) noexcept {
    rule.process_name.fill(u'\0');
    std::copy_n(name.begin(), std::min(name.size(), rule.process_name.size()), rule.process_name.begin());
}

FlowSockaddr flow_sockaddr(const boost::asio::ip::address& address, std::uint16_t port) noexcept {
    FlowSockaddr bytes{};
    const std::uint16_t family = address.is_v4() ? flow_family_ipv4 : flow_family_ipv6;
    std::memcpy(bytes.data(), &family, 2);
    bytes[2] = std::uint8_t(port >> 8);
    bytes[3] = std::uint8_t(port);
    if (address.is_v4()) {
        const auto ipv4 = address.to_v4().to_bytes();
        std::memcpy(bytes.data() + 4, ipv4.data(), 4);
    } else {
        const auto ipv6 = address.to_v6();
        const auto raw = ipv6.to_bytes();
        const std::uint32_t scope_id = ipv6.scope_id();
        std::memcpy(bytes.data() + 8, raw.data(), 16);
        std::memcpy(bytes.data() + 24, &scope_id, 4);
    }
    return bytes;
}

std::uint16_t flow_sockaddr_family(const FlowSockaddr& sockaddr) noexcept {
    std::uint16_t family = 0;
    std::memcpy(&family, sockaddr.data(), 2);
    return family;
}

std::uint16_t flow_sockaddr_port(const FlowSockaddr& sockaddr) noexcept {
    return std::uint16_t((unsigned(sockaddr[2]) << 8) | sockaddr[3]);
}

std::span<const std::uint8_t> flow_sockaddr_ip(const FlowSockaddr& sockaddr) noexcept {
    switch (flow_sockaddr_family(sockaddr)) {
    case flow_family_ipv4:
        return {sockaddr.data() + 4, 4};
    case flow_family_ipv6:
        return {sockaddr.data() + 8, 16};
    default:
        return {};
    }
}

} // namespace platform
