#pragma once

#include "client/apps/connection.h"
#include "tests/client/proxy/inert_relay_pool.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace apps_test {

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
    return std::make_shared<quorvel::Connection>(
        args, std::make_shared<proxy_test::InertRelayPool>(pool_id, uuid, final_server), nullptr, nullptr,
        false, false, std::nullopt);
}

} // namespace apps_test
