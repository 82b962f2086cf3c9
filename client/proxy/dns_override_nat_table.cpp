#include "client/proxy/dns_override_nat_table.h"

#include <utility>

namespace quorvel {

DnsOverrideNatTable::DnsOverrideNatTable(Clock clock_)
    : clock(clock_ ? std::move(clock_) : Clock([] { return std::chrono::steady_clock::now(); }))
    , last_purge(clock()) {
}

void DnsOverrideNatTable::add(std::uint32_t requested, std::uint16_t port, std::uint32_t server,
                              std::uint16_t query_id) {
    const auto now = clock();
    purge(now);
    entries[key(server, port, query_id)] = Entry{requested, now};
}

std::optional<std::uint32_t> DnsOverrideNatTable::find(std::uint32_t server, std::uint16_t port,
                                                       std::uint16_t query_id) {
    const auto found = entries.find(key(server, port, query_id));
    if (found == entries.end()) {
        return std::nullopt;
    }
    found->second.last_used = clock();
    return found->second.requested;
}

void DnsOverrideNatTable::purge(std::chrono::steady_clock::time_point now) {
    if (now - last_purge < purge_interval) {
        return;
    }
    last_purge = now;
    std::erase_if(entries, [now](const auto& item) { return now - item.second.last_used > entry_lifetime; });
}

} // namespace quorvel
