#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

// The log lines that relays (and, through the pool, the game) cause at their own rate: each pool
// gets a share of them, so that no peer can flood the log.
namespace libquorvel {

// The relays' error reports of one pool.
inline constexpr std::size_t relay_error_lines_per_window = 20;
inline constexpr std::chrono::seconds relay_error_window{10};
// Every other warning and error line that a pool's peers cause.
inline constexpr std::size_t relay_problem_lines_per_window = 20;
// Debug lines, which every packet may cause.
inline constexpr std::size_t relay_debug_lines_per_window = 100;

// A share of lines: a fixed window that opens with the first line after the previous one ended,
// and in it the first `lines` lines.
class LineShare {
public:
    using Clock = std::chrono::steady_clock;

    enum class Verdict : std::uint8_t {
        write,
        // The first line dropped in this window: say once that more are dropped.
        drop_and_say_so,
        drop,
    };

    explicit constexpr LineShare(std::size_t lines = relay_error_lines_per_window,
                                 Clock::duration window = relay_error_window) noexcept
        : lines(lines)
        , window(window) {}

    // Whether a line caused at `now` may be written.
    [[nodiscard]] Verdict admit(Clock::time_point now) noexcept;
    // Lines dropped since the last one written; counting starts again.
    [[nodiscard]] std::uint64_t take_dropped() noexcept;
    [[nodiscard]] Clock::duration window_length() const noexcept { return window; }

private:
    std::size_t lines;
    Clock::duration window;
    Clock::time_point window_start{};
    std::size_t written = 0;
    std::uint64_t dropped = 0;
    bool window_open = false;
};

} // namespace libquorvel
