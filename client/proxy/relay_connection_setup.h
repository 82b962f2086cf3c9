#pragma once

#include "client/proxy/proxy_conn.h"
#include "client/proxy/relay_pool.h"
#include "libquorvel/api/connection_args.h"
#include "libquorvel/api/types.h"

#include <boost/asio/ip/address.hpp>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace quorvel {

class App;
struct ProxyRule;

// Where the relays must carry a redirected flow: the IPv4 form of an IPv4-mapped remote
// address, so that a game talking to an IPv4 server through an IPv6 socket is relayed to the
// IPv4 address; else the remote address; else 0.0.0.0 when neither is given.
[[nodiscard]] boost::asio::ip::address relay_destination_address(const ProxyConn& conn);

// The library's form of an address; empty only for an address that is neither IPv4 nor IPv6.
[[nodiscard]] std::optional<QUORVEL_HOST_ADDRESS> to_host_address(const boost::asio::ip::address& address);

// What the routing library is asked for one redirected flow of the app: the app's final-server
// choice, the rule's routes (the app's own without a rule), the community server it targets and
// the owning process. Empty, with an error logged, when the app has no static final server
// although a static one is chosen.
[[nodiscard]] std::optional<libquorvel::CreateConnectionArgs>
make_create_connection_args(const App& app, const ProxyRule* rule, bool is_tcp,
                            const QUORVEL_HOST_ADDRESS& destination, std::uint16_t destination_port,
                            const ProxyConnOwner& owner);

// How long the first of the app's logconnection rules that matches the flow wants it logged;
// `image` is the owner's lower-cased executable name. Empty when no such rule matches.
[[nodiscard]] std::optional<std::chrono::duration<std::int64_t>>
find_log_connection_duration(const App& app, const ProxyConn& conn, std::u16string_view image);

// Closes a new pool with "Exception in Client" unless disarmed before the scope ends, so that
// a set-up that fails or throws half-way leaves no pool open.
class PoolCloseGuard {
public:
    explicit PoolCloseGuard(std::shared_ptr<RelayPool> pool) noexcept : pool(std::move(pool)) {}
    ~PoolCloseGuard();
    PoolCloseGuard(const PoolCloseGuard&) = delete;
    PoolCloseGuard& operator=(const PoolCloseGuard&) = delete;

    void disarm() noexcept { armed = false; }

private:
    std::shared_ptr<RelayPool> pool;
    bool armed = true;
};

} // namespace quorvel
