#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "client/app/quorvel_app.h"
#include "client/services/mixpanel_client.h"
#include "client/services/remote_config.h"
#include "client/services/remote_config_answer.h"
#include "client/services/web_api_headers.h"
#include "client/services/ws_network_access_manager.h"
#include "client/storage/disk_storage.h"
#include "testing/io_thread.h"
#include "testing/remote_config_service.h"
#include "testing/webapi_server.h"
#include "tests/client/app/app_fixture.h"
#include "tests/client/app/test_support.h"
#include "tests/client/app/virtual_clock.h"
#include "tests/client/services/https_double.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

using quorvel::LogLevel;
using quorvel::RemoteConfig;
using testing_support::RemoteConfigService;
using testing_support::Reply;

namespace {

// One {"key", "value"} pair of a body; the value is a text whose inner document is given as JSON.
QJsonObject pair(const QString& key, const QJsonValue& value) {
    return QJsonObject{{QStringLiteral("key"), key}, {QStringLiteral("value"), value}};
}

QByteArray body(const QJsonArray& pairs) {
    return QJsonDocument(QJsonObject{{QStringLiteral("data"), pairs}}).toJson(QJsonDocument::Compact);
}

QString compact(const QJsonObject& object) {
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// The tables of an answer as short texts, in a fixed order.
QString redirects_text(const quorvel::RemoteConfigAnswer& answer) {
    QStringList countries = answer.loginRedirects.keys();
    countries.sort();
    QStringList parts;
    for (const QString& country : countries) {
        QStringList ids;
        for (const auto id : answer.loginRedirects.value(country)) {
            ids.append(QString::number(id.value));
        }
        parts.append(country + QLatin1Char(':') + ids.join(QLatin1Char(',')));
    }
    return parts.join(QLatin1Char(';'));
}

QString overlay_text(const quorvel::RemoteConfigAnswer& answer) {
    QStringList ids;
    for (const auto id : answer.overlayConfig.apps) {
        ids.append(QString::number(id));
    }
    return ids.join(QLatin1Char(','));
}

QString reuse_text(const quorvel::RemoteConfigAnswer& answer) {
    std::map<std::uint32_t, const quorvel::UdpBridgesReuse*> sorted;
    for (const auto& [app, rule] : answer.udpBridgesReuse) {
        sorted.emplace(app, &rule);
    }
    QStringList parts;
    for (const auto& [app, rule] : sorted) {
        QStringList ports;
        for (const auto port : rule->ports) {
            ports.append(QString::number(port));
        }
        parts.append(
            QStringLiteral("%1:%2/%3").arg(app).arg(ports.join(QLatin1Char(','))).arg(rule->timeout_seconds));
    }
    return parts.join(QLatin1Char(';'));
}

QString dns_text(const quorvel::RemoteConfigAnswer& answer) {
    QStringList parts;
    for (const auto& [country, server] : answer.dnsOverrides) {
        parts.append(country + QLatin1Char(':') + server);
    }
    return parts.join(QLatin1Char(';'));
}

QStringList remote_config_lines(const client_test::CapturedLog& log) {
    QStringList lines;
    for (const auto& text : log.texts(LogLevel::debug)) {
        if (text.rfind("[RemoteConfig] ", 0) == 0) {
            lines.append(QString::fromStdString(text));
        }
    }
    return lines;
}

QString text_of(const QJsonValue& inner) {
    return QString::fromUtf8(inner.isArray()
                                 ? QJsonDocument(inner.toArray()).toJson(QJsonDocument::Compact)
                                 : QJsonDocument(inner.toObject()).toJson(QJsonDocument::Compact));
}

QJsonArray numbers(std::initializer_list<QJsonValue> values) {
    return QJsonArray(values);
}

// The web-API stand-in on its own thread, with the configuration route; made after the
// application object, which Qt's TLS set-up needs.
struct RemoteConfigTestService {
    RemoteConfigTestService() {
        client_test::HttpsDouble::trustTestCa();
        config.install(server);
        // The login's statistics request of the fixture's application.
        server.set_reply("/v1/stats/product", Reply::text("{}"));
    }
    ~RemoteConfigTestService() { server.stop(); }

    testing_support::IoThread io;
    testing_support::WebApiServer server{io.io_context(), testing_support::TestPki::shared().localhost()};
    RemoteConfigService config;
};

// Runs the request of `config` to its end on the virtual clock: lets the network answer while an
// attempt is in flight, else moves the clock to the next retry. When `hanging` says that every
// attempt so far is held by a server that never answers, the clock moves on too.
bool run_to_end(RemoteConfig& config, client_test::VirtualClock& clock, const QSignalSpy& available,
                const QSignalSpy& failed, const std::function<bool(int attempts)>& hanging = {}) {
    int in_flight = 0;
    int attempts = 0;
    auto* manager = config.findChild<quorvel::WsNetworkAccessManager*>();
    if (manager == nullptr) {
        return false;
    }
    const auto watch = [&in_flight, &attempts](QNetworkReply* reply) {
        ++in_flight;
        ++attempts;
        QObject::connect(reply, &QNetworkReply::finished, [&in_flight] { --in_flight; });
    };
    QObject::connect(manager, &quorvel::WsNetworkAccessManager::replyCreated, watch);
    // The first attempt went out inside fetch, before the watch above.
    for (QNetworkReply* reply : manager->findChildren<QNetworkReply*>()) {
        if (!reply->isFinished()) {
            watch(reply);
        }
    }
    const auto done = [&] { return !available.isEmpty() || !failed.isEmpty(); };
    const auto idle = [&] { return in_flight == 0 || (hanging && hanging(attempts)); };
    while (!done()) {
        if (!QTest::qWaitFor([&] { return done() || idle(); }, 20000)) {
            return false;
        }
        if (!done() && !clock.advance()) {
            return QTest::qWaitFor(done, 5000);
        }
    }
    return true;
}

} // namespace

class RemoteConfigTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();

private slots:
    void init() { log->clear(); }

