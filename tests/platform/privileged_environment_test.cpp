#include "platform/privileged_environment.h"
#include "testing/gtest_capability.h"
#include "testing/temp_dir.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr uid_t nobody = 65534;

// Runs the program with the variables set, as `user` where it is given, and returns what it
// printed; the exit status goes to `status`.
std::string run_probe(const fs::path& program, std::optional<uid_t> user, int& status) {
    std::array<int, 2> pipe_ends{};
    if (::pipe(pipe_ends.data()) != 0) {
        return "pipe failed";
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(pipe_ends[1], STDOUT_FILENO);
        ::close(pipe_ends[0]);
        ::setenv("QT_PLUGIN_PATH", "/nonexistent/plugins", 1);
        ::setenv("OPENSSL_CONF", "/nonexistent/openssl.cnf", 1);
        ::unsetenv("GTK_MODULES");
        if (user && (::setgid(*user) != 0 || ::setuid(*user) != 0)) {
            ::_exit(120);
        }
        ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        ::_exit(121);
    }
    ::close(pipe_ends[1]);
    std::string printed;
    std::array<char, 512> buffer{};
    ssize_t n = 0;
    while ((n = ::read(pipe_ends[0], buffer.data(), buffer.size())) > 0) {
        printed.append(buffer.data(), static_cast<std::size_t>(n));
    }
    ::close(pipe_ends[0]);
    ::waitpid(child, &status, 0);
    return printed;
}

} // namespace

// A copy of a program that holds a file capability, started by another user with Qt's and
// OpenSSL's plugin folders named: it runs with raised rights and drops exactly the variables that
// were set. Started plainly, it keeps its environment.
TEST(PrivilegedEnvironment, ACapabilityProgramDropsWhatWouldLoadAnotherUsersCode) {
    if (::geteuid() != 0 || !fs::exists("/usr/sbin/setcap")) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << "granting a file capability needs root and setcap";
    }
    testing_support::TempDir folder;
    fs::permissions(folder.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                       fs::perms::others_read | fs::perms::others_exec);
    const fs::path probe = folder.path() / "probe";
    fs::copy_file(QUORVEL_ENVIRONMENT_PROBE_PROGRAM, probe);
    fs::permissions(probe, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);

    int status = 0;
    EXPECT_EQ(run_probe(probe, std::nullopt, status), "raised 0\nQT_PLUGIN_PATH set\n");
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

    const std::string grant = "/usr/sbin/setcap cap_net_raw+ep '" + probe.string() + "'";
    ASSERT_EQ(std::system(grant.c_str()), 0) << grant;
    EXPECT_EQ(run_probe(probe, nobody, status),
              "raised 1\ndropped QT_PLUGIN_PATH\ndropped OPENSSL_CONF\nQT_PLUGIN_PATH unset\n");
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}
