/*
 * Drives the icon cache against a local HTTP server and checks which downloads start and in what
 * order, what ends up in the icon folder and the icons table, and what is reported on failure, on
 * unreadable images and on quitting. Tests that need a cache build a Fixture, which owns the
 * application, server, storage and usually the cache. Its load() runs the local lookup and then
 * the downloads. Outcomes are read from signals, the server's request list, SQL and captured log
 * lines, so the exact wording of those log lines matters here.
 */
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "../app/command_line_support.h"
#include "../app/test_support.h"
#include "../apps/app_support.h"
#include "client/app/quorvel_app.h"
#include "client/login/initial_data.h"
#include "client/storage/disk_storage.h"
#include "client/storage/icon_cache.h"
#include "tests/client/app/application_test_main.h"
#include "tests/client/app/failed_case_log.h"
#include "tests/client/services/http_file_server.h"
#include "tests/client/storage/png_bytes.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using client_test::HttpFileServer;
using libquorvel::AppID;
using quorvel::IconCache;
using quorvel::IconCacheRequestTracker;
using quorvel::InitialData;
using quorvel::QuorvelApp;

namespace {

bool ca_trusted = false; // once per process, with an application object there

// The application object (network access, quit flag), a settings store and an empty icon folder.
struct Fixture {
    // The application comes first because the server listens through its event loop. The icon
    // folder is emptied so that files left by an earlier test cannot count as local icons, and the
    // store opens in a new temporary directory. A failed open is only recorded in opened, which a
    // test must check before going on.
    explicit Fixture(const std::vector<std::string>& words = {}) : options(client_test::command_line(words)) {
        app = std::make_unique<QuorvelApp>(argc, argv, *options);
        QuorvelApp::setInstance(app.get());
        if (!ca_trusted) {
            HttpFileServer::trust_test_ca();
            ca_trusted = true;
        }
        server = std::make_unique<HttpFileServer>(true); // listens through the application's event loop
        QDir(IconCache::icon_folder_path()).removeRecursively();
        storage = std::make_unique<quorvel::DiskStorage>();
        QString error;
        opened = dir.isValid() && storage->open(QDir(dir.path()), error);
    }
    // The cache goes before the storage whose pointer it was given, and the application goes last
    // because the others were set up under it. cache is null when a test lets the application
    // create its own.
    ~Fixture() {
        // As the program does before it quits: a download cut off mid-transfer leaves the network
        // access manager's own objects behind at exit.
        if (cache) {
            // Waiting this way keeps the event loop running, which the transfers need to finish.
            // After 5 seconds teardown goes on regardless, and the result is dropped because a
            // destructor has no test outcome to return.
            static_cast<void>(QTest::qWaitFor([this] { return cache->active_downloads.load() == 0; }, 5000));
        }
        cache.reset();
        server.reset();
        QuorvelApp::setInstance(nullptr);
        storage.reset();
        app.reset();
    }

    // An app per id whose icon is "/i<id>.png" on the server.
    QSharedPointer<InitialData> data(int count, const QString& hash = QStringLiteral("h1")) {
        // Ids start at 1 while the list starts at 0, so app 1 is apps[0]. The address depends only
        // on the id, so passing another hash describes a changed icon at an unchanged address.
        auto result = QSharedPointer<InitialData>::create();
        for (int id = 1; id <= count; ++id) {
            auto definition = apps_test::definition(static_cast<std::uint32_t>(id));
            definition.icon_url = server->url(QStringLiteral("/i%1.png").arg(id));
            definition.icon_hash = hash;
            result->apps.append(definition);
        }
        return result;
    }

    // A second call replaces the cache and destroys the previous one, so references from an
    // earlier call become invalid. Storage and folder stay, which makes the new cache behave as
    // after a program restart. The lookup has to come before load so that icons already on disk
    // are known by then.
    IconCache& load(const InitialData& initial) {
        cache = std::make_unique<IconCache>(nullptr, storage.get());
        cache->lookup_local_icons(initial);
        cache->load(initial);
        return *cache;
    }

    // The delay in milliseconds holds downloads open long enough for a test to look at them, or to
    // quit, while they run.
    void route_all(int count, int delay_ms, const QByteArray& body = client_test::png_bytes()) {
        for (int id = 1; id <= count; ++id) {
            server->route("/i" + QByteArray::number(id) + ".png", {200, body, delay_ms});
        }
    }

