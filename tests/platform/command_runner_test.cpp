#include "platform/command_runner.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

struct Case {
    const char* name;
    std::vector<std::string> arguments;
    std::string output;
    std::string failure;
};

class RunProgramTest : public ::testing::TestWithParam<Case> {};

TEST_P(RunProgramTest, ReportsOutputAndFailure) {
    const Case& given = GetParam();
    const auto outcome = platform::run_program(given.arguments, 30s);
    EXPECT_EQ(outcome.output, given.output);
    EXPECT_EQ(outcome.failure, given.failure);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, RunProgramTest,
    ::testing::Values(
        Case{"succeeds", {"/bin/sh", "-c", "echo out; echo err >&2"}, "out\nerr\n", ""},
        Case{"fails",
             {"/bin/sh", "-c", "echo why; exit 3"},
             "why\n",
             "/bin/sh -c echo why; exit 3: exit status 3: why\n"},
        Case{"relative",
             {"sh", "-c", "true"},
             "",
             "refused to run a command without an absolute path: sh -c true"},
        Case{"missing", {"/nonexistent/program"}, "", "/nonexistent/program: No such file or directory"}),
    [](const auto& test) { return std::string(test.param.name); });

// A child that says nothing and never ends is killed at the limit, not waited for.
TEST(RunProgram, KillsASilentChildAtTheLimit) {
    const auto outcome = platform::run_program({"/bin/sleep", "600"}, 200ms);
    EXPECT_EQ(outcome.failure, "/bin/sleep 600: no end within 200 ms");
}

// One that talks before it hangs is cut off at the limit all the same.
TEST(RunProgram, KillsATalkingChildAtTheLimit) {
    const auto outcome = platform::run_program({"/bin/sh", "-c", "echo started; exec sleep 600"}, 200ms);
    EXPECT_EQ(outcome.output, "started\n");
    EXPECT_EQ(outcome.failure, "/bin/sh -c echo started; exec sleep 600: no end within 200 ms");
}

} // namespace
