/*
 * Checks how app and file icons reach QML Image items, with real downloads from a local HTTP
 * server. The fixture builds the application object, store, server, engine and controller, but no
 * icon cache. A case calls start_cache for that, which returns once app 9's icon is ready, while
 * app 7's answer is held back by a chosen delay. The provider and the controller ask for the cache
 * through a callback, so a case can run without one, drop it or start another. Results are read
 * from the item's source property and from the captured log lines.
 */
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "../app/command_line_support.h"
#include "../app/test_support.h"
#include "../apps/app_support.h"
#include "client/app/quorvel_app.h"
#include "client/login/initial_data.h"
#include "client/storage/app_icon_image_provider.h"
#include "client/storage/app_icons_controller.h"
#include "client/storage/disk_storage.h"
#include "client/storage/icon_cache.h"
#include "client/storage/icon_image_provider.h"
#include "tests/client/app/application_test_main.h"
#include "tests/client/app/failed_case_log.h"
#include "tests/client/services/http_file_server.h"
#include "tests/client/storage/png_bytes.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using client_test::HttpFileServer;
using libquorvel::AppID;
using quorvel::AppIconImageProvider;
using quorvel::AppIconsController;
using quorvel::IconCache;
using quorvel::IconImageProvider;
using quorvel::InitialData;
using quorvel::QuorvelApp;

namespace {

const QString source7 = QStringLiteral("image://appicon/7");
const QString source9 = QStringLiteral("image://appicon/9");

// The application object (network access), a settings store, an icon cache whose icons of apps 7
// and 9 come from a local file server, a view engine for Image items and the controller under
// test, which reads the fixture's cache.
struct Fixture {
    Fixture() : options(client_test::command_line()) {
        app = std::make_unique<QuorvelApp>(argc, argv, *options);
        QuorvelApp::setInstance(app.get());
        server = std::make_unique<HttpFileServer>(false);
        // The icon folder lies outside this fixture's temporary folder and is shared by all cases.
        // A picture left there by an earlier case could be found locally and spare the download
        // that a case waits for.
        QDir(IconCache::icon_folder_path()).removeRecursively();
        storage = std::make_unique<quorvel::DiskStorage>();
        QString error;
        // The outcome is kept in a member, because a QVERIFY here would only leave the constructor
        // and not the test. Cases that need the store check it themselves.
        opened = dir.isValid() && storage->open(QDir(dir.path()), error);
        data = QSharedPointer<InitialData>::create();
        for (std::uint32_t id : {7U, 9U}) {
            auto definition = apps_test::definition(id);
            // These paths, /i7.png and /i9.png, must match the routes set in start_cache.
            definition.icon_url = server->url(QStringLiteral("/i%1.png").arg(id));
            definition.icon_hash = QStringLiteral("h1");
            data->apps.append(definition);
        }
        engine = std::make_unique<QQmlEngine>();
        // The engine takes ownership of the provider. The callback reads the member at each call,
        // so it gives null until start_cache has run and again after a reset.
        engine->addImageProvider(QStringLiteral("appicon"),
                                 new AppIconImageProvider([this] { return cache.get(); }));
        controller = std::make_unique<AppIconsController>([this] { return cache.get(); });
    }
    ~Fixture() {
        // As the program does before it quits: a download cut off mid-transfer leaves the network
        // access manager's own objects behind at exit.
        if (cache) {
            // The wait runs the event loop so that the downloads can end. Five seconds cover the
            // longest delay used here, 3000 ms, and the teardown goes on even if the time runs
            // out.
            static_cast<void>(QTest::qWaitFor([this] { return cache->active_downloads.load() == 0; }, 5000));
        }
        // The order matters: the controller and the engine's provider go before the cache they ask
        // for, the cache before the store it was given, and the global instance is cleared before
        // the application it points to is deleted.
        controller.reset();
        engine.reset();
        cache.reset();
        server.reset();
        QuorvelApp::setInstance(nullptr);
        storage.reset();
        app.reset();
    }

    // App 9's icon arrives at once, app 7's after `delay_ms` with `status`; returns once 9 is ready.
    bool start_cache(int status_7 = 200, int delay_ms = 100) {
        server->route("/i9.png", {200, client_test::png_bytes(), 0});
        // Only status 200 carries a picture. Any other status, such as 404, sends the text "gone",
        // also after the delay.
        server->route("/i7.png",
                      {status_7, status_7 == 200 ? client_test::png_bytes() : QByteArray("gone"), delay_ms});
        // The new cache is built before the assignment deletes an old one, so a case that starts a
        // second cache resets the first beforehand.
        cache = std::make_unique<IconCache>(nullptr, storage.get());
        cache->lookup_local_icons(*data);
        cache->load(*data);
        // False after five seconds. App 7 is not waited for, so a case that needs it still loading
        // must choose a delay longer than app 9 may take.
        return QTest::qWaitFor([this] { return cache->is_icon_ready(AppID(9)); }, 5000);
    }

