#pragma once

#include "client/apps/datacenter.h"
#include "client/rules/expression.h"

#include <QString>

#include <memory>
#include <vector>

namespace libquorvel {
class IpGroup;
}

namespace quorvel::kv_list {

// "remote_dc": datacenter ids and "all", separated by commas. An id the login does not know is
// logged and skipped; the rest of the list stands.
class RemoteDatacenters final : public Expression {
public:
    using Expression::Expression;
    FeedResult feed(TokenKind kind, const QString& text) override;
    void export_into(ProxyRule& rule) const override;

    // In the order written; an id written twice is here twice.
    std::vector<std::shared_ptr<Datacenter>> datacenters;
    // Any of the app's own game datacenters as well as those listed.
    bool all = false;

private:
    void add(const QString& text);
};

// "ip_group" / "ip_groups": IP-group ids and "all" in any case, separated by commas. An id the
// login does not know is logged and skipped.
class IpGroups final : public Expression {
public:
    using Expression::Expression;
    FeedResult feed(TokenKind kind, const QString& text) override;
    void export_into(ProxyRule& rule) const override;

    std::vector<std::shared_ptr<const libquorvel::IpGroup>> ip_groups;
    // Any group of the login's table.
    bool all = false;

private:
    void add(const QString& text);
};

} // namespace quorvel::kv_list
