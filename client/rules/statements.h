#pragma once

#include "client/rules/expression.h"
#include "client/rules/proxy_rule.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quorvel {

// The header word "tcp" or "udp" of a statement.
class HasConnTransportInHeader {
public:
    // Takes "tcp" or "udp" and answers true; false for another word. A second transport word
    // throws std::invalid_argument "Protocol has been already defined".
    bool try_transport_word(const QString& text);

    // IP protocol number: 6 TCP, 17 UDP.
    std::optional<std::uint8_t> transport;

protected:
    void export_transport(ProxyRule& rule) const;
};

// The header word "ipv4" or "ipv6" of a statement.
class HasConnIPVersionInHeader {
public:
    // Takes "ipv4" or "ipv6" and answers true; false for another word. A second IP-version word
    // throws std::invalid_argument "IP version has been already defined".
    bool try_ip_version_word(const QString& text);

    std::optional<std::uint8_t> ip_version;

protected:
    void export_ip_version(ProxyRule& rule) const;
};

// "proxify", header words and bridge clauses in any order ("via 2 tcp and 1 udp"), a body.
class Proxify final : public Expression, public HasConnTransportInHeader, public HasConnIPVersionInHeader {
public:
    using Expression::Expression;
    FeedResult feed(TokenKind kind, const QString& text) override;
    void export_into(ProxyRule& rule) const override;

    BridgeCounts bridges;
    // The count of a bridge clause, waiting for its protocol word; cleared only by "and".
    std::optional<std::uint8_t> pending_count;
    // 0 header words, 1 a count is due, 2 a protocol word is due.
    std::int32_t header_state = 0;

private:
    FeedResult take_header_word(const QString& text);
    FeedResult take_bridge_protocol(const QString& text);
};

// A statement whose header holds only the transport and IP-version words, then a body.
class HasOnlyConnProtoInHeader : public Expression,
                                 public HasConnTransportInHeader,
                                 public HasConnIPVersionInHeader {
public:
    using Expression::Expression;
    FeedResult feed(TokenKind kind, const QString& text) override;
    void export_into(ProxyRule& rule) const override;

    [[nodiscard]] virtual ProxyRule::Type rule_type() const = 0;
};

class Pass final : public HasOnlyConnProtoInHeader {
public:
    using HasOnlyConnProtoInHeader::HasOnlyConnProtoInHeader;
    [[nodiscard]] ProxyRule::Type rule_type() const override { return ProxyRule::Type::pass; }
};

class Drop final : public HasOnlyConnProtoInHeader {
public:
    using HasOnlyConnProtoInHeader::HasOnlyConnProtoInHeader;
    [[nodiscard]] ProxyRule::Type rule_type() const override { return ProxyRule::Type::drop; }
};

// Its record must carry a duration.
class LogConnection final : public HasOnlyConnProtoInHeader {
public:
    using HasOnlyConnProtoInHeader::HasOnlyConnProtoInHeader;
    [[nodiscard]] ProxyRule::Type rule_type() const override { return ProxyRule::Type::log_connection; }
    void export_into(ProxyRule& rule) const override;
};

class LogError final : public HasOnlyConnProtoInHeader {
public:
    using HasOnlyConnProtoInHeader::HasOnlyConnProtoInHeader;
    [[nodiscard]] ProxyRule::Type rule_type() const override { return ProxyRule::Type::log_error; }
};

class ForceRegion final : public HasOnlyConnProtoInHeader {
public:
    using HasOnlyConnProtoInHeader::HasOnlyConnProtoInHeader;
    [[nodiscard]] ProxyRule::Type rule_type() const override { return ProxyRule::Type::force_region; }
};

// "redirect", a source domain, "to" after a space, a destination, ";". The only node that sees
// spaces: they separate "to" from the domains, which are stored without them.
class Redirect final : public Expression {
public:
    explicit Redirect(ParseContext& context);
    FeedResult feed(TokenKind kind, const QString& text) override;
    void export_into(ProxyRule& rule) const override;

    std::string source;
    std::string destination;
    // 0 the source is being read, 1 the destination.
    std::int32_t side = 0;
    bool after_whitespace = false;
};

// "default" and a body.
class Default final : public Expression {
public:
    using Expression::Expression;
    FeedResult feed(TokenKind kind, const QString& text) override;
    void export_into(ProxyRule& rule) const override;
};

// "define" and a block of variable definitions.
class Define final : public Expression {
public:
    using Expression::Expression;
    FeedResult feed(TokenKind kind, const QString& text) override;
    void export_into(ProxyRule& rule) const override;
};

// A statement of an unknown keyword: everything up to and including the first "}" is skipped
// and reported as a problem of its record.
class UnknownExpr final : public Expression {
public:
    UnknownExpr(ParseContext& context, QString keyword);
    FeedResult feed(TokenKind kind, const QString& text) override;
    void export_into(ProxyRule& rule) const override;

    QString keyword;
};

} // namespace quorvel
