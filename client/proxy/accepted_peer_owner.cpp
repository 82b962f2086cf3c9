#include "client/proxy/accepted_peer_owner.h"

#include "platform/acting_user.h"
#include "platform/socket_owner.h"

#include <algorithm>
#include <array>
#include <sys/socket.h>
#include <unistd.h>

namespace quorvel {

namespace {

void copy_address(const boost::asio::ip::address& address, std::array<std::uint8_t, 16>& into) {
    if (address.is_v4()) {
        const auto bytes = address.to_v4().to_bytes();
        std::copy(bytes.begin(), bytes.end(), into.begin());
    } else {
        const auto bytes = address.to_v6().to_bytes();
        std::copy(bytes.begin(), bytes.end(), into.begin());
    }
}

} // namespace

bool accepted_peer_may_be_users(const boost::asio::ip::tcp::endpoint& peer,
                                const boost::asio::ip::tcp::endpoint& local) {
    platform::SocketTuple tuple;
    tuple.family = peer.address().is_v4() ? AF_INET : AF_INET6;
    copy_address(peer.address(), tuple.local_ip);
    tuple.local_port = peer.port();
    copy_address(local.address(), tuple.remote_ip);
    tuple.remote_port = local.port();
    const auto found = platform::tcp_socket(tuple);
    if (!found) {
        return true;
    }
    return found->inode != 0 && (found->uid == platform::acting_user_id() || found->uid == ::geteuid());
}

} // namespace quorvel
