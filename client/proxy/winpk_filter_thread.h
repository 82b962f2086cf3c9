#pragma once

#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QString>

// After the Qt headers: moc cannot parse <compare> (the first include of the library's types)
// when it is the first standard header it reads.
#include "client/proxy/capture_engine.h"
#include "client/proxy/countable.h"
#include "client/proxy/dns_override_nat_table.h"
#include "client/proxy/firewall_detector.h"
#include "client/proxy/flow_filter_sockets.h"
#include "client/proxy/ip_prefix_set.h"
#include "client/proxy/packet_sniffer.h"
#include "client/proxy/path_pattern.h"
#include "client/proxy/proxy_conn.h"
#include "client/proxy/proxy_conn_metatypes.h"
#include "client/proxy/proxy_conn_owner_cache.h"
#include "client/proxy/udp_fragments.h"
#include "client/proxy/udp_packet_filter.h"
#include "client/rules/proxy_rule.h"
#include "platform/flow_driver.h"
#include "platform/manual_reset_event.h"
#include "platform/packet_driver.h"

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace libquorvel {
class IpGroup;
}

namespace platform {
class ConnectionTables;
}

namespace quorvel {

class App;
class ClientBase;
class Connection;
class DnsAnswerRewriter;
class DnsRedirector;
class DnsOverride;
class DomainNameServer;
class GameRedirectorControl;
struct IpGroups;
struct IpPacketView;
class PacketBatch;
struct PacketQueues;
class WinpkFilter;
struct ProtocolControlBlocks;
class RelayPool;
class TrafficShaper;

using PacketDriverFactory = std::function<std::shared_ptr<platform::PacketDriver>()>;
using FlowDriverFactory = std::function<std::shared_ptr<platform::FlowDriver>()>;

// The packet-filter backend this build opens: the TUN pair its configuration names, if any.
[[nodiscard]] std::shared_ptr<platform::PacketDriver> open_default_packet_driver();
// The flow-filter backend this build opens: netfilter where it can run (the reason is logged
// where it cannot, and there is none). Its bandwidth control shapes on the network interfaces
// named (the traffic_shaper.tc_interfaces setting, else those of the default routes when the
// capture starts); without any it has none.
[[nodiscard]] std::shared_ptr<platform::FlowDriver>
open_shaping_flow_driver(const std::vector<std::string>& shaped_interfaces);
// The same without bandwidth control.
[[nodiscard]] std::shared_ptr<platform::FlowDriver> open_default_flow_driver();

// Whether the packet-filter driver can be used: false while a reboot is pending (when asked to
// check), else whether the backend opens.
[[nodiscard]] bool is_winpkfilter_driver_loaded(bool check_reboot,
                                                const PacketDriverFactory& open = open_default_packet_driver);

// The flow-filter driver build the engine works with.
inline constexpr std::string_view nfsdk_driver_version = platform::flow_driver_build;
inline constexpr std::uint32_t nfsdk_extensions_version = platform::flow_driver_extensions;

// The processes whose outgoing TCP connections the flow filter never shows to the engine.
inline constexpr std::array<std::u16string_view, 9> nfsdk_excluded_processes = {
    u"fc24.exe",
    u"eacefsubprocess.exe",
    u"eaanticheat.installer.exe",
    u"eaanticheat.gameservicelauncher.exe",
    u"eaanticheat.gameservice.exe",
    u"fc26.exe",
    u"fc26_trial.exe",
    u"eadesktop.exe",
    u"ealocalhostsvc.exe",
};

// Appends one rule per excluded process that lets its outgoing TCP go directly.
void add_excluded_process_rules(std::vector<platform::FlowRule>& table);

// The flow-filter driver's name of a status; "UNKNOWN" for one it does not define.
[[nodiscard]] const char* nf_status_text(platform::FlowStatus status) noexcept;

// True for success; otherwise logs the failed operation and its endpoint id, and answers false.
bool check_nf_status(platform::FlowStatus status, std::string_view operation, std::uint64_t id);

// Whether the installed flow-filter driver is the build the engine works with; nothing when its
// build cannot be read (the driver is missing).
[[nodiscard]] std::optional<bool> check_nfsdk_driver_version(const platform::FlowDriver& driver);

// The capture engine of one running proxy: sees every new connection and UDP flow of the machine
// through one of the two capture drivers and decides for each whether the relay servers carry
// it, it is dropped, or it passes untouched. Always owned by a shared pointer; one per start.
class WinpkFilterThread : public CaptureEngine,
                          public Countable<WinpkFilterThread>,
                          public std::enable_shared_from_this<WinpkFilterThread>,
                          public platform::FlowEventHandler {
    Q_OBJECT

public:
    static constexpr std::string_view countable_name = "CaptureEngine";
    static constexpr int mode_packet_filter = 0;
    static constexpr int mode_flow_filter = 1;

    // What the engine takes from the rest of the client at construction. The application's own
    // comes from application_environment(); tests fill their own.
    struct Environment {
        std::shared_ptr<ClientBase> client_base;
        TrafficShaper* traffic_shaper = nullptr;
        std::shared_ptr<DomainNameServer> domain_name_server;
        // Registry order; false has_apps_registry means no registry exists.
        bool has_apps_registry = false;
        std::vector<App*> apps;
        std::vector<std::uint32_t> ipv6_capable_final_servers;
        std::shared_ptr<const IpGroups> ip_groups;
        bool dont_ignore_192_168 = false;
        std::function<void(const QString& title, const QString& text)> show_error;
        PacketDriverFactory packet_driver;
        FlowDriverFactory flow_driver;
        // Packet-filter mode: the detector made once the driver is open (none: no detection), and
        // the public web server its test frames name.
        FirewallDetectorFactory firewall_detector;
        QString firewall_test_host;
        // The system's socket tables when empty; tests name their own owners.
        std::shared_ptr<platform::ConnectionTables> connection_tables;
        // The remote configuration's reuse time-out of an app's UDP flows to a remote port;
        // empty while no remote configuration exists.
        std::function<bool(libquorvel::AppID app, std::uint16_t remote_port, std::int32_t& seconds)>
            udp_bridges_reuse_timeout;
        // The rewriter of DNS answers for names that apps send elsewhere; none when no app does.
        std::shared_ptr<DnsAnswerRewriter> dns_answer_rewriter;
        // The engine's clock: detached connections' expiries, held fragments' ages and how long
        // a socket's owner is remembered; the steady clock when empty.
        std::function<std::chrono::steady_clock::time_point()> steady_clock;
        // The application's DNS override; none before the remote configuration arrived.
        QPointer<DnsOverride> dns_override;
    };

    // Process name -> apps that list it (registry order).
    using AppList = std::vector<App*>;

    // GUI thread, after the application object exists.
    [[nodiscard]] static Environment application_environment();

    WinpkFilterThread(int mode, std::shared_ptr<ProtocolControlBlocks> redirect_table);
    WinpkFilterThread(int mode, std::shared_ptr<ProtocolControlBlocks> redirect_table,
                      Environment environment);
    ~WinpkFilterThread() override;

    WinpkFilterThread(const WinpkFilterThread&) = delete;
    WinpkFilterThread& operator=(const WinpkFilterThread&) = delete;

    // Host order; ignored (logged) while running.
    void set_tcp_server_ports(std::uint16_t ipv4_port, std::uint16_t ipv6_port);
    void set_udp_server_port(std::uint16_t port);
    bool start() override;
    void stop(bool synchronously) override;
    void set_local_tcp_ports(std::uint16_t ipv4_port, std::uint16_t ipv6_port) override {
        set_tcp_server_ports(ipv4_port, ipv6_port);
    }
    void set_local_udp_port(std::uint16_t port) override { set_udp_server_port(port); }
    void set_packet_notifications(bool on) override;
    [[nodiscard]] std::shared_ptr<platform::FlowDriver> flow_driver_in_use() const override {
        return flow_driver;
    }
    void on_app_status_changed(App* app);

    // The verdict. Any capture thread.
    ProxyRule::Type decide(const ProxyConn& connection, const ProxyConnOwner& owner, App*& app,
                           std::shared_ptr<ProxyRule>& rule, bool& special) const;
    bool find_apps_by_process_path(std::u16string_view name, AppList& apps) const;
    [[nodiscard]] std::shared_ptr<ProxyRule> match_rule(const App& app, const ProxyConn& connection,
                                                        std::u16string_view name) const;
    [[nodiscard]] bool can_proxify_ipv6(const App& app) const;
    [[nodiscard]] bool is_special_destination(const boost::asio::ip::address& address) const;

    // Installs the flow filter's rule table, built from the packet-notifications flag as it is now.
    bool set_flow_filter_rules();
    // The packet-filter capture thread's body; returns when capture ends, whatever the reason.
    void run_winpktfilter();
    // Installs the packet filter's table for the DNS override state as it is now. Capture thread.
    bool update_filter_rules();
    // The DNS override's new server (network order, 0 = off); the capture paths pick it up.
    void set_dns_override_server(std::uint32_t server);
    // Sends an outgoing IPv4 TCP connect to where the first started game redirector that takes its
    // destination says; true when the record's destination was replaced. Any capture thread.
    bool redirect_connection(const ProxyConn& connection, platform::FlowTcpConnection& record) const;

    // The lower-cased executable file name of the process; empty when unknown.
    [[nodiscard]] std::u16string process_name(std::uint32_t process_id, bool* driver_answered = nullptr);

    // Flow-filter path: the driver's events, on its worker threads.
    void tcp_connect_request(platform::EndpointId id, platform::FlowTcpConnection& connection) override;
    void tcp_closed(platform::EndpointId id, const platform::FlowTcpConnection& connection) override;
    void udp_created(platform::EndpointId id, const platform::FlowUdpSocket& socket) override;
    void udp_connect_request(platform::EndpointId id, platform::FlowUdpConnectRequest& request) override;
    void udp_closed(platform::EndpointId id, const platform::FlowUdpSocket& socket) override;
    void udp_receive(platform::EndpointId id, const platform::FlowSockaddr& remote,
                     std::span<const std::uint8_t> data, const platform::FlowUdpOptions& options) override;
    void udp_send(platform::EndpointId id, const platform::FlowSockaddr& remote,
                  std::span<const std::uint8_t> data, const platform::FlowUdpOptions& options) override;
    // Writes the flow into the redirect table unless a live relay connection carries it or one of
    // the same key is being built; either way its datagrams may then be queued upstream. False
    // only without a redirect table.
    bool register_udp_flow(const ProxyConn& connection, const ProxyConnOwner& owner, const UdpRuleInfo& info,
                           std::uint64_t endpoint_id, const platform::FlowUdpOptions& options);
    [[nodiscard]] std::shared_ptr<Connection> take_detached_udp_connection(const UdpRuleInfo& info,
                                                                           const ProxyConn& connection);
    // Within the datagram's event: has the driver carry the registered flow's datagrams, this one
    // first, to the local server's socket of the flow, and posts it on. False when the flow is
    // not steered: the datagram is still in hand.
    bool steer_udp_flow(const ProxyConn& connection, platform::EndpointId id,
                        const platform::FlowSockaddr& remote, std::span<const std::uint8_t> data,
                        const platform::FlowUdpOptions& options);
    // False when the datagram was discarded.
    bool enqueue_upstream_datagram(const ProxyConn& connection, const SockaddrBytes& remote,
                                   std::span<const std::uint8_t> payload);
    // Every tracked socket's destinations are decided again at their next datagram.
    void reset_udp_sockets();
    // Outbound flow-filter datagrams discarded so far (dropped, refused or blocked).
    [[nodiscard]] std::uint64_t discarded_udp_datagrams() const noexcept {
        return flow_sockets.discarded.load();
    }
    [[nodiscard]] std::uint64_t dropped_upstream_datagrams() const noexcept {
        return dropped_upstream.load();
    }

    [[nodiscard]] int mode() const noexcept { return mode_; }
    // Started and capturing: in packet-filter mode only once the capture thread has the adapters
    // diverting, so traffic from then on is seen.
    [[nodiscard]] bool is_running() const noexcept {
        return running.load() && (mode_ == mode_flow_filter || capturing.load());
    }
    // Network order; 0 while unset.
    [[nodiscard]] std::uint16_t tcp_server_port_v4() const noexcept { return tcp_port_v4; }
    [[nodiscard]] std::uint16_t tcp_server_port_v6() const noexcept { return tcp_port_v6; }
    [[nodiscard]] std::uint16_t udp_server_port() const noexcept { return udp_port; }
    [[nodiscard]] bool packet_notifications() const noexcept { return notifications.load(); }

protected:
    // The packet-filter handlers of one diverted IP packet: true when they consumed it (sent it
    // themselves, queued it in `stack_queue` or dropped it), false when the capture loop is to
    // re-inject it unchanged. Capture thread only.
    virtual bool handle_outbound_packet(platform::PacketDriver& api, const platform::PacketRequest& request,
                                        IpPacketView& packet, std::optional<std::uint64_t> batch_time,
                                        PacketBatch& stack_queue);
    virtual bool handle_inbound_packet(platform::PacketDriver& api, const platform::PacketRequest& request,
                                       IpPacketView& packet);

    // The frame handlers behind the two entry points above.
    bool on_outbound_frame(platform::PacketDriver& api, const platform::PacketRequest& request,
                           IpPacketView& packet, std::optional<std::uint64_t> batch_time,
                           PacketBatch& stack_queue);
    bool on_inbound_frame(platform::PacketDriver& api, const platform::PacketRequest& request,
                          IpPacketView& packet);
    // A packet of a proxied game (its source is the game's socket).
    bool redirect_app_tcp_packet(App& app, const ProxyConn& connection,
                                 const std::shared_ptr<ProxyConnOwner>& owner,
                                 const std::shared_ptr<ProxyRule>& rule,
                                 const platform::PacketRequest& request, IpPacketView& packet,
                                 std::uint8_t* tcp_header, PacketBatch& stack_queue);
    // What the redirect table holds of the connection a game's segment belongs to, when the local
    // server already carries it: its app, owner and rule as the connection's SYN found them.
    struct CarriedTcpFlow {
        App* app = nullptr;
        std::shared_ptr<ProxyConnOwner> owner;
        std::shared_ptr<ProxyRule> rule;
    };
    [[nodiscard]] std::optional<CarriedTcpFlow>
    carried_tcp_flow(const IpPacketView& packet, const ProxyConn& connection, const std::uint8_t* tcp_header);
    // A packet the local relay server sends back towards a redirected game connection.
    bool return_local_server_tcp_packet(const platform::PacketRequest& request, IpPacketView& packet,
                                        std::uint8_t* tcp_header, PacketBatch& stack_queue);
    // A datagram of a proxied game; `udp_header` is a later fragment's data. True when consumed.
    bool redirect_app_udp_packet(App& app, const ProxyConn& connection,
                                 const std::shared_ptr<ProxyConnOwner>& owner,
                                 const std::shared_ptr<ProxyRule>& rule, platform::PacketDriver& api,
                                 const platform::PacketRequest& request, IpPacketView& packet,
                                 std::uint8_t* udp_header, std::optional<std::uint64_t> batch_time);
    // A datagram the local relay server sends back towards a game; always consumed.
    void return_local_server_udp_packet(platform::PacketDriver& api, const platform::PacketRequest& request,
                                        IpPacketView& packet, std::uint8_t* udp_header);
    // What becomes of a datagram arriving for a local program; no verdict lets it through.
    std::optional<UdpPacketFilter::Verdict> on_inbound_udp(IpPacketView& packet, std::uint8_t* udp_header);

private slots:
    void on_firewall_detected();

private:
    struct StringHash {
        using is_transparent = void;
        std::size_t operator()(std::u16string_view text) const noexcept {
            return std::hash<std::u16string_view>{}(text);
        }
    };
    // Turns the sniffer's reports into the engine's signals.
    class SnifferSink final : public PacketSniffer::Sink {
    public:
        explicit SnifferSink(WinpkFilterThread& engine) : engine(engine) {}
        void inbound_packet_intercepted(const ProxyConn& conn,
                                        const std::shared_ptr<ProxyConnOwner>& conn_owner,
                                        int payload_size) override;
        void outbound_packet_intercepted(const ProxyConn& conn,
                                         const std::shared_ptr<ProxyConnOwner>& conn_owner,
                                         int payload_size) override;

    private:
        WinpkFilterThread& engine;
    };
    struct PatternEntry {
        PathPattern pattern;
        std::shared_ptr<AppList> apps;
    };

    [[nodiscard]] std::shared_ptr<ProxyRule> match_rule_to(const App& app, const ProxyConn& connection,
                                                           const boost::asio::ip::address& destination,
                                                           std::u16string_view name) const;
    void recache_app_file_names();
    void add_to_index(const std::u16string& name, App* app);
    bool start_nfsdk();
    // Frees the driver a refused start attached to and forgets it.
    void release_flow_driver();
    void stop_nfsdk();
    // Resets the system's TCP connections that the verdict would now proxify or drop: those
    // matched by `app`, or by any app when none is given.
    void close_active_tcp_connections_to_proxify(const App* app);
    // A gone game socket's relayed flows: kept for a new socket when the remote configuration says
    // so, else their relay connections are closed.
    void detach_udp_flows(std::uint64_t endpoint_id);
    void close_app_udp_connections(const App& app);
    void close_app_tcp_connections(const App& app);
    // Closes the pools on the routing library's I/O thread, later, even when called there.
    void close_relay_pools(std::vector<std::shared_ptr<RelayPool>> pools, const char* reason) const;
    bool udp_reuse_timeout(const App* app, std::uint16_t remote_port, std::int32_t& seconds) const;
    [[nodiscard]] std::chrono::steady_clock::time_point steady_now() const;
    [[nodiscard]] std::shared_ptr<platform::ConnectionTables> connection_tables() const;
    void discard_udp_datagram() noexcept { flow_sockets.discarded.fetch_add(1); }
    void start_capture_thread();
    // Start steps and adapter cycles of run_winpktfilter; `entered` tells whether the start
    // completed.
    void packet_filter_loop(std::unique_ptr<WinpkFilter>& filter, bool& entered);
    // false when the loop is to end; `new_cycle` asks for the adapters to be listed again.
    bool wait_for_packets(const QList<WinpkFilterAdapter*>& adapters, PacketQueues& queues, bool& new_cycle);
    void drain_adapter(const WinpkFilterAdapter& adapter, PacketQueues& queues);
    void post_firewall_detector(const QList<WinpkFilterAdapter*>& adapters);
    void report_on_gui_thread(const QString& text);
    void stop_now();
    // Drops the detached records that expired or lost their connection, every record while the
    // engine stops, and closes their relay connections.
    void close_expired_detached_connections();
    // Host order; 0 while unset.
    [[nodiscard]] std::uint16_t local_tcp_port_for(bool ipv4) const noexcept;
    // IPv4 TCP to an address a started game redirector translates: sent on to its new address.
    bool redirect_to_game_server(platform::PacketDriver& api, const platform::PacketRequest& request,
                                 IpPacketView& packet, std::uint8_t* tcp_header);
    // IPv4 TCP from where a game redirector sent a connection: given back the address the game
    // asked for.
    bool return_game_server_packet(platform::PacketDriver& api, const platform::PacketRequest& request,
                                   IpPacketView& packet, std::uint8_t* tcp_header);
    bool on_inbound_udp_frame(platform::PacketDriver& api, const platform::PacketRequest& request,
                              IpPacketView& packet, std::uint8_t* udp_header);
    // Turns an unredirected connection's packet into a reset from its server, queued for the game.
    void reset_direct_connection(const platform::PacketRequest& request, IpPacketView& packet,
                                 std::uint8_t* tcp_header, PacketBatch& stack_queue);
    // DNS override of IPv4 frames that no app decided: a query to the override server, an answer
    // given back its requested server's address. True when the frame was sent on here.
    bool dns_override_outbound_frame(platform::PacketDriver& api, const platform::PacketRequest& request,
                                     IpPacketView& packet);
    bool dns_override_inbound_frame(platform::PacketDriver& api, const platform::PacketRequest& request,
                                    IpPacketView& packet);
    // Packet-filter mode: new empty tables while the override is on, none while it is off.
    void reset_dns_override_tables();
    // Flow-filter mode, a passed datagram of a socket its program did not connect: where the
    // override sends it; nothing to leave it as sent.
    std::optional<platform::FlowSockaddr> dns_override_datagram(const ProxyConn& connection, bool connected,
                                                                const platform::FlowSockaddr& remote,
                                                                std::span<const std::uint8_t> data);
    // Flow-filter mode, a DNS answer: the requested server's address to deliver it from.
    std::optional<platform::FlowSockaddr> dns_override_answer(const ProxyConn& connection,
                                                              const platform::FlowSockaddr& remote,
                                                              std::span<const std::uint8_t> data);
    // Flow-filter mode, a connect of a passed socket: rewrites a connect to port 53; true when it did.
    bool dns_override_connect(platform::FlowSockaddr& remote, const char* what);
    // The UDP steps of the outbound handler before the owner lookup: an answer, or nothing with
    // the datagram's connection, its UDP header (a later fragment's data) and its payload.
    std::optional<bool> outbound_udp_steps(platform::PacketDriver& api,
                                           const platform::PacketRequest& request, IpPacketView& packet,
                                           std::uint8_t* udp_header, ProxyConn& connection,
                                           std::uint8_t*& udp, std::span<std::uint8_t>& payload);
    // Adds the fragment to its datagram's buffer; false when no buffer holds its datagram.
    bool collect_udp_fragment(const platform::PacketRequest& request, const IpPacketView& packet);
    // Sends the buffered fragments up to the stack with the given ports (host order) in the first
    // and a checksum valid for the whole datagram, then forgets them.
    void restore_udp_fragments(platform::PacketDriver& api, platform::AdapterHandle adapter,
                               const FragmentKey& key, std::uint16_t source_port,
                               std::uint16_t destination_port, bool from_game);
    [[nodiscard]] std::uint16_t local_udp_port() const noexcept;

    std::atomic<bool> running{false};
    // The packet-filter capture thread has its adapters diverting and waits for their packets.
    std::atomic<bool> capturing{false};
    std::atomic<bool> stopping{false};
    const std::uint32_t own_process_id;
    const int mode_;
    std::shared_ptr<WinpkFilterThread> self;
    Environment environment;
    std::shared_ptr<ProtocolControlBlocks> redirect_table;
    std::vector<std::shared_ptr<GameRedirectorControl>> game_redirectors;
    // Made at construction when an app has DNS redirections; then read without a lock.
    std::shared_ptr<DnsRedirector> dns_redirector;
    std::vector<std::shared_ptr<UdpPacketFilter>> udp_packet_filters;
    std::atomic<bool> notifications{false};
    std::atomic<std::uint32_t> dns_override_address{0};
    std::atomic<bool> dns_override_changed{false};
    // Packet-filter mode: the capture thread's alone. Flow-filter mode: only the UDP table, used
    // by the driver's threads under its mutex.
    std::mutex dns_udp_mutex;
    std::unique_ptr<DnsOverrideNatTable> dns_udp_table;
    std::unique_ptr<DnsOverrideNatTable> dns_tcp_table;
    std::uint16_t tcp_port_v4 = 0;
    std::uint16_t tcp_port_v6 = 0;
    std::uint16_t udp_port = 0;

    // The capture thread's end, which the stop work waits for.
    std::mutex capture_mutex;
    std::condition_variable capture_done;
    bool capture_finished = false;
    // Created by the capture thread, closed when it ends; the stop work sets the stop event.
    platform::ManualResetEvent stop_event;
    platform::ManualResetEvent adapter_list_event;
    std::shared_ptr<platform::PacketDriver> packet_driver;
    // Capture thread: the detector job goes out once per engine.
    bool firewall_job_posted = false;
    // GUI thread.
    QPointer<FirewallDetector> firewall_detector;
    // The same detector for the capture thread, which only sets its answered flag; it is deleted
    // only with the engine, after capture ended.
    std::atomic<FirewallDetector*> capture_firewall_detector{nullptr};
    // The driver may still report to the sniffer until it is freed, so the sniffer outlives it.
    SnifferSink sniffer_sink{*this};
    PacketSniffer sniffer;
    std::shared_ptr<platform::FlowDriver> flow_driver;
    FlowFilterSockets flow_sockets;

    IpPrefixSet special_destinations;
    std::atomic<std::uint64_t> dropped_upstream{0};
    std::unordered_map<std::u16string, std::shared_ptr<AppList>, StringHash, std::equal_to<>> exact_names;
    std::vector<PatternEntry> patterns;
    AppList scratch_apps;
    ProxyConnOwnerCache owner_cache;
    std::vector<std::uint32_t> ipv6_final_servers;
    // Capture thread.
    UdpFragments udp_fragments;
    std::vector<std::uint8_t> dns_replacement;
};

// Registers "ProxyConn", "std::shared_ptr<ProxyConnOwner>" and "quorvel::ProxyErrorCode" for the
// engine's queued signals; repeated calls are harmless.
void register_capture_engine_metatypes();

} // namespace quorvel
