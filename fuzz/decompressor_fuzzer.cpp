// Feeds arbitrary bytes to the decompressor as a download body, under a small size limit: the two
// ways of inflating (into a malloc'ed buffer and into the returned string) must agree, never hand
// back more than the limit, and never crash, whatever the body states about itself.
#include "libquorvel/webservice/decompressor.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <variant>

namespace {

using namespace libquorvel;

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// Small, so that bombs reach it within a fraction of a millisecond.
constexpr std::uint64_t limit = 64 * 1024;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const InflateLimits limits{limit, {}};
    void* plain = nullptr;
    std::uint64_t length = 0;
    const std::int32_t code = Decompressor::inflate_all(data, size, &plain, &length, limits);
    const auto inflated = Decompressor::decompress_or_error(BufferView(data, size), limits);

    if (code == success) {
        check(length <= limit);
        const auto* text = std::get_if<std::string>(&inflated);
        check(text != nullptr && text->size() == length);
        check(length == 0 || std::memcmp(text->data(), plain, static_cast<std::size_t>(length)) == 0);
        check(text->capacity() <= 2 * limit + 64);
        std::free(plain);
        return 0;
    }
    const auto* error = std::get_if<Error>(&inflated);
    check(error != nullptr && error->failed());
    if (code == message_too_long) {
        check(error->text() == "Inflated data exceeds the limit of 65536 bytes");
    } else {
        check(error->text() == std::string_view(quorvel_error_to_string(code)));
    }
    return 0;
}
