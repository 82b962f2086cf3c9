#include "client/multiinternet/network_interfaces_model.h"

#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/multiinternet/multi_internet_host.h"
#include "client/multiinternet/reachability_source.h"
#include "client/storage/disk_storage.h"
#include "platform/network_interface_list.h"

#include <QTcpSocket>

#include <chrono>
#include <stdexcept>

namespace quorvel {

namespace {

constexpr std::chrono::milliseconds connectivity_interval{2000};
constexpr std::chrono::milliseconds probe_time_limit{1500};

} // namespace

std::vector<NetworkInterfacesModel::ProbeTarget>
NetworkInterfacesModel::parseProbeTargets(const QString& text) {
    std::vector<ProbeTarget> targets;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString entry = part.trimmed();
        const auto colon = entry.lastIndexOf(QLatin1Char(':'));
        QString host = colon > 0 ? entry.left(colon) : QString();
        if (host.size() > 2 && host.startsWith(QLatin1Char('[')) && host.endsWith(QLatin1Char(']'))) {
            host = host.mid(1, host.size() - 2);
        }
        bool numeric = false;
        const uint port = colon > 0 ? entry.mid(colon + 1).toUInt(&numeric) : 0;
        const QHostAddress address(host);
        if (address.isNull() || !numeric || port == 0 || port > 65535) {
            log_warning_fmt(log_format("[NetworkInterfacesModel] Connectivity target \"%1%\" is not "
                                       "ADDRESS:PORT, left out") %
                            entry.toStdString());
            continue;
        }
        targets.emplace_back(address, static_cast<quint16>(port));
    }
    return targets;
}

NetworkInterfacesModel::NetworkInterfacesModel(QObject* parent)
    : NetworkInterfacesModel(Environment{}, parent) {
}

NetworkInterfacesModel::NetworkInterfacesModel(Environment environment_, QObject* parent)
    : QObject(parent)
    , environment(std::move(environment_)) {
    qRegisterMetaType<std::shared_ptr<NetworkInterface>>();
    if (!environment.host) {
        environment.host = make_application_multi_internet_host();
    }
    if (!environment.interfaceList) {
        environment.interfaceList = platform::system_network_interface_list();
    }
    if (!environment.timers) {
        environment.timers = make_qt_step_timer;
    }
    if (!environment.reachability) {
        environment.reachability = make_system_reachability();
    }
    if (environment.probeTargets) {
        probe_targets = *environment.probeTargets;
    } else {
        const DiskStorage* storage = environment.host->storage();
        // Without a settings store, the setting's own default.
        const ReplicationSettings defaults;
        const Setting& setting =
            storage != nullptr ? storage->replication.connectivity_targets : defaults.connectivity_targets;
        probe_targets = parseProbeTargets(setting.get().toString());
    }
    if (environment.reachability) {
        connect(environment.reachability.get(), &ReachabilitySource::reachabilityChanged, this,
                &NetworkInterfacesModel::onReachabilityChanged);
        onReachabilityChanged(environment.reachability->reachability());
    }

    probe_socket = new QTcpSocket(this);
    connectivity_timer = environment.timers(this, [this] {
        // Repeats until paused; the next round is due whatever this one's outcome.
        connectivity_timer->start(connectivity_interval);
        probeConnectivity();
    });
    connectivity_timer->start(connectivity_interval);
    probe_timeout_timer = environment.timers(this, [this] {
        probe_socket->abort();
        onProbeFailed();
    });
    connect(probe_socket, &QTcpSocket::connected, this, [this] {
        probe_timeout_timer->stop();
        probe_socket->abort();
        onProbeSucceeded();
    });
    connect(probe_socket, &QTcpSocket::errorOccurred, this, [this] {
        probe_timeout_timer->stop();
        probe_socket->abort();
        onProbeFailed();
    });
    pause_timer = environment.timers(this, [this] {
        connectivity_paused = false;
        if (watcher_timer) {
            watcher_timer->start(connectivity_interval);
        }
        connectivity_timer->start(connectivity_interval);
        log_debug("[NetworkInterfacesModel] Connectivity check resumed");
    });
}

NetworkInterfacesModel::~NetworkInterfacesModel() = default;

void NetworkInterfacesModel::setHasInternetConnection(bool value) {
    if (value != has_internet_connection) {
        has_internet_connection = value;
        emit hasInternetConnectionChanged(value);
    }
}

