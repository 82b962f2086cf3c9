/*
 * Exercises the process, privilege and program-starting helpers, using the running system where it
 * can and a made-up proc directory where the input has to be malformed. Sleeping children and the
 * id of an ended process serve as targets for listing, priorities and descriptors. Some tests
 * change the test process itself, namely its SUDO_UID and PKEXEC_UID variables and its thread's
 * effective capabilities, and put them back at their end. Several expected results depend on
 * whether the superuser runs the tests.
 */
#include "platform/acting_user.h"
#include "platform/privileges.h"
#include "platform/processes.h"
#include "platform/spawn.h"
#include "testing/gtest_capability.h"
#include "testing/sleeping_child.h"
#include "testing/temp_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <linux/capability.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform {
namespace {

using testing_support::SleepingChild;
using testing_support::TempDir;

TEST(ProcessTable, ListsAStartedSleepByNameWithItsParent) {
    const SleepingChild child;
    // The id is cast to unsigned below, where a failed start's negative value would turn into a
    // large, plausible-looking number.
    ASSERT_GT(child.pid, 0);
    const ProcessTable table;
    const auto processes = table.list();
    ASSERT_TRUE(processes.has_value());
    const auto found = std::find_if(processes->begin(), processes->end(), [&](const ProcessInfo& p) {
        return p.pid == static_cast<std::uint32_t>(child.pid);
    });
    ASSERT_NE(found, processes->end());
    EXPECT_EQ(found->name, "sleep");
    EXPECT_EQ(found->parent_pid, static_cast<std::uint32_t>(::getpid()));
    EXPECT_EQ(table.find(static_cast<std::uint32_t>(child.pid)), *found);
    EXPECT_TRUE(table.executable_path(static_cast<std::uint32_t>(child.pid)).ends_with("/sleep"));
}

TEST(ProcessTable, ReadsOddNamesAndSkipsWhatItCannotRead) {
    const TempDir proc;
    // Builds one process entry. The exe link's target need not exist, since the text of the link
    // is what counts, and a null exe stands for a process whose program can't be read.
    const auto process = [&](const char* pid, const std::string& stat, const char* exe) {
        std::filesystem::create_directories(proc.path() / pid);
        std::ofstream(proc.path() / pid / "stat") << stat;
        if (exe != nullptr) {
            std::filesystem::create_symlink(exe, proc.path() / pid / "exe");
        }
    };
    // The name runs from the first opening parenthesis to the last closing one, because it may
    // contain both. This line gives the name "a) b (c)" and, after the state letter S, the parent
    // 7.
    process("10", "10 (a) b (c)) S 7 10 10 0 -1", nullptr);
    // The exe link wins over the stat name, giving "game.x86_64" instead of "game". The "
    // (deleted)" that Linux appends once the program's file is removed must be cut off.
    process("11", "11 (game) S 1 11 11", "/opt/game/bin/game.x86_64 (deleted)");
    // With no exe link the name falls back to the one in stat.
    process("12", "12 (kworker/0:1) R 2 0 0", nullptr);
    // This entry has no name to find and the next ends before its parent id, so list leaves both
    // out instead of failing as a whole.
    process("13", "13 no parentheses S 1", nullptr);
    process("14", "14 (short) S", nullptr);
    std::filesystem::create_directories(proc.path() / "self");
    std::filesystem::create_directories(proc.path() / "15"); // ended while listed: no stat

    const ProcessTable table(proc.path());
    auto processes = table.list();
    ASSERT_TRUE(processes.has_value());
    // Directory entries come in no fixed order, so both results are sorted before they are
    // compared.
    std::sort(processes->begin(), processes->end(),
              [](const auto& a, const auto& b) { return a.pid < b.pid; });
    EXPECT_EQ(*processes, (std::vector<ProcessInfo>{
                              {10, 7, "a) b (c)"}, {11, 1, "game.x86_64"}, {12, 2, "kworker/0:1"}}));
    EXPECT_EQ(table.executable_path(11), "/opt/game/bin/game.x86_64");
    EXPECT_FALSE(table.find(99).has_value());

    // The ids are every numeric entry, readable or not.
    auto ids = table.ids();
    ASSERT_TRUE(ids.has_value());
    std::sort(ids->begin(), ids->end());
    EXPECT_EQ(*ids, (std::vector<std::uint32_t>{10, 11, 12, 13, 14, 15}));

    int error = 0;
    EXPECT_FALSE(ProcessTable(proc.path() / "missing").list(&error).has_value());
    EXPECT_EQ(error, ENOENT);
    // Reset so that the second check can't pass on the value left by the first.
    error = 0;
    EXPECT_FALSE(ProcessTable(proc.path() / "missing").ids(&error).has_value());
    EXPECT_EQ(error, ENOENT);
}

TEST(ProcessTable, TellsAProcesssRealUserAndTheUserTheProgramActsFor) {
    const platform::ProcessTable table;
    EXPECT_EQ(table.owner(static_cast<std::uint32_t>(::getpid())), static_cast<std::uint32_t>(::getuid()));
    EXPECT_EQ(table.owner(0), std::nullopt);

    // Copies the value, because a pointer from getenv may not outlive the changes below. The
    // optional keeps an unset variable apart from an empty one.
    const auto kept = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
    };
    const auto kept_sudo = kept("SUDO_UID");
    const auto kept_pkexec = kept("PKEXEC_UID");
    // Sets each variable, or removes it when given null, and then asks for the acting user under
    // that environment.
    const auto with = [](const char* sudo, const char* pkexec) {
        sudo != nullptr ? ::setenv("SUDO_UID", sudo, 1) : ::unsetenv("SUDO_UID");
        pkexec != nullptr ? ::setenv("PKEXEC_UID", pkexec, 1) : ::unsetenv("PKEXEC_UID");
        return platform::acting_user_id();
    };
    const auto real = static_cast<std::uint32_t>(::getuid());
    EXPECT_EQ(with(nullptr, nullptr), real);
    // A value that is not a number to its end is ignored, and the real user stands.
    EXPECT_EQ(with("1000x", nullptr), real);
    // Started through sudo or pkexec, the superuser acts for the user who asked; nobody else's
    // word counts.
    EXPECT_EQ(with("1000", nullptr), real == 0 ? 1000U : real);
    // With both variables set, PKEXEC_UID takes precedence, so the superuser acts for 1001 and not
    // 1000.
    EXPECT_EQ(with("1000", "1001"), real == 0 ? 1001U : real);
    // The helper is called here only to restore the environment; its result doesn't matter.
    with(kept_sudo ? kept_sudo->c_str() : nullptr, kept_pkexec ? kept_pkexec->c_str() : nullptr);
}

