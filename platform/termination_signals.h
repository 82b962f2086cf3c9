#pragma once

#include <optional>
#include <string>

namespace platform {

// SIGTERM, SIGINT, SIGHUP and SIGQUIT (a logout, `kill`, Ctrl+C or Ctrl+\ in the terminal) turned
// into a byte on a pipe, so that the program's event loop reads them and starts its orderly stop:
// the handler itself only writes that byte. From the first signal on each of the four has its
// default action again, so a second one ends the program at once, however long the stop takes.
// One at a time per process; destroying it gives the four their default action back.
class TerminationSignals {
public:
    // Gives nothing, with the reason in `error`, when the pipe or a handler cannot be had or
    // another object of this kind exists.
    [[nodiscard]] static std::optional<TerminationSignals> install(std::string* error) noexcept;

    TerminationSignals(TerminationSignals&& other) noexcept;
    TerminationSignals& operator=(TerminationSignals&&) = delete;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;
    ~TerminationSignals();

    // Readable (never blocking) once a signal came.
    [[nodiscard]] int descriptor() const noexcept { return read_end; }
    // The number of the signal that came, reading what is waiting; 0 when none came.
    [[nodiscard]] int take() noexcept;

private:
    TerminationSignals(int read, int write) noexcept : read_end(read), write_end(write) {}
    int read_end;
    int write_end;
};

// "SIGTERM", "SIGINT", "SIGHUP", "SIGQUIT" or "signal <number>".
[[nodiscard]] std::string termination_signal_name(int number);

} // namespace platform
