#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "client/app/quorvel_app.h"
#include "client/apps/app_definition.h"
#include "client/login/initial_data.h"
#include "client/login/login_controller.h"
#include "client/login/ping_for_games.h"
#include "tests/client/app/application_test_main.h"
#include "tests/client/app/command_line_support.h"
#include "tests/client/app/test_support.h"
#include "tests/client/login/login_start_support.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using login_test::LoginStart;
using quorvel::AppDefinition;
using quorvel::CustomRegion;
using quorvel::InitialData;
using quorvel::LogLevel;

namespace {

// A region as text, for comparing lists: "id name continent [datacenters]".
QString region_text(const CustomRegion& region) {
    QStringList datacenters;
    for (const auto id : region.datacenter_ids) {
        datacenters.append(QString::number(id.value));
    }
    return QStringLiteral("%1 %2 %3 [%4]")
        .arg(region.id.value)
        .arg(region.name)
        .arg(region.continent)
        .arg(datacenters.join(QLatin1Char(',')));
}

QStringList regions_of(const AppDefinition& app) {
    QStringList texts;
    for (const CustomRegion& region : app.custom_regions) {
        texts.append(region_text(region));
    }
    return texts;
}

// Apps 1 and 7 of an account; app 7 already has a region, which must stay.
InitialData account_apps() {
    InitialData data;
    data.apps.append(AppDefinition{});
    data.apps.back().id = libquorvel::AppID(1);
    data.apps.append(AppDefinition{});
    data.apps.back().id = libquorvel::AppID(7);
    data.apps.back().custom_regions.push_back(
        {libquorvel::RegionID(70), QStringLiteral("Earlier"), 8, {libquorvel::DatacenterID(700)}});
    return data;
}

const QString earlier_region = QStringLiteral("70 Earlier 8 [700]");

} // namespace

// One session of the library on the web-API stand-in serves every case: its start is the end-to-
// end case, and its token authorises the later fetches, whose answers the stand-in is scripted
// to give.
class PingForGamesTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();
    std::optional<apps_test::ServiceStandIn> service;
    quorvel::LoginController controller;
    std::optional<LoginStart> start;
    std::string start_error;

    std::string fetch(InitialData& data) {
        return start->run_on_io_thread(
            [&](libquorvel::API& api) { return quorvel::fetch_ping_for_games_data(api, &data); });
    }

