/*
 * Checks AppController from outside: a fake host supplies the answers of the surrounding
 * application and records what the controller asks of it, while signal spies watch what the
 * controller announces. A Fixture ties one controller to one host, and Settings adds a real
 * database in a temporary folder for cases that read or store values. Host answers can be changed
 * in mid-test, but whatever the controller reads while it is being constructed has to be in place
 * beforehand. The blur and error interfaces are shared by all cases in the process, so signals are
 * counted from the moment a spy is attached. Host reports such as proxyStopped are emitted by the
 * tests themselves.
 */
#include <QGuiApplication>
#include <QJSEngine>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUrl>
#include <QWindow>
#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "client/app/blur_interface.h"
#include "client/app/error_interface.h"
#include "client/app/language.h"
#include "client/controllers/app_controller.h"
#include "client/storage/apps_registry.h"
#include "client/storage/disk_storage.h"
#include "tests/client/models/registry_support.h"

#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

using quorvel::AnalyticsProperties;
using quorvel::AppController;
using quorvel::DiskStorage;
using quorvel::DivertDriver;

namespace {

// The application as the controller sees it, with every answer set by the test.
class FakeHost : public quorvel::AppControllerHost {
public:
    // The report is emitted before the call returns, so a controller that starts the proxy has
    // already handled proxyStarted when it sees the result. A refused start emits nothing and
    // leaves held as it was.
    bool startProxy() override {
        ++starts;
        if (start_succeeds) {
            held = true;
            emit proxyStarted(DivertDriver::flow_filter);
        }
        return start_succeeds;
    }
    // Counts the request and nothing more: held stays set and proxyStopped is not emitted. A test
    // that needs the stop to complete emits that signal itself, which keeps request and report
    // apart.
    void stopProxy() override { ++stops; }
    [[nodiscard]] bool proxyHeld() const override { return held; }
    [[nodiscard]] bool isClosing() const override { return closing; }
    [[nodiscard]] bool isStaging() const override { return false; }
    [[nodiscard]] QString statsJson() const override { return {}; }
    [[nodiscard]] bool hasEnabledApps() const override { return false; }
    [[nodiscard]] int communityServerCount() const override { return community_servers; }
    [[nodiscard]] bool overlayEnabled() const override { return false; }
    // Three outcomes are possible: nullopt while no configuration is set, an empty string for a
    // key other than the banner one, and otherwise the text the test chose, which may itself be
    // empty.
    [[nodiscard]] std::optional<QString> remoteConfigText(const QString& key) const override {
        if (!remote_banners) {
            return std::nullopt;
        }
        return key == QLatin1String("win_remote_banners") ? *remote_banners : QString();
    }
    [[nodiscard]] quorvel::LastSessionData* lastSessionData() const override { return nullptr; }
    [[nodiscard]] DiskStorage* storage() const override { return store; }
    // The result points into the registry, which the test owns. Without a registry no id is found,
    // which is how the state after a logout is played.
    [[nodiscard]] quorvel::App* findApp(int id) const override {
        return apps == nullptr ? nullptr : apps->find_app(id);
    }
    bool migrateAppsFromAsiaToOceania() override { return false; }
    [[nodiscard]] std::optional<DivertDriver> selectDivertDriver() const override { return driver; }
    [[nodiscard]] bool isDriverAvailable(DivertDriver) const override { return false; }
    [[nodiscard]] bool isWinDivertRunning() const override { return false; }
    [[nodiscard]] bool isDrWebFirewallRunning() const override { return false; }
    [[nodiscard]] bool shortcutsEnabled() const override { return false; }
    [[nodiscard]] bool debugBannersEnabled() const override { return false; }
    [[nodiscard]] QString portalApiUrl() const override { return {}; }
    [[nodiscard]] QString eventService() const override { return {}; }
    [[nodiscard]] QWindow* mainWindow() const override { return window; }
    // The address is recorded before the outcome is reported, so an opening that fails still shows
    // up in opened.
    bool openExternalUrl(const QUrl& url) override {
        opened.append(url);
        return open_succeeds;
    }
    // Analytics exist only while logged in, as the application's client does.
    bool track(const QByteArray& event, const AnalyticsProperties& properties) override {
        // A refused event leaves no trace in events, so an unchanged size proves that nothing was
        // sent.
        if (!logged_in) {
            return false;
        }
        events.emplace_back(event, properties);
        return true;
    }
    bool profileSet(const AnalyticsProperties&) override { return logged_in; }

