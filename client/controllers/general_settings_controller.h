#pragma once

#include "client/controllers/async_controller.h"
#include "client/controllers/general_settings_host.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <atomic>
#include <functional>
#include <memory>

class QProcess;

namespace quorvel {

class DiskStorage;
class ResetNetworkConfig;
class Setting;

// The views' general settings. Every stored setting is read from the settings database at each
// get, so a value written elsewhere is what the next read returns; every write stores, tells the
// views and, for the settings the running session uses, applies the value at once when there is
// a session (or a hot key) to apply it to. Setters may run on the writer thread of
// asyncSetProperty; what must run elsewhere is posted to the GUI thread. Besides the stored
// settings: the capture method (checked against the drivers found at start), the packet-filter
// driver's installation, start at login (the user's autostart entry) and the network reset.
class GeneralSettingsController : public AsyncController {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool startAutomatically READ startAutomatically WRITE setStartAutomatically RESET
                   resetStartAutomatically NOTIFY startAutomaticallyChanged)
    Q_PROPERTY(bool activateWhenStart READ activateWhenStart WRITE setActivateWhenStart RESET
                   resetActivateWhenStart NOTIFY activateWhenStartChanged)
    Q_PROPERTY(bool minimizeQuorvel READ minimizeQuorvel WRITE setMinimizeQuorvel RESET resetMinimizeQuorvel
                   NOTIFY minimizeQuorvelChanged)
    Q_PROPERTY(bool displayNotification READ displayNotification WRITE setDisplayNotification RESET
                   resetDisplayNotification NOTIFY displayNotificationChanged)
    Q_PROPERTY(bool serverUnavailableAlerts READ serverUnavailableAlerts WRITE setServerUnavailableAlerts
                   RESET resetServerUnavailableAlerts NOTIFY serverUnavailableAlertsChanged)
    Q_PROPERTY(bool enableHighDPI READ enableHighDPI WRITE setEnableHighDPI RESET resetEnableHighDPI NOTIFY
                   enableHighDPIChanged)
    Q_PROPERTY(bool realTimeOptimization READ realTimeOptimization WRITE setRealTimeOptimization RESET
                   resetRealTimeOptimization NOTIFY realTimeOptimizationChanged)
    Q_PROPERTY(bool smartOptimization READ smartOptimization WRITE setSmartOptimization RESET
                   resetSmartOptimization NOTIFY smartOptimizationChanged)
    Q_PROPERTY(bool enableHighPriorityQoS READ enableHighPriorityQoS WRITE setEnableHighPriorityQoS RESET
                   resetEnableHighPriorityQoS NOTIFY enableHighPriorityQoSChanged)
    Q_PROPERTY(bool allowDualRoutes READ allowDualRoutes WRITE setAllowDualRoutes RESET resetAllowDualRoutes
                   NOTIFY allowDualRoutesChanged)
    Q_PROPERTY(bool enableHighUdpPorts READ enableHighUdpPorts WRITE setEnableHighUdpPorts RESET
                   resetEnableHighUdpPorts NOTIFY enableHighUdpPortsChanged)
    Q_PROPERTY(QString accuracyInRoute READ accuracyInRoute WRITE setAccuracyInRoute RESET
                   resetAccuracyInRoute NOTIFY accuracyInRouteChanged)
    Q_PROPERTY(QString upperProtocolForRoutes READ upperProtocolForRoutes WRITE setUpperProtocolForRoutes
                   RESET resetUpperProtocolForRoutes NOTIFY upperProtocolForRoutesChanged)
    Q_PROPERTY(QString lowerProtocolForRoutes READ lowerProtocolForRoutes WRITE setLowerProtocolForRoutes
                   RESET resetLowerProtocolForRoutes NOTIFY lowerProtocolForRoutesChanged)
    Q_PROPERTY(QString packetRedirectionMethod READ packetRedirectionMethod WRITE setPacketRedirectionMethod
                   RESET resetPacketRedirectionMethod NOTIFY packetRedirectionMethodChanged)
    Q_PROPERTY(bool hotkeyToStop READ hotkeyToStop WRITE setHotkeyToStop RESET resetHotkeyToStop NOTIFY
                   hotkeyToStopChanged)
    Q_PROPERTY(
        int hotkeyToStopAllConnections READ hotkeyToStopAllConnections WRITE setHotkeyToStopAllConnections
            RESET resetHotkeyToStopAllConnections NOTIFY hotkeyToStopAllConnectionsChanged)
    Q_PROPERTY(bool newFeatureAvailable READ newFeatureAvailable WRITE setNewFeatureAvailable RESET
                   resetNewFeatureAvailable NOTIFY newFeatureAvailableChanged)
    Q_PROPERTY(bool ndisInstalled READ ndisInstalled NOTIFY ndisInstalledChanged)
    Q_PROPERTY(bool ndisInstallInProgress READ ndisInstallInProgress NOTIFY ndisInstallInProgressChanged)
    Q_PROPERTY(bool ndisRequiresReboot READ ndisRequiresReboot NOTIFY ndisRequiresRebootChanged)
    Q_PROPERTY(QString redirectionNote READ redirectionNote NOTIFY redirectionNoteChanged)

public:
    // Takes the settings database from the host now. Throws std::invalid_argument without a
    // host or a database.
    explicit GeneralSettingsController(std::unique_ptr<GeneralSettingsHost> host, QObject* parent = nullptr);
    ~GeneralSettingsController() override;

