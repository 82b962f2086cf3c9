#include "client/app/quorvel_app.h"

#include "client/app/client_base.h"
#include "client/app/command_line.h"
#include "client/app/error_interface.h"
#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/app/memory_usage.h"
#include "client/app/notifications.h"
#include "client/app/pool_task.h"
#include "client/app/service_trust.h"
#include "client/apps/datacenter.h"
#include "client/diagnostics/diagnostics.h"
#include "client/diagnostics/firewall_detector.h"
#include "client/login/account.h"
#include "client/models/apps_model.h"
#include "client/models/community_servers_model.h"
#include "client/models/game_page_network_interfaces_model.h"
#include "client/models/last_session_data.h"
#include "client/models/recent_apps.h"
#include "client/multiinternet/network_interfaces_model.h"
#include "client/pcboost/game_overlay.h"
#include "client/pcboost/tunnel_kick.h"
#include "client/pcboost/windows_tweaks.h"
#include "client/ping/ping_protocols.h"
#include "client/proxy/driver_detection.h"
#include "client/proxy/proxy.h"
#include "client/rules/ip_groups.h"
#include "client/services/app_updater.h"
#include "client/services/host_port.h"
#include "client/services/mixpanel_client.h"
#include "client/shaper/socket_shaping.h"
#include "client/shaper/traffic_shaper.h"
#include "client/storage/disk_storage.h"
#include "client/storage/icon_cache.h"
#include "client/storage/preferred_divert_driver.h"
#include "libquorvel/api/api.h"
#include "libquorvel/api/log.h"
#include "platform/module_version.h"

#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <stdexcept>

