#pragma once

#include "client/proxy/relay_pool.h"

#include <cstdint>
#include <string_view>

namespace proxy_test {

// A relay pool that only names itself and carries nothing: enough for a connection record, a
// local server test or a benchmark of the record's own bookkeeping, without the library.
class InertRelayPool : public quorvel::RelayPool {
public:
    explicit InertRelayPool(std::uint32_t pool_id = 1, const Uuid& identifier = {},
                            std::uint32_t final_server = 1)
        : pool_id(pool_id)
        , identifier(identifier)
        , final_server(final_server) {}

    [[nodiscard]] std::uint32_t id() const noexcept override { return pool_id; }
    [[nodiscard]] const Uuid& uuid() const noexcept override { return identifier; }
    [[nodiscard]] std::uint32_t final_server_id() const noexcept override { return final_server; }
    int start(const void*, std::size_t) override { return 0; }
    int send_payload(const void*, std::size_t) override { return 0; }
    void hold_sends() override {}
    void release_sends() override {}
    void send_tcp_fin() override {}
    void send_tcp_rst() override {}
    void suspend_downstream(std::uint64_t) override {}
    void close(std::string_view) override {}

private:
    std::uint32_t pool_id;
    Uuid identifier;
    std::uint32_t final_server;
};

} // namespace proxy_test
