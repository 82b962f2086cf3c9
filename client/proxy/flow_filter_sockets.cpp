#include "client/proxy/flow_filter_sockets.h"

#include <algorithm>
#include <cstring>
#include <cwctype>
#include <string>
#include <unordered_set>

namespace quorvel {

const std::shared_ptr<UdpRuleInfo>& UdpSocketRecord::destination(const SockaddrBytes& key) {
    for (auto& entry : destinations) {
        if (entry.first == key) {
            return entry.second;
        }
    }
    destinations.emplace_back(key, std::make_shared<UdpRuleInfo>());
    return destinations.back().second;
}

SockaddrBytes udp_destination_key(const ProxyConn& connection) noexcept {
    SockaddrBytes key{};
    const std::uint16_t port = connection.remote_port_n;
    if (connection.remote_address.is_v6()) {
        const std::uint16_t family = address_family_ipv6;
        std::memcpy(key.data(), &family, 2);
        std::memcpy(key.data() + 2, &port, 2);
        const auto v6 = connection.remote_address.to_v6();
        const auto bytes = v6.to_bytes();
        std::memcpy(key.data() + 8, bytes.data(), 16);
        const auto scope = static_cast<std::uint32_t>(v6.scope_id());
        std::memcpy(key.data() + 24, &scope, 4);
    } else {
        const std::uint16_t family = address_family_ipv4;
        std::memcpy(key.data(), &family, 2);
        std::memcpy(key.data() + 2, &port, 2);
        const auto bytes = connection.remote_address.to_v4().to_bytes();
        std::memcpy(key.data() + 4, bytes.data(), 4);
    }
    return key;
}

namespace {

struct DnsHeader {
    bool valid = false;
    bool response = false;
    std::uint16_t questions = 0;
    std::uint16_t answers = 0;
};

DnsHeader dns_header(std::uint16_t port, std::span<const std::uint8_t> payload) noexcept {
    DnsHeader header;
    if (port != 53 || payload.size() < 12 || (payload[2] & 0x78) != 0) {
        return header;
    }
    header.valid = true;
    header.response = (payload[2] & 0x80) != 0;
    header.questions = static_cast<std::uint16_t>((payload[4] << 8) | payload[5]);
    header.answers = static_cast<std::uint16_t>((payload[6] << 8) | payload[7]);
    return header;
}

} // namespace

bool is_dns_query(std::uint16_t port, std::span<const std::uint8_t> payload) noexcept {
    const auto header = dns_header(port, payload);
    return header.valid && !header.response && header.questions != 0 && header.answers == 0;
}

bool is_dns_response(std::uint16_t port, std::span<const std::uint8_t> payload) noexcept {
    const auto header = dns_header(port, payload);
    return header.valid && header.response && header.questions != 0;
}

bool is_traffic_shaper_whitelisted(std::u16string_view name) {
    static const std::unordered_set<std::u16string> whitelist = [] {
        std::unordered_set<std::u16string> names;
        for (const char16_t* entry :
             {u"r5apex_dx12.exe", u"rsdragonwilds-win64-shipping.exe", u"steam.exe", u"RustClient.exe",
              u"GTA5.exe", u"left4dead2.exe", u"hero_siege.exe", u"I.exe", u"warframe.x64.exe",
              u"warframe.exe", u"Remnant2-Win64-Shipping.exe", u"Maine-Win64-Shipping.exe", u"TheForest.exe",
              u"Palworld-Win64-Shipping.exe", u"Palworld-WinGDK-Shipping.exe", u"back4blood.exe",
              u"Unturned.exe"}) {
            std::u16string lower(entry);
            for (auto& unit : lower) {
                unit = static_cast<char16_t>(std::towlower(static_cast<wint_t>(unit)));
            }
            names.insert(std::move(lower));
        }
        return names;
    }();
    std::u16string lower(name);
    for (auto& unit : lower) {
        unit = static_cast<char16_t>(std::towlower(static_cast<wint_t>(unit)));
    }
    return whitelist.contains(lower);
}

} // namespace quorvel
