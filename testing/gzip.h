#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace testing_support {

// One gzip member (RFC 1952) holding `plain`, as the service compresses its downloads.
[[nodiscard]] std::string gzip(std::string_view plain);

// One gzip member of `size` zero bytes, compressed a piece at a time so that the plain bytes are
// never held: a bomb of about a thousand times its own size.
[[nodiscard]] std::string gzip_zeros(std::uint64_t size);

} // namespace testing_support
