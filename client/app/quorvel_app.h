#pragma once

#include "client/app/app_status.h"
#include "client/app/controller_context.h"
#include "client/app/divert_driver.h"

#include <QApplication>
#include <QHash>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <qwindowdefs.h>

// After the Qt headers: moc cannot parse <compare>, which the library's types include first,
// when it is the first standard header it reads.
#include "libquorvel/api/types.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class QNetworkAccessManager;
class QNetworkInformation;
class QNetworkReply;
class QTimer;

namespace libquorvel {
class API;
class BridgePoolSocket;
} // namespace libquorvel

namespace quorvel {

struct Account;
class AlertsReceiver;
class UserMessagesReceiver;
class App;
class AppsModel;
class AppsRegistry;
class AppUpdater;
class CaptureEngine;
class ClientBase;
class CommandLineInterface;
class CommunityServersModel;
class Connection;
struct Datacenter;
struct Datacenters;
class DiskStorage;
class DomainNameServer;
class DriverDetection;
class EventService;
class FastKeys;
class FirewallDetector;
class GameOverlay;
class GamePageNetworkInterfacesModel;
class IconCache;
struct InitialData;
struct IpGroups;
class LastSessionData;
class LocalServer;
class MixpanelClient;
struct AnalyticsSettings;
struct LastSessionRecord;
class NetworkInterfacesModel;
class NetworkMap;
class PingMonitor;
class PingRuleMonitor;
class PoolTask;
class Proxy;
// Declared without its underlying type (int either way): lupdate misreads a declaration that
// names one and files the translated texts of the class below under a context the program
// never asks for.
enum class ProxyErrorCode;
struct ProtocolControlBlocks;
struct NetworkMapTaskResult;
struct LoginCities;
class RecentApps;
class RemoteConfig;
class DnsOverride;
struct Socket;
class SocketShaping;
class TrafficShaper;
struct UpdateDescription;
class WsNetworkAccessManager;
class ZombieConnCloser;

// The client's application object: owns what lives for the whole process (models, overlay
// watcher, interface discovery), what lives for one routing-library session (ClientBase, fast
// keys, traffic shaper) and what lives for one login (the account), and keeps the application
// status. Everything here runs on the GUI thread unless said otherwise.
class QuorvelApp : public QApplication {
    Q_OBJECT

public:
    // `argc` must outlive the object, as for every Qt application.
    QuorvelApp(int& argc, char** argv, const CommandLineInterface& options);
    ~QuorvelApp() override;

    // Makes the process-wide objects and schedules the first session start (after the update
    // check unless "skip-update" or "debug-banners"), trusting the certificates of "ws-ca-file"
    // for Qt's HTTPS. Throws std::runtime_error "App already initialized" on a second call, and
    // when that file cannot be read or holds no certificate.
    void init(DiskStorage* storage);

    // Creates the routing-library session. Throws std::runtime_error "Cannot initialize client
    // base" when its I/O thread does not start.
    void start(bool first);

    [[nodiscard]] AppStatus status() const noexcept { return status_.load(); }
    void setStatus(AppStatus status);

    [[nodiscard]] const CommandLineInterface& options() const noexcept { return *commandLine; }
    [[nodiscard]] DiskStorage* diskStorage() const noexcept { return storage; }
    // The filter keys of the quick-keys switch while a session exists; null otherwise. Any thread:
    // the PC boost switches them from its writer thread.
    [[nodiscard]] std::shared_ptr<FastKeys> fastKeys() const;
    [[nodiscard]] const std::shared_ptr<ClientBase>& clientBase() const noexcept { return client_base; }
    // The session's API; empty before the first start.
    [[nodiscard]] std::shared_ptr<libquorvel::API> api() const;
    [[nodiscard]] TrafficShaper* trafficShaper() const noexcept { return traffic_shaper.get(); }
    // The same engine as a reference of the caller's own, so that a logout cannot delete it
    // under an operation that is using it; empty before the first engine.
    [[nodiscard]] std::shared_ptr<TrafficShaper> sharedTrafficShaper() const { return traffic_shaper; }
    // The service's remote configuration; null until the network map starts.
    [[nodiscard]] RemoteConfig* remoteConfig() const noexcept { return remote_config; }

