/*
 * Connects the general settings to the running application on Linux. The host class keeps no
 * fields of its own: it looks up the application object, and through it the session, the proxy or
 * the hot key, at the time of a call, so a logout or a missing application shows in the next
 * answer. Without the object, actions on it do nothing and queries give null, nothing or false,
 * except the driver queries, which fall back to the process's driver detection. Library switches
 * travel to the session's I/O thread, while the smart optimization filter is set directly from the
 * calling thread.
 */
#include "client/app/client_base.h"
#include "client/app/data_directory.h"
#include "client/app/log.h"
#include "client/app/platform_text.h"
#include "client/app/quorvel_app.h"
#include "client/controllers/general_settings_host.h"
#include "client/multiinternet/network_interfaces_model.h"
#include "client/pcboost/linux_network_reset.h"
#include "client/pcboost/tunnel_kick.h"
#include "client/proxy/driver_detection.h"
#include "libquorvel/api/api.h"

#include <boost/asio/dispatch.hpp>

#include <system_error>

namespace quorvel {

namespace {

// Returns a shared reference, null without an application object. Callers keep it in a local for
// the whole call, so the session they checked is the one they go on to use.
std::shared_ptr<ClientBase> current_session() {
    const QuorvelApp* app = QuorvelApp::instance();
    return app == nullptr ? nullptr : app->clientBase();
}

class ApplicationSettingsHost : public GeneralSettingsHost {
public:
    [[nodiscard]] DiskStorage* storage() const override {
        const QuorvelApp* app = QuorvelApp::instance();
        return app == nullptr ? nullptr : app->diskStorage();
    }

    // Missing parts are tested before the stopping flag, so a session that is stopping but has
    // already lost its library or I/O context reports `none`, not `stopping`.
    [[nodiscard]] SessionState sessionState() const override {
        const std::shared_ptr<ClientBase> session = current_session();
        if (!session || !session->api() || !session->io_context()) {
            return SessionState::none;
        }
        return session->is_stopping() ? SessionState::stopping : SessionState::running;
    }

    void applyLibrarySwitch(LibrarySwitch which, bool on) override {
        // Our own reference: a logout may replace the application's session meanwhile.
        const std::shared_ptr<ClientBase> session = current_session();
        // Both pointers are used just below, so they must be checked here. The switch is dropped,
        // not kept for later, when there is no usable session.
        if (!session || session->is_stopping() || !session->api() || !session->io_context()) {
            return;
        }
        // The job holds the library until it has run; it runs at once on the I/O thread.
        boost::asio::dispatch(*session->io_context(), [api = session->api(), which, on] {
            switch (which) {
            case LibrarySwitch::multibridge_routes:
                api->set_multibridge_routes(on);
                break;
            case LibrarySwitch::qualitative_socket_qos:
                api->set_qualitative_socket_qos(on);
                break;
            case LibrarySwitch::high_udp_ports:
                api->set_high_udp_ports(on);
                break;
            case LibrarySwitch::background_routes_update:
                // Never fails; a session not started yet takes it at its start.
                (void)api->set_background_routes_update(on);
                break;
            }
        });
    }

    // Unlike the library switches this does not go through the I/O context: the accessor is the
    // thread-safe one and the flag is written with a single store. It also does not test whether
    // the session is stopping.
    void setSmartOptimizationFilter(bool on) override {
        const std::shared_ptr<ClientBase> session = current_session();
        if (!session || !session->api()) {
            return;
        }
        if (const auto filter = session->api()->get_background_ping_smart_optimization_filter__threadsafe()) {
            filter->enabled.store(on ? 1 : 0);
        }
    }

    [[nodiscard]] bool hasHotKey() const override { return tunnelKick() != nullptr; }
    void setHotKeyEnabled(bool on) override {
        if (TunnelKick* kick = tunnelKick()) {
            kick->setEnabled(on);
        }
    }
    void setHotKeySequence(int key, int modifiers) override {
        if (TunnelKick* kick = tunnelKick()) {
            kick->setKeySequence(key, modifiers);
        }
    }

