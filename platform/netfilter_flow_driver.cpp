#include "platform/netfilter_flow_driver.h"

#include "platform/ip_protocols.h"
#include "platform/socket_owner.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <libmnl/libmnl.h>
#include <libnetfilter_queue/libnetfilter_queue.h>
#include <linux/netfilter.h>
#include <memory>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {
namespace {

// A queued SYN is copied this far: its IPv4 header with options and the TCP ports.
constexpr std::uint32_t copied_bytes = 128;
// Enough for any configuration or verdict message and its answer.
constexpr std::size_t message_buffer_size = 8192;

std::string system_error(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

// A kernel path in UTF-8 as the rule table's UTF-16; a byte that is no UTF-8 stands for itself.
std::u16string utf16(const std::string& text) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
        bool valid = lead < 0x80 || (lead >= 0xC2 && lead < 0xF5 && i + extra < text.size());
        for (std::size_t k = 1; valid && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        if (!valid) {
            out.push_back(char16_t(lead));
            ++i;
            continue;
        }
        if (code >= 0x10000) {
            code -= 0x10000;
            out.push_back(char16_t(0xD800 + (code >> 10)));
            out.push_back(char16_t(0xDC00 + (code & 0x3FF)));
        } else {
            out.push_back(char16_t(code));
        }
        i += extra + 1;
    }
    return out;
}

// Sends a queue configuration message and waits for the kernel's answer.
std::string configure(mnl_socket* socket, nlmsghdr* message, const char* what) {
    message->nlmsg_flags |= NLM_F_ACK;
    if (mnl_socket_sendto(socket, message, message->nlmsg_len) < 0) {
        return system_error(what);
    }
    std::array<char, message_buffer_size> answer{};
    const ssize_t length = mnl_socket_recvfrom(socket, answer.data(), answer.size());
    if (length < 0 || mnl_cb_run(answer.data(), std::size_t(length), 0, mnl_socket_get_portid(socket),
                                 nullptr, nullptr) < 0) {
        return system_error(what);
    }
    return {};
}

// The addresses of a queued SYN; nothing for what is not a TCP packet of either family (an
// IPv6 SYN behind extension headers included: it passes unheld).
std::optional<TcpTuple> parse_syn(std::span<const std::uint8_t> packet) {
    if (packet.empty()) {
        return std::nullopt;
    }
    TcpTuple tuple;
    std::size_t header = 0;
    if ((packet[0] >> 4) == 4 && packet.size() >= 20 && packet[9] == protocol_tcp) {
        tuple.family = AF_INET;
        header = std::size_t(packet[0] & 0x0F) * 4;
        std::copy_n(packet.begin() + 12, 4, tuple.local_ip.begin());
        std::copy_n(packet.begin() + 16, 4, tuple.remote_ip.begin());
    } else if ((packet[0] >> 4) == 6 && packet.size() >= 40 && packet[6] == protocol_tcp) {
        tuple.family = AF_INET6;
        header = 40;
        std::copy_n(packet.begin() + 8, 16, tuple.local_ip.begin());
        std::copy_n(packet.begin() + 24, 16, tuple.remote_ip.begin());
    } else {
        return std::nullopt;
    }
    if (header < 20 || packet.size() < header + 4) {
        return std::nullopt;
    }
    tuple.local_port = std::uint16_t((packet[header] << 8) | packet[header + 1]);
    tuple.remote_port = std::uint16_t((packet[header + 2] << 8) | packet[header + 3]);
    return tuple;
}

boost::asio::ip::address ip_address(int family, const std::array<std::uint8_t, 16>& bytes) {
    if (family == AF_INET) {
        return boost::asio::ip::address_v4({bytes[0], bytes[1], bytes[2], bytes[3]});
    }
    return boost::asio::ip::address_v6(bytes);
}

std::span<const std::uint8_t> address_bytes(const TcpTuple& tuple, const std::array<std::uint8_t, 16>& ip) {
    return {ip.data(), tuple.family == AF_INET ? 4U : 16U};
}

} // namespace

NetfilterFlowDriver::NetfilterFlowDriver() = default;

NetfilterFlowDriver::~NetfilterFlowDriver() {
    free();
}

std::string NetfilterFlowDriver::init_error() const {
    const std::lock_guard lock(mutex);
    return failure;
}

FlowStatus NetfilterFlowDriver::init(std::string_view driver_name, FlowEventHandler& event_handler) {
    const std::lock_guard lock(mutex);
    if (driver_name != flow_driver_name || handler != nullptr) {
        return FlowStatus::fail;
    }
    // What a run that ended without free left is recognised by its name.
    failure = ruleset.remove(table);
    if (failure.empty()) {
        failure = open_queue();
    }
    if (failure.empty()) {
        failure = ruleset.install(table, queue_number);
        if (!failure.empty()) {
            close_queue();
        }
    }
    if (!failure.empty()) {
        return FlowStatus::fail;
    }
    handler = &event_handler;
    worker = std::thread([this] { run_worker(); });
    return FlowStatus::success;
}

