/*
 * Runs the image provider against a local file server and checks which addresses it asks for, what
 * it stores, reports and trims, and which errors it gives. The fixture builds the application
 * object, the server and the provider in that order, and passes in functions that replace pauses,
 * the free-space query and reporting. A test sets the server's answers, sends an id through
 * request(), then compares the server's list of paths with the recorded delays and reports. One
 * test loads through a QML engine instead, and another leaves the report function unset so that a
 * failure reaches the application's analytics client. The captured log is the one state shared
 * between tests, and it is cleared before each.
 */
#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkReply>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickImageResponse>
#include <QQuickTextureFactory>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "../app/command_line_support.h"
#include "../app/test_support.h"
#include "client/app/quorvel_app.h"
#include "client/login/account.h"
#include "client/services/mixpanel_client.h"
#include "client/storage/cached_image_provider.h"
#include "tests/client/app/application_test_main.h"
#include "tests/client/app/failed_case_log.h"
#include "tests/client/app/virtual_clock.h"
#include "tests/client/services/http_file_server.h"
#include "tests/client/storage/png_bytes.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

using client_test::HttpFileServer;
using quorvel::CachedImageProvider;
using quorvel::QuorvelApp;

namespace {

// 64 bits wide so that products such as 10240 * mib, which is 10 GiB, do not overflow an int.
constexpr qint64 mib = 1024 * 1024;

// Hands each request to the provider under test and keeps a watch on the responses it makes: the
// engine's image thread frees a finished response later, from its own event loop, and an engine
// destroyed before then leaves the response and its network objects unfreed.
class WatchedImageProvider : public QQuickAsyncImageProvider {
public:
    explicit WatchedImageProvider(const CachedImageProvider::Options& options)
        : provider(options) {}

    // The engine calls this from its image thread while the test reads the list from its own,
    // hence the lock. The provider is called before the lock is taken, so a slow start does not
    // block a reader. The engine owns the returned response; the QPointer only observes it.
    QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requested_size) override {
        QQuickImageResponse* response = provider.requestImageResponse(id, requested_size);
        const std::lock_guard lock(mutex);
        responses.emplace_back(response);
        return response;
    }

    // A QPointer turns null when its object is destroyed. An empty list also gives true, so the
    // answer means something only once requests have been made.
    [[nodiscard]] bool allResponsesFreed() const {
        const std::lock_guard lock(mutex);
        return std::all_of(responses.begin(), responses.end(),
                           [](const QPointer<QQuickImageResponse>& response) { return response.isNull(); });
    }

private:
    // Separate from the fixture's own provider, but built from the same settings, so both use one
    // cache folder and one set of recording functions.
    CachedImageProvider provider;
    mutable std::mutex mutex;
    std::vector<QPointer<QQuickImageResponse>> responses;
};

// One call of the report function, copied so that a test can inspect it after the request has
// ended.
struct Report {
    std::string event;
    CachedImageProvider::Properties properties;
};

