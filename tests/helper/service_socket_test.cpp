/*
 * Checks what listen_at does with whatever already stands at its path, and which mode and group
 * the socket file gets. Each case prepares the path in a temporary folder, calls listen_at, and
 * looks either at the refusal text or at the file on disk. The returned ServiceSocket owns the
 * file, so the inner blocks in the first test matter: their closing brace triggers the cleanup
 * that the next check examines.
 */
#include "helper/service_socket.h"
#include "testing/gtest_capability.h"
#include "testing/temp_dir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <grp.h>
#include <sstream>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace service_socket_test {
namespace {

namespace fs = std::filesystem;
using namespace platform;

// A socket bound at `path`; listening when asked.
int bound_at(const fs::path& path, bool listening) {
    const int made = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The copy stops one byte short, so the zeroed address keeps its terminator; a longer path
    // would be cut off.
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    if (::bind(made, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        (listening && ::listen(made, 1) != 0)) {
        ::close(made);
        return -1;
    }
    return made;
}

std::string read_file(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Success becomes the word "listened", which holds none of the expected phrases, so a search for a
// refusal fails when listen_at wrongly succeeds.
std::string refusal(const std::variant<ServiceSocket, std::string>& listened) {
    const auto* why = std::get_if<std::string>(&listened);
    return why != nullptr ? *why : std::string("listened");
}

// The service replaces nothing at its path but a socket nobody listens on, and the socket it
// leaves at its end is only its own.
TEST(ServiceSocket, ListensOnlyWhereNothingButAStaleSocketStands) {
    testing_support::TempDir folder;
    const fs::path file = folder.path() / "file";
    std::ofstream(file) << "someone's";
    EXPECT_NE(refusal(listen_at(file, std::nullopt)).find("is there and is no socket"), std::string::npos);
    EXPECT_EQ(read_file(file), "someone's");

    const fs::path live = folder.path() / "live";
    const int listener = bound_at(live, true);
    ASSERT_GE(listener, 0);
    EXPECT_NE(refusal(listen_at(live, std::nullopt)).find("another program already listens at"),
              std::string::npos);
    ::close(listener);

    EXPECT_NE(refusal(listen_at("relative/socket", std::nullopt)).find("absolute path"), std::string::npos);
    // Two folder levels are missing here, which is refused; the run/socket case below lacks only
    // one, and that one is made.
    EXPECT_NE(refusal(listen_at(folder.path() / "missing" / "deeper" / "socket", std::nullopt))
                  .find("cannot make the folder"),
              std::string::npos);

    const fs::path stale = folder.path() / "stale";
    // Closing a bound Unix socket does not unlink its file, so this leaves a socket file with no
    // listener behind it.
    const int gone = bound_at(stale, false);
    ASSERT_GE(gone, 0);
    ::close(gone);
    {
        auto listened = listen_at(stale, std::nullopt);
        ASSERT_TRUE(std::holds_alternative<ServiceSocket>(listened)) << refusal(listened);
        struct stat status {};
        ASSERT_EQ(::lstat(stale.c_str(), &status), 0);
        EXPECT_TRUE(S_ISSOCK(status.st_mode));
        // The exact mode is checked only on a machine without this group. The mask 07777 drops the
        // file type bits and keeps the permissions.
        if (::getgrnam(capture_helper_socket_group) == nullptr) {
            EXPECT_EQ(status.st_mode & 07777, 0600U);
        }
    }
    EXPECT_FALSE(fs::exists(stale)) << "its socket was left behind";

    // Replaced while it ran, the file at its path is not its to remove.
    const fs::path replaced = folder.path() / "run" / "socket";
    {
        auto listened = listen_at(replaced, std::nullopt);
        ASSERT_TRUE(std::holds_alternative<ServiceSocket>(listened)) << refusal(listened);
        struct stat made {};
        ASSERT_EQ(::stat(replaced.parent_path().c_str(), &made), 0);
        EXPECT_EQ(made.st_mode & 07777, 0755U);
        // Swapping the file while listened is still alive means its destructor meets a regular
        // file it did not make.
        fs::remove(replaced);
        std::ofstream(replaced) << "another's";
    }
    EXPECT_EQ(read_file(replaced), "another's");
}

// Given a group, the socket is that group's, mode 0660; a group that does not exist is refused.
TEST(ServiceSocket, IsGivenToItsGroup) {
    if (::geteuid() != 0 || ::getgrnam("nogroup") == nullptr) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << "giving a file to another group needs root and the group nogroup";
    }
    testing_support::TempDir folder;
    const fs::path path = folder.path() / "socket";
    // This stays alive to the end of the test, so the socket file is still there for lstat.
    auto listened = listen_at(path, std::string("nogroup"));
    ASSERT_TRUE(std::holds_alternative<ServiceSocket>(listened)) << refusal(listened);
    struct stat status {};
    ASSERT_EQ(::lstat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0660U);
    EXPECT_EQ(status.st_gid, ::getgrnam("nogroup")->gr_gid);
    EXPECT_NE(refusal(listen_at(folder.path() / "other", std::string("no-such-group-here")))
                  .find("there is no group"),
              std::string::npos);
}

} // namespace
} // namespace service_socket_test
