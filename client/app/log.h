#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

namespace quorvel {

// Severity of a log line; lower is more severe. Values outside the named ones may be logged too.
enum class LogLevel : int { error = 0, warning = 1, notice = 2, info = 3, debug = 4 };

// Messages above this level are dropped. Nothing changes it; costly debug texts are built only
// when it is Debug.
inline constexpr LogLevel log_max_level = LogLevel::debug;

// "Error", "Warning", "Notice", "Info " (with its blank), "Debug", or "???" for other values.
[[nodiscard]] const char* log_level_name(LogLevel level) noexcept;

// The process-wide log: a list of writers, newest first. It exists only when the command line
// asks for a writer; without it nothing is logged and callers skip building their texts.
class Log {
public:
    class Writer {
    public:
        virtual ~Writer() = default;
        virtual void write(LogLevel level, const std::string& text) = 0;
        virtual void flush() {}
    };

    Log() = default;
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;
    ~Log();

    // Creates the process-wide log on the first call and returns it; later calls log an error
    // and return the same one. The log lives until the process ends.
    static std::shared_ptr<Log> create();

    // Puts the writer in front of the others. Writers are added during start-up and never
    // removed; a writer added while other threads log is seen by them whole or not at all.
    void add_writer(std::shared_ptr<Writer> writer);

    // Hands the text to every writer, newest first, flushing each one right after its write
    // when asked, one message at a time, so that every writer gets the lines of all threads in
    // one order. A writer that throws ends the walk for this message only. Never throws.
    void write(LogLevel level, const std::string& text, bool flush) const noexcept;

private:
    struct Node {
        std::shared_ptr<Writer> writer;
        Node* next;
    };
    std::atomic<Node*> writers{nullptr};
    // Recursive: a writer may log about itself while it writes.
    mutable std::recursive_mutex one_line_at_a_time;
};

// True once the process-wide log exists: the test callers make before they build a message.
[[nodiscard]] bool logging_enabled() noexcept;

// The central call: level gate, then the process-wide log's writers. Any thread; never throws.
void log_write(LogLevel level, const std::string& text, bool flush = false) noexcept;

inline void log_error(const std::string& text, bool flush = false) noexcept {
    log_write(LogLevel::error, text, flush);
}
inline void log_warning(const std::string& text, bool flush = false) noexcept {
    log_write(LogLevel::warning, text, flush);
}
inline void log_info(const std::string& text, bool flush = false) noexcept {
    log_write(LogLevel::info, text, flush);
}
inline void log_debug(const std::string& text, bool flush = false) noexcept {
    log_write(LogLevel::debug, text, flush);
}

} // namespace quorvel
