#include "testing/route_chain.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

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

std::string run_program(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const auto& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    ::posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = -1;
    const int started = ::posix_spawn(&child, argv.front(), &actions, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    std::string command;
    for (const auto& argument : arguments) {
        command += (command.empty() ? "" : " ") + argument;
    }
    if (started != 0) {
        return "cannot start: " + command;
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        return {};
    }
    return "failed (status " + std::to_string(status) + "): " + command;
}

RouteChain::RouteChain() {
    const std::string prefix = "qv-route-" + std::to_string(::getpid()) + "-";
    names = {prefix + "r1", prefix + "r2", prefix + "server"};
}

RouteChain::~RouteChain() {
    for (int i = made - 1; i >= 0; --i) {
        (void)run_program({ip_program, "netns", "delete", names[static_cast<std::size_t>(i)]});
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
        if (auto failure = run_program({ip_program, "netns", "add", name}); !failure.empty()) {
            return failure;
        }
        ++made;
    }
    const auto& r1 = names[0];
    const auto& r2 = names[1];
    const auto& end = names[2];
    const std::vector<std::vector<std::string>> commands{
        // The caller's side.
        {ip_program, "link", "add", "qv-c0", "type", "veth", "peer", "name", "qv-a0", "netns", r1},
        {ip_program, "address", "add", "10.158.1.2/24", "dev", "qv-c0"},
        {ip_program, "link", "set", "qv-c0", "up"},
        {ip_program, "route", "add", "default", "via", "10.158.1.1"},
        // The first router.
        {ip_program, "-n", r1, "link", "add", "qv-a1", "type", "veth", "peer", "name", "qv-b0", "netns", r2},
        {ip_program, "-n", r1, "link", "set", "lo", "up"},
        {ip_program, "-n", r1, "address", "add", "10.158.1.1/24", "dev", "qv-a0"},
        {ip_program, "-n", r1, "address", "add", "10.158.2.1/24", "dev", "qv-a1"},
        {ip_program, "-n", r1, "link", "set", "qv-a0", "up"},
        {ip_program, "-n", r1, "link", "set", "qv-a1", "up"},
        {ip_program, "-n", r1, "route", "add", "10.158.3.0/24", "via", "10.158.2.2"},
        in_namespace(r1, {"/sbin/sysctl", "-q", "-w", "net.ipv4.ip_forward=1"}),
        // The second router.
        {ip_program, "-n", r2, "link", "add", "qv-b1", "type", "veth", "peer", "name", "qv-s0", "netns", end},
        {ip_program, "-n", r2, "link", "set", "lo", "up"},
        {ip_program, "-n", r2, "address", "add", "10.158.2.2/24", "dev", "qv-b0"},
        {ip_program, "-n", r2, "address", "add", "10.158.3.1/24", "dev", "qv-b1"},
        {ip_program, "-n", r2, "link", "set", "qv-b0", "up"},
        {ip_program, "-n", r2, "link", "set", "qv-b1", "up"},
        {ip_program, "-n", r2, "route", "add", "10.158.1.0/24", "via", "10.158.2.1"},
        in_namespace(r2, {"/sbin/sysctl", "-q", "-w", "net.ipv4.ip_forward=1"}),
        // The server.
        {ip_program, "-n", end, "link", "set", "lo", "up"},
        {ip_program, "-n", end, "address", "add", "10.158.3.2/24", "dev", "qv-s0"},
        {ip_program, "-n", end, "link", "set", "qv-s0", "up"},
        {ip_program, "-n", end, "route", "add", "default", "via", "10.158.3.1"},
    };
    for (const auto& command : commands) {
        if (auto failure = run_program(command); !failure.empty()) {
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
        if (auto failure = run_program(in_namespace(name, command)); !failure.empty()) {
            return failure;
        }
    }
    return {};
}

} // namespace testing_support
