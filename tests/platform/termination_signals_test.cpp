#include "platform/termination_signals.h"

#include <gtest/gtest.h>

#include <csignal>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST(TerminationSignals, EachSignalBecomesAByteOnceAndASecondOneEndsTheProgramAtOnce) {
    // SIGQUIT too (Ctrl+\ in the terminal): left at its default it would end the program without
    // giving back what it changed.
    for (const int number : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) {
        // The child says here that the first signal reached it as a byte, not as its end.
        int heard[2] = {-1, -1};
        ASSERT_EQ(::pipe(heard), 0);
        // In a child of its own: the second signal is meant to end the process it reaches.
        const pid_t child = ::fork();
        if (child == 0) {
            // The second SIGQUIT would dump a core.
            const rlimit no_core{0, 0};
            ::setrlimit(RLIMIT_CORE, &no_core);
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
            const char byte = 1;
            (void)!::write(heard[1], &byte, 1);
            ::raise(number);
            ::_exit(13);
        }
        ASSERT_GT(child, 0);
        ::close(heard[1]);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        char byte = 0;
        EXPECT_EQ(::read(heard[0], &byte, 1), 1) << platform::termination_signal_name(number) << " ended it";
        ::close(heard[0]);
        ASSERT_TRUE(WIFSIGNALED(status))
            << platform::termination_signal_name(number) << ": exit " << WEXITSTATUS(status);
        EXPECT_EQ(WTERMSIG(status), number);
    }
    EXPECT_EQ(platform::termination_signal_name(SIGHUP), "SIGHUP");
    EXPECT_EQ(platform::termination_signal_name(SIGQUIT), "SIGQUIT");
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