    // An Image item of the engine, as the views make them.
    QObject* image() {
        QQmlComponent component(engine.get());
        component.setData("import QtQuick\nImage { asynchronous: false }", QUrl());
        QObject* item = component.create();
        if (item == nullptr) {
            qWarning("%s", qPrintable(component.errorString()));
            return nullptr;
        }
        // The caller owns what create() returns, so the fixture keeps the item and hands out a
        // plain pointer. Items stay in creation order, so items.front() is the first one made.
        items.emplace_back(item);
        return item;
    }

    // Counts exact matches of the path, so two items served by one download give 1.
    int requests_of(const QByteArray& path) const {
        return static_cast<int>(std::count(server->requested().begin(), server->requested().end(), path));
    }

    // These are members so that the arguments handed to the application live as long as it does.
    // The program name fills its array exactly: seven letters and the closing zero.
    int argc = 1;
    char program[8] = "Quorvel";
    char* argv[2] = {program, nullptr};
    QTemporaryDir dir;
    std::unique_ptr<quorvel::CommandLineInterface> options;
    std::unique_ptr<QuorvelApp> app;
    std::unique_ptr<HttpFileServer> server;
    std::unique_ptr<quorvel::DiskStorage> storage;
    bool opened = false;
    QSharedPointer<InitialData> data;
    std::unique_ptr<IconCache> cache;
    std::unique_ptr<QQmlEngine> engine;
    std::vector<std::unique_ptr<QObject>> items;
    std::unique_ptr<AppIconsController> controller;
};

// Gives an empty string for an item whose source was never set, which is how the cases see that
// the controller has left it alone.
QString source_of(QObject* item) {
    return item->property("source").toUrl().toString();
}

// The whole line must match, so rewording a message in the providers or the controller fails the
// cases that look for it.
bool app_icon_providers_contains(const std::vector<std::string>& lines, const std::string& text) {
    return std::find(lines.begin(), lines.end(), text) != lines.end();
}

long app_icon_providers_count_of(const std::vector<std::string>& lines, const std::string& text) {
    return std::count(lines.begin(), lines.end(), text);
}

} // namespace

class AppIconProvidersTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log;

    std::vector<std::string> debug() const { return log->texts(quorvel::LogLevel::debug); }

    // True for a success and a failure alike, since the compared text ends before the value. The
    // colon after the number keeps app 7 from matching app 70.
    bool result_arrived(int app) const {
        const std::string start = "[AppIconsController] Icon loaded: " + std::to_string(app) + ": success=";
        // One copy is kept for both iterators: calling debug() twice would give the begin and end
        // of two different vectors.
        const auto lines = debug();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.rfind(start, 0) == 0; });
    }

