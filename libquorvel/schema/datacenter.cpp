#include "libquorvel/schema/datacenter.h"

#include "libquorvel/api/error.h"
#include "libquorvel/api/log.h"
#include "libquorvel/schema/field_walker.h"
#include "libquorvel/schema/quorvel_webservice_protocol_l2.pb.h"

#include <boost/endian/conversion.hpp>

#include <algorithm>
#include <limits>
#include <new>
#include <stdexcept>

namespace libquorvel {
namespace {

// What the walk collects before the record is checked and built.
struct DatacenterFields {
    explicit DatacenterFields(std::vector<QUORVEL_IP_RANGE>& scratch) noexcept : ranges(scratch) {}

    std::int32_t id = 0;
    std::int32_t city_id = 0;
    RangeListReader ranges;
    DatacenterGamePing game_ping;
    bool has_game_ping = false;
    std::string alias;
};

std::int32_t read_non_negative_int32(const std::uint8_t*& position, const std::uint8_t* end,
                                     std::int32_t& out) noexcept {
    std::uint64_t value = 0;
    const std::int32_t code = read_varint64(position, end, value);
    if (code != success) {
        return code;
    }
    // A negative int32 arrives sign-extended to 64 bits and fails here too.
    if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
        return numeric_overflow;
    }
    out = static_cast<std::int32_t>(value);
    return success;
}

std::int32_t read_game_ping_varint(DatacenterFields& datacenter, std::uint32_t field_number,
                                   const std::uint8_t*& position, const std::uint8_t* end) {
    std::uint64_t value = 0;
    const std::int32_t code = read_varint64(position, end, value);
    if (code != success) {
        return code;
    }
    DatacenterGamePing& ping = datacenter.game_ping;
    switch (field_number) {
    case 6:
        // The service sends the address in network byte order.
        ping.ipv4 = boost::endian::big_to_native(static_cast<std::uint32_t>(value));
        break;
    case 7:
        if (value < 1 || value > 3) {
            log_error("Bad datacenter game ping protocol");
            return bad_protocol;
        }
        ping.protocol = static_cast<std::int32_t>(value);
        break;
    default:
        if (value > std::numeric_limits<std::uint16_t>::max()) {
            log_error("Bad datacenter game ping port");
            return bad_narrowing_conversion;
        }
        ping.port = static_cast<std::uint16_t>(value);
        break;
    }
    datacenter.has_game_ping = true;
    return success;
}

std::int32_t on_datacenter_varint(ProtobufFieldWalker& walker, std::uint32_t field_number,
                                  const std::uint8_t*& position, const std::uint8_t* end) {
    auto& datacenter = walker.target_as<DatacenterFields>();
    switch (field_number) {
    case 1:
        return read_non_negative_int32(position, end, datacenter.id);
    case 2:
        return read_non_negative_int32(position, end, datacenter.city_id);
    case 6:
    case 7:
    case 8:
        return read_game_ping_varint(datacenter, field_number, position, end);
    default:
        return skip_field;
    }
}

std::int32_t on_datacenter_field(ProtobufFieldWalker& walker, std::uint32_t field_number,
                                 const std::uint8_t* value, std::size_t length) {
    auto& datacenter = walker.target_as<DatacenterFields>();
    switch (field_number) {
    case 4:
    case 5:
        return parse_packed_uint32;
    case 9:
        try {
            datacenter.game_ping.payload.assign(value, value + length);
        } catch (const std::bad_alloc&) {
            return out_of_memory;
        }
        datacenter.has_game_ping = true;
        return success;
    case 10:
        return assign_string_field(datacenter.alias, value, length);
    default:
        return skip_field;
    }
}

std::int32_t on_datacenter_range(ProtobufFieldWalker& walker, std::uint32_t field_number,
                                 std::uint32_t element) {
    auto& ranges = walker.target_as<DatacenterFields>().ranges;
    return field_number == 4 ? ranges.add_subnet(element) : ranges.add_mask_length(element);
}

} // namespace

Datacenter::Datacenter(const Quorvel_WebService_Protocol_L2::DataCenter& message, const void* data,
                       std::size_t length, std::vector<QUORVEL_IP_RANGE>& scratch) {
    DatacenterFields fields(scratch);
    ProtobufFieldWalker walker{.target = &fields,
                               .on_varint = on_datacenter_varint,
                               .on_length_delimited = on_datacenter_field,
                               .on_packed_uint32 = on_datacenter_range};
    const std::int32_t code = for_each_protobuf_field(walker, data, length);
    if (code != success) {
        throw std::runtime_error(std::string("Cannot parse datacenter: ") + quorvel_error_to_string(code));
    }
    if (fields.id == 0 || fields.city_id == 0) {
        throw std::runtime_error("Datacenter ID or City ID is not defined");
    }
    id = DatacenterID(fields.id);
    city_id = fields.city_id;
    subnets = SubnetSet(scratch);

    const auto& bridges = message.sorted_bridge_ids();
    if (!std::is_sorted(bridges.begin(), bridges.end())) {
        throw std::runtime_error("Bridge IDs are not sorted.");
    }
    sorted_bridge_ids.reserve(static_cast<std::size_t>(bridges.size()));
    for (const std::int32_t bridge : bridges) {
        sorted_bridge_ids.emplace_back(bridge);
    }
    if (fields.has_game_ping) {
        game_ping = std::move(fields.game_ping);
    }
    alias = std::move(fields.alias);
}

} // namespace libquorvel
