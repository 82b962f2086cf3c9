#include "platform/capture_backends.h"

#include "platform/helper_client/capture_helper_launch.h"
#include "platform/system_error_words.h"
#include "platform/translatable.h"
#include "platform/tun_device_rights.h"
#include "platform/tun_pair_packet_driver.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <variant>

namespace platform {

SystemCaptureBackends::SystemCaptureBackends(SystemCaptureBackendsConfig config) : config(std::move(config)) {
}

bool SystemCaptureBackends::reboot_pending() {
    return false;
}

bool SystemCaptureBackends::packet_filter_opens() {
    if (config.packet_simulator) {
        const auto driver = config.packet_simulator();
        return driver != nullptr && driver->is_driver_loaded();
    }
    if (config.tun_pair_configuration.empty()) {
        return false;
    }
    std::error_code error;
    return std::filesystem::is_regular_file(config.tun_pair_configuration, error) && tun_device_opens() &&
           packet_filter_refusal().empty();
}

std::string SystemCaptureBackends::packet_filter_refusal() {
    std::error_code error;
    if (config.packet_simulator || config.tun_pair_configuration.empty() ||
        !std::filesystem::is_regular_file(config.tun_pair_configuration, error)) {
        // The TUN pair's set-up says what an unconfigured pair needs.
        return {};
    }
    if (!tun_device_opens()) {
        return filled(QUORVEL_TRANSLATABLE("platform", "/dev/net/tun does not open for this user: %1"),
                      {platform::system_error_words(errno)});
    }
    const auto parsed = read_tun_pair_configuration(config.tun_pair_configuration);
    if (std::holds_alternative<std::string>(parsed)) {
        // The pair's start names what is wrong with the file.
        return {};
    }
    const auto& pair = std::get<TunPairConfig>(parsed);
    // The wire side moves to its peer namespace once the program has opened it.
    if (auto refusal = tun_device_refusal(pair.stack_device); !refusal.empty()) {
        return refusal;
    }
    return tun_device_refusal(pair.wire_device, true);
}

FlowServiceStatus SystemCaptureBackends::flow_filter_service() {
    if (config.flow_simulator) {
        return config.flow_simulator->service_status();
    }
    // The kernel's netfilter needs no service of its own: it runs wherever the backend can.
    if (flow_filter_backend().refusal.empty()) {
        return FlowServiceStatus{FlowServiceLookup::found, flow_service_running, 0, 0};
    }
    return FlowServiceStatus{FlowServiceLookup::not_installed, 0, 0, 0};
}

int SystemCaptureBackends::start_flow_filter_service() {
    if (config.flow_simulator) {
        return config.flow_simulator->start_service();
    }
    return flow_filter_backend().refusal.empty() ? 0 : ENOENT;
}

FlowFilterBackend SystemCaptureBackends::flow_filter_backend() {
    if (config.flow_simulator) {
        return {"simulator", {}};
    }
    const std::lock_guard lock(mutex);
    if (!netfilter_answer) {
        if (config.netfilter_refusal) {
            netfilter_answer = CaptureHelperAnswer{config.netfilter_refusal(), true};
        } else {
            netfilter_answer = config.helper_answer ? config.helper_answer() : ask_capture_helper();
        }
    }
    if (netfilter_answer->refusal.empty()) {
        return {"netfilter", {}};
    }
    return {{}, netfilter_answer->refusal, !netfilter_answer->reached};
}

void SystemCaptureBackends::forget() {
    const std::lock_guard lock(mutex);
    netfilter_answer.reset();
}

bool tun_device_opens() noexcept {
    const int descriptor = ::open("/dev/net/tun", O_RDWR | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    ::close(descriptor);
    return true;
}

} // namespace platform
