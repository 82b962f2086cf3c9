#include "platform/helper_client/capture_helper_launch.h"

#include "platform/acting_user.h"
#include "platform/helper_protocol/capture_helper_protocol.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Where the helper's descriptor is in the helper.
constexpr int helper_socket_number = 3;
constexpr int socket_buffer = 512 * 1024;

// One request and its reply, for the short conversations of a probe; what a refusal said goes to
// `refused`.
std::optional<std::vector<std::uint8_t>> ask(int socket, const std::vector<std::uint8_t>& request,
                                             std::string& refused) {
    auto answer = exchange_helper_message(socket, request);
    if (answer && answer->type == HelperMessage::refused) {
        refused = helper_refusal_text(answer);
        return std::nullopt;
    }
    if (!answer || answer->type != HelperMessage::reply) {
        return std::nullopt;
    }
    return std::move(answer->payload);
}

// Waits until the socket is ready for `events` or the deadline passes: false on the deadline or
// an error of the socket's.
bool wait_for_socket(int socket, short events, std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd watched{socket, events, 0};
        const int ready = ::poll(&watched, 1, int(std::max<std::chrono::milliseconds::rep>(left.count(), 0)));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        // A closed or failed socket counts as ready: the call that follows says what happened.
        return ready > 0;
    }
}

int send_before(int socket, std::span<const std::uint8_t> message,
                std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        const ssize_t sent = ::send(socket, message.data(), message.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent == ssize_t(message.size())) {
            return 0;
        }
        if (sent >= 0) {
            return EMSGSIZE;
        }
        if (errno == EINTR) {
            continue;
        }
        if (errno != EAGAIN && errno != EWOULDBLOCK) {
            return errno;
        }
        if (!wait_for_socket(socket, POLLOUT, deadline)) {
            return ETIMEDOUT;
        }
    }
}

} // namespace

std::string helper_silence_text(std::chrono::milliseconds limit) {
    const auto count = limit.count();
    return "the capture helper did not answer within " +
           (count % 1000 == 0 ? std::to_string(count / 1000) + " s" : std::to_string(count) + " ms");
}

int send_helper_message(int socket, std::span<const std::uint8_t> message, std::chrono::milliseconds limit) {
    return send_before(socket, message, std::chrono::steady_clock::now() + limit);
}

std::optional<HelperAnswer> exchange_helper_message(int socket, const std::vector<std::uint8_t>& message,
                                                    std::chrono::milliseconds limit, bool* timed_out) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    const int failed = send_before(socket, message, deadline);
    if (failed != 0) {
        if (timed_out != nullptr) {
            *timed_out = failed == ETIMEDOUT;
        }
        return std::nullopt;
    }
    std::vector<std::uint8_t> buffer(capture_helper_message_limit);
    ssize_t length = -1;
    for (;;) {
        if (!wait_for_socket(socket, POLLIN, deadline)) {
            if (timed_out != nullptr) {
                *timed_out = true;
            }
            return std::nullopt;
        }
        length = ::recv(socket, buffer.data(), buffer.size(), MSG_DONTWAIT);
        if (length >= 0 || (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK)) {
            break;
        }
    }
    std::string error;
    const auto frame =
        length > 0 ? read_helper_frame({buffer.data(), std::size_t(length)}, error) : std::nullopt;
    if (!frame) {
        return std::nullopt;
    }
    return HelperAnswer{frame->header.type, {frame->payload.begin(), frame->payload.end()}};
}

std::optional<HelperAnswer> greet_capture_helper(int socket, std::uint32_t tag,
                                                 std::chrono::milliseconds limit, bool* timed_out) {
    return exchange_helper_message(
        socket, HelperWriter(HelperMessage::hello, tag).u32(acting_user_id()).finish(), limit, timed_out);
}

std::string helper_refusal_text(const std::optional<HelperAnswer>& answer) {
    if (!answer || answer->type != HelperMessage::refused) {
        return {};
    }
    HelperReader reader(answer->payload);
    return reader.text();
}

namespace {

// Whether `path` is there and belongs to this program's user: a build tree is its own user's, and a
// folder anyone may write to (such as /tmp) holds no helper this program would start.
bool owned_by_this_user(const fs::path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && status.st_uid == ::geteuid();
}

// The helper of the build tree a program of that tree lies in: of the three folders above the
// program's own (the program lies in client/, a test program in tests/ or tests/client/), the
// nearest that holds CMake's cache, with the helper in its helper/ folder. Found from the
// program's own place, so that no build folder is compiled in.
std::optional<fs::path> build_tree_helper(const fs::path& program_folder) {
    fs::path folder = program_folder;
    for (int level = 0; level < 3 && folder.has_relative_path(); ++level) {
        folder = folder.parent_path();
        const fs::path helper = folder / "helper" / capture_helper_name;
        if (owned_by_this_user(folder / "CMakeCache.txt") && owned_by_this_user(helper)) {
            return helper;
        }
    }
    return std::nullopt;
}

} // namespace

