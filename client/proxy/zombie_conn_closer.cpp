#include "client/proxy/zombie_conn_closer.h"

#include "client/app/client_base.h"
#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/apps/connection.h"
#include "client/proxy/relay_pool.h"
#include "libquorvel/api/connection_args.h"
#include "platform/connection_tables.h"
#include "platform/processes.h"

#include <QTimer>
#include <boost/asio/post.hpp>

#include <chrono>
#include <optional>
#include <unordered_set>
#include <utility>

namespace quorvel {

namespace {

constexpr const char* reason_zombie = "Original connection does not exist";

// Whether the local endpoint is IPv4, and its port in host order.
std::uint32_t endpoint_key(bool ipv4, std::uint16_t port) {
    return (ipv4 ? 0x10000U : 0U) | port;
}

} // namespace

ZombieConnCloser::ZombieConnCloser(std::shared_ptr<ClientBase> client_base, QObject* parent,
                                   std::shared_ptr<platform::ConnectionTables> tables)
    : QObject(parent)
    , client_base(std::move(client_base))
    , tables(tables ? std::move(tables) : platform::system_connection_tables()) {
}

ZombieConnCloser::~ZombieConnCloser() = default;

void ZombieConnCloser::start() {
    own_process_id = platform::current_process_id();
    for (const int version : {ipv4, ipv6}) {
        auto* timer = new QTimer(this);
        timer->setInterval(scan_interval_ms);
        connect(timer, &QTimer::timeout, this, [this, version] { scan(version); });
        timer->start();
    }
}

void ZombieConnCloser::add_connection(const std::shared_ptr<Connection>& connection) {
    if (!connection || connection->protocol != libquorvel::connection_protocol_tcp) {
        return;
    }
    const std::uint32_t owner = connection->owner ? connection->owner->process_id : 0;
    tracked.emplace(owner, connection);
}

void ZombieConnCloser::scan(int ip_version) {
    std::optional<std::chrono::steady_clock::time_point> started;
    if (logging_enabled()) {
        started = std::chrono::steady_clock::now();
    }
    // Connections that ended or were closed need no more judging, whatever this scan finds.
    std::erase_if(tracked, [](const auto& entry) {
        const auto connection = entry.second.lock();
        return !connection || connection->closing.load();
    });
    const bool v6 = ip_version == ipv6;
    std::unordered_set<std::uint32_t> live;
    const auto error =
        tables->for_each(platform::Transport::tcp, v6 ? platform::IpFamily::v6 : platform::IpFamily::v4,
                         platform::RowFilter{}, [&](const platform::SocketRow& row) {
                             const auto owner = tables->owning_process(row);
                             if (owner != own_process_id && tracked.contains(owner)) {
                                 live.insert(endpoint_key(!v6, row.local_port));
                             }
                             return true;
                         });
    if (error) {
        // A table not read tells nothing: judging against it would close every connection.
        if (logging_enabled()) {
            log_error_fmt(log_format("Cannot get TCP-table: returned %1%") % error.value());
        }
        return;
    }
    bool closed_any = false;
    for (auto& [owner, reference] : tracked) {
        const auto connection = reference.lock();
        if (!connection || connection->closing.load() || connection->remote_is_ipv6 != v6) {
            continue;
        }
        const auto& endpoints = connection->conn;
        if (live.contains(endpoint_key(endpoints.local_address.is_v4(), endpoints.app_port))) {
            continue;
        }
        if (logging_enabled()) {
            log_debug_fmt(log_format("Closing zombie connection: %1%:%2% -> %3%:%4%") %
                          endpoints.local_address.to_string() % endpoints.app_port %
                          endpoints.remote_address.to_string() % endpoints.remote_port);
        }
        if (client_base && client_base->io_context() && connection->bridge_pool) {
            // Posted with the pool: it lives until the job has run on the library's thread.
            boost::asio::post(*client_base->io_context(),
                              [pool = connection->bridge_pool] { pool->close(reason_zombie); });
        }
        reference.reset();
        closed_any = true;
    }
    if (closed_any) {
        std::erase_if(tracked, [](const auto& entry) { return entry.second.expired(); });
    }
    if (started) {
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - *started)
                .count();
        if (elapsed > 0) {
            log_debug_fmt(log_format("[Proxy] Time to detect %1% zombie connections: %2% ms.") %
                          (v6 ? "IPv6" : "IPv4") % elapsed);
        }
    }
}

} // namespace quorvel

#include "moc_zombie_conn_closer.cpp"
