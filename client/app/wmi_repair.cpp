#include "client/app/wmi_repair.h"

#include "client/app/log.h"
#include "client/app/wmi_client.h"

#include <array>
#include <vector>

namespace quorvel {
namespace {

constexpr const char* recovery_title = "Quorvel WMI Recovery Tool";
constexpr std::u16string_view cimom_key = u"SOFTWARE\\Microsoft\\Wbem\\CIMOM";
constexpr std::u16string_view secured_host_providers_key =
    u"SOFTWARE\\Microsoft\\Wbem\\CIMOM\\SecuredHostProviders";

// The head and tail of the default "Autorecover MOFs" list the system itself keeps.
constexpr std::array<std::u16string_view, 8> default_autorecover_mofs{
    u"%windir%\\system32\\wbem\\cimwin32.mof", u"%windir%\\system32\\wbem\\ncprov.mof",
    u"%windir%\\system32\\wbem\\wmipcima.mof", u"%windir%\\system32\\wbem\\secrcw32.mof",
    u"%windir%\\system32\\wbem\\system.mof",   u"%windir%\\system32\\wbem\\interop.mof",
    u"%windir%\\system32\\wbem\\smbwmiv2.mof", u"%ProgramFiles%\\WINDOWS DEFENDER\\PROTECTIONMANAGEMENT.MOF",
};

class Repair {
public:
    explicit Repair(WmiRepairActions& repair_actions) : actions(repair_actions) {}

    void show_ui_message(const std::string& text) {
        log_error("UI-message: " + text);
        actions.show_error_box(text, recovery_title);
    }

    // Failures do not stop the sequence (only the next health check tells), but they are logged.
    void run_command(const std::string& command_line) {
        log_debug("Execute: " + command_line);
        const auto outcome = actions.run_command(command_line, repair_command_time_limit);
        if (!outcome.started) {
            log_error("Cannot execute \"" + command_line + "\": " + outcome.error);
        } else if (outcome.timed_out) {
            log_error("\"" + command_line + "\" did not finish within " +
                      std::to_string(repair_command_time_limit.count()) + " seconds");
        } else if (outcome.exit_status != 0) {
            log_error("\"" + command_line + "\" failed with exit status " +
                      std::to_string(outcome.exit_status));
        }
    }

    void salvage_wmi_repository() {
        run_command("sc config winmgmt start= disabled");
        run_command("net stop winmgmt");
        run_command("winmgmt /salvagerepository %windir%\\System32\\wbem");
        run_command("winmgmt /salvagerepository %windir%\\System32\\wbem");
        run_command("sc config winmgmt start= auto");
        run_command("net start winmgmt");
    }

    void rebuild_wmi_repository() {
        run_command("sc config winmgmt start= disabled");
        run_command("net stop winmgmt");
        if (const auto windows = actions.windows_folder(); !windows.empty()) {
            const auto repository = windows + "\\system32\\wbem\\repository";
            for (int attempt = 0; attempt < 4; ++attempt) {
                try {
                    actions.remove_folder(repository);
                    break;
                } catch (const std::exception& error) {
                    log_error(std::string("Cannot clean up WMI-repository: ") + error.what());
                    actions.wait(std::chrono::seconds(2));
                }
            }
        }
        run_command("sc config winmgmt start= auto");
        run_command("net start winmgmt");
    }

    void enable_wmi_refresher() {
        const auto& registry = actions.registry();
        if (const int error =
                registry.open_key(platform::RegistryRoot::local_machine, secured_host_providers_key, true);
            error != 0) {
            show_ui_message("Cannot open SecuredHostProviders: error " + std::to_string(error));
            return;
        }
        constexpr std::array<std::uint8_t, 4> one{'1', 0, 0, 0};
        if (const int error =
                registry.set_value(platform::RegistryRoot::local_machine, secured_host_providers_key,
                                   u"WMIRefresher", platform::RegistryType::string, one);
            error != 0) {
            show_ui_message("Cannot enable WMI Refresher: error " + std::to_string(error));
        } else {
            log_debug("WMI Refresher has been enabled");
        }
    }