fs::path capture_helper_path() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error || program.parent_path() == fs::path(QUORVEL_INSTALL_BINDIR)) {
        return QUORVEL_INSTALLED_CAPTURE_HELPER;
    }
    const fs::path beside = program.parent_path() / capture_helper_name;
    if (fs::exists(beside, error)) {
        return beside;
    }
    return build_tree_helper(program.parent_path()).value_or(fs::path(QUORVEL_INSTALLED_CAPTURE_HELPER));
}

CaptureHelperProcess::CaptureHelperProcess(CaptureHelperProcess&& other) noexcept
    : socket_end(std::move(other.socket_end))
    , process(std::exchange(other.process, -1)) {
}

CaptureHelperProcess::~CaptureHelperProcess() {
    close();
}

std::string CaptureHelperProcess::close() noexcept {
    if (socket_end.get() >= 0) {
        ::shutdown(socket_end.get(), SHUT_RDWR);
        socket_end.close();
    }
    if (process <= 0) {
        return {};
    }
    // The installed helper is no process of ours to signal: its supervisor sees the socket close
    // and ends it, stopped or stuck, within its grace, then undoes what it made.
    const auto deadline = std::chrono::steady_clock::now() + helper_exit_limit;
    for (;;) {
        const pid_t ended = ::waitpid(process, nullptr, WNOHANG);
        if (ended == process || (ended < 0 && errno != EINTR)) {
            process = -1;
            return {};
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            break;
        }
        ::usleep(5000);
    }
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(helper_exit_limit).count();
    std::string why = "the capture helper (process " + std::to_string(process) + ") did not end within " +
                      std::to_string(seconds) + " s of its program leaving; it is left to its supervisor";
    process = -1;
    return why;
}

std::string capture_group_advice() {
    return "you are not a member of the group \"" + std::string(capture_helper_group) +
           "\", whose members may capture: run \"sudo usermod -aG " + capture_helper_group + " " +
           user_name(::getuid()) + "\", then log in again";
}

std::variant<CaptureHelperProcess, std::string> start_capture_helper(const fs::path& path) {
    std::array<int, 2> ends{};
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends.data()) != 0) {
        return std::string("cannot make the capture helper's socket: ") + std::strerror(errno);
    }
    Descriptor ours(ends[0]);
    Descriptor theirs(ends[1]);
    for (const int end : ends) {
        ::setsockopt(end, SOL_SOCKET, SO_SNDBUF, &socket_buffer, sizeof socket_buffer);
        ::setsockopt(end, SOL_SOCKET, SO_RCVBUF, &socket_buffer, sizeof socket_buffer);
    }
    // dup2 onto itself would keep the close-on-exec flag: the child's end is moved out of the way.
    Descriptor moved(::fcntl(theirs.get(), F_DUPFD_CLOEXEC, helper_socket_number + 1));
    if (moved.get() < 0) {
        return std::string("cannot make the capture helper's socket: ") + std::strerror(errno);
    }
    theirs = std::move(moved);
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, theirs.get(), helper_socket_number);
    const std::string program = path.string();
    std::array<char*, 2> arguments{const_cast<char*>(program.c_str()), nullptr};
    std::array<char*, 1> environment{nullptr};
    pid_t process = -1;
    const int error =
        ::posix_spawn(&process, program.c_str(), &actions, nullptr, arguments.data(), environment.data());
    ::posix_spawn_file_actions_destroy(&actions);
    if (error == EACCES || error == EPERM) {
        return "the capture helper " + program +
               " may not be started by this user: " + capture_group_advice();
    }
    if (error == ENOENT) {
        return "the capture helper " + program + " is not installed";
    }
    if (error != 0) {
        return "cannot start the capture helper " + program + ": " + std::strerror(error);
    }
    return CaptureHelperProcess(std::move(ours), process);
}

std::string capture_helper_refusal(const fs::path& path) {
    auto started = start_capture_helper(path);
    if (auto* why = std::get_if<std::string>(&started)) {
        return *why;
    }
    auto& helper = std::get<CaptureHelperProcess>(started);
    std::string refused;
    if (!ask(helper.socket(), HelperWriter(HelperMessage::hello, 1).u32(acting_user_id()).finish(),
             refused)) {
        return "the capture helper " + path.string() + " refused the program" +
               (refused.empty() ? std::string() : ": " + refused);
    }
    const auto answer = ask(helper.socket(), HelperWriter(HelperMessage::probe, 2).finish(), refused);
    if (!answer) {
        return "the capture helper " + path.string() + " did not answer" +
               (refused.empty() ? std::string() : ": " + refused);
    }
    HelperReader reader(*answer);
    (void)reader.u32();
    std::string refusal = reader.text();
    if (!reader.done()) {
        return "the capture helper " + path.string() + " gave an answer that does not read";
    }
    return refusal;
}

} // namespace platform
