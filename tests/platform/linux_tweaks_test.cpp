#include "platform/cpu_latency_hold.h"
#include "platform/keyboard_repeat.h"
#include "platform/processes.h"
#include "platform/timer_slack.h"
#include "testing/gtest_capability.h"

#include <gtest/gtest.h>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <signal.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {
namespace {

// A child of the test that sleeps until it is ended.
struct Sleeper {
    pid_t pid = ::fork();
    Sleeper() {
        if (pid == 0) {
            ::pause();
            ::_exit(0);
        }
    }
    ~Sleeper() {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    [[nodiscard]] std::uint32_t id() const { return static_cast<std::uint32_t>(pid); }
};

TEST(ProcessTimerSlack, AGameHasTheLeastSlackWhileOnAndItsOwnAgainAfter) {
    ProcessTimerSlack check;
    if (const auto reason = check.unavailable_reason(); !reason.empty()) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << reason;
    }
    const Sleeper game;
    const Sleeper other;
    ASSERT_GT(game.pid, 0);
    const auto own = check.slack_of(game.id());
    ASSERT_TRUE(own.has_value());
    ASSERT_NE(*own, ProcessTimerSlack::least_slack_ns);
    {
        ProcessTimerSlack slack;
        // Off: a game is followed, not changed.
        slack.game_started(game.id());
        EXPECT_EQ(slack.slack_of(game.id()), own);
        EXPECT_TRUE(slack.apply(true));
        EXPECT_TRUE(slack.applied());
        EXPECT_EQ(slack.slack_of(game.id()), ProcessTimerSlack::least_slack_ns);
        EXPECT_EQ(slack.slack_of(other.id()), own);
        // The game's last connection closes, and it comes back.
        slack.game_ended(game.id());
        EXPECT_EQ(slack.slack_of(game.id()), own);
        slack.game_started(game.id());
        EXPECT_EQ(slack.slack_of(game.id()), ProcessTimerSlack::least_slack_ns);
        // Switched off.
        EXPECT_TRUE(slack.apply(false));
        EXPECT_EQ(slack.slack_of(game.id()), own);
        EXPECT_TRUE(slack.apply(true));
        EXPECT_EQ(slack.slack_of(game.id()), ProcessTimerSlack::least_slack_ns);
    }
    // Gone with the program.
    EXPECT_EQ(check.slack_of(game.id()), own);
}

TEST(ProcessTimerSlack, AGameThatEndedNeedsNothingBack) {
    ProcessTimerSlack slack;
    if (const auto reason = slack.unavailable_reason(); !reason.empty()) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << reason;
    }
    EXPECT_TRUE(slack.apply(true));
    std::uint32_t ended = 0;
    {
        const Sleeper game;
        ended = game.id();
        slack.game_started(ended);
        EXPECT_EQ(slack.slack_of(ended), ProcessTimerSlack::least_slack_ns);
    }
    slack.game_ended(ended);
    EXPECT_TRUE(slack.apply(false));
}

// The game ends and its number goes to another user's process before its last connection closes
// (here the same process takes another user's identity, as a new one would hold the number).
TEST(ProcessTimerSlack, ANumberAnotherUserHoldsSinceIsLeftAsItIs) {
    ProcessTimerSlack slack;
    if (const auto reason = slack.unavailable_reason(); !reason.empty()) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << reason;
    }
    if (::geteuid() != 0) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << "a process takes another user's identity only as root";
    }
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        char byte = 0;
        if (::read(go[0], &byte, 1) != 1 || ::setresuid(65534, 65534, 65534) != 0) {
            ::_exit(1);
        }
        ::pause();
        ::_exit(0);
    }
    ::close(go[0]);
    const auto id = static_cast<std::uint32_t>(child);
    const auto own = slack.slack_of(id);
    EXPECT_TRUE(slack.apply(true));
    slack.game_started(id);
    EXPECT_EQ(slack.slack_of(id), ProcessTimerSlack::least_slack_ns);
    EXPECT_EQ(::write(go[1], "x", 1), 1);
    ::close(go[1]);
    const platform::ProcessTable processes;
    for (int tries = 0; tries < 500 && processes.owner(id) != 65534U; ++tries) {
        ::usleep(10'000);
    }
    EXPECT_EQ(processes.owner(id), 65534U);
    slack.game_ended(id);
    EXPECT_EQ(slack.slack_of(id), ProcessTimerSlack::least_slack_ns) << "was " << own.value_or(0);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
}

