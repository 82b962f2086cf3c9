// quorvel-capture-helper: the only program of the package that holds the capture's capabilities
// (CAP_NET_ADMIN, CAP_NET_RAW), run as a system service that no user's session holds: systemd
// starts it through its socket unit as a system user of its own with those two capabilities
// alone, and where no systemd runs root starts the same program by hand with --listen PATH inside
// the network namespace it serves. Each connection is served in a process of its own, for the user
// the kernel names as the caller, and what it changed beyond its program's own sockets is written
// to its record first and undone when the connection ends, however the program ended. Whatever
// ends the service, its next start undoes what its records still hold before it serves anyone.
#include "helper/capture_helper_machine_settings.h"
#include "helper/capture_helper_service.h"
#include "helper/helper_record.h"
#include "helper/helper_record_tools.h"
#include "helper/helper_supervisor.h"
#include "helper/inherited_process_state.h"
#include "helper/netfilter_flow_driver.h"
#include "helper/netfilter_probe.h"
#include "helper/service_connections.h"
#include "helper/service_identity.h"
#include "helper/service_socket.h"
#include "platform/acting_user.h"
#include "platform/helper_protocol/capture_helper_protocol.h"
#include "platform/helper_protocol/helper_network_namespace.h"
#include "platform/translatable.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <linux/capability.h>
#include <memory>
#include <optional>
#include <pwd.h>
#include <string>
#include <string_view>
#include <sys/prctl.h>
#include <sys/signalfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Exit codes: what the starter gave is not what the helper takes.
constexpr int bad_start = 2;
// How long a caller has to say which network namespace it runs in.
constexpr std::chrono::seconds namespace_limit{10};
// Room for several of the largest messages each way, as the program sets on its own end.
constexpr int socket_buffer = 512 * 1024;

bool holds(unsigned capability) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    return ::syscall(SYS_capget, &header, data) == 0 &&
           (data[capability / 32].effective & (1U << (capability % 32))) != 0;
}

// Traffic control is configured by iproute2's tc and ip, which the helper starts with an empty
// environment: a helper that is not root gives them CAP_NET_ADMIN through the ambient set.
// CAP_NET_RAW stays with the helper.
void pass_net_admin_to_tools() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    if (::syscall(SYS_capget, &header, data) != 0 || (data[0].permitted & (1U << CAP_NET_ADMIN)) == 0) {
        return;
    }
    data[0].inheritable |= 1U << CAP_NET_ADMIN;
    if (::syscall(SYS_capset, &header, data) == 0) {
        ::prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_RAISE, CAP_NET_ADMIN, 0, 0);
    }
    // Its unit raises both in the ambient set; the tools need only the one.
    ::prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_LOWER, CAP_NET_RAW, 0, 0);
}

// Why the helper lacks `what`, and how it gets them.
std::string capability_advice(const std::string& what) {
    // By the path it runs from: it stands on no one's PATH.
    std::error_code error;
    const auto program = fs::read_symlink("/proc/self/exe", error);
    return platform::filled(
        QUORVEL_TRANSLATABLE("platform", "the capture helper holds no %1 (its systemd unit grants them; "
                                         "without systemd, root starts it: %2 "
                                         "--listen /run/quorvel/capture-helper.socket)"),
        {what, error ? std::string(QUORVEL_INSTALLED_CAPTURE_HELPER) : program.string()});
}

std::string refusal() {
    if (!holds(CAP_NET_ADMIN) || !holds(CAP_NET_RAW)) {
        return capability_advice(
            QUORVEL_TRANSLATABLE("platform", "CAP_NET_ADMIN and CAP_NET_RAW capabilities"));
    }
    return platform::netfilter_flow_refusal();
}

int fail_start(const std::string& why) {
    std::cerr << "quorvel-capture-helper: " << why << std::endl;
    return EXIT_FAILURE;
}

struct Options {
    std::optional<fs::path> listen;
    std::optional<std::string> group;
    std::optional<std::string> user;
};

