/*
 * Lists the stored settings as one flat array, so that code can walk over them without knowing the
 * groups. Each entry ties a Setting inside the given catalogue to the table, row name and column
 * type it is kept under, which are the values Setting::attach takes. No database is touched here.
 * The strings are the on-disk format: a changed table or member name makes the program look in a
 * new place, where it finds no row and returns the default, while the old value stays behind
 * unread.
 */
#include "client/storage/settings_catalogue.h"

namespace quorvel {

// The entries hold addresses into `c`, not copies, so the catalogue must outlive the returned
// array and stay where it is. To add a setting, declare the member in its group, add a line here
// and raise catalogue_size to match. Too many lines do not compile; too few leave the last entries
// value-initialised, tied to no setting. The macro expands to `c.group.name`, so the parameter has
// to keep its short name.
std::array<CatalogueEntry, catalogue_size> catalogue_entries(SettingsCatalogue& c) {
    // These short names exist for the macro's last argument. In SQLite the declared type is a
    // preference and not a strict check: a TEXT column turns a number into text when it is stored,
    // so 5 is read back as "5".
    constexpr auto Text = SQLiteDataType::Text;
    // A BLOB column stores values without converting them, so bytes come back as they were
    // written.
    constexpr auto Blob = SQLiteDataType::Blob;
    // An INTEGER column turns text that looks like a whole number into one, so "12" is kept as 12,
    // while "abc" stays text. Switches are kept as numbers too, and readers convert them, as with
    // toBool for enable_high_dpi.
    constexpr auto Integer = SQLiteDataType::Integer;
    // The member name is the setting's name in the database.
#define QUORVEL_SETTING(group, table, name, type)                                                            \
    CatalogueEntry {                                                                                         \
        &c.group.name, table, #name, type                                                                    \
    }
    // The general, enable_high_dpi line becomes the address of c.general.enable_high_dpi,
    // "general__integer", "enable_high_dpi" and Integer; attached with these, the value is the row
    // "enable_high_dpi" of table general__integer. Table and name together must be unique.
    // is_enabled occurs in several groups and stays apart only through the tables, and two entries
    // sharing both would overwrite each other's row. Table names must be plain identifiers or
    // attach throws, and the first setting attached to a table fixes its column type, so a setting
    // of another type belongs in a table of its own.
    return {{
        QUORVEL_SETTING(user, "user_text", email, Text),
        QUORVEL_SETTING(user, "user_blob", auth_token_enc2, Blob),
        QUORVEL_SETTING(user, "user_text", jwt_token, Text),
        QUORVEL_SETTING(user, "user_text", language, Text),

        QUORVEL_SETTING(general, "general__integer", window_size, Integer),
        QUORVEL_SETTING(general, "general__integer", start_automatically, Integer),
        QUORVEL_SETTING(general, "general__integer", activate_when_start, Integer),
        QUORVEL_SETTING(general, "general__integer", minimize_on_close, Integer),
        QUORVEL_SETTING(general, "general__integer", display_notifications, Integer),
        QUORVEL_SETTING(general, "general__integer", server_unavailable_alerts, Integer),
        QUORVEL_SETTING(general, "general__integer", enable_high_dpi, Integer),
        QUORVEL_SETTING(general, "general__integer", quick_keys, Integer),
        QUORVEL_SETTING(general, "general__integer", new_feature_id, Integer),

        QUORVEL_SETTING(routes, "routes__text", upper_ping_protocols, Text),
        QUORVEL_SETTING(routes, "routes__text", lower_ping_protocols, Text),
        QUORVEL_SETTING(routes, "routes__integer", optimization_accuracy, Integer),
        QUORVEL_SETTING(routes, "routes__integer", smart_optimization2, Integer),
        QUORVEL_SETTING(routes, "routes__integer", realtime_optimization, Integer),
        QUORVEL_SETTING(routes, "routes__integer", high_qos, Integer),
        QUORVEL_SETTING(routes, "routes__integer", dual_bridge, Integer),
        QUORVEL_SETTING(routes, "routes__integer", high_udp_ports, Integer),
        QUORVEL_SETTING(routes, "routes__text", ipv6_test_host, Text),

        QUORVEL_SETTING(tunnel_kick, "tunnel_kick_integer", is_enabled, Integer),
        QUORVEL_SETTING(tunnel_kick, "tunnel_kick_integer", key_code, Integer),
        QUORVEL_SETTING(tunnel_kick, "tunnel_kick_integer", modifiers, Integer),

        QUORVEL_SETTING(fps_boost, "fps_boost__integer", prioritize_games, Integer),
        QUORVEL_SETTING(fps_boost, "fps_boost__integer", deprioritize_system, Integer),
        QUORVEL_SETTING(fps_boost, "fps_boost__integer", user_asked_to_disabled_eee, Integer),
        QUORVEL_SETTING(fps_boost, "fps_boost__integer", input_lag_reducer, Integer),
        QUORVEL_SETTING(fps_boost, "fps_boost__integer", new_feature_id, Integer),
        QUORVEL_SETTING(fps_boost, "fps_boost__text", deprioritized_programs, Text),

        QUORVEL_SETTING(packet_redirection, "packet_redirection__text", method2, Text),
        QUORVEL_SETTING(packet_redirection, "packet_redirection__text", firewall_test_host, Text),

        QUORVEL_SETTING(state, "state__text", recent_apps, Text),
        QUORVEL_SETTING(state, "state__text", on_boarding, Text),
        QUORVEL_SETTING(state, "skip_diagnostics_onboarding__integer", skip_diagnostics_onboarding, Integer),
        QUORVEL_SETTING(state, "state__integer", start_count, Integer),
        QUORVEL_SETTING(state, "state__integer", beta_survey_shown, Integer),
        QUORVEL_SETTING(state, "state__text", last_session_data, Text),
        QUORVEL_SETTING(state, "state__text", total_connections_json, Text),
        QUORVEL_SETTING(state, "state__text", last_connection_started_events, Text),
        QUORVEL_SETTING(state, "state__integer", scanner_modal_shown_flag, Integer),
        QUORVEL_SETTING(state, "state__text", seen_user_message_ids, Text),
        QUORVEL_SETTING(state, "state__integer", general_onboarding_state, Integer),
        QUORVEL_SETTING(state, "state__integer", general_onboarding_create_account_clicked, Integer),
        QUORVEL_SETTING(state, "state__text", general_onboarding_survey, Text),
        QUORVEL_SETTING(state, "state__text", dont_show_csat, Integer),
        QUORVEL_SETTING(state, "state__text", remote_banners, Text),
        QUORVEL_SETTING(state, "state__integer", oceania_migration_done, Integer),

        QUORVEL_SETTING(traffic_shaper, "traffic_shaper__integer", is_enabled, Integer),
        QUORVEL_SETTING(traffic_shaper, "traffic_shaper__integer", is_allowed_enable_temporary, Integer),
        QUORVEL_SETTING(traffic_shaper, "traffic_shaper__integer", upstream_limit, Integer),
        QUORVEL_SETTING(traffic_shaper, "traffic_shaper__integer", downstream_limit, Integer),
        QUORVEL_SETTING(traffic_shaper, "traffic_shaper__text", rules, Text),
        QUORVEL_SETTING(traffic_shaper, "traffic_shaper__integer", limits_tstamp, Integer),
        QUORVEL_SETTING(traffic_shaper, "traffic_shaper__integer", limits_from_speedtest, Integer),
        QUORVEL_SETTING(traffic_shaper, "traffic_shaper__integer", ul_bandwidth, Integer),
        QUORVEL_SETTING(traffic_shaper, "traffic_shaper__integer", dl_bandwidth, Integer),
        QUORVEL_SETTING(traffic_shaper, "traffic_shaper__integer", new_feature_id, Integer),
        QUORVEL_SETTING(traffic_shaper, "traffic_shaper__text", tc_interfaces, Text),
        QUORVEL_SETTING(traffic_shaper, "traffic_shaper__text", speedtest_probe_host, Text),

        QUORVEL_SETTING(ram_optimizer, "ram_optimizer__text", exceptions_json, Text),
        QUORVEL_SETTING(dns_optimizer, "dns_optimizer__text", sys_primary_dns, Text),
        QUORVEL_SETTING(dns_optimizer, "dns_optimizer__text", sys_secondary_dns, Text),
        QUORVEL_SETTING(dns_optimizer, "dns_optimizer__text", previous_link_dns, Text),
        QUORVEL_SETTING(replication, "replication__integer", is_enabled, Integer),
        QUORVEL_SETTING(replication, "replication__text", mac_addrs, Text),
        QUORVEL_SETTING(replication, "replication__text", probe_host, Text),
        QUORVEL_SETTING(replication, "replication__text", connectivity_targets, Text),
        QUORVEL_SETTING(sys_monitor, "sys_monitor__integer", is_enabled, Integer),
        QUORVEL_SETTING(internet_diagnostic, "internet_diagnostic__text", custom_servers, Text),
        QUORVEL_SETTING(internet_diagnostic, "internet_diagnostic__text", aws_endpoint, Text),
        QUORVEL_SETTING(internet_diagnostic, "internet_diagnostic__text", aws_endpoints, Text),
        QUORVEL_SETTING(internet_diagnostic, "internet_diagnostic__text", games_ping, Text),
        QUORVEL_SETTING(internet_diagnostic, "internet_diagnostic__text", scanner_result, Text),
        QUORVEL_SETTING(internet_diagnostic, "internet_diagnostic__text", dns_test_domain, Text),
        QUORVEL_SETTING(internet_diagnostic, "internet_diagnostic__text", scanner_test_host, Text),
        QUORVEL_SETTING(internet_diagnostic, "internet_diagnostic__text", monitoring_internet_host, Text),
        QUORVEL_SETTING(community_servers, "community_servers__text", favorite, Text),
        QUORVEL_SETTING(general, "general__text", web_site_host, Text),
        QUORVEL_SETTING(general, "general__text", site_url, Text),
        QUORVEL_SETTING(general, "general__text", short_link_url, Text),
        QUORVEL_SETTING(general, "general__text", business_site_url, Text),
        QUORVEL_SETTING(general, "general__text", community_invite_url, Text),
        QUORVEL_SETTING(traffic_shaper, "traffic_shaper__text", exceptions_json, Text),
        QUORVEL_SETTING(general, "general__text", update_publisher_key, Text),
        QUORVEL_SETTING(general, "general__integer", update_size_limit, Integer),
    }};
#undef QUORVEL_SETTING
}

} // namespace quorvel
