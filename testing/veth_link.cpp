/*
 * Joins the test's network namespace to a peer namespace by a veth pair, once a check has shown
 * that the test's own differs from those of process 1 and the parent; errors travel as texts, and
 * an empty one means success.
 */
#include "testing/veth_link.h"

#include "testing/capture_network.h"
#include "testing/private_network.h"

#include <sys/stat.h>
#include <unistd.h>

namespace testing_support {

std::string outside_host_network() {
    struct stat own {};
    if (::stat("/proc/self/ns/net", &own) != 0) {
        return "cannot see this process's network namespace";
    }
    // A namespace that cannot be read is skipped, but at least one has to be compared: with
    // neither readable the result is a refusal.
    bool compared = false;
    for (const auto& other :
         {std::string("/proc/1/ns/net"), "/proc/" + std::to_string(::getppid()) + "/ns/net"}) {
        struct stat theirs {};
        if (::stat(other.c_str(), &theirs) == 0) {
            if (theirs.st_ino == own.st_ino) {
                return "refused: " + other + " is this process's network namespace";
            }
            compared = true;
        }
    }
    return compared ? "" : "cannot compare this network namespace with another process's";
}

std::string VethLink::build() {
    if (auto refusal = outside_host_network(); !refusal.empty()) {
        return refusal;
    }
    peer = std::make_unique<PeerNamespace>();
    if (auto failure = peer->open(); !failure.empty()) {
        return failure;
    }
    const auto ip = ip_tool();
    // The list is evaluated whole before the loop reads it, so later commands run even after one
    // has failed; the first failure is returned.
    for (auto failure :
         {add_private_network_veth_pair(client_device, peer_device),
          run_command({ip, "link", "set", "dev", peer_device, "netns", std::to_string(peer->thread_id())}),
          run_command({ip, "addr", "add", std::string(client_address) + "/24", "dev", client_device}),
          run_command({ip, "link", "set", "dev", client_device, "up"})}) {
        if (!failure.empty()) {
            return failure;
        }
    }
    // The peer's end is configured after the move, since a device loses its addresses and goes
    // down when it changes namespace.
    return peer->run([&] {
        for (auto failure :
             {run_command({ip, "addr", "add", std::string(peer_address) + "/24", "dev", peer_device}),
              run_command({ip, "link", "set", "dev", peer_device, "up"}),
              run_command({ip, "link", "set", "dev", "lo", "up"})}) {
            if (!failure.empty()) {
                return failure;
            }
        }
        return std::string();
    });
}

} // namespace testing_support