    // The logged-in account (set by the login), copied so that other threads can keep it.
    [[nodiscard]] std::shared_ptr<Account> account() const;
    void setAccount(std::shared_ptr<Account> account);
    [[nodiscard]] QString accountHeaderValue() const;
    // The session id of the latest login; empty before the first.
    [[nodiscard]] const QString& sessionId() const noexcept { return session_id; }
    // A login has completed and filled the account: makes the login's DNS server and web-service
    // clients, keeps its session id and emits loggedIn. Once per login, before startNetworkMap.
    void onLoggedIn(const QString& session_id);
    // The login's DNS server; null before onLoggedIn and after a logout.
    [[nodiscard]] const std::shared_ptr<DomainNameServer>& dnsServer() const noexcept { return dns_server; }
    // Made once the first remote configuration has arrived; null before.
    [[nodiscard]] DnsOverride* dnsOverride() const noexcept { return dns_override; }
    // The running application's event-service client of the logged-in session: made by
    // onLoggedIn after the analytics client, dropped with the session objects; null without an
    // application or outside a session. GUI thread.
    [[nodiscard]] static EventService* eventService() noexcept;
    // The service's in-app messages of the logged-in session: made by onLoggedIn after the event
    // service, dropped with the session objects; null outside a session. GUI thread.
    [[nodiscard]] UserMessagesReceiver* userMessagesReceiver() const noexcept {
        return user_messages_receiver;
    }
    // The service's alerts of the logged-in session: made by onLoggedIn, dropped with the session
    // objects; null outside a session. GUI thread.
    [[nodiscard]] AlertsReceiver* alertsReceiver() const noexcept { return alerts_receiver; }
    // The views showed, or the user closed, a message; nothing outside a session.
    void userMessageShown(qint64 msg_id);
    void userMessageDismissed(qint64 msg_id);
    // The analytics client of the logged-in session: made by onLoggedIn, dropped at logout; null
    // outside that span. GUI thread.
    [[nodiscard]] MixpanelClient* analyticsClient() const noexcept { return analytics_client; }
    // Adjusts the settings each later login's analytics client is made with; empty: this build's
    // own.
    void setAnalyticsSettings(std::function<void(AnalyticsSettings&)> adjust);

    // The connections' ping monitor: made at a login when the command line asks for it, dropped
    // at logout; null otherwise.
    [[nodiscard]] PingMonitor* pingMonitor() const noexcept { return ping_monitor; }
    // The ping-rule monitor of the running application, or null before the first login.
    [[nodiscard]] static PingRuleMonitor* pingRuleMonitor() noexcept;
    // Makes a new monitor for the login's ping rule (none when the answer had none) the only
    // one, deleting an earlier one; whether there was an earlier one. GUI thread.
    bool replacePingRuleMonitor(const InitialData& data);

    // The datacenter and IP-group maps of the latest login, published by its start on the
    // library's I/O thread; null before. Any thread.
    [[nodiscard]] std::shared_ptr<Datacenters> datacenters() const;
    void setDatacenters(std::shared_ptr<Datacenters> datacenters);
    [[nodiscard]] std::shared_ptr<const IpGroups> ipGroups() const;
    void setIpGroups(std::shared_ptr<const IpGroups> groups);
    // The datacenter of that id in the published map; null without a map or without the id.
    [[nodiscard]] std::shared_ptr<Datacenter> findDatacenter(libquorvel::DatacenterID id) const;

