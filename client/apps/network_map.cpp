#include "client/apps/network_map.h"

#include "client/app/client_base.h"
#include "client/app/log.h"
#include "client/app/quorvel_app.h"
#include "client/login/initial_data.h"
#include "libquorvel/api/api.h"
#include "libquorvel/networkmap/network_map.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <map>

namespace quorvel {
namespace {

std::shared_ptr<ClientBase> running_client_base() {
    const QuorvelApp* app = QuorvelApp::instance();
    return app != nullptr ? app->clientBase() : nullptr;
}

// Builds each entry's record into the map; a later entry with the same id replaces the earlier.
template <typename Record, typename Entries, typename Map>
void build_records(const Entries& entries, Map& records, const char* kind) {
    for (const auto& entry : entries) {
        try {
            auto record = std::make_shared<Record>(entry);
            const auto id = record->id;
            records.insert_or_assign(id, std::move(record));
        } catch (const std::exception& error) {
            if (logging_enabled()) {
                log_error(fmt::format("Cannot parse {} #{}: {}", kind, entry.id, error.what()));
            }
        }
    }
}

} // namespace

NetworkMap::NetworkMap() : NetworkMap(running_client_base()) {
}

NetworkMap::NetworkMap(std::shared_ptr<ClientBase> client_base_) : client_base(std::move(client_base_)) {
}

void NetworkMap::init(const InitialData& data) {
    build_records<BridgeServer>(data.bridge_servers, bridge_servers, "BS");
    build_records<FinalServer>(data.final_servers, final_servers, "FS");
    index_aliases();
}

void NetworkMap::index_aliases() {
    // Hash order differs between runs; a stored choice must name the same server every time.
    std::map<std::string, std::vector<std::int32_t>> shared;
    for (const auto& [id, server] : final_servers) {
        auto [slot, added] = final_servers_by_alias.try_emplace(server->alias, server);
        if (added) {
            continue;
        }
        auto& ids = shared[server->alias];
        if (ids.empty()) {
            ids.push_back(slot->second->id.value);
        }
        ids.push_back(id.value);
        if (id < slot->second->id) {
            slot->second = server;
        }
    }
    if (!logging_enabled()) {
        return;
    }
    for (auto& [alias, ids] : shared) {
        std::sort(ids.begin(), ids.end());
        log_warning(fmt::format("Final servers #{} share the alias \"{}\": FS #{} is used",
                                fmt::join(ids, ", #"), alias, ids.front()));
    }
}

std::shared_ptr<BridgeServer> NetworkMap::find_bs(libquorvel::BridgeServerID id) const {
    const auto found = bridge_servers.find(id);
    return found != bridge_servers.end() ? found->second : nullptr;
}

std::shared_ptr<FinalServer> NetworkMap::find_fs(libquorvel::FinalServerID id) const {
    const auto found = final_servers.find(id);
    return found != final_servers.end() ? found->second : nullptr;
}

std::shared_ptr<FinalServer> NetworkMap::find_fs_by_alias(const std::string& alias) const {
    const auto found = final_servers_by_alias.find(alias);
    return found != final_servers_by_alias.end() ? found->second : nullptr;
}

std::vector<libquorvel::FinalServerID> NetworkMap::ipv6_capable_fs_ids() const {
    std::vector<libquorvel::FinalServerID> ids;
    for (const auto& [id, server] : final_servers) {
        if (server->can_proxify_ipv6) {
            ids.push_back(id);
        }
    }
    return ids;
}

std::shared_ptr<FinalServer> NetworkMap::find_fs_by_name(const QString& name) const {
    std::shared_ptr<FinalServer> best;
    for (const auto& [id, server] : final_servers) {
        if (server->name == name && (!best || id < best->id)) {
            best = server;
        }
    }
    return best;
}

bool NetworkMap::with_library_map(std::function<void(const libquorvel::NetworkMap&)> job) const {
    if (!client_base) {
        return false;
    }
    auto on_io_thread = [api = client_base->api(), job = std::move(job)] {
        const auto map = api->get_nullable_network_map();
        if (!map) {
            log_error("Pointer to the network map is undefined");
            return;
        }
        job(*map);
    };
    if (client_base->io_context()->get_executor().running_in_this_thread()) {
        on_io_thread();
        return true;
    }
    return client_base->dispatch_and_wait(std::move(on_io_thread));
}

libquorvel::DualStackPing NetworkMap::find_best_ping_from_us_to_bs(libquorvel::NetworkInterfaceID interface,
                                                                   libquorvel::BridgeServerID bridge) const {
    auto result = std::make_shared<libquorvel::DualStackPing>();
    const bool answered = with_library_map([result, interface, bridge](const libquorvel::NetworkMap& map) {
        auto answer = map.get_ping_from_client_to_bridge(interface, bridge);
        if (auto* ping = std::get_if<libquorvel::DualStackPing>(&answer)) {
            *result = *ping;
        } else if (logging_enabled()) {
            log_error(
                fmt::format("Cannot get ping to bridge: {}", std::get<libquorvel::Error>(answer).text()));
        }
    });
    return answered ? *result : libquorvel::DualStackPing{};
}

std::optional<libquorvel::Ping> NetworkMap::find_ping_from_bs_to_bs(libquorvel::BridgeServerID from,
                                                                    libquorvel::BridgeServerID to) const {
    auto result = std::make_shared<std::optional<libquorvel::Ping>>();
    const bool answered = with_library_map([result, from, to](const libquorvel::NetworkMap& map) {
        auto answer = map.get_ping_from_bridge_to_bridge(from, to);
        if (auto* ping = std::get_if<libquorvel::Ping>(&answer)) {
            *result = *ping;
        } else if (logging_enabled()) {
            log_error(fmt::format("Cannot get ping from BS #{} to BS #{}: {}", from.value, to.value,
                                  std::get<libquorvel::Error>(answer).text()));
        }
    });
    return answered ? *result : std::nullopt;
}

std::optional<libquorvel::Ping> NetworkMap::find_ping_from_bs_to_fs(libquorvel::BridgeServerID bridge,
                                                                    libquorvel::FinalServerID fs) const {
    auto result = std::make_shared<std::optional<libquorvel::Ping>>();
    const bool answered = with_library_map([result, bridge, fs](const libquorvel::NetworkMap& map) {
        auto answer = map.get_ping_from_bridge_to_final(bridge, fs);
        if (auto* ping = std::get_if<libquorvel::Ping>(&answer)) {
            *result = *ping;
        } else if (logging_enabled()) {
            log_error(fmt::format("Cannot get ping from BS #{} to FS #{}: {}", bridge.value, fs.value,
                                  std::get<libquorvel::Error>(answer).text()));
        }
    });
    return answered ? *result : std::nullopt;
}

} // namespace quorvel
