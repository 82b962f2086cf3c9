#pragma once

#include <boost/asio/ip/tcp.hpp>

#include <cstdint>

namespace quorvel {

// Whether a connection the flow-filter local relay server accepted from `peer` on its listener at
// `local` may be taken for a redirected flow of the user the program acts for. NAT leaves a
// redirected game's socket named by the destination the game asked for, so the kernel knows no
// socket at `peer` connected to `local`. A socket it does know there connected to the listener
// itself, and is taken only when it is that user's (or the program's own user's) and still held:
// once closed, its remains may no longer say whose it was.
[[nodiscard]] bool accepted_peer_may_be_users(const boost::asio::ip::tcp::endpoint& peer,
                                              const boost::asio::ip::tcp::endpoint& local);

} // namespace quorvel
