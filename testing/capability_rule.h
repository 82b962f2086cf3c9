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

// The only skips there are, each saying first which one it is; the test step fails on any other
// skip (tests/check_skips.sh reads these lines, and testing/capability_rule.sh gives them to the
// shell tests).
//
// The machine lacks a capability: granted on a developer's machine only; where capabilities are
// required the same test fails instead.
inline constexpr const char* missing_capability_skip = "skipped, a capability is missing: ";
// The case cannot run in this build (a sanitizer's runtime forbids what it does, a check compiled
// into debug builds only), and the full run's other build runs it: granted in every run, and in
// the full run only if the other build passed the case.
inline constexpr const char* other_build_skip = "skipped in this build, run in the other: ";

} // namespace testing_support
