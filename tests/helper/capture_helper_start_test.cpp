// The capture helper's program started each way it is started, read back from /proc: by hand by
// root from a build tree (as root, and given a user), and through systemd's socket handover.
// However it starts, each of its processes holds CAP_NET_ADMIN and CAP_NET_RAW alone and gains no
// right through exec; a start by hand keeps nothing of its starter's session, a start by systemd
// keeps its unit's priority and scheduling.
#include "platform/helper_client/capture_helper_launch.h"
#include "platform/helper_protocol/capture_helper_protocol.h"
#include "platform/helper_protocol/helper_network_namespace.h"
#include "testing/capture_helper_service.h"
#include "testing/gtest_capability.h"
#include "testing/gtest_current_test.h"
#include "testing/private_network.h"
#include "testing/temp_dir.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <iterator>
#include <linux/capability.h>
#include <map>
#include <poll.h>
#include <sched.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace capture_helper_start_test {
namespace {

namespace fs = std::filesystem;
using namespace platform;

constexpr uid_t nobody = 65534;

std::string read_all(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The processes whose parent is `parent`.
std::vector<pid_t> children_of(pid_t parent) {
    std::vector<pid_t> found;
    std::ifstream list("/proc/" + std::to_string(parent) + "/task/" + std::to_string(parent) + "/children");
    for (pid_t child = 0; list >> child;) {
        found.push_back(child);
    }
    return found;
}

// The service and every process below it.
std::vector<pid_t> service_processes(pid_t service) {
    std::vector<pid_t> all{service};
    for (std::size_t next = 0; next < all.size(); ++next) {
        for (const pid_t child : children_of(all[next])) {
            all.push_back(child);
        }
    }
    return all;
}

// What a process of the service must show, one line each: its ids, groups, capabilities, the bit
// that refuses new rights, its umask, its environment, and whether it holds `marker`.
std::string shape_of(pid_t process, const fs::path& marker) {
    const std::string folder = "/proc/" + std::to_string(process);
    std::map<std::string, std::string> status;
    std::istringstream lines(read_all(folder + "/status"));
    for (std::string line; std::getline(lines, line);) {
        const auto colon = line.find(':');
        if (colon != std::string::npos) {
            std::string value = line.substr(colon + 1);
            value.erase(0, value.find_first_not_of(" \t"));
            value.erase(value.find_last_not_of(" \t") + 1);
            status[line.substr(0, colon)] = value;
        }
    }
    std::string holds = "no";
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder + "/fd", error)) {
        if (fs::read_symlink(entry.path(), error) == marker) {
            holds = "yes";
        }
    }
    const std::string uid = status["Uid"].substr(0, status["Uid"].find('\t'));
    // What the kernel keeps of the environment it was started with, wiped bytes left out.
    std::string environment = read_all(folder + "/environ");
    std::erase(environment, '\0');
    return "uid " + uid + " groups [" + status["Groups"] + "] prm " + status["CapPrm"] + " eff " +
           status["CapEff"] + " bnd " + status["CapBnd"] + " nnp " + status["NoNewPrivs"] + " umask " +
           status["Umask"] + " environment [" + environment + "] marker " + holds + "\n";
}

std::string expected_shape(uid_t uid) {
    return "uid " + std::to_string(uid) +
           " groups [] prm 0000000000003000 eff 0000000000003000 bnd 0000000000003000 nnp 1 umask 0077 "
           "environment [] marker no\n";
}

