#include "platform/datagram_batch.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <netinet/in.h>
#include <netinet/udp.h>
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

// Room for the control messages a read may bring: the reception stamp and a joined arrival's size.
struct Control {
    alignas(cmsghdr) char bytes[CMSG_SPACE(sizeof(timespec)) + CMSG_SPACE(sizeof(int))];
};

void read_control(msghdr& header, BatchDatagram& datagram) noexcept {
    datagram.received_ns = 0;
    datagram.segment = 0;
    for (cmsghdr* message = CMSG_FIRSTHDR(&header); message != nullptr;
         message = CMSG_NXTHDR(&header, message)) {
        if (message->cmsg_level == SOL_SOCKET && message->cmsg_type == SCM_TIMESTAMPNS) {
            timespec stamp{};
            std::memcpy(&stamp, CMSG_DATA(message), sizeof stamp);
            datagram.received_ns = std::int64_t(stamp.tv_sec) * 1'000'000'000 + stamp.tv_nsec;
        } else if (message->cmsg_level == IPPROTO_UDP && message->cmsg_type == UDP_GRO) {
            int size = 0;
            std::memcpy(&size, CMSG_DATA(message), sizeof size);
            // One segment's size as long as the arrival says one datagram.
            if (size > 0 && std::size_t(size) < datagram.length) {
                datagram.segment = std::size_t(size);
            }
        }
    }
}

// A run the kernel takes joined: the segments a send may carry (UDP_MAX_SEGMENTS of the older
// kernels) and the bytes, under what one IP packet holds before it is cut.
constexpr std::size_t max_joined = 64;
constexpr std::size_t max_joined_bytes = 65000;

std::size_t sent_length(const BatchDatagram& datagram) noexcept {
    return std::min(datagram.length, datagram.data.size());
}

bool same_peer(const DatagramPeer& one, const DatagramPeer& other) noexcept {
    return one.length == other.length &&
           std::memcmp(one.bytes.data(), other.bytes.data(),
                       std::min<std::size_t>(one.length, DatagramPeer::capacity)) == 0;
}

// How many datagrams from the front can leave as one joined send: to one peer, each of the
// first's size but the last, which may be shorter (it ends the run). An empty datagram never
// joins: as a segment it would vanish.
std::size_t joinable_run(std::span<const BatchDatagram> rest) noexcept {
    if (rest.empty()) {
        return 0;
    }
    const std::size_t size = sent_length(rest[0]);
    if (size == 0 || size > UINT16_MAX) {
        return 1;
    }
    std::size_t total = size;
    std::size_t run = 1;
    while (run < rest.size() && run < max_joined) {
        const std::size_t length = sent_length(rest[run]);
        if (length == 0 || length > size || total + length > max_joined_bytes ||
            !same_peer(rest[0].peer, rest[run].peer)) {
            break;
        }
        total += length;
        ++run;
        if (length < size) {
            break;
        }
    }
    return run;
}

// Sends the run in one call, cut by the kernel into its datagrams. 0 or the errno.
int send_joined(int fd, std::span<const BatchDatagram> run) noexcept {
    std::array<iovec, max_joined> vectors{};
    for (std::size_t i = 0; i < run.size(); ++i) {
        vectors[i] = {run[i].data.data(), sent_length(run[i])};
    }
    msghdr header{};
    if (run[0].peer.length != 0) {
        // sendmsg does not write the address; the cast only fits the system's signature.
        header.msg_name = const_cast<std::uint8_t*>(run[0].peer.bytes.data());
        header.msg_namelen = std::min<std::uint32_t>(run[0].peer.length, DatagramPeer::capacity);
    }
    header.msg_iov = vectors.data();
    header.msg_iovlen = run.size();
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(std::uint16_t))]{};
    header.msg_control = control;
    header.msg_controllen = sizeof control;
    cmsghdr* message = CMSG_FIRSTHDR(&header);
    message->cmsg_level = IPPROTO_UDP;
    message->cmsg_type = UDP_SEGMENT;
    message->cmsg_len = CMSG_LEN(sizeof(std::uint16_t));
    const auto segment = std::uint16_t(sent_length(run[0]));
    std::memcpy(CMSG_DATA(message), &segment, sizeof segment);
    return ::sendmsg(fd, &header, MSG_DONTWAIT) < 0 ? errno : 0;
}

