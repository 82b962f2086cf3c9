#pragma once

#include "libquorvel/api/api.h"
#include "libquorvel/bridgepool/bridge_pool.h"
#include "tests/libquorvel/api/api_test_access.h"
#include "tests/libquorvel/schema/record_builders.h"

#include <boost/asio/io_context.hpp>

#include <memory>

namespace libquorvel::test {

// The arguments the session hands a new pool, with an ID drawn from the session's own pool.
struct PoolArgs {
    std::shared_ptr<boost::asio::io_context> io = std::make_shared<boost::asio::io_context>();
    std::shared_ptr<API> api = std::make_shared<API>(io);
    std::shared_ptr<const App> app = make_app(7);
    std::shared_ptr<const FinalServer> fs = make_final_server(3);
    std::shared_ptr<const ProcessInformation> process =
        std::make_shared<ProcessInformation>(ProcessInformation{"game", 42});
    QUORVEL_HOST_ADDRESS destination{4, {1, 0, 0, 127}};
    DesiredRoutes routes{2, 1, false, true};

    std::shared_ptr<BridgePool> make(int protocol = connection_protocol_tcp) {
        const auto id = ApiTestAccess::ids(*api).acquire().value();
        return std::make_shared<BridgePool>(api, id, app, nullptr, protocol, routes, fs, destination, 27015,
                                            process);
    }
};

} // namespace libquorvel::test