// The application object (command line, account, analytics), a file server standing in for both
// banner hosts, and a provider whose pauses are recorded and skipped.
struct CachedImageProviderFixture {
    // `words` become command line options; with `record_reports` false no report function is set,
    // and the provider falls back to its own way of reporting. The members below have their
    // initial values before this body runs, so argc, argv and the temporary folder are ready for
    // use.
    explicit CachedImageProviderFixture(const std::vector<std::string>& words = {},
                                        bool record_reports = true)
        : options(client_test::command_line(words)) {
        app = std::make_unique<QuorvelApp>(argc, argv, *options);
        QuorvelApp::setInstance(app.get());
        // A login asks the service for its statistics: a loopback port that refuses keeps it local.
        app->setWebServiceEndpoints({{QStringLiteral("127.0.0.1"), 1}});
        server = std::make_unique<HttpFileServer>(false);
        CachedImageProvider::Options settings;
        // Both banner hosts are path prefixes on one server, so a single list of requested paths
        // shows the order in which the hosts were tried.
        settings.hosts = {server->url("/primary/"), server->url("/fallback/"), QStringLiteral("localhost")};
        settings.cache_folder = cache_folder();
        // The lambdas capture the fixture, so the provider has to be destroyed before the vectors
        // they fill. The delay is recorded before the job is sorted, so `delays` also holds the
        // trim's.
        settings.schedule = [this](int delay_ms, QObject* context, std::function<void()> job) {
            delays.push_back(delay_ms);
            // Retries run at once; the trim waits until the test runs it.
            if (delay_ms == CachedImageProvider::trim_delay_ms) {
                // The context is not kept with the job, so a held trim is not cancelled along with
                // it; run it while the provider still exists.
                held.push_back(std::move(job));
            } else {
                // Even a zero timer fires from the event loop and not inside this call, so a retry
                // goes ahead only while the test runs the loop, as request() does. A job whose
                // context has been destroyed is dropped.
                QTimer::singleShot(0, context, std::move(job));
            }
        };
        // Reads the member at each call, so a test can change the free space after the provider
        // has been built.
        settings.free_space = [this](const QString&) { return free_space; };
        if (record_reports) {
            settings.report = [this](const std::string& event,
                                     const CachedImageProvider::Properties& properties) {
                reports.push_back({event, properties});
            };
        }
        // A copy taken before the move below; the engine test builds its second provider from it.
        provider_settings = settings;
        provider = std::make_unique<CachedImageProvider>(std::move(settings));
    }
    // The provider goes first because its functions point into this fixture. The instance pointer
    // is cleared before the application is destroyed, so it never points to a dead object.
    ~CachedImageProviderFixture() {
        provider.reset();
        server.reset();
        // A login's statistics request is refused at once, then pauses before it tries again.
        // A network manager destroyed while an attempt is still under way hands its abort to
        // Qt's network thread, which may quit before it runs it: what the attempt held is then
        // never freed, and the leak check fails a test that passed. Between attempts nothing
        // is left to the thread.
        const bool between_attempts = QTest::qWaitFor(
            [this] {
                // The search is recursive, so it finds replies held by network managers anywhere
                // below the application. No replies at all also counts as being between attempts.
                const auto replies = app->findChildren<QNetworkReply*>();
                return std::none_of(replies.begin(), replies.end(),
                                    [](const QNetworkReply* reply) { return reply->isRunning(); });
            },
            5000);
        // A timeout is only a warning: a destructor has to go on and release the application
        // either way.
        if (!between_attempts) {
            qWarning("a network attempt of the application was still under way at its end");
        }
        QuorvelApp::setInstance(nullptr);
        app.reset();
    }

    [[nodiscard]] QString cache_folder() const { return dir.filePath(QStringLiteral("images")); }
    // Bare file names without the folder, sorted by name; a folder that does not exist gives an
    // empty list.
    [[nodiscard]] QStringList cached_files() const { return QDir(cache_folder()).entryList(QDir::Files); }

    // Runs one request to its end.
    std::unique_ptr<QQuickImageResponse> request(const QString& id, QSize size = {}) {
        // The caller owns the response. The spy is attached after the request has started, so this
        // relies on `finished` coming from a later turn of the event loop; a signal sent inside
        // requestImageResponse would be missed and the wait would run its full five seconds.
        std::unique_ptr<QQuickImageResponse> response(provider->requestImageResponse(id, size));
        QSignalSpy finished(response.get(), &QQuickImageResponse::finished);
        // Waiting runs the event loop, which drives the server, the network and the zero timers.
        // After a timeout the unfinished response is still returned, and the caller's checks
        // decide the result.
        if (!finished.wait(5000)) {
            qWarning("the response did not finish");
        }
        return response;
    }

    static QImage image_of(const QQuickImageResponse& response) {
        // textureFactory() hands over a new object, so it is freed here; the image shares its
        // pixels by reference count and outlives it. A response without a factory gives a null
        // image.
        std::unique_ptr<QQuickTextureFactory> factory(response.textureFactory());
        return factory ? factory->image() : QImage();
    }

