#pragma once

#include "platform/flow_driver.h"
#include "platform/helper_client/capture_helper_launch.h"
#include "platform/packet_driver.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

// Which capture backends this machine can offer, asked before the capture engine is chosen.
// Status queries ask for status only: nothing here is opened with more rights than it needs.
namespace platform {

// Which backend carries the flow-filter role: its name ("netfilter", "simulator"), or, when none
// can, an empty name and why not; whether why is that the capture helper serves this user nothing
// (not running, or this user outside its group), which leaves the traffic shaper without a way too.
struct FlowFilterBackend {
    std::string name;
    std::string refusal;
    bool helper_unreachable = false;

    bool operator==(const FlowFilterBackend&) const = default;
};

class CaptureBackends {
public:
    virtual ~CaptureBackends() = default;

    // A driver installation waits for a restart before its packet filter can be trusted.
    [[nodiscard]] virtual bool reboot_pending() = 0;
    // The packet-filter backend opens and is ready to capture.
    [[nodiscard]] virtual bool packet_filter_opens() = 0;
    // Why a configured packet-filter backend cannot open for this user, with what to do about it;
    // empty when it can, or when nothing is known.
    [[nodiscard]] virtual std::string packet_filter_refusal() { return {}; }
    // The flow-filter driver's service, as a service manager reports it.
    [[nodiscard]] virtual FlowServiceStatus flow_filter_service() = 0;
    // Starts that service; 0 or the system's error number.
    virtual int start_flow_filter_service() = 0;
    // What stands behind that service here.
    [[nodiscard]] virtual FlowFilterBackend flow_filter_backend() = 0;
    // Forgets what was probed, so that the next question asks again (a service started since).
    virtual void forget() {}
};

struct SystemCaptureBackendsConfig {
    // The TUN-pair backend's configuration file; empty while that backend is not configured.
    std::filesystem::path tun_pair_configuration;
    // A packet-filter simulator stands for the backend when set.
    std::function<std::shared_ptr<PacketDriver>()> packet_simulator;
    // A flow-filter simulator stands for the driver's service when set.
    std::shared_ptr<FlowDriver> flow_simulator;
    // Why the netfilter backend cannot run here (empty: it can); the capture helper's answer
    // (ask_capture_helper) when unset.
    std::function<std::string()> netfilter_refusal;
    // Stands for the capture helper's answer when set (and netfilter_refusal is not).
    std::function<CaptureHelperAnswer()> helper_answer;
};

// What this machine has. The flow filter is the netfilter backend, whose service is running
// wherever that backend can run and not installed elsewhere, unless a simulator is configured.
// The packet filter is usable when the TUN-pair backend is configured, the TUN device opens and
// this user may use the pair's devices (tun_device_refusal), or when a simulator is configured and loaded. No
// driver installation here ever asks for a restart.
class SystemCaptureBackends final : public CaptureBackends {
public:
    explicit SystemCaptureBackends(SystemCaptureBackendsConfig config = {});

    bool reboot_pending() override;
    bool packet_filter_opens() override;
    std::string packet_filter_refusal() override;
    FlowServiceStatus flow_filter_service() override;
    int start_flow_filter_service() override;
    FlowFilterBackend flow_filter_backend() override;
    void forget() override;

private:
    SystemCaptureBackendsConfig config;
    // The netfilter probe's answer, asked once until forgotten.
    std::mutex mutex;
    std::optional<CaptureHelperAnswer> netfilter_answer;
};

// Whether the TUN device can be opened by this process (it is closed again at once).
[[nodiscard]] bool tun_device_opens() noexcept;

} // namespace platform