    bool start_succeeds = true;
    bool held = false;
    bool closing = false;
    int starts = 0;
    int stops = 0;
    int community_servers = 0;
    // Unset means there is no remote configuration at all; a set but empty text means there is one
    // without banners. The controller must fall back to the stored banners in both cases.
    std::optional<QString> remote_banners;
    DiskStorage* store = nullptr;
    quorvel::AppsRegistry* apps = nullptr;
    std::optional<DivertDriver> driver;
    QWindow* window = nullptr;
    bool open_succeeds = true;
    QList<QUrl> opened;
    bool logged_in = true;
    std::vector<std::pair<QByteArray, AnalyticsProperties>> events;
};

// A controller over a fake host; the host is the controller's child.
struct Fixture {
    // The storage is handed to the host before the controller is created, because the constructor
    // already applies the stored language. Passing null gives a controller without settings.
    explicit Fixture(DiskStorage* storage = nullptr) : host(new FakeHost) {
        host->store = storage;
        controller = std::make_unique<AppController>(host);
    }
    // A plain pointer for the test's use; the object goes away together with the controller, so it
    // must not be used or deleted after that.
    FakeHost* host;
    std::unique_ptr<AppController> controller;
};

// A settings database in a folder of its own, closed and opened again on demand.
struct Settings {
    Settings() {
        QVERIFY(dir.isValid());
        reopen();
    }
    void reopen() {
        // Destroys the old storage first, so that two never exist at once over the same folder. A
        // host that still points to the old one must be given the new pointer, or be gone, before
        // a controller reads settings again.
        storage.reset();
        storage = std::make_unique<DiskStorage>();
        QString error;
        QVERIFY2(storage->open(QDir(dir.path()), error), qPrintable(error));
    }
    // Rows the setting has in its table.
    int rows(const QString& table, const QString& name) {
        // Declared ahead of the query so that it is destroyed after it; the query needs its
        // database connection for as long as it lives.
        auto connection = storage->connection();
        QSqlQuery query(connection.database());
        // A table name cannot be a bound value in SQL, so it is put into the text, while the
        // setting's name is bound.
        query.prepare(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE name = :name").arg(table));
        query.bindValue(QStringLiteral(":name"), name);
        if (!query.exec() || !query.next()) {
            // A failed query gives -1 and not 0, so that a wrong table name cannot pass for a
            // setting that has no row.
            return -1;
        }
        return query.value(0).toInt();
    }
    // Has to stay above storage: members are destroyed in reverse order, so the database is closed
    // before its folder is removed.
    QTemporaryDir dir;
    std::unique_ptr<DiskStorage> storage;
};

// The language that resetApplicationLanguage() is expected to leave in the settings.
const QString english = QStringLiteral("en_US");

} // namespace

// Qt Test runs the private slots as test functions, apart from init() and the ones ending in
// _data. The latter supply the rows for the function of the same name, which then runs once per
// row.
class AppControllerTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and every data row. The error interface is a
    // single shared instance, so a dialog left open by one row could otherwise affect the
    // displayDialog count of the next.
    void init() {
        // Leaves no dialog of an earlier case outstanding.
        for (int i = 0; i < 8; ++i) {
            // The loop does not ask whether a dialog is open, so dismissed() must tolerate being
            // emitted with none outstanding, as happens before the first case.
            quorvel::ErrorInterface::instance()->dismissed();
        }
    }

