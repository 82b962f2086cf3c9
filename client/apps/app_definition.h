#pragma once

#include "client/apps/datacenter.h"
#include "libquorvel/api/types.h"
#include "libquorvel/schema/continents.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace libquorvel {
class App;
}

namespace quorvel {

// A region the service defines for measuring an app's game ping; the login fetches them per
// app after the library has started.
struct CustomRegion {
    std::int32_t id = 0;
    QString name;
    // One continent bit.
    libquorvel::Continents continent = 0;
    // In the order received.
    std::vector<std::int32_t> datacenter_ids;
};

// What the login delivers about one app; the apps registry turns it into the app's record.
struct AppDefinition {
    struct Region {
        std::uint32_t id = 0;
        QString name;
        // One continent bit.
        libquorvel::Continents continent = 0;
        std::vector<std::int32_t> allowed_final_server_ids;
        std::vector<std::int32_t> datacenter_ids;
    };

    // An inclusive range of ports whose traffic tells the app's connection quality.
    struct PortRange {
        std::uint32_t first = 0;
        std::uint32_t last = 0;
        bool operator==(const PortRange&) const = default;
    };

    struct QualityMeasurementRule {
        static constexpr std::int32_t tcp = 0;
        // 0 TCP, anything else UDP.
        std::int32_t protocol = tcp;
        std::vector<PortRange> port_ranges;
    };

    // The library's record, shared read-only.
    std::shared_ptr<const libquorvel::App> app;
    std::int32_t app_id = 0;
    QString tag;
    QString name;
    QString category;
    QString icon_url;
    QString icon_md5;
    std::vector<std::int32_t> allowed_final_server_ids;
    // The game's datacenters that the login's datacenter map holds.
    std::vector<std::shared_ptr<Datacenter>> datacenters;
    std::vector<Region> regions;
    QString proxy_rules;
    // Seconds since the epoch.
    std::int64_t created_at = 0;
    bool measure_quality = false;
    // Only for apps whose quality is measured.
    std::vector<QualityMeasurementRule> quality_measurement_rules;
    // Appended to, never replaced.
    std::vector<CustomRegion> custom_regions;
};

} // namespace quorvel
