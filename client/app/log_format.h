#pragma once

#include "client/app/log.h"

#include <boost/format.hpp>

namespace quorvel {

// A format object for a pattern with positional directives ("%1%", "%2%", ...) that never
// throws: a malformed pattern, missing arguments (printed as nothing) and extra arguments (ignored)
// are all tolerated.
[[nodiscard]] boost::format log_format(const char* pattern) noexcept;

// Render the object and log it; any failure, in rendering or in a writer, is swallowed.
// log_notice_fmt is the only way to log at Notice.
void log_error_fmt(const boost::format& message) noexcept;
void log_warning_fmt(const boost::format& message) noexcept;
void log_notice_fmt(const boost::format& message) noexcept;
void log_info_fmt(const boost::format& message) noexcept;
void log_debug_fmt(const boost::format& message) noexcept;

} // namespace quorvel
