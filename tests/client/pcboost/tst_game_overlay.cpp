/*
 * Drives GameOverlay against a made-up desktop and checks when it shows, when it hides and what it
 * reports. A test builds a Desktop, registers apps, applies a list of app ids and then changes the
 * fake windows; the overlay reacts to poll(), to its timer or to an app's switch. Its signals land
 * in the journal as short texts in the order they were emitted, and take() hands them over and
 * empties it, so a comparison covers what happened since the last one. Apps go into the registry
 * before apply(), because the overlay looks them up through a function passed there.
 */
#include "client/pcboost/game_overlay.h"
#include "client/services/remote_config_answer.h"
#include "platform/fakes/fake_window_system.h"
#include "tests/client/app/test_support.h"
#include "tests/client/apps/app_support.h"
#include "tests/client/apps/connection_support.h"

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <map>

using platform::FakeWindowSystem;
using platform::ScreenRect;
using quorvel::GameOverlay;
using quorvel::LogLevel;
using Texts = std::vector<std::string>;

namespace {

constexpr ScreenRect left_monitor{0, 0, 1920, 1080};
// Begins where the left monitor ends, so the reported x tells the two apart: 1920 for a game here,
// 0 for one on the left.
constexpr ScreenRect right_monitor{1920, 0, 4480, 1440};
constexpr platform::WindowId hud = 900;
constexpr platform::WindowId desktop = 901;
constexpr platform::WindowId game = 902;
constexpr platform::WindowId other = 903;

// A desktop of two monitors with a game of the table, other programs and the overlay's window,
// and the apps of a login's registry.
struct Desktop {
    std::shared_ptr<FakeWindowSystem> windows = std::make_shared<FakeWindowSystem>();
    std::map<std::uint32_t, std::u16string> images{{10, u"xfwm4"}, {500, u"Tl.EXE"}, {600, u"other.exe"}};
    // Owns the apps. add_app() hands out plain pointers into it, and adding an id twice would
    // destroy the first app and leave its pointer dangling.
    std::map<std::int32_t, std::unique_ptr<quorvel::App>> registry;
    std::vector<std::shared_ptr<quorvel::Connection>> connections;
    // Keyed by app id and reached through the active_connection service, so clearing it takes the
    // current connection away while connections still lists it.
    std::map<std::uint32_t, std::shared_ptr<quorvel::Connection>> active;
    platform::WindowId hud_window = hud;
    std::unique_ptr<GameOverlay> overlay;
    Texts journal;

    Desktop() {
        windows->monitors = {{left_monitor, true}, {right_monitor, false}};
        // Each window has a process id and a rectangle. The game covers the right monitor from the
        // start but does not count yet, since the desktop is the active window.
        windows->windows = {{hud, {0, {0, 0, 300, 200}}},
                            {desktop, {10, left_monitor}},
                            {game, {500, right_monitor}},
                            {other, {600, left_monitor}}};
        windows->active = desktop;
        GameOverlay::Services services;
        services.windows = windows;
        // A process without an entry, such as pid 0 of the overlay's own window, yields an empty
        // name.
        services.image_name = [this](std::uint32_t pid) {
            return images.count(pid) ? images[pid] : std::u16string();
        };
        services.hud_window = [this] { return hud_window; };
        services.connections = [this] { return connections; };
        services.active_connection = [this](std::uint32_t id) {
            return active.count(id) ? active[id] : nullptr;
        };
        overlay = std::make_unique<GameOverlay>(services, nullptr);
        // Connected before any apply(), so that the hide an apply starts with is recorded too.
        QObject::connect(overlay.get(), &GameOverlay::show, [this] { journal.push_back("show"); });
        QObject::connect(overlay.get(), &GameOverlay::hide, [this] { journal.push_back("hide"); });
        QObject::connect(overlay.get(), &GameOverlay::appPidChanged,
                         [this](std::uint32_t pid) { journal.push_back("pid " + std::to_string(pid)); });
        QObject::connect(overlay.get(), &GameOverlay::screenXChanged,
                         [this](int x) { journal.push_back("x " + std::to_string(x)); });
        QObject::connect(overlay.get(), &GameOverlay::appPingChanged,
                         [this](int ping) { journal.push_back("ping " + std::to_string(ping)); });
    }
    // Stopping can still emit a pid and a hide, whose handlers append to the journal. The journal
    // is declared after the overlay and so is destroyed before it, which makes this the last
    // moment to do it.
    ~Desktop() { overlay->stop(); }

