#pragma once

#include "platform/posix_io.h"

#include <chrono>
#include <string>

// The capture helper acts in the network namespace it runs in, and a program elsewhere would have
// it capture sockets that are not there. The kernel tells the service nothing of a caller's
// namespace, and the service, holding only the network's capabilities, may not read another user's
// /proc files: the program hands over a descriptor of its own namespace as its first message,
// which the service compares with its own.
namespace platform {

// Sends the network_namespace message with a descriptor of this process's namespace: empty when
// sent, else why not (the error number in `error` when given).
[[nodiscard]] std::string send_network_namespace(int socket, int* error = nullptr);

// Reads the first message, which must be network_namespace, within `limit`: empty when it passed
// this process's own namespace, else why the caller is refused, naming both where they differ.
[[nodiscard]] std::string check_caller_network_namespace(int socket, std::chrono::milliseconds limit);

} // namespace platform
