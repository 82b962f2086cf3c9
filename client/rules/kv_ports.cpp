/*
 * Parses port lists as a chain of small state machines, one per range. The outer node keeps a
 * range open and forwards tokens to it; the range closes on "," or ";" without consuming it, and
 * the outer node then opens the next range or ends the value. At export each range appends itself
 * to the record's local or remote ports, so several items of one key add up.
 */
#include "client/rules/kv_ports.h"

#include "client/rules/proxy_rule.h"
#include "client/rules/rule_numbers.h"

namespace quorvel::kv_list {

namespace {

// The states of a PortRange.
enum : std::int32_t {
    // Nothing read yet.
    start = 0,
    // A first port: "-", or the end of a single-port range.
    after_from = 1,
    // "-": the upper port.
    after_minus = 2,
    // A whole range: "except" or its end.
    after_range = 3,
    // "from": the lower port.
    after_from_word = 4,
    // "to": the upper port.
    after_to_word = 5,
    // "except": a port or "(".
    after_except = 6,
    // "(" or "," inside the list: a port.
    in_list = 7,
    // A port of the list: "," or ")".
    after_list_port = 8,
    // The exceptions are complete: the end of the range.
    after_exceptions = 9,
};

bool ends_range(TokenKind kind) {
    return kind == TokenKind::Comma || kind == TokenKind::Semicolon;
}

} // namespace

Ports::Ports(ParseContext& context, Key key) : Expression(context), key(key) {
    // The first range is open from the start, so a value with no port at all is refused by that
    // range: ";" is no valid beginning.
    children.push_back(std::make_unique<PortRange>(context, key));
}

FeedResult Ports::feed(TokenKind kind, const QString& text) {
    if (const auto forwarded = forward_to_open_child(kind, text)) {
        return *forwarded;
    }
    if (kind == TokenKind::Comma) {
        // The new range must receive a port, "from" or "to" next, which is why a trailing comma as
        // in "80,;" is refused.
        return append(std::make_unique<PortRange>(*context, key));
    }
    if (kind == TokenKind::Semicolon) {
        done = true;
        return token_accepted;
    }
    return token_refused;
}

PortRange::PortRange(ParseContext& context, Key key) : Expression(context), key(key) {
}

// Each state names what was read last. For "from 1000 except (1010, 1020);" the bounds become 1000
// and 65535 at the first number, the parenthesis enters in_list, each port moves to
// after_list_port, and ")" leads to after_exceptions, where ";" closes the range with two
// exceptions.
FeedResult PortRange::feed(TokenKind kind, const QString& text) {
    const bool number = kind == TokenKind::Number;
    const bool word = kind == TokenKind::Word;
    switch (state) {
    case start:
        if (number) {
            from = to_port(text);
            state = after_from;
        } else if (word && text == u"from") {
            state = after_from_word;
        } else if (word && text == u"to") {
            state = after_to_word;
        } else {
            return token_refused;
        }
        return token_accepted;
    case after_from:
        if (kind == TokenKind::Minus) {
            state = after_minus;
            return token_accepted;
        }
        if (ends_range(kind)) {
            // A single port such as "80" must overwrite the upper bound, which starts at 65535 and
            // would otherwise make it 80-65535.
            to = from;
            return close();
        }
        return token_refused;
    case after_minus:
        if (!number) {
            return token_refused;
        }
        to = to_port(text);
        state = after_range;
        return token_accepted;
    case after_range:
        // "except" is recognised only in this state, so it can follow a range written with "-",
        // "from" or "to", but not a lone port.
        if (word && text == u"except") {
            state = after_except;
            return token_accepted;
        }
        return ends_range(kind) ? close() : token_refused;
    case after_from_word:
        if (!number) {
            return token_refused;
        }
        from = to_port(text);
        to = 65535;
        state = after_range;
        return token_accepted;
    case after_to_word:
        if (!number) {
            return token_refused;
        }
        from = 0;
        to = to_port(text);
        state = after_range;
        return token_accepted;
    case after_except:
        if (number) {
            except.push_back(to_port(text));
            // Without parentheses just one port is excepted. In "1-100 except 80, 90" the comma
            // ends the range, and 90 becomes a range of its own.
            state = after_exceptions;
        } else if (kind == TokenKind::LeftParen) {
            state = in_list;
        } else {
            return token_refused;
        }
        return token_accepted;
    case in_list:
        if (!number) {
            return token_refused;
        }
        except.push_back(to_port(text));
        state = after_list_port;
        return token_accepted;
    case after_list_port:
        if (kind == TokenKind::Comma) {
            state = in_list;
        } else if (kind == TokenKind::RightParen) {
            state = after_exceptions;
        } else {
            return token_refused;
        }
        return token_accepted;
    case after_exceptions:
        return ends_range(kind) ? close() : token_refused;
    default:
        return token_refused;
    }
}

// Handing the token back matters: the Ports node needs it to tell another range from the end of
// the value.
FeedResult PortRange::close() {
    done = true;
    return token_handed_back;
}

void PortRange::export_into(ProxyRule& rule) const {
    PortRangeSpec range{from, to, except};
    if (key == Key::local_port) {
        // The local list is allocated with its first range, so a null pointer means that no local
        // port was given.
        if (!rule.local_ports) {
            rule.local_ports = std::make_unique<PortRanges>();
        }
        rule.local_ports->push_back(std::move(range));
    } else {
        rule.remote_ports.push_back(std::move(range));
    }
}

} // namespace quorvel::kv_list
