#include "libquorvel/schema/final_server.h"

#include "libquorvel/schema/message_bytes.h"
#include "libquorvel/schema/quorvel_webservice_protocol_l2.pb.h"

#include <stdexcept>

namespace libquorvel {

FinalServer::FinalServer(const void* data, std::uint32_t length) {
    Quorvel_WebService_Protocol_L2::FinalServer message;
    if (!parse_message_bytes(message, data, length)) {
        throw std::runtime_error("Cannot deserialize final server");
    }
    id = FinalServerID(message.id());
    alias = message.alias();
    name = message.name();
    country_code = message.country_code();
    group_alias = message.group_alias();
    can_proxify_ipv6 = message.can_proxify_ipv6();
    git_branch = message.git_branch();
    continent = continent_by_country_code(country_code);
    if (continent == 0) {
        throw std::runtime_error("Bad continent");
    }
}

} // namespace libquorvel
