#pragma once

#include "client/proxy/proxy_conn.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace platform {
class ConnectionTables;
}

namespace quorvel {

// Which process owns a TCP connection or UDP socket, from the system's connection tables, named
// by its executable and remembered for a short while: 1 s for TCP, 3 s for UDP, so that the
// following packets of a flow do not scan the tables again. Answers are shared owner records;
// none when no socket of the tables matches. Safe to use from several threads.
class ProxyConnOwnerCache {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    struct Limits {
        // Entries kept before the stale ones are dropped; the history of names likewise.
        std::size_t entries = 4096;
        // The least time between two sweeps.
        std::chrono::steady_clock::duration sweep_interval = std::chrono::seconds(1);
    };

    // Over the running system's tables and the steady clock.
    ProxyConnOwnerCache();
    ProxyConnOwnerCache(std::shared_ptr<platform::ConnectionTables> tables, Clock clock);
    ProxyConnOwnerCache(std::shared_ptr<platform::ConnectionTables> tables, Clock clock, Limits limits);
    ProxyConnOwnerCache(const ProxyConnOwnerCache&) = delete;
    ProxyConnOwnerCache& operator=(const ProxyConnOwnerCache&) = delete;
    ~ProxyConnOwnerCache();

    // The remembered owner while it is fresh, else the answer of a new query, which replaces it.
    [[nodiscard]] std::shared_ptr<ProxyConnOwner> find(const ProxyConn& connection);
    // One table walk and module lookup, past the cache. The first matching row wins: for TCP both
    // endpoints must be equal, for UDP the local port, and the local address unless the socket
    // is bound to the unspecified one. The owner of a connection of this program has no name.
    [[nodiscard]] std::shared_ptr<ProxyConnOwner> query(const ProxyConn& connection);
    // The process's executable file name as the application core tells it; empty when it cannot.
    [[nodiscard]] std::u16string module_name_of_process(std::uint32_t process_id) const;

    [[nodiscard]] std::uint32_t own_process_id() const noexcept { return own_process; }
    // Connections remembered, and processes whose name is remembered.
    [[nodiscard]] std::size_t size() const;
    [[nodiscard]] std::size_t history_size() const;

private:
    // The process's name from the tables, or from the history when the system refuses to tell.
    std::u16string module_name(std::uint32_t process_id);
    void sweep_if_due(std::chrono::steady_clock::time_point now);

    const std::uint32_t own_process;
    const std::shared_ptr<platform::ConnectionTables> tables;
    const Clock clock;
    const Limits limits;

    mutable std::mutex mutex;
    std::unordered_map<ProxyConn, std::shared_ptr<ProxyConnOwner>> cache;
    std::unordered_map<std::uint32_t, std::u16string> history;
    std::optional<std::chrono::steady_clock::time_point> last_sweep;
};

} // namespace quorvel
