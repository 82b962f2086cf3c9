#pragma once

#include <QList>

#include <vector>

namespace quorvel {

class DnsServer;

// Ranks servers whose response times are set, given in the optimizer's record order: answering
// servers by ascending time, then the unmeasured ones, then those that never answered, record
// order among equals except that the current server goes first. Sets each ranked server's
// index (from 1) and fastest flag (the first, when it answered). A system entry with the pair of
// a listed server is left out unless it is current. Answers the ranking without the current
// server, whose rank leaves a gap in the indexes.
[[nodiscard]] QList<DnsServer*> rank_dns_servers(const std::vector<DnsServer*>& servers,
                                                 const DnsServer* current, const DnsServer* system_entry);

} // namespace quorvel