    void startedProxyIsAnnouncedOnceAndTheBlurHidesLater() {
        Fixture fixture;
        QSignalSpy running(fixture.controller.get(), &AppController::proxyRunningChanged);
        QSignalSpy hidden(quorvel::BlurInterface::instance(), &quorvel::BlurInterface::hideBlur);

        // The count can be checked right after this call, without an event loop, because the fake
        // host reports the start from within startProxy().
        QVERIFY(fixture.controller->startProxy());
        QCOMPARE(running.count(), 1);
        QCOMPARE(running.at(0).at(0).toBool(), true);
        QVERIFY(fixture.controller->proxyRunning());
        // One turn of the event loop delivers whatever was merely queued. That the blur is still
        // there afterwards shows that the hiding waits for a timer.
        QCoreApplication::processEvents();
        QCOMPARE(hidden.count(), 0);
        // The 5000 ms are an upper limit for slow machines; the macro returns as soon as the count
        // matches.
        QTRY_COMPARE_WITH_TIMEOUT(hidden.count(), 1, 5000);

        // A second report while running changes nothing but still closes the dialog.
        emit fixture.host->proxyStarted(DivertDriver::flow_filter);
        // The count stays at 1 because the running state was already true, yet the blur is hidden
        // a second time after the delay.
        QCOMPARE(running.count(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(hidden.count(), 2, 5000);
    }

    void stopWhileClosingKeepsTheClosingDialog() {
        Fixture fixture;
        QVERIFY(fixture.controller->startProxy());
        QSignalSpy hidden(quorvel::BlurInterface::instance(), &quorvel::BlurInterface::hideBlur);
        // The hide that belongs to the start must be over before closing begins. Were it still
        // pending, it would fire during the wait at the end and be taken for one caused by the
        // stop.
        QTRY_COMPARE_WITH_TIMEOUT(hidden.count(), 1, 5000);
        QSignalSpy running(fixture.controller.get(), &AppController::proxyRunningChanged);

        fixture.host->closing = true;
        fixture.controller->stopProxy();
        QCOMPARE(fixture.host->stops, 1);
        // The host only counted the request, so the running state changes here, with the report,
        // and not with the call to stopProxy().
        emit fixture.host->proxyStopped();
        QCOMPARE(running.count(), 1);
        QCOMPARE(running.at(0).at(0).toBool(), false);
        // An absent signal can only be shown by waiting past the time it would have come: twice
        // the delay of 500 ms is one second, and the count must still be 1 from the start.
        QTest::qWait(2 * AppController::blur_hide_delay_ms);
        QCOMPARE(hidden.count(), 1);
    }

    void stopOutsideClosingHidesTheBlurLater() {
        Fixture fixture;
        QVERIFY(fixture.controller->startProxy());
        // Attaching the spy after the start misses nothing, since no events are processed in
        // between and the delayed hide needs the event loop.
        QSignalSpy hidden(quorvel::BlurInterface::instance(), &quorvel::BlurInterface::hideBlur);
        QTRY_COMPARE_WITH_TIMEOUT(hidden.count(), 1, 5000);
        emit fixture.host->proxyStopped();
        QVERIFY(!fixture.controller->proxyRunning());
        QTRY_COMPARE_WITH_TIMEOUT(hidden.count(), 2, 5000);
    }

    void failedStartHidesTheBlurAtOnce() {
        Fixture fixture;
        // With this the host emits no report at all, so the controller has to hide the blur on the
        // strength of the returned false alone.
        fixture.host->start_succeeds = false;
        QSignalSpy running(fixture.controller.get(), &AppController::proxyRunningChanged);
        QSignalSpy hidden(quorvel::BlurInterface::instance(), &quorvel::BlurInterface::hideBlur);

        QVERIFY(!fixture.controller->startProxy());
        // The proxy was not running before and is not now, so there is no change to announce. The
        // limit used below is 250 ms, half the delay, so a hide that went through the timer would
        // come too late and fail the case.
        QCOMPARE(running.count(), 0);
        // The delayed hide waits for a 500 ms timer; this one only for the next turn.
        QTRY_COMPARE_WITH_TIMEOUT(hidden.count(), 1, AppController::blur_hide_delay_ms / 2);
    }

    void proxyHeldAtConstructionIsRunning() {
        // Built by hand because Fixture creates its controller at once, while held has to be true
        // before the constructor reads it. The host must come from new: the controller on the
        // stack deletes it as its child.
        auto* host = new FakeHost;
        host->held = true;
        AppController controller(host);
        QVERIFY(controller.proxyRunning());
    }

    void stateBeforeAnyReport() {
        Fixture fixture;
        QVERIFY(fixture.controller->hasInternetConnection());
        QCOMPARE(fixture.controller->remoteBannersJson(), QStringLiteral("[]"));
        // With no registry the app cannot be found, and an unknown app counts as having no such
        // feature instead of causing an error.
        QVERIFY(!fixture.controller->hasFsAvailable(12345));
        // No selected driver is reported as an empty string.
        QCOMPARE(fixture.controller->getDivertDriver(), QString());
        QCOMPARE(fixture.controller->numCommunityServers(), 0);

        // Every report is passed on, also an unchanged one.
        QSignalSpy connection(fixture.controller.get(), &AppController::hasInternetConnectionChanged);
        emit fixture.host->hasInternetConnectionChanged(false);
        emit fixture.host->hasInternetConnectionChanged(false);
        QCOMPARE(connection.count(), 2);
        QVERIFY(!fixture.controller->hasInternetConnection());

        fixture.host->community_servers = 3;
        QSignalSpy servers(fixture.controller.get(), &AppController::numCommunityServersChanged);
        // Unlike the connection report above, the server count is announced only when it differs:
        // the first signal takes it from 0 to 3, the second finds 3 again and stays silent.
        emit fixture.host->appsLoaded();
        emit fixture.host->appsLoaded();
        QCOMPARE(servers.count(), 1);
        QCOMPARE(fixture.controller->numCommunityServers(), 3);

        fixture.host->driver = DivertDriver::flow_filter;
        // The texts differ from the enumerator names, so renaming an enumerator must not alter
        // what this method returns.
        QCOMPARE(fixture.controller->getDivertDriver(), QStringLiteral("nfsdk"));
        fixture.host->driver = DivertDriver::packet_filter;
        QCOMPARE(fixture.controller->getDivertDriver(), QStringLiteral("winpkf"));
    }

    void remoteBannersFallBackToTheStoredOnes() {
        Settings settings;
        Fixture fixture(settings.storage.get());
        // The order of preference is remote text, then stored text, then the empty list "[]" seen
        // without storage in the case above.
        settings.storage->state.remote_banners.set(QStringLiteral("[\"stored\"]"));
        QCOMPARE(fixture.controller->remoteBannersJson(), QStringLiteral("[\"stored\"]"));
        // The configuration now exists but has no text for the banners. It must not hide the
        // stored ones, so an empty answer is treated like a missing one.
        fixture.host->remote_banners = QString();
        QCOMPARE(fixture.controller->remoteBannersJson(), QStringLiteral("[\"stored\"]"));
        fixture.host->remote_banners = QStringLiteral("[\"remote\"]");
        QCOMPARE(fixture.controller->remoteBannersJson(), QStringLiteral("[\"remote\"]"));
    }

    void freshSettingsReadTheirDefaults() {
        Settings settings;
        Fixture fixture(settings.storage.get());
        // Reading through a const reference keeps this case to the getters, so the values seen
        // come from the defaults and from no assignment.
        const AppController& controller = *fixture.controller;
        QCOMPARE(controller.applicationWindowSize(), -1);
        QCOMPARE(controller.generalOnboardingState(), 0);
        QVERIFY(!controller.betaSurveyShown());
        QVERIFY(!controller.scannerModalShownFlag());
        QVERIFY(!controller.generalOnboardingCreateAccountClicked());
        QVERIFY(!controller.dontShowCsat());
        QCOMPARE(controller.generalOnboardingSurvey(), QString());
        QCOMPARE(controller.applicationLanguage(), quorvel::default_language().locale);
        // Applying the language at construction stores nothing.
        QCOMPARE(settings.rows(QStringLiteral("user_text"), QStringLiteral("language")), 0);
    }

    void everyAssignmentIsStoredAndAnnounced() {
        Settings settings;
        Fixture fixture(settings.storage.get());
        AppController& controller = *fixture.controller;
        QSignalSpy csat(&controller, &AppController::dontShowCsatChanged);
        // Assigns the value the setting already has by default. A row must appear all the same, so
        // a setter may not skip the write because nothing seems to change.
        controller.setDontShowCsat(false);
        QCOMPARE(settings.rows(QStringLiteral("state__text"), QStringLiteral("dont_show_csat")), 1);
        controller.setDontShowCsat(true);
        controller.setDontShowCsat(true);
        // Three assignments give three signals, although the first and the third leave the value
        // as it was.
        QCOMPARE(csat.count(), 3);
        QCOMPARE(csat.at(2).at(0).toBool(), true);
        QVERIFY(controller.dontShowCsat());

        // Through the meta-object, as a view assigns it, and back to its default by reset.
        QSignalSpy size(&controller, &AppController::applicationWindowSizeChanged);
        // setProperty() returns true only for a declared property that can be written, so this
        // also checks the property's declaration and its setter.
        QVERIFY(controller.setProperty("applicationWindowSize", 1));
        QCOMPARE(controller.applicationWindowSize(), 1);
        controller.resetApplicationWindowSize();
        QCOMPARE(controller.applicationWindowSize(), -1);
        // A reset differs from a setter: at the default already, it announces nothing. The
        // assignment and the first reset make the two signals counted below.
        controller.resetApplicationWindowSize();
        QCOMPARE(size.count(), 2);

        QSignalSpy survey(&controller, &AppController::generalOnboardingSurveyChanged);
        controller.setGeneralOnboardingSurvey(QStringLiteral("{\"a\":1}"));
        controller.resetGeneralOnboardingSurvey();
        controller.resetGeneralOnboardingSurvey();
        QCOMPARE(survey.count(), 2);
        QCOMPARE(controller.generalOnboardingSurvey(), QString());

        // The values outlive the database connection.
        settings.reopen();
        // The reopening destroyed the storage the host was pointing to, so the pointer has to be
        // replaced before the controller is asked for anything.
        fixture.host->store = settings.storage.get();
        QVERIFY(controller.dontShowCsat());
        // The window size was reset before the reopening, yet its row is still there: a reset
        // leaves a stored row and does not remove it.
        QCOMPARE(settings.rows(QStringLiteral("general__integer"), QStringLiteral("window_size")), 1);
    }

    void languageFollowsTheTableAndItsFiles() {
        Settings settings;
        // Written straight into the settings, past the controller's check. This text is not
        // accepted as a language, so the getter answers with the default, while the stored text is
        // left alone, as the check further down shows.
        settings.storage->user.language.set(QStringLiteral("en"));
        Fixture fixture(settings.storage.get());
        AppController& controller = *fixture.controller;
        QCOMPARE(controller.applicationLanguage(), quorvel::default_language().locale);

        QSignalSpy language(&controller, &AppController::applicationLanguageChanged);
        // No translation file: nothing is stored or announced.
        controller.setApplicationLanguage(QStringLiteral("fr_FR"));
        QCOMPARE(language.count(), 0);
        QCOMPARE(settings.storage->user.language.get().toString(), QStringLiteral("en"));

        settings.storage->user.language.set(english);
        QCOMPARE(controller.applicationLanguage(), english);
        // The default language is already stored, so this reset neither announces nor changes
        // anything; from "de_DE", in the next case, it does both.
        controller.resetApplicationLanguage();
        QCOMPARE(language.count(), 0);
        QCOMPARE(settings.storage->user.language.get().toString(), english);
    }

    // The test's resources hold translations of "de_DE", "en_US" and "ar_SA" only.
    void aTranslatedLanguageIsStoredAndAnnounced() {
        Settings settings;
        Fixture fixture(settings.storage.get());
        AppController& controller = *fixture.controller;
        QSignalSpy language(&controller, &AppController::applicationLanguageChanged);

        controller.setApplicationLanguage(QStringLiteral("de_DE"));
        QCOMPARE(language.count(), 1);
        QCOMPARE(language.at(0).at(0).toString(), QStringLiteral("de_DE"));
        QCOMPARE(controller.applicationLanguage(), QStringLiteral("de_DE"));
        QCOMPARE(settings.storage->user.language.get().toString(), QStringLiteral("de_DE"));

        // Announced again although nothing changes.
        controller.setApplicationLanguage(QStringLiteral("de_DE"));
        QCOMPARE(language.count(), 2);
        // The second assignment replaced the stored text and added no second row.
        QCOMPARE(settings.rows(QStringLiteral("user_text"), QStringLiteral("language")), 1);

        // Going back to "en_US" is a real change here, hence the third signal, which carries the
        // new locale.
        controller.resetApplicationLanguage();
        QCOMPARE(language.count(), 3);
        QCOMPARE(language.at(2).at(0).toString(), english);
        QCOMPARE(settings.storage->user.language.get().toString(), english);
    }

    // The views and the program's own dialogs lay out from the right while Arabic is in force.
    void aLanguageReadFromRightToLeftTurnsTheApplication() {
        Settings settings;
        Fixture fixture(settings.storage.get());
        AppController& controller = *fixture.controller;
        // The layout direction belongs to the whole process, so this case relies on the earlier
        // ones having left it at left to right.
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);

        controller.setApplicationLanguage(QStringLiteral("ar_SA"));
        QCOMPARE(controller.applicationLanguage(), QStringLiteral("ar_SA"));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);

        // A language without a catalogue changes nothing, the direction neither.
        controller.setApplicationLanguage(QStringLiteral("fr_FR"));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);

