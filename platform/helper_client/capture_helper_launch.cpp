#include "platform/helper_client/capture_helper_launch.h"

#include "platform/acting_user.h"
#include "platform/helper_protocol/capture_helper_protocol.h"
#include "platform/helper_protocol/helper_network_namespace.h"
#include "platform/system_error_words.h"
#include "platform/translatable.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;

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

// Reads one message. A service that closed a connection with messages of ours unread left the
// socket a reset, which the first read reports ahead of what it sent before: read past it.
ssize_t receive_message(int socket, std::vector<std::uint8_t>& buffer) {
    const ssize_t length = ::recv(socket, buffer.data(), buffer.size(), MSG_DONTWAIT);
    if (length < 0 && errno == ECONNRESET) {
        return ::recv(socket, buffer.data(), buffer.size(), MSG_DONTWAIT);
    }
    return length;
}

// The message `length` bytes of `buffer` hold; nothing for none, or one that does not read.
std::optional<HelperAnswer> answer_in(const std::vector<std::uint8_t>& buffer, ssize_t length) {
    std::string error;
    const auto frame =
        length > 0 ? read_helper_frame({buffer.data(), std::size_t(length)}, error) : std::nullopt;
    if (!frame) {
        return std::nullopt;
    }
    return HelperAnswer{frame->header.type, {frame->payload.begin(), frame->payload.end()}};
}

// A message the other end sent before it closed the connection, when one waits.
std::optional<HelperAnswer> pending_answer(int socket) {
    std::vector<std::uint8_t> buffer(capture_helper_message_limit);
    return answer_in(buffer, receive_message(socket, buffer));
}

} // namespace

std::string helper_silence_text(std::chrono::milliseconds limit) {
    const auto count = limit.count();
    return count % 1000 == 0
               ? filled(QUORVEL_TRANSLATABLE("platform", "the capture helper did not answer within %1 s"),
                        {std::to_string(count / 1000)})
               : filled(QUORVEL_TRANSLATABLE("platform", "the capture helper did not answer within %1 ms"),
                        {std::to_string(count)});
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
        // A service that refused the connection said why before it closed it.
        if (failed == EPIPE || failed == ECONNRESET) {
            return pending_answer(socket);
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
        length = receive_message(socket, buffer);
        if (length >= 0 || (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK)) {
            break;
        }
    }
    return answer_in(buffer, length);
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

fs::path capture_helper_socket_path() {
    const char* set = std::getenv(capture_helper_socket_variable);
    return set != nullptr && *set != '\0' ? fs::path(set) : fs::path(installed_capture_helper_socket);
}

CaptureHelperProcess::CaptureHelperProcess(CaptureHelperProcess&& other) noexcept
    : socket_end(std::move(other.socket_end))
    , process(std::exchange(other.process, -1))
    , connected(std::exchange(other.connected, false))
    , ended(std::exchange(other.ended, false)) {
}

CaptureHelperProcess::~CaptureHelperProcess() {
    close();
}

std::string CaptureHelperProcess::close() noexcept {
    if (connected && socket_end.get() >= 0) {
        return close_connection();
    }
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
    std::string why = filled(
        QUORVEL_TRANSLATABLE("platform", "the capture helper (process %1) did not end within %2 s of its "
                                         "program leaving; it is left to its supervisor"),
        {std::to_string(process), std::to_string(seconds)});
    process = -1;
    return why;
}

std::string CaptureHelperProcess::await_end() noexcept {
    if (!connected || ended || socket_end.get() < 0) {
        return {};
    }
    // The service's connection keeps its end open until what it made is undone: the last of its
    // ends closing is the helper's end. Only the peer's close hangs up a socket whose reading side
    // this end has not shut.
    ::shutdown(socket_end.get(), SHUT_WR);
    const auto deadline = std::chrono::steady_clock::now() + helper_exit_limit;
    for (;;) {
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        pollfd watched{socket_end.get(), 0, 0};
        const int ready = ::poll(&watched, 1, int(std::max<decltype(left)>(left, 0)));
        if (ready > 0 && (watched.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
            ended = true;
            return {};
        }
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            break;
        }
    }
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(helper_exit_limit).count();
    return filled(QUORVEL_TRANSLATABLE(
                      "platform", "the capture helper did not end this program's connection within %1 s of "
                                  "its leaving; it is left to the service"),
                  {std::to_string(seconds)});
}

std::string CaptureHelperProcess::close_connection() noexcept {
    auto why = await_end();
    socket_end.close();
    return why;
}

std::string capture_group_advice() {
    return filled(QUORVEL_TRANSLATABLE(
                      "platform", "you are not a member of the group \"%1\", whose members may capture: run "
                                  "\"sudo usermod -aG %1 %2\", then log in again"),
                  {capture_helper_group, user_name(::getuid())});
}

fs::path capture_helper_program() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (!error) {
        const fs::path folder = program.parent_path();
        // Installed: /usr/bin/Quorvel beside /usr/libexec/quorvel/; a build tree: client/Quorvel
        // beside helper/.
        for (const fs::path& candidate : {folder.parent_path() / "libexec" / "quorvel" / capture_helper_name,
                                          folder.parent_path() / "helper" / capture_helper_name}) {
            if (fs::is_regular_file(candidate, error)) {
                return candidate;
            }
        }
    }
    return fs::path(installed_capture_helper_program);
}

