#include "platform/capture_backends.h"
#include "platform/command_runner.h"
#include "platform/tun_pair_packet_driver.h"
#include "testing/as_user.h"
#include "testing/gtest_capability.h"
#include "testing/gtest_current_test.h"
#include "testing/private_network.h"
#include "testing/temp_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sched.h>
#include <sstream>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace platform;

constexpr uid_t nobody = 65534;

std::string ip(const std::vector<std::string>& arguments) {
    std::vector<std::string> command{"/usr/sbin/ip"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    const auto ran = run_program(command, std::chrono::seconds(10));
    return ran.ok() ? std::string() : "ip: " + ran.failure;
}

// What opening each device as nobody gave: "" when it opened, else the error.
std::map<std::string, std::string> open_as_nobody(const std::vector<std::string>& names,
                                                  const std::filesystem::path& folder) {
    // The capture-method choice asks the same without opening anything.
    for (const auto& [file, stack] : {std::pair{"ours.conf", "qvtun0"}, std::pair{"theirs.conf", "qvtun1"}}) {
        std::ofstream(folder / file) << "stack_device = " << stack << "\nwire_device = qvtun4\n";
    }
    std::filesystem::permissions(folder, std::filesystem::perms::all);
    const std::string said = testing_support::as_user(nobody, [&] {
        std::string lines;
        for (const auto& name : names) {
            std::string error;
            const int fd = open_tun_device(name, error);
            if (fd >= 0) {
                ::close(fd);
            }
            lines += name + "|" + (fd >= 0 ? std::string() : error.empty() ? "refused" : error) + "\n";
        }
        for (const char* file : {"ours.conf", "theirs.conf"}) {
            SystemCaptureBackendsConfig config;
            config.tun_pair_configuration = folder / file;
            SystemCaptureBackends backends(config);
            lines +=
                std::string(file) + "|" + backends.packet_filter_refusal() +
                (backends.packet_filter_opens() == backends.packet_filter_refusal().empty() ? ""
                                                                                            : " (opens?)") +
                "\n";
        }
        TunPairPacketDriver driver({"qvtun0", "qvtun4"});
        lines += std::string("driver|") + (driver.is_driver_loaded() ? "" : driver.open_error()) + "\n";
        return lines;
    });
    std::map<std::string, std::string> opened;
    std::istringstream lines(said);
    std::string line;
    while (std::getline(lines, line)) {
        const auto bar = line.find('|');
        if (bar != std::string::npos) {
            opened[line.substr(0, bar)] = line.substr(bar + 1);
        }
    }
    return opened;
}

// Debian's udev lets every user open /dev/net/tun (mode 0666), which a container may not: this
// process, alone in a mount namespace of its own, sees a node of that mode there instead.
std::string open_tun_to_everyone(const std::filesystem::path& folder) {
    const auto node = folder / "tun";
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        return std::string("no mount namespace of its own: ") + std::strerror(errno);
    }
    if (::mknod(node.c_str(), S_IFCHR | 0666, ::makedev(10, 200)) != 0 || ::chmod(node.c_str(), 0666) != 0 ||
        ::mount(node.c_str(), "/dev/net/tun", nullptr, MS_BIND, nullptr) != 0) {
        return std::string("cannot give /dev/net/tun to every user: ") + std::strerror(errno);
    }
    return {};
}

// A user without CAP_NET_ADMIN opens the TUN devices an administrator made and set up for them,
// and runs the TUN pair on two of them; any other device is refused with a message that names it
// and says what an administrator runs.
TEST(TunDeviceRights, AUserOpensTheDevicesMadeForThemAndIsToldWhatToDoAboutAnyOther) {
    if (::geteuid() != 0) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << "making TUN devices for another user needs root";
    }
    std::string skip;
    const auto outcome = testing_support::run_in_private_network_or_skip(
        testing_support::current_gtest(),
        []() -> std::string {
            if (::access("/usr/sbin/ip", X_OK) != 0 || ::access("/dev/net/tun", R_OK | W_OK) != 0) {
                return testing_support::private_network_skip("ip or /dev/net/tun is missing");
            }
            testing_support::TempDir folder;
            if (auto failure = open_tun_to_everyone(folder.path()); !failure.empty()) {
                return testing_support::private_network_skip(failure);
            }
            const std::string user = std::to_string(nobody);
            for (const std::vector<std::string>& step : {
                     std::vector<std::string>{"tuntap", "add", "mode", "tun", "user", user, "name", "qvtun0"},
                     {"link", "set", "qvtun0", "up"},
                     {"tuntap", "add", "mode", "tun", "user", "0", "name", "qvtun1"},
                     {"link", "set", "qvtun1", "up"},
                     {"tuntap", "add", "mode", "tun", "user", user, "name", "qvtun2"},
                     {"tuntap", "add", "mode", "tun", "user", user, "name", "qvtun3"},
                     {"link", "set", "qvtun3", "mtu", "1400", "up"},
                     {"tuntap", "add", "mode", "tun", "user", user, "name", "qvtun4"},
                     {"link", "set", "qvtun4", "up"},
                 }) {
                if (auto failure = ip(step); !failure.empty()) {
                    return testing_support::private_network_skip("TUN devices cannot be made here: " +
                                                                 failure);
                }
            }
            const auto opened =
                open_as_nobody({"qvtun0", "qvtun1", "qvtun2", "qvtun3", "qvtun9"}, folder.path());
            const std::map<std::string, std::vector<std::string>> expected{
                {"qvtun0", {}},
                {"driver", {}},
                {"ours.conf", {}},
                {"theirs.conf", {"the TUN device qvtun1 is not this user's"}},
                {"qvtun1",
                 {"the TUN device qvtun1 is not this user's",
                  "sudo ip tuntap add mode tun user nobody name qvtun1",
                  "sudo ip tuntap del mode tun name qvtun1"}},
                {"qvtun2", {"the TUN device qvtun2 is down", "sudo ip link set qvtun2 up"}},
                {"qvtun3", {"qvtun3 has an MTU of 1400", "sudo ip link set qvtun3 mtu 1500"}},
                {"qvtun9",
                 {"there is no TUN device qvtun9", "sudo ip tuntap add mode tun user nobody name qvtun9"}},
            };
            std::string wrong;
            for (const auto& [name, words] : expected) {
                const auto found = opened.find(name);
                if (found == opened.end()) {
                    wrong += name + ": no answer\n";
                } else if (words.empty() != found->second.empty()) {
                    wrong += name + ": " + (found->second.empty() ? "opened" : found->second) + "\n";
                } else {
                    for (const auto& word : words) {
                        if (found->second.find(word) == std::string::npos) {
                            wrong += name + " does not say \"" + word + "\": " + found->second + "\n";
                        }
                    }
                }
            }
            return wrong;
        },
        skip);
    if (!outcome) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << skip;
    }
    EXPECT_EQ(*outcome, "");
}

} // namespace
