#pragma once

#include "platform/manual_reset_event.h"
#include "platform/packet_driver.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

namespace quorvel {

// One network adapter in capturing mode: owns the adapter's packet event, which the driver sets
// while frames wait for the capture loop, and puts the adapter back into normal mode when it
// goes. Used on the capture thread only. The driver is held weakly: the adapter never keeps it
// alive, and once it is gone the adapter only closes its own event.
class WinpkFilterAdapter : public QObject {
    Q_OBJECT

public:
    WinpkFilterAdapter(std::weak_ptr<platform::PacketDriver> api, QObject* parent);
    ~WinpkFilterAdapter() override;

    // Creates the packet event, hands it to the driver and switches the adapter into `mode`.
    // False with error() telling why.
    bool init(const platform::MacAddress& mac, platform::AdapterHandle handle, std::uint32_t mode);
    // Detaches and closes the event; back to normal mode with the driver's queue of the adapter
    // flushed (waiting frames are dropped). Runs once; the destructor calls it.
    void release();

    [[nodiscard]] platform::AdapterHandle handle() const noexcept { return adapter_handle; }
    // The descriptor to wait on; -1 before init or after release.
    [[nodiscard]] int packet_event() const noexcept { return event.fd(); }
    [[nodiscard]] const platform::MacAddress& mac() const noexcept { return mac_address; }
    [[nodiscard]] QString error() const { return error_text; }

private:
    std::weak_ptr<platform::PacketDriver> api;
    platform::MacAddress mac_address{};
    QString error_text;
    platform::AdapterHandle adapter_handle = 0;
    platform::ManualResetEvent event;
    bool released = false;
};

// "AA:BB:CC:DD:EE:FF": two upper-case hexadecimal digits per byte, in the adapter log lines.
[[nodiscard]] QString mac_text(const platform::MacAddress& mac);

} // namespace quorvel
