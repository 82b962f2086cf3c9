#pragma once

#include "client/app/log.h"

#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

class CommandLineInterface;

// Attaches the writers the command line asks for, in this order: the file "client.log" in the
// current directory ("logging") and the console ("log-to-console", only with "logging"), the
// diagnostics link ("diagnostics"), the in-app log window ("debug-banners"). The first one creates
// the process-wide log. `after_diagnostics` runs right after the link is attached.
// Gives the log (null when no writer was asked for), or nothing when the diagnostics link could
// not connect; then only the file and the console are attached, and the file says why the
// program ends. Throws when the log file cannot be opened.
std::optional<std::shared_ptr<Log>> attach_log_writers(const CommandLineInterface& options,
                                                       const std::function<void()>& after_diagnostics);

} // namespace quorvel
