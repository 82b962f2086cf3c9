#pragma once

#include <string>

// What a program hands down to the helper through exec that the helper must not keep: the helper
// takes nothing from its caller, and what it changes must be recorded and undone whatever the
// caller set.
namespace platform {

// Every signal back to its default action and let through: an ignored SIGCHLD would lose the
// tools' exit statuses, an ignored SIGXFSZ or SIGXCPU would turn a limit into silent failures.
void reset_inherited_signals();

// Raises each resource limit the helper and the tools it runs depend on to what they need, as far
// as the caller's hard limits allow: empty when they allow it, otherwise why the helper cannot
// serve. A file-size limit would cut the record of its changes, too few processes would leave the
// undo without its tools, too little memory or too few descriptors would end the helper or its
// supervisor midway.
[[nodiscard]] std::string lift_inherited_limits();

// Started by systemd the limits are its unit's: they are only checked against the same needs.
// Empty when they meet them, otherwise why the helper cannot serve.
[[nodiscard]] std::string check_unit_limits();

// Sets the timer slack back to the kernel's default and leaves the idle scheduling policy: either,
// handed down, would hold back as far as the caller chose every check the helper makes on time
// (its sweeps of sockets that closed, its wait for a program that stopped reading, its
// supervisor's grace). Empty when done, otherwise why the helper cannot serve. Called before any
// thread or process of the helper's starts, which each take both over.
[[nodiscard]] std::string reset_inherited_timing();

// What a service started by hand takes from its starter's session and must not keep: the
// supplementary groups (where it may drop them: as root), the nice value, a batch or idle
// scheduling class and the I/O class, which would all hold back every caller's capture and undo as
// far as whoever started it chose. Empty when done, otherwise why the service cannot serve.
[[nodiscard]] std::string reset_inherited_standing();

} // namespace platform
