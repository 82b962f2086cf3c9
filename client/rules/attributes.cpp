/*
 * Parses one bracketed attribute group and turns it into bits of a record's attribute mask. The
 * group picks a child node by its word, then offers that child each later token first. On "]" the
 * child closes and hands the token back, so the same "]" also closes the group. At export the
 * group passes the record down to its word, which sets the bits.
 */
#include "client/rules/attributes.h"

#include "client/rules/proxy_rule.h"

#include <stdexcept>

namespace quorvel {

FeedResult Attribute::feed(TokenKind kind, const QString& text) {
    if (const auto forwarded = forward_to_open_child(kind, text)) {
        return *forwarded;
    }
    // Reached with no child for "[]": an empty group is accepted and later writes nothing.
    if (kind == TokenKind::RightBracket) {
        done = true;
        return token_accepted;
    }
    if (kind != TokenKind::Word) {
        return token_refused;
    }
    if (text == u"off") {
        return append(std::make_unique<attribute::Off>(*context));
    }
    if (text == u"cdn") {
        return append(std::make_unique<attribute::CDN>(*context));
    }
    if (text == u"dns") {
        return append(std::make_unique<attribute::DNS>(*context));
    }
    if (text == u"launcher") {
        return append(std::make_unique<attribute::Launcher>(*context));
    }
    return token_refused;
}

namespace attribute {

namespace {

// Two groups on one statement may name the same attribute; the second export throws. Off bypasses
// this check, so repeating "off" is harmless.
void set_once(ProxyRule& rule, std::uint8_t bit, const char* name) {
    if (rule.attributes & bit) {
        throw std::logic_error(std::string("The rule already has attribute `") + name + "`");
    }
    rule.attributes |= bit;
}

} // namespace

FeedResult Word::feed(TokenKind kind, const QString&) {
    if (kind == TokenKind::RightBracket) {
        done = true;
        return token_handed_back;
    }
    return token_refused;
}

void Off::export_into(ProxyRule& rule) const {
    rule.attributes |= ProxyRule::attribute_off;
}

void CDN::export_into(ProxyRule& rule) const {
    set_once(rule, ProxyRule::attribute_cdn, "cdn");
}

void DNS::export_into(ProxyRule& rule) const {
    set_once(rule, ProxyRule::attribute_dns, "dns");
}

FeedResult Launcher::feed(TokenKind kind, const QString& text) {
    if (kind == TokenKind::Word && text == u"enabled") {
        enabled = true;
        return token_accepted;
    }
    return Word::feed(kind, text);
}

void Launcher::export_into(ProxyRule& rule) const {
    set_once(rule, ProxyRule::attribute_launcher, "launcher");
    if (enabled) {
        rule.attributes |= ProxyRule::attribute_launcher_enabled;
    }
}

} // namespace attribute

} // namespace quorvel
