#pragma once

#include "client/apps/connection.h"
#include "client/proxy/relay_pool.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace apps_test {

// A pool that only names itself: enough to build a connection record without the library.
class NamedPool final : public quorvel::RelayPool {
public:
    NamedPool(std::uint32_t pool_id, const Uuid& identifier, std::uint32_t final_server)
        : pool_id(pool_id)
        , identifier(identifier)
        , final_server(final_server) {}

    [[nodiscard]] std::uint32_t id() const noexcept override { return pool_id; }
    [[nodiscard]] const Uuid& uuid() const noexcept override { return identifier; }
    [[nodiscard]] std::uint32_t final_server_id() const noexcept override { return final_server; }
    int start(const void*, std::size_t) override { return 0; }
    int send_payload(const void*, std::size_t) override { return 0; }
    void send_tcp_fin() override {}
    void send_tcp_rst() override {}
    void suspend_downstream(std::uint64_t) override {}
    void close(std::string_view) override {}

private:
    std::uint32_t pool_id;
    Uuid identifier;
    std::uint32_t final_server;
};

inline libquorvel::CreateConnectionArgs udp_args() {
    libquorvel::CreateConnectionArgs args;
    args.target = libquorvel::AppID(1);
    args.protocol = libquorvel::connection_protocol_udp;
    args.udp_routes = 1;
    return args;
}

inline std::shared_ptr<quorvel::Connection>
connection(const libquorvel::CreateConnectionArgs& args = udp_args(), std::uint32_t pool_id = 7,
           const quorvel::RelayPool::Uuid& uuid = {}, std::uint32_t final_server = 3) {
    return std::make_shared<quorvel::Connection>(args,
                                                 std::make_shared<NamedPool>(pool_id, uuid, final_server),
                                                 nullptr, nullptr, false, false, std::nullopt);
}

} // namespace apps_test