// What a joined send refuses that the same datagrams apart may still pass: no checksum offload
// on the route's device (EIO), a segment over the path's MTU or a kernel without the option
// (EINVAL), a run over what one send takes (EMSGSIZE).
bool cannot_join(int error) noexcept {
    return error == EIO || error == EINVAL || error == EMSGSIZE || error == ENOPROTOOPT;
}

// Whether the datagram after `index` starts a run with it.
bool joins_next(std::span<const BatchDatagram> rest, std::size_t index) noexcept {
    return joinable_run(rest.subspan(index)) > 1;
}

} // namespace

Segments segments_for(int fd) noexcept {
    int size = 0;
    socklen_t length = sizeof size;
    // Only a UDP socket of a kernel that cuts joined sends knows the option.
    return ::getsockopt(fd, IPPROTO_UDP, UDP_SEGMENT, &size, &length) == 0 ? Segments::joined
                                                                           : Segments::apart;
}

Segments JoinedRuns::for_send(int fd) noexcept {
    if (!heard.load(std::memory_order_relaxed)) {
        return Segments::apart;
    }
    if (!able) {
        able = segments_for(fd) == Segments::joined;
    }
    return *able ? Segments::joined : Segments::apart;
}

int take_joined_arrivals(int fd) noexcept {
    const int on = 1;
    return ::setsockopt(fd, IPPROTO_UDP, UDP_GRO, &on, sizeof on) == 0 ? 0 : errno;
}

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
            read_control(headers[i].msg_hdr, datagram);
        }
        outcome.count += std::size_t(received);
        // A short chunk means the queue is empty: another call would only say so.
        if (std::size_t(received) < n) {
            return outcome;
        }
    }
    return outcome;
}

SendOutcome send_datagrams(int fd, std::span<const BatchDatagram> batch, Refusal refusal,
                           Segments segments) noexcept {
    SendOutcome outcome;
    // The next datagram refused on its own, or the socket unusable: true when the write ends.
    const auto refuse_first = [&outcome, refusal](int error) {
        if (socket_unusable(error)) {
            outcome.error = error;
            return true;
        }
        if (outcome.refused++ == 0) {
            outcome.first_refusal = error;
        }
        if (refusal == Refusal::stop) {
            return true;
        }
        ++outcome.count;
        return false;
    };
    // After a joined run's refusal the datagrams of that run go apart, each judged on its own.
    std::size_t apart_until = 0;
    while (outcome.count < batch.size()) {
        const auto rest = batch.subspan(outcome.count);
        if (segments == Segments::joined && outcome.count >= apart_until) {
            if (const std::size_t run = joinable_run(rest); run > 1) {
                const int error = send_joined(fd, rest.first(run));
                if (error == 0) {
                    outcome.count += run;
                    continue;
                }
                if (retry(error)) {
                    continue;
                }
                if (would_block(error)) {
                    return outcome;
                }
                if (cannot_join(error)) {
                    outcome.segments_refused = true;
                    segments = Segments::apart;
                    continue;
                }
                // A refusal the socket or its route gives whatever is sent (an earlier ICMP report,
                // a rule's verdict) is the first datagram's, as a send of it alone would have had.
                if (refuse_first(error)) {
                    return outcome;
                }
                apart_until = outcome.count + run - 1;
                continue;
            }
        }
        // Apart: as far as where the next joinable run starts.
        std::size_t n = std::min(chunk, rest.size());
        if (segments == Segments::joined) {
            std::size_t upto =
                std::max<std::size_t>(1, apart_until > outcome.count ? apart_until - outcome.count : 0);
            while (upto < n && !joins_next(rest, upto)) {
                ++upto;
            }
            n = std::min(n, upto);
        }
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
        if (refuse_first(errno)) {
            return outcome;
        }
    }
    return outcome;
}

} // namespace platform
