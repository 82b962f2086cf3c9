#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/multiinternet/multi_internet_host.h"
#include "client/multiinternet/network_interfaces_model.h"
#include "client/services/ip_info.h"
#include "client/storage/disk_storage.h"
#include "libquorvel/bridgepool/network_interface.h"
#include "platform/network_adapters.h"
#include "platform/network_interface_list.h"

#include <QTcpSocket>

#include <algorithm>
#include <chrono>
#include <exception>

namespace quorvel {

namespace {

constexpr std::chrono::milliseconds discovery_window{5000};
// The discovery probe's host when no settings are open; the setting's default is the same.
constexpr const char* default_probe_host = "www.example.com";

QHostAddress to_qt_address(const boost::asio::ip::address& address) {
    return QHostAddress(QString::fromStdString(address.to_string()));
}

// Marks the first unproven entry of the record equal to the address (family, bytes and, for IPv6,
// scope); a record that is gone or an address proven already is left alone.
void mark_address_reachable(const std::weak_ptr<NetworkInterface>& weak,
                            const boost::asio::ip::address& address) {
    const auto record = weak.lock();
    if (!record) {
        return;
    }
    for (InterfaceAddress& entry : record->addresses) {
        if (!entry.reachable && entry.address == address) {
            log_debug_fmt(log_format("Network interface #%1% has access to Internet via %2%") %
                          record->index % address.to_string());
            entry.reachable = true;
            return;
        }
    }
}

} // namespace

struct NetworkInterfacesModel::DiscoveryRun {
    std::vector<std::shared_ptr<NetworkInterface>> found;
    std::vector<std::shared_ptr<NetworkInterface>> previous;
    bool deferRoutePing = false;
    std::unique_ptr<StepTimer> timer;
};

bool NetworkInterfacesModel::isDiscoveryRunning() const noexcept {
    return discovery != nullptr;
}

std::vector<boost::asio::ip::address_v6> NetworkInterfacesModel::temporaryIpv6() const {
    std::string error;
    auto temporary = environment.interfaceList->temporary_ipv6(error);
    if (!temporary) {
        log_error_fmt(log_format("Could not determine random IPv6 addresses: %1%") % error);
        return {};
    }
    return *temporary;
}

bool NetworkInterfacesModel::startDiscovery(bool deferRoutePing, bool enableAllFound) {
    if (discovery_starter) {
        return discovery_starter();
    }
    if (environment.host->selectDivertDriver() == DivertDriver::packet_filter) {
        log_debug("Multi-internet discovery is disabled with the packet filter on the TUN pair");
        return false;
    }
    if (isDiscoveryRunning()) {
        log_debug("Multi-internet discovery is already in progress");
        return true;
    }
    auto run = std::make_shared<DiscoveryRun>();
    defer_route_ping = deferRoutePing;
    run->deferRoutePing = deferRoutePing;
    run->previous = std::exchange(list, {});

    QStringList stored;
    if (DiskStorage* storage = environment.host->storage()) {
        stored = storage->replication.mac_addrs.get().toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
    }
    log_debug("Multi-internet discovery started");
    enable_all_found = enableAllFound;
    const auto temporary = temporaryIpv6();

    for (const platform::ListedInterface& listed : environment.interfaceList->interfaces()) {
        if (!is_internet_candidate(listed)) {
            continue;
        }
        const auto record = make_shared_qobject<NetworkInterface>();
        const QString hardware = QString::fromStdString(listed.hardware_address);
        const bool enabled = stored.contains(hardware);
        log_debug_fmt(
            log_format("Multi-internet: checking network interface: #%1% | %2% | %3% | %4% | %5% | %6%") %
            listed.index % listed.name % listed.hardware_address % listed.human_name % listed.flags %
            (enabled ? 1 : 0));
        if (listed.index == 0) {
            log_warning("... skip network interface because index is not defined");
            continue;
        }
        for (const platform::ListedAddress& entry : listed.addresses) {
            const boost::asio::ip::address& ip = entry.address;
            if (ip.is_loopback() || (!ip.is_v4() && !ip.is_v6())) {
                continue;
            }
            if (is_link_local_address(ip)) {
                log_debug_fmt(log_format("Ignore link-local IP address %1% for network interface #%2%") %
                              ip.to_string() % listed.index);
                continue;
            }
            if (ip.is_v6() && std::find(temporary.begin(), temporary.end(), ip.to_v6()) != temporary.end()) {
                log_debug_fmt(log_format("Ignore temporary IPv6 address %1% for network interface #%2%") %
                              ip.to_string() % listed.index);
                continue;
            }
            if (record->addresses.empty()) {
                record->id = libquorvel::NetworkInterfaceID(listed.index);
                record->index = listed.index;
                record->hardwareAddress = hardware;
                record->name = QString::fromStdString(listed.human_name);
                record->setUseInMultiInternet(enabled);
            }
            record->addresses.push_back({ip, false});
            log_debug_fmt(log_format("Found IP for network interface #%1%: %2%") % listed.index %
                          ip.to_string());
            startAddressProbes(record, ip);
        }
        run->found.push_back(record);
    }

    run->timer = environment.timers(this, [this, weak = std::weak_ptr<DiscoveryRun>(run)] {
        if (const auto due = weak.lock(); due && due == discovery) {
            finishDiscovery(due);
        }
    });
    run->timer->start(discovery_window);
    discovery = run;
    watcher_ticks = 0;
    interface_probe_failures.clear();
    return true;
}

void NetworkInterfacesModel::startAddressProbes(const std::shared_ptr<NetworkInterface>& record,
                                                const boost::asio::ip::address& address) {
    const QHostAddress local = to_qt_address(address);
    IpInfo* lookup = environment.lookup ? environment.lookup(this, local) : IpInfo::create(this, local);
    if (lookup == nullptr) {
        return;
    }
    const std::weak_ptr<NetworkInterface> weak = record;
    connect(lookup, &IpInfo::connected, this, [weak, address] { mark_address_reachable(weak, address); });
    connect(lookup, &IpInfo::finished, this, [weak, lookup](bool success) {
        if (const auto held = weak.lock(); success && held) {
            (lookup->isIpv6() ? held->publicIPv6 : held->publicIPv4) = lookup->ip();
            held->isp = lookup->isp();
        }
        lookup->deleteLater();
    });
    // A lookup that answers after the discovery's end is dropped unheard: cut off at once, as an
    // answer already read may be handled before the deferred deletion.
    connect(this, &NetworkInterfacesModel::finished, lookup, [this, lookup] {
        disconnect(lookup, nullptr, this, nullptr);
        lookup->deleteLater();
    });

    auto* socket = new QTcpSocket(this);
    if (!socket->bind(local, 0)) {
        socket->deleteLater();
        return;
    }
    connect(socket, &QTcpSocket::connected, this, [weak, address] { mark_address_reachable(weak, address); });
    connect(socket, &QTcpSocket::connected, socket, &QObject::deleteLater);
    connect(this, &NetworkInterfacesModel::finished, socket, &QObject::deleteLater);
    QString host = environment.probeHost;
    if (host.isEmpty()) {
        DiskStorage* storage = environment.host->storage();
        host = storage != nullptr ? storage->replication.probe_host.get().toString()
                                  : QString::fromLatin1(default_probe_host);
    }
    socket->connectToHost(host, environment.probePort, QIODevice::ReadWrite,
                          address.is_v6() ? QAbstractSocket::IPv6Protocol : QAbstractSocket::IPv4Protocol);
}

void NetworkInterfacesModel::finishDiscovery(const std::shared_ptr<DiscoveryRun>& run) {
    discovery.reset();
    const platform::AdapterDirectory adapters(environment.adapterClassDirectory, environment.adapterDatabase);
    for (const auto& record : run->found) {
        const bool reachable = std::any_of(record->addresses.begin(), record->addresses.end(),
                                           [](const InterfaceAddress& entry) { return entry.reachable; });
        if (!reachable) {
            continue;
        }
        std::string error;
        // Its index is the kernel's, from our own namespace.
        if (const auto adapter = adapters.read({record->index, record->name.toStdString(), {}}, error)) {
            record->device = QString::fromStdString(adapter->product);
        } else {
            log_error_fmt(log_format("Cannot fill description for network interface #%1%: %2%") %
                          record->index % error);
        }
        if (enable_all_found) {
            record->setUseInMultiInternet(true);
        }
        list.push_back(record);
        emit interfaceFound(record);
    }
    if (list.empty()) {
        log_warning("No interfaces available for multi-internet");
    } else if (std::none_of(list.begin(), list.end(),
                            [](const auto& record) { return record->useInMultiInternet(); })) {
        log_info("No multi-internet interface was enabled, enabling all");
        for (const auto& record : list) {
            record->setUseInMultiInternet(true);
        }
        enable_all_found = true;
    }
    if (enable_all_found) {
        storeSelection();
    }
    bool changed = list.size() != run->previous.size();
    for (std::size_t i = 0; !changed && i < list.size(); ++i) {
        changed = list[i]->index != run->previous[i]->index ||
                  list[i]->useInMultiInternet() != run->previous[i]->useInMultiInternet();
    }
    if (enable_all_found || defer_route_ping || changed) {
        applyActiveInterfaces();
    }
    defer_route_ping = false;
    log_debug("Multi-internet discovery finished");
    emit finished();
    startWatcher();

    if (!environment.host->canPingRoutes()) {
        log_error("Network map controller is not defined.");
        return;
    }
    for (const auto& record : list) {
        record->routesPinged = true;
    }
    if (run->deferRoutePing) {
        log_debug("Omit pinging routes after discover, because it must be done later.");
    } else if (changed) {
        environment.host->scheduleRoutePing(RoutesOptimizationReason::MultiInternetChanged);
    } else {
        log_debug("Multi-internet interfaces not changed, avoid pinging routes");
    }
}

bool NetworkInterfacesModel::stopDiscovery(bool force) {
    if (defer_route_ping && !force) {
        return false;
    }
    log_debug("Stop multi-internet discovery");
    // Drops the pending finish with its found and previous lists.
    discovery.reset();
    return true;
}

void NetworkInterfacesModel::reset() {
    (void)stopDiscovery(false);
    list.clear();
    applyActiveInterfaces();
}

void NetworkInterfacesModel::applyActiveInterfaces() {
    std::vector<std::shared_ptr<libquorvel::NetworkInterface>> selected;
    for (const auto& record : list) {
        if (record->useInMultiInternet()) {
            if (auto converted = record->toLibraryInterface()) {
                selected.push_back(std::move(converted));
            }
        }
    }
    try {
        environment.host->setMultiInternetInterfaces(selected);
    } catch (const std::exception& error) {
        // The library keeps the list it had; the next hand-over tries again.
        log_error_fmt(log_format("Multi-internet: the routing library refused the interfaces: %1%") %
                      error.what());
    }
}

} // namespace quorvel