// Root starts the service by hand from a build tree, in a network namespace of its own, from a
// session with supplementary groups, umask 0, a variable of its own and a descriptor it leaves
// open; as root, and given the user nobody. With a caller served, the service and both halves of
// the connection hold the capture's two capabilities alone and no new rights, run as root or as
// nobody, and keep none of that session.
TEST(CaptureHelperStart, EveryProcessOfAStartByHandHoldsTheTwoCapabilitiesAloneAndNothingOfItsSession) {
    if (::geteuid() != 0 || ::getgrnam("nogroup") == nullptr) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << "starting the service needs root and the group nogroup";
    }
    std::string skip;
    const auto outcome = testing_support::run_in_private_network_or_skip(
        testing_support::current_gtest(),
        [&]() -> std::string {
            const testing_support::TempDir folder;
            const fs::path marker = folder.path() / "left-open";
            std::ofstream(marker) << "x";
            const auto session = [&marker] {
                const gid_t groups[] = {4, 24, 100};
                const int left = ::open(marker.c_str(), O_RDONLY);
                if (::setgroups(3, groups) != 0 || left < 0 || ::dup2(left, 9) != 9 ||
                    ::setenv("QUORVEL_LEFT_BEHIND", "1", 1) != 0) {
                    ::_exit(126);
                }
                ::umask(0);
            };
            std::string failures;
            for (const auto& [user, uid] : {std::pair<std::optional<std::string>, uid_t>{std::nullopt, 0},
                                            {std::string("nobody"), nobody}}) {
                testing_support::HelperServiceOptions options{QUORVEL_CAPTURE_HELPER_PROGRAM};
                options.group = "nogroup";
                options.session = session;
                options.user = user;
                auto started = testing_support::HelperService::start(options);
                if (const auto* why = std::get_if<std::string>(&started)) {
                    failures +=
                        "started " + std::string(user ? "as " + *user : "as root") + ": " + *why + "\n";
                    continue;
                }
                auto& service = std::get<testing_support::HelperService>(started);
                auto connection = start_capture_helper(service.socket());
                auto* served = std::get_if<CaptureHelperProcess>(&connection);
                const auto hello = served != nullptr ? greet_capture_helper(served->socket()) : std::nullopt;
                if (!hello || hello->type != HelperMessage::reply) {
                    return "not served: " + helper_refusal_text(hello);
                }
                const auto processes = service_processes(service.pid());
                std::string shapes;
                for (const pid_t process : processes) {
                    shapes += shape_of(process, marker);
                }
                std::string expected;
                for (std::size_t i = 0; i < processes.size(); ++i) {
                    expected += expected_shape(uid);
                }
                if (processes.size() < 3 || shapes != expected) {
                    failures += "started " + std::string(user ? "as " + *user : "as root") + ", " +
                                std::to_string(processes.size()) + " processes run as:\n" + shapes;
                }
            }
            return failures;
        },
        skip);
    if (!outcome) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << skip;
    }
    EXPECT_EQ(*outcome, "");
}

// A listening socket at `path` (made listening or not, of `type`), open to every user.
int socket_at(const fs::path& path, int type) {
    const int made = ::socket(AF_UNIX, type | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    if (::bind(made, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::chmod(path.c_str(), 0777) != 0 || ::listen(made, 16) != 0) {
        ::close(made);
        return -1;
    }
    return made;
}

// The program started as systemd starts its unit: the socket as descriptor 3, LISTEN_PID naming
// the process, LISTEN_FDS 1, at nice 5 under the batch policy as a drop-in sets them.
pid_t start_as_systemd_does(int socket, const fs::path& log) {
    const pid_t child = ::fork();
    if (child == 0) {
        const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const sched_param none{};
        if (::dup2(socket, 3) != 3 || out < 0 || ::dup2(out, STDERR_FILENO) != STDERR_FILENO ||
            ::setpriority(PRIO_PROCESS, 0, 5) != 0 || ::sched_setscheduler(0, SCHED_BATCH, &none) != 0) {
            ::_exit(126);
        }
        ::setenv("LISTEN_PID", std::to_string(::getpid()).c_str(), 1);
        ::setenv("LISTEN_FDS", "1", 1);
        ::execl(QUORVEL_CAPTURE_HELPER_PROGRAM, QUORVEL_CAPTURE_HELPER_PROGRAM, nullptr);
        ::_exit(127);
    }
    return child;
}

// Fields 19 (nice) and 41 (policy) of /proc/PID/stat.
std::string nice_and_policy(pid_t process) {
    const std::string line = read_all("/proc/" + std::to_string(process) + "/stat");
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::vector<std::string> field{std::istream_iterator<std::string>(fields),
                                   std::istream_iterator<std::string>()};
    return field.size() > 38 ? "nice " + field[16] + " policy " + field[38] : "?";
}

// Handed its socket as systemd hands it, the service serves at once in its unit's priority and
// scheduling (an administrator's Nice=5 and CPUSchedulingPolicy=batch), in the service's shape; a
// stream socket handed over so is refused before anything is served.
TEST(CaptureHelperStart, SystemdsHandoverIsServedInTheUnitsPriorityAndAStreamSocketIsRefused) {
    if (::geteuid() != 0) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << "starting the service needs root";
    }
    std::string skip;
    const auto outcome = testing_support::run_in_private_network_or_skip(
        testing_support::current_gtest(),
        [&]() -> std::string {
            const testing_support::TempDir folder;
            fs::permissions(folder.path(), fs::perms::owner_all | fs::perms::others_read |
                                               fs::perms::others_exec | fs::perms::group_read |
                                               fs::perms::group_exec);
            const fs::path log = folder.path() / "service.log";
            const fs::path path = folder.path() / "activated.socket";
            const int socket = socket_at(path, SOCK_SEQPACKET);
            const pid_t service = start_as_systemd_does(socket, log);
            ::close(socket);
            std::string refusal = "not tried";
            for (int attempt = 0; attempt < 100 && !refusal.empty(); ++attempt) {
                refusal = capture_helper_refusal(path);
                if (!refusal.empty()) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
                }
            }
            std::string failures;
            if (!refusal.empty()) {
                failures += "not served: " + refusal + "\n" + read_all(log);
            }
            if (const auto standing = nice_and_policy(service); standing != "nice 5 policy 3") {
                failures += "runs at " + standing + "\n";
            }
            if (const auto shape = shape_of(service, folder.path() / "none"); shape != expected_shape(0)) {
                failures += "runs as " + shape;
            }
            ::kill(service, SIGTERM);
            int status = 0;
            ::waitpid(service, &status, 0);

            const fs::path stream_path = folder.path() / "stream.socket";
            const int stream = socket_at(stream_path, SOCK_STREAM);
            const pid_t refused = start_as_systemd_does(stream, log);
            ::close(stream);
            status = -1;
            for (int wait = 0; wait < 300 && ::waitpid(refused, &status, WNOHANG) != refused; ++wait) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            if (status == -1) {
                ::kill(refused, SIGKILL);
                ::waitpid(refused, nullptr, 0);
            }
            const std::string said = read_all(log);
            if (!WIFEXITED(status) || WEXITSTATUS(status) == 0 ||
                said.find("is no listening SOCK_SEQPACKET Unix socket") == std::string::npos) {
                failures +=
                    "a stream socket was not refused (status " + std::to_string(status) + "): " + said;
            }
            return failures;
        },
        skip);
    if (!outcome) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << skip;
    }
    EXPECT_EQ(*outcome, "");
}

