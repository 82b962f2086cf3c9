#pragma once

#include "libquorvel/api/bridge_pool_ids.h"
#include "libquorvel/api/c_api.h"
#include "libquorvel/api/connection_args.h"
#include "libquorvel/api/error.h"
#include "libquorvel/api/export.h"
#include "libquorvel/api/start_progress.h"
#include "libquorvel/api/stop_flag.h"
#include "libquorvel/api/types.h"
#include "libquorvel/networkmap/local_endpoint_cache.h"
#include "libquorvel/schema/geography.h"

#include <boost/asio/awaitable.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/address_v4.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/container/small_vector.hpp>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <variant>

namespace Quorvel_WebService_Protocol_L2 {
class AuthRequest;
}

namespace libquorvel {

class App;
class BridgePool;
class BridgePoolSocket;
class CommunityServer;
class NetworkMap;
class RemotePings;
class RsaPublicKey;
class WebService;
struct OutboundPacket;
struct BridgeServerInfo;
struct CityInfo;
struct DatacenterInfo;
struct FinalServerInfo;
struct LoginResult;
struct PingedWebService;
struct DatacenterMap;
struct IpGroupMap;
enum class GitBranchUsageMode : std::uint8_t;

// The library's settings; atomic because the program writes them from its own thread while the
// I/O thread reads them.
struct Settings {
    // Bit of `flags`: probes and UDP relay sockets use a bridge's high UDP port when it has one.
    static constexpr std::uint8_t high_udp_ports = 8;

    std::atomic<bool> background_routes_update{false};
    std::atomic<bool> multibridge_routes{false};
    std::atomic<bool> qualitative_socket_qos{false};
    std::atomic<std::uint8_t> flags{0};
};

struct PlainPassword {
    std::string password;
};
// The password's RSA-OAEP ciphertext.
struct EncryptedPassword {
    std::string ciphertext;
};
struct GoogleAccountCredential {
    std::string credential;
};
struct AppleAccountCredential {
    std::string credential;
    std::string first_name;
    std::string last_name;
};
struct AuthenticationToken {
    std::string token;
};
struct DiscordAccountCredential {
    std::string credential;
};

using Credentials = std::variant<std::monostate, PlainPassword, EncryptedPassword, GoogleAccountCredential,
                                 AppleAccountCredential, AuthenticationToken, DiscordAccountCredential>;

// What the program hands to a start or a re-login: who logs in, how the client describes
// itself, and the functions through which the library reports what it builds.
struct StartupOptions {
    std::string email;
    Credentials credentials;
    std::string language;
    std::string client_version;
    std::string os_version;
    std::string antivirus;
    std::string firewall;
    bool is_mobile_isp = false;
    std::function<void(const boost::container::small_vector<PingedWebService, 5>&)> on_webservices_pinged;
    std::function<void(const std::shared_ptr<RemotePings>&)> on_remote_pings_updated;
    void (*on_public_key_received)(const std::shared_ptr<RsaPublicKey>&, QUORVEL_USER_DATA) = nullptr;
    void (*on_encrypted_password_generated)(const EncryptedPassword&, QUORVEL_USER_DATA) = nullptr;
    void (*on_authentication_response)(const LoginResult*, QUORVEL_USER_DATA) = nullptr;
    void (*on_city)(const CityInfo*, QUORVEL_USER_DATA) = nullptr;
    void (*on_bridge_server_constructed)(const BridgeServerInfo*, QUORVEL_USER_DATA) = nullptr;
    void (*on_final_server_constructed)(const FinalServerInfo*, QUORVEL_USER_DATA) = nullptr;
    void (*on_datacenters_count)(std::uint64_t count) = nullptr;
    void (*on_datacenter)(const DatacenterInfo*, QUORVEL_USER_DATA) = nullptr;
    void (*on_datacenters)(const DatacenterMap*, QUORVEL_USER_DATA) = nullptr;
    void (*on_ip_groups)(const IpGroupMap*, QUORVEL_USER_DATA) = nullptr;
    void (*on_app)(const std::shared_ptr<App>&, QUORVEL_USER_DATA) = nullptr;
    void (*on_community_server)(const std::shared_ptr<CommunityServer>&, QUORVEL_USER_DATA) = nullptr;
    std::set<BridgeServerID> restricted_bridge_ids;
    std::optional<GitBranchUsageMode> git_branch_usage_mode;
    std::set<std::string> git_branches;
    QUORVEL_USER_DATA user_data{};
};

struct Geolocation {
    std::string country_code;
    std::string city;
};

// Which continents the background pinger should care about; the program counts the enabled
// apps that need each continent.
struct BackgroundPingSmartOptimizationFilter {
    std::atomic<std::uint8_t> enabled{0};
    // North America, South America, Europe, Asia, Africa, Oceania.
    std::atomic<std::int64_t> continents[6] = {};
};

using AppsMap = std::unordered_map<AppID, std::shared_ptr<App>>;

// The routing session: created by the program on the I/O context it runs, started with the
// user's credentials and stopped before it is dropped.
class QUORVEL_API API : public std::enable_shared_from_this<API> {
public:
    explicit API(const std::shared_ptr<boost::asio::io_context>& io_context);
    ~API();

    API(const API&) = delete;
    API& operator=(const API&) = delete;

