#include "client/app/wmi_repair_actions.h"

#include "client/app/log.h"
#include "client/app/registry.h"
#include "client/diagnostics/diagnostics.h"

#include <QMessageBox>
#include <QString>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace quorvel {
namespace {

constexpr const char* unavailable = "not available on this platform";

} // namespace

SystemWmiRepairActions::SystemWmiRepairActions(DiagnosticsEventSender sender)
    : send_event(sender ? std::move(sender) : DiagnosticsEventSender(&Diagnostics::sendEvent))
    , store(program_registry()) {
}

bool SystemWmiRepairActions::is_healthy(std::string&) {
    return true; // nothing here depends on WMI, so there is nothing to repair
}

void SystemWmiRepairActions::send_status_event(const std::string& status) {
    send_event("wmi_status", status);
}

bool SystemWmiRepairActions::ask_yes_no(const std::string& text, const std::string& title, bool question) {
    const auto icon = question ? QMessageBox::Question : QMessageBox::Warning;
    QMessageBox box(icon, QString::fromStdString(title), QString::fromStdString(text),
                    QMessageBox::Yes | QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void SystemWmiRepairActions::show_error_box(const std::string& text, const std::string& title) {
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(title), QString::fromStdString(text),
                    QMessageBox::Ok);
    box.exec();
}

CommandOutcome SystemWmiRepairActions::run_command(const std::string& command_line, std::chrono::seconds) {
    log_warning("WMI repair command " + std::string(unavailable) + ", skipped: " + command_line);
    return {false, false, 0, unavailable};
}

std::string SystemWmiRepairActions::windows_folder() {
    return {};
}

void SystemWmiRepairActions::remove_folder(const std::string&) {
    throw std::runtime_error(std::string("the WMI repository is ") + unavailable);
}

void SystemWmiRepairActions::wait(std::chrono::seconds duration) {
    std::this_thread::sleep_for(duration);
}

const platform::Registry& SystemWmiRepairActions::registry() {
    return *store;
}

bool SystemWmiRepairActions::enable_shutdown_privilege() {
    log_warning(std::string("Restarting the computer for the WMI repair is ") + unavailable);
    return false;
}

int SystemWmiRepairActions::restart_computer() {
    return ENOTSUP;
}

void SystemWmiRepairActions::end_process(int exit_code) {
    std::exit(exit_code);
}

void check_and_repair_wmi() {
    // Nothing here depends on WMI: there is none to check or repair, and the log says so in this
    // system's words; the status is reported as the check would.
    log_debug("No WMI on this system: nothing to check or repair");
    SystemWmiRepairActions().send_status_event("available");
}

} // namespace quorvel
