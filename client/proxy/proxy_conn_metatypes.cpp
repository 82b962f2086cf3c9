#include "client/proxy/proxy_conn_metatypes.h"

namespace quorvel {

void register_proxy_conn_metatypes() {
    qRegisterMetaType<ProxyConn>("ProxyConn");
    qRegisterMetaType<std::shared_ptr<ProxyConnOwner>>("std::shared_ptr<ProxyConnOwner>");
}

} // namespace quorvel