void NetfilterFlowDriver::free() {
    {
        const std::lock_guard lock(mutex);
        if (handler == nullptr) {
            return;
        }
        // No SYN is queued from now on; the worker answers those already waiting, then ends.
        ruleset.remove(table);
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = ::write(stop_fd, &one, sizeof one);
    }
    worker.join();
    const std::lock_guard lock(mutex);
    close_queue();
    handler = nullptr;
    rule_table.clear();
}

std::string NetfilterFlowDriver::open_queue() {
    stop_fd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (stop_fd < 0) {
        return system_error("eventfd");
    }
    queue = mnl_socket_open2(NETLINK_NETFILTER, SOCK_CLOEXEC);
    if (queue == nullptr || mnl_socket_bind(queue, 0, MNL_SOCKET_AUTOPID) < 0) {
        std::string error = system_error("netfilter queue socket");
        close_queue();
        return error;
    }
    port_id = mnl_socket_get_portid(queue);
    // A burst of connects beyond the socket's buffer must not end the worker.
    int on = 1;
    mnl_socket_setsockopt(queue, NETLINK_NO_ENOBUFS, &on, sizeof on);

    std::array<char, message_buffer_size> buffer{};
    nlmsghdr* message = nfq_nlmsg_put(buffer.data(), NFQNL_MSG_CONFIG, queue_number);
    nfq_nlmsg_cfg_put_cmd(message, AF_INET, NFQNL_CFG_CMD_BIND);
    std::string error = configure(queue, message, "binding the netfilter queue");
    if (error.empty()) {
        message = nfq_nlmsg_put(buffer.data(), NFQNL_MSG_CONFIG, queue_number);
        nfq_nlmsg_cfg_put_params(message, NFQNL_COPY_PACKET, copied_bytes);
        // A full queue lets connects pass rather than dropping them.
        mnl_attr_put_u32(message, NFQA_CFG_FLAGS, htonl(NFQA_CFG_F_FAIL_OPEN));
        mnl_attr_put_u32(message, NFQA_CFG_MASK, htonl(NFQA_CFG_F_FAIL_OPEN));
        error = configure(queue, message, "configuring the netfilter queue");
    }
    if (!error.empty()) {
        close_queue();
    }
    return error;
}

void NetfilterFlowDriver::close_queue() noexcept {
    if (queue != nullptr) {
        mnl_socket_close(queue);
        queue = nullptr;
    }
    if (stop_fd >= 0) {
        ::close(stop_fd);
        stop_fd = -1;
    }
}

void NetfilterFlowDriver::run_worker() {
    FlowEventHandler* const events = handler;
    events->thread_start();
    std::vector<char> buffer(0xFFFF + message_buffer_size);
    const mnl_cb_t take = [](const nlmsghdr* message, void* self) {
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
        static_cast<NetfilterFlowDriver*>(self)->take_packet(ntohl(header->packet_id), packet);
        return MNL_CB_OK;
    };
    const int queue_fd = mnl_socket_get_fd(queue);
    bool stopping = false;
    while (true) {
        std::array<pollfd, 2> waits{{{queue_fd, POLLIN, 0}, {stop_fd, POLLIN, 0}}};
        if (!stopping && ::poll(waits.data(), waits.size(), -1) < 0 && errno != EINTR) {
            break;
        }
        stopping = stopping || (waits[1].revents & POLLIN) != 0;
        const ssize_t length = ::recv(queue_fd, buffer.data(), buffer.size(), MSG_DONTWAIT);
        if (length < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                if (stopping) {
                    break; // everything queued has its answer
                }
                continue;
            }
            if (errno == EINTR || errno == ENOBUFS) {
                continue;
            }
            break;
        }
        mnl_cb_run(buffer.data(), std::size_t(length), 0, port_id, take, this);
    }
    events->thread_end();
}