    void answerIsReadAsTheKeysSay_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("texts"); // default method, newsblog, banners
        QTest::addColumn<QString>("redirects");
        QTest::addColumn<QString>("overlay");
        QTest::addColumn<QString>("reuse");
        QTest::addColumn<QString>("dns");
        QTest::addColumn<QString>("diagnostics");
        QTest::addColumn<QStringList>("lines");
        const QStringList none{QString(), QString(), QString()};
        const auto inner = [](const QJsonValue& document) { return QJsonValue(text_of(document)); };

        QTest::newRow("empty data") << QByteArray(R"({"data":[]})") << none << ""
                                    << ""
                                    << ""
                                    << ""
                                    << "{}" << QStringList{};
        QTest::newRow("not JSON") << QByteArray("<html>") << none << ""
                                  << ""
                                  << ""
                                  << ""
                                  << "{}" << QStringList{};
        QTest::newRow("data not an array")
            << QByteArray(R"({"data":{"key":"win_default_method","value":"nfsdk"}})") << none << ""
            << ""
            << ""
            << ""
            << "{}" << QStringList{};
        QTest::newRow("texts, long ones hidden from diagnostics")
            << body({pair("win_default_method", "nfsdk"), pair("win_homepage_newsblog", R"([{"id":1}])"),
                     pair("win_remote_banners", R"([{"id":2}])")})
            << QStringList{"nfsdk", R"([{"id":1}])", R"([{"id":2}])"} << ""
            << ""
            << ""
            << ""
            << R"({"win_default_method":"nfsdk","win_homepage_newsblog":"...","win_remote_banners":"..."})"
            << QStringList{};
        QTest::newRow("login redirects")
            << body({pair(
                   "win_redirect_login",
                   inner(QJsonObject{
                       {"country_config",
                        QJsonArray{QJsonObject{{"country", ""}, {"apps", numbers({1})}},
                                   QJsonObject{{"country", "DE"}, {"apps", numbers({0, -3})}},
                                   QJsonObject{{"country", "FR"}, {"apps", numbers({0, 5, -3, "7", 6})}},
                                   QJsonObject{{"country", "US"}, {"apps", numbers({1})}},
                                   QJsonObject{{"country", "US"}, {"apps", numbers({8})}}}}}))})
            << none << "FR:5,6;US:8"
            << ""
            << ""
            << ""
            << ""
            << QStringList{"[RemoteConfig] Redirect login FR -> 2 apps",
                           "[RemoteConfig] Redirect login US -> 1 apps",
                           "[RemoteConfig] Redirect login US -> 1 apps"};
        QTest::newRow("overlay lists concatenate")
            << body({pair("win_overlay",
                          inner(QJsonObject{
                              {"overlay_config", QJsonArray{QJsonObject{{"apps", numbers({1, 0, 2})}},
                                                            QJsonObject{{"apps", numbers({2, -1})}}}}}))})
            << none << ""
            << "1,2,2"
            << ""
            << ""
            << "" << QStringList{};
        QTest::newRow("udp bridges reuse")
            << body({pair(
                   "win_reuse_udp_bridges",
                   inner(QJsonArray{
                       QJsonObject{{"appid", 0}, {"remote_ports", numbers({3074})}},
                       QJsonObject{{"appid", 2}, {"remote_ports", QJsonArray{}}},
                       QJsonObject{
                           {"appid", 3}, {"remote_ports", numbers({70000, 65535, 0})}, {"timeout", 0}},
                       QJsonObject{{"appid", 4}, {"remote_ports", numbers({27015})}},
                       QJsonObject{{"appid", 5}, {"remote_ports", numbers({3074})}, {"timeout", 45}},
                       QJsonObject{{"appid", 6}, {"remote_ports", numbers({70000})}, {"timeout", 5}}}))})
            << none << ""
            << ""
            << "3:65535/10;4:27015/10;5:3074/45;6:/5"
            << ""
            << ""
            << QStringList{"[RemoteConfig] Enable UDP bridges reuse on 3 for 3 ports",
                           "[RemoteConfig] Enable UDP bridges reuse on 4 for 1 ports",
                           "[RemoteConfig] Enable UDP bridges reuse on 5 for 1 ports",
                           "[RemoteConfig] Enable UDP bridges reuse on 6 for 1 ports"};
        QTest::newRow("dns overrides add up, later server wins")
            << body({pair("win_dns_override",
                          inner(QJsonArray{QJsonObject{{"country", "DE"}, {"dns_server", "9.9.9.9"}},
                                           QJsonObject{{"country", ""}, {"dns_server", "1.1.1.1"}},
                                           QJsonObject{{"country", "FR"}, {"dns_server", ""}}})),
                     pair("win_dns_override",
                          inner(QJsonArray{QJsonObject{{"country", "DE"}, {"dns_server", "8.8.8.8"}},
                                           QJsonObject{{"country", "de"}, {"dns_server", "1.0.0.1"}}}))})
            << none << ""
            << ""
            << ""
            << "DE:8.8.8.8;de:1.0.0.1"
            << ""
            << QStringList{"[RemoteConfig] DnsOverride for country DE: 9.9.9.9",
                           "[RemoteConfig] DnsOverride for country DE: 8.8.8.8",
                           "[RemoteConfig] DnsOverride for country de: 1.0.0.1"};
        QTest::newRow("a malformed value leaves only its key empty")
            << body({pair("win_redirect_login", "{\"country_config\": ["), pair("win_overlay", 42),
                     pair("win_default_method", "winpkf"), pair("win_future", "x"),
                     pair("win_dns_override",
                          inner(QJsonArray{QJsonObject{{"country", "PL"}, {"dns_server", "1.1.1.1"}}}))})
            << QStringList{"winpkf", QString(), QString()} << ""
            << ""
            << ""
            << "PL:1.1.1.1"
            << "" << QStringList{"[RemoteConfig] DnsOverride for country PL: 1.1.1.1"};
    }

    void answerIsReadAsTheKeysSay() {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, texts);
        QFETCH(QString, redirects);
        QFETCH(QString, overlay);
        QFETCH(QString, reuse);
        QFETCH(QString, dns);
        QFETCH(QString, diagnostics);
        QFETCH(QStringList, lines);

        const auto answer = quorvel::parse_remote_config(body);
        QCOMPARE((QStringList{answer.defaultMethod, answer.homepageNewsblog, answer.remoteBanners}), texts);
        QCOMPARE(redirects_text(answer), redirects);
        QCOMPARE(overlay_text(answer), overlay);
        QCOMPARE(reuse_text(answer), reuse);
        QCOMPARE(dns_text(answer), dns);
        if (diagnostics.isEmpty()) {
            // Every pair as received, unknown keys included.
            QJsonObject expected;
            for (const QJsonValue element : QJsonDocument::fromJson(body).object().value("data").toArray()) {
                expected.insert(element["key"].toString(), element["value"]);
            }
            QCOMPARE(compact(answer.diagnostics), compact(expected));
        } else {
            QCOMPARE(compact(answer.diagnostics), diagnostics);
        }
        QCOMPARE(remote_config_lines(*log), lines);
    }

    void lookupsAnswerForTheLoggedInCountryOnly() {
        std::optional<QString> country;
        RemoteConfig config([&country] { return country; });
        QSignalSpy available(&config, &RemoteConfig::remote_config_available);
        const auto inner = [](const QJsonValue& document) { return QJsonValue(text_of(document)); };
        config.receive(body(
            {pair("win_dns_override",
                  inner(QJsonArray{QJsonObject{{"country", "DE"}, {"dns_server", "9.9.9.9"}}})),
             pair("win_redirect_login",
                  inner(QJsonObject{{"country_config",
                                     QJsonArray{QJsonObject{{"country", "DE"}, {"apps", numbers({5})}}}}})),
             pair("win_overlay",
                  inner(QJsonObject{{"overlay_config", QJsonArray{QJsonObject{{"apps", numbers({5})}}}}})),
             pair("win_reuse_udp_bridges",
                  inner(QJsonArray{
                      QJsonObject{{"appid", 5}, {"remote_ports", numbers({3074})}, {"timeout", 20}}}))}));
        QCOMPARE(available.size(), 1);
        QVERIFY(config.isAvailable());
        QVERIFY(config.overlayConfig().hasApp(5));
        QVERIFY(!config.overlayConfig().hasApp(6));

        // Nobody logged in, another letter case, the listed country.
        const std::vector<std::pair<std::optional<QString>, std::optional<QString>>> cases{
            {std::nullopt, std::nullopt},
            {QStringLiteral("de"), std::nullopt},
            {QStringLiteral("FR"), std::nullopt},
            {QStringLiteral("DE"), QStringLiteral("9.9.9.9")}};
        for (const auto& [account, server] : cases) {
            country = account;
            QCOMPARE(config.dnsOverrideServer(), server);
            QCOMPARE(config.isLoginRedirected(libquorvel::AppID(5)), server.has_value());
            QVERIFY(!config.isLoginRedirected(libquorvel::AppID(6)));
        }

        // The reuse rules do not depend on the account.
        country.reset();
        std::int32_t seconds = -1;
        QVERIFY(!config.udpBridgesReuseTimeout(libquorvel::AppID(5), 3075, seconds));
        QCOMPARE(seconds, -1);
        QVERIFY(config.udpBridgesReuseTimeout(libquorvel::AppID(5), 3074, seconds));
        QCOMPARE(seconds, 20);
    }

    void fetchAsksTheServiceOnce() {
        client_test::AppFixture fixture({});
        QVERIFY(fixture.opened);
        RemoteConfigTestService service;
        service.config.set_configuration(
            R"({"data":[{"key":"win_default_method","value":"nfsdk"},{"key":"win_homepage_newsblog","value":"[]"}]})");
        fixture.app->setWebServiceEndpoints({{QStringLiteral("127.0.0.1"), service.server.port()}});

        RemoteConfig config([] { return std::nullopt; });
        QSignalSpy available(&config, &RemoteConfig::remote_config_available);
        QSignalSpy failed(&config, &RemoteConfig::remote_config_failed);
        config.fetch();
        QVERIFY(config.isFetchStarted());
        config.fetch();
        QVERIFY(available.wait(20000));
        config.fetch();
        fixture.settle();

        QCOMPARE(available.size(), 1);
        QCOMPARE(failed.size(), 0);
        QCOMPARE(config.defaultMethod, QStringLiteral("nfsdk"));
        QCOMPARE(config.homepageNewsblog(), QStringLiteral("[]"));
        const auto received = service.config.received();
        QCOMPARE(received.size(), std::size_t(1));
        QCOMPARE(received[0].client, std::optional<std::string>(quorvel::client_header_value));
        QCOMPARE(received[0].config, std::optional<std::string>(RemoteConfig::config_header_value));
        QCOMPARE(std::string_view(RemoteConfig::path), RemoteConfigService::path);
        const QStringList lines = remote_config_lines(*log);
        QCOMPARE(lines.count("[RemoteConfig] Fetching..."), 1);
        QVERIFY(lines.contains("[RemoteConfig] Configuration received"));
        // The manager went with its request.
        QTRY_VERIFY(config.findChild<quorvel::WsNetworkAccessManager*>() == nullptr);
    }

    void failureIsReportedWithTheLastAttempt_data() {
        QTest::addColumn<unsigned>("status");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("hangs");
        QTest::addColumn<QString>("bannersCache");
        QTest::addColumn<QString>("hasBannersCache"); // empty: no report
        QTest::addColumn<QStringList>("trackerKeys");
        QTest::addColumn<QString>("httpStatus");
        const QStringList answered{"state",       "bytes_received", "bytes_tot",
                                   "http_status", "error",          "error_str"};

        // Every attempt answered: the last one that went away before the 30 s limit fell.
        QTest::newRow("500, no banners stored") << 500U << QByteArray("{}") << false << ""
                                                << "false" << answered << "500";
        QTest::newRow("500, banners stored") << 500U << QByteArray("{}") << false << R"([{"id":1}])"
                                             << "true" << answered << "500";
        // The one attempt that the limit cut off: it is reported although its reply is still there.
        QTest::newRow("no answer within the limit")
            << 200U << QByteArray() << true << ""
            << "false" << QStringList{"state", "bytes_received", "bytes_tot", "error", "error_str"}
            << "(absent)";
        QTest::newRow("malformed body") << 200U << QByteArray(R"({"data":)") << false << ""
                                        << "" << QStringList{} << "";
    }

    void failureIsReportedWithTheLastAttempt() {
        QFETCH(unsigned, status);
        QFETCH(QByteArray, answer);
        QFETCH(QString, bannersCache);
        QFETCH(QString, hasBannersCache);
        QFETCH(bool, hangs);
        QFETCH(QStringList, trackerKeys);
        QFETCH(QString, httpStatus);

        // Before the application, whose requests may still hold its timers when the case ends.
        client_test::VirtualClock clock;
        // The analytics batch timer's, which never moves: the report stays queued.
        client_test::VirtualClock analytics_clock;
        client_test::AppFixture fixture({"--skip-update"});
        QVERIFY(fixture.opened);
        fixture.app->setAnalyticsSettings([&analytics_clock](quorvel::AnalyticsSettings& settings) {
            settings.timers = analytics_clock.factory();
        });
        QSignalSpy started(fixture.app.get(), &quorvel::QuorvelApp::started);
        fixture.app->init(fixture.storage);
        QVERIFY(started.wait(10000));
        fixture.storage->state.remote_banners.set(bannersCache);
        RemoteConfigTestService service;
        const std::string path(RemoteConfigService::path);
        service.server.set_reply(path, hangs ? Reply::of(Reply::Action::hang)
                                             : Reply::text(answer.toStdString(), status));
        fixture.app->setWebServiceTimers(clock.factory());
        fixture.app->setWebServiceEndpoints({{QStringLiteral("127.0.0.1"), service.server.port()}});
        fixture.app->onLoggedIn(QStringLiteral("session"));
        quorvel::MixpanelClient* analytics = fixture.app->analyticsClient();
        QVERIFY(analytics != nullptr);

        RemoteConfig config([] { return std::optional<QString>(QStringLiteral("DE")); });
        QSignalSpy available(&config, &RemoteConfig::remote_config_available);
        QSignalSpy failed(&config, &RemoteConfig::remote_config_failed);
        config.fetch();
        const auto held = [&service, &path, hangs](int attempts) {
            return hangs && service.server.requests_to(path).size() >= std::size_t(attempts);
        };
        QVERIFY(run_to_end(config, clock, available, failed, held));

        // Fewer than a batch's worth, and the batch timer waits on the clock: still queued.
        std::vector<QJsonObject> reports;
        for (const auto& event : analytics->queuedEvents()) {
            if (event.toObject().value("name").toString() == QLatin1String(RemoteConfig::failure_event)) {
                reports.push_back(event.toObject());
            }
        }
        if (hasBannersCache.isEmpty()) {
            QCOMPARE(available.size(), 1);
            QCOMPARE(failed.size(), 0);
            QVERIFY(reports.empty());
            QVERIFY(config.isAvailable());
            QVERIFY(config.defaultMethod.isEmpty() && config.bannersJson().isEmpty());
            QCOMPARE(config.dnsOverrideServer(), std::nullopt);
            return;
        }
        QCOMPARE(failed.size(), 1);
        QCOMPARE(available.size(), 0);
        QVERIFY(!config.isAvailable());
        QCOMPARE(reports.size(), std::size_t(1));
        QStringList keys;
        QJsonObject reported;
        for (const auto& [key, value] : config.trackerProperties()) {
            keys.append(key);
            reported.insert(key, value);
        }
        // The attempt's tracker pairs, then the cache flag, are the event's own.
        QCOMPARE(keys, trackerKeys + QStringList{"has_banners_cache"});
        const QJsonObject props = reports[0].value("props").toObject();
        QCOMPARE(props, reported);
        QHash<QString, QString> values;
        for (auto it = props.begin(); it != props.end(); ++it) {
            values.insert(it.key(), it.value().toString());
        }
        QCOMPARE(values.value("http_status", "(absent)"), httpStatus);
        QVERIFY(values.value("state") != QLatin1String("none"));
        // The reply that went afterwards leaves them as reported.
        QTRY_VERIFY(!config.findChild<QNetworkReply*>(QString(), Qt::FindChildrenRecursively));
        QCOMPARE(config.trackerProperties().size(), trackerKeys.size() + 1);
        QCOMPARE(values.value("has_banners_cache"), hasBannersCache);
        const auto errors = log->texts(LogLevel::error);
        QVERIFY(std::any_of(errors.begin(), errors.end(), [](const std::string& text) {
            return text.rfind("[RemoteConfig] Fetch failed: ", 0) == 0;
        }));
    }
};

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    RemoteConfigTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_remote_config.moc"
