#pragma once

#include "client/proxy/proxy_conn.h"

#include <cstdint>
#include <functional>
#include <system_error>

namespace platform {
class ConnectionTables;
}

namespace quorvel {

// Bits of a filter's answer for one connection of close_tcp_connections; 0 keeps it.
namespace tcp_close_answer {
inline constexpr std::uint32_t keep = 0;
// Ends the walk of the table the connection belongs to.
inline constexpr std::uint32_t stop_scan = 1;
// Resets the connection.
inline constexpr std::uint32_t close = 2;
} // namespace tcp_close_answer

using TcpConnectionFilter = std::function<std::uint32_t(const ConnectionInfo&)>;
// Told the outcome of each reset the filter asked for: empty on success.
using TcpCloseOutcome = std::function<void(const ConnectionInfo&, std::error_code)>;

// Shows every TCP connection of the system (IPv4 table, then IPv6) of the user the program acts
// for, with its owning process, to the filter and resets those it answers `close` for. A reset
// that fails is logged as a warning and the walk goes on. True when both tables could be read.
bool close_tcp_connections(const TcpConnectionFilter& filter);
bool close_tcp_connections(platform::ConnectionTables& tables, const TcpConnectionFilter& filter);
// The same, with each reset's outcome given to `outcome` instead of failures being logged.
bool close_tcp_connections(platform::ConnectionTables& tables, const TcpConnectionFilter& filter,
                           const TcpCloseOutcome& outcome);

} // namespace quorvel
