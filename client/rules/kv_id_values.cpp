/*
 * Reads the comma-separated id lists of a rule body and resolves each id, while parsing, against
 * the login's tables in the parse context. Both list types share one token routine and differ only
 * in how they add an id. The found records are kept in the node and reach the rule at export,
 * together with a flag for "all".
 */
#include "client/rules/kv_id_values.h"

#include "client/app/log_format.h"
#include "client/rules/parse_context.h"
#include "client/rules/proxy_rule.h"

#include <limits>
#include <stdexcept>

namespace quorvel::kv_list {

namespace {

// Feeds the ids of a list value to `add`: words and numbers one by one, a variable value by
// value; commas only separate.
template <class Add>
FeedResult take_id_token(Expression& value, TokenKind kind, const QString& text, Add add) {
    switch (kind) {
    case TokenKind::Semicolon:
        value.done = true;
        return token_accepted;
    case TokenKind::Comma:
        return token_accepted;
    case TokenKind::Word:
    case TokenKind::Number:
        add(text);
        return token_accepted;
    case TokenKind::Variable:
        // Variable values take the same path as written ids, so one of them may also be "all" and
        // a malformed one throws.
        for (const QString& item : value.context->variable(text)) {
            add(item);
        }
        return token_accepted;
    default:
        return token_refused;
    }
}

} // namespace

FeedResult RemoteDatacenters::feed(TokenKind kind, const QString& text) {
    return take_id_token(*this, kind, text, [this](const QString& id) { add(id); });
}

void RemoteDatacenters::add(const QString& text) {
    if (text == u"all") {
        all = true;
        return;
    }
    bool ok = false;
    // Text that is no decimal number, or one above 4294967295, throws. A well-formed id that is
    // merely unknown is logged further down: 3000000000 parses here but exceeds 2147483647, so it
    // is skipped.
    const uint id = text.toUInt(&ok, 10);
    if (!ok) {
        throw std::invalid_argument("Bad datacenter ID: " + text.toStdString());
    }
    // A missing table fails even for ids too large to look up, but "all" has already returned and
    // needs no table.
    if (!context->datacenters) {
        throw std::logic_error("Datacenterts is undefined");
    }
    // Datacenter ids are signed 32-bit: a larger number names none.
    if (id <= uint(std::numeric_limits<std::int32_t>::max())) {
        const auto found = context->datacenters->find(libquorvel::DatacenterID(std::int32_t(id)));
        if (found != context->datacenters->end()) {
            datacenters.push_back(found->second);
            return;
        }
    }
    if (logging_enabled()) {
        log_error_fmt(log_format("Datacenter #%1% not found") % id);
    }
}

void RemoteDatacenters::export_into(ProxyRule& rule) const {
    if (all) {
        rule.flags |= ProxyRule::flag_all_datacenters;
    } else {
        // Items of a body export in order, so a later list without "all" must clear the flag an
        // earlier one set. The datacenter list below is likewise replaced, not extended.
        rule.flags &= static_cast<std::uint8_t>(~ProxyRule::flag_all_datacenters);
    }
    rule.datacenters = datacenters;
}

FeedResult IpGroups::feed(TokenKind kind, const QString& text) {
    return take_id_token(*this, kind, text, [this](const QString& id) { add(id); });
}

void IpGroups::add(const QString& text) {
    if (text.compare(u"all", Qt::CaseInsensitive) == 0) {
        all = true;
        return;
    }
    bool ok = false;
    const uint id = text.toUInt(&ok, 10);
    if (!ok) {
        throw std::invalid_argument("Bad ip_group ID: " + text.toStdString());
    }
    // Without a table every group is unknown.
    if (context->ip_groups) {
        const auto found = context->ip_groups->find(libquorvel::IpGroupID(id));
        if (found != context->ip_groups->end()) {
            ip_groups.push_back(found->second);
            return;
        }
    }
    if (logging_enabled()) {
        log_error_fmt(log_format("IpGroup #%1% not found") % id);
    }
}

void IpGroups::export_into(ProxyRule& rule) const {
    if (all) {
        // The whole table is meant: the groups listed beside "all" add nothing.
        rule.flags |= ProxyRule::flag_all_ip_groups;
        return;
    }
    rule.flags &= static_cast<std::uint8_t>(~ProxyRule::flag_all_ip_groups);
    rule.ip_groups = ip_groups;
}

} // namespace quorvel::kv_list
