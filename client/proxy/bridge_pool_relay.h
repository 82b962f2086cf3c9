#pragma once

#include "client/proxy/relay_pool.h"

#include <cstdint>
#include <memory>

namespace libquorvel {
class BridgePool;
}

namespace quorvel {

// The library's bridge pool as a RelayPool: each call goes straight to the pool, with no copy
// and no allocation; the final server's id is read once, since a pool never changes it.
class BridgePoolRelay final : public RelayPool {
public:
    // Throws std::invalid_argument for a null pool or one without a final server.
    explicit BridgePoolRelay(std::shared_ptr<libquorvel::BridgePool> pool);

    [[nodiscard]] std::uint32_t id() const noexcept override;
    [[nodiscard]] const Uuid& uuid() const noexcept override;
    [[nodiscard]] std::uint32_t final_server_id() const noexcept override { return fs_id; }

    int start(const void* initial_data, std::size_t length) override;
    int send_payload(const void* data, std::size_t length) override;
    void hold_sends() override;
    void release_sends() override;
    void send_tcp_fin() override;
    void send_tcp_rst() override;
    void suspend_downstream(std::uint64_t queued_packets) override;
    void close(std::string_view reason) override;

    [[nodiscard]] const std::shared_ptr<libquorvel::BridgePool>& bridge_pool() const noexcept { return pool; }

private:
    std::shared_ptr<libquorvel::BridgePool> pool;
    std::uint32_t fs_id = 0;
};

} // namespace quorvel
