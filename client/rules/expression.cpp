/*
 * Routes tokens down the path of open last children and, at export, walks the tree in order. A
 * token handed back by a child becomes an empty answer, so its parent can try it next.
 */
#include "client/rules/expression.h"

namespace quorvel {

Expression::~Expression() = default;

void Expression::export_into(ProxyRule& rule) const {
    for (const auto& child : children) {
        child->export_into(rule);
    }
}

std::optional<FeedResult> Expression::forward_to_open_child(TokenKind kind, const QString& text) {
    if (children.empty() || children.back()->done) {
        return std::nullopt;
    }
    Expression& child = *children.back();
    if (kind == TokenKind::Whitespace && !child.wants_whitespace) {
        return token_accepted;
    }
    const FeedResult result = child.feed(kind, text);
    // A refusal counts as consumed, so it returns here and no ancestor tries the token.
    if (result.consumed) {
        return result;
    }
    return std::nullopt;
}

FeedResult Expression::append(std::unique_ptr<Expression> child) {
    children.push_back(std::move(child));
    return token_accepted;
}

} // namespace quorvel
