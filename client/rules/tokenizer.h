#pragma once

#include <QString>

#include <cstdint>
#include <functional>

namespace quorvel {

class Expression;

// The kind of a token of the rule language. The values are the language's own: the tokeniser
// breaks ties between kinds by the lowest value. 0 and 17 are never produced.
enum class TokenKind : std::int32_t {
    Comma = 1,
    Colon = 2,
    Semicolon = 3,
    Dot = 4,
    Minus = 5,
    // "_" standing alone, not inside a word.
    Underscore = 6,
    Asterisk = 7,
    // "/" standing alone.
    Slash = 8,
    LeftBrace = 9,
    RightBrace = 10,
    LeftParen = 11,
    RightParen = 12,
    LeftBracket = 13,
    RightBracket = 14,
    // One space, carriage return or tab.
    Whitespace = 15,
    // A backslash alone, or a backslash and one space.
    EscapedSpace = 16,
    CommentStart = 18,
    // One line feed.
    Newline = 19,
    // An ASCII letter, then ASCII letters, digits and underscores.
    Word = 20,
    // "$", then an ASCII letter and ASCII letters, digits and underscores; or "$" alone.
    Variable = 21,
    // Digits and one of the letters s, m, h.
    DurationLiteral = 22,
    Number = 23,
    // Any other single character.
    Other = 24,
};

using TokenSink = std::function<void(TokenKind kind, const QString& text)>;

// Cuts a rule text into tokens, longest match first, and hands each to `sink` in text order.
// Every UTF-16 unit is lower-cased on its own first, so all token texts are lower case. Linear in
// the length of the text.
void cut_tokens(const QString& text, const TokenSink& sink);

// Cuts the text and feeds every token to the root of a parse. A token that the root refuses or
// does not take throws std::invalid_argument "Cannot parse token: <token>"; failures of the nodes
// pass through. Tokens after a failure are not read.
void feed_tokens(const QString& text, Expression& root);

} // namespace quorvel
