#include "testing/log_capture.h"

#include "libquorvel/api/log.h"

#include <mutex>

namespace testing_support {
namespace {

std::mutex captured_mutex;
std::vector<LogCapture::Line> captured;

void record(char level, const char* text) {
    const std::lock_guard lock(captured_mutex);
    captured.push_back({level, text});
}

} // namespace

LogCapture::LogCapture(const std::string& levels) {
    clear();
    if (levels.find('D') != std::string::npos) {
        quorvel_log_set_debug_handler([](const char* t) { record('D', t); });
    }
    if (levels.find('W') != std::string::npos) {
        quorvel_log_set_warning_handler([](const char* t) { record('W', t); });
    }
    if (levels.find('E') != std::string::npos) {
        quorvel_log_set_error_handler([](const char* t) { record('E', t); });
    }
}

LogCapture::~LogCapture() {
    quorvel_log_set_debug_handler(nullptr);
    quorvel_log_set_warning_handler(nullptr);
    quorvel_log_set_error_handler(nullptr);
}

std::size_t LogCapture::count(std::string_view text, char level, Match match) const {
    const std::lock_guard lock(captured_mutex);
    std::size_t found = 0;
    for (const auto& line : captured) {
        if (level != any_level && line.level != level) {
            continue;
        }
        const std::string_view logged = line.text;
        switch (match) {
        case Match::whole:
            found += logged == text ? 1 : 0;
            break;
        case Match::part:
            found += logged.find(text) != std::string_view::npos ? 1 : 0;
            break;
        case Match::prefix:
            found += logged.starts_with(text) ? 1 : 0;
            break;
        }
    }
    return found;
}

std::vector<LogCapture::Line> LogCapture::lines() const {
    const std::lock_guard lock(captured_mutex);
    return captured;
}

std::vector<std::string> LogCapture::texts(char level) const {
    const std::lock_guard lock(captured_mutex);
    std::vector<std::string> out;
    for (const auto& line : captured) {
        if (line.level == level) {
            out.push_back(line.text);
        }
    }
    return out;
}

void LogCapture::clear() {
    const std::lock_guard lock(captured_mutex);
    captured.clear();
}

} // namespace testing_support
