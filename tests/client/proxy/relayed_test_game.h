#pragma once

#include <QString>

// After a Qt header: moc cannot parse <compare> (the first include of the library's types) when
// it is the first standard header it reads.
#include "client/apps/app.h"
#include "client/apps/network_map.h"
#include "client/proxy/local_server.h"
#include "client/rules/app_rules.h"
#include "client/rules/proxy_rule.h"
#include "tests/client/apps/app_support.h"

#include <memory>
#include <utility>
#include <vector>

namespace proxy_test {

// The stand-in game ("qv_test_game") as a logged-in session knows it, switched on: proxified
// whole, each connection through one bridge to final server 2 of `map`, one TCP route for a TCP
// connection and one UDP route for a UDP one. Null when the app refused those routes.
inline std::unique_ptr<quorvel::App> relayed_test_game(std::shared_ptr<const quorvel::NetworkMap> map) {
    quorvel::AppDefinition definition = apps_test::definition(1);
    definition.final_servers = apps_test::fs_ids({1, 2});
    quorvel::AppRules rules;
    auto proxify = std::make_shared<quorvel::ProxyRule>();
    proxify->type = quorvel::ProxyRule::Type::proxify;
    rules.rules =
        std::make_shared<quorvel::ProxyRules>(std::vector<std::shared_ptr<quorvel::ProxyRule>>{proxify});
    rules.file_patterns.insert(u"qv_test_game");
    auto game = std::make_unique<quorvel::App>(definition, nullptr, std::move(rules),
                                               quorvel::App::Services{std::move(map), nullptr});
    if (!game->set_static_fs(libquorvel::FinalServerID(2)) || !game->set_routes_for_tcp_connections(1, 0) ||
        !game->set_routes_for_udp_connections(0, 1)) {
        return nullptr;
    }
    game->enable();
    return game;
}

// The local server's connection events go nowhere: these runs watch the traffic, not the events.
inline void ignore_connection_events(quorvel::LocalServer& server) {
    server.created_handler = [](const std::shared_ptr<quorvel::Connection>&) {};
    server.close_initiated_handler = [](const std::shared_ptr<quorvel::Connection>&) {};
    server.closed_handler = [](const std::shared_ptr<quorvel::Connection>&) {};
    server.rejected_handler = [](const std::shared_ptr<quorvel::Connection>&, const char*) {};
    server.high_rtt_handler = [] {};
}

} // namespace proxy_test