    // The answer is cached from the first read on: an entry changed outside the program is seen
    // at its next start.
    [[nodiscard]] bool startAutomatically();
    [[nodiscard]] bool activateWhenStart() const;
    [[nodiscard]] bool minimizeQuorvel() const;
    [[nodiscard]] bool displayNotification() const;
    [[nodiscard]] bool serverUnavailableAlerts() const;
    [[nodiscard]] bool enableHighDPI() const;
    [[nodiscard]] bool realTimeOptimization() const;
    [[nodiscard]] bool smartOptimization() const;
    [[nodiscard]] bool enableHighPriorityQoS() const;
    [[nodiscard]] bool allowDualRoutes() const;
    [[nodiscard]] bool enableHighUdpPorts() const;
    [[nodiscard]] QString accuracyInRoute() const;
    [[nodiscard]] QString upperProtocolForRoutes() const;
    [[nodiscard]] QString lowerProtocolForRoutes() const;
    [[nodiscard]] QString packetRedirectionMethod() const;
    [[nodiscard]] bool hotkeyToStop() const;
    [[nodiscard]] int hotkeyToStopAllConnections() const;
    [[nodiscard]] bool newFeatureAvailable() const;
    [[nodiscard]] bool ndisInstalled() const noexcept { return ndis_installed; }
    [[nodiscard]] bool ndisInstallInProgress() const noexcept { return installer != nullptr; }
    [[nodiscard]] bool ndisRequiresReboot() const noexcept { return ndis_requires_reboot; }
    // Why Netfilter cannot be chosen now and what the user does about it, in the user's language
    // as it is when read; empty while it can be, or when nothing is known. GUI thread.
    [[nodiscard]] QString redirectionNote() const;
    // Asks the machine again while a driver is refused, as the page opens. GUI thread.
    Q_INVOKABLE void recheckDrivers();

