#pragma once

#include <string>
#include <string_view>

namespace testing_support {

// One gzip member (RFC 1952) holding `plain`, as the service compresses its downloads.
[[nodiscard]] std::string gzip(std::string_view plain);

} // namespace testing_support
