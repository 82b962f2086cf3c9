// The helper as the package installs it (set-user-id to a system user of its own, with the
// capture's capabilities), started by an ordinary member: out of the member's reach, and nothing
// it changed outlives it, however it or its program ends.
#include "helper/helper_record.h"
#include "helper/tc_flow_control.h"
#include "platform/helper_client/capture_helper_launch.h"
#include "platform/helper_client/helper_flow_driver.h"
#include "platform/helper_client/helper_machine_settings.h"
#include "platform/helper_client/helper_traffic_control.h"
#include "testing/as_user.h"
#include "testing/capture_network.h"
#include "testing/gtest_capability.h"
#include "testing/gtest_current_test.h"
#include "testing/killed_program.h"
#include "testing/nft_ruleset.h"
#include "testing/private_network.h"
#include "testing/temp_dir.h"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <net/if.h>
#include <regex>
#include <sched.h>
#include <set>
#include <sstream>
#include <string>
#include <sys/prctl.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace identity_test {
namespace {

namespace fs = std::filesystem;
using namespace platform;
using testing_support::as_user;

constexpr uid_t member = 65534;
// The helper's own system user, as the package makes one.
constexpr uid_t identity = 65533;

struct Installed {
    fs::path helper;
    fs::path records;
};

// A copy of the helper installed as the package installs it: owned by its identity, set-user-id,
// with the capture's capabilities, and beside it the folder of records only that identity may use.
std::optional<Installed> install_helper(const fs::path& folder) {
    const auto reachable = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                           fs::perms::others_read | fs::perms::others_exec;
    const fs::path libexec = folder / "libexec";
    fs::create_directories(libexec);
    fs::permissions(folder, reachable);
    fs::permissions(libexec, reachable);
    Installed installed{libexec / capture_helper_name, libexec / "quorvel-helper-records"};
    fs::copy_file(QUORVEL_CAPTURE_HELPER_PROGRAM, installed.helper);
    fs::create_directory(installed.records);
    // Capabilities last: a change of owner drops them.
    if (::chown(installed.helper.c_str(), identity, 0) != 0 ||
        ::chmod(installed.helper.c_str(), 04755) != 0 ||
        ::chown(installed.records.c_str(), identity, identity) != 0 ||
        ::chmod(installed.records.c_str(), 0700) != 0 ||
        std::system(
            ("/usr/sbin/setcap cap_net_admin,cap_net_raw+ep '" + installed.helper.string() + "'").c_str()) !=
            0) {
        return std::nullopt;
    }
    return installed;
}

std::string ip(const std::vector<std::string>& arguments) {
    std::vector<std::string> command{testing_support::ip_tool()};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return testing_support::run_command(command);
}

std::string tc(const std::vector<std::string>& arguments) {
    std::vector<std::string> command{"/usr/sbin/tc"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return testing_support::run_command(command);
}

std::string show(const std::vector<std::string>& command) {
    const auto listing = run_program(command, std::chrono::seconds(10));
    return listing.ok() ? listing.output : "cannot list: " + listing.failure;
}

// qvs0 carries 10.78.0.1/24 to a neighbour, 10.78.0.9, the default route's gateway at metric 100.
std::string build_network() {
    if (auto failure = testing_support::add_private_network_veth_pair("qvs0", "qvs1"); !failure.empty()) {
        return failure;
    }
    for (const auto& failure :
         {ip({"link", "set", "qvs0", "up"}), ip({"link", "set", "qvs1", "up"}),
          ip({"address", "add", "10.78.0.1/24", "dev", "qvs0"}),
          ip({"neigh", "add", "10.78.0.9", "lladdr", "02:00:00:00:00:09", "dev", "qvs0", "nud", "permanent"}),
          ip({"route", "add", "default", "via", "10.78.0.9", "dev", "qvs0", "metric", "100"})}) {
        if (!failure.empty()) {
            return failure;
        }
    }
    return {};
}

// What the helper may change on the namespace, as text to compare.
std::string machine() {
    static const std::regex counts(" direct_packets_stat [0-9]+");
    const std::string ifb = tc_ifb_device_name(::if_nametoindex("qvs0"));
    const std::string tables = testing_support::nft_ruleset();
    return "routes: " + show({testing_support::ip_tool(), "route", "show", "default"}) +
           // Without the packet counts, which the link's own traffic moves.
           "qdiscs: " +
           std::regex_replace(show({"/usr/sbin/tc", "qdisc", "show", "dev", "qvs0"}), counts, "") +
           "classes: " + show({"/usr/sbin/tc", "class", "show", "dev", "qvs0"}) +
           "ifb: " + (::if_nametoindex(ifb.c_str()) != 0 ? "yes" : "no") +
           "\ntables: " + (tables.find(flow_driver_name) != std::string::npos ? "yes" : "no") + "\n";
}

// Runs `body` in a namespace of its own with the network built and an installed helper, and
// expects it to answer nothing.
void with_installed_helper(const std::function<std::string(const Installed&)>& body) {
    if (::geteuid() != 0 || ::access("/usr/sbin/setcap", X_OK) != 0 || ::access("/usr/sbin/tc", X_OK) != 0 ||
        ::access("/usr/sbin/nft", X_OK) != 0) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << "installing the helper needs root, setcap, tc and nft";
    }
    std::string skip;
    const auto outcome = testing_support::run_in_private_network_or_skip(
        testing_support::current_gtest(),
        [&]() -> std::string {
            if (auto failure = build_network(); !failure.empty()) {
                return failure;
            }
            testing_support::TempDir folder;
            const auto installed = install_helper(folder.path());
            if (!installed) {
                return "cannot install the helper";
            }
            return body(*installed);
        },
        skip);
    if (!outcome) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << skip;
    }
    EXPECT_EQ(*outcome, "");
}