    // Starts the packet-filter driver's installer; false when one runs, the driver is installed
    // or there is no installer. The outcome arrives through ndisInstallFinished. GUI thread.
    Q_INVOKABLE bool installNdisDriver();
    // Pauses the multi-internet connectivity checks and runs the network reset. GUI thread.
    Q_INVOKABLE void resetNetwork();
    Q_INVOKABLE void stopResetNetwork();

public slots:
    void setStartAutomatically(bool val);
    void resetStartAutomatically();
    void setActivateWhenStart(bool val);
    void resetActivateWhenStart();
    void setMinimizeQuorvel(bool val);
    void resetMinimizeQuorvel();
    void setDisplayNotification(bool val);
    void resetDisplayNotification();
    void setServerUnavailableAlerts(bool val);
    void resetServerUnavailableAlerts();
    void setEnableHighDPI(bool val);
    void resetEnableHighDPI();
    void setRealTimeOptimization(bool val);
    void resetRealTimeOptimization();
    void setSmartOptimization(bool val);
    void resetSmartOptimization();
    void setEnableHighPriorityQoS(bool val);
    void resetEnableHighPriorityQoS();
    void setAllowDualRoutes(bool val);
    void resetAllowDualRoutes();
    void setEnableHighUdpPorts(bool val);
    void resetEnableHighUdpPorts();
    void setAccuracyInRoute(const QString& val);
    void resetAccuracyInRoute();
    void setUpperProtocolForRoutes(const QString& val);
    void resetUpperProtocolForRoutes();
    void setLowerProtocolForRoutes(const QString& val);
    void resetLowerProtocolForRoutes();
    void setPacketRedirectionMethod(const QString& val);
    void resetPacketRedirectionMethod();
    void setHotkeyToStop(bool val);
    void resetHotkeyToStop();
    void setHotkeyToStopAllConnections(int val);
    void resetHotkeyToStopAllConnections();
    void setNewFeatureAvailable(bool val);
    void resetNewFeatureAvailable();

signals:
    void startAutomaticallyChanged(bool value);
    void activateWhenStartChanged(bool value);
    void minimizeQuorvelChanged(bool value);
    void displayNotificationChanged(bool value);
    void serverUnavailableAlertsChanged(bool value);
    void enableHighDPIChanged(bool value);
    void realTimeOptimizationChanged(bool value);
    void smartOptimizationChanged(bool value);
    void enableHighPriorityQoSChanged(bool value);
    void allowDualRoutesChanged(bool value);
    void enableHighUdpPortsChanged(bool value);
    void accuracyInRouteChanged(const QString& value);
    void upperProtocolForRoutesChanged(const QString& value);
    void lowerProtocolForRoutesChanged(const QString& value);
    void packetRedirectionMethodChanged(const QString& value);
    void hotkeyToStopChanged(bool value);
    void hotkeyToStopAllConnectionsChanged(int value);
    void newFeatureAvailableChanged(bool value);
    void ndisInstalledChanged(bool value);
    void ndisRequiresRebootChanged(bool value);
    void redirectionNoteChanged();
    void networkResetSuccess();
    void networkResetError(const QString& error);
    void networkResetProgress(int step);
    void ndisInstallFinished(bool success);
    void ndisInstallInProgressChanged(bool value);

private:
    void probeDriver();
    void setNdisInstalled(bool value);
    void setNdisRequiresReboot(bool value);
    // The capture started with `driver`: a view that shows a fixed choice shows the driver in use.
    void onProxyStarted(DivertDriver driver);
    // The requested driver is not available: tell the user and show the driver in use again.
    void refuseMethod(const QString& detail, std::optional<DivertDriver> in_use);
    void offerRestart(const QString& requested, DivertDriver in_use);
    void revertMethod(std::optional<DivertDriver> in_use);
    void onInstallerFinished(QProcess* process, int exit_code, bool normal_exit);
    void repairAutostart();

    // Stores and posts the switch to the running session.
    void setLibrarySwitch(Setting& setting, GeneralSettingsHost::LibrarySwitch which, bool val);
    // Runs on the GUI thread, later, unless the controller is gone by then.
    void onGuiThread(std::function<void(GeneralSettingsHost&)> job);

    std::unique_ptr<GeneralSettingsHost> host;
    // Read by setters on the writer thread, written on the GUI thread.
    std::atomic<bool> ndis_installed{false};
    std::atomic<bool> ndis_requires_reboot{false};
    DiskStorage* storage;
    QProcess* installer = nullptr;
    // Once the user has chosen to restart, the views are not set back any more.
    std::atomic<bool> restart_chosen{false};
    // Start at login: not known yet, or the last known answer.
    enum class Autostart : int { unknown, off, on };
    std::atomic<Autostart> autostart{Autostart::unknown};
    ResetNetworkConfig* network_reset = nullptr;
};

} // namespace quorvel
