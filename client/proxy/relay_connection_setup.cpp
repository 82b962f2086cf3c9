#include "client/proxy/relay_connection_setup.h"

#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/apps/app.h"
#include "client/rules/proxy_rule.h"

#include <QString>

#include <algorithm>
#include <cstring>

namespace quorvel {

namespace {

bool is_specified(const boost::asio::ip::address& address) {
    return !address.is_unspecified();
}

bool rule_matches(const ProxyRule& rule, const ProxyConn& conn, std::u16string_view image) {
    const std::uint8_t version_flag =
        conn.remote_address.is_v4() ? ProxyRule::flag_ipv4 : ProxyRule::flag_ipv6;
    if ((rule.flags & version_flag) == 0) {
        return false;
    }
    if ((rule.flags & ProxyRule::flag_transport) != 0 && rule.transport != conn.protocol) {
        return false;
    }
    if (!rule.remote_ports.empty() && !rule.remote_ports.admits(conn.remote_port)) {
        return false;
    }
    if (rule.local_ports && !rule.local_ports->empty() && !rule.local_ports->admits(conn.local_port)) {
        return false;
    }
    if (!rule.files.empty() &&
        std::none_of(rule.files.begin(), rule.files.end(),
                     [image](const PathPattern& pattern) { return pattern.matches(image); })) {
        return false;
    }
    return true;
}

} // namespace

boost::asio::ip::address relay_destination_address(const ProxyConn& conn) {
    if (is_specified(conn.remote_ipv4)) {
        return conn.remote_ipv4;
    }
    if (is_specified(conn.remote_address)) {
        return conn.remote_address;
    }
    return boost::asio::ip::address_v4::any();
}

std::optional<QUORVEL_HOST_ADDRESS> to_host_address(const boost::asio::ip::address& address) {
    QUORVEL_HOST_ADDRESS host;
    if (address.is_v4()) {
        host.version = 4;
        const std::uint32_t value = address.to_v4().to_uint();
        std::memcpy(host.address, &value, sizeof value);
        return host;
    }
    if (address.is_v6()) {
        host.version = 6;
        const auto bytes = address.to_v6().to_bytes();
        std::memcpy(host.address, bytes.data(), bytes.size());
        return host;
    }
    return std::nullopt;
}

std::optional<libquorvel::CreateConnectionArgs>
make_create_connection_args(const App& app, const ProxyRule* rule, bool is_tcp,
                            const QUORVEL_HOST_ADDRESS& destination, std::uint16_t destination_port,
                            const ProxyConnOwner& owner) {
    libquorvel::CreateConnectionArgs args;
    // One snapshot: the user may switch the choice on the GUI thread meanwhile.
    const auto choice = app.fs_choice();
    if (!choice->dynamic) {
        if (!choice->static_fs) {
            if (logging_enabled()) {
                log_error_fmt(log_format("[Proxy] Static FS ID is undefined for app #%1%") % app.id().value);
            }
            return std::nullopt;
        }
        args.fs_choice = *choice->static_fs;
    } else if (app.has_regions()) {
        if (choice->region) {
            args.fs_choice = *choice->region;
        }
    } else if (choice->continent != 0) {
        args.fs_choice = choice->continent;
    }

    const std::uint8_t ip_protocol = is_tcp ? 6 : 17;
    App::RouteCounts routes;
    if (rule) {
        routes = app.connection_routes(ip_protocol, *rule);
    } else if (is_tcp) {
        routes = {app.tcp_routes_for_tcp_connection(), app.udp_routes_for_tcp_connection()};
    } else {
        routes = {app.tcp_routes_for_udp_connection(), app.udp_routes_for_udp_connection()};
    }
    args.tcp_routes = routes.tcp;
    args.udp_routes = routes.udp;

    if (choice->community_server_id) {
        args.target = *choice->community_server_id;
    } else {
        args.target = app.id();
    }
    args.protocol = is_tcp ? libquorvel::connection_protocol_tcp : libquorvel::connection_protocol_udp;
    args.destination = destination;
    args.port = destination_port;
    args.route_preferences = 0;
    if (app.prefer_local_bridges()) {
        args.route_preferences |= libquorvel::CreateConnectionArgs::prefer_local_routes;
    }
    if (app.prefer_ipv6_routes()) {
        args.route_preferences |= libquorvel::CreateConnectionArgs::prefer_ipv6_routes;
    }
    args.process = std::make_shared<libquorvel::ProcessInformation>(libquorvel::ProcessInformation{
        QString::fromStdU16String(owner.image_name).toStdString(), owner.process_id});
    return args;
}

std::optional<std::chrono::duration<std::int64_t>>
find_log_connection_duration(const App& app, const ProxyConn& conn, std::u16string_view image) {
    if (!app.has_log_connection_rules() || !app.rules()) {
        return std::nullopt;
    }
    for (const auto& rule : *app.rules()) {
        if (rule && rule->type == ProxyRule::Type::log_connection && rule_matches(*rule, conn, image)) {
            return rule->duration;
        }
    }
    return std::nullopt;
}

PoolCloseGuard::~PoolCloseGuard() {
    if (armed && pool) {
        pool->close("Exception in Client");
    }
}

} // namespace quorvel