std::string capture_helper_start_advice(const fs::path& socket) {
    std::error_code error;
    // systemd's own test of a system it runs; only the installed socket is its unit's.
    const bool by_systemd = socket == fs::path(installed_capture_helper_socket) &&
                            fs::is_directory("/run/systemd/system", error) &&
                            (fs::exists("/lib/systemd/system/quorvel-capture-helper.socket", error) ||
                             fs::exists("/usr/lib/systemd/system/quorvel-capture-helper.socket", error));
    if (by_systemd) {
        return QUORVEL_TRANSLATABLE("platform", "the capture helper service is not running: start it with "
                                                "\"sudo systemctl start quorvel-capture-helper.socket\"");
    }
    return filled(QUORVEL_TRANSLATABLE("platform",
                                       "the capture helper service is not running: start it with \"sudo %1 "
                                       "--listen %2\""),
                  {capture_helper_program().string(), socket.string()});
}

namespace {

// Whether this user may connect to the installed service's socket: root, or a member of its group
// (where the group exists at all).
bool may_reach_service() {
    if (::geteuid() == 0) {
        return true;
    }
    group entry{};
    group* found = nullptr;
    std::string buffer(16384, '\0');
    if (::getgrnam_r(capture_helper_group, &entry, buffer.data(), buffer.size(), &found) != 0 ||
        found == nullptr) {
        return true;
    }
    if (::getegid() == found->gr_gid) {
        return true;
    }
    const int count = ::getgroups(0, nullptr);
    std::vector<gid_t> groups(std::size_t(std::max(count, 0)));
    if (count < 0 || ::getgroups(count, groups.data()) < 0) {
        return true;
    }
    return std::ranges::find(groups, found->gr_gid) != groups.end();
}

// Why the service at `socket` could not be reached, `error` the connect's.
std::string unreachable(const fs::path& socket, int error) {
    std::string why;
    if (error == ENOENT || error == ECONNREFUSED || error == ENOTDIR) {
        why = capture_helper_start_advice(socket);
    } else if (error == EACCES || error == EPERM) {
        // Its socket is its group's: a user it refuses is outside the group, whatever this
        // machine's group database says.
        return filled(QUORVEL_TRANSLATABLE("platform",
                                           "the capture helper's socket %1 may not be used by this user: %2"),
                      {socket.string(), capture_group_advice()});
    } else if (error == EAGAIN) {
        why = filled(
            QUORVEL_TRANSLATABLE("platform",
                                 "the capture helper takes no more callers now (its socket %1 is full): try "
                                 "again later"),
            {socket.string()});
    } else {
        why = filled(QUORVEL_TRANSLATABLE("platform", "cannot reach the capture helper at %1: %2"),
                     {socket.string(), platform::system_error_words(error)});
    }
    return may_reach_service() ? why : why + "; " + capture_group_advice();
}

} // namespace

std::variant<CaptureHelperProcess, std::string> start_capture_helper(const fs::path& socket) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = socket.string();
    if (path.empty() || path.size() >= sizeof address.sun_path) {
        return filled(QUORVEL_TRANSLATABLE("platform",
                                           "the capture helper's socket path \"%1\" is no Unix socket path"),
                      {path});
    }
    std::memcpy(address.sun_path, path.data(), path.size());
    // Non-blocking: a service whose queue of callers is full is said so, not waited for.
    Descriptor ours(::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (ours.get() < 0) {
        return filled(QUORVEL_TRANSLATABLE("platform", "cannot make the capture helper's socket: %1"),
                      {platform::system_error_words(errno)});
    }
    ::setsockopt(ours.get(), SOL_SOCKET, SO_SNDBUF, &socket_buffer, sizeof socket_buffer);
    ::setsockopt(ours.get(), SOL_SOCKET, SO_RCVBUF, &socket_buffer, sizeof socket_buffer);
    if (::connect(ours.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        return unreachable(socket, errno);
    }
    ::fcntl(ours.get(), F_SETFL, ::fcntl(ours.get(), F_GETFL) & ~O_NONBLOCK);
    if (auto why = send_network_namespace(ours.get()); !why.empty()) {
        // A service that refused the connection at once has said why before it closed.
        auto refused = helper_refusal_text(pending_answer(ours.get()));
        return refused.empty()
                   ? why
                   : filled(QUORVEL_TRANSLATABLE("platform", "the capture helper refused the program: %1"),
                            {refused});
    }
    return CaptureHelperProcess::connection(std::move(ours));
}

CaptureHelperAnswer ask_capture_helper(const fs::path& socket) {
    auto started = start_capture_helper(socket);
    if (auto* why = std::get_if<std::string>(&started)) {
        return {*why, false};
    }
    auto& helper = std::get<CaptureHelperProcess>(started);
    std::string refused;
    if (!ask(helper.socket(), HelperWriter(HelperMessage::hello, 1).u32(acting_user_id()).finish(),
             refused)) {
        return {refused.empty()
                    ? std::string(QUORVEL_TRANSLATABLE("platform", "the capture helper refused the program"))
                    : filled(QUORVEL_TRANSLATABLE("platform", "the capture helper refused the program: %1"),
                             {refused}),
                false};
    }
    const auto answer = ask(helper.socket(), HelperWriter(HelperMessage::probe, 2).finish(), refused);
    if (!answer) {
        return {refused.empty()
                    ? std::string(QUORVEL_TRANSLATABLE("platform", "the capture helper did not answer"))
                    : filled(QUORVEL_TRANSLATABLE("platform", "the capture helper did not answer: %1"),
                             {refused}),
                true};
    }
    HelperReader reader(*answer);
    (void)reader.u32();
    std::string refusal = reader.text();
    if (!reader.done()) {
        return {QUORVEL_TRANSLATABLE("platform", "the capture helper gave an answer that does not read"),
                true};
    }
    return {std::move(refusal), true};
}

std::string capture_helper_refusal(const fs::path& socket) {
    return ask_capture_helper(socket).refusal;
}

} // namespace platform
