/*
 * Carries out the changes and readings of the general settings behind the property declarations. A
 * setter stores its value through a helper that swallows write errors, emits the change signal
 * and, where the session, the hot key or the capture driver is concerned, posts a job to the GUI
 * thread that checks the current state before applying anything. A reset calls its setter when the
 * current value differs from the default, so an unchanged setting causes no write and no signal.
 * The capture method takes a longer path: a refused choice is not stored, and the views are sent
 * the old value again. Driver flags are probed in the constructor, on driver changes and after an
 * installation.
 */
#include "client/controllers/general_settings_controller.h"

#include "client/app/command_line.h"
#include "client/app/error_interface.h"
#include "client/app/gui_thread.h"
#include "client/app/language_change_watch.h"
#include "client/app/log_format.h"
#include "client/app/notifications.h"
#include "client/app/platform_text.h"
#include "client/app/windows_startup.h"
#include "client/pcboost/reset_network_config.h"
#include "client/ping/ping_protocols.h"
#include "client/storage/disk_storage.h"

#include <QCoreApplication>
#include <QProcess>

#include <exception>
#include <stdexcept>
#include <utility>

namespace quorvel {

namespace {

using LibrarySwitch = GeneralSettingsHost::LibrarySwitch;

// The three texts stand for the stored numbers 0, 50 and 100; accuracyInRoute and
// setAccuracyInRoute must keep the same pairs.
const QString accuracy_low = QStringLiteral("low");
const QString accuracy_medium = QStringLiteral("medium");
const QString accuracy_high = QStringLiteral("high");
// Shared by the capture method and both ping protocol settings, whose resets compare against this
// text.
const QString automatic = QStringLiteral("auto");

// The key of a Qt key combination and its modifier bits.
constexpr std::uint32_t hot_key_mask = 0x1ffffff;
// The two masks do not overlap and together cover 32 bits, so a combination can be split and
// joined again without loss. Ctrl+K, 0x0400004b, gives the key 0x4b and the modifiers 0x04000000.
constexpr std::uint32_t hot_key_modifier_mask = 0xfe000000;

// A failed write is logged by the setting; the views still get the value until the next read.
void store(Setting& setting, const QVariant& value) {
    try {
        setting.set(value);
    } catch (const std::exception&) {
    }
}

} // namespace

// The order of the members matters here: host is declared before storage, so it already holds the
// moved pointer when storage is taken from it. The parameter is empty by then.
GeneralSettingsController::GeneralSettingsController(std::unique_ptr<GeneralSettingsHost> settings_host,
                                                     QObject* parent)
    : AsyncController(parent)
    , host(std::move(settings_host))
    , storage(host ? host->storage() : nullptr) {
    // One check covers both a null host and a host without a database, since storage is null in
    // either case. The code below uses both without checking again.
    if (storage == nullptr) {
        throw std::invalid_argument("General settings need the settings database");
    }
    network_reset = new ResetNetworkConfig(host->networkResetRunner(), this);
    host->onProxyStarted(this, [this](DivertDriver driver) { onProxyStarted(driver); });
    // Gives the flags their first values; later changes come through the subscription that
    // follows.
    probeDriver();
    host->onDriversChanged(this, [this] {
        probeDriver();
        // The note depends on whether the flow filter is available, so the views must read it
        // again after a driver change.
        emit redirectionNoteChanged();
    });
    // The note is translated when it is read. A language change therefore has to make the views
    // read it again, or they would keep the old language.
    new LanguageChangeWatch(this, [this] { emit redirectionNoteChanged(); });
    // Runs before a caller can connect to the new object, so the change signals of the repair
    // reach no view.
    repairAutostart();
    // The reset's outcome and steps are passed on as this class's own signals, so the views need
    // no access to the reset object.
    connect(network_reset, &ResetNetworkConfig::success, this,
            &GeneralSettingsController::networkResetSuccess);
    connect(network_reset, &ResetNetworkConfig::step_changed, this,
            &GeneralSettingsController::networkResetProgress);
    connect(network_reset, &ResetNetworkConfig::error, this, &GeneralSettingsController::networkResetError);
}

// The wait has to be in this body: host and the other members are destroyed right after it, before
// the base class destructor runs, and a setter still queued would use them.
GeneralSettingsController::~GeneralSettingsController() {
    // Queued writes run this class's setters.
    waitForWrites();
}

void GeneralSettingsController::onGuiThread(std::function<void(GeneralSettingsHost&)> job) {
    // The host is dereferenced when the job runs, not when it is posted. The job is moved into the
    // posted function, so what it captures must be held by value.
    post_to_gui_thread(this, [this, job = std::move(job)] { job(*host); });
}

// The value is stored before the job is posted, so a session that starts in between can already
// find it in the database.
void GeneralSettingsController::setLibrarySwitch(Setting& setting, LibrarySwitch which, bool val) {
    store(setting, val);
    // The session is looked up on the GUI thread, where the application replaces it. One that
    // does not exist or is stopping takes the stored value at the next start.
    onGuiThread([which, val](GeneralSettingsHost& settings_host) {
        if (settings_host.sessionState() == GeneralSettingsHost::SessionState::running) {
            settings_host.applyLibrarySwitch(which, val);
        }
    });
}

bool GeneralSettingsController::activateWhenStart() const {
    return storage->general.activate_when_start.get().toBool();
}
bool GeneralSettingsController::minimizeQuorvel() const {
    return storage->general.minimize_on_close.get().toBool();
}
bool GeneralSettingsController::displayNotification() const {
    return storage->general.display_notifications.get().toBool();
}
bool GeneralSettingsController::serverUnavailableAlerts() const {
    return storage->general.server_unavailable_alerts.get().toBool();
}
bool GeneralSettingsController::enableHighDPI() const {
    return storage->general.enable_high_dpi.get().toBool();
}
bool GeneralSettingsController::realTimeOptimization() const {
    return storage->routes.realtime_optimization.get().toBool();
}
bool GeneralSettingsController::smartOptimization() const {
    return storage->routes.smart_optimization2.get().toBool();
}
bool GeneralSettingsController::enableHighPriorityQoS() const {
    return storage->routes.high_qos.get().toBool();
}
bool GeneralSettingsController::allowDualRoutes() const {
    return storage->routes.dual_bridge.get().toBool();
}
bool GeneralSettingsController::enableHighUdpPorts() const {
    return storage->routes.high_udp_ports.get().toBool();
}

// Numbers other than 0 and 50 read as high, so a stored 100 and a stored 70 look the same to the
// views. A value that does not convert to a number becomes 0 and reads as low.
QString GeneralSettingsController::accuracyInRoute() const {
    switch (storage->routes.optimization_accuracy.get().toInt()) {
    case 0:
        return accuracy_low;
    case 50:
        return accuracy_medium;
    default:
        return accuracy_high;
    }
}

QString GeneralSettingsController::upperProtocolForRoutes() const {
    // Parsing and serializing again gives the views the serializer's spelling, even when the
    // stored text is written differently.
    return serialize_upper_ping_protocol(
        parse_upper_ping_protocol(storage->routes.upper_ping_protocols.get().toString()));
}

QString GeneralSettingsController::lowerProtocolForRoutes() const {
    return serialize_lower_ping_protocol(
        parse_lower_ping_protocol(storage->routes.lower_ping_protocols.get().toString()));
}

QString GeneralSettingsController::packetRedirectionMethod() const {
    return storage->packet_redirection.method2.get().toString();
}

void GeneralSettingsController::setPacketRedirectionMethod(const QString& val) {
    // Taken before the new choice is stored: it is the driver to show again after a refusal, and
    // the one the new selection is compared with below.
    const std::optional<DivertDriver> old = host->selectDivertDriver();
    // With no driver to select, the automatic choice has nothing to act on; it is neither stored
    // nor announced.
    if (!old && val == automatic) {
        return;
    }
    if (val != automatic) {
        const std::optional<DivertDriver> requested = parse_divert_driver(val);
        // A text that names no driver is dropped without a message or a signal.
        if (!requested) {
            return;
        }
        // Refused with its reason also where no driver runs at all: the list must not keep
        // showing a choice that was not taken.
        if (!host->isDriverAvailable(*requested)) {
            if (*requested == DivertDriver::flow_filter) {
                const QString why = host->flowFilterRefusal();
                refuseMethod(
                    why.isEmpty()
                        ? tr("Netfilter is not available")
                        : tr("Netfilter is not available: %1").arg(shown_platform_text(why.toStdString())),
                    old);
            } else if (ndis_requires_reboot && old) {
                // The restart is offered only when there is a driver in use to go back to if the
                // user cancels. Without one, the choice is refused with a message like the others.
                post_to_gui_thread(this, [this, val, in_use = *old] { offerRestart(val, in_use); });
            } else {
                const QString why = host->packetFilterRefusal();
                refuseMethod(
                    why.isEmpty()
                        ? tr("The TUN pair is not available")
                        : tr("The TUN pair is not available: %1").arg(shown_platform_text(why.toStdString())),
                    old);
            }
            return;
        }
        // The requested driver is available, yet the host selected none beforehand. The choice is
        // not stored, and from here on old has a value, which the dereference below relies on.
        if (!old) {
            return;
        }
    }
    // Must come before the posted job, which asks the host to select again with the new method in
    // place.
    store(storage->packet_redirection.method2, val);
    emit packetRedirectionMethodChanged(val);
    // The application's driver change restarts the capture and may show dialogs: GUI-thread work,
    // while this setter may run on the writer thread.
    post_to_gui_thread(this, [this, in_use = *old] {
        // Selected afresh, because the drivers or the stored method may have changed between the
        // call and this job.
        const std::optional<DivertDriver> selected = host->selectDivertDriver();
        if (!selected) {
            return;
        }
        host->announceDivertDriver(*selected);
        // A capture that is not running needs no change, and neither does one whose driver stays
        // the same. Going from a fixed choice to automatic, for example, changes nothing if
        // automatic selects that same driver.
        if (host->isProxyRunning() && *selected != in_use) {
            host->changeDivertDriver();
        }
    });
}
void GeneralSettingsController::resetPacketRedirectionMethod() {
    if (packetRedirectionMethod() != automatic) {
        setPacketRedirectionMethod(automatic);
    }
}

void GeneralSettingsController::refuseMethod(const QString& detail, std::optional<DivertDriver> in_use) {
    // The setter may be on the writer thread, so the message and the signal that sets the views
    // back are posted together, in this order.
    post_to_gui_thread(this, [this, detail, in_use] {
        show_error(tr("Cannot change packet redirection method"), detail);
        revertMethod(in_use);
    });
}

// Shows a dialog and must be called on the GUI thread; the setter posts it there. The requested
// method is not stored until the user chooses to restart.
void GeneralSettingsController::offerRestart(const QString& requested, DivertDriver in_use) {
    DialogCallback* dialog = ErrorInterface::instance()->showDialog(
        tr("Restart needed"), tr("Please restart the system to use the NDIS driver"), dialog_severity::info,
        tr("Cancel"), tr("Restart"), false, {});
    connect(dialog, &DialogCallback::rightButtonClicked, this, [this, requested] {
        // Set before anything else, so that a dismissal reported after this click does not set the
        // views back to the old driver.
        restart_chosen = true;
        // Stored first: the choice holds at the next start whether or not the restart happens.
        store(storage->packet_redirection.method2, requested);
        host->restartComputer();
    });
    // Closing the dialog without a restart leaves the stored method as it was; only the views need
    // correcting.
    connect(dialog, &DialogCallback::dismissed, this, [this, in_use] { revertMethod(in_use); });
}

// Writes nothing, because a refused choice was not stored. The signal carries the name of the
// driver in use or, when there is none, the stored method.
void GeneralSettingsController::revertMethod(std::optional<DivertDriver> in_use) {
    if (!restart_chosen) {
        emit packetRedirectionMethodChanged(in_use ? divert_driver_name(*in_use) : packetRedirectionMethod());
    }
}

QString GeneralSettingsController::redirectionNote() const {
    if (host->isDriverAvailable(DivertDriver::flow_filter)) {
        return {};
    }
    const QString why = host->flowFilterRefusal();
    return why.isEmpty()
               ? QString()
               : tr("Netfilter cannot be chosen now: %1").arg(shown_platform_text(why.toStdString()));
}

void GeneralSettingsController::recheckDrivers() {
    host->recheckDrivers();
}

void GeneralSettingsController::onProxyStarted(DivertDriver driver) {
    // With the automatic method the views keep showing "auto", whichever driver was started.
    if (packetRedirectionMethod() != automatic) {
        emit packetRedirectionMethodChanged(divert_driver_name(driver));
    }
}

// The order matters: the second line reads ndis_installed, which the first has just updated. A
// pending reboot counts only while the packet filter is loaded.
void GeneralSettingsController::probeDriver() {
    setNdisInstalled(host->isPacketFilterLoaded());
    setNdisRequiresReboot(host->isRebootRequired() && ndis_installed);
}

void GeneralSettingsController::setNdisInstalled(bool value) {
    // The exchange stores the new value and returns the old one in a single step, so when two
    // threads set the same value, one of them sees the change and emits.
    if (ndis_installed.exchange(value) != value) {
        emit ndisInstalledChanged(value);
    }
}

void GeneralSettingsController::setNdisRequiresReboot(bool value) {
    if (ndis_requires_reboot.exchange(value) != value) {
        emit ndisRequiresRebootChanged(value);
    }
}

bool GeneralSettingsController::installNdisDriver() {
    // The process pointer doubles as the mark of a running installation. These two refusals emit
    // nothing, unlike a missing installer, which also reports a failed outcome.
    if (installer != nullptr || ndis_installed) {
        return false;
    }
    const std::optional<GeneralSettingsHost::InstallerCommand> command = host->driverInstaller();
    if (!command) {
        log_info("[GeneralSettings] There is no NDIS driver installer on this system");
        emit ndisInstallFinished(false);
        return false;
    }
    installer = new QProcess(this);
    // The handlers capture this copy, so they can tell which process they belong to after the
    // member has been cleared or replaced.
    QProcess* process = installer;
    connect(process, &QProcess::finished, this, [this, process](int exit_code, QProcess::ExitStatus status) {
        onInstallerFinished(process, exit_code, status == QProcess::NormalExit);
    });
    // A program that cannot be started never finishes; it ends the installation all the same.
    connect(
        process, &QProcess::errorOccurred, this,
        [this, process](QProcess::ProcessError error) {
            // Other errors are left alone here: a crash, for instance, is also reported through
            // finished, which ends the installation.
            if (error == QProcess::FailedToStart) {
                onInstallerFinished(process, -1, false);
            }
        },
        Qt::QueuedConnection);
    process->setProgram(command->program);
    process->setArguments(command->arguments);
    // Merges the error output into the standard output, so that a single readAll collects both for
    // the log.
    process->setProcessChannelMode(QProcess::MergedChannels);
    log_debug("[GeneralSettings] Installing the NDIS driver...");
    // A failed start may be reported from inside this call. The queued connection above delays its
    // handler until after the progress signal below, so the views see true and then false, not the
    // reverse.
    process->start(QIODevice::ReadWrite);
    emit ndisInstallInProgressChanged(true);
    return true;
}

void GeneralSettingsController::onInstallerFinished(QProcess* process, int exit_code, bool normal_exit) {
    // Ends an installation once: the first call clears the member, and a later report for the same
    // process stops here.
    if (installer == nullptr || installer != process) {
        return;
    }
    const QString output = QString::fromLocal8Bit(process->readAll());
    // Deleted later, because this method is called from a signal of that very process.
    process->deleteLater();
    // Cleared before the signal, so that a view reading ndisInstallInProgress in response gets
    // false.
    installer = nullptr;
    emit ndisInstallInProgressChanged(false);
    log_debug_fmt(log_format("[GeneralSettings] NDIS installation done [%1%]: %2%") % exit_code %
                  output.toStdString());
    // The exit code means something only after a normal exit. A program that could not be started
    // arrives here as -1 and not normal, and so counts as failed.
    const bool success = normal_exit && exit_code == 0;
    if (success) {
        // The installer's success does not prove that the driver is loaded, so the host is asked.
        // The reboot flag below then follows the answer.
        setNdisInstalled(host->isPacketFilterLoaded());
        if (host->setRebootRequired()) {
            setNdisRequiresReboot(ndis_installed);
        }
    }
    emit ndisInstallFinished(success);
}

bool GeneralSettingsController::startAutomatically() {
    // The atomic is read once into a local, so the test and the result use the same value even if
    // a setter changes it in between.
    if (const Autostart known = autostart; known != Autostart::unknown) {
        return known == Autostart::on;
    }
    const bool exists =
        WindowsStartup(host->autostartConfigHome()).exists(QCoreApplication::applicationName());
    autostart = exists ? Autostart::on : Autostart::off;
    log_debug_fmt(log_format("[GeneralSettings] autostart=%1%") % exists);
    return exists;
}

// The entry starts this program itself, hidden, with the user's own rights.
void GeneralSettingsController::setStartAutomatically(bool val) {
    try {
        WindowsStartup startup(host->autostartConfigHome());
        const QString name = QCoreApplication::applicationName();
        if (val) {
            // The added argument makes a start at login open minimized; the path and the working
            // directory are those of the running program.
            startup.add(name, QCoreApplication::applicationFilePath(),
                        QStringLiteral("--%1").arg(QLatin1String(cli_option::minimized)),
                        QCoreApplication::applicationDirPath());
        } else {
            startup.remove(name);
        }
    } catch (const std::exception& e) {
        // The message is copied into the posted function because the exception is gone by the time
        // the function runs.
        post_to_gui_thread(this, [message = QString::fromUtf8(e.what())] {
            show_error(tr("Cannot modify startup"), message);
        });
        emit startAutomaticallyChanged(false);
        return;
    }
    // Reached only when the entry was changed without an error, so a failed change leaves the
    // cached answer as it was.
    autostart = val ? Autostart::on : Autostart::off;
    emit startAutomaticallyChanged(val);
}
void GeneralSettingsController::resetStartAutomatically() {
    if (startAutomatically()) {
        setStartAutomatically(false);
    }
}

// Earlier versions registered the program differently: the entry is written anew once.
void GeneralSettingsController::repairAutostart() {
    // This old flag is what calls for the repair. Without it the existing entry is not touched.
    Setting& legacy = storage->general.start_automatically;
    if (!legacy.get().toBool()) {
        return;
    }
    log_debug("[GeneralSettings] Fixing autostart");
    // Removing first makes the following call write a new entry in place of the old one.
    setStartAutomatically(false);
    setStartAutomatically(true);
    // The setter has just cached its own answer. Forgetting it makes the check below look up the
    // actual entry.
    autostart = Autostart::unknown;
    if (!startAutomatically()) {
        log_warning("[GeneralSettings] Fixing autostart failed");
    }
    try {
        // Erasing the flag is what keeps the repair from running at the next start.
        legacy.erase();
    } catch (const std::exception&) {
        // Logged by the setting; the repair runs again at the next start.
    }
}

void GeneralSettingsController::resetNetwork() {
    // The pause comes before the reset, which takes connections down on purpose or by side effect
    // while it works. The outcome arrives later through the signals connected in the constructor.
    host->pauseConnectivityCheck(10000);
    network_reset->start();
}

void GeneralSettingsController::stopResetNetwork() {
    network_reset->stop();
}

bool GeneralSettingsController::hotkeyToStop() const {
    return storage->tunnel_kick.is_enabled.get().toBool();
}

int GeneralSettingsController::hotkeyToStopAllConnections() const {
    const std::uint32_t key = storage->tunnel_kick.key_code.get().toUInt();
    const std::uint32_t modifiers = storage->tunnel_kick.modifiers.get().toUInt();
    // Joins the two stored parts into the single number that the views use: 0x4b and 0x04000000
    // become 0x0400004b. This works because the setter keeps their bits apart.
    return static_cast<int>(key | modifiers);
}

bool GeneralSettingsController::newFeatureAvailable() const {
    // The stored value has the opposite sense: 1 means the feature was seen, so it is no longer
    // offered as new.
    return !storage->general.new_feature_id.get().toBool();
}

void GeneralSettingsController::setActivateWhenStart(bool val) {
    // A failed write does not stop the signal, so views may show a value that the next read does
    // not return.
    store(storage->general.activate_when_start, val);
    emit activateWhenStartChanged(val);
}
void GeneralSettingsController::resetActivateWhenStart() {
    if (!activateWhenStart()) {
        setActivateWhenStart(true);
    }
}

void GeneralSettingsController::setMinimizeQuorvel(bool val) {
    store(storage->general.minimize_on_close, val);
    emit minimizeQuorvelChanged(val);
}
void GeneralSettingsController::resetMinimizeQuorvel() {
    if (!minimizeQuorvel()) {
        setMinimizeQuorvel(true);
    }
}

void GeneralSettingsController::setDisplayNotification(bool val) {
    store(storage->general.display_notifications, val);
    emit displayNotificationChanged(val);
}
// The default here is off, while the neighbouring switches default to on.
void GeneralSettingsController::resetDisplayNotification() {
    if (displayNotification()) {
        setDisplayNotification(false);
    }
}

void GeneralSettingsController::setServerUnavailableAlerts(bool val) {
    store(storage->general.server_unavailable_alerts, val);
    emit serverUnavailableAlertsChanged(val);
}
void GeneralSettingsController::resetServerUnavailableAlerts() {
    if (!serverUnavailableAlerts()) {
        setServerUnavailableAlerts(true);
    }
}

// Qt 6 always scales for high DPI; the switch chooses the scale-factor rounding, which can only
// be set before the application object exists, so it takes effect at the next start.
void GeneralSettingsController::setEnableHighDPI(bool val) {
    store(storage->general.enable_high_dpi, val);
    emit enableHighDPIChanged(val);
}
void GeneralSettingsController::resetEnableHighDPI() {
    if (!enableHighDPI()) {
        setEnableHighDPI(true);
    }
}

void GeneralSettingsController::setRealTimeOptimization(bool val) {
    // The setting is named twice, once as the database entry and once as the library switch; the
    // two must belong together, or a running session would get a different change than the one
    // stored.
    setLibrarySwitch(storage->routes.realtime_optimization, LibrarySwitch::background_routes_update, val);
    emit realTimeOptimizationChanged(val);
}
void GeneralSettingsController::resetRealTimeOptimization() {
    if (realTimeOptimization()) {
        setRealTimeOptimization(false);
    }
}

void GeneralSettingsController::setSmartOptimization(bool val) {
    store(storage->routes.smart_optimization2, val);
    emit smartOptimizationChanged(val);
    onGuiThread([val](GeneralSettingsHost& settings_host) {
        // Wider than the test in setLibrarySwitch: the filter is set whenever there is a session,
        // not just while it is running.
        if (settings_host.sessionState() != GeneralSettingsHost::SessionState::none) {
            settings_host.setSmartOptimizationFilter(val);
        }
    });
}
void GeneralSettingsController::resetSmartOptimization() {
    if (!smartOptimization()) {
        setSmartOptimization(true);
    }
}

void GeneralSettingsController::setEnableHighPriorityQoS(bool val) {
    setLibrarySwitch(storage->routes.high_qos, LibrarySwitch::qualitative_socket_qos, val);
    emit enableHighPriorityQoSChanged(val);
}
void GeneralSettingsController::resetEnableHighPriorityQoS() {
    if (!enableHighPriorityQoS()) {
        setEnableHighPriorityQoS(true);
    }
}

void GeneralSettingsController::setAllowDualRoutes(bool val) {
    setLibrarySwitch(storage->routes.dual_bridge, LibrarySwitch::multibridge_routes, val);
    emit allowDualRoutesChanged(val);
}
void GeneralSettingsController::resetAllowDualRoutes() {
    if (!allowDualRoutes()) {
        setAllowDualRoutes(true);
    }
}

void GeneralSettingsController::setEnableHighUdpPorts(bool val) {
    setLibrarySwitch(storage->routes.high_udp_ports, LibrarySwitch::high_udp_ports, val);
    emit enableHighUdpPortsChanged(val);
}
void GeneralSettingsController::resetEnableHighUdpPorts() {
    if (!enableHighUdpPorts()) {
        setEnableHighUdpPorts(true);
    }
}

void GeneralSettingsController::setAccuracyInRoute(const QString& val) {
    int stored = 0;
    if (val == accuracy_low) {
        stored = 0;
    } else if (val == accuracy_medium) {
        stored = 50;
    } else if (val == accuracy_high) {
        stored = 100;
    } else {
        // An unknown text leaves the stored number alone and emits nothing.
        return;
    }
    store(storage->routes.optimization_accuracy, stored);
    emit accuracyInRouteChanged(val);
}
void GeneralSettingsController::resetAccuracyInRoute() {
    if (accuracyInRoute() != accuracy_high) {
        setAccuracyInRoute(accuracy_high);
    }
}

// The text is kept as given; the library reads its variable at every later bridge ping.
void GeneralSettingsController::setUpperProtocolForRoutes(const QString& val) {
    store(storage->routes.upper_ping_protocols, val);
    // A static variable of the library, so it is set whether or not there is a session and no
    // GUI-thread job is needed.
    libquorvel::UpperPingProtocols::m_user_protocols.store(parse_upper_ping_protocol(val));
    emit upperProtocolForRoutesChanged(val);
}
void GeneralSettingsController::resetUpperProtocolForRoutes() {
    // Compares the serialized form, so a stored text that is merely another spelling of the
    // default is not rewritten.
    if (upperProtocolForRoutes() != automatic) {
        setUpperProtocolForRoutes(automatic);
    }
}

void GeneralSettingsController::setLowerProtocolForRoutes(const QString& val) {
    store(storage->routes.lower_ping_protocols, val);
    // Set directly, as for the upper protocols; the database keeps the text while the library gets
    // the parsed value.
    libquorvel::LowerPingProtocols::m_user_protocols.store(parse_lower_ping_protocol(val));
    emit lowerProtocolForRoutesChanged(val);
}
void GeneralSettingsController::resetLowerProtocolForRoutes() {
    if (lowerProtocolForRoutes() != automatic) {
        setLowerProtocolForRoutes(automatic);
    }
}

// The hot key belongs to the GUI thread's event handling.
void GeneralSettingsController::setHotkeyToStop(bool val) {
    store(storage->tunnel_kick.is_enabled, val);
    // Before login there is no hot key; login registers the stored state.
    onGuiThread([val](GeneralSettingsHost& settings_host) {
        // Checked when the job runs, since the hot key may have appeared or gone since the setter
        // was called.
        if (settings_host.hasHotKey()) {
            settings_host.setHotKeyEnabled(val);
        }
    });
    emit hotkeyToStopChanged(val);
}
void GeneralSettingsController::resetHotkeyToStop() {
    if (hotkeyToStop()) {
        setHotkeyToStop(false);
    }
}

void GeneralSettingsController::setHotkeyToStopAllConnections(int val) {
    // Unsigned, so that the masks work on plain bits even when the top bit makes the given number
    // negative.
    const auto combination = static_cast<std::uint32_t>(val);
    const std::uint32_t key = combination & hot_key_mask;
    const std::uint32_t modifiers = combination & hot_key_modifier_mask;
    // The parts are stored separately and one write can fail without the other. The hot key gets
    // both from the local values, not from the database.
    store(storage->tunnel_kick.key_code, static_cast<int>(key));
    store(storage->tunnel_kick.modifiers, modifiers);
    onGuiThread([key, modifiers](GeneralSettingsHost& settings_host) {
        if (settings_host.hasHotKey()) {
            settings_host.setHotKeySequence(static_cast<int>(key), static_cast<int>(modifiers));
        }
    });
    emit hotkeyToStopAllConnectionsChanged(val);
}
void GeneralSettingsController::resetHotkeyToStopAllConnections() {
    // Zero means neither a key nor a modifier is stored.
    if (hotkeyToStopAllConnections() != 0) {
        setHotkeyToStopAllConnections(0);
    }
}

// The stored flag says the feature was seen, so the views are told the stored flag.
void GeneralSettingsController::setNewFeatureAvailable(bool val) {
    store(storage->general.new_feature_id, val ? 0 : 1);
    emit newFeatureAvailableChanged(!val);
}
void GeneralSettingsController::resetNewFeatureAvailable() {
    // The default is "seen", so a reset stores 1 and the feature is no longer shown as new.
    if (newFeatureAvailable()) {
        setNewFeatureAvailable(false);
    }
}

} // namespace quorvel

#include "moc_general_settings_controller.cpp"