std::vector<pid_t> children_of(pid_t parent) {
    std::vector<pid_t> children;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        std::getline(stat, line);
        // After the command's closing parenthesis: state, then the parent.
        std::istringstream fields(line.substr(line.rfind(')') + 1));
        char state = 0;
        pid_t ppid = 0;
        if (fields >> state >> ppid && ppid == parent && state != 'Z') {
            children.push_back(pid_t(std::stoi(name)));
        }
    }
    return children;
}

std::vector<pid_t> grandchildren_of(pid_t parent) {
    std::vector<pid_t> found;
    for (const pid_t child : children_of(parent)) {
        const auto below = children_of(child);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

// Waits until `deadline` at most for the namespace to look as `expected`; what it looks like then.
std::string settle_to(const std::string& expected, std::chrono::steady_clock::time_point deadline) {
    std::string now = machine();
    while (now != expected && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        now = machine();
    }
    return now;
}

// The helper started and greeted, or why not.
std::variant<CaptureHelperProcess, std::string> greeted_helper(const fs::path& helper) {
    auto started = start_capture_helper(helper);
    if (const auto* process = std::get_if<CaptureHelperProcess>(&started)) {
        if (const auto hello = greet_capture_helper(process->socket());
            !hello || hello->type != HelperMessage::reply) {
            return "not greeted: " + helper_refusal_text(hello);
        }
    }
    return started;
}

// The member's program, with every kind of change made through the helper: the capture runs with
// a class on qvs0 (an htb tree and an ifb device), and the default route's metric is 7.
void change_everything(const fs::path& helper, const testing_support::Report& report) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(member) != 0 || ::setuid(member) != 0) {
        report("cannot become the member");
    }
    const auto start = [helper] { return start_capture_helper(helper); };
    auto* const driver = new HelperFlowDriver({"qvs0"}, start); // ends with the process
    static FlowEventHandler handler;
    FlowHandle handle = 0;
    if (driver->init(flow_driver_name, handler) != FlowStatus::success) {
        report("init: " + driver->init_error());
    }
    if (driver->flow_control() == nullptr ||
        driver->flow_control()->add({0, 100000}, handle) != FlowStatus::success ||
        driver->flow_control()->chain(handle, {0, 1}) != FlowStatus::success) {
        report("no class: " + driver->flow_control_error());
    }
    const auto metrics = make_helper_interface_metrics(std::make_shared<MachineSettingsHelper>(start));
    std::string error;
    if (!metrics->set(AddressFamily::ipv4, ::if_nametoindex("qvs0"), 7, error)) {
        report("metric: " + error);
    }
    new auto(metrics); // kept to the end
    report("y");
}

