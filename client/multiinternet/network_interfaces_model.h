#pragma once

#include "client/app/step_timer.h"
#include "client/multiinternet/network_interface.h"

#include <QHash>
#include <QHostAddress>
#include <QNetworkInformation>
#include <QObject>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QTcpSocket;

namespace platform {
class NetworkInterfaceList;
struct ListedInterface;
} // namespace platform

namespace quorvel {

class IpInfo;
class MultiInternetHost;
class ReachabilitySource;

// The watcher's view of one interface.
struct InterfaceSnapshot {
    // Of the hardware address and the stable addresses; never 0 in a snapshot.
    quint64 fingerprint = 0;
    QString name;
};

// The multi-internet engine: the list of usable interfaces and which of them are selected, their
// discovery, the hand-over of the selected ones to the routing library, the watcher of interface
// changes, and the checks of whether the computer (and each interface) reaches the Internet.
// GUI thread; only the hand-over waits for the library's I/O thread.
class NetworkInterfacesModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(int multiInternetActiveInterfaces READ multiInternetActiveInterfaces NOTIFY
                   multiInternetActiveInterfacesChanged)
    Q_PROPERTY(bool hasInternetConnection READ hasInternetConnection NOTIFY hasInternetConnectionChanged)

public:
    using ProbeTarget = std::pair<QHostAddress, quint16>;

    // What the model reaches outside itself; each empty member takes the application's or the
    // system's.
    struct Environment {
        std::shared_ptr<MultiInternetHost> host;
        std::shared_ptr<platform::NetworkInterfaceList> interfaceList;
        // Null: Qt's network-information backend (a missing one is logged and left out).
        std::shared_ptr<ReachabilitySource> reachability;
        // Where each interface's adapter name is read.
        std::filesystem::path adapterClassDirectory = "/sys/class/net";
        std::filesystem::path adapterDatabase = "/run/udev/data";
        // Of both connectivity checks, in turn; unset: the setting "connectivity_targets", read
        // once at the model's making. An empty list checks nothing.
        std::optional<std::vector<ProbeTarget>> probeTargets;
        // Empty: the setting; the discovery probe's host and port.
        QString probeHost;
        quint16 probePort = 443;
        // Starts the public-IP lookup bound to an address; empty: IpInfo::create.
        std::function<IpInfo*(QObject* parent, const QHostAddress& local)> lookup;
        StepTimerFactory timers = make_qt_step_timer;
    };

    // The connectivity check's targets from the setting's text, "ADDRESS:PORT" entries separated by
    // commas ("[ADDRESS]:PORT" for IPv6); an entry that is no such pair is logged and left out.
    [[nodiscard]] static std::vector<ProbeTarget> parseProbeTargets(const QString& text);

    explicit NetworkInterfacesModel(QObject* parent = nullptr);
    NetworkInterfacesModel(Environment environment, QObject* parent);
    ~NetworkInterfacesModel() override;

    [[nodiscard]] int multiInternetActiveInterfaces() const noexcept { return active_interfaces; }
    [[nodiscard]] bool hasInternetConnection() const noexcept { return has_internet_connection; }

    // In the order the last discovery accepted them; unchanged between calls while no discovery
    // or reset runs.
    [[nodiscard]] const std::vector<std::shared_ptr<NetworkInterface>>& interfaces() const noexcept {
        return list;
    }
    [[nodiscard]] std::shared_ptr<NetworkInterface> findInterface(const QString& hardwareAddress) const;
    [[nodiscard]] bool isInterfaceEnabled(const QString& hardwareAddress) const;
    [[nodiscard]] QStringList enabledInterfaceNames() const;
    // The selection as it is stored: the selected hardware addresses joined with ",".
    [[nodiscard]] QString serializeEnabledInterfaces() const;

    // Selects or deselects an interface, hands the selection over and stores it; false for an
    // unknown interface or when a due route ping could not be requested.
    bool setInterfaceEnabled(const QString& hardwareAddress, bool enable);

