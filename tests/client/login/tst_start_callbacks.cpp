#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "client/app/quorvel_app.h"
#include "client/apps/app_definition.h"
#include "client/apps/datacenter.h"
#include "client/login/initial_data.h"
#include "client/login/login_controller.h"
#include "client/rules/ip_groups.h"
#include "libquorvel/api/api.h"
#include "libquorvel/api/login.h"
#include "libquorvel/api/start_records.h"
#include "libquorvel/networkmap/network_map.h"
#include "libquorvel/networkmap/server_info.h"
#include "libquorvel/schema/app.h"
#include "libquorvel/schema/community_server.h"
#include "libquorvel/schema/datacenter.h"
#include "libquorvel/schema/ip_group.h"
#include "libquorvel/schema/remote_pings.h"
#include "libquorvel/webservice/web_service_endpoint.h"
#include "testing/demo_app.h"
#include "tests/client/app/application_test_main.h"
#include "tests/client/app/command_line_support.h"
#include "tests/client/app/test_support.h"
#include "tests/client/login/login_start_support.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using quorvel::AppDefinition;
using quorvel::AppStatus;
using quorvel::InitialData;
using quorvel::LoginController;
using quorvel::LogLevel;
using quorvel::QuorvelApp;
using Context = LoginController::InitialDataWithThis;
using Texts = std::vector<std::string>;

namespace {

// Library records that only the library can build from the service's messages, taken from one
// session on the web-API stand-in and copied where a case needs them changed.
struct Prototypes {
    std::shared_ptr<const libquorvel::App> app;
    libquorvel::DatacenterMap datacenters;
    std::shared_ptr<libquorvel::CommunityServer> community_server;
};

libquorvel::CityInfo city(std::int32_t id, const char* name, const char* country_code) {
    return {.id = id,
            .name = name,
            .name_length = std::strlen(name),
            .country_code = country_code,
            .country_code_length = 2,
            .continent = libquorvel::continent::europe};
}

libquorvel::DatacenterInfo datacenter(std::uint32_t id) {
    return {.id = id, .city_id = 1};
}

libquorvel::BridgeServerInfo bridge(std::uint32_t id, const char* name) {
    libquorvel::BridgeServerInfo info;
    info.id = id;
    info.name = name;
    info.name_length = std::strlen(name);
    info.tcp_port = 47001;
    info.udp_port = 47002;
    info.country_code = "DE";
    info.country_code_length = 2;
    info.continent = libquorvel::continent::europe;
    return info;
}

libquorvel::FinalServerInfo final_server(std::uint32_t id, const char* name, const char* alias) {
    libquorvel::FinalServerInfo info;
    info.id = id;
    info.name = name;
    info.name_length = std::strlen(name);
    info.alias = alias;
    info.alias_length = std::strlen(alias);
    info.continent = libquorvel::continent::europe;
    return info;
}

// Calls the start options' functions with its records in the order the library's start does.
struct FakeLibraryStart {
    std::string ciphertext = "ciphertext";
    libquorvel::LoginResult login;
    std::vector<libquorvel::CityInfo> cities;
    std::vector<libquorvel::DatacenterInfo> datacenters;
    libquorvel::DatacenterMap datacenter_map;
    libquorvel::IpGroupMap ip_groups;
    std::vector<std::shared_ptr<libquorvel::App>> apps;
    std::vector<libquorvel::FinalServerInfo> final_servers;
    std::vector<libquorvel::BridgeServerInfo> bridge_servers;
    std::vector<std::shared_ptr<libquorvel::CommunityServer>> community_servers;
    std::shared_ptr<libquorvel::RemotePings> remote_pings = std::make_shared<libquorvel::RemotePings>();
    boost::container::small_vector<libquorvel::PingedWebService, 5> pinged;

