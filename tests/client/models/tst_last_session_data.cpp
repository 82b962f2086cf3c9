#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "client/models/last_session_data.h"
#include "client/storage/disk_storage.h"

using quorvel::LastSessionData;
using quorvel::LastSessionRecord;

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
    }
    void formatsDurations() {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(quorvel::format_session_duration(seconds), text);
    }

    void keepsAndStoresTheFigures() {
        QTemporaryDir dir;
        quorvel::DiskStorage storage;
        QString error;
        QVERIFY2(storage.open(QDir(dir.path()), error), qPrintable(error));
        LastSessionData data(nullptr, &storage.state.last_session_data);
        QSignalSpy changed(&data, &LastSessionData::changed);

        LastSessionRecord record;
        record.app_id = libquorvel::AppID(42);
        record.connection_id = QStringLiteral("0123");
        record.min_ping = 20;
        record.max_ping = 80;
        record.duration = 125;
        record.average_ping = {3, 121};
        record.jitter = {3, 10};
        data.set(record);

        QCOMPARE(changed.count(), 1);
        QCOMPARE(data.avgPing(), 40);
        QCOMPARE(data.avgJitter(), 3);
        const QJsonObject stored =
            QJsonDocument::fromJson(storage.state.last_session_data.get().toString().toUtf8()).object();
        QCOMPARE(stored, (QJsonObject{{"appId", 42},
                                      {"connectionId", "0123"},
                                      {"duration", "02:05"},
                                      {"minPing", 20},
                                      {"maxPing", 80},
                                      {"avgPing", 40},
                                      {"avgJitter", 3},
                                      {"pktLossPerc", 0}}));
    }
};

QTEST_GUILESS_MAIN(LastSessionDataTest)
#include "tst_last_session_data.moc"
