#pragma once

#include "client/app/wmi_repair.h"

#include <functional>
#include <memory>
#include <string>

namespace quorvel {

// Sends a named event with its text over the diagnostics link (when there is one).
using DiagnosticsEventSender = std::function<void(const std::string& name, const std::string& text)>;

// The repair's actions on this platform. There is no WMI here, so the health check always
// reports it healthy and the repair never runs; should it be driven anyway, its system actions
// only log that they are not available. Its message boxes are real.
class SystemWmiRepairActions final : public WmiRepairActions {
public:
    // Events go over the diagnostics link unless a sender is given.
    explicit SystemWmiRepairActions(DiagnosticsEventSender send_event = {});

    bool is_healthy(std::string& error) override;
    void send_status_event(const std::string& status) override;
    bool ask_yes_no(const std::string& text, const std::string& title, bool question) override;
    void show_error_box(const std::string& text, const std::string& title) override;
    CommandOutcome run_command(const std::string& command_line, std::chrono::seconds time_limit) override;
    std::string windows_folder() override;
    void remove_folder(const std::string& path) override;
    void wait(std::chrono::seconds duration) override;
    const platform::Registry& registry() override;
    bool enable_shutdown_privilege() override;
    int restart_computer() override;
    void end_process(int exit_code) override;

private:
    DiagnosticsEventSender send_event;
    std::shared_ptr<const platform::Registry> store;
};

// The start-up check with this platform's actions.
void check_and_repair_wmi();

} // namespace quorvel
