#pragma once

#include "client/rules/expression.h"

namespace quorvel {

// An attribute group: "[", one attribute word, "]". The groups written directly before a statement
// move into it and mark its record.
class Attribute final : public Expression {
public:
    using Expression::Expression;
    FeedResult feed(TokenKind kind, const QString& text) override;
};

namespace attribute {

// The attribute words. Each closes on "]" and hands it back to its group, so a group holds one.
class Word : public Expression {
public:
    using Expression::Expression;
    FeedResult feed(TokenKind kind, const QString& text) override;
};

class Off final : public Word {
public:
    using Word::Word;
    void export_into(ProxyRule& rule) const override;
};

class CDN final : public Word {
public:
    using Word::Word;
    void export_into(ProxyRule& rule) const override;
};

class DNS final : public Word {
public:
    using Word::Word;
    void export_into(ProxyRule& rule) const override;
};

// "launcher", optionally followed by "enabled".
class Launcher final : public Word {
public:
    using Word::Word;
    FeedResult feed(TokenKind kind, const QString& text) override;
    void export_into(ProxyRule& rule) const override;

    bool enabled = false;
};

} // namespace attribute

} // namespace quorvel
