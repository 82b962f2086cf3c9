#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>
#include <utility>
#include <variant>

// The capture helper's service as the tests, ./dev run and a container start it: root starts it by
// hand, in the network namespace it is to serve, listening at a socket of its own; the program is
// pointed at that socket.
namespace testing_support {

struct HelperServiceOptions {
    // The helper's program.
    std::filesystem::path program;
    // Runs as this user with CAP_NET_ADMIN and CAP_NET_RAW alone, ambient and bounding, as its
    // systemd unit runs it (a copy of the program beside a records folder of that user's is
    // started); as root when unset.
    std::optional<uid_t> identity;
    // Without the two capabilities, for a test of a service that lacks them (with `identity`).
    bool capable = true;
    // The group its socket is given (mode 0660); none: 0600, its own user's alone, whatever groups
    // the machine has (the service then sees the machine's groups without the installed service's).
    std::optional<std::string> group;
    // Run in the starting process just before it becomes the service: the session it starts from.
    std::function<void()> session;
    // The user root's start by hand names (--user): the service becomes it. None: it stays root.
    std::optional<std::string> user;
};

class HelperService {
public:
    // Started and listening, or why not (with what it said).
    [[nodiscard]] static std::variant<HelperService, std::string> start(const HelperServiceOptions& options);

    HelperService(HelperService&&) noexcept;
    HelperService& operator=(HelperService&&) = delete;
    HelperService(const HelperService&) = delete;
    ~HelperService();

    [[nodiscard]] const std::filesystem::path& socket() const noexcept;
    // The service's own process: its connections are its children.
    [[nodiscard]] pid_t pid() const noexcept;
    // The program the service runs.
    [[nodiscard]] const std::filesystem::path& program() const noexcept;
    // The folder of its records.
    [[nodiscard]] std::filesystem::path records() const;
    // Asks it to stop (SIGTERM) and waits at most `limit_ms`, then kills it: empty when it stopped
    // in order, else what happened.
    std::string stop(int limit_ms = 15000);
    // Waits at most `limit_ms` until it serves no connection any more (each connection's process
    // ends once what it changed is undone): empty then, else how many it still serves.
    std::string wait_idle(int limit_ms = 15000) const;
    // SIGKILL, waited for.
    void kill();
    // Starts it again after a stop or a kill, as its next start: the same program, records and
    // socket. Empty when listening again, else why not.
    [[nodiscard]] std::string start_again();
    // What it wrote to its standard error.
    [[nodiscard]] std::string said() const;

    struct State;

private:
    explicit HelperService(std::unique_ptr<State> state) noexcept;
    std::unique_ptr<State> state;
};

// Points this process's program side at `socket` (QUORVEL_CAPTURE_HELPER_SOCKET) while it lives,
// then back at what it was.
class HelperSocketVariable {
public:
    explicit HelperSocketVariable(const std::filesystem::path& socket);
    ~HelperSocketVariable();
    HelperSocketVariable(const HelperSocketVariable&) = delete;
    HelperSocketVariable& operator=(const HelperSocketVariable&) = delete;

private:
    std::optional<std::string> before;
};

// The capture helper's service in this process's network namespace, as root starts it where no
// systemd runs, with the program's side pointed at it while this lives. Where it cannot start, the
// program's side finds no service and says so; `refusal` holds why.
struct HelperServiceHere {
    explicit HelperServiceHere(const std::filesystem::path& program) {
        auto started = HelperService::start({program});
        if (auto* running = std::get_if<HelperService>(&started)) {
            service.emplace(std::move(*running));
            socket.emplace(service->socket());
        } else {
            refusal = std::get<std::string>(std::move(started));
        }
    }

    std::optional<HelperService> service;
    std::optional<HelperSocketVariable> socket;
    std::string refusal;
};

} // namespace testing_support
