#pragma once

#include "platform/flow_driver.h"
#include "platform/netfilter_ruleset.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

struct mnl_socket;

// The flow-filter role on Linux, for the network namespace the program runs in. Outgoing TCP
// connects (IPv4 and IPv6) are held on a netfilter user-space queue: the first SYN of each waits there while
// the driver finds the socket's process, walks the rule table and, for a rule that asks for
// connect requests, lets the handler decide. A rewritten destination is applied by NAT, so the
// connection reaches it while the application still sees the peer it asked for; a block refuses
// the connect with a reset. Everything it installs lives in one nf_tables table named after the
// driver: init removes a table an earlier run left, free removes its own. The queue rule lets
// packets pass while nobody listens, so a crashed driver holds no connect.
//
// Not yet covered: UDP sockets (no UDP event is reported, posts answer invalid_endpoint_id),
// connection events after the connect request, IP packets and bandwidth control.
namespace platform {

class NetfilterFlowDriver final : public FlowDriver {
public:
    // The queue SYNs wait on; one per namespace, as the table name is.
    static constexpr std::uint16_t queue_number = 5156;

    NetfilterFlowDriver();
    ~NetfilterFlowDriver() override;
    NetfilterFlowDriver(const NetfilterFlowDriver&) = delete;
    NetfilterFlowDriver& operator=(const NetfilterFlowDriver&) = delete;

    // Why the last init failed; empty after a successful one.
    [[nodiscard]] std::string init_error() const;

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
    std::optional<std::u16string> process_name_from_kernel(std::uint32_t process_id) override;
    std::string driver_version() const override;
    std::uint32_t extensions_version() const override;
    FlowServiceStatus service_status() const override;
    int start_service() override;

private:
    std::string open_queue();
    void close_queue() noexcept;
    void run_worker();
    // Handles one queued packet and sends its verdict.
    void take_packet(std::uint32_t packet_id, std::span<const std::uint8_t> packet);
    bool send_verdict(std::uint32_t packet_id, std::uint32_t mark);
    void remember_owner(std::uint32_t process_id);

    NetfilterRuleset ruleset;
    const std::string table = flow_driver_name;

    mutable std::mutex mutex;
    FlowEventHandler* handler = nullptr;
    std::vector<FlowRule> rule_table;
    std::string failure;
    std::atomic<EndpointId> next_id{1};

    mnl_socket* queue = nullptr;
    unsigned port_id = 0;
    int stop_fd = -1;
    std::thread worker;
    // The processes that owned the last connects, the latest first; the worker's own.
    std::vector<std::uint32_t> recent_owners;
};

} // namespace platform
