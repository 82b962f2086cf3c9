#include "platform/datagram_batch.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <netinet/in.h>
#include <sys/socket.h>

namespace platform {
namespace {

// Datagrams per system call: the headers live on the stack, and a longer batch takes more calls.
constexpr std::size_t chunk = 64;

static_assert(sizeof(sockaddr_in6) <= DatagramPeer::capacity &&
              sizeof(sockaddr_in) <= DatagramPeer::capacity);

bool retry(int error) {
    return error == EINTR;
}

bool would_block(int error) {
    return error == EAGAIN || error == EWOULDBLOCK;
}

// Errors of the socket itself, not of one datagram: nothing more can be sent.
bool socket_unusable(int error) {
    return error == EBADF || error == ENOTSOCK || error == EFAULT || error == EOPNOTSUPP;
}

// Room for the one control message a read asks for: the reception stamp.
struct Control {
    alignas(cmsghdr) char bytes[CMSG_SPACE(sizeof(timespec))];
};

std::int64_t reception_stamp(msghdr& header) noexcept {
    for (cmsghdr* message = CMSG_FIRSTHDR(&header); message != nullptr;
         message = CMSG_NXTHDR(&header, message)) {
        if (message->cmsg_level == SOL_SOCKET && message->cmsg_type == SCM_TIMESTAMPNS) {
            timespec stamp{};
            std::memcpy(&stamp, CMSG_DATA(message), sizeof stamp);
            return std::int64_t(stamp.tv_sec) * 1'000'000'000 + stamp.tv_nsec;
        }
    }
    return 0;
}

} // namespace

int stamp_receptions(int fd) noexcept {
    const int on = 1;
    return ::setsockopt(fd, SOL_SOCKET, SO_TIMESTAMPNS, &on, sizeof on) == 0 ? 0 : errno;
}

BatchOutcome receive_datagrams(int fd, std::span<BatchDatagram> batch) noexcept {
    BatchOutcome outcome;
    while (outcome.count < batch.size()) {
        const std::size_t n = std::min(chunk, batch.size() - outcome.count);
        std::array<mmsghdr, chunk> headers{};
        std::array<iovec, chunk> vectors{};
        std::array<Control, chunk> controls;
        for (std::size_t i = 0; i < n; ++i) {
            BatchDatagram& datagram = batch[outcome.count + i];
            vectors[i] = {datagram.data.data(), datagram.data.size()};
            headers[i].msg_hdr.msg_iov = &vectors[i];
            headers[i].msg_hdr.msg_iovlen = 1;
            headers[i].msg_hdr.msg_name = datagram.peer.bytes.data();
            headers[i].msg_hdr.msg_namelen = DatagramPeer::capacity;
            headers[i].msg_hdr.msg_control = controls[i].bytes;
            headers[i].msg_hdr.msg_controllen = sizeof controls[i].bytes;
        }
        const int received = ::recvmmsg(fd, headers.data(), unsigned(n), MSG_DONTWAIT, nullptr);
        if (received < 0) {
            if (retry(errno)) {
                continue;
            }
            if (!would_block(errno)) {
                outcome.error = errno;
            }
            return outcome;
        }
        for (std::size_t i = 0; i < std::size_t(received); ++i) {
            BatchDatagram& datagram = batch[outcome.count + i];
            datagram.length = headers[i].msg_len;
            datagram.peer.length =
                std::min<std::uint32_t>(headers[i].msg_hdr.msg_namelen, DatagramPeer::capacity);
            datagram.truncated = (headers[i].msg_hdr.msg_flags & MSG_TRUNC) != 0;
            datagram.received_ns = reception_stamp(headers[i].msg_hdr);
        }
        outcome.count += std::size_t(received);
        // A short chunk means the queue is empty: another call would only say so.
        if (std::size_t(received) < n) {
            return outcome;
        }
    }
    return outcome;
}

SendOutcome send_datagrams(int fd, std::span<const BatchDatagram> batch, Refusal refusal) noexcept {
    SendOutcome outcome;
    while (outcome.count < batch.size()) {
        const std::size_t n = std::min(chunk, batch.size() - outcome.count);
        std::array<mmsghdr, chunk> headers{};
        std::array<iovec, chunk> vectors{};
        for (std::size_t i = 0; i < n; ++i) {
            const BatchDatagram& datagram = batch[outcome.count + i];
            vectors[i] = {datagram.data.data(), std::min(datagram.length, datagram.data.size())};
            headers[i].msg_hdr.msg_iov = &vectors[i];
            headers[i].msg_hdr.msg_iovlen = 1;
            if (datagram.peer.length != 0) {
                // sendmmsg does not write the address; the cast only fits the system's signature.
                headers[i].msg_hdr.msg_name = const_cast<std::uint8_t*>(datagram.peer.bytes.data());
                headers[i].msg_hdr.msg_namelen =
                    std::min<std::uint32_t>(datagram.peer.length, DatagramPeer::capacity);
            }
        }
        const int sent = ::sendmmsg(fd, headers.data(), unsigned(n), MSG_DONTWAIT);
        if (sent > 0) {
            outcome.count += std::size_t(sent);
            continue;
        }
        // The error belongs to the first datagram of the chunk: the ones before it went.
        if (sent < 0 && retry(errno)) {
            continue;
        }
        if (sent == 0 || would_block(errno)) {
            return outcome;
        }
        if (socket_unusable(errno)) {
            outcome.error = errno;
            return outcome;
        }
        if (outcome.refused++ == 0) {
            outcome.first_refusal = errno;
        }
        if (refusal == Refusal::stop) {
            return outcome;
        }
        ++outcome.count;
    }
    return outcome;
}

} // namespace platform
