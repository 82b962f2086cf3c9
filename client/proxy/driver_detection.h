#pragma once

#include "client/app/divert_driver.h"
#include "platform/capture_backends.h"

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>

namespace quorvel {

// Which capture backends this machine offers, probed once and then answered from the cache:
// installing or removing a driver takes effect at the next start of the program. A flow filter
// refused is asked again on recheck: a service started since is seen at once.
class DriverDetection {
public:
    using Sleeper = std::function<void(std::chrono::milliseconds)>;

    // How long a freshly started flow-filter service is given before it is probed.
    static constexpr std::chrono::milliseconds service_start_wait{500};

    // Without a sleeper the calling thread sleeps.
    explicit DriverDetection(std::shared_ptr<platform::CaptureBackends> backends, Sleeper sleep = {});

    // The one-time probe; later calls do nothing.
    void detect();
    // Detects first; false for a value that names no driver.
    [[nodiscard]] bool is_available(DivertDriver driver);
    // Detects first: the backend behind the flow filter, or why there is none.
    [[nodiscard]] platform::FlowFilterBackend flow_filter_backend();

    // Probes again when the flow filter was refused (cheap: one connect to the service's socket);
    // true when what is available changed.
    bool recheck();

    // Starts the flow-filter service when it is installed and not running.
    void start_flow_filter_service();
    [[nodiscard]] bool is_nfsdk_service_running();

    [[nodiscard]] platform::CaptureBackends& backends() noexcept { return *capture_backends; }

private:
    const std::shared_ptr<platform::CaptureBackends> capture_backends;
    const Sleeper sleep;
    std::mutex mutex;
    bool done = false;
    bool packet_filter_available = false;
    bool flow_filter_available = false;
    platform::FlowFilterBackend flow_backend;
};

// The packet-filter probe: false while a restart is pending (when asked to check), else whether
// the backend opens.
[[nodiscard]] bool is_winpkfilter_driver_loaded(bool check_reboot, platform::CaptureBackends& backends);

// This process's detection, over this machine's backends.
[[nodiscard]] DriverDetection& process_driver_detection();

void detect_divert_drivers();
[[nodiscard]] bool is_divert_driver_available(DivertDriver driver);
void start_flow_filter_service();
[[nodiscard]] bool is_nfsdk_service_running();

// Other network drivers that parts of the program react to: a packet diverter that competes with
// the capture back-ends, and a security product's network filter that breaks flow control.
struct ConflictingDrivers {
    bool windivert = false;
    bool drweb_filter = false;
};
using ConflictingDriversProbe = std::function<ConflictingDrivers()>;

// The probe the process's first detection runs; neither driver exists on this platform unless a
// test says otherwise. Set before the first detection: later it has no effect.
void set_conflicting_drivers_probe(ConflictingDriversProbe probe);
// Probes once per process; later calls keep the first answers, so a driver installed meanwhile
// is seen only at the next start of the program.
void detect_conflicting_drivers();
// The answers of the detection; false before it ran.
[[nodiscard]] bool is_windivert_detected() noexcept;
[[nodiscard]] bool is_drweb_filter_detected() noexcept;

} // namespace quorvel
