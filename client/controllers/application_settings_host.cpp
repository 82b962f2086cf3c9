#include "client/app/client_base.h"
#include "client/app/quorvel_app.h"
#include "client/controllers/general_settings_host.h"
#include "libquorvel/api/api.h"

#include <boost/asio/dispatch.hpp>

namespace quorvel {

namespace {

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

    void setSmartOptimizationFilter(bool on) override {
        const std::shared_ptr<ClientBase> session = current_session();
        if (!session || !session->api()) {
            return;
        }
        if (const auto filter = session->api()->get_background_ping_smart_optimization_filter__threadsafe()) {
            filter->enabled.store(on ? 1 : 0);
        }
    }

    // The application holds no hot-key object yet: the stored combination is what a later login
    // registers.
    [[nodiscard]] bool hasHotKey() const override { return false; }
    void setHotKeyEnabled(bool) override {}
    void setHotKeySequence(int, int) override {}
};

} // namespace

std::unique_ptr<GeneralSettingsHost> make_application_settings_host() {
    return std::make_unique<ApplicationSettingsHost>();
}

} // namespace quorvel
