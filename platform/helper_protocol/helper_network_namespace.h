#pragma once

#include "platform/posix_io.h"

#include <chrono>
#include <string>

// The capture helper acts in the network namespace it runs in, and a program elsewhere would have
// it capture sockets that are not there. Where the kernel can say which namespace the caller's
// process runs in (SO_PEERPIDFD and PIDFD_GET_NET_NAMESPACE, Linux 6.11, for a service allowed to
// look at the caller), its word decides. Elsewhere (Debian 12's kernel; the installed service,
// another user than its callers) the service, holding only the network's capabilities, may not
// read another user's /proc files: the program hands over a descriptor of its own namespace as its
// first message, which the service compares with its own; and the kernel still says where the
// caller's socket was made (SO_NETNS_COOKIE), which must be the service's namespace too.
namespace platform {

// Sends the network_namespace message with a descriptor of this process's namespace: empty when
// sent, else why not (the error number in `error` when given).
[[nodiscard]] std::string send_network_namespace(int socket, int* error = nullptr);
// The same message with `descriptor` as the namespace's.
[[nodiscard]] std::string send_network_namespace_of(int socket, int descriptor, int* error = nullptr);

// Reads the first message, which must be network_namespace, within `limit`: empty when it passed
// this process's own namespace, else why the caller is refused, naming both where they differ.
[[nodiscard]] std::string check_caller_network_namespace(int socket, std::chrono::milliseconds limit);

} // namespace platform
