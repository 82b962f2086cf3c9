#include "client/rules/kv_values.h"

#include "client/rules/proxy_rule.h"

namespace quorvel::kv_list {

namespace {

// The value of a known key, read up to its ";" and not yet written into the record.
class Unrecorded final : public Expression {
public:
    using Expression::Expression;

    FeedResult feed(TokenKind kind, const QString&) override {
        done = kind == TokenKind::Semicolon;
        return token_accepted;
    }
};

} // namespace

std::unique_ptr<Expression> make_value(Key key, const QString& key_word, ParseContext& context) {
    if (key == Key::unknown) {
        return std::make_unique<Unknown>(context, key_word);
    }
    return std::make_unique<Unrecorded>(context);
}

Unknown::Unknown(ParseContext& context, QString key_word)
    : Expression(context)
    , key_word(std::move(key_word)) {
}

FeedResult Unknown::feed(TokenKind kind, const QString&) {
    done = kind == TokenKind::Semicolon;
    return token_accepted;
}

void Unknown::export_into(ProxyRule& rule) const {
    rule.add_problem("Unknown key: " + key_word.toStdString());
}

} // namespace quorvel::kv_list
