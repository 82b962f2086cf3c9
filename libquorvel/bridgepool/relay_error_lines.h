#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The log lines that relays cause with their error reports. A relay's text is foreign: it must
// not forge lines of the log, fill it, or flood it.
namespace libquorvel {

// The most bytes of a relay's text that reach a line, escapes included.
inline constexpr std::size_t relay_error_text_limit = 300;
// The lines a pool's relays may cause within one window; the rest of the window's are dropped.
inline constexpr std::size_t relay_error_lines_per_window = 20;
inline constexpr std::chrono::seconds relay_error_window{10};

// `text` made safe for one log line: control characters (C0, DEL, C1, the Unicode line and
// paragraph separators) become \n, \r, \t, \xHH or \u{HHHH}, bytes that are not UTF-8 become
// \xHH and a backslash doubles, so that every escape is unambiguous. A longer result is cut at
// relay_error_text_limit, never within an escape or a character, and ends with
// "... ({} bytes)" naming the length of the whole text.
[[nodiscard]] std::string printable_relay_text(std::string_view text);

// One pool's share of relay error lines: a fixed window that opens with the first line after the
// previous one ended.
class RelayErrorLines {
public:
    using Clock = std::chrono::steady_clock;

    enum class Verdict : std::uint8_t {
        write,
        // The first line dropped in this window: say once that more are dropped.
        drop_and_say_so,
        drop,
    };

    // Whether a line caused at `now` may be written.
    [[nodiscard]] Verdict admit(Clock::time_point now) noexcept;
    // Lines dropped since the last one written; counting starts again.
    [[nodiscard]] std::uint64_t take_dropped() noexcept;

private:
    Clock::time_point window_start{};
    std::size_t written = 0;
    std::uint64_t dropped = 0;
    bool window_open = false;
};

} // namespace libquorvel
