#pragma once

#include "testing/stuck_process_report.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// How long a child of run_in_private_network may take: with the report on where it was stuck
// (program_stacks_limit) below the test framework's limit on a test function (300 s), so that a
// stuck child is reported as such, not as a timed-out test that leaves the child behind holding the
// test's output open.
constexpr std::chrono::seconds private_network_child_limit{240};
static_assert(private_network_child_limit + program_stacks_limit < std::chrono::seconds(300));

// The arguments that make this test program run only the test now running (the program itself
// is the one running): current_gtest() of testing/gtest_current_test.h for GoogleTest,
// client_test::current_test() for the client's Qt tests.
using TestCommand = std::vector<std::string>;

// Runs `body` in a new process of this test program, started in a network namespace of its own
// where only the loopback interface exists (up, with 127.0.0.1 and ::1). Nothing it does there
// touches the host's network. The process runs the test `test` again from its start until it
// makes this same call, runs `body` there and ends: what `body` uses must come from what the test
// does again (its fixture, the code before the call), never from what this process changed. A new
// program rather than a fork of this one: a fork of a threaded process can wait for ever on a
// lock that another thread held at the fork (the sanitizers' allocator is one).
//
// Returns nullopt when the system does not let this process make a namespace (the caller skips);
// otherwise what `body` returned: empty for success, else what went wrong. A child still running
// after `limit` is killed and that is what went wrong, with where its processes were
// (stuck_process_report, its program's own stacks unless `stacks` leaves them out).
[[nodiscard]] std::optional<std::string>
run_in_private_network(const TestCommand& test, const std::function<std::string()>& body,
                       std::chrono::seconds limit = private_network_child_limit,
                       ProgramStacks stacks = ProgramStacks::included);

// What a body of run_in_private_network_or_skip answers when the test cannot run there, with why.
[[nodiscard]] std::string private_network_skip(const std::string& reason);

// run_in_private_network for a test that may skip: nullopt with `skip` saying why where the
// system refuses the namespace or the body answered private_network_skip; otherwise what the body
// answered.
[[nodiscard]] std::optional<std::string>
run_in_private_network_or_skip(const TestCommand& test, const std::function<std::string()>& body,
                               std::string& skip);

// True in the process of run_in_private_network: its network is no longer its parent's.
[[nodiscard]] bool inside_private_network();

// Writes a namespaced setting below /proc/sys ("net/ipv4/ping_group_range"). Refuses, with the
// reason as the result, unless the caller is inside a private network (see above).
[[nodiscard]] std::string set_private_network_sysctl(const std::string& name, const std::string& value);

// Gives the loopback interface one more IPv4 address (a home router's "192.168.1.1"), so that a
// test can answer on it. Refuses, with the reason as the result, outside a private network.
[[nodiscard]] std::string add_private_network_address(const std::string& ipv4);

// Waits until a local IPv6 address takes datagrams sent to itself. An address added without
// duplicate address detection can be bound at once, while the kernel's route that delivers to it
// comes later from a worker that shares one lock with every namespace's network changes: on a busy
// machine the first datagrams to such an address are dropped for a while. Empty once it answers,
// else why not.
[[nodiscard]] std::string
wait_for_local_ipv6_address(const std::string& ipv6,
                            std::chrono::milliseconds limit = std::chrono::seconds(30));

// Makes a pair of connected virtual Ethernet interfaces, both down. Refuses, with the reason as the
// result, outside a private network.
[[nodiscard]] std::string add_private_network_veth_pair(const std::string& name, const std::string& peer);

} // namespace testing_support