void NetworkInterfacesModel::setMultiInternetActiveInterfaces(int value) {
    if (value != active_interfaces) {
        active_interfaces = value;
        emit multiInternetActiveInterfacesChanged(value);
    }
}

void NetworkInterfacesModel::onReachabilityChanged(QNetworkInformation::Reachability reachability) {
    setHasInternetConnection(reachability == QNetworkInformation::Reachability::Online);
}

void NetworkInterfacesModel::probeConnectivity() {
    if (probe_targets.empty()) {
        return;
    }
    log_debug("[NetworkInterfacesModel] Starting Reachability probe");
    if (probe_socket->state() != QAbstractSocket::UnconnectedState) {
        probe_socket->abort();
    }
    const ProbeTarget& target = probe_targets[static_cast<std::size_t>(probe_target_index)];
    probe_target_index = (probe_target_index + 1) % static_cast<int>(probe_targets.size());
    probe_timeout_timer->start(probe_time_limit);
    probe_socket->connectToHost(target.first, target.second, QIODevice::ReadWrite);
}

void NetworkInterfacesModel::onProbeSucceeded() {
    log_debug("[NetworkInterfacesModel] Probe success");
    probe_failures = 0;
    setHasInternetConnection(true);
}

void NetworkInterfacesModel::onProbeFailed() {
    ++probe_failures;
    log_debug_fmt(log_format("[NetworkInterfacesModel] Probe failure: %1%") % probe_failures);
    if (probe_failures >= 2) {
        setHasInternetConnection(false);
    }
}

void NetworkInterfacesModel::probeAllInterfaces() {
    log_debug("[NetworkInterfacesModel] Starting reachability probe on all network interfaces");
    if (probe_targets.empty()) {
        return;
    }
    const ProbeTarget target = probe_targets[static_cast<std::size_t>(interface_probe_target_index)];
    interface_probe_target_index =
        (interface_probe_target_index + 1) % static_cast<int>(probe_targets.size());
    // A copy: a probe's outcome may come while the list is replaced.
    const InterfaceList selected = list;
    for (const auto& record : selected) {
        if (record->useInMultiInternet()) {
            probeInterface(record, target);
        }
    }
}

void NetworkInterfacesModel::probeInterface(const std::shared_ptr<NetworkInterface>& record,
                                            const ProbeTarget& target) {
    const InterfaceAddress* ipv4 = nullptr;
    for (const InterfaceAddress& entry : record->addresses) {
        if (entry.address.is_v4()) {
            ipv4 = &entry;
            break;
        }
    }
    if (ipv4 == nullptr) {
        log_debug_fmt(log_format("[NetworkInterfacesModel] Interface %1% has no valid IPv4 for probe") %
                      record->name.toStdString());
        return;
    }
    const QString address_text = QString::fromStdString(ipv4->address.to_string());

    // The socket and its time limit end together, whichever outcome comes first. The socket's
    // handlers hold the probe; its timer only looks it up, so nothing outlives the socket.
    struct Probe {
        QTcpSocket* socket = nullptr;
        std::unique_ptr<StepTimer> timer;
        bool over = false;
    };
    auto probe = std::make_shared<Probe>();
    probe->socket = new QTcpSocket(this);
    const auto end = [](Probe& ending) {
        ending.over = true;
        ending.socket->deleteLater();
        ending.timer.reset();
    };
    probe->timer = environment.timers(this, [this, weak = std::weak_ptr<Probe>(probe), record, end] {
        const auto held = weak.lock();
        if (!held || held->over) {
            return;
        }
        held->socket->abort();
        onInterfaceProbeFailed(record);
        end(*held);
    });
    connect(probe->socket, &QTcpSocket::connected, this, [this, probe, record, end] {
        if (probe->over) {
            return;
        }
        probe->timer->stop();
        probe->socket->disconnectFromHost();
        onInterfaceProbeSucceeded(record);
        end(*probe);
    });
    connect(probe->socket, &QTcpSocket::errorOccurred, this, [this, probe, record, end] {
        if (probe->over) {
            return;
        }
        probe->timer->stop();
        onInterfaceProbeFailed(record);
        end(*probe);
    });
    if (!probe->socket->bind(QHostAddress(address_text), 0)) {
        log_error_fmt(log_format("[NetworkInterfacesModel] Bind failed on socket in %1% for interface %2%") %
                      address_text.toStdString() % record->name.toStdString());
        end(*probe);
        return;
    }
    // The limit first: a connection refused at once ends the probe inside connectToHost.
    probe->timer->start(probe_time_limit);
    probe->socket->connectToHost(target.first, target.second, QIODevice::ReadWrite);
}

