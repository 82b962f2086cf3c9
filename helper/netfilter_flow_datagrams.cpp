// The datagram half of NetfilterFlowDriver, and the socket closes it is told of.

#include "helper/netfilter_flow_driver.h"
#include "platform/ip_protocols.h"
#include "platform/socket_owner.h"
#include "platform/system_error_words.h"
#include "platform/thread_priority.h"
#include "platform/translatable.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <linux/netfilter.h>
#include <netinet/in.h>
#include <sys/eventfd.h>
#include <sys/random.h>
#include <sys/socket.h>
#include <sys/timerfd.h>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

// A whole datagram of the largest size is copied: the handler gets every byte.
constexpr std::uint32_t datagram_copied_bytes = 0xFFFF;
// Room for a burst: a game's frame of datagrams waits here while the handler works through it.
constexpr std::uint32_t datagram_queue_length = 4096;
constexpr int datagram_queue_buffer = 16 << 20;
// Events handed over whose ends have not come: beyond, the worker reads no more datagrams (which
// then wait in the kernel, and pass once the queue is full), so that a program that stops
// answering keeps the helper's memory to this many datagrams.
constexpr std::size_t in_flight_limit = 128;

boost::asio::ip::address ip_address(const UdpEnd& end) {
    if (end.family == AF_INET) {
        return boost::asio::ip::address_v4({end.ip[0], end.ip[1], end.ip[2], end.ip[3]});
    }
    return boost::asio::ip::address_v6(end.ip);
}

FlowSockaddr sockaddr_of(const UdpEnd& end) {
    return flow_sockaddr(ip_address(end), end.port);
}

std::optional<UdpEnd> end_of(const FlowSockaddr& sockaddr) {
    const std::uint16_t family = flow_sockaddr_family(sockaddr);
    if (family != flow_family_ipv4 && family != flow_family_ipv6) {
        return std::nullopt;
    }
    UdpEnd end;
    end.family = family == flow_family_ipv4 ? AF_INET : AF_INET6;
    const auto ip = flow_sockaddr_ip(sockaddr);
    std::copy(ip.begin(), ip.end(), end.ip.begin());
    end.port = flow_sockaddr_port(sockaddr);
    return end;
}

// Loopback's address of the family, at `port`: where a steered flow goes.
UdpEnd loopback_end(int family, std::uint16_t port) {
    UdpEnd end{family, {}, port};
    end.ip = family == AF_INET ? std::array<std::uint8_t, 16>{127, 0, 0, 1}
                               : std::array<std::uint8_t, 16>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    return end;
}

std::uint32_t scope_id(const FlowSockaddr& sockaddr) {
    std::uint32_t scope = 0;
    std::memcpy(&scope, sockaddr.data() + 24, sizeof scope);
    return scope;
}

int raw_socket(int family, std::uint32_t mark) {
    const int fd = ::socket(family, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_RAW);
    if (fd >= 0 && ::setsockopt(fd, SOL_SOCKET, SO_MARK, &mark, sizeof mark) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The event of the worker's datagram in hand, on the worker's thread.
thread_local void* held_datagram = nullptr;
// The driver whose answers the worker runs now: within() acts only there.
thread_local const void* answering = nullptr;

TakenEvent socket_event(TakenEvent::Kind kind, EndpointId id, const FlowUdpSocket& socket) {
    TakenEvent event;
    event.kind = kind;
    event.id = id;
    event.socket = socket;
    return event;
}

DatagramPeer peer_of(const UdpEnd& to, std::uint32_t scope) {
    DatagramPeer peer;
    if (to.family == AF_INET) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        std::memcpy(&address.sin_addr, to.ip.data(), 4);
        std::memcpy(peer.bytes.data(), &address, sizeof address);
        peer.length = sizeof address;
    } else {
        sockaddr_in6 address{};
        address.sin6_family = AF_INET6;
        std::memcpy(&address.sin6_addr, to.ip.data(), 16);
        address.sin6_scope_id = scope;
        std::memcpy(peer.bytes.data(), &address, sizeof address);
        peer.length = sizeof address;
    }
    return peer;
}

} // namespace

std::string NetfilterFlowDriver::open_datagrams(bool* taken) {
    // The mark makes its datagrams pass every queue, and their flows this user's.
    raw_ipv4 = raw_socket(AF_INET, driver_mark(datagram_queue));
    raw_ipv6 = raw_socket(AF_INET6, driver_mark(datagram_queue));
    if (raw_ipv4 < 0 || raw_ipv6 < 0) {
        // Datagrams posted later than their event, or posted changed, are written as new packets.
        const std::string error =
            filled(QUORVEL_TRANSLATABLE("platform", "raw sockets for posted datagrams (CAP_NET_RAW): %1"),
                   {platform::system_error_words(errno)});
        close_datagrams();
        return error;
    }
    // A full queue lets what comes beyond it pass untaken (unseen, so a relayed flow's datagram
    // then goes to its own destination): a worker that stalls must not stop the user's traffic.
    // Their verdicts go in one message per turn: a datagram's verdict only lets it go on.
    answers_ready = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    resync_timer = ::timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC | TFD_NONBLOCK);
    shares_timer = ::timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC | TFD_NONBLOCK);
    if (answers_ready < 0 || resync_timer < 0 || shares_timer < 0) {
        const std::string error = filled(QUORVEL_TRANSLATABLE("platform", "eventfd, timerfd: %1"),
                                         {platform::system_error_words(errno)});
        close_datagrams();
        return error;
    }
    std::string error = datagrams.open(
        {datagram_queue, datagram_copied_bytes, true, datagram_queue_length, datagram_queue_buffer, true},
        taken);
    if (error.empty()) {
        error = closes.open();
    }
    if (!error.empty()) {
        close_datagrams();
    }
    return error;
}

