#include "client/proxy/protocol_control_blocks.h"

#include "client/app/log.h"
#include "client/apps/connection.h"
#include "client/proxy/tcp_redirect_state.h"

#include <boost/container_hash/hash.hpp>

#include <cstring>
#include <new>
#include <string>
#include <utility>

namespace quorvel {

std::size_t TcpPcbKeyHash::operator()(const TcpPcbKey& key) const noexcept {
    std::size_t seed = 0;
    boost::hash_combine(seed, key.is_ipv4);
    boost::hash_combine(seed, key.app_port);
    return seed;
}

bool UdpPcbKey::operator==(const UdpPcbKey& other) const noexcept {
    if (app_port != other.app_port || remote_address.is_v4() != other.remote_address.is_v4()) {
        return false;
    }
    if (remote_address.is_v4()) {
        return remote_address.to_v4() == other.remote_address.to_v4();
    }
    const auto mine = remote_address.to_v6();
    const auto theirs = other.remote_address.to_v6();
    return mine.to_bytes() == theirs.to_bytes() && mine.scope_id() == theirs.scope_id();
}

std::size_t UdpPcbKeyHash::operator()(const UdpPcbKey& key) const noexcept {
    std::size_t seed = std::hash<boost::asio::ip::address>()(key.remote_address);
    boost::hash_combine(seed, key.app_port);
    return seed;
}

void ProtocolControlBlocks::register_tcp_flow(const TcpPcbKey& key, App* app, const ProxyConn& conn,
                                              std::shared_ptr<ProxyConnOwner> owner,
                                              std::shared_ptr<ProxyRule> rule,
                                              std::uint64_t nf_connection_id) {
    const std::lock_guard lock(tcp_lock);
    TcpPcb& entry = tcp[key];
    entry.app = app;
    entry.conn = conn;
    entry.owner = std::move(owner);
    entry.rule = std::move(rule);
    entry.nf_connection_id = nf_connection_id;
}

std::optional<TcpPcb> ProtocolControlBlocks::find_tcp_flow(const TcpPcbKey& key) {
    const std::lock_guard lock(tcp_lock);
    const auto found = tcp.find(key);
    if (found == tcp.end()) {
        return std::nullopt;
    }
    return found->second;
}

void ProtocolControlBlocks::remove_tcp_flow(const TcpPcbKey& key) {
    const std::lock_guard lock(tcp_lock);
    tcp.erase(key);
}

void ProtocolControlBlocks::release_tcp_flow(const TcpPcbKey& key, std::uint64_t serial) {
    const std::lock_guard lock(tcp_lock);
    if (const auto found = tcp.find(key); found != tcp.end() && found->second.serial == serial) {
        found->second.released = true;
    }
}

std::size_t ProtocolControlBlocks::sweep_tcp_flows() {
    const std::lock_guard lock(tcp_lock);
    std::size_t remaining = 0;
    for (auto item = tcp.begin(); item != tcp.end();) {
        TcpPcb& entry = item->second;
        const bool closed = entry.state == std::uint32_t(TcpRedirectState::closed);
        if ((closed && ++entry.closed_sweeps > closed_linger_sweeps) ||
            (entry.released && ++entry.released_sweeps > released_limit_sweeps)) {
            item = tcp.erase(item);
            continue;
        }
        remaining += closed || entry.released ? 1 : 0;
        ++item;
    }
    return remaining;
}

bool ProtocolControlBlocks::register_udp_flow(const UdpPcbKey& key, const UdpPcb& description) {
    const std::lock_guard lock(udp_mutex);
    UdpPcb& entry = udp[key];
    if (const auto connection = entry.connection.lock(); connection && !connection->closing) {
        return false;
    }
    {
        const std::unique_lock creation(*entry.is_connection_being_created, std::try_to_lock);
        if (!creation.owns_lock()) {
            if (logging_enabled()) {
                log_warning("[Proxy] New connection creation will not be initiated, because already there "
                            "is a connection with the same endpoints under construction");
            }
            return false;
        }
    }
    entry.app = description.app;
    entry.conn = description.conn;
    entry.owner = description.owner;
    entry.rule = description.rule;
    entry.first_packet_time = description.first_packet_time;
    entry.nf_udp_options = description.nf_udp_options;
    entry.nf_endpoint_id = description.nf_endpoint_id;
    return true;
}

void ProtocolControlBlocks::remove_udp_flow(const UdpPcbKey& key) {
    const std::lock_guard lock(udp_mutex);
    udp.erase(key);
}

bool ProtocolControlBlocks::enqueue_upstream(std::uint8_t ip_version, std::uint16_t app_port,
                                             const SockaddrBytes& remote, const void* data,
                                             std::size_t length) {
    switch (push_upstream(ip_version, app_port, remote, data, length)) {
    case Push::too_long:
        if (logging_enabled()) {
            log_warning("[Proxy] Upstream datagram of " + std::to_string(length) + " bytes dropped");
        }
        return false;
    case Push::no_memory:
        if (logging_enabled()) {
            log_error("[Proxy] No memory to allocate datagram");
        }
        return false;
    case Push::queue_full:
        if (dropped_datagrams++ == 0 && logging_enabled()) {
            log_warning("[Proxy] Upstream queue full, dropping datagrams");
        }
        return false;
    case Push::queued_into_empty:
        // One wake-up per empty-to-non-empty step suffices: the consumer re-posts itself while
        // datagrams remain.
        if (on_upstream_datagram) {
            on_upstream_datagram();
        }
        return true;
    case Push::queued:
        return true;
    }
    return false;
}

ProtocolControlBlocks::Push ProtocolControlBlocks::push_upstream(std::uint8_t ip_version,
                                                                 std::uint16_t app_port,
                                                                 const SockaddrBytes& remote,
                                                                 const void* data, std::size_t length) {
    if (length > max_datagram_length) {
        return Push::too_long;
    }
    void* block = std::malloc(sizeof(UpstreamDatagram) + length);
    if (block == nullptr) {
        return Push::no_memory;
    }
    UpstreamDatagramPtr datagram(new (block) UpstreamDatagram);
    datagram->ip_version = ip_version;
    datagram->app_port = app_port;
    datagram->remote = remote;
    datagram->data = static_cast<char*>(block) + sizeof(UpstreamDatagram);
    datagram->length = static_cast<std::int32_t>(length);
    if (length > 0) {
        std::memcpy(datagram->data, data, length);
    }

    const std::lock_guard lock(upstream_mutex);
    if (upstream_queue.size() >= max_queued_datagrams) {
        return Push::queue_full;
    }
    const bool was_empty = upstream_queue.empty();
    upstream_queue.push_back(std::move(datagram));
    return was_empty ? Push::queued_into_empty : Push::queued;
}

UpstreamDatagramPtr ProtocolControlBlocks::dequeue_upstream(bool& more) {
    const std::lock_guard lock(upstream_mutex);
    more = false;
    if (upstream_queue.empty()) {
        return nullptr;
    }
    UpstreamDatagramPtr front = std::move(upstream_queue.front());
    upstream_queue.pop_front();
    more = !upstream_queue.empty();
    return front;
}

} // namespace quorvel
