// The application object's bookkeeping of redirected connections: the relay server's hooks, the
// list of open connections, the per-process counts, the quality reports and the relay sockets.
#include "client/app/command_line.h"
#include "client/app/gui_thread.h"
#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/app/notifications.h"
#include "client/app/quorvel_app.h"
#include "client/app/socket.h"
#include "client/apps/app.h"
#include "client/apps/connection.h"
#include "client/models/recent_apps.h"
#include "client/ping/ping_monitor.h"
#include "client/ping/rtt_samples_generator.h"
#include "client/proxy/local_server.h"
#include "client/proxy/zombie_conn_closer.h"
#include "client/shaper/traffic_shaper.h"
#include "client/storage/disk_storage.h"
#include "libquorvel/bridgepool/bridge_connection.h"
#include "libquorvel/bridgepool/bridge_pool_socket.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

namespace quorvel {

namespace {

using namespace std::chrono_literals;

// The reason a bridge gives when the final server the connection uses is offline.
constexpr std::string_view final_server_offline_tag = "{DEA74309-7A32-4EAA-B3CB-1FC1883C0C30}";
constexpr std::chrono::seconds default_report_lifetime{60};
constexpr std::chrono::seconds debug_report_lifetime{10};
// The library reports a pool closed before its last figures settle in the views.
constexpr std::chrono::milliseconds connection_linger{1000};

// The statistics and the sample series keep 16-bit values; a longer ping counts as the longest.
std::uint16_t saturated_ping(libquorvel::Ping rtt) {
    return static_cast<std::uint16_t>(
        std::min<libquorvel::Ping>(rtt, std::numeric_limits<std::uint16_t>::max()));
}

std::uint32_t process_of(const Connection& connection) {
    return connection.owner ? connection.owner->process_id : 0;
}

} // namespace

void QuorvelApp::setConnectionClock(ConnectionClock clock) {
    connection_clock = std::move(clock);
}

void QuorvelApp::setConnectionReportSink(ConnectionReportSink sink) {
    connection_report_sink = std::move(sink);
}

void QuorvelApp::runAfter(std::chrono::milliseconds delay, std::function<void()> job) {
    if (connection_clock.single_shot) {
        connection_clock.single_shot(delay, [guard = QPointer<QuorvelApp>(this), job = std::move(job)] {
            if (guard) {
                job();
            }
        });
        return;
    }
    QTimer::singleShot(delay, this, std::move(job));
}

std::chrono::system_clock::time_point QuorvelApp::systemNow() const {
    return connection_clock.now ? connection_clock.now() : std::chrono::system_clock::now();
}

void QuorvelApp::installConnectionHooks(LocalServer& server) {
    // The hooks run on the routing library's I/O thread and may outlive this object there.
    const QPointer<QuorvelApp> weak(this);
    server.created_handler = [weak](const std::shared_ptr<Connection>& connection) {
        post_to_gui_thread(weak.data(), [weak, connection] {
            if (weak) {
                weak->onConnectionCreated(connection);
            }
        });
    };
    server.close_initiated_handler = [weak](const std::shared_ptr<Connection>& connection) {
        const QuorvelApp* app = weak.data();
        if (app == nullptr) {
            return;
        }
        // Taken here: once the pool has closed, its sockets are gone from the library.
        std::vector<std::shared_ptr<const libquorvel::BridgePoolSocket>> live;
        for (const auto& socket : app->bridgePoolSockets(static_cast<int>(connection->id))) {
            if (auto library_socket = socket->socket.lock()) {
                live.push_back(std::move(library_socket));
            }
        }
        post_to_gui_thread(weak.data(), [weak, connection, live = std::move(live)] {
            if (weak) {
                weak->onConnectionClosing(connection, live);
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
    server.high_rtt_handler = [weak] {
        post_to_gui_thread(weak.data(), [weak] {
            if (weak && weak->traffic_shaper) {
                weak->traffic_shaper->enableTemporarily();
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
        post_to_gui_thread(weak.data(), [weak, address = static_cast<const void*>(socket.get())] {
            if (weak) {
                weak->onSocketClosed(address);
            }
        });
    };
    server.socket_deleted_handler = [weak](const libquorvel::BridgePoolSocket* socket) {
        post_to_gui_thread(weak.data(), [weak, address = static_cast<const void*>(socket)] {
            if (weak) {
                weak->onSocketClosed(address);
            }
        });
    };
    server.socket_rtt_handler = [weak](const std::shared_ptr<const libquorvel::BridgePoolSocket>& socket,
                                       libquorvel::Ping rtt) {
        post_to_gui_thread(weak.data(), [weak, address = static_cast<const void*>(socket.get()), rtt] {
            if (weak) {
                weak->onSocketRttMeasured(address, rtt);
            }
        });
    };
}

void QuorvelApp::onConnectionCreated(const std::shared_ptr<Connection>& connection) {
    if (connection->app != nullptr && recent_apps != nullptr) {
        recent_apps->add(connection->app);
    }
    connections_.push_back(connection);
    if (zombie_closer) {
        zombie_closer->add_connection(connection);
    }
    if (connection->app != nullptr) {
        connection->app->on_connection_opened(libquorvel::CommunityServerID(connection->community_server_id));
    }

    std::chrono::seconds lifetime = default_report_lifetime;
    if (connection->log_duration) {
        lifetime = std::chrono::duration_cast<std::chrono::seconds>(*connection->log_duration);
    }
    if (has_cli_option(cli_option::debug_report)) {
        lifetime = debug_report_lifetime;
    }
    if (logging_enabled()) {
        log_debug_fmt(log_format("[Connection #%1%] Required lifetime to send report is %2% seconds") %
                      connection->id % lifetime.count());
    }
    runAfter(lifetime, [this, weak_connection = std::weak_ptr<Connection>(connection)] {
        sendConnectionStartReport(weak_connection);
    });

    if (ping_monitor != nullptr) {
        ping_monitor->onConnectionCreated(connection);
    }
    ++total_connections;
    emit connection_created(connection);

    if (!connection->owner) {
        return;
    }
    int& count = process_connection_counts[process_of(*connection)];
    if (count++ == 0) {
        onFirstAppConnection(connection);
    }
}

void QuorvelApp::onFirstAppConnection(const std::shared_ptr<Connection>& connection) {
    const QString app_name = connection->app != nullptr ? connection->app->name() : QString();
    if (logging_enabled()) {
        log_debug_fmt(log_format("Created the first bridge for process %1% (%2%) at FS #%3%") %
                      process_of(*connection) % app_name.toStdString() % connection->fs_id);
    }
    emit first_app_connection_created(connection);
    if (storage != nullptr && storage->general.display_notifications.get().toBool()) {
        show_notification(QString(),
                          tr("Running: %1 (%2)").arg(app_name, QString::number(process_of(*connection))),
                          dialog_severity::info);
    }
}

void QuorvelApp::sendConnectionStartReport(const std::weak_ptr<Connection>& weak_connection) {
    const auto connection = weak_connection.lock();
    if (!connection || connection->closing.load()) {
        return;
    }
    if (!connection_report_sink) {
        log_error("Cannot send connection start report because event sender does not exist");
        return;
    }
    connection_report_sink(connection, false, {});
    connection->start_reported = true;
}

void QuorvelApp::onConnectionClosing(
    const std::shared_ptr<Connection>& connection,
    const std::vector<std::shared_ptr<const libquorvel::BridgePoolSocket>>& sockets) {
    if (!connection->start_reported) {
        return;
    }
    if (!connection_report_sink) {
        log_error("Cannot send connection end report because event sender does not exist");
        return;
    }
    connection_report_sink(connection, true, sockets);
}

void QuorvelApp::onConnectionClosed(const std::shared_ptr<Connection>& connection) {
    runAfter(connection_linger, [this, connection] { closeConnection(connection); });
}

void QuorvelApp::closeConnection(const std::shared_ptr<Connection>& connection) {
    connection->closed_at = std::chrono::steady_clock::now();
    const auto found = std::find_if(connections_.begin(), connections_.end(),
                                    [&](const auto& listed) { return listed->id == connection->id; });
    if (found == connections_.end()) {
        if (logging_enabled()) {
            log_warning_fmt(log_format("[Connections] Closed connection %1% not found") % connection->id);
        }
        return;
    }
    connections_.erase(found);
    if (ping_monitor != nullptr) {
        ping_monitor->onConnectionClosed(connection);
    }
    emit connection_closed(connection);
    if (connection->app != nullptr) {
        connection->app->on_connection_closed();
    }
    if (!connection->owner) {
        return;
    }
    const std::uint32_t process_id = process_of(*connection);
    const auto count = process_connection_counts.find(process_id);
    if (count == process_connection_counts.end()) {
        return;
    }
    if (--count.value() < 1) {
        if (logging_enabled()) {
            log_debug_fmt(log_format("Deleted the last bridge for process %1%") % process_id);
        }
        process_connection_counts.erase(count);
        emit last_app_connection_closed(process_id);
    }
}

void QuorvelApp::onConnectionRejected(const std::shared_ptr<Connection>&, const std::string& reason) {
    if (reason == final_server_offline_tag) {
        log_warning("BS notified that used FS is offline");
        return;
    }
    show_notification(tr("Connected rejected"), QString::fromLatin1(reason), dialog_severity::error);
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
        if (socket->pool_id && static_cast<int>(*socket->pool_id) == pool_id) {
            found.push_back(socket);
        }
    }
    return found;
}

void QuorvelApp::onSocketCreated(const std::shared_ptr<Socket>& socket) {
    const std::lock_guard lock(sockets_mutex);
    socket->rtt_series = new RTT_SamplesGenerator(this, 2, true);
    const auto same = std::find_if(sockets.begin(), sockets.end(),
                                   [&](const auto& listed) { return listed->address == socket->address; });
    if (same != sockets.end()) {
        *same = socket;
    } else {
        sockets.push_back(socket);
    }
    emit socket_created(socket);
}

void QuorvelApp::onSocketClosed(const void* address) {
    const std::lock_guard lock(sockets_mutex);
    const auto found = std::find_if(sockets.begin(), sockets.end(),
                                    [&](const auto& listed) { return listed->address == address; });
    // The library reports most sockets twice, closed and then deleted.
    if (found == sockets.end()) {
        return;
    }
    const std::shared_ptr<Socket> socket = *found;
    socket->closed = true;
    emit socket_closed(socket);
    if (socket->rtt_series) {
        socket->rtt_series->deleteLater();
        socket->rtt_series = nullptr;
    }
    sockets.erase(found);
}

void QuorvelApp::onSocketRttMeasured(const void* address, libquorvel::Ping rtt) {
    const std::lock_guard lock(sockets_mutex);
    const auto found = std::find_if(sockets.begin(), sockets.end(),
                                    [&](const auto& listed) { return listed->address == address; });
    if (found != sockets.end()) {
        (*found)->addRttSample(saturated_ping(rtt));
    }
}

} // namespace quorvel
