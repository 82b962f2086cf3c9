#include "platform/socket_owner.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <sys/socket.h>

namespace platform {
namespace {

constexpr std::uint16_t port = 7400;
constexpr std::uint32_t user = 1000;
constexpr std::uint32_t other_user = 1001;

// A UDP socket's bound end at `address` (either family's text).
SocketTuple bound_at(const std::string& address) {
    SocketTuple tuple;
    tuple.family = address.find(':') == std::string::npos ? AF_INET : AF_INET6;
    tuple.local_port = port;
    EXPECT_EQ(::inet_pton(tuple.family, address.c_str(), tuple.local_ip.data()), 1) << address;
    return tuple;
}

// Whether the user's socket at `mine` shares the port with a socket of `owner` at `theirs`.
bool shared(const std::string& mine, const std::string& theirs, std::uint32_t owner = other_user) {
    SocketIdentity other;
    other.uid = owner;
    other.bound = bound_at(theirs);
    const std::multimap<std::uint16_t, SocketIdentity> sockets{{port, other}};
    return udp_port_shared_with_another_user(bound_at(mine), user, sockets);
}

// The kernel's port table takes an IPv4 address mapped into IPv6 for that IPv4 address, so SO_REUSEADDR
// lets an IPv6 socket bind beside an IPv4 one there: a filter on the address and port would hold both.
TEST(UdpPortSharedWithAnotherUser, ComparesAddressesAsThePortTableDoes) {
    struct Case {
        const char* mine;
        const char* theirs;
        bool shared;
    };
    const Case cases[] = {
        {"10.0.0.5", "10.0.0.5", true},
        {"10.0.0.5", "10.0.0.6", false},
        {"10.0.0.5", "0.0.0.0", true},
        {"0.0.0.0", "10.0.0.6", true},
        {"10.0.0.5", "::", true},
        {"fd00::5", "0.0.0.0", true},
        {"fd00::5", "fd00::5", true},
        {"fd00::5", "fd00::6", false},
        {"fd00::5", "10.0.0.5", false},
        {"10.0.0.5", "::ffff:10.0.0.5", true},
        {"::ffff:10.0.0.5", "10.0.0.5", true},
        {"::ffff:10.0.0.5", "::ffff:10.0.0.5", true},
        {"::ffff:10.0.0.5", "10.0.0.6", false},
        {"::ffff:0.0.0.0", "10.0.0.6", true},
        {"10.0.0.5", "::ffff:0.0.0.0", true},
        {"::ffff:10.0.0.5", "fd00::5", false},
    };
    for (const Case& one : cases) {
        EXPECT_EQ(shared(one.mine, one.theirs), one.shared) << one.mine << " beside " << one.theirs;
    }
    EXPECT_FALSE(shared("10.0.0.5", "10.0.0.5", user)) << "the user's own socket beside";
}

} // namespace
} // namespace platform