    quorvel::App* add_app(std::int32_t id, bool overlay_on = true) {
        auto app = std::make_unique<quorvel::App>(apps_test::definition(static_cast<std::uint32_t>(id)),
                                                  nullptr, std::nullopt, quorvel::App::Services{});
        app->set_overlay_enabled(overlay_on);
        return (registry[id] = std::move(app)).get();
    }
    // Ids the registry lacks resolve to null, so a test may list apps it never added.
    void apply(std::vector<std::int32_t> listed) {
        quorvel::OverlayConfig config;
        config.apps = std::move(listed);
        overlay->applyOverlayConfig(
            [this](std::int32_t id) { return registry.count(id) ? registry[id].get() : nullptr; }, config);
    }
    // The app's current connection as the connections view marks it, with its last ping.
    void connect_app(quorvel::App* app, std::int32_t rtt) {
        auto connection = std::make_shared<quorvel::Connection>(
            apps_test::udp_args(),
            std::make_shared<proxy_test::InertRelayPool>(7, quorvel::RelayPool::Uuid{}, 3), app, nullptr,
            false, false, std::nullopt);
        // The only sample of this connection, so it is the ping the overlay has to report.
        connection->add_rtt_sample(rtt);
        connection->current_connection = 1;
        connections.push_back(connection);
        active[app->id().value] = connection;
    }
    Texts take() { return std::exchange(journal, {}); }
};

} // namespace

class TestGameOverlay : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();

