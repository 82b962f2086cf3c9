#pragma once

#include <QObject>

// After a Qt header: moc cannot parse <compare> (the first include of the library's types) when
// it is the first standard header it reads.
#include "client/apps/app_definition.h"
#include "client/apps/datacenter.h"
#include "client/apps/last_session_record.h"
#include "client/apps/region.h"
#include "client/proxy/domain_name_records.h"
#include "client/proxy/udp_packet_filter.h"
#include "client/rules/app_rules.h"
#include "client/rules/rule_gates.h"
#include "libquorvel/api/types.h"
#include "libquorvel/schema/continents.h"

#include <QString>
#include <QVariant>
#include <boost/asio/ip/address.hpp>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class QTimer;

namespace libquorvel {
class App;
struct BackgroundPingSmartOptimizationFilter;
} // namespace libquorvel

namespace quorvel {

class CommunityServer;
class Connection;
class DomainNameServer;
class GameRedirectorControl;
class NetworkMap;
struct PingStats;

// One game (or other app) as the client optimises it: the service's definition of it, its
// compiled rules, the regions, datacenters and final servers it may use, and the user's choices.
//
// Built, changed and signalled on the GUI thread. The capture threads and the local relay
// server's I/O thread read it for every connection: the enabled flag, the route counts and the
// prefer flags are atomics, the final-server choice is an immutable snapshot replaced whole, and
// the definition-derived members (rules, executable patterns, domain records, datacenters) are
// complete before the app is handed to them.
class App : public QObject, public UdpPacketFilter {
    Q_OBJECT

public:
    enum class RouteSelectionMethod : std::uint8_t {
        none = 0,
        // By continent or region; also the base of a community-server choice.
        dynamic_fs = 1,
        static_fs = 2,
        community_server = 3,
    };
    Q_ENUM(RouteSelectionMethod)

    // `flags` bits, copied from the library's record.
    static constexpr std::uint8_t flag_routes_configurable = 1;
    static constexpr std::uint8_t flag_uses_tcp = 2;
    static constexpr std::uint8_t flag_uses_udp = 4;

    // How the app's connections pick their final server, as one value. Every change publishes a
    // new snapshot, so a reader never sees half of a change, and a community server stays alive
    // for as long as a reader holds the snapshot that names it.
    struct FsChoice {
        // Also set while a community server is selected.
        bool dynamic = false;
        std::optional<libquorvel::FinalServerID> static_fs;
        // One continent bit; 0 for none (or any).
        libquorvel::Continents continent = 0;
        // Absent on a fresh app and for the default region; 0 when no region was chosen.
        std::optional<libquorvel::RegionID> region;
        // Present exactly while a community server is selected.
        std::optional<libquorvel::CommunityServerID> community_server_id;
        // The selected server's record.
        std::shared_ptr<const CommunityServer> community_server;

        [[nodiscard]] RouteSelectionMethod method() const noexcept;
    };

    // What an app asks of the rest of the client. Either may be empty: without a network map the
    // app knows no final-server records; without a name server the domain names of its rules get
    // no address sets.
    struct Services {
        std::shared_ptr<const NetworkMap> network_map;
        std::shared_ptr<DomainNameServer> domain_name_server;
        // Empties the system's DNS cache, so that the game asks again for the names its DNS
        // redirections rewrite; the system's own flush when empty.
        std::function<void()> flush_dns_cache;
        // Whether the service's remote configuration redirects the app's login; empty while the
        // application has no remote configuration.
        std::function<bool(libquorvel::AppID)> login_redirected;
        // Keeps a property of the app for its next start; empty without an apps registry.
        std::function<void(libquorvel::AppID, const QString&, const QVariant&)> save_property;
        // Makes one content-delivery redirection (app name, source domain, destination domain);
        // while empty the app makes none.
        std::function<std::shared_ptr<GameRedirectorControl>(const std::string&, const std::string&,
                                                             const std::string&)>
            make_game_redirector;
        // The routing library's background-ping filter, null without a routing session. These
        // two, when empty, reach the application object.
        std::function<std::shared_ptr<libquorvel::BackgroundPingSmartOptimizationFilter>()>
            background_ping_filter;
        std::function<void(const LastSessionRecord&)> save_last_session;
        // The steady clock when empty.
        std::function<std::chrono::steady_clock::time_point()> clock;
        // How long a session waits, paused, for a connection before it ends.
        std::chrono::milliseconds session_pause{20000};
    };

