#pragma once

#include "client/app/log.h"

#include <atomic>
#include <string>
#include <vector>

namespace quorvel {

// Feeds the in-app log window: keeps the lines that contain one of its filter tags (every line
// when it has none) and hands each as a short rich-text line to the application object's
// newLogLine signal. Filters are set before the writer is attached; it takes no lock.
class QmlConsoleLog : public Log::Writer {
public:
    // Throws std::logic_error "Filters cannot be set after log starts" once a line was written.
    void addFilter(const std::string& tag);

    void write(LogLevel level, const std::string& text) override;

private:
    std::atomic<bool> started{false};
    std::vector<std::string> filters;
};

} // namespace quorvel
