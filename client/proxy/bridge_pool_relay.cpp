#include "client/proxy/bridge_pool_relay.h"

#include "libquorvel/bridgepool/bridge_pool.h"
#include "libquorvel/schema/final_server.h"

#include <stdexcept>
#include <utility>

namespace quorvel {

namespace {

std::uint32_t final_server_of(const libquorvel::BridgePool& pool) {
    const auto final_server = pool.get_fs();
    if (!final_server) {
        throw std::invalid_argument("Bridge pool without a final server");
    }
    return static_cast<std::uint32_t>(final_server->id.value);
}

const libquorvel::BridgePool& checked(const std::shared_ptr<libquorvel::BridgePool>& pool) {
    if (!pool) {
        throw std::invalid_argument("No bridge pool");
    }
    return *pool;
}

} // namespace

BridgePoolRelay::BridgePoolRelay(std::shared_ptr<libquorvel::BridgePool> pool)
    : pool(std::move(pool))
    , fs_id(final_server_of(checked(this->pool))) {
}

std::uint32_t BridgePoolRelay::id() const noexcept {
    return pool->get_id().value;
}

const RelayPool::Uuid& BridgePoolRelay::uuid() const noexcept {
    return pool->get_session_id();
}

int BridgePoolRelay::start(const void* initial_data, std::size_t length) {
    return pool->start(initial_data, length);
}

int BridgePoolRelay::send_payload(const void* data, std::size_t length) {
    return pool->send_payload(data, length);
}

void BridgePoolRelay::hold_sends() {
    pool->hold_sends();
}

void BridgePoolRelay::release_sends() {
    pool->release_sends();
}

void BridgePoolRelay::send_tcp_fin() {
    pool->send_tcp_fin();
}

void BridgePoolRelay::send_tcp_rst() {
    pool->send_tcp_rst();
}

void BridgePoolRelay::suspend_downstream(std::uint64_t queued_packets) {
    pool->suspend_downstream(queued_packets);
}

void BridgePoolRelay::close(std::string_view reason) {
    pool->close(reason);
}

std::shared_ptr<RelayPool> make_relay_pool(std::shared_ptr<libquorvel::BridgePool> pool) {
    return std::make_shared<BridgePoolRelay>(std::move(pool));
}

} // namespace quorvel
