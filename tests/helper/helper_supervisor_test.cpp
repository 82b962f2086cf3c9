#include "helper/helper_record.h"
#include "helper/helper_supervisor.h"
#include "platform/owner_lock.h"
#include "testing/gtest_capability.h"
#include "testing/gtest_current_test.h"
#include "testing/private_network.h"
#include "testing/temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

// Whether the owner lock `name` is free now: taken and let go at once.
bool free_now(const std::string& name) {
    std::string held;
    return OwnerLock::take(name, &held).has_value();
}

// A helper forked off the test: it splits off its supervisor, whose undo waits until `gate` is
// written to; its server takes the locks "test/let-go" (and lets go of it) and "test/held" through
// the supervisor, says on `report` whether both were held, and ends holding the second.
pid_t helper_that_ends_holding(const std::filesystem::path& records, int gate, int report) {
    const pid_t helper = ::fork();
    if (helper != 0) {
        return helper;
    }
    auto made = HelperRecord::create(records, ::getuid());
    auto* record = std::get_if<HelperRecord>(&made);
    int program[2];
    if (record == nullptr || ::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, program) != 0) {
        ::_exit(1);
    }
    const SupervisorUndo undo = [gate](const RecordedChanges&, const std::set<std::string>&) {
        char opened = 0;
        [[maybe_unused]] const auto waited = ::read(gate, &opened, 1);
        return std::vector<std::string>{};
    };
    const int holds = split_off_supervisor(*record, program[0], undo, std::chrono::milliseconds(3000));
    auto let_go = held_by_supervisor(holds, "test/let-go");
    const bool took_first = std::holds_alternative<std::shared_ptr<void>>(let_go);
    let_go = std::string();
    // Let go of on the supervisor's next turn.
    bool first_free = false;
    for (int wait = 0; wait < 100 && !first_free; ++wait) {
        first_free = free_now("test/let-go");
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    const auto held = held_by_supervisor(holds, "test/held");
    const char answer =
        took_first && first_free && std::holds_alternative<std::shared_ptr<void>>(held) ? 'y' : 'n';
    [[maybe_unused]] const auto told = ::write(report, &answer, 1);
    // Ended however, here at once: what the supervisor holds is held until the undo is done.
    ::_exit(0);
}

// The server's changes stand until the supervisor has undone them: so does what the supervisor
// holds for it, so that no other helper takes a setting between the server's end and the undo.
// What the server lets go of while it lives is free at once.
TEST(HelperSupervisor, HoldsWhatTheServerAskedUntilTheUndoIsDone) {
    std::string skip;
    const auto outcome = testing_support::run_in_private_network_or_skip(
        testing_support::current_gtest(),
        []() -> std::string {
            const testing_support::TempDir folder;
            const auto records = folder.path() / "records";
            int gate[2];
            int report[2];
            if (::mkdir(records.c_str(), 0700) != 0 || ::pipe2(gate, O_CLOEXEC) != 0 ||
                ::pipe2(report, O_CLOEXEC) != 0) {
                return "no folder or pipes";
            }
            const pid_t helper = helper_that_ends_holding(records, gate[0], report[1]);
            ::close(report[1]);
            char answer = 0;
            if (::read(report[0], &answer, 1) != 1 || answer != 'y') {
                return "the server did not hold and let go through its supervisor";
            }
            // The server has ended or is ending; the undo waits at the gate.
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const bool held_during_undo = !free_now("test/held");
            [[maybe_unused]] const auto opened = ::write(gate[1], "g", 1);
            int status = 0;
            ::waitpid(helper, &status, 0);
            if (!held_during_undo) {
                return "the lock was free before the undo was done";
            }
            return free_now("test/held") ? "" : "the lock outlived the supervisor";
        },
        skip);
    if (!outcome) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << skip;
    }
    EXPECT_EQ(*outcome, "");
}

} // namespace
} // namespace platform
