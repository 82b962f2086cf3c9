#pragma once

#include "libquorvel/networkmap/server_info.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace libquorvel {

// Whether a server whose git branch text is `git_branch` may be used. Without a mode only
// servers without a branch pass (and listing branches without a mode throws std::logic_error
// "Git branch usage mode is undefined."); `add` also passes servers without a branch; otherwise
// one of the comma-separated branch names must be listed (exact, after trimming whitespace).
[[nodiscard]] bool passes_branch_filter(std::string_view git_branch,
                                        const std::optional<GitBranchUsageMode>& mode,
                                        const std::set<std::string>& branches);

// Picks one member per group alias: of the n IDs sharing an alias, in the given order, the one
// at position t mod n. Servers without an alias are in no group.
template <typename Id>
std::unordered_map<std::string_view, Id>
choose_group_members(const std::vector<std::pair<std::string_view, Id>>& servers, std::uint64_t t) {
    std::unordered_map<std::string_view, std::vector<Id>> groups;
    for (const auto& [alias, id] : servers) {
        if (!alias.empty()) {
            groups[alias].push_back(id);
        }
    }
    std::unordered_map<std::string_view, Id> chosen;
    for (const auto& [alias, ids] : groups) {
        chosen.emplace(alias, ids[t % ids.size()]);
    }
    return chosen;
}

} // namespace libquorvel