    [[nodiscard]] bool isClosing() const noexcept { return closing; }
    [[nodiscard]] AppsModel* appsModel() const noexcept { return apps_model; }
    [[nodiscard]] RecentApps* recentApps() const noexcept { return recent_apps; }
    [[nodiscard]] CommunityServersModel* communityServersModel() const noexcept {
        return community_servers_model;
    }
    [[nodiscard]] NetworkInterfacesModel* networkInterfacesModel() const noexcept {
        return network_interfaces_model;
    }
    [[nodiscard]] GamePageNetworkInterfacesModel* gamePageNetworkInterfacesModel() const noexcept {
        return game_page_interfaces_model;
    }
    [[nodiscard]] GameOverlay* gameOverlay() const noexcept { return game_overlay; }
    [[nodiscard]] LastSessionData* lastSessionData() const noexcept { return last_session; }
    [[nodiscard]] bool multiInternetEnabled() const noexcept { return multi_internet_enabled; }
    [[nodiscard]] bool isTestService() const noexcept { return test_service; }
    [[nodiscard]] const QString& portalApiBaseUrl() const noexcept { return portal_api_base_url; }
    [[nodiscard]] QString networkInterfaceName(int id) const { return interface_names.value(id); }

    // Native ids of the windows named "main" (moved and resized by the window controls) and
    // "hud" (compared with the foreground window by the overlay watcher); 0 until the views set
    // them.
    [[nodiscard]] WId mainWindowId() const noexcept { return main_window_id; }
    [[nodiscard]] WId hudWindowId() const noexcept { return hud_window_id; }
    void setMainWindowId(WId id) noexcept { main_window_id = id; }
    void setHudWindowId(WId id) noexcept { hud_window_id = id; }

    [[nodiscard]] static bool debugBannersEnabled();
    [[nodiscard]] static bool shortcutsEnabled();
    [[nodiscard]] static bool startMinimized();

    // The pinged web-service endpoints as "https://host:port" base URLs, in the given order.
    void setWebServiceEndpoints(const std::vector<std::pair<QString, std::uint16_t>>& endpoints);
    // The first stored endpoint, else the built-in one.
    [[nodiscard]] QString webServiceEndpoint() const;
    // All stored endpoints in order, else the built-in one alone.
    [[nodiscard]] QStringList webServiceEndpoints() const;
    // Host and port of webServiceEndpoint(); 443 when the URL names no port.
    [[nodiscard]] std::pair<QString, std::uint16_t> webServiceHostPort() const;
    // The timers of the web-service clients' retry pauses and 30-second limits, which each
    // WsNetworkAccessManager copies when it is made; a test puts a clock of its own here. Empty
    // restores Qt's timers.
    void setWebServiceTimers(StepTimerFactory factory);
    [[nodiscard]] const StepTimerFactory& webServiceTimers() const noexcept { return web_service_timers; }

    [[nodiscard]] QNetworkAccessManager* networkAccessManager();
    [[nodiscard]] QNetworkInformation* networkInformation();

    // The driver to capture with now: the stored choice, or the other driver when only that one
    // is available (a stored choice other than "auto" then follows it, with divertDriverChanged);
    // none when neither is available.
    std::optional<DivertDriver> selectDivertDriver();
    // Whether this machine offers the driver (probed once per detection).
    [[nodiscard]] bool isDivertDriverAvailable(DivertDriver driver);
    // Why no capture method can be used now, as the platform layer said it (untranslated, for
    // shown_platform_text at display); empty while one can, or when nothing is known.
    [[nodiscard]] std::string captureRefusal();
    // Why the flow filter cannot be used now, as the platform layer said it; empty while it can.
    [[nodiscard]] std::string flowFilterRefusal();
    // Why the traffic shaper cannot shape now: the capture helper, which every way of shaping
    // here goes through, serves this user nothing; empty when nothing stands in its way.
    [[nodiscard]] std::string shapingRefusal();
    // Asks the machine again while the flow filter is refused, announcing a change with
    // captureAvailabilityChanged (and divertDriverChanged when a driver became usable).
    void recheckCapture();
    // Restarts redirection with the driver the setting now selects; the caller stores it first.
    void changeDivertDriver();
    // Whether a driver installation waits for a restart of the computer (cached).
    bool isRebootRequired();
    // Marks the restart as needed after a driver installation; whether it is needed now.
    bool setRebootRequired();
    // True when the switch changed; multi-internet needs the flow-filter driver.
    bool setMultiInternetEnabled(bool enabled);