void NetfilterFlowDriver::take_packet(std::uint32_t packet_id, std::span<const std::uint8_t> packet) {
    const auto tuple = parse_syn(packet);
    if (!tuple) {
        send_verdict(packet_id, 0);
        return;
    }
    std::vector<FlowRule> rules;
    {
        const std::lock_guard lock(mutex);
        rules = rule_table;
    }
    std::optional<std::uint32_t> process_id;
    std::optional<std::u16string> path;
    bool looked_up = false;
    const auto look_up = [&] {
        if (!looked_up) {
            looked_up = true;
            if (const auto inode = tcp_socket_inode(*tuple)) {
                process_id = socket_inode_owner(*inode, recent_owners);
            }
            if (process_id) {
                path = process_name_from_kernel(*process_id);
                remember_owner(*process_id);
            }
        }
    };
    const std::uint16_t family = tuple->family == AF_INET ? flow_family_ipv4 : flow_family_ipv6;
    FlowRuleKey key{protocol_tcp, flow_direction_outbound, family, address_bytes(*tuple, tuple->remote_ip),
                    nullptr};
    std::uint32_t flag = flow_allow;
    for (const FlowRule& rule : rules) {
        if ((rule.filtering_flag & flow_filter_as_ip_packets) != 0) {
            continue;
        }
        if (rule.process_name[0] != u'\0') {
            look_up();
            key.process_path = path ? &*path : nullptr;
        }
        if (flow_rule_matches(rule, key)) {
            flag = rule.filtering_flag;
            break;
        }
    }
    if ((flag & flow_indicate_connect_requests) == 0) {
        send_verdict(packet_id, 0);
        return;
    }
    look_up();
    FlowTcpConnection connection;
    connection.process_id = process_id.value_or(0);
    connection.direction = flow_direction_outbound;
    connection.ip_family = family;
    connection.local_address = flow_sockaddr(ip_address(tuple->family, tuple->local_ip), tuple->local_port);
    connection.remote_address =
        flow_sockaddr(ip_address(tuple->family, tuple->remote_ip), tuple->remote_port);
    const FlowSockaddr asked = connection.remote_address;
    handler->tcp_connect_request(next_id++, connection);

    if ((connection.filtering_flags & flow_connect_block) != 0) {
        send_verdict(packet_id, refused_connect_mark);
        return;
    }
    bool redirected = false;
    // NAT keeps a connection in its family: a destination of the other one is not taken.
    if (connection.remote_address != asked && flow_sockaddr_family(connection.remote_address) == family) {
        std::array<std::uint8_t, 16> to{};
        const auto ip = flow_sockaddr_ip(connection.remote_address);
        std::copy(ip.begin(), ip.end(), to.begin());
        // Should the entry not go in, the connection goes where it was asked to.
        redirected = ruleset
                         .redirect(table, tuple->family, tuple->local_ip, tuple->local_port, to,
                                   flow_sockaddr_port(connection.remote_address))
                         .empty();
    }
    // The verdict runs the packet through the rest of the hooks before it returns: once sent, the
    // connection's NAT is bound and the entry that chose it is no longer needed.
    send_verdict(packet_id, 0);
    if (redirected) {
        ruleset.forget(table, tuple->family, tuple->local_ip, tuple->local_port);
    }
}

void NetfilterFlowDriver::remember_owner(std::uint32_t process_id) {
    // A game opens connection after connection: its process is the likely owner of the next.
    constexpr std::size_t kept = 8;
    const auto found = std::find(recent_owners.begin(), recent_owners.end(), process_id);
    if (found != recent_owners.end()) {
        recent_owners.erase(found);
    } else if (recent_owners.size() == kept) {
        recent_owners.pop_back();
    }
    recent_owners.insert(recent_owners.begin(), process_id);
}

bool NetfilterFlowDriver::send_verdict(std::uint32_t packet_id, std::uint32_t mark) {
    std::array<char, message_buffer_size> buffer{};
    nlmsghdr* message = nfq_nlmsg_put(buffer.data(), NFQNL_MSG_VERDICT, queue_number);
    nfq_nlmsg_verdict_put(message, int(packet_id), NF_ACCEPT);
    if (mark != 0) {
        nfq_nlmsg_verdict_put_mark(message, mark);
    }
    return mnl_socket_sendto(queue, message, message->nlmsg_len) >= 0;
}

FlowStatus NetfilterFlowDriver::set_rules(std::span<const FlowRule> rules) {
    const std::lock_guard lock(mutex);
    if (handler == nullptr) {
        return FlowStatus::not_initialized;
    }
    rule_table.assign(rules.begin(), rules.end());
    return FlowStatus::success;
}

FlowStatus NetfilterFlowDriver::set_ip_event_handler(FlowIpEventHandler* /*handler*/) {
    const std::lock_guard lock(mutex);
    // IP packets are not reported yet: no handler can be served.
    return handler == nullptr ? FlowStatus::not_initialized : FlowStatus::fail;
}

FlowStatus NetfilterFlowDriver::udp_post_send(EndpointId, const FlowSockaddr&, std::span<const std::uint8_t>,
                                              const FlowUdpOptions&) {
    return FlowStatus::invalid_endpoint_id;
}

FlowStatus NetfilterFlowDriver::udp_post_receive(EndpointId, const FlowSockaddr&,
                                                 std::span<const std::uint8_t>, const FlowUdpOptions&) {
    return FlowStatus::invalid_endpoint_id;
}

FlowStatus NetfilterFlowDriver::udp_disable_filtering(EndpointId) {
    return FlowStatus::invalid_endpoint_id;
}

FlowStatus NetfilterFlowDriver::udp_enable_filtering(EndpointId) {
    return FlowStatus::invalid_endpoint_id;
}

std::optional<std::u16string> NetfilterFlowDriver::process_name_from_kernel(std::uint32_t process_id) {
    const auto path = process_executable(process_id);
    if (!path) {
        return std::nullopt;
    }
    return utf16(*path);
}

std::string NetfilterFlowDriver::driver_version() const {
    // Built with the program, it speaks the interface the program expects.
    return flow_driver_build;
}

std::uint32_t NetfilterFlowDriver::extensions_version() const {
    return flow_driver_extensions;
}

FlowServiceStatus NetfilterFlowDriver::service_status() const {
    return {FlowServiceLookup::found, flow_service_running, 0, 0};
}

int NetfilterFlowDriver::start_service() {
    return 0;
}

} // namespace platform