private slots:
    void initTestCase() {
        service.emplace();
        start.emplace(*service, &controller,
                      quorvel::LoginController::UserPassword{.password = service->password});
        start_error = start->run();
    }

    void cleanup() { QCOMPARE(start->script_ping_for_games("scenario=regions"), std::string("200 ok")); }

    void aStartedSessionsAppsCarryTheStandInsRegions() {
        QCOMPARE(start_error, std::string());
        const InitialData& data = start->initial_data();
        QCOMPARE(data.apps.size(), 1);
        const AppDefinition& app = data.apps.front();
        QCOMPARE(app.id.value, 1u);
        QCOMPARE(regions_of(app),
                 (QStringList{QStringLiteral("1 Frankfurt 4 [1]"), QStringLiteral("2 Amsterdam 4 [2]")}));
        // The rest of the record came through the same callbacks.
        QCOMPARE(app.name, QStringLiteral("Demo Arena"));
        QCOMPARE(app.datacenters.size(), std::size_t(2));
        QCOMPARE(data.properties.email, QString::fromStdString(service->email));
        QVERIFY(data.properties.auth_error.isEmpty());
        QCOMPARE(data.bridge_servers.size(), 2);
        QCOMPARE(data.final_servers.size(), 2);
        QCOMPARE(data.community_servers.size(), 1);
        QCOMPARE(data.cities.size(), std::size_t(2));
        QCOMPARE(quorvel::QuorvelApp::instance()->datacenters(), data.datacenters);
        // The password way hands the key and the ciphertext to the controller on this thread.
        QTRY_VERIFY(controller.publicKey() != nullptr);
        QTRY_VERIFY(!controller.encryptedPassword().empty());
    }

    void aKeyOfLettersFailsTheLoginStart() {
        QCOMPARE(start->script_ping_for_games("scenario=letter-key"), std::string("200 ok"));
        quorvel::LoginController initiator;
        LoginStart failing(*service, &initiator,
                           quorvel::LoginController::UserPassword{.password = service->password});
        QCOMPARE(failing.run(), std::string("Cannot convert app id \"one\" to a 32-bit integer (exception)"));
    }

    void answers_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QStringList>("app_1");
        QTest::addColumn<QStringList>("app_7");

        const QString asia =
            QStringLiteral(R"({"id":5,"name":"Tokyo","continent":"CONTINENT_ASIA","datacenterIds":[3,4]})");
        const QString oceania =
            QStringLiteral(R"({"id":6,"name":"Sydney","continent":"CONTINENT_OCEANIA","datacenterIds":[]})");
        const QStringList untouched{earlier_region};
        const auto by_app = [](const QString& entries) {
            return QStringLiteral(R"({"regionsByAppId":{%1}})").arg(entries);
        };

        QTest::newRow("empty regionsByAppId") << "200" << by_app({}) << "" << QStringList() << untouched;
        QTest::newRow("no regionsByAppId") << "200"
                                           << R"({"regions":[]})"
                                           << "" << QStringList() << untouched;
        QTest::newRow("regionsByAppId not an object") << "200"
                                                      << R"({"regionsByAppId":[1,7]})"
                                                      << "" << QStringList() << untouched;
        QTest::newRow("an unknown app is skipped")
            << "200" << by_app(QStringLiteral(R"("99":{"regions":[%1]},"7":{"regions":[%1]})").arg(asia))
            << "" << QStringList() << QStringList{earlier_region, QStringLiteral("5 Tokyo 8 [3,4]")};
        QTest::newRow("regions are appended in order, keys in text order")
            << "200"
            << by_app(QStringLiteral(R"("7":{"regions":[%1,%2]},"1":{"regions":[%2]})").arg(asia, oceania))
            << "" << QStringList{QStringLiteral("6 Sydney 32 []")}
            << QStringList{earlier_region, QStringLiteral("5 Tokyo 8 [3,4]"),
                           QStringLiteral("6 Sydney 32 []")};
        QTest::newRow("one app named by two keys gets both")
            << "200"
            << by_app(QStringLiteral(R"("7":{"regions":[%1]},"+7":{"regions":[%2]})").arg(asia, oceania))
            << "" << QStringList()
            << QStringList{earlier_region, QStringLiteral("6 Sydney 32 []"),
                           QStringLiteral("5 Tokyo 8 [3,4]")};
        QTest::newRow("texts for numbers read as 0")
            << "200"
            << by_app(QStringLiteral(
                   R"("1":{"regions":[{"id":"5","name":7,"continent":"CONTINENT_EUROPE","datacenterIds":["3",4,null]}]})"))
            << "" << QStringList{QStringLiteral("0  4 [0,4,0]")} << untouched;
        QTest::newRow("a key of letters")
            << "200" << by_app(QStringLiteral(R"("abc":{"regions":[]})"))
            << R"(thrown: Cannot convert app id "abc" to a 32-bit integer)" << QStringList() << untouched;
        QTest::newRow("an empty key")
            << "200" << by_app(QStringLiteral(R"("":{"regions":[]})"))
            << R"(thrown: Cannot convert app id "" to a 32-bit integer)" << QStringList() << untouched;
        QTest::newRow("a key beyond 32 bits")
            << "200" << by_app(QStringLiteral(R"("2147483648":{"regions":[]})"))
            << R"(thrown: Cannot convert app id "2147483648" to a 32-bit integer)" << QStringList()
            << untouched;
        QTest::newRow("a continent in other letter case")
            << "200"
            << by_app(QStringLiteral(R"("+7":{"regions":[{"id":1,"continent":"continent_europe"}]})"))
            << "[App #+7] Cannot parse ping-for-game data: Unknow Continent" << QStringList() << untouched;
        QTest::newRow("no continent, after a good region")
            << "200" << by_app(QStringLiteral(R"("7":{"regions":[%1,{"id":2}]})").arg(asia))
            << "[App #7] Cannot parse ping-for-game data: Unknow Continent" << QStringList()
            << QStringList{earlier_region, QStringLiteral("5 Tokyo 8 [3,4]")};
        QTest::newRow("a region that is not an object")
            << "200" << by_app(QStringLiteral(R"("007":{"regions":["Tokyo"]})"))
            << "[App #007] Cannot parse ping-for-game data: Region is not a JSON-object" << QStringList()
            << untouched;
        QTest::newRow("204 without a body") << "204"
                                            << ""
                                            << "Received HTTP 204: " << QStringList() << untouched;
        QTest::newRow("a refusal with its body")
            << "503"
            << "maintenance"
            << "Received HTTP 503: maintenance" << QStringList() << untouched;
        QTest::newRow("an array") << "200"
                                  << R"([{"regionsByAppId":{}}])"
                                  << "no error occurred (on parsing response)" << QStringList() << untouched;
        QTest::newRow("not JSON") << "200"
                                  << "{regionsByAppId"
                                  << "unterminated object (on parsing response)" << QStringList()
                                  << untouched;
    }

    void answers() {
        QFETCH(QString, status);
        QFETCH(QString, body);
        QFETCH(QString, error);
        QFETCH(QStringList, app_1);
        QFETCH(QStringList, app_7);
        QCOMPARE(start->script_ping_for_games("status=" + status.toStdString(), body.toStdString()),
                 std::string("200 ok"));
        InitialData data = account_apps();
        QCOMPARE(QString::fromStdString(fetch(data)), error);
        QCOMPARE(regions_of(data.apps[0]), app_1);
        QCOMPARE(regions_of(data.apps[1]), app_7);
    }

    void theDebugLineCountsEveryRegionOfTheApp() {
        QCOMPARE(
            start->script_ping_for_games(
                "status=200",
                R"({"regionsByAppId":{"7":{"regions":[{"id":5,"continent":"CONTINENT_ASIA"},{"id":6,"continent":"CONTINENT_AFRICA"}]},)"
                R"("99":{"regions":[]}}})"),
            std::string("200 ok"));
        InitialData data = account_apps();
        log->clear();
        QCOMPARE(fetch(data), std::string());
        const auto debug = log->texts(LogLevel::debug);
        QVERIFY(std::find(debug.begin(), debug.end(), "[App #7] Added 3 regions for ping") != debug.end());
        QCOMPARE(std::count_if(debug.begin(), debug.end(),
                               [](const std::string& line) {
                                   return line.find("regions for ping") != std::string::npos;
                               }),
                 1);
        QVERIFY(std::find_if(debug.begin(), debug.end(), [](const std::string& line) {
                    return line.starts_with("Received ") &&
                           line.ends_with(" bytes of data for ping for games feature");
                }) != debug.end());
    }

    void theStandInsNamedScenariosFailTheFetch_data() {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<QString>("error");
        QTest::newRow("no-content") << "no-content"
                                    << "Received HTTP 204: ";
        QTest::newRow("array") << "array"
                               << "no error occurred (on parsing response)";
        QTest::newRow("bad-continent") << "bad-continent"
                                       << "[App #1] Cannot parse ping-for-game data: Unknow Continent";
        QTest::newRow("letter-key") << "letter-key"
                                    << R"(thrown: Cannot convert app id "one" to a 32-bit integer)";
    }

    void theStandInsNamedScenariosFailTheFetch() {
        QFETCH(QString, scenario);
        QFETCH(QString, error);
        QCOMPARE(start->script_ping_for_games("scenario=" + scenario.toStdString()), std::string("200 ok"));
        InitialData data = account_apps();
        QCOMPARE(QString::fromStdString(fetch(data)), error);
    }

    void cleanupTestCase() {
        start.reset();
        service.reset();
    }
};

int main(int argc, char** argv) {
    return client_test::exec_in_application<PingForGamesTest>(argc, argv, {});
}

#include "tst_ping_for_games.moc"
