#include "libquorvel/api/api.h"

#include "libquorvel/api/log.h"
#include "libquorvel/networkmap/network_map.h"
#include "libquorvel/webservice/web_service.h"

#include <google/protobuf/stubs/common.h>

#include <stdexcept>

void quorvel_shutdown_protobuf_library() noexcept {
    google::protobuf::ShutdownProtobufLibrary();
}

namespace libquorvel {

API::API(const std::shared_ptr<boost::asio::io_context>& context)
    : stop_flag(std::make_shared<std::atomic<bool>>(false))
    , io_context(context)
    , web_service(std::make_shared<WebService>(context))
    , background_ping_filter(std::make_shared<BackgroundPingSmartOptimizationFilter>()) {
}

API::~API() {
    log_debug_printf("Destructed");
}

std::shared_ptr<BackgroundPingSmartOptimizationFilter>
API::get_background_ping_smart_optimization_filter__threadsafe() const {
    return background_ping_filter.load();
}

void API::set_multibridge_routes(bool on) noexcept {
    settings.multibridge_routes.store(on);
}

void API::set_qualitative_socket_qos(bool on) noexcept {
    settings.qualitative_socket_qos.store(on);
}

void API::set_high_udp_ports(bool on) noexcept {
    if (on) {
        settings.flags.fetch_or(Settings::high_udp_ports);
    } else {
        settings.flags.fetch_and(static_cast<std::uint8_t>(~Settings::high_udp_ports));
    }
    log_debug_printf("High UDP ports is %s", on ? "enabled" : "disabled");
}

Error API::set_background_routes_update(bool on) {
    if (settings.background_routes_update.exchange(on) == on) {
        return {};
    }
    const auto map = network_map;
    if (!map) {
        return {};
    }
    if (on) {
        log_debug_printf("Bridges will be pinged in background");
        // A failed first ping only leaves the remote-pings refresh off; the setting stays on.
        (void)map->start_background_update(BorrowedStopFlag(stop_flag));
    } else {
        log_debug_printf("Bridges will not be pinged in background");
        map->stop_background_update();
    }
    return {};
}

void API::stop() {
    log_debug_printf("Stop...");
    if (!stop_flag) {
        throw std::logic_error("Stop flag is undefined.");
    }
    stop_flag->store(true);
    if (auto timer = events_timer.lock()) {
        try {
            timer->cancel();
        } catch (const std::exception& e) {
            log_error("Cannot stop background tasks timer: {}", e.what());
        }
    }
    if (network_map) {
        network_map->stop();
    }
    web_service->stop_get_server_events();
    // A request that hangs would otherwise hold the I/O thread's work until its time-out.
    web_service->cancel_requests();
    log_debug_printf("Stopped");
}

std::variant<Error, Geolocation> API::get_ip_geolocation(const boost::asio::ip::address_v4& address) const {
    if (!geo_dictionary || !network_map) {
        return Error("Not started.");
    }
    const auto city = geo_dictionary->find_location(*network_map, address);
    if (!city) {
        return Error("Not found");
    }
    return Geolocation{std::string(city->country_code, 2), city->name};
}

void API::release_bridge_pool_id_to_id_pool__threadsafe(BridgePoolID id) {
    bridge_pool_ids.release(id);
}

} // namespace libquorvel
