/*
 * Checks the lookup from an executable's path to the desktop entry that starts it, and the list of
 * application directories drawn from the environment. The lookup tests write their own entries and
 * pass the directories in, so what is installed on the machine does not matter. The last test
 * changes variables of the whole process and puts them back at its end, so nothing else may depend
 * on them while it runs.
 */
#include "platform/desktop_entries.h"
#include "testing/temp_dir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace platform {
namespace {

using testing_support::TempDir;

// Parent folders are made first, so a nested name such as "sub/tool.desktop" works. The temporary
// stream closes at the end of its statement, before any lookup starts. Inside this namespace the
// name hides the system call, which is why the writer thread below spells out `::write`.
void write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

TEST(DesktopEntries, FindsTheEntryThatStartsTheExecutable) {
    const TempDir data;
    const auto user = data.path() / "user";
    const auto system = data.path() / "system";
    write(system / "a-other.desktop", "[Desktop Entry]\nType=Application\nName=Other\nExec=/opt/other %U\n");
    // The quotes keep the space inside the program's path, and the argument after them is no part
    // of what is matched.
    write(system / "b-game.desktop", "[Desktop Entry]\nType=Application\nName=Game\nName[de]=Spiel\n"
                                     "Icon=game-icon\nExec=\"/opt/my game/bin/game\" --fullscreen\n");
    // An Exec without a folder is matched by file name, so /usr/bin/tool finds it, and the entry
    // also shows that subdirectories are searched.
    write(system / "sub/tool.desktop", "[Desktop Entry]\nName=Tool\nIcon=/icons/tool.png\nExec=tool -x\n");
    // Both keys lead to this entry: /opt/tried through TryExec and /usr/bin/wrapper through Exec.
    write(system / "tried.desktop", "[Desktop Entry]\nName=Tried\nTryExec=/opt/tried\nExec=wrapper\n");
    write(system / "hidden.desktop", "[Desktop Entry]\nName=Hidden\nHidden=true\nExec=/opt/hidden\n");
    write(system / "link.desktop", "[Desktop Entry]\nType=Link\nName=Link\nExec=/opt/link\n");
    // Only the main group names the program, so /opt/action finds nothing although an action runs
    // it.
    write(system / "action.desktop", "[Desktop Entry]\nName=Main\nExec=/opt/main\n"
                                     "[Desktop Action new]\nName=Action\nExec=/opt/action\n");
    // The quote is never closed, so the command has no readable program and the entry matches
    // nothing.
    write(system / "broken.desktop", "[Desktop Entry]\nName=Broken\nExec=\"/opt/broken\n");
    // The user's entry for the same program comes first.
    write(user / "game.desktop", "[Desktop Entry]\nName=My Game\nExec=/opt/shadowed\n");
    write(user / "shadow.desktop", "[Desktop Entry]\nName=Mine\nExec=/opt/other\n");
    // The order is the priority: /opt/other is in both folders and must give "Mine" from the
    // first, not "Other". The last folder does not exist and must not spoil the search.
    const std::vector<std::filesystem::path> directories{user, system, data.path() / "missing"};

    struct Case {
        const char* executable;
        const char* name; // nullptr: no entry
        // Empty when an entry is expected that names no icon.
        const char* icon;
    };
    const Case cases[] = {
        {"/opt/my game/bin/game", "Game", "game-icon"},
        {"/usr/bin/tool", "Tool", "/icons/tool.png"},
        {"/opt/tried", "Tried", ""},
        {"/usr/bin/wrapper", "Tried", ""},
        {"/opt/other", "Mine", ""},
        {"/opt/main", "Main", ""},
        {"/opt/action", nullptr, nullptr},
        {"/opt/hidden", nullptr, nullptr},
        {"/opt/link", nullptr, nullptr},
        {"/opt/broken", nullptr, nullptr},
        {"/elsewhere/opt/other", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.executable);
        const auto found = find_desktop_entry(c.executable, directories);
        if (c.name == nullptr) {
            EXPECT_FALSE(found.has_value());
            continue;
        }
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(found->name, c.name);
        EXPECT_EQ(found->icon, c.icon);
    }
}

// The icon lookup runs on the window's thread: an entry it cannot read to its end at once (a FIFO,
// a device, a link to one) would freeze the window or fill the memory.
TEST(DesktopEntries, OnlyRegularFilesAreRead) {
    const TempDir data;
    const auto directory = data.path() / "applications";
    // Names the same program as b-game.desktop under another name, so the name found tells which
    // file was read.
    const std::string entry = "[Desktop Entry]\nName=Piped\nExec=/opt/game\n";
    write(directory / "b-game.desktop", "[Desktop Entry]\nName=Game\nExec=/opt/game\n");
    // Reading through this link would never reach an end. The "a-" names put both traps ahead of
    // the good entry for a lookup that goes by name.
    std::filesystem::create_symlink("/dev/zero", directory / "a-zero.desktop");
    const auto fifo = directory / "a-fifo.desktop";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Hands the FIFO an entry as soon as a reader opens it; released by the test's own reader
    // when the lookup leaves it alone.
    std::thread writer([&] {
        // The lookup may close the FIFO before the entry is written: the write then fails with
        // EPIPE, rather than SIGPIPE ending the test program.
        sigset_t pipe_signal;
        // The mask belongs to this thread alone, and a SIGPIPE from a write goes to the thread
        // that wrote, so blocking it here is enough.
        sigemptyset(&pipe_signal);
        sigaddset(&pipe_signal, SIGPIPE);
        ::pthread_sigmask(SIG_BLOCK, &pipe_signal, nullptr);
        // Blocks until someone opens the FIFO for reading, be it the lookup or the test below.
        const int fd = ::open(fifo.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd >= 0) {
            (void)::write(fd, entry.data(), entry.size());
            ::close(fd);
        }
    });

    const auto found = find_desktop_entry("/opt/game", {directory});

    // Must come before the join: if the lookup never opened the FIFO, the writer still waits in
    // its open and the join would hang. O_NONBLOCK lets this open return even with no writer
    // there, and the descriptor stays open until the writer is done, so a writer that arrives late
    // finds a reader too.
    const int release = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    writer.join();
    if (release >= 0) {
        ::close(release);
    }
    // Checked only after the join, because a failed ASSERT returns at once and destroying a thread
    // not yet joined ends the program.
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->name, "Game");
}