void NetfilterFlowDriver::close_datagrams() noexcept {
    datagrams.close();
    closes.close();
    for (int* fd : {&raw_ipv4, &raw_ipv6, &answers_ready, &resync_timer, &shares_timer}) {
        if (*fd >= 0) {
            ::close(*fd);
            *fd = -1;
        }
    }
}

void NetfilterFlowDriver::run_datagram_worker() {
    // Started by the GUI thread, which runs at normal priority: game traffic keeps the raised level.
    (void)platform::set_current_thread_priority(platform::ThreadPriority::time_critical);
    FlowEventHandler* const events = handler;
    events->thread_start();
    {
        const std::lock_guard lock(answers_mutex);
        worker_runs = true;
    }
    // A quarter of a second, as the helper's sweep of shaped sockets without a driver.
    const itimerspec every{{0, 250'000'000}, {0, 250'000'000}};
    const auto expired = [](int timer) {
        std::uint64_t count = 0;
        [[maybe_unused]] const auto read = ::read(timer, &count, sizeof count);
    };
    (void)::timerfd_settime(shares_timer, 0, &every, nullptr);
    const std::array<NetfilterQueue::Watch, 4> watched{{
        {closes.descriptor(),
         [this] {
             closes.read([this](const auto& closed) { socket_closed(closed); }, [this] { closes_lost(); });
             hand_over();
         }},
        {answers_ready, [this] { run_answers(); }},
        {resync_timer,
         [this, expired] {
             expired(resync_timer);
             end_lost_closes();
             hand_over();
         }},
        {shares_timer,
         [this, expired] {
             expired(shares_timer);
             end_shared_flows();
         }},
    }};
    datagrams.run(
        [this](std::uint32_t packet_id, unsigned hook, std::span<const std::uint8_t> packet,
               std::uint32_t mark) { take_datagram(packet_id, hook == NF_INET_LOCAL_OUT, packet, mark); },
        {watched, [this] { return in_flight.size() < in_flight_limit; }, [this] { hand_over(); }});
    {
        const std::lock_guard lock(answers_mutex);
        worker_runs = false;
    }
    // What came for the open events runs now; what they still hold goes on as it came, as past a
    // queue that nobody reads.
    run_answers();
    for (auto& [handle, kept] : in_flight) {
        if (kept.datagram) {
            datagrams.verdict(kept.datagram->packet_id, NF_ACCEPT);
        }
    }
    in_flight.clear();
    turn_events.clear();
    events->thread_end();
}

void NetfilterFlowDriver::on_worker(std::function<void()> work) {
    {
        const std::lock_guard lock(answers_mutex);
        if (worker_runs) {
            answers.push_back(std::move(work));
            if (answers.size() == 1) {
                const std::uint64_t one = 1;
                [[maybe_unused]] const auto written = ::write(answers_ready, &one, sizeof one);
            }
            return;
        }
    }
    work();
}

void NetfilterFlowDriver::run_answers() {
    std::deque<std::function<void()>> taken;
    {
        const std::lock_guard lock(answers_mutex);
        taken.swap(answers);
        std::uint64_t count = 0;
        [[maybe_unused]] const auto read = ::read(answers_ready, &count, sizeof count);
    }
    answering = this;
    writing_later = true;
    for (const auto& work : taken) {
        work();
    }
    writing_later = false;
    write_due();
    answering = nullptr;
}

bool NetfilterFlowDriver::within(std::uint64_t handle, const std::function<void()>& inside, bool ends) {
    if (answering != this) {
        return false;
    }
    const auto found = in_flight.find(handle);
    if (found == in_flight.end()) {
        return false;
    }
    Held* const held = found->second.datagram ? &*found->second.datagram : nullptr;
    held_datagram = held;
    inside();
    held_datagram = nullptr;
    if (ends) {
        if (held != nullptr) {
            finish(*held);
        }
        in_flight.erase(found);
    }
    return true;
}

std::uint64_t NetfilterFlowDriver::keep_event(TakenEvent event, std::optional<Held> datagram,
                                              std::span<const std::uint8_t> bytes) {
    const std::uint64_t handle = ++last_handle;
    InFlight& kept = in_flight[handle];
    kept.bytes.assign(bytes.begin(), bytes.end());
    kept.datagram = std::move(datagram);
    if (kept.datagram) {
        kept.datagram->data = kept.bytes;
    }
    event.handle = handle;
    event.data = kept.bytes;
    turn_events.push_back(std::move(event));
    return handle;
}

void NetfilterFlowDriver::hand_over() {
    if (turn_events.empty() || taken_handler == nullptr) {
        return;
    }
    std::vector<TakenEvent> events;
    events.swap(turn_events);
    taken_handler->events_taken(events, *this);
}

void NetfilterFlowDriver::write_due() noexcept {
    if (due_writes.empty()) {
        return;
    }
    const std::shared_lock shared(posting);
    std::vector<BatchDatagram> batch;
    batch.reserve(due_writes.size());
    std::size_t first = 0;
    while (first < due_writes.size()) {
        // One system call for each run of packets of one family, in the order they were posted.
        const int fd = due_writes[first].fd;
        batch.clear();
        std::size_t end = first;
        for (; end < due_writes.size() && due_writes[end].fd == fd; ++end) {
            auto& due = due_writes[end];
            batch.push_back({due.packet, due.packet.size(), due.to, false});
        }
        if (fd >= 0) {
            (void)send_datagrams(fd, batch);
        }
        first = end;
    }
    due_writes.clear();
}

