#pragma once

#include "client/rules/tokenizer.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace quorvel {

struct ParseContext;
struct ProxyRule;

// A node's answer to a token. Accepted: {true, true}. Refused: {false, true}, which ends the parse
// with "Cannot parse token: ". Handed back: not consumed; the node has closed and its parent
// handles the token itself.
struct FeedResult {
    bool ok = true;
    bool consumed = true;
};

inline constexpr FeedResult token_accepted{true, true};
inline constexpr FeedResult token_refused{false, true};
inline constexpr FeedResult token_handed_back{true, false};

// A node of the syntax tree of one rule text. A node grows while tokens arrive and writes itself
// into a record when the text is exhausted. Only a node's last child can be open.
class Expression {
public:
    explicit Expression(ParseContext& context) : context(&context) {}
    Expression(const Expression&) = delete;
    Expression& operator=(const Expression&) = delete;
    virtual ~Expression();

    // Takes the next token; throws the node's own failures.
    virtual FeedResult feed(TokenKind kind, const QString& text) = 0;
    // Writes the node into a record; this version exports the children in order.
    virtual void export_into(ProxyRule& rule) const;

    // Set by the node's closing token; a done node receives no further tokens.
    bool done = false;
    // Whether spaces reach the node while it is open; they are dropped before it otherwise.
    bool wants_whitespace = false;
    std::vector<std::unique_ptr<Expression>> children;
    // Shared by the nodes of one parse; outlives them.
    ParseContext* context;

protected:
    // The path of open nodes: an open last child sees the token first. Answers for the node when
    // the child took the token (or the token was a space the child does not want); empty when the
    // node must handle the token itself.
    std::optional<FeedResult> forward_to_open_child(TokenKind kind, const QString& text);

    // Appends a child and answers that the token was accepted.
    FeedResult append(std::unique_ptr<Expression> child);
};

} // namespace quorvel
