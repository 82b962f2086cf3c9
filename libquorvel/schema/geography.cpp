#include "libquorvel/schema/geography.h"

#include "libquorvel/api/log.h"
#include "libquorvel/networkmap/network_map.h"

#include <boost/numeric/conversion/cast.hpp>

#include <algorithm>
#include <limits>

namespace libquorvel {

GeoDictionary::GeoDictionary(const std::vector<libquorvel::City>& source) {
    for (const libquorvel::City& city : source) {
        std::uint32_t id = 0;
        try {
            id = boost::numeric_cast<std::uint32_t>(city.id);
        } catch (const boost::numeric::bad_numeric_cast& e) {
            log_error("Cannot parse county code {}: {}", city.id, e.what());
            continue;
        }
        if (city.country_code[0] == '\0' && city.country_code[1] == '\0') {
            log_error_printf("No country code in city #%d", city.id);
            continue;
        }
        auto entry = std::make_shared<City>();
        entry->name = city.name;
        entry->country_code[0] = city.country_code[0];
        entry->country_code[1] = city.country_code[1];
        cities.insert_or_assign(id, std::move(entry));
    }
}

std::shared_ptr<const GeoDictionary::City>
GeoDictionary::find_location(const NetworkMap& network_map, const boost::asio::ip::address_v4& ip) const {
    const std::uint32_t address = ip.to_uint();
    for (CacheSlot& slot : cache) {
        if (slot.address == address) {
            if (slot.hits != std::numeric_limits<std::uint32_t>::max()) {
                ++slot.hits;
            }
            return slot.city;
        }
    }

    const bool timed = is_logging_enabled();
    const std::int64_t started = timed ? quorvel_steady_clock_now() : 0;
    auto city = look_up(network_map, address);
    // The least used slot makes room; among equals, the first.
    CacheSlot& victim = *std::min_element(
        cache.begin(), cache.end(), [](const CacheSlot& a, const CacheSlot& b) { return a.hits < b.hits; });
    victim = CacheSlot{address, 1, city};
    if (timed) {
        log_debug_printf("Time to find IP location w/o cache: %lli us.",
                         static_cast<long long>((quorvel_steady_clock_now() - started) / 1000));
    }
    return city;
}

std::shared_ptr<const GeoDictionary::City> GeoDictionary::look_up(const NetworkMap& network_map,
                                                                  std::uint32_t address) const {
    for (const auto& [id, datacenter] : network_map.datacenters) {
        if (datacenter->owns_ipv4(address)) {
            const auto it = cities.find(static_cast<std::uint32_t>(datacenter->city_id));
            return it == cities.end() ? nullptr : it->second;
        }
    }
    return nullptr;
}

} // namespace libquorvel
