/*
 * Checks how quorvel_parse_update_response turns a wire-encoded body into one handler call or an
 * error code. Each test passes a body and a handler; record reaches a local Received through the
 * user data pointer, and the test then compares the call count and the strings. Bodies that parse
 * give success and exactly one call, while malformed ones give a code and no call.
 */
#include "libquorvel/api/update_response.h"
#include "tests/libquorvel/schema/wire_bytes.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace libquorvel {
namespace {

using test::wire;

struct Received {
    int calls = 0;
    std::string version;
    std::string url;
};

// Copies both C strings, so they can be compared after the parser returns. Building a std::string
// from a null pointer is undefined, so an absent field has to arrive as an empty string.
void record(const char* version, const char* url, QUORVEL_USER_DATA user_data) {
    auto& received = *static_cast<Received*>(user_data.pointer);
    ++received.calls;
    received.version = version;
    received.url = url;
}

void throw_from_handler(const char*, const char*, QUORVEL_USER_DATA) {
    throw std::runtime_error("handler broke");
}

TEST(ParseUpdateResponse, ReportsVersionAndUrl) {
    const struct {
        const char* name;
        std::string body;
        const char* version;
        const char* url;
    } cases[] = {
        {"empty body", "", "", ""},
        {"both", wire({0x0A, 0x03, '2', '.', '1', 0x12, 0x02, 'u', 'r'}), "2.1", "ur"},
        {"url before version", wire({0x12, 0x02, 'u', 'r', 0x0A, 0x03, '2', '.', '1'}), "2.1", "ur"},
        {"url without version", wire({0x12, 0x01, 'u'}), "", "u"},
        {"version without url", wire({0x0A, 0x01, '3'}), "3", ""},
        {"unknown fields of every kind",
         wire({0x38, 0x05, 0x0A, 0x01, '3', 0x1A, 0x01, 'x', 0x41, 1, 2, 3, 4, 5, 6, 7, 8, 0x4D, 1, 2, 3, 4}),
         "3", ""},
        {"repeated version", wire({0x0A, 0x01, '1', 0x0A, 0x01, '2'}), "2", ""},
    };
    for (const auto& c : cases) {
        Received received;
        EXPECT_EQ(quorvel_parse_update_response(c.body.data(), c.body.size(), record, {.pointer = &received}),
                  success)
            << c.name;
        EXPECT_EQ(received.calls, 1) << c.name;
        EXPECT_EQ(received.version, c.version) << c.name;
        EXPECT_EQ(received.url, c.url) << c.name;
    }
}

// The first body holds a complete version "3" before a url that claims five bytes and has one, yet
// the handler must not run: nothing is reported until the whole body has parsed.
TEST(ParseUpdateResponse, MalformedBodiesAreNotReported) {
    const struct {
        std::string body;
        std::int32_t code;
    } cases[] = {
        {wire({0x0A, 0x01, '3', 0x12, 0x05, 'u'}), bad_array_length},
        {wire({0x0A}), unexpected_end},
        {wire({0x0E}), bad_wire_type},
        {wire({0x0B}), not_supported},
    };
    for (const auto& c : cases) {
        Received received;
        EXPECT_EQ(quorvel_parse_update_response(c.body.data(), c.body.size(), record, {.pointer = &received}),
                  c.code);
        EXPECT_EQ(received.calls, 0);
    }
}

TEST(ParseUpdateResponse, CallerMistakesAreCodes) {
    const std::string body = wire({0x0A, 0x01, '3'});
    EXPECT_EQ(quorvel_parse_update_response(body.data(), body.size(), nullptr, {}), callback_not_defined);
    EXPECT_EQ(quorvel_parse_update_response(nullptr, 4, record, {}), null_pointer);
    // An exception thrown by the handler has to come back as a code instead of leaving the call.
    EXPECT_EQ(quorvel_parse_update_response(body.data(), body.size(), throw_from_handler, {}),
              low_level_exception);
}

} // namespace
} // namespace libquorvel
