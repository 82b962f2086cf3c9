#include "client/ping/pinger.h"

namespace quorvel {

Pinger::Pinger(QObject* parent) : QObject(parent) {
    // Owners may receive the failures through queued connections.
    static const int registered = qRegisterMetaType<QAbstractSocket::SocketError>();
    (void)registered;
}

} // namespace quorvel

#include "moc_pinger.cpp"
