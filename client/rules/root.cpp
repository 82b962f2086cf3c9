#include "client/rules/root.h"

#include "client/rules/attributes.h"
#include "client/rules/statements.h"

#include <algorithm>
#include <iterator>

namespace quorvel {

namespace {

bool is_attribute(const std::unique_ptr<Expression>& node) {
    return dynamic_cast<const Attribute*>(node.get()) != nullptr;
}

std::unique_ptr<Expression> make_statement(const QString& keyword, ParseContext& context) {
    if (keyword == u"proxify") {
        return std::make_unique<Proxify>(context);
    }
    if (keyword == u"pass") {
        return std::make_unique<Pass>(context);
    }
    if (keyword == u"drop") {
        return std::make_unique<Drop>(context);
    }
    if (keyword == u"define") {
        return std::make_unique<Define>(context);
    }
    if (keyword == u"default") {
        return std::make_unique<Default>(context);
    }
    if (keyword == u"redirect") {
        return std::make_unique<Redirect>(context);
    }
    if (keyword == u"logconnection") {
        return std::make_unique<LogConnection>(context);
    }
    if (keyword == u"logerror") {
        return std::make_unique<LogError>(context);
    }
    if (keyword == u"forceregion") {
        return std::make_unique<ForceRegion>(context);
    }
    return std::make_unique<UnknownExpr>(context, keyword);
}

} // namespace

FeedResult Root::feed(TokenKind kind, const QString& text) {
    // A comment runs to the end of its line wherever it starts, and no statement sees a line feed.
    if (in_comment) {
        in_comment = kind != TokenKind::Newline;
        return token_accepted;
    }
    if (kind == TokenKind::CommentStart) {
        in_comment = true;
        return token_accepted;
    }
    if (kind == TokenKind::Newline) {
        return token_accepted;
    }
    if (const auto forwarded = forward_to_open_child(kind, text)) {
        return *forwarded;
    }
    switch (kind) {
    case TokenKind::LeftBracket:
        return append(std::make_unique<Attribute>(*context));
    case TokenKind::Whitespace:
        return token_accepted;
    case TokenKind::Word:
        return start_statement(text);
    default:
        return token_refused;
    }
}

FeedResult Root::start_statement(const QString& keyword) {
    auto statement = make_statement(keyword, *context);
    // The attribute groups written directly before the statement are its own, in text order.
    const auto groups = std::find_if_not(children.rbegin(), children.rend(), is_attribute).base();
    statement->children.insert(statement->children.end(), std::make_move_iterator(groups),
                               std::make_move_iterator(children.end()));
    children.erase(groups, children.end());
    return append(std::move(statement));
}

std::shared_ptr<ProxyRules> Root::export_rules() const {
    auto rules = std::make_shared<ProxyRules>();
    rules->reserve(children.size());
    for (const auto& child : children) {
        // Only attribute groups at the end of the text are left at the top level.
        if (is_attribute(child)) {
            continue;
        }
        auto rule = std::make_shared<ProxyRule>();
        child->export_into(*rule);
        rules->push_back(std::move(rule));
    }
    return rules;
}

} // namespace quorvel