// The member may neither signal, stop nor trace either half of the helper it started, which
// still serves it afterwards.
TEST(CaptureHelperIdentity, TheMemberCannotSignalStopOrTraceTheHelper) {
    with_installed_helper([](const Installed& installed) -> std::string {
        return as_user(member, [&]() -> std::string {
            auto started = greeted_helper(installed.helper);
            if (auto* why = std::get_if<std::string>(&started)) {
                return *why;
            }
            auto& helper = std::get<CaptureHelperProcess>(started);
            const auto supervisors = children_of(::getpid());
            const auto servers = grandchildren_of(::getpid());
            if (supervisors.size() != 1 || servers.size() != 1) {
                return "not one supervisor and one server";
            }
            std::string refused;
            for (const pid_t half : {supervisors[0], servers[0]}) {
                for (const int signal : {SIGKILL, SIGSTOP, SIGTERM}) {
                    refused += ::kill(half, signal) == 0 ? "sent " : std::string(std::strerror(errno)) + " ";
                }
                refused += ::ptrace(PTRACE_ATTACH, half, nullptr, nullptr) == 0 ? "traced " : "untraced ";
                refused += ::open(("/proc/" + std::to_string(half) + "/environ").c_str(), O_RDONLY) >= 0
                               ? "read\n"
                               : "unread\n";
            }
            const std::string expected =
                "Operation not permitted Operation not permitted Operation not permitted "
                "untraced unread\n";
            if (refused != expected + expected) {
                return "the member reached the helper:\n" + refused;
            }
            const auto probe =
                exchange_helper_message(helper.socket(), HelperWriter(HelperMessage::probe, 2).finish());
            return probe && probe->type == HelperMessage::reply ? std::string()
                                                                : "the helper stopped serving";
        });
    });
}

// The program is killed while the capture runs with a class, and a metric changed: its helpers
// undo it at once, on their socket's close, not when a later start or a timeout comes to it.
TEST(CaptureHelperIdentity, KillingTheProgramLeavesTheMachineAsItWas) {
    with_installed_helper([](const Installed& installed) -> std::string {
        const std::string before = machine();
        std::string during;
        std::chrono::steady_clock::time_point killed;
        const std::string said = testing_support::run_then_kill(
            [&](const testing_support::Report& report) { change_everything(installed.helper, report); },
            [&] {
                during = machine();
                killed = std::chrono::steady_clock::now();
            });
        if (said != "y") {
            return said;
        }
        if (during.find("metric 7") == std::string::npos || during.find("htb 51:") == std::string::npos ||
            during.find("ifb: yes") == std::string::npos || during.find("tables: yes") == std::string::npos) {
            return "not everything was changed:\n" + during;
        }
        // The helpers' processes are waited for before this, so the wait may be over already.
        const std::string after = settle_to(before, killed + std::chrono::seconds(2));
        const auto took =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - killed);
        if (after != before) {
            return "before:\n" + before + "left 2 s after the kill:\n" + after;
        }
        return took <= std::chrono::seconds(2)
                   ? std::string()
                   : "undone only " + std::to_string(took.count()) + " ms after the kill";
    });
}

// Root kills the half of each helper that serves: its supervisor undoes its record at once. Root
// kills both halves of each: the next helper started in the namespace undoes them before it serves.
TEST(CaptureHelperIdentity, KillingTheHelperItselfLeavesTheMachineAsItWas) {
    with_installed_helper([](const Installed& installed) -> std::string {
        const std::string before = machine();
        for (const bool supervised : {true, false}) {
            std::string outcome;
            const std::string said = testing_support::run_then_kill(
                [&](const testing_support::Report& report) { change_everything(installed.helper, report); },
                [&] {
                    const std::string during = machine();
                    const auto program = children_of(::getpid());
                    const auto supervisors = grandchildren_of(::getpid());
                    std::vector<pid_t> servers;
                    for (const pid_t supervisor : supervisors) {
                        const auto below = children_of(supervisor);
                        servers.insert(servers.end(), below.begin(), below.end());
                    }
                    if (during == before || program.size() != 1 || supervisors.size() != 2 ||
                        servers.size() != 2) {
                        outcome = "not two helpers with their changes:\n" + during;
                        return;
                    }
                    if (!supervised) {
                        for (const pid_t supervisor : supervisors) {
                            ::kill(supervisor, SIGSTOP);
                        }
                    }
                    for (const pid_t server : servers) {
                        ::kill(server, SIGKILL);
                    }
                    if (!supervised) {
                        for (const pid_t supervisor : supervisors) {
                            ::kill(supervisor, SIGKILL);
                        }
                        std::this_thread::sleep_for(std::chrono::milliseconds(300));
                        if (machine() == before) {
                            outcome = "undone without a supervisor or a new start";
                            return;
                        }
                        (void)as_user(member, [&] { return capture_helper_refusal(installed.helper); });
                    }
                    const std::string after =
                        settle_to(before, std::chrono::steady_clock::now() + std::chrono::seconds(10));
                    outcome = after == before ? std::string() : "before:\n" + before + "left:\n" + after;
                });
            if (said != "y") {
                return said;
            }
            if (!outcome.empty()) {
                return std::string(supervised ? "supervised: " : "restarted: ") + outcome;
            }
        }
        return {};
    });
}

