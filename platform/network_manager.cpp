#include "platform/network_manager.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>

namespace platform {

bool network_manager_on_system_bus() {
    QDBusConnection bus = QDBusConnection::systemBus();
    const QDBusConnectionInterface* daemon = bus.isConnected() ? bus.interface() : nullptr;
    if (daemon == nullptr) {
        return false;
    }
    const QDBusReply<bool> running =
        daemon->isServiceRegistered(QStringLiteral("org.freedesktop.NetworkManager"));
    return running.isValid() && running.value();
}

} // namespace platform
