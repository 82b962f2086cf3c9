#include "libquorvel/schema/ip_group.h"

#include "libquorvel/api/error.h"
#include "libquorvel/schema/field_walker.h"

#include <stdexcept>
#include <string>

namespace libquorvel {
namespace {

struct IpGroupFields {
    explicit IpGroupFields(std::vector<QUORVEL_IP_RANGE>& scratch) noexcept : ranges(scratch) {}

    std::uint32_t id = 0;
    RangeListReader ranges;
};

std::int32_t on_ip_group_varint(ProtobufFieldWalker& walker, std::uint32_t field_number,
                                const std::uint8_t*& position, const std::uint8_t* end) {
    if (field_number != 1) {
        return skip_field;
    }
    return read_varint32(position, end, walker.target_as<IpGroupFields>().id);
}

std::int32_t on_ip_group_field(ProtobufFieldWalker&, std::uint32_t field_number, const std::uint8_t*,
                               std::size_t) {
    return field_number == 2 || field_number == 3 ? parse_packed_uint32 : skip_field;
}

std::int32_t on_ip_group_range(ProtobufFieldWalker& walker, std::uint32_t field_number,
                               std::uint32_t element) {
    auto& ranges = walker.target_as<IpGroupFields>().ranges;
    return field_number == 2 ? ranges.add_subnet(element) : ranges.add_mask_length(element);
}

} // namespace

IpGroup::IpGroup(const Quorvel_WebService_Protocol_L2::IpGroup&, const void* data, std::size_t length,
                 std::vector<QUORVEL_IP_RANGE>& scratch) {
    IpGroupFields fields(scratch);
    ProtobufFieldWalker walker{.target = &fields,
                               .on_varint = on_ip_group_varint,
                               .on_length_delimited = on_ip_group_field,
                               .on_packed_uint32 = on_ip_group_range};
    const std::int32_t code = for_each_protobuf_field(walker, data, length);
    if (code != success) {
        throw std::runtime_error(std::string("Cannot parse ip_group: ") + quorvel_error_to_string(code));
    }
    if (fields.id == 0) {
        throw std::runtime_error("IpGroup ID is not defined");
    }
    id = IpGroupID(fields.id);
    subnets = SubnetSet(scratch);
}

} // namespace libquorvel
