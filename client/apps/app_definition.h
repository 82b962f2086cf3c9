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

// Ports whose connections the service wants quality reports for.
struct QualityMeasurementRule {
    struct PortRange {
        std::uint32_t first = 0;
        std::uint32_t last = 0;
        bool operator==(const PortRange&) const = default;
    };

    static constexpr std::int32_t tcp = 0;
    static constexpr std::int32_t udp = 1;
    // TCP, UDP, any other value both.
    std::int32_t protocol = tcp;
    std::vector<PortRange> port_ranges;
};

// A region the players may measure their game ping to; it has no final servers of its own. The
// login fetches them per app after the library has started.
struct CustomRegion {
    libquorvel::RegionID id;
    QString name;
    // One continent bit.
    libquorvel::Continents continent = 0;
    // In the order received.
    std::vector<libquorvel::DatacenterID> datacenter_ids;
};

// What the login delivers about one app: the service's record and what the client needs of the
// rest of the login's data to build its game model.
struct AppDefinition {
    struct RegionDefinition {
        libquorvel::RegionID id;
        QString name;
        // One continent bit.
        libquorvel::Continents continent = 0;
        std::vector<libquorvel::FinalServerID> final_servers;
        std::vector<libquorvel::DatacenterID> datacenters;
    };

    std::shared_ptr<const libquorvel::App> library_app;
    libquorvel::AppID id;
    QString tags;
    QString name;
    QString category;
    QString icon_url;
    QString icon_hash;
    std::vector<libquorvel::FinalServerID> final_servers;
    std::vector<std::shared_ptr<Datacenter>> datacenters;
    std::vector<RegionDefinition> regions;
    // Compiled before the app is built; the app itself never reads it.
    QString rules_text;
    std::uint64_t created_at = 0;
    bool has_quality_measurement_rules = false;
    std::vector<QualityMeasurementRule> quality_measurement_rules;
    // Appended to, never replaced.
    std::vector<CustomRegion> custom_regions;
};

} // namespace quorvel
