#include "client/rules/parse_proxy_rules.h"

#include "client/rules/parse_context.h"
#include "client/rules/root.h"
#include "client/rules/tokenizer.h"

namespace quorvel {

std::shared_ptr<ProxyRules> parse_proxy_rules(const QString& text,
                                              std::shared_ptr<const Datacenters> datacenters,
                                              std::shared_ptr<const IpGroups> ip_groups) {
    ParseContext context;
    context.datacenters = std::move(datacenters);
    context.ip_groups = std::move(ip_groups);
    Root root(context);
    feed_tokens(text, root);
    return root.export_rules();
}

} // namespace quorvel
