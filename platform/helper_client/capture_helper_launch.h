#pragma once

#include "platform/helper_protocol/capture_helper_protocol.h"
#include "platform/posix_io.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <sys/types.h>
#include <variant>
#include <vector>

// Reaching the capture helper, the only program that holds the capture's capabilities: a system
// service that listens on a socket of its own. The program itself holds none and starts nothing
// privileged: it connects and asks.
namespace platform {

// The group whose members may connect to the installed service's socket.
inline constexpr const char* capture_helper_group = "quorvel";
inline constexpr const char* capture_helper_name = "quorvel-capture-helper";
// Where the service listens: the variable's value where it is set (a service started by hand, as
// ./dev run and the tests do), else the socket of its systemd unit.
inline constexpr const char* capture_helper_socket_variable = "QUORVEL_CAPTURE_HELPER_SOCKET";
inline constexpr const char* installed_capture_helper_socket = "/run/quorvel/capture-helper.socket";

[[nodiscard]] std::filesystem::path capture_helper_socket_path();

// How long the program waits on a helper: for each answer (and for room to send a request), and
// for its end once its socket is closed. A stopped or stuck helper ends the conversation with an
// error instead of holding the thread that asked. The program cannot signal the service; the
// supervisor of its connection ends the connection's server soon after the socket closes and
// undoes what it made, and only then closes its own end.
inline constexpr std::chrono::milliseconds helper_answer_limit{15000};
inline constexpr std::chrono::milliseconds helper_exit_limit{20000};

// The error of a helper that did not answer in time: "the capture helper did not answer within
// 15 s".
[[nodiscard]] std::string helper_silence_text(std::chrono::milliseconds limit);

// Sends one whole message, waiting at most `limit` for room on the socket: 0, ETIMEDOUT, or the
// error number of the failed send.
[[nodiscard]] int send_helper_message(int socket, std::span<const std::uint8_t> message,
                                      std::chrono::milliseconds limit);

// A conversation with a capture helper: its socket, and for a helper that is a process of the
// caller's own (a test's) its process; each waited for when this goes.
class CaptureHelperProcess {
public:
    CaptureHelperProcess(Descriptor socket, pid_t process) noexcept
        : socket_end(std::move(socket))
        , process(process) {}
    // A connection to the service: its end is waited for as the other end closing.
    [[nodiscard]] static CaptureHelperProcess connection(Descriptor socket) noexcept {
        CaptureHelperProcess made(std::move(socket), -1);
        made.connected = true;
        return made;
    }
    CaptureHelperProcess(CaptureHelperProcess&& other) noexcept;
    CaptureHelperProcess& operator=(CaptureHelperProcess&&) = delete;
    CaptureHelperProcess(const CaptureHelperProcess&) = delete;
    ~CaptureHelperProcess();

    [[nodiscard]] int socket() const noexcept { return socket_end.get(); }
    // Whether this is a connection to the service, which only its close tells the end of.
    [[nodiscard]] bool is_connection() const noexcept { return connected; }
    // The helper's process; -1 once it has ended, or for a helper that is no process of its own.
    [[nodiscard]] pid_t pid() const noexcept { return process; }
    // Ends the conversation: the helper removes what it made and ends it, and is waited for at
    // most helper_exit_limit. Empty once it has ended, else why the wait was given up.
    std::string close() noexcept;
    // For a connection: says no more and waits, at most helper_exit_limit, until the service has
    // ended it (what it made undone), while this end can still be read by others. Empty once it
    // has, else why the wait was given up; at once for a helper that is a process of its own.
    std::string await_end() noexcept;

private:
    Descriptor socket_end;
    pid_t process = -1;
    bool connected = false;
    bool ended = false;

    std::string close_connection() noexcept;
};

// Sends one message on a helper's socket and reads the one that answers it: its type and payload;
// nothing when the other end has closed, its answer does not read, or sending and answering took
// longer than `limit` (then `timed_out`, when given, is set). For short conversations, where
// nothing else arrives in between; after a timeout the conversation is out of step and must end.
struct HelperAnswer {
    HelperMessage type{};
    std::vector<std::uint8_t> payload;
};
[[nodiscard]] std::optional<HelperAnswer>
exchange_helper_message(int socket, const std::vector<std::uint8_t>& message,
                        std::chrono::milliseconds limit = helper_answer_limit, bool* timed_out = nullptr);
// Introduces the program to a helper it reached: hello, for the user the program acts for. The
// helper's answer, as exchange_helper_message gives it.
[[nodiscard]] std::optional<HelperAnswer>
greet_capture_helper(int socket, std::uint32_t tag = 1, std::chrono::milliseconds limit = helper_answer_limit,
                     bool* timed_out = nullptr);
// What a refusal said; empty for any other answer, or none.
[[nodiscard]] std::string helper_refusal_text(const std::optional<HelperAnswer>& answer);

// Connects to the service listening at `socket`, or says why it cannot be reached, in words a user
// can act on.
[[nodiscard]] std::variant<CaptureHelperProcess, std::string>
start_capture_helper(const std::filesystem::path& socket = capture_helper_socket_path());

// What the service said of the capture here: why it cannot run (empty: it can), with what the user
// can do about it; and whether the service itself would serve this user at all (false: it is not
// running, or this user may not use it), which every use of it needs.
struct CaptureHelperAnswer {
    std::string refusal;
    bool reached = false;
};
[[nodiscard]] CaptureHelperAnswer
ask_capture_helper(const std::filesystem::path& socket = capture_helper_socket_path());

// Asks the service whether the capture can run here: empty when it can, else why not, with what
// the user can do about it.
[[nodiscard]] std::string
capture_helper_refusal(const std::filesystem::path& socket = capture_helper_socket_path());

// The words for a service the user may not reach: not in the group, and how to join it.
[[nodiscard]] std::string capture_group_advice();

// The helper program this one would be served by: the installed one beside an installed program,
// the build tree's beside a built one, else where the package installs it.
inline constexpr const char* installed_capture_helper_program = "/usr/libexec/quorvel/quorvel-capture-helper";
[[nodiscard]] std::filesystem::path capture_helper_program();

// The one line for a service at `socket` that is not running: how to start it, by systemd where
// it runs that service's unit, else by root with the helper's full path.
[[nodiscard]] std::string capture_helper_start_advice(const std::filesystem::path& socket);

} // namespace platform