    // The login's server registry and apps: builds the registry, the apps registry and, on the
    // global thread pool, the apps' compiled rules and stored choices; the apps are loaded on the
    // GUI thread when that task is done, and appsLoaded follows. False, doing nothing, while the
    // login's network map exists already.
    bool startNetworkMap(QSharedPointer<InitialData> data);
    // Null before startNetworkMap and after a logout.
    [[nodiscard]] const std::shared_ptr<NetworkMap>& networkMap() const noexcept { return network_map; }
    // What the next startNetworkMap's remote configuration asks; empty: the build's own.
    void setRemoteConfigSource(std::function<void(RemoteConfig&)> source);
    // Whether the network-map task or its last step on the GUI thread is still to come.
    [[nodiscard]] bool networkMapTaskRunning() const noexcept { return network_map_task_running; }
    [[nodiscard]] AppsRegistry* appsRegistry() const noexcept { return apps_registry; }
    // The city of the login's city table with the id; empty before the first login's network
    // map and for an unknown id.
    [[nodiscard]] std::optional<CityRecord> findCity(std::int32_t id) const;
    // Made by startNetworkMap, scheduled for deletion at logout; null outside that span.
    [[nodiscard]] IconCache* iconCache() const noexcept { return icon_cache; }
    // The first route measurement after the login has ended: the session is running.
    void onInitialNetworkMapDone(bool success);

    // Redirection with the selected driver; true once capture runs. Refused while a proxy exists
    // or during a logout.
    bool startProxy();
    // Asks the proxy to stop; with `ask_confirmation` and live connections the user is asked
    // first. The connections and the apps' sessions end once the proxy reports it stopped.
    void stopProxy(bool ask_confirmation = false);
    [[nodiscard]] bool hasProxy() const noexcept { return proxy != nullptr; }
    // The capture engine of the running redirection; null while none runs.
    [[nodiscard]] std::shared_ptr<CaptureEngine> winpkfThread() const;
    // The redirected connections that opened and have not closed yet, in opening order.
    [[nodiscard]] const std::vector<std::shared_ptr<Connection>>& connections() const noexcept {
        return connections_;
    }
    // The first listed connection with that id, or null. GUI thread.
    [[nodiscard]] std::shared_ptr<Connection> findConnection(int id) const;
    // The open relay sockets of the relay pool with that id, in the order they opened. Any thread.
    [[nodiscard]] std::vector<std::shared_ptr<Socket>> bridgePoolSockets(int pool_id) const;
    using CaptureEngineFactory =
        std::function<std::shared_ptr<CaptureEngine>(DivertDriver, std::shared_ptr<ProtocolControlBlocks>)>;
    using LocalServerFactory =
        std::function<std::shared_ptr<LocalServer>(DivertDriver, std::shared_ptr<ProtocolControlBlocks>)>;
    // What the next startProxy builds its engine and relay server with; empty: this build's own.
    void setProxyFactories(CaptureEngineFactory capture_engine, LocalServerFactory local_server);
    // A driver error the proxy reported. Throws std::runtime_error for a code it does not define.
    void onProxyError(ProxyErrorCode code);
    // The detection that tells which drivers exist; null: this process's own.
    void setDriverDetection(std::shared_ptr<DriverDetection> detection);
    // What the shaper's own traffic control is made with; empty: this machine's. Tests keep it off
    // the host's interfaces.
    using SocketShapingFactory = std::function<std::unique_ptr<SocketShaping>(TrafficShaper& shaper)>;
    void setSocketShapingFactory(SocketShapingFactory factory) {
        socket_shaping_factory = std::move(factory);
    }
    // What init makes the multi-internet interface list with; empty: the system's own. Tests keep
    // its connectivity checks off the Internet.
    using NetworkInterfacesFactory = std::function<NetworkInterfacesModel*(QObject* parent)>;
    void setNetworkInterfacesFactory(NetworkInterfacesFactory factory) {
        network_interfaces_factory = std::move(factory);
    }
    // What the "Restart needed" dialog's restart runs; empty: this platform's own, which only logs.
    void setComputerRestarter(std::function<void()> restarter);
    // What the packet-filter capture makes its firewall detector with; the diagnostics' own
    // unless set, empty: the capture tests no firewall.
    using FirewallDetectors = std::function<FirewallDetector*(std::uint16_t local_tcp_port)>;
    void setFirewallDetectors(FirewallDetectors detectors);
    [[nodiscard]] const FirewallDetectors& firewallDetectors() const noexcept { return firewall_detectors; }
    // Receives the proxy's error reports in place of the session's event service; empty: they go
    // to the event service when one exists.
    void setEventErrorSink(std::function<void(const QString&)> sink);

