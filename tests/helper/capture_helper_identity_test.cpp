// The helper as its system unit runs it (a system user of its own holding the capture's two
// capabilities alone), reached by an ordinary member through its socket: out of the member's
// reach, and nothing it changed outlives it, however it or the member's program ends.
#include "helper/helper_record.h"
#include "helper/service_connections.h"
#include "helper/tc_flow_control.h"
#include "platform/helper_client/capture_helper_launch.h"
#include "platform/helper_client/helper_flow_driver.h"
#include "platform/helper_client/helper_machine_settings.h"
#include "platform/helper_client/helper_traffic_control.h"
#include "testing/as_user.h"
#include "testing/capture_helper_service.h"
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
#include <iterator>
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
#include <sys/syscall.h>
#include <sys/un.h>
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
    // Where the member reaches it.
    fs::path socket;
    fs::path records;
    testing_support::HelperService* service = nullptr;
};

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

// Runs `body` in a namespace of its own with the network built and the service running there as
// its unit runs it, its socket open to the member's group, and expects it to answer nothing.
void with_installed_helper(const std::function<std::string(const Installed&)>& body) {
    if (::geteuid() != 0 || ::access("/usr/bin/setpriv", X_OK) != 0 || ::access("/usr/sbin/tc", X_OK) != 0 ||
        ::access("/usr/sbin/nft", X_OK) != 0) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY()
            << "running the service as its own user needs root, setpriv, tc and nft";
    }
    std::string skip;
    const auto outcome = testing_support::run_in_private_network_or_skip(
        testing_support::current_gtest(),
        [&]() -> std::string {
            if (auto failure = build_network(); !failure.empty()) {
                return failure;
            }
            auto started = testing_support::HelperService::start(
                {QUORVEL_CAPTURE_HELPER_PROGRAM, identity, true, std::string("nogroup")});
            if (const auto* why = std::get_if<std::string>(&started)) {
                return *why;
            }
            auto& service = std::get<testing_support::HelperService>(started);
            return body({service.socket(), service.records(), &service});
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

// The member may neither signal, stop nor trace the service nor either half of its connection,
// which still serves it afterwards.
TEST(CaptureHelperIdentity, TheMemberCannotSignalStopOrTraceTheHelper) {
    with_installed_helper([](const Installed& installed) -> std::string {
        return as_user(member, [&]() -> std::string {
            auto started = greeted_helper(installed.socket);
            if (auto* why = std::get_if<std::string>(&started)) {
                return *why;
            }
            auto& helper = std::get<CaptureHelperProcess>(started);
            const pid_t service = installed.service->pid();
            const auto supervisors = children_of(service);
            const auto servers = grandchildren_of(service);
            if (supervisors.size() != 1 || servers.size() != 1) {
                return "not one supervisor and one server";
            }
            std::string refused;
            for (const pid_t half : {service, supervisors[0], servers[0]}) {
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
            if (refused != expected + expected + expected) {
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
            [&](const testing_support::Report& report) { change_everything(installed.socket, report); },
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

// Root kills the half of each connection that serves: its supervisor undoes its record at once.
// Root kills both halves of each: the next connection undoes them before it serves.
TEST(CaptureHelperIdentity, KillingTheHelperItselfLeavesTheMachineAsItWas) {
    with_installed_helper([](const Installed& installed) -> std::string {
        const std::string before = machine();
        for (const bool supervised : {true, false}) {
            std::string outcome;
            const std::string said = testing_support::run_then_kill(
                [&](const testing_support::Report& report) { change_everything(installed.socket, report); },
                [&] {
                    const std::string during = machine();
                    const auto supervisors = children_of(installed.service->pid());
                    const auto servers = grandchildren_of(installed.service->pid());
                    if (during == before || supervisors.size() != 2 || servers.size() != 2) {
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
                        (void)as_user(member, [&] { return capture_helper_refusal(installed.socket); });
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
            // The next round's connections find the devices free only once these have ended.
            if (auto busy = installed.service->wait_idle(); !busy.empty()) {
                return busy;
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
            [&](const testing_support::Report& report) { change_everything(installed.socket, report); },
            [&] {
                const auto supervisors = children_of(installed.service->pid());
                const auto servers = grandchildren_of(installed.service->pid());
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
                    auto started = greeted_helper(installed.socket);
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
                    (void)capture_helper_refusal(installed.socket);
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

// One line of what the kernel says of `process`: its nice value, scheduling policy, I/O priority,
// supplementary groups and timer slack.
std::string standing_of(pid_t process) {
    const std::string folder = "/proc/" + std::to_string(process);
    std::ifstream stat(folder + "/stat");
    std::string line;
    std::getline(stat, line);
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::vector<std::string> field{std::istream_iterator<std::string>(fields),
                                   std::istream_iterator<std::string>()};
    // After the name: state is field 3; nice 19, policy 41.
    const std::string nice = field.size() > 16 ? field[16] : "?";
    const std::string policy = field.size() > 38 ? field[38] : "?";
    constexpr int ioprio_who_process = 1;
    const long ioprio = ::syscall(SYS_ioprio_get, ioprio_who_process, process);
    std::ifstream status(folder + "/status");
    std::string groups;
    while (std::getline(status, line)) {
        if (line.starts_with("Groups:")) {
            groups = line.substr(7);
            groups.erase(0, groups.find_first_not_of(" \t"));
            groups.erase(groups.find_last_not_of(" \t") + 1);
        }
    }
    std::ifstream slack_file(folder + "/timerslack_ns");
    std::string slack;
    std::getline(slack_file, slack);
    return "nice " + nice + " policy " + policy + " io " + std::to_string(ioprio) + " groups [" + groups +
           "] slack " + slack;
}

// Root starts the service by hand from a session at nice 19, under the batch scheduling policy and
// the idle I/O class, with supplementary groups, a timer slack of 20 s, SIGCHLD ignored and a soft
// file-size limit that would cut its records: it and each half of a member's connection run as a
// service nobody changed, and the kill of the member's program leaves the machine as it was. A hard
// file-size limit it cannot leave is refused before it listens.
TEST(CaptureHelperIdentity, TheServiceTakesNothingOfTheSessionThatStartedIt) {
    if (::geteuid() != 0 || ::access("/usr/sbin/tc", X_OK) != 0 || ::access("/usr/sbin/nft", X_OK) != 0) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << "starting the service needs root, tc and nft";
    }
    std::string skip;
    const auto outcome = testing_support::run_in_private_network_or_skip(
        testing_support::current_gtest(),
        [&]() -> std::string {
            if (auto failure = build_network(); !failure.empty()) {
                return failure;
            }
            const auto session = [] {
                const gid_t groups[] = {4, 24, 100};
                const sched_param none{};
                const rlimit cut{4096, RLIM_INFINITY};
                constexpr int ioprio_who_process = 1;
                constexpr long idle_class = 3L << 13;
                if (::setgroups(3, groups) != 0 || ::setpriority(PRIO_PROCESS, 0, 19) != 0 ||
                    ::sched_setscheduler(0, SCHED_BATCH, &none) != 0 ||
                    ::syscall(SYS_ioprio_set, ioprio_who_process, 0, idle_class) != 0 ||
                    ::prctl(PR_SET_TIMERSLACK, 20'000'000'000UL, 0, 0, 0) != 0 ||
                    ::setrlimit(RLIMIT_FSIZE, &cut) != 0) {
                    ::_exit(126);
                }
                std::signal(SIGCHLD, SIG_IGN);
            };
            auto started = testing_support::HelperService::start(
                {QUORVEL_CAPTURE_HELPER_PROGRAM, std::nullopt, true, std::string("nogroup"), session});
            if (const auto* why = std::get_if<std::string>(&started)) {
                return *why;
            }
            const auto& service = std::get<testing_support::HelperService>(started);
            const std::string before = machine();
            std::string standing;
            std::string during;
            const std::string said = testing_support::run_then_kill(
                [&](const testing_support::Report& report) { change_everything(service.socket(), report); },
                [&] {
                    during = machine();
                    standing = standing_of(service.pid()) + "\n";
                    for (const pid_t half : children_of(service.pid())) {
                        standing += standing_of(half) + "\n";
                    }
                    for (const pid_t half : grandchildren_of(service.pid())) {
                        standing += standing_of(half) + "\n";
                    }
                });
            if (said != "y") {
                return said;
            }
            // The service, and the supervisor and server of each of the program's two connections.
            const std::string unchanged = "nice 0 policy 0 io 0 groups [] slack 50000\n";
            std::string expected;
            for (int process = 0; process < 5; ++process) {
                expected += unchanged;
            }
            if (standing != expected) {
                return "the service and its connection run as:\n" + standing;
            }
            if (during.find("metric 7") == std::string::npos || during.find("htb 51:") == std::string::npos) {
                return "not everything was changed:\n" + during;
            }
            if (const std::string after =
                    settle_to(before, std::chrono::steady_clock::now() + std::chrono::seconds(10));
                after != before) {
                return "before:\n" + before + "left after the kill:\n" + after;
            }
            auto limited = testing_support::HelperService::start(
                {QUORVEL_CAPTURE_HELPER_PROGRAM, std::nullopt, true, std::nullopt, [] {
                     const rlimit hard{4096, 4096};
                     (void)::setrlimit(RLIMIT_FSIZE, &hard);
                 }});
            const auto* refused = std::get_if<std::string>(&limited);
            return refused != nullptr && refused->find("file size limit of 4096") != std::string::npos
                       ? std::string()
                       : "a hard file-size limit that cuts the record was not refused";
        },
        skip);
    if (!outcome) {
        QUORVEL_SKIP_WITHOUT_CAPABILITY() << skip;
    }
    EXPECT_EQ(*outcome, "");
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
            return as_user(member, [&] { return capture_helper_refusal(installed.socket); });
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
                HelperTrafficControl::open({"qvs0"}, [&] { return start_capture_helper(installed.socket); });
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
                auto started = start_capture_helper(installed.socket);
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
            for (std::size_t i = 0; i < helpers_per_user; ++i) {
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

// COUNT connections to the service at `socket`, made one right after another before any is
// greeted: the service counts their user's connections while they arrive.
std::vector<CaptureHelperProcess> start_helpers_at_once(const fs::path& socket, int count) {
    std::vector<CaptureHelperProcess> started;
    for (int i = 0; i < count; ++i) {
        auto made = start_capture_helper(socket);
        if (auto* connection = std::get_if<CaptureHelperProcess>(&made)) {
            started.push_back(std::move(*connection));
        }
    }
    return started;
}

// Started all at once, a member's helpers are counted one after another: no more than the bound
// of them serve, and each of the others says why not.
TEST(CaptureHelperIdentity, AMemberStartingManyHelpersAtOnceRunsOnlySoMany) {
    with_installed_helper([](const Installed& installed) -> std::string {
        return as_user(member, [&]() -> std::string {
            auto started = start_helpers_at_once(installed.socket, int(helpers_per_user) + 8);
            if (started.size() < helpers_per_user) {
                return "only " + std::to_string(started.size()) + " connections were made";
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
            return std::size_t(served) == helpers_per_user ? std::string()
                                                           : std::to_string(served) + " served at once";
        });
    });
}

// Root's SIGKILL of the service while a member shapes and captures: of the service alone, whose
// connections die with it, and of the service with every process of its connections at once, as
// systemd ends a unit's control group. Its next start leaves nothing of that run before it answers
// anyone.
TEST(CaptureHelperIdentity, RootsKillOfTheServiceLeavesNothingOfItsRunOnceItListensAgain) {
    with_installed_helper([](const Installed& installed) -> std::string {
        const std::string before = machine();
        for (const bool whole_group : {false, true}) {
            std::string outcome;
            const std::string said = testing_support::run_then_kill(
                [&](const testing_support::Report& report) { change_everything(installed.socket, report); },
                [&] {
                    const std::string during = machine();
                    if (during.find("metric 7") == std::string::npos ||
                        during.find("htb 51:") == std::string::npos ||
                        during.find("tables: yes") == std::string::npos) {
                        outcome = "not everything was changed:\n" + during;
                        return;
                    }
                    const pid_t service = installed.service->pid();
                    std::vector<pid_t> all{service};
                    if (whole_group) {
                        for (const pid_t pid : children_of(service)) {
                            all.push_back(pid);
                        }
                        for (const pid_t pid : grandchildren_of(service)) {
                            all.push_back(pid);
                        }
                        for (const pid_t pid : all) {
                            ::kill(pid, SIGSTOP);
                        }
                    }
                    for (const pid_t pid : all) {
                        ::kill(pid, SIGKILL);
                    }
                    installed.service->kill();
                    if (auto failed = installed.service->start_again(); !failed.empty()) {
                        outcome = failed;
                        return;
                    }
                    // Listening again: nothing of the killed run may stand any more.
                    if (const std::string now = machine(); now != before) {
                        outcome = "before:\n" + before + "left once it listened again:\n" + now;
                    }
                });
            if (said != "y") {
                return said;
            }
            if (!outcome.empty()) {
                return std::string(whole_group ? "with its connections: " : "alone: ") + outcome;
            }
        }
        return {};
    });
}

// A program in another network namespace than the service's is refused, both namespaces named;
// in the service's own it is served.
TEST(CaptureHelperIdentity, ACallerInAnotherNetworkNamespaceIsRefusedNamingBoth) {
    with_installed_helper([](const Installed& installed) -> std::string {
        const auto inode = [](const char* path) {
            struct stat status {};
            return ::stat(path, &status) == 0 ? std::to_string(status.st_ino) : std::string("?");
        };
        const std::string own = inode("/proc/self/ns/net");
        if (const auto here = as_user(member, [&] { return capture_helper_refusal(installed.socket); });
            !here.empty()) {
            return "refused in its own namespace: " + here;
        }
        const std::string elsewhere = testing_support::as_user(0, [&]() -> std::string {
            if (::unshare(CLONE_NEWNET) != 0) {
                return "no namespace";
            }
            const std::string theirs = inode("/proc/self/ns/net");
            const std::string refused = capture_helper_refusal(installed.socket);
            const std::string named = "the capture helper serves the network namespace net:[" + own +
                                      "] only, and this program runs in net:[" + theirs + "]";
            return refused.find(named) != std::string::npos ? std::string()
                                                            : "not refused naming both: " + refused;
        });
        return elsewhere;
    });
}

// Connections of another caller that never speak, and one whose serving half is stopped, hold no
// other caller: the member's probe is answered within 1 s meanwhile.
TEST(CaptureHelperIdentity, ACallerThatNeverSpeaksOrAStoppedConnectionHoldsNoOtherCaller) {
    with_installed_helper([](const Installed& installed) -> std::string {
        // Connected, and not a word after: not even which namespace they run in.
        std::vector<Descriptor> silent;
        for (int i = 0; i < 3; ++i) {
            silent.emplace_back(::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0));
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::strncpy(address.sun_path, installed.socket.c_str(), sizeof address.sun_path - 1);
            if (::connect(silent.back().get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) !=
                0) {
                return std::string("cannot connect: ") + std::strerror(errno);
            }
        }
        auto stopped = greeted_helper(installed.socket);
        if (auto* why = std::get_if<std::string>(&stopped)) {
            return *why;
        }
        const auto servers = grandchildren_of(installed.service->pid());
        if (servers.size() != 1) {
            return "not one greeted connection";
        }
        ::kill(servers.front(), SIGSTOP);
        const auto begun = std::chrono::steady_clock::now();
        const std::string probed = as_user(member, [&] { return capture_helper_refusal(installed.socket); });
        const auto took =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begun);
        ::kill(servers.front(), SIGCONT);
        if (!probed.empty()) {
            return "the member was refused: " + probed;
        }
        return took <= std::chrono::seconds(1) ? std::string()
                                               : "the member waited " + std::to_string(took.count()) + " ms";
    });
}

} // namespace
} // namespace identity_test