    // The relay routes of one connection.
    struct RouteCounts {
        std::uint8_t tcp = 0;
        std::uint8_t udp = 0;
        bool operator==(const RouteCounts&) const = default;
    };

    // The datacenter table is the login's, looked up by the definition's and rules' ids; null is
    // taken as empty. Without rules the app has no rule records, routes or launcher of its own.
    App(const AppDefinition& definition, const std::shared_ptr<Datacenters>& datacenters,
        std::optional<AppRules> rules, Services services, QObject* parent = nullptr);
    ~App() override;

    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Whether the capture engine drops a new connection or datagram of the app to this remote
    // address (before any redirection) with this IP protocol. Capture threads.
    [[nodiscard]] virtual bool should_drop_connection(const boost::asio::ip::address& remote_address,
                                                      std::uint8_t ip_protocol) const;

    // Restores the options to their defaults and clears the final-server choice, which also
    // switches the app off.
    virtual void reset_settings();

    // Switches the app on when its final server is chosen; otherwise only logs.
    void enable();
    void disable();

    // At most 4 routes of each kind and 1 to 4 in all.
    [[nodiscard]] static bool are_routes_valid(unsigned tcp, unsigned udp) noexcept;
    // Refuse (false, nothing changes) counts that are not valid.
    bool set_routes_for_tcp_connections(int tcp, int udp);
    bool set_routes_for_udp_connections(int tcp, int udp);
    // The default statement's route counts, without signals: a routes key given wins over the
    // matching bridges key. A connection kind whose counts would come out invalid keeps its own.
    void apply_default_rule_routes(const RuleSettings& settings);
    // The most routes a connection of the app may take.
    [[nodiscard]] unsigned max_routes() const noexcept;
    // The routes of a new connection of this IP protocol that matched this rule: the rule's own
    // bridges when it names any, else the app's counts for the protocol. I/O thread too.
    [[nodiscard]] RouteCounts connection_routes(std::uint8_t ip_protocol,
                                                const ProxyRule& rule) const noexcept;

    void set_prefer_local_bridges(bool preferred);
    void set_prefer_ipv6_routes(bool preferred);
    [[nodiscard]] bool proxify_launcher() const;
    [[nodiscard]] bool default_proxify_launcher() const;
    void set_proxify_launcher(bool enabled);
    void set_overlay_enabled(bool enabled);
    [[nodiscard]] bool download_from_cdn() const;
    void set_download_from_cdn(bool enabled);
    // Sets a dynamic property of the app and, when asked to persist it, keeps it for the next
    // start. Emits nothing.
    void set_property(const char* name, const QVariant& value, bool persist);

    [[nodiscard]] RouteSelectionMethod route_selection_method() const noexcept;
    [[nodiscard]] bool is_fs_defined() const noexcept;
    // Refuses (false, logged) a final server the app may not use.
    bool set_static_fs(libquorvel::FinalServerID id);
    void set_dynamic_fs_continent(libquorvel::Continents continent);
    void set_dynamic_fs_region(const Region& region);
    // False (logged) for a region the app does not have; 0 is the default region.
    bool set_region(libquorvel::RegionID id);
    // False for a community server the app does not have; 0 releases the selected one.
    bool set_community_server(libquorvel::CommunityServerID id);
    // Leaves no final-server choice; emits nothing.
    void clear_route_selection();
    // Leaves no final-server choice, says so and switches the app off.
    void reset_route_selection();
    // Replaces the final servers the account allows; the current choice stays.
    void set_allowed_fs_ids(std::vector<libquorvel::FinalServerID> ids);
    // The continents of the allowed final servers the network map knows, of one continent only
    // when a filter is given.
    [[nodiscard]] libquorvel::ContinentFlags fs_continents(libquorvel::Continents filter) const;
    // The continents background pinging should cover for the current choice.
    [[nodiscard]] libquorvel::ContinentFlags continents_to_ping() const;
    [[nodiscard]] bool has_fs_available() const;
    // Whether no route reaches the static final server. Blocks while the routing library answers.
    [[nodiscard]] bool is_static_fs_unreachable() const;
    // Joins a community server of the app: its rules' executables and domain names, its final
    // servers and its datacenters become the app's too.
    void add_community_server(const std::shared_ptr<CommunityServer>& server, const AppRules& server_rules,
                              const std::shared_ptr<Datacenters>& datacenters);
    [[nodiscard]] const std::vector<std::shared_ptr<CommunityServer>>& community_servers() const noexcept {
        return community_servers_;
    }

