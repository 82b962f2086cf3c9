#include "libquorvel/schema/app.h"

#include "libquorvel/api/log.h"
#include "libquorvel/schema/quorvel_webservice_protocol_l2.pb.h"

#include <boost/numeric/conversion/cast.hpp>

#include <algorithm>
#include <stdexcept>

namespace libquorvel {
namespace {

namespace pb = Quorvel_WebService_Protocol_L2;

bool is_game_category(const std::string& category) noexcept {
    constexpr std::string_view game = "game";
    return category.size() == game.size() &&
           std::equal(game.begin(), game.end(), category.begin(), [](char expected, char c) {
               return expected == (c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
           });
}

// Resolves the final-server and datacenter IDs of an app or a region; `owner` names it in the
// error lines ("App", "Region").
template <typename Source>
void resolve_servers(ServerLists& servers, const Source& source, const char* owner, std::uint32_t owner_id,
                     const FinalServerMap& final_servers, const DatacenterMap& datacenters) {
    append_found(
        servers.final_servers, source.allowed_fs_ids(),
        [&](std::int32_t id) { return find_record(final_servers, FinalServerID(id)); },
        [&](std::int32_t id) { log_error("[{} #{}] FS #{} not found", owner, owner_id, id); });
    append_found(
        servers.datacenters, source.datacenter_ids(),
        [&](std::uint32_t id) {
            return find_record(datacenters, DatacenterID(static_cast<std::int32_t>(id)));
        },
        [&](std::uint32_t id) { log_error("[{} #{}] Datacenter #{} not found", owner, owner_id, id); });
}

AppRegion make_region(const pb::App_Region& source, const FinalServerMap& final_servers,
                      const DatacenterMap& datacenters) {
    AppRegion region;
    region.id = RegionID(source.id());
    region.name = source.name();
    // The parser leaves values outside 1..6 unset, and unset reads as North America (1).
    region.continent = static_cast<Continents>(1u << (static_cast<unsigned>(source.continent()) - 1));
    resolve_servers(region.servers, source, "Region", source.id(), final_servers, datacenters);
    return region;
}

std::uint16_t to_port(std::uint32_t value) {
    return boost::numeric_cast<std::uint16_t>(value);
}

} // namespace

App::App(const pb::App* message, const FinalServerMap& final_servers, const DatacenterMap& datacenters) {
    if (message == nullptr) {
        throw std::logic_error("Prototype is not defined.");
    }
    id = AppID(static_cast<std::uint32_t>(message->id()));
    const pb::AppProtocol protocol = message->protocol();
    uses_tcp = protocol == pb::APP_PROTOCOL_TCP || protocol == pb::APP_PROTOCOL_BOTH;
    uses_udp = protocol == pb::APP_PROTOCOL_UDP || protocol == pb::APP_PROTOCOL_BOTH;
    send_direct_rtt = message->send_direct_rtt();
    resolve_servers(servers, *message, "App", id.value, final_servers, datacenters);

    created_at_timestamp = message->created_at_timestamp();
    use_datacenter_ip_to_measure_ping = message->use_datacenter_ip_to_measure_ping();
    category = message->category();
    name = message->name();
    tag = message->tag();
    if (message->has_icon()) {
        icon_url = message->icon().url();
        icon_md5 = message->icon().md5();
    }
    proxy_rules = message->proxy_rules();

    regions.reserve(static_cast<std::size_t>(message->regions_size()));
    for (const pb::App_Region& source : message->regions()) {
        try {
            regions.push_back(make_region(source, final_servers, datacenters));
        } catch (const std::exception& e) {
            log_error("[App #{}] Cannot parse region #{}: {}", id.value, source.id(), e.what());
        }
    }

    const auto& tier_ids = message->excluded_bridge_tiers__id();
    const auto& tier_types = message->excluded_bridge_tiers__type();
    if (tier_ids.size() != tier_types.size()) {
        log_error("[App #{}] Ignore excluded tiers because size of IDs is not equal to size of types",
                  id.value);
    } else {
        for (int i = 0; i < tier_ids.size(); ++i) {
            excluded_bridge_tiers.push_back({tier_ids[i], static_cast<std::uint32_t>(tier_types[i])});
        }
    }

    has_datacenters = !servers.datacenters.empty() ||
                      std::any_of(regions.begin(), regions.end(),
                                  [](const auto& r) { return !r.servers.datacenters.empty(); });
    is_game = is_game_category(category);

    port_ranges_disallowed_for_expensive_bridges.reserve(
        static_cast<std::size_t>(message->port_ranges_disallowed_for_expensive_bridges_size()));
    for (const auto& range : message->port_ranges_disallowed_for_expensive_bridges()) {
        try {
            port_ranges_disallowed_for_expensive_bridges.push_back(
                {to_port(range.first()), to_port(range.last())});
        } catch (const boost::numeric::bad_numeric_cast& e) {
            log_error("[App #{}] Cannot parse expensive port range: {}", id.value, e.what());
        }
    }
    ports_disallowed_for_expensive_bridges.reserve(
        static_cast<std::size_t>(message->ports_disallowed_for_expensive_bridges_size()));
    for (const std::uint32_t port : message->ports_disallowed_for_expensive_bridges()) {
        try {
            ports_disallowed_for_expensive_bridges.insert(to_port(port));
        } catch (const boost::numeric::bad_numeric_cast& e) {
            log_error("[App #{}] Cannot parse expensive port: {}", id.value, e.what());
        }
    }

    measure_quality = message->measure_quality();

    ports.reserve(static_cast<std::size_t>(message->ports_size()));
    for (const pb::App_InfoPort& source : message->ports()) {
        AppInfoPort port;
        if (source.has_protocol()) {
            port.protocol = source.protocol() == pb::App_InfoPort_Protocol_APP_INFO_PORT_PROTOCOL_TCP
                                ? AppInfoPort::tcp
                                : AppInfoPort::udp;
        }
        port.port_ranges.reserve(static_cast<std::size_t>(source.port_ranges_size()));
        for (const auto& range : source.port_ranges()) {
            AppInfoPortRange& kept = port.port_ranges.emplace_back();
            if (range.has_first()) {
                kept.first = range.first();
            }
            if (range.has_last()) {
                kept.last = range.last();
            }
        }
        ports.push_back(std::move(port));
    }
}

bool App::is_bridge_tier_allowed(std::uint32_t tier, bool if_better) const noexcept {
    if (tier == 0) {
        return true;
    }
    const auto it = std::find_if(excluded_bridge_tiers.begin(), excluded_bridge_tiers.end(),
                                 [tier](const ExcludedBridgeTier& entry) { return entry.tier_id == tier; });
    if (it == excluded_bridge_tiers.end()) {
        return true;
    }
    return it->type == ExcludedBridgeTier::exclude_if_not_better && if_better;
}

bool App::is_port_allowed_for_expensive_bridges(Port port) const noexcept {
    if (ports_disallowed_for_expensive_bridges.contains(port.value)) {
        return false;
    }
    return std::none_of(port_ranges_disallowed_for_expensive_bridges.begin(),
                        port_ranges_disallowed_for_expensive_bridges.end(), [port](const PortRange& range) {
                            return range.first <= port.value && port.value <= range.last;
                        });
}

} // namespace libquorvel
