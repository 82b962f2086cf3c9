#pragma once

#include "testing/child_process.h"

#include <boost/asio/ip/address.hpp>

#include <chrono>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// The quorvel-socket-holder program as a child of the test: it opens the sockets it is given
// (arguments "--tcp 127.0.0.1:80", "--udp ::", ...) and tells what it opened and what became of
// its TCP connections. Ended and reaped with the object.
class SocketHolder {
public:
    struct Socket {
        std::string transport; // "tcp" or "udp"
        boost::asio::ip::address local_address;
        std::uint16_t local_port = 0;
    };

    SocketHolder(const std::string& program, const std::vector<std::string>& arguments)
        : child(command_of(program, arguments), SIGKILL) {}
    SocketHolder(const SocketHolder&) = delete;
    SocketHolder& operator=(const SocketHolder&) = delete;

    // Waits until every socket is open; false when the program ended or failed first.
    bool wait_until_ready() {
        while (const auto line = next_line()) {
            if (*line == "ready") {
                return true;
            }
            std::istringstream words(*line);
            Socket socket;
            std::string address;
            unsigned port = 0;
            if (words >> socket.transport >> address >> port) {
                socket.local_address = boost::asio::ip::make_address(address);
                socket.local_port = static_cast<std::uint16_t>(port);
                opened.push_back(socket);
            }
        }
        return false;
    }

    // The next line the program writes; nothing when it ends first or is silent for `patience`
    // (a bound for a program that hangs, far above what any run needs).
    std::optional<std::string> next_line(std::chrono::milliseconds patience = std::chrono::seconds(30)) {
        return child.next_line(patience);
    }

    [[nodiscard]] const std::vector<Socket>& sockets() const noexcept { return opened; }
    [[nodiscard]] std::uint32_t id() const {
        return child.started() ? static_cast<std::uint32_t>(child.pid()) : 0;
    }

private:
    static std::vector<std::string> command_of(const std::string& program,
                                               std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), program);
        return arguments;
    }

    PipedChildProcess child;
    std::vector<Socket> opened;
};

} // namespace testing_support
