#include "testing/requested_relay.h"

#include "testing/capture_network.h"

namespace testing_support {

std::variant<std::unique_ptr<ChildProcess>, std::string> start_requested_relay(const RequestedRelay& relay) {
    std::vector<std::string> arguments{relay.program, "--quiet", "--as-requested"};
    for (const auto& address : relay.addresses) {
        const bool ipv6 = address.find(':') != std::string::npos;
        std::vector<std::string> command{ip_tool()};
        if (ipv6) {
            command.insert(command.end(), {"-6", "addr", "add", address, "dev", relay.device, "nodad",
                                           "preferred_lft", "0"});
        } else {
            command.insert(command.end(), {"addr", "add", address, "dev", relay.device});
        }
        if (auto failure = run_command(command); !failure.empty()) {
            return failure;
        }
        arguments.insert(arguments.end(), {"--source-address", address.substr(0, address.find('/'))});
    }
    for (const auto& prefix : relay.prefixes) {
        arguments.insert(arguments.end(), {"--requested-prefix", prefix});
    }
    arguments.insert(arguments.end(), relay.options.begin(), relay.options.end());
    auto process = std::make_unique<ChildProcess>(arguments, ChildProcessOptions{.quiet = true});
    if (!process->started()) {
        return "cannot start " + relay.program;
    }
    return process;
}

RequestedRelay capture_relay(std::string program, std::string stack_device, bool ipv6) {
    RequestedRelay relay{std::move(program),
                         std::move(stack_device),
                         {std::string(capture_relay_ipv4) + "/24"},
                         {"45.10.20.0/24"},
                         {}};
    if (ipv6) {
        relay.addresses.push_back(std::string(capture_relay_ipv6) + "/64");
        relay.prefixes.emplace_back("2a0c:77::/64");
    }
    return relay;
}

std::variant<std::unique_ptr<ChildProcess>, std::string>
start_capture_relay_beyond_line(CaptureNetwork& network, std::string program,
                                const std::string& wire_device) {
    RequestedRelay relay{std::move(program), wire_device, {}, {"45.10.20.0/24"}, {}};
    for (std::size_t i = 0; i < beyond_line_bridge_ipv4.size(); ++i) {
        const std::string address = beyond_line_bridge_ipv4[i];
        relay.addresses.push_back(address + "/32");
        relay.options.insert(relay.options.end(), {"--bridge", std::to_string(i + 1) + "=" + address});
    }
    // Started from inside the namespace, the relay lives there.
    std::variant<std::unique_ptr<ChildProcess>, std::string> started = std::string("the peer did not run");
    const std::string failure = network.in_peer([&]() -> std::string {
        started = start_requested_relay(relay);
        return {};
    });
    if (!failure.empty()) {
        return failure;
    }
    return started;
}

} // namespace testing_support
