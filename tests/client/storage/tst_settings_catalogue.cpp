#include "client/storage/preferred_divert_driver.h"
#include "storage_test_support.h"

#include <QtTest>

using quorvel::DivertDriver;
using quorvel::SQLiteDataType;
using storage_test::OpenStore;
using storage_test::raw_query;

Q_DECLARE_METATYPE(SQLiteDataType)
Q_DECLARE_METATYPE(DivertDriver)

namespace {

struct ExpectedSetting {
    const char* table;
    const char* name;
    SQLiteDataType type;
    QVariant default_value;
};

constexpr auto Text = SQLiteDataType::Text;
constexpr auto Blob = SQLiteDataType::Blob;
constexpr auto Integer = SQLiteDataType::Integer;
const QVariant none;

// The settings database's layout, in attach order; a database written by one build must be
// read by every other, so this list changes only with a migration.
const std::vector<ExpectedSetting> expected_settings{
    {"user_text", "email", Text, none},
    {"user_blob", "auth_token_enc2", Blob, none},
    {"user_text", "jwt_token", Text, none},
    {"user_text", "language", Text, none},
    {"general__integer", "window_size", Integer, -1},
    {"general__integer", "start_automatically", Integer, false},
    {"general__integer", "activate_when_start", Integer, true},
    {"general__integer", "minimize_on_close", Integer, true},
    {"general__integer", "display_notifications", Integer, false},
    {"general__integer", "server_unavailable_alerts", Integer, true},
    {"general__integer", "enable_high_dpi", Integer, false},
    {"general__integer", "quick_keys", Integer, false},
    {"general__integer", "new_feature_id", Integer, 0},
    {"routes__text", "upper_ping_protocols", Text, none},
    {"routes__text", "lower_ping_protocols", Text, none},
    {"routes__integer", "optimization_accuracy", Integer, 100},
    {"routes__integer", "smart_optimization2", Integer, true},
    {"routes__integer", "realtime_optimization", Integer, false},
    {"routes__integer", "high_qos", Integer, true},
    {"routes__integer", "dual_bridge", Integer, true},
    {"routes__integer", "high_udp_ports", Integer, true},
    {"routes__text", "ipv6_test_host", Text, QStringLiteral("www.example.com")},
    {"tunnel_kick_integer", "is_enabled", Integer, false},
    {"tunnel_kick_integer", "key_code", Integer, 0x6000051},
    {"tunnel_kick_integer", "modifiers", Integer, 0x6000000},
    {"fps_boost__integer", "prioritize_games", Integer, false},
    {"fps_boost__integer", "deprioritize_system", Integer, false},
    {"fps_boost__integer", "user_asked_to_disabled_eee", Integer, false},
    {"fps_boost__integer", "input_lag_reducer", Integer, false},
    {"fps_boost__integer", "new_feature_id", Integer, 0},
    {"fps_boost__text", "deprioritized_programs", Text, QStringLiteral("[]")},
    {"packet_redirection__text", "method2", Text, QStringLiteral("auto")},
    {"packet_redirection__text", "firewall_test_host", Text, QStringLiteral("www.example.com")},
    {"state__text", "recent_apps", Text, none},
    {"state__text", "on_boarding", Text, none},
    {"skip_diagnostics_onboarding__integer", "skip_diagnostics_onboarding", Integer, false},
    {"state__integer", "start_count", Integer, 0},
    {"state__integer", "beta_survey_shown", Integer, false},
    {"state__text", "last_session_data", Text, none},
    {"state__text", "total_connections_json", Text, none},
    {"state__text", "last_connection_started_events", Text, 0},
    {"state__integer", "scanner_modal_shown_flag", Integer, false},
    {"state__text", "seen_user_message_ids", Text, none},
    {"state__integer", "general_onboarding_state", Integer, 0},
    {"state__integer", "general_onboarding_create_account_clicked", Integer, false},
    {"state__text", "general_onboarding_survey", Text, none},
    {"state__text", "dont_show_csat", Integer, false},
    {"state__text", "remote_banners", Text, QStringLiteral("")},
    {"state__integer", "oceania_migration_done", Integer, false},
    {"traffic_shaper__integer", "is_enabled", Integer, false},
    {"traffic_shaper__integer", "is_allowed_enable_temporary", Integer, false},
    {"traffic_shaper__integer", "upstream_limit", Integer, 0},
    {"traffic_shaper__integer", "downstream_limit", Integer, 0},
    {"traffic_shaper__text", "rules", Text, none},
    {"traffic_shaper__integer", "limits_tstamp", Integer, 0},
    {"traffic_shaper__integer", "limits_from_speedtest", Integer, false},
    {"traffic_shaper__integer", "ul_bandwidth", Integer, 0},
    {"traffic_shaper__integer", "dl_bandwidth", Integer, 0},
    {"traffic_shaper__integer", "new_feature_id", Integer, 0},
    {"traffic_shaper__text", "tc_interfaces", Text, none},
    {"traffic_shaper__text", "speedtest_probe_host", Text, QStringLiteral("www.example.com")},
    {"ram_optimizer__text", "exceptions_json", Text, none},
    {"dns_optimizer__text", "sys_primary_dns", Text, none},
    {"dns_optimizer__text", "sys_secondary_dns", Text, none},
    {"dns_optimizer__text", "previous_link_dns", Text, none},
    {"replication__integer", "is_enabled", Integer, false},
    {"replication__text", "mac_addrs", Text, none},
    {"replication__text", "probe_host", Text, QStringLiteral("www.example.com")},
    {"replication__text", "connectivity_targets", Text, QStringLiteral("1.1.1.1:443,8.8.8.8:443")},
    {"sys_monitor__integer", "is_enabled", Integer, false},
    {"internet_diagnostic__text", "custom_servers", Text, none},
    {"internet_diagnostic__text", "aws_endpoint", Text, none},
    {"internet_diagnostic__text", "aws_endpoints", Text, none},
    {"internet_diagnostic__text", "games_ping", Text, none},
    {"internet_diagnostic__text", "scanner_result", Text, none},
    {"internet_diagnostic__text", "dns_test_domain", Text, QStringLiteral("www.wikipedia.org")},
    {"internet_diagnostic__text", "scanner_test_host", Text, QStringLiteral("one.one.one.one")},
    {"internet_diagnostic__text", "monitoring_internet_host", Text, QStringLiteral("one.one.one.one")},
    {"community_servers__text", "favorite", Text, none},
    {"general__text", "web_site_host", Text, QStringLiteral("quorvel.net")},
    {"general__text", "site_url", Text, QStringLiteral("https://quorvel.net")},
    {"general__text", "short_link_url", Text, QStringLiteral("https://go.quorvel.net")},
    {"general__text", "business_site_url", Text, QStringLiteral("https://business.quorvel.net")},
    {"general__text", "community_invite_url", Text, QStringLiteral("https://discord.gg/quorvel")},
    {"traffic_shaper__text", "exceptions_json", Text, none},
    {"general__text", "update_publisher_key", Text,
     QString::fromLatin1(quorvel::default_update_publisher_key)},
    {"general__integer", "update_size_limit", Integer, quorvel::default_update_size_limit},
};

// Tables in creation order with the type of their value column.
const std::vector<std::pair<QString, QString>> expected_tables{
    {"user_text", "TEXT"},
    {"user_blob", "BLOB"},
    {"general__integer", "INTEGER"},
    {"routes__text", "TEXT"},
    {"routes__integer", "INTEGER"},
    {"tunnel_kick_integer", "INTEGER"},
    {"fps_boost__integer", "INTEGER"},
    {"fps_boost__text", "TEXT"},
    {"packet_redirection__text", "TEXT"},
    {"state__text", "TEXT"},
    {"skip_diagnostics_onboarding__integer", "INTEGER"},
    {"state__integer", "INTEGER"},
    {"traffic_shaper__integer", "INTEGER"},
    {"traffic_shaper__text", "TEXT"},
    {"ram_optimizer__text", "TEXT"},
    {"dns_optimizer__text", "TEXT"},
    {"replication__integer", "INTEGER"},
    {"replication__text", "TEXT"},
    {"sys_monitor__integer", "INTEGER"},
    {"internet_diagnostic__text", "TEXT"},
    {"community_servers__text", "TEXT"},
    {"general__text", "TEXT"},
};

quorvel::Setting& find_setting(quorvel::DiskStorage& storage, QStringView table, QStringView name) {
    for (const quorvel::CatalogueEntry& entry : quorvel::catalogue_entries(storage)) {
        if (QLatin1String(entry.table) == table && QLatin1String(entry.name) == name) {
            return *entry.setting;
        }
    }
    qFatal("No setting %s::%s", qPrintable(table.toString()), qPrintable(name.toString()));
}

} // namespace

