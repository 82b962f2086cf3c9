#include "client/proxy/driver_detection.h"

#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/proxy/tun_pair_backend.h"

#include <atomic>
#include <filesystem>
#include <system_error>
#include <thread>
#include <utility>

namespace quorvel {

namespace {

const char* yes_no(bool value) {
    return value ? "yes" : "no";
}

// This machine's backends: the packet filter is the TUN pair its configuration names.
std::shared_ptr<platform::CaptureBackends> detection_system_backends() {
    platform::SystemCaptureBackendsConfig config;
    config.tun_pair_configuration = tun_pair_configuration_path();
    std::error_code error;
    if (!std::filesystem::exists(config.tun_pair_configuration, error)) {
        log_info_fmt(log_format("No TUN-pair configuration at %1%: the packet filter is unavailable") %
                     config.tun_pair_configuration.string());
    }
    return std::make_shared<platform::SystemCaptureBackends>(std::move(config));
}

} // namespace

DriverDetection::DriverDetection(std::shared_ptr<platform::CaptureBackends> backends, Sleeper sleep)
    : capture_backends(std::move(backends))
    , sleep(sleep ? std::move(sleep)
                  : Sleeper([](std::chrono::milliseconds time) { std::this_thread::sleep_for(time); })) {
}

void DriverDetection::detect() {
    const std::lock_guard lock(mutex);
    if (done) {
        return;
    }
    start_flow_filter_service();
    packet_filter_available = is_winpkfilter_driver_loaded(true, *capture_backends);
    flow_filter_available = is_nfsdk_service_running();
    flow_backend = capture_backends->flow_filter_backend();
    log_debug_fmt(log_format("Packet filter (TUN pair) available? %1%") % yes_no(packet_filter_available));
    log_debug_fmt(log_format("Flow filter (netfilter) available? %1%") % yes_no(flow_filter_available));
    if (!flow_backend.name.empty()) {
        log_debug_fmt(log_format("Flow-filter backend: %1%") % flow_backend.name);
    } else if (!flow_backend.refusal.empty()) {
        log_info_fmt(log_format("The flow filter is unavailable: %1%") % flow_backend.refusal);
    }
    done = true;
}

bool DriverDetection::is_available(DivertDriver driver) {
    detect();
    const std::lock_guard lock(mutex);
    switch (driver) {
    case DivertDriver::packet_filter:
        return packet_filter_available;
    case DivertDriver::flow_filter:
        return flow_filter_available;
    }
    return false;
}

bool DriverDetection::recheck() {
    {
        const std::lock_guard lock(mutex);
        if (done && flow_filter_available) {
            return false;
        }
    }
    detect();
    std::unique_lock lock(mutex);
    if (flow_filter_available) {
        return false;
    }
    const bool packet_before = packet_filter_available;
    const platform::FlowFilterBackend backend_before = flow_backend;
    capture_backends->forget();
    done = false;
    lock.unlock();
    detect();
    lock.lock();
    return flow_filter_available || packet_filter_available != packet_before ||
           !(flow_backend == backend_before);
}

platform::FlowFilterBackend DriverDetection::flow_filter_backend() {
    detect();
    const std::lock_guard lock(mutex);
    return flow_backend;
}

void DriverDetection::start_flow_filter_service() {
    const auto status = capture_backends->flow_filter_service();
    switch (status.lookup) {
    case platform::FlowServiceLookup::manager_unavailable:
        log_warning("Service manager is not available");
        return;
    case platform::FlowServiceLookup::not_installed:
        log_info("The flow filter's service is not installed");
        return;
    case platform::FlowServiceLookup::query_failed:
        return;
    case platform::FlowServiceLookup::found:
        break;
    }
    if (status.current_state == platform::flow_service_running) {
        return;
    }
    if (const int error = capture_backends->start_flow_filter_service(); error != 0) {
        log_error_fmt(log_format("The flow filter's service did not start, error=%1%") % error);
        return;
    }
    sleep(service_start_wait);
}

bool DriverDetection::is_nfsdk_service_running() {
    const auto status = capture_backends->flow_filter_service();
    if (status.lookup == platform::FlowServiceLookup::manager_unavailable) {
        log_warning("Service manager is not available");
        return false;
    }
    if (status.lookup != platform::FlowServiceLookup::found) {
        return false;
    }
    log_debug_fmt(log_format("Flow filter service: status=%1%, error=%2%, system error=%3%") %
                  status.current_state % status.service_exit_code % status.system_exit_code);
    return status.current_state == platform::flow_service_running;
}

bool is_winpkfilter_driver_loaded(bool check_reboot, platform::CaptureBackends& backends) {
    if (check_reboot && backends.reboot_pending()) {
        return false;
    }
    return backends.packet_filter_opens();
}

DriverDetection& process_driver_detection() {
    static DriverDetection detection(detection_system_backends());
    return detection;
}

void detect_divert_drivers() {
    process_driver_detection().detect();
}

bool is_divert_driver_available(DivertDriver driver) {
    return process_driver_detection().is_available(driver);
}

void start_flow_filter_service() {
    process_driver_detection().start_flow_filter_service();
}

bool is_nfsdk_service_running() {
    return process_driver_detection().is_nfsdk_service_running();
}

namespace {

struct ConflictingDriversDetection {
    std::mutex mutex;
    ConflictingDriversProbe probe = [] { return ConflictingDrivers{}; };
    bool done = false;
    std::atomic<bool> windivert{false};
    std::atomic<bool> drweb_filter{false};
};

ConflictingDriversDetection& conflicting_drivers() {
    static ConflictingDriversDetection detection;
    return detection;
}

} // namespace

void set_conflicting_drivers_probe(ConflictingDriversProbe probe) {
    auto& detection = conflicting_drivers();
    const std::lock_guard lock(detection.mutex);
    if (probe) {
        detection.probe = std::move(probe);
    }
}

void detect_conflicting_drivers() {
    auto& detection = conflicting_drivers();
    const std::lock_guard lock(detection.mutex);
    if (detection.done) {
        return;
    }
    detection.done = true;
    const ConflictingDrivers found = detection.probe();
    detection.windivert.store(found.windivert);
    detection.drweb_filter.store(found.drweb_filter);
}

bool is_windivert_detected() noexcept {
    return conflicting_drivers().windivert.load();
}

bool is_drweb_filter_detected() noexcept {
    return conflicting_drivers().drweb_filter.load();
}

} // namespace quorvel
