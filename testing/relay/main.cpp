// The local stand-in of the service's relay servers, for running the program and benchmarks
// against: the two loopback bridges of the web-API stand-in's network (127.0.0.2, and 127.0.0.3
// with ::1) in front of its final servers, relaying every session to a local echo server unless
// told to serve loopback destinations as requested. Runs until SIGINT or SIGTERM.

#include "testing/echo_server.h"
#include "testing/initial_data_service.h"
#include "testing/io_thread.h"
#include "testing/relay_server.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/signal_set.hpp>

#include <charconv>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

namespace {

using testing_support::ImpairmentSettings;
using testing_support::RelayServer;

constexpr const char* usage =
    "usage: quorvel-relay [options]\n"
    "  --tcp-port N         the bridges' TCP port (default: as the web-API stand-in announces)\n"
    "  --udp-port N         the bridges' UDP port (likewise)\n"
    "  --high-udp-port N    also listen on this UDP port (default: none)\n"
    "  --email ADDRESS      accept only this user (default: any)\n"
    "  --as-requested       relay to the requested destinations, loopback ones only, instead of\n"
    "                       to the built-in echo server\n"
    "  --drop P --duplicate P --reorder P   probabilities (0-1) of impairing each relay packet\n"
    "  --delay MS --jitter MS               latency added to each relay packet\n"
    "  --seed N             seed of the impairment schedule (default: 1)\n"
    "  --quiet              do not print sessions\n";

struct Arguments {
    testing_support::LoopbackNetwork ports;
    std::uint16_t high_udp_port = 0;
    std::string email;
    bool as_requested = false;
    bool quiet = false;
    ImpairmentSettings impairments;
};

template <typename T>
bool parse_number(std::string_view text, T& out) {
    const auto* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && last == end;
}

bool parse_probability(std::string_view text, double& out) {
    try {
        std::size_t used = 0;
        out = std::stod(std::string(text), &used);
        return used == text.size() && out >= 0 && out <= 1;
    } catch (const std::exception&) {
        return false;
    }
}

bool parse_milliseconds(std::string_view text, std::chrono::milliseconds& out) {
    unsigned value = 0;
    if (!parse_number(text, value)) {
        return false;
    }
    out = std::chrono::milliseconds(value);
    return true;
}

// Returns false with a message on bad input.
bool parse(int argc, char** argv, Arguments& out) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--quiet") {
            out.quiet = true;
            continue;
        }
        if (option == "--as-requested") {
            out.as_requested = true;
            continue;
        }
        if (option == "--help" || option == "-h") {
            std::cout << usage;
            std::exit(0);
        }
        if (i + 1 >= argc) {
            std::cerr << "quorvel-relay: " << option << " needs a value\n" << usage;
            return false;
        }
        const std::string_view value = argv[++i];
        bool good = true;
        if (option == "--tcp-port") {
            good = parse_number(value, out.ports.bridge_tcp_port) && out.ports.bridge_tcp_port != 0;
        } else if (option == "--udp-port") {
            good = parse_number(value, out.ports.bridge_udp_port) && out.ports.bridge_udp_port != 0;
        } else if (option == "--high-udp-port") {
            good = parse_number(value, out.high_udp_port);
        } else if (option == "--email") {
            out.email = value;
        } else if (option == "--drop") {
            good = parse_probability(value, out.impairments.drop);
        } else if (option == "--duplicate") {
            good = parse_probability(value, out.impairments.duplicate);
        } else if (option == "--reorder") {
            good = parse_probability(value, out.impairments.reorder);
        } else if (option == "--delay") {
            good = parse_milliseconds(value, out.impairments.delay);
        } else if (option == "--jitter") {
            good = parse_milliseconds(value, out.impairments.jitter);
        } else if (option == "--seed") {
            good = parse_number(value, out.impairments.seed);
        } else {
            std::cerr << "quorvel-relay: unknown option " << option << "\n" << usage;
            return false;
        }
        if (!good) {
            std::cerr << "quorvel-relay: bad value \"" << value << "\" for " << option << "\n";
            return false;
        }
    }
    return true;
}

RelayServer::Options relay_options(const Arguments& arguments, const testing_support::EchoServer& echo) {
    RelayServer::Options options;
    // The network of the web-API stand-in: bridge 1 on IPv4 only, bridge 2 on both families.
    options.bridges.clear();
    for (const auto& [id, address, ipv6] :
         {std::tuple{1U, "127.0.0.2", false}, std::tuple{2U, "127.0.0.3", true}}) {
        RelayServer::BridgeOptions bridge;
        bridge.id = id;
        bridge.ipv4 = boost::asio::ip::make_address_v4(address);
        bridge.ipv6 = ipv6;
        bridge.tcp_port = arguments.ports.bridge_tcp_port;
        bridge.udp_port = arguments.ports.bridge_udp_port;
        bridge.high_udp_port = arguments.high_udp_port != 0;
        bridge.high_udp_port_number = arguments.high_udp_port;
        options.bridges.push_back(bridge);
    }
    options.final_server_aliases = {"fra", "ams"};
    options.user_email = arguments.email;
    if (!arguments.as_requested) {
        options.destination_override = {echo.address(), echo.tcp_port(), echo.udp_port()};
    }
    if (!arguments.quiet) {
        options.log = [](std::string_view line) { std::cout << "quorvel-relay: " << line << std::endl; };
    }
    return options;
}

} // namespace

int main(int argc, char** argv) {
    Arguments arguments;
    if (!parse(argc, argv, arguments)) {
        return 2;
    }
    try {
        testing_support::IoThread thread;
        testing_support::EchoServer echo(thread.io_context());
        RelayServer relay(thread.io_context(), relay_options(arguments, echo));
        for (const auto& bridge : relay.bridges()) {
            relay.impair(bridge.id, arguments.impairments);
            std::cout << "quorvel-relay: bridge #" << bridge.id << " on " << bridge.ipv4.to_string()
                      << (bridge.ipv6 ? " and " + bridge.ipv6->to_string() : std::string()) << ", TCP port "
                      << bridge.tcp_port << ", UDP port " << bridge.udp_port;
            if (bridge.high_udp_port != 0) {
                std::cout << ", high UDP port " << bridge.high_udp_port;
            }
            std::cout << "\n";
        }
        if (!arguments.as_requested) {
            std::cout << "quorvel-relay: every session goes to the echo server on "
                      << echo.address().to_string() << " (TCP port " << echo.tcp_port() << ", UDP port "
                      << echo.udp_port() << ")\n";
        }
        std::cout << std::flush;

        boost::asio::io_context signals_context;
        boost::asio::signal_set signals(signals_context, SIGINT, SIGTERM);
        signals.async_wait([](const boost::system::error_code&, int) {});
        signals_context.run();
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "quorvel-relay: " << e.what() << "\n";
        return 1;
    }
}