void NetfilterFlowDriver::take_datagram(std::uint32_t packet_id, bool outbound,
                                        std::span<const std::uint8_t> packet, std::uint32_t mark) {
    // Read before the rules: a flow let go under rules older than its mark's would pass.
    const std::uint32_t generation = rules_generation.load();
    const auto parsed = parse_udp_packet(packet);
    if (!parsed) {
        datagrams.verdict(packet_id, NF_ACCEPT);
        return;
    }
    const UdpEnd& local = outbound ? parsed->source : parsed->destination;
    const UdpEnd& remote = outbound ? parsed->destination : parsed->source;
    const auto socket = udp_socket_of(local, remote, outbound);
    if (!socket || socket->foreign) {
        datagrams.verdict(packet_id, NF_ACCEPT);
        return;
    }
    const std::size_t address_length = remote.family == AF_INET ? 4 : 16;
    // The socket's path is set once, before anyone else sees the socket.
    const FlowRuleKey key{protocol_udp, outbound ? flow_direction_outbound : flow_direction_inbound,
                          socket->info.ip_family, std::span(remote.ip.data(), address_length),
                          socket->path ? &*socket->path : nullptr};
    bool taken = (flow_flag(*current_rules(), key) & flow_filter) != 0;
    bool announce = false;
    if (taken) {
        const std::lock_guard lock(sockets_mutex);
        taken = socket->filtering;
        if (taken) {
            socket->local = local;
            announce = !socket->announced;
            socket->announced = true;
        }
    }
    if (!taken) {
        // Still the user's flow, whose answers the rules may take.
        datagrams.verdict(packet_id, NF_ACCEPT, outbound && mark == 0 ? taken_mark(datagram_queue) : 0);
        return;
    }
    if (announce) {
        // A socket may send to any peer: its flow is its own address with any other.
        const auto any = local.family == AF_INET
                             ? boost::asio::ip::address(boost::asio::ip::address_v4::any())
                             : boost::asio::ip::address(boost::asio::ip::address_v6::any());
        // A filter on the address and port would hold another user's socket there too.
        if (!udp_port_shared_with_another_user(tuple_of(local, {}), user)) {
            {
                const std::lock_guard lock(sockets_mutex);
                socket->shaped = true;
            }
            tell_flow(socket->id, {false, ip_address(local), local.port, any, 0});
        }
        if (taken_handler != nullptr) {
            (void)keep_event(socket_event(TakenEvent::Kind::udp_created, socket->id, socket->info));
        } else {
            handler->udp_created(socket->id, socket->info);
        }
    }
    Held held;
    held.driver = this;
    held.outbound = outbound;
    held.id = socket->id;
    held.remote = sockaddr_of(remote);
    held.data = parsed->payload;
    held.packet_id = packet_id;
    held.mark = mark;
    held.generation = generation;
    held.socket = socket;
    held.local = local;
    held.remote_end = remote;
    if (taken_handler != nullptr) {
        TakenEvent event;
        event.kind = outbound ? TakenEvent::Kind::udp_send : TakenEvent::Kind::udp_receive;
        event.id = held.id;
        event.remote = held.remote;
        (void)keep_event(std::move(event), std::move(held), parsed->payload);
        return;
    }
    held_datagram = &held;
    if (outbound) {
        handler->udp_send(held.id, held.remote, held.data, FlowUdpOptions{});
    } else {
        handler->udp_receive(held.id, held.remote, held.data, FlowUdpOptions{});
    }
    held_datagram = nullptr;
    finish(held);
}

void NetfilterFlowDriver::finish(Held& held) {
    UdpSocket& socket = *held.socket;
    const UdpEnd& local = held.local;
    const UdpEnd& remote = held.remote_end;
    // The verdict's packet mark goes to the flow's entry in the table's next chain, which then
    // clears it: a datagram that carries a mark of its own keeps it, and its flow is not let go.
    // A sent datagram's flow not let go becomes the user's.
    std::uint32_t verdict_mark = 0;
    if (held.passed && held.mark == 0 && (held.let_go || held.outbound)) {
        const std::lock_guard lock(sockets_mutex);
        // A socket that closed while its datagram waited for its end has no flow to let go.
        if (udp_by_cookie.contains(socket.cookie)) {
            if (held.let_go) {
                // Marked with the generation the datagram was taken in: a rules change since then
                // leaves the mark without effect, in whatever order the kernel sees the two.
                verdict_mark = passed_mark(datagram_queue, held.generation);
                socket.let_go.emplace(local, remote);
            } else {
                verdict_mark = taken_mark(datagram_queue);
            }
        }
    }
    // A steered datagram goes on from the queue to the NAT, which steers it with its new entry.
    // An entry the kernel made before the steer would carry it to the peer: it goes, and the
    // datagram is written again, taking the steered one.
    bool written_again = false;
    if (held.outbound && held.passed && held.steer_port != 0) {
        written_again = steer(socket, local, remote, held.steer_port, held.generation);
    }
    // Posted before this verdict, so written before it.
    write_due();
    datagrams.verdict(held.packet_id, held.passed && !written_again ? NF_ACCEPT : NF_DROP, verdict_mark);
    if (written_again) {
        (void)post(true, held.id, held.remote, held.data);
    }
}

