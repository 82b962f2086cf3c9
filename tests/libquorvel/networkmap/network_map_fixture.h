#pragma once

#include "libquorvel/api/api.h"
#include "libquorvel/networkmap/network_map.h"
#include "libquorvel/schema/initial_data.h"

#include <memory>

namespace libquorvel::test {

// Clocks that never move: the group pick sees `wall_100ns`, the steady clock reads `steady_ns`.
inline NetworkMapClock fixed_clock(std::uint64_t wall_100ns, std::int64_t steady_ns = 0) {
    return {.wall_time_100ns = [wall_100ns] { return wall_100ns; },
            .steady_now_ns = [steady_ns] { return steady_ns; }};
}

// A map built from `data` without a session: no API, no web service.
inline std::shared_ptr<NetworkMap> make_network_map(const QUORVEL_INITIAL_DATA& data,
                                                    const StartupOptions& options = {},
                                                    NetworkMapClock clock = fixed_clock(0)) {
    return std::make_shared<NetworkMap>(nullptr, &options, data, QUORVEL_COUNTRY_CODE{}, nullptr,
                                        std::move(clock));
}

// A map with no servers and empty remote pings, for tests that fill its maps themselves.
inline std::shared_ptr<NetworkMap> make_empty_network_map() {
    QUORVEL_INITIAL_DATA data;
    data.message.mutable_remote_pings3();
    return make_network_map(data);
}

} // namespace libquorvel::test
