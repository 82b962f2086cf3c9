#include "client/proxy/domain_template_tree.h"

#include "client/app/log.h"

namespace quorvel {

bool check_domain_template(std::string_view name) {
    if (name.find('*') == std::string_view::npos) {
        return true;
    }
    // The whole name as "\*\.[^\*]+", matched by hand.
    if (name.size() > 2 && name.starts_with("*.") && name.find('*', 1) == std::string_view::npos) {
        return true;
    }
    log_error("Asterisk (*) in domain name template may be used only for subdomains");
    return false;
}

} // namespace quorvel
