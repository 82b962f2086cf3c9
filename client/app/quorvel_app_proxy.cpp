// The application object's side of a running redirection: the relay server's reports and the list
// of redirected connections.
#include "client/app/gui_thread.h"
#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/app/notifications.h"
#include "client/app/quorvel_app.h"
#include "client/app/socket.h"
#include "client/apps/app.h"
#include "client/apps/connection.h"
#include "client/ping/ping_monitor.h"
#include "client/ping/rtt_samples_generator.h"
#include "client/proxy/proxy.h"
#include "client/proxy/zombie_conn_closer.h"
#include "client/shaper/traffic_shaper.h"
#include "client/storage/apps_registry.h"
#include "libquorvel/bridgepool/bridge_connection.h"
#include "libquorvel/bridgepool/bridge_pool_socket.h"

#include <QPointer>

#include <algorithm>
#include <chrono>
#include <limits>
#include <string>
#include <utility>

namespace quorvel {

void QuorvelApp::setProxyFactories(CaptureEngineFactory capture_engine, LocalServerFactory local_server) {
    capture_engine_factory = std::move(capture_engine);
    local_server_factory = std::move(local_server);
}

std::shared_ptr<CaptureEngine> QuorvelApp::winpkfThread() const {
    return proxy ? proxy->capture_engine() : nullptr;
}

void QuorvelApp::installLocalServerHandlers(LocalServer& server) {
    // The handlers run on the routing library's I/O thread and may outlive this object there.
    const QPointer<QuorvelApp> weak(this);
    server.created_handler = [weak](const std::shared_ptr<Connection>& connection) {
        post_to_gui_thread(weak.data(), [weak, connection] {
            if (weak) {
                weak->onConnectionCreated(connection);
            }
        });
    };
    server.close_initiated_handler = [weak](const std::shared_ptr<Connection>& connection) {
        post_to_gui_thread(weak.data(), [weak, connection] {
            if (weak) {
                weak->onConnectionCloseInitiated(connection);
            }
        });
    };
    server.closed_handler = [weak](const std::shared_ptr<Connection>& connection) {
        post_to_gui_thread(weak.data(), [weak, connection] {
            if (weak) {
                weak->onConnectionClosed(connection);
            }
        });
    };
    server.rejected_handler = [weak](const std::shared_ptr<Connection>& connection, const char* reason) {
        post_to_gui_thread(weak.data(),
                           [weak, connection, text = std::string(reason != nullptr ? reason : "")] {
                               if (weak) {
                                   weak->onConnectionRejected(connection, text);
                               }
                           });
    };
    server.socket_created_handler = [weak](const libquorvel::BridgePoolSocketStartupInfo& info) {
        // The library's value lives only during the call: the record copies it here.
        auto socket = std::make_shared<Socket>(info);
        post_to_gui_thread(weak.data(), [weak, socket] {
            if (weak) {
                weak->onSocketCreated(socket);
            }
        });
    };
    server.socket_closed_handler = [weak](const std::shared_ptr<const libquorvel::BridgePoolSocket>& socket) {
        post_to_gui_thread(weak.data(), [weak, library_socket = std::weak_ptr(socket)] {
            if (weak) {
                weak->onSocketClosed(library_socket);
            }
        });
    };
    server.socket_rtt_handler = [weak](const std::shared_ptr<const libquorvel::BridgePoolSocket>& socket,
                                       libquorvel::Ping rtt) {
        post_to_gui_thread(weak.data(), [weak, library_socket = std::weak_ptr(socket), rtt] {
            if (weak) {
                weak->onSocketRttMeasured(library_socket, rtt);
            }
        });
    };
    server.high_rtt_handler = [weak] {
        post_to_gui_thread(weak.data(), [weak] {
            if (weak && weak->traffic_shaper) {
                weak->traffic_shaper->enableTemporarily();
            }
        });
    };
}

void QuorvelApp::onConnectionCreated(const std::shared_ptr<Connection>& connection) {
    connections_.push_back(connection);
    ++total_connections;
    if (zombie_closer) {
        zombie_closer->add_connection(connection);
    }
    if (connection->app != nullptr) {
        connection->app->on_connection_opened(libquorvel::CommunityServerID(connection->community_server_id));
    }
    if (!connection->closing.load()) {
        connection->start_reported = true;
    }
    if (ping_monitor != nullptr) {
        ping_monitor->onConnectionCreated(connection);
    }
}

void QuorvelApp::onConnectionCloseInitiated(const std::shared_ptr<Connection>& connection) {
    if (logging_enabled()) {
        log_debug_fmt(log_format("[Connection #%1%] Closing") % connection->id);
    }
}

void QuorvelApp::onConnectionClosed(const std::shared_ptr<Connection>& connection) {
    connection->closed_at = std::chrono::steady_clock::now();
    const auto found = std::find(connections_.begin(), connections_.end(), connection);
    // A connection the list no longer holds (a stop emptied it) has been counted out already.
    if (found == connections_.end()) {
        return;
    }
    connections_.erase(found);
    if (connection->app != nullptr) {
        connection->app->on_connection_closed();
    }
    if (ping_monitor != nullptr) {
        ping_monitor->onConnectionClosed(connection);
    }
}

std::shared_ptr<Connection> QuorvelApp::findConnection(int id) const {
    const auto found = std::find_if(connections_.begin(), connections_.end(), [id](const auto& connection) {
        return static_cast<int>(connection->id) == id;
    });
    return found != connections_.end() ? *found : nullptr;
}

std::vector<std::shared_ptr<Socket>> QuorvelApp::bridgePoolSockets(int pool_id) const {
    std::vector<std::shared_ptr<Socket>> found;
    const std::lock_guard lock(sockets_mutex);
    for (const auto& socket : sockets) {
        const auto library_socket = socket->socket.lock();
        if (library_socket && static_cast<int>(library_socket->get_pool_id().value) == pool_id) {
            found.push_back(socket);
        }
    }
    return found;
}

std::shared_ptr<Socket>
QuorvelApp::findSocket(const std::weak_ptr<const libquorvel::BridgePoolSocket>& library_socket) const {
    const std::lock_guard lock(sockets_mutex);
    // By owner, so that a socket the library has dropped meanwhile is still found.
    const auto found = std::find_if(sockets.begin(), sockets.end(), [&](const auto& socket) {
        return !socket->socket.owner_before(library_socket) && !library_socket.owner_before(socket->socket);
    });
    return found != sockets.end() ? *found : nullptr;
}

void QuorvelApp::onSocketCreated(const std::shared_ptr<Socket>& socket) {
    socket->rtt_series = new RTT_SamplesGenerator(this, 2, true);
    {
        const std::lock_guard lock(sockets_mutex);
        sockets.push_back(socket);
    }
    emit socket_created(socket);
}

void QuorvelApp::onSocketClosed(const std::weak_ptr<const libquorvel::BridgePoolSocket>& library_socket) {
    const auto socket = findSocket(library_socket);
    if (!socket) {
        return;
    }
    {
        const std::lock_guard lock(sockets_mutex);
        sockets.erase(std::find(sockets.begin(), sockets.end(), socket));
    }
    socket->closed = true;
    if (socket->rtt_series) {
        socket->rtt_series->deleteLater();
        socket->rtt_series = nullptr;
    }
    emit socket_closed(socket);
}

void QuorvelApp::onSocketRttMeasured(const std::weak_ptr<const libquorvel::BridgePoolSocket>& library_socket,
                                     std::uint32_t rtt) {
    if (const auto socket = findSocket(library_socket)) {
        socket->addRttSample(static_cast<std::uint16_t>(
            std::min<std::uint32_t>(rtt, std::numeric_limits<std::uint16_t>::max())));
    }
}

void QuorvelApp::onConnectionRejected(const std::shared_ptr<Connection>& connection,
                                      const std::string& reason) {
    if (logging_enabled()) {
        log_info_fmt(log_format("[Connection #%1%] Rejected: %2%") % connection->id % reason);
    }
}

} // namespace quorvel