    void run(const libquorvel::StartupOptions& options) const {
        const auto user_data = options.user_data;
        if (std::holds_alternative<libquorvel::PlainPassword>(options.credentials)) {
            options.on_public_key_received(nullptr, user_data);
            options.on_encrypted_password_generated(libquorvel::EncryptedPassword{ciphertext}, user_data);
        }
        options.on_authentication_response(&login, user_data);
        for (const auto& info : cities) {
            options.on_city(&info, user_data);
        }
        for (const auto& info : datacenters) {
            options.on_datacenter(&info, user_data);
        }
        options.on_datacenters(&datacenter_map, user_data);
        options.on_ip_groups(&ip_groups, user_data);
        for (const auto& app : apps) {
            options.on_app(app, user_data);
        }
        for (const auto& info : final_servers) {
            options.on_final_server_constructed(&info, user_data);
        }
        for (const auto& info : bridge_servers) {
            options.on_bridge_server_constructed(&info, user_data);
        }
        options.on_remote_pings_updated(remote_pings);
        for (const auto& server : community_servers) {
            options.on_community_server(server, user_data);
        }
        options.on_webservices_pinged(pinged);
    }
};

std::vector<std::int32_t> ids_of(const std::vector<std::shared_ptr<quorvel::Datacenter>>& datacenters) {
    std::vector<std::int32_t> ids;
    for (const auto& datacenter : datacenters) {
        ids.push_back(datacenter->id.value);
    }
    return ids;
}

template <typename Id>
std::vector<std::int32_t> ids_of(const std::vector<Id>& ids) {
    std::vector<std::int32_t> values;
    for (const auto id : ids) {
        values.push_back(static_cast<std::int32_t>(id.value));
    }
    return values;
}

bool contains(const Texts& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

} // namespace

class StartCallbacksTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();
    Prototypes prototypes;

    QuorvelApp& app() { return *QuorvelApp::instance(); }

    // A copy of the stand-in's app (id 1, "Demo Arena", datacenters 1 and 2) to change.
    std::shared_ptr<libquorvel::App> app_copy() const {
        return std::make_shared<libquorvel::App>(*prototypes.app);
    }

    std::shared_ptr<const libquorvel::Datacenter>
    library_datacenter(std::int32_t id, std::vector<std::int32_t> bridges) const {
        auto copy = std::make_shared<libquorvel::Datacenter>(*prototypes.datacenters.begin()->second);
        copy->id = libquorvel::DatacenterID(id);
        copy->sorted_bridge_ids.clear();
        for (const std::int32_t bridge_id : bridges) {
            copy->sorted_bridge_ids.emplace_back(bridge_id);
        }
        return copy;
    }

    // A start of the library's whole order: two cities, datacenters 1, 2 and 3 (the library's
    // map knows 1 and 2), one IP group, the app, two final and two bridge servers, remote pings
    // from datacenters 1 and 77, the community server and one pinged endpoint.
    FakeLibraryStart full_start() const {
        FakeLibraryStart start;
        start.login.email = "player@example.com";
        start.login.authentication_session_id = "session-1";
        start.login.user_id = 31;
        start.login.country_code = "DE";
        start.cities = {city(1, "Frankfurt am Main", "DE"), city(2, "Amsterdam", "NL")};
        start.datacenters = {datacenter(1), datacenter(2), datacenter(3)};
        start.datacenter_map.emplace(libquorvel::DatacenterID(1), library_datacenter(1, {2, 1}));
        start.datacenter_map.emplace(libquorvel::DatacenterID(2), library_datacenter(2, {2}));
        auto group = std::make_shared<libquorvel::IpGroup>();
        group->id = libquorvel::IpGroupID(5);
        start.ip_groups.emplace(group->id, group);
        start.apps = {app_copy()};
        start.final_servers = {final_server(1, "Frankfurt 1", "fra"), final_server(2, "Amsterdam 1", "ams")};
        start.bridge_servers = {bridge(1, "Loopback A"), bridge(2, "Loopback B")};
        {
            auto table = start.remote_pings->datacenter_to_final.write();
            (*table)[1][libquorvel::FinalServerID(1)] = 3;
            (*table)[1][libquorvel::FinalServerID(2)] = 9;
            (*table)[77][libquorvel::FinalServerID(1)] = 1;
        }
        start.community_servers = {prototypes.community_server};
        start.pinged.push_back({"ws1.example", 8443, 12});
        return start;
    }

    static libquorvel::StartupOptions options_for(Context* context,
                                                  const LoginController::UserPassword& credentials) {
        libquorvel::StartupOptions options;
        (void)LoginController::apply_credentials(options, credentials);
        LoginController::install_start_callbacks(options, context);
        return options;
    }

