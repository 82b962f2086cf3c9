#include "libquorvel/schema/initial_data.h"

#include "libquorvel/api/error.h"
#include "libquorvel/api/log.h"
#include "libquorvel/schema/field_walker.h"

#include <fmt/format.h>

#include <limits>
#include <new>
#include <stdexcept>

namespace libquorvel {
namespace {

namespace pb = Quorvel_WebService_Protocol_L2;

enum InitialDataField : std::uint32_t {
    cities_field = 1,
    datacenters_field = 2,
    finals_field = 3,
    bridges_field = 4,
    apps_field = 5,
    ip_groups_field = 8,
};

constexpr const char* positive_overflow_text = "bad numeric conversion: positive overflow";

struct Counts {
    std::uint64_t cities = 0;
    std::uint64_t bridges = 0;
};

std::int32_t count_field(ProtobufFieldWalker& walker, std::uint32_t field_number, const std::uint8_t*,
                         std::size_t) {
    auto& counts = walker.target_as<Counts>();
    if (field_number == cities_field) {
        if (++counts.cities > std::numeric_limits<std::uint32_t>::max()) {
            log_error("Too many cities");
            return numeric_overflow;
        }
    } else if (field_number == bridges_field) {
        if (++counts.bridges > std::numeric_limits<std::uint32_t>::max()) {
            log_error("Too many bridges");
            return numeric_overflow;
        }
    }
    return skip_field;
}

// What the building pass fills; the maps are moved into the initial data only on success.
struct Unpacking {
    QUORVEL_INITIAL_DATA& data;
    std::uint16_t user_country_code;
    FinalServerMap final_servers;
    DatacenterMap datacenters;
    IpGroupMap ip_groups;
    std::unordered_map<AppID, std::shared_ptr<App>> apps;
    // Shared by datacenters and IP groups for their ranges while the pass runs.
    std::vector<QUORVEL_IP_RANGE> scratch;
    // How many of each repeated field the walk has met: the n-th one in the bytes is the n-th
    // element of the message parsed from the same bytes, so it need not be parsed again.
    int datacenters_seen = 0;
    int apps_seen = 0;
    int ip_groups_seen = 0;
};

// The element the walk has reached, parsed with the whole message.
template <typename Message>
const Message& parsed_element(const google::protobuf::RepeatedPtrField<Message>& elements, int& seen,
                              std::size_t length, const char* failure) {
    if (length > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        throw std::runtime_error(positive_overflow_text);
    }
    if (seen >= elements.size()) {
        throw std::runtime_error(failure);
    }
    return elements.Get(seen++);
}

// Datacenters and IP groups: built from their bytes with the shared range scratch and stored
// under their ID (a later one replaces an earlier one). Any failure throws
// "Cannot create <kind> #<id>: <reason>".
template <typename Record, typename Message, typename Map>
void add_ranged_record(Unpacking& unpacking, const google::protobuf::RepeatedPtrField<Message>& elements,
                       int& seen, const std::uint8_t* value, std::size_t length, Map& records,
                       const char* kind, const char* parse_failure) {
    const Message* message = nullptr;
    try {
        message = &parsed_element(elements, seen, length, parse_failure);
        auto record = std::make_shared<const Record>(*message, value, length, unpacking.scratch);
        const auto id = record->id;
        records.insert_or_assign(id, std::move(record));
    } catch (const std::exception& e) {
        throw std::runtime_error(
            fmt::format("Cannot create {} #{}: {}", kind, message != nullptr ? message->id() : 0, e.what()));
    }
}

void add_final_server(Unpacking& unpacking, const std::uint8_t* value, std::size_t length) {
    if (length > std::numeric_limits<std::uint32_t>::max()) {
        throw std::runtime_error(positive_overflow_text);
    }
    auto server = std::make_shared<const FinalServer>(value, static_cast<std::uint32_t>(length));
    const FinalServerID id = server->id;
    unpacking.final_servers.insert_or_assign(id, std::move(server));
}

void add_bridge(Unpacking& unpacking, const std::uint8_t* value, std::size_t length) {
    try {
        if (length > std::numeric_limits<std::uint32_t>::max()) {
            throw std::runtime_error(positive_overflow_text);
        }
        unpacking.data.bridges.push_back(std::make_shared<BridgeServer>(
            value, static_cast<std::uint32_t>(length), unpacking.user_country_code));
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& e) {
        log_error("Cannot construct bridge: {}", e.what());
    }
}

void add_app(Unpacking& unpacking, std::size_t length) {
    const pb::App* message = nullptr;
    try {
        message = &parsed_element(unpacking.data.message.sorted_apps(), unpacking.apps_seen, length,
                                  "Cannot parse protobuf message");
        auto app = std::make_shared<App>(message, unpacking.final_servers, unpacking.datacenters);
        const AppID id = app->id;
        unpacking.apps.insert_or_assign(id, std::move(app));
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& e) {
        log_error("[App #{}] Cannot create: {}", message != nullptr ? message->id() : 0, e.what());
    }
}

std::int32_t build_field(ProtobufFieldWalker& walker, std::uint32_t field_number, const std::uint8_t* value,
                         std::size_t length) {
    auto& unpacking = walker.target_as<Unpacking>();
    switch (field_number) {
    case cities_field: {
        auto& city = unpacking.data.cities.emplace_back();
        const std::int32_t code = decode_city(value, length, city);
        return code == success ? skip_field : code;
    }
    case datacenters_field:
        add_ranged_record<Datacenter>(unpacking, unpacking.data.message.sorted_datacenters(),
                                      unpacking.datacenters_seen, value, length, unpacking.datacenters,
                                      "datacenter", "Cannot deserialize datacenter.");
        break;
    case finals_field:
        add_final_server(unpacking, value, length);
        break;
    case bridges_field:
        add_bridge(unpacking, value, length);
        break;
    case apps_field:
        add_app(unpacking, length);
        break;
    case ip_groups_field:
        add_ranged_record<IpGroup>(unpacking, unpacking.data.message.sorted_ip_groups(),
                                   unpacking.ip_groups_seen, value, length, unpacking.ip_groups, "ip_group",
                                   "Cannot deserialize ip_group.");
        break;
    default:
        break;
    }
    return skip_field;
}

} // namespace

std::int32_t parse_initial_data(QUORVEL_INITIAL_DATA& data, std::uint16_t user_country_code) {
    const std::string& buffer = data.buffer;
    if (buffer.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()) ||
        !data.message.ParseFromArray(buffer.data(), static_cast<int>(buffer.size()))) {
        log_error("Cannot deserialize initial data (protobuf parser)");
        return invalid_remote_data;
    }

    Counts counts;
    ProtobufFieldWalker counter{.target = &counts, .on_length_delimited = count_field};
    if (const std::int32_t code = for_each_protobuf_field(counter, buffer.data(), buffer.size());
        code != success) {
        if (code != numeric_overflow) {
            log_error("Cannot parse initial data");
        }
        return code;
    }
    try {
        data.cities.reserve(data.cities.size() + counts.cities);
        data.bridges.reserve(data.bridges.size() + counts.bridges);
    } catch (const std::bad_alloc&) {
        return out_of_memory;
    } catch (const std::length_error&) {
        return out_of_memory;
    }

    Unpacking unpacking{.data = data, .user_country_code = user_country_code};
    ProtobufFieldWalker builder{.target = &unpacking, .on_length_delimited = build_field};
    if (const std::int32_t code = for_each_protobuf_field(builder, buffer.data(), buffer.size());
        code != success) {
        log_error("Cannot parse initial data");
        return code;
    }

    data.final_servers = std::move(unpacking.final_servers);
    data.datacenters = std::move(unpacking.datacenters);
    data.ip_groups = std::move(unpacking.ip_groups);
    data.apps = std::move(unpacking.apps);
    return success;
}

} // namespace libquorvel