bool NetfilterFlowDriver::steer(UdpSocket& socket, const UdpEnd& local, const UdpEnd& remote,
                                std::uint16_t port, std::uint32_t generation) {
    // Under `renewing`: a rules change either ends this steer too or came before it and stops it.
    const std::lock_guard lock(renewing);
    if (rules_generation.load() != generation) {
        return false;
    }
    // The four addresses are the user's flow alone only while the kernel gives the peer's
    // datagrams to the user's socket: where sockets share the port (SO_REUSEADDR), another user's
    // socket connected to the peer takes them, and a steer would take that socket's flow too (its
    // entry goes, and its datagrams then meet the steer's drop). Such a flow goes on unsteered;
    // and so does one whose port another user's socket shares at all, which sends on the same
    // four addresses to the peer.
    if (!kernel_gives_to(socket, local, remote) ||
        udp_port_shared_with_another_user(tuple_of(local, {}), user)) {
        return false;
    }
    {
        const std::lock_guard sockets(sockets_mutex);
        if (!socket.filtering || !udp_sockets.contains(socket.id)) {
            return false; // closed or passed meanwhile
        }
        if (!steer_fits(socket, local, remote, port)) {
            return false;
        }
        if (!socket.steered.emplace(local, remote).second) {
            // Queued before the steer, the datagram may belong to the entry it replaced: written
            // again, it takes the flow's entry of now.
            return true;
        }
    }
    // A flow the kernel tracked before would keep its way: its entry goes first, before a
    // datagram the NAT steered makes one that this would delete.
    bool tracked = false;
    (void)flow_entries.forget_udp(local, remote, &tracked);
    // Nor may what the loopback port sent the socket while no steer held stand in the way of the
    // NAT's entry, whose answers come from that same pair.
    const UdpEnd port_end = loopback_end(local.family, port);
    (void)flow_entries.forget_udp(local, port_end);
    if (!ruleset.steer(table, local.family, local.ip, local.port, remote.ip, remote.port, port).empty()) {
        const std::lock_guard sockets(sockets_mutex);
        socket.steered.erase({local, remote});
        return false;
    }
    guard_target(local, port_end);
    return tracked;
}

void NetfilterFlowDriver::guard_target(const UdpEnd& local, const UdpEnd& target) {
    // The socket the kernel gives the game address's datagrams to at the port; another user's
    // is no socket of the user's to guard.
    const auto receiver = udp_socket(tuple_of(target, local));
    if (!receiver || receiver->uid != user) {
        return;
    }
    {
        const std::lock_guard lock(sockets_mutex);
        if (!steer_targets[receiver->cookie].emplace(local, target).second) {
            return;
        }
    }
    if (!ruleset.guard_target(true, table, local.family, local.ip, local.port, target.port).empty()) {
        const std::lock_guard lock(sockets_mutex);
        steer_targets[receiver->cookie].erase({local, target});
    }
}

void NetfilterFlowDriver::end_target_guards(std::uint64_t cookie) {
    std::set<std::pair<UdpEnd, UdpEnd>> guards;
    {
        const std::lock_guard lock(sockets_mutex);
        const auto found = steer_targets.find(cookie);
        if (found == steer_targets.end()) {
            return;
        }
        guards.swap(found->second);
        steer_targets.erase(found);
    }
    // Its port is anyone's to bind from now on, and the datagrams sent there theirs.
    for (const auto& [local, target] : guards) {
        (void)ruleset.guard_target(false, table, local.family, local.ip, local.port, target.port);
    }
}

void NetfilterFlowDriver::unsteer(const std::set<std::pair<UdpEnd, UdpEnd>>& flows) {
    for (const auto& [local, remote] : flows) {
        (void)ruleset.unsteer(table, local.family, local.ip, local.port, remote.ip, remote.port);
        (void)flow_entries.forget_udp(local, remote);
    }
}

void NetfilterFlowDriver::unsteer_all() {
    std::set<std::pair<UdpEnd, UdpEnd>> flows;
    {
        const std::lock_guard lock(sockets_mutex);
        for (const auto& [id, socket] : udp_sockets) {
            flows.merge(socket->steered);
            socket->steered.clear();
        }
    }
    unsteer(flows);
}

