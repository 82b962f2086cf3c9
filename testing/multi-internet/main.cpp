// Three Internet links in front of the service's stand-ins, as a program for tests whose own
// process cannot hold the stand-ins (the client's, linked to the library's shared build). It moves
// itself into a network namespace of its own, the client's, and builds there the three providers
// and the core behind them (see multi_internet_network.h and multi_internet_core.h); a test joins
// that namespace and runs the client in it. Nothing it makes outlives it.
//
// Standard output, once: "web-api ADDRESS:PORT", "ca PATH", "account EMAIL PASSWORD",
// "echo ADDRESS TCP-PORT UDP-PORT", then "ready"; or "unavailable: REASON" where this system lets
// it make no namespace, "failed: REASON" where building failed, and exit status 1.
// Standard input, a request a line, each answered by lines ending with "end":
//   sessions   "session ID ADDRESS..." for every relay session so far: the distinct client
//              addresses its relay sockets came from, closed ones too, sorted
// It ends at the end of its input, or at SIGTERM or SIGINT.

#include "testing/capture_network.h"
#include "testing/multi_internet_core.h"
#include "testing/multi_internet_network.h"
#include "testing/stop_signals.h"

#include <algorithm>
#include <iostream>
#include <memory>
#include <optional>
#include <poll.h>
#include <sched.h>
#include <string>
#include <unistd.h>
#include <variant>
#include <vector>

namespace {

using testing_support::MultiInternetCore;
using testing_support::MultiInternetNetwork;

int fail(const std::string& reason, const char* kind = "failed") {
    std::cout << kind << ": " << reason << std::endl;
    return 1;
}

void answer_sessions(MultiInternetCore& core) {
    for (const auto& session : core.relay().sessions()) {
        std::vector<std::string> peers;
        for (const auto& peer : session.joined_from) {
            peers.push_back(peer.to_string());
        }
        std::sort(peers.begin(), peers.end());
        peers.erase(std::unique(peers.begin(), peers.end()), peers.end());
        std::cout << "session ";
        for (const unsigned byte : session.id) {
            std::cout << "0123456789abcdef"[byte >> 4] << "0123456789abcdef"[byte & 15];
        }
        for (const auto& peer : peers) {
            std::cout << ' ' << peer;
        }
        std::cout << '\n';
    }
}

// The next line of the input; nothing at its end or once a stop signal came.
std::optional<std::string> next_request(int stop, std::string& buffered) {
    for (;;) {
        if (const auto end = buffered.find('\n'); end != std::string::npos) {
            std::string line = buffered.substr(0, end);
            buffered.erase(0, end + 1);
            return line;
        }
        pollfd ready[2]{{STDIN_FILENO, POLLIN, 0}, {stop, POLLIN, 0}};
        if (::poll(ready, 2, -1) < 0 || ready[1].revents != 0) {
            return std::nullopt;
        }
        char data[4096];
        const auto length = ::read(STDIN_FILENO, data, sizeof data);
        if (length <= 0) {
            return std::nullopt;
        }
        buffered.append(data, static_cast<std::size_t>(length));
    }
}

} // namespace

int main() {
    // A test stops this program with SIGTERM right after closing its input; dying of it, the
    // program would leave its CA folder in the temporary folder.
    const int stop = testing_support::stop_signals();
    if (stop < 0) {
        return fail("signalfd");
    }
    if (::unshare(CLONE_NEWNET) != 0) {
        return fail("network namespaces are not allowed here (needs root or CAP_NET_ADMIN)", "unavailable");
    }
    if (testing_support::ip_tool().empty()) {
        return fail("the ip tool is not installed", "unavailable");
    }
    if (auto failure = testing_support::run_ip({"link", "set", "lo", "up"}); !failure.empty()) {
        return fail(failure);
    }
    auto built = MultiInternetNetwork::build();
    if (auto* failure = std::get_if<std::string>(&built)) {
        return fail("the provider network: " + *failure);
    }
    auto network = std::move(std::get<std::unique_ptr<MultiInternetNetwork>>(built));
    auto behind = MultiInternetCore::build(*network);
    if (auto* failure = std::get_if<std::string>(&behind)) {
        return fail("the core: " + *failure);
    }
    auto core = std::move(std::get<std::unique_ptr<MultiInternetCore>>(behind));

    std::cout << "web-api " << MultiInternetCore::web_api_host << ':' << MultiInternetCore::web_api_port
              << '\n'
              << "ca " << core->ca_file() << '\n'
              << "account " << MultiInternetCore::account_email << ' ' << MultiInternetCore::account_password
              << '\n'
              << "echo " << core->echo().address().to_string() << ' ' << core->echo().tcp_port() << ' '
              << core->echo().udp_port() << '\n'
              << "ready" << std::endl;
    std::string buffered;
    while (const auto request = next_request(stop, buffered)) {
        if (*request == "sessions") {
            answer_sessions(*core);
        } else {
            std::cout << "unknown request: " << *request << '\n';
        }
        std::cout << "end" << std::endl;
    }
    // The core before the network it hangs on.
    core.reset();
    network.reset();
    return 0;
}
