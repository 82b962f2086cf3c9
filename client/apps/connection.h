#pragma once

#include "client/apps/connection_endpoints.h"
#include "client/apps/connection_sides.h"
#include "client/apps/rtt_statistics.h"
#include "client/apps/throughput_meter.h"
#include "client/ping/spike_detector.h"
#include "client/proxy/proxy_conn.h"
#include "client/proxy/relay_pool.h"
#include "libquorvel/api/connection_args.h"

#include <QString>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

namespace quorvel {

class App;
class ClientBase;

// One redirected game flow (a TCP connection, or a UDP flow between a game port and a
// destination) carried through a relay pool, as the client tracks it from the local relay
// server's accept to the last view that shows it. Always owned by shared pointer.
//
// The local relay server creates it and changes its transport state, counters, meters, flags
// and RTT figures on the I/O thread; the capture threads write `detached` and
// `reattach_pending`, other threads test `closing`, and the GUI thread reads the counters,
// meters and RTT figures, which is why those are atomic or locked. `start_reported` and
// `closed_at` belong to the application core.
class Connection {
public:
    // Called on the I/O thread right after the routing library created the pool.
    Connection(const libquorvel::CreateConnectionArgs& args, std::shared_ptr<RelayPool> pool, App* app,
               std::shared_ptr<ProxyConnOwner> owner, bool remote_is_ipv6, bool launcher_rule,
               std::optional<std::chrono::duration<std::int64_t>> log_duration);
    ~Connection();

    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // "<country code> <city>" of the remote address as the routing library places it, or "" for
    // an IPv6 remote, an address the library does not know, a stopped library or no client.
    // Waits for the library's I/O thread, so never call it there.
    [[nodiscard]] QString get_country_and_city_of_remote_address(ClientBase* client) const;

    void add_rtt_sample(std::int32_t milliseconds) { rtt.add_rtt_sample(milliseconds); }
    [[nodiscard]] std::optional<std::int32_t> last_rtt() const { return rtt.last(); }
    [[nodiscard]] PingStats ping_stats() const { return rtt.ping_stats(); }
    bool rtt_stats(std::int32_t& min, std::int32_t& max, std::int32_t& average) const {
        return rtt.rtt_stats(min, max, average);
    }

    // Connections alive in this process.
    [[nodiscard]] static std::int64_t live_count() noexcept { return alive.load(); }

    // Not owned: apps live for the whole process.
    App* const app;
    const std::uint32_t id;
    const std::shared_ptr<RelayPool> bridge_pool;
    // The pool's identifier in the 8-4-4-4-12 lowercase form that reports carry.
    const QString uuid;
    // libquorvel::connection_protocol_tcp or connection_protocol_udp.
    const std::int32_t protocol;
    const std::shared_ptr<ProxyConnOwner> owner;
    const std::chrono::steady_clock::time_point created_at;
    const bool remote_is_ipv6;
    // Such connections are never an app's main connection in the views.
    const bool launcher_rule;
    const std::optional<std::chrono::duration<std::int64_t>> log_duration;

    // Set once when the library reports the pool closed; the local server's handlers stop then.
    std::atomic<bool> closing{false};
    // Flow-filter UDP: the game's socket of the flow is gone; replies are dropped until a new
    // socket of the same game takes the flow over (`reattach_pending`).
    std::atomic<bool> detached{false};
    std::atomic<bool> reattach_pending{false};

    const std::uint32_t fs_id;
    // 0 unless the flow was created for a community server.
    const std::uint32_t community_server_id;
    // How the final server was chosen, as reports name it: 1 static, 2 automatic, 3 by
    // continent, 4 by region.
    const std::uint32_t fs_selection_mode;

    ConnectionEndpoints conn;
    std::atomic<std::uint64_t> upstream_bytes{0};
    std::atomic<std::uint64_t> downstream_bytes{0};
    ThroughputMeter upstream_meter;
    ThroughputMeter downstream_meter;

    bool start_reported = false;
    std::optional<std::chrono::steady_clock::time_point> closed_at;

    // A TCP side until the local server puts the flow's own in.
    ConnectionSide side;
    std::optional<SpikeDetector> spike_detector;
    bool announced = false;
    bool close_announced = false;

    // Whether multi-internet was on when the connection was made.
    const bool multi_internet;
    // 1 while the connections view shows this connection on its app's row; written there only,
    // read by the in-game overlay.
    std::atomic<std::uint8_t> current_connection{0};

private:
    RttStatistics rtt;

    inline static std::atomic<std::int64_t> alive{0};
};

// The 36-character 8-4-4-4-12 lowercase text of a 16-byte identifier.
[[nodiscard]] QString uuid_text(const RelayPool::Uuid& bytes);

// How a final-server choice of the creation arguments was made, as reports number it.
[[nodiscard]] std::uint32_t fs_selection_mode_of(const libquorvel::CreateConnectionArgs& args) noexcept;

} // namespace quorvel
