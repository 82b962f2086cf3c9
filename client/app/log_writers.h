#pragma once

#include "client/app/log.h"
#include "platform/output_file.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// Elapsed 100-nanosecond ticks as "hh:mm:ss.mmm" (hours not bounded by 24); negative counts as
// zero. Returns the text's length; it always fits the 20-byte buffer.
inline constexpr std::size_t log_time_capacity = 20;
std::size_t format_log_time(std::int64_t ticks, char (&buffer)[log_time_capacity]) noexcept;

// How large a log file grows and how many are kept: the current one, then "<path>.1" (the one
// before), and so on.
struct LogRotation {
    std::uint64_t max_bytes = std::uint64_t{10} << 20;
    unsigned files = 2;
};

// Writes each message as one line "<elapsed time> [<level name>] <text>" to a file (made readable
// by its owner alone), the time measured from the writer's creation on a clock that never runs
// backwards. A message, or a group of up to four, that repeats the one before it in a row is
// counted instead of written: "Last message repeated N times" (or "Last K messages ...") follows
// when something else comes, on a flush and at the end. Every other line reaches the file before
// write returns. A line that would take the file past the rotation's size starts a new file; the
// oldest kept file goes.
class FileLog : public Log::Writer {
public:
    // The longest group of messages whose repeats are counted.
    static constexpr std::size_t repeated_group_limit = 4;

    // Throws std::runtime_error "Cannot open <path> in write mode: <why> (<absolute path>)" when
    // the file cannot be opened.
    FileLog(const std::string& path, bool append, LogRotation rotation = {});
    ~FileLog() override;
    FileLog(const FileLog&) = delete;
    FileLog& operator=(const FileLog&) = delete;

    void write(LogLevel level, const std::string& text) override;
    void flush() override;

private:
    struct Message {
        LogLevel level;
        std::string text;
        friend bool operator==(const Message&, const Message&) = default;
    };

    [[nodiscard]] std::string line(LogLevel level, std::string_view text) const;
    void put(const std::string& line);
    // Writes the count of the repeats so far and the lines of an unfinished repeat; the caller
    // holds the lock.
    void end_repeats();
    // Moves every kept file one place on and starts the path anew; a file that cannot be opened
    // leaves the lines going to the one before.
    void rotate();

    const std::chrono::steady_clock::time_point created;
    const std::string path;
    const LogRotation rotation;
    platform::OutputFile file;
    std::uint64_t written = 0;
    // The last messages written, oldest first, at most repeated_group_limit.
    std::vector<Message> recent;
    // While the last `period` messages repeat: how many whole repeats were counted, and the
    // lines of the repeat under way, held back until it is whole.
    std::size_t period = 0;
    std::uint64_t repeats = 0;
    std::vector<std::string> held;
    std::mutex lock;
};

// Passes each message to Qt's message output (and so to the message handler installed then);
// levels outside Error to Debug write nothing.
class ConsoleLog : public Log::Writer {
public:
    void write(LogLevel level, const std::string& text) override;
};

} // namespace quorvel
