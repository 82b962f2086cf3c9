#include "helper/service_identity.h"
#include "testing/gtest_capability.h"

#include <gtest/gtest.h>

#include <fstream>
#include <grp.h>
#include <map>
#include <pwd.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace service_identity_test {
namespace {

using namespace platform;

// What a child that took `user`'s identity says of itself: its refusal, or its /proc status lines.
std::map<std::string, std::string> identity_taken_by_child(const std::string& user) {
    int words[2];
    if (::pipe(words) != 0) {
        return {{"error", "no pipe"}};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(words[0]);
        // Root's session has groups of its own: the identity change must drop them.
        const gid_t groups[] = {4, 24, 100};
        std::string said = ::setgroups(3, groups) == 0 ? take_service_identity(user)
                                                       : std::string("error:\tcannot take groups first\n");
        if (said.empty()) {
            std::ifstream status("/proc/self/status");
            std::stringstream text;
            text << status.rdbuf();
            said = text.str();
        } else {
            said = "error:\t" + said + "\n";
        }
        (void)!::write(words[1], said.data(), said.size());
        ::_exit(0);
    }
    ::close(words[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = ::read(words[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(words[0]);
    ::waitpid(child, nullptr, 0);
    std::map<std::string, std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const auto colon = line.find(':');
        if (colon == std::string::npos) {
            continue;
        }
        auto value = line.substr(colon + 1);
        value.erase(0, value.find_first_not_of(" \t"));
        lines[line.substr(0, colon)] = value;
    }
    return lines;
}

// Root, with supplementary groups of its session, becomes the user as the service's unit runs it:
// every id the user's, no supplementary group, the capture's two capabilities alone in every set,
// and no new rights through exec.
TEST(ServiceIdentity, RootBecomesTheUserWithTheCapturesCapabilitiesAlone) {
    const passwd* nobody = ::getpwnam("nobody");
    if (::geteuid() != 0 || nobody == nullptr) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << "changing user needs root and the user nobody";
    }
    const std::string uid = std::to_string(nobody->pw_uid);
    const std::string gid = std::to_string(nobody->pw_gid);
    auto status = identity_taken_by_child("nobody");
    ASSERT_EQ(status.count("error"), 0U) << status["error"];
    EXPECT_EQ(status["Uid"], uid + "\t" + uid + "\t" + uid + "\t" + uid);
    EXPECT_EQ(status["Gid"], gid + "\t" + gid + "\t" + gid + "\t" + gid);
    EXPECT_EQ(status["Groups"], "");
    for (const char* set : {"CapEff", "CapPrm", "CapInh", "CapBnd", "CapAmb"}) {
        EXPECT_EQ(status[set], "0000000000003000") << set;
    }
    EXPECT_EQ(status["NoNewPrivs"], "1");
}

TEST(ServiceIdentity, AMissingUserIsRefusedByName) {
    const auto status = identity_taken_by_child("quorvel-no-such-user");
    ASSERT_EQ(status.count("error"), 1U);
    EXPECT_NE(status.at("error").find("there is no system user quorvel-no-such-user"), std::string::npos)
        << status.at("error");
    EXPECT_EQ(status.count("Uid"), 0U);
}

} // namespace
} // namespace service_identity_test
