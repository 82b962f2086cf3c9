#pragma once

#include "client/proxy/winpk_filter_adapter.h"
#include "platform/packet_driver.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <memory>

namespace quorvel {

// The capture loop's way into the packet-filter driver: holds the shared driver interface and
// lists the usable adapters, each switched into capturing mode. Everything else the loop does
// with the driver (reading, re-injecting, the filter table) goes through api(). Failures are
// error texts and empty answers; nothing throws.
class WinpkFilter : public QObject {
    Q_OBJECT

public:
    // The driver opened for packet_driver_device_name; whether it is loaded is asked later.
    explicit WinpkFilter(std::shared_ptr<platform::PacketDriver> api);
    // Destroys the adapters first, while the driver can still take them out of capturing mode.
    ~WinpkFilter() override;

    [[nodiscard]] std::shared_ptr<platform::PacketDriver> api() const { return driver; }

    // The adapters with a MAC address that could be switched into capturing mode, in the
    // driver's order. They are children of this object; the caller may delete them earlier.
    // Empty, with error() set, when the driver cannot list the adapters.
    QList<WinpkFilterAdapter*> adapters();

    [[nodiscard]] QString error() const { return error_text; }

private:
    QString error_text;
    std::shared_ptr<platform::PacketDriver> driver;
};

// Registers "QList<WinpkFilterAdapter*>", which the capture loop hands across threads;
// repeated calls are harmless.
void register_winpk_filter_metatypes();

} // namespace quorvel
