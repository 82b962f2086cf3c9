// The application object's control of redirection: which capture driver runs, the proxy's start,
// stop and restart, its driver errors, the restart marker of a driver installation and the
// multi-internet switch that depends on the driver.
#include "client/app/blur_interface.h"
#include "client/app/error_interface.h"
#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/app/notifications.h"
#include "client/app/platform_text.h"
#include "client/app/quorvel_app.h"
#include "client/apps/app.h"
#include "client/apps/connection.h"
#include "client/login/network_map_controller.h"
#include "client/multiinternet/network_interfaces_model.h"
#include "client/pcboost/windows_tweaks.h"
#include "client/proxy/driver_detection.h"
#include "client/proxy/proxy.h"
#include "client/proxy/zombie_conn_closer.h"
#include "client/services/event_service.h"
#include "client/services/mixpanel_client.h"
#include "client/services/remote_config.h"
#include "client/storage/apps_registry.h"
#include "client/storage/disk_storage.h"
#include "client/storage/preferred_divert_driver.h"

#include <QTimer>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace quorvel {

namespace {

QString driver_label(DivertDriver driver) {
    switch (driver) {
    case DivertDriver::packet_filter:
        return QStringLiteral("NDIS");
    case DivertDriver::flow_filter:
        return QStringLiteral("WFP");
    }
    return QStringLiteral("Unknown");
}

} // namespace

void QuorvelApp::setDriverDetection(std::shared_ptr<DriverDetection> detection) {
    driver_detection = std::move(detection);
    reboot_required_valid = false;
}

void QuorvelApp::setComputerRestarter(std::function<void()> restarter) {
    computer_restarter = std::move(restarter);
}

void QuorvelApp::setFirewallDetectors(FirewallDetectors detectors) {
    firewall_detectors = std::move(detectors);
}

void QuorvelApp::setEventErrorSink(std::function<void(const QString&)> sink) {
    event_error_sink = std::move(sink);
}

DriverDetection& QuorvelApp::driverDetection() const {
    return driver_detection ? *driver_detection : process_driver_detection();
}

bool QuorvelApp::isDivertDriverAvailable(DivertDriver driver) {
    return driverDetection().is_available(driver);
}

std::string QuorvelApp::flowFilterRefusal() {
    if (isDivertDriverAvailable(DivertDriver::flow_filter)) {
        return {};
    }
    return driverDetection().flow_filter_backend().refusal;
}

std::string QuorvelApp::captureRefusal() {
    if (isDivertDriverAvailable(DivertDriver::flow_filter) ||
        isDivertDriverAvailable(DivertDriver::packet_filter)) {
        return {};
    }
    if (std::string flow = flowFilterRefusal(); !flow.empty()) {
        return flow;
    }
    return driverDetection().backends().packet_filter_refusal();
}

std::string QuorvelApp::shapingRefusal() {
    const platform::FlowFilterBackend backend = driverDetection().flow_filter_backend();
    return backend.helper_unreachable ? backend.refusal : std::string();
}

void QuorvelApp::recheckCapture() {
    if (!driverDetection().recheck()) {
        return;
    }
    if (const std::optional<DivertDriver> driver = selectDivertDriver()) {
        emit divertDriverChanged(*driver);
    }
    // A shaper switched on before could not reach the service: it tries again now.
    stopSocketShaping();
    syncSocketShaping();
    emit captureAvailabilityChanged();
}

void QuorvelApp::sendEventError(const QString& text) {
    if (event_error_sink) {
        event_error_sink(text);
    } else if (event_service != nullptr) {
        event_service->sendError(text);
    }
}

void QuorvelApp::storeDivertDriver(DivertDriver driver) {
    if (storage != nullptr) {
        storage->packet_redirection.method2.set(divert_driver_name(driver));
    }
    emit divertDriverChanged(driver);
}