    static std::shared_ptr<Context> context_for(LoginController* initiator) {
        auto context = std::make_shared<Context>();
        context->initial_data = QSharedPointer<InitialData>::create();
        context->initiator = initiator;
        return context;
    }

private slots:
    void initTestCase() {
        apps_test::ServiceStandIn service;
        LoginController controller;
        login_test::LoginStart start(service, &controller,
                                     LoginController::UserPassword{.password = service.password});
        QCOMPARE(start.run(), std::string());
        prototypes.app = start.initial_data().apps.front().library_app;
        prototypes.community_server = start.initial_data().community_servers.front();
        (void)start.host->dispatch_and_wait(
            [&] { prototypes.datacenters = start.host->api()->get_nullable_network_map()->datacenters; });
        QVERIFY(prototypes.app != nullptr && prototypes.community_server != nullptr);
        QCOMPARE(prototypes.datacenters.size(), std::size_t(2));
    }

    void init() {
        log->clear();
        app().setDatacenters(nullptr);
        app().setIpGroups(nullptr);
        app().setWebServiceEndpoints({});
        app().setStatus(AppStatus::login);
    }

    void credentials_data() {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("encrypted");
        QTest::addColumn<int>("provider");
        QTest::addColumn<QString>("sso_token");
        QTest::addColumn<QString>("token");
        QTest::addColumn<int>("way");
        QTest::addColumn<QString>("text");
        // The ways' positions in the library's choice.
        constexpr int none = 0, plain = 1, encrypted = 2, google = 3, session = 5, discord = 6;
        QTest::newRow("all filled: the password") << "pw"
                                                  << "enc" << 1 << "sso"
                                                  << "tok" << plain << "pw";
        QTest::newRow("encrypted before single sign-on") << ""
                                                         << "enc" << 1 << "sso"
                                                         << "tok" << encrypted << "enc";
        QTest::newRow("Google") << ""
                                << "" << 1 << "sso"
                                << "tok" << google << "sso";
        QTest::newRow("Discord") << ""
                                 << "" << 0 << "sso"
                                 << "tok" << discord << "sso";
        QTest::newRow("another provider: none") << ""
                                                << "" << 2 << "sso"
                                                << "tok" << none << "";
        QTest::newRow("a negative provider: none") << ""
                                                   << "" << -1 << "sso"
                                                   << "" << none << "";
        QTest::newRow("session token") << ""
                                       << "" << 1 << ""
                                       << "tok" << session << "tok";
        QTest::newRow("nothing") << ""
                                 << "" << 0 << ""
                                 << "" << none << "";
    }

    void credentials() {
        QFETCH(QString, password);
        QFETCH(QString, encrypted);
        QFETCH(int, provider);
        QFETCH(QString, sso_token);
        QFETCH(QString, token);
        QFETCH(int, way);
        QFETCH(QString, text);
        const LoginController::UserPassword credentials{.password = password.toStdString(),
                                                        .encrypted_password = encrypted.toStdString(),
                                                        .provider = provider,
                                                        .sso_token = sso_token.toStdString(),
                                                        .token = token.toStdString()};
        libquorvel::StartupOptions options;
        options.credentials = libquorvel::PlainPassword{"from an earlier attempt"};
        QCOMPARE(LoginController::apply_credentials(options, credentials), way != 0);
        QCOMPARE(int(options.credentials.index()), way);
        const std::string carried = std::visit(
            [](const auto& choice) -> std::string {
                if constexpr (requires { choice.password; }) {
                    return choice.password;
                } else if constexpr (requires { choice.ciphertext; }) {
                    return choice.ciphertext;
                } else if constexpr (requires { choice.credential; }) {
                    return choice.credential;
                } else if constexpr (requires { choice.token; }) {
                    return choice.token;
                } else {
                    return {};
                }
            },
            options.credentials);
        QCOMPARE(QString::fromStdString(carried), text);
    }

