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

// Writes each message as one line "<elapsed time> [<level name>] <text>" to a file, the time
// measured from the writer's creation on a clock that never runs backwards. Every line reaches
// the file before write returns.
class FileLog : public Log::Writer {
public:
    // Throws std::runtime_error "Cannot open <path> in write mode" when the file cannot be opened.
    FileLog(const std::string& path, bool append);

    void write(LogLevel level, const std::string& text) override;
    void flush() override;

private:
    const std::chrono::steady_clock::time_point created;
    platform::OutputFile file;
    std::mutex lock;
};

// Passes each message to Qt's message output (and so to the message handler installed then);
// levels outside Error to Debug write nothing.
class ConsoleLog : public Log::Writer {
public:
    void write(LogLevel level, const std::string& text) override;
};

} // namespace quorvel
