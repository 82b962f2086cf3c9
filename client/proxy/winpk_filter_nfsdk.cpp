// The flow-filter side of the capture engine: attaching to the driver and the driver's socket and
// datagram events.
#include "client/app/client_base.h"
#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/app/wide_text.h"
#include "client/apps/app.h"
#include "client/apps/connection.h"
#include "client/proxy/dns_answer.h"
#include "client/proxy/dns_answer_rewriter.h"
#include "client/proxy/protocol_control_blocks.h"
#include "client/proxy/steered_udp_socket.h"
#include "client/proxy/udp_packet_filter.h"
#include "client/proxy/winpk_filter_thread.h"
#include "client/shaper/traffic_shaper.h"
#include "platform/flow_control.h"
#include "platform/helper_client/helper_flow_driver.h"

#include <QtEndian>
#include <boost/asio/dispatch.hpp>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>
#include <vector>

namespace quorvel {

namespace {

constexpr int protocol_udp = TrafficShaper::protocol_udp;
constexpr int protocol_tcp = TrafficShaper::protocol_tcp;

std::string app_name(const App* app) {
    return app != nullptr ? app->name().toStdString() : std::string("<no-app>");
}

void log_decision(const ProxyConn& connection, const ProxyConnOwner& owner, const App* app,
                  ProxyRule::Type verdict) {
    if (logging_enabled()) {
        log_info_fmt(log_format("%1% [%2% / %3%] -> %4%") % to_string(connection) % to_string(owner) %
                     app_name(app) % proxy_rule_type_name(static_cast<std::uint8_t>(verdict)));
    }
}

// The socket's address and port equal the flow's remote side.
bool addressed_to_itself(const ProxyConn& connection) {
    return connection.local_address == connection.remote_address &&
           connection.local_port == connection.remote_port;
}

} // namespace

bool WinpkFilterThread::start_nfsdk() {
    // Each refusal lets the driver go before it is told: a receiver of the error may stop the
    // engine at once, and that stop must find no driver left to free beside this thread.
    flow_driver = environment.flow_driver ? environment.flow_driver() : nullptr;
    const auto status = flow_driver ? flow_driver->init(platform::flow_driver_name, *this)
                                    : platform::FlowStatus::not_initialized;
    if (status != platform::FlowStatus::success) {
        const int cause = errno;
        const auto* helper = dynamic_cast<const platform::HelperFlowDriver*>(flow_driver.get());
        log_error_fmt(log_format("Failed to connect to the flow filter: %1% / %2%%3%") %
                      static_cast<int>(status) % cause %
                      (helper != nullptr ? " (" + helper->init_error() + ")" : std::string()));
        flow_driver.reset();
        emit specific_error_occurred(ProxyErrorCode::DriverNotLoaded);
        return false;
    }
    if (!check_nfsdk_driver_version(*flow_driver).value_or(false)) {
        release_flow_driver();
        emit specific_error_occurred(ProxyErrorCode::BadDriverVersion);
        return false;
    }
    // A backend without bandwidth control still captures; the shaper's limits have no effect
    // until it has one.
    if (platform::FlowControl* control = flow_driver->flow_control(); control == nullptr) {
        const auto* netfilter = dynamic_cast<const platform::HelperFlowDriver*>(flow_driver.get());
        log_warning("The flow filter offers no flow control: traffic shaping has no effect" +
                    (netfilter != nullptr ? " (" + netfilter->flow_control_error() + ")" : std::string()));
    } else if (!environment.traffic_shaper->initFlowControl(control)) {
        release_flow_driver();
        emit generic_error_occurred(QStringLiteral("Cannot set up traffic shaper"));
        return false;
    }
    dns_override_changed.store(true);
    if (!set_flow_filter_rules()) {
        environment.traffic_shaper->resetFlowControl();
        release_flow_driver();
        emit generic_error_occurred(QStringLiteral("Cannot update filter rules"));
        return false;
    }
    // The same table again: the driver then decides every flow it lets go once more, and the
    // shaper's block reaches them.
    environment.traffic_shaper->setBlockingWatcher([this] { (void)set_flow_filter_rules(); });
    close_active_tcp_connections_to_proxify(nullptr);
    log_debug("Flow filter started");
    return true;
}

void WinpkFilterThread::release_flow_driver() {
    // Moved out first: a stop on another thread then sees no driver at all.
    const std::shared_ptr<platform::FlowDriver> released = std::move(flow_driver);
    if (released) {
        released->free();
    }
}

void WinpkFilterThread::stop_nfsdk() {
    if (environment.traffic_shaper != nullptr) {
        environment.traffic_shaper->setBlockingWatcher({});
        environment.traffic_shaper->resetFlowControl();
    }
    reset_udp_sockets();
    if (flow_driver) {
        flow_driver->free();
        flow_driver.reset();
    }
    {
        const std::lock_guard lock(flow_sockets.mutex);
        for (auto& [id, record] : flow_sockets.sockets) {
            record->closed = true;
        }
        flow_sockets.sockets.clear();
    }
    log_debug("Flow filter stopped");
}

void WinpkFilterThread::tcp_connect_request(platform::EndpointId id, platform::FlowTcpConnection& record) {
    if (record.process_id == own_process_id) {
        return;
    }
    bool from_kernel = false;
    const auto name = process_name(record.process_id, &from_kernel);
    if (logging_enabled()) {
        log_debug_fmt(log_format("TCP #%1% connection from PID %2% (%3%) - from_kernel=%4%") % id %
                      record.process_id % wstring_to_string(name) % (from_kernel ? 1 : 0));
    }
    const auto owner = std::make_shared<ProxyConnOwner>(record.process_id, name);
    const auto connection =
        ProxyConn::fromTcpConnInfo(record.ip_family, record.local_address, record.remote_address);
    if (redirect_connection(connection, record)) {
        return;
    }
    App* app = nullptr;
    std::shared_ptr<ProxyRule> rule;
    bool special = false;
    const auto verdict = decide(connection, *owner, app, rule, special);
    log_decision(connection, *owner, app, verdict);
    if (verdict == ProxyRule::Type::drop) {
        record.filtering_flags |= platform::flow_connect_block;
        return;
    }
    const bool proxify = verdict == ProxyRule::Type::proxify;
    if (!special) {
        TrafficShaper& shaper = *environment.traffic_shaper;
        const auto shaping_class = shaper.bindEndpoint(id, protocol_tcp, record.process_id);
        if (shaping_class && shaper.blocksFlow(id, protocol_tcp, *shaping_class)) {
            record.filtering_flags |= platform::flow_connect_block;
            return;
        }
        if (shaping_class &&
            shaper.shapeConnection(id, protocol_tcp, shaping_class, !proxify, proxify, app)) {
            record.filtering_flags |= platform::flow_connect_flow_control;
            if (!proxify && shaper.isShapingActive() && logging_enabled()) {
                log_debug_fmt(log_format("[TrafficShaper] shape connection: %1% (%2%)") %
                              to_string(connection) % shaping_class->classid.toStdString());
            }
        }
    }
    if (!proxify) {
        (void)dns_override_connect(record.remote_address, "TCP connection");
        return;
    }
    if (!redirect_table) {
        return;
    }
    const TcpPcbKey key{static_cast<std::uint8_t>(connection.remote_address.is_v4() ? 1 : 0),
                        connection.local_port};
    const std::lock_guard lock(redirect_table->tcp_lock);
    TcpPcb& entry = redirect_table->tcp[key];
    entry.app = app;
    entry.conn = connection;
    entry.owner = owner;
    entry.rule = rule;
    entry.nf_connection_id = id;
    if (record.ip_family == platform::flow_family_ipv4) {
        record.remote_address =
            platform::flow_sockaddr(boost::asio::ip::address_v4::loopback(), qFromBigEndian(tcp_port_v4));
    } else {
        const auto loopback = boost::asio::ip::address_v6::loopback().to_bytes();
        std::memcpy(record.remote_address.data() + 8, loopback.data(), loopback.size());
        // Both ports are kept in network order.
        std::memcpy(record.remote_address.data() + 2, &tcp_port_v6, 2);
    }
}

void WinpkFilterThread::tcp_closed(platform::EndpointId id,
                                   const platform::FlowTcpConnection& /*connection*/) {
    environment.traffic_shaper->unbindEndpoint(id, protocol_tcp);
}

void WinpkFilterThread::udp_created(platform::EndpointId id, const platform::FlowUdpSocket& socket) {
    {
        const std::lock_guard lock(flow_sockets.mutex);
        auto& slot = flow_sockets.sockets[id];
        if (!slot) {
            slot = std::make_shared<UdpSocketRecord>();
            slot->local_address = socket.local_address;
            slot->family = socket.ip_family;
            slot->owner.process_id = socket.process_id;
        }
    }
    close_expired_detached_connections();
}

void WinpkFilterThread::udp_connect_request(platform::EndpointId id,
                                            platform::FlowUdpConnectRequest& request) {
    {
        const std::lock_guard lock(flow_sockets.mutex);
        if (const auto found = flow_sockets.sockets.find(id); found != flow_sockets.sockets.end()) {
            found->second->connected = true;
        }
    }
    (void)dns_override_connect(request.remote_address, "socket");
}

void WinpkFilterThread::udp_closed(platform::EndpointId id, const platform::FlowUdpSocket& /*socket*/) {
    bool proxified = false;
    {
        const std::lock_guard lock(flow_sockets.mutex);
        const auto found = flow_sockets.sockets.find(id);
        if (found == flow_sockets.sockets.end()) {
            return;
        }
        proxified = found->second->proxified;
        found->second->closed = true;
        flow_sockets.sockets.erase(found);
    }
    environment.traffic_shaper->unbindEndpoint(id, protocol_udp);
    if (proxified) {
        detach_udp_flows(id);
    }
}

void WinpkFilterThread::udp_send(platform::EndpointId id, const platform::FlowSockaddr& remote,
                                 std::span<const std::uint8_t> data,
                                 const platform::FlowUdpOptions& options) {
    if (stopping.load()) {
        flow_driver->udp_post_send(id, remote, data, options);
        return;
    }
    std::shared_ptr<UdpSocketRecord> record;
    std::shared_ptr<UdpRuleInfo> info;
    ProxyConn connection;
    ProxyConnOwner owner;
    bool owner_resolved = false;
    {
        const std::lock_guard lock(flow_sockets.mutex);
        const auto found = flow_sockets.sockets.find(id);
        if (found == flow_sockets.sockets.end()) {
            if (logging_enabled()) {
                log_warning_fmt(log_format("Untracked UDP connection #%1% ignored") % id);
            }
            flow_driver->udp_post_send(id, remote, data, options);
            flow_driver->udp_disable_filtering(id);
            return;
        }
        record = found->second;
        connection = ProxyConn::fromUdpDatagram(record->family, record->local_address, remote);
        info = record->destination(udp_destination_key(connection));
        if (record->reset_requested) {
            record->reset_requested = false;
            record->shaping_on = false;
        }
        owner_resolved = record->owner_resolved;
        if (owner_resolved) {
            owner = record->owner;
        } else {
            owner.process_id = record->owner.process_id;
            owner.creation_time = record->owner.creation_time;
        }
    }
    TrafficShaper& shaper = *environment.traffic_shaper;

    if (!owner_resolved) {
        if (owner.process_id != 0) {
            owner.image_name = process_name(owner.process_id);
        } else if (const auto found = owner_cache.find(connection)) {
            owner.process_id = found->process_id;
            owner.image_name = found->image_name;
            owner.creation_time = found->creation_time;
        }
        bool bind = false;
        {
            const std::lock_guard lock(flow_sockets.mutex);
            if (!record->owner_resolved) {
                record->owner = owner;
                record->owner_resolved = true;
                bind = owner.process_id != 0;
            } else {
                owner = record->owner;
            }
        }
        if (bind) {
            auto shaping_class = shaper.bindEndpoint(id, protocol_udp, owner.process_id);
            const std::lock_guard lock(flow_sockets.mutex);
            record->shaping_class = std::move(shaping_class);
        }
    }

    UdpRuleInfo decision;
    {
        const std::lock_guard lock(flow_sockets.mutex);
        decision = *info;
    }
    if (decision.verdict == ProxyRule::Type::default_rule) {
        bool special = false;
        decision.verdict = decide(connection, owner, decision.app, decision.rule, special);
        log_decision(connection, owner, decision.app, decision.verdict);
        {
            const std::lock_guard lock(flow_sockets.mutex);
            if (info->verdict == ProxyRule::Type::default_rule) {
                *info = decision;
            }
            if (!(decision.verdict == ProxyRule::Type::pass && special && addressed_to_itself(connection))) {
                record->special_seen = record->special_seen || special;
            }
        }
        if (decision.verdict == ProxyRule::Type::pass && special && addressed_to_itself(connection)) {
            if (logging_enabled()) {
                log_debug_fmt(log_format("Reinjecting local datagram: %1% [%2%]") % to_string(connection) %
                              to_string(owner));
            }
            flow_driver->udp_post_send(id, remote, data, options);
            return;
        }
    }
    if (decision.verdict == ProxyRule::Type::drop) {
        discard_udp_datagram();
        return;
    }
    const bool proxify = decision.verdict == ProxyRule::Type::proxify;

    std::shared_ptr<ShapingClass> shaping_class;
    bool shaping_on = false;
    bool socket_proxified = false;
    bool shape = false;
    bool log_whitelisted = false;
    {
        const std::lock_guard lock(flow_sockets.mutex);
        shaping_class = record->shaping_class;
        if (!record->whitelist_tested) {
            record->whitelist_tested = true;
            record->whitelisted = is_traffic_shaper_whitelisted(record->owner.image_name);
            log_whitelisted = record->whitelisted;
        }
        shaping_on = record->shaping_on;
        socket_proxified = record->proxified;
        shape = !proxify && !record->proxified && !record->special_seen && !record->whitelisted;
    }
    if (shaping_class && shaper.blocksFlow(id, protocol_udp, *shaping_class)) {
        discard_udp_datagram();
        return;
    }
    if (log_whitelisted && logging_enabled()) {
        log_debug_fmt(log_format("[TrafficShaper] skip whitelisted connection: %1% (%2%)") %
                      to_string(connection) %
                      (shaping_class ? shaping_class->classid.toStdString() : std::string()));
    }
    if (shaping_on && !shape) {
        if (shaper.isShapingActive() && logging_enabled()) {
            log_info_fmt(log_format("[TrafficShaper] disable shaping on connection: %1%") %
                         to_string(connection));
        }
        shaper.ignoreFlow(id, protocol_udp);
        shaping_on = false;
        const std::lock_guard lock(flow_sockets.mutex);
        record->shaping_on = false;
    }
    if (shaping_class && ((proxify && !socket_proxified) || (shape && !shaping_on))) {
        if (shaper.shapeConnection(id, protocol_udp, shaping_class, shape, proxify, decision.app)) {
            {
                const std::lock_guard lock(flow_sockets.mutex);
                record->shaping_on = shape;
            }
            if (shape && shaper.isShapingActive() && logging_enabled()) {
                log_debug_fmt(log_format("[TrafficShaper] shape connection: %1% (%2%)") %
                              to_string(connection) % shaping_class->classid.toStdString());
            }
        }
    }

    if (!proxify) {
        bool connected = false;
        {
            const std::lock_guard lock(flow_sockets.mutex);
            connected = record->connected;
        }
        const auto target = dns_override_datagram(connection, connected, remote, data);
        flow_driver->udp_post_send(id, target.value_or(remote), data, options);
        // The destination's verdict holds while the socket lives: the driver may carry the
        // flow's later datagrams itself (a shaper that may block it since has the flows decided
        // again). Not DNS, whose contents the override and the answer rewriting read.
        if (!target && connection.remote_port != dns_port) {
            (void)flow_driver->udp_let_flow_go(id, remote);
        }
        return;
    }
    {
        const std::lock_guard lock(flow_sockets.mutex);
        if (record->closed) {
            // The socket went away meanwhile; its flows are being detached.
            discard_udp_datagram();
            return;
        }
        record->proxified = true;
    }
    if (!register_udp_flow(connection, owner, decision, id, options)) {
        discard_udp_datagram();
        return;
    }
    if (steer_udp_flow(connection, id, remote, data, options)) {
        return;
    }
    if (!enqueue_upstream_datagram(connection, remote, data)) {
        discard_udp_datagram();
    }
}

bool WinpkFilterThread::register_udp_flow(const ProxyConn& connection, const ProxyConnOwner& owner,
                                          const UdpRuleInfo& info, std::uint64_t endpoint_id,
                                          const platform::FlowUdpOptions& options) {
    if (!redirect_table) {
        return false;
    }
    const std::lock_guard lock(redirect_table->udp_mutex);
    UdpPcb& entry = redirect_table->udp[UdpPcbKey{connection.local_port, connection.remote_address}];
    if (const auto carrier = entry.connection.lock(); carrier && !carrier->closing.load()) {
        return true;
    }
    if (entry.is_connection_being_created) {
        const std::unique_lock creation(*entry.is_connection_being_created, std::try_to_lock);
        if (!creation.owns_lock()) {
            // The local server is making this flow's connection from the description it read: the
            // entry stays as it is, and the datagram queues behind the one being served, which the
            // server sends on that connection once it exists.
            log_warning("[Proxy] New connection creation will not be initiated, because already there is a "
                        "connection with the same endpoints under construction");
            return true;
        }
    }
    entry.conn = connection;
    entry.owner = std::make_shared<ProxyConnOwner>(owner);
    entry.app = info.app;
    entry.rule = info.rule;
    entry.nf_endpoint_id = endpoint_id;
    entry.first_packet_time.reset();
    if (logging_enabled()) {
        entry.first_packet_time = std::chrono::steady_clock::now();
    }
    // The options record as a block: its length field followed by its bytes.
    constexpr std::size_t options_size = sizeof(options.length) + sizeof(options.data);
    std::shared_ptr<char[]> options_copy(new char[options_size]);
    std::memcpy(options_copy.get(), &options.length, sizeof(options.length));
    std::memcpy(options_copy.get() + sizeof(options.length), options.data.data(), sizeof(options.data));
    entry.nf_udp_options = std::move(options_copy);

    if (auto reused = take_detached_udp_connection(info, connection)) {
        if (logging_enabled()) {
            log_info_fmt(log_format("[Proxy] Reusing detached connection: %1% -> %2%:%3%") %
                         connection.local_address.to_string() % connection.remote_address.to_string() %
                         connection.remote_port);
        }
        reused->conn.local_address = connection.local_address;
        reused->conn.app_port = connection.local_port;
        reused->reattach_pending.store(true);
        entry.connection = reused;
    }
    return true;
}

bool WinpkFilterThread::steer_udp_flow(const ProxyConn& connection, platform::EndpointId id,
                                       const platform::FlowSockaddr& remote,
                                       std::span<const std::uint8_t> data,
                                       const platform::FlowUdpOptions& options) {
    if (!redirect_table || !redirect_table->open_steered_socket ||
        // A loopback socket cannot reach a game address that needs its scope.
        (connection.local_address.is_v6() && connection.local_address.to_v6().is_link_local())) {
        return false;
    }
    const UdpPcbKey key{connection.local_port, connection.remote_address};
    const boost::asio::ip::udp::endpoint game(connection.local_address, connection.local_port);
    std::shared_ptr<SteeredUdpSocket> socket;
    {
        const std::lock_guard lock(redirect_table->udp_mutex);
        const auto found = redirect_table->udp.find(key);
        // The relay connection carries the destination port of the flow's first datagram only.
        if (found == redirect_table->udp.end() || found->second.steer_refused ||
            found->second.nf_endpoint_id != id || found->second.conn.remote_port != connection.remote_port) {
            return false;
        }
        UdpPcb& entry = found->second;
        if (!entry.steered || entry.steered->game() != game) {
            // Only the family's own part of the address: the rest of the record stays zero.
            SockaddrBytes sender{};
            std::memcpy(sender.data(), remote.data(), connection.remote_address.is_v6() ? 28 : 16);
            entry.steered = redirect_table->open_steered_socket(game, key, sender);
            if (!entry.steered) {
                entry.steer_refused = true;
                return false;
            }
        }
        socket = entry.steered;
    }
    if (flow_driver->udp_steer_flow(id, remote, socket->port()) != platform::FlowStatus::success) {
        const std::lock_guard lock(redirect_table->udp_mutex);
        if (const auto found = redirect_table->udp.find(key);
            found != redirect_table->udp.end() && found->second.steered == socket) {
            found->second.steered.reset();
            found->second.steer_refused = true;
        }
        return false;
    }
    // As it came: the driver's NAT takes it to the server's socket.
    flow_driver->udp_post_send(id, remote, data, options);
    return true;
}

bool WinpkFilterThread::enqueue_upstream_datagram(const ProxyConn& connection, const SockaddrBytes& remote,
                                                  std::span<const std::uint8_t> payload) {
    const bool ipv6 = connection.remote_address.is_v6();
    // Only the family's own part of the address: the rest of the record stays zero.
    SockaddrBytes sender{};
    std::memcpy(sender.data(), remote.data(), ipv6 ? 28 : 16);
    using Push = ProtocolControlBlocks::Push;
    switch (redirect_table->push_upstream(ipv6 ? 6 : 4, connection.local_port, sender, payload.data(),
                                          payload.size())) {
    case Push::too_long:
        if (logging_enabled()) {
            log_warning_fmt(log_format("%1% - discarding datagram with size %2%") % to_string(connection) %
                            payload.size());
        }
        return false;
    case Push::no_memory:
        log_error("[Proxy] No memory to allocate datagram");
        return false;
    case Push::queue_full:
        if (!flow_sockets.upstream_refusal_logged.exchange(true)) {
            log_warning("[Proxy] Upstream queue full, dropping datagrams");
        }
        dropped_upstream.fetch_add(1);
        return false;
    case Push::queued:
        return true;
    case Push::queued_into_empty:
        break;
    }
    if (redirect_table->on_upstream_datagram) {
        if (environment.client_base && environment.client_base->io_context()) {
            // Inline when already on the server's I/O thread, else posted there.
            boost::asio::dispatch(*environment.client_base->io_context(),
                                  [table = redirect_table] { table->on_upstream_datagram(); });
        } else {
            redirect_table->on_upstream_datagram();
        }
    }
    return true;
}

void WinpkFilterThread::udp_receive(platform::EndpointId id, const platform::FlowSockaddr& remote,
                                    std::span<const std::uint8_t> data,
                                    const platform::FlowUdpOptions& options) {
    try {
        if (data.empty()) {
            flow_driver->udp_post_receive(id, remote, data, options);
            return;
        }
        SockaddrBytes local{};
        std::uint16_t family = 0;
        {
            const std::lock_guard lock(flow_sockets.mutex);
            const auto found = flow_sockets.sockets.find(id);
            if (found == flow_sockets.sockets.end()) {
                flow_driver->udp_post_receive(id, remote, data, options);
                return;
            }
            local = found->second->local_address;
            family = found->second->family;
        }
        const auto connection = ProxyConn::fromUdpDatagram(family, local, remote);
        if (is_dns_response(connection.remote_port, data)) {
            std::vector<std::uint8_t> payload(data.begin(), data.end());
            for (const auto& filter : udp_packet_filters) {
                filter->on_inbound_packet(connection, payload);
            }
            // The sniffers saw the answer as the server gave it; the copy is this call's own, so
            // the driver's threads rewrite side by side.
            if (environment.dns_answer_rewriter) {
                std::vector<std::uint8_t> replacement;
                switch (environment.dns_answer_rewriter->process_answer(payload, replacement)
                            .value_or(UdpPacketFilter::Verdict::pass)) {
                case UdpPacketFilter::Verdict::modified:
                    flow_driver->udp_post_receive(id, remote, payload, options);
                    return;
                case UdpPacketFilter::Verdict::replaced:
                    if (!replacement.empty()) {
                        flow_driver->udp_post_receive(id, remote, replacement, options);
                        return;
                    }
                    break;
                case UdpPacketFilter::Verdict::drop:
                    return;
                case UdpPacketFilter::Verdict::pass:
                    break;
                }
            }
        }
        if (redirect_table) {
            const std::lock_guard lock(redirect_table->udp_mutex);
            const auto found =
                redirect_table->udp.find(UdpPcbKey{connection.local_port, connection.remote_address});
            if (found != redirect_table->udp.end()) {
                if (const auto carrier = found->second.connection.lock();
                    carrier && !carrier->closing.load()) {
                    if (logging_enabled()) {
                        log_debug_fmt(
                            log_format(
                                "Drop inbound UDP datagram because belongs to direct connection: %1%") %
                            to_string(connection));
                    }
                    return;
                }
            }
        }
        const auto source = dns_override_answer(connection, remote, data);
        flow_driver->udp_post_receive(id, source.value_or(remote), data, options);
    } catch (const std::exception& error) {
        log_error_fmt(log_format("[Proxy] UDP receive #%1% failed: %2%") % id % error.what());
        flow_driver->udp_post_receive(id, remote, data, options);
    }
}

void WinpkFilterThread::reset_udp_sockets() {
    const std::lock_guard lock(flow_sockets.mutex);
    for (auto& [id, record] : flow_sockets.sockets) {
        record->destinations.clear();
        if (flow_driver) {
            flow_driver->udp_enable_filtering(id);
        }
        if (environment.traffic_shaper != nullptr) {
            record->reset_requested = true;
            environment.traffic_shaper->ignoreFlow(id, protocol_udp);
        }
        if (logging_enabled()) {
            log_debug_fmt(log_format("Reset UDP socket #%1%") % id);
        }
    }
}

} // namespace quorvel
