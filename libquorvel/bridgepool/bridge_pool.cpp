#include "libquorvel/bridgepool/bridge_pool.h"

#include "libquorvel/api/api.h"
#include "libquorvel/api/log.h"
#include "libquorvel/bridgepool/bridge_pool_socket.h"
#include "libquorvel/bridgepool/proxy_protocol/messages.h"
#include "libquorvel/networkmap/host_address.h"
#include "libquorvel/schema/app.h"
#include "libquorvel/schema/community_server.h"
#include "libquorvel/schema/final_server.h"

#include <boost/asio/ip/address_v4.hpp>
#include <boost/asio/ip/address_v6.hpp>
#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid.hpp>
#include <boost/uuid/uuid_io.hpp>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <stdexcept>
#include <string>

namespace libquorvel {
namespace {

// Atomic although only the I/O thread constructs pools: the last owner may be another thread.
std::atomic<std::int64_t> pools_alive{0};

BridgePool::SessionID draw_session_id() {
    // The generator seeds itself from the operating system's random source and sets the
    // version-4 and variant bits.
    const auto uuid = boost::uuids::random_generator()();
    BridgePool::SessionID id;
    std::copy(uuid.begin(), uuid.end(), id.begin());
    return id;
}

std::string session_id_text(const BridgePool::SessionID& id) {
    boost::uuids::uuid uuid;
    std::copy(id.begin(), id.end(), uuid.begin());
    return boost::uuids::to_string(uuid);
}

} // namespace

BridgePool::HeadFields BridgePool::encode_head_fields(const SessionID& session) {
    std::array<std::uint8_t, proxy_protocol::field_packet_header_size + sizeof(HeadFields::bytes)> area{};
    proxy_protocol::PacketBufferWriter writer(area);
    proxy_protocol::append_uint8_field(writer, proxy_protocol::field::head_constant,
                                       proxy_protocol::head_constant_value);
    proxy_protocol::append_bytes_field(writer, proxy_protocol::field::session_id, session.data(),
                                       session.size());
    HeadFields head;
    head.size = writer.size() - proxy_protocol::field_packet_header_size;
    std::memcpy(head.bytes.data(), writer.data() + proxy_protocol::field_packet_header_size, head.size);
    return head;
}

BridgePool::BridgePool(const std::shared_ptr<API>& owner, BridgePoolID pool_id,
                       const std::shared_ptr<const App>& target_app,
                       const std::shared_ptr<const CommunityServer>& server, int protocol,
                       const DesiredRoutes& routes, const std::shared_ptr<const FinalServer>& fs,
                       const QUORVEL_HOST_ADDRESS& dest, std::uint16_t dest_port,
                       const std::shared_ptr<const ProcessInformation>& process_info)
    : api(owner)
    , io_context(owner ? owner->get_io_context() : nullptr)
    , id(pool_id)
    , app(target_app)
    , final_server(fs)
    , destination(dest)
    , destination_port(dest_port)
    , community_server(server)
    , process(process_info)
    , session_id(draw_session_id())
    , head_fields(encode_head_fields(session_id))
    , desired_routes(routes)
    , created_time(Clock::now())
    , last_send_time(created_time)
    , last_bridge_packet_time(created_time) {
    if (protocol == connection_protocol_tcp) {
        flags |= flag_tcp;
    } else if (protocol == connection_protocol_udp) {
        flags |= flag_udp;
        last_app_payload_time = created_time;
        last_remote_payload_time = created_time;
    } else {
        throw std::runtime_error(fmt::format("Invalid connection protocol: {}", protocol));
    }
    if (!process) {
        throw std::logic_error("Null pointer to process information");
    }
    // Checked whether or not the line below is written: a pool must not be accepted or refused
    // depending on the log settings.
    const auto destination_address = host_address_text(destination);

    if (!is_logging_enabled()) {
        return;
    }
    log_debug("[BridgePool #{}] GlobalID   : {}", id.value, session_id_text(session_id));
    log_debug("[BridgePool #{}] Application: #{}", id.value, app ? app->id.value : 0);
    log_debug("[BridgePool #{}] Process    : PID {} ({})", id.value, process->pid, process->name);
    if (community_server) {
        log_debug("[BridgePool #{}] CommunityServer: #{} ({})", id.value, community_server->id.value,
                  community_server->name);
    }
    log_debug("[BridgePool #{}] FinalServer: #{} ({})", id.value, final_server ? final_server->id.value : 0,
              final_server ? std::string_view(final_server->name) : std::string_view());
    log_debug("[BridgePool #{}] Destination: [{}]:{}/{}", id.value, destination_address, destination_port,
              is_original_conn_tcp() ? "TCP" : "UDP");
    log_debug("[BridgePool #{}] Routes     : tcp={} udp={} local={} ipv6={}", id.value,
              desired_routes.tcp_routes, desired_routes.udp_routes, desired_routes.prefer_local,
              desired_routes.prefer_ipv6);
    const auto total = pools_alive.fetch_add(1) + 1;
    log_debug("[BridgePool #{}] Constructed (total: {})", id.value, total);
    flags |= flag_counted;
}

BridgePool::~BridgePool() {
    if (auto session = api.lock()) {
        session->release_bridge_pool_id_to_id_pool__threadsafe(id);
    }
    if ((flags & flag_counted) != 0) {
        const auto total = pools_alive.fetch_sub(1) - 1;
        log_debug("[BridgePool #{}] Destructed (total: {})", id.value, total);
    }
}

std::vector<std::shared_ptr<BridgePoolSocket>> BridgePool::get_sockets() const {
    std::vector<std::shared_ptr<BridgePoolSocket>> result;
    result.reserve(sockets.size());
    std::copy_if(sockets.begin(), sockets.end(), std::back_inserter(result),
                 [](const auto& socket) { return socket != nullptr; });
    return result;
}

std::shared_ptr<boost::asio::io_context> BridgePool::context() const {
    auto context = io_context.lock();
    if (!context) {
        throw std::logic_error("The I/O context of the pool is gone");
    }
    return context;
}

std::int64_t BridgePool::total() noexcept {
    return pools_alive.load();
}

} // namespace libquorvel
