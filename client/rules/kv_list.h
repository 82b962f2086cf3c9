#pragma once

#include "client/rules/expression.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace quorvel::kv_list {

// The keys of a statement body. Every key is accepted in every statement; the record's readers
// decide which statements' values matter.
enum class Key : std::int32_t {
    file = 0,
    domain_name = 1,
    remote_dc = 2,
    remote_ip = 3,
    remote_port = 4,
    local_port = 5,
    tcp_bridges = 6,
    udp_bridges = 7,
    icmp_bridges = 8,
    tcp_connection_routes = 9,
    udp_connection_routes = 10,
    semi_auto_fs = 11,
    duration = 12,
    name = 13,
    alias = 14,
    // "ip_group" or "ip_groups".
    ip_groups = 15,
    // Any other word.
    unknown = 16,
};

// The key of a key word as written (lower case).
[[nodiscard]] Key key_of(const QString& word);

// One item of a statement body: a key word, ":", a value ended by ";".
class SystemItem final : public Expression {
public:
    SystemItem(ParseContext& context, const QString& word);
    FeedResult feed(TokenKind kind, const QString& text) override;

    Key key;
    // The key word, for an unknown key only.
    std::unique_ptr<QString> unknown_key;
};

// One definition of a define block: a variable name, an optional ":", values separated by ","
// and ended by ";". Defines the variable "$" + name, adding to an earlier definition.
class UserItem final : public Expression {
public:
    UserItem(ParseContext& context, QString name);
    FeedResult feed(TokenKind kind, const QString& text) override;

    QString name;
    // The value being built.
    QString current;
    bool expect_colon = true;

private:
    // Moves a non-empty value to the end of the variable's values.
    void commit();
};

// A body in braces: items until "}", which closes the list and goes back to its statement.
template <class Item>
class List final : public Expression {
public:
    using Expression::Expression;

    FeedResult feed(TokenKind kind, const QString& text) override {
        if (const auto forwarded = forward_to_open_child(kind, text)) {
            return *forwarded;
        }
        if (kind == TokenKind::RightBrace) {
            done = true;
            return token_handed_back;
        }
        if (kind == TokenKind::Word) {
            return append(std::make_unique<Item>(*context, text));
        }
        return token_refused;
    }
};

// The body of every statement but define.
using Body = List<SystemItem>;
// The body of define.
using DefinitionBlock = List<UserItem>;

} // namespace quorvel::kv_list
