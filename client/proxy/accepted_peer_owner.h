#pragma once

#include <boost/asio/ip/tcp.hpp>

#include <cstdint>

namespace quorvel {

// Whether a connection the local relay server accepted from `peer` on its listener at `local` may
// be taken for a redirected flow of the user the program acts for. A redirected game's connection
// comes with no socket of its own at `peer`: NAT leaves the game's socket named by the destination
// the game asked for, and the packet-filter engine hands the game's packets over from that
// destination. A socket the kernel does know there connected to the listener itself, and is taken
// only when it is that user's (or the program's own user's) and still held: once closed, its
// remains may no longer say whose it was.
[[nodiscard]] bool accepted_peer_may_be_users(const boost::asio::ip::tcp::endpoint& peer,
                                              const boost::asio::ip::tcp::endpoint& local);

} // namespace quorvel
