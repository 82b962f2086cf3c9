#include "client/rules/kv_values.h"

#include "client/rules/kv_id_values.h"
#include "client/rules/kv_ip_ranges.h"
#include "client/rules/kv_ports.h"
#include "client/rules/kv_scalar_values.h"
#include "client/rules/kv_text_values.h"
#include "client/rules/proxy_rule.h"

namespace quorvel::kv_list {

std::unique_ptr<Expression> make_value(Key key, const QString& key_word, ParseContext& context) {
    switch (key) {
    case Key::file:
        return std::make_unique<Files>(context);
    case Key::domain_name:
        return std::make_unique<DomainNames>(context);
    case Key::remote_dc:
        return std::make_unique<RemoteDatacenters>(context);
    case Key::remote_ip:
        return std::make_unique<RemoteIpRanges>(context);
    case Key::remote_port:
    case Key::local_port:
        return std::make_unique<Ports>(context, key);
    case Key::tcp_bridges:
    case Key::udp_bridges:
    case Key::icmp_bridges:
        return std::make_unique<BridgesNumber>(context, key);
    case Key::tcp_connection_routes:
    case Key::udp_connection_routes:
        return std::make_unique<ConnectionRoutesNumber>(context, key);
    case Key::semi_auto_fs:
        return std::make_unique<Boolean>(context, key);
    case Key::duration:
        return std::make_unique<Duration>(context);
    case Key::name:
        return std::make_unique<DSName>(context);
    case Key::alias:
        return std::make_unique<DSAlias>(context);
    case Key::ip_groups:
        return std::make_unique<IpGroups>(context);
    case Key::unknown:
        break;
    }
    return std::make_unique<Unknown>(context, key_word);
}

Unknown::Unknown(ParseContext& context, QString key_word)
    : Expression(context)
    , key_word(std::move(key_word)) {
}

FeedResult Unknown::feed(TokenKind kind, const QString&) {
    done = kind == TokenKind::Semicolon;
    return token_accepted;
}

void Unknown::export_into(ProxyRule& rule) const {
    rule.add_problem("Unknown key: " + key_word.toStdString());
}

} // namespace quorvel::kv_list