// Root kills both halves of the member's two helpers while a third runs, which then changes the
// metric the killed one left changed, and a fourth start looks through the records before that one
// ends. The metric it put back at its end is the machine's own, not the killed helper's change.
TEST(CaptureHelperIdentity, AHelperTakingASettingAKilledHelperLeftChangedPutsItBackFirst) {
    with_installed_helper([](const Installed& installed) -> std::string {
        const std::string before = machine();
        std::string outcome;
        const std::string said = testing_support::run_then_kill(
            [&](const testing_support::Report& report) { change_everything(installed.helper, report); },
            [&] {
                const auto supervisors = grandchildren_of(::getpid());
                std::vector<pid_t> servers;
                for (const pid_t supervisor : supervisors) {
                    const auto below = children_of(supervisor);
                    servers.insert(servers.end(), below.begin(), below.end());
                }
                if (supervisors.size() != 2 || servers.size() != 2) {
                    outcome = "not two helpers";
                    return;
                }
                std::array<int, 2> ready{-1, -1};
                std::array<int, 2> killed{-1, -1};
                if (::pipe(ready.data()) != 0 || ::pipe(killed.data()) != 0) {
                    outcome = "no pipes";
                    return;
                }
                // Both halves of each, once the other helper runs.
                std::thread killer([&] {
                    char byte = 0;
                    if (::read(ready[0], &byte, 1) == 1) {
                        for (const pid_t supervisor : supervisors) {
                            ::kill(supervisor, SIGSTOP);
                        }
                        for (const pid_t server : servers) {
                            ::kill(server, SIGKILL);
                        }
                        for (const pid_t supervisor : supervisors) {
                            ::kill(supervisor, SIGKILL);
                        }
                        std::this_thread::sleep_for(std::chrono::milliseconds(300));
                    }
                    ::close(killed[1]);
                });
                outcome = as_user(member, [&]() -> std::string {
                    ::close(ready[0]);
                    ::close(killed[1]);
                    auto started = greeted_helper(installed.helper);
                    if (auto* why = std::get_if<std::string>(&started)) {
                        return "the other helper: " + *why;
                    }
                    auto& other = std::get<CaptureHelperProcess>(started);
                    char byte = 0;
                    if (::write(ready[1], "r", 1) != 1 || ::read(killed[0], &byte, 1) != 0) {
                        return "the helpers were not killed";
                    }
                    const auto set =
                        exchange_helper_message(other.socket(), HelperWriter(HelperMessage::machine_metric, 2)
                                                                    .u8(4)
                                                                    .u32(::if_nametoindex("qvs0"))
                                                                    .u32(9)
                                                                    .finish());
                    const auto payload = set ? set->payload : std::vector<std::uint8_t>{};
                    HelperReader answer(payload);
                    if (!set || set->type != HelperMessage::reply || answer.u32() != 0) {
                        return "the other helper did not set the metric: " + answer.text();
                    }
                    // A start that looks through the records while the other helper holds the metric.
                    (void)capture_helper_refusal(installed.helper);
                    return {}; // the other helper ends with this process
                });
                ::close(ready[1]);
                killer.join();
                ::close(ready[0]);
                ::close(killed[0]);
                if (!outcome.empty()) {
                    return;
                }
                const std::string after =
                    settle_to(before, std::chrono::steady_clock::now() + std::chrono::seconds(10));
                outcome = after == before ? std::string() : "before:\n" + before + "left:\n" + after;
            });
        return said != "y" ? said : outcome;
    });
}

