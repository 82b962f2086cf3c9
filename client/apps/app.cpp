#include "client/apps/app.h"

#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/apps/network_map.h"
#include "client/proxy/domain_name_server.h"
#include "libquorvel/schema/app.h"

#include <QMetaType>
#include <fmt/format.h>

#include <algorithm>
#include <unordered_set>

namespace quorvel {
namespace {

std::uint8_t library_flags(const libquorvel::App* record) {
    if (record == nullptr) {
        return 0;
    }
    return static_cast<std::uint8_t>((record->is_game ? App::flag_routes_configurable : 0) |
                                     (record->uses_tcp ? App::flag_uses_tcp : 0) |
                                     (record->uses_udp ? App::flag_uses_udp : 0));
}

// The definition's own final servers, then those its regions add, each once.
std::vector<libquorvel::FinalServerID> allowed_final_servers(const AppDefinition& definition) {
    std::vector<libquorvel::FinalServerID> allowed = definition.final_servers;
    for (const auto& region : definition.regions) {
        for (const auto id : region.final_servers) {
            if (std::find(allowed.begin(), allowed.end(), id) == allowed.end()) {
                allowed.push_back(id);
            }
        }
    }
    return allowed;
}

std::shared_ptr<Datacenter> find_datacenter(const Datacenters& datacenters, libquorvel::DatacenterID id) {
    const auto found = datacenters.find(id);
    return found != datacenters.end() ? found->second : nullptr;
}

bool any_pingable(const std::vector<std::shared_ptr<Datacenter>>& datacenters) {
    return std::any_of(datacenters.begin(), datacenters.end(),
                       [](const auto& datacenter) { return datacenter && is_pingable(*datacenter); });
}

} // namespace

App::RouteSelectionMethod App::FsChoice::method() const noexcept {
    if (community_server_id) {
        return RouteSelectionMethod::community_server;
    }
    if (dynamic) {
        return RouteSelectionMethod::dynamic_fs;
    }
    return static_fs ? RouteSelectionMethod::static_fs : RouteSelectionMethod::none;
}

std::optional<bool> App::send_direct_rtt() const noexcept {
    return library ? std::optional<bool>(library->send_direct_rtt) : std::nullopt;
}

App::App(const AppDefinition& definition, const std::shared_ptr<Datacenters>& datacenters,
         std::optional<AppRules> rules, Services services_, QObject* parent)
    : QObject(parent)
    , services(std::move(services_))
    , library(definition.library_app)
    , app_id(definition.id)
    , name_(definition.name)
    , tags_(definition.tags)
    , category_(definition.category)
    , flags_(library_flags(library.get()))
    , allowed_fs(allowed_final_servers(definition))
    , created_at_(static_cast<std::uint32_t>(definition.created_at))
    , has_quality_rules(definition.has_quality_measurement_rules)
    , quality_rules(definition.quality_measurement_rules)
    , fs_choice_(std::make_shared<const FsChoice>()) {
    dynamic_ipv6.store(has_ipv6_capable_fs());
    static const Datacenters no_datacenters;
    init(definition, datacenters ? *datacenters : no_datacenters, std::move(rules));
    connect_sessions_and_registration();
}

App::~App() {
    // The library keeps counting a continent for as long as some app holds it.
    withdraw_smart_optimization_registration();
}

void App::init(const AppDefinition& definition, const Datacenters& datacenters,
               std::optional<AppRules> rules) {
    game_datacenters_ = definition.datacenters;
    build_regions(definition, datacenters);
    build_custom_regions(definition, datacenters);
    if (rules) {
        take_rules(std::move(*rules));
    }
}

void App::build_regions(const AppDefinition& definition, const Datacenters& datacenters) {
    if (definition.regions.empty()) {
        return;
    }
    std::unordered_set<libquorvel::DatacenterID> game_datacenter_ids;
    for (const auto& datacenter : game_datacenters_) {
        if (datacenter) {
            game_datacenter_ids.insert(datacenter->id);
        }
    }
    std::vector<std::shared_ptr<const Region>> built;
    built.reserve(definition.regions.size());
    for (const auto& region_definition : definition.regions) {
        auto region = std::make_shared<Region>();
        region->id = region_definition.id;
        region->name = region_definition.name;
        region->continent = region_definition.continent;
        for (const auto id : region_definition.datacenters) {
            auto datacenter = find_datacenter(datacenters, id);
            if (!datacenter) {
                if (logging_enabled()) {
                    log_error_fmt(log_format("[App] Datacenter not found: %1%") % id.value);
                }
                continue;
            }
            region->datacenters.push_back(datacenter);
            if (game_datacenter_ids.insert(id).second) {
                game_datacenters_.push_back(std::move(datacenter));
            }
        }
        if (services.network_map) {
            for (const auto id : region_definition.final_servers) {
                if (auto server = services.network_map->find_fs(id)) {
                    region->final_servers.push_back(std::move(server));
                }
            }
        }
        built.push_back(std::move(region));
    }
    has_regions_ = !built.empty();
    regions_ = std::move(built);
}

void App::build_custom_regions(const AppDefinition& definition, const Datacenters& datacenters) {
    if (definition.custom_regions.empty()) {
        game_ping_possible = any_pingable(game_datacenters_);
        return;
    }
    for (const auto& region_definition : definition.custom_regions) {
        auto region = std::make_shared<Region>();
        region->id = region_definition.id;
        region->name = region_definition.name;
        region->continent = region_definition.continent;
        for (const auto id : region_definition.datacenter_ids) {
            auto datacenter = find_datacenter(datacenters, id);
            if (!datacenter) {
                if (logging_enabled()) {
                    log_error(fmt::format("[App #{}] Datacenter #{} not found", app_id.value, id.value));
                }
                continue;
            }
            region->datacenters.push_back(std::move(datacenter));
        }
        // A region whose game ping cannot be measured has nothing to offer.
        if (any_pingable(region->datacenters)) {
            custom_regions_.push_back(std::move(region));
        }
    }
    game_ping_possible = !custom_regions_.empty();
}

void App::take_rules(AppRules rules) {
    rules_ = std::move(rules.rules);
    rule_sets.front() = GatedRules(rules_);
    patterns = std::move(rules.file_patterns);
    if (rules.has_log_conn) {
        rule_flags |= rule_flag_log_connection;
    }
    dns_redirections_ = std::move(rules.dns_redirections);

    domain_records.clear();
    for (const auto& domain : rules.domain_names) {
        auto& record = domain_records[domain];
        if (services.domain_name_server) {
            record = services.domain_name_server->add_domain_template(domain);
        }
        if (!record && logging_enabled()) {
            log_error_fmt(log_format("[App #%1%] Async sniff error for %2%") % app_id.value % domain);
        }
    }

    if (rules.default_settings) {
        apply_default_rule_routes(*rules.default_settings);
        default_settings = std::move(rules.default_settings);
    }
    if (rules.semi_auto_fs) {
        // Regions carry their own choice; the default statement only asks the game page to group
        // them by continent.
        if (has_regions_) {
            group_by_continent = true;
        } else {
            semi_auto_fs_ = *rules.semi_auto_fs;
        }
    }
    launcher_supported_ = rules.launcher_supported;
    launcher_default = rules.launcher_default;
    launcher_user_choice.store(launcher_default);
    launcher_use_default.store(true);
}

bool App::should_drop_connection(const boost::asio::ip::address& /*remote_address*/,
                                 std::uint8_t /*ip_protocol*/) const {
    return false;
}

std::optional<libquorvel::FinalServerID> App::static_fs_id() const noexcept {
    return fs_choice()->static_fs;
}

std::pair<std::uint32_t, bool> App::community_server_id() const noexcept {
    const auto choice = fs_choice();
    if (choice->community_server_id) {
        return {choice->community_server_id->value, true};
    }
    return {app_id.value, false};
}

bool App::is_dynamic_fs_selected() const noexcept {
    return fs_choice()->dynamic;
}

libquorvel::Continents App::dynamic_fs_continent() const noexcept {
    return fs_choice()->continent;
}

std::optional<libquorvel::RegionID> App::dynamic_fs_region_id() const noexcept {
    return fs_choice()->region;
}

std::shared_ptr<const App::FsChoice> App::fs_choice() const noexcept {
    const std::lock_guard lock(fs_choice_mutex);
    return fs_choice_;
}

void App::publish_fs_choice(FsChoice choice) {
    std::shared_ptr<const FsChoice> next = std::make_shared<const FsChoice>(std::move(choice));
    const CommunityServer* community_server = next->community_server.get();
    {
        const std::lock_guard lock(fs_choice_mutex);
        fs_choice_.swap(next);
    }
    const GatedRules* deciding = &rule_sets.front();
    for (std::size_t index = 0; index < community_servers_.size(); ++index) {
        if (community_servers_[index].get() == community_server) {
            deciding = &rule_sets[index + 1];
        }
    }
    deciding_rules_.store(deciding, std::memory_order_release);
    // The old choice, unless a reader still holds it, is released here, outside the lock.
}

std::shared_ptr<domain_name_server::SniffedRecord> App::find_domain_record(const std::string& domain) const {
    const auto found = domain_records.find(domain);
    return found != domain_records.end() ? found->second : nullptr;
}

bool App::has_game_ping() const noexcept {
    return library && library->use_datacenter_ip_to_measure_ping && game_ping_possible;
}

std::shared_ptr<const Region> App::find_region(std::optional<libquorvel::RegionID> id) const {
    if (!id || id->value == 0) {
        static const auto default_region = std::make_shared<const Region>();
        return default_region;
    }
    const auto found =
        std::find_if(regions_.begin(), regions_.end(), [&](const auto& region) { return region->id == id; });
    return found != regions_.end() ? *found : nullptr;
}

bool App::has_ipv6_capable_fs() const {
    if (!services.network_map) {
        return false;
    }
    return std::any_of(allowed_fs.begin(), allowed_fs.end(), [&](libquorvel::FinalServerID id) {
        const auto server = services.network_map->find_fs(id);
        return server && server->can_proxify_ipv6;
    });
}

void register_app_metatypes() {
    qRegisterMetaType<libquorvel::FinalServerID>("libquorvel::FinalServerID");
    qRegisterMetaType<libquorvel::CommunityServerID>("libquorvel::CommunityServerID");
    qRegisterMetaType<App::RouteSelectionMethod>("App::RouteSelectionMethod");
    qRegisterMetaType<std::chrono::steady_clock::time_point>(
        "std::chrono::time_point<std::chrono::steady_clock,std::chrono::duration<qlonglong,std::ratio<1,"
        "1000000000>>>");
    qRegisterMetaType<Region>();
}

} // namespace quorvel

#include "moc_app.cpp"
