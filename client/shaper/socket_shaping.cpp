#include "client/shaper/socket_shaping.h"

#include "client/app/log.h"
#include "client/shaper/traffic_shaper.h"

#include <QRegularExpression>

#include <unistd.h>

namespace quorvel {

QStringList tc_interface_names(const QVariant& stored) {
    static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
    QStringList names = stored.toString().split(separators, Qt::SkipEmptyParts);
    names.removeDuplicates();
    return names;
}

SocketShaping::SocketShaping(TrafficShaper& shaper) : SocketShaping(shaper, SocketShapingEnvironment{}) {
}

SocketShaping::SocketShaping(TrafficShaper& shaper, SocketShapingEnvironment environment_)
    : shaper(shaper)
    , environment(std::move(environment_)) {
    if (!environment.make_device) {
        environment.make_device = [](const std::string& device) {
            return std::make_unique<platform::TcFlowControl>(device);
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
}

SocketShaping::~SocketShaping() {
    stop();
}

bool SocketShaping::start(const QStringList& interfaces) {
    if (isRunning()) {
        return true;
    }
    if (interfaces.isEmpty()) {
        shaper.setBackendNote(TrafficShaper::tr("Traffic shaping has no effect on this platform: no network "
                                                "interface is chosen for it"));
        return false;
    }
    std::vector<std::unique_ptr<platform::TcFlowControl>> opened;
    QStringList refusals;
    for (const auto& name : interfaces) {
        auto device = environment.make_device(name.toStdString());
        if (const auto refusal = device->open(); !refusal.empty()) {
            refusals << QStringLiteral("%1: %2").arg(name, QString::fromStdString(refusal));
            continue;
        }
        opened.push_back(std::move(device));
    }
    if (opened.empty()) {
        shaper.setBackendNote(TrafficShaper::tr("Traffic shaping has no effect on this platform: %1")
                                  .arg(refusals.join(u"; ")));
        return false;
    }
    group = std::make_unique<platform::TcFlowControlGroup>(std::move(opened));
    if (!shaper.initFlowControl(group.get())) {
        group.reset();
        shaper.setBackendNote(
            TrafficShaper::tr("Traffic shaping has no effect on this platform: the "
                              "traffic control of the network interfaces could not be set up"));
        return false;
    }
    watcher = std::make_unique<SocketWatcher>(shaper, *group, environment.tables, environment.own_process_id);
    watcher->start(environment.make_pacer());
    std::string devices;
    for (const auto& name : group->device_names()) {
        devices += (devices.empty() ? "" : ", ") + name;
    }
    log_info("[TrafficShaper] Shaping the flows of this machine's sockets on " + devices);
    shaper.setBackendNote(
        refusals.isEmpty() ? QString()
                           : TrafficShaper::tr("Traffic shaping has no effect on some network interfaces: %1")
                                 .arg(refusals.join(u"; ")));
    return true;
}

void SocketShaping::stop() {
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
    shaper.setBackendNote({});
}

} // namespace quorvel
