#pragma once

#include "testing/child_process.h"

namespace testing_support {

// A `sleep 60` child of the test, ended and reaped with the object whatever the test did.
class SleepingChild : public ChildProcess {
public:
    SleepingChild() : ChildProcess({"sleep", "60"}, {.stop_signal = SIGKILL}) {}
};

// The id of a process that has ended: one started and reaped at once.
inline std::uint32_t ended_process_id() {
    const SleepingChild child;
    return child.id();
}

} // namespace testing_support
