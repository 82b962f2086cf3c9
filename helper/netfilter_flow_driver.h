#pragma once

#include "helper/conntrack_entries.h"
#include "helper/netfilter_queue.h"
#include "helper/netfilter_ruleset.h"
#include "helper/socket_close_events.h"
#include "helper/taken_events.h"
#include "helper/tc_flow_control_group.h"
#include "platform/datagram_batch.h"
#include "platform/flow_driver.h"
#include "platform/owner_lock.h"
#include "platform/socket_owner.h"
#include "platform/udp_packet.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <shared_mutex>
#include <string>
#include <thread>
#include <vector>

// The flow-filter role on Linux, for the network namespace the program runs in. Outgoing TCP
// connects (IPv4 and IPv6) are held on a netfilter user-space queue: the first SYN of each waits
// there while the driver finds the socket's process, walks the rule table and, for a rule that
// asks for connect requests, lets the handler decide. A rewritten destination is applied by NAT,
// so the connection reaches it while the application still sees the peer it asked for; a block
// refuses the connect with a reset. A connection the handler let through is reported connected,
// and closed once the kernel ends its socket.
//
// UDP datagrams (loopback's aside) wait on a second queue: those the user's sockets send, and those
// received on a flow whose connection-tracking entry the user's sockets marked by sending on it
// (the received datagram names no socket owner; another user's socket sending on the flow clears
// the mark); another user's datagrams never wait there. A socket becomes known with its first
// datagram: the driver finds it by address in the kernel's socket table (its cookie names it for
// good), announces it with udp_created when a rule filters its flow, and with udp_closed when the
// kernel ends it. Only the user's own sockets get an endpoint, with an id drawn at random; every
// post and filtering change names it and finds the same socket (cookie, inode, owner) at its
// address again, or is refused as an unknown id is. A filtered datagram is dropped from the queue
// and lives on only as the handler posts it: a post made from within the event, of the same bytes
// to the same address, lets the queued packet go on (the common "pass" costs one verdict); any
// other post is written as a new IP packet through a raw socket, from the socket's address (or from
// the given source) and with the driver's mark, so that it passes the queue untaken. A socket whose
// filtering is disabled has its port let through by the table. A flow the handler lets go
// (udp_let_flow_go, within the event of a datagram it passed unchanged) is carried by the kernel
// from then on (see NetfilterRuleset), until the socket closes, the rules change or the socket's
// filtering is enabled again. A handler that is also a TakenEventHandler (the capture helper's
// service) gets the datagram worker's events a turn at a time and answers them later, while the
// worker reads on; it holds at most a bounded number unanswered, beyond which datagrams wait in the
// kernel and pass once the queue is full. Queue and raw sockets were chosen
// over cgroup socket-address programs (BPF): those can rewrite a datagram's address but can neither
// hold it nor hand its bytes to user space, which posting changed datagrams needs. Measured on
// loopback in an optimised build, a 1,400-byte round trip took 21 us directly and 62-93 us through
// the driver with its four queue passes (10-18 us per datagram taken), and a one-way stream of
// them, taken once as sent and once as received, ran at 30,000-40,000 datagrams a second against
// 110,000-130,000 directly, none lost.
//
// It needs CAP_NET_ADMIN for the table, the queues and the close events, and CAP_NET_RAW for the
// raw sockets: without either, init fails and says which.
//
// Everything it installs lives in one nf_tables table per family named after the driver and the
// user it captures for, owned through an owner lock of the same name (see OwnerLock::take_own)
// from init until free has removed it. Each table carries a random mark of its run in its comment,
// which the helper's record holds: what an earlier run left is undone from its record, by that
// mark, before the helper serves anyone, so a table of the name that init finds is someone else's
// (an administrator's) and init fails, naming it and how to remove it, and leaves it as it is; it
// fails too while another live instance of that user in the namespace owns the tables. Free
// removes its own, the tables that carry its mark. Each user has tables, queues and a lock of their own, so
// several users of one machine capture side by side and none touches another's. The queue rules
// let packets pass while nobody listens, and a full queue lets them pass too, so a crashed or
// stalled driver holds no connect and no datagram for long.
//
// Bandwidth control is Linux traffic control on the network devices the driver is given (see
// TcFlowControl): each flow's 5-tuple is told to it from the moment the handler first hears of the
// flow (a held connect with the destination it asked for, replaced by the one NAT sends it to; a
// UDP socket with its address and any peer) until the flow ends. Without a device that can be
// shaped the driver has none, and captures all the same.
//
// Not yet covered: UDP connect requests (a connected UDP socket is filtered as any other, but no
// udp_connect_request is reported, and it accepts posts only from its peer), announcing a UDP
// socket when it is made (it is announced with its first filtered datagram), datagram options
// (none are reported, posted ones are ignored), posted datagrams larger than the path's MTU
// (refused with io_error: raw sockets do not fragment) and IP packets.
namespace platform {

class NetfilterFlowDriver final : public FlowDriver, public TakenEventRunner {
public:
    // The queue SYNs wait on for user `user`, on the `attempt`th try; datagrams wait on the next
    // number. Each user starts at a pair of their own, and goes on to the next pairs while other
    // programs have those bound.
    // Enough for the few programs of a machine that bind queues of their own.
    static constexpr unsigned queue_attempts = 32;
    [[nodiscard]] static constexpr std::uint16_t connect_queue_of(std::uint32_t user,
                                                                  unsigned attempt) noexcept {
        constexpr std::uint32_t first = 5156;
        constexpr std::uint32_t pairs = 16384;
        return std::uint16_t(first + 2 * ((user + attempt) % pairs));
    }
    // The nf_tables tables' name (one each for IPv4 and IPv6), which is also the owner lock's.
    [[nodiscard]] static std::string table_of(std::uint32_t user);

