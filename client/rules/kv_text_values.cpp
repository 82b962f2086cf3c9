#include "client/rules/kv_text_values.h"

#include "client/rules/parse_context.h"
#include "client/rules/proxy_rule.h"

namespace quorvel::kv_list {

StringList::StringList(ParseContext& context) : Expression(context), items(1) {
}

FeedResult StringList::feed(TokenKind kind, const QString& text) {
    switch (kind) {
    case TokenKind::Semicolon:
        done = true;
        break;
    case TokenKind::Comma:
        items.emplace_back();
        break;
    case TokenKind::EscapedSpace:
        items.back() += u' ';
        break;
    case TokenKind::Variable: {
        // The text built so far before the variable is dropped.
        const QList<QString>& values = context->variable(text);
        items.pop_back();
        items.insert(items.end(), values.begin(), values.end());
        if (items.empty()) {
            items.emplace_back();
        }
        break;
    }
    default:
        // Braces and every other character are text here: a missing ";" takes the "}" in.
        items.back() += text;
        break;
    }
    return token_accepted;
}

void Files::export_into(ProxyRule& rule) const {
    rule.files.clear();
    rule.files.reserve(items.size());
    for (const QString& item : items) {
        rule.files.emplace_back(item.toLower().toStdU16String());
    }
}

void DomainNames::export_into(ProxyRule& rule) const {
    if (!rule.domain_names) {
        rule.domain_names = std::make_unique<std::vector<std::string>>();
    }
    for (const QString& item : items) {
        rule.domain_names->push_back(item.toStdString());
    }
}

void DSName::export_into(ProxyRule& rule) const {
    if (!rule.ds_name) {
        rule.ds_name = std::make_unique<std::string>();
    }
    *rule.ds_name = items.front().toStdString();
}

void DSAlias::export_into(ProxyRule& rule) const {
    if (!rule.ds_alias) {
        rule.ds_alias = std::make_unique<std::string>();
    }
    *rule.ds_alias = items.front().toStdString();
}

} // namespace quorvel::kv_list