    // Hands an app's finished session to the home page's last-session figures, which keep it.
    void saveLastSession(const LastSessionRecord& record);

    // Asks the service once per process for the product statistics of the home page; the answer
    // arrives through quorvelStatsJsonChanged.
    void requestStats();
    // The last statistics answer; empty until one arrived.
    [[nodiscard]] const QString& quorvelStatsJson() const noexcept { return stats_json; }
    // Switches Windows Update peer-to-peer delivery off, telling the user, when it is on: it may
    // break game connections.
    void disableDeliveryOptimization();

    // The running application object: set by start-up right after construction, cleared after
    // the view engine is gone; null outside that span. Any thread may read it.
    static QuorvelApp* instance() noexcept;
    static void setInstance(QuorvelApp* app) noexcept;

signals:
    void started();
    void restarted();
    void checkUpdates(bool done);
    void loggedIn();
    void onLogout();
    void loggedOut();
    void passwordExpired();
    void statusChanged(quorvel::AppStatus status);
    void appsLoaded();
    void startNetworkMapAfterLogin();
    void mainScreenShown();
    void trafficShaperLoaded();
    // One rich-text line for the in-app log window.
    void newLogLine(const QString& msg);
    void enableMultiInternetChanged(bool val);
    void divertDriverChanged(quorvel::DivertDriver driver);
    void captureAvailabilityChanged();
    void dnsOptimizerInUseChanged(bool in_use);
    void quorvelStatsJsonChanged(const QString& stats);
    // Passed on from the running redirection, so that other parts can connect to its pieces.
    void local_server_is_about_to_start(std::shared_ptr<quorvel::LocalServer> local_server);
    void winpkf_thread_is_about_to_start(std::shared_ptr<quorvel::CaptureEngine> winpkf_thread);
    // A redirected connection was added to, or removed from, the list of active connections.
    void connection_created(std::shared_ptr<quorvel::Connection> connection);
    void connection_closed(std::shared_ptr<quorvel::Connection> connection);
    // Redirection has started with the driver, before startProxy returns.
    void proxy_started(quorvel::DivertDriver driver);
    // Redirection has stopped; every listed connection is gone.
    void proxy_stopped();
    // A relay socket was opened, or closed (its record is marked closed by then).
    void socket_created(std::shared_ptr<quorvel::Socket> socket);
    void socket_closed(std::shared_ptr<quorvel::Socket> socket);

private slots:
    void printMemoryUsage();

private:
    void runUpdateCheck();
    void onUpdatesChecked(const std::optional<UpdateDescription>& update);
    // On the next event-loop turn: reports the check as done and creates the session objects.
    void startWithoutUpdate();
    void reportDriversToDiagnostics();
    // The system tweak states, for the diagnostics link.
    void reportSystemTweaks();
    // Runs the shaper's own flow control while the shaper is on and no flow-filter capture holds
    // it, and stops it otherwise.
    void syncSocketShaping();
    void stopSocketShaping();
    // Stops and releases the routing-library session, if any.
    void stopClientBase();
    void onStatsReply(WsNetworkAccessManager* client, QNetworkReply* reply);
    void connectAppsRegistry();
    // The apps of the task are loaded into the registry and the models on the GUI thread.
    void onAppsLoaded(AppsRegistry* registry, const QSharedPointer<InitialData>& data,
                      NetworkMapTaskResult& result);
    // The task and its GUI step are over.
    void onNetworkMapTaskFinished(AppsRegistry* registry);
    // The first route measurement waits for the interface discovery and the remote
    // configuration, in either order.
    void runNetworkMapWhenReady();
    void onRemoteConfigDone(RemoteConfig* config);
    void runNetworkMap();
    // The proxy's reports.
    void onProxyStopped();
    void onProxyGenericError(const QString& text);
    void onDivertDriverChanged(DivertDriver driver);
    // Stores the choice and emits divertDriverChanged.
    void storeDivertDriver(DivertDriver driver);
    [[nodiscard]] DriverDetection& driverDetection() const;
    void sendEventError(const QString& text);