    // Read by the capture threads and the I/O thread.
    [[nodiscard]] bool is_enabled() const noexcept { return enabled_.load(); }
    [[nodiscard]] std::uint8_t tcp_routes_for_tcp_connection() const noexcept { return tcp_for_tcp.load(); }
    [[nodiscard]] std::uint8_t udp_routes_for_tcp_connection() const noexcept { return udp_for_tcp.load(); }
    [[nodiscard]] std::uint8_t tcp_routes_for_udp_connection() const noexcept { return tcp_for_udp.load(); }
    [[nodiscard]] std::uint8_t udp_routes_for_udp_connection() const noexcept { return udp_for_udp.load(); }
    [[nodiscard]] bool prefer_local_bridges() const noexcept { return prefer_local_bridges_.load(); }
    [[nodiscard]] bool prefer_ipv6_routes() const noexcept { return prefer_ipv6_routes_.load(); }
    [[nodiscard]] bool has_log_connection_rules() const noexcept {
        return (rule_flags & rule_flag_log_connection) != 0;
    }
    // Whether some allowed final server can carry IPv6, for the dynamic choice.
    [[nodiscard]] bool dynamic_choice_can_use_ipv6() const noexcept { return dynamic_ipv6.load(); }

    // The whole final-server choice at one moment; never null. Any thread.
    [[nodiscard]] std::shared_ptr<const FsChoice> fs_choice() const noexcept;
    // Each of these reads one snapshot; a caller that needs two of them together takes
    // fs_choice() once instead.
    [[nodiscard]] std::optional<libquorvel::FinalServerID> static_fs_id() const noexcept;
    // Whom a new connection's routes are for: {the selected community server's id, true}, else
    // {the app id, false}.
    [[nodiscard]] std::pair<std::uint32_t, bool> community_server_id() const noexcept;
    [[nodiscard]] bool is_dynamic_fs_selected() const noexcept;
    // The rules that decide the app's connections now: the selected community server's, else
    // the app's own. Never null; any thread, without taking the choice's lock (the capture
    // threads read it for every connection). The app keeps every community server it has for
    // its whole life, so the rules stay valid.
    [[nodiscard]] const GatedRules& deciding_rules() const noexcept {
        return *deciding_rules_.load(std::memory_order_acquire);
    }
    [[nodiscard]] libquorvel::Continents dynamic_fs_continent() const noexcept;
    [[nodiscard]] std::optional<libquorvel::RegionID> dynamic_fs_region_id() const noexcept;

    // GUI thread, or any thread once the apps are built: these do not change afterwards.
    [[nodiscard]] const std::shared_ptr<const libquorvel::App>& library_app() const noexcept {
        return library;
    }
    // The service's wish for the direct round-trip time in connection reports; none without the
    // service's definition.
    [[nodiscard]] std::optional<bool> send_direct_rtt() const noexcept;
    [[nodiscard]] libquorvel::AppID id() const noexcept { return app_id; }
    [[nodiscard]] const QString& name() const noexcept { return name_; }
    [[nodiscard]] const QString& tags() const noexcept { return tags_; }
    [[nodiscard]] const QString& category() const noexcept { return category_; }
    [[nodiscard]] std::uint8_t flags() const noexcept { return flags_; }
    [[nodiscard]] std::uint32_t created_at() const noexcept { return created_at_; }
    [[nodiscard]] const std::vector<std::shared_ptr<Datacenter>>& game_datacenters() const noexcept {
        return game_datacenters_;
    }
    // Null when the app has no rules.
    [[nodiscard]] const std::shared_ptr<ProxyRules>& rules() const noexcept { return rules_; }
    [[nodiscard]] const std::set<std::u16string>& executable_patterns() const noexcept { return patterns; }
    // The address sets of a domain name of the rules; null when there are none.
    [[nodiscard]] std::shared_ptr<domain_name_server::SniffedRecord>
    find_domain_record(const std::string& domain) const;
    [[nodiscard]] const std::vector<DnsRedirection>& dns_redirections() const noexcept {
        return dns_redirections_;
    }
    // Null without a default statement's settings block.
    [[nodiscard]] const RuleSettings* default_rule_settings() const noexcept {
        return default_settings.get();
    }
    [[nodiscard]] bool launcher_supported() const noexcept { return launcher_supported_; }
    [[nodiscard]] bool has_quality_measurement_rules() const noexcept { return has_quality_rules; }
    [[nodiscard]] const std::vector<QualityMeasurementRule>& quality_measurement_rules() const noexcept {
        return quality_rules;
    }

