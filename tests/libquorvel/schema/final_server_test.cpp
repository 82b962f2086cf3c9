#include "libquorvel/schema/final_server.h"
#include "tests/libquorvel/schema/record_builders.h"
#include "tests/libquorvel/schema/wire_bytes.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace libquorvel {
namespace {

namespace pb = Quorvel_WebService_Protocol_L2;

TEST(FinalServer, CopiesItsFieldsAndPlacesItsCountry) {
    pb::FinalServer message;
    message.set_id(41);
    message.set_alias("fs-41");
    message.set_name("Frankfurt 41");
    message.set_country_code("DE");
    message.set_group_alias("fra");
    message.set_can_proxify_ipv6(true);
    message.set_git_branch("stable");
    message.add_pings_to_ds()->set_ping(12);
    const auto fs = test::make_final_server(message);
    EXPECT_EQ(fs->id, FinalServerID(41));
    EXPECT_EQ(fs->alias, "fs-41");
    EXPECT_EQ(fs->name, "Frankfurt 41");
    EXPECT_EQ(fs->country_code, "DE");
    EXPECT_EQ(fs->group_alias, "fra");
    EXPECT_EQ(fs->continent, continent::europe);
    EXPECT_TRUE(fs->can_proxify_ipv6);
    EXPECT_EQ(fs->git_branch, "stable");
}

TEST(FinalServer, RefusesBadData) {
    const struct {
        std::string bytes;
        const char* failure;
    } cases[] = {
        {test::wire({0x08}), "Cannot deserialize final server"},
        {test::wire({0x22, 0x02, 'Z', 'Z'}), "Bad continent"},
        {test::wire({0x22, 0x02, 'd', 'e'}), "Bad continent"},
        {test::wire({0x22, 0x03, 'D', 'E', 'U'}), "Bad continent"},
        {"", "Bad continent"},
    };
    for (const auto& c : cases) {
        try {
            FinalServer(c.bytes.data(), static_cast<std::uint32_t>(c.bytes.size()));
            ADD_FAILURE() << c.failure;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), c.failure);
        }
    }
    EXPECT_THROW(FinalServer(nullptr, 4), std::runtime_error);
}

} // namespace
} // namespace libquorvel
