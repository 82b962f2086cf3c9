#include "testing/capture_helper_service.h"

#include "platform/helper_client/capture_helper_launch.h"
#include "testing/temp_dir.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <grp.h>
#include <sched.h>
#include <sstream>
#include <string_view>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace testing_support {

namespace fs = std::filesystem;

struct HelperService::State {
    HelperServiceOptions options;
    TempDir folder;
    fs::path program;
    fs::path socket;
    fs::path log;
    // The group database the service sees, when it is given no group: the machine's own without the
    // installed service's group.
    fs::path groups;
    pid_t pid = -1;
};

namespace {

constexpr auto listen_limit = std::chrono::seconds(10);

// Whether a socket of this network namespace listens at `path`.
bool listening_at(const fs::path& path) {
    std::ifstream sockets("/proc/net/unix");
    std::string line;
    std::getline(sockets, line);
    while (std::getline(sockets, line)) {
        std::istringstream fields(line);
        std::string number, references, protocol, flags, type, state, inode, named;
        if (fields >> number >> references >> protocol >> flags >> type >> state >> inode >> named &&
            named == path.string() && std::stoul(flags, nullptr, 16) & 0x10000) {
            return true;
        }
    }
    return false;
}

std::string read_all(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Ends the process: its status, or -1 when it would not end.
int wait_for(pid_t pid, int limit_ms) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limit_ms);
    for (;;) {
        int status = 0;
        const pid_t ended = ::waitpid(pid, &status, WNOHANG);
        if (ended == pid || (ended < 0 && errno != EINTR)) {
            return status;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// The machine's groups but the installed service's, whose group a by-hand start given none takes
// for its socket where it exists: a machine where the package is or was installed (Debian keeps the
// group after a purge) then starts the same service as one that never had it.
std::string write_groups_without_the_service_group(const fs::path& path) {
    std::ifstream machine("/etc/group");
    std::ofstream kept(path);
    const std::string dropped = std::string(platform::capture_helper_group) + ":";
    for (std::string line; std::getline(machine, line);) {
        if (line.rfind(dropped, 0) != 0) {
            kept << line << '\n';
        }
    }
    kept.close();
    if (!machine.eof() || !kept) {
        return "cannot copy the machine's groups to " + path.string();
    }
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::others_read);
    return {};
}

// In the service's process before it starts, which is alone in it: its own view of the files, where
// `groups` is its group database. Where this process may not make one (a run without root, whose
// tests of the service are skipped) it keeps the machine's. False when the view was made but the
// database could not be put in it.
bool see_own_groups(const char* groups) {
    if (::unshare(CLONE_NEWNS) != 0) {
        return true;
    }
    // Later mounts of the machine (a test's network namespace in /run/netns) still come in.
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_SLAVE, nullptr) == 0 &&
           ::mount(groups, "/etc/group", nullptr, MS_BIND, nullptr) == 0;
}

std::string launch(HelperService::State& state) {
    const auto& options = state.options;
    std::vector<std::string> command;
    if (options.identity) {
        const std::string id = std::to_string(*options.identity);
        // The socket's group as its own, as only a member may give a file to a group; systemd's
        // socket unit does that in the installed service's place.
        std::string gid = id;
        if (options.group) {
            if (const group* named = ::getgrnam(options.group->c_str())) {
                gid = std::to_string(named->gr_gid);
            }
        }
        const std::string caps = options.capable ? "-all,+net_admin,+net_raw" : "-all";
        command = {"/usr/bin/setpriv",   "--reuid=" + id,          "--regid=" + gid,         "--clear-groups",
                   "--inh-caps=" + caps, "--ambient-caps=" + caps, "--bounding-set=" + caps, "--"};
    }
    command.insert(command.end(), {state.program.string(), "--listen", state.socket.string()});
    if (options.group) {
        command.insert(command.end(), {"--group", *options.group});
    }
    if (options.user) {
        command.insert(command.end(), {"--user", *options.user});
    }
    const int log = ::open(state.log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(log);
        return "cannot fork the service";
    }
    if (pid == 0) {
        ::dup2(log, STDERR_FILENO);
        if (!state.groups.empty() && !see_own_groups(state.groups.c_str())) {
            constexpr std::string_view said =
                "cannot give the capture helper's service a group database of its own\n";
            (void)!::write(STDERR_FILENO, said.data(), said.size());
            ::_exit(126);
        }
        if (options.session) {
            options.session();
        }
        std::vector<char*> arguments;
        for (auto& argument : command) {
            arguments.push_back(argument.data());
        }
        arguments.push_back(nullptr);
        ::execv(arguments[0], arguments.data());
        ::_exit(127);
    }
    ::close(log);
    state.pid = pid;
    const auto deadline = std::chrono::steady_clock::now() + listen_limit;
    while (!listening_at(state.socket)) {
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid) {
            state.pid = -1;
            return "the capture helper service ended at its start (status " + std::to_string(status) +
                   "): " + read_all(state.log);
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return "the capture helper service did not listen within 10 s: " + read_all(state.log);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return {};
}

} // namespace

std::variant<HelperService, std::string> HelperService::start(const HelperServiceOptions& options) {
    auto state = std::make_unique<State>();
    state->options = options;
    const auto reachable = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                           fs::perms::others_read | fs::perms::others_exec;
    fs::permissions(state->folder.path(), reachable);
    const fs::path run = state->folder.path() / "run";
    fs::create_directory(run);
    fs::permissions(run, reachable);
    state->socket = run / "capture-helper.socket";
    state->log = state->folder.path() / "service.log";
    state->program = options.program;
    if (!options.group) {
        state->groups = state->folder.path() / "group";
        if (auto why = write_groups_without_the_service_group(state->groups); !why.empty()) {
            return why;
        }
    }
    if (options.identity) {
        // As installed: the program beside a records folder only its own user may use.
        const fs::path libexec = state->folder.path() / "libexec";
        fs::create_directory(libexec);
        fs::permissions(libexec, reachable);
        state->program = libexec / options.program.filename();
        fs::copy_file(options.program, state->program);
        fs::permissions(state->program, reachable);
        const fs::path records = libexec / "quorvel-helper-records";
        fs::create_directory(records);
        fs::permissions(records, fs::perms::owner_all);
        if (::chown(records.c_str(), *options.identity, *options.identity) != 0 ||
            ::chown(run.c_str(), *options.identity, *options.identity) != 0) {
            return std::string("cannot give the service's folders to its user");
        }
    }
    if (auto why = launch(*state); !why.empty()) {
        return why;
    }
    return HelperService(std::move(state));
}

HelperService::HelperService(std::unique_ptr<State> state) noexcept : state(std::move(state)) {
}
HelperService::HelperService(HelperService&&) noexcept = default;

HelperService::~HelperService() {
    if (state) {
        (void)stop();
    }
}

const fs::path& HelperService::socket() const noexcept {
    return state->socket;
}

pid_t HelperService::pid() const noexcept {
    return state->pid;
}

const fs::path& HelperService::program() const noexcept {
    return state->program;
}

fs::path HelperService::records() const {
    return state->program.parent_path() / "quorvel-helper-records";
}

std::string HelperService::stop(int limit_ms) {
    if (state->pid <= 0) {
        return {};
    }
    (void)::kill(state->pid, SIGTERM);
    const int status = wait_for(state->pid, limit_ms);
    std::string what;
    if (status < 0) {
        (void)::kill(state->pid, SIGKILL);
        (void)wait_for(state->pid, 60000);
        what = "the capture helper service did not stop within " + std::to_string(limit_ms) + " ms";
    } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        what = "the capture helper service stopped with status " + std::to_string(status) + ": " + said();
    }
    state->pid = -1;
    return what;
}

