#include "client/pcboost/dns_ranking.h"

#include "client/pcboost/dns_server.h"

#include <algorithm>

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
    std::vector<DnsServer*> sorted = servers;
    std::stable_sort(sorted.begin(), sorted.end(), [current](const DnsServer* x, const DnsServer* y) {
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
    });

    QList<DnsServer*> ranked;
    for (DnsServer* server : sorted) {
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
