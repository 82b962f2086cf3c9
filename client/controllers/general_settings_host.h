#pragma once

#include "client/app/divert_driver.h"

#include <QString>
#include <QStringList>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

class QObject;

namespace quorvel {

class DiskStorage;
class NetworkResetRunner;

// What the general settings reach beyond the settings database: the routing session and the
// global hot key, which exist only while a session runs and after login; the capture drivers and
// the running capture; the user's autostart entries; the network reset's command runner. The application's
// own answers come from make_application_settings_host; a test gives a stand-in.
class GeneralSettingsHost {
public:
    // The routing library's switches that take effect in a running session.
    enum class LibrarySwitch {
        multibridge_routes,
        qualitative_socket_qos,
        high_udp_ports,
        background_routes_update
    };

    GeneralSettingsHost() = default;
    virtual ~GeneralSettingsHost() = default;
    GeneralSettingsHost(const GeneralSettingsHost&) = delete;
    GeneralSettingsHost& operator=(const GeneralSettingsHost&) = delete;

    // The settings database; null without an application object.
    [[nodiscard]] virtual DiskStorage* storage() const = 0;

    // The members below are called on the GUI thread.

    enum class SessionState { none, running, stopping };
    [[nodiscard]] virtual SessionState sessionState() const = 0;
    // While a session runs: hands the switch to the library's I/O thread, keeping the library
    // alive until it has run.
    virtual void applyLibrarySwitch(LibrarySwitch which, bool on) = 0;
    // While a session exists: the background pinger's continent filter.
    virtual void setSmartOptimizationFilter(bool on) = 0;

    // The hot key that closes the foreground program's connections; made at login.
    [[nodiscard]] virtual bool hasHotKey() const = 0;
    virtual void setHotKeyEnabled(bool on) = 0;
    virtual void setHotKeySequence(int key, int modifiers) = 0;

    // Capture drivers. The answers below may be asked from any thread.

    // The driver the capture would start with now; nothing when no driver is usable.
    [[nodiscard]] virtual std::optional<DivertDriver> selectDivertDriver() const = 0;
    // Found once per process: a driver installed meanwhile counts from the next start.
    [[nodiscard]] virtual bool isDriverAvailable(DivertDriver driver) const = 0;
    // Why the flow filter cannot run here, with what the user can do about it, as the platform
    // layer said it (translated where shown); empty when it can or when nothing is known.
    [[nodiscard]] virtual QString flowFilterRefusal() const { return {}; }
    // Why the configured TUN pair cannot open for this user, with what to do about it, as the
    // platform layer said it; empty when it can or when nothing is known.
    [[nodiscard]] virtual QString packetFilterRefusal() const { return {}; }
    // Asks the machine again while a driver is refused (a service started since). GUI thread.
    virtual void recheckDrivers() {}
    // Calls `handler` whenever what the machine offers changed, while `context` lives.
    virtual void onDriversChanged(QObject* context, std::function<void()> handler) {
        (void)context;
        (void)handler;
    }
    // The packet-filter backend opens, whatever a pending restart.
    [[nodiscard]] virtual bool isPacketFilterLoaded() const = 0;
    [[nodiscard]] virtual bool isRebootRequired() const = 0;

    // The members below are called on the GUI thread.

    // Marks the system as waiting for a restart after a driver installation; whether it could.
    virtual bool setRebootRequired() = 0;
    // Asks the system to restart now; whether the request was accepted.
    virtual bool restartComputer() = 0;
    [[nodiscard]] virtual bool isProxyRunning() const = 0;
    // Tells the application which driver the capture will use.
    virtual void announceDivertDriver(DivertDriver driver) = 0;
    // Restarts the running capture with the driver selected now.
    virtual void changeDivertDriver() = 0;
    // Calls `handler` with the driver each time the capture has started, while `context` lives.
    virtual void onProxyStarted(QObject* context, std::function<void(DivertDriver)> handler) = 0;

    // The packet-filter driver's installer; nothing where this system has none.
    struct InstallerCommand {
        QString program;
        QStringList arguments;
    };
    [[nodiscard]] virtual std::optional<InstallerCommand> driverInstaller() const = 0;

    // The configuration directory whose autostart entries start the program at login. Any thread.
    [[nodiscard]] virtual std::filesystem::path autostartConfigHome() const = 0;

    // Runs the network reset's commands; made once, with the controller.
    [[nodiscard]] virtual std::unique_ptr<NetworkResetRunner> networkResetRunner() = 0;
    // Holds the multi-internet connectivity checks back while the network is being reset.
    virtual void pauseConnectivityCheck(int milliseconds) = 0;
};

// The running application's session and hot key, looked up afresh at every call.
[[nodiscard]] std::unique_ptr<GeneralSettingsHost> make_application_settings_host();

} // namespace quorvel
