#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "app_support.h"
#include "client/apps/app.h"
#include "client/apps/game_redirector_control.h"
#include "client/proxy/domain_name_server.h"
#include "client/rules/parse_app_rules.h"
#include "libquorvel/api/api.h"
#include "tests/client/app/test_support.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using apps_test::definition;
using apps_test::fs_ids;
using quorvel::App;
using quorvel::LogLevel;
using quorvel::QualityMeasurementRule;
using Filter = libquorvel::BackgroundPingSmartOptimizationFilter;

namespace {

// What the app asked of its redirectors, in order: "make <app> <source> <destination>",
// "start <source>", "stop <source>".
struct RedirectorCalls {
    std::vector<std::string> calls;
    std::shared_ptr<quorvel::DomainNameServer> started_with;
};

class RecordingRedirector : public quorvel::GameRedirectorControl {
public:
    RecordingRedirector(RedirectorCalls& calls, std::string source)
        : calls(calls)
        , source(std::move(source)) {}
    void start(const std::shared_ptr<quorvel::DomainNameServer>& name_server) override {
        calls.calls.push_back("start " + source);
        calls.started_with = name_server;
    }
    void stop() override { calls.calls.push_back("stop " + source); }
    bool is_started() const override { return false; }
    std::optional<boost::asio::ip::address_v4> translate(const boost::asio::ip::address_v4&) const override {
        return std::nullopt;
    }

private:
    RedirectorCalls& calls;
    std::string source;
};

std::shared_ptr<quorvel::DomainNameServer> quiet_name_server() {
    quorvel::DomainNameServer::Services services;
    services.flush_dns_cache = [] {};
    services.resolve = [](const std::string&) { return std::optional<boost::asio::ip::address_v4>(); };
    return std::make_shared<quorvel::DomainNameServer>(std::move(services));
}

std::array<std::int64_t, 6> counters(const Filter& filter) {
    std::array<std::int64_t, 6> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = filter.continents[i].load();
    }
    return values;
}

using Counters = std::array<std::int64_t, 6>;

} // namespace

class AppRedirectionsTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();

    std::unique_ptr<App> app_with_rules(
        const QString& text, RedirectorCalls& calls,
        const std::shared_ptr<quorvel::DomainNameServer>& server = {},
        std::function<void(libquorvel::AppID, const QString&, const QVariant&)> save_property = {}) {
        App::Services services;
        services.domain_name_server = server;
        services.save_property = std::move(save_property);
        services.flush_dns_cache = [] {};
        services.make_game_redirector = [&calls](const std::string& app_name, const std::string& source,
                                                 const std::string& destination) {
            calls.calls.push_back("make " + app_name + " " + source + " " + destination);
            return std::make_shared<RecordingRedirector>(calls, source);
        };
        return std::make_unique<App>(definition(42), nullptr,
                                     quorvel::parse_app_rules(42, text, nullptr, nullptr),
                                     std::move(services));
    }

