/*
 * Assembles addresses from the tokens of a list value and collects them in a prefix set, which
 * becomes the record's remote addresses at export. A comma or ";" completes the address being
 * built, while variable values are added at once as whole addresses.
 */
#include "client/rules/kv_ip_ranges.h"

#include "client/rules/parse_context.h"
#include "client/rules/proxy_rule.h"

#include <new>
#include <stdexcept>

namespace quorvel::kv_list {

namespace {

// Longer than any address with its prefix length.
constexpr qsizetype address_room = 20;

} // namespace

RemoteIpRanges::RemoteIpRanges(ParseContext& context) : Expression(context) {
    pending.reserve(address_room);
}

FeedResult RemoteIpRanges::feed(TokenKind kind, const QString& text) {
    switch (kind) {
    case TokenKind::Colon:
    case TokenKind::Dot:
    case TokenKind::Slash:
    case TokenKind::Word:
    case TokenKind::Number:
        // An address is spread over several tokens, and hexadecimal groups of IPv6 can be words,
        // so the pieces are joined before being checked.
        pending += text;
        return token_accepted;
    case TokenKind::Comma:
        flush();
        return token_accepted;
    case TokenKind::Semicolon:
        flush();
        done = true;
        return token_accepted;
    case TokenKind::Variable:
        for (const QString& value : context->variable(text)) {
            add(value);
        }
        return token_accepted;
    default:
        return token_refused;
    }
}

void RemoteIpRanges::flush() {
    // Empty pieces are skipped, so doubled or trailing commas are accepted.
    if (!pending.isEmpty()) {
        add(pending);
        pending.clear();
    }
}

void RemoteIpRanges::add(const QString& text) {
    const std::string address = text.toStdString();
    switch (prefixes.add(address)) {
    case IpPrefixSet::malformed:
        throw std::invalid_argument("Bad IP-range: " + address);
    case IpPrefixSet::out_of_memory:
        throw std::bad_alloc();
    default:
        break;
    }
}

void RemoteIpRanges::export_into(ProxyRule& rule) const {
    // The set is assigned, so a second item of this key in the record replaces the first.
    if (!rule.remote_ips) {
        rule.remote_ips = std::make_unique<IpPrefixSet>();
    }
    *rule.remote_ips = prefixes;
}

} // namespace quorvel::kv_list
