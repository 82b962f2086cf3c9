#include "platform/cpu_latency_hold.h"

#include "platform/translatable.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

CpuLatencyHold::CpuLatencyHold(std::filesystem::path device_path) : device(std::move(device_path)) {
}

CpuLatencyHold::~CpuLatencyHold() {
    const std::lock_guard lock(mutex);
    on = false;
    (void)update();
}

std::string CpuLatencyHold::unavailable_reason() const {
    if (::access(device.c_str(), F_OK) != 0) {
        return QUORVEL_TRANSLATABLE("platform", "this kernel offers no CPU latency request");
    }
    if (::access(device.c_str(), W_OK) != 0) {
        return QUORVEL_TRANSLATABLE(
            "platform", "keeping the processors awake needs write access to the CPU latency device (root)");
    }
    return {};
}

bool CpuLatencyHold::applied() const {
    const std::lock_guard lock(mutex);
    return on;
}

bool CpuLatencyHold::apply(bool apply_on) {
    const std::lock_guard lock(mutex);
    on = apply_on;
    return update();
}

void CpuLatencyHold::game_started(std::uint32_t pid) {
    const std::lock_guard lock(mutex);
    games.insert(pid);
    (void)update();
}

void CpuLatencyHold::game_ended(std::uint32_t pid) {
    const std::lock_guard lock(mutex);
    games.erase(pid);
    (void)update();
}

bool CpuLatencyHold::holding() const {
    const std::lock_guard lock(mutex);
    return request >= 0;
}

bool CpuLatencyHold::update() {
    const bool wanted = on && !games.empty();
    if (!wanted && request >= 0) {
        // The kernel drops the request with its last descriptor.
        ::close(request);
        request = -1;
    }
    if (!wanted || request >= 0) {
        return true;
    }
    const int file = ::open(device.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    if (file < 0) {
        return false;
    }
    const std::int32_t no_latency = 0;
    if (::write(file, &no_latency, sizeof no_latency) != static_cast<ssize_t>(sizeof no_latency)) {
        ::close(file);
        return false;
    }
    request = file;
    return true;
}

} // namespace platform
