#pragma once

#include <string_view>

namespace testing_support {

// The demo game's executable: the capture finds an app's processes by the file names its rules
// give, so a rule without one selects no process at all.
inline constexpr std::string_view demo_app_executable = "demo-arena";
// The port of the demo game's servers (one in each of the app's datacenters), within its rule's
// range.
inline constexpr unsigned demo_app_server_port = 27015;
// Those servers, in the app's datacenters 1 (Frankfurt) and 2 (Amsterdam): only a private network
// of a test or a development run gives them hosts.
inline constexpr const char* demo_game_servers[] = {"45.10.21.10", "45.10.22.10"};
inline constexpr std::string_view demo_app_lobby = "lobby.demo-arena.test";
// The rules of the stand-in network's app, as the service writes a game's: the route counts every
// connection gets (without them an app has no routes at all), its UDP ports, and a lobby named by
// domain, so that a session on the stand-in takes the way of rules by domain name too.
inline constexpr std::string_view demo_app_rules =
    "default { tcp_connection_routes: 1 tcp; udp_connection_routes: 1 udp; }\n"
    "proxify udp { file: demo-arena; remote_port: 27000-27100; }\n"
    "proxify tcp { file: demo-arena; domain_name: lobby.demo-arena.test; }";

} // namespace testing_support
