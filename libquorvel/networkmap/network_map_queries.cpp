#include "libquorvel/api/log.h"
#include "libquorvel/networkmap/network_map.h"
#include "libquorvel/networkmap/unpack_pool.h"
#include "libquorvel/schema/remote_pings.h"
#include "libquorvel/schema/server_lists.h"

namespace libquorvel {
namespace {

constexpr const char* no_remote_pings = "Remote pings does not exist (not started?)";
constexpr const char* pair_not_found = "Not found";

// The ping stored under (outer, inner), if any.
template <typename Table, typename Outer, typename Inner>
const Ping* find_ping(const Table& table, Outer outer, Inner inner) {
    const auto row = table.find(outer);
    if (row == table.end()) {
        return nullptr;
    }
    const auto cell = row->second.find(inner);
    return cell == row->second.end() ? nullptr : &cell->second;
}

template <typename Table>
std::size_t count_pairs(const Guarded<Table>& table) {
    const auto reference = table.read();
    std::size_t pairs = 0;
    for (const auto& [source, targets] : *reference) {
        pairs += targets.size();
    }
    return pairs;
}

} // namespace

std::shared_ptr<BridgeServer> NetworkMap::find_bs(BridgeServerID id) const {
    return find_record(bridges, id);
}

std::shared_ptr<const FinalServer> NetworkMap::find_fs(FinalServerID id) const {
    return find_record(finals, id);
}

std::variant<Error, DualStackPing> NetworkMap::get_ping_from_client_to_bridge(NetworkInterfaceID interface,
                                                                              BridgeServerID bridge) const {
    const auto found = bridges.find(bridge);
    if (found == bridges.end()) {
        return Error("Bridge not found");
    }
    const auto& pings = found->second->pings;
    const auto ping = pings.find(interface);
    if (ping == pings.end()) {
        return Error("No ping for specified network interface");
    }
    return ping->second;
}

std::variant<Error, Ping> NetworkMap::get_ping_from_bridge_to_bridge(BridgeServerID a,
                                                                     BridgeServerID b) const {
    const auto tables = remote_pings;
    if (!tables) {
        return Error(no_remote_pings);
    }
    const auto table = tables->bridge_to_bridge.read();
    if (const Ping* ping = find_ping(*table, a, b)) {
        return *ping;
    }
    if (const Ping* ping = find_ping(*table, b, a)) {
        return *ping;
    }
    return Error(pair_not_found);
}

std::variant<Error, Ping> NetworkMap::get_ping_from_bridge_to_final(BridgeServerID bridge,
                                                                    FinalServerID final_server) const {
    const auto tables = remote_pings;
    if (!tables) {
        return Error(no_remote_pings);
    }
    const auto table = tables->final_to_bridge.read();
    if (const Ping* ping = find_ping(*table, final_server, bridge)) {
        return *ping;
    }
    return Error(pair_not_found);
}

void NetworkMap::print_remote_pings(const char* label) const {
    const auto tables = remote_pings;
    if (!tables) {
        log_warning("[NetworkMap] No remote pings");
        return;
    }
    const std::size_t bridge_to_bridge = count_pairs(tables->bridge_to_bridge);
    const std::size_t final_to_bridge = count_pairs(tables->final_to_bridge);
    const std::size_t datacenter_to_final = count_pairs(tables->datacenter_to_final);
    log_debug("[NetworkMap] {}: BB={}, BF={}, FD={} (connections)", label, bridge_to_bridge, final_to_bridge,
              datacenter_to_final);
}

void NetworkMap::stop() {
    flags &= static_cast<std::uint8_t>(~(background_pinging | remote_pings_refresh));
    if (!unpack_pool) {
        return;
    }
    log_debug("[WebService] Waiting for outstanding work end...");
    // Queued jobs never wait for the I/O thread (they only post their apply step to it), so
    // blocking it here cannot deadlock.
    if (!unpack_pool->running_in_this_thread()) {
        unpack_pool->join();
    }
    log_debug("[WebService] Joined");
    unpack_pool.reset();
}

} // namespace libquorvel