    // The flows one driver keeps steered at once, and the guards of the loopback ports they go to:
    // each is an element of its table in the kernel, memory that no limit of its user's holds.
    static constexpr std::size_t steer_limit = 4096;

    // What a driver run by the capture helper is told instead of finding it itself.
    struct Setup {
        // The user whose sockets it captures; by default the user the process acts for.
        std::optional<std::uint32_t> user;
        // The traffic control of one shaped device; by default the real one.
        std::function<std::unique_ptr<TcFlowControl>(const std::string& device)> make_device;
        // Told the tables' name, the datagram queue their steers will carry the mark of, and the
        // mark their comment will carry, before they are made: an answer other than empty fails
        // init with it.
        std::function<std::string(const std::string& table, std::uint32_t user, std::uint16_t datagram_queue,
                                  const std::string& mark)>
            before_tables;
    };

    // `shaped_devices` are the network devices bandwidth control shapes the flows on.
    explicit NetfilterFlowDriver(std::vector<std::string> shaped_devices = {}, Setup setup = {});
    ~NetfilterFlowDriver() override;
    NetfilterFlowDriver(const NetfilterFlowDriver&) = delete;
    NetfilterFlowDriver& operator=(const NetfilterFlowDriver&) = delete;

    // Why the last init failed; empty after a successful one.
    [[nodiscard]] std::string init_error() const;
    // Why the last init left the driver without bandwidth control, or which devices it could not
    // shape; empty when it shapes on every device it was given.
    [[nodiscard]] std::string flow_control_error() const;

    FlowStatus init(std::string_view driver_name, FlowEventHandler& handler) override;
    void free() override;
    FlowStatus set_rules(std::span<const FlowRule> rules) override;
    FlowStatus set_ip_event_handler(FlowIpEventHandler* handler) override;
    FlowStatus udp_post_send(EndpointId id, const FlowSockaddr& remote, std::span<const std::uint8_t> data,
                             const FlowUdpOptions& options) override;
    FlowStatus udp_post_receive(EndpointId id, const FlowSockaddr& remote, std::span<const std::uint8_t> data,
                                const FlowUdpOptions& options) override;
    FlowStatus udp_disable_filtering(EndpointId id) override;
    FlowStatus udp_enable_filtering(EndpointId id) override;
    FlowStatus udp_let_flow_go(EndpointId id, const FlowSockaddr& remote) override;
    FlowStatus udp_steer_flow(EndpointId id, const FlowSockaddr& remote, std::uint16_t port) override;
    FlowStatus udp_end_steer(EndpointId id, const FlowSockaddr& remote) override;
    std::optional<std::u16string> process_name_from_kernel(std::uint32_t process_id) override;
    std::string driver_version() const override;
    std::uint32_t extensions_version() const override;
    FlowServiceStatus service_status() const override;
    int start_service() override;
    // Set up by init on the devices that can be shaped; null without one, or while detached.
    FlowControl* flow_control() override;

