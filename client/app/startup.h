#pragma once

#include <QDir>
#include <QJsonArray>
#include <QString>

#include <exception>
#include <functional>
#include <string>

namespace quorvel {

class DiskStorage;
class QuorvelApp;
struct ViewEngineHooks;

// What start-up calls of other parts of the client. A part that this build does not have yet
// leaves its entry empty, and start-up skips that step.
struct StartupServices {
    // The WMI health check with its consented repair; start-up goes on whatever it finds.
    std::function<void()> check_and_repair_wmi;
    // Starts crash reporting with the data directory and the settings database (null when it did
    // not open); false when crashes will not be reported in this run.
    std::function<bool(const QDir& data_directory, DiskStorage* storage)> start_crash_handler;
    // The separate program the crash reporter needs, if any: named in the error when it is missing.
    QString crash_handler_program;
    // The machine's physical network adapters for the diagnostics link's start events.
    std::function<QJsonArray()> physical_network_adapters;
    // Checks a rule file given with "verify-proxy-rule" and gives the report for the user.
    std::function<std::string(const std::string& path)> verify_proxy_rule_file;
    // Runs the Qt event loop and gives its status.
    std::function<int(QuorvelApp& app)> run_event_loop;
};

// The application object's part in the views: its window ids, the dialog bridge and the stored
// e-mail, as start-up gives them to the view engine.
[[nodiscard]] ViewEngineHooks view_engine_hooks(QuorvelApp& app);

// The services of this build.
[[nodiscard]] StartupServices default_startup_services();

// The client's main routine: decides whether this process becomes the running client, brings
// the application up in a fixed order, runs it and tears it down. Returns the exit status;
// throws when start-up cannot go on (a bad command line, a log file or a settings database that
// cannot be opened).
int run_client(int argc, char** argv, const StartupServices& services);

// Tells the user why start-up failed (standard error, and the log when there is one) and gives
// the exit status for it.
int report_startup_failure(const std::exception& error) noexcept;

} // namespace quorvel
