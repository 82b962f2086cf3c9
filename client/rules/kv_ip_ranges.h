#pragma once

#include "client/proxy/ip_prefix_set.h"
#include "client/rules/expression.h"

#include <QString>

namespace quorvel::kv_list {

// "remote_ip": IPv4 and IPv6 addresses and prefixes ("203.0.113.0/24", "2001:db8::/32"),
// separated by commas. A range is always a prefix: "-" between two addresses is refused.
class RemoteIpRanges final : public Expression {
public:
    explicit RemoteIpRanges(ParseContext& context);
    FeedResult feed(TokenKind kind, const QString& text) override;
    void export_into(ProxyRule& rule) const override;

    IpPrefixSet prefixes;
    // The address being read, up to its comma or ";".
    QString pending;

private:
    void flush();
    // Throws std::invalid_argument "Bad IP-range: <text>" for what is no address or prefix.
    void add(const QString& text);
};

} // namespace quorvel::kv_list