    // Connection events of the relay server and the routing library, and the apps' switches.
public:
    // Time as the connection bookkeeping sees it; a part left empty is the real one.
    struct ConnectionClock {
        std::function<std::chrono::system_clock::time_point()> now;
        // Runs the job once after the delay on the GUI thread, unless this object is gone by then.
        std::function<void(std::chrono::milliseconds, std::function<void()>)> single_shot;
    };
    void setConnectionClock(ConnectionClock clock);
    // Hands a connection's quality report to the event service: the start report (no sockets) or
    // the end report with the live relay sockets of its pool. Empty: there is no event service.
    using ConnectionReportSink =
        std::function<void(const std::shared_ptr<Connection>& connection, bool is_end,
                           const std::vector<std::shared_ptr<const libquorvel::BridgePoolSocket>>& sockets)>;
    void setConnectionReportSink(ConnectionReportSink sink);
    // Points the relay server's hooks at this object, replacing earlier ones. GUI thread.
    void installConnectionHooks(LocalServer& server);
    // Wires the app's switch and session signals here; the session start does it for every app.
    void connectAppSignals(App* app);
    // The app was switched on or off: the recent apps, the apps model and the running capture
    // engine follow.
    void onAppStatusChanged(App* app);
    // Sends "connection_started" for the app unless it was sent within the last 24 hours.
    void sendConnectionStartedEvent(App* app, libquorvel::CommunityServerID cs_id);
    // Reads back when "connection_started" was last sent for each app.
    void loadConnectionStartedEvents();
    // Connections created since the count was loaded.
    [[nodiscard]] std::int64_t totalConnections() const noexcept { return total_connections; }
    // Open connections of the game process; 0 for a process without any. GUI thread.
    [[nodiscard]] int processConnectionCount(std::uint32_t process_id) const {
        return process_connection_counts.value(process_id, 0);
    }

signals:
    void first_app_connection_created(std::shared_ptr<quorvel::Connection> connection);
    void last_app_connection_closed(std::uint32_t process_id);

private:
    void onConnectionCreated(const std::shared_ptr<Connection>& connection);
    void onFirstAppConnection(const std::shared_ptr<Connection>& connection);
    void sendConnectionStartReport(const std::weak_ptr<Connection>& weak_connection);
    void onConnectionClosing(const std::shared_ptr<Connection>& connection,
                             const std::vector<std::shared_ptr<const libquorvel::BridgePoolSocket>>& sockets);
    // The library's close: the connection leaves the list a second later.
    void onConnectionClosed(const std::shared_ptr<Connection>& connection);
    void closeConnection(const std::shared_ptr<Connection>& connection);
    void onConnectionRejected(const std::shared_ptr<Connection>& connection, const std::string& reason);
    void onSocketCreated(const std::shared_ptr<Socket>& socket);
    // By the library socket's address, which is a key only.
    void onSocketClosed(const void* address);
    void onSocketRttMeasured(const void* address, libquorvel::Ping rtt);
    void runAfter(std::chrono::milliseconds delay, std::function<void()> job);
    [[nodiscard]] std::chrono::system_clock::time_point systemNow() const;
    void saveConnectionStartedEvents(std::chrono::system_clock::time_point now);

