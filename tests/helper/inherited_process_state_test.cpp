#include "helper/inherited_process_state.h"
#include "testing/gtest_capability.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace inherited_process_state_test {
namespace {

bool write_file(const std::string& path, const std::string& text) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (file < 0) {
        return false;
    }
    const bool written = ::write(file, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(file);
    return written;
}

// What the service's reset says in a child that first entered a user namespace of its own, root
// in it, as the development run makes one for a user without privilege: its setgroups denied.
std::string standing_reset_in_a_user_namespace(std::string& skip) {
    int words[2];
    if (::pipe(words) != 0) {
        return "no pipe";
    }
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(words[0]);
        std::string said;
        if (::unshare(CLONE_NEWUSER) != 0) {
            said = "skip: no user namespace here";
        } else if (!write_file("/proc/self/setgroups", "deny") ||
                   !write_file("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
                   !write_file("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
            said = "the user namespace's maps were refused";
        } else {
            said = "said: " + platform::reset_inherited_standing();
        }
        (void)!::write(words[1], said.data(), said.size());
        ::_exit(0);
    }
    ::close(words[1]);
    std::string text;
    char buffer[512];
    for (ssize_t got; (got = ::read(words[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(words[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (text.starts_with("skip: ")) {
        skip = text.substr(6);
        return {};
    }
    return text;
}

// Started by hand inside a user namespace whose groups nobody in it may change, the service serves:
// those groups are its maker's, not a session's it could shed.
TEST(InheritedProcessState, AUserNamespacesFixedGroupsDoNotStopTheService) {
    std::string skip;
    const std::string said = standing_reset_in_a_user_namespace(skip);
    if (!skip.empty()) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << skip;
    }
    EXPECT_EQ(said, "said: ");
}

} // namespace
} // namespace inherited_process_state_test