TEST(ProcessPriority, ChangesAndRevertsOnAChild) {
    const SleepingChild child;
    ASSERT_GT(child.pid, 0);
    const auto pid = static_cast<std::uint32_t>(child.pid);
    // 99 lies outside the range of nice values, -20 to 19, so it can't pass for one that was read.
    int nice = 99;
    ASSERT_EQ(process_nice(pid, nice), 0);
    const int original = nice;

    ASSERT_EQ(set_process_nice(pid, 10), 0) << "lowering is always allowed";
    ASSERT_EQ(process_nice(pid, nice), 0);
    EXPECT_EQ(nice, 10);

    const int reverted = set_process_nice(pid, original);
    if (::geteuid() != 0) {
        // Raising a priority again takes a privilege an ordinary user lacks.
        EXPECT_TRUE(reverted == 0 || reverted == EACCES || reverted == EPERM) << reverted;
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << "reverting needs the nice privilege";
    }
    ASSERT_EQ(reverted, 0);
    ASSERT_EQ(process_nice(pid, nice), 0);
    EXPECT_EQ(nice, original);
}

TEST(ProcessPriority, AnEndedProcessIsReported) {
    const auto pid = testing_support::ended_process_id();
    int nice = 0;
    // The nice functions return the error number itself, whereas open_process_descriptor returns
    // -1 and leaves the reason in errno.
    EXPECT_EQ(process_nice(pid, nice), ESRCH);
    EXPECT_EQ(set_process_nice(pid, 5), ESRCH);
    EXPECT_EQ(open_process_descriptor(pid), -1);
    EXPECT_EQ(errno, ESRCH);
    EXPECT_EQ(open_process_descriptor(0), -1);

    const int own = open_process_descriptor(static_cast<std::uint32_t>(::getpid()));
    ASSERT_GE(own, 0);
    // Close-on-exec keeps the descriptor from leaking into programs this process starts.
    EXPECT_NE(::fcntl(own, F_GETFD) & FD_CLOEXEC, 0);
    ::close(own);
}

