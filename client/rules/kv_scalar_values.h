#pragma once

#include "client/rules/expression.h"
#include "client/rules/kv_list.h"

#include <QString>

#include <chrono>
#include <cstdint>
#include <optional>

namespace quorvel::kv_list {

// "tcp_bridges", "udp_bridges", "icmp_bridges": one count, 0-255.
class BridgesNumber final : public Expression {
public:
    BridgesNumber(ParseContext& context, Key key);
    FeedResult feed(TokenKind kind, const QString& text) override;
    // Throws std::invalid_argument "Number of bridges has not been defined" for a value without
    // a count: storing a count nobody wrote would change the app's routes.
    void export_into(ProxyRule& rule) const override;

    Key key;
    std::optional<std::uint8_t> count;
};

// "tcp_connection_routes", "udp_connection_routes": counts each followed by the transport of the
// routes it sets ("2 tcp 1 udp"), commas optional.
class ConnectionRoutesNumber final : public Expression {
public:
    ConnectionRoutesNumber(ParseContext& context, Key key);
    FeedResult feed(TokenKind kind, const QString& text) override;
    void export_into(ProxyRule& rule) const override;

    Key key;
    std::optional<std::uint8_t> tcp;
    std::optional<std::uint8_t> udp;
    // A count waiting for its transport word.
    std::optional<std::uint8_t> pending;
};

// "semi_auto_fs": "true" or "false"; an empty value is false.
class Boolean final : public Expression {
public:
    Boolean(ParseContext& context, Key key);
    FeedResult feed(TokenKind kind, const QString& text) override;
    void export_into(ProxyRule& rule) const override;

    Key key;
    bool value = false;
};

// "duration": a number with the unit s, m or h ("90m"); a second one replaces the first, so
// "1h30m" is 30 minutes. A bare number is refused.
class Duration final : public Expression {
public:
    using Expression::Expression;
    FeedResult feed(TokenKind kind, const QString& text) override;
    void export_into(ProxyRule& rule) const override;

    std::optional<std::chrono::duration<std::int64_t>> value;
};

} // namespace quorvel::kv_list