    [[nodiscard]] const Settings& get_settings() const noexcept { return settings; }
    [[nodiscard]] const StartProgress& get_start_progress() const noexcept { return start_progress; }
    [[nodiscard]] const std::string& get_user_email() const noexcept { return user_email; }
    [[nodiscard]] const std::string& get_user_asn() const noexcept { return user_asn; }
    [[nodiscard]] const std::string& get_authentication_token() const noexcept {
        return authentication_token;
    }
    [[nodiscard]] std::uint8_t get_user_continent() const noexcept { return user_continent; }
    // The tag of the last failed login (LoginResult::failure_tag), empty after a success.
    [[nodiscard]] const std::string& get_login_failure_tag() const noexcept { return login_failure_tag; }
    [[nodiscard]] std::shared_ptr<AppsMap> get_nullable_apps() const { return apps; }
    [[nodiscard]] std::shared_ptr<NetworkMap> get_nullable_network_map() const { return network_map; }
    [[nodiscard]] const std::shared_ptr<boost::asio::io_context>& get_io_context() const noexcept {
        return io_context;
    }
    [[nodiscard]] const std::shared_ptr<WebService>& get_web_service() const noexcept { return web_service; }
    // The local UDP endpoints of the bridge probes; only they use it, on the I/O thread.
    [[nodiscard]] LocalEndpointCache& get_local_endpoint_cache() noexcept { return local_endpoint_cache; }

    [[nodiscard]] BorrowedStopFlag get_stop_flag() const { return BorrowedStopFlag(stop_flag); }
    [[nodiscard]] std::shared_ptr<BackgroundPingSmartOptimizationFilter>
    get_background_ping_smart_optimization_filter__threadsafe() const;

    void set_multibridge_routes(bool on) noexcept;
    void set_qualitative_socket_qos(bool on) noexcept;
    void set_high_udp_ports(bool on) noexcept;
    // Takes effect at once on a started session, else at the next start. Never fails.
    Error set_background_routes_update(bool on);

    // Brings a fresh session up: public key and password encryption when the options hold a
    // password, login, the initial data (download, unpacking, the records handed to the options'
    // functions), the network map, the 1-second loop and the server-events poll. Runs once per
    // session; a failure stops the session before it is reported. The options must outlive the
    // awaitable, which runs on the session's I/O context.
    boost::asio::awaitable<Error> start(const StartupOptions& options);

    // Ends the session's background work; the records stay readable.
    void stop();

    // Renews the login of a running session with its session token; the e-mail of the options
    // must be the session's. On success the session holds the new token and session ID and the
    // options' on_authentication_response sees the answer; a failure changes nothing. The
    // options must outlive the awaitable, which runs on the session's I/O context.
    boost::asio::awaitable<Error> login_again(const StartupOptions& options);

    [[nodiscard]] std::variant<Error, Geolocation>
    get_ip_geolocation(const boost::asio::ip::address_v4& address) const;

    // A bridge pool for one redirected connection, its final server fixed or chosen; the program
    // starts it. Fails with a text for a bad request, before start or when no final server fits.
    // Throws std::runtime_error "Bad IP-address version" for an unregistered route to a
    // destination of unknown IP version.
    [[nodiscard]] std::variant<Error, std::shared_ptr<BridgePool>>
    create_bridge_pool(const CreateConnectionArgs& args);
    void release_bridge_pool_id_to_id_pool__threadsafe(BridgePoolID id);

    // Called by a bridge pool's timer once for each socket that has not confirmed an outbound
    // data packet within a second; unset by default, and lost packets are then not looked for.
    std::function<void(const std::shared_ptr<BridgePool>&, const std::shared_ptr<BridgePoolSocket>&,
                       const std::shared_ptr<OutboundPacket>&)>
        on_packet_lost;

private:
    struct StartScratch;

    boost::asio::awaitable<Error> run_start(const StartupOptions& options, StartScratch& scratch,
                                            const BorrowedStopFlag& stop);
    boost::asio::awaitable<Error> authenticate(const StartupOptions& options, StartScratch& scratch,
                                               const BorrowedStopFlag& stop);
    boost::asio::awaitable<Error> download_initial_data(StartScratch& scratch, const BorrowedStopFlag& stop);
    Error unpack_initial_data(const StartupOptions& options, StartScratch& scratch);
    void build_network_map(const StartupOptions& options, StartScratch& scratch);
    Error start_background_work(const BorrowedStopFlag& stop);
    // Ticks the network map every period until the stop flag is set or the timer is cancelled.
    boost::asio::awaitable<void> run_timer_events_loop(BorrowedStopFlag stop);

    // Runs the login exchange and keeps the tag of a refusal for get_login_failure_tag.
    boost::asio::awaitable<Error> exchange_login(const Quorvel_WebService_Protocol_L2::AuthRequest& request,
                                                 LoginResult& result, const BorrowedStopFlag& stop);

    StopFlag stop_flag;
    Settings settings;
    StartProgress start_progress;
    std::string user_email;
    std::string authentication_token;
    std::string authentication_session_id;
    std::string user_country_name;
    std::string user_asn;
    std::int32_t user_id = 0;
    std::uint8_t user_continent = 0;
    char user_country_code[2] = {};
    std::string login_failure_tag;
    std::shared_ptr<boost::asio::io_context> io_context;
    std::shared_ptr<WebService> web_service;
    LocalEndpointCache local_endpoint_cache;
    std::shared_ptr<AppsMap> apps;
    std::shared_ptr<NetworkMap> network_map;
    std::optional<GeoDictionary> geo_dictionary;
    std::weak_ptr<boost::asio::steady_timer> events_timer;
    BridgePoolIdPool bridge_pool_ids;
    std::atomic<std::shared_ptr<BackgroundPingSmartOptimizationFilter>> background_ping_filter;
    // Tests shorten it.
    std::chrono::steady_clock::duration timer_events_period = std::chrono::seconds(1);

    friend class ApiTestAccess;
};

} // namespace libquorvel
