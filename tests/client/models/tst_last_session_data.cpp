#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "client/models/last_session_data.h"
#include "client/storage/apps_registry.h"
#include "client/storage/disk_storage.h"
#include "tests/client/models/registry_support.h"

#include <memory>

using quorvel::LastSessionData;
using quorvel::LastSessionRecord;

namespace {

LastSessionRecord record(std::uint32_t app_id, std::int64_t duration = 125) {
    LastSessionRecord made;
    made.app_id = libquorvel::AppID(app_id);
    made.connection_id = QStringLiteral("0123");
    made.min_ping = 20;
    made.max_ping = 80;
    made.duration = duration;
    made.average_ping = {3, 121};
    made.jitter = {3, 10};
    return made;
}

// A settings database in a folder of its own, which a test may close and open again, and a
// login's registry of game 42 and tool 43.
struct LastSessionDataFixture {
    LastSessionDataFixture() {
        QVERIFY(dir.isValid());
        reopen();
    }

    void reopen() {
        data.reset();
        storage = std::make_unique<quorvel::DiskStorage>();
        QString error;
        QVERIFY2(storage->open(QDir(dir.path()), error), qPrintable(error));
        data = std::make_unique<LastSessionData>(nullptr, &storage->state.last_session_data,
                                                 [this] { return apps.get(); });
    }

    [[nodiscard]] QJsonObject stored() const {
        return QJsonDocument::fromJson(storage->state.last_session_data.get().toString().toUtf8()).object();
    }

    QTemporaryDir dir;
    std::unique_ptr<quorvel::AppsRegistry> apps =
        models_test::registry({{42}, {43, false, QStringLiteral("Tool")}});
    std::unique_ptr<quorvel::DiskStorage> storage;
    std::unique_ptr<LastSessionData> data;
};

} // namespace

class LastSessionDataTest : public QObject {
    Q_OBJECT

private slots:
    void formatsDurations_data() {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << "00:00";
        QTest::newRow("minutes") << qint64(65) << "01:05";
        QTest::newRow("hours") << qint64(3 * 3600 + 7) << "03:00:07";
        QTest::newRow("just below a day") << qint64(86399) << "23:59:59";
        QTest::newRow("a day") << qint64(86400) << "1 day+";
        QTest::newRow("a week") << qint64(7 * 86400) << "1 day+";
    }
    void formatsDurations() {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(quorvel::format_session_duration(seconds), text);
    }

    void storesAFinishedSessionAtOnceAndReadsItBackAfterARestart() {
        LastSessionDataFixture fixture;
        QSignalSpy changed(fixture.data.get(), &LastSessionData::changed);
        QSignalSpy available(fixture.data.get(), &LastSessionData::availableChanged);
        fixture.data->set(record(42));

        QCOMPARE(changed.count(), 1);
        QCOMPARE(available.count(), 1);
        QCOMPARE(available[0][0].toBool(), true);
        const QJsonObject expected{{"appId", 42},    {"connectionId", "0123"}, {"duration", "02:05"},
                                   {"minPing", 20},  {"maxPing", 80},          {"avgPing", 40},
                                   {"avgJitter", 3}, {"pktLossPerc", 0}};
        QCOMPARE(fixture.stored(), expected);

        fixture.reopen();
        QVERIFY(!fixture.data->available());
        QSignalSpy loaded(fixture.data.get(), &LastSessionData::changed);
        fixture.data->load();
        QCOMPARE(loaded.count(), 1);
        const LastSessionData& data = *fixture.data;
        QVERIFY(data.available());
        QCOMPARE(data.appName(), QStringLiteral("Game 42"));
        QCOMPARE(data.appIcon(), QStringLiteral("image://appicon/42"));
        QVERIFY(data.isGame());
        QCOMPARE(data.connectionId(), QStringLiteral("0123"));
        QCOMPARE(data.duration(), QStringLiteral("02:05"));
        QCOMPARE(data.minPing(), 20);
        QCOMPARE(data.maxPing(), 80);
        QCOMPARE(data.avgPing(), 40);
        QCOMPARE(data.avgJitter(), 3);
        QCOMPARE(fixture.stored(), expected);
    }