    ConnectionClock connection_clock;
    ConnectionReportSink connection_report_sink;
    QHash<std::uint32_t, int> process_connection_counts;
    std::int64_t total_connections = 0;
    std::unordered_map<std::uint32_t, std::chrono::system_clock::time_point> connection_started_times;

    // Whole process.
    std::atomic<AppStatus> status_{AppStatus::started};
    DiskStorage* storage = nullptr;
    const CommandLineInterface* commandLine;
    AppsModel* apps_model = nullptr;
    GameOverlay* game_overlay = nullptr;
    RecentApps* recent_apps = nullptr;
    LastSessionData* last_session = nullptr;
    CommunityServersModel* community_servers_model = nullptr;
    NetworkInterfacesModel* network_interfaces_model = nullptr;
    GamePageNetworkInterfacesModel* game_page_interfaces_model = nullptr;
    QHash<int, QString> interface_names;
    QTimer* memory_monitor_timer = nullptr;
    QString portal_api_base_url;
    bool test_service = false;
    bool multi_internet_enabled = false;
    QStringList web_service_endpoints;
    StepTimerFactory web_service_timers = make_qt_step_timer;
    QNetworkAccessManager* network_access_manager = nullptr;
    QNetworkInformation* network_information = nullptr;
    AppUpdater* app_updater = nullptr;
    QString stats_json;
    bool stats_requested = false;
    WId main_window_id = 0;
    WId hud_window_id = 0;

    // One routing-library session.
    std::shared_ptr<ClientBase> client_base;
    // Replaces the filter keys; the former ones give the user's keys back outside the lock.
    void setFastKeys(std::shared_ptr<FastKeys> keys);
    mutable std::mutex fast_keys_lock;
    std::shared_ptr<FastKeys> fast_keys;
    std::shared_ptr<TrafficShaper> traffic_shaper;
    SocketShapingFactory socket_shaping_factory;
    // Goes before the shaper it feeds.
    std::unique_ptr<SocketShaping> socket_shaping;
    // A flow-filter capture has the shaper's flow control.
    bool flow_filter_capture = false;
    bool session_started = false;
    RemoteConfig* remote_config = nullptr;

    // One login.
    std::shared_ptr<Account> account_;
    mutable std::mutex session_maps_mutex;
    std::shared_ptr<Datacenters> datacenters_;
    std::shared_ptr<const IpGroups> ip_groups;
    QString session_id;
    PingRuleMonitor* ping_rule_monitor = nullptr;
    PingMonitor* ping_monitor = nullptr;
    QTimer* forced_logout_timer = nullptr;
    QMetaObject::Connection password_expiry_connection;
    std::shared_ptr<DomainNameServer> dns_server;
    DnsOverride* dns_override = nullptr;
    AlertsReceiver* alerts_receiver = nullptr;
    UserMessagesReceiver* user_messages_receiver = nullptr;
    // The city map of the login, taken over from its data; null before the first.
    std::shared_ptr<LoginCities> cities;
    std::shared_ptr<NetworkMap> network_map;
    AppsRegistry* apps_registry = nullptr;
    std::shared_ptr<PoolTask> network_map_task;
    bool network_map_task_running = false;
    bool remote_config_pending = false;
    std::function<void(RemoteConfig&)> remote_config_source;
    std::function<void(AnalyticsSettings&)> analytics_settings;
    // Where the login's first route measurement stands: it starts once, whatever order the apps,
    // the interface discovery and the remote configuration finish in.
    enum class FirstMeasurement : std::uint8_t {
        none,
        loading_apps,
        discovering,
        waiting_remote_config,
        started
    };
    FirstMeasurement first_measurement = FirstMeasurement::none;
    IconCache* icon_cache = nullptr;
    MixpanelClient* analytics_client = nullptr;
    EventService* event_service = nullptr;

