#pragma once

#include "client/proxy/local_server.h"
#include "tests/client/proxy/inert_relay_pool.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace proxy_test {

// A relay pool without relays: closing it reports to the current local server the way the
// library's pool does, close initiated then closed, once.
class FakeRelayPool final : public InertRelayPool {
public:
    explicit FakeRelayPool(std::uint32_t pool_id) : InertRelayPool(pool_id) {}

    void close(std::string_view reason) override {
        close_reasons.emplace_back(reason);
        if (closed) {
            return;
        }
        closed = true;
        if (const auto server = quorvel::LocalServer::current()) {
            server->on_connection_close_initiated(id());
            server->on_connection_closed(id());
        }
    }

    std::vector<std::string> close_reasons;

private:
    bool closed = false;
};

} // namespace proxy_test