std::optional<DivertDriver> QuorvelApp::selectDivertDriver() {
    const QString remote_default = remote_config != nullptr ? remote_config->defaultMethod : QString();
    const DivertDriver preferred =
        storage != nullptr ? preferred_divert_driver(*storage, remote_default) : DivertDriver::flow_filter;
    if (isDivertDriverAvailable(preferred)) {
        return preferred;
    }
    const DivertDriver other =
        preferred == DivertDriver::packet_filter ? DivertDriver::flow_filter : DivertDriver::packet_filter;
    if (!isDivertDriverAvailable(other)) {
        return std::nullopt;
    }
    const QString stored =
        storage != nullptr ? storage->packet_redirection.method2.get().toString() : QStringLiteral("auto");
    if (stored != u"auto") {
        storeDivertDriver(other);
    }
    return other;
}

bool QuorvelApp::startProxy() {
    if (status() == AppStatus::do_logout || status() == AppStatus::logout || proxy) {
        return false;
    }
    // A service started since the last look is taken at once.
    if (!selectDivertDriver()) {
        recheckCapture();
    }
    const std::optional<DivertDriver> driver = selectDivertDriver();
    if (!driver) {
        if (isRebootRequired() && is_winpkfilter_driver_loaded(false, driverDetection().backends())) {
            DialogCallback* callback = ErrorInterface::instance()->showDialog(
                tr("Restart needed"), tr("Please restart the system to use the NDIS driver"),
                dialog_severity::info, tr("Cancel"), tr("Restart"), false, QString());
            connect(callback, &DialogCallback::rightButtonClicked, this, [this] {
                if (computer_restarter) {
                    computer_restarter();
                } else {
                    restart_computer();
                }
            });
            return false;
        }
        // This machine's reason, and what the user does about it, where the platform knows one.
        if (const std::string why = captureRefusal(); !why.empty()) {
            show_error(tr("Proxy error"),
                       tr("Game traffic cannot be captured: %1").arg(shown_platform_text(why)));
            log_error("No packet redirection method can be used: " + why);
            return false;
        }
        show_error(tr("Proxy error"), tr("No packet redirection methods available"));
        log_error("No packet redirection methods available");
        return false;
    }
    if (!proxy_restart_pending) {
        BlurInterface::instance()->postDisplayBlur(tr("Starting Proxy"), QString());
    }
    log_debug("Start proxy");

    // The proxy is a child of this object; the deleter only lets it finish the signal it may be
    // emitting when it is released.
    proxy = std::shared_ptr<Proxy>(new Proxy(this, capture_engine_factory, local_server_factory),
                                   [](Proxy* released) { released->deleteLater(); });
    Proxy* const running = proxy.get();
    connect(running, &Proxy::local_server_is_about_to_start, this,
            &QuorvelApp::local_server_is_about_to_start);
    connect(running, &Proxy::winpkf_thread_is_about_to_start, this,
            &QuorvelApp::winpkf_thread_is_about_to_start);
    connect(running, &Proxy::stopped, this, &QuorvelApp::onProxyStopped);
    connect(running, &Proxy::generic_error_occurred, this, &QuorvelApp::onProxyGenericError);
    connect(running, &Proxy::specific_error_occurred, this, &QuorvelApp::onProxyError);
    connect(running, &Proxy::local_server_is_about_to_start, this,
            [this](const std::shared_ptr<LocalServer>& server) { installConnectionHooks(*server); });

    zombie_closer = new ZombieConnCloser(client_base, running);
    zombie_closer->start();

    // Only an engine that was asked to start reports `stopped`: a start that failed before (no
    // local server, or one that did not start) leaves nothing that would release the proxy, and
    // every later start would be refused.
    const auto engine_asked = std::make_shared<bool>(false);
    const QMetaObject::Connection watch = connect(running, &Proxy::winpkf_thread_is_about_to_start, this,
                                                  [engine_asked] { *engine_asked = true; });
    // The flow-filter capture feeds the shaper itself, on its own flow control.
    flow_filter_capture = *driver == DivertDriver::flow_filter;
    syncSocketShaping();
    const bool capturing = running->start(*driver);
    disconnect(watch);
    if (!capturing) {
        if (proxy.get() == running && !*engine_asked) {
            running->disconnect(this);
            proxy.reset();
            flow_filter_capture = false;
            syncSocketShaping();
        }
        return false;
    }
    log_debug("Proxy is now running");
    emit proxy_started(*driver);
    return true;
}