    // Gives the first column of each row. A query that fails gives the same empty list as one
    // without rows. The connection is held in a local declared before the query, so it outlives
    // it.
    QVariantList column(const QString& sql) {
        auto connection = storage->connection();
        QSqlQuery query(connection.database());
        QVariantList values;
        if (query.exec(sql)) {
            while (query.next()) {
                values.append(query.value(0));
            }
        }
        return values;
    }

    // Qt keeps referring to argc and argv for as long as the application object lives, so they are
    // members declared before it and not locals of the constructor.
    int argc = 1;
    char program[8] = "Quorvel";
    char* argv[2] = {program, nullptr};
    QTemporaryDir dir;
    std::unique_ptr<quorvel::CommandLineInterface> options;
    std::unique_ptr<QuorvelApp> app;
    std::unique_ptr<quorvel::DiskStorage> storage;
    std::unique_ptr<IconCache> cache;
    std::unique_ptr<HttpFileServer> server;
    bool opened = false;
};

// The ids whose download job started, in order, from the cache's debug lines.
std::vector<int> started(const std::vector<std::string>& debug_lines, const HttpFileServer& server) {
    std::vector<int> ids;
    // The prefix stops right before the id: a line ending in "/i12.png" leaves "12.png", and stoi
    // reads 12 and stops at the dot. The "already in progress" lines have no colon after
    // "Download" and are passed over.
    const std::string prefix = "[IconCache] Download: " + server.url("/i").toStdString();
    for (const auto& line : debug_lines) {
        if (line.rfind(prefix, 0) == 0) {
            ids.push_back(std::stoi(line.substr(prefix.size())));
        }
    }
    return ids;
}

// Compares whole lines, so the expected text must be complete and not just a part.
bool contains(const std::vector<std::string>& lines, const std::string& text) {
    return std::find(lines.begin(), lines.end(), text) != lines.end();
}

// Results per tracker, in arrival order.
struct Results {
    std::vector<std::pair<int, bool>> seen;
    // The tag tells the watchers apart even when they ask for the same app. The lambda holds a
    // bare this without a context object, so a Results must stay alive and in place until its
    // trackers have reported.
    void watch(IconCacheRequestTracker* tracker, int tag) {
        QObject::connect(tracker, &IconCacheRequestTracker::icon_result,
                         [this, tag](AppID, bool success) { seen.emplace_back(tag, success); });
    }
};

// Raises the signal without ending the event loop, so the test can go on using the application.
// The direct connection type makes the slots connected directly run before the call returns, which
// is why isClosing() can be checked at once.
void quit(QuorvelApp& app) {
    QVERIFY(QMetaObject::invokeMethod(&app, "aboutToQuit", Qt::DirectConnection));
    QVERIFY(app.isClosing());
}

} // namespace

class IconCacheTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log;

