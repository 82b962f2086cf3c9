#include "client/proxy/winpk_filter_adapter.h"

#include <QStringList>

#include <system_error>
#include <utility>

namespace quorvel {

WinpkFilterAdapter::WinpkFilterAdapter(std::weak_ptr<platform::PacketDriver> api, QObject* parent)
    : QObject(parent)
    , api(std::move(api)) {
}

WinpkFilterAdapter::~WinpkFilterAdapter() {
    release();
}

bool WinpkFilterAdapter::init(const platform::MacAddress& mac, platform::AdapterHandle handle,
                              std::uint32_t mode) {
    adapter_handle = handle;
    mac_address = mac;
    std::error_code error;
    event = platform::ManualResetEvent::create(error);
    if (!event.valid()) {
        error_text = QStringLiteral("Cannot create notification event");
        return false;
    }
    const std::shared_ptr<platform::PacketDriver> driver = api.lock();
    if (!driver) {
        error_text = QStringLiteral("WinpkFilter API is not available");
        return false;
    }
    if (!driver->set_packet_event(handle, event.fd())) {
        error_text = QStringLiteral("Cannot set notification event");
        return false;
    }
    if (!driver->set_adapter_mode(handle, mode)) {
        error_text = QStringLiteral("Cannot set mode adapter mode");
        return false;
    }
    return true;
}

void WinpkFilterAdapter::release() {
    const std::shared_ptr<platform::PacketDriver> driver = api.lock();
    if (event.valid()) {
        if (driver) {
            driver->set_packet_event(adapter_handle, -1);
        }
        event.close();
    }
    // An adapter that never got a handle was never switched over: there is nothing to undo.
    if (!released && adapter_handle != 0) {
        if (driver) {
            driver->set_adapter_mode(adapter_handle, platform::adapter_mode_normal);
            driver->flush_adapter_queue(adapter_handle);
        }
        released = true;
    }
}

QString mac_text(const platform::MacAddress& mac) {
    QStringList parts;
    for (const std::uint8_t byte : mac) {
        parts.append(QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper());
    }
    return parts.join(QLatin1Char(':'));
}

} // namespace quorvel

#include "moc_winpk_filter_adapter.cpp"
