#include "platform/termination_signals.h"

#include <gtest/gtest.h>

#include <csignal>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST(TerminationSignals, EachSignalBecomesAByteOnceAndASecondOneEndsTheProgramAtOnce) {
    for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
        // In a child of its own: the second signal is meant to end the process it reaches.
        const pid_t child = ::fork();
        if (child == 0) {
            // Nothing that allocates: another thread may have held the allocator's lock at the fork.
            auto signals = platform::TerminationSignals::install(nullptr);
            if (!signals || platform::TerminationSignals::install(nullptr)) {
                ::_exit(10);
            }
            if (signals->take() != 0) {
                ::_exit(11);
            }
            ::raise(number);
            pollfd ready{signals->descriptor(), POLLIN, 0};
            if (::poll(&ready, 1, 60'000) != 1 || signals->take() != number || signals->take() != 0) {
                ::_exit(12);
            }
            ::raise(number);
            ::_exit(13);
        }
        ASSERT_GT(child, 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status))
            << platform::termination_signal_name(number) << ": exit " << WEXITSTATUS(status);
        EXPECT_EQ(WTERMSIG(status), number);
    }
    EXPECT_EQ(platform::termination_signal_name(SIGHUP), "SIGHUP");
}

TEST(TerminationSignals, GoneItGivesTheSignalsTheirDefaultActionBack) {
    {
        std::string error;
        const auto signals = platform::TerminationSignals::install(&error);
        ASSERT_TRUE(signals) << error;
    }
    struct sigaction current {};
    ASSERT_EQ(::sigaction(SIGTERM, nullptr, &current), 0);
    EXPECT_EQ(current.sa_handler, SIG_DFL);
    std::string error;
    EXPECT_TRUE(platform::TerminationSignals::install(&error)) << "taken again after it went: " << error;
}

} // namespace
