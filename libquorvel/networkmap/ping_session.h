#pragma once

#include "libquorvel/api/stop_flag.h"
#include "libquorvel/api/types.h"
#include "libquorvel/networkmap/bridge_pinger.h"
#include "libquorvel/networkmap/dual_stack_ping.h"
#include "libquorvel/schema/continents.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

// How a ping session judged the user's network, handed to `on_done`; valid during that call only.
struct QUORVEL_PING_RATE_LIMIT_DETECTOR_STATISTIC {
    // Experiments with at least one result under 1000 ms.
    std::uint64_t successful_attempts = 0;
    // Experiments finished.
    std::uint64_t total_attempts = 0;
    bool limit_detected = false;
    // When detected: the number of experiments up to and including the last successful one
    // (1 when none succeeded); otherwise 0.
    std::uint64_t limit_detected_at = 0;
};

namespace libquorvel {

class BridgeServer;
class NetworkMap;

// What the program asks of a ping session. Plain data: the session copies it, and reads the
// bridge list only while NetworkMap::ping_routes runs. Every function may be null; each gets
// `user_data` back as its last argument, on the I/O thread.
struct PingRoutesOptions {
    // A bridge that already has a ping for the interface counts as measured and is not probed.
    bool skip_measured_bridges = false;
    const BridgeServerID* bridge_ids = nullptr;
    // 0: every bridge of the map.
    std::size_t bridge_count = 0;
    // Pingers probing at the same time per interface; 0: by protocol.
    std::size_t streams = 0;
    // Pingers per bridge and interface; 0: by protocol.
    std::size_t experiments = 0;
    // Requests per TCP or UDP connection (and its time-out in seconds) when not 0; below 256.
    std::size_t pings_per_connection = 0;
    // One flag per continent; all false: no location filter.
    ContinentFlags allowed_continents{};
    // Failure percentage from which the user's network counts as rate-limiting pings.
    std::size_t rate_limit_threshold = 0;
    bool has_rate_limit_threshold = false;
    QUORVEL_USER_DATA user_data{};

    void (*on_ranges_defined)(std::size_t bridges, std::size_t experiments_in_total, std::size_t streams,
                              QUORVEL_USER_DATA) = nullptr;
    void (*on_continents_defined)(Continents continents, QUORVEL_USER_DATA) = nullptr;
    // Protocol 1 ICMP, 2 TCP, 4 UDP; IP version 4 or 6.
    void (*on_ping_measured)(BridgeServerID bridge, std::uint8_t protocol, std::uint8_t ip_version, Ping ping,
                             QUORVEL_USER_DATA) = nullptr;
    void (*on_route_analyzed)(Continents continent, QUORVEL_USER_DATA) = nullptr;
    void (*on_progress)(std::int32_t percent, QUORVEL_USER_DATA) = nullptr;
    void (*on_ping_limit_reached)(QUORVEL_USER_DATA) = nullptr;
    // The last call of a session: 0, or 58 when the session was stopped.
    void (*on_done)(int error, const QUORVEL_PING_RATE_LIMIT_DETECTOR_STATISTIC* statistic,
                    QUORVEL_USER_DATA) = nullptr;
};

namespace ping_routes_ns {

// One ping session, shared by all its pingers; it ends when the last of them lets go, and only
// then publishes its results into the bridges, so that route selection never sees half a session.
// Used on the I/O thread only.
class Session : public BridgePinger::UserData {
public:
    static constexpr std::uint64_t default_rate_limit_threshold = 60;
    // Fewer finished experiments than this say nothing about a rate limit.
    static constexpr std::uint64_t rate_limit_min_experiments = 25;

    Session(BorrowedStopFlag stop_flag, std::shared_ptr<NetworkMap> network_map);
    // Reports the end of an armed session.
    ~Session() override;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // One experiment finished.
    void analyze(Continents continent, bool success);
    // Slot 1 of every pinger's `on_ping_measured`.
    static void on_measured(BridgePinger& pinger, int protocol, std::uint8_t ip_version, Ping ping);

    BorrowedStopFlag stop_flag;
    std::shared_ptr<NetworkMap> network_map;
    std::unordered_map<NetworkInterfaceID, std::unordered_map<std::shared_ptr<BridgeServer>, DualStackPing>>
        results;
    std::uint64_t analyzed = 0;
    std::uint64_t failed = 0;
    std::uint64_t last_success_index = 0;
    std::uint64_t rate_limit_threshold = default_rate_limit_threshold;
    PingRoutesOptions options;
    bool armed = false;
    std::int32_t last_progress_percent = -1;
    std::uint64_t total = 0;

private:
    void record(const BridgePinger& pinger, int protocol, std::uint8_t ip_version, Ping ping);
    void finish();
    [[nodiscard]] QUORVEL_PING_RATE_LIMIT_DETECTOR_STATISTIC detect_rate_limit();
};

} // namespace ping_routes_ns
} // namespace libquorvel
