#include "libquorvel/networkmap/network_map.h"
#include "libquorvel/schema/geography.h"
#include "libquorvel/schema/quorvel_webservice_protocol_l2.pb.h"
#include "testing/log_capture.h"
#include "tests/libquorvel/networkmap/network_map_fixture.h"
#include "tests/libquorvel/schema/record_builders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace libquorvel {
namespace {

namespace pb = Quorvel_WebService_Protocol_L2;
using boost::asio::ip::make_address_v4;

std::shared_ptr<const Datacenter> datacenter(std::int32_t id, std::int32_t city_id, const char* subnet,
                                             std::uint32_t length) {
    pb::DataCenter message;
    message.set_id(id);
    message.set_city_id(city_id);
    message.add_ranges__subnet(make_address_v4(subnet).to_uint());
    message.add_ranges__mask(length);
    return test::make_datacenter(message);
}

City city(std::int32_t id, const char* name, const char (&code)[3]) {
    City c;
    c.id = id;
    c.name = name;
    c.country_code[0] = code[0];
    c.country_code[1] = code[1];
    return c;
}

std::string name_of(const std::shared_ptr<const GeoDictionary::City>& found) {
    return found ? found->name + "/" + std::string(found->country_code, 2) : "none";
}

struct GeographyTest : ::testing::Test {
    GeographyTest() {
        map.datacenters.emplace(DatacenterID(1), datacenter(1, 10, "198.51.100.0", 24));
        map.datacenters.emplace(DatacenterID(2), datacenter(2, 20, "203.0.113.0", 24));
        map.datacenters.emplace(DatacenterID(3), datacenter(3, 99, "192.0.2.0", 24));
    }

    std::string locate(const char* address) {
        return name_of(dictionary.find_location(map, make_address_v4(address)));
    }
    // How many lookups went past the cache since the last call.
    std::size_t walks() {
        const std::size_t count = capture.texts('D').size();
        capture.clear();
        return count;
    }

    std::shared_ptr<NetworkMap> owner = test::make_empty_network_map();
    testing_support::LogCapture capture;
    NetworkMap& map = *owner;
    GeoDictionary dictionary{{city(10, "Frankfurt", "DE"), city(20, "Lima", "PE")}};
};

TEST_F(GeographyTest, PlacesAnAddressInTheCityOfItsDatacenter) {
    EXPECT_EQ(locate("198.51.100.7"), "Frankfurt/DE");
    EXPECT_EQ(locate("203.0.113.200"), "Lima/PE");
    // A datacenter whose city is unknown, and an address no datacenter owns.
    EXPECT_EQ(locate("192.0.2.1"), "none");
    EXPECT_EQ(locate("8.8.8.8"), "none");
    EXPECT_EQ(walks(), 4u);
    const auto lines = [&] {
        (void)locate("8.8.4.4");
        return capture.texts('D');
    }();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("Time to find IP location w/o cache: ", 0), 0u) << lines[0];
}

TEST_F(GeographyTest, RepeatedAddressesComeFromTheCacheEmptyAnswersToo) {
    EXPECT_EQ(locate("198.51.100.7"), "Frankfurt/DE");
    EXPECT_EQ(locate("8.8.8.8"), "none");
    EXPECT_EQ(walks(), 2u);
    // Even when the map changes, cached answers stand.
    map.datacenters.clear();
    EXPECT_EQ(locate("198.51.100.7"), "Frankfurt/DE");
    EXPECT_EQ(locate("8.8.8.8"), "none");
    EXPECT_EQ(walks(), 0u);
}

TEST_F(GeographyTest, TheLeastUsedSlotIsEvicted) {
    const char* addresses[] = {"10.0.0.1", "10.0.0.2", "10.0.0.3", "10.0.0.4", "10.0.0.5",
                               "10.0.0.6", "10.0.0.7", "10.0.0.8", "10.0.0.9"};
    // The second address is asked twice, so newcomers pass its slot over.
    (void)locate(addresses[0]);
    (void)locate(addresses[1]);
    (void)locate(addresses[1]);
    for (int i = 2; i < 9; ++i) {
        (void)locate(addresses[i]);
    }
    EXPECT_EQ(walks(), 9u);
    // The ninth took the first one's slot (the lowest index among the counts of 1)...
    (void)locate(addresses[0]);
    EXPECT_EQ(walks(), 1u);
    // ...while the twice-asked address kept its own.
    (void)locate(addresses[1]);
    EXPECT_EQ(walks(), 0u);
}

TEST_F(GeographyTest, AnEmptySlotAnswersForAddressZero) {
    map.datacenters.emplace(DatacenterID(4), datacenter(4, 10, "0.0.0.0", 0));
    // Every slot starts as 0.0.0.0 with no city, so before any miss that address is "known".
    EXPECT_EQ(locate("0.0.0.0"), "none");
    EXPECT_EQ(walks(), 0u);
    EXPECT_EQ(locate("0.0.0.1"), "Frankfurt/DE");
}

TEST(GeoDictionary, LeavesOutBadCitiesAndKeepsTheLastOfAnId) {
    testing_support::LogCapture capture;
    City no_code = city(5, "Nowhere", "DE");
    no_code.country_code[0] = no_code.country_code[1] = '\0';
    const GeoDictionary dictionary(
        {city(-3, "Negative", "DE"), no_code, city(10, "Frankfurt", "DE"), city(10, "Berlin", "DE")});
    EXPECT_EQ(capture.texts('E'),
              (std::vector<std::string>{
                  "Cannot parse county code -3: bad numeric conversion: negative overflow",
                  "No country code in city #5",
              }));

    const auto owner = test::make_empty_network_map();
    NetworkMap& map = *owner;
    map.datacenters.emplace(DatacenterID(1), datacenter(1, 10, "198.51.100.0", 24));
    map.datacenters.emplace(DatacenterID(2), datacenter(2, 5, "203.0.113.0", 24));
    EXPECT_EQ(name_of(dictionary.find_location(map, make_address_v4("198.51.100.1"))), "Berlin/DE");
    EXPECT_EQ(name_of(dictionary.find_location(map, make_address_v4("203.0.113.1"))), "none");
}

} // namespace
} // namespace libquorvel