    void aWholeStartFillsTheRecordAndPublishesTheMaps() {
        LoginController controller;
        const auto context = context_for(&controller);
        const auto options = options_for(context.get(), {.password = "secret"});
        const auto start = full_start();
        start.run(options);
        const InitialData& data = *context->initial_data;

        QCOMPARE(data.properties.email, QStringLiteral("player@example.com"));
        QCOMPARE(data.properties.session_id, QStringLiteral("session-1"));
        QCOMPARE(data.properties.user_id, std::optional<std::int32_t>(31));
        QCOMPARE(data.cities.size(), std::size_t(2));
        QCOMPARE(data.cities.at(2).name, QStringLiteral("Amsterdam"));
        QCOMPARE(data.bridge_servers.size(), 2);
        QCOMPARE(data.bridge_servers[1].name, QStringLiteral("Loopback B"));
        QVERIFY(data.bridge_servers.capacity() >= InitialData::bridge_servers_reserve);
        QCOMPARE(data.final_servers.size(), 2);
        QCOMPARE(data.final_servers[0].alias, std::string("fra"));
        QVERIFY(data.final_servers.capacity() >= InitialData::final_servers_reserve);
        QCOMPARE(data.community_servers,
                 (QList<std::shared_ptr<libquorvel::CommunityServer>>{prototypes.community_server}));

        // Datacenters: the library's bridge order where its map has the datacenter.
        QCOMPARE(data.datacenters->size(), std::size_t(3));
        const auto& datacenters = *data.datacenters;
        QCOMPARE(datacenters.at(libquorvel::DatacenterID(1))->sorted_bridge_ids,
                 (std::vector<std::uint32_t>{2, 1}));
        QCOMPARE(datacenters.at(libquorvel::DatacenterID(2))->sorted_bridge_ids,
                 (std::vector<std::uint32_t>{2}));
        QVERIFY(datacenters.at(libquorvel::DatacenterID(3))->sorted_bridge_ids.empty());
        QCOMPARE(app().datacenters(), data.datacenters);
        QCOMPARE(app().findDatacenter(libquorvel::DatacenterID(3)),
                 datacenters.at(libquorvel::DatacenterID(3)));
        // Remote pings reach the published datacenters; datacenter 77 is not one.
        QCOMPARE(datacenters.at(libquorvel::DatacenterID(1))->final_server_pings(),
                 (quorvel::Datacenter::FinalServerPings{{1, 3}, {2, 9}}));
        QVERIFY(datacenters.at(libquorvel::DatacenterID(2))->final_server_pings().empty());

        QCOMPARE(data.ip_groups->size(), std::size_t(1));
        QCOMPARE(app().ipGroups(), std::shared_ptr<const quorvel::IpGroups>(data.ip_groups));
        QVERIFY(contains(log->texts(LogLevel::debug), "Received 1 IpGroups"));

        QCOMPARE(data.apps.size(), 1);
        QVERIFY(data.apps.capacity() >= InitialData::apps_reserve);
        const AppDefinition& definition = data.apps.front();
        QCOMPARE(definition.library_app.get(), start.apps.front().get());
        QCOMPARE(definition.id.value, 1u);
        QCOMPARE(definition.name, QStringLiteral("Demo Arena"));
        QCOMPARE(definition.tags, QStringLiteral("demo-arena"));
        QCOMPARE(definition.category, QStringLiteral("Game"));
        QCOMPARE(definition.rules_text,
                 QString::fromLatin1(testing_support::demo_app_rules.data(),
                                     qsizetype(testing_support::demo_app_rules.size())));
        QCOMPARE(ids_of(definition.final_servers), (std::vector<std::int32_t>{1, 2}));
        QCOMPARE(ids_of(definition.datacenters), (std::vector<std::int32_t>{1, 2}));
        QCOMPARE(definition.datacenters.front(), datacenters.at(libquorvel::DatacenterID(1)));
        QCOMPARE(definition.regions.size(), std::size_t(1));
        QCOMPARE(definition.regions.front().name, QStringLiteral("Europe"));
        QCOMPARE(definition.regions.front().continent, libquorvel::continent::europe);
        QCOMPARE(ids_of(definition.regions.front().final_servers), (std::vector<std::int32_t>{1, 2}));
        QVERIFY(!definition.has_quality_measurement_rules && definition.quality_measurement_rules.empty());
        QVERIFY(definition.custom_regions.empty());

        // What goes to the GUI thread arrives there.
        QTRY_COMPARE(controller.encryptedPassword(), std::string("ciphertext"));
        QTRY_COMPARE(app().webServiceEndpoint(), QStringLiteral("https://ws1.example:8443"));
        QCOMPARE(log->texts(LogLevel::error), Texts());
    }

    void withoutAContextEveryCallbackLogsAndChangesNothing_data() {
        QTest::addColumn<bool>("null_user_data");
        QTest::newRow("no initial data") << false;
        QTest::newRow("no user data") << true;
    }

