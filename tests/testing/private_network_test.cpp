#include "testing/capture_network.h"
#include "testing/gtest_capability.h"
#include "testing/gtest_current_test.h"
#include "testing/private_network.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using namespace std::chrono_literals;

TEST(PrivateNetwork, AnIpv6AddressIsWaitedForUntilItTakesDatagrams) {
    std::string skip;
    const auto outcome = testing_support::run_in_private_network_or_skip(
        testing_support::current_gtest(),
        []() -> std::string {
            if (testing_support::ip_tool().empty()) {
                return testing_support::private_network_skip("the ip tool is not installed");
            }
            if (auto failure = testing_support::run_command({testing_support::ip_tool(), "-6", "address",
                                                             "add", "fd97::1/128", "dev", "lo", "nodad"});
                !failure.empty()) {
                return failure;
            }
            struct Case {
                const char* address;
                const char* answer_starts;
            };
            const Case cases[] = {
                {"fd97::1", ""},
                {"::1", ""},
                {"fd97::2", "binding fd97::2"},
                {"10.0.0.1", "not an IPv6 address"},
            };
            std::string wrong;
            for (const auto& [address, answer_starts] : cases) {
                // The kernel's address worker is shared by every namespace, and a machine making
                // many of them at once has kept an added address from datagrams for over 200 ms;
                // the refused cases answer at once.
                const auto answer = testing_support::wait_for_local_ipv6_address(address, 10s);
                if (!answer.starts_with(answer_starts) || (answer_starts[0] == '\0') != answer.empty()) {
                    wrong += std::string(address) + ": \"" + answer + "\"; ";
                }
            }
            return wrong;
        },
        skip);
    if (!outcome) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << skip;
    }
    EXPECT_EQ(*outcome, "");
}

// The new process runs the test again up to the call its parent made: each call gets its own
// body, whatever the calls before it answered.
TEST(PrivateNetwork, EachCallOfATestRunsItsOwnBody) {
    std::vector<std::string> answers;
    for (const char* answer : {"first", "second", "third"}) {
        const auto outcome =
            testing_support::run_in_private_network(testing_support::current_gtest(), [answer] {
                return testing_support::inside_private_network() ? std::string(answer) : "outside";
            });
        if (!outcome) {
            QUORVEL_SKIP_WITHOUT_CAPABILITY() << "no network namespace for this process";
        }
        answers.push_back(*outcome);
    }
    EXPECT_EQ(answers, (std::vector<std::string>{"first", "second", "third"}));
}

// Whether the process is gone or only waits to be reaped.
bool ended(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const auto close = text.rfind(')');
    return text.empty() || (close != std::string::npos && text.compare(close, 3, ") Z") == 0);
}

// A program the test started again starts before its call holds the report's pipe open; the
// answer still comes at once, and the program ends with that process. It would sleep far longer
// than the test framework lets a test run: a parent that waited for the pipe's end never ends.
TEST(PrivateNetwork, WhatTheNewProcessLeftRunningEndsWithIt) {
    pid_t sleeper = 0;
    if (testing_support::inside_private_network()) {
        const char* arguments[] = {"sleep", "86400", nullptr};
        if (::posix_spawnp(&sleeper, "sleep", nullptr, nullptr, const_cast<char* const*>(arguments),
                           environ) != 0) {
            sleeper = -1;
        }
    }
    const auto outcome = testing_support::run_in_private_network(testing_support::current_gtest(),
                                                                 [&] { return std::to_string(sleeper); });
    if (!outcome) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << "no network namespace for this process";
    }
    const pid_t left = std::atoi(outcome->c_str());
    ASSERT_GT(left, 0) << *outcome;
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!ended(left) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_TRUE(ended(left));
}

// A child that never ends is killed at its limit and said to be stuck; the test then goes on. Its
// body sleeps far longer than the test framework lets a test run, so that the test ends only if the
// child was killed at its limit: what checks that is the test's own end, not a clock beside it,
// which would count the time the report takes too.
TEST(PrivateNetwork, AChildThatNeverEndsIsKilledAtItsLimit) {
    const auto outcome = testing_support::run_in_private_network(
        testing_support::current_gtest(),
        []() -> std::string {
            std::this_thread::sleep_for(24h);
            return {};
        },
        1s, testing_support::ProgramStacks::left_out);
    if (!outcome) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << "no network namespace for this process";
    }
    // With where it was stuck: the process and its thread, wherever the kill found it (asleep in
    // the body, or on a loaded machine still starting the test program it runs in). The program's
    // own stacks are left out here: gdb's part is checked on a small program
    // (stuck_process_report_test).
    const std::string said = "the child in the private network did not end within 1 s; it was killed. Its "
                             "processes were at:\nprocess ";
    EXPECT_EQ(outcome->substr(0, said.size()), said) << *outcome;
    EXPECT_NE(outcome->find("  thread "), std::string::npos) << *outcome;
    EXPECT_EQ(outcome->find("\n  #"), std::string::npos) << *outcome;
}

} // namespace