void QuorvelApp::stopProxy(bool ask_confirmation) {
    if (!proxy) {
        return;
    }
    if (ask_confirmation && Connection::live_count() > 0) {
        MessageDialog* question = MessageDialog::confirm(
            tr("Turn off Quorvel optimization"),
            tr("All active connections will be stopped. You won\u2019t be able to optimize any applications "
               "until the toggle is turned back on."),
            tr("Do you want to continue?"), tr("Cancel"), tr("Yes, turn off?"), false);
        connect(question, &MessageDialog::accepted, this, [this] { stopProxy(false); });
        question->show();
        return;
    }
    if (!proxy_restart_pending) {
        BlurInterface::instance()->postDisplayBlur(tr("Stopping Proxy"), QString());
    }
    log_debug("Stop proxy");
    // The flags first: an engine that stops synchronously reports before stop returns.
    proxy_stop_in_progress = true;
    if (!proxy_restart_pending) {
        driver_fallback_done = false;
    }
    const std::shared_ptr<Proxy> stopping = proxy;
    stopping->stop();
}

void QuorvelApp::onProxyStopped() {
    proxy_stop_in_progress = false;
    if (proxy) {
        log_debug("Proxy is now stopped");
        proxy.reset();
        flow_filter_capture = false;
        syncSocketShaping();
        const std::vector<std::shared_ptr<Connection>> listed = connections_;
        for (const auto& connection : listed) {
            closeConnection(connection);
        }
        connections_.clear();
        {
            // The stopped server reports no more closes.
            const std::lock_guard lock(sockets_mutex);
            sockets.clear();
        }
        emit proxy_stopped();
        if (apps_registry != nullptr) {
            for (const auto& [id, app] : apps_registry->apps()) {
                app->stop_session();
            }
        }
    }
    process_connection_counts.clear();
    if (proxy_restart_pending) {
        QTimer::singleShot(0, this, [this] { changeDivertDriver(); });
    }
    if (stopping) {
        continueStopAfterProxy();
    }
}

void QuorvelApp::changeDivertDriver() {
    // A restart queued before a stop began: the stop took the session, and no capture follows.
    if (stopping || closing) {
        proxy_restart_pending = false;
        return;
    }
    if (!proxy_restart_pending) {
        log_debug("Restart proxy");
        const std::optional<DivertDriver> driver = selectDivertDriver();
        if (!driver) {
            return;
        }
        BlurInterface::instance()->postDisplayBlur(tr("Changing Packet Redirection"),
                                                   tr("to %1").arg(driver_label(*driver)));
    }
    if (proxy_stop_in_progress) {
        proxy_restart_pending = true;
        BlurInterface::instance()->postHideBlur();
    } else if (proxy) {
        proxy_restart_pending = true;
        stopProxy(false);
    } else {
        proxy_restart_pending = false;
        startProxy();
        BlurInterface::instance()->postHideBlur();
    }
}

void QuorvelApp::onProxyGenericError(const QString& text) {
    show_error(tr("Proxy error"), text);
    if (proxy) {
        const std::shared_ptr<Proxy> stopping = proxy;
        stopping->stop();
    }
}

