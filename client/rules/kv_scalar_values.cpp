/*
 * Parses the single-valued settings of a rule body: bridge counts, connection routes, a boolean
 * and a duration. Each node checks its tokens while parsing and keeps the result, then writes it
 * at export. All but the duration go into the record's settings block, which is created on demand.
 * Values that were never given surface as exceptions at export, not at the closing ";", except for
 * the boolean, which has no such check.
 */
#include "client/rules/kv_scalar_values.h"

#include "client/rules/proxy_rule.h"
#include "client/rules/rule_numbers.h"

#include <stdexcept>
#include <utility>

namespace quorvel::kv_list {

namespace {

// The first setting exported creates the block and later ones share it, so settings from several
// items end up together.
RuleSettings& settings_of(ProxyRule& rule) {
    if (!rule.settings) {
        rule.settings = std::make_unique<RuleSettings>();
    }
    return *rule.settings;
}

// Marks a setting given once per record; a second one throws std::logic_error `twice`.
void set_once(RuleSettings& settings, std::uint8_t bit, const char* twice) {
    // The bit records that a value was given, which the number cannot show because 0 may be a
    // written count.
    if (settings.set & bit) {
        throw std::logic_error(twice);
    }
    settings.set |= bit;
}

} // namespace

BridgesNumber::BridgesNumber(ParseContext& context, Key key) : Expression(context), key(key) {
}

FeedResult BridgesNumber::feed(TokenKind kind, const QString& text) {
    if (kind == TokenKind::Semicolon) {
        done = true;
        return token_accepted;
    }
    if (kind != TokenKind::Number) {
        return token_refused;
    }
    if (count) {
        throw std::invalid_argument("Number of bridge has been already defined");
    }
    count = to_uint8(text);
    return token_accepted;
}

void BridgesNumber::export_into(ProxyRule& rule) const {
    RuleSettings& settings = settings_of(rule);
    // "tcp_bridges: ;" parses without complaint and fails here.
    if (!count) {
        throw std::invalid_argument("Number of bridges has not been defined");
    }
    switch (key) {
    case Key::tcp_bridges:
        set_once(settings, RuleSettings::tcp_bridges_set,
                 "Allow only one default value for number of TCP bridges");
        settings.tcp_bridges = *count;
        break;
    case Key::udp_bridges:
        set_once(settings, RuleSettings::udp_bridges_set,
                 "Allow only one default value for number of UDP bridges");
        settings.udp_bridges = *count;
        break;
    default:
        // ICMP has no bit in the set mask, so a repeated item overwrites the earlier count instead
        // of throwing.
        settings.icmp_bridges = *count;
        break;
    }
}

ConnectionRoutesNumber::ConnectionRoutesNumber(ParseContext& context, Key key)
    : Expression(context)
    , key(key) {
}

// A count comes before its transport and waits in pending. For "2 tcp, 3 udp" the 2 is swapped
// into tcp, leaving pending empty for the 3, which then goes to udp. Commas carry no meaning, so
// "2 tcp 3 udp" reads the same.
FeedResult ConnectionRoutesNumber::feed(TokenKind kind, const QString& text) {
    switch (kind) {
    case TokenKind::Semicolon:
        done = true;
        return token_accepted;
    case TokenKind::Comma:
        return token_accepted;
    case TokenKind::Number:
        if (pending) {
            throw std::invalid_argument("Number of bridges has been already defined");
        }
        pending = to_uint8(text);
        return token_accepted;
    case TokenKind::Word:
        if (!pending) {
            throw std::invalid_argument("Number of bridges has not been defined");
        }
        // Naming a transport again puts its earlier count back as pending, so a following
        // count fails.
        if (text == u"tcp") {
            std::swap(tcp, pending);
        } else if (text == u"udp") {
            std::swap(udp, pending);
        } else {
            throw std::invalid_argument("Unknown protocol");
        }
        return token_accepted;
    default:
        return token_refused;
    }
}

void ConnectionRoutesNumber::export_into(ProxyRule& rule) const {
    RuleSettings& settings = settings_of(rule);
    // One transport is enough; the other is then exported as 0, so "2 tcp" gives two TCP routes
    // and no UDP routes.
    if (!tcp && !udp) {
        throw std::logic_error("No connection routes defined");
    }
    // The key names the kind of connection being carried, while tcp and udp count the routes that
    // carry it; hence four separate fields.
    if (key == Key::tcp_connection_routes) {
        set_once(settings, RuleSettings::tcp_connection_routes_set,
                 "TCP connection routes has been already defined");
        settings.tcp_routes_for_tcp_connection = tcp.value_or(0);
        settings.udp_routes_for_tcp_connection = udp.value_or(0);
    } else {
        set_once(settings, RuleSettings::udp_connection_routes_set,
                 "UDP connection routes has been already defined");
        settings.tcp_routes_for_udp_connection = tcp.value_or(0);
        settings.udp_routes_for_udp_connection = udp.value_or(0);
    }
}

Boolean::Boolean(ParseContext& context, Key key) : Expression(context), key(key) {
}

FeedResult Boolean::feed(TokenKind kind, const QString& text) {
    if (kind == TokenKind::Semicolon) {
        done = true;
        return token_accepted;
    }
    if (kind != TokenKind::Word) {
        return token_refused;
    }
    if (text == u"true") {
        value = true;
    } else if (text == u"false") {
        value = false;
    } else {
        throw std::invalid_argument("Invalid boolean value: " + text.toStdString());
    }
    return token_accepted;
}

void Boolean::export_into(ProxyRule& rule) const {
    // No set bit is involved here: with several items the last one exported wins.
    settings_of(rule).semi_auto_fs = value;
}

FeedResult Duration::feed(TokenKind kind, const QString& text) {
    if (kind == TokenKind::Semicolon) {
        done = true;
        return token_accepted;
    }
    if (kind != TokenKind::DurationLiteral) {
        return token_refused;
    }
    // The last character is the unit and the rest the amount: "90m" gives 90 times 60, or 5400
    // seconds. Any unit but "h" and "m" counts as seconds. The product is computed in 64 bits, so
    // even the largest 32-bit amount in hours fits.
    const std::int64_t amount = to_uint32(text.chopped(1));
    const QChar unit = text.back();
    const std::int64_t seconds_per_unit = unit == u'h' ? 3600 : unit == u'm' ? 60 : 1;
    value = std::chrono::duration<std::int64_t>(amount * seconds_per_unit);
    return token_accepted;
}

void Duration::export_into(ProxyRule& rule) const {
    // The value stays empty when ";" follows the colon directly, and a record must not receive an
    // empty duration from an item that names one.
    if (!value) {
        throw std::logic_error("No duration to export");
    }
    rule.duration = value;
}

} // namespace quorvel::kv_list
