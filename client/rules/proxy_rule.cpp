#include "client/rules/proxy_rule.h"

namespace quorvel {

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