std::shared_ptr<NetfilterFlowDriver::UdpSocket>
NetfilterFlowDriver::udp_socket_of(const UdpEnd& local, const UdpEnd& remote, bool outbound) {
    // The table queues only the user's sent datagrams, but any local socket may send with another
    // socket's source address (IP_PKTINFO, beside its own port elsewhere), and a received datagram
    // goes to whichever socket the kernel delivers it to, which where sockets share an address
    // (SO_REUSEADDR, of any user) depends on the peer as well: another user's socket connected to
    // that peer takes its answers. The verdict on a sent datagram makes its flow's entry the
    // user's, so its socket is the one the kernel gives the flow's answers to, asked once a flow;
    // a received one's is asked each time.
    if (outbound && !closes_unsettled.load()) {
        const std::lock_guard lock(sockets_mutex);
        if (const auto flow = udp_by_flow.find({local, remote}); flow != udp_by_flow.end()) {
            return udp_by_cookie.at(flow->second);
        }
    }
    const SocketTuple tuple = tuple_of(local, remote);
    const auto identity = udp_socket(tuple);
    if (!identity) {
        if (outbound) {
            // Answers nobody takes make the flow nobody else's: a connected socket writing to
            // another peer, met at its address before.
            const std::lock_guard lock(sockets_mutex);
            if (const auto end = udp_by_end.find(local); end != udp_by_end.end()) {
                remember_flow(local, remote, end->second);
                return udp_by_cookie.at(end->second);
            }
        }
        return nullptr; // closed meanwhile, or not a socket of this namespace
    }
    {
        // A socket bound to the wildcard address is met again at another of its addresses.
        const std::lock_guard lock(sockets_mutex);
        if (const auto known = udp_by_cookie.find(identity->cookie); known != udp_by_cookie.end()) {
            if (outbound && !known->second->foreign) {
                udp_by_end[local] = identity->cookie;
                remember_flow(local, remote, identity->cookie);
            }
            return known->second;
        }
    }
    auto socket = std::make_shared<UdpSocket>();
    socket->cookie = identity->cookie;
    socket->inode = identity->inode;
    socket->local = local;
    socket->first_remote = remote;
    socket->info.ip_family = local.family == AF_INET ? flow_family_ipv4 : flow_family_ipv6;
    socket->info.local_address = sockaddr_of(local);
    // The table takes only this user's sent datagrams; a received one shows its socket's user only
    // here. Another user's socket is remembered so that its datagrams pass without a look.
    socket->foreign = identity->uid != user;
    socket->id = socket->foreign ? 0 : new_endpoint_id();
    if (const auto owner =
            socket->foreign ? std::nullopt : socket_inode_owner(identity->inode, recent_udp_owners)) {
        socket->info.process_id = *owner;
        socket->path = process_name_from_kernel(*owner);
        remember_owner(recent_udp_owners, *owner);
    }
    const std::lock_guard lock(sockets_mutex);
    if (!socket->foreign) {
        udp_sockets[socket->id] = socket;
    }
    udp_by_cookie[socket->cookie] = socket;
    if (outbound && !socket->foreign) {
        udp_by_end[local] = socket->cookie;
        remember_flow(local, remote, socket->cookie);
    }
    return socket;
}

void NetfilterFlowDriver::remember_flow(const UdpEnd& local, const UdpEnd& remote, std::uint64_t cookie) {
    // A socket may write to any number of peers: past so many, flows are asked for again, and
    // their entries lose the marks that neither a look at the ports nor a close would find now.
    constexpr std::size_t remembered_flows = 4096;
    if (udp_by_flow.size() >= remembered_flows) {
        for (const auto& [flow, owner] : udp_by_flow) {
            forgotten_flows.push_back(flow);
        }
        udp_by_flow.clear();
    }
    udp_by_flow[{local, remote}] = cookie;
}

bool NetfilterFlowDriver::answers_stay_with_user(const UdpSocket& socket, const UdpEnd& local,
                                                 const UdpEnd& remote) {
    if (!closes_unsettled.load()) {
        const std::lock_guard lock(sockets_mutex);
        if (const auto flow = udp_by_flow.find({local, remote});
            flow != udp_by_flow.end() && flow->second == socket.cookie) {
            return true;
        }
    }
    const auto receiver = udp_socket(tuple_of(local, remote));
    if (receiver && receiver->uid != user) {
        return false;
    }
    if (!receiver || receiver->cookie == socket.cookie) {
        const std::lock_guard lock(sockets_mutex);
        if (udp_by_cookie.contains(socket.cookie)) {
            remember_flow(local, remote, socket.cookie);
        }
    }
    return true;
}

void NetfilterFlowDriver::socket_closed(const SocketCloseEvents::Closed& closed) {
    if (closed.protocol == protocol_tcp) {
        std::optional<TcpConnection> ended;
        {
            const std::lock_guard lock(sockets_mutex);
            const auto found = tcp_connections.find(closed.cookie);
            if (found == tcp_connections.end()) {
                return;
            }
            if (!found->second.reported) {
                found->second.closed = true; // the connect worker reports it
                return;
            }
            ended = found->second;
            tcp_connections.erase(found);
        }
        // Gone from the bandwidth control before the handler hears of it, as a closed flow is.
        forget_flow(ended->id);
        if (taken_handler != nullptr) {
            TakenEvent event;
            event.kind = TakenEvent::Kind::tcp_closed;
            event.id = ended->id;
            event.connection = ended->connection;
            (void)keep_event(std::move(event));
        } else {
            handler->tcp_closed(ended->id, ended->connection);
        }
        return;
    }
    end_target_guards(closed.cookie);
    std::shared_ptr<UdpSocket> socket;
    bool passed = false;
    bool announced = false;
    std::set<std::pair<UdpEnd, UdpEnd>> let_go;
    std::set<std::pair<UdpEnd, UdpEnd>> steered;
    std::vector<std::pair<UdpEnd, UdpEnd>> sent_on;
    {
        const std::lock_guard lock(sockets_mutex);
        const auto found = udp_by_cookie.find(closed.cookie);
        if (found == udp_by_cookie.end()) {
            return;
        }
        socket = found->second;
        udp_sockets.erase(socket->id);
        udp_by_cookie.erase(found);
        std::erase_if(udp_by_end, [&](const auto& end) { return end.second == closed.cookie; });
        std::erase_if(udp_by_flow, [&](const auto& flow) {
            if (flow.second != closed.cookie) {
                return false;
            }
            sent_on.push_back(flow.first);
            return true;
        });
        passed = !socket->filtering;
        announced = socket->announced;
        let_go.swap(socket->let_go);
        steered.swap(socket->steered);
    }
    if (passed) {
        // The next socket at this port is taken again.
        ruleset.take_port(table, socket->local.port);
    }
    // So is the next socket on a flow this one let go: its entry, and with it the mark, goes.
    for (const auto& [local, remote] : let_go) {
        (void)flow_entries.forget_udp(local, remote);
    }
    // The entries its sends made the user's would have the peers' datagrams to the port's next
    // holder, perhaps another user's socket, queued to this driver: their marks go, the entries
    // stay, as that holder's firewall may need them.
    for (const auto& [local, remote] : sent_on) {
        (void)flow_entries.unmark_udp(local, remote, driver_mark(datagram_queue));
    }
    // Nor does another socket at its address reach the loopback port it was steered to.
    unsteer(steered);
    if (announced) {
        forget_flow(socket->id);
        if (taken_handler != nullptr) {
            (void)keep_event(socket_event(TakenEvent::Kind::udp_closed, socket->id, socket->info));
        } else {
            handler->udp_closed(socket->id, socket->info);
        }
    }
}

