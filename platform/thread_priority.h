#pragma once

#include <string>

namespace platform {

enum class ThreadPriority { lowest, below_normal, normal, above_normal, highest, time_critical };

// Sets the calling thread's scheduling priority. Raising it usually needs privileges; the
// result says whether the system agreed, and `error` why not.
bool set_current_thread_priority(ThreadPriority priority, std::string* error = nullptr) noexcept;

// Sets the level of every other thread of this process that runs now (lowering needs no
// privilege); false, with `error`, when one of them could not be set. Threads that end meanwhile
// are no failure.
bool set_other_threads_priority(ThreadPriority priority, std::string* error = nullptr) noexcept;

} // namespace platform
