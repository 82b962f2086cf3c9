#pragma once

#include "client/shaper/socket_watcher.h"
#include "platform/connection_tables.h"
#include "platform/shaped_devices.h"

#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariant>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorvel {

class TrafficShaper;

// The interface names of the traffic_shaper.tc_interfaces setting: separated by commas or
// blanks, each once.
[[nodiscard]] QStringList tc_interface_names(const QVariant& stored);
// The interfaces to shape now: those the setting names, else those that carry the default routes.
[[nodiscard]] QStringList shaped_interface_names(const QVariant& stored);

// What socket shaping takes from the system; tests give their own.
struct SocketShapingEnvironment {
    // Opens the flow control of these devices; by default the capture helper does, which holds
    // the right to configure traffic control that this program has not.
    std::function<platform::ShapedDevicesOpening(const std::vector<std::string>& devices)> open_devices;
    // Null: this system's.
    std::shared_ptr<platform::ConnectionTables> tables;
    // By default a look every SocketWatcher::poll_interval.
    std::function<std::unique_ptr<PollPacer>()> make_pacer;
    // The program whose sockets are never shaped; 0: this one.
    std::uint32_t own_process_id = 0;
    // The interfaces that carry the default routes; by default this network namespace's.
    std::function<std::vector<std::string>()> default_route_devices;
    // How often the default routes are looked at while they choose the interfaces.
    std::chrono::milliseconds route_look_interval{2000};
};

// The shaper's own way to the network where no capture driver reports flows: Linux traffic
// control on the network interfaces the user chose, else on those that carry the default routes
// (followed as they move), fed by a watcher of the machine's sockets. The capture helper
// configures it and shapes only this user's sockets. Only what it opened is configured, and it
// leaves nothing behind when it stops. Qt main thread.
class SocketShaping {
public:
    explicit SocketShaping(TrafficShaper& shaper);
    SocketShaping(TrafficShaper& shaper, SocketShapingEnvironment environment);
    ~SocketShaping();
    SocketShaping(const SocketShaping&) = delete;
    SocketShaping& operator=(const SocketShaping&) = delete;

    // Opens the interfaces and hands them to the shaper: true when flows can be shaped on at
    // least one. Otherwise nothing is configured. Either way the shaper's note says what has no
    // effect, and why. With none named, the interfaces of the default routes are shaped, and
    // shaping moves with them: a look every route_look_interval until stop.
    bool start(const QStringList& interfaces);
    // Stops the watcher, unbinds its flows and takes the flow control back from the shaper.
    void stop();
    // The interfaces shaped now.
    [[nodiscard]] QStringList interfaces() const;
    [[nodiscard]] bool isRunning() const noexcept { return watcher != nullptr; }
    [[nodiscard]] SocketWatcher* socketWatcher() const noexcept { return watcher.get(); }
    [[nodiscard]] platform::ShapedDevices* flowControl() const noexcept { return group.get(); }

private:
    bool open(const QStringList& interfaces);
    void close();
    // Shapes on the interfaces of the default routes when they are no longer those shaped.
    void followDefaultRoutes();

    TrafficShaper& shaper;
    SocketShapingEnvironment environment;
    // While the default routes choose the interfaces: the next look, and what the last one found.
    std::unique_ptr<QTimer> route_look;
    std::optional<QStringList> routed;
    std::unique_ptr<platform::ShapedDevices> group;
    std::unique_ptr<SocketWatcher> watcher;
};

} // namespace quorvel
