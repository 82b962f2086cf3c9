#include "helper/netfilter_flow_driver.h"

#include "helper/object_marks.h"
#include "platform/acting_user.h"
#include "platform/ip_protocols.h"
#include "platform/kernel_path_text.h"
#include "platform/socket_owner.h"
#include "platform/thread_priority.h"
#include "platform/translatable.h"

#include <algorithm>
#include <linux/netfilter.h>
#include <sys/socket.h>

namespace platform {
namespace {

// A queued SYN is copied this far: its IPv4 header with options and the TCP ports.
constexpr std::uint32_t syn_copied_bytes = 128;

// The addresses of a queued SYN; nothing for what is not a TCP packet of either family (an
// IPv6 SYN behind extension headers included: it passes unheld).
std::optional<SocketTuple> parse_syn(std::span<const std::uint8_t> packet) {
    if (packet.empty()) {
        return std::nullopt;
    }
    SocketTuple tuple;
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

std::span<const std::uint8_t> address_bytes(const SocketTuple& tuple,
                                            const std::array<std::uint8_t, 16>& ip) {
    return {ip.data(), tuple.family == AF_INET ? 4U : 16U};
}

} // namespace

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
    user = setup.user.value_or(acting_user_id());
    table = table_of(user);
    // The tables of a live instance in this namespace are its own; only with the owner lock is
    // a table of our name what a run that ended without free left.
    std::string held;
    owner = OwnerLock::take_own(table, user, &held);
    if (!owner) {
        failure =
            filled(QUORVEL_TRANSLATABLE(
                       "platform", "another instance holds the capture (the nftables tables \"%1\"): %2"),
                   {table, held});
        return FlowStatus::fail;
    }
    // What an ended run of ours left was undone from its record before this helper served anyone,
    // by its mark: a table of the name now is someone else's (an administrator's, or an older
    // helper's whose record named no mark), and neither taken over nor removed.
    failure = foreign_tables();
    if (failure.empty()) {
        failure = open_queues();
    }
    table_mark = random_mark_text();
    if (failure.empty() && setup.before_tables) {
        failure = setup.before_tables(table, user, datagram_queue, table_mark);
    }
    if (failure.empty()) {
        failure = ruleset.install(table, connect_queue, datagram_queue, user, table_mark);
    }
    if (failure.empty()) {
        // A run of this queue that ended without free may have left flows marked as let go (the
        // new table would let them go again, decided by nobody) or as its user's: that run may
        // have been another user's, whose flows' answers the new table would take.
        rules_generation.store(0);
        forget_marked_flows();
    }
    if (!failure.empty()) {
        connects.close();
        const std::unique_lock alone(posting);
        close_datagrams();
        owner.reset();
        return FlowStatus::fail;
    }
    handler = &event_handler;
    taken_handler = dynamic_cast<TakenEventHandler*>(&event_handler);
    rule_table = std::make_shared<const std::vector<FlowRule>>();
    open_bandwidth();
    connect_worker = std::thread([this] { run_connect_worker(); });
    datagram_worker = std::thread([this] { run_datagram_worker(); });
    return FlowStatus::success;
}

std::string NetfilterFlowDriver::foreign_tables() {
    const auto found = ruleset.families_of(table);
    if (found.empty()) {
        return {};
    }
    std::string named;
    std::string removal;
    // Each quoted item joined as a value of its own, so that the window translates the "and" too;
    // the quotes keep the joining from taking any other text with an "and" for a list.
    const auto joined = [](const std::string& list, const std::string& item) {
        return list.empty() ? "\"" + item + "\""
                            : filled(QUORVEL_TRANSLATABLE("platform", "%1 and \"%2\""), {list, item});
    };
    for (const auto& family : found) {
        named = joined(named, family + " " + table);
        removal = joined(removal, filled(QUORVEL_UNSHOWN("sudo nft delete table %1 %2"), {family, table}));
    }
    if (found.size() > 1) {
        return filled(QUORVEL_TRANSLATABLE(
                          "platform", "the nftables tables %1 that the capture needs are already there, and "
                                      "no record of the capture helper's holds them: Quorvel neither "
                                      "takes nor removes them (remove them with %2 to capture here)"),
                      {named, removal});
    }
    return filled(QUORVEL_TRANSLATABLE(
                      "platform", "the nftables table %1 that the capture needs is already there, and no "
                                  "record of the capture helper's holds it: Quorvel neither takes nor "
                                  "removes it (remove it with %2 to capture here)"),
                  {named, removal});
}

std::string NetfilterFlowDriver::table_of(std::uint32_t user) {
    return std::string(flow_driver_name) + "_" + std::to_string(user);
}

std::string NetfilterFlowDriver::open_queues() {
    std::string taken_failure;
    for (unsigned attempt = 0; attempt < queue_attempts; ++attempt) {
        connect_queue = connect_queue_of(user, attempt);
        datagram_queue = std::uint16_t(connect_queue + 1);
        bool taken = false;
        // A full queue lets connects pass rather than dropping them.
        std::string error = connects.open({connect_queue, syn_copied_bytes, true, 0, 0}, &taken);
        if (error.empty()) {
            const std::unique_lock alone(posting);
            error = open_datagrams(&taken);
            if (!error.empty()) {
                connects.close();
            }
        }
        if (error.empty() || !taken) {
            return error;
        }
        taken_failure =
            filled(QUORVEL_TRANSLATABLE("platform", "queue %1: %2"), {std::to_string(connect_queue), error});
    }
    return filled(QUORVEL_TRANSLATABLE(
                      "platform", "other programs have bound every netfilter queue the capture may use (%1)"),
                  {taken_failure});
}

void NetfilterFlowDriver::free() {
    // A second caller waits for the first to end, then finds nothing left: two joins of one
    // worker would throw.
    const std::lock_guard one_at_a_time(freeing);
    {
        const std::lock_guard lock(mutex);
        if (handler == nullptr) {
            return;
        }
        // Nothing is queued from now on; the workers answer what already waits, then end.
        ruleset.remove_marked(table, table_mark);
        connects.stop();
        datagrams.stop();
    }
    connect_worker.join();
    datagram_worker.join();
    forget_marked_flows();
    const std::lock_guard lock(mutex);
    connects.close();
    {
        const std::unique_lock alone(posting);
        close_datagrams();
    }
    handler = nullptr;
    taken_handler = nullptr;
    rule_table.reset();
    close_bandwidth();
    const std::lock_guard sockets_lock(sockets_mutex);
    udp_sockets.clear();
    udp_by_cookie.clear();
    udp_by_end.clear();
    udp_by_flow.clear();
    forgotten_flows.clear();
    steer_targets.clear();
    tcp_connections.clear();
    // The tables are gone: another instance may take the capture from now on.
    owner.reset();
}

NetfilterFlowDriver::Rules NetfilterFlowDriver::current_rules() const {
    const std::lock_guard lock(mutex);
    return rule_table;
}

std::uint32_t NetfilterFlowDriver::flow_flag(const std::vector<FlowRule>& rules, const FlowRuleKey& key) {
    for (const FlowRule& rule : rules) {
        if ((rule.filtering_flag & flow_filter_as_ip_packets) == 0 && flow_rule_matches(rule, key)) {
            return rule.filtering_flag;
        }
    }
    return flow_allow;
}

void NetfilterFlowDriver::run_connect_worker() {
    // Started by the GUI thread, which runs at normal priority: game traffic keeps the raised level.
    (void)platform::set_current_thread_priority(platform::ThreadPriority::time_critical);
    FlowEventHandler* const events = handler;
    events->thread_start();
    connects.run([this](std::uint32_t packet_id, unsigned, std::span<const std::uint8_t> packet,
                        std::uint32_t) { take_connect(packet_id, packet); });
    events->thread_end();
}

void NetfilterFlowDriver::take_connect(std::uint32_t packet_id, std::span<const std::uint8_t> packet) {
    const auto tuple = parse_syn(packet);
    if (!tuple) {
        connects.verdict(packet_id, NF_ACCEPT);
        return;
    }
    const Rules rules = current_rules();
    std::optional<std::uint32_t> process_id;
    std::optional<std::u16string> path;
    std::uint64_t cookie = 0;
    std::optional<std::uint32_t> socket_user;
    bool looked_up = false;
    const auto look_up = [&] {
        if (!looked_up) {
            looked_up = true;
            if (const auto socket = tcp_socket(*tuple)) {
                cookie = socket->cookie;
                socket_user = socket->uid;
                process_id = socket_inode_owner(socket->inode, recent_owners);
            }
            if (process_id) {
                path = process_name_from_kernel(*process_id);
                remember_owner(recent_owners, *process_id);
            }
        }
    };
    const std::uint16_t family = tuple->family == AF_INET ? flow_family_ipv4 : flow_family_ipv6;
    FlowRuleKey key{protocol_tcp, flow_direction_outbound, family, address_bytes(*tuple, tuple->remote_ip),
                    nullptr};
    std::uint32_t flag = flow_allow;
    for (const FlowRule& rule : *rules) {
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
        connects.verdict(packet_id, NF_ACCEPT);
        return;
    }
    look_up();
    if (socket_user && *socket_user != user) {
        // Only this user's connects reach the queue through our own table; another user's can
        // come through a table that user's crashed run left on a number this driver took since.
        connects.verdict(packet_id, NF_ACCEPT);
        return;
    }
    FlowTcpConnection connection;
    connection.process_id = process_id.value_or(0);
    connection.direction = flow_direction_outbound;
    connection.ip_family = family;
    connection.local_address = flow_sockaddr(ip_address(tuple->family, tuple->local_ip), tuple->local_port);
    connection.remote_address =
        flow_sockaddr(ip_address(tuple->family, tuple->remote_ip), tuple->remote_port);
    const FlowSockaddr asked = connection.remote_address;
    const EndpointId id = new_endpoint_id();
    // The handler may put the connection under bandwidth control while it decides.
    FlowTuple flow{true, ip_address(tuple->family, tuple->local_ip), tuple->local_port,
                   ip_address(tuple->family, tuple->remote_ip), tuple->remote_port};
    tell_flow(id, flow);
    handler->tcp_connect_request(id, connection);

    if ((connection.filtering_flags & flow_connect_block) != 0) {
        connects.verdict(packet_id, NF_ACCEPT, refused_connect_mark);
        forget_flow(id);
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
        if (redirected) {
            flow.remote = ip_address(tuple->family, to);
            flow.remote_port = flow_sockaddr_port(connection.remote_address);
        }
    }
    // Known before the SYN goes: a game can connect, talk and close before the verdict returns,
    // and a close the socket table does not know of is not told.
    if (cookie != 0) {
        connection_known(cookie, id, connection);
    }
    // The verdict runs the packet through the rest of the hooks before it returns: once sent, the
    // connection's NAT is bound and the entry that chose it is no longer needed.
    connects.verdict(packet_id, NF_ACCEPT);
    if (redirected) {
        ruleset.forget(table, tuple->family, tuple->local_ip, tuple->local_port);
        // Attached from now on, the connection is filtered where its packets really go.
        tell_flow(id, flow);
    }
    if (cookie != 0) {
        connection_let_through(cookie, id, connection);
    } else {
        forget_flow(id); // no close of it will be told
    }
}

void NetfilterFlowDriver::connection_known(std::uint64_t cookie, EndpointId id,
                                           const FlowTcpConnection& connection) {
    const std::lock_guard lock(sockets_mutex);
    tcp_connections[cookie] = {id, connection, false, false};
}

void NetfilterFlowDriver::connection_let_through(std::uint64_t cookie, EndpointId id,
                                                 const FlowTcpConnection& connection) {
    // Its close may be told meanwhile, on the datagram worker: it is then reported here.
    handler->tcp_connected(id, connection);
    bool closed = false;
    {
        const std::lock_guard lock(sockets_mutex);
        const auto found = tcp_connections.find(cookie);
        if (found != tcp_connections.end()) {
            found->second.reported = true;
            closed = found->second.closed;
            if (closed) {
                tcp_connections.erase(found);
            }
        }
    }
    if (closed) {
        forget_flow(id);
        handler->tcp_closed(id, connection);
    }
}

void NetfilterFlowDriver::remember_owner(std::vector<std::uint32_t>& owners, std::uint32_t process_id) {
    // A game opens socket after socket: its process is the likely owner of the next.
    constexpr std::size_t kept = 8;
    const auto found = std::find(owners.begin(), owners.end(), process_id);
    if (found != owners.end()) {
        owners.erase(found);
    } else if (owners.size() == kept) {
        owners.pop_back();
    }
    owners.insert(owners.begin(), process_id);
}

FlowStatus NetfilterFlowDriver::set_rules(std::span<const FlowRule> rules) {
    const std::lock_guard lock(mutex);
    if (handler == nullptr) {
        return FlowStatus::not_initialized;
    }
    // Events already running keep the table they started with.
    rule_table = std::make_shared<const std::vector<FlowRule>>(rules.begin(), rules.end());
    // The flows let go or steered under the old table are decided again.
    renew_generation();
    return FlowStatus::success;
}

FlowStatus NetfilterFlowDriver::set_ip_event_handler(FlowIpEventHandler* /*handler*/) {
    const std::lock_guard lock(mutex);
    // IP packets are not reported yet: no handler can be served.
    return handler == nullptr ? FlowStatus::not_initialized : FlowStatus::fail;
}

std::optional<std::u16string> NetfilterFlowDriver::process_name_from_kernel(std::uint32_t process_id) {
    const auto path = process_executable(process_id);
    if (!path) {
        return std::nullopt;
    }
    return kernel_path_utf16(*path);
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
