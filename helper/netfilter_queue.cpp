#include "helper/netfilter_queue.h"

#include "platform/datagram_batch.h"
#include "platform/system_error_words.h"
#include "platform/translatable.h"

#include <arpa/inet.h>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <libmnl/libmnl.h>
#include <libnetfilter_queue/libnetfilter_queue.h>
#include <linux/netfilter.h>
#include <new>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

// Enough for any configuration or verdict message and its answer.
constexpr std::size_t message_buffer_size = 8192;
// Queued packets read in one system call: a game's frame of datagrams comes in one or two turns.
constexpr std::size_t packets_per_turn = 16;
// Room for one verdict message with its mark.
constexpr std::size_t verdict_message_room = 256;

// The queue whose run() this thread is in: its batched verdicts wait for the end of the turn.
thread_local const NetfilterQueue* reading_queue = nullptr;

// `marked` holds the system's words for errno as %1.
std::string system_error(std::string_view marked) {
    return filled(marked, {platform::system_error_words(errno)});
}

// Sends a queue configuration message and waits for the kernel's answer; `cause` gets the error
// number of a refusal.
std::string configure(mnl_socket* socket, nlmsghdr* message, std::string_view what, int& cause) {
    message->nlmsg_flags |= NLM_F_ACK;
    cause = 0;
    if (mnl_socket_sendto(socket, message, message->nlmsg_len) < 0) {
        cause = errno;
        return system_error(what);
    }
    std::array<char, message_buffer_size> answer{};
    const ssize_t length = mnl_socket_recvfrom(socket, answer.data(), answer.size());
    if (length < 0 || mnl_cb_run(answer.data(), std::size_t(length), 0, mnl_socket_get_portid(socket),
                                 nullptr, nullptr) < 0) {
        cause = errno;
        return system_error(what);
    }
    return {};
}

// Whether this network namespace's kernel lists the queue as bound (by anyone).
bool bound_here(std::uint16_t number) {
    std::ifstream listing("/proc/net/netfilter/nfnetlink_queue");
    std::string line;
    while (std::getline(listing, line)) {
        unsigned listed = 0;
        if (std::sscanf(line.c_str(), "%u", &listed) == 1 && listed == number) {
            return true;
        }
    }
    return false;
}

} // namespace

NetfilterQueue::~NetfilterQueue() {
    close();
}

std::string NetfilterQueue::open(const Settings& settings, bool* taken) {
    number = settings.number;
    copied_bytes = settings.copied_bytes;
    batched_verdicts = settings.batched_verdicts;
    stop_fd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (stop_fd < 0) {
        return system_error(QUORVEL_TRANSLATABLE("platform", "eventfd: %1"));
    }
    socket = mnl_socket_open2(NETLINK_NETFILTER, SOCK_CLOEXEC);
    if (socket == nullptr || mnl_socket_bind(socket, 0, MNL_SOCKET_AUTOPID) < 0) {
        std::string error = system_error(QUORVEL_TRANSLATABLE("platform", "netfilter queue socket: %1"));
        close();
        return error;
    }
    port_id = mnl_socket_get_portid(socket);
    // A burst beyond the socket's buffer must not end the reader.
    int on = 1;
    mnl_socket_setsockopt(socket, NETLINK_NO_ENOBUFS, &on, sizeof on);
    if (settings.receive_buffer > 0) {
        // Forced past the system's limit where we may, as a burst of datagrams needs.
        if (::setsockopt(mnl_socket_get_fd(socket), SOL_SOCKET, SO_RCVBUFFORCE, &settings.receive_buffer,
                         sizeof settings.receive_buffer) != 0) {
            ::setsockopt(mnl_socket_get_fd(socket), SOL_SOCKET, SO_RCVBUF, &settings.receive_buffer,
                         sizeof settings.receive_buffer);
        }
    }

    std::array<char, message_buffer_size> buffer{};
    nlmsghdr* message = nfq_nlmsg_put(buffer.data(), NFQNL_MSG_CONFIG, number);
    nfq_nlmsg_cfg_put_cmd(message, AF_INET, NFQNL_CFG_CMD_BIND);
    int cause = 0;
    std::string error = configure(socket, message,
                                  QUORVEL_TRANSLATABLE("platform", "binding the netfilter queue: %1"), cause);
    if (taken != nullptr) {
        // The kernel refuses a number another socket has bound as it refuses a caller without
        // the rights: only the listing tells them apart.
        *taken = cause == EPERM && bound_here(number);
    }
    if (error.empty()) {
        message = nfq_nlmsg_put(buffer.data(), NFQNL_MSG_CONFIG, number);
        nfq_nlmsg_cfg_put_params(message, NFQNL_COPY_PACKET, int(settings.copied_bytes));
        if (settings.fail_open) {
            mnl_attr_put_u32(message, NFQA_CFG_FLAGS, htonl(NFQA_CFG_F_FAIL_OPEN));
            mnl_attr_put_u32(message, NFQA_CFG_MASK, htonl(NFQA_CFG_F_FAIL_OPEN));
        }
        if (settings.max_length != 0) {
            mnl_attr_put_u32(message, NFQA_CFG_QUEUE_MAXLEN, htonl(settings.max_length));
        }
        error = configure(socket, message,
                          QUORVEL_TRANSLATABLE("platform", "configuring the netfilter queue: %1"), cause);
    }
    if (!error.empty()) {
        close();
    }
    return error;
}

