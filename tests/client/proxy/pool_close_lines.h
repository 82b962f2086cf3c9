#pragma once

#include "testing/log_capture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace proxy_test {

// The relay pools' close lines the routing library logged, sorted, each from its "[BridgePool" on.
inline std::vector<std::string> pool_closes(const testing_support::LogCapture& library_log) {
    std::vector<std::string> found;
    for (const auto& text : library_log.texts('D')) {
        if (const auto at = text.find("[BridgePool #");
            at != std::string::npos && text.find("] Close: ") != std::string::npos) {
            auto line = text.substr(at);
            while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
                line.pop_back();
            }
            found.push_back(line);
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace proxy_test
