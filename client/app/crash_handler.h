#pragma once

#include "platform/crash_reporter.h"

#include <QDir>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace quorvel {

class DiskStorage;

using CrashReporterFactory = std::function<std::unique_ptr<platform::CrashReporter>()>;

// Starts crash reporting for this run: reports go to the folder "crashpad" of the data
// directory, each with the program's annotations (version, library version, the user's e-mail
// when the settings database is open and holds one, and the product's own entries). The reporter
// of an earlier call is stopped and replaced. False when crashes will not be reported.
bool start_crash_handler(const QDir& data_directory, DiskStorage* storage);
bool start_crash_handler(const QDir& data_directory, DiskStorage* storage,
                         const CrashReporterFactory& make_reporter);

// The annotations of every report, by key.
[[nodiscard]] std::map<std::string, std::string> crash_annotations(DiskStorage* storage);

// The separate program this platform's reporter needs, as an absolute path next to the program
// (never relative to the current directory); empty here, where the reporter runs in-process.
[[nodiscard]] QString crash_handler_program();

} // namespace quorvel