private slots:
    void initTestCase() { log = client_test::CapturedLog::install(); }
    // The log is shared by all cases, and some count its lines, so those of the previous case have
    // to go first.
    void init() { log->clear(); }
    void cleanup() { client_test::show_log_if_failed(*log); }

    void appIconsComeFromTheIconCacheAtTheirStoredSize() {
        Fixture fixture;
        QVERIFY(fixture.opened);
        AppIconImageProvider provider([&] { return fixture.cache.get(); });
        QSize size(-1, -1);
        // No cache exists yet: the image is null, an error is logged and the caller's size stays
        // untouched at -1 by -1.
        QVERIFY(provider.requestImage(QStringLiteral("9"), &size, QSize(64, 64)).isNull());
        QVERIFY(
            app_icon_providers_contains(log->texts(quorvel::LogLevel::error), "App icons not available yet"));
        QCOMPARE(size, QSize(-1, -1));

        QVERIFY(fixture.start_cache());
        // The cache is there now, but the id is not a number, so the answer is still a null image.
        QVERIFY(provider.requestImage(QStringLiteral("nine"), &size, QSize()).isNull());
        const QImage icon = provider.requestImage(QStringLiteral("9"), &size, QSize(64, 64));
        // The 64x64 request does not scale the icon: png_bytes makes 4x4 pictures by default, and
        // both the image and the reported size stay at that.
        QCOMPARE(icon.size(), QSize(4, 4));
        QCOMPARE(size, QSize(4, 4));
    }

    void fileIconsReportTheRequestedOrDefaultSize_data() {
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QSize>("reported");
        QTest::newRow("no size") << QSize(0, 0) << QSize(64, 64);
        // Each missing side falls back to 64 by itself, so 20x0 is reported as 20x64.
        QTest::newRow("width only") << QSize(20, 0) << QSize(20, 64);
        QTest::newRow("both") << QSize(20, 30) << QSize(20, 30);
    }
    void fileIconsReportTheRequestedOrDefaultSize() {
        QFETCH(QSize, requested);
        QFETCH(QSize, reported);
        Fixture fixture;
        IconImageProvider provider;
        // The test program's own file is sure to exist on every machine.
        const QString path = QCoreApplication::applicationFilePath();
        QSize size;
        // The path is percent-encoded, slashes included, so that it travels as a single id:
        // /bin/ls becomes %2Fbin%2Fls.
        const QPixmap icon =
            provider.requestPixmap(QString::fromLatin1(QUrl::toPercentEncoding(path)), &size, requested);
        QVERIFY(!icon.isNull());
        QCOMPARE(size, reported);
        // The default picture is not null either, so the absence of a warning is what shows that
        // the file was found.
        QVERIFY(log->texts(quorvel::LogLevel::warning).empty());
    }

    void aFileWithoutIconGivesTheDefaultProcessPicture() {
        Fixture fixture;
        IconImageProvider provider;
        // The space is encoded as %20 in the id, and the expected warning shows the path decoded
        // again.
        const QString path = QStringLiteral("/no such folder/game.exe");
        const QPixmap icon =
            provider.requestPixmap(QString::fromLatin1(QUrl::toPercentEncoding(path)), nullptr, {});
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.toImage(), provider.default_icon().toImage());
        // The request passes no size pointer and an invalid size, and the picture still comes at
        // 64x64.
        QCOMPARE(icon.size(), QSize(64, 64));
        QVERIFY(app_icon_providers_contains(
            log->texts(quorvel::LogLevel::warning),
            "Loading the /no such folder/game.exe icon failed: The file does not exist"));
    }

    void sourcesWithoutAnAppIdAreSetUnchanged_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<std::string>("line");
        // This source addresses the app icons but has no number, hence "Invalid". The two rows
        // below belong to other sources and are logged as "Unsupported". All three still reach the
        // item.
        QTest::newRow("letters") << "image://appicon/abc"
                                 << std::string(
                                        "[AppIconsController] Invalid icon source: image://appicon/abc");
        QTest::newRow("resource") << "qrc:/x/game.png"
                                  << std::string(
                                         "[AppIconsController] Unsupported icon source: qrc:/x/game.png");
        QTest::newRow("file icon")
            << "image://icon/%2Fbin%2Fls"
            << std::string("[AppIconsController] Unsupported icon source: image://icon/%2Fbin%2Fls");
    }
    void sourcesWithoutAnAppIdAreSetUnchanged() {
        QFETCH(QString, source);
        QFETCH(std::string, line);
        Fixture fixture; // no icon cache: these sources do not need one
        QObject* item = fixture.image();
        QVERIFY(item != nullptr);
        fixture.controller->load(source, item);
        QCOMPARE(source_of(item), source);
        QVERIFY(app_icon_providers_contains(debug(), line));
    }

    void withoutIconCacheAnAppIconIsLeftAlone() {
        Fixture fixture;
        QObject* item = fixture.image();
        fixture.controller->load(source7, item);
        // Unlike the sources in the case above, an app icon needs the cache, so the item's source
        // stays empty instead of being set to something that cannot load.
        QCOMPARE(source_of(item), QString());
        QVERIFY(app_icon_providers_contains(log->texts(quorvel::LogLevel::error),
                                            "[AppIconsController] Icon cache is not available"));
    }

    void itemsWaitingForOneAppShareOneRequest_data() {
        QTest::addColumn<int>("status");
        QTest::newRow("downloaded") << 200;
        // A failed download must release the waiting items too, leaving them without a source.
        QTest::newRow("failed") << 404;
    }
    void itemsWaitingForOneAppShareOneRequest() {
        QFETCH(int, status);
        Fixture fixture;
        QVERIFY(fixture.opened);
        // App 7's answer comes late enough to be still on its way when the items ask, however long
        // a loaded machine took to get app 9's icon first.
        QVERIFY(fixture.start_cache(status, 3000));
        QObject* first = fixture.image();
        QObject* second = fixture.image();
        fixture.controller->load(source7, first);
        fixture.controller->load(source7, second);
        // Nothing is set while the download runs. The first call starts the wait for app 7 and the
        // second joins it, as the two log counts show.
        QCOMPARE(source_of(first), QString());
        QCOMPARE(app_icon_providers_count_of(debug(), "[AppIconsController] Icon 7 started loading"), 1);
        QCOMPARE(app_icon_providers_count_of(debug(), "[AppIconsController] Icon 7 already loading"), 1);

        // The log line is awaited rather than the source, because after a failure the source stays
        // empty and gives nothing to wait for.
        QTRY_VERIFY_WITH_TIMEOUT(result_arrived(7), 20000);
        const QString expected = status == 200 ? source7 : QString();
        QCOMPARE(source_of(first), expected);
        QCOMPARE(source_of(second), expected);
        // The cache had already asked for this icon in start_cache, so a count of 1 means that
        // neither item caused a second download.
        QCOMPARE(fixture.requests_of("/i7.png"), 1);
    }

    void theSameSourceTwiceChangesNothing() {
        Fixture fixture;
        QVERIFY(fixture.opened);
        // App 7's icon comes late enough to be still on its way when the item asks twice: on a
        // loaded machine the wait for app 9's icon took longer than a short delay.
        QVERIFY(fixture.start_cache(200, 3000));
        QObject* item = fixture.image();
        fixture.controller->load(source7, item);
        // The item's source property is still empty at this point, so the repeat has to be
        // recognised by the source the item is waiting for.
        fixture.controller->load(source7, item);
        QVERIFY(app_icon_providers_contains(debug(), "[AppIconsController] Source not changed"));
        QCOMPARE(app_icon_providers_count_of(debug(), "[AppIconsController] Icon 7 started loading"), 1);
        QTRY_COMPARE_WITH_TIMEOUT(source_of(item), source7, 20000);
    }

    void aReadyIconReplacesAWaitingOneAndItsLateResultIsIgnored() {
        Fixture fixture;
        QVERIFY(fixture.opened);
        QVERIFY(fixture.start_cache());
        QObject* item = fixture.image();
        fixture.controller->load(source7, item);
        // App 9's icon is ready, so it is set within the call and takes the place of the wait for
        // app 7.
        fixture.controller->load(source9, item);
        QCOMPARE(source_of(item), source9);
        QTRY_VERIFY(result_arrived(7));
        // The same comparison as before the wait, now with app 7's result in: it must not
        // overwrite the newer choice.
        QCOMPARE(source_of(item), source9);
        // Once the result is in, the item is free to show app 7 again.
        fixture.controller->load(source7, item);
        // App 7's icon is ready by now, so the source is there without running the event loop.
        QCOMPARE(source_of(item), source7);
    }

    void aDestroyedItemIsSkippedAndItsAddressMayBeReused() {
        Fixture fixture;
        QVERIFY(fixture.opened);
        QVERIFY(fixture.start_cache());
        QObject* gone = fixture.image();
        QObject* kept = fixture.image();
        fixture.controller->load(source7, gone);
        fixture.controller->load(source7, kept);
        // Deletes the item called gone, the first one made, while it waits. The emptied pointer
        // stays in the list, so kept does not move and nothing is deleted twice.
        fixture.items.front().reset();
        // The item that registered second must still get its icon, although the one before it no
        // longer exists.
        QTRY_COMPARE(source_of(kept), source7);
    }

    void aGoneIconCacheLeavesNothingWaiting() {
        Fixture fixture;
        QVERIFY(fixture.opened);
        // Two seconds keep app 7's download running when the cache is dropped below.
        QVERIFY(fixture.start_cache(200, 2000));
        QObject* before = fixture.image();
        fixture.controller->load(source7, before);
        fixture.cache.reset(); // the logout drops the cache with its pending requests

        // The next login brings app 7's icon anew.
        for (auto& definition : fixture.data->apps) {
            // The changed hash tells the new icons from those announced to the first cache, which
            // may already lie in the icon folder.
            definition.icon_hash = QStringLiteral("h2");
        }
        QVERIFY(fixture.start_cache(200, 100));
        QObject* after = fixture.image();
        fixture.controller->load(source7, after);
        // One line comes from each cache, as the log is not cleared within a case. A count of 1
        // would mean that the second request was taken for part of the lost one.
        QCOMPARE(app_icon_providers_count_of(debug(), "[AppIconsController] Icon 7 started loading"), 2);
        QTRY_COMPARE(source_of(after), source7);
        // The second cache's result goes only to the item that asked for it, not to the one left
        // over from the first.
        QCOMPARE(source_of(before), QString());
    }
};

// The fixture deletes the whole icon folder, so a plain QTEST_MAIN here would let that act on the
// folder of whoever runs the tests.
int main(int argc, char** argv) {
    return client_test::exec_in_private_home<AppIconProvidersTest>(argc, argv);
}

#include "tst_app_icon_providers.moc"
