#include "platform/crash_reporter.h"
#include "testing/temp_dir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {
namespace {

using testing_support::TempDir;

CrashHandlerOptions annotated_options(const std::filesystem::path& database) {
    CrashHandlerOptions options;
    options.database = database;
    options.metrics = database;
    options.annotations = {{"version", "5.19.1"}, {"email", "player@example.org\nsecond line"}};
    return options;
}

// Each frame keeps a buffer the compiler cannot drop, and the call is not in tail position.
int overflow_stack(int depth) {
    if (depth < 0) {
        return 0; // never: the stack ends long before the count does
    }
    volatile char frame[1024];
    frame[depth % sizeof frame] = static_cast<char>(depth);
    return overflow_stack(depth + 1) + frame[0];
}

struct Crash {
    const char* name;
    int signal;
    void (*crash)();
};

const Crash crashes[] = {
    {"raised SIGSEGV", SIGSEGV, [] { std::raise(SIGSEGV); }},
    {"abort", SIGABRT, [] { std::abort(); }},
    {"stack overflow", SIGSEGV, [] { static_cast<void>(overflow_stack(0)); }},
};

class CrashingChild : public ::testing::TestWithParam<Crash> {};

TEST_P(CrashingChild, LeavesAReportWithTheAnnotationsAndDiesOfTheSignal) {
    const Crash crash = GetParam();
    const TempDir dir;
    const auto database = dir.path() / "crashpad";
    struct sigaction before {};
    ASSERT_EQ(::sigaction(crash.signal, nullptr, &before), 0);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlimit no_core{0, 0};
        ::setrlimit(RLIMIT_CORE, &no_core);
        SignalCrashReporter reporter;
        if (!reporter.initialize_database(database) || !reporter.start_handler(annotated_options(database)) ||
            !reporter.wait_for_handler_start(std::chrono::milliseconds(2500))) {
            ::_exit(3);
        }
        crash.crash();
        ::_exit(4);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), crash.signal);

    std::vector<std::filesystem::path> reports;
    for (const auto& entry : std::filesystem::directory_iterator(database)) {
        reports.push_back(entry.path());
    }
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports[0].filename().string().rfind(crash_report_prefix, 0), 0U);
    EXPECT_EQ(std::filesystem::status(reports[0]).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    std::stringstream text;
    text << std::ifstream(reports[0]).rdbuf();
    const std::string report = text.str();
    EXPECT_NE(report.find("signal: " + std::to_string(crash.signal)), std::string::npos) << report;
    EXPECT_NE(report.find("process: " + std::to_string(child) + "\n"), std::string::npos) << report;
    EXPECT_NE(report.find("  email: player@example.org second line\n  version: 5.19.1\n"), std::string::npos)
        << report;
    EXPECT_NE(report.find("backtrace:\n"), std::string::npos) << report;

    // The parent installed nothing.
    struct sigaction after {};
    ASSERT_EQ(::sigaction(crash.signal, nullptr, &after), 0);
    EXPECT_EQ(after.sa_sigaction, before.sa_sigaction);
}

INSTANTIATE_TEST_SUITE_P(Crashes, CrashingChild, ::testing::ValuesIn(crashes), [](const auto& test) {
    std::string name = test.param.name;
    for (char& c : name) {
        c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return name;
});

TEST(SignalCrashReporter, PutsThePreviousSignalActionsBackAndStartsOneAtATime) {
    const TempDir dir;
    struct sigaction before {};
    ASSERT_EQ(::sigaction(SIGBUS, nullptr, &before), 0);
    {
        SignalCrashReporter first;
        SignalCrashReporter second;
        EXPECT_FALSE(first.start_handler({})) << "no database yet";
        ASSERT_TRUE(first.initialize_database(dir.path() / "a"));
        ASSERT_TRUE(second.initialize_database(dir.path() / "b"));
        ASSERT_TRUE(first.start_handler(annotated_options(dir.path() / "a")));
        EXPECT_FALSE(second.start_handler(annotated_options(dir.path() / "b")));
        EXPECT_FALSE(second.wait_for_handler_start(std::chrono::milliseconds(0)));
        struct sigaction during {};
        ::sigaction(SIGBUS, nullptr, &during);
        EXPECT_NE(during.sa_sigaction, before.sa_sigaction);
    }
    struct sigaction after {};
    ::sigaction(SIGBUS, nullptr, &after);
    EXPECT_EQ(after.sa_sigaction, before.sa_sigaction);

    SignalCrashReporter third;
    ASSERT_TRUE(third.initialize_database(dir.path() / "c"));
    EXPECT_TRUE(third.start_handler(annotated_options(dir.path() / "c"))) << "the slot is free again";
}

TEST(SignalCrashReporter, TakesOnlyARealFolderForItsReports) {
    struct Case {
        const char* name;
        void (*prepare)(const std::filesystem::path& folder, const std::filesystem::path& elsewhere);
        bool accepted;
    };
    const Case cases[] = {
        {"missing folder", [](const auto&, const auto&) {}, true},
        {"existing folder",
         [](const auto& folder, const auto&) { std::filesystem::create_directory(folder); }, true},
        {"link to a folder",
         [](const auto& folder, const auto& elsewhere) {
             std::filesystem::create_directory_symlink(elsewhere, folder);
         },
         false},
        {"dangling link",
         [](const auto& folder, const auto& elsewhere) {
             std::filesystem::create_directory_symlink(elsewhere / "planted", folder);
         },
         false},
        {"file in its place", [](const auto& folder, const auto&) { std::ofstream(folder) << "x"; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TempDir dir;
        const auto folder = dir.path() / "crashpad";
        const auto elsewhere = dir.path() / "elsewhere";
        std::filesystem::create_directory(elsewhere);
        c.prepare(folder, elsewhere);

        SignalCrashReporter reporter;
        EXPECT_EQ(reporter.initialize_database(folder), c.accepted);
        EXPECT_EQ(reporter.start_handler(annotated_options(folder)), c.accepted);
        EXPECT_TRUE(std::filesystem::is_empty(elsewhere));
        EXPECT_FALSE(std::filesystem::exists(elsewhere / "planted"));
    }
}

} // namespace
} // namespace platform
