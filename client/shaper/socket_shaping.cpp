/*
 * Runs traffic shaping on network interfaces for the flows of the machine's sockets. Starting
 * opens the devices' flow control, hands it to the shaper and only then starts the socket watcher
 * that feeds both. With no interface named, a timer compares the devices of the default routes
 * with the last list found, and closes and reopens on a change. Teardown goes in the reverse order
 * of the opening, since the watcher holds references to the flow control and the shaper.
 */
#include "client/shaper/socket_shaping.h"

#include "client/app/log.h"
#include "client/shaper/traffic_shaper.h"
#include "platform/default_route_devices.h"
#include "platform/helper_client/helper_traffic_control.h"

#include <QRegularExpression>

#include <unistd.h>

namespace quorvel {

// A run of commas and blanks counts as one separator, so "eth0, wlan0 eth0" gives eth0 and wlan0,
// in the order of their first appearance. An unset value or one of separators alone gives an empty
// list.
QStringList tc_interface_names(const QVariant& stored) {
    static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
    QStringList names = stored.toString().split(separators, Qt::SkipEmptyParts);
    names.removeDuplicates();
    return names;
}

namespace {

QStringList device_list(const std::vector<std::string>& devices) {
    QStringList names;
    for (const auto& device : devices) {
        names << QString::fromStdString(device);
    }
    return names;
}

} // namespace

QStringList shaped_interface_names(const QVariant& stored) {
    const QStringList chosen = tc_interface_names(stored);
    return chosen.isEmpty() ? device_list(platform::default_route_devices().names) : chosen;
}

SocketShaping::SocketShaping(TrafficShaper& shaper) : SocketShaping(shaper, SocketShapingEnvironment{}) {
}

SocketShaping::SocketShaping(TrafficShaper& shaper, SocketShapingEnvironment environment_)
    : shaper(shaper)
    , environment(std::move(environment_)) {
    // Whatever the caller left empty gets the system's own implementation here, so the other
    // methods call these functions without checking them.
    if (!environment.open_devices) {
        environment.open_devices = [](const std::vector<std::string>& devices) {
            return platform::HelperTrafficControl::open(devices);
        };
    }
    if (!environment.tables) {
        environment.tables = platform::system_connection_tables();
    }
    if (!environment.make_pacer) {
        environment.make_pacer = [] { return make_interval_pacer(SocketWatcher::poll_interval); };
    }
    if (environment.own_process_id == 0) {
        environment.own_process_id = static_cast<std::uint32_t>(::getpid());
    }
    if (!environment.default_route_devices) {
        environment.default_route_devices = [] { return platform::default_route_devices().names; };
    }
}

// Stopping still writes to the shaper's note, so the shaper must outlive this object.
SocketShaping::~SocketShaping() {
    stop();
}

bool SocketShaping::start(const QStringList& interfaces) {
    // The route timer can exist while nothing is shaped, for instance when no default route was
    // found. A second start must not replace it, and then reports false.
    if (isRunning() || route_look) {
        return isRunning();
    }
    if (!interfaces.isEmpty()) {
        return open(interfaces);
    }
    route_look = std::make_unique<QTimer>();
    QObject::connect(route_look.get(), &QTimer::timeout, [this] { followDefaultRoutes(); });
    route_look->start(environment.route_look_interval);
    // The timer first fires after a full interval; this look opens the interfaces at once, so that
    // the result below already tells whether shaping runs.
    followDefaultRoutes();
    return isRunning();
}

void SocketShaping::followDefaultRoutes() {
    const QStringList devices = device_list(environment.default_route_devices());
    // Before the first look `routed` holds no value, which differs even from an empty list, so a
    // machine without default routes still gets its note. The comparison includes the order of the
    // devices.
    if (routed == devices) {
        return;
    }
    if (routed) {
        log_info("[TrafficShaper] The default routes moved to: " + devices.join(u", ").toStdString());
    }
    // Recorded before the opening and whatever its outcome: after a refusal the next attempt comes
    // when the list of devices changes, not at each look.
    routed = devices;
    close();
    if (devices.isEmpty()) {
        shaper.setBackendNote(QT_TRANSLATE_NOOP("quorvel::TrafficShaper",
                                                "Traffic shaping has no effect on this platform: no network "
                                                "interface carries a default route"),
                              {});
        return;
    }
    (void)open(devices);
}

bool SocketShaping::open(const QStringList& interfaces) {
    std::vector<std::string> names;
    for (const auto& name : interfaces) {
        names.push_back(name.toStdString());
    }
    auto opening = environment.open_devices(names);
    // In the platform's own words: the note translates them each time it is shown.
    QStringList refusals;
    for (const auto& [device, refusal] : opening.refusals) {
        refusals << QStringLiteral("%1: %2").arg(QString::fromStdString(device),
                                                 QString::fromStdString(refusal));
    }
    if (!opening.failure.empty()) {
        refusals << QString::fromStdString(opening.failure);
    }
    // Refusals of single devices do not end the opening as long as a control came back; they then
    // go into the note at the end. Without a control they are the reason shown.
    if (!opening.control) {
        // What stands in the way is the reason's own (the service, the user's group), not this
        // platform's.
        shaper.setBackendNote(
            QT_TRANSLATE_NOOP("quorvel::TrafficShaper", "Traffic shaping has no effect: %1"),
            refusals.join(u"; "));
        return false;
    }
    // Owned here before the shaper receives the bare pointer; when the shaper turns it down it is
    // released again, and with no watcher made isRunning stays false.
    group = std::move(opening.control);
    if (!shaper.initFlowControl(group.get())) {
        group.reset();
        shaper.setBackendNote(
            QT_TRANSLATE_NOOP("quorvel::TrafficShaper",
                              "Traffic shaping has no effect on this platform: the "
                              "traffic control of the network interfaces could not be set up"),
            {});
        return false;
    }
    // Comes after the shaper has accepted the control, because the watcher's first look starts at
    // once on its own thread and binds flows through the shaper.
    watcher = std::make_unique<SocketWatcher>(shaper, *group, environment.tables, environment.own_process_id);
    watcher->start(environment.make_pacer());
    std::string devices;
    for (const auto& name : group->device_names()) {
        devices += (devices.empty() ? "" : ", ") + name;
    }
    log_info("[TrafficShaper] Shaping the flows of this machine's sockets on " + devices);
    if (refusals.isEmpty()) {
        shaper.setBackendNote(QString());
    } else {
        shaper.setBackendNote(
            QT_TRANSLATE_NOOP("quorvel::TrafficShaper",
                              "Traffic shaping has no effect on some network interfaces: %1"),
            refusals.join(u"; "));
    }
    return true;
}

void SocketShaping::stop() {
    // Destroying the timer first also drops its connection, so no look can reopen what is closed
    // below. Clearing `routed` makes the next start treat its first look as new.
    route_look.reset();
    routed.reset();
    close();
    shaper.setBackendNote({});
}

void SocketShaping::close() {
    // The watcher goes first: stopping it joins its thread and releases its flows through the
    // shaper and the group, both of which must still be in place.
    if (watcher) {
        watcher->stop();
        watcher.reset();
    }
    if (group) {
        // Unless a capture driver has taken the shaper over since.
        if (shaper.currentFlowControl() == group.get()) {
            shaper.resetFlowControl();
        }
        (void)group->remove(0);
        group.reset();
        log_info("[TrafficShaper] Stopped shaping the flows of this machine's sockets");
    }
}

QStringList SocketShaping::interfaces() const {
    return group ? device_list(group->device_names()) : QStringList();
}

} // namespace quorvel
