/*
 * Builds the items inside a statement's braces. A system item maps its key word to a key, creates
 * the matching value node at the colon and then only relays tokens until that value is done. A
 * user item instead writes into the parse context's variables while tokens arrive, so its values
 * are available to the rest of the parse and nothing is left to export.
 */
#include "client/rules/kv_list.h"

#include "client/rules/kv_values.h"
#include "client/rules/parse_context.h"

#include <array>
#include <utility>

namespace quorvel::kv_list {

// The comparison is case-sensitive, and an unlisted word yields Key::unknown instead of an error;
// "ip_group" and "ip_groups" share one key.
Key key_of(const QString& word) {
    static constexpr std::array<std::pair<const char16_t*, Key>, 17> words{{
        {u"file", Key::file},
        {u"domain_name", Key::domain_name},
        {u"remote_dc", Key::remote_dc},
        {u"remote_ip", Key::remote_ip},
        {u"remote_port", Key::remote_port},
        {u"local_port", Key::local_port},
        {u"tcp_bridges", Key::tcp_bridges},
        {u"udp_bridges", Key::udp_bridges},
        {u"icmp_bridges", Key::icmp_bridges},
        {u"tcp_connection_routes", Key::tcp_connection_routes},
        {u"udp_connection_routes", Key::udp_connection_routes},
        {u"semi_auto_fs", Key::semi_auto_fs},
        {u"duration", Key::duration},
        {u"name", Key::name},
        {u"alias", Key::alias},
        {u"ip_group", Key::ip_groups},
        {u"ip_groups", Key::ip_groups},
    }};
    for (const auto& [text, key] : words) {
        if (QStringView(word) == QStringView(text)) {
            return key;
        }
    }
    return Key::unknown;
}

SystemItem::SystemItem(ParseContext& context, const QString& word) : Expression(context), key(key_of(word)) {
    if (key == Key::unknown) {
        unknown_key = std::make_unique<QString>(word);
    }
}

FeedResult SystemItem::feed(TokenKind kind, const QString& text) {
    if (const auto forwarded = forward_to_open_child(kind, text)) {
        return *forwarded;
    }
    if (children.empty()) {
        if (kind != TokenKind::Colon) {
            return token_refused;
        }
        // The word of an unknown key travels along, since the key alone no longer tells what was
        // written.
        return append(make_value(key, unknown_key ? *unknown_key : QString(), *context));
    }
    // The value has taken its ";": the item ends before this token.
    done = true;
    return token_handed_back;
}

UserItem::UserItem(ParseContext& context, QString name) : Expression(context), name(std::move(name)) {
}

FeedResult UserItem::feed(TokenKind kind, const QString& text) {
    switch (kind) {
    case TokenKind::Colon:
        if (!expect_colon) {
            return token_refused;
        }
        expect_colon = false;
        break;
    case TokenKind::Comma:
        commit();
        break;
    case TokenKind::Semicolon:
        commit();
        done = true;
        break;
    case TokenKind::EscapedSpace:
        // Plain spaces are dropped by the enclosing list before they get here, so only an escaped
        // one can put a space inside a value.
        current += u' ';
        break;
    case TokenKind::Variable: {
        // A copy: the variable may be the one being defined, whose values grow below.
        const QList<QString> values = context->variable(text);
        for (const QString& value : values) {
            current = value;
            commit();
        }
        break;
    }
    default:
        current += text;
        break;
    }
    return token_accepted;
}

// The name is stored with its "$": values "a, b" under "hosts" append two entries to "$hosts". An
// empty value adds nothing, so a definition without values creates no variable.
void UserItem::commit() {
    if (!current.isEmpty()) {
        context->variables[QLatin1Char('$') + name].append(std::move(current));
        current.clear();
    }
}

} // namespace quorvel::kv_list
