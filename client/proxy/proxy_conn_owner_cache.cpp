#include "client/proxy/proxy_conn_owner_cache.h"

#include "client/app/log_format.h"
#include "client/app/processes.h"
#include "client/app/wide_text.h"
#include "platform/acting_user.h"
#include "platform/connection_tables.h"
#include "platform/processes.h"

#include <QString>

#include <locale>
#include <optional>
#include <utility>

namespace quorvel {
namespace {

using boost::asio::ip::address;
using platform::IpFamily;
using platform::SocketRow;
using platform::Transport;

// IPv6 scope ids do not take part: the tables do not tell them.
bool same_address(const address& a, const address& b) {
    if (a.is_v4() || b.is_v4()) {
        return a.is_v4() && b.is_v4() && a.to_v4() == b.to_v4();
    }
    return a.to_v6().to_bytes() == b.to_v6().to_bytes();
}

bool matches(Transport transport, const SocketRow& row, const ProxyConn& connection) {
    if (row.local_port != connection.local_port) {
        return false;
    }
    if (transport == Transport::udp) {
        return row.local_address.is_unspecified() ||
               same_address(row.local_address, connection.local_address);
    }
    return row.remote_port == connection.remote_port &&
           same_address(row.local_address, connection.local_address) &&
           same_address(row.remote_address, connection.remote_address);
}

bool is_fresh(std::uint8_t protocol, const std::shared_ptr<ProxyConnOwner>& owner,
              std::chrono::steady_clock::time_point now) {
    if (!owner) {
        return false;
    }
    const auto age = now - owner->creation_time;
    switch (protocol) {
    case ip_protocol_tcp:
        return age < std::chrono::seconds(1);
    case ip_protocol_udp:
        return age < std::chrono::seconds(3);
    default:
        return false;
    }
}

bool is_access_denied(const std::error_code& error) {
    return error == std::errc::permission_denied || error == std::errc::operation_not_permitted;
}

// Unit by unit, as the program's locale lowers them.
std::u16string lower_case(std::u16string text) {
    const auto& ctype = std::use_facet<std::ctype<wchar_t>>(std::locale());
    for (auto& unit : text) {
        unit = static_cast<char16_t>(ctype.tolower(static_cast<wchar_t>(unit)));
    }
    return text;
}

void log_table_error(const std::error_code& error) {
    if (logging_enabled()) {
        log_error("[Proxy] Cannot get system TCP/UDP-table: returned " + std::to_string(error.value()));
    }
}

} // namespace

ProxyConnOwnerCache::ProxyConnOwnerCache()
    : ProxyConnOwnerCache(platform::system_connection_tables(),
                          [] { return std::chrono::steady_clock::now(); }) {
}

ProxyConnOwnerCache::ProxyConnOwnerCache(std::shared_ptr<platform::ConnectionTables> tables, Clock clock)
    : ProxyConnOwnerCache(std::move(tables), std::move(clock), Limits{}) {
}

ProxyConnOwnerCache::ProxyConnOwnerCache(std::shared_ptr<platform::ConnectionTables> tables, Clock clock,
                                         Limits limits)
    : own_process(platform::current_process_id())
    , tables(std::move(tables))
    , clock(std::move(clock))
    , limits(limits) {
}

ProxyConnOwnerCache::~ProxyConnOwnerCache() = default;

std::shared_ptr<ProxyConnOwner> ProxyConnOwnerCache::find(const ProxyConn& connection) {
    const auto now = clock();
    {
        const std::lock_guard lock(mutex);
        const auto found = cache.find(connection);
        if (found != cache.end() && is_fresh(connection.protocol, found->second, now)) {
            return found->second;
        }
    }
    // The tables are read without the lock: other flows' packets need not wait for this one.
    auto owner = query(connection);
    const std::lock_guard lock(mutex);
    cache.insert_or_assign(connection, owner);
    sweep_if_due(now);
    return owner;
}

std::shared_ptr<ProxyConnOwner> ProxyConnOwnerCache::query(const ProxyConn& connection) {
    Transport transport;
    if (connection.protocol == ip_protocol_tcp) {
        transport = Transport::tcp;
    } else if (connection.protocol == ip_protocol_udp) {
        transport = Transport::udp;
    } else {
        if (logging_enabled()) {
            log_error("[Proxy] Undefined transport layer protocol");
        }
        return nullptr;
    }
    const auto family = connection.remote_address.is_v4() ? IpFamily::v4 : IpFamily::v6;

    // The tables may leave out what cannot match; on this platform a TCP connection is then
    // looked up by the kernel instead of walked to.
    platform::RowFilter filter;
    filter.local_port = connection.local_port;
    if (transport == Transport::tcp) {
        filter.tcp_connection = platform::Endpoints{connection.local_address, connection.local_port,
                                                    connection.remote_address, connection.remote_port};
    }
    // One reference is all the walker holds, which std::function keeps without allocating.
    struct Search {
        Transport transport;
        const ProxyConn& connection;
        std::optional<SocketRow> match;
    } search{transport, connection, std::nullopt};
    const auto error = tables->for_each(transport, family, filter, [&search](const SocketRow& row) {
        if (!matches(search.transport, row, search.connection)) {
            return true;
        }
        search.match = row;
        return false;
    });
    if (error) {
        log_table_error(error);
        return nullptr;
    }
    if (!search.match) {
        return nullptr;
    }

    auto owner = std::make_shared<ProxyConnOwner>();
    owner->creation_time = clock();
    // Every user's packets cross the packet filter, and a program the superuser runs sees every
    // process's sockets: another user's socket is nobody the capture acts for, whatever its
    // program is called. Remembered so, as any flow without a process.
    if (const auto user = search.match->user; user && *user != platform::acting_user_id()) {
        return owner;
    }
    owner->process_id = tables->owning_process(*search.match);
    // Id 0: no process holds the socket any more, so there is nothing to name.
    if (owner->process_id == own_process || owner->process_id == 0) {
        return owner;
    }
    owner->image_name = lower_case(module_name(owner->process_id));
    return owner;
}

std::u16string ProxyConnOwnerCache::module_name(std::uint32_t process_id) {
    const auto module = tables->owning_module(process_id);
    std::u16string name;
    if (!module.error) {
        name = QString::fromStdString(module.name).toStdU16String();
    } else if (is_access_denied(module.error)) {
        const std::lock_guard lock(mutex);
        if (const auto known = history.find(process_id); known != history.end()) {
            name = known->second;
            if (logging_enabled()) {
                log_debug_fmt(
                    log_format(
                        "[Proxy] Access to process %1% is denied, used module name from history: %2%") %
                    process_id % wstring_to_string(name));
            }
        }
    }
    if (name.empty()) {
        name = module_name_of_process(process_id);
        if (name.empty()) {
            return name;
        }
    }
    const std::lock_guard lock(mutex);
    history.insert_or_assign(process_id, name);
    return name;
}

std::u16string ProxyConnOwnerCache::module_name_of_process(std::uint32_t process_id) const {
    try {
        return process_image_name(process_id);
    } catch (const std::exception&) {
        if (logging_enabled()) {
            log_error("Exception while getting module name");
        }
        return {};
    }
}

std::size_t ProxyConnOwnerCache::size() const {
    const std::lock_guard lock(mutex);
    return cache.size();
}

std::size_t ProxyConnOwnerCache::history_size() const {
    const std::lock_guard lock(mutex);
    return history.size();
}

void ProxyConnOwnerCache::sweep_if_due(std::chrono::steady_clock::time_point now) {
    if (cache.size() <= limits.entries && history.size() <= limits.entries) {
        return;
    }
    if (last_sweep && now - *last_sweep < limits.sweep_interval) {
        return;
    }
    last_sweep = now;
    // Answers stay as they were: a dropped entry was stale, so the next packet queries anyway.
    std::erase_if(cache,
                  [&](const auto& entry) { return !is_fresh(entry.first.protocol, entry.second, now); });
    std::erase_if(history, [&](const auto& entry) { return !tables->process_exists(entry.first); });
}

} // namespace quorvel
