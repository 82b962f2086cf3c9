#pragma once

#include "platform/udp_packet.h"

#include <cstdint>
#include <mutex>
#include <string>

struct mnl_socket;

// The connection-tracking entries of this network namespace, as far as the flow driver changes
// them: an entry it let the kernel carry by itself is forgotten once that no longer holds.
// Forgetting deletes the entry; the flow's next datagram makes a new one, which the driver's
// rules then take again.
namespace platform {

class ConntrackEntries {
public:
    ConntrackEntries() = default;
    ~ConntrackEntries();
    ConntrackEntries(const ConntrackEntries&) = delete;
    ConntrackEntries& operator=(const ConntrackEntries&) = delete;

    // Deletes the UDP entry between `local` and `remote` (one family), whichever of them began
    // it. Empty when done or when there is none (`deleted` then says which), otherwise why not.
    std::string forget_udp(const UdpEnd& local, const UdpEnd& remote, bool* deleted = nullptr);
    // Deletes every entry whose mark, under `mask`, is `mark`. Empty when done, otherwise why not.
    std::string forget_marked(std::uint32_t mark, std::uint32_t mask);

private:
    // Sends one request and reads its acknowledgement: 0, or the kernel's error number.
    int request(void* message, std::size_t length, std::uint32_t sequence);

    std::mutex mutex;
    // Opened with the first request.
    mnl_socket* socket = nullptr;
    std::uint32_t sequence = 0;
};

} // namespace platform
