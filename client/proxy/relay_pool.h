#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace libquorvel {
class BridgePool;
}

namespace quorvel {

// What the client needs of the relay pool that carries one redirected flow. The routing library's
// bridge pool stands behind it in the program; tests and benchmarks put a pool of their own
// behind it. Every operation runs on the I/O thread of the pool's context, as the library's own
// pool requires.
class RelayPool {
public:
    using Uuid = std::array<std::uint8_t, 16>;

    RelayPool() = default;
    virtual ~RelayPool() = default;
    RelayPool(const RelayPool&) = delete;
    RelayPool& operator=(const RelayPool&) = delete;

    // The pool's id, unique among live pools; the connection's id too.
    [[nodiscard]] virtual std::uint32_t id() const noexcept = 0;
    // The pool's random identifier, which reports name the connection by.
    [[nodiscard]] virtual const Uuid& uuid() const noexcept = 0;
    // The final server the pool was created with.
    [[nodiscard]] virtual std::uint32_t final_server_id() const noexcept = 0;

    // Each returns 0 or a code of the library's error table.
    virtual int start(const void* initial_data, std::size_t length) = 0;
    virtual int send_payload(const void* data, std::size_t length) = 0;
    // Between the two, what send_payload queues waits and leaves together at the release.
    virtual void hold_sends() = 0;
    virtual void release_sends() = 0;
    virtual void send_tcp_fin() = 0;
    virtual void send_tcp_rst() = 0;
    virtual void suspend_downstream(std::uint64_t queued_packets) = 0;
    // Only the first call acts. The reason is borrowed for the call.
    virtual void close(std::string_view reason) = 0;
};

// The routing library's pool behind the handle; the handle keeps the pool alive. Throws
// std::invalid_argument for a null pool or one without a final server, which the library never
// hands out.
[[nodiscard]] std::shared_ptr<RelayPool> make_relay_pool(std::shared_ptr<libquorvel::BridgePool> pool);

} // namespace quorvel
