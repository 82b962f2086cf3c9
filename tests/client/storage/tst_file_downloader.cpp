/*
 * Drives the downloader against a small local HTTP server and checks the reported result together
 * with the bytes left on disk. Each case sets up routes and limits, calls start, lets the event
 * loop run until `completed` arrives, then compares its text, empty on success, with the expected
 * one. The cases share one network manager and one temporary folder, so rows that run the same
 * code put their own values into the file name. The last cases cover a downloader destroyed in
 * mid-transfer and one that stops reading.
 */
#include "client/storage/file_downloader.h"
#include "tests/client/app/missing_capability.h"
#include "tests/client/services/http_file_server.h"

#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

using client_test::HttpFileServer;
using quorvel::FileDownloader;

class FileDownloaderTest : public QObject {
    Q_OBJECT

    // The most a socket read of Qt's network thread takes at once.
    static constexpr qint64 one_read_bytes = 64 * 1024;

    // Shared by the cases and declared outside them, so it outlives each downloader that uses it.
    QNetworkAccessManager network;
    QTemporaryDir dir;

    // Starts a download into `path`; `completed` is already spied on when start runs.
    struct Download {
        // Must stay the first member: the spies below connect to it while they are constructed,
        // and members are destroyed in reverse order.
        FileDownloader downloader;
        QSignalSpy completed{&downloader, &FileDownloader::completed};
        QSignalSpy progress{&downloader, &FileDownloader::progress_changed};
    };

    // Limits and probes have to be set on the downloader before this call. A timeout of 0 leaves
    // the downloader's own setting alone.
    void start(Download& download, const QString& url, const QString& path, int timeout_ms = 0) {
        download.downloader.set_network_access_manager(&network);
        if (timeout_ms > 0) {
            download.downloader.set_transfer_timeout(timeout_ms);
        }
        download.downloader.start(url, path);
    }

