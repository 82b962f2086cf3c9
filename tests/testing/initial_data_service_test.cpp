#include "testing/initial_data_service.h"

#include <boost/asio/ip/address_v4.hpp>
#include <boost/endian/conversion.hpp>
#include <gtest/gtest.h>

namespace {

// The program reads a community server's address in network byte order, as the service sends it;
// an address in host order made the program ping 20.2.0.192, a host outside the stand-in world.
TEST(LoopbackInitialData, CommunityServerAddressIsInNetworkByteOrder) {
    const auto data = testing_support::loopback_initial_data();
    ASSERT_EQ(data.sorted_community_servers_size(), 1);
    const auto address =
        boost::asio::ip::address_v4(boost::endian::big_to_native(data.sorted_community_servers(0).ipv4()));
    EXPECT_EQ(address.to_string(), "192.0.2.20");
}

} // namespace
