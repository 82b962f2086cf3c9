#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// What the program hands to its crash reporter when it starts it.
struct CrashHandlerOptions {
    std::filesystem::path handler_program; // a reporter that runs in a separate program starts this one
    std::filesystem::path database;        // where reports are kept
    std::filesystem::path metrics;
    std::string upload_url;
    std::map<std::string, std::string> annotations; // written into every report
    std::vector<std::string> arguments;             // extra arguments of the handler program
    bool restartable = false;
    bool asynchronous_start = true;
};

// The crash reporter in the order the program drives it: a report database, then the handler
// that writes reports into it. One reporter object is one client; destroying it stops it.
class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    // Opens (creating when missing) the report database in the folder. False when there is no
    // usable database, and when the folder is a symbolic link.
    virtual bool initialize_database(const std::filesystem::path& folder) = 0;
    // Allows reports to be uploaded.
    virtual void enable_uploads() = 0;
    virtual bool start_handler(const CrashHandlerOptions& options) = 0;
    // True once the handler is ready to take a crash.
    virtual bool wait_for_handler_start(std::chrono::milliseconds timeout) = 0;
};

// This platform's reporter works inside the program: handlers of the fatal signals run on an
// alternate stack of the thread that starts it, write a small report (signal, annotations,
// backtrace) into the database folder and raise the signal again, so the process still ends as it
// would have. It needs no handler program and never uploads. One reporter can be started at a
// time (another one's start fails until it is destroyed); destroying it puts the previous signal
// actions and alternate stack back.
class SignalCrashReporter final : public CrashReporter {
public:
    SignalCrashReporter();
    ~SignalCrashReporter() override;
    SignalCrashReporter(const SignalCrashReporter&) = delete;
    SignalCrashReporter& operator=(const SignalCrashReporter&) = delete;

    bool initialize_database(const std::filesystem::path& folder) override;
    void enable_uploads() override;
    bool start_handler(const CrashHandlerOptions& options) override;
    bool wait_for_handler_start(std::chrono::milliseconds timeout) override;

    struct State;

private:
    std::unique_ptr<State> state;
};

// The name of a report file, "crash-<seconds>-<process>-<thread>.txt": what tests look for.
inline constexpr const char* crash_report_prefix = "crash-";

} // namespace platform
