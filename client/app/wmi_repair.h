#pragma once

#include "platform/registry_store.h"
#include "platform/wmi.h"

#include <chrono>
#include <string>

namespace quorvel {

// What a command of the repair came to.
struct CommandOutcome {
    bool started = false;
    bool timed_out = false;
    int exit_status = 0;
    std::string error; // why it did not start
};

// Everything the WMI repair does to the machine and says to the user, so that its stages can run
// against a fake. Message boxes are modal and have no owner window.
class WmiRepairActions {
public:
    virtual ~WmiRepairActions() = default;

    // The health check; `error` says what failed when it is not healthy.
    virtual bool is_healthy(std::string& error) = 0;
    // The diagnostics link's "wmi_status" event.
    virtual void send_status_event(const std::string& status) = 0;
    // A warning (or, with `question`, a question) box with Yes and No; true for Yes.
    virtual bool ask_yes_no(const std::string& text, const std::string& title, bool question) = 0;
    // An error box with an OK button.
    virtual void show_error_box(const std::string& text, const std::string& title) = 0;
    // Runs a command line (its first word names a system program) and waits for it, at most
    // `time_limit`.
    virtual CommandOutcome run_command(const std::string& command_line, std::chrono::seconds time_limit) = 0;
    // The system folder; empty when it cannot be found.
    virtual std::string windows_folder() = 0;
    // Removes the folder with everything in it; throws std::exception when it cannot.
    virtual void remove_folder(const std::string& path) = 0;
    virtual void wait(std::chrono::seconds duration) = 0;
    // The registry the repair writes its values into (the machine's keys).
    virtual const platform::Registry& registry() = 0;
    virtual bool enable_shutdown_privilege() = 0;
    // Asks the system to restart: 0 when it accepted, else its error number.
    virtual int restart_computer() = 0;
    // Ends the program at once with the status.
    virtual void end_process(int exit_code) = 0;
};

// How long a repair command may run before it counts as failed.
inline constexpr std::chrono::seconds repair_command_time_limit{300};

// The start-up check that WMI works, and with the user's consent its repair in stages (salvage,
// rebuild, reset, restart), checking again before each stage and after the last. Raises nothing.
void check_and_repair_wmi(WmiRepairActions& actions);

// The health check: connects to "ROOT\CIMV2" and looks for the root directory of the system
// drive among the logical disks' root directories. Any failure is unhealthy with its text.
bool wmi_is_healthy(std::string& error, const platform::wmi::Connector& connector, char16_t system_drive);

} // namespace quorvel
