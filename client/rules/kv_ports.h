#pragma once

#include "client/rules/expression.h"
#include "client/rules/kv_list.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace quorvel::kv_list {

// "remote_port" / "local_port": port ranges separated by commas, each read by its own PortRange.
class Ports final : public Expression {
public:
    Ports(ParseContext& context, Key key);
    FeedResult feed(TokenKind kind, const QString& text) override;

    Key key;
};

// One range: a port ("80"), two ports joined by "-" ("1000-2000"), "from" a port (to 65535) or
// "to" a port (from 0), then optionally "except" and a port or a parenthesised list of ports.
// The bounds are stored as written, even when `from` is above `to`. Closes by handing its "," or
// ";" back to the Ports.
class PortRange final : public Expression {
public:
    PortRange(ParseContext& context, Key key);
    FeedResult feed(TokenKind kind, const QString& text) override;
    void export_into(ProxyRule& rule) const override;

    Key key;
    std::uint16_t from = 0;
    std::uint16_t to = 65535;
    std::vector<std::uint16_t> except;
    // Where the range is in its grammar; see the .cpp.
    std::int32_t state = 0;

private:
    FeedResult close();
};

} // namespace quorvel::kv_list
