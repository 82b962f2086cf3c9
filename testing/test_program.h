#pragma once

#include "platform/helper_client/capture_helper_launch.h"
#include "testing/descendant_guard.h"

#include <cstdlib>

namespace testing_support {

// Where a test program's side looks for the capture helper's service unless a test points it at one
// of its own: a path at which nothing listens on any machine.
inline constexpr const char* no_capture_helper_socket = "/nonexistent/quorvel-tests/capture-helper.socket";

// What every test program does first, before any thread starts: whatever way a test ends, nothing
// it started is left running; and a machine where the package is installed, whose own service
// listens at the installed socket, runs the tests as one without it: a test that starts no service
// finds none, and none asks the machine's own service to change its network. Returns in the test.
inline void start_test_program() {
    guard_descendants();
    ::setenv(platform::capture_helper_socket_variable, no_capture_helper_socket, 0);
}

} // namespace testing_support
