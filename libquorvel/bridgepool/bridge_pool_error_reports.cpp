// The relays' error reports, logged and never acted upon, and the shares of lines that a pool's
// peers may cause. Report texts are foreign, so each is made printable and short; a pool's
// relays get shares of lines rather than the whole log.
#include "libquorvel/api/log.h"
#include "libquorvel/api/printable_text.h"
#include "libquorvel/bridgepool/bridge_pool.h"
#include "libquorvel/bridgepool/bridge_pool_socket.h"
#include "libquorvel/bridgepool/proxy_protocol/error_report.h"

namespace libquorvel {

// Asks for admission per text, so one report with many texts cannot get round the share. A
// malformed report costs one more line from that share, after the texts that could be read.
void BridgePool::process_error_message(const std::shared_ptr<BridgePoolSocket>& socket, BufferView body,
                                       Clock::time_point received) {
    const auto malformed = proxy_protocol::for_each_error_text(body, [&](std::string_view text) {
        if (admit_relay_error_line(received)) {
            libquorvel::log_error("[BridgePool #{}] Socket {} sent error: {}", id.value,
                                  fmt::ptr(socket.get()), printable_text(text));
        }
    });
    if (malformed.failed() && admit_relay_error_line(received)) {
        libquorvel::log_error("[BridgePool #{}] Socket {} sent a malformed error report: {}", id.value,
                              fmt::ptr(socket.get()), malformed.text());
    }
}

namespace {

// What a share's notes call its lines, and how they say that lines are dropped.
struct ShareWords {
    // The level of the notes about dropped lines, not of the lines themselves.
    LogLevel level;
    // Completes a count, as in "12 error reports of relays were not logged".
    std::string_view lines;
    // Subject of "are not logged for up to 60 s", so it must be a plural phrase.
    std::string_view too_often;
};

constexpr ShareWords relay_error_words{LogLevel::warning, "error reports of relays",
                                       "Relays report errors too often: further error reports"};
constexpr ShareWords problem_words{LogLevel::warning, "warnings and errors caused by relays",
                                   "Relays cause warnings and errors too often: further ones"};
constexpr ShareWords debug_words{LogLevel::debug, "debug lines caused by relays",
                                 "Relays cause debug lines too often: further ones"};

// Returns whether the caller may write its line. The first admitted line after a pause is preceded
// by a note of how many were lost; the first dropped one announces the pause, and further ones
// vanish silently.
bool admit(LineShare& share, const ShareWords& words, BridgePoolID pool, LineShare::Clock::time_point now) {
    switch (share.admit(now)) {
    case LineShare::Verdict::write:
        // The count is taken before the level is tested, so it is consumed even when the note is
        // not written.
        if (const auto dropped = share.take_dropped(); dropped != 0 && is_log_level_active(words.level)) {
            detail::log_formatted(words.level, "[BridgePool #{}] {} {} were not logged",
                                  fmt::make_format_args(pool.value, dropped, words.lines));
        }
        return true;
    case LineShare::Verdict::drop_and_say_so:
        if (is_log_level_active(words.level)) {
            // The cast drops fractions: a window of 1500 ms is announced as 1 s.
            const auto seconds =
                std::chrono::duration_cast<std::chrono::seconds>(share.window_length()).count();
            detail::log_formatted(words.level, "[BridgePool #{}] {} are not logged for up to {} s",
                                  fmt::make_format_args(pool.value, words.too_often, seconds));
        }
        return false;
    case LineShare::Verdict::drop:
        return false;
    }
    return false;
}

// Writes the outstanding count without asking for admission. Otherwise it would wait for the next
// admitted line, which may never come.
void report_dropped(LineShare& share, const ShareWords& words, BridgePoolID pool) {
    if (const auto dropped = share.take_dropped(); dropped != 0 && is_log_level_active(words.level)) {
        detail::log_formatted(words.level, "[BridgePool #{}] {} {} were not logged",
                              fmt::make_format_args(pool.value, dropped, words.lines));
    }
}

} // namespace

bool BridgePool::admit_relay_error_line(Clock::time_point now) {
    return admit(relay_error_lines, relay_error_words, id, now);
}

// Debug lines have a share of their own, so a flood of them cannot use up the one for warnings and
// errors.
bool BridgePool::admit_peer_line(LogLevel level, Clock::time_point now) const {
    return level == LogLevel::debug ? admit(debug_lines, debug_words, id, now)
                                    : admit(problem_lines, problem_words, id, now);
}

// Covers the three shares; a new share needs its line here too, or its last count is lost.
void BridgePool::report_dropped_lines() {
    report_dropped(relay_error_lines, relay_error_words, id);
    report_dropped(problem_lines, problem_words, id);
    report_dropped(debug_lines, debug_words, id);
}

} // namespace libquorvel