    void on_worker(std::function<void()> work) override;
    bool within(std::uint64_t handle, const std::function<void()>& inside, bool ends) override;

private:
    using Rules = std::shared_ptr<const std::vector<FlowRule>>;

    // A UDP socket the driver has seen a datagram of.
    struct UdpSocket {
        EndpointId id = 0;
        std::uint64_t cookie = 0;
        FlowUdpSocket info;
        std::optional<std::u16string> path;
        // The address it last sent from or received at: where posts come from or go to.
        UdpEnd local;
        // The kernel's inode of the socket and the peer of its first datagram: with the cookie,
        // what every request naming it checks again, so that it acts on this socket alone.
        std::uint64_t inode = 0;
        UdpEnd first_remote;
        bool announced = false;
        bool filtering = true;
        // Another user's: its datagrams pass at once, unseen by the handler, and it has no
        // endpoint (its id is 0).
        bool foreign = false;
        // The flows the kernel carries by itself, as (local, remote): forgotten at its close.
        std::set<std::pair<UdpEnd, UdpEnd>> let_go;
        // The flows steered to loopback, as (local, remote): undone at its close.
        std::set<std::pair<UdpEnd, UdpEnd>> steered;
        // Told to the bandwidth control, at `local`.
        bool shaped = false;
    };

    // A connection the handler let through, until its socket ends.
    struct TcpConnection {
        EndpointId id = 0;
        FlowTcpConnection connection;
        bool reported = false; // tcp_connected ran
        bool closed = false;   // its socket ended before that
    };

    // The worker's datagram in hand, while its event runs on that thread.
    struct Held {
        const NetfilterFlowDriver* driver = nullptr;
        bool outbound = false;
        EndpointId id = 0;
        FlowSockaddr remote{};
        std::span<const std::uint8_t> data;
        bool passed = false;
        // Its flow goes on without the handler from now on.
        bool let_go = false;
        // Its flow goes to this loopback port from now on.
        std::uint16_t steer_port = 0;
        // What its verdict needs once its event ends.
        std::uint32_t packet_id = 0;
        std::uint32_t mark = 0;
        std::uint32_t generation = 0;
        std::shared_ptr<UdpSocket> socket;
        UdpEnd local;
        UdpEnd remote_end;
    };

    // An event handed over to a TakenEventHandler that has not ended yet.
    struct InFlight {
        // A datagram's, whose verdict waits for the end; none for another event.
        std::optional<Held> datagram;
        std::vector<std::uint8_t> bytes;
    };

    // A raw packet due while the worker runs answers, written with the others after them.
    struct DueWrite {
        int fd = -1;
        std::vector<std::uint8_t> packet;
        DatagramPeer to;
    };

    [[nodiscard]] Rules current_rules() const;
    // The flag of the first flow rule that matches; flow_allow when none does.
    [[nodiscard]] static std::uint32_t flow_flag(const std::vector<FlowRule>& rules, const FlowRuleKey& key);

    // Connects (netfilter_flow_driver.cpp).
    void run_connect_worker();
    void take_connect(std::uint32_t packet_id, std::span<const std::uint8_t> packet);
    void remember_owner(std::vector<std::uint32_t>& owners, std::uint32_t process_id);
    // Files a connection about to be let through, so that its close is kept until it is reported.
    void connection_known(std::uint64_t cookie, EndpointId id, const FlowTcpConnection& connection);
    void connection_let_through(std::uint64_t cookie, EndpointId id, const FlowTcpConnection& connection);

    // Bandwidth control (netfilter_flow_control.cpp).
    void open_bandwidth();
    void close_bandwidth() noexcept;
    // Tell the bandwidth control of a flow, and forget it; nothing without one.
    void tell_flow(EndpointId id, const FlowTuple& tuple);
    void forget_flow(EndpointId id);

    // Binds both queues at the first free pair of numbers of the user.
    std::string open_queues();
    // Why a table of the driver's name that is there now is in the way; empty when there is none.
    std::string foreign_tables();

