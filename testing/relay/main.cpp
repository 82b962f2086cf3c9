// The local stand-in of the service's relay servers, for running the program and benchmarks
// against: the two loopback bridges of the web-API stand-in's network (127.0.0.2, and 127.0.0.3
// with ::1), or the ones named on the command line, in front of its final servers, relaying every session to
// a local echo server unless told to serve loopback destinations as requested. Runs until SIGINT or SIGTERM.

#include "testing/command_line.h"
#include "testing/echo_server.h"
#include "testing/initial_data_service.h"
#include "testing/io_thread.h"
#include "testing/relay_server.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/program_options/options_description.hpp>
#include <boost/program_options/value_semantic.hpp>

#include <chrono>
#include <csignal>
#include <iostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using testing_support::ImpairmentSettings;
using testing_support::RelayServer;

struct Arguments {
    testing_support::LoopbackNetwork ports;
    std::uint16_t high_udp_port = 0;
    std::string email;
    bool as_requested = false;
    std::vector<std::string> requested_prefixes;
    std::vector<std::string> source_addresses;
    std::vector<std::string> bridges;
    bool quiet = false;
    ImpairmentSettings impairments;
};

namespace po = boost::program_options;

// A value of a port option, which cannot be 0.
auto port_value(std::uint16_t& port) {
    return po::value(&port)->default_value(port)->notifier(testing_support::require_port);
}

auto probability_value(double& probability) {
    return po::value(&probability)->default_value(probability)->notifier([](double value) {
        if (!(value >= 0 && value <= 1)) {
            throw po::error("a probability lies between 0 and 1");
        }
    });
}

auto milliseconds_value(std::chrono::milliseconds& out) {
    return po::value<unsigned>()->notifier(
        [&out](unsigned value) { out = std::chrono::milliseconds(value); });
}

po::options_description describe(Arguments& out) {
    po::options_description options("Options");
    auto add = options.add_options();
    add("tcp-port", port_value(out.ports.bridge_tcp_port),
        "the bridges' TCP port (as the web-API stand-in announces)");
    add("udp-port", port_value(out.ports.bridge_udp_port), "the bridges' UDP port (likewise)");
    add("high-udp-port", po::value(&out.high_udp_port), "also listen on this UDP port");
    add("email", po::value(&out.email), "accept only this user (default: any)");
    add("as-requested", po::bool_switch(&out.as_requested),
        "relay to the requested destinations, loopback ones only, instead of to the built-in echo server");
    add("requested-prefix", po::value(&out.requested_prefixes)->composing(),
        "test networks only: with --as-requested, also serve destinations in this prefix (ADDRESS/LENGTH; "
        "repeatable)");
    add("bridge", po::value(&out.bridges)->composing(),
        "test networks only: serve only this bridge, on this IPv4 address (ID=ADDRESS; repeatable)");
    add("source-address", po::value(&out.source_addresses)->composing(),
        "the source address of connections to destinations (one per family; repeatable)");
    add("drop", probability_value(out.impairments.drop), "probability (0-1) of dropping a relay packet");
    add("duplicate", probability_value(out.impairments.duplicate), "probability of duplicating one");
    add("reorder", probability_value(out.impairments.reorder), "probability of reordering one");
    add("delay", milliseconds_value(out.impairments.delay), "milliseconds added to each relay packet");
    add("jitter", milliseconds_value(out.impairments.jitter), "random milliseconds added on top");
    add("seed", po::value(&out.impairments.seed)->default_value(out.impairments.seed),
        "seed of the impairment schedule");
    add("quiet", po::bool_switch(&out.quiet), "do not print sessions");
    return options;
}

RelayServer::Options::Prefix parse_prefix(const std::string& text) {
    const auto slash = text.find('/');
    boost::system::error_code error;
    const auto address = boost::asio::ip::make_address(text.substr(0, slash), error);
    unsigned length = 0;
    const std::string digits = slash == std::string::npos ? "" : text.substr(slash + 1);
    const bool numeric =
        !digits.empty() && digits.size() <= 3 && digits.find_first_not_of("0123456789") == std::string::npos;
    if (numeric) {
        length = static_cast<unsigned>(std::stoul(digits));
    }
    if (error || !numeric || length > (address.is_v4() ? 32U : 128U)) {
        throw po::error("--requested-prefix: \"" + text + "\" is not ADDRESS/LENGTH");
    }
    return {address, length};
}

RelayServer::Options relay_options(const Arguments& arguments, const testing_support::EchoServer& echo) {
    RelayServer::Options options;
    // The network of the web-API stand-in: bridge 1 on IPv4 only, bridge 2 on both families.
    std::vector<std::tuple<unsigned, boost::asio::ip::address_v4, bool>> served{
        {1U, boost::asio::ip::make_address_v4("127.0.0.2"), false},
        {2U, boost::asio::ip::make_address_v4("127.0.0.3"), true}};
    if (!arguments.bridges.empty()) {
        served.clear();
        for (const auto& text : arguments.bridges) {
            const auto bridge = testing_support::parse_bridge_address(text, "--bridge");
            served.emplace_back(bridge.id, bridge.address, false);
        }
    }
    options.bridges.clear();
    for (const auto& [id, address, ipv6] : served) {
        RelayServer::BridgeOptions bridge;
        bridge.id = id;
        bridge.ipv4 = address;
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
    for (const auto& text : arguments.requested_prefixes) {
        options.requested_prefixes.push_back(parse_prefix(text));
    }
    for (const auto& text : arguments.source_addresses) {
        boost::system::error_code error;
        const auto address = boost::asio::ip::make_address(text, error);
        if (error) {
            throw po::error("--source-address: \"" + text + "\" is not an address");
        }
        if (address.is_v4()) {
            options.outgoing_ipv4 = address.to_v4();
        } else {
            options.outgoing_ipv6 = address.to_v6();
        }
    }
    if (!arguments.quiet) {
        options.log = [](std::string_view line) { std::cout << "quorvel-relay: " << line << std::endl; };
    }
    return options;
}

} // namespace

int main(int argc, char** argv) {
    Arguments arguments;
    return testing_support::run_stand_in(argc, argv, "quorvel-relay", describe(arguments), [&] {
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
    });
}
