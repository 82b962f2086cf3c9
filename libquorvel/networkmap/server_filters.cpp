#include "libquorvel/networkmap/server_filters.h"

#include <stdexcept>

namespace libquorvel {
namespace {

// The classic locale's spaces.
constexpr std::string_view whitespace = " \t\n\v\f\r";

std::string_view trimmed(std::string_view text) noexcept {
    const auto first = text.find_first_not_of(whitespace);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(whitespace) - first + 1);
}

} // namespace

bool passes_branch_filter(std::string_view git_branch, const std::optional<GitBranchUsageMode>& mode,
                          const std::set<std::string>& branches) {
    if (!mode) {
        if (!branches.empty()) {
            throw std::logic_error("Git branch usage mode is undefined.");
        }
        return trimmed(git_branch).empty();
    }
    if (*mode == GitBranchUsageMode::add && trimmed(git_branch).empty()) {
        return true;
    }
    for (std::string_view rest = git_branch;;) {
        const auto comma = rest.find(',');
        if (branches.contains(std::string(trimmed(rest.substr(0, comma))))) {
            return true;
        }
        if (comma == std::string_view::npos) {
            return false;
        }
        rest.remove_prefix(comma + 1);
    }
}

} // namespace libquorvel