    // Datagrams and closes (netfilter_flow_datagrams.cpp).
    std::string open_datagrams(bool* taken);
    void close_datagrams() noexcept;
    void run_datagram_worker();
    void take_datagram(std::uint32_t packet_id, bool outbound, std::span<const std::uint8_t> packet,
                       std::uint32_t mark);
    // The verdict of a datagram whose event ended, and what its end asked of its flow.
    void finish(Held& held);
    // Files an event for the taken-event handler, to be handed over at the end of the turn.
    std::uint64_t keep_event(TakenEvent event, std::optional<Held> datagram = std::nullopt,
                             std::span<const std::uint8_t> bytes = {});
    void hand_over();
    void run_answers();
    void write_due() noexcept;
    // The socket a datagram of the flow was sent from (`outbound`) or goes to; nothing when the
    // kernel knows none. A sent datagram's is the socket the kernel gives the flow's answers to,
    // the flow's entry being marked by its verdict; where none takes them, the user's socket met at
    // its address.
    std::shared_ptr<UdpSocket> udp_socket_of(const UdpEnd& local, const UdpEnd& remote, bool outbound);
    // Whether the kernel gives the answers of the flow `socket` writes on to no other user's
    // socket, so that the entry the write marks may be the user's.
    [[nodiscard]] bool answers_stay_with_user(const UdpSocket& socket, const UdpEnd& local,
                                              const UdpEnd& remote);
    // Under `sockets_mutex`.
    void remember_flow(const UdpEnd& local, const UdpEnd& remote, std::uint64_t cookie);
    void socket_closed(const SocketCloseEvents::Closed& closed);
    [[nodiscard]] static SocketTuple tuple_of(const UdpEnd& local, const UdpEnd& remote);
    // Whether the kernel's socket table gives `remote`'s datagrams at `local` to `socket`, the
    // user's: its cookie, inode and owner. Where sockets share an address (SO_REUSEADDR), another
    // user's socket connected to that peer takes them instead.
    [[nodiscard]] bool kernel_gives_to(const UdpSocket& socket, const UdpEnd& local,
                                       const UdpEnd& remote) const;
    // Ends what the driver knows of sockets whose closes the kernel had no room to tell, now or
    // when `resync_timer` expires.
    void closes_lost();
    void end_lost_closes();
    // Ends the shaping and the steers that another user's socket has come to share a port with
    // since they were made (`shares_timer` runs it a few times a second).
    void end_shared_flows();
    FlowStatus post(bool outbound, EndpointId id, const FlowSockaddr& remote,
                    std::span<const std::uint8_t> data);
    FlowStatus set_filtering(EndpointId id, bool enable);
    // Every flow let go so far is taken again: their marks no longer pass.
    void renew_generation();
    // Deletes the entries of every flow any run of this driver's queue marked: let go, steered, or
    // taken for its user.
    void forget_marked_flows();
    // The flow goes to loopback's port from the datagram in hand on, unless the rules changed
    // since `generation`. True when the datagram in hand may belong to an entry from before the
    // steer (one was deleted, or the flow was steered already), which would not steer it.
    bool steer(UdpSocket& socket, const UdpEnd& local, const UdpEnd& remote, std::uint16_t port,
               std::uint32_t generation);
    // Under `sockets_mutex`: whether steering the socket's flow from `local` to `remote` to
    // loopback's `port` keeps the driver within steer_limit, its steers and its guards.
    [[nodiscard]] bool steer_fits(const UdpSocket& socket, const UdpEnd& local, const UdpEnd& remote,
                                  std::uint16_t port) const;
    // The user's socket at `target`, where `local`'s flow was just steered, and `local` exchange
    // datagrams only through the NAT from now until it closes, whatever becomes of the steer.
    void guard_target(const UdpEnd& local, const UdpEnd& target);
    // Ends the guards of the socket of this cookie, which has closed.
    void end_target_guards(std::uint64_t cookie);
    // Ends the steers given, deleting their flows' entries: their next datagrams are taken again.
    void unsteer(const std::set<std::pair<UdpEnd, UdpEnd>>& flows);
    // Ends every steer of every socket.
    void unsteer_all();
    // The user's own live socket of this endpoint, checked with the kernel again when
    // `look_again`; null for an endpoint that is not (or no longer) that, whatever the reason.
    std::shared_ptr<UdpSocket> own_socket(EndpointId id, bool look_again);
    // A fresh endpoint id that nobody can guess from the ids they saw.
    static EndpointId new_endpoint_id();

