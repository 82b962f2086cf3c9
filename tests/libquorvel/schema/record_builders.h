#pragma once

#include "libquorvel/schema/app.h"
#include "libquorvel/schema/bridge_server.h"
#include "libquorvel/schema/datacenter.h"
#include "libquorvel/schema/final_server.h"
#include "libquorvel/schema/quorvel_webservice_protocol_l2.pb.h"

#include <boost/asio/ip/address_v4.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace libquorvel::test {

// A dotted-quad text as the host-order number the records use.
inline std::uint32_t ipv4(const char* text) {
    return boost::asio::ip::make_address_v4(text).to_uint();
}

// Records built the way the initial data builds them: from serialized messages.

inline std::shared_ptr<Datacenter>
make_datacenter(const Quorvel_WebService_Protocol_L2::DataCenter& message) {
    const std::string bytes = message.SerializeAsString();
    std::vector<QUORVEL_IP_RANGE> scratch;
    return std::make_shared<Datacenter>(message, bytes.data(), bytes.size(), scratch);
}

inline std::shared_ptr<Datacenter> make_datacenter(std::int32_t id, std::int32_t city_id = 1) {
    Quorvel_WebService_Protocol_L2::DataCenter message;
    message.set_id(id);
    message.set_city_id(city_id);
    return make_datacenter(message);
}

inline std::shared_ptr<FinalServer>
make_final_server(const Quorvel_WebService_Protocol_L2::FinalServer& message) {
    const std::string bytes = message.SerializeAsString();
    return std::make_shared<FinalServer>(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
}

inline std::shared_ptr<FinalServer> make_final_server(std::int32_t id,
                                                      const std::string& country_code = "DE") {
    Quorvel_WebService_Protocol_L2::FinalServer message;
    message.set_id(id);
    message.set_country_code(country_code);
    return make_final_server(message);
}

inline std::shared_ptr<BridgeServer>
make_bridge_server(const Quorvel_WebService_Protocol_L2::BridgeServer& message,
                   std::uint16_t user_country_code = 0) {
    const std::string bytes = message.SerializeAsString();
    return std::make_shared<BridgeServer>(bytes.data(), static_cast<std::uint32_t>(bytes.size()),
                                          user_country_code);
}

inline std::shared_ptr<App> make_app(std::int32_t id) {
    Quorvel_WebService_Protocol_L2::App message;
    message.set_id(id);
    return std::make_shared<App>(&message, FinalServerMap{}, DatacenterMap{});
}

} // namespace libquorvel::test
