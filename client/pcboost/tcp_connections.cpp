#include "client/pcboost/tcp_connections.h"

#include "client/app/log_format.h"
#include "platform/acting_user.h"
#include "platform/connection_tables.h"

namespace quorvel {

bool close_tcp_connections(const TcpConnectionFilter& filter) {
    return close_tcp_connections(*platform::system_connection_tables(), filter);
}

bool close_tcp_connections(platform::ConnectionTables& tables, const TcpConnectionFilter& filter) {
    return close_tcp_connections(tables, filter, {});
}

bool close_tcp_connections(platform::ConnectionTables& tables, const TcpConnectionFilter& filter,
                           const TcpCloseOutcome& outcome) {
    bool read_both = true;
    const std::uint32_t user = platform::acting_user_id();
    for (const auto family : {platform::IpFamily::v4, platform::IpFamily::v6}) {
        const auto error = tables.for_each(
            platform::Transport::tcp, family, platform::RowFilter{}, [&](const platform::SocketRow& row) {
                // Run by the superuser, the program could close every user's connections: it acts
                // for one user only.
                if (row.user && *row.user != user) {
                    return true;
                }
                ConnectionInfo info;
                info.connection = ProxyConn::fromEndpoints(ip_protocol_tcp, row.local_port, row.remote_port,
                                                           row.local_address, row.remote_address);
                info.process_id = tables.owning_process(row);
                const auto answer = filter(info);
                if ((answer & tcp_close_answer::close) != 0) {
                    const auto refused = tables.close_tcp(row);
                    if (outcome) {
                        outcome(info, refused);
                    } else if (refused && logging_enabled()) {
                        log_warning_fmt(log_format("Cannot close TCP connection %1% of process %2%: %3%") %
                                        to_string(info.connection) % info.process_id % refused.message());
                    }
                }
                return (answer & tcp_close_answer::stop_scan) == 0;
            });
        if (error) {
            read_both = false;
            if (logging_enabled()) {
                log_warning_fmt(log_format("Cannot read the system %1% TCP table: %2%") %
                                (family == platform::IpFamily::v4 ? "IPv4" : "IPv6") % error.message());
            }
        }
    }
    return read_both;
}

} // namespace quorvel