// The timer slack of every process running `program`, by the kernel's count.
std::set<std::string> timer_slacks_of(const fs::path& program) {
    std::set<std::string> slacks;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        std::error_code error;
        const auto name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos ||
            fs::read_symlink(entry.path() / "exe", error) != program) {
            continue;
        }
        std::ifstream file(entry.path() / "timerslack_ns");
        std::string slack;
        if (std::getline(file, slack)) {
            slacks.insert(slack);
        }
    }
    return slacks;
}

// What the member's program hands down through exec changes nothing of what the helper records and
// undoes: with SIGCHLD and SIGXFSZ ignored, its tools' ends are still heard and the kill leaves the
// machine as it was; a file-size limit that would cut its record short is refused before anything
// changes.
TEST(CaptureHelperIdentity, WhatTheMemberHandsDownThroughExecNeitherCutsTheRecordNorStopsTheUndo) {
    with_installed_helper([](const Installed& installed) -> std::string {
        const std::string before = machine();
        std::string during;
        const std::string said = testing_support::run_then_kill(
            [&](const testing_support::Report& report) {
                std::signal(SIGCHLD, SIG_IGN);
                std::signal(SIGXFSZ, SIG_IGN);
                change_everything(installed.helper, report);
            },
            [&] { during = machine(); });
        if (said != "y") {
            return "with SIGCHLD and SIGXFSZ ignored: " + said;
        }
        if (during.find("metric 7") == std::string::npos || during.find("htb 51:") == std::string::npos) {
            return "not everything was changed:\n" + during;
        }
        if (const std::string after =
                settle_to(before, std::chrono::steady_clock::now() + std::chrono::seconds(10));
            after != before) {
            return "before:\n" + before + "left after the kill:\n" + after;
        }

        const std::string limited =
            testing_support::run_then_kill([&](const testing_support::Report& report) {
                const rlimit small{4096, 4096};
                ::setrlimit(RLIMIT_FSIZE, &small);
                change_everything(installed.helper, report);
            });
        if (limited.find("file size limit of 4096") == std::string::npos) {
            return "a file-size limit that cuts the record was not refused: " + limited;
        }
        if (const std::string after = machine(); after != before) {
            return "changed under a file-size limit:\n" + after;
        }

        // Nor do the timers of its checks run as late as the member's slack would have them; the
        // idle scheduling policy, which it cannot leave, is refused before anything changes.
        std::set<std::string> slacks;
        const std::string slacked = testing_support::run_then_kill(
            [&](const testing_support::Report& report) {
                ::prctl(PR_SET_TIMERSLACK, 20'000'000'000UL, 0, 0, 0);
                change_everything(installed.helper, report);
            },
            [&] { slacks = timer_slacks_of(installed.helper); });
        if (slacked != "y") {
            return "with a timer slack of 20 s: " + slacked;
        }
        if (slacks != std::set<std::string>{"50000"}) {
            std::string seen;
            for (const auto& slack : slacks) {
                seen += " " + slack;
            }
            return "the timer slack of the helper and its supervisor:" + seen;
        }
        if (const std::string after =
                settle_to(before, std::chrono::steady_clock::now() + std::chrono::seconds(10));
            after != before) {
            return "left after the kill with a timer slack:\n" + after;
        }
        const std::string idle = testing_support::run_then_kill([&](const testing_support::Report& report) {
            const sched_param none{};
            ::sched_setscheduler(0, SCHED_IDLE, &none);
            change_everything(installed.helper, report);
        });
        if (idle.find("idle scheduling policy") == std::string::npos) {
            return "the idle scheduling policy was not refused: " + idle;
        }
        const std::string after = machine();
        return after == before ? std::string() : "changed under the idle scheduling policy:\n" + after;
    });
}

// Records the helper did not write are never acted on: another owner's, one others may read, one
// that does not read, one of another namespace. Its own record of an ended helper is.
TEST(CaptureHelperIdentity, ARecordItDidNotWriteIsNeverActedOn) {
    with_installed_helper([](const Installed& installed) -> std::string {
        // What a helper that was killed would have left: the metric it set, and the root qdisc an
        // administrator made since, which a planted record claims.
        for (const auto& failure :
             {ip({"route", "del", "default", "via", "10.78.0.9", "dev", "qvs0", "metric", "100"}),
              ip({"route", "add", "default", "via", "10.78.0.9", "dev", "qvs0", "metric", "7"}),
              tc({"qdisc", "add", "dev", "qvs0", "root", "handle", "51:", "htb"}),
              tc({"class", "add", "dev", "qvs0", "parent", "51:", "classid", "51:1", "htb", "rate",
                  "5mbit"})}) {
            if (!failure.empty()) {
                return failure;
            }
        }
        const auto network = own_network_namespace();
        const std::string index = std::to_string(::if_nametoindex("qvs0"));
        const auto record = [&](const NamespaceId& in) {
            return "quorvel-helper-record 1\nnetns " + std::to_string(in.device) + " " +
                   std::to_string(in.inode) + "\nuser 65534\nmetric 4 " + index +
                   " 10.78.0.9 100 7\nroot qvs0\n";
        };
        const auto plant = [&](const std::string& name, const std::string& text, uid_t owner, mode_t mode) {
            const fs::path path = installed.records / name;
            std::ofstream(path) << text;
            (void)::chown(path.c_str(), owner, owner);
            (void)::chmod(path.c_str(), mode);
        };
        plant("record-root00", record(*network), 0, 0600);
        plant("record-wide00", record(*network), identity, 0644);
        plant("record-torn00", record(*network) + "root\n", identity, 0600);
        plant("record-other0", record({network->device, network->inode + 1}), identity, 0600);
        // The inode of an ended namespace, which the kernel gave this one: its cookie tells it apart.
        const auto named = [&](std::uint64_t cookie, const std::string& boot) {
            std::string text = record(*network);
            const std::string netns =
                "netns " + std::to_string(network->device) + " " + std::to_string(network->inode);
            return text.replace(text.find(netns), netns.size(),
                                netns + " " + std::to_string(cookie) + " " + boot);
        };
        plant("record-reused", named(network->cookie + 1, network->boot), identity, 0600);
        plant("record-booted", named(network->cookie, "7d0e1f2a-3b4c-4d5e-8f60-718293a4b5c6"), identity,
              0600);
        const std::string planted = machine();
        const auto probe = [&] {
            return as_user(member, [&] { return capture_helper_refusal(installed.helper); });
        };
        if (const auto refusal = probe(); !refusal.empty()) {
            return "the helper refused: " + refusal;
        }
        if (const std::string now = machine(); now != planted) {
            return "a planted record was acted on:\n" + now;
        }
        if (!fs::exists(installed.records / "record-reused") ||
            fs::exists(installed.records / "record-booted")) {
            return "another namespace's record went, or an earlier boot's stayed";
        }
        fs::remove(installed.records / "record-reused");
        plant("record-ended",
              "quorvel-helper-record 1\nnetns " + std::to_string(network->device) + " " +
                  std::to_string(network->inode) + " " + std::to_string(network->cookie) + " " +
                  network->boot + "\nuser 65534\nmetric 4 " + index + " 10.78.0.9 100 7\n",
              identity, 0600);
        (void)probe();
        const std::string recovered = machine();
        if (recovered.find("metric 100") == std::string::npos ||
            recovered.find("51:1") == std::string::npos) {
            return "the ended helper's record was not undone alone:\n" + recovered;
        }
        return fs::exists(installed.records / "record-ended") ? "the undone record is kept" : "";
    });
}

// An administrator's own htb tree with root handle 51: survives a member's shaping: the helper
// refuses the device and says why.
TEST(CaptureHelperIdentity, AnAdministratorsTreeSurvivesAMembersShaping) {
    with_installed_helper([](const Installed& installed) -> std::string {
        for (const auto& failure : {tc({"qdisc", "add", "dev", "qvs0", "root", "handle", "51:", "htb"}),
                                    tc({"class", "add", "dev", "qvs0", "parent", "51:", "classid", "51:1",
                                        "htb", "rate", "5mbit"})}) {
            if (!failure.empty()) {
                return failure;
            }
        }
        const std::string before = machine();
        const std::string said = as_user(member, [&] {
            auto opening =
                HelperTrafficControl::open({"qvs0"}, [&] { return start_capture_helper(installed.helper); });
            std::string refusals;
            for (const auto& [device, why] : opening.refusals) {
                refusals += device + ": " + why;
            }
            return opening.control ? "opened" : refusals;
        });
        if (said.find("qvs0: \"qvs0\" already carries a root qdisc (htb 51:) that Quorvel did not make") ==
            std::string::npos) {
            return "not refused as someone else's: " + said;
        }
        return machine() == before ? std::string() : "the tree changed:\n" + machine();
    });
}

// A member runs only so many helpers at once; the next is refused with why, and one more may start
// once another has ended.
TEST(CaptureHelperIdentity, AMemberRunsOnlySoManyHelpersAtOnce) {
    with_installed_helper([](const Installed& installed) -> std::string {
        return as_user(member, [&]() -> std::string {
            std::vector<CaptureHelperProcess> running;
            const auto greeted = [&]() -> std::optional<std::string> {
                auto started = start_capture_helper(installed.helper);
                if (auto* why = std::get_if<std::string>(&started)) {
                    return *why;
                }
                auto& helper = std::get<CaptureHelperProcess>(started);
                const auto hello = greet_capture_helper(helper.socket());
                if (!hello || hello->type != HelperMessage::reply) {
                    return "refused: " + helper_refusal_text(hello);
                }
                running.push_back(std::move(helper));
                return std::nullopt;
            };
            for (int i = 0; i < helpers_per_user; ++i) {
                if (const auto failed = greeted()) {
                    return "helper " + std::to_string(i + 1) + ": " + *failed;
                }
            }
            const auto refused = greeted();
            if (!refused || refused->find("already runs 16 capture helpers, the most one user may at once") ==
                                std::string::npos) {
                return "one helper more: " + refused.value_or("started");
            }
            running.back().close();
            running.pop_back();
            const auto again = greeted();
            return again ? "after one ended: " + *again : std::string();
        });
    });
}

// COUNT helpers of `helper`, each with its socket on descriptor 3 as the program starts one, held
// back until all are forked and then let go together: they count their user's helpers at the same
// moment.
std::vector<CaptureHelperProcess> start_helpers_at_once(const fs::path& helper, int count) {
    int go[2];
    if (::pipe2(go, O_CLOEXEC) != 0) {
        return {};
    }
    std::string program = helper.string();
    std::vector<CaptureHelperProcess> started;
    for (int i = 0; i < count; ++i) {
        int ends[2];
        if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0) {
            break;
        }
        const pid_t child = ::fork();
        if (child == 0) {
            // Each child's own copy of the writing end would keep the others waiting.
            ::close(go[1]);
            char byte = 0;
            [[maybe_unused]] const auto waited = ::read(go[0], &byte, 1);
            if (ends[1] == 3) {
                ::fcntl(3, F_SETFD, 0);
            } else {
                ::dup2(ends[1], 3);
            }
            char* arguments[] = {program.data(), nullptr};
            char* environment[] = {nullptr};
            ::execve(program.c_str(), arguments, environment);
            ::_exit(127);
        }
        ::close(ends[1]);
        if (child < 0) {
            ::close(ends[0]);
            break;
        }
        started.emplace_back(Descriptor(ends[0]), child);
    }
    ::close(go[1]);
    ::close(go[0]);
    return started;
}

// Started all at once, a member's helpers are counted one after another: no more than the bound
// of them serve, and each of the others says why not.
TEST(CaptureHelperIdentity, AMemberStartingManyHelpersAtOnceRunsOnlySoMany) {
    with_installed_helper([](const Installed& installed) -> std::string {
        return as_user(member, [&]() -> std::string {
            auto started = start_helpers_at_once(installed.helper, helpers_per_user + 8);
            if (started.size() != std::size_t(helpers_per_user + 8)) {
                return "the helpers were not all started";
            }
            int served = 0;
            std::string other_refusal;
            for (auto& helper : started) {
                const auto hello = greet_capture_helper(helper.socket());
                if (hello && hello->type == HelperMessage::reply) {
                    ++served;
                } else if (const auto why = helper_refusal_text(hello);
                           why.find("the most one user may at once") == std::string::npos) {
                    other_refusal = why;
                }
            }
            if (!other_refusal.empty()) {
                return "refused for another reason: " + other_refusal;
            }
            return served == helpers_per_user ? std::string() : std::to_string(served) + " served at once";
        });
    });
}

} // namespace
} // namespace identity_test
