#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>

namespace quorvel {

// Where a redirected DNS query was meant to go, so that its answer can be given back the address
// of the server the program asked. Serves one host: the client's address is not part of the key.
// Not thread-safe; its owner serialises the calls.
class DnsOverrideNatTable {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    static constexpr std::chrono::seconds purge_interval{10};
    static constexpr std::chrono::seconds entry_lifetime{30};

    // Without a clock the steady clock is used.
    explicit DnsOverrideNatTable(Clock clock = {});

    // Addresses are IPv4 in network order; the port is the querying socket's local port in the
    // form the caller reads it on both sides. A UDP resolver may ask several servers from one
    // socket, so its entries also carry the query id; TCP entries leave it zero.
    void add(std::uint32_t requested, std::uint16_t port, std::uint32_t server, std::uint16_t query_id = 0);
    // The requested server of the entry, refreshing its use time; no purge.
    [[nodiscard]] std::optional<std::uint32_t> find(std::uint32_t server, std::uint16_t port,
                                                    std::uint16_t query_id = 0);
    [[nodiscard]] std::size_t size() const noexcept { return entries.size(); }

private:
    struct Entry {
        std::uint32_t requested = 0;
        std::chrono::steady_clock::time_point last_used;
    };

    [[nodiscard]] static std::uint64_t key(std::uint32_t server, std::uint16_t port,
                                           std::uint16_t query_id) noexcept {
        return std::uint64_t(server) << 32 | std::uint64_t(port) << 16 | query_id;
    }
    void purge(std::chrono::steady_clock::time_point now);

    Clock clock;
    std::unordered_map<std::uint64_t, Entry> entries;
    std::chrono::steady_clock::time_point last_purge;
};

} // namespace quorvel
