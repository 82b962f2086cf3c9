#include "platform/system_dns.h"

#include <cerrno>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

constexpr std::string_view blanks = " \t\r";

std::string_view next_word(std::string_view& line) {
    const auto start = line.find_first_not_of(blanks);
    if (start == std::string_view::npos) {
        line = {};
        return {};
    }
    line.remove_prefix(start);
    const auto end = std::min(line.find_first_of(blanks), line.size());
    const std::string_view word = line.substr(0, end);
    line.remove_prefix(end);
    return word;
}

} // namespace

std::vector<std::string> resolv_conf_nameservers(std::string_view text) {
    std::vector<std::string> servers;
    while (!text.empty()) {
        const auto end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (next_word(line) != "nameserver") {
            continue;
        }
        const std::string_view address = next_word(line);
        if (!address.empty() && address.front() != '#' && address.front() != ';') {
            servers.emplace_back(address);
        }
    }
    return servers;
}

SystemDnsConfig get_system_dns_config(const std::string& resolv_conf_path,
                                      const std::function<std::vector<std::string>()>& resolved_upstream) {
    std::ifstream file(resolv_conf_path);
    if (!file) {
        return {{}, errno != 0 ? errno : ENOENT};
    }
    std::ostringstream text;
    text << file.rdbuf();
    const std::vector<std::string> named = resolv_conf_nameservers(text.str());

    std::vector<std::string> servers;
    for (const std::string& server : named) {
        if (server != resolved_stub_address) {
            servers.push_back(server);
        }
    }
    if (servers.empty() && !named.empty() && resolved_upstream) {
        servers = resolved_upstream();
    }
    if (servers.empty() || servers.front().empty()) {
        return {};
    }
    return {std::pair{servers[0], servers.size() > 1 ? servers[1] : std::string()}, 0};
}

} // namespace platform