    void announcesEveryChangeOfTheApp() {
        LastSessionDataFixture fixture;
        QSignalSpy available(fixture.data.get(), &LastSessionData::availableChanged);
        QSignalSpy name(fixture.data.get(), &LastSessionData::appNameChanged);
        QSignalSpy game(fixture.data.get(), &LastSessionData::isGameChanged);
        QSignalSpy min_ping(fixture.data.get(), &LastSessionData::minPingChanged);
        fixture.data->set(record(42));
        fixture.data->set(record(43));
        QCOMPARE(available.count(), 2);
        QCOMPARE(available[1][0].toBool(), true);
        QCOMPARE(name.count(), 2);
        QCOMPARE(name[1][0].toString(), QStringLiteral("Game 43"));
        QCOMPARE(game.count(), 2);
        QCOMPARE(game[1][0].toBool(), false);
        // Equal figures are not announced again.
        QCOMPARE(min_ping.count(), 1);
    }

    void keepsTheStoredPacketLossThroughANewSession() {
        LastSessionDataFixture fixture;
        fixture.storage->state.last_session_data.set(
            QStringLiteral(R"({"appId":42,"duration":"00:10","pktLossPerc":7})"));
        fixture.data->load();
        QCOMPARE(fixture.data->pktLossPerc(), 7);
        QCOMPARE(fixture.data->minPing(), 0);
        QCOMPARE(fixture.data->connectionId(), QString());
        fixture.data->set(record(43, 24 * 3600));
        QCOMPARE(fixture.data->pktLossPerc(), 7);
        QCOMPARE(fixture.data->duration(), QStringLiteral("1 day+"));
        QCOMPARE(fixture.stored().value("pktLossPerc").toInt(), 7);
        QCOMPARE(fixture.stored().value("duration").toString(), QStringLiteral("1 day+"));
    }

    void unusableStoredRecordsAreNoRecord_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("registry");
        QTest::newRow("nothing stored") << QString() << true;
        QTest::newRow("no registry yet") << R"({"appId":42})" << false;
        QTest::newRow("not JSON") << "appId=42" << true;
        QTest::newRow("not an object") << "[42]" << true;
        QTest::newRow("id not a number") << R"({"appId":"42"})" << true;
        QTest::newRow("id 0") << R"({"appId":0,"connectionId":"c","minPing":5})" << true;
        QTest::newRow("app no longer offered") << R"({"appId":99})" << true;
    }
    void unusableStoredRecordsAreNoRecord() {
        QFETCH(QString, text);
        QFETCH(bool, registry);
        LastSessionDataFixture fixture;
        fixture.data->set(record(42));
        QVERIFY(fixture.data->available());
        fixture.storage->state.last_session_data.set(text);
        if (!registry) {
            fixture.apps.reset();
        }
        QSignalSpy changed(fixture.data.get(), &LastSessionData::changed);
        fixture.data->load();
        QVERIFY(!fixture.data->available());
        QCOMPARE(changed.count(), 0);
        // Loading writes nothing back.
        QCOMPARE(fixture.storage->state.last_session_data.get().toString(), text);
    }

    void aSessionOfAnUnknownAppIsNotKept() {
        LastSessionDataFixture fixture;
        fixture.data->set(record(42));
        const QJsonObject before = fixture.stored();
        QSignalSpy changed(fixture.data.get(), &LastSessionData::changed);
        fixture.data->set(record(99, 5));
        QVERIFY(!fixture.data->available());
        QCOMPARE(changed.count(), 0);
        QCOMPARE(fixture.data->duration(), QStringLiteral("02:05"));
        QCOMPARE(fixture.stored(), before);
    }
};

QTEST_GUILESS_MAIN(LastSessionDataTest)
#include "tst_last_session_data.moc"
