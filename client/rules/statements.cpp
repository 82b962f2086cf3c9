#include "client/rules/statements.h"

#include "client/rules/kv_list.h"
#include "client/rules/rule_numbers.h"
#include "platform/ip_protocols.h"

#include <stdexcept>
#include <utility>

namespace quorvel {

namespace {

constexpr std::uint8_t ip_protocol_tcp = 6;

// The braces of a statement: "{" opens its body; "}" closes the statement, handed back by the
// body or straight after the header when there is no body. Empty for any other token.
template <class Body>
std::optional<FeedResult> take_brace(Expression& statement, TokenKind kind) {
    if (kind == TokenKind::LeftBrace) {
        statement.children.push_back(std::make_unique<Body>(*statement.context));
        return token_accepted;
    }
    if (kind == TokenKind::RightBrace) {
        statement.done = true;
        return token_accepted;
    }
    return std::nullopt;
}

} // namespace

bool HasConnTransportInHeader::try_transport_word(const QString& text) {
    std::uint8_t protocol;
    if (text == u"tcp") {
        protocol = ip_protocol_tcp;
    } else if (text == u"udp") {
        protocol = platform::protocol_udp;
    } else {
        return false;
    }
    if (transport) {
        throw std::invalid_argument("Protocol has been already defined");
    }
    transport = protocol;
    return true;
}

void HasConnTransportInHeader::export_transport(ProxyRule& rule) const {
    if (transport) {
        rule.flags |= ProxyRule::flag_transport;
        rule.transport = *transport;
    }
}

bool HasConnIPVersionInHeader::try_ip_version_word(const QString& text) {
    std::uint8_t version;
    if (text == u"ipv4") {
        version = 4;
    } else if (text == u"ipv6") {
        version = 6;
    } else {
        return false;
    }
    if (ip_version) {
        throw std::invalid_argument("IP version has been already defined");
    }
    ip_version = version;
    return true;
}

void HasConnIPVersionInHeader::export_ip_version(ProxyRule& rule) const {
    if (ip_version) {
        rule.flags &= static_cast<std::uint8_t>(~(ProxyRule::flag_ipv4 | ProxyRule::flag_ipv6));
        rule.flags |= *ip_version == 4 ? ProxyRule::flag_ipv4 : ProxyRule::flag_ipv6;
    }
}

FeedResult Proxify::feed(TokenKind kind, const QString& text) {
    if (const auto forwarded = forward_to_open_child(kind, text)) {
        return *forwarded;
    }
    if (const auto brace = take_brace<kv_list::Body>(*this, kind)) {
        // A count still waiting for its protocol word is dropped.
        return *brace;
    }
    switch (header_state) {
    case 0:
        return kind == TokenKind::Word ? take_header_word(text) : token_refused;
    case 1:
        if (kind != TokenKind::Number) {
            return token_refused;
        }
        // Only "and" clears the count, so "via 2 tcp via 1 udp" fails here.
        if (pending_count) {
            throw std::invalid_argument("Number of bridges has been already defined");
        }
        pending_count = to_uint8(text);
        header_state = 2;
        return token_accepted;
    default:
        return kind == TokenKind::Word ? take_bridge_protocol(text) : token_refused;
    }
}

FeedResult Proxify::take_header_word(const QString& text) {
    if (try_transport_word(text) || try_ip_version_word(text)) {
        return token_accepted;
    }
    if (text == u"via") {
        header_state = 1;
        return token_accepted;
    }
    if (text == u"and") {
        header_state = 1;
        pending_count.reset();
        return token_accepted;
    }
    return token_refused;
}

FeedResult Proxify::take_bridge_protocol(const QString& text) {
    if (text == u"tcp") {
        bridges.protocols |= BridgeCounts::protocol_tcp;
        bridges.tcp = *pending_count;
    } else if (text == u"udp") {
        bridges.protocols |= BridgeCounts::protocol_udp;
        bridges.udp = *pending_count;
    } else if (text == u"icmp") {
        bridges.protocols |= BridgeCounts::protocol_icmp;
        bridges.icmp = *pending_count;
    } else {
        throw std::invalid_argument("Unknown bridge protocol: " + text.toStdString());
    }
    header_state = 0;
    return token_accepted;
}

void Proxify::export_into(ProxyRule& rule) const {
    rule.type = ProxyRule::Type::proxify;
    export_transport(rule);
    rule.bridges = bridges;
    export_ip_version(rule);
    Expression::export_into(rule);
}

FeedResult HasOnlyConnProtoInHeader::feed(TokenKind kind, const QString& text) {
    if (const auto forwarded = forward_to_open_child(kind, text)) {
        return *forwarded;
    }
    if (const auto brace = take_brace<kv_list::Body>(*this, kind)) {
        return *brace;
    }
    if (kind == TokenKind::Word && (try_transport_word(text) || try_ip_version_word(text))) {
        return token_accepted;
    }
    return token_refused;
}

void HasOnlyConnProtoInHeader::export_into(ProxyRule& rule) const {
    rule.type = rule_type();
    export_transport(rule);
    export_ip_version(rule);
    Expression::export_into(rule);
}

void LogConnection::export_into(ProxyRule& rule) const {
    HasOnlyConnProtoInHeader::export_into(rule);
    if (!rule.duration) {
        throw std::invalid_argument("Rule logconnection must have duration");
    }
}

Redirect::Redirect(ParseContext& context) : Expression(context) {
    wants_whitespace = true;
}

FeedResult Redirect::feed(TokenKind kind, const QString& text) {
    const bool follows_whitespace = std::exchange(after_whitespace, false);
    switch (kind) {
    case TokenKind::Semicolon:
        if (source.empty()) {
            throw std::invalid_argument("Source domain name is not defined");
        }
        if (destination.empty()) {
            throw std::invalid_argument("Destination domain name is not defined");
        }
        done = true;
        return token_accepted;
    case TokenKind::Whitespace:
        after_whitespace = true;
        return token_accepted;
    case TokenKind::Word:
        if (follows_whitespace && text == u"to") {
            side = 1;
            return token_accepted;
        }
        break;
    default:
        break;
    }
    (side == 0 ? source : destination) += text.toStdString();
    return token_accepted;
}

void Redirect::export_into(ProxyRule& rule) const {
    rule.type = ProxyRule::Type::redirect;
    if (!rule.redirect) {
        rule.redirect = std::make_unique<RedirectPair>();
    }
    rule.redirect->source = source;
    rule.redirect->destination = destination;
    Expression::export_into(rule);
}

FeedResult Default::feed(TokenKind kind, const QString& text) {
    if (const auto forwarded = forward_to_open_child(kind, text)) {
        return *forwarded;
    }
    return take_brace<kv_list::Body>(*this, kind).value_or(token_refused);
}

void Default::export_into(ProxyRule& rule) const {
    rule.type = ProxyRule::Type::default_rule;
    Expression::export_into(rule);
}

FeedResult Define::feed(TokenKind kind, const QString& text) {
    if (const auto forwarded = forward_to_open_child(kind, text)) {
        return *forwarded;
    }
    return take_brace<kv_list::DefinitionBlock>(*this, kind).value_or(token_refused);
}

void Define::export_into(ProxyRule& rule) const {
    rule.type = ProxyRule::Type::define;
    Expression::export_into(rule);
}

UnknownExpr::UnknownExpr(ParseContext& context, QString keyword)
    : Expression(context)
    , keyword(std::move(keyword)) {
}

FeedResult UnknownExpr::feed(TokenKind kind, const QString&) {
    done = kind == TokenKind::RightBrace;
    return token_accepted;
}

void UnknownExpr::export_into(ProxyRule& rule) const {
    // Its attribute groups are not exported: the record only reports the statement.
    rule.type = ProxyRule::Type::unknown;
    rule.add_problem("Unknown rule: " + keyword.toStdString());
}

} // namespace quorvel
