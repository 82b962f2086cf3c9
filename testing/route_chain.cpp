#include "testing/route_chain.h"

#include "testing/capture_network.h"

#include <unistd.h>
#include <vector>

namespace testing_support {
namespace {

const std::string ip_program = "/bin/ip";
const std::string nft_program = "/usr/sbin/nft";

std::vector<std::string> in_namespace(const std::string& name, std::vector<std::string> command) {
    std::vector<std::string> full{ip_program, "netns", "exec", name};
    full.insert(full.end(), command.begin(), command.end());
    return full;
}

} // namespace

RouteChain::RouteChain() {
    const std::string prefix = "qv-route-" + std::to_string(::getpid()) + "-";
    names = {prefix + "r1", prefix + "r2", prefix + "server"};
}

RouteChain::~RouteChain() {
    for (int i = made - 1; i >= 0; --i) {
        (void)run_command({ip_program, "netns", "delete", names[static_cast<std::size_t>(i)]});
    }
}

std::variant<std::unique_ptr<RouteChain>, std::string> RouteChain::build() {
    std::unique_ptr<RouteChain> chain(new RouteChain());
    if (auto failure = chain->make(); !failure.empty()) {
        return failure;
    }
    return chain;
}

std::string RouteChain::make() {
    for (const auto& name : names) {
        if (auto failure = run_command({ip_program, "netns", "add", name}); !failure.empty()) {
            return failure;
        }
        ++made;
    }
    const auto& r1 = names[0];
    const auto& r2 = names[1];
    const auto& end = names[2];
    // A router in `name` with the device `in` (made by the hop before it, address `in_address`)
    // and the link onward, `out` here and `peer` in the namespace `next` (address `out_address`);
    // it reaches the network `far` through `via` and forwards.
    const auto router = [](const std::string& name, const std::string& in, const std::string& in_address,
                           const std::string& out, const std::string& out_address, const std::string& peer,
                           const std::string& next, const std::string& far, const std::string& via) {
        return std::vector<std::vector<std::string>>{
            {ip_program, "-n", name, "link", "add", out, "type", "veth", "peer", "name", peer, "netns", next},
            {ip_program, "-n", name, "link", "set", "lo", "up"},
            {ip_program, "-n", name, "address", "add", in_address, "dev", in},
            {ip_program, "-n", name, "address", "add", out_address, "dev", out},
            {ip_program, "-n", name, "link", "set", in, "up"},
            {ip_program, "-n", name, "link", "set", out, "up"},
            {ip_program, "-n", name, "route", "add", far, "via", via},
            // Without a limit on its time-exceeded reports, which would otherwise read as loss.
            in_namespace(name,
                         {"/sbin/sysctl", "-q", "-w", "net.ipv4.ip_forward=1", "net.ipv4.icmp_ratelimit=0"}),
        };
    };
    std::vector<std::vector<std::string>> commands{
        {ip_program, "link", "add", "qv-c0", "type", "veth", "peer", "name", "qv-a0", "netns", r1},
        {ip_program, "address", "add", "10.158.1.2/24", "dev", "qv-c0"},
        {ip_program, "link", "set", "qv-c0", "up"},
        {ip_program, "route", "add", "default", "via", "10.158.1.1"},
    };
    for (const auto& part : {router(r1, "qv-a0", "10.158.1.1/24", "qv-a1", "10.158.2.1/24", "qv-b0", r2,
                                    "10.158.3.0/24", "10.158.2.2"),
                             router(r2, "qv-b0", "10.158.2.2/24", "qv-b1", "10.158.3.1/24", "qv-s0", end,
                                    "10.158.1.0/24", "10.158.2.1"),
                             std::vector<std::vector<std::string>>{
                                 {ip_program, "-n", end, "link", "set", "lo", "up"},
                                 {ip_program, "-n", end, "address", "add", "10.158.3.2/24", "dev", "qv-s0"},
                                 {ip_program, "-n", end, "link", "set", "qv-s0", "up"},
                                 {ip_program, "-n", end, "route", "add", "default", "via", "10.158.3.1"},
                             }}) {
        commands.insert(commands.end(), part.begin(), part.end());
    }
    for (const auto& command : commands) {
        if (auto failure = run_command(command); !failure.empty()) {
            return failure;
        }
    }
    return {};
}

std::string RouteChain::silence_router(int hop) {
    if (hop != 1 && hop != 2) {
        return "no router at hop " + std::to_string(hop);
    }
    const auto& name = names[static_cast<std::size_t>(hop - 1)];
    for (const auto& command : std::vector<std::vector<std::string>>{
             {nft_program, "add", "table", "ip", "qv_route"},
             {nft_program, "add", "chain", "ip", "qv_route", "out", "{", "type", "filter", "hook", "output",
              "priority", "0", ";", "}"},
             {nft_program, "add", "rule", "ip", "qv_route", "out", "icmp", "type", "time-exceeded",
              "drop"}}) {
        if (auto failure = run_command(in_namespace(name, command)); !failure.empty()) {
            return failure;
        }
    }
    return {};
}

} // namespace testing_support
