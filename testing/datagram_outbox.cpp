#include "testing/datagram_outbox.h"

#include <algorithm>
#include <cstring>

namespace testing_support {

bool DatagramOutbox::queue(const boost::asio::ip::udp::endpoint* to, std::vector<std::uint8_t> bytes) {
    const bool first = pending.empty();
    Pending next{{}, std::move(bytes)};
    if (to != nullptr) {
        next.peer.length = std::uint32_t(std::min<std::size_t>(to->size(), platform::DatagramPeer::capacity));
        std::memcpy(next.peer.bytes.data(), to->data(), next.peer.length);
    }
    pending.push_back(std::move(next));
    return first;
}

bool DatagramOutbox::flush(boost::asio::ip::udp::socket& socket) {
    if (pending.empty() || !socket.is_open()) {
        pending.clear();
        return false;
    }
    batch.clear();
    for (Pending& datagram : pending) {
        batch.push_back({datagram.bytes, datagram.bytes.size(), datagram.peer, false, 0});
    }
    const int fd = socket.native_handle();
    const platform::SendOutcome sent =
        platform::send_datagrams(fd, batch, platform::Refusal::skip, joined.for_send(fd));
    joined.sent(sent);
    if (sent.error != 0) {
        pending.clear();
        return false;
    }
    pending.erase(pending.begin(), pending.begin() + long(sent.count));
    return !pending.empty();
}

} // namespace testing_support
