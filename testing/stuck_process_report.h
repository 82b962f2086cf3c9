#pragma once

#include <chrono>
#include <string>
#include <sys/types.h>

namespace testing_support {

// Whether a report takes the program's own stacks with gdb: the most telling part, and the slow one
// (gdb reads the whole of a sanitizer build's symbols, half a minute on a loaded machine).
enum class ProgramStacks { included, left_out };

// The most the gdb part of a report takes before gdb is stopped; what it printed by then is kept.
inline constexpr std::chrono::seconds program_stacks_limit{40};

// What the processes of process group `group` are doing, for a report on a child that did not
// end: a line for each process (its id, state and command line) and one for each of its threads
// (its name, what it waits in and, where this process may read it, the kernel's stack of the wait,
// its innermost calls first), then, where gdb is installed, the program's own stack of each thread
// of the group's first process (unless left out). Taken before the group is killed, so that a run
// stuck on a loaded test machine says where it was stuck. Empty when no process of the group is left.
[[nodiscard]] std::string stuck_process_report(pid_t group, ProgramStacks stacks = ProgramStacks::included);

} // namespace testing_support