    // GUI thread.
    [[nodiscard]] const std::vector<libquorvel::FinalServerID>& allowed_fs_ids() const noexcept {
        return allowed_fs;
    }
    [[nodiscard]] bool has_regions() const noexcept { return has_regions_; }
    [[nodiscard]] const std::vector<std::shared_ptr<const Region>>& regions() const noexcept {
        return regions_;
    }
    // Only those with a datacenter whose ping can be measured.
    [[nodiscard]] const std::vector<std::shared_ptr<const Region>>& custom_regions() const noexcept {
        return custom_regions_;
    }
    [[nodiscard]] bool semi_auto_fs() const noexcept { return semi_auto_fs_; }
    [[nodiscard]] bool group_regions_by_continent() const noexcept { return group_by_continent; }
    // The service allows pinging the game's datacenters and one of them can be pinged.
    [[nodiscard]] bool has_game_ping() const noexcept;
    [[nodiscard]] bool overlay_enabled() const noexcept { return overlay_enabled_; }
    // An id that is absent or 0 finds the default region shared by all apps; an id the app does
    // not have finds nothing.
    [[nodiscard]] std::shared_ptr<const Region> find_region(std::optional<libquorvel::RegionID> id) const;

    // Sessions: the first open connection starts (or resumes) one, the last to close pauses it,
    // and a pause that lasts ends it. GUI thread.
    void on_connection_opened(libquorvel::CommunityServerID cs_id);
    void on_connection_closed();
    bool start_session(libquorvel::CommunityServerID cs_id);
    void pause_session();
    void stop_session();
    // Whole seconds.
    [[nodiscard]] std::int64_t session_duration() const;
    [[nodiscard]] std::optional<std::chrono::steady_clock::time_point> session_start_time() const noexcept {
        return segment_start;
    }
    [[nodiscard]] std::uint32_t active_connections() const noexcept { return active_connections_; }
    // Folds a connection's ping statistics into the running session's record.
    void update_last_session(const PingStats& stats, const std::shared_ptr<Connection>& connection);
    [[nodiscard]] const std::optional<LastSessionRecord>& last_session() const noexcept {
        return last_session_;
    }

    // Makes the redirections of the rules' "cdn" redirect statements, running while the app is on.
    void create_game_redirectors(const std::shared_ptr<DomainNameServer>& name_server);
    [[nodiscard]] bool has_game_redirectors() const noexcept { return !game_redirectors.empty(); }
    [[nodiscard]] const std::vector<std::shared_ptr<GameRedirectorControl>>&
    game_redirector_controls() const noexcept {
        return game_redirectors;
    }
    // Whether a connection (2 TCP, 4 UDP) to this remote port is one whose quality is measured.
    [[nodiscard]] bool matches_quality_measurement_rule(int protocol_kind, std::uint16_t port) const;

public slots:
    // Keeps the continents of the current choice counted by background pinging while the app is on.
    void update_smart_optimization_registration();

signals:
    void enabled();
    void disabled();
    void tcp_routes_for_tcp_connection_changed(int number);
    void udp_routes_for_tcp_connection_changed(int number);
    void tcp_routes_for_udp_connection_changed(int number);
    void udp_routes_for_udp_connection_changed(int number);
    // Never emitted; kept so that the signal indexes stay as the views and the registry know them.
    void icmp_bridges_number_changed(int number);
    void proxify_launcher_changed(bool is_enabled);
    void prefer_local_bridges_changed(bool is_preferred);
    void prefer_ipv6_routes_changed(bool is_preferred);
    void switched_to_static_fs(libquorvel::FinalServerID fs_id);
    void switched_to_dynamic_fs_continent(libquorvel::Continents continent_or_null);
    void switched_to_dynamic_fs_region(quorvel::Region region);
    void changed_community_server(libquorvel::CommunityServerID cs_id, std::string cs_name);
    void route_selection_method_changed(quorvel::App::RouteSelectionMethod method);
    void reset_done();
    void enable_overlay_changed(bool is_enabled);
    void new_property_from_disk_created(QString name, QVariant value);
    void session_started(std::chrono::steady_clock::time_point start_time,
                         libquorvel::CommunityServerID cs_id);
    void session_stopped();

protected:
    // Replaces the final-server choice as a whole. GUI thread.
    void publish_fs_choice(FsChoice choice);

private:
    static constexpr std::uint8_t rule_flag_log_connection = 2;

