#pragma once

#include "libquorvel/api/connection_args.h"
#include "libquorvel/api/export.h"
#include "libquorvel/api/types.h"

#include <cstdint>
#include <memory>

namespace libquorvel {

class API;
class App;
class CommunityServer;
class FinalServer;

// The relay tunnel of one redirected game connection. So far: its construction contract, its
// identity and the return of its ID to the session when the last reference goes.
class QUORVEL_API BridgePool {
public:
    // Throws std::logic_error without process information, std::runtime_error for a destination
    // of unknown IP version or a protocol other than TCP (2) or UDP (4).
    BridgePool(const std::shared_ptr<API>& api, BridgePoolID id, std::shared_ptr<const App> app,
               std::shared_ptr<const CommunityServer> community_server, int protocol,
               const DesiredRoutes& routes, std::shared_ptr<const FinalServer> final_server,
               const QUORVEL_HOST_ADDRESS& destination, std::uint16_t destination_port,
               std::shared_ptr<const ProcessInformation> process);
    ~BridgePool();

    BridgePool(const BridgePool&) = delete;
    BridgePool& operator=(const BridgePool&) = delete;

    [[nodiscard]] BridgePoolID get_id() const noexcept { return id; }
    [[nodiscard]] std::shared_ptr<const FinalServer> get_fs() const { return final_server; }
    [[nodiscard]] bool is_original_conn_tcp() const noexcept { return (flags & flag_tcp) != 0; }
    [[nodiscard]] bool is_original_conn_udp() const noexcept { return (flags & flag_udp) != 0; }

    // Pools alive in this process.
    [[nodiscard]] static std::int64_t total() noexcept;

private:
    static constexpr std::uint8_t flag_tcp = 1;
    static constexpr std::uint8_t flag_udp = 2;

    std::weak_ptr<API> api;
    BridgePoolID id;
    std::shared_ptr<const App> app;
    std::shared_ptr<const CommunityServer> community_server;
    DesiredRoutes routes;
    std::shared_ptr<const FinalServer> final_server;
    QUORVEL_HOST_ADDRESS destination;
    std::uint16_t destination_port = 0;
    std::shared_ptr<const ProcessInformation> process;
    std::uint8_t flags = 0;
};

} // namespace libquorvel
