#include "client/app/log_writers.h"

#include <QDebug>
#include <QMessageLogger>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace quorvel {

namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

platform::OutputFile open_log_file(const std::string& path, bool append) {
    std::string why;
    auto file = platform::OutputFile::open(path, append, &why);
    if (!file) {
        // Where it tried: a relative path is the folder the program was started from.
        std::error_code ignored;
        throw std::runtime_error("Cannot open " + path + " in write mode: " + why + " (" +
                                 std::filesystem::absolute(path, ignored).string() + ")");
    }
    return std::move(*file);
}

} // namespace

std::size_t format_log_time(std::int64_t ticks, char (&buffer)[log_time_capacity]) noexcept {
    const auto elapsed = static_cast<unsigned long long>(ticks < 0 ? 0 : ticks);
    const unsigned long long hours = elapsed / 36'000'000'000ULL;
    const auto minutes = static_cast<unsigned>(elapsed / 600'000'000ULL - hours * 60);
    const auto seconds = static_cast<unsigned>(elapsed / 10'000'000ULL - (elapsed / 600'000'000ULL) * 60);
    const auto milliseconds = static_cast<unsigned>(elapsed / 10'000ULL - (elapsed / 10'000'000ULL) * 1000);
    // The largest tick count gives nine hour digits: 19 characters and the terminator.
    const int length = std::snprintf(buffer, log_time_capacity, "%02llu:%02u:%02u.%03u", hours, minutes,
                                     seconds, milliseconds);
    return length < 0 ? 0 : std::min(static_cast<std::size_t>(length), log_time_capacity - 1);
}

FileLog::FileLog(const std::string& path, bool append, LogRotation rotation)
    : created(std::chrono::steady_clock::now())
    , path(path)
    , rotation(rotation)
    , file(open_log_file(path, append)) {
    if (append) {
        std::error_code error;
        const auto size = std::filesystem::file_size(path, error);
        written = error ? 0 : size;
    }
}

FileLog::~FileLog() {
    const std::lock_guard guard(lock);
    end_repeats();
}

void FileLog::rotate() {
    // "<path>.1" ... "<path>.<files - 1>": the last is replaced by the one before it, and so on.
    for (unsigned index = rotation.files - 1; index >= 1; --index) {
        const std::string from = index == 1 ? path : path + '.' + std::to_string(index - 1);
        // A missing file leaves a gap that the next rotation fills.
        (void)std::rename(from.c_str(), (path + '.' + std::to_string(index)).c_str());
    }
    if (auto fresh = platform::OutputFile::open(path, false)) {
        file = std::move(*fresh);
    }
    // Also when the new file could not be had: the next attempt comes a full file later.
    written = 0;
}

std::string FileLog::line(LogLevel level, std::string_view text) const {
    const auto elapsed = std::chrono::duration_cast<Ticks>(std::chrono::steady_clock::now() - created);
    char time[log_time_capacity];
    const std::size_t time_length = format_log_time(elapsed.count(), time);
    std::string out;
    out.reserve(time_length + text.size() + 12);
    out.append(time, time_length)
        .append(" [")
        .append(log_level_name(level))
        .append("] ")
        .append(text)
        .push_back('\n');
    return out;
}

void FileLog::put(const std::string& text) {
    if (rotation.files > 1 && written != 0 && written + text.size() > rotation.max_bytes) {
        rotate();
    }
    // A full disk loses the line; the caller and the other writers go on.
    if (file.write(text)) {
        written += text.size();
    }
}

void FileLog::end_repeats() {
    if (period == 0) {
        return;
    }
    if (repeats > 0) {
        const std::string count = repeats == 1 ? std::string("once") : std::to_string(repeats) + " times";
        put(line(recent[recent.size() - period].level,
                 period == 1 ? "Last message repeated " + count
                             : "Last " + std::to_string(period) + " messages repeated " + count));
    }
    for (const std::string& kept : held) {
        put(kept);
    }
    // The held lines are the first ones of the group: they are the newest now.
    const std::vector<Message> group(recent.end() - static_cast<std::ptrdiff_t>(period), recent.end());
    for (std::size_t i = 0; i < held.size(); ++i) {
        recent.push_back(group[i]);
    }
    if (recent.size() > repeated_group_limit) {
        recent.erase(recent.begin(), recent.end() - static_cast<std::ptrdiff_t>(repeated_group_limit));
    }
    period = 0;
    repeats = 0;
    held.clear();
}

void FileLog::write(LogLevel level, const std::string& text) {
    Message message{level, text};
    std::string formatted = line(level, text);

    const std::lock_guard guard(lock);
    if (period != 0) {
        if (message == recent[recent.size() - period + held.size()]) {
            held.push_back(std::move(formatted));
            if (held.size() == period) {
                ++repeats;
                held.clear();
            }
            return;
        }
        end_repeats();
    }
    // The shortest group that this message begins to repeat.
    for (std::size_t length = 1; length <= recent.size(); ++length) {
        if (recent[recent.size() - length] == message) {
            period = length;
            held.push_back(std::move(formatted));
            if (held.size() == period) {
                ++repeats;
                held.clear();
            }
            return;
        }
    }
    put(formatted);
    recent.push_back(std::move(message));
    if (recent.size() > repeated_group_limit) {
        recent.erase(recent.begin());
    }
}

void FileLog::flush() {
    // Lines are handed to the system as they are written: only a count of repeats waits here.
    const std::lock_guard guard(lock);
    end_repeats();
    // What follows a flush is written again, not counted on.
    recent.clear();
}

void ConsoleLog::write(LogLevel level, const std::string& text) {
    const QMessageLogger logger(nullptr, 0, nullptr);
    const QString message = QString::fromUtf8(text);
    switch (level) {
    case LogLevel::error:
        logger.critical().noquote().nospace() << message;
        break;
    case LogLevel::warning:
        logger.warning().noquote().nospace() << message;
        break;
    case LogLevel::notice:
    case LogLevel::info:
        logger.info().noquote().nospace() << message;
        break;
    case LogLevel::debug:
        logger.debug().noquote().nospace() << message;
        break;
    }
}

} // namespace quorvel