void NetfilterQueue::close() noexcept {
    if (socket != nullptr) {
        mnl_socket_close(socket);
        socket = nullptr;
    }
    if (stop_fd >= 0) {
        ::close(stop_fd);
        stop_fd = -1;
    }
}

void NetfilterQueue::stop() noexcept {
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(stop_fd, &one, sizeof one);
}

void NetfilterQueue::run(const Take& take, const Turns& turns) {
    // Each message is one packet's, as long as the copied part and its attributes.
    const std::size_t slot_size = std::size_t(copied_bytes) + message_buffer_size;
    std::vector<std::uint8_t> room(slot_size * packets_per_turn);
    std::array<BatchDatagram, packets_per_turn> batch{};
    for (std::size_t i = 0; i < batch.size(); ++i) {
        batch[i].data = std::span(room).subspan(i * slot_size, slot_size);
    }
    const mnl_cb_t callback = [](const nlmsghdr* message, void* context) {
        std::array<nlattr*, NFQA_MAX + 1> attributes{};
        if (nfq_nlmsg_parse(message, attributes.data()) < 0 || attributes[NFQA_PACKET_HDR] == nullptr) {
            return MNL_CB_OK;
        }
        const auto* header =
            static_cast<const nfqnl_msg_packet_hdr*>(mnl_attr_get_payload(attributes[NFQA_PACKET_HDR]));
        std::span<const std::uint8_t> packet;
        if (attributes[NFQA_PAYLOAD] != nullptr) {
            packet = {static_cast<const std::uint8_t*>(mnl_attr_get_payload(attributes[NFQA_PAYLOAD])),
                      mnl_attr_get_payload_len(attributes[NFQA_PAYLOAD])};
        }
        const std::uint32_t mark =
            attributes[NFQA_MARK] != nullptr ? ntohl(mnl_attr_get_u32(attributes[NFQA_MARK])) : 0;
        (*static_cast<const Take*>(context))(ntohl(header->packet_id), header->hook, packet, mark);
        return MNL_CB_OK;
    };
    const int queue_fd = mnl_socket_get_fd(socket);
    reading_queue = this;
    pending.reserve(packets_per_turn * verdict_message_room);
    std::vector<pollfd> waits(2 + turns.watched.size());
    bool stopping = false;
    // A full turn leaves more waiting: the next poll only looks, so that the other descriptors
    // are still served while a burst lasts.
    bool more = false;
    while (true) {
        const bool may_read = !turns.may_read || turns.may_read();
        waits[0] = {queue_fd, short(may_read ? POLLIN : 0), 0};
        waits[1] = {stop_fd, POLLIN, 0};
        for (std::size_t i = 0; i < turns.watched.size(); ++i) {
            waits[2 + i] = {turns.watched[i].fd, POLLIN, 0};
        }
        if (!stopping && ::poll(waits.data(), waits.size(), more && may_read ? 0 : -1) < 0 &&
            errno != EINTR) {
            break;
        }
        stopping = stopping || (waits[1].revents & POLLIN) != 0;
        for (std::size_t i = 0; i < turns.watched.size(); ++i) {
            if ((waits[2 + i].revents & POLLIN) != 0 && turns.watched[i].ready) {
                turns.watched[i].ready();
            }
        }
        BatchOutcome read;
        if (may_read || stopping) {
            read = receive_datagrams(queue_fd, batch);
            for (std::size_t i = 0; i < read.count; ++i) {
                mnl_cb_run(batch[i].data.data(), batch[i].length, 0, port_id, callback,
                           const_cast<Take*>(&take));
            }
        }
        if (turns.turn_end) {
            turns.turn_end();
        }
        send_verdicts();
        more = read.count == batch.size();
        if (read.error != 0 && read.error != ENOBUFS) {
            break;
        }
        if (read.count == 0 && read.error == 0 && stopping) {
            break; // everything queued has its answer
        }
    }
    send_verdicts();
    reading_queue = nullptr;
}

bool NetfilterQueue::batching_here() const noexcept {
    return batched_verdicts && reading_queue == this;
}

void NetfilterQueue::flush_verdicts() noexcept {
    if (batching_here()) {
        send_verdicts();
    }
}

bool NetfilterQueue::send_verdicts() noexcept {
    if (pending.empty()) {
        return true;
    }
    // The kernel takes every message of one send in turn, as if each had come alone.
    const bool sent = mnl_socket_sendto(socket, pending.data(), pending.size()) >= 0;
    pending.clear();
    return sent;
}

bool NetfilterQueue::verdict(std::uint32_t packet_id, std::uint32_t verdict, std::uint32_t mark) noexcept {
    std::array<char, verdict_message_room> buffer{};
    nlmsghdr* message = nfq_nlmsg_put(buffer.data(), NFQNL_MSG_VERDICT, number);
    nfq_nlmsg_verdict_put(message, int(packet_id), int(verdict));
    if (mark != 0) {
        nfq_nlmsg_verdict_put_mark(message, mark);
    }
    if (batching_here()) {
        try {
            pending.insert(pending.end(), buffer.data(), buffer.data() + NLMSG_ALIGN(message->nlmsg_len));
            return true;
        } catch (const std::bad_alloc&) {
            // Without room to wait in, the answers go now, in order.
            send_verdicts();
        }
    }
    return mnl_socket_sendto(socket, message, message->nlmsg_len) >= 0;
}

} // namespace platform