    void restore_autorecover_mofs() {
        const auto& registry = actions.registry();
        constexpr auto machine = platform::RegistryRoot::local_machine;
        if (const int error = registry.open_key(machine, cimom_key, true); error != 0) {
            show_ui_message("Cannot open Wbem/CIMOM: error " + std::to_string(error));
            return;
        }
        platform::RegistryValue existing;
        if (registry.query_value(machine, cimom_key, u"Autorecover MOFs", existing) == 0) {
            log_debug("Autorecover MOFs exists and contains value of size " +
                      std::to_string(existing.data.size()) + " bytes");
            return;
        }
        log_debug("Reset \"Autorecover MOFs\" to default value...");
        // Each path ends with a NUL unit, and the list with two more.
        std::vector<std::uint8_t> list;
        for (const auto path : default_autorecover_mofs) {
            for (const char16_t unit : path) {
                list.push_back(static_cast<std::uint8_t>(unit & 0xFF));
                list.push_back(static_cast<std::uint8_t>(unit >> 8));
            }
            list.insert(list.end(), {0, 0});
        }
        list.insert(list.end(), {0, 0, 0, 0});
        if (const int error = registry.set_value(machine, cimom_key, u"Autorecover MOFs",
                                                 platform::RegistryType::multi_string, list);
            error != 0) {
            show_ui_message("Cannot set recover MOFs: error " + std::to_string(error));
        } else {
            log_debug("Paths to MOFs has been initialized");
        }
    }

    void reset_repository() {
        enable_wmi_refresher();
        restore_autorecover_mofs();
        log_debug("Restart winmgmt...");
        run_command("winmgmt /resetrepository");
        run_command("net stop winmgmt /y");
        run_command("winmgmt /resetrepository");
        run_command("net start winmgmt");
    }

    // True when the program is to end (the system accepted the restart).
    bool offer_reboot() {
        if (!actions.ask_yes_no("WMI is still not available. System reboot is needed.\n\nRestart system now?",
                                recovery_title, true)) {
            return false;
        }
        std::string error;
        if (!actions.enable_shutdown_privilege()) {
            error = "Getting the SE_SHUTDOWN_NAME privilege failed";
        } else if (const int refused = actions.restart_computer(); refused != 0) {
            error = "Returned code " + std::to_string(refused);
        } else {
            actions.end_process(0);
            return true;
        }
        log_error("Cannot reboot computer: " + error);
        show_ui_message("Cannot reboot computer to complete WMI recoveration. Please do it manually.");
        return false;
    }

    void run() {
        for (int stage = 1;; ++stage) {
            log_debug("Check WMI...");
            std::string error;
            if (actions.is_healthy(error)) {
                log_debug("WMI is accessable");
                actions.send_status_event("available");
                return;
            }
            log_error("WMI is not accessable: " + error);
            switch (stage) {
            case 1:
                actions.send_status_event("unavailable");
                if (!actions.ask_yes_no("WMI is not accessable!\n\n" + error +
                                            "\n\nTry to repair WMI automatically?",
                                        "Quorvel", false)) {
                    return;
                }
                break;
            case 2:
                log_debug("Attempt to salvage WMI-repository...");
                salvage_wmi_repository();
                break;
            case 3:
                log_debug("Attempt to rebuild WMI-repository...");
                rebuild_wmi_repository();
                break;
            case 4:
                reset_repository();
                break;
            case 5:
                if (offer_reboot()) {
                    return;
                }
                break;
            default:
                show_ui_message("Cannot recover WMI.\n\nRestart computer and try again.");
                return;
            }
        }
    }

private:
    WmiRepairActions& actions;
};

} // namespace

void check_and_repair_wmi(WmiRepairActions& actions) {
    try {
        Repair(actions).run();
    } catch (const std::exception& error) {
        // Start-up goes on whatever happens here.
        log_error(std::string("WMI check failed: ") + error.what());
    }
}

bool wmi_is_healthy(std::string& error, const platform::wmi::Connector& connector, char16_t system_drive) {
    try {
        WmiClient client(u"ROOT\\CIMV2", connector);
        // How an object path writes the root directory of drive L: "L:\\" in double quotes.
        const std::u16string needle = std::u16string(u"\"") + system_drive + u":\\\\\"";
        for (const auto& row :
             client.select(u"Win32_LogicalDiskRootDirectory", {u"GroupComponent", u"PartComponent"})) {
            if (row[1].ends_with(needle)) {
                return !row[0].empty();
            }
        }
        error = "The system drive's root directory is not listed";
        return false;
    } catch (const std::exception& failure) {
        error = failure.what();
        return false;
    }
}

} // namespace quorvel
