#pragma once

#include "platform/fakes/sim_flow_control.h"
#include "platform/flow_driver.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace platform {

// The flow-filter driver in memory, for tests. The test plays the system's sockets: it creates
// and closes them, connects, sends and receives datagrams, and shows IP packets; the simulator
// runs the rule table over each and reports to the attached handler on its worker threads (one
// for tests that need a fixed order, several to exercise the handler's locking). What reaches
// the network or a socket - passed directly or posted by the handler - is recorded with every
// filtering toggle and every change a handler makes to a connect record.
//
// Rules follow FlowDriver: the first matching rule decides, zero fields match anything. Rules
// with flow_filter_as_ip_packets take part only in the walk for IP packets, and the others only
// in the walk for TCP and UDP flows, so a leading read-only IP rule leaves the flows to the rules
// after it. A flow's process name is the image path set with set_process_path for its process
// id; a process without one matches no named rule. The socket's family is that of its local
// address, a datagram's or a connect's that of its remote address.
//
// With one worker the handler sees the events in the order the test reported them; with more,
// events run side by side (a datagram of a socket can still be handled while its close is).
// Test-side calls must not be made from a handler: those that wait for the handler
// (create_udp_socket, connect_tcp, connect_udp) could wait for themselves. A handler must not
// throw.
class SimFlowDriver final : public FlowDriver {
public:
    enum class EntryKind : std::uint8_t {
        sent,         // a datagram went to the network without the handler
        received,     // a datagram reached its socket without the handler
        post_send,    // the handler sent a datagram on
        post_receive, // the handler delivered a datagram to a socket
        filtering_disabled,
        filtering_enabled,
        flow_let_go, // the handler let the flow of its datagram go on without it
    };

    struct Entry {
        EntryKind kind{};
        EndpointId id = 0;
        FlowSockaddr remote{};
        std::vector<std::uint8_t> data;
        FlowUdpOptions options;

        bool operator==(const Entry&) const = default;
    };

    struct TcpConnectChange {
        EndpointId id = 0;
        FlowTcpConnection before;
        FlowTcpConnection after;
    };

    struct UdpConnectChange {
        EndpointId id = 0;
        FlowUdpConnectRequest before;
        FlowUdpConnectRequest after;
    };

    struct TcpConnect {
        EndpointId id = 0;
        // The handler saw the connect request.
        bool indicated = false;
        // The handler set flow_connect_block: the connect failed.
        bool blocked = false;
        // The record as the handler left it; the connection goes to its remote address.
        FlowTcpConnection connection;
    };

    SimFlowDriver() = default;
    SimFlowDriver(const SimFlowDriver&) = delete;
    SimFlowDriver& operator=(const SimFlowDriver&) = delete;
    // Frees the driver when still attached.
    ~SimFlowDriver() override;

    // Worker threads of the next init (at least 1; 1 by default).
    void set_worker_threads(std::size_t count);
    // What the next init answers when it would succeed otherwise.
    void set_init_status(FlowStatus status);
    void set_process_path(std::uint32_t process_id, std::u16string image_path);
    void set_driver_version(std::string version, std::uint32_t extensions);
    void set_service_status(FlowServiceStatus status);
    // What start_service answers; 0 also sets the service running.
    void set_start_service_error(int error);

    // A socket of the process, bound to `local`. While a handler is attached, udp_created is
    // handled before this returns; sockets made while none is attached are never announced.
    EndpointId create_udp_socket(std::uint32_t process_id, const FlowSockaddr& local);
    // udp_closed for an announced socket; the id is unknown from then on.
    void close_udp_socket(EndpointId id);
    // The socket sends, or receives from `remote`.
    void send_datagram(EndpointId id, const FlowSockaddr& remote, std::span<const std::uint8_t> data,
                       const FlowUdpOptions& options = {});
    void receive_datagram(EndpointId id, const FlowSockaddr& remote, std::span<const std::uint8_t> data,
                          const FlowUdpOptions& options = {});
    // The socket connects to `remote`; answers the request as the handler left it.
    FlowUdpConnectRequest connect_udp(EndpointId id, const FlowSockaddr& remote);
    // An outgoing TCP connect of the process; waits for the handler's decision.
    TcpConnect connect_tcp(std::uint32_t process_id, const FlowSockaddr& local, const FlowSockaddr& remote);
    // The connection ends: tcp_closed when the handler saw it connect.
    void close_tcp(EndpointId id);
    // An IP packet (starting with its IP header) the system sends or receives.
    void ip_packet(FlowDirection direction, std::span<const std::uint8_t> packet);