std::optional<Options> read_options(int argc, char** argv) {
    Options options;
    for (int index = 1; index < argc; ++index) {
        const std::string_view option = argv[index];
        if (index + 1 >= argc) {
            return std::nullopt;
        }
        if (option == "--listen" && !options.listen) {
            options.listen = argv[++index];
        } else if (option == "--group" && !options.group) {
            options.group = argv[++index];
        } else if (option == "--user" && !options.user) {
            options.user = argv[++index];
        } else {
            return std::nullopt;
        }
    }
    if ((options.group || options.user) && !options.listen) {
        return std::nullopt;
    }
    return options;
}

sigset_t stop_signals() {
    sigset_t stops;
    sigemptyset(&stops);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) {
        sigaddset(&stops, signal);
    }
    return stops;
}

// One connection, in its own process: today's helper for one program, acting for `peer`.
int serve_connection(int socket, uid_t peer, const fs::path& records) {
    // A stop asked by signal removes what we made, as the socket's close does.
    const sigset_t stops = stop_signals();
    ::pthread_sigmask(SIG_SETMASK, &stops, nullptr);
    ::setsockopt(socket, SOL_SOCKET, SO_SNDBUF, &socket_buffer, sizeof socket_buffer);
    ::setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &socket_buffer, sizeof socket_buffer);
    if (auto why = platform::check_caller_network_namespace(socket, namespace_limit); !why.empty()) {
        return platform::refuse_connection(socket, why);
    }
    // Locks and rules name the user we act for, never our own identity.
    platform::act_for_user(static_cast<std::uint32_t>(peer));
    // The acting user of the superuser's connection is told only later; it counts as the
    // superuser's.
    auto made = platform::start_helper_record(records, peer, platform::undo_recorded_changes);
    if (auto* why = std::get_if<std::string>(&made)) {
        return platform::refuse_connection(socket, *why);
    }
    auto& record = std::get<platform::HelperRecord>(made);
    const int supervisor_holds =
        platform::split_off_supervisor(record, socket, platform::undo_recorded_changes_holding);
    const int stop = ::signalfd(-1, &stops, SFD_CLOEXEC);

    platform::CaptureHelperServiceConfig config;
    config.user = static_cast<std::uint32_t>(peer);
    if (config.user == 0) {
        // A connection of the superuser's captures for the user its hello names, as root could
        // without the helper.
        config.act_for = platform::act_for_user;
    }
    config.refusal = refusal;
    const auto make_device = [&record](const std::string& device) {
        return std::make_unique<platform::TcFlowControl>(device, platform::recording_tc_runner(record));
    };
    config.open_driver = [&](const std::vector<std::string>& devices) {
        platform::NetfilterFlowDriver::Setup setup;
        setup.user = platform::acting_user_id();
        setup.make_device = make_device;
        setup.before_tables = [&record](const std::string& table, std::uint32_t user,
                                        std::uint16_t datagram_queue, const std::string& mark) {
            return record.table(table, user, datagram_queue, mark);
        };
        auto driver = std::make_unique<platform::NetfilterFlowDriver>(devices, std::move(setup));
        auto* const netfilter = driver.get();
        platform::CaptureHelperDriver opened;
        opened.init_error = [netfilter] { return netfilter->init_error(); };
        opened.flow_control_error = [netfilter] { return netfilter->flow_control_error(); };
        opened.driver = std::move(driver);
        return opened;
    };
    config.shaping.make_device = make_device;
    config.stop_descriptor = stop;
    config.end_by_last_close = supervisor_holds >= 0;
    platform::MachineSettingsTools machine;
    machine.refusal = [] {
        return holds(CAP_NET_ADMIN)
                   ? std::string()
                   : capability_advice(QUORVEL_TRANSLATABLE("platform", "CAP_NET_ADMIN capability"));
    };
    machine.record_metric = [&record](const platform::RecordedMetric& metric) {
        return record.metric(metric);
    };
    machine.record_eee = [&record](const std::string& interface, bool original) {
        return record.eee(interface, original);
    };
    machine.forget_metric = [&record](bool ipv6, unsigned index, const std::string& gateway) {
        return record.forget_metric(ipv6, index, gateway);
    };
    machine.forget_eee = [&record](const std::string& interface) { return record.forget_eee(interface); };
    // Held by the supervisor, which outlives the server until its changes are undone; by this
    // process where there is none.
    machine.hold = [supervisor_holds, &records](const std::string& name) {
        const std::string lock = platform::machine_setting_lock(name);
        auto held = supervisor_holds < 0 ? platform::hold_machine_setting(name)
                                         : platform::held_by_supervisor(supervisor_holds, lock);
        // A helper that ended since this one started, with its supervisor, left the setting as it
        // had changed it. Put back first, or this helper would take that for the machine's own value
        // and put it back at its end, and the ended one's record would be undone as someone else's
        // change. Under this hold: the settings other live helpers hold, this one's among them, are
        // theirs.
        if (std::holds_alternative<std::shared_ptr<void>>(held)) {
            const auto undo = [&lock](const platform::RecordedChanges& changes) {
                return platform::undo_recorded_changes_holding(changes, {lock});
            };
            if (auto why = platform::undo_ended_helpers(records, undo); !why.empty()) {
                held = why;
            }
        }
        return held;
    };
    config.machine_settings = std::make_shared<platform::CaptureHelperMachineSettings>(std::move(machine));
    (void)platform::serve_capture_helper(socket, std::move(config));
    return EXIT_SUCCESS;
}

