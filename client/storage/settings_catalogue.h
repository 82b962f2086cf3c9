#pragma once

#include "client/storage/setting.h"

#include <array>
#include <cstddef>

// Every setting of the settings database, grouped by the feature that gives it a meaning. The
// member names are the settings' names; the tables they live in are listed in
// settings_catalogue.cpp in the order in which they are attached, which also fixes each
// table's column type (the first setting attached to a table creates it).
namespace quorvel {

inline constexpr const char* default_web_site_host = "quorvel.net";
// The web site and the short links that the views open pages of.
inline constexpr const char* default_site_url = "https://quorvel.net";
inline constexpr const char* default_short_link_url = "https://go.quorvel.net";
inline constexpr const char* default_business_site_url = "https://business.quorvel.net";
// The invite to the service's community chat server; the views add the campaign query.
inline constexpr const char* default_community_invite_url = "https://discord.gg/quorvel";
// The publisher's Ed25519 public key: a downloaded update is kept only with a valid signature by
// its private key, which never leaves the publisher.
inline constexpr const char* default_update_publisher_key =
    "-----BEGIN PUBLIC KEY-----\n"
    "MCowBQYDK2VwAyEAvzCA1svrJG3+4m5k1/fw80/8y+P4KJ5xd88j7A4IAL0=\n"
    "-----END PUBLIC KEY-----\n";
// The largest update package downloaded, in bytes.
inline constexpr qint64 default_update_size_limit = qint64(512) * 1024 * 1024;

struct UserSettings {
    // The three credentials have their cache switched off once the routing client exists.
    Setting email;
    Setting auth_token_enc2;
    Setting jwt_token;
    Setting language;
};

struct GeneralSettings {
    Setting window_size{-1};
    Setting start_automatically{false};
    Setting activate_when_start{true};
    Setting minimize_on_close{true};
    Setting display_notifications{false};
    Setting server_unavailable_alerts{true};
    Setting enable_high_dpi{false};
    Setting quick_keys{false};
    Setting new_feature_id{0};
    // The host of the product's web site, whose knowledge base the views link to.
    Setting web_site_host{QString::fromLatin1(default_web_site_host)};
    Setting site_url{QString::fromLatin1(default_site_url)};
    Setting short_link_url{QString::fromLatin1(default_short_link_url)};
    Setting business_site_url{QString::fromLatin1(default_business_site_url)};
    Setting community_invite_url{QString::fromLatin1(default_community_invite_url)};
    // A PEM public key (Ed25519) that update packages must be signed with.
    Setting update_publisher_key{QString::fromLatin1(default_update_publisher_key)};
    Setting update_size_limit{default_update_size_limit};
};

struct RoutesSettings {
    Setting upper_ping_protocols;
    Setting lower_ping_protocols;
    Setting optimization_accuracy{100};
    Setting smart_optimization2{true};
    Setting realtime_optimization{false};
    Setting high_qos{true};
    Setting dual_bridge{true};
    Setting high_udp_ports{true};
    // A public web server with an IPv6 address: reaching it on port 80 shows that IPv6 routes
    // can be offered.
    Setting ipv6_test_host{QStringLiteral("www.example.com")};
};

// The hot key that kills the game's connections; Ctrl+Shift+Q unless the user chose another.
struct TunnelKickSettings {
    Setting is_enabled{false};
    Setting key_code{0x6000051};
    Setting modifiers{0x6000000};
};

struct FpsBoostSettings {
    Setting prioritize_games{false};
    Setting deprioritize_system{false};
    Setting user_asked_to_disabled_eee{false};
    Setting input_lag_reducer{false};
    Setting new_feature_id{0};
    // The executables (file names, compared in lower case) whose priority the PC boost lowers: a
    // JSON array, empty until the user names some.
    Setting deprioritized_programs{QStringLiteral("[]")};
};

struct PacketRedirectionSettings {
    Setting method2{QStringLiteral("auto")};
    // The public web server that the firewall detector's test frames name.
    Setting firewall_test_host{QStringLiteral("www.example.com")};
};

struct StateSettings {
    Setting recent_apps;
    Setting on_boarding;
    Setting skip_diagnostics_onboarding{false};
    Setting start_count{0};
    Setting beta_survey_shown{false};
    Setting last_session_data;
    Setting total_connections_json;
    // An int default in a text table: readers take the int 0 and the text "0" alike.
    Setting last_connection_started_events{0};
    Setting scanner_modal_shown_flag{false};
    Setting seen_user_message_ids;
    Setting general_onboarding_state{0};
    Setting general_onboarding_create_account_clicked{false};
    Setting general_onboarding_survey;
    // Lives in the text table, so a stored value reads back as "0" or "1".
    Setting dont_show_csat{false};
    Setting remote_banners{QStringLiteral("")};
    Setting oceania_migration_done{false};
};

struct TrafficShaperSettings {
    Setting is_enabled{false};
    Setting is_allowed_enable_temporary{false};
    Setting upstream_limit{0};
    Setting downstream_limit{0};
    Setting rules;
    Setting limits_tstamp{0};
    Setting limits_from_speedtest{false};
    Setting ul_bandwidth{0};
    Setting dl_bandwidth{0};
    Setting new_feature_id{0};
    // The network interfaces whose traffic the shaper may control where no capture driver
    // shapes: names separated by commas or blanks; none by default.
    Setting tc_interfaces;
    // Any host that accepts TCP on port 443: the speed test connects to it once to learn which
    // interface carries Internet traffic.
    Setting speedtest_probe_host{QStringLiteral("www.example.com")};
    // The programs the shaper never limits: a JSON array of {name, type, path}.
    Setting exceptions_json;
};

struct RamOptimizerSettings {
    Setting exceptions_json;
};

struct DnsOptimizerSettings {
    Setting sys_primary_dns;
    Setting sys_secondary_dns;
    // Each interface's DNS settings from before the optimizer first changed them, as a JSON object
    // by interface name, so that going back restores them.
    Setting previous_link_dns;
};

// Multi-internet: sending over several Internet connections at once.
struct ReplicationSettings {
    Setting is_enabled{false};
    Setting mac_addrs;
    // The web site whose port 443 discovery connects to through each local address.
    Setting probe_host{QStringLiteral("www.example.com")};
    // What the check of whether the computer reaches the Internet connects to, in turn:
    // "ADDRESS:PORT" entries separated by commas.
    Setting connectivity_targets{QStringLiteral("1.1.1.1:443,8.8.8.8:443")};
};

struct SysMonitorSettings {
    Setting is_enabled{false};
};

struct InternetDiagnosticSettings {
    Setting custom_servers;
    Setting aws_endpoint;
    Setting aws_endpoints;
    Setting games_ping;
    Setting scanner_result;
    // The name the scanner's DNS test asks each server for.
    Setting dns_test_domain{QStringLiteral("www.wikipedia.org")};
    // The public host the scanner's ping and route tests measure (a public DNS service's host).
    Setting scanner_test_host{QStringLiteral("one.one.one.one")};
    // The public host the real-time monitoring pings for "Internet"; it answers ICMP echo.
    Setting monitoring_internet_host{QStringLiteral("one.one.one.one")};
};

struct CommunityServersSettings {
    Setting favorite;
};

struct SettingsCatalogue {
    UserSettings user;
    GeneralSettings general;
    RoutesSettings routes;
    TunnelKickSettings tunnel_kick;
    FpsBoostSettings fps_boost;
    PacketRedirectionSettings packet_redirection;
    StateSettings state;
    TrafficShaperSettings traffic_shaper;
    RamOptimizerSettings ram_optimizer;
    DnsOptimizerSettings dns_optimizer;
    ReplicationSettings replication;
    SysMonitorSettings sys_monitor;
    InternetDiagnosticSettings internet_diagnostic;
    CommunityServersSettings community_servers;
};

// Where one setting lives in the database.
struct CatalogueEntry {
    Setting* setting;
    const char* table;
    const char* name;
    SQLiteDataType type;
};

inline constexpr std::size_t catalogue_size = 87;

// Every setting of the catalogue with its table, name and column type, in attach order.
[[nodiscard]] std::array<CatalogueEntry, catalogue_size> catalogue_entries(SettingsCatalogue& catalogue);

} // namespace quorvel
