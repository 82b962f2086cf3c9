#pragma once

#include "client/app/log.h"
#include "platform/output_file.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>

namespace quorvel {

// Elapsed 100-nanosecond ticks as "hh:mm:ss.mmm" (hours not bounded by 24); negative counts as
// zero. Returns the text's length; it always fits the 20-byte buffer.
inline constexpr std::size_t log_time_capacity = 20;
std::size_t format_log_time(std::int64_t ticks, char (&buffer)[log_time_capacity]) noexcept;

// How large a log file grows and how many are kept: the current one, then "<path>.1" (the one
// before), and so on.
struct LogRotation {
    std::uint64_t max_bytes = std::uint64_t{10} << 20;
    unsigned files = 3;
};

// Writes each message as one line "<elapsed time> [<level name>] <text>" to a file, the time
// measured from the writer's creation on a clock that never runs backwards. Every line reaches
// the file before write returns. A line that would take the file past the rotation's size starts
// a new file; the oldest kept file goes.
class FileLog : public Log::Writer {
public:
    // Throws std::runtime_error "Cannot open <path> in write mode" when the file cannot be opened.
    FileLog(const std::string& path, bool append, LogRotation rotation = {});

    void write(LogLevel level, const std::string& text) override;
    void flush() override;

private:
    // Moves every kept file one place on and starts the path anew; a file that cannot be opened
    // leaves the lines going to the one before.
    void rotate();

    const std::chrono::steady_clock::time_point created;
    const std::string path;
    const LogRotation rotation;
    platform::OutputFile file;
    std::uint64_t written = 0;
    std::mutex lock;
};

// Passes each message to Qt's message output (and so to the message handler installed then);
// levels outside Error to Debug write nothing.
class ConsoleLog : public Log::Writer {
public:
    void write(LogLevel level, const std::string& text) override;
};

} // namespace quorvel
