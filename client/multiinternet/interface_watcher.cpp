#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/multiinternet/multi_internet_host.h"
#include "client/multiinternet/network_interfaces_model.h"
#include "platform/network_interface_list.h"

#include <QStringList>

#include <algorithm>
#include <chrono>

namespace quorvel {

namespace {

constexpr std::chrono::milliseconds watcher_interval{2000};
// Every third tick also probes each selected interface.
constexpr int ticks_per_interface_probe = 3;

} // namespace

void NetworkInterfacesModel::startWatcher() {
    if (watcher_timer) {
        return;
    }
    log_debug("[NetworkInterfacesModel] Starting interface watcher...");
    interface_snapshot = snapshotInterfaces();
    watcher_timer = environment.timers(this, [this] {
        watcher_timer->start(watcher_interval);
        scanInterfaces();
    });
    // A pause that began before the watcher existed holds it back too, until it resumes.
    if (!connectivity_paused) {
        watcher_timer->start(watcher_interval);
    }
    log_debug("[NetworkInterfacesModel] Interface watcher started successfully.");
}

quint64
NetworkInterfacesModel::addressFingerprint(const platform::ListedInterface& iface,
                                           const std::vector<boost::asio::ip::address_v6>& temporary) const {
    QStringList taken;
    for (const platform::ListedAddress& entry : iface.addresses) {
        const boost::asio::ip::address& ip = entry.address;
        if (ip.is_loopback() || is_link_local_address(ip) || ip.is_unspecified()) {
            continue;
        }
        const QString text = QString::fromStdString(ip.to_string());
        if (ip.is_v6()) {
            // Only addresses that stay: no temporary or leased ones, no scoped or unique-local ones.
            if (!entry.permanent ||
                std::find(temporary.begin(), temporary.end(), ip.to_v6()) != temporary.end() ||
                ip.to_v6().scope_id() != 0 || text.startsWith(QLatin1String("fe80:")) ||
                text.startsWith(QLatin1String("fd"))) {
                continue;
            }
        }
        taken.append(text);
    }
    if (taken.isEmpty()) {
        return 0;
    }
    return qHash(
        QString::fromStdString(iface.hardware_address) + QLatin1Char('|') + taken.join(QLatin1Char(',')), 0);
}

QHash<QString, InterfaceSnapshot> NetworkInterfacesModel::snapshotInterfaces() const {
    std::string error;
    const auto temporary =
        environment.interfaceList->temporary_ipv6(error).value_or(std::vector<boost::asio::ip::address_v6>{});
    QHash<QString, InterfaceSnapshot> snapshot;
    for (const platform::ListedInterface& iface : environment.interfaceList->interfaces()) {
        if (!is_internet_candidate(iface) || (iface.flags & platform::interface_up) == 0 ||
            iface.hardware_address.empty()) {
            continue;
        }
        const quint64 fingerprint = addressFingerprint(iface, temporary);
        if (fingerprint == 0) {
            continue;
        }
        snapshot.insert(QString::fromStdString(iface.hardware_address),
                        InterfaceSnapshot{fingerprint, QString::fromStdString(iface.human_name)});
    }
    return snapshot;
}

void NetworkInterfacesModel::scanInterfaces() {
    log_debug("[NetworkInterfacesModel] Scanning network interfaces...");
    const QHash<QString, InterfaceSnapshot> fresh = snapshotInterfaces();
    bool added = false;
    bool changed = false;
    bool removed = false;
    for (auto entry = fresh.cbegin(); entry != fresh.cend(); ++entry) {
        const auto old = interface_snapshot.constFind(entry.key());
        if (old == interface_snapshot.cend()) {
            added = true;
            log_info_fmt(log_format("[NetworkInterfacesModel] New interface detected: %1%") %
                         entry.key().toStdString());
        } else if (old->fingerprint != entry->fingerprint) {
            changed = true;
            log_info_fmt(log_format("[NetworkInterfacesModel] IP change detected for interface: %1% (old "
                                    "hash: %2%, new hash: %3%)") %
                         entry.key().toStdString() % old->fingerprint % entry->fingerprint);
        }
    }
    if (added || changed || fresh.size() != interface_snapshot.size()) {
        log_info("[NetworkInterfacesModel] Network interface change detected.");
        setMultiInternetActiveInterfaces(static_cast<int>(fresh.size()));
    }
    for (auto entry = interface_snapshot.cbegin(); entry != interface_snapshot.cend(); ++entry) {
        if (!fresh.contains(entry.key())) {
            removed = true;
            emit multiInternetDisconnectedInterfaceChanged(entry->name);
            log_info_fmt(log_format("[NetworkInterfacesModel] Interface removed: %1%") %
                         entry.key().toStdString());
        }
    }
    if (environment.host->multiInternetEnabled()) {
        if (++watcher_ticks == ticks_per_interface_probe) {
            probeAllInterfaces();
            watcher_ticks = 0;
        }
    }
    if (!added && !removed && !changed) {
        return;
    }
    interface_snapshot = fresh;
    if (added) {
        log_info("[NetworkInterfacesModel] New interface found \u2014 restarting discovery.");
        startDiscovery(false, true);
    } else {
        log_info("[NetworkInterfacesModel] Reapplying active interfaces after IP or removal change.");
        applyActiveInterfaces();
    }
}

} // namespace quorvel
