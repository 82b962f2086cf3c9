#pragma once

#include "client/rules/expression.h"
#include "client/rules/proxy_rule.h"

#include <memory>

namespace quorvel {

// The top of the syntax tree: comments, attribute groups and statements. Every token of the text
// enters here.
class Root final : public Expression {
public:
    using Expression::Expression;
    FeedResult feed(TokenKind kind, const QString& text) override;

    // One record per statement, in text order. Attribute groups that no statement followed give
    // none. Failures of the nodes' export pass through.
    [[nodiscard]] std::shared_ptr<ProxyRules> export_rules() const;

    bool in_comment = false;

private:
    FeedResult start_statement(const QString& keyword);
};

} // namespace quorvel
