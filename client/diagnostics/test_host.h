#pragma once

namespace quorvel {

// The host the connection scanner's route and ping tests measure. On this platform the service's
// test server is not reachable, so the tests measure this machine's own loopback.
inline constexpr const char* scanner_test_host = "127.0.0.1";

} // namespace quorvel