    int argc = 1;
    // Seven letters and the closing zero. An array and not a literal, because argv needs writable
    // characters; as members, both outlive the application object built from them.
    char program[8] = "Quorvel";
    char* argv[2] = {program, nullptr};
    QTemporaryDir dir;
    std::unique_ptr<quorvel::CommandLineInterface> options;
    std::unique_ptr<QuorvelApp> app;
    std::unique_ptr<HttpFileServer> server;
    CachedImageProvider::Options provider_settings;
    std::unique_ptr<CachedImageProvider> provider;
    // Every delay passed to `schedule`, in order: retry pauses, finishing turns of zero and trims
    // alike.
    std::vector<int> delays;
    std::vector<std::function<void()>> held;
    std::vector<Report> reports;
    // 10 GiB, enough that low disk space does not lower the cache limit unless a test sets less.
    qint64 free_space = 10240 * mib;
};

QList<QByteArray> paths(std::initializer_list<const char*> list) {
    QList<QByteArray> result;
    for (const char* path : list) {
        result.append(path);
    }
    return result;
}

// Keeps the order of the properties, so comparing the result checks their order as well as their
// names.
std::vector<QString> cached_image_provider_keys(const CachedImageProvider::Properties& properties) {
    std::vector<QString> names;
    for (const auto& property : properties) {
        names.push_back(property.first);
    }
    return names;
}

// Files of the given sizes in MiB, oldest first, one hour apart; sparse, so cheap to make.
void fill(const QString& folder, const QList<int>& sizes) {
    // QVERIFY in a helper returns from the helper alone: a failure here marks the test as failed,
    // but the test body goes on with fewer files.
    QDir().mkpath(folder);
    // Starting a day back keeps all times in the past: with 13 files the newest is 12 hours after
    // the start.
    const QDateTime start = QDateTime::currentDateTime().addDays(-1);
    for (qsizetype index = 0; index < sizes.size(); ++index) {
        QFile file(QDir(folder).filePath(QStringLiteral("f%1.png").arg(index)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(sizes[index] * mib));
        // Set after the resize, which would otherwise move the modification time to now and spoil
        // the age order the trim depends on.
        QVERIFY(file.setFileTime(start.addSecs(3600 * static_cast<qint64>(index)),
                                 QFileDevice::FileModificationTime));
    }
}

} // namespace

// Each test builds its own fixture, so cache folder, server and application start fresh. A slot
// ending in `_data` supplies the rows for the slot of the same name, which then runs once for each
// row.
class CachedImageProviderTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log;

    // rfind with position 0 can match only at the start of the line, so this is a prefix test that
    // does not search the whole text.
    static bool logged(const std::vector<std::string>& lines, const std::string& start) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.rfind(start, 0) == 0; });
    }

