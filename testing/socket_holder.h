#pragma once

#include "testing/child_process.h"

#include <boost/asio/ip/address.hpp>

#include <chrono>
#include <cstdint>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <poll.h>
#include <sstream>
#include <string>
#include <string_view>
#include <unistd.h>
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

    SocketHolder(const std::string& program, const std::vector<std::string>& arguments) {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0) {
            return;
        }
        output = ends[0];
        std::vector<std::string> command{program};
        command.insert(command.end(), arguments.begin(), arguments.end());
        child = std::make_unique<ChildProcess>(
            command, ChildProcessOptions{.stop_signal = SIGKILL, .output = ends[1]});
        ::close(ends[1]);
    }
    ~SocketHolder() {
        child.reset();
        if (output >= 0) {
            ::close(output);
        }
    }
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
        for (;;) {
            if (const auto end = buffered.find('\n'); end != std::string::npos) {
                std::string line = buffered.substr(0, end);
                buffered.erase(0, end + 1);
                return line;
            }
            pollfd readable{output, POLLIN, 0};
            if (output < 0 || ::poll(&readable, 1, static_cast<int>(patience.count())) <= 0) {
                return std::nullopt;
            }
            char data[512];
            const auto length = ::read(output, data, sizeof data);
            if (length <= 0) {
                return std::nullopt;
            }
            buffered.append(data, static_cast<std::size_t>(length));
        }
    }

    [[nodiscard]] const std::vector<Socket>& sockets() const noexcept { return opened; }
    [[nodiscard]] std::uint32_t id() const { return child ? child->id() : 0; }

private:
    int output = -1;
    std::unique_ptr<ChildProcess> child;
    std::string buffered;
    std::vector<Socket> opened;
};

} // namespace testing_support
