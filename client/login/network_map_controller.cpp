#include "client/login/network_map_controller.h"

namespace quorvel {
namespace {

std::atomic<NetworkMapController*> process_controller{nullptr};

} // namespace

NetworkMapController::NetworkMapController(QObject* parent) : QObject(parent) {
    NetworkMapController* none = nullptr;
    process_controller.compare_exchange_strong(none, this);
}

NetworkMapController::~NetworkMapController() {
    NetworkMapController* self = this;
    process_controller.compare_exchange_strong(self, nullptr);
}

NetworkMapController* NetworkMapController::instance() noexcept {
    return process_controller.load();
}

void NetworkMapController::schedule_ping_for_explicit_optimization(int reason,
                                                                   libquorvel::Continents continents,
                                                                   unsigned long long attempt) {
    explicit_requests.push_back({reason, continents, attempt});
}

} // namespace quorvel
