#pragma once

#include "platform/udp_packet.h"

#include <cstdint>
#include <libmnl/libmnl.h>
#include <mutex>
#include <string>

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
    // Clears the mark of the UDP entry between `local` and `remote` where it is `mark` (in the
    // bits of `mask`), and keeps the entry: it may be another user's flow, which a firewall lets in
    // as an established one. Empty when done or when there is no such entry, otherwise why not.
    std::string unmark_udp(const UdpEnd& local, const UdpEnd& remote, std::uint32_t mark,
                           std::uint32_t mask = 0xffffffff);

private:
    // Sends one request and reads until its acknowledgement, handing `answer` any message before
    // it: 0, or the kernel's error number.
    int request(void* message, std::size_t length, std::uint32_t sequence, mnl_cb_t answer = nullptr,
                void* context = nullptr);

    std::mutex mutex;
    // Opened with the first request.
    mnl_socket* socket = nullptr;
    std::uint32_t sequence = 0;
};

} // namespace platform