private slots:
    void init() { log->clear(); }

    void supportedAppsAreTheListedTableGamesTheRegistryHolds() {
        Desktop desk;
        quorvel::App* tl = desk.add_app(1518);
        quorvel::App* desert = desk.add_app(36, false);
        quorvel::App* pioneer = desk.add_app(3950);
        quorvel::App* unlisted = desk.add_app(77);
        // 4121 and 0 are not in the registry, 77 is but the table lacks it, and 3950 is left out.
        // That leaves 1518 and 36; the switch of 1518 alone is on, which is enough for enabled and
        // listening.
        desk.apply({1518, 36, 4121, 77, 0});
        QVERIFY(desk.overlay->isAppSupported(tl));
        QVERIFY(desk.overlay->isAppSupported(desert));
        QVERIFY2(!desk.overlay->isAppSupported(pioneer), "a table game the configuration does not list");
        QVERIFY2(!desk.overlay->isAppSupported(unlisted), "a listed app the table does not have");
        QVERIFY(!desk.overlay->isAppSupported(nullptr));
        QVERIFY(desk.overlay->enabled());
        QVERIFY(desk.overlay->listening());

        // A configuration with none of the table's games leaves the watcher idle and the switch as
        // it was.
        desk.apply({77, 3950 + 1});
        // Neither id is usable: 77 is not in the table and 3951 not in the registry. enabled keeps
        // its value from the apply before, so it does not tell whether the watcher is running.
        QVERIFY(!desk.overlay->isAppSupported(tl));
        QVERIFY(!desk.overlay->listening());
        QVERIFY(desk.overlay->enabled());
        QCOMPARE(log->texts(LogLevel::info), Texts{"[Overlay] No apps supported"});

        // Supported games whose switches are all off: nothing to listen for.
        desk.apply({36});
        QVERIFY(desk.overlay->isAppSupported(desert));
        QVERIFY(!desk.overlay->enabled());
        QVERIFY(!desk.overlay->listening());
    }

    // The steps share one desktop and each starts from where the one before left it, so moving or
    // inserting a step changes what the later ones expect.
    void followsTheWindowInFront() {
        Desktop desk;
        quorvel::App* tl = desk.add_app(1518);
        desk.connect_app(tl, 42);
        desk.apply({1518});
        QVERIFY(desk.overlay->listening());
        QCOMPARE(desk.take(), Texts{"hide"}); // applying starts from a hidden overlay

        struct Step {
            const char* what;
            std::function<void()> change;
            Texts expected;
        };
        // Order within a step counts: position, then pid, then show, so a listener knows where and
        // for whom before the overlay appears. The ping comes last and is reset one poll late: the
        // hide keeps 42, and the next poll begins with ping 0, even ahead of a new pid when the
        // game is back.
        const std::vector<Step> steps{
            {"the game fullscreen on the right monitor",
             [&] { desk.windows->active = game; },
             {"x 1920", "pid 500", "show", "ping 42"}},
            {"an unchanged poll", [] {}, {}},
            {"the overlay's own window in front", [&] { desk.windows->active = hud; }, {}},
            {"the game back in front, moved to the left monitor",
             [&] {
                 // The overlay's own window in front did not hide it, so pid and show are not
                 // repeated; x alone changes, from 1920 to 0.
                 desk.windows->active = game;
                 desk.windows->windows[game].rect = left_monitor;
             },
             {"x 0"}},
            {"the game in a window",
             [&] {
                 // 1280 by 720 does not fill the 1920 by 1080 monitor, so the game no longer
                 // counts as fullscreen although it is still in front.
                 desk.windows->windows[game].rect = {0, 0, 1280, 720};
             },
             {"pid 0", "hide"}},
            {"the game fullscreen again",
             [&] { desk.windows->windows[game].rect = left_monitor; },
             {"ping 0", "pid 500", "show", "ping 42"}},
            {"another program fullscreen in front", [&] { desk.windows->active = other; }, {"pid 0", "hide"}},
            {"no window in front", [&] { desk.windows->active = 0; }, {"ping 0"}},
        };
        for (const Step& step : steps) {
            step.change();
            desk.overlay->poll();
            QVERIFY2(desk.take() == step.expected, step.what);
        }
        QCOMPARE(desk.overlay->appPid(), 0U);
    }

    // Before the overlay's window exists its handle is none, like the front window once the game
    // has closed and nothing took its place.
    void nothingInFrontHidesTheOverlayBeforeItHasAWindow() {
        Desktop desk;
        desk.hud_window = 0;
        desk.add_app(1518);
        desk.windows->active = game;
        desk.apply({1518});
        // Applying looks at the front window at once: no poll has been called and no event loop
        // has run the timer.
        QCOMPARE(desk.overlay->appPid(), 500U);
        desk.take();
        // Both handles are now 0. Comparing them alone would take the empty front for the
        // overlay's own window and leave the overlay showing.
        desk.windows->active = 0;
        desk.overlay->poll();
        // x falls back from 1920 to 0. No ping is reported, as the app has no connection and its
        // ping was 0 all along.
        QCOMPARE(desk.take(), (Texts{"x 0", "pid 0", "hide"}));
    }

    void theSwitchFollowsTheGamesOverlaySwitch() {
        Desktop desk;
        quorvel::App* tl = desk.add_app(1518);
        desk.windows->active = game;
        desk.apply({1518});
        QCOMPARE(desk.overlay->appPid(), 500U);
        QSignalSpy enabled(desk.overlay.get(), &GameOverlay::enabledChanged);
        desk.take();

        tl->set_overlay_enabled(false);
        // Only the visibility changes. The pid stays 500, so the switch can bring the overlay back
        // without a new poll.
        QCOMPARE(desk.take(), Texts{"hide"});
        QCOMPARE(desk.overlay->appPid(), 500U);
        QVERIFY(!desk.overlay->enabled());
        QVERIFY2(desk.overlay->listening(), "the timer runs until the watcher is stopped");

        // Turned on again while the last poll still saw its fullscreen window: shown at once.
        tl->set_overlay_enabled(true);
        QCOMPARE(desk.take(), Texts{"show"});
        QVERIFY(desk.overlay->enabled());
        QCOMPARE(enabled.count(), 2);

        // Stopped: hidden, nothing supported, and the app's signals are no longer heard.
        desk.overlay->stop();
        // No "x 0" here, unlike when the front window goes away: stopping leaves the position at
        // 1920.
        QCOMPARE(desk.take(), (Texts{"pid 0", "hide"}));
        tl->set_overlay_enabled(false);
        tl->set_overlay_enabled(true);
        QCOMPARE(desk.take(), Texts{});
        QVERIFY(desk.overlay->enabled());
    }

    // Two apps share an executable: the one with connections, else the first registered.
    void aSharedExecutablePrefersTheProxifyingApp() {
        for (const bool second_proxifies : {false, true}) {
            Desktop desk;
            quorvel::App* first = desk.add_app(1518);
            quorvel::App* second = desk.add_app(1961);
            // An opened connection on the second app tips the choice. Both apps get a current
            // connection below, so the ping tells which one was picked: 30 for the first, 60 for
            // the second.
            if (second_proxifies) {
                second->on_connection_opened(libquorvel::CommunityServerID(0));
            }
            desk.connect_app(first, 30);
            desk.connect_app(second, 60);
            desk.apply({1518, 1961});
            desk.take();
            desk.windows->active = game;
            desk.overlay->poll();
            QCOMPARE(desk.take(),
                     (Texts{"x 1920", "pid 500", "show", second_proxifies ? "ping 60" : "ping 30"}));
            // Each poll takes the ping of the shown app's current connection again.
            desk.active.clear();
            desk.overlay->poll();
            QCOMPARE(desk.overlay->appPing(), 0);
        }
    }

    void pollsOnItsTimer() {
        Desktop desk;
        desk.add_app(36);
        // Pid 500 now runs the executable by which app 36 is recognised.
        desk.images[500] = u"BlackDesert64.exe";
        desk.apply({36});
        QTimer* timer = desk.overlay->findChild<QTimer*>();
        QVERIFY(timer != nullptr);
        QCOMPARE(timer->interval(), 500);
        QVERIFY(!timer->isSingleShot());
        desk.windows->active = game;
        // The desktop was in front when the list was applied and nothing here calls poll(), so the
        // pid can come only from the timer. QTRY_COMPARE runs the event loop for up to five
        // seconds by default, enough for several ticks of 500 ms.
        QTRY_COMPARE(desk.overlay->appPid(), 500U);
    }
};

QTEST_GUILESS_MAIN(TestGameOverlay)
#include "tst_game_overlay.moc"