    void withoutAContextEveryCallbackLogsAndChangesNothing() {
        QFETCH(bool, null_user_data);
        LoginController controller;
        const auto context = std::make_shared<Context>();
        context->initiator = &controller;
        const auto options = options_for(null_user_data ? nullptr : context.get(), {.password = "secret"});
        const auto before = std::make_shared<quorvel::Datacenters>();
        app().setDatacenters(before);
        const auto start = full_start();
        start.run(options);

        const std::string missing = "Context (initial data) is not defined";
        Texts expected{missing, missing};
        expected.insert(expected.end(), start.cities.size(), missing + " for city");
        expected.insert(expected.end(), start.datacenters.size(), missing);
        expected.push_back(missing);
        expected.push_back(missing + " (for IpGroups)");
        expected.insert(expected.end(),
                        start.apps.size() + start.final_servers.size() + start.bridge_servers.size(),
                        missing);
        expected.insert(expected.end(), start.community_servers.size(), missing);
        QCOMPARE(log->texts(LogLevel::error), expected);
        QCOMPARE(app().datacenters(), before);
        QVERIFY(before->empty());
        QCOMPARE(app().ipGroups(), std::shared_ptr<const quorvel::IpGroups>());
        QCoreApplication::processEvents();
        QVERIFY(controller.encryptedPassword().empty());
    }

    void aGoneInitiatorStopsThePasswordAndTheApps() {
        auto* controller = new LoginController;
        const auto context = context_for(controller);
        delete controller;
        const auto options = options_for(context.get(), {.password = "secret"});
        options.on_encrypted_password_generated(libquorvel::EncryptedPassword{"ciphertext"},
                                                options.user_data);
        options.on_app(app_copy(), options.user_data);
        QCOMPARE(log->texts(LogLevel::error),
                 (Texts{"Initiator of the start does not exist", "Context (initial data) is not defined"}));
        QVERIFY(context->initial_data->apps.isEmpty());
    }

    void anAppKeepsTheDatacentersThatAreThere() {
        LoginController controller;
        const auto context = context_for(&controller);
        const auto options = options_for(context.get(), {.token = "tok"});
        for (const std::uint32_t id : {1U, 2U}) {
            const auto info = datacenter(id);
            options.on_datacenter(&info, options.user_data);
        }
        auto library_app = app_copy();
        library_app->servers.datacenters = {library_datacenter(1, {}), library_datacenter(99, {}),
                                            library_datacenter(2, {}), library_datacenter(98, {})};
        options.on_app(library_app, options.user_data);
        QCOMPARE(log->texts(LogLevel::error),
                 (Texts{"[App #1] Datacenter #99 not found", "[App #1] Datacenter #98 not found"}));
        QCOMPARE(ids_of(context->initial_data->apps.front().datacenters), (std::vector<std::int32_t>{1, 2}));
    }

    void withoutADatacenterMapDatacentersFailAndAppsStopEarly() {
        LoginController controller;
        const auto context = context_for(&controller);
        context->initial_data->datacenters = nullptr;
        const auto options = options_for(context.get(), {.token = "tok"});
        const auto info = datacenter(1);
        options.on_datacenter(&info, options.user_data);
        options.on_app(app_copy(), options.user_data);
        QCOMPARE(log->texts(LogLevel::error),
                 (Texts{"Cannot process received datacenter: Datacenters are not defined",
                        "Assetion failed: Datacenters are not defined"}));
        const AppDefinition& definition = context->initial_data->apps.front();
        QCOMPARE(definition.name, QStringLiteral("Demo Arena"));
        QVERIFY(definition.datacenters.empty() && definition.regions.empty() &&
                definition.rules_text.isEmpty());
    }

    void portEntries_data() {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("range");
        QTest::addColumn<QString>("line");
        constexpr int absent = -1;
        const QString invalid = QStringLiteral(
            "[QualityMeasurement] App #1 (Demo Arena) misconfiguration: invalid port range - ");
        QTest::newRow("5 and none") << 1 << 5 << absent << "5-5"
                                    << "[QualityMeasurement]   port range: UDP 5-5";
        QTest::newRow("none and 7") << 1 << absent << 7 << "7-7"
                                    << "[QualityMeasurement]   port range: UDP 7-7";
        QTest::newRow("a TCP range") << 0 << 27000 << 27100 << "27000-27100"
                                     << "[QualityMeasurement]   port range: TCP 27000-27100";
        QTest::newRow("0 and 0") << 1 << 0 << 0 << "" << invalid + "first=0,last=0";
        QTest::newRow("10 and 9") << 1 << 10 << 9 << "" << invalid + "first=10,last=9";
        QTest::newRow("none and 0") << 1 << absent << 0 << "" << invalid + "first=null,last=0";
        QTest::newRow("neither") << 1 << absent << absent << "" << invalid + "first=null,last=null";
    }

