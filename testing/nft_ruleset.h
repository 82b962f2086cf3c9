#pragma once

#include "platform/command_runner.h"

#include <chrono>
#include <string>

namespace testing_support {

// The network namespace's whole nftables ruleset as nft lists it, or why it could not be listed:
// compared before and after, it shows what a run left behind.
inline std::string nft_ruleset() {
    const auto listing =
        platform::run_program({"/usr/sbin/nft", "list", "ruleset"}, std::chrono::seconds(10));
    return listing.ok() ? listing.output : "cannot list: " + listing.failure;
}

} // namespace testing_support
