#pragma once

#include "client/proxy/local_server.h"
#include "client/proxy/relay_pool.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace proxy_test {

// A relay pool without relays: closing it reports to the current local server the way the
// library's pool does, close initiated then closed, once.
class FakeRelayPool final : public quorvel::RelayPool {
public:
    explicit FakeRelayPool(std::uint32_t pool_id) : pool_id(pool_id) {}

    [[nodiscard]] std::uint32_t id() const noexcept override { return pool_id; }
    [[nodiscard]] const Uuid& uuid() const noexcept override { return identifier; }
    [[nodiscard]] std::uint32_t final_server_id() const noexcept override { return 1; }
    int start(const void*, std::size_t) override { return 0; }
    int send_payload(const void*, std::size_t) override { return 0; }
    void send_tcp_fin() override {}
    void send_tcp_rst() override {}
    void suspend_downstream(std::uint64_t) override {}
    void close(std::string_view reason) override {
        close_reasons.emplace_back(reason);
        if (closed) {
            return;
        }
        closed = true;
        if (const auto server = quorvel::LocalServer::current()) {
            server->on_connection_close_initiated(pool_id);
            server->on_connection_closed(pool_id);
        }
    }

    std::vector<std::string> close_reasons;

private:
    std::uint32_t pool_id;
    Uuid identifier{};
    bool closed = false;
};

} // namespace proxy_test