private slots:
    void initTestCase() { log = client_test::CapturedLog::install(); }
    // Runs before each test and each data row, so counts of log lines cover only the current one.
    void init() { log->clear(); }
    void cleanup() { client_test::show_log_if_failed(*log); }

    void fileNamesComeFromTheAddressPathOnly_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("name");
        QTest::newRow("upper case") << "https://cdn.example/x/icon.PNG"
                                    << "app7.png";
        // The slashes and dots stand after the question mark, outside the path, so the suffix is
        // still png.
        QTest::newRow("query") << "https://cdn.example/x/icon.png?x=../../a"
                               << "app7.png";
        QTest::newRow("parameter") << "https://cdn.example/x/icon.png;rm"
                                   << "app7.img";
        QTest::newRow("no suffix") << "https://cdn.example/x/icon"
                                   << "app7.img";
        // A suffix that is too long is replaced by img as a whole and not cut short.
        QTest::newRow("long suffix") << "https://cdn.example/x/icon.abcdef"
                                     << "app7.img";
        // Decoded, the suffix would read "p/../g" and add folder steps to the file name, so the
        // fallback is expected.
        QTest::newRow("escaped slash") << "https://cdn.example/x/icon.p%2F..%2Fg"
                                       << "app7.img";
    }
    void fileNamesComeFromTheAddressPathOnly() {
        QFETCH(QString, url);
        QFETCH(QString, name);
        QCOMPARE(IconCache::icon_file_name(AppID(7), url), name);
        const QDir folder(IconCache::icon_folder_path());
        // The joined path must still lie directly in the icon folder.
        QCOMPARE(QFileInfo(folder.filePath(name)).absolutePath(), folder.absolutePath());
    }

    void theFolderIsPrivateAndADownloadedIconIsShown() {
        Fixture fixture;
        QVERIFY(fixture.opened);
        fixture.route_all(1, 0);
        auto data = fixture.data(1);
        IconCache& cache = fixture.load(*data);
        // Attaching after load() loses nothing: the server answers through the event loop, which
        // first runs inside wait().
        QSignalSpy done(&cache, &IconCache::icon_cache_completed);
        QVERIFY(done.wait(5000));
        const QString path = cache.local_icon_path(AppID(1));
        QCOMPARE(path, QDir(IconCache::icon_folder_path()).filePath("app1.png"));
        QVERIFY(cache.is_icon_ready(AppID(1)));
        QCOMPARE(cache.icon_image(AppID(1)).size(), QSize(4, 4));
        // In Qt's permission flags 0x0070 covers the group and 0x0007 all other users, so a zero
        // result leaves access to the owner alone.
        QCOMPARE(QFileInfo(IconCache::icon_folder_path()).permissions() & 0x0077, QFileDevice::Permissions());
    }

    void anAppWithoutAddressOrHashIsNeverFetchedAndItsRequestReportsFalse() {
        Fixture fixture;
        QVERIFY(fixture.opened);
        auto data = fixture.data(2);
        data->apps[0].icon_url.clear();
        data->apps[1].icon_hash.clear();
        IconCache& cache = fixture.load(*data);
        Results results;
        // The tags equal the app ids here, so the expected pairs read as id and success.
        results.watch(cache.request_icon(AppID(1)), 1);
        results.watch(cache.request_icon(AppID(2)), 2);
        QVERIFY(results.seen.empty()); // from the event loop, once the caller has connected
        QTRY_COMPARE(results.seen.size(), 2U);
        QCOMPARE(results.seen, (std::vector<std::pair<int, bool>>{{1, false}, {2, false}}));
        QVERIFY(contains(log->texts(quorvel::LogLevel::warning), "[IconCache] Unknown app icon: 1"));
        // Gives a stray request time to reach the server before the list is checked to be empty.
        QTest::qWait(50);
        QVERIFY(fixture.server->requested().isEmpty());
        QCOMPARE(cache.active_downloads.load(), 0);
    }

    void twelveIconsStartTenAndTheNewestQueuedRunsFirst_data() {
        QTest::addColumn<bool>("promote");
        QTest::newRow("queue order") << false;
        QTest::newRow("a request promotes") << true;
    }
    void twelveIconsStartTenAndTheNewestQueuedRunsFirst() {
        QFETCH(bool, promote);
        Fixture fixture;
        QVERIFY(fixture.opened);
        fixture.route_all(12, 800);
        // Replaces the route set just before. Icon 1 answers at once while 2 to 10 take 800 ms, so
        // a single slot frees first and the job that takes it shows which queued icon has
        // priority.
        fixture.server->route("/i1.png", {200, client_test::png_bytes(), 0});
        auto data = fixture.data(12);
        IconCache& cache = fixture.load(*data);
        QCOMPARE(started(log->texts(quorvel::LogLevel::debug), *fixture.server),
                 (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        QCOMPARE(cache.active_downloads.load(), 10);
        Results results;
        if (promote) {
            results.watch(cache.request_icon(AppID(11)), 1);
            // Icon 11 is still waiting in the queue, yet it counts as in progress. Both requests
            // share one job: 12 downloads start in total, and both watchers get a result.
            results.watch(cache.request_icon(AppID(11)), 2);
            QVERIFY(contains(log->texts(quorvel::LogLevel::debug),
                             "[IconCache] Download 11 already in progress"));
        }
        QSignalSpy done(&cache, &IconCache::icon_cache_completed);
        QVERIFY(done.wait(15000));
        const auto order = started(log->texts(quorvel::LogLevel::debug), *fixture.server);
        QCOMPARE(order.size(), 12U);
        // Index 10 is the eleventh start. Icons 11 and 12 were queued in that order and the newest
        // runs first, giving 12 then 11; a request for 11 moves it ahead, giving 11 then 12.
        QCOMPARE(order[10], promote ? 11 : 12);
        QCOMPARE(order[11], promote ? 12 : 11);
        QCOMPARE(done.size(), 1);
        QCOMPARE(cache.active_downloads.load(), 0);
        if (promote) {
            // Tracker results may still be on their way when completion is signalled, so this
            // polls.
            QTRY_COMPARE(results.seen.size(), 2U);
            QCOMPARE(results.seen, (std::vector<std::pair<int, bool>>{{1, true}, {2, true}}));
        }
    }

    void aChangedHashRewritesTheRowAndAFailedDownloadKeepsIt() {
        Fixture fixture;
        QVERIFY(fixture.opened);
        fixture.route_all(1, 0);
        {
            auto data = fixture.data(1);
            IconCache& cache = fixture.load(*data);
            QSignalSpy done(&cache, &IconCache::icon_cache_completed);
            QVERIFY(done.wait(5000));
        }
        {
            // Same address and hash: nothing is fetched.
            auto data = fixture.data(1);
            IconCache& cache = fixture.load(*data);
            QVERIFY(cache.is_icon_ready(AppID(1)));
            QCOMPARE(cache.active_downloads.load(), 0);
            QCOMPARE(fixture.server->requested().size(), 1);
        }
        // The address stays the same, so only the new hash can cause the second fetch, and that
        // fetch now fails.
        fixture.server->route("/i1.png", {404, "gone"});
        auto data = fixture.data(1, QStringLiteral("h2"));
        IconCache& cache = fixture.load(*data);
        // Written before the download ends.
        QCOMPARE(fixture.column("SELECT file_hash FROM icons WHERE app_id=1"), QVariantList{"h2"});
        QSignalSpy done(&cache, &IconCache::icon_cache_completed);
        QVERIFY(done.wait(5000));
        // One request from the first stage and one from this stage: the failed download is not
        // repeated.
        QCOMPARE(fixture.server->requested().size(), 2);
        QCOMPARE(fixture.column("SELECT COUNT(*) FROM icons"), QVariantList{1});
        QCOMPARE(fixture.column("SELECT file_hash FROM icons WHERE app_id=1"), QVariantList{"h2"});
        const auto errors = log->texts(quorvel::LogLevel::error);
        QVERIFY(std::any_of(errors.begin(), errors.end(), [](const std::string& line) {
            // Qt reports HTTP status 404 as network error 203, content not found. Only the start
            // is compared because the rest is a message text.
            return line.rfind("[IconCache] Cannot download icon: Network error 203: ", 0) == 0;
        }));
    }

    void anUnreadableFileIsDeletedAndFetchedAgainOnce() {
        Fixture fixture;
        QVERIFY(fixture.opened);
        fixture.route_all(1, 0, "not a picture");
        auto data = fixture.data(1);
        IconCache& cache = fixture.load(*data);
        QSignalSpy done(&cache, &IconCache::icon_cache_completed);
        QVERIFY(done.wait(5000));
        const QString path = cache.local_icon_path(AppID(1));
        // The download stores the bytes without decoding them, so bad content shows only when the
        // image is asked for.
        QVERIFY(QFile::exists(path));

        // This read finds the bad file, deletes it and starts the one repeat download.
        QVERIFY(cache.icon_image(AppID(1)).isNull());
        QVERIFY(done.wait(5000)); // fetched again
        QCOMPARE(fixture.server->requested().size(), 2);
        QVERIFY(QFile::exists(path));
        // The repeat brought the same bytes. The file is deleted again, but no third request
        // follows, which keeps a permanently bad icon from being fetched in a loop.
        QVERIFY(cache.icon_image(AppID(1)).isNull());
        QVERIFY(!QFile::exists(path));
        QTest::qWait(100);
        QCOMPARE(fixture.server->requested().size(), 2);
        const auto warnings = log->texts(quorvel::LogLevel::warning);
        QCOMPARE(std::count(warnings.begin(), warnings.end(), "Icon is corrupted: " + path.toStdString()), 2);
        // The path stays known although its file is gone.
        QCOMPARE(cache.local_icon_path(AppID(1)), path);
    }

    void quittingDropsQueuedJobsAndCompletesAfterTheLastRunningOne() {
        Fixture fixture;
        QVERIFY(fixture.opened);
        fixture.route_all(12, 300);
        auto data = fixture.data(12);
        IconCache& cache = fixture.load(*data);
        // The event loop has not run since load(), so icons 1 to 10 are all still running and 11
        // and 12 are queued.
        quit(*fixture.app);
        QSignalSpy done(&cache, &IconCache::icon_cache_completed);
        QVERIFY(done.wait(10000));
        // Leaves time for a second completion signal or a late start to show up.
        QTest::qWait(200);
        QCOMPARE(done.size(), 1);
        QCOMPARE(cache.active_downloads.load(), 0);
        QCOMPARE(started(log->texts(quorvel::LogLevel::debug), *fixture.server).size(), 10U);
        QCOMPARE(fixture.server->requested().size(), 10);
    }

    void theApplicationsLogoutWaitsForRunningIconDownloads() {
        Fixture fixture({"--skip-update"});
        QVERIFY(fixture.opened);
        QuorvelApp& app = *fixture.app;
        QSignalSpy session(&app, &QuorvelApp::started);
        app.init(fixture.storage.get());
        QVERIFY(session.wait(5000));
        // The 600 ms delay keeps both downloads running when appsLoaded arrives and when logout is
        // called.
        fixture.route_all(2, 600);
        QSignalSpy loaded(&app, &QuorvelApp::appsLoaded);
        QVERIFY(app.startNetworkMap(fixture.data(2)));
        QVERIFY(loaded.wait(5000));
        IconCache* cache = app.iconCache();
        QVERIFY(cache != nullptr);
        QCOMPARE(cache->active_downloads.load(), 2);
        // Becomes null when the cache is destroyed, so the end of the test can tell deletion from
        // the application merely letting go of its pointer.
        QPointer<IconCache> watched(cache);
        QSignalSpy logged_out(&app, &QuorvelApp::loggedOut);

        quit(app);
        // Returns while downloads are still running: the cache stays in place and loggedOut comes
        // only after it has completed.
        app.logout(false);
        QVERIFY(contains(log->texts(quorvel::LogLevel::debug), "Waiting for icon cache to finish..."));
        QCOMPARE(logged_out.size(), 0);
        QVERIFY(app.iconCache() != nullptr);
        QVERIFY(logged_out.wait(10000));
        QVERIFY(contains(log->texts(quorvel::LogLevel::debug), "Icon cache completed..."));
        QVERIFY(app.iconCache() == nullptr);
        QTRY_VERIFY(watched.isNull());
    }

    void iconImageFromAnotherThreadWhileDownloading() {
        Fixture fixture;
        QVERIFY(fixture.opened);
        fixture.route_all(12, 20);
        auto data = fixture.data(12);
        // Built by hand and not with load(), because the reader thread must start between the
        // lookup and the downloads.
        fixture.cache = std::make_unique<IconCache>(nullptr, fixture.storage.get());
        IconCache& cache = *fixture.cache;
        cache.lookup_local_icons(*data);
        std::atomic<bool> stop{false};
        std::atomic<int> shown{0};
        std::thread reader([&] {
            while (!stop.load()) {
                for (std::uint32_t id = 1; id <= 12; ++id) {
                    if (!cache.icon_image(AppID(id)).isNull()) {
                        ++shown;
                    }
                }
            }
        });
        QSignalSpy done(&cache, &IconCache::icon_cache_completed);
        cache.load(*data);
        // Kept in a variable instead of checked here: a failed QVERIFY returns at once, and
        // destroying a thread that was not joined terminates the program.
        const bool completed = done.wait(15000);
        // Lets the reader make another pass once the icons are in place, so that it sees at least
        // one image.
        QTest::qWait(50);
        stop = true;
        reader.join();
        QVERIFY(completed);
        QVERIFY(shown.load() > 0);
    }
};

int main(int argc, char** argv) {
    return client_test::exec_in_private_home<IconCacheTest>(argc, argv);
}

#include "tst_icon_cache.moc"
