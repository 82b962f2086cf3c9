#pragma once

#include <string>

namespace platform {

enum class ThreadPriority { lowest, below_normal, normal, above_normal, highest, time_critical };

// Sets the calling thread's scheduling priority. Raising it usually needs privileges; the
// result says whether the system agreed, and `error` why not.
bool set_current_thread_priority(ThreadPriority priority, std::string* error = nullptr) noexcept;

} // namespace platform
