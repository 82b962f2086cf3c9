#pragma once

#include "client/app/log.h"

#include <QMetaType>

#include <algorithm>
#include <chrono>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

// Test data rows carry standard strings; declared once here, as programs compiled together may not
// each declare it.
Q_DECLARE_METATYPE(std::string)

namespace client_test {

// Records every line of the process-wide log. The log exists once per process, so each test
// program installs one capture and clears it between cases.
class CapturedLog : public quorvel::Log::Writer {
public:
    using Line = std::pair<quorvel::LogLevel, std::string>;

    static std::shared_ptr<CapturedLog> install() {
        auto capture = std::make_shared<CapturedLog>();
        quorvel::Log::create()->add_writer(capture);
        return capture;
    }

    void write(quorvel::LogLevel level, const std::string& text) override {
        const std::lock_guard lock(mutex);
        recorded.emplace_back(level, text);
        written.push_back(std::chrono::steady_clock::now() - since);
    }

    [[nodiscard]] std::vector<Line> lines() const {
        const std::lock_guard lock(mutex);
        return recorded;
    }

    // When each line was written, counted from the capture's start or last clearing: where a run
    // stood still shows only in the times between its lines.
    [[nodiscard]] std::vector<std::chrono::steady_clock::duration> times() const {
        const std::lock_guard lock(mutex);
        return written;
    }

    // Whether a line of that level reads exactly `text`.
    [[nodiscard]] bool has(quorvel::LogLevel level, const std::string& text) const {
        const auto all = texts(level);
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    // Whether a line of that level contains `part`.
    [[nodiscard]] bool mentions(quorvel::LogLevel level, const std::string& part) const {
        const auto all = texts(level);
        return std::any_of(all.begin(), all.end(),
                           [&part](const std::string& text) { return text.find(part) != std::string::npos; });
    }
    // The texts of one level, in order.
    [[nodiscard]] std::vector<std::string> texts(quorvel::LogLevel level) const {
        std::vector<std::string> texts;
        for (const auto& [line_level, text] : lines()) {
            if (line_level == level) {
                texts.push_back(text);
            }
        }
        return texts;
    }

    void clear() {
        const std::lock_guard lock(mutex);
        recorded.clear();
        written.clear();
        since = std::chrono::steady_clock::now();
    }

    // What was written since the last call; the capture starts empty again.
    std::vector<Line> taken() {
        const std::lock_guard lock(mutex);
        written.clear();
        since = std::chrono::steady_clock::now();
        return std::exchange(recorded, {});
    }

    // The same, texts only.
    std::vector<std::string> taken_texts() {
        std::vector<std::string> texts;
        for (auto& [level, text] : taken()) {
            texts.push_back(std::move(text));
        }
        return texts;
    }

private:
    mutable std::mutex mutex;
    std::vector<Line> recorded;
    std::vector<std::chrono::steady_clock::duration> written;
    std::chrono::steady_clock::time_point since = std::chrono::steady_clock::now();
};

// The text of what the call throws, or "<nothing thrown>".
template <typename Call>
std::string thrown_text(Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "<nothing thrown>";
}

} // namespace client_test
