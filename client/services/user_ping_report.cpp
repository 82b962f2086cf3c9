#include "client/services/user_ping_report.h"

namespace quorvel {

UserPingReport::UserPingReport(QObject* parent) : QObject(parent) {
}

void UserPingReport::addPing(std::uint32_t bridge, std::uint32_t probe, std::uint8_t ip_version,
                             std::int32_t rtt_ms) {
    const std::lock_guard lock(mutex);
    // What is being sent must not change under the sender.
    if (finalizing.load()) {
        return;
    }
    recorded.push_back({bridge, probe, ip_version, rtt_ms});
}

bool UserPingReport::canFinalize() const {
    const std::lock_guard lock(mutex);
    return !finalizing.load() && !recorded.empty();
}

std::vector<UserPingReport::Sample> UserPingReport::samples() const {
    const std::lock_guard lock(mutex);
    return recorded;
}

} // namespace quorvel