private slots:
    void init() { log->clear(); }

    void cdnRedirectsBecomeRedirectors() {
        RedirectorCalls calls;
        const auto server = quiet_name_server();
        auto app = app_with_rules("[cdn] redirect cdn1.example to mirror1.example;\n"
                                  "[dns] redirect login.example to 192.0.2.1;\n"
                                  "proxify { file: game.exe; }\n"
                                  "[cdn] redirect cdn2.example to mirror2.example;\n",
                                  calls);
        QVERIFY(!app->has_game_redirectors());
        app->create_game_redirectors(server);
        QVERIFY(app->has_game_redirectors());
        QCOMPARE(calls.calls, (std::vector<std::string>{"make Game 42 cdn1.example mirror1.example",
                                                        "make Game 42 cdn2.example mirror2.example"}));
        QCOMPARE(app->dns_redirections().size(), std::size_t(1));

        calls.calls.clear();
        app->set_dynamic_fs_continent(4);
        app->enable();
        app->disable();
        QCOMPARE(calls.calls, (std::vector<std::string>{"start cdn1.example", "start cdn2.example",
                                                        "stop cdn1.example", "stop cdn2.example"}));
        QCOMPARE(calls.started_with, server);
    }

    void redirectorsOfAnEnabledAppStartAtOnce() {
        RedirectorCalls calls;
        const auto server = quiet_name_server();
        auto app = app_with_rules("[cdn] redirect cdn1.example to mirror1.example;\n", calls);
        app->set_dynamic_fs_continent(4);
        app->enable();
        app->create_game_redirectors(server);
        QCOMPARE(calls.calls, (std::vector<std::string>{"make Game 42 cdn1.example mirror1.example",
                                                        "start cdn1.example"}));
        QCOMPARE(calls.started_with, server);
    }

    // Only an app with redirections has the choice, so only there a reset restores and stores it.
    void resetRestoresTheCdnDownloadOfAnAppWithRedirectors() {
        for (const bool redirected : {true, false}) {
            RedirectorCalls calls;
            std::vector<std::pair<QString, QVariant>> saved;
            auto app = app_with_rules(redirected ? "[cdn] redirect cdn1.example to mirror1.example;\n"
                                                 : "proxify { file: game.exe; }\n",
                                      calls, {},
                                      [&saved](libquorvel::AppID, const QString& name,
                                               const QVariant& value) { saved.emplace_back(name, value); });
            app->create_game_redirectors(quiet_name_server());
            app->set_download_from_cdn(false);
            saved.clear();
            app->reset_settings();
            QCOMPARE(app->download_from_cdn(), redirected);
            const std::vector<std::pair<QString, QVariant>> stored{
                {QStringLiteral("download_from_quorvel_cdn"), QVariant(true)}};
            QCOMPARE(saved.size(), redirected ? std::size_t(1) : std::size_t(0));
            QVERIFY(!redirected || saved == stored);
        }
    }

    void noRulesNoRedirectors() {
        RedirectorCalls calls;
        App::Services services;
        services.make_game_redirector = [&calls](const std::string&, const std::string&, const std::string&) {
            calls.calls.emplace_back("make");
            return std::shared_ptr<quorvel::GameRedirectorControl>();
        };
        App app(definition(42), nullptr, std::nullopt, std::move(services));
        app.create_game_redirectors(quiet_name_server());
        QVERIFY(!app.has_game_redirectors());
        QVERIFY(calls.calls.empty());
    }

    void domainNamesOfTheRulesAreRegistered() {
        RedirectorCalls calls;
        const auto server = quiet_name_server();
        auto app = app_with_rules("proxify { domain_name: game.example, *.cdn.example; }\n"
                                  "pass { domain_name: game.example, a*b.example; }\n",
                                  calls, server);
        QVERIFY(app->find_domain_record("game.example"));
        QCOMPARE(app->find_domain_record("game.example"), server->add_domain_template("game.example"));
        QCOMPARE(app->find_domain_record("*.cdn.example"), server->add_domain_template("*.cdn.example"));
        QVERIFY(!app->find_domain_record("a*b.example"));
        QVERIFY(!app->find_domain_record("unused.example"));
        const auto errors = log->texts(LogLevel::error);
        QCOMPARE(std::count(errors.begin(), errors.end(),
                            std::string("[App #42] Async sniff error for a*b.example")),
                 1);
    }

    void backgroundPingFollowsTheChoice() {
        auto spec = definition(42);
        spec.final_servers = fs_ids({1});
        const auto filter = std::make_shared<Filter>();
        App::Services services;
        services.network_map = apps_test::network_map({{1, libquorvel::continent::europe}});
        services.background_ping_filter = [filter] { return filter; };
        App app(spec, nullptr, std::nullopt, std::move(services));

        QVERIFY(app.set_static_fs(libquorvel::FinalServerID(1)));
        QCOMPARE(counters(*filter), (Counters{0, 0, 0, 0, 0, 0})); // off: nothing counted
        app.enable();
        QCOMPARE(counters(*filter), (Counters{0, 0, 1, 0, 0, 0}));
        app.set_dynamic_fs_continent(libquorvel::continent::asia);
        QCOMPARE(counters(*filter), (Counters{0, 0, 0, 1, 0, 0}));
        app.disable();
        QCOMPARE(counters(*filter), (Counters{0, 0, 0, 0, 0, 0}));

        // A reset clears the choice and switches the app off: nothing stays counted.
        app.enable();
        QCOMPARE(counters(*filter), (Counters{0, 0, 0, 1, 0, 0}));
        app.reset_settings();
        QCOMPARE(counters(*filter), (Counters{0, 0, 0, 0, 0, 0}));
    }

    void destroyedAppWithdraws() {
        const auto filter = std::make_shared<Filter>();
        {
            App::Services services;
            services.network_map = apps_test::network_map({});
            services.background_ping_filter = [filter] { return filter; };
            App app(definition(42), nullptr, std::nullopt, std::move(services));
            app.set_dynamic_fs_continent(libquorvel::continent::oceania);
            app.enable();
            QCOMPARE(counters(*filter), (Counters{0, 0, 0, 0, 0, 1}));
        }
        QCOMPARE(counters(*filter), (Counters{0, 0, 0, 0, 0, 0}));
    }

    void withoutSessionNothingIsRegistered() {
        App::Services services;
        services.background_ping_filter = [] { return std::shared_ptr<Filter>(); };
        App app(definition(42), nullptr, std::nullopt, std::move(services));
        app.set_dynamic_fs_continent(libquorvel::continent::europe);
        app.enable(); // must not crash
        QVERIFY(app.is_enabled());
    }

    void qualityMeasurementRules_data() {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("matches");
        QTest::newRow("TCP rule, UDP connection") << 0 << 3074 << 3074 << 4 << false;
        QTest::newRow("TCP rule, TCP connection") << 0 << 3074 << 3074 << 2 << true;
        QTest::newRow("UDP rule, UDP connection") << 1 << 3074 << 3074 << 4 << true;
        QTest::newRow("UDP rule, TCP connection") << 1 << 3074 << 3074 << 2 << false;
        QTest::newRow("any protocol, in range") << 7 << 3000 << 3100 << 4 << true;
        QTest::newRow("any protocol, below range") << 7 << 3075 << 3100 << 4 << false;
    }
    void qualityMeasurementRules() {
        QFETCH(int, protocol);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, kind);
        QFETCH(bool, matches);
        auto spec = definition(42);
        spec.has_quality_measurement_rules = true;
        QualityMeasurementRule rule;
        rule.protocol = protocol;
        rule.port_ranges = {{static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(last)}};
        spec.quality_measurement_rules = {rule};
        const App app(spec, nullptr, std::nullopt, App::Services{});
        QCOMPARE(app.matches_quality_measurement_rule(kind, 3074), matches);
        const auto lines = log->texts(LogLevel::debug);
        const bool logged =
            std::count(lines.begin(), lines.end(),
                       std::string("[QualityMeasurement] No rules matching app #42 (Game 42)")) == 1;
        QCOMPARE(logged, !matches);
    }

    void noQualityMeasurementRules() {
        const App app(definition(42), nullptr, std::nullopt, App::Services{});
        QVERIFY(!app.matches_quality_measurement_rule(4, 3074));
        QVERIFY(log->texts(LogLevel::debug).empty());
    }
};

QTEST_GUILESS_MAIN(AppRedirectionsTest)
#include "tst_app_redirections.moc"
