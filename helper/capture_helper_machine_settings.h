#pragma once

#include "helper/helper_record.h"
#include "platform/energy_efficient_ethernet.h"
#include "platform/helper_protocol/capture_helper_protocol.h"
#include "platform/route_table.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

// The capture helper's changes to settings of the whole machine: the metrics of default routes
// and the Energy-Efficient Ethernet of interfaces. Each value is remembered as it was before the
// first change, and put back when asked, when the program sets it back itself, and at the latest
// when the conversation ends (however the program ended). Nothing else on the machine is touched.
namespace platform {

struct MachineSettingsTools {
    // Why the helper may not change machine-wide settings; empty when it may.
    std::function<std::string()> refusal;
    // The ethtool switch when unset.
    std::shared_ptr<EeeSwitch> eee;
    // Writes down each change before it is made, for whoever undoes it should the helper end
    // without doing so: empty when written, else why not, and the change is not made. Unset,
    // nothing is written.
    std::function<std::string(const RecordedMetric&)> record_metric;
    std::function<std::string(const std::string& interface, bool original)> record_eee;
    // Takes a change out of the record once its setting is as it was and before it is let go:
    // an entry left in would have this helper's end put back, over what another helper or the
    // administrator set after it, how the setting was before this helper's first change.
    std::function<std::string(bool ipv6, unsigned interface_index, const std::string& gateway)> forget_metric;
    std::function<std::string(const std::string& interface)> forget_eee;
    // Holds a setting by its name ("eee/DEVICE", "metric/FAMILY/INDEX" for an interface's default
    // routes) for this helper while a change of its stands: one live helper at a time changes each,
    // so that none puts back, as it ends, what another set after it. Gives what holds it, or why
    // not (then nothing is changed). Unset, nothing is held.
    std::function<std::variant<std::shared_ptr<void>, std::string>(const std::string& name)> hold;
};

// The names the settings are held by (MachineSettingsTools::hold): an interface's default routes of
// a family, a device's Energy-Efficient Ethernet by its kernel name.
[[nodiscard]] std::string metric_setting_name(bool ipv6, unsigned interface_index);
[[nodiscard]] std::string eee_setting_name(const std::string& device);
// The owner lock of the network namespace that holds the setting `name`, whoever takes it: the
// helper, its supervisor, or the undo of a record.
[[nodiscard]] std::string machine_setting_lock(const std::string& name);

// Holds a setting for the calling helper by its owner lock, for MachineSettingsTools::hold.
[[nodiscard]] std::variant<std::shared_ptr<void>, std::string> hold_machine_setting(const std::string& name);

class CaptureHelperMachineSettings {
public:
    explicit CaptureHelperMachineSettings(MachineSettingsTools tools);
    ~CaptureHelperMachineSettings();
    CaptureHelperMachineSettings(const CaptureHelperMachineSettings&) = delete;
    CaptureHelperMachineSettings& operator=(const CaptureHelperMachineSettings&) = delete;

    // The reply to a request of is_machine_setting_request: u32 error number (0 when done), text
    // why, u8 whether a changed value still stands.
    [[nodiscard]] std::vector<std::uint8_t> execute(const HelperRequest& request, std::uint32_t tag);
    // Puts every changed value back; 0 or the error number of the first that could not be, with
    // `error` saying which (those stay remembered).
    int restore_all(std::string& error);

private:
    struct Answer {
        int error = 0;
        std::string text;
    };
    // A default route by what tells it from the others of its family: interface and gateway.
    using RouteKey = std::tuple<bool, unsigned, std::string>;

    Answer set_metric(const HelperMachineSetting& setting);
    Answer set_eee(const std::string& interface, bool enable);
    // restore_all, with the mutex held.
    int restore(std::string& error);
    // Empty once the setting `name` is held for this helper, else why not.
    std::string hold(const std::string& name);
    // The record's entry of a setting that is as it was again.
    void forget(const RouteKey& route);
    void forget_eee(const std::string& device);
    // Lets go of every setting of which no change stands any more.
    void let_go_of_unchanged();
    [[nodiscard]] bool holds_changes() const { return !metrics.empty() || !eee_states.empty(); }

    MachineSettingsTools tools;
    std::mutex mutex;
    // The routes as they were before their first change, and the metric last set.
    struct ChangedRoute {
        DefaultRoute original;
        std::uint32_t set = 0;
    };
    std::map<RouteKey, ChangedRoute> metrics;
    // Whether Energy-Efficient Ethernet was on before its first change, by the device's kernel name.
    std::map<std::string, bool> eee_states;
    // What holds each setting a change of this helper's stands on, by its name.
    std::map<std::string, std::shared_ptr<void>> held;
};

// The reply to a machine-setting request for a helper that has `settings`, or that changes none
// when it is null.
[[nodiscard]] std::vector<std::uint8_t> serve_machine_setting(CaptureHelperMachineSettings* settings,
                                                              const HelperRequest& request,
                                                              std::uint32_t tag);

} // namespace platform