    struct SmartOptimizationRegistration {
        std::shared_ptr<libquorvel::BackgroundPingSmartOptimizationFilter> filter;
        libquorvel::ContinentFlags continents{};
    };

    void connect_sessions_and_registration();
    void withdraw_smart_optimization_registration();
    [[nodiscard]] std::chrono::steady_clock::time_point now() const;
    void init(const AppDefinition& definition, const Datacenters& datacenters, std::optional<AppRules> rules);
    void build_regions(const AppDefinition& definition, const Datacenters& datacenters);
    void build_custom_regions(const AppDefinition& definition, const Datacenters& datacenters);
    void take_rules(AppRules rules);
    [[nodiscard]] bool has_ipv6_capable_fs() const;
    // Stores one connection kind's counts and signals each count that changed.
    bool set_routes(std::atomic<std::uint8_t>& tcp_store, std::atomic<std::uint8_t>& udp_store, int tcp,
                    int udp, void (App::*tcp_changed)(int), void (App::*udp_changed)(int));
    void add_continents_of(libquorvel::ContinentFlags& continents,
                           const std::vector<libquorvel::FinalServerID>& ids) const;

    const Services services;

    std::shared_ptr<const libquorvel::App> library;
    libquorvel::AppID app_id;
    QString name_;
    QString tags_;
    QString category_;
    std::uint8_t flags_ = 0;
    std::vector<libquorvel::FinalServerID> allowed_fs;
    std::vector<std::shared_ptr<CommunityServer>> community_servers_;
    std::atomic<bool> dynamic_ipv6{false};
    std::vector<std::shared_ptr<Datacenter>> game_datacenters_;
    std::shared_ptr<ProxyRules> rules_;
    std::set<std::u16string> patterns;
    std::unordered_map<std::string, std::shared_ptr<domain_name_server::SniffedRecord>> domain_records;
    std::unique_ptr<RuleSettings> default_settings;
    std::atomic<std::uint8_t> tcp_for_tcp{0};
    std::atomic<std::uint8_t> udp_for_tcp{0};
    std::atomic<std::uint8_t> tcp_for_udp{0};
    std::atomic<std::uint8_t> udp_for_udp{0};
    std::atomic<bool> prefer_local_bridges_{false};
    std::atomic<bool> prefer_ipv6_routes_{false};
    bool semi_auto_fs_ = false;
    bool has_regions_ = false;
    bool group_by_continent = false;
    std::atomic<bool> enabled_{false};
    std::uint32_t created_at_ = 0;
    bool overlay_enabled_ = false;
    bool game_ping_possible = false;
    bool has_quality_rules = false;
    std::vector<QualityMeasurementRule> quality_rules;
    // Held only to copy or swap the pointer. (The standard library's atomic shared pointer of
    // GCC 12 releases its internal lock too weakly after a load, which ThreadSanitizer reports.)
    mutable std::mutex fs_choice_mutex;
    std::shared_ptr<const FsChoice> fs_choice_;
    // The app's own rules first, then those of each community server in community_servers_
    // order. Grows only on the GUI thread; a deque, so that the capture threads' pointer into it
    // stays valid while it grows.
    std::deque<GatedRules> rule_sets = std::deque<GatedRules>(1);
    std::atomic<const GatedRules*> deciding_rules_{&rule_sets.front()};
    std::vector<std::shared_ptr<const Region>> regions_;
    std::vector<std::shared_ptr<const Region>> custom_regions_;
    std::uint8_t rule_flags = 0;
    std::vector<DnsRedirection> dns_redirections_;
    bool launcher_supported_ = false;
    bool launcher_default = false;
    // Read by the capture threads through proxify_launcher.
    std::atomic<bool> launcher_user_choice{false};
    std::atomic<bool> launcher_use_default{true};

    std::vector<std::shared_ptr<GameRedirectorControl>> game_redirectors;
    std::optional<SmartOptimizationRegistration> smart_registration;
    std::optional<std::chrono::steady_clock::time_point> segment_start;
    std::int64_t accumulated_seconds = 0;
    bool session_exists = false;
    std::optional<LastSessionRecord> last_session_;
    QTimer* pause_timer = nullptr;
    std::uint32_t active_connections_ = 0;
};

// Registers the types of the app's signals for queued connections, under the names
// "libquorvel::FinalServerID", "libquorvel::CommunityServerID", "App::RouteSelectionMethod" and
// the steady clock's time point as Qt spells it. Repeated calls are harmless.
void register_app_metatypes();

} // namespace quorvel