    void portEntries() {
        QFETCH(int, protocol);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QString, range);
        QFETCH(QString, line);
        const auto end = [](int value) {
            return value < 0 ? std::nullopt : std::optional<std::uint32_t>(static_cast<std::uint32_t>(value));
        };
        auto library_app = app_copy();
        library_app->servers.datacenters.clear();
        library_app->measure_quality = true;
        library_app->ports = {
            {.protocol = std::nullopt, .port_ranges = {{.first = 1, .last = 2}}},
            {.protocol = protocol, .port_ranges = {{.first = end(first), .last = end(last)}}}};
        LoginController controller;
        const auto context = context_for(&controller);
        const auto options = options_for(context.get(), {.token = "tok"});
        options.on_app(library_app, options.user_data);

        const AppDefinition& definition = context->initial_data->apps.front();
        QVERIFY(definition.has_quality_measurement_rules);
        // The entry without a protocol is skipped, the other is a rule, maybe without ranges.
        QCOMPARE(definition.quality_measurement_rules.size(), std::size_t(1));
        const auto& rule = definition.quality_measurement_rules.front();
        QCOMPARE(rule.protocol, protocol);
        QStringList ranges;
        for (const auto& kept : rule.port_ranges) {
            ranges.append(QStringLiteral("%1-%2").arg(kept.first).arg(kept.last));
        }
        QCOMPARE(ranges.join(QLatin1Char(' ')), range);
        const auto logged = range.isEmpty() ? log->texts(LogLevel::error) : log->texts(LogLevel::debug);
        QVERIFY2(contains(logged, line.toStdString()), qPrintable(line));
        const auto debug = log->texts(LogLevel::debug);
        QVERIFY(contains(debug, "[QualityMeasurement] Rules for app #1 (Demo Arena)"));
        QVERIFY(contains(debug, "[QualityMeasurement] Protocol is undefined, skipping"));
        QCOMPARE(log->texts(LogLevel::error).size(), std::size_t(range.isEmpty() ? 1 : 0));
    }

    void aCityDeliveredTwiceKeepsItsFirstEntry() {
        LoginController controller;
        const auto context = context_for(&controller);
        const auto options = options_for(context.get(), {.token = "tok"});
        const auto first = city(1, "Frankfurt am Main", "DE");
        const auto again = city(1, "Amsterdam", "NL");
        options.on_city(&first, options.user_data);
        options.on_city(&again, options.user_data);
        const auto& entry = context->initial_data->cities.at(1);
        QCOMPARE(entry.name, QStringLiteral("Frankfurt am Main"));
        QCOMPARE(entry.country_code, QStringLiteral("DE"));
    }

    void pingedEndpoints_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("taken");
        QTest::newRow("logging in") << int(AppStatus::login) << true;
        QTest::newRow("running") << int(AppStatus::running) << true;
        QTest::newRow("logout begun") << int(AppStatus::do_logout) << false;
        QTest::newRow("logging out") << int(AppStatus::logout) << false;
    }

    void pingedEndpoints() {
        QFETCH(int, status);
        QFETCH(bool, taken);
        const QString before = app().webServiceEndpoint();
        app().setStatus(static_cast<AppStatus>(status));
        log->clear();
        boost::container::small_vector<libquorvel::PingedWebService, 5> pinged;
        pinged.push_back({"ws2.example", 443, 40});
        pinged.push_back({"ws1.example", 8443, 12});
        LoginController::on_webservices_pinged(pinged);
        QCoreApplication::processEvents();
        QCOMPARE(app().webServiceEndpoint(), taken ? QStringLiteral("https://ws2.example:443") : before);
        const Texts expected =
            taken ? Texts{"Updated pings to webservices: ", "1) Ping ws2.example:443 is 40 ms.",
                          "2) Ping ws1.example:8443 is 12 ms."}
                  : Texts{};
        QCOMPARE(log->texts(LogLevel::debug), expected);
    }
};

int main(int argc, char** argv) {
    return client_test::exec_in_application<StartCallbacksTest>(argc, argv, {});
}

#include "tst_start_callbacks.moc"