    static QByteArray contents(const QString& path) {
        QFile file(path);
        // The marker tells a file that is missing from one that is empty, which the "empty body"
        // row depends on.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

private slots:
    void aPathInAMissingFolderFailsBeforeStartReturnsWithoutARequest() {
        HttpFileServer server(false);
        server.route("/a.png", {200, "abc"});
        Download download;
        const QString path = dir.filePath("missing/a.png");
        start(download, server.url("/a.png"), path);
        // No event loop has run since start, so the signal must have been emitted inside the call.
        QCOMPARE(download.completed.size(), 1);
        QCOMPARE(download.completed[0][0].toString(),
                 QStringLiteral("File \"%1\" is not writable").arg(path));
        // Gives a stray request or a second `completed` time to appear before both are ruled out.
        QTest::qWait(100);
        QVERIFY(server.requested().isEmpty());
        QCOMPARE(download.completed.size(), 1);
    }

    void answersAreReportedAndTheBodyKept_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("error_start");
        QTest::newRow("ok") << 200 << QByteArray(100000, 'x') << QString();
        QTest::newRow("empty body") << 200 << QByteArray() << QString();
        // 203 is Qt's ContentNotFoundError, not the HTTP status. The body of the error answer is
        // still written to the file.
        QTest::newRow("not found") << 404 << QByteArray("no such icon")
                                   << QStringLiteral("Network error 203: ");
    }
    void answersAreReportedAndTheBodyKept() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, error_start);
        HttpFileServer server(false);
        server.route("/f", {status, body});
        Download download;
        const QString path = dir.filePath(QStringLiteral("f%1").arg(QTest::currentDataTag()));
        start(download, server.url("/f"), path);
        QVERIFY(download.completed.wait(5000));
        QCOMPARE(download.completed.size(), 1);
        const QString error = download.completed[0][0].toString();
        if (error_start.isEmpty()) {
            QCOMPARE(error, QString());
            QVERIFY(!download.progress.isEmpty());
            // The last progress report has to give the full size both as received and as total;
            // for the empty body both are 0.
            QCOMPARE(download.progress.last()[0].toLongLong(), body.size());
            QCOMPARE(download.progress.last()[1].toLongLong(), body.size());
        } else {
            // Some text must follow the number, so a message of the bare prefix fails.
            QVERIFY2(error.startsWith(error_start) && error.size() > error_start.size(), qPrintable(error));
        }
        QCOMPARE(contents(path), body);
    }

    // The limit holds whether the length is announced or not, and nothing past it is written.
    void aBodyLargerThanTheLimitEndsTheDownload_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("refused");
        // The limit is inclusive: 100000 bytes pass and 100001 are refused.
        QTest::newRow("at the limit") << 100000 << false;
        QTest::newRow("a byte more") << 100001 << true;
        QTest::newRow("far more") << 3000000 << true;
    }
    void aBodyLargerThanTheLimitEndsTheDownload() {
        QFETCH(int, size);
        QFETCH(bool, refused);
        HttpFileServer server(false);
        server.route("/big", {200, QByteArray(size, 'z')});
        Download download;
        download.downloader.set_size_limit(100000);
        const QString path = dir.filePath(QStringLiteral("big%1").arg(size));
        start(download, server.url("/big"), path);
        QVERIFY(download.completed.wait(5000));
        QCOMPARE(download.completed[0][0].toString(),
                 refused ? QStringLiteral("The download is larger than 100000 bytes") : QString());
        QVERIFY(QFileInfo(path).size() <= 100000);
    }

    // A server that announces no length gets the smaller limit; one that announces it, the size
    // limit, and the body is held to what it announced.
    void aBodyOfNoAnnouncedLengthHasTheSmallerLimit_data() {
        QTest::addColumn<bool>("announced");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("error");
        // 150000 lies between the two limits of 60000 and 200000, so the same size passes when
        // announced and is refused when not.
        QTest::newRow("announced, above the smaller limit") << true << 150000 << QString();
        QTest::newRow("unannounced, within the smaller limit") << false << 50000 << QString();
        QTest::newRow("unannounced, above it")
            << false << 150000 << "The download is larger than 60000 bytes";
    }
    void aBodyOfNoAnnouncedLengthHasTheSmallerLimit() {
        QFETCH(bool, announced);
        QFETCH(int, size);
        QFETCH(QString, error);
        HttpFileServer server(false);
        HttpFileServer::Route route{200, QByteArray(size, 'u')};
        route.unannounced = !announced;
        server.route("/u", route);
        Download download;
        download.downloader.set_size_limit(200000);
        download.downloader.set_unannounced_size_limit(60000);
        // `announced` is part of the name because two rows have the same size; they become
        // u1500001 and u1500000.
        const QString path = dir.filePath(QStringLiteral("u%1%2").arg(size).arg(announced));
        start(download, server.url("/u"), path);
        QVERIFY(download.completed.wait(5000));
        QCOMPARE(download.completed[0][0].toString(), error);
        if (error.isEmpty()) {
            QCOMPARE(QFileInfo(path).size(), qint64(size));
        } else {
            QVERIFY(QFileInfo(path).size() <= 60000);
        }
    }

    // The download stops, saying why, before it would leave less than the margin free: at the
    // announced length before a byte is written, or as the disk fills.
    void theDiskKeepsItsMargin_data() {
        QTest::addColumn<bool>("announced");
        QTest::addColumn<qint64>("free");
        QTest::addColumn<bool>("stops");
        // The margin is 1048576 bytes and the body 1000000. With 10000000 free, 9000000 remain and
        // the download runs through. With 1500000 free only 500000 would remain, so it must stop;
        // without an announced length it can write at most 1500000 - 1048576 = 451424 bytes first.
        QTest::newRow("room enough") << true << qint64(10'000'000) << false;
        QTest::newRow("announced, too little room") << true << qint64(1'500'000) << true;
        QTest::newRow("unannounced, the disk fills") << false << qint64(1'500'000) << true;
    }
    void theDiskKeepsItsMargin() {
        QFETCH(bool, announced);
        QFETCH(qint64, free);
        QFETCH(bool, stops);
        constexpr qint64 margin = 1024 * 1024;
        HttpFileServer server(false);
        HttpFileServer::Route route{200, QByteArray(1'000'000, 'd')};
        route.unannounced = !announced;
        server.route("/d", route);
        Download download;
        const QString path = dir.filePath(QStringLiteral("d%1%2").arg(free).arg(announced));
        download.downloader.set_free_space_margin(margin);
        // A disk that has `free` bytes before the download.
        download.downloader.set_free_space_probe(
            [free, path](const QString&) -> std::optional<qint64> { return free - QFileInfo(path).size(); });
        start(download, server.url("/d"), path);
        QVERIFY(download.completed.wait(5000));
        const QString error = download.completed[0][0].toString();
        if (!stops) {
            QCOMPARE(error, QString());
            QCOMPARE(QFileInfo(path).size(), qint64(1'000'000));
            return;
        }
        QCOMPARE(error, QStringLiteral("The download stopped to keep 1 MB free on the disk of %1")
                            .arg(QFileInfo(path).absolutePath()));
        QVERIFY(free - QFileInfo(path).size() >= margin);
        if (announced) {
            // With the length known beforehand, the refusal comes before anything is written.
            QCOMPARE(QFileInfo(path).size(), qint64(0));
        }
    }

    void aShortWriteStopsTheDownloadAndNamesTheFile() {
        // This Linux device opens for writing like a file but fails each write for lack of space,
        // so the error arises during the transfer and not in start.
        if (!QFile::exists(QStringLiteral("/dev/full"))) {
            QSKIP_WITHOUT_CAPABILITY("No /dev/full to play a full file system");
        }
        HttpFileServer server(false);
        server.route("/big", {200, QByteArray(200000, 'y')});
        Download download;
        start(download, server.url("/big"), QStringLiteral("/dev/full"));
        QVERIFY(download.completed.wait(5000));
        // Leaves time for the rest of the answer to arrive, which must not lead to a second
        // `completed`.
        QTest::qWait(50);
        QCOMPARE(download.completed.size(), 1);
        QCOMPARE(download.completed[0][0].toString(), QStringLiteral("File \"/dev/full\" is not writable"));
    }

    void aStalledTransferEndsAsANetworkError() {
        HttpFileServer server(false);
        // The route delivers these four bytes and then leaves the transfer unfinished, so only the
        // 300 ms timeout can end it.
        server.route("/slow", {200, "part", 0, true});
        Download download;
        const QString path = dir.filePath("slow");
        start(download, server.url("/slow"), path, 300);
        QVERIFY(download.completed.wait(5000));
        const QString error = download.completed[0][0].toString();
        QVERIFY2(error.startsWith("Network error "), qPrintable(error));
        // A download that ended in an error keeps what it received, unlike one whose downloader is
        // destroyed in mid-transfer.
        QCOMPARE(contents(path), QByteArray("part"));
    }

    // Gone before its transfer ends (the program stopping), a downloader takes its file with it;
    // one whose download ended keeps what it fetched.
    void aDownloaderGoneMidTransferRemovesItsFile() {
        HttpFileServer server(false);
        server.route("/slow", {200, "part", 0, true});
        server.route("/done", {200, "whole"});
        const QString partial = dir.filePath("gone-slow");
        const QString whole = dir.filePath("gone-done");
        {
            Download stalled;
            start(stalled, server.url("/slow"), partial);
            // Waits until bytes are on disk; otherwise the later check that the file is gone could
            // pass because it was never written.
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(partial).size() > 0, 5000);
            Download finished;
            start(finished, server.url("/done"), whole);
            QVERIFY(finished.completed.wait(5000));
            // Proves that the first transfer is still open when both downloaders are destroyed at
            // the end of this scope.
            QCOMPARE(stalled.completed.size(), 0);
        }
        QVERIFY(!QFileInfo::exists(partial));
        QCOMPARE(contents(whole), QByteArray("whole"));
    }

    // A reader that takes nothing of what arrives (a program busy elsewhere) has the network
    // thread read ahead of it by the bound and no more: the rest of the body waits in the socket,
    // and comes once the reader takes again.
    void aStalledReaderHoldsNoMoreThanTheReadAhead() {
        HttpFileServer server(false);
        QByteArray body(8 * 1024 * 1024, Qt::Uninitialized);
        for (qsizetype i = 0; i < body.size(); ++i) {
            // The pattern's length of 251 does not divide the usual block sizes, so a lost,
            // doubled or swapped block changes the content: byte 65536, for instance, is 65536 %
            // 251 = 25 and not 0 again.
            body[i] = char(i % 251);
        }
        server.route("/large", {200, body});
        Download download;
        const QString path = dir.filePath("large");
        start(download, server.url("/large"), path);
        // Relies on the downloader being the reply's parent and on start having created the reply
        // before it returns.
        auto* reply = download.downloader.findChild<QNetworkReply*>();
        QVERIFY(reply != nullptr);
        // With its signals blocked the reply cannot tell the downloader about new data, so nothing
        // is taken from it while the network thread goes on filling it.
        reply->blockSignals(true);
        qint64 held = 0;
        // Samples for about two seconds (40 * 50 ms) and keeps the highest amount, so a brief peak
        // between low readings counts too.
        for (int step = 0; step < 40; ++step) {
            QTest::qWait(50);
            held = std::max(held, reply->bytesAvailable());
        }
        // One read of the network thread may end past the bound before it stops reading.
        QVERIFY2(held <= FileDownloader::read_ahead_bytes + one_read_bytes,
                 qPrintable(QStringLiteral("%1 bytes held for a stalled reader").arg(held)));
        // The lower bound keeps the case from passing merely because hardly any data arrived.
        QVERIFY2(held >= FileDownloader::read_ahead_bytes / 2,
                 qPrintable(QStringLiteral("only %1 bytes came ahead of the reader").arg(held)));
        reply->blockSignals(false);
        // Signals emitted while blocked are lost, not queued. Without this one the downloader
        // might never learn that data is waiting, and the transfer would stay paused.
        emit reply->readyRead();
        QVERIFY(download.completed.wait(30000));
        QCOMPARE(download.completed[0][0].toString(), QString());
        QCOMPARE(contents(path), body);
    }
};

QTEST_GUILESS_MAIN(FileDownloaderTest)
#include "tst_file_downloader.moc"