void NetworkInterfacesModel::onInterfaceProbeSucceeded(const std::shared_ptr<NetworkInterface>& record) {
    interface_probe_failures[record->hardwareAddress] = 0;
    if (!record->hasInternet()) {
        record->setHasInternet(true);
        setHasInternetConnection(true);
        log_debug_fmt(log_format("[NetworkInterfacesModel] Interface %1% has internet access") %
                      record->name.toStdString());
    }
}

void NetworkInterfacesModel::onInterfaceProbeFailed(const std::shared_ptr<NetworkInterface>& record) {
    const int failures = ++interface_probe_failures[record->hardwareAddress];
    if (failures >= 2 && record->hasInternet()) {
        record->setHasInternet(false);
        emit multiInternetDisconnectedInterfaceChanged(record->name);
        log_info_fmt(
            log_format("[NetworkInterfacesModel] Interface %1% lost access to internet (fails: %2%)") %
            record->name.toStdString() % failures);
    }
}

void NetworkInterfacesModel::pauseConnectivityCheck(int milliseconds) {
    if (milliseconds <= 0) {
        return;
    }
    if (!connectivity_paused) {
        if (watcher_timer) {
            watcher_timer->stop();
        }
        connectivity_timer->stop();
        connectivity_paused = true;
        log_debug("[NetworkInterfacesModel] Connectivity check paused");
    }
    // A later request moves the resumption on.
    pause_timer->start(std::chrono::milliseconds(milliseconds));
}

std::shared_ptr<NetworkInterface>
NetworkInterfacesModel::findInterface(const QString& hardwareAddress) const {
    for (const auto& record : list) {
        if (record->hardwareAddress == hardwareAddress) {
            return record;
        }
    }
    return nullptr;
}

bool NetworkInterfacesModel::isInterfaceEnabled(const QString& hardwareAddress) const {
    const auto record = findInterface(hardwareAddress);
    return record && record->useInMultiInternet();
}

QStringList NetworkInterfacesModel::enabledInterfaceNames() const {
    QStringList names;
    for (const auto& record : list) {
        if (record->useInMultiInternet()) {
            names.append(record->name);
        }
    }
    return names;
}

QString NetworkInterfacesModel::serializeEnabledInterfaces() const {
    QStringList addresses;
    for (const auto& record : list) {
        if (record->useInMultiInternet() && !record->hardwareAddress.isEmpty()) {
            addresses.append(record->hardwareAddress);
        }
    }
    return addresses.join(QLatin1Char(','));
}

void NetworkInterfacesModel::storeSelection() {
    DiskStorage* storage = environment.host->storage();
    if (storage == nullptr) {
        return;
    }
    try {
        storage->replication.mac_addrs.set(serializeEnabledInterfaces());
    } catch (const std::runtime_error&) {
        // The setting logged the refusal; the selection in memory stays and is stored next time.
    }
}

bool NetworkInterfacesModel::requestRoutePing(int reason) {
    if (!environment.host->scheduleRoutePing(static_cast<RoutesOptimizationReason>(reason))) {
        log_error("Network map controller is not defined.");
        return false;
    }
    return true;
}

bool NetworkInterfacesModel::setInterfaceEnabled(const QString& hardwareAddress, bool enable) {
    const auto record = findInterface(hardwareAddress);
    if (!record) {
        return false;
    }
    if (enable == record->useInMultiInternet()) {
        return true;
    }
    log_debug_fmt(log_format("[NetworkInterfacesModel] Multi-internet interface changed: %1%, enabled=%2%") %
                  hardwareAddress.toStdString() % (enable ? 1 : 0));
    record->setUseInMultiInternet(enable);
    applyActiveInterfaces();
    storeSelection();
    if (!enable) {
        for (const auto& other : list) {
            if (other->useInMultiInternet()) {
                return true;
            }
        }
        if (all_disabled_ping_requested) {
            return true;
        }
        if (!requestRoutePing(static_cast<int>(RoutesOptimizationReason::MultiInternetInterfaceChanged))) {
            return false;
        }
        all_disabled_ping_requested = true;
        return true;
    }
    if (record->routesPinged) {
        return true;
    }
    if (!requestRoutePing(static_cast<int>(RoutesOptimizationReason::MultiInternetInterfaceChanged))) {
        return false;
    }
    record->routesPinged = true;
    return true;
}

} // namespace quorvel

#include "moc_network_interfaces_model.cpp"