void QuorvelApp::onProxyError(ProxyErrorCode code) {
    switch (code) {
    case ProxyErrorCode::DriverNotLoaded:
        show_error(tr("Proxy error"),
                   tr("Quorvel driver is not installed or failed to load. Please reboot your machine and "
                      "reinstall Quorvel, if the error persists, contact our support."));
        sendEventError(QStringLiteral("WinpkFilter is not loaded"));
        stopProxy(false);
        return;
    case ProxyErrorCode::FirewallBlocked: {
        const std::optional<DivertDriver> driver = selectDivertDriver();
        if (!driver) {
            return;
        }
        const QString title = tr("Proxy is inactive");
        if (*driver == DivertDriver::packet_filter && isDivertDriverAvailable(DivertDriver::flow_filter) &&
            !driver_fallback_done) {
            show_notification(title,
                              tr("Seems that a Firewall is blocking Quorvel driver. The packet redirection "
                                 "method will be changed in an attempt to solve the problem."),
                              dialog_severity::warning);
            sendEventError(QStringLiteral("Firewall blocks Proxy (winpktfilter)"));
            log_warning("Firewall blocked Quorvel. Switching to NFSDK.");
            storeDivertDriver(DivertDriver::flow_filter);
            changeDivertDriver();
        } else {
            show_notification(title, tr("Firewall blocked Quorvel."), dialog_severity::warning);
            if (*driver == DivertDriver::flow_filter) {
                sendEventError(QStringLiteral("Firewall blocks Proxy (nfsdk)"));
            }
            show_error(title, tr("Firewall blocked Quorvel.") + QStringLiteral("\n\n") +
                                  tr("Please disable Firewall or add Quorvel to exceptions. If error persist "
                                     "contact our support."));
        }
        if (analytics_client != nullptr) {
            analytics_client->track("firewall_block",
                                    {{QStringLiteral("driver"), *driver == DivertDriver::flow_filter
                                                                    ? QStringLiteral("nfsdk")
                                                                    : QStringLiteral("winpktfilter")}});
        }
        return;
    }
    case ProxyErrorCode::BadDriverVersion:
        show_error(tr("Proxy"), tr("A bad driver version was detected. Please reinstall Quorvel, and if the "
                                   "problem persists, contact our support."));
        sendEventError(QStringLiteral("Bad driver version"));
        if (isDivertDriverAvailable(DivertDriver::packet_filter)) {
            storeDivertDriver(DivertDriver::packet_filter);
            driver_fallback_done = true;
            changeDivertDriver();
        } else {
            stopProxy(false);
        }
        return;
    }
    throw std::runtime_error("Unknown proxy error code: " + std::to_string(static_cast<int>(code)));
}

bool QuorvelApp::isRebootRequired() {
    // No driver installation of this platform leaves a restart marker: the backends answer.
    if (!reboot_required_valid) {
        reboot_required = driverDetection().backends().reboot_pending();
        reboot_required_valid = true;
    }
    return reboot_required;
}

bool QuorvelApp::setRebootRequired() {
    if (isRebootRequired()) {
        return true;
    }
    reboot_required_valid = false;
    log_info("No restart is needed after a driver installation on this platform");
    return false;
}

bool QuorvelApp::setMultiInternetEnabled(bool enabled) {
    if (enabled == multi_internet_enabled) {
        return false;
    }
    if (enabled) {
        const std::optional<DivertDriver> driver = selectDivertDriver();
        if (!driver || *driver != DivertDriver::flow_filter) {
            log_error("Cannot enable multi-internet without the flow filter");
            return false;
        }
        if (network_interfaces_model == nullptr || !network_interfaces_model->startDiscovery(false, true)) {
            return false;
        }
    } else {
        // The routing library goes back to its default interface before the routes are measured.
        if (network_interfaces_model != nullptr) {
            network_interfaces_model->reset();
        }
        NetworkMapController* controller = NetworkMapController::instance();
        if (controller == nullptr) {
            log_error("Cannot ping via default network interface because network map controller not found.");
            return false;
        }
        controller->schedule_ping_for_explicit_optimization(RoutesOptimizationReason::MultiInternetChanged,
                                                            {}, 1);
    }
    log_debug_fmt(log_format("Multi-internet changed: enabled=%1%") % (enabled ? "true" : "false"));
    multi_internet_enabled = enabled;
    if (storage != nullptr) {
        storage->replication.is_enabled.set(enabled);
    }
    emit enableMultiInternetChanged(enabled);
    return true;
}

void QuorvelApp::onDivertDriverChanged(DivertDriver driver) {
    if (multi_internet_enabled && driver != DivertDriver::flow_filter) {
        log_info("Disabling multi-internet, as the driver changed");
        setMultiInternetEnabled(false);
    }
}

} // namespace quorvel
