#include "client/multiinternet/multi_internet_host.h"

#include "client/app/client_base.h"
#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/app/quorvel_app.h"
#include "libquorvel/api/api.h"
#include "libquorvel/bridgepool/network_interface.h"
#include "libquorvel/networkmap/network_map.h"

namespace quorvel {

namespace {

class ApplicationMultiInternetHost : public MultiInternetHost {
public:
    std::optional<DivertDriver> selectDivertDriver() override {
        QuorvelApp* app = QuorvelApp::instance();
        return app != nullptr ? app->selectDivertDriver() : std::nullopt;
    }
    [[nodiscard]] bool multiInternetEnabled() const override {
        const QuorvelApp* app = QuorvelApp::instance();
        return app != nullptr && app->multiInternetEnabled();
    }
    [[nodiscard]] DiskStorage* storage() const override {
        const QuorvelApp* app = QuorvelApp::instance();
        return app != nullptr ? app->diskStorage() : nullptr;
    }
    void setMultiInternetInterfaces(
        const std::vector<std::shared_ptr<libquorvel::NetworkInterface>>& list) override {
        const QuorvelApp* app = QuorvelApp::instance();
        // Our own reference: a logout may replace the application's session meanwhile.
        hand_over_multi_internet_interfaces(app != nullptr ? app->clientBase() : nullptr, list);
    }
    [[nodiscard]] bool canPingRoutes() const override { return NetworkMapController::instance() != nullptr; }
    bool scheduleRoutePing(RoutesOptimizationReason reason) override {
        NetworkMapController* controller = NetworkMapController::instance();
        if (controller == nullptr) {
            return false;
        }
        controller->schedule_ping_for_explicit_optimization(reason, {}, 1);
        return true;
    }
};

} // namespace

void hand_over_multi_internet_interfaces(
    const std::shared_ptr<ClientBase>& session,
    const std::vector<std::shared_ptr<libquorvel::NetworkInterface>>& list) {
    if (!session) {
        log_error("Multi-internet: cannot copy interfaces, client base undefined");
        return;
    }
    // The API's map is set on the I/O thread, so it is read there too.
    session->dispatch_and_wait([api = session->api(), list] {
        const std::shared_ptr<libquorvel::NetworkMap> map = api ? api->get_nullable_network_map() : nullptr;
        if (!map) {
            log_error("Pointer to network map is undefined");
            return;
        }
        log_debug_fmt(log_format("Use %1% interfaces for multi-internet") % list.size());
        map->set_multi_internet_interfaces(list);
    });
}

std::shared_ptr<MultiInternetHost> make_application_multi_internet_host() {
    return std::make_shared<ApplicationMultiInternetHost>();
}

} // namespace quorvel
