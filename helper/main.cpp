// quorvel-capture-helper: the only program of the package that holds the capture's capabilities
// (CAP_NET_ADMIN, CAP_NET_RAW). The program starts it with one end of a socket pair as
// descriptor 3; it takes nothing else from its starter: no argument, no variable and no other
// descriptor, and it acts only for the user who started it. The installed helper is set-user-id to
// a system user of its own, whose identity it takes whole before it reads anything, so that its
// starter can neither signal, stop, trace nor read it. Every change it makes beyond its program's
// own sockets is written to its record first; it ends when that socket closes, having removed every
// rule, queue and qdisc its driver made, and its supervisor undoes whatever the record still holds.
#include "helper/capture_helper_machine_settings.h"
#include "helper/capture_helper_service.h"
#include "helper/helper_record.h"
#include "helper/helper_record_tools.h"
#include "helper/helper_supervisor.h"
#include "helper/inherited_process_state.h"
#include "helper/netfilter_flow_driver.h"
#include "helper/netfilter_probe.h"
#include "platform/acting_user.h"
#include "platform/helper_protocol/capture_helper_protocol.h"

#include <array>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <linux/capability.h>
#include <memory>
#include <string>
#include <sys/prctl.h>
#include <sys/signalfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

constexpr int socket_number = 3;
// Exit codes: what the starter gave is not what the helper takes.
constexpr int bad_start = 2;

bool is_program_socket(int descriptor, uid_t starter) {
    int type = 0;
    int domain = 0;
    socklen_t length = sizeof type;
    if (::getsockopt(descriptor, SOL_SOCKET, SO_TYPE, &type, &length) != 0 || type != SOCK_SEQPACKET) {
        return false;
    }
    length = sizeof domain;
    if (::getsockopt(descriptor, SOL_SOCKET, SO_DOMAIN, &domain, &length) != 0 || domain != AF_UNIX) {
        return false;
    }
    // The program at the other end runs as the user who started us.
    ucred peer{};
    length = sizeof peer;
    return ::getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && peer.uid == starter;
}

bool holds(unsigned capability) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    return ::syscall(SYS_capget, &header, data) == 0 &&
           (data[capability / 32].effective & (1U << (capability % 32))) != 0;
}

// Traffic control is configured by iproute2's tc and ip, which the helper starts with an empty
// environment: they get CAP_NET_ADMIN through the ambient set, which only programs the helper
// starts receive (its own file's capabilities pass to no child). CAP_NET_RAW stays with the helper.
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
}

// Why the helper lacks `what`, and how to grant it.
std::string capability_advice(const std::string& what) {
    char path[4096]{};
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    const std::string self = length > 0 ? std::string(path, std::size_t(length)) : "quorvel-capture-helper";
    return "the capture helper " + self + " holds no " + what +
           " (the package grants them; in a build tree: sudo setcap cap_net_admin,cap_net_raw+ep " + self +
           ")";
}

std::string refusal() {
    if (!holds(CAP_NET_ADMIN) || !holds(CAP_NET_RAW)) {
        return capability_advice("CAP_NET_ADMIN and CAP_NET_RAW capabilities");
    }
    return platform::netfilter_flow_refusal();
}

// Says why the helper serves nobody, to the program's first message, and ends.
int refuse_everyone(const std::string& why) {
    const auto message = platform::HelperWriter(platform::HelperMessage::refused, 0)
                             .text(why.substr(0, platform::capture_helper_text_limit))
                             .finish();
    // Read first: a helper gone before the program spoke would leave it a closed socket to write.
    std::array<std::uint8_t, 64> first{};
    (void)::recv(socket_number, first.data(), first.size(), MSG_TRUNC);
    // Nothing was sent before it, so only a program that filled this end itself finds no room:
    // it is told nothing rather than waited for.
    (void)::send(socket_number, message.data(), message.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    return EXIT_FAILURE;
}

} // namespace

int main() {
    platform::reset_inherited_signals();
    // Whoever started us: the program at the other end runs as this user, and we act for it.
    const uid_t starter = ::getuid();
    // Started through its set-user-id bit, the helper takes the file owner's identity as all of
    // its user ids (allowed without CAP_SETUID, as the effective and saved ids are already that
    // one). No id was ever 0, so the file's capabilities stay; the starter's ids now match none of
    // ours, so the kernel refuses the starter's signals, its ptrace and our /proc files. A session
    // of our own keeps its terminal's signals (Ctrl+C, Ctrl+Z) for the program, which then closes
    // our socket.
    if (const uid_t identity = ::geteuid();
        identity != starter && ::setresuid(identity, identity, identity) != 0) {
        return bad_start;
    }
    // Locks and rules name the user we act for, never our own identity.
    platform::act_for_user(static_cast<std::uint32_t>(starter));
    ::setsid();
    ::clearenv();
    ::umask(077);
    // Nothing is read or written relative to the caller's folder, nor is it kept busy.
    if (::chdir("/") != 0) {
        return bad_start;
    }
    // Nobody may read our memory or attach to us, whatever the kernel decided at exec.
    ::prctl(PR_SET_DUMPABLE, 0);
    if (!is_program_socket(socket_number, starter)) {
        return bad_start;
    }
    ::fcntl(socket_number, F_SETFD, FD_CLOEXEC);
    ::close_range(socket_number + 1, ~0U, 0);
    const int null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    if (null < 0) {
        return bad_start;
    }
    for (int standard = 0; standard < socket_number; ++standard) {
        ::dup2(null, standard);
    }
    if (null >= socket_number) {
        ::close(null);
    }
    if (auto why = platform::lift_inherited_limits(); !why.empty()) {
        return refuse_everyone(why);
    }
    if (auto why = platform::reset_inherited_timing(); !why.empty()) {
        return refuse_everyone(why);
    }

    // A stop asked by signal removes what we made, as the socket's close does.
    sigset_t stops;
    sigemptyset(&stops);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) {
        sigaddset(&stops, signal);
    }
    ::pthread_sigmask(SIG_BLOCK, &stops, nullptr);
    pass_net_admin_to_tools();
    std::signal(SIGPIPE, SIG_IGN);

    // What helpers of this namespace that ended without undoing their changes left is undone
    // before anyone is served; then this helper's own record is made.
    auto folder = platform::helper_record_folder(QUORVEL_INSTALLED_CAPTURE_HELPER);
    if (auto* why = std::get_if<std::string>(&folder)) {
        return refuse_everyone(*why);
    }
    const auto& records = std::get<std::filesystem::path>(folder);
    // The acting user of a superuser's helper is told only later; it counts as the superuser's.
    auto made = platform::start_helper_record(records, starter, platform::undo_recorded_changes);
    if (auto* why = std::get_if<std::string>(&made)) {
        return refuse_everyone(*why);
    }
    auto& record = std::get<platform::HelperRecord>(made);
    const int supervisor_holds =
        platform::split_off_supervisor(record, socket_number, platform::undo_recorded_changes_holding);
    const int stop = ::signalfd(-1, &stops, SFD_CLOEXEC);

    platform::CaptureHelperServiceConfig config;
    config.user = static_cast<std::uint32_t>(starter);
    if (config.user == 0) {
        // The superuser's helper captures for the user it was started on behalf of.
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
    platform::MachineSettingsTools machine;
    machine.refusal = [] {
        return holds(CAP_NET_ADMIN) ? std::string() : capability_advice("CAP_NET_ADMIN capability");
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
    (void)platform::serve_capture_helper(socket_number, std::move(config));
    return EXIT_SUCCESS;
}