// Tells whether the calling thread has the capability in its effective set; the 0 in the header
// names that thread. Version 3 spreads the set over two 32-bit words, so CAP_SYS_BOOT, number 22,
// is bit 22 of word 0. The data starts zeroed, so a failed call reads as not effective.
bool effective(int capability) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    ::syscall(SYS_capget, &header, data);
    return (data[capability / 32].effective & (1U << (capability % 32))) != 0;
}

TEST(Privileges, MapToCapabilitiesOfTheCallingThread) {
    EXPECT_EQ(capability_for_privilege("SeShutdownPrivilege"), CAP_SYS_BOOT);
    EXPECT_EQ(set_privilege("SeNoSuchPrivilege", true), PrivilegeChange::unknown);

    const bool before = effective(CAP_SYS_BOOT);
    // Giving up an effective capability needs no privilege, so this must succeed for every user.
    // Switching it on again works only while the thread's permitted set still holds it.
    ASSERT_EQ(set_privilege("SeShutdownPrivilege", false), PrivilegeChange::done);
    EXPECT_FALSE(effective(CAP_SYS_BOOT));
    const auto enabled = set_privilege("SeShutdownPrivilege", true);
    if (::geteuid() == 0) {
        EXPECT_EQ(enabled, PrivilegeChange::done);
        EXPECT_TRUE(effective(CAP_SYS_BOOT));
    } else {
        EXPECT_EQ(enabled, PrivilegeChange::not_available);
    }
    // The test has just tried to switch the capability on, so one that was off at the start has to
    // be switched off again.
    if (!before) {
        static_cast<void>(set_privilege("SeShutdownPrivilege", false));
    }
}

TEST(SplitArguments, FollowsTheCommandLineRules) {
    const struct {
        const char* text;
        std::vector<std::string> arguments;
    } cases[] = {
        {"", {}},
        {"  --minimized  ", {"--minimized"}},
        {"a b\tc", {"a", "b", "c"}},
        {R"("C:\Program Files\Quorvel\setup.exe" /S)", {R"(C:\Program Files\Quorvel\setup.exe)", "/S"}},
        {R"(a\\b c\d)", {R"(a\\b)", R"(c\d)"}},
        {R"(say \"hi\")", {"say", R"("hi")"}},
        {R"("a\\" b)", {R"(a\)", "b"}},
        {R"("")", {""}},
        {R"(x"y z"w)", {"xy zw"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(split_arguments(c.text), c.arguments) << c.text;
    }
}

TEST(StartDetached, RunsTheProgramWithoutWaitingAndReportsWhatCannotStart) {
    const TempDir dir;
    const auto fifo = dir.path() / "done";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // After -c and its script, sh takes the next arguments as $0 and $1. The text with blanks
    // arriving whole shows that arguments are passed one by one and not split again. The shell
    // blocks on the pipe until it is opened for reading below, so a start that waited for the
    // program to end would hang here.
    ASSERT_EQ(start_detached("/bin/sh", {"-c", "echo \"$0\" > \"$1\"", "started with blanks", fifo.string()}),
              0);
    // Opening the pipe for reading waits for the program to open it for writing.
    std::ifstream reader(fifo);
    std::string line;
    std::getline(reader, line);
    EXPECT_EQ(line, "started with blanks");

    EXPECT_EQ(start_detached("sh", {}), EINVAL) << "only absolute paths";
    // The failure to run the program comes back as the result of the start itself, although the
    // program runs detached.
    EXPECT_EQ(start_detached((dir.path() / "missing").string(), {}), ENOENT);
    EXPECT_EQ(start_detached(dir.path().string(), {}), EACCES) << "a directory";
}

} // namespace
} // namespace platform
