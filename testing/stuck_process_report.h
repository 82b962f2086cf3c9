#pragma once

#include <string>
#include <sys/types.h>

namespace testing_support {

// What the processes of process group `group` are doing, for a report on a child that did not
// end: a line for each process (its id, state and command line) and one for each of its threads
// (its name, what it waits in and, where this process may read it, the kernel's stack of the wait,
// its innermost calls first), then, where gdb is installed, the program's own stack of each thread
// of the group's first process. Taken before the group is killed, so that a run stuck on a loaded
// test machine says where it was stuck. Empty when no process of the group is left.
[[nodiscard]] std::string stuck_process_report(pid_t group);

} // namespace testing_support