// The kernel's device is machine-wide: the test holds a file of its own in its place.
class CpuLatencyHoldTest : public ::testing::Test {
protected:
    std::filesystem::path device =
        std::filesystem::temp_directory_path() / ("qv-cpu-latency-" + std::to_string(::getpid()));
    void SetUp() override { std::ofstream{device}; }
    void TearDown() override { std::filesystem::remove(device); }

    [[nodiscard]] bool held_open() const {
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
            std::error_code error;
            if (std::filesystem::read_symlink(entry.path(), error) == device) {
                return true;
            }
        }
        return false;
    }
    [[nodiscard]] std::string written() const {
        std::ifstream file(device, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
};

TEST_F(CpuLatencyHoldTest, NoLatencyIsAskedWhileOnAndAGameIsOptimised) {
    {
        CpuLatencyHold hold(device);
        EXPECT_EQ(hold.unavailable_reason(), "");
        EXPECT_TRUE(hold.apply(true));
        EXPECT_TRUE(hold.applied());
        EXPECT_FALSE(hold.holding());
        hold.game_started(100);
        hold.game_started(200);
        EXPECT_TRUE(hold.holding());
        EXPECT_TRUE(held_open());
        EXPECT_EQ(written(), std::string(4, '\0'));
        hold.game_ended(100);
        EXPECT_TRUE(hold.holding());
        hold.game_ended(200);
        EXPECT_FALSE(hold.holding());
        EXPECT_FALSE(held_open());
        hold.game_started(300);
        EXPECT_TRUE(held_open());
        EXPECT_TRUE(hold.apply(false));
        EXPECT_FALSE(held_open());
        EXPECT_FALSE(hold.applied());
        EXPECT_TRUE(hold.apply(true));
        EXPECT_TRUE(held_open());
    }
    EXPECT_FALSE(held_open());
}

TEST_F(CpuLatencyHoldTest, WithoutTheDeviceItIsUnavailable) {
    CpuLatencyHold hold(device / "absent");
    EXPECT_EQ(hold.unavailable_reason(), "this kernel offers no CPU latency request");
    hold.game_started(100);
    EXPECT_FALSE(hold.apply(true));
    EXPECT_FALSE(hold.holding());
}

// The display's keyboard is one for every test that runs beside this one: each that changes its
// repeat holds it for its length. The name is bound while held and freed with the process,
// however it ends.
class DisplayKeyboardHold {
public:
    DisplayKeyboardHold() {
        const char* display = std::getenv("DISPLAY");
        const std::string name = std::string("quorvel-tests-keyboard-") + (display != nullptr ? display : "");
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // An abstract name: it leaves no file behind.
        name.copy(address.sun_path + 1, sizeof address.sun_path - 2);
        const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
        while (::bind(socket, reinterpret_cast<const sockaddr*>(&address), length) != 0 &&
               errno == EADDRINUSE) {
            ::usleep(10'000);
        }
    }
    ~DisplayKeyboardHold() { ::close(socket); }
    DisplayKeyboardHold(const DisplayKeyboardHold&) = delete;
    DisplayKeyboardHold& operator=(const DisplayKeyboardHold&) = delete;

private:
    int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
};

TEST(KeyboardRepeatSwitch, TheDisplaysRepeatIsQuickWhileAppliedAndTheUsersAgainAfter) {
    const DisplayKeyboardHold hold;
    // An X server started for the tests resets its keyboard whenever its last client goes: a
    // desktop always has one, the test keeps one.
    const std::unique_ptr<Display, int (*)(Display*)> client(XOpenDisplay(nullptr), XCloseDisplay);
    KeyboardRepeatSwitch check;
    if (const auto reason = check.unavailable_reason(); !reason.empty()) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << reason;
    }
    const auto own = KeyboardRepeatSwitch::current();
    ASSERT_TRUE(own.has_value());
    ASSERT_NE(*own, KeyboardRepeatSwitch::quick);
    {
        KeyboardRepeatSwitch repeat;
        EXPECT_FALSE(repeat.applied());
        EXPECT_TRUE(repeat.apply(true));
        EXPECT_TRUE(repeat.applied());
        EXPECT_EQ(KeyboardRepeatSwitch::current(), KeyboardRepeatSwitch::quick);
        // Applied twice, the user's own are still what comes back.
        EXPECT_TRUE(repeat.apply(true));
        EXPECT_TRUE(repeat.apply(false));
        EXPECT_FALSE(repeat.applied());
        EXPECT_EQ(KeyboardRepeatSwitch::current(), own);
        EXPECT_TRUE(repeat.apply(true));
    }
    EXPECT_EQ(KeyboardRepeatSwitch::current(), own);
}

// A program killed while its quick repeat was applied: the next one puts the user's own back, as
// long as the display still repeats as the killed one left it, and never while the program that
// set it still runs.
TEST(KeyboardRepeatSwitch, TheNextProgramPutsBackWhatAKilledOneLeft) {
    const DisplayKeyboardHold hold;
    const std::unique_ptr<Display, int (*)(Display*)> client(XOpenDisplay(nullptr), XCloseDisplay);
    if (const auto reason = KeyboardRepeatSwitch().unavailable_reason(); !reason.empty()) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << reason;
    }
    const auto own = KeyboardRepeatSwitch::current();
    ASSERT_TRUE(own.has_value());
    ASSERT_NE(*own, KeyboardRepeatSwitch::quick);
    const std::filesystem::path folder = testing::TempDir() + "keyboard-repeat-record";
    std::filesystem::create_directories(folder);
    const std::filesystem::path record = folder / "record";
    const KeyboardRepeatSwitch::Repeat changed_since{300, 30};
    for (const bool changed : {false, true}) {
        SCOPED_TRACE(changed ? "changed since" : "as left");
        const pid_t killed = ::fork();
        if (killed == 0) {
            std::optional<KeyboardRepeatSwitch> repeat(std::in_place, record);
            // Ends as a kill would: nothing is given back.
            ::_exit(repeat->apply(true) ? 0 : 1);
        }
        ASSERT_GT(killed, 0);
        int status = -1;
        ASSERT_EQ(::waitpid(killed, &status, 0), killed);
        ASSERT_EQ(status, 0);
        ASSERT_EQ(KeyboardRepeatSwitch::current(), KeyboardRepeatSwitch::quick);
        if (changed) {
            ASSERT_TRUE(XkbSetAutoRepeatRate(client.get(), XkbUseCoreKbd, changed_since.delay_ms,
                                             changed_since.interval_ms));
            XSync(client.get(), False);
        }
        {
            KeyboardRepeatSwitch next(record);
            EXPECT_EQ(KeyboardRepeatSwitch::current(), changed ? changed_since : *own);
            EXPECT_FALSE(std::filesystem::exists(record));
            // Switched on and off again, the user's own are what it gives back.
            EXPECT_TRUE(next.apply(true));
            EXPECT_TRUE(next.apply(false));
            EXPECT_EQ(KeyboardRepeatSwitch::current(), changed ? changed_since : *own);
        }
        ASSERT_TRUE(XkbSetAutoRepeatRate(client.get(), XkbUseCoreKbd, own->delay_ms, own->interval_ms));
        XSync(client.get(), False);
    }
    {
        KeyboardRepeatSwitch running(record);
        ASSERT_TRUE(running.apply(true));
        KeyboardRepeatSwitch beside(record);
        EXPECT_EQ(KeyboardRepeatSwitch::current(), KeyboardRepeatSwitch::quick);
        EXPECT_TRUE(std::filesystem::exists(record));
    }
    EXPECT_EQ(KeyboardRepeatSwitch::current(), own);
    EXPECT_FALSE(std::filesystem::exists(record));
    std::filesystem::remove_all(folder);
}

TEST(KeyboardRepeatSwitch, WithoutADisplayItSaysSo) {
    const char* display = std::getenv("DISPLAY");
    const std::optional<std::string> kept =
        display != nullptr ? std::optional<std::string>(display) : std::nullopt;
    ::unsetenv("DISPLAY");
    KeyboardRepeatSwitch repeat;
    const auto reason = repeat.unavailable_reason();
    const bool applied = repeat.apply(true);
    if (kept) {
        ::setenv("DISPLAY", kept->c_str(), 1);
    }
    EXPECT_EQ(reason, "quick keys need an X11 display");
    EXPECT_FALSE(applied);
}

} // namespace
} // namespace platform