    // One run of redirection.
    std::shared_ptr<Proxy> proxy;
    // Ends with its proxy object, which is its parent.
    QPointer<ZombieConnCloser> zombie_closer;
    std::vector<std::shared_ptr<Connection>> connections_;
    // Written on the GUI thread; other threads may list a pool's sockets.
    mutable std::mutex sockets_mutex;
    std::vector<std::shared_ptr<Socket>> sockets;
    CaptureEngineFactory capture_engine_factory;
    LocalServerFactory local_server_factory;
    bool proxy_stop_in_progress = false;
    // A driver change stops the proxy to start it again; the stop's overlays are not shown.
    bool proxy_restart_pending = false;
    // A bad driver version moved capture to the packet filter: a firewall block does not move it
    // back within the same run.
    bool driver_fallback_done = false;
    bool reboot_required = false;
    bool reboot_required_valid = false;
    std::shared_ptr<DriverDetection> driver_detection;
    NetworkInterfacesFactory network_interfaces_factory;
    std::function<void()> computer_restarter;
    std::function<void(const QString&)> event_error_sink;
    FirewallDetectors firewall_detectors;

    bool closing = false;

    // Stop, close and logout: one teardown for closing the program, a logout and the restart
    // after it.
public:
    // A close of the window (not forced: asks first while connections live) or of the update
    // installer (forced).
    void requestClose(bool force);
    // SIGTERM, SIGINT or SIGHUP (named in `signal`): whatever is under way, the program stops.
    // Open dialogs close, and so does each one opened later; a logout or a change of capture
    // method under way ends in the quit instead of a new session or capture; otherwise the stop
    // of a forced close, and a quit where no session runs. Before the event loop runs (a dialog
    // of the start), start-up reads stopSignalled() and goes no further.
    void stopOnSignal(const std::string& signal);
    [[nodiscard]] bool stopSignalled() const noexcept { return stop_signalled; }
    // Ends the session and brings up a new routing-library session; the credentials are
    // forgotten first when asked.
    void logout(bool forget);
    // Starts the teardown unless one runs or no session was started; with `wait` returns only
    // once a running proxy has stopped, processing events meanwhile.
    void stop(bool wait);
    // The teardown after the proxy: may return early while closing (pending analytics, icon
    // downloads) and is then resumed by their completion.
    void finishStop();
    [[nodiscard]] bool isStopping() const noexcept { return stopping; }
    // Reactions to the library's web-service notifications, posted to the GUI thread.
    void handleAuthenticationExpired();
    void handlePasswordExpired();
    // The account's connection count on this machine, kept in `total_connections_json`.
    void loadTotalConnections();
    void saveTotalConnections();
    // "<user id>@<first 16 hex digits of SHA-256 of the lower-cased e-mail>"; empty without an
    // account.
    [[nodiscard]] QString totalConnectionsKey() const;

private slots:
    void on_mixpanel_events_send_completed();
    void on_icon_cache_completed();

private:
    // The proxy's stopped report reached a stop: it goes on now or after the network-map task.
    void continueStopAfterProxy();
    // Step by step, so that the I/O thread is joined only after everything posting to it.
    void releaseSessionObjects();

    bool stopping = false;
    bool stop_waits_for_network_map = false;
    bool stop_signalled = false;
};

// The routing library's file version ("5.2.1" for 5.2.1.0), computed once.
[[nodiscard]] const std::string& routing_library_version();
// The library's file version as shown: a trailing ".0" is cut.
[[nodiscard]] std::string shown_library_version(std::string file_version);

} // namespace quorvel
