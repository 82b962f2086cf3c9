#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// The local stub resolver of systemd-resolved; a resolv.conf naming only it says nothing about
// the servers actually asked.
inline constexpr std::string_view resolved_stub_address = "127.0.0.53";

// The addresses of the "nameserver" lines, in order, as written (an IPv6 zone included).
[[nodiscard]] std::vector<std::string> resolv_conf_nameservers(std::string_view text);

struct SystemDnsConfig {
    // The first and second DNS server; the second is empty when the system names one.
    std::optional<std::pair<std::string, std::string>> servers;
    // errno of reading the configuration, 0 when it could be read.
    int error = 0;
};

// The servers of the resolver configuration at `resolv_conf_path`, its stub entries left out;
// when nothing but the stub is named, the upstream servers `resolved_upstream` gives.
[[nodiscard]] SystemDnsConfig
get_system_dns_config(const std::string& resolv_conf_path,
                      const std::function<std::vector<std::string>()>& resolved_upstream);

} // namespace platform