void NetfilterFlowDriver::end_shared_flows() {
    std::vector<std::shared_ptr<UdpSocket>> shaped;
    std::vector<std::pair<std::shared_ptr<UdpSocket>, std::pair<UdpEnd, UdpEnd>>> steered;
    std::vector<std::pair<std::pair<UdpEnd, UdpEnd>, std::uint64_t>> sent_on;
    std::vector<std::pair<UdpEnd, UdpEnd>> forgotten;
    {
        const std::lock_guard lock(sockets_mutex);
        for (const auto& [id, socket] : udp_sockets) {
            if (socket->shaped) {
                shaped.push_back(socket);
            }
            for (const auto& flow : socket->steered) {
                steered.emplace_back(socket, flow);
            }
        }
        sent_on.assign(udp_by_flow.begin(), udp_by_flow.end());
        forgotten.swap(forgotten_flows);
    }
    for (const auto& [local, remote] : forgotten) {
        (void)flow_entries.unmark_udp(local, remote, driver_mark(datagram_queue));
    }
    // One listing of the UDP sockets at the shaped and steered ports, and at those of the flows
    // whose entries the user's sends marked.
    std::set<std::uint16_t> ports;
    for (const auto& socket : shaped) {
        ports.insert(socket->local.port);
    }
    for (const auto& [socket, flow] : steered) {
        ports.insert(flow.first.port);
    }
    for (const auto& [flow, cookie] : sent_on) {
        ports.insert(flow.first.port);
    }
    const auto at_ports = udp_sockets_at(ports);
    // Another user's socket that came to share the port since, connected to the flow's peer, gets
    // the peer's datagrams: the entry the user's sends marked would have them queued to this
    // driver, and wait for the user's program (a flow let go too, once a rules change leaves its
    // mark a generation behind). The mark goes, and the flow is asked for again.
    for (const auto& [flow, cookie] : sent_on) {
        if (at_ports && !udp_port_shared_with_another_user(tuple_of(flow.first, {}), user, *at_ports)) {
            continue;
        }
        if (const auto receiver = udp_socket(tuple_of(flow.first, flow.second));
            !receiver || receiver->uid == user) {
            continue;
        }
        {
            const std::lock_guard lock(sockets_mutex);
            if (const auto found = udp_by_flow.find(flow);
                found != udp_by_flow.end() && found->second == cookie) {
                udp_by_flow.erase(found);
            }
            // Nor is its entry the socket's to delete at its close.
            if (const auto socket = udp_by_cookie.find(cookie); socket != udp_by_cookie.end()) {
                socket->second->let_go.erase(flow);
            }
        }
        (void)flow_entries.unmark_udp(flow.first, flow.second, driver_mark(datagram_queue));
        (void)flow_entries.unmark_udp(flow.first, flow.second, passed_mark(datagram_queue, 0),
                                      passed_mark_mask);
    }
    for (const auto& socket : shaped) {
        if (!at_ports || udp_port_shared_with_another_user(tuple_of(socket->local, {}), user, *at_ports)) {
            {
                const std::lock_guard lock(sockets_mutex);
                socket->shaped = false;
            }
            forget_flow(socket->id);
        }
    }
    for (const auto& [socket, flow] : steered) {
        if (at_ports && !udp_port_shared_with_another_user(tuple_of(flow.first, {}), user, *at_ports) &&
            kernel_gives_to(*socket, flow.first, flow.second)) {
            continue;
        }
        {
            const std::lock_guard lock(sockets_mutex);
            if (socket->steered.erase(flow) == 0) {
                continue; // ended meanwhile
            }
        }
        unsteer({flow});
    }
}