private slots:
    void initTestCase() { log = client_test::CapturedLog::install(); }
    // Without this, a line logged by an earlier test could satisfy a later check.
    void init() { log->clear(); }
    void cleanup() { client_test::show_log_if_failed(*log); }

    void aResourceIdLoadsWithoutNetworkOrCache() {
        CachedImageProviderFixture fixture;
        const QString id = QStringLiteral("qrc:/qt/qml/quorvel/content/assets/images/default_process.png");
        auto found = fixture.request(id);
        QCOMPARE(found->errorString(), QString());
        QCOMPARE(CachedImageProviderFixture::image_of(*found).size(), QSize(64, 64));

        // A missing resource ends with an error text and a null image, and is not retried.
        auto missing = fixture.request(QStringLiteral("qrc:/nothing/here.png"));
        QCOMPARE(missing->errorString(),
                 QStringLiteral("Loading the \"qrc:/nothing/here.png\" image failed"));
        QVERIFY(CachedImageProviderFixture::image_of(*missing).isNull());

        QVERIFY(fixture.server->requested().isEmpty());
        QVERIFY(fixture.cached_files().isEmpty());
        // Only the two finishing turns were scheduled: no retry, no trim.
        QCOMPARE(fixture.delays, (std::vector<int>{0, 0}));
    }

    void aPrimaryBannerWhoseHostsAreDownSwitchesOnceAndIsReportedOnce() {
        CachedImageProviderFixture fixture;
        fixture.server->route("/primary/b.png", {503, "busy"});
        fixture.server->route("/fallback/b.png", {503, "busy"});
        const QString id = fixture.server->url("/primary/b.png");

        auto response = fixture.request(id);
        // Two attempts go to each host. The pauses are 500 ms before the second attempt, none
        // before the switch, and 1500 ms before the fourth: the switch takes the place of the 1000
        // ms pause seen with a host that has no fallback.
        QCOMPARE(fixture.server->requested(),
                 paths({"/primary/b.png", "/primary/b.png", "/fallback/b.png", "/fallback/b.png"}));
        QCOMPARE(fixture.delays, (std::vector<int>{500, 0, 1500}));
        QVERIFY(!response->errorString().isEmpty());
        QVERIFY(logged(log->texts(quorvel::LogLevel::debug), "[ImagesCache] Retry with fallback URL now"));

        QCOMPARE(fixture.reports.size(), 1U);
        const Report& report = fixture.reports.front();
        QCOMPARE(report.event, std::string("banner_image_fetch_failed"));
        QCOMPARE(cached_image_provider_keys(report.properties),
                 (std::vector<QString>{"image", "state", "bytes_received", "bytes_tot", "http_status",
                                       "error", "error_str"}));
        // Positions follow the list of names above: 0 is the image, 4 the HTTP status, 6 the error
        // text. The image is the address first asked for, although the last attempt went to the
        // fallback.
        QCOMPARE(report.properties[0].second, id);
        QCOMPARE(report.properties[4].second, QStringLiteral("503"));
        QCOMPARE(report.properties[6].second, response->errorString());

        // The failure is not remembered as an answer: the second request makes four new attempts,
        // 4 + 4 = 8, but adds no second report for the same image.
        auto again = fixture.request(id);
        QCOMPARE(fixture.server->requested().size(), 8);
        QCOMPARE(fixture.reports.size(), 1U);
        QVERIFY(fixture.cached_files().isEmpty());
    }

    void aUserInVietnamStartsOnTheFallbackHost() {
        CachedImageProviderFixture fixture;
        auto account = std::make_shared<quorvel::Account>();
        account->country_code = QStringLiteral("VN");
        // The provider already exists at this point, so the country has to be looked up later than
        // its construction for the swapped order to appear.
        fixture.app->setAccount(account);
        fixture.server->route("/primary/b.png", {503, "busy"});
        fixture.server->route("/fallback/b.png", {503, "busy"});

        fixture.request(fixture.server->url("/primary/b.png"));
        QCOMPARE(fixture.server->requested(),
                 paths({"/fallback/b.png", "/fallback/b.png", "/primary/b.png", "/primary/b.png"}));
    }

    void anotherHostIsRetriedOnTheSameAddressWithGrowingPauses() {
        CachedImageProviderFixture fixture;
        // This path lies under neither banner prefix, so there is no host to switch to: one
        // attempt and three retries, each pause 500 ms longer than the last.
        fixture.server->route("/other/b.png", {500, "broken"});
        fixture.request(fixture.server->url("/other/b.png"));
        QCOMPARE(fixture.server->requested(),
                 paths({"/other/b.png", "/other/b.png", "/other/b.png", "/other/b.png"}));
        QCOMPARE(fixture.delays, (std::vector<int>{500, 1000, 1500}));
    }

    void notFoundEndsAtOnceWithoutReport() {
        CachedImageProviderFixture fixture;
        // No route is set for this path. One request and no recorded delay show that the provider
        // gives up at once, where a 503 would lead to retries.
        auto response = fixture.request(fixture.server->url("/primary/gone.png"));
        QCOMPARE(fixture.server->requested(), paths({"/primary/gone.png"}));
        QVERIFY(fixture.delays.empty());
        QVERIFY(fixture.reports.empty());
        QVERIFY(response->errorString().contains(QStringLiteral("Answer")));
    }

    void anUndecodableBodyFailsWithATextAndIsNotStored() {
        CachedImageProviderFixture fixture;
        // The transfer itself succeeds and only decoding fails, so the error is the general
        // loading text, and the failure is not reported as a failed fetch.
        fixture.server->route("/primary/b.png", {200, "not a picture"});
        const QString id = fixture.server->url("/primary/b.png");
        auto response = fixture.request(id);
        QCOMPARE(response->errorString(), QStringLiteral("Loading the \"%1\" image failed").arg(id));
        QVERIFY(fixture.cached_files().isEmpty());
        QVERIFY(fixture.reports.empty());
    }

    void aDownloadIsScaledStoredAndServedFromTheCache_data() {
        QTest::addColumn<QSize>("requested");
        QTest::addColumn<QSize>("shown");
        // The picture is 400 by 400 and keeps its proportions, so a 200 by 100 box shows it at 100
        // by 100. A zero on either side means no scaling, even if the other side is set.
        QTest::newRow("fits inside") << QSize(200, 100) << QSize(100, 100);
        QTest::newRow("no size") << QSize(0, 0) << QSize(400, 400);
        QTest::newRow("one side zero") << QSize(0, 100) << QSize(400, 400);
    }
    void aDownloadIsScaledStoredAndServedFromTheCache() {
        QFETCH(QSize, requested);
        QFETCH(QSize, shown);
        CachedImageProviderFixture fixture;
        fixture.server->route("/primary/b.png", {200, client_test::png_bytes(400, 400, Qt::blue)});
        fixture.server->route("/primary/c.PNG", {200, client_test::png_bytes(400, 400, Qt::blue)});
        const QString id = fixture.server->url("/primary/b.png");

        auto response = fixture.request(id, requested);
        QCOMPARE(response->errorString(), QString());
        QCOMPARE(CachedImageProviderFixture::image_of(*response).size(), shown);
        // The file name is the MD5 of the whole address in hex plus a suffix, so equal file names
        // on different hosts do not collide.
        QCOMPARE(QFileInfo(fixture.provider->cache_path(id)).fileName(),
                 QString::fromLatin1(QCryptographicHash::hash(id.toUtf8(), QCryptographicHash::Md5).toHex()) +
                     ".png");
        QVERIFY(QFileInfo::exists(fixture.provider->cache_path(id)));
        // The mask 0x0077 covers the permission bits of group and others; none may be set, which
        // leaves the cache folder to its owner.
        QCOMPARE(QFileInfo(fixture.cache_folder()).permissions() & 0x0077, QFileDevice::Permissions());

        // The size must be right again although the server still counts one request, so the
        // picture came from the stored file.
        auto cached = fixture.request(id, requested);
        QCOMPARE(CachedImageProviderFixture::image_of(*cached).size(), shown);
        QCOMPARE(fixture.server->requested().size(), 1);

        // A second store within the delay schedules no second trim; one after the trim does.
        fixture.request(fixture.server->url("/primary/c.PNG"));
        QCOMPARE(fixture.held.size(), 1U);
        // Runs the held trim by hand. Only then may a store schedule another, which is why the
        // count grows from 1 to 2 below.
        fixture.held.front()();
        QVERIFY(logged(log->texts(quorvel::LogLevel::debug), "[ImagesCache] Size: "));
        fixture.provider->store(id, QImage(2, 2, QImage::Format_ARGB32));
        QCOMPARE(fixture.held.size(), 2U);
    }

    void fileNamesTakeOnlyAPlainSuffixFromTheAddress_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("plain") << "https://banners.example/a/b.jpg"
                               << "jpg";
        QTest::newRow("upper case") << "https://banners.example/a/b.JPG"
                                    << "jpg";
        // Decoded, this suffix would contain slashes and parent folders and could lead out of the
        // cache folder. Like a suffix that is too long or absent, it is replaced by `img`.
        QTest::newRow("escaped slash") << "https://banners.example/a/b.p%2F..%2F..%2Fx"
                                       << "img";
        QTest::newRow("long") << "https://banners.example/a/b.abcdefg"
                              << "img";
        QTest::newRow("none") << "https://banners.example/a/b"
                              << "img";
    }
    void fileNamesTakeOnlyAPlainSuffixFromTheAddress() {
        QFETCH(QString, id);
        QFETCH(QString, suffix);
        CachedImageProviderFixture fixture;
        const QFileInfo file(fixture.provider->cache_path(id));
        QCOMPARE(file.suffix(), suffix);
        // The file must lie directly in the cache folder, whatever the address contains. The
        // addresses here are only turned into paths and never fetched.
        QCOMPARE(file.absolutePath(), QFileInfo(fixture.cache_folder()).absoluteFilePath());
        // `img` names no picture format, so storing cannot take the format from the suffix and
        // loading has to recognise the content; the round trip checks both.
        if (suffix == QLatin1String("img")) {
            QImage picture(8, 8, QImage::Format_ARGB32);
            picture.fill(Qt::green);
            fixture.provider->store(id, picture);
            QCOMPARE(fixture.provider->load_cached(id).size(), QSize(8, 8));
        }
    }

    void debugBannersNeitherReadsNorWritesTheCache() {
        CachedImageProviderFixture fixture({"--debug-banners"});
        fixture.server->route("/primary/b.png", {200, client_test::png_bytes(40, 40, Qt::blue)});
        const QString id = fixture.server->url("/primary/b.png");
        QImage picture(8, 8, QImage::Format_ARGB32);
        picture.fill(Qt::green);
        // The planted picture is 8 by 8 and the served one 40 by 40, so the size tells which was
        // used. Saving creates no folder, so the cache folder has to exist already, even with this
        // option.
        QVERIFY(picture.save(fixture.provider->cache_path(id), "PNG"));

        auto first = fixture.request(id);
        QCOMPARE(CachedImageProviderFixture::image_of(*first).size(), QSize(40, 40));
        auto second = fixture.request(id);
        // Two requests for one address show that the first download was not reused.
        QCOMPARE(fixture.server->requested().size(), 2);
        QCOMPARE(fixture.cached_files().size(), 1); // only the planted file, unchanged
        QCOMPARE(QImage(fixture.provider->cache_path(id)).size(), QSize(8, 8));
        QVERIFY(fixture.held.empty());
    }

    void anImageItemShowsABannerLoadedOnTheEnginesThread() {
        CachedImageProviderFixture fixture;
        fixture.server->route("/primary/b.png", {200, client_test::png_bytes(40, 20, Qt::blue)});
        fixture.server->route("/primary/down.png", {503, "busy"});
        fixture.server->route("/fallback/down.png", {503, "busy"});
        QQmlEngine engine;
        // The engine takes ownership, so the plain pointer is valid as long as the engine lives.
        // The engine is declared after the fixture and destroyed before it, which keeps the
        // fixture's functions alive for this provider.
        auto* provider = new WatchedImageProvider(fixture.provider_settings);
        engine.addImageProvider(QStringLiteral("cache"), provider);
        QQmlComponent component(&engine);
        component.setData(
            QStringLiteral("import QtQuick\nItem { property alias shown: shown; property alias failed: "
                           "failed\n Image { id: shown; source: \"image://cache/%1\" }\n"
                           " Image { id: failed; source: \"image://cache/%2\" } }")
                .arg(fixture.server->url("/primary/b.png"), fixture.server->url("/primary/down.png"))
                .toUtf8(),
            QUrl());
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root != nullptr, qPrintable(component.errorString()));
        auto* shown = root->property("shown").value<QObject*>();
        auto* failed = root->property("failed").value<QObject*>();
        QTRY_COMPARE(shown->property("status").toInt(), 1); // Image.Ready
        QCOMPARE(shown->property("implicitWidth").toInt(), 40);
        QTRY_COMPARE(failed->property("status").toInt(), 3); // Image.Error
        // One request for the picture that loads and four for the one whose hosts are down.
        QCOMPARE(fixture.server->requested().size(), 5);
        // The items go first, while the engine still runs; the wait then gives its image thread
        // time to free the responses before the engine is destroyed.
        root.reset();
        QTRY_VERIFY(provider->allResponsesFreed());
    }

    void aFailureGoesToTheSessionsAnalyticsClient() {
        // Before the application: the batch timer waits on it, so the report stays queued.
        client_test::VirtualClock clock;
        CachedImageProviderFixture fixture({}, false);
        // The clock's timers are put in place before the login, so the session does not start with
        // real ones.
        fixture.app->setAnalyticsSettings(
            [&clock](quorvel::AnalyticsSettings& settings) { settings.timers = clock.factory(); });
        fixture.server->route("/other/b.png", {500, "broken"});
        fixture.app->onLoggedIn(QStringLiteral("session"));
        quorvel::MixpanelClient* analytics = fixture.app->analyticsClient();
        QVERIFY(analytics != nullptr);
        const QString id = fixture.server->url("/other/b.png");
        fixture.request(id);
        // Four failed attempts lead to one event, and a size of exactly 1 also means the login has
        // left none of its own in the queue.
        QTRY_COMPARE(analytics->queuedEvents().size(), 1);
        const QJsonObject event = analytics->queuedEvents().first().toObject();
        QCOMPARE(event.value("name").toString(), QStringLiteral("banner_image_fetch_failed"));
        const QJsonObject props = event.value("props").toObject();
        QCOMPARE(props.value("image").toString(), id);
        QVERIFY(props.contains("state"));
    }

    void trimKeepsTheCacheUnderItsLimit_data() {
        QTest::addColumn<QList<int>>("sizes");
        QTest::addColumn<qint64>("free");
        QTest::addColumn<int>("kept");
        QTest::addColumn<QString>("limit");
        QTest::newRow("120 MiB, plenty free") << QList<int>(12, 10) << 10240 * mib << 12 << "128 MB";
        // 130 MiB: the oldest go until at most 64 MiB remain (six files of ten).
        QTest::newRow("130 MiB") << QList<int>(13, 10) << 10240 * mib << 6 << "128 MB";
        // The limits fit half of cache plus free space, capped at 128: (60 + 100) / 2 = 80, so 60
        // MiB stays whole.
        QTest::newRow("60 MiB with 100 MiB free") << QList<int>(6, 10) << 100 * mib << 6 << "80 MB";
        // (60 + 40) / 2 = 50, which 60 MiB exceeds. As in the 130 MiB row, trimming goes down to
        // half the limit, here 25 MiB, so two files of ten remain.
        QTest::newRow("60 MiB with 40 MiB free") << QList<int>(6, 10) << 40 * mib << 2 << "50 MB";
    }
    void trimKeepsTheCacheUnderItsLimit() {
        QFETCH(QList<int>, sizes);
        QFETCH(qint64, free);
        QFETCH(int, kept);
        QFETCH(QString, limit);
        CachedImageProviderFixture fixture;
        fill(fixture.cache_folder(), sizes);
        fixture.free_space = free;
        // Called directly, without a store or the delay that would normally come first.
        fixture.provider->trim();
        const QStringList left = fixture.cached_files();
        QCOMPARE(left.size(), kept);
        // The newest stay.
        for (int index = static_cast<int>(sizes.size()) - kept; index < static_cast<int>(sizes.size());
             ++index) {
            // fill() gives higher numbers later times: with 13 files and 6 kept, f7 to f12 must
            // remain.
            QVERIFY(left.contains(QStringLiteral("f%1.png").arg(index)));
        }
        // The logged size is the total before trimming, so the 130 MiB row expects 130 although 60
        // remain. The product assumes files of 10 MiB, which new rows have to respect.
        QVERIFY(logged(
            log->texts(quorvel::LogLevel::debug),
            "[ImagesCache] Size: " +
                quorvel::format_byte_size(static_cast<quint64>(sizes.size() * 10 * mib)).toStdString() +
                ", free disk space: " + quorvel::format_byte_size(static_cast<quint64>(free)).toStdString() +
                ", limit: " + limit.toStdString()));
    }

    void byteSizesAreShownWithThreeDigits_data() {
        QTest::addColumn<quint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << quint64(0) << "0 B";
        // Units change at 1024, not 1000, so 1023 bytes and 1000 MB keep all four digits.
        QTest::newRow("1023") << quint64(1023) << "1023 B";
        QTest::newRow("1024") << quint64(1024) << "1 KB";
        QTest::newRow("1536") << quint64(1536) << "1.5 KB";
        // 123456789 / 1048576 is about 117.7, shown as 118: three digits leave no room for a
        // decimal.
        QTest::newRow("123456789") << quint64(123456789) << "118 MB";
        QTest::newRow("1048576000") << quint64(1048576000) << "1000 MB";
        // The first factor is 64 bits wide, so the whole product is computed that way; 3 GiB would
        // overflow an int.
        QTest::newRow("3 GiB") << quint64(3) * 1024 * 1024 * 1024 << "3 GB";
        QTest::newRow("2 TiB") << quint64(2) * 1024 * 1024 * 1024 * 1024 << "2 TB";
    }
    void byteSizesAreShownWithThreeDigits() {
        QFETCH(quint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(quorvel::format_byte_size(bytes), text);
    }
};

int main(int argc, char** argv) {
    return client_test::exec_in_private_home<CachedImageProviderTest>(argc, argv);
}

#include "tst_cached_image_provider.moc"
