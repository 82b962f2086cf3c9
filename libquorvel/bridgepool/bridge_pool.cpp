#include "libquorvel/bridgepool/bridge_pool.h"

#include "libquorvel/api/api.h"
#include "libquorvel/api/log.h"
#include "libquorvel/schema/app.h"
#include "libquorvel/schema/community_server.h"
#include "libquorvel/schema/final_server.h"

#include <atomic>
#include <stdexcept>

namespace libquorvel {
namespace {

std::atomic<std::int64_t> pools_alive{0};

const char* protocol_name(int protocol) noexcept {
    return protocol == connection_protocol_tcp ? "TCP" : "UDP";
}

} // namespace

BridgePool::BridgePool(const std::shared_ptr<API>& owner, BridgePoolID pool_id,
                       std::shared_ptr<const App> target_app, std::shared_ptr<const CommunityServer> server,
                       int protocol, const DesiredRoutes& desired, std::shared_ptr<const FinalServer> fs,
                       const QUORVEL_HOST_ADDRESS& dest, std::uint16_t dest_port,
                       std::shared_ptr<const ProcessInformation> process_info)
    : api(owner)
    , id(pool_id)
    , app(std::move(target_app))
    , community_server(std::move(server))
    , routes(desired)
    , final_server(std::move(fs))
    , destination(dest)
    , destination_port(dest_port)
    , process(std::move(process_info)) {
    // A throwing check leaves the ID with the caller, which returns it to the session.
    if (!process) {
        throw std::logic_error("Null pointer to process information");
    }
    if (destination.version != 0 && destination.version != 4 && destination.version != 6) {
        throw std::runtime_error("Bad IP-address version");
    }
    if (protocol == connection_protocol_tcp) {
        flags |= flag_tcp;
    } else if (protocol == connection_protocol_udp) {
        flags |= flag_udp;
    } else {
        throw std::runtime_error(fmt::format("Invalid connection protocol: {}", protocol));
    }

    const auto total = pools_alive.fetch_add(1) + 1;
    if (is_log_level_active(LogLevel::debug)) {
        log_debug("[BridgePool #{}] {} connection of app #{}{} by {} (pid {}), port {}, FS #{}, routes TCP "
                  "{} UDP {}",
                  id.value, protocol_name(protocol), app ? app->id.value : 0,
                  community_server ? fmt::format(" (community server #{})", community_server->id.value) : "",
                  process->name, process->pid, destination_port, final_server ? final_server->id.value : 0,
                  routes.tcp_routes, routes.udp_routes);
        log_debug("[BridgePool #{}] Constructed (total: {})", id.value, total);
    }
}

BridgePool::~BridgePool() {
    pools_alive.fetch_sub(1);
    if (id.value != 0) {
        if (auto session = api.lock()) {
            session->release_bridge_pool_id_to_id_pool__threadsafe(id);
        }
    }
}

std::int64_t BridgePool::total() noexcept {
    return pools_alive.load();
}

} // namespace libquorvel