// What an earlier run left, a crash or a kill, is undone before anyone is served. The connections
// of a run killed a moment ago die with it, but each may still be ending, its record held: they
// are waited for, within their grace (another service of the namespace would be waited for as
// long, and then left serving). A process killed lets go of its record's lock and of the owner
// locks of what it made one descriptor after another as it goes: the undo waits a moment more (a
// run killed as this one started may be going still), or it would take a tree whose lock is still
// held for a live owner's and leave it.
std::string undo_earlier_run(const fs::path& records) {
    const auto deadline =
        std::chrono::steady_clock::now() + platform::helper_stop_grace + std::chrono::seconds(1);
    while (platform::live_helpers_here(records) > 0 && std::chrono::steady_clock::now() < deadline) {
        ::usleep(20'000);
    }
    ::usleep(100'000);
    return platform::undo_ended_helpers(records, platform::undo_recorded_changes);
}

// The state of the session that started the service goes; so does its environment but for the
// socket systemd passed. Started by systemd, its priority, scheduling and limits are its unit's,
// which an administrator may have set: only a starter by hand hands down its session's.
std::string reset_inherited_state(bool by_systemd) {
    // Wiped where the kernel keeps it as well, which shows it in /proc/PID/environ for the
    // service's whole life: nothing its starter set stays readable there.
    for (char** each = environ; each != nullptr && *each != nullptr; ++each) {
        std::memset(*each, 0, std::strlen(*each));
    }
    ::clearenv();
    ::umask(077);
    // Nothing is read or written relative to the starter's folder, nor is it kept busy.
    if (::chdir("/") != 0) {
        return QUORVEL_TRANSLATABLE("platform", "the capture helper cannot change to the root folder");
    }
    // Nobody may read our memory or attach to us, whatever the kernel decided at exec.
    ::prctl(PR_SET_DUMPABLE, 0);
    const int null = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (null < 0) {
        return QUORVEL_TRANSLATABLE("platform", "the capture helper cannot open /dev/null");
    }
    ::dup2(null, STDIN_FILENO);
    if (null != STDIN_FILENO) {
        ::close(null);
    }
    if (by_systemd) {
        std::cerr << QUORVEL_UNSHOWN(
                         "quorvel-capture-helper: started by systemd: its priority, scheduling and "
                         "limits are its unit's, and stay as the unit set them")
                  << std::endl;
        return platform::check_unit_limits();
    }
    for (auto* reset : {platform::reset_inherited_standing, platform::lift_inherited_limits,
                        platform::reset_inherited_timing}) {
        if (auto why = reset(); !why.empty()) {
            return why;
        }
    }
    std::cerr << QUORVEL_UNSHOWN("quorvel-capture-helper: started by hand: its supplementary groups, nice "
                                 "value, scheduling, I/O priority and timer slack are reset to a service's, "
                                 "and its limits raised to what it needs")
              << std::endl;
    return {};
}

// The records of a service given a user by hand are that user's: root makes their folder beside
// the program and gives it to the user before it becomes the user, who could make it nowhere.
std::string prepare_records_for(const std::string& user_name) {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    const passwd* user = ::getpwnam(user_name.c_str());
    if (error || user == nullptr || self == QUORVEL_INSTALLED_CAPTURE_HELPER) {
        return {}; // the identity change names what is missing; the installed folder is the package's
    }
    const fs::path folder = platform::helper_record_folder_beside_for(self, user_name);
    (void)::mkdir(folder.c_str(), 0700);
    const platform::Descriptor opened(
        ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat status {};
    if (opened.get() < 0 || ::fstat(opened.get(), &status) != 0 ||
        (status.st_uid != 0 && status.st_uid != user->pw_uid) ||
        ::fchown(opened.get(), user->pw_uid, user->pw_gid) != 0) {
        return platform::filled(
            QUORVEL_TRANSLATABLE("platform", "the capture helper cannot give its record folder %1 to %2"),
            {folder.string(), user_name});
    }
    return {};
}

} // namespace

int main(int argc, char** argv) {
    platform::reset_inherited_signals();
    const auto options = read_options(argc, argv);
    if (!options) {
        std::cerr << QUORVEL_UNSHOWN(
            "usage: quorvel-capture-helper [--listen PATH [--group NAME] [--user NAME]]\n"
            "  with no option it takes the socket systemd passes it (its socket unit)\n");
        return bad_start;
    }
    const char* listen_pid = std::getenv("LISTEN_PID");
    const char* listen_fds = std::getenv("LISTEN_FDS");
    const std::string activated_pid = listen_pid != nullptr ? listen_pid : "";
    const std::string activated_fds = listen_fds != nullptr ? listen_fds : "";
    // Its unit's start, as systemd hands over its socket; anything else is a start by hand.
    const bool by_systemd = !options->listen && activated_pid == std::to_string(::getpid());
    // Descriptors handed down stay behind, but for systemd's socket.
    ::close_range(options->listen ? 3 : 4, ~0U, 0);
    if (auto why = reset_inherited_state(by_systemd); !why.empty()) {
        return fail_start(why);
    }
    const sigset_t stops_set = [] {
        sigset_t stops = stop_signals();
        sigaddset(&stops, SIGCHLD);
        return stops;
    }();
    ::pthread_sigmask(SIG_BLOCK, &stops_set, nullptr);
    // The socket's folder is root's: it is bound first, as its starter, and takes no caller before
    // its earlier run is undone. Then every start takes the service's one shape: the installed
    // helper root starts by hand becomes the service's user, as its unit runs it, and its records
    // are that user's; one of a build tree becomes the user it is given, or stays root.
    auto listening = options->listen ? platform::listen_at(*options->listen, options->group, false)
                                     : platform::activated_socket(activated_pid, activated_fds);
    if (auto* why = std::get_if<std::string>(&listening)) {
        return fail_start(*why);
    }
    platform::ServiceSocket listener(std::move(std::get<platform::ServiceSocket>(listening)));
    std::optional<std::string> user = options->user;
    if (!user && platform::takes_service_identity(QUORVEL_INSTALLED_CAPTURE_HELPER)) {
        user = platform::capture_helper_service_user;
    }
    if (user && ::geteuid() == 0) {
        if (auto why = prepare_records_for(*user); !why.empty()) {
            return fail_start(why);
        }
    }
    if (auto why = platform::take_service_shape(user); !why.empty()) {
        return fail_start(why);
    }
    pass_net_admin_to_tools();
    std::signal(SIGPIPE, SIG_IGN);

    auto folder =
        platform::helper_record_folder(QUORVEL_INSTALLED_CAPTURE_HELPER, options->user.value_or(""));
    if (auto* why = std::get_if<std::string>(&folder)) {
        return fail_start(*why);
    }
    const auto records = std::get<fs::path>(folder);
    if (auto why = undo_earlier_run(records); !why.empty()) {
        return fail_start(why);
    }
    // Listening tells its starter it serves: nothing of an earlier run stands any more.
    if (auto why = listener.start_listening(); !why.empty()) {
        return fail_start(why);
    }
    const int stops = ::signalfd(-1, &stops_set, SFD_CLOEXEC);
    if (stops < 0) {
        return fail_start(QUORVEL_TRANSLATABLE("platform", "the capture helper cannot watch its signals"));
    }
    platform::serve_connections(listener.get(), stops, [&records](int socket, uid_t peer) {
        return serve_connection(socket, peer, records);
    });
    return EXIT_SUCCESS;
}
