#include "client/apps/datacenter.h"

#include "libquorvel/api/start_records.h"

#include <boost/endian/conversion.hpp>

#include <algorithm>

namespace quorvel {

bool is_pingable(const Datacenter& datacenter) noexcept {
    if (datacenter.ipv4_address == 0) {
        return false;
    }
    switch (datacenter.protocol) {
    case 1:
        return true;
    case 2:
        return datacenter.port != 0;
    case 3:
        return datacenter.port != 0 && !datacenter.payload.empty();
    default:
        return false;
    }
}

bool contains(const Datacenter& datacenter, std::uint32_t address) noexcept {
    if (address < datacenter.first_address || address > datacenter.last_address) {
        return false;
    }
    return std::any_of(datacenter.ranges.begin(), datacenter.ranges.end(),
                       [address](const QUORVEL_IP_RANGE& range) {
                           if (range.mask == 0xFFFFFFFFu) {
                               return range.subnet == 0 || address == range.subnet;
                           }
                           return (address & range.mask) == (range.subnet & range.mask);
                       });
}

void add_datacenter(Datacenters& datacenters, const libquorvel::DatacenterInfo& record) {
    auto datacenter = std::make_shared<Datacenter>();
    datacenter->id = libquorvel::DatacenterID(static_cast<std::int32_t>(record.id));
    datacenter->city_id = record.city_id;
    if (record.alias_length != 0) {
        datacenter->alias.assign(record.alias, record.alias_length);
    }
    if (record.range_count != 0) {
        datacenter->ranges.assign(record.ranges, record.ranges + record.range_count);
    }
    for (const QUORVEL_IP_RANGE& range : datacenter->ranges) {
        // 32-bit on purpose: a subnet with host bits set wraps, and its bound with it.
        const std::uint32_t last = range.subnet + ~range.mask;
        if (range.subnet < datacenter->first_address) {
            datacenter->first_address = range.subnet;
        }
        if (last > datacenter->last_address) {
            datacenter->last_address = last;
        }
    }
    datacenter->ipv4_address = boost::endian::native_to_big(record.game_ping_ipv4);
    datacenter->protocol = static_cast<std::int32_t>(record.game_ping_protocol);
    datacenter->port = record.game_ping_port;
    if (record.game_ping_payload_length != 0) {
        datacenter->payload.assign(record.game_ping_payload,
                                   record.game_ping_payload + record.game_ping_payload_length);
    }
    datacenters.insert_or_assign(datacenter->id, std::move(datacenter));
}

} // namespace quorvel
