// The capture engine's side of the life of redirected connections in flow-filter mode: relay
// connections kept for a game's next socket, the reactions to an app switched on or off, and the
// closing of relay connections on the routing library's I/O thread.
#include "client/app/client_base.h"
#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/apps/app.h"
#include "client/apps/connection.h"
#include "client/pcboost/tcp_connections.h"
#include "client/proxy/protocol_control_blocks.h"
#include "client/proxy/relay_pool.h"
#include "client/proxy/winpk_filter_thread.h"
#include "client/shaper/traffic_shaper.h"
#include "platform/connection_tables.h"

#include <boost/asio/post.hpp>

#include <algorithm>
#include <set>
#include <tuple>
#include <utility>

namespace quorvel {

namespace {

constexpr const char* reason_detached_timeout = "Detached connection timeout";
constexpr const char* reason_socket_closed = "app socket closed";
constexpr const char* reason_app_disabled = "app was disabled";

bool same_app(const App* a, const App* b) {
    return a != nullptr && b != nullptr && a->id() == b->id();
}

// A dual-stack socket's IPv4 traffic is IPv4 to the system's tables, whichever form the capture
// path saw its address in.
bool carries_ipv4(const boost::asio::ip::address& address) {
    return address.is_v4() || address.to_v6().is_v4_mapped();
}

} // namespace

std::chrono::steady_clock::time_point WinpkFilterThread::steady_now() const {
    return environment.steady_clock ? environment.steady_clock() : std::chrono::steady_clock::now();
}

std::shared_ptr<platform::ConnectionTables> WinpkFilterThread::connection_tables() const {
    return environment.connection_tables ? environment.connection_tables
                                         : platform::system_connection_tables();
}

bool WinpkFilterThread::udp_reuse_timeout(const App* app, std::uint16_t remote_port,
                                          std::int32_t& seconds) const {
    return app != nullptr && environment.udp_bridges_reuse_timeout &&
           environment.udp_bridges_reuse_timeout(app->id(), remote_port, seconds);
}

void WinpkFilterThread::close_relay_pools(std::vector<std::shared_ptr<RelayPool>> pools,
                                          const char* reason) const {
    pools.erase(std::remove(pools.begin(), pools.end(), nullptr), pools.end());
    if (pools.empty()) {
        return;
    }
    const auto& client_base = environment.client_base;
    if (!client_base || !client_base->io_context()) {
        if (logging_enabled()) {
            log_warning_fmt(log_format("[Proxy] No routing library to close %1% relay connections: %2%") %
                            pools.size() % reason);
        }
        return;
    }
    // Posted, never dispatched: a caller on the I/O thread may hold locks the close reaches again.
    boost::asio::post(*client_base->io_context(), [pools = std::move(pools), reason] {
        for (const auto& pool : pools) {
            pool->close(reason);
        }
    });
}

void WinpkFilterThread::on_app_status_changed(App* app) {
    if (app == nullptr) {
        return;
    }
    if (logging_enabled()) {
        log_debug_fmt(log_format("[proxy] APP status changed: %1%, enabled=%2%") % app->name().toStdString() %
                      (app->is_enabled() ? 1 : 0));
    }
    if (mode_ == mode_packet_filter) {
        return;
    }
    if (app->is_enabled()) {
        reset_udp_sockets();
        close_active_tcp_connections_to_proxify(app);
        return;
    }
    close_app_udp_connections(*app);
    close_app_tcp_connections(*app);
    if (environment.traffic_shaper != nullptr) {
        environment.traffic_shaper->updateAppClasses(app);
    }
}

void WinpkFilterThread::detach_udp_flows(std::uint64_t endpoint_id) {
    if (!redirect_table) {
        return;
    }
    std::vector<std::shared_ptr<RelayPool>> socket_closed;
    std::vector<std::shared_ptr<RelayPool>> replaced;
    {
        const std::lock_guard lock(redirect_table->udp_mutex);
        // The flows of records a newer detach replaced: their entries go with their connections.
        std::vector<std::pair<UdpPcbKey, std::shared_ptr<Connection>>> replaced_flows;
        const auto now = steady_now();
        for (auto& [key, entry] : redirect_table->udp) {
            if (entry.nf_endpoint_id != endpoint_id) {
                continue;
            }
            const auto connection = entry.connection.lock();
            std::int32_t seconds = 0;
            if (udp_reuse_timeout(entry.app, entry.conn.remote_port, seconds)) {
                {
                    const std::lock_guard detached_lock(flow_sockets.detached_mutex);
                    auto& record = flow_sockets.detached[{entry.conn.remote_address, entry.conn.remote_port}];
                    // A record replaced here would never be swept again: its connection closes now.
                    if (auto previous = record.connection.lock(); previous && previous != connection) {
                        replaced.push_back(previous->bridge_pool);
                        replaced_flows.emplace_back(
                            UdpPcbKey{record.closed_socket_port, entry.conn.remote_address},
                            std::move(previous));
                    }
                    record = DetachedUdpConnection{entry.connection, now + std::chrono::seconds(seconds),
                                                   key.app_port};
                }
                if (connection) {
                    connection->detached.store(true);
                }
                if (logging_enabled()) {
                    log_debug_fmt(log_format("[Proxy] Connection detached (socket closed): %1%") %
                                  to_string(entry.conn));
                }
            } else {
                if (logging_enabled()) {
                    log_debug_fmt(log_format("[Proxy] Connection to close found #%1%: %2%") % endpoint_id %
                                  to_string(entry.conn));
                }
                if (connection) {
                    socket_closed.push_back(connection->bridge_pool);
                }
            }
        }
        for (const auto& [key, connection] : replaced_flows) {
            const auto found = redirect_table->udp.find(key);
            if (found != redirect_table->udp.end() && found->second.connection.lock() == connection) {
                redirect_table->udp.erase(found);
            }
        }
    }
    close_relay_pools(std::move(socket_closed), reason_socket_closed);
    close_relay_pools(std::move(replaced), reason_detached_timeout);
}

std::shared_ptr<Connection> WinpkFilterThread::take_detached_udp_connection(const UdpRuleInfo& info,
                                                                            const ProxyConn& connection) {
    std::int32_t seconds = 0;
    if (!udp_reuse_timeout(info.app, connection.remote_port, seconds)) {
        return nullptr;
    }
    const auto now = steady_now();
    const std::lock_guard lock(flow_sockets.detached_mutex);
    const auto found = flow_sockets.detached.find({connection.remote_address, connection.remote_port});
    if (found == flow_sockets.detached.end() || found->second.deadline < now) {
        return nullptr;
    }
    auto relay = found->second.connection.lock();
    if (!relay || relay->closing.load() || !same_app(relay->app, info.app)) {
        return nullptr;
    }
    flow_sockets.detached.erase(found);
    return relay;
}

void WinpkFilterThread::close_expired_detached_connections() {
    const auto now = steady_now();
    const bool all = stopping.load();
    std::vector<std::shared_ptr<RelayPool>> pools;
    std::vector<UdpPcbKey> flows;
    {
        const std::lock_guard lock(flow_sockets.detached_mutex);
        for (auto record = flow_sockets.detached.begin(); record != flow_sockets.detached.end();) {
            const auto connection = record->second.connection.lock();
            if (!all && connection && now <= record->second.deadline) {
                ++record;
                continue;
            }
            const auto& [address, port] = record->first;
            if (logging_enabled()) {
                log_debug_fmt(log_format("[Proxy] Closing expired detached connection: %1%:%2%") %
                              address.to_string() % port);
            }
            if (connection) {
                pools.push_back(connection->bridge_pool);
            }
            flows.push_back(UdpPcbKey{record->second.closed_socket_port, address});
            record = flow_sockets.detached.erase(record);
        }
    }
    if (!flows.empty() && redirect_table) {
        const std::lock_guard lock(redirect_table->udp_mutex);
        for (const auto& key : flows) {
            redirect_table->udp.erase(key);
        }
    }
    close_relay_pools(std::move(pools), reason_detached_timeout);
}

void WinpkFilterThread::close_active_tcp_connections_to_proxify(const App* app) {
    close_tcp_connections(*connection_tables(), [&](const ConnectionInfo& info) {
        if (info.process_id == own_process_id) {
            return tcp_close_answer::keep;
        }
        const ProxyConnOwner owner(info.process_id, process_name(info.process_id));
        App* matched = nullptr;
        std::shared_ptr<ProxyRule> rule;
        bool special = false;
        const auto verdict = decide(info.connection, owner, matched, rule, special);
        if (verdict == ProxyRule::Type::pass || (app != nullptr && !same_app(matched, app))) {
            return tcp_close_answer::keep;
        }
        if (logging_enabled()) {
            log_debug_fmt(log_format("Closing active connection: %1% - %2% (verdict: %3%)") %
                          to_string(info.connection) % to_string(owner) %
                          proxy_rule_type_name(static_cast<std::uint8_t>(verdict)));
        }
        return tcp_close_answer::close;
    });
}

void WinpkFilterThread::close_app_udp_connections(const App& app) {
    if (!redirect_table) {
        return;
    }
    std::set<std::uint64_t> sockets;
    std::vector<std::shared_ptr<Connection>> connections;
    {
        const std::lock_guard lock(redirect_table->udp_mutex);
        for (const auto& [key, entry] : redirect_table->udp) {
            if (!same_app(entry.app, &app)) {
                continue;
            }
            sockets.insert(entry.nf_endpoint_id);
            if (logging_enabled()) {
                log_debug_fmt(log_format("[proxy] Connection to close found #%1%: %2%") %
                              entry.nf_endpoint_id % to_string(entry.conn));
            }
            if (auto connection = entry.connection.lock()) {
                connections.push_back(std::move(connection));
            }
        }
    }
    if (!sockets.empty()) {
        const std::lock_guard lock(flow_sockets.mutex);
        for (const auto id : sockets) {
            const auto found = flow_sockets.sockets.find(id);
            if (found == flow_sockets.sockets.end()) {
                continue;
            }
            if (!found->second->destinations.empty() && logging_enabled()) {
                log_debug_fmt(log_format("Reset UDP socket #%1% info") % id);
            }
            // The socket's next datagram is decided again, now for a switched-off app.
            found->second->destinations.clear();
        }
    }
    if (connections.empty()) {
        return;
    }
    std::vector<std::shared_ptr<RelayPool>> pools;
    {
        const std::lock_guard lock(flow_sockets.detached_mutex);
        for (const auto& connection : connections) {
            const auto record =
                flow_sockets.detached.find({connection->conn.remote_address, connection->conn.remote_port});
            // A record of another connection to the same endpoint stays, to be swept or taken.
            if (record != flow_sockets.detached.end()) {
                const auto held = record->second.connection.lock();
                if (!held || held == connection) {
                    flow_sockets.detached.erase(record);
                }
            }
            pools.push_back(connection->bridge_pool);
        }
    }
    close_relay_pools(std::move(pools), reason_app_disabled);
}

void WinpkFilterThread::close_app_tcp_connections(const App& app) {
    if (!redirect_table) {
        return;
    }
    // (IPv4, local port, owning process): a port number alone would also name other processes'
    // connections and those of the other family.
    std::set<std::tuple<bool, std::uint16_t, std::uint32_t>> targets;
    // Held for the whole scan: no redirected TCP flow comes or goes meanwhile.
    const std::lock_guard lock(redirect_table->tcp_lock);
    for (const auto& [key, entry] : redirect_table->tcp) {
        if (!same_app(entry.app, &app)) {
            continue;
        }
        if (logging_enabled()) {
            log_debug_fmt(log_format("[proxy] Connection to close found #%1%: %2%") % entry.nf_connection_id %
                          to_string(entry.conn));
        }
        const std::uint32_t owner = entry.owner ? entry.owner->process_id : 0;
        if (owner != 0 && owner != own_process_id) {
            targets.emplace(carries_ipv4(entry.conn.remote_address), entry.conn.local_port, owner);
        }
    }
    if (targets.empty()) {
        return;
    }
    close_tcp_connections(*connection_tables(), [&](const ConnectionInfo& info) {
        if (info.process_id == own_process_id) {
            return tcp_close_answer::keep;
        }
        const auto target = std::make_tuple(carries_ipv4(info.connection.remote_address),
                                            info.connection.local_port, info.process_id);
        return targets.contains(target) ? tcp_close_answer::close : tcp_close_answer::keep;
    });
}

} // namespace quorvel
