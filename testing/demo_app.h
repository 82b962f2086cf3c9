#pragma once

#include <string_view>

namespace testing_support {

// The rules of the stand-in network's app: its UDP ports, and a lobby named by domain, so that a
// session on the stand-in takes the way of rules by domain name too.
inline constexpr std::string_view demo_app_lobby = "lobby.demo-arena.test";
inline constexpr std::string_view demo_app_rules = "proxify udp { remote_port: 27000-27100; }\n"
                                                   "proxify tcp { domain_name: lobby.demo-arena.test; }";

} // namespace testing_support
