#pragma once

#include "client/proxy/proxy_conn.h"

#include <QMetaType>

#include <memory>

// The connection records travel in the capture engine's queued signals.
Q_DECLARE_METATYPE(quorvel::ProxyConn)
Q_DECLARE_METATYPE(std::shared_ptr<quorvel::ProxyConnOwner>)

namespace quorvel {

// Registers "ProxyConn" and "std::shared_ptr<ProxyConnOwner>"; repeated calls are harmless.
void register_proxy_conn_metatypes();

} // namespace quorvel