    // Holds both checks and the watcher back for this long after the latest request.
    void pauseConnectivityCheck(int milliseconds);
    // One pass of the per-interface checks, over the selected interfaces.
    void probeAllInterfaces();

    // Starts a discovery that ends with `finished` about 5 seconds later. `deferRoutePing`: the
    // caller pings routes itself afterwards, and only a forced stop ends the discovery.
    // `enableAllFound`: every accepted interface is selected. False only when the capture driver
    // is the packet filter.
    bool startDiscovery(bool deferRoutePing = false, bool enableAllFound = false);
    // Cancels a running discovery; false, doing nothing, when it was started with `deferRoutePing`
    // and `force` is false.
    bool stopDiscovery(bool force);
    // Stops any discovery, empties the list and hands the empty list over.
    void reset();
    [[nodiscard]] bool isDiscoveryRunning() const noexcept;
    // Gives the selected interfaces to the routing library; a refusal is logged and the library
    // keeps what it had.
    void applyActiveInterfaces();
    // Starts the interface watcher, once per model.
    void startWatcher();

    // Runs in place of a discovery when set: a test of a caller answers for the model.
    std::function<bool()> discovery_starter;

signals:
    void multiInternetActiveInterfacesChanged(int value);
    void hasInternetConnectionChanged(bool value);
    // Once for each interface discovery appends to the list, after it is appended.
    void interfaceFound(const std::shared_ptr<quorvel::NetworkInterface>& iface);
    void finished();
    void multiInternetDisconnectedInterfaceChanged(const QString& disconnected_interface);

private:
    using InterfaceList = std::vector<std::shared_ptr<NetworkInterface>>;

    void setHasInternetConnection(bool value);
    void setMultiInternetActiveInterfaces(int value);
    void onReachabilityChanged(QNetworkInformation::Reachability reachability);
    void probeConnectivity();
    void onProbeSucceeded();
    void onProbeFailed();
    void probeInterface(const std::shared_ptr<NetworkInterface>& record, const ProbeTarget& target);
    void onInterfaceProbeSucceeded(const std::shared_ptr<NetworkInterface>& record);
    void onInterfaceProbeFailed(const std::shared_ptr<NetworkInterface>& record);
    bool requestRoutePing(int reason);
    void storeSelection();

    struct DiscoveryRun;
    void startAddressProbes(const std::shared_ptr<NetworkInterface>& record,
                            const boost::asio::ip::address& address);
    void finishDiscovery(const std::shared_ptr<DiscoveryRun>& run);
    [[nodiscard]] std::vector<boost::asio::ip::address_v6> temporaryIpv6() const;

    void scanInterfaces();
    [[nodiscard]] QHash<QString, InterfaceSnapshot> snapshotInterfaces() const;
    [[nodiscard]] quint64 addressFingerprint(const platform::ListedInterface& iface,
                                             const std::vector<boost::asio::ip::address_v6>& temporary) const;

    Environment environment;
    int active_interfaces = 0;
    bool has_internet_connection = true;
    InterfaceList list;
    bool enable_all_found = false;
    bool defer_route_ping = false;
    bool all_disabled_ping_requested = false;
    // The pending finish of the running discovery; null when none runs.
    std::shared_ptr<DiscoveryRun> discovery;
    std::unique_ptr<StepTimer> watcher_timer;
    bool connectivity_paused = false;
    std::unique_ptr<StepTimer> pause_timer;
    QHash<QString, InterfaceSnapshot> interface_snapshot;
    QTcpSocket* probe_socket = nullptr;
    std::unique_ptr<StepTimer> connectivity_timer;
    std::unique_ptr<StepTimer> probe_timeout_timer;
    int probe_failures = 0;
    std::vector<ProbeTarget> probe_targets;
    int probe_target_index = 0;
    int watcher_ticks = 0;
    int interface_probe_target_index = 0;
    QHash<QString, int> interface_probe_failures;
};

} // namespace quorvel