    // Waits until every event reported so far has been handled.
    void wait_idle();

    [[nodiscard]] bool attached() const;
    [[nodiscard]] std::vector<Entry> journal() const;
    [[nodiscard]] std::vector<TcpConnectChange> tcp_connect_changes() const;
    [[nodiscard]] std::vector<UdpConnectChange> udp_connect_changes() const;
    [[nodiscard]] std::vector<FlowRule> rules() const;
    // Whether the socket's datagrams would go to the handler (its filtering is not disabled).
    [[nodiscard]] bool filtering_enabled(EndpointId id) const;
    [[nodiscard]] int service_starts() const;
    // The handler init attached, while it is attached; null before and after.
    [[nodiscard]] FlowEventHandler* attached_handler() const;
    void clear_records();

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
    std::optional<std::u16string> process_name_from_kernel(std::uint32_t process_id) override;
    std::string driver_version() const override;
    std::uint32_t extensions_version() const override;
    FlowServiceStatus service_status() const override;
    int start_service() override;
    // The driver's bandwidth control, a SimFlowControl (see there for how it shapes).
    FlowControl* flow_control() override { return &bandwidth; }
    [[nodiscard]] SimFlowControl& sim_flow_control() noexcept { return bandwidth; }

private:
    struct Socket {
        FlowUdpSocket info;
        bool announced = false;
        bool filtering = true;
        // The peers whose datagrams go on without the handler.
        std::set<FlowSockaddr> let_go;
    };

    struct TcpFlow {
        FlowTcpConnection connection;
        bool reported = false; // tcp_connected was reported; tcp_closed will be
    };

    // The flag of the first flow rule that matches; flow_allow when none does.
    [[nodiscard]] std::uint32_t flow_flag(std::uint8_t protocol, std::uint32_t direction,
                                          const FlowSockaddr& remote, std::uint32_t process_id) const;
    void datagram(EndpointId id, const FlowSockaddr& remote, std::span<const std::uint8_t> data,
                  const FlowUdpOptions& options, std::uint32_t direction);
    FlowStatus post(EntryKind kind, EndpointId id, const FlowSockaddr& remote,
                    std::span<const std::uint8_t> data, const FlowUdpOptions& options);
    FlowStatus toggle(EndpointId id, bool enable);

    // Queues the task for the workers; the caller holds `mutex` and has seen a handler attached,
    // so free() finds the task queued and lets it run before the workers end. The future is
    // ready once the task has run.
    std::future<void> dispatch(std::function<void()> task);
    void run_worker(FlowEventHandler* attached_handler);

    // State of the simulated system and the driver.
    mutable std::mutex mutex;
    // Set from init until free has ended the workers; posts are accepted meanwhile.
    bool initialized = false;
    // Set from init until free begins; events are reported meanwhile.
    FlowEventHandler* handler = nullptr;
    FlowIpEventHandler* ip_handler = nullptr;
    std::vector<FlowRule> rule_table;
    std::map<EndpointId, Socket> sockets;
    std::map<EndpointId, TcpFlow> tcp_flows;
    EndpointId next_id = 1;
    std::map<std::uint32_t, std::u16string> process_paths;
    std::size_t worker_count = 1;
    FlowStatus init_status = FlowStatus::success;
    std::string version_text = "1.7.1.6";
    std::uint32_t extensions = 4;
    FlowServiceStatus service{FlowServiceLookup::found, flow_service_running, 0, 0};
    int start_error = 0;
    int starts = 0;
    std::vector<Entry> entries;
    std::vector<TcpConnectChange> tcp_changes;
    std::vector<UdpConnectChange> udp_changes;

    // The worker pool; `queue_mutex` is taken after `mutex`, never before it. Workers run the
    // tasks in queue order, one task per worker at a time.
    std::mutex queue_mutex;
    std::condition_variable work_available;
    std::condition_variable idle;
    std::deque<std::function<void()>> tasks;
    std::size_t running_tasks = 0;
    bool stopping = false;
    std::vector<std::thread> workers;

    SimFlowControl bandwidth;
};

} // namespace platform