        // Besides checking the way back, this leaves the direction as the case found it, so that
        // later cases are not affected.
        controller.setApplicationLanguage(QStringLiteral("de_DE"));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    }

    void startCountGrowsAcrossRestarts() {
        Settings settings;
        {
            // The inner block ends the first controller before the reopening destroys the storage
            // it uses, just as a real restart would.
            Fixture fixture(settings.storage.get());
            QCOMPARE(fixture.controller->getStartCount(), 1);
        }
        settings.reopen();
        Fixture fixture(settings.storage.get());
        QCOMPARE(fixture.controller->getStartCount(), 2);

        // The count has to stop at the largest int: one more would overflow. Both the returned and
        // the stored value must stay there.
        settings.storage->state.start_count.set(std::numeric_limits<int>::max());
        QCOMPARE(fixture.controller->getStartCount(), std::numeric_limits<int>::max());
        QCOMPARE(settings.storage->state.start_count.get().toInt(), std::numeric_limits<int>::max());

        Fixture without_storage;
        // A real count starts at 1, so -1 cannot be mistaken for one.
        QCOMPARE(without_storage.controller->getStartCount(), -1);
    }

    void resizeWindowMovesAndShrinksTheEdges() {
        struct Case {
            int x_off, y_off;
            bool x_move, y_move;
            QRect expected;
        };
        // An offset is always taken off the size, and the move flag decides which edge gives way.
        // With 10 and the flag set, the left edge goes from 100 to 110 and the width from 400 to
        // 390, so the right edge stays put. With -10 and no flag, the left edge stays and the
        // width grows to 410. The rows for y do the same with the height of 300.
        const Case cases[] = {
            {10, 0, true, false, QRect(110, 100, 390, 300)},
            {-10, 0, false, false, QRect(100, 100, 410, 300)},
            {0, 20, false, true, QRect(100, 120, 400, 280)},
            {0, -20, false, false, QRect(100, 100, 400, 320)},
        };
        for (const auto& c : cases) {
            // A new window for each case keeps the offsets from adding up. It is declared before
            // the fixture and so outlives the controller that works on it.
            QWindow window;
            window.setGeometry(100, 100, 400, 300);
            Fixture fixture;
            fixture.host->window = &window;
            fixture.controller->resizeWindow(c.x_off, c.y_off, c.x_move, c.y_move);
            QCOMPARE(window.geometry(), c.expected);
        }
        Fixture no_window;
        // Without a main window the call must simply do nothing; getting past this line is the
        // whole check.
        no_window.controller->resizeWindow(10, 10, true, true);
    }

    void trackSendsThePairsInKeyOrder() {
        Fixture fixture;
        // The pairs are given as b, a but a QVariantMap is sorted by key, so a comes first. The
        // number 2 arrives as the text "2".
        fixture.controller->track(
            QStringLiteral("opened"),
            QVariantMap{{QStringLiteral("b"), 2}, {QStringLiteral("a"), QStringLiteral("x")}});
        QCOMPARE(fixture.host->events.size(), std::size_t{1});
        QCOMPARE(fixture.host->events[0].first, QByteArray("opened"));
        const AnalyticsProperties expected{{QStringLiteral("a"), QStringLiteral("x")},
                                           {QStringLiteral("b"), QStringLiteral("2")}};
        QCOMPARE(fixture.host->events[0].second, expected);

        // The same object as the views' script engine hands it over.
        QJSEngine engine;
        // The script value reaches the controller wrapped in a QVariant and must give the same
        // pairs as the map. The parentheses in the script make the braces an object and not a
        // block of statements.
        fixture.controller->track(QStringLiteral("scripted"),
                                  QVariant::fromValue(engine.evaluate(QStringLiteral("({b: 2, a: 'x'})"))));
        QCOMPARE(fixture.host->events.size(), std::size_t{2});
        QCOMPARE(fixture.host->events[1].second, expected);
        // Leaves one event in the list, so the next one is found at index 1.
        fixture.host->events.pop_back();

        fixture.controller->track(QStringLiteral("plain"));
        QVERIFY(fixture.host->events[1].second.empty());
        // A value that is not an object gives no pairs, and no error.
        QVERIFY(quorvel::to_analytics_properties(QStringLiteral("not an object")).empty());

        fixture.host->logged_in = false;
        fixture.controller->track(QStringLiteral("before login"));
        // Still the two events "opened" and "plain"; the one sent while logged out was refused by
        // the host.
        QCOMPARE(fixture.host->events.size(), std::size_t{2});
    }

    void trackAppAppendsTheAppAfterTheCallersPairs() {
        auto registry = models_test::registry({{7, false, QStringLiteral("voice")}});
        Fixture fixture;
        fixture.host->apps = registry.get();

        // Only app 7 is in the registry. For the unknown id 8 the event is dropped altogether, not
        // sent without the app's details.
        fixture.controller->trackApp(QStringLiteral("switched"), 8, QVariantMap{{QStringLiteral("z"), 1}});
        QVERIFY(fixture.host->events.empty());

        fixture.controller->trackApp(QStringLiteral("switched"), 7, QVariantMap{{QStringLiteral("z"), 1}});
        QCOMPARE(fixture.host->events.size(), std::size_t{1});
        // The order counts: z stays in front although app_id would sort before it, so the app's
        // pairs are appended and not merged into the caller's map.
        const AnalyticsProperties expected{{QStringLiteral("z"), QStringLiteral("1")},
                                           {QStringLiteral("app_id"), QStringLiteral("7")},
                                           {QStringLiteral("app_name"), QStringLiteral("Game 7")},
                                           {QStringLiteral("app_category"), QStringLiteral("voice")}};
        QCOMPARE(fixture.host->events[0].second, expected);

        // After a logout the registry is gone; nothing of its apps was kept here.
        fixture.host->apps = nullptr;
        // The host's pointer was cleared first, so no lookup can reach the registry once it is
        // freed here. The calls below would then touch freed memory if the controller had kept an
        // app of its own.
        registry.reset();
        fixture.controller->trackApp(QStringLiteral("switched"), 7);
        QVERIFY(!fixture.controller->hasFsAvailable(7));
        QCOMPARE(fixture.host->events.size(), std::size_t{1});
    }

    void openUrlHandsOnlyWebAddressesToTheBrowser_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << QStringLiteral("https://example.com/news?id=1") << true;
        // QUrl turns the scheme into lower case while parsing, so the spelling makes no
        // difference.
        QTest::newRow("http upper-case scheme") << QStringLiteral("HTTP://example.com") << true;
        QTest::newRow("file") << QStringLiteral("file:///etc/passwd") << false;
        QTest::newRow("javascript") << QStringLiteral("javascript:alert(1)") << false;
        QTest::newRow("relative") << QStringLiteral("news/page.html") << false;
        // The scheme is accepted, but three slashes leave the host empty, and an address without a
        // host is refused.
        QTest::newRow("no host") << QStringLiteral("https:///path") << false;
        QTest::newRow("other scheme") << QStringLiteral("ftp://example.com/file") << false;
        // Parsed as a relative address with no scheme, so it is refused like the page path above.
        QTest::newRow("command") << QStringLiteral("calc.exe") << false;
        QTest::newRow("empty") << QString() << false;
    }

    void openUrlHandsOnlyWebAddressesToTheBrowser() {
        QFETCH(QString, url);
        QFETCH(bool, opened);
        Fixture fixture;
        QSignalSpy dialogs(quorvel::ErrorInterface::instance(), &quorvel::ErrorInterface::displayDialog);
        QCOMPARE(fixture.controller->openUrl(url), opened);
        // A refused address must not reach the host at all; a false result alone would not show
        // that.
        QCOMPARE(fixture.host->opened.size(), opened ? 1 : 0);
        QCOMPARE(dialogs.count(), opened ? 0 : 1);
        if (!opened) {
            // The signal carries the title first and then the text, which quotes the address
            // exactly as the caller gave it.
            QCOMPARE(dialogs.at(0).at(0).toString(), QStringLiteral("Failed"));
            QCOMPARE(dialogs.at(0).at(1).toString(),
                     QStringLiteral("Could not open URL %1 in your browser.").arg(url));
        }
    }

    void knowledgeBaseLinkIsOnTheWebSiteHost_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("url");
        const QString built_in = QStringLiteral("https://quorvel.net/knowledgebase");
        // A null string stands for a setting that is left unset; the test function skips the write
        // for it.
        QTest::newRow("default") << QString() << built_in;
        QTest::newRow("another host")
            << QStringLiteral("help.example.org") << QStringLiteral("https://help.example.org/knowledgebase");
        QTest::newRow("blanks around it") << QStringLiteral(" help.example.org ")
                                          << QStringLiteral("https://help.example.org/knowledgebase");
        // The setting holds a bare host name. From here on the rows hold something more, such as a
        // path, a user name, a quote or a scheme, and the built-in address is used in place of the
        // whole value, with no attempt to keep its usable part.
        QTest::newRow("a path") << QStringLiteral("evil.example/phish?x=") << built_in;
        QTest::newRow("credentials") << QStringLiteral("user@evil.example") << built_in;
        QTest::newRow("a quote") << QStringLiteral("a\"onclick=\"x") << built_in;
        QTest::newRow("a whole address") << QStringLiteral("http://evil.example") << built_in;
    }

    void knowledgeBaseLinkIsOnTheWebSiteHost() {
        QFETCH(QString, stored);
        QFETCH(QString, url);
        Settings settings;
        // Tests for null and not for empty, because null is the rows' mark for an unset value.
        if (!stored.isNull()) {
            settings.storage->general.web_site_host.set(stored);
        }
        Fixture fixture(settings.storage.get());
        QCOMPARE(fixture.controller->knowledgeBaseUrl(), url);
        // A controller without any storage gives the built-in address too, whatever the row has
        // stored.
        QCOMPARE(Fixture().controller->knowledgeBaseUrl(),
                 QStringLiteral("https://quorvel.net/knowledgebase"));
    }

    void siteAddressesAreHttpOrigins_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("url");
        QTest::newRow("built in") << QString() << QStringLiteral("https://quorvel.net");
        // The trailing slash is dropped and the port is kept, so callers can append a path that
        // begins with a slash.
        QTest::newRow("a local stand-in")
            << QStringLiteral("https://127.0.0.1:4433/") << QStringLiteral("https://127.0.0.1:4433");
        QTest::newRow("plain http") << QStringLiteral("http://site.example")
                                    << QStringLiteral("http://site.example");
        QTest::newRow("a path") << QStringLiteral("https://evil.example/phish")
                                << QStringLiteral("https://quorvel.net");
        QTest::newRow("a query") << QStringLiteral("https://site.example?x=")
                                 << QStringLiteral("https://quorvel.net");
        QTest::newRow("credentials") << QStringLiteral("https://user@evil.example")
                                     << QStringLiteral("https://quorvel.net");
        QTest::newRow("another scheme")
            << QStringLiteral("javascript:alert(1)") << QStringLiteral("https://quorvel.net");
        // Refused here although web_site_host takes just such a value: these settings need the
        // scheme as well.
        QTest::newRow("a bare host") << QStringLiteral("site.example")
                                     << QStringLiteral("https://quorvel.net");
    }

    void siteAddressesAreHttpOrigins() {
        QFETCH(QString, stored);
        QFETCH(QString, url);
        Settings settings;
        // One row covers three settings, since the same text is stored in all of them and the same
        // rules are expected to apply.
        if (!stored.isNull()) {
            settings.storage->general.site_url.set(stored);
            settings.storage->general.short_link_url.set(stored);
            settings.storage->general.business_site_url.set(stored);
        }
        Fixture fixture(settings.storage.get());
        QCOMPARE(fixture.controller->getSiteUrl(), url);
        // Each setting falls back to an address of its own. No row stores the built-in site
        // address, so finding it in url means the fallback was used, and the expected short link
        // is chosen accordingly.
        const QString short_link =
            url == QLatin1String("https://quorvel.net") ? QStringLiteral("https://go.quorvel.net") : url;
        QCOMPARE(fixture.controller->getShortLinkUrl(), short_link);
        const QString business_site = url == QLatin1String("https://quorvel.net")
                                          ? QStringLiteral("https://business.quorvel.net")
                                          : url;
        QCOMPARE(fixture.controller->getBusinessSiteUrl(), business_site);
    }

    void communityInviteCarriesTheCampaignQuery_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("url");
        const QString query = QStringLiteral(
            "?utm_source=Quorvel_Client&utm_medium=General&utm_campaign=button_discord&utm_content=alwayson");
        const QString built_in = QStringLiteral("https://discord.gg/quorvel") + query;
        QTest::newRow("built in") << QString() << built_in;
        // A path is allowed here, unlike in the site addresses, because an invite is told apart by
        // its path. The campaign query is added to a stored invite as well.
        QTest::newRow("another invite") << QStringLiteral("https://chat.example/invite/abc")
                                        << QStringLiteral("https://chat.example/invite/abc") + query;
        // The campaign query is appended with its own question mark, so an address that already
        // has a query is replaced by the built-in invite.
        QTest::newRow("a query of its own")
            << QStringLiteral("https://chat.example/i?next=https://evil.example") << built_in;
        QTest::newRow("credentials") << QStringLiteral("https://user@evil.example/i") << built_in;
        QTest::newRow("another scheme") << QStringLiteral("file:///etc/passwd") << built_in;
        QTest::newRow("no address") << QStringLiteral("discord") << built_in;
    }

    void communityInviteCarriesTheCampaignQuery() {
        QFETCH(QString, stored);
        QFETCH(QString, url);
        Settings settings;
        if (!stored.isNull()) {
            settings.storage->general.community_invite_url.set(stored);
        }
        Fixture fixture(settings.storage.get());
        QCOMPARE(fixture.controller->getCommunityInviteUrl(), url);
    }

    // The address itself is fine here and the host is asked once, but the failure it reports must
    // lead to the same dialog and false result as a refused address.
    void openUrlReportsABrowserThatFailed() {
        Fixture fixture;
        fixture.host->open_succeeds = false;
        QSignalSpy dialogs(quorvel::ErrorInterface::instance(), &quorvel::ErrorInterface::displayDialog);
        QVERIFY(!fixture.controller->openUrl(QStringLiteral("https://example.com")));
        QCOMPARE(fixture.host->opened.size(), 1);
        QCOMPARE(dialogs.count(), 1);
        QCOMPARE(dialogs.at(0).at(0).toString(), QStringLiteral("Failed"));
    }
};

// Creates the application object before the cases run; the windows, the layout direction and the
// timers used above depend on it. The moc output included after it is needed because the Q_OBJECT
// class is defined in a source file and not in a header.
QTEST_MAIN(AppControllerTest)
#include "tst_app_controller.moc"
