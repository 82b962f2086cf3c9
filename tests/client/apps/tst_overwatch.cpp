#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "client/apps/overwatch.h"
#include "overwatch_support.h"
#include "tests/client/app/test_support.h"

#include <memory>
#include <string>
#include <vector>

using overwatch_test::ip;
using overwatch_test::make_app;
using overwatch_test::Saved;
using overwatch_test::tcp;
using overwatch_test::three_servers;
using overwatch_test::udp;
using quorvel::LogLevel;
using quorvel::Overwatch;

namespace {

// Which of the three servers' sample addresses a UDP datagram may not reach, as "west,east".
QString blocked_servers(const Overwatch& app) {
    QStringList names;
    if (app.should_drop_connection(ip("10.1.2.3"), udp)) {
        names << "west";
    }
    if (app.should_drop_connection(ip("10.2.2.3"), udp)) {
        names << "central";
    }
    if (app.should_drop_connection(ip("10.3.2.3"), udp)) {
        names << "east";
    }
    return names.join(',');
}

} // namespace

class OverwatchTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();

private slots:
    void init() { log->clear(); }

    void pinningBlocksTheOtherServers() {
        Saved saved;
        auto app = make_app(three_servers, &saved);
        QVERIFY(!app->use_specific_ds());
        QCOMPARE(blocked_servers(*app), QString());

        QVERIFY(app->select_game_server(1));
        QVERIFY(app->use_specific_ds());
        QCOMPARE(app->specific_ds_alias(), QString("usc"));
        QCOMPARE(blocked_servers(*app), QString("west,east"));
        QCOMPARE(saved, (Saved{{"specific_ds_alias", QVariant(QString("usc"))},
                               {"use_specific_ds", QVariant(true)}}));
        QCOMPARE(app->property("use_specific_ds"), QVariant(true));
        QCOMPARE(app->property("specific_ds_alias"), QVariant(QString("usc")));

        // Only the game's UDP traffic is held off; TCP to the same address passes.
        QVERIFY(!app->should_drop_connection(ip("10.1.2.3"), tcp));
        QVERIFY(app->should_drop_connection(ip("2001:db8:1::7"), udp));
        QVERIFY(app->should_drop_connection(ip("2001:db8:3:ffff::1"), udp));
        QVERIFY(!app->should_drop_connection(ip("2001:db8:2::1"), udp));
        QVERIFY(!app->should_drop_connection(ip("2001:db8:1::7"), tcp));

        // Another pin replaces the blocked ranges whole.
        QVERIFY(app->select_game_server(0));
        QCOMPARE(blocked_servers(*app), QString("central,east"));
        QVERIFY(!app->should_drop_connection(ip("2001:db8:1::7"), udp));
        QCOMPARE(app->specific_ds_alias(), QString("usw"));
    }

    void indexWithoutServerIsRefused_data() {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<int>("index");
        QTest::newRow("one past the last") << three_servers << 3;
        QTest::newRow("negative") << three_servers << -1;
        QTest::newRow("past a single server")
            << QStringLiteral("forceregion { name: only; alias: one; remote_ip: 10.1.0.0/16; }\n") << 1;
    }

    void indexWithoutServerIsRefused() {
        QFETCH(QString, rules);
        QFETCH(int, index);
        Saved saved;
        auto app = make_app(rules, &saved);
        QVERIFY(app->select_game_server(0));
        const QString before = blocked_servers(*app);
        saved.clear();

        QVERIFY(!app->select_game_server(index));
        QCOMPARE(log->texts(LogLevel::error),
                 std::vector<std::string>{"No destination server at index " + std::to_string(index) +
                                          " for application 33"});
        // The existing pin stays as it was; the game page unpins itself.
        QVERIFY(app->use_specific_ds());
        QCOMPARE(blocked_servers(*app), before);
        QVERIFY(saved.isEmpty());
    }

    void appWithoutRulesRefusesEverySelection() {
        Overwatch app(apps_test::definition(33), nullptr, std::nullopt, {});
        QVERIFY(!app.select_game_server(0));
        QVERIFY(!app.use_specific_ds());
    }

    void serverWithoutAlias() {
        Saved saved;
        auto app =
            make_app(QStringLiteral("forceregion { name: anon; remote_ip: 10.1.0.0/16; }\n"
                                    "forceregion { name: central; alias: usc; remote_ip: 10.2.0.0/16; }\n"),
                     &saved);
        // Nothing chosen yet: taken as no change.
        QVERIFY(app->select_game_server(0));
        QVERIFY(!app->use_specific_ds());
        QCOMPARE(blocked_servers(*app), QString());
        QVERIFY(saved.isEmpty());
        QVERIFY(log->texts(LogLevel::error).empty());

        // Once an alias is chosen it cannot be pinned.
        QVERIFY(app->select_game_server(1));
        saved.clear();
        QVERIFY(!app->select_game_server(0));
        QCOMPARE(app->specific_ds_alias(), QString("usc"));
        QCOMPARE(blocked_servers(*app), QString("west"));
        QVERIFY(saved.isEmpty());
    }

    void repinningAndUnpinning() {
        Saved saved;
        auto app = make_app(three_servers, &saved);
        QVERIFY(app->select_game_server(2));
        saved.clear();

        QVERIFY(app->select_game_server(2));
        QCOMPARE(saved, (Saved{{"specific_ds_alias", QVariant(QString("use"))},
                               {"use_specific_ds", QVariant(true)}}));
        QCOMPARE(blocked_servers(*app), QString("west,central"));
        saved.clear();

        app->clear_specific_ds();
        QVERIFY(!app->use_specific_ds());
        QCOMPARE(blocked_servers(*app), QString());
        QVERIFY(!app->should_drop_connection(ip("2001:db8:1::7"), udp));
        // The alias stays for the game page to preselect next time.
        QCOMPARE(app->specific_ds_alias(), QString("use"));
        QCOMPARE(saved, (Saved{{"use_specific_ds", QVariant(false)}}));
    }

    void resetUnpins() {
        Saved saved;
        auto app = make_app(three_servers, &saved);
        QVERIFY(app->select_game_server(0));
        QSignalSpy reset(app.get(), &quorvel::App::reset_done);
        app->reset_settings();
        QVERIFY(!app->use_specific_ds());
        QCOMPARE(blocked_servers(*app), QString());
        QCOMPARE(app->specific_ds_alias(), QString("usw"));
        QCOMPARE(reset.count(), 1);
    }

    void storedPinIsEnforcedAfterRestart_data() {
        QTest::addColumn<bool>("pinFirst");
        QTest::newRow("alias first") << false;
        QTest::newRow("pin first") << true;
    }

    void storedPinIsEnforcedAfterRestart() {
        QFETCH(bool, pinFirst);
        Saved saved;
        auto app = make_app(three_servers, &saved);
        // As the apps registry hands them back: the flag stored as text.
        const auto pin = [&] { emit app->new_property_from_disk_created("use_specific_ds", QString("1")); };
        const auto alias = [&] {
            emit app->new_property_from_disk_created("specific_ds_alias", QString("usc"));
        };
        if (pinFirst) {
            pin();
            QCOMPARE(blocked_servers(*app), QString());
            alias();
        } else {
            alias();
            QCOMPARE(blocked_servers(*app), QString());
            pin();
        }
        QVERIFY(app->use_specific_ds());
        QCOMPARE(app->specific_ds_alias(), QString("usc"));
        QCOMPARE(blocked_servers(*app), QString("west,east"));
        QVERIFY(app->should_drop_connection(ip("2001:db8:3::1"), udp));
        QVERIFY(saved.isEmpty());
        QVERIFY(log->texts(LogLevel::warning).empty());
    }

    void storedStateWithoutEnforcement_data() {
        QTest::addColumn<QString>("pin");
        QTest::addColumn<QString>("alias");
        QTest::addColumn<bool>("pinned");
        QTest::addColumn<bool>("warned");
        QTest::newRow("unknown alias") << "1"
                                       << "gone" << true << true;
        QTest::newRow("unpinned") << "0"
                                  << "usc" << false << false;
        // Property names are matched exactly.
        QTest::newRow("other names") << ""
                                     << "" << false << false;
    }

    void storedStateWithoutEnforcement() {
        QFETCH(QString, pin);
        QFETCH(QString, alias);
        QFETCH(bool, pinned);
        QFETCH(bool, warned);
        Saved saved;
        auto app = make_app(three_servers, &saved);
        if (pin.isEmpty()) {
            emit app->new_property_from_disk_created("Use_specific_ds", QString("1"));
            emit app->new_property_from_disk_created("specific_ds_alias ", QString("usc"));
        } else {
            emit app->new_property_from_disk_created("specific_ds_alias", alias);
            emit app->new_property_from_disk_created("use_specific_ds", pin);
        }
        QCOMPARE(app->use_specific_ds(), pinned);
        QCOMPARE(blocked_servers(*app), QString());
        QVERIFY(saved.isEmpty());
        QCOMPARE(
            log->texts(LogLevel::warning),
            warned ? std::vector<std::string>{"[Overwatch] Stored destination server \"gone\" not found for "
                                              "application 33"}
                   : std::vector<std::string>{});
    }
};

QTEST_GUILESS_MAIN(OverwatchTest)
#include "tst_overwatch.moc"