class SettingsCatalogueTest : public QObject {
    Q_OBJECT

    // One store for the whole run (creating its tables costs a sync each); the tests that
    // read the fresh database come first.
    std::unique_ptr<OpenStore> store;

private slots:
    void initTestCase() { store = std::make_unique<OpenStore>(); }
    void cleanupTestCase() { store.reset(); }

    void freshDatabaseHasExactlyTheTablesAndNoRows() {
        quorvel::DiskStorage& s = *store->storage;
        QVariantList tables = raw_query(s, "SELECT name FROM sqlite_master ORDER BY rowid");
        QCOMPARE(tables.size(), qsizetype(expected_tables.size()));
        for (std::size_t i = 0; i < expected_tables.size(); ++i) {
            const auto& [table, type] = expected_tables[i];
            QCOMPARE(tables[qsizetype(i)].toString(), table);
            const QString columns =
                QStringLiteral("SELECT name || ' ' || type FROM pragma_table_info('%1')").arg(table);
            QCOMPARE(raw_query(s, columns), (QVariantList{QStringLiteral("name TEXT"), "value " + type}));
            QCOMPARE(raw_query(s, "SELECT COUNT(*) FROM " + table), QVariantList{qlonglong(0)});
        }
    }

    void everySettingHasItsPlaceAndDefault_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("name");
        QTest::addColumn<SQLiteDataType>("type");
        QTest::addColumn<QVariant>("defaultValue");
        QTest::addColumn<int>("position");
        int position = 0;
        for (const ExpectedSetting& expected : expected_settings) {
            QTest::addRow("%d %s::%s", position + 1, expected.table, expected.name)
                << QString(expected.table) << QString(expected.name) << expected.type
                << expected.default_value << position;
            ++position;
        }
    }
    void everySettingHasItsPlaceAndDefault() {
        QFETCH(QString, table);
        QFETCH(QString, name);
        QFETCH(SQLiteDataType, type);
        QFETCH(QVariant, defaultValue);
        QFETCH(int, position);
        quorvel::DiskStorage& s = *store->storage;

        const auto entries = quorvel::catalogue_entries(s);
        static_assert(std::tuple_size_v<decltype(entries)> == 87);
        const quorvel::CatalogueEntry& entry = entries[std::size_t(position)];
        QCOMPARE(QString(entry.table), table);
        QCOMPARE(QString(entry.name), name);
        QCOMPARE(entry.type, type);

        const QVariant value = entry.setting->get();
        QCOMPARE(value.isValid(), defaultValue.isValid());
        if (defaultValue.isValid()) {
            QCOMPARE(value.metaType(), defaultValue.metaType());
            QCOMPARE(value, defaultValue);
        }
        QCOMPARE(entry.setting->full_name(), "`" + table.toStdString() + "::" + name.toStdString() + "`");
        QVERIFY(storage_test::stored_values(s, table, name).isEmpty());
    }

    void storedValuesComeBackTyped_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("written");
        QTest::addColumn<QVariant>("stored");

        QTest::newRow("bool in an integer table")
            << "general__integer"
            << "enable_high_dpi" << QVariant(true) << QVariant(qlonglong(1));
        QTest::newRow("int in an integer table")
            << "tunnel_kick_integer"
            << "key_code" << QVariant(0x4000041) << QVariant(qlonglong(0x4000041));
        QTest::newRow("bool in the text table")
            << "state__text"
            << "dont_show_csat" << QVariant(true) << QVariant(QStringLiteral("1"));
        QTest::newRow("int in a text table")
            << "state__text"
            << "last_connection_started_events" << QVariant(0) << QVariant(QStringLiteral("0"));
        QTest::newRow("text in a text table")
            << "user_text"
            << "language" << QVariant(QStringLiteral("pt_BR")) << QVariant(QStringLiteral("pt_BR"));
        QTest::newRow("bytes in the blob table")
            << "user_blob"
            << "auth_token_enc2" << QVariant(QByteArray("\x00\x10token", 7))
            << QVariant(QByteArray("\x00\x10token", 7));
        QTest::newRow("JSON text") << "state__text"
                                   << "last_session_data"
                                   << QVariant(QStringLiteral(R"({"appId":42,"minPing":7})"))
                                   << QVariant(QStringLiteral(R"({"appId":42,"minPing":7})"));
    }
    void storedValuesComeBackTyped() {
        QFETCH(QString, table);
        QFETCH(QString, name);
        QFETCH(QVariant, written);
        QFETCH(QVariant, stored);
        quorvel::Setting& setting = find_setting(*store->storage, table, name);
        setting.set(written);
        QCOMPARE(setting.get(), written);
        setting.set_cache_enabled(false);
        const QVariant value = setting.get();
        setting.set_cache_enabled(true);
        QCOMPARE(value.metaType(), stored.metaType());
        QCOMPARE(value, stored);
        // Readers convert: the text "1" of a flag still means true.
        QCOMPARE(value.toBool(), written.toBool());
    }

    void sameNameInTwoTablesIsTwoSettings() {
        quorvel::DiskStorage& s = *store->storage;
        s.traffic_shaper.is_enabled.set(true);
        QCOMPARE(s.replication.is_enabled.get(), QVariant(false));
        s.replication.is_enabled.set(false);
        store->reopen();
        QCOMPARE(store->storage->traffic_shaper.is_enabled.get().toBool(), true);
        QCOMPARE(store->storage->replication.is_enabled.get().toBool(), false);
        QCOMPARE(store->storage->sys_monitor.is_enabled.get(), QVariant(false));
    }

    void preferredDivertDriver_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("remote");
        QTest::addColumn<DivertDriver>("expected");
        const auto packet = DivertDriver::packet_filter;
        const auto flow = DivertDriver::flow_filter;
        const QVariant unwritten;
        // stored method2 x the service's default method (empty: no remote configuration yet)
        const struct {
            const char* label;
            QVariant stored;
            const char* remote;
            DivertDriver expected;
        } rows[] = {
            {"default, no remote configuration", unwritten, "", flow},
            {"default, remote winpkf", unwritten, "winpkf", packet},
            {"default, remote nfsdk", unwritten, "nfsdk", flow},
            {"default, remote unknown", unwritten, "ndis", flow},
            {"auto, no remote configuration", QStringLiteral("auto"), "", flow},
            {"auto, remote winpkf", QStringLiteral("auto"), "winpkf", packet},
            {"auto, remote nfsdk", QStringLiteral("auto"), "nfsdk", flow},
            {"auto, remote in other case", QStringLiteral("auto"), "WINPKF", flow},
            {"winpkf, no remote configuration", QStringLiteral("winpkf"), "", packet},
            {"winpkf, remote nfsdk", QStringLiteral("winpkf"), "nfsdk", packet},
            {"nfsdk, remote winpkf", QStringLiteral("nfsdk"), "winpkf", flow},
            {"Auto is not auto", QStringLiteral("Auto"), "winpkf", flow},
            {"unknown text, remote winpkf", QStringLiteral("wfp"), "winpkf", flow},
            {"empty text, remote winpkf", QStringLiteral(""), "winpkf", flow},
            {"a number, remote winpkf", QVariant(1), "winpkf", flow},
        };
        for (const auto& row : rows) {
            QTest::newRow(row.label) << row.stored << QString(row.remote) << row.expected;
        }
    }
    void preferredDivertDriver() {
        QFETCH(QVariant, stored);
        QFETCH(QString, remote);
        QFETCH(DivertDriver, expected);
        quorvel::DiskStorage& s = *store->storage;
        s.packet_redirection.method2.erase();
        if (stored.isValid()) {
            s.packet_redirection.method2.set(stored);
        }
        QCOMPARE(quorvel::preferred_divert_driver(s, remote), expected);
    }
};

QTEST_GUILESS_MAIN(SettingsCatalogueTest)
#include "tst_settings_catalogue.moc"
