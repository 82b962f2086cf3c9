#include "client/pcboost/dns_ranking.h"

#include "client/pcboost/dns_server.h"

#include <algorithm>
#include <utility>

namespace quorvel {

namespace {

bool measured(int ms) {
    return ms != DnsServer::no_reply_ms && ms != DnsServer::not_measured_ms;
}

bool duplicates_listed_server(const std::vector<DnsServer*>& servers, const DnsServer* system_entry) {
    return system_entry != nullptr &&
           std::any_of(servers.begin(), servers.end(), [&](const DnsServer* server) {
               return server != system_entry && server->primaryIp() == system_entry->primaryIp() &&
                      server->secondaryIp() == system_entry->secondaryIp();
           });
}

} // namespace

QList<DnsServer*> rank_dns_servers(const std::vector<DnsServer*>& servers, const DnsServer* current,
                                   const DnsServer* system_entry) {
    const bool duplicate = duplicates_listed_server(servers, system_entry);
    // Record order among equals: the position breaks ties, so a plain sort keeps it.
    std::vector<std::pair<std::size_t, DnsServer*>> sorted;
    for (std::size_t i = 0; i < servers.size(); ++i) {
        sorted.emplace_back(i, servers[i]);
    }
    const auto before = [current](const DnsServer* x, const DnsServer* y) {
        const int a = x->responseTimeMs();
        const int b = y->responseTimeMs();
        if (a != b) {
            if (b == DnsServer::no_reply_ms) {
                return true;
            }
            if (measured(a) && b == DnsServer::not_measured_ms) {
                return true;
            }
            return measured(a) && measured(b) && a < b;
        }
        return x == current;
    };
    std::sort(sorted.begin(), sorted.end(), [&before](const auto& x, const auto& y) {
        if (before(x.second, y.second)) {
            return true;
        }
        return !before(y.second, x.second) && x.first < y.first;
    });

    QList<DnsServer*> ranked;
    for (const auto& [record_position, server] : sorted) {
        if (duplicate && server == system_entry && server != current) {
            continue;
        }
        const auto position = static_cast<int>(ranked.size());
        server->setIsFastest(position == 0 && server->responseTimeMs() != DnsServer::no_reply_ms);
        server->setIndex(position + 1);
        ranked.push_back(server);
    }
    if (current != nullptr) {
        const int position = current->index() - 1;
        if (position >= 0 && position < ranked.size() && ranked[position] == current) {
            ranked.removeAt(position);
        }
    }
    return ranked;
}

} // namespace quorvel