void NetfilterFlowDriver::closes_lost() {
    // Any user can make bursts of closes, and each lost one costs every driver of the namespace a
    // listing of its sockets on this thread, which also carries the datagrams: at most one a
    // spacing, the next at its end.
    constexpr auto spacing = std::chrono::milliseconds(100);
    closes_unsettled.store(true);
    const auto since = std::chrono::steady_clock::now() - last_resync;
    if (since >= spacing) {
        end_lost_closes();
        return;
    }
    const auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(spacing - since).count();
    itimerspec due{};
    due.it_value.tv_sec = time_t(left / 1'000'000'000);
    due.it_value.tv_nsec = long(left % 1'000'000'000);
    (void)::timerfd_settime(resync_timer, 0, &due, nullptr);
}

void NetfilterFlowDriver::end_lost_closes() {
    last_resync = std::chrono::steady_clock::now();
    // A socket whose close was lost would keep its steers, marks and shaping for the next holder
    // of its port, another user's socket too: what the driver knows is asked of the kernel again.
    // Those known before the listing began and missing from it have ended.
    std::vector<SocketCloseEvents::Closed> known;
    {
        const std::lock_guard lock(sockets_mutex);
        for (const auto& [cookie, socket] : udp_by_cookie) {
            known.push_back({.protocol = protocol_udp, .cookie = cookie});
        }
        for (const auto& [cookie, connection] : tcp_connections) {
            known.push_back({.protocol = protocol_tcp, .cookie = cookie});
        }
        for (const auto& [cookie, guards] : steer_targets) {
            known.push_back({.protocol = protocol_udp, .cookie = cookie});
        }
    }
    const auto live = live_socket_cookies();
    if (!live) {
        return; // the next loss asks again
    }
    for (const auto& socket : known) {
        if (!live->contains(socket.cookie)) {
            socket_closed(socket);
        }
    }
    // A close lost meanwhile is read after this, and unsettles again.
    closes_unsettled.store(false);
}

FlowStatus NetfilterFlowDriver::udp_post_send(EndpointId id, const FlowSockaddr& remote,
                                              std::span<const std::uint8_t> data, const FlowUdpOptions&) {
    return post(true, id, remote, data);
}

FlowStatus NetfilterFlowDriver::udp_post_receive(EndpointId id, const FlowSockaddr& remote,
                                                 std::span<const std::uint8_t> data, const FlowUdpOptions&) {
    return post(false, id, remote, data);
}

FlowStatus NetfilterFlowDriver::post(bool outbound, EndpointId id, const FlowSockaddr& remote,
                                     std::span<const std::uint8_t> data) {
    const std::shared_lock shared(posting);
    if (raw_ipv4 < 0) {
        return FlowStatus::not_initialized;
    }
    // The datagram in hand, handed back as it came: it goes on from the queue. Its socket was
    // the user's as it was taken.
    auto* const held = static_cast<Held*>(held_datagram);
    if (held != nullptr && held->driver == this && !held->passed && held->outbound == outbound &&
        held->id == id && held->remote == remote && std::ranges::equal(held->data, data)) {
        held->passed = true;
        return FlowStatus::success;
    }
    // Within the event of its own datagram the socket was met at its address, unless a close
    // was lost since, which an answer the program gives late may follow; a receive is looked up
    // below by the very addresses it is written to, which finds the socket too.
    const bool in_its_event = held != nullptr && held->driver == this && held->id == id;
    const auto socket = own_socket(id, outbound && (!in_its_event || closes_unsettled.load()));
    if (!socket) {
        return FlowStatus::invalid_endpoint_id;
    }
    UdpEnd local;
    {
        const std::lock_guard lock(sockets_mutex);
        local = socket->local;
    }
    const auto other = end_of(remote);
    if (!other || other->family != local.family) {
        return FlowStatus::fail;
    }
    // Written as from `remote`, it goes to whichever socket the kernel delivers that peer's
    // datagrams to: where sockets share the address (SO_REUSEADDR), another user's socket
    // connected to that peer would take it, a datagram from a source no user may forge. Written to
    // `remote`, it marks the flow's entry the user's: that socket would have its answers taken.
    if (outbound ? !answers_stay_with_user(*socket, local, *other)
                 : !kernel_gives_to(*socket, local, *other)) {
        return FlowStatus::invalid_endpoint_id;
    }
    const auto packet =
        outbound ? build_udp_packet(local, *other, data) : build_udp_packet(*other, local, data);
    if (packet.empty()) {
        return FlowStatus::fail;
    }
    const UdpEnd& to = outbound ? *other : local;
    const DatagramPeer peer = peer_of(to, to.family == AF_INET6 && outbound ? scope_id(remote) : 0);
    const int fd = to.family == AF_INET ? raw_ipv4 : raw_ipv6;
    // Written after the datagrams answered before it, as it came after them.
    datagrams.flush_verdicts();
    if (writing_later && answering == this) {
        // With the other packets of the answers the worker runs now, in one system call.
        due_writes.push_back({fd, packet, peer});
        return FlowStatus::success;
    }
    const ssize_t sent = ::sendto(fd, packet.data(), packet.size(), 0,
                                  reinterpret_cast<const sockaddr*>(peer.bytes.data()), peer.length);
    return sent == ssize_t(packet.size()) ? FlowStatus::success : FlowStatus::io_error;
}

FlowStatus NetfilterFlowDriver::udp_disable_filtering(EndpointId id) {
    return set_filtering(id, false);
}

FlowStatus NetfilterFlowDriver::udp_enable_filtering(EndpointId id) {
    return set_filtering(id, true);
}

FlowStatus NetfilterFlowDriver::set_filtering(EndpointId id, bool enable) {
    {
        const std::lock_guard lock(mutex);
        if (handler == nullptr) {
            return FlowStatus::not_initialized;
        }
    }
    const auto socket = own_socket(id, true);
    if (!socket) {
        return FlowStatus::invalid_endpoint_id;
    }
    std::uint16_t port = 0;
    bool had_let_go = false;
    std::set<std::pair<UdpEnd, UdpEnd>> steered;
    {
        const std::lock_guard lock(sockets_mutex);
        if (enable) {
            had_let_go = !socket->let_go.empty();
            socket->let_go.clear();
        }
        // Steered or passed by port: either way the handler no longer decides the flows.
        steered.swap(socket->steered);
    }
    unsteer(steered);
    if (had_let_go) {
        // The flows' entries may still be unconfirmed, out of reach of a delete: only a new
        // generation surely takes them back, the other sockets' flows with them.
        renew_generation();
    }
    {
        const std::lock_guard lock(sockets_mutex);
        if (socket->filtering == enable) {
            return FlowStatus::success;
        }
        // Datagrams already queued follow the new state too.
        socket->filtering = enable;
        port = socket->local.port;
    }
    const std::string error = enable ? ruleset.take_port(table, port) : ruleset.pass_port(table, port);
    return error.empty() ? FlowStatus::success : FlowStatus::io_error;
}

FlowStatus NetfilterFlowDriver::udp_let_flow_go(EndpointId id, const FlowSockaddr& remote) {
    // Only the datagram in hand names a flow the kernel can mark: its own entry.
    auto* const held = static_cast<Held*>(held_datagram);
    if (held == nullptr || held->driver != this || held->id != id || held->remote != remote ||
        !held->passed) {
        return FlowStatus::fail;
    }
    held->let_go = true;
    return FlowStatus::success;
}

FlowStatus NetfilterFlowDriver::udp_steer_flow(EndpointId id, const FlowSockaddr& remote,
                                               std::uint16_t port) {
    // Only the datagram in hand names a flow of the user's socket: it was met at its address. It
    // takes effect once the datagram is posted as it came.
    auto* const held = static_cast<Held*>(held_datagram);
    if (held == nullptr || held->driver != this || !held->outbound || held->id != id ||
        held->remote != remote || port == 0) {
        return FlowStatus::fail;
    }
    {
        // Refused here, where the program hears of it, rather than only once the datagram ends.
        const std::lock_guard lock(sockets_mutex);
        if (!steer_fits(*held->socket, held->local, held->remote_end, port)) {
            return FlowStatus::fail;
        }
    }
    held->steer_port = port;
    return FlowStatus::success;
}

bool NetfilterFlowDriver::steer_fits(const UdpSocket& socket, const UdpEnd& local, const UdpEnd& remote,
                                     std::uint16_t port) const {
    if (socket.steered.contains({local, remote})) {
        return true; // adds nothing
    }
    std::size_t steers = 0;
    for (const auto& [id, each] : udp_sockets) {
        steers += each->steered.size();
    }
    // Guards outlive their steers for as long as the loopback socket lives.
    const auto guarded = std::pair{local, loopback_end(local.family, port)};
    std::size_t guards = 0;
    bool guard_made = false;
    for (const auto& [cookie, pairs] : steer_targets) {
        guards += pairs.size();
        guard_made = guard_made || pairs.contains(guarded);
    }
    return steers < steer_limit && (guard_made || guards < steer_limit);
}

FlowStatus NetfilterFlowDriver::udp_end_steer(EndpointId id, const FlowSockaddr& remote) {
    const auto other = end_of(remote);
    if (!other) {
        return FlowStatus::fail;
    }
    // No look at the kernel: this only takes back what the socket was given.
    const auto socket = own_socket(id, false);
    if (!socket) {
        return FlowStatus::invalid_endpoint_id;
    }
    std::set<std::pair<UdpEnd, UdpEnd>> ended;
    {
        const std::lock_guard lock(sockets_mutex);
        for (auto flow = socket->steered.begin(); flow != socket->steered.end();) {
            if (flow->second == *other) {
                ended.insert(*flow);
                flow = socket->steered.erase(flow);
            } else {
                ++flow;
            }
        }
    }
    unsteer(ended);
    return FlowStatus::success;
}

void NetfilterFlowDriver::renew_generation() {
    const std::lock_guard lock(renewing);
    const std::uint32_t from = rules_generation.load();
    // Taken datagrams read the new one from here: their marks may go to the kernel before the
    // table knows it, which only takes their flows once more.
    rules_generation.store(from + 1);
    (void)ruleset.move_passed_mark(table, passed_mark(datagram_queue, from),
                                   passed_mark(datagram_queue, from + 1));
    // Steered flows are decided again too; a steer the worker is about to make sees the new
    // generation and is not made.
    unsteer_all();
}

void NetfilterFlowDriver::forget_marked_flows() {
    (void)flow_entries.forget_marked(passed_mark(datagram_queue, 0), passed_mark_mask);
    (void)flow_entries.forget_marked(steered_mark(datagram_queue), 0xffffffff);
    (void)flow_entries.forget_marked(driver_mark(datagram_queue), 0xffffffff);
}

std::shared_ptr<NetfilterFlowDriver::UdpSocket> NetfilterFlowDriver::own_socket(EndpointId id,
                                                                                bool look_again) {
    std::shared_ptr<UdpSocket> socket;
    UdpEnd local;
    UdpEnd first_remote;
    {
        const std::lock_guard lock(sockets_mutex);
        const auto found = udp_sockets.find(id);
        if (found == udp_sockets.end() || found->second->foreign) {
            return nullptr;
        }
        socket = found->second;
        local = socket->local;
        first_remote = socket->first_remote;
    }
    // Its close may not have been read yet: another user's socket may have its address by now.
    return !look_again || kernel_gives_to(*socket, local, first_remote) ? socket : nullptr;
}

SocketTuple NetfilterFlowDriver::tuple_of(const UdpEnd& local, const UdpEnd& remote) {
    return {local.family, local.ip, local.port, remote.ip, remote.port};
}

bool NetfilterFlowDriver::kernel_gives_to(const UdpSocket& socket, const UdpEnd& local,
                                          const UdpEnd& remote) const {
    const auto receiver = udp_socket(tuple_of(local, remote));
    return receiver && receiver->cookie == socket.cookie && receiver->inode == socket.inode &&
           receiver->uid == user;
}

EndpointId NetfilterFlowDriver::new_endpoint_id() {
    // Below 2^53, so that the id stays exact wherever it is held as a double.
    EndpointId id = 0;
    while (id == 0) {
        if (::getrandom(&id, sizeof id, 0) != ssize_t(sizeof id)) {
            id = 0;
            continue;
        }
        id &= (EndpointId(1) << 53) - 1;
    }
    return id;
}

} // namespace platform