// What the program says when started by hand with --listen `path`, and whether it ended.
std::string listen_refusal(const fs::path& path, const fs::path& log) {
    const pid_t child = ::fork();
    if (child == 0) {
        const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        (void)::dup2(out, STDERR_FILENO);
        ::execl(QUORVEL_CAPTURE_HELPER_PROGRAM, QUORVEL_CAPTURE_HELPER_PROGRAM, "--listen", path.c_str(),
                nullptr);
        ::_exit(127);
    }
    for (int wait = 0; wait < 200; ++wait) {
        int status = 0;
        if (::waitpid(child, &status, WNOHANG) == child) {
            return WIFEXITED(status) && WEXITSTATUS(status) != 0 ? read_all(log) : "ended well";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(child, SIGTERM);
    ::waitpid(child, nullptr, 0);
    return "it listened";
}

// --listen into a folder another user owns, or one others may write to, is refused naming the
// folder, and nothing listens there; a missing folder is made, root's, mode 0755.
TEST(CaptureHelperStart, ListensOnlyInAFolderThatIsRootsAndNobodyElsesToWrite) {
    if (::geteuid() != 0) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << "starting the service needs root";
    }
    std::string skip;
    const auto outcome = testing_support::run_in_private_network_or_skip(
        testing_support::current_gtest(),
        [&]() -> std::string {
            const testing_support::TempDir folder;
            const fs::path log = folder.path() / "service.log";
            const fs::path theirs = folder.path() / "theirs";
            const fs::path open = folder.path() / "open";
            fs::create_directory(theirs);
            fs::create_directory(open);
            fs::permissions(open, fs::perms::all);
            if (::chown(theirs.c_str(), nobody, nobody) != 0) {
                return std::string("cannot give the folder to nobody");
            }
            std::string failures;
            for (const fs::path& refused : {theirs, open}) {
                const std::string said = listen_refusal(refused / "capture-helper.socket", log);
                if (said.find(
                        "listens only in a folder that is root's and that nobody else may write to, and " +
                        refused.string() + " is not") == std::string::npos) {
                    failures += refused.string() + ": " + said + "\n";
                }
                if (fs::exists(fs::symlink_status(refused / "capture-helper.socket"))) {
                    failures += "something stands in " + refused.string() + "\n";
                }
            }
            const fs::path made = folder.path() / "made";
            if (const std::string said = listen_refusal(made / "capture-helper.socket", log);
                said != "it listened") {
                failures += "a missing folder: " + said + "\n";
            }
            struct stat status {};
            if (::stat(made.c_str(), &status) != 0 || status.st_uid != 0 ||
                (status.st_mode & 07777) != 0755) {
                failures += "the folder made is not root's with mode 0755\n";
            }
            return failures;
        },
        skip);
    if (!outcome) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << skip;
    }
    EXPECT_EQ(*outcome, "");
}