TEST(DesktopEntries, DirectoriesFollowTheDataDirectoriesOfTheEnvironment) {
    // Copies the value, since a later setenv may invalidate the pointer, and keeps an unset
    // variable apart from an empty one so that each can be restored as it was.
    const auto saved = [](const char* name) {
        const char* value = std::getenv(name);
        return value == nullptr ? std::optional<std::string>() : std::string(value);
    };
    const auto home = saved("XDG_DATA_HOME");
    const auto dirs = saved("XDG_DATA_DIRS");
    const auto user_home = saved("HOME");
    ::setenv("XDG_DATA_HOME", "/h", 1);
    ::setenv("XDG_DATA_DIRS", "/a::/b", 1);
    // The empty element between the two colons in "/a::/b" adds no directory.
    EXPECT_EQ(application_directories(),
              (std::vector<std::filesystem::path>{"/h/applications", "/a/applications", "/b/applications"}));
    ::unsetenv("XDG_DATA_DIRS");
    EXPECT_EQ(application_directories(),
              (std::vector<std::filesystem::path>{"/h/applications", "/usr/local/share/applications",
                                                  "/usr/share/applications"}));

    // Relative folders are invalid there and left out, as if they were not named.
    ::setenv("HOME", "/home/u", 1);
    // "~/share" counts as relative because nobody expands the tilde here. A relative data home
    // gives way to the one under HOME; a list keeps its absolute folders, and when none is left,
    // as with "share:../other", the two defaults return.
    const struct {
        const char* data_home;
        const char* data_dirs;
        std::vector<std::filesystem::path> expected;
    } relative[] = {
        {"share", "/a", {"/home/u/.local/share/applications", "/a/applications"}},
        {"~/share", "/a", {"/home/u/.local/share/applications", "/a/applications"}},
        {"/h", "share:/a:./b::/b", {"/h/applications", "/a/applications", "/b/applications"}},
        {"/h",
         "share:../other",
         {"/h/applications", "/usr/local/share/applications", "/usr/share/applications"}},
    };
    for (const auto& [data_home, data_dirs, expected] : relative) {
        ::setenv("XDG_DATA_HOME", data_home, 1);
        ::setenv("XDG_DATA_DIRS", data_dirs, 1);
        // EXPECT rather than ASSERT, so that a mismatch still reaches the loop that restores the
        // environment.
        EXPECT_EQ(application_directories(), expected) << data_home << " and " << data_dirs;
    }
    for (const auto& [name, value] :
         {std::pair{"XDG_DATA_HOME", home}, std::pair{"XDG_DATA_DIRS", dirs}, std::pair{"HOME", user_home}}) {
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
}

} // namespace
} // namespace platform
