// Switching an app on and off, its route counts and its options.
#include "client/app/log.h"
#include "client/app/log_format.h"
#include "client/apps/app.h"
#include "client/proxy/dns_cache_flush.h"

#include <exception>

namespace quorvel {
namespace {

constexpr unsigned max_routes_per_kind = 4;
constexpr std::uint8_t tcp_protocol_number = 6;
constexpr std::uint8_t udp_protocol_number = 17;
constexpr const char* download_from_cdn_property = "download_from_quorvel_cdn";
constexpr bool download_from_cdn_default = true;

// One connection kind's counts as a default statement gives them.
struct DefaultPair {
    App::RouteCounts counts;
    bool given = false;
};

} // namespace

void App::enable() {
    if (!is_fs_defined()) {
        if (logging_enabled()) {
            log_error_fmt(log_format("[App #%1%] Will not be enabled because FS is undefined") %
                          app_id.value);
        }
        return;
    }
    if (enabled_.exchange(true)) {
        return;
    }
    if (!dns_redirections_.empty()) {
        // The game may hold answers from before the redirections applied.
        if (services.flush_dns_cache) {
            try {
                services.flush_dns_cache();
            } catch (const std::exception& error) {
                if (logging_enabled()) {
                    log_error_fmt(log_format("[App #%1%] Cannot flush the DNS cache: %2%") % app_id.value %
                                  error.what());
                }
            }
        } else {
            flush_windows_dns_cache();
        }
    }
    emit enabled();
}

void App::disable() {
    if (enabled_.exchange(false)) {
        emit disabled();
        stop_session();
    }
}

bool App::are_routes_valid(unsigned tcp, unsigned udp) noexcept {
    return tcp <= max_routes_per_kind && udp <= max_routes_per_kind && tcp + udp >= 1 &&
           tcp + udp <= max_routes_per_kind;
}

bool App::set_routes(std::atomic<std::uint8_t>& tcp_store, std::atomic<std::uint8_t>& udp_store, int tcp,
                     int udp, void (App::*tcp_changed)(int), void (App::*udp_changed)(int)) {
    // A negative count turns into a huge unsigned one, which is refused.
    if (!are_routes_valid(static_cast<unsigned>(tcp), static_cast<unsigned>(udp))) {
        return false;
    }
    if (tcp_store.exchange(static_cast<std::uint8_t>(tcp)) != tcp) {
        emit(this->*tcp_changed)(tcp);
    }
    if (udp_store.exchange(static_cast<std::uint8_t>(udp)) != udp) {
        emit(this->*udp_changed)(udp);
    }
    return true;
}

bool App::set_routes_for_tcp_connections(int tcp, int udp) {
    return set_routes(tcp_for_tcp, udp_for_tcp, tcp, udp, &App::tcp_routes_for_tcp_connection_changed,
                      &App::udp_routes_for_tcp_connection_changed);
}

bool App::set_routes_for_udp_connections(int tcp, int udp) {
    return set_routes(tcp_for_udp, udp_for_udp, tcp, udp, &App::tcp_routes_for_udp_connection_changed,
                      &App::udp_routes_for_udp_connection_changed);
}

void App::apply_default_rule_routes(const RuleSettings& settings) {
    DefaultPair for_tcp{{tcp_for_tcp.load(), udp_for_tcp.load()}};
    DefaultPair for_udp{{tcp_for_udp.load(), udp_for_udp.load()}};
    if ((settings.set & RuleSettings::tcp_connection_routes_set) != 0) {
        for_tcp = {{settings.tcp_routes_for_tcp_connection, settings.udp_routes_for_tcp_connection}, true};
    } else if ((settings.set & RuleSettings::tcp_bridges_set) != 0) {
        for_tcp = {{settings.tcp_bridges, for_tcp.counts.udp}, true};
        for_udp = {{settings.tcp_bridges, for_udp.counts.udp}, true};
    }
    if ((settings.set & RuleSettings::udp_connection_routes_set) != 0) {
        for_udp = {{settings.tcp_routes_for_udp_connection, settings.udp_routes_for_udp_connection}, true};
    } else if ((settings.set & RuleSettings::udp_bridges_set) != 0) {
        for_tcp = {{for_tcp.counts.tcp, settings.udp_bridges}, true};
        for_udp = {{for_udp.counts.tcp, settings.udp_bridges}, true};
    }

    // A routes key and a bridges key together can add up to more routes than the library takes
    // for any connection; such a pair would fail every connection of the kind.
    const auto apply = [this](const DefaultPair& pair, std::atomic<std::uint8_t>& tcp_store,
                              std::atomic<std::uint8_t>& udp_store) {
        if (!pair.given) {
            return;
        }
        if (!are_routes_valid(pair.counts.tcp, pair.counts.udp)) {
            if (logging_enabled()) {
                log_error_fmt(log_format("[App #%1%] Invalid default routes (%2%+%3%), keeping (%4%+%5%)") %
                              app_id.value % unsigned{pair.counts.tcp} % unsigned{pair.counts.udp} %
                              unsigned{tcp_store.load()} % unsigned{udp_store.load()});
            }
            return;
        }
        tcp_store.store(pair.counts.tcp);
        udp_store.store(pair.counts.udp);
    };
    apply(for_tcp, tcp_for_tcp, udp_for_tcp);
    apply(for_udp, tcp_for_udp, udp_for_udp);
}

unsigned App::max_routes() const noexcept {
    const unsigned tcp_total =
        (flags_ & flag_uses_tcp) != 0 ? unsigned{tcp_for_tcp.load()} + unsigned{udp_for_tcp.load()} : 0;
    const unsigned udp_total =
        (flags_ & flag_uses_udp) != 0 ? unsigned{tcp_for_udp.load()} + unsigned{udp_for_udp.load()} : 0;
    return std::max(tcp_total, udp_total);
}

App::RouteCounts App::connection_routes(std::uint8_t ip_protocol, const ProxyRule& rule) const noexcept {
    const BridgeCounts& bridges = rule.bridges;
    const bool tcp = (bridges.protocols & BridgeCounts::protocol_tcp) != 0;
    const bool udp = (bridges.protocols & BridgeCounts::protocol_udp) != 0;
    const bool icmp = (bridges.protocols & BridgeCounts::protocol_icmp) != 0;
    const auto total = static_cast<std::uint8_t>((tcp ? bridges.tcp : 0) + (udp ? bridges.udp : 0) +
                                                 (icmp ? bridges.icmp : 0));
    if (total != 0) {
        return {tcp ? bridges.tcp : std::uint8_t{0}, udp ? bridges.udp : std::uint8_t{0}};
    }
    switch (ip_protocol) {
    case tcp_protocol_number:
        return {tcp_for_tcp.load(), udp_for_tcp.load()};
    case udp_protocol_number:
        return {tcp_for_udp.load(), udp_for_udp.load()};
    default:
        return {};
    }
}

void App::set_prefer_local_bridges(bool preferred) {
    if (prefer_local_bridges_.exchange(preferred) != preferred) {
        emit prefer_local_bridges_changed(preferred);
    }
}

void App::set_prefer_ipv6_routes(bool preferred) {
    if (prefer_ipv6_routes_.exchange(preferred) != preferred) {
        emit prefer_ipv6_routes_changed(preferred);
    }
}

bool App::proxify_launcher() const {
    if (!launcher_supported_) {
        return false;
    }
    return launcher_use_default.load() ? default_proxify_launcher() : launcher_user_choice.load();
}

bool App::default_proxify_launcher() const {
    if (services.login_redirected && services.login_redirected(app_id)) {
        return true;
    }
    return launcher_default;
}

void App::set_proxify_launcher(bool enabled) {
    if (!launcher_supported_ || enabled == proxify_launcher()) {
        return;
    }
    launcher_user_choice.store(enabled);
    launcher_use_default.store(false);
    emit proxify_launcher_changed(enabled);
}

void App::set_overlay_enabled(bool enabled) {
    if (enabled != overlay_enabled_) {
        overlay_enabled_ = enabled;
        emit enable_overlay_changed(enabled);
    }
}

bool App::download_from_cdn() const {
    const QVariant value = property(download_from_cdn_property);
    // A value restored from storage is text, which converts as Qt converts text to bool.
    return value.isNull() ? download_from_cdn_default : value.toBool();
}

void App::set_download_from_cdn(bool enabled) {
    set_property(download_from_cdn_property, QVariant(enabled), true);
}

void App::set_property(const char* name, const QVariant& value, bool persist) {
    setProperty(name, value);
    if (persist && services.save_property) {
        services.save_property(app_id, QString::fromLatin1(name), value);
    }
}

void App::reset_settings() {
    if (default_settings) {
        apply_default_rule_routes(*default_settings);
    }
    prefer_local_bridges_.store(false);
    prefer_ipv6_routes_.store(false);
    launcher_user_choice.store(default_proxify_launcher());
    launcher_use_default.store(true);
    if (has_game_redirectors()) {
        set_download_from_cdn(download_from_cdn_default);
    }
    reset_route_selection();
    emit reset_done();
}

} // namespace quorvel
