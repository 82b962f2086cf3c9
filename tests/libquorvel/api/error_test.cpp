#include "libquorvel/api/error.h"

#include <gtest/gtest.h>

#include <string>

namespace libquorvel {
namespace {

constexpr const char* undefined = "String description of the error is not defined";

TEST(ErrorTable, KnownAndUnknownCodes) {
    const struct {
        std::int32_t code;
        const char* text;
    } cases[] = {
        {0, "Operation is completed successfully"},
        {5, "Data or message recevied from remote side is invalid."},
        {62, "The resource is marked non-blocking and the requested operation would block."},
        {91, "C++ operator `new` returned nullptr"},
        {116, "Initial routes not found."},
        {31, undefined},
        {52, undefined},
        {61, undefined},
        {64, undefined},
        {66, undefined},
        {71, undefined},
        {90, undefined},
        {117, undefined},
        {1000, undefined},
        {-1, undefined},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(quorvel_error_to_string(c.code), c.text) << "code " << c.code;
    }
}

TEST(ErrorTable, BothLookupsAgree) {
    for (std::int32_t code = -5; code <= 120; ++code) {
        EXPECT_EQ(quorvel_get_error_string(code), quorvel_error_to_string(code)) << "code " << code;
    }
}

TEST(ErrorTable, EveryAssignedPositionHasText) {
    int defined = 0;
    for (std::int32_t code = 0; code <= 116; ++code) {
        defined += std::string(quorvel_error_to_string(code)) != undefined;
    }
    EXPECT_EQ(defined, 117 - 7);
}

TEST(Error, SuccessForms) {
    EXPECT_TRUE(Error().succeeded());
    EXPECT_TRUE(Error("").succeeded());
    EXPECT_TRUE(Error("x").failed());
    EXPECT_FALSE(Error("x").is_owned());
}

TEST(Error, MakeErrorOwnsAndMovesItsText) {
    Error source = make_error("{}: {}", std::string("Cannot ping"), quorvel_error_to_string(timeout));
    ASSERT_TRUE(source.failed());
    EXPECT_TRUE(source.is_owned());
    EXPECT_EQ(source.text(), "Cannot ping: Timeout");

    Error moved(std::move(source));
    EXPECT_EQ(moved.text(), "Cannot ping: Timeout");
    EXPECT_TRUE(moved.is_owned());
    EXPECT_TRUE(source.succeeded()); // NOLINT(bugprone-use-after-move): the moved-from state is specified
    EXPECT_FALSE(source.is_owned());

    Error assigned;
    assigned = std::move(moved);
    Error& same = assigned; // through a reference, as a self-move happens in real code
    assigned = std::move(same); // self-move keeps the text
    EXPECT_EQ(assigned.text(), "Cannot ping: Timeout");
    // Both values go out of scope here; the sanitizer build proves the text is freed exactly once.
}

TEST(Error, LongMessagesAreBuiltWhole) {
    const std::string context(300, 'c');
    const Error e = make_error("{}: {}", context, std::string(100, 'r'));
    EXPECT_EQ(e.text().size(), 402u);
    EXPECT_EQ(e.text().substr(298, 6), "cc: rr");
}

struct Explosive {};

} // namespace
} // namespace libquorvel

template <>
struct fmt::formatter<libquorvel::Explosive> : fmt::formatter<std::string_view> {
    auto format(const libquorvel::Explosive&, fmt::format_context&) const -> fmt::format_context::iterator {
        throw std::runtime_error("boom");
    }
};

namespace libquorvel {
namespace {

TEST(Error, FailedFormattingLeavesTheUnassignedText) {
    Error target = make_error("{}", std::string("old"));
    EXPECT_THROW(make_error(target, "{}", Explosive{}), std::runtime_error);
    EXPECT_STREQ(target.c_str(), "No value assigned to the error variable.");
    EXPECT_FALSE(target.is_owned());
}

TEST(Error, CodeErrorJoinsContextAndText) {
    EXPECT_EQ(make_code_error("Cannot find FS automatically", 31).text(),
              "Cannot find FS automatically: String description of the error is not defined");
}

} // namespace
} // namespace libquorvel