    // Nothing without an application object, which the caller sees the same way as no driver being
    // selected.
    [[nodiscard]] std::optional<DivertDriver> selectDivertDriver() const override {
        QuorvelApp* app = QuorvelApp::instance();
        return app != nullptr ? app->selectDivertDriver() : std::nullopt;
    }
    // Still answers before the application object exists, by asking the detection function
    // directly.
    [[nodiscard]] bool isDriverAvailable(DivertDriver driver) const override {
        QuorvelApp* app = QuorvelApp::instance();
        return app != nullptr ? app->isDivertDriverAvailable(driver) : is_divert_driver_available(driver);
    }
    [[nodiscard]] QString flowFilterRefusal() const override {
        QuorvelApp* app = QuorvelApp::instance();
        return QString::fromStdString(app != nullptr
                                          ? app->flowFilterRefusal()
                                          : process_driver_detection().flow_filter_backend().refusal);
    }
    [[nodiscard]] QString packetFilterRefusal() const override {
        return QString::fromStdString(process_driver_detection().backends().packet_filter_refusal());
    }
    void recheckDrivers() override {
        if (QuorvelApp* app = QuorvelApp::instance()) {
            app->recheckCapture();
        }
    }
    // Without an application object the handler is dropped and not connected later, so subscribe
    // once the object exists. The connection ends when `context` is destroyed, which keeps the
    // handler from running on a dead receiver.
    void onDriversChanged(QObject* context, std::function<void()> handler) override {
        if (QuorvelApp* app = QuorvelApp::instance()) {
            QObject::connect(app, &QuorvelApp::captureAvailabilityChanged, context, std::move(handler));
        }
    }
    [[nodiscard]] bool isPacketFilterLoaded() const override {
        return is_winpkfilter_driver_loaded(false, process_driver_detection().backends());
    }
    // The system's package tools leave this file until the next boot.
    [[nodiscard]] bool isRebootRequired() const override {
        std::error_code error;
        // The overload taking an error code does not throw on a file system error; a failed check
        // then reads as no reboot required.
        return std::filesystem::exists("/run/reboot-required", error);
    }
    // Nothing of ours can hold the mark until the next boot; the system's own mark is the answer.
    bool setRebootRequired() override { return isRebootRequired(); }
    // A restart is the user's to make here: the program never restarts the computer.
    bool restartComputer() override {
        log_info("[GeneralSettings] Restart the computer to use the new capture driver");
        return false;
    }
    [[nodiscard]] bool isProxyRunning() const override {
        const QuorvelApp* app = QuorvelApp::instance();
        return app != nullptr && app->hasProxy();
    }
    // Only emits the application's signal; it switches nothing itself. Changing the driver is the
    // separate call `changeDivertDriver`.
    void announceDivertDriver(DivertDriver driver) override {
        if (QuorvelApp* app = QuorvelApp::instance()) {
            emit app->divertDriverChanged(driver);
        }
    }
    void changeDivertDriver() override {
        if (QuorvelApp* app = QuorvelApp::instance()) {
            app->changeDivertDriver();
        }
    }
    // Reports later starts only: a proxy already running does not trigger the handler, so ask
    // `isProxyRunning` for the present state. As with the driver handler, nothing is connected
    // without an application object.
    void onProxyStarted(QObject* context, std::function<void(DivertDriver)> handler) override {
        if (QuorvelApp* app = QuorvelApp::instance()) {
            QObject::connect(app, &QuorvelApp::proxy_started, context, std::move(handler));
        }
    }
    // No installer of the packet-filter driver exists on this system: its backend is configured,
    // not installed.
    [[nodiscard]] std::optional<InstallerCommand> driverInstaller() const override { return std::nullopt; }
    [[nodiscard]] std::filesystem::path autostartConfigHome() const override {
        return config_home().toStdString();
    }
    [[nodiscard]] std::unique_ptr<NetworkResetRunner> networkResetRunner() override {
        return make_linux_network_reset_runner();
    }
    void pauseConnectivityCheck(int milliseconds) override {
        const QuorvelApp* app = QuorvelApp::instance();
        // The model is checked apart from the application, since either can be null; the pause is
        // then skipped.
        if (NetworkInterfacesModel* interfaces = app != nullptr ? app->networkInterfacesModel() : nullptr) {
            interfaces->pauseConnectivityCheck(milliseconds);
        }
    }

private:
    // Searches the application's direct children by type at each call, so no pointer is kept that
    // could outlive the object. A `TunnelKick` parented deeper in the tree would not be found, and
    // `hasHotKey` would then be false.
    [[nodiscard]] static TunnelKick* tunnelKick() {
        QuorvelApp* app = QuorvelApp::instance();
        return app != nullptr ? app->findChild<TunnelKick*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    }
};

} // namespace

// The caller owns the result. It can be made before the application object exists, because the
// constructor looks nothing up.
std::unique_ptr<GeneralSettingsHost> make_application_settings_host() {
    return std::make_unique<ApplicationSettingsHost>();
}

} // namespace quorvel
