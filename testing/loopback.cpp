/*
 * Finds out what this machine allows by trying it: a throwaway socket or echo object is opened,
 * and the resulting error code is the answer.
 */
#include "testing/loopback.h"

#include "platform/icmp_echo.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>

namespace testing_support {

bool loopback_has_ipv6() {
    boost::asio::io_context io;
    boost::asio::ip::udp::socket socket(io);
    boost::system::error_code error;
    socket.open(boost::asio::ip::udp::v6(), error);
    if (!error) {
        // Opening can succeed without ::1, so the bind settles it; port 0 cannot clash.
        socket.bind({boost::asio::ip::make_address("::1"), 0}, error);
    }
    return !error;
}

std::string icmp_unavailable_reason() {
    boost::asio::io_context io;
    std::error_code error;
    if (platform::make_system_icmp_echo(io.get_executor())->open(false, error)) {
        return {};
    }
    return "ICMP needs raw sockets or a ping_group_range that includes this group (" + error.message() + ")";
}

} // namespace testing_support
