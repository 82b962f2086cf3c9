#pragma once

#include <cstdlib>
#include <string>
#include <string_view>

namespace testing_support {

// Whether a test that finds something of the machine missing (a network namespace of its own,
// root, a tool such as nft or tc, the IPv6 loopback, a display) fails instead of skipping. A
// continuous-integration run sets QUORVEL_REQUIRE_CAPABILITIES, as it has every one of them: there
// a skipped case would pass for a green run without having been run.
inline bool capabilities_required() {
    const char* value = std::getenv("QUORVEL_REQUIRE_CAPABILITIES");
    return value != nullptr && *value != '\0' && std::string_view(value) != "0";
}

// What a test that cannot run says first where capabilities are required.
inline constexpr const char* missing_capability_prefix =
    "a capability this run requires is missing (QUORVEL_REQUIRE_CAPABILITIES): ";

} // namespace testing_support