void HelperService::kill() {
    if (state->pid > 0) {
        (void)::kill(state->pid, SIGKILL);
        (void)wait_for(state->pid, 60000);
        state->pid = -1;
    }
}

std::string HelperService::wait_idle(int limit_ms) const {
    const std::string list =
        "/proc/" + std::to_string(state->pid) + "/task/" + std::to_string(state->pid) + "/children";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limit_ms);
    for (;;) {
        std::ifstream children(list);
        int count = 0;
        for (pid_t child = 0; children >> child;) {
            ++count;
        }
        if (count == 0) {
            return {};
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return "the capture helper service still serves " + std::to_string(count) +
                   " connections after " + std::to_string(limit_ms) + " ms";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

std::string HelperService::start_again() {
    if (state->pid > 0) {
        return "the capture helper service still runs";
    }
    return launch(*state);
}

std::string HelperService::said() const {
    return read_all(state->log);
}

HelperSocketVariable::HelperSocketVariable(const fs::path& socket) {
    if (const char* set = std::getenv("QUORVEL_CAPTURE_HELPER_SOCKET")) {
        before = set;
    }
    ::setenv("QUORVEL_CAPTURE_HELPER_SOCKET", socket.c_str(), 1);
}

HelperSocketVariable::~HelperSocketVariable() {
    if (before) {
        ::setenv("QUORVEL_CAPTURE_HELPER_SOCKET", before->c_str(), 1);
    } else {
        ::unsetenv("QUORVEL_CAPTURE_HELPER_SOCKET");
    }
}

} // namespace testing_support
