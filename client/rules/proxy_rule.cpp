#include "client/rules/proxy_rule.h"

#include <algorithm>

namespace quorvel {

PortRanges::PortRanges(std::vector<PortRangeSpec> ranges) {
    for (auto& range : ranges) {
        push_back(std::move(range));
    }
}

void PortRanges::push_back(PortRangeSpec range) {
    low_ = std::min(low_, range.from);
    high_ = std::max(high_, range.to);
    ranges_.push_back(std::move(range));
}

bool PortRanges::admits_within_span(std::uint16_t port) const noexcept {
    return std::any_of(ranges_.begin(), ranges_.end(), [port](const PortRangeSpec& range) {
        return range.from <= port && port <= range.to &&
               std::find(range.except.begin(), range.except.end(), port) == range.except.end();
    });
}

void ProxyRule::add_problem(std::string text) {
    if (!problems) {
        problems = std::make_unique<std::vector<std::string>>();
    }
    problems->push_back(std::move(text));
}

const char* proxy_rule_type_name(std::uint8_t type) noexcept {
    switch (static_cast<ProxyRule::Type>(type)) {
    case ProxyRule::Type::default_rule:
        return "default";
    case ProxyRule::Type::define:
        return "define";
    case ProxyRule::Type::proxify:
        return "proxify";
    case ProxyRule::Type::drop:
        return "drop";
    case ProxyRule::Type::pass:
        return "pass";
    case ProxyRule::Type::redirect:
        return "redirect";
    case ProxyRule::Type::log_connection:
        return "log_conn";
    case ProxyRule::Type::log_error:
        return "log_err";
    case ProxyRule::Type::force_region:
    case ProxyRule::Type::unknown:
        break;
    }
    return "unknown";
}

} // namespace quorvel
