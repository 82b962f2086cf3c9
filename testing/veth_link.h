#pragma once

#include "testing/peer_namespace.h"

#include <memory>
#include <string>

namespace testing_support {

// Configuring a network device is refused outright unless this process has a network of its own:
// one that is neither the first process's nor, where that cannot be seen, the parent's. Empty
// when it has; otherwise why it is refused.
[[nodiscard]] std::string outside_host_network();

// A veth link from this network namespace (qvt0, 10.88.0.1/24) to a peer namespace of its own
// (qvt1, 10.88.0.2/24), both ends up. Only inside a network of the test's own.
struct VethLink {
    static constexpr const char* client_device = "qvt0";
    static constexpr const char* peer_device = "qvt1";
    static constexpr const char* client_address = "10.88.0.1";
    static constexpr const char* peer_address = "10.88.0.2";

    std::unique_ptr<PeerNamespace> peer;

    // Empty when the link is up, otherwise why not.
    [[nodiscard]] std::string build();
};

} // namespace testing_support