namespace quorvel {

namespace {

std::atomic<QuorvelApp*> running_app{nullptr};

// Service addresses the program falls back on; configuration, not secrets.
const char* const default_portal_address = "https://portal.quorvel.net";
const char* const default_web_service_endpoint = "https://api.quorvel.net:443";
const char* const test_service_host = "test.api.quorvel.net";

void apply_routing_settings(DiskStorage& storage, libquorvel::API& api) {
    api.set_multibridge_routes(storage.routes.dual_bridge.get().toBool());
    api.set_high_udp_ports(storage.routes.high_udp_ports.get().toBool());
    api.set_qualitative_socket_qos(storage.routes.high_qos.get().toBool());
    (void)api.set_background_routes_update(storage.routes.realtime_optimization.get().toBool());
    api.get_background_ping_smart_optimization_filter__threadsafe()->enabled =
        storage.routes.smart_optimization2.get().toBool() ? 1 : 0;
}

} // namespace

QuorvelApp::QuorvelApp(int& argc, char** argv, const CommandLineInterface& options)
    : QApplication(argc, argv)
    , commandLine(&options)
    , firewall_detectors(make_firewall_detector_factory()) {
    connect(
        this, &QCoreApplication::aboutToQuit, this,
        [this] {
            log_debug("About to quit");
            closing = true;
            stop(true);
        },
        Qt::DirectConnection);
}

QuorvelApp::~QuorvelApp() {
    // The capture engine ends before this returns; the relay server's work is left to the I/O
    // thread, which is joined below.
    if (proxy) {
        proxy->stop_for_destruction();
        proxy.reset();
    }
    // The network-map task reads the settings store and posts back to this object.
    if (network_map_task) {
        network_map_task->wait();
    }
    // The I/O thread must be joined before the session objects go.
    stopClientBase();
}

void QuorvelApp::init(DiskStorage* disk_storage) {
    if (storage != nullptr) {
        throw std::runtime_error("App already initialized");
    }
    // Qt's half of the trust is process-wide and outlives every session; the routing library's
    // half is given to each new client base as it starts.
    if (!commandLine->ws_ca_file.empty()) {
        add_default_trusted_ca_file(commandLine->ws_ca_file);
    }
    storage = disk_storage;

    if (has_cli_option(cli_option::print_memory_usage)) {
        memory_monitor_timer = new QTimer(this);
        memory_monitor_timer->setTimerType(Qt::PreciseTimer);
        connect(memory_monitor_timer, &QTimer::timeout, this, &QuorvelApp::printMemoryUsage);
        memory_monitor_timer->start(1000);
    }

    portal_api_base_url = commandLine->portalapi.empty()
                              ? QString::fromLatin1(default_portal_address)
                              : QStringLiteral("https://") + QString::fromStdString(commandLine->portalapi);

    apps_model = new AppsModel(this);
    game_overlay = new GameOverlay(this);
    recent_apps = new RecentApps(this, storage != nullptr ? &storage->state.recent_apps : nullptr);
    // Its lists point at the login's apps, which the logout releases.
    connect(this, &QuorvelApp::onLogout, recent_apps, &RecentApps::clear);
    last_session =
        new LastSessionData(this, storage != nullptr ? &storage->state.last_session_data : nullptr);
    community_servers_model =
        new CommunityServersModel(this, storage != nullptr ? &storage->community_servers.favorite : nullptr);
    network_interfaces_model =
        network_interfaces_factory ? network_interfaces_factory(this) : new NetworkInterfacesModel(this);
    game_page_interfaces_model = new GamePageNetworkInterfacesModel(network_interfaces_model, this);
    connect(network_interfaces_model, &NetworkInterfacesModel::interfaceFound, this,
            [this](const std::shared_ptr<NetworkInterface>& iface) {
                if (iface) {
                    interface_names.insert(iface->id.value, iface->name);
                }
            });

    detect_conflicting_drivers();
    driverDetection().detect();

    multi_internet_enabled =
        storage->replication.is_enabled.get().toBool() && selectDivertDriver() == DivertDriver::flow_filter;
    connect(this, &QuorvelApp::divertDriverChanged, this, &QuorvelApp::onDivertDriverChanged);

    test_service = commandLine->ws == test_service_host;

    QTimer::singleShot(0, this, [this] {
        if (has_cli_option(cli_option::skip_update) || has_cli_option(cli_option::debug_banners)) {
            start(true);
        } else {
            runUpdateCheck();
        }
    });
}

void QuorvelApp::runUpdateCheck() {
    if (app_updater == nullptr) {
        app_updater = new AppUpdater(this);
        connect(app_updater, &AppUpdater::updates_checked, this, &QuorvelApp::onUpdatesChecked,
                Qt::DirectConnection);
        // Nothing is installed from here: the user installs a downloaded package, so the session
        // starts after the download as after a check without update.
        connect(
            app_updater, &AppUpdater::package_download_finished, this, [this] { startWithoutUpdate(); },
            Qt::DirectConnection);
    }
    emit checkUpdates(false);
    app_updater->start();
}

void QuorvelApp::onUpdatesChecked(const std::optional<UpdateDescription>& update) {
    if (closing) {
        QCoreApplication::quit();
    }
    if (update) {
        return; // the download reports its end
    }
    startWithoutUpdate();
}

void QuorvelApp::startWithoutUpdate() {
    QTimer::singleShot(0, this, [this] {
        emit checkUpdates(true);
        start(true);
    });
}

void QuorvelApp::start(bool first) {
    storage->user.email.set_cache_enabled(false);
    storage->user.auth_token_enc2.set_cache_enabled(false);
    storage->user.jwt_token.set_cache_enabled(false);

    client_base = std::make_shared<ClientBase>();
    if (!client_base->init(*commandLine)) {
        client_base.reset();
        throw std::runtime_error("Cannot initialize client base");
    }
    const std::shared_ptr<libquorvel::API> api = client_base->api();
    client_base->dispatch_and_wait([storage = storage, api] { apply_routing_settings(*storage, *api); });

    const auto [upper_protocols, lower_protocols] = read_user_ping_protocols(storage);
    libquorvel::UpperPingProtocols::m_user_protocols.exchange(upper_protocols);
    libquorvel::LowerPingProtocols::m_user_protocols.exchange(lower_protocols);

    auto keys = std::make_shared<FastKeys>();
    if (storage->general.quick_keys.get().toBool()) {
        keys->enable();
    } else {
        keys->disable();
    }
    setFastKeys(std::move(keys));

    // The one tunnel kick of the program; the general settings reach it as this object's child.
    auto* tunnel_kick = new TunnelKick(this);
    tunnel_kick->setKeySequence(storage->tunnel_kick.key_code.get().toInt(),
                                storage->tunnel_kick.modifiers.get().toInt());
    tunnel_kick->setEnabled(storage->tunnel_kick.is_enabled.get().toBool());

    if (Diagnostics::isActive()) {
        reportDriversToDiagnostics();
        reportSystemTweaks();
    }

    stopSocketShaping();
    traffic_shaper = std::make_shared<TrafficShaper>(this);
    // Each switch of the shaper resets its classes' figures: the moment to start or stop its own
    // flow control.
    connect(traffic_shaper.get(), &TrafficShaper::classes_stats_reset, this, &QuorvelApp::syncSocketShaping);
    if (selectDivertDriver() == DivertDriver::flow_filter) {
        detect_conflicting_drivers();
        if (is_drweb_filter_detected() && traffic_shaper->isEnabled()) {
            log_info("[TrafficShaper] Disable to prevent Dr.Web conflict");
            traffic_shaper->setEnabled(false);
            emit ErrorInterface::instance()->trafficShaperDisabledForDrWebConfict();
        }
    }

    syncSocketShaping();
    emit trafficShaperLoaded();
    // Before the signal: its receivers may begin a login at once (the start-up's automatic one),
    // whose status must not be overwritten here.
    session_started = true;
    setStatus(AppStatus::started);
    if (first) {
        emit started();
    } else {
        emit restarted();
    }
}

void QuorvelApp::reportDriversToDiagnostics() {
    QJsonObject drivers;
    drivers.insert(
        QStringLiteral("current_driver"),
        QString::fromLatin1(selectDivertDriver() == DivertDriver::flow_filter ? "nfsdk" : "winpkf"));
    drivers.insert(QStringLiteral("winpktfilter_available"),
                   isDivertDriverAvailable(DivertDriver::packet_filter));
    drivers.insert(QStringLiteral("nfsdk_available"), isDivertDriverAvailable(DivertDriver::flow_filter));
    Diagnostics::sendJsonObject("redir_drivers", drivers);
}

void QuorvelApp::reportSystemTweaks() {
    QJsonObject tweaks;
    tweaks.insert(QStringLiteral("high_udp_ports"), storage->routes.high_udp_ports.get().toBool());
    tweaks.insert(QStringLiteral("win_perf_counters"), !is_perf_counters_disabled());
    tweaks.insert(QStringLiteral("ntfs_last_access"), !is_ntfs_last_access_disabled());
    tweaks.insert(QStringLiteral("win_update_delivery_optimiz"), is_delivery_optimization_enabled());
    Diagnostics::sendJsonObject("config", tweaks);
}

void QuorvelApp::stopClientBase() {
    if (client_base) {
        client_base->join();
        client_base.reset();
    }
    setFastKeys(nullptr);
    stopSocketShaping();
    traffic_shaper.reset();
    session_started = false;
}

void QuorvelApp::setStatus(AppStatus status) {
    const AppStatus previous = status_.exchange(status);
    if (previous == status) {
        return;
    }
    // The shaper limits the machine only for a logged-in user's running session.
    if (status == AppStatus::running || previous == AppStatus::running) {
        syncSocketShaping();
    }
    emit statusChanged(status);
    if (logging_enabled()) {
        log_debug_fmt(log_format("App status: %1%") % app_status_name(status));
    }
    Diagnostics::sendEvent("status", app_status_name(status));
}

void QuorvelApp::saveLastSession(const LastSessionRecord& record) {
    if (last_session != nullptr) {
        last_session->set(record);
    }
}

std::shared_ptr<libquorvel::API> QuorvelApp::api() const {
    return client_base ? client_base->api() : nullptr;
}

std::shared_ptr<Account> QuorvelApp::account() const {
    return std::atomic_load(&account_);
}

void QuorvelApp::setAccount(std::shared_ptr<Account> account) {
    std::atomic_store(&account_, std::move(account));
}

QString QuorvelApp::accountHeaderValue() const {
    const auto current = account();
    return current ? current->token : QString();
}

std::shared_ptr<Datacenters> QuorvelApp::datacenters() const {
    const std::lock_guard lock(session_maps_mutex);
    return datacenters_;
}

void QuorvelApp::setDatacenters(std::shared_ptr<Datacenters> datacenters) {
    const std::lock_guard lock(session_maps_mutex);
    datacenters_ = std::move(datacenters);
}

std::shared_ptr<const IpGroups> QuorvelApp::ipGroups() const {
    const std::lock_guard lock(session_maps_mutex);
    return ip_groups;
}

void QuorvelApp::setIpGroups(std::shared_ptr<const IpGroups> groups) {
    const std::lock_guard lock(session_maps_mutex);
    ip_groups = std::move(groups);
}

std::shared_ptr<Datacenter> QuorvelApp::findDatacenter(libquorvel::DatacenterID id) const {
    const auto map = datacenters();
    if (map == nullptr) {
        return nullptr;
    }
    const auto found = map->find(id);
    return found == map->end() ? nullptr : found->second;
}

bool QuorvelApp::debugBannersEnabled() {
    return has_cli_option(cli_option::debug_banners);
}

bool QuorvelApp::shortcutsEnabled() {
    return has_cli_option(cli_option::enable_shortcuts);
}

bool QuorvelApp::startMinimized() {
    return has_cli_option(cli_option::minimized);
}

void QuorvelApp::setWebServiceEndpoints(const std::vector<std::pair<QString, std::uint16_t>>& endpoints) {
    web_service_endpoints.clear();
    for (const auto& [host, port] : endpoints) {
        web_service_endpoints.append(https_base_url(host, port));
    }
}

QString QuorvelApp::webServiceEndpoint() const {
    return web_service_endpoints.isEmpty() ? QString::fromLatin1(default_web_service_endpoint)
                                           : web_service_endpoints.first();
}

QStringList QuorvelApp::webServiceEndpoints() const {
    return web_service_endpoints.isEmpty() ? QStringList{QString::fromLatin1(default_web_service_endpoint)}
                                           : web_service_endpoints;
}

std::pair<QString, std::uint16_t> QuorvelApp::webServiceHostPort() const {
    const QUrl url(webServiceEndpoint());
    return {url.host(), static_cast<std::uint16_t>(url.port(443))};
}

void QuorvelApp::setWebServiceTimers(StepTimerFactory factory) {
    web_service_timers = factory ? std::move(factory) : StepTimerFactory(make_qt_step_timer);
}

QNetworkAccessManager* QuorvelApp::networkAccessManager() {
    if (network_access_manager == nullptr) {
        network_access_manager = new QNetworkAccessManager(this);
    }
    return network_access_manager;
}

QNetworkInformation* QuorvelApp::networkInformation() {
    if (network_information == nullptr) {
        network_information = QNetworkInformation::instance();
        if (network_information == nullptr) {
            if (!QNetworkInformation::loadDefaultBackend()) {
                log_error("Cannot load network information backend");
            }
            network_information = QNetworkInformation::instance();
        }
    }
    return network_information;
}

void QuorvelApp::printMemoryUsage() {
    static MemorySample previous; // process-wide, used only by this timer
    MemorySample current;
    if (!read_memory_sample(current)) {
        log_error("Cannot get memory process informations");
        return;
    }
    const std::string report = memory_usage_report(previous, current);
    previous = current;
    std::fprintf(stderr, "%s\n", report.c_str());
    log_debug(report);
}

std::shared_ptr<FastKeys> QuorvelApp::fastKeys() const {
    const std::lock_guard lock(fast_keys_lock);
    return fast_keys;
}

void QuorvelApp::setFastKeys(std::shared_ptr<FastKeys> keys) {
    const std::lock_guard lock(fast_keys_lock);
    // `keys` takes the former ones, which give the user's keys back once the lock is released.
    fast_keys.swap(keys);
}

QuorvelApp* QuorvelApp::instance() noexcept {
    return running_app.load(std::memory_order_acquire);
}

void QuorvelApp::setInstance(QuorvelApp* app) noexcept {
    running_app.store(app, std::memory_order_release);
}

std::string shown_library_version(std::string text) {
    if (text.size() >= 4 && text.ends_with(".0")) {
        text.resize(text.size() - 2);
    }
    return text;
}

const std::string& routing_library_version() {
    // Any exported function of the library tells which file it was loaded from.
    static const std::string version = shown_library_version(
        platform::module_file_version(reinterpret_cast<const void*>(&quorvel_steady_clock_now)));
    return version;
}

} // namespace quorvel

#include "moc_quorvel_app.cpp"