// What a caller that passes `passed` as its namespace is told first: the refusal's text, or
// "served" when the service goes on to its hello.
std::string told_passing(const fs::path& path, int passed, bool unshare_first) {
    int words[2];
    if (::pipe(words) != 0) {
        return "no pipe";
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(words[0]);
        const auto say = [&](const std::string& said) {
            (void)!::write(words[1], said.data(), said.size());
            ::_exit(0);
        };
        if (unshare_first && ::unshare(CLONE_NEWNET) != 0) {
            say("no namespace");
        }
        const int socket = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
        if (!unshare_first) {
            // Then no capability beyond the service's: the kernel lets the service look at it.
            __user_cap_header_struct capabilities{_LINUX_CAPABILITY_VERSION_3, 0};
            __user_cap_data_struct sets[_LINUX_CAPABILITY_U32S_3]{};
            sets[0].permitted = sets[0].effective = (1U << CAP_NET_ADMIN) | (1U << CAP_NET_RAW);
            if (::unshare(CLONE_NEWNET) != 0 || ::syscall(SYS_capset, &capabilities, sets) != 0) {
                say("no namespace");
            }
        }
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            say("cannot connect");
        }
        if (!platform::send_network_namespace_of(socket, passed).empty()) {
            say("cannot send");
        }
        pollfd readable{socket, POLLIN, 0};
        char answer[4096];
        const ssize_t got = ::poll(&readable, 1, 1000) == 1 ? ::recv(socket, answer, sizeof answer, 0) : 0;
        say(got > 0 ? std::string(answer, std::size_t(got)) : std::string("served"));
    }
    ::close(words[1]);
    std::string said;
    char buffer[4096];
    for (ssize_t got; (got = ::read(words[0], buffer, sizeof buffer)) > 0;) {
        said.append(buffer, std::size_t(got));
    }
    ::close(words[0]);
    ::waitpid(child, nullptr, 0);
    return said;
}

// A caller that runs in another network namespace and passes a descriptor of the service's own
// (kept from before it left, as one opened from /run/netns would be) is refused: its socket made
// there, by the socket's namespace; made in the service's namespace before it left, by the
// kernel's word on the caller's namespace, where the service may look at the caller (here root
// holding no more than the service's two capabilities).
TEST(CaptureHelperStart, ACallerElsewherePassingTheServicesNamespaceIsRefused) {
    if (::geteuid() != 0) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << "starting the service needs root";
    }
    std::string skip;
    const auto outcome = testing_support::run_in_private_network_or_skip(
        testing_support::current_gtest(),
        [&]() -> std::string {
            testing_support::HelperServiceOptions options{QUORVEL_CAPTURE_HELPER_PROGRAM};
            auto started = testing_support::HelperService::start(options);
            if (const auto* why = std::get_if<std::string>(&started)) {
                return *why;
            }
            const auto& service = std::get<testing_support::HelperService>(started);
            const int own = ::open("/proc/self/ns/net", O_RDONLY | O_CLOEXEC);
            std::string failures;
            for (const bool socket_made_elsewhere : {true, false}) {
                const std::string told = told_passing(service.socket(), own, socket_made_elsewhere);
                if (told.find("the capture helper serves the network namespace") == std::string::npos) {
                    failures += std::string(socket_made_elsewhere ? "socket made elsewhere: "
                                                                  : "socket made here before it left: ") +
                                told + "\n";
                }
            }
            ::close(own);
            return failures;
        },
        skip);
    if (!outcome) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << skip;
    }
    EXPECT_EQ(*outcome, "");
}

} // namespace
} // namespace capture_helper_start_test
