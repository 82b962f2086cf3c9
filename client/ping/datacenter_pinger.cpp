/*
 * Chooses a pinger by the datacenter's protocol number and sets it up with the port and payload
 * that method needs.
 */
#include "client/ping/datacenter_pinger.h"

#include "client/apps/datacenter.h"
#include "client/ping/icmp_pinger.h"
#include "client/ping/tcp_pinger.h"
#include "client/ping/udp_pinger.h"

#include <QByteArray>

namespace quorvel {

Pinger* make_datacenter_pinger(const Datacenter& datacenter, QObject* parent) {
    switch (datacenter.protocol) {
    case 1:
        return new IcmpPinger(parent);
    case 2: {
        auto* pinger = new TcpPinger(parent);
        pinger->setPort(datacenter.port);
        return pinger;
    }
    case 3: {
        auto* pinger = new UdpPinger(datacenter.port, parent);
        // Copies the bytes, so the pinger does not depend on the datacenter's lifetime; the
        // explicit size keeps zero bytes within the payload.
        pinger->payload = QByteArray(reinterpret_cast<const char*>(datacenter.payload.data()),
                                     static_cast<qsizetype>(datacenter.payload.size()));
        return pinger;
    }
    default:
        return nullptr;
    }
}

} // namespace quorvel