    NetfilterRuleset ruleset;
    // The user whose sockets are captured, and what is theirs; set by init.
    std::uint32_t user = 0;
    std::string table;
    // The mark in the comment of the tables this run made: only tables that carry it are removed.
    std::string table_mark;
    std::uint16_t connect_queue = 0;
    std::uint16_t datagram_queue = 0;
    // Held while the tables exist.
    std::optional<OwnerLock> owner;

    // Held through a whole free, which other threads may call at once.
    std::mutex freeing;
    mutable std::mutex mutex;
    FlowEventHandler* handler = nullptr;
    Rules rule_table;
    std::string failure;

    const std::vector<std::string> shaped_devices;
    const Setup setup;
    std::string bandwidth_failure;
    // Made before the workers start and gone after they end: they use it without `mutex`.
    std::unique_ptr<ShapedDevices> bandwidth;

    NetfilterQueue connects;
    std::thread connect_worker;
    // The processes that owned the last connects, the latest first; the connect worker's own.
    std::vector<std::uint32_t> recent_owners;

    NetfilterQueue datagrams;
    // The generation of the rule table, in the passed marks of the flows let go under it; renewed
    // one at a time.
    std::atomic<std::uint32_t> rules_generation{0};
    std::mutex renewing;
    ConntrackEntries flow_entries;
    SocketCloseEvents closes;
    // Posts come from any thread: they write while holding `posting` shared, and free closes the
    // raw sockets holding it alone, so that no post writes to a descriptor closed or reused.
    std::shared_mutex posting;
    int raw_ipv4 = -1;
    int raw_ipv6 = -1;
    std::thread datagram_worker;
    // The handler, when it takes the worker's events a turn at a time; set by init.
    TakenEventHandler* taken_handler = nullptr;
    // The worker's own: the events handed over and not yet ended, those of the turn, and the
    // raw packets due while it runs answers.
    std::map<std::uint64_t, InFlight> in_flight;
    std::uint64_t last_handle = 0;
    std::vector<TakenEvent> turn_events;
    std::vector<DueWrite> due_writes;
    bool writing_later = false;
    // Answers for the worker, readable on `answers_ready` (an eventfd) while any wait.
    std::mutex answers_mutex;
    std::deque<std::function<void()>> answers;
    int answers_ready = -1;
    // When the last listing of the sockets ended lost closes, and the timer of the next (a timerfd).
    std::chrono::steady_clock::time_point last_resync;
    // From a lost close until the listing that ends it: a socket the driver knows may have closed,
    // and its port be another user's socket's by now, so the flows it remembers are asked again.
    std::atomic<bool> closes_unsettled{false};
    int resync_timer = -1;
    int shares_timer = -1;
    std::thread::id worker_id;
    bool worker_runs = false;
    // The same for the sockets of the last datagrams; the datagram worker's own.
    std::vector<std::uint32_t> recent_udp_owners;

    // Taken after `mutex`, never before it.
    std::mutex sockets_mutex;
    // The user's own sockets by endpoint id; every socket seen, another user's too, by cookie.
    std::map<EndpointId, std::shared_ptr<UdpSocket>> udp_sockets;
    std::map<std::uint64_t, std::shared_ptr<UdpSocket>> udp_by_cookie;
    std::map<UdpEnd, std::uint64_t> udp_by_end;
    // The flows sent on whose answers the kernel gives to the user's socket (or to none), by that
    // socket's cookie: asked once a flow, not once a datagram.
    std::map<std::pair<UdpEnd, UdpEnd>, std::uint64_t> udp_by_flow;
    // The loopback sockets of the user's that flows were steered to, by cookie, with the (local,
    // target) pairs that guard them until they close.
    std::map<std::uint64_t, std::set<std::pair<UdpEnd, UdpEnd>>> steer_targets;
    // Flows forgotten past the bound, whose entries' marks the next look at the ports clears.
    std::vector<std::pair<UdpEnd, UdpEnd>> forgotten_flows;
    std::map<std::uint64_t, TcpConnection> tcp_connections;
};

} // namespace platform
