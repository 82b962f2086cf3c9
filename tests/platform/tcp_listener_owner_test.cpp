#include "platform/tcp_listener_owner.h"
#include "testing/temp_dir.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

using boost::asio::ip::make_address;
using platform::ListenerOwner;

// A proc root whose socket tables hold the rows given (the heading is added).
struct FakeTables {
    FakeTables(const std::string& tcp, const std::string& tcp6) {
        std::filesystem::create_directories(dir.path() / "net");
        const char* heading =
            "  sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid  "
            "timeout inode\n";
        std::ofstream(dir.path() / "net/tcp") << heading << tcp;
        std::ofstream(dir.path() / "net/tcp6") << heading << tcp6;
    }
    testing_support::TempDir dir;
};

std::string row(const std::string& local, const char* state, unsigned uid) {
    return "   0: " + local + " 00000000:0000 " + state + " 00000000:00000000 00:00000000 00000000 " +
           std::to_string(uid) + "        0 4242 1 0000000000000000 100 0 0 10 0\n";
}

} // namespace

TEST(TcpListenerOwner, TheListenersOwnerDecides) {
    const unsigned me = ::geteuid();
    const unsigned other = me + 1;
    // 127.0.0.1:10450 and 0.0.0.0:10450 as the kernel prints them on a little-endian machine.
    const std::string loopback = "0100007F:28D2";
    const std::string wildcard = "00000000:28D2";
    const std::string v6_wildcard = "00000000000000000000000000000000:28D2";
    const std::string v6_mapped_loopback = "0000000000000000FFFF00000100007F:28D2";
    const auto target = make_address("127.0.0.1");
    struct Case {
        std::string tcp;
        std::string tcp6;
        ListenerOwner expected;
    };
    const Case cases[] = {
        {row(loopback, "0A", me), "", ListenerOwner::own},
        {row(loopback, "0A", other), "", ListenerOwner::other},
        {row(wildcard, "0A", other), "", ListenerOwner::other},
        {"", row(v6_wildcard, "0A", other), ListenerOwner::other},
        {"", row(v6_mapped_loopback, "0A", other), ListenerOwner::other},
        // A connection of another user's to the port, and listeners elsewhere, do not count.
        {row(loopback, "01", other) + row("0200007F:28D2", "0A", other) + row("0100007F:28D3", "0A", other),
         "", ListenerOwner::none},
        {"", "", ListenerOwner::none},
    };
    for (const Case& c : cases) {
        const FakeTables tables(c.tcp, c.tcp6);
        EXPECT_EQ(platform::tcp_listener_owner(target, 10450, tables.dir.path()), c.expected)
            << c.tcp << c.tcp6;
    }
    const testing_support::TempDir empty;
    EXPECT_EQ(platform::tcp_listener_owner(target, 10450, empty.path()), ListenerOwner::unknown);
}

TEST(TcpListenerOwner, ARealListenerIsOurOwn) {
    boost::asio::io_context context;
    boost::asio::ip::tcp::acceptor acceptor(context, {make_address("127.0.0.1"), 0});
    const std::uint16_t port = acceptor.local_endpoint().port();
    EXPECT_EQ(platform::tcp_listener_owner(make_address("127.0.0.1"), port), ListenerOwner::own);
    acceptor.close();
    EXPECT_EQ(platform::tcp_listener_owner(make_address("127.0.0.1"), port), ListenerOwner::none);
}
