#include "client/proxy/winpk_filter_thread.h"

#include "client/app/command_line.h"
#include "client/app/gui_thread.h"
#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/app/notifications.h"
#include "client/app/quorvel_app.h"
#include "client/apps/app.h"
#include "client/apps/network_map.h"
#include "client/apps/server_records.h"
#include "client/proxy/dns_override.h"
#include "client/proxy/dns_redirector.h"
#include "client/proxy/domain_name_server.h"
#include "client/proxy/tun_pair_backend.h"
#include "client/rules/ip_groups.h"
#include "client/services/remote_config.h"
#include "client/shaper/socket_shaping.h"
#include "client/storage/apps_registry.h"
#include "client/storage/disk_storage.h"
#include "platform/connection_tables.h"
#include "platform/helper_client/capture_helper_launch.h"
#include "platform/helper_client/helper_flow_driver.h"
#include "platform/processes.h"

#include <QMetaType>
#include <QtEndian>

#include <algorithm>
#include <cwctype>
#include <stdexcept>
#include <thread>
#include <utility>

namespace quorvel {

namespace {

std::u16string lower_case_path(std::u16string text) {
    for (auto& unit : text) {
        unit = static_cast<char16_t>(std::towlower(static_cast<wint_t>(unit)));
    }
    return text;
}

std::u16string last_path_component(const std::u16string& path) {
    const auto slash = path.find_last_of(u"\\/");
    return slash == std::u16string::npos ? path : path.substr(slash + 1);
}

} // namespace

std::shared_ptr<platform::PacketDriver> open_default_packet_driver() {
    return open_tun_pair_backend(tun_pair_configuration_path());
}

std::shared_ptr<platform::FlowDriver>
open_shaping_flow_driver(const std::vector<std::string>& shaped_interfaces) {
    // The capture runs in the helper, which holds the rights this program never has.
    if (const auto refusal = platform::capture_helper_refusal(); !refusal.empty()) {
        log_error_fmt(log_format("The flow filter cannot start: %1%") % refusal);
        return nullptr;
    }
    return std::make_shared<platform::HelperFlowDriver>(shaped_interfaces);
}

std::shared_ptr<platform::FlowDriver> open_default_flow_driver() {
    return open_shaping_flow_driver({});
}

bool is_winpkfilter_driver_loaded(bool check_reboot, const PacketDriverFactory& open) {
    // No driver installation on this platform ever asks for a restart.
    constexpr bool reboot_required = false;
    if (check_reboot && reboot_required) {
        return false;
    }
    const auto driver = open ? open() : nullptr;
    return driver != nullptr && driver->is_driver_loaded();
}

void register_capture_engine_metatypes() {
    register_proxy_conn_metatypes();
    qRegisterMetaType<ProxyErrorCode>("quorvel::ProxyErrorCode");
}

WinpkFilterThread::Environment WinpkFilterThread::application_environment() {
    Environment environment;
    environment.dont_ignore_192_168 = has_cli_option("dont-ignore-19216800");
    environment.show_error = [](const QString& title, const QString& text) { show_error(title, text); };
    environment.packet_driver = open_default_packet_driver;
    environment.flow_driver = open_default_flow_driver;
    const QuorvelApp* application = QuorvelApp::instance();
    if (application == nullptr) {
        return environment;
    }
    if (const DiskStorage* storage = application->diskStorage()) {
        // The interfaces the shaper's own traffic control uses outside this mode, those of the
        // default routes when the capture starts unless the setting names them.
        const QVariant chosen = storage->traffic_shaper.tc_interfaces.get();
        environment.flow_driver = [chosen] {
            std::vector<std::string> interfaces;
            for (const auto& name : shaped_interface_names(chosen)) {
                interfaces.push_back(name.toStdString());
            }
            return open_shaping_flow_driver(interfaces);
        };
    }
    environment.client_base = application->clientBase();
    environment.traffic_shaper = application->trafficShaper();
    environment.firewall_detector = application->firewallDetectors();
    if (const DiskStorage* storage = application->diskStorage()) {
        environment.firewall_test_host = storage->packet_redirection.firewall_test_host.get().toString();
    }
    environment.ip_groups = application->ipGroups();
    // The DNS answers the engine sees feed the address sets of the apps' domain rules.
    environment.domain_name_server = application->dnsServer();
    environment.dns_override = application->dnsOverride();
    if (const RemoteConfig* config = application->remoteConfig()) {
        environment.udp_bridges_reuse_timeout = [config](libquorvel::AppID app, std::uint16_t port,
                                                         std::int32_t& seconds) {
            return config->udpBridgesReuseTimeout(app, port, seconds);
        };
    }
    if (const AppsRegistry* registry = application->appsRegistry()) {
        environment.has_apps_registry = true;
        for (const auto& [id, app] : registry->apps()) {
            environment.apps.push_back(app);
        }
    }
    if (const auto& map = application->networkMap()) {
        for (const auto id : map->ipv6_capable_fs_ids()) {
            environment.ipv6_capable_final_servers.push_back(static_cast<std::uint32_t>(id.value));
        }
    }
    return environment;
}

WinpkFilterThread::WinpkFilterThread(int mode, std::shared_ptr<ProtocolControlBlocks> redirect_table)
    : WinpkFilterThread(mode, std::move(redirect_table), application_environment()) {
}

WinpkFilterThread::WinpkFilterThread(int mode, std::shared_ptr<ProtocolControlBlocks> redirect_table,
                                     Environment environment)
    : own_process_id(platform::current_process_id())
    , mode_(mode)
    , environment(std::move(environment))
    , redirect_table(std::move(redirect_table))
    , sniffer(sniffer_sink, [this](const ProxyConn& connection) { return owner_cache.find(connection); })
    , owner_cache(this->environment.connection_tables ? this->environment.connection_tables
                                                      : platform::system_connection_tables(),
                  [this] { return steady_now(); }) {
    register_capture_engine_metatypes();
    if (this->environment.domain_name_server) {
        udp_packet_filters.push_back(this->environment.domain_name_server);
    }
    for (App* app : this->environment.apps) {
        if (app != nullptr) {
            const auto& redirectors = app->game_redirector_controls();
            game_redirectors.insert(game_redirectors.end(), redirectors.begin(), redirectors.end());
        }
    }
    recache_app_file_names();
    ipv6_final_servers = this->environment.ipv6_capable_final_servers;
    std::sort(ipv6_final_servers.begin(), ipv6_final_servers.end());
    ipv6_final_servers.erase(std::unique(ipv6_final_servers.begin(), ipv6_final_servers.end()),
                             ipv6_final_servers.end());
    if (this->environment.dont_ignore_192_168) {
        log_debug("[Proxy] Do not ignore 192.168.0.0/16");
    }
    special_destinations.add_special_purpose_ranges(!this->environment.dont_ignore_192_168);
}

WinpkFilterThread::~WinpkFilterThread() {
    // The detector lives on the GUI thread; the engine may go on any thread.
    if (FirewallDetector* detector = firewall_detector.data()) {
        post_to_gui_thread(detector, [detector] { delete detector; });
    }
}

void WinpkFilterThread::recache_app_file_names() {
    if (!environment.has_apps_registry) {
        log_warning("[Proxy] Apps registry is unavailable");
        return;
    }
    log_debug("[Proxy] Re-cache apps file names...");
    // A rewriter the environment brings is its own; the engine fills only the one it made.
    const bool own_rewriter = dns_redirector || !environment.dns_answer_rewriter;
    if (dns_redirector) {
        dns_redirector->clear();
    }
    for (App* app : environment.apps) {
        if (app == nullptr) {
            break;
        }
        for (const auto& name : app->executable_patterns()) {
            add_to_index(name, app);
        }
        // Every app's redirections, switched on or not: the switch is read per answer.
        if (own_rewriter && !app->dns_redirections().empty()) {
            if (!dns_redirector) {
                dns_redirector = std::make_shared<DnsRedirector>();
                environment.dns_answer_rewriter = dns_redirector;
            }
            dns_redirector->add_redirections(app, app->dns_redirections());
        }
    }
    std::stable_sort(patterns.begin(), patterns.end(), [](const PatternEntry& a, const PatternEntry& b) {
        return a.pattern.text().size() > b.pattern.text().size();
    });
}

void WinpkFilterThread::add_to_index(const std::u16string& name, App* app) {
    if (name.find(u'*') == std::u16string::npos) {
        auto& entry = exact_names[name];
        if (!entry) {
            entry = std::make_shared<AppList>();
        }
        entry->push_back(app);
        return;
    }
    const auto found = std::find_if(patterns.begin(), patterns.end(),
                                    [&](const PatternEntry& entry) { return entry.pattern.text() == name; });
    if (found != patterns.end()) {
        found->apps->push_back(app);
        return;
    }
    try {
        patterns.push_back(PatternEntry{PathPattern(name), std::make_shared<AppList>(AppList{app})});
    } catch (const std::logic_error& error) {
        log_error_fmt(log_format("[CaptureEngine] error: %1%") % error.what());
        if (environment.show_error) {
            environment.show_error(
                QStringLiteral("Error"),
                QStringLiteral("[CaptureEngine] error: %1").arg(QString::fromUtf8(error.what())));
        }
    }
}

void WinpkFilterThread::set_tcp_server_ports(std::uint16_t ipv4_port, std::uint16_t ipv6_port) {
    if (running.load()) {
        log_error("[Proxy] Port of local TCP server must be set before thread start");
        return;
    }
    tcp_port_v4 = qToBigEndian(ipv4_port);
    tcp_port_v6 = qToBigEndian(ipv6_port);
}

void WinpkFilterThread::set_udp_server_port(std::uint16_t port) {
    if (running.load() && mode_ == mode_packet_filter) {
        log_error("[Proxy] Port of local UDP server must be added before thread start");
        return;
    }
    udp_port = qToBigEndian(port);
}

void WinpkFilterThread::set_packet_notifications(bool on) {
    notifications.store(on);
    log_debug(std::string("[Proxy] Notifications about intercepted packets is ") +
              (on ? "enabled" : "disabled"));
    if (mode_ == mode_flow_filter && running.load() && flow_driver) {
        // The table's leading IP-packet rule follows the flag; a failure is only logged.
        set_flow_filter_rules();
    }
}

bool WinpkFilterThread::start() {
    if (running.load()) {
        log_warning("[Proxy] Already started");
        return true;
    }
    if (tcp_port_v4 == 0) {
        emit generic_error_occurred(QStringLiteral("Port of local TCP server is not defined"));
        return false;
    }
    if (mode_ == mode_packet_filter && udp_port == 0) {
        emit generic_error_occurred(QStringLiteral("Port of local UDP server is not defined"));
        return false;
    }
    if (environment.traffic_shaper == nullptr) {
        emit generic_error_occurred(QStringLiteral("Traffic shaper is not set"));
        return false;
    }
    if (DnsOverride* dns_override = environment.dns_override.data()) {
        connect(dns_override, &DnsOverride::enabledChanged, this,
                [this, dns_override] { set_dns_override_server(dns_override->server()); });
        dns_override_address.store(dns_override->server());
    } else {
        log_error("[Proxy] DnsOverride is null");
    }
    running.store(true);
    if (mode_ == mode_flow_filter && !start_nfsdk()) {
        return false;
    }
    self = shared_from_this();
    if (mode_ == mode_packet_filter) {
        start_capture_thread();
    }
    return true;
}

void WinpkFilterThread::start_capture_thread() {
    {
        const std::lock_guard lock(capture_mutex);
        capture_finished = false;
    }
    std::thread([this] { run_winpktfilter(); }).detach();
}

void WinpkFilterThread::stop(bool synchronously) {
    if (!running.exchange(false)) {
        return;
    }
    stopping.store(true);
    log_debug("[Proxy] Stopping thread...");
    if (synchronously) {
        stop_now();
        return;
    }
    std::thread([this, keep = weak_from_this().lock()] { stop_now(); }).detach();
}

void WinpkFilterThread::stop_now() {
    if (mode_ == mode_flow_filter) {
        stop_nfsdk();
    } else {
        std::unique_lock lock(capture_mutex);
        // The stop flag is already set: a loop that creates its stop event after this still
        // sees the flag before it waits.
        if (stop_event.valid()) {
            stop_event.set();
        }
        log_debug("Capture engine: waiting for its thread to end...");
        capture_done.wait(lock, [this] { return capture_finished; });
        log_debug("Capture engine stopped");
    }
    close_expired_detached_connections();
    emit stopped();
    if (const auto dropped = dropped_upstream.load(); dropped != 0) {
        log_warning_fmt(log_format("[Proxy] Total dropped upstream datagrams: %1%") % dropped);
    }
    self.reset();
}

std::u16string WinpkFilterThread::process_name(std::uint32_t process_id, bool* driver_answered) {
    if (process_id == 0) {
        return {};
    }
    if (flow_driver) {
        if (const auto path = flow_driver->process_name_from_kernel(process_id); path && !path->empty()) {
            if (driver_answered != nullptr) {
                *driver_answered = true;
            }
            return lower_case_path(last_path_component(*path));
        }
    }
    return lower_case_path(owner_cache.module_name_of_process(process_id));
}

} // namespace quorvel

#include "moc_winpk_filter_thread.cpp"
