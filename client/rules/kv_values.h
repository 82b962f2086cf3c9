#pragma once

#include "client/rules/expression.h"
#include "client/rules/kv_list.h"

#include <QString>

#include <memory>

namespace quorvel::kv_list {

// The value node of a key, created when the item's ":" arrives; `key_word` is the key as written.
[[nodiscard]] std::unique_ptr<Expression> make_value(Key key, const QString& key_word, ParseContext& context);

// The value of a key no rule knows: swallowed up to its ";", braces included, and reported as a
// problem of the record.
class Unknown final : public Expression {
public:
    Unknown(ParseContext& context, QString key_word);
    FeedResult feed(TokenKind kind, const QString& text) override;
    void export_into(ProxyRule& rule) const override;

    QString key_word;
};

} // namespace quorvel::kv_list
