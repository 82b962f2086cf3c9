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

// Starting the capture helper, the only program that holds the capture's capabilities. The
// program itself holds none: it starts the helper with one end of a socket pair (as descriptor
// 3, with an empty environment and no arguments) and asks it.
namespace platform {

// The group whose members may start the installed helper.
inline constexpr const char* capture_helper_group = "quorvel";
inline constexpr const char* capture_helper_name = "quorvel-capture-helper";

// Where this program's helper is: an installed program uses the installed helper and no other;
// a program of a build tree the helper beside it, else the one its build tree made (found from the
// program's own place); any other program the installed one.
[[nodiscard]] std::filesystem::path capture_helper_path();

// How long the program waits on a helper: for each answer (and for room to send a request), and
// for its end once its socket is closed. A stopped or stuck helper ends the conversation with an
// error instead of holding the thread that asked. The program cannot signal the installed helper;
// its supervisor ends it soon after the socket closes and undoes what it made.
inline constexpr std::chrono::milliseconds helper_answer_limit{15000};
inline constexpr std::chrono::milliseconds helper_exit_limit{20000};

// The error of a helper that did not answer in time: "the capture helper did not answer within
// 15 s".
[[nodiscard]] std::string helper_silence_text(std::chrono::milliseconds limit);

// Sends one whole message, waiting at most `limit` for room on the socket: 0, ETIMEDOUT, or the
// error number of the failed send.
[[nodiscard]] int send_helper_message(int socket, std::span<const std::uint8_t> message,
                                      std::chrono::milliseconds limit);

// A started helper: its socket, and its process, waited for when this goes.
class CaptureHelperProcess {
public:
    CaptureHelperProcess(Descriptor socket, pid_t process) noexcept
        : socket_end(std::move(socket))
        , process(process) {}
    CaptureHelperProcess(CaptureHelperProcess&& other) noexcept;
    CaptureHelperProcess& operator=(CaptureHelperProcess&&) = delete;
    CaptureHelperProcess(const CaptureHelperProcess&) = delete;
    ~CaptureHelperProcess();

    [[nodiscard]] int socket() const noexcept { return socket_end.get(); }
    // The helper's process; -1 once it has ended, or for a helper that is no process of its own.
    [[nodiscard]] pid_t pid() const noexcept { return process; }
    // Ends the conversation: the helper removes what it made and exits, and is waited for at most
    // helper_exit_limit. Empty once it has ended, else why the wait was given up.
    std::string close() noexcept;

private:
    Descriptor socket_end;
    pid_t process = -1;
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
// Introduces the program to a helper it started: hello, for the user the program acts for. The
// helper's answer, as exchange_helper_message gives it.
[[nodiscard]] std::optional<HelperAnswer>
greet_capture_helper(int socket, std::uint32_t tag = 1, std::chrono::milliseconds limit = helper_answer_limit,
                     bool* timed_out = nullptr);
// What a refusal said; empty for any other answer, or none.
[[nodiscard]] std::string helper_refusal_text(const std::optional<HelperAnswer>& answer);

// Starts the helper at `path`, or says why it cannot be started, in words a user can act on.
[[nodiscard]] std::variant<CaptureHelperProcess, std::string>
start_capture_helper(const std::filesystem::path& path = capture_helper_path());

// Asks a new helper whether the capture can run here: empty when it can, else why not, with what
// the user can do about it.
[[nodiscard]] std::string capture_helper_refusal(const std::filesystem::path& path = capture_helper_path());

// The words for a helper the user may not start: not in the group, and how to join it.
[[nodiscard]] std::string capture_group_advice();

} // namespace platform
