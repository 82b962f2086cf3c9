// What the main window costs while nothing changes: frames drawn and CPU time taken per second
// with the home page, the game page or the connections page open, minimised and hidden, against
// the fake controllers of the view tests and beside an empty window, and the resident memory with
// the home page open.
#include "bench/smoke.h"
#include "client/app/memory_usage.h"
#include "tests/client/views/view_harness.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <QtQml/qqmlextensionplugin.h>
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>

Q_IMPORT_QML_PLUGIN(quorvelPlugin)

namespace {

struct PageToOpen {
    const char* document;
    const char* name;
    QVariantMap data;
};

// The pages measured, and the window's state: shown, minimised or hidden (in the tray).
enum class Seen { shown, minimised, hidden };

struct Case {
    PageToOpen page;
    Seen seen = Seen::shown;
    const char* label;
};

Case case_of(std::int64_t which) {
    const PageToOpen home{"views/HomePage/HomePage.qml", "HomePage", {}};
    switch (which) {
    case 1:
        return {{"../content/views/GamePage/GamePage.qml", "GamePage",
                 QVariantMap{{"appId", 201}, {"gameName", "App 1"}, {"category", "Game"}}},
                Seen::shown,
                "GamePage"};
    case 2:
        return {{"../content/views/ConnectionPage/ConnectionPage.qml", "ConnectionPage", {}},
                Seen::shown,
                "ConnectionPage"};
    case 3:
        return {home, Seen::minimised, "HomePage, minimised"};
    case 4:
        return {home, Seen::hidden, "HomePage, hidden"};
    default:
        return {home, Seen::shown, "HomePage"};
    }
}

bool wait_until(const std::function<bool()>& done, int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    while (!done()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// A running event loop, as the program's: what the views hand to deleteLater (a page the loader
// has replaced) goes, which processEvents alone would keep.
void run_for(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

double process_seconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// With QUORVEL_BENCH_LIST_RUNNING set, names every animation, repeating timer and moving picture
// of the window that runs after the measurement, with its parents: where a frame that should not be
// drawn comes from.
void list_running(QObject& window) {
    if (!qEnvironmentVariableIsSet("QUORVEL_BENCH_LIST_RUNNING")) {
        return;
    }
    for (const QString& running : quorvel::testing::running_below(window, true)) {
        std::fprintf(stderr, "running: %s\n", qPrintable(running));
    }
}

// Counts the frames a window swaps (on the render thread) and the CPU time the whole process
// takes, over one window of time per iteration.
void measure(benchmark::State& state, QQuickWindow& window) {
    std::atomic<int> frames = 0;
    const QMetaObject::Connection counting = QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window, [&] { ++frames; }, Qt::DirectConnection);
    const int window_ms = bench_smoke::smoke_or(500, 5000);
    double seconds = 0;
    double cpu = 0;
    for (auto _ : state) {
        const int frames_before = frames;
        const double cpu_before = process_seconds();
        QElapsedTimer clock;
        clock.start();
        run_for(window_ms);
        seconds += static_cast<double>(clock.nsecsElapsed()) / 1e9;
        cpu += process_seconds() - cpu_before;
        state.counters["frames"] = frames.load() - frames_before;
    }
    QObject::disconnect(counting);
    list_running(window);
    state.counters["frames_per_s"] = seconds > 0 ? frames.load() / seconds : 0;
    state.counters["cpu_per_s"] = seconds > 0 ? cpu / seconds : 0;
}

bool have_display(benchmark::State& state) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        bench_smoke::skip(state, "no display");
        return false;
    }
    return true;
}

// The main window against the fake controllers with nothing that the pages are meant to move: the
// user has recent apps (the invitation to add a first game, whose frame sweeps, is not shown) and
// the game shown is optimised (the apply button's rim rests). `sweeping` keeps the empty list and
// the game switched off instead, whose sweeps play their rounds and rest; `live` adds a game's
// connection whose ping changes once a second, as the library measures it; `new_user` is `still`
// before the first-time tutorial is done, with the drawer that invites to it on every page, and
// `first_start` is `sweeping` before the tutorial is done: a first start, where all of them show.
enum class Mode { still, sweeping, live, new_user, first_start };

void run_main_window(benchmark::State& state, const Case& which, Mode mode) {
    if (!have_display(state)) {
        return;
    }
    quorvel::testing::ViewTestSetup setup(QStringLiteral(QUORVEL_VIEW_TESTS_DIR "/fakes"),
                                          QStringLiteral(QUORVEL_VIEW_ARTIFACTS_DIR),
                                          QStringLiteral("views_bench"));
    setup.applicationAvailable();
    QQmlEngine engine;
    setup.qmlEngineAvailable(&engine);
    QQmlComponent component(&engine);
    component.setData(
        "import QtQuick\nimport quorvel\nMain {\n"
        "    function prepareStill() {\n"
        "        const apps = []\n"
        "        for (let i = 1; i <= 2; ++i)\n"
        "            apps.push({ id: 200 + i, name: 'App ' + i, category: 'Game',\n"
        "                        routeSelection: 'auto', serverUnavailable: false,\n"
        "                        icon: 'image://appicon/' + (200 + i), enabled: i === 1 })\n"
        "        RecentAppsController.recentApps = apps\n"
        "        GamePageController.appEnabled = true\n"
        "    }\n"
        "    function prepareNewUser() {\n"
        "        OnBoardingController.isOnboardingCompleted = false\n"
        "    }\n"
        "    property int liveConnection: 0\n"
        "    property real liveBytes: 0\n"
        "    function addLiveConnection() {\n"
        "        AppController.hasEnabledApps = true\n"
        "        liveConnection = ViewHarness.addConnection({ app: 'App 1', appId: 201, ping: 40 })\n"
        "    }\n"
        "    function measureLive(milliseconds) {\n"
        "        ViewHarness.addPing(liveConnection, milliseconds)\n"
        "        liveBytes += 48000\n"
        "        ViewHarness.setTraffic(liveConnection, liveBytes, 2 * liveBytes)\n"
        "    }\n"
        "}\n",
        QUrl(QStringLiteral("qrc:/views_bench/Main.qml")));
    std::unique_ptr<QObject> root(component.create());
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    if (window == nullptr) {
        state.SkipWithError(
            ("the main window did not load: " + component.errorString().toStdString()).c_str());
        return;
    }
    if (mode != Mode::sweeping && mode != Mode::first_start) {
        QMetaObject::invokeMethod(window, "prepareStill");
    }
    if (mode == Mode::live) {
        QMetaObject::invokeMethod(window, "addLiveConnection");
    }
    if (mode == Mode::new_user || mode == Mode::first_start) {
        QMetaObject::invokeMethod(window, "prepareNewUser");
    }
    window->setProperty("isLogged", true);
    window->setProperty("isNetworkmapFinished", true);
    auto* pages = window->findChild<QObject*>(QStringLiteral("pagesLoader"));
    if (!wait_until([&] { return window->isExposed(); }, 30000) || pages == nullptr) {
        state.SkipWithError("the main window was not shown");
        return;
    }
    const PageToOpen& page = which.page;
    QMetaObject::invokeMethod(pages, "navigate", Q_ARG(QVariant, QString::fromLatin1(page.document)),
                              Q_ARG(QVariant, QString::fromLatin1(page.name)), Q_ARG(QVariant, page.data),
                              Q_ARG(QVariant, false));
    if (!wait_until(
            [&] {
                return pages->property("currentPage").toString() == QLatin1String(page.name) &&
                       pages->property("progress").toDouble() >= 1;
            },
            30000)) {
        state.SkipWithError("the page did not open");
        return;
    }
    // The pointer away from the window, as the user's is while a game runs: a pointer resting on
    // the banners would hold them still.
    QCursor::setPos(window->screen()->geometry().bottomRight());
    // The page slides in, its pictures load and what calls for the eye plays its rounds: what is
    // measured is the page standing still, once nothing runs any more (or, should something never
    // stop, after half a minute).
    run_for(bench_smoke::smoke_or(500, 3000));
    wait_until([&] { return quorvel::testing::running_below(*window, true).isEmpty(); },
               bench_smoke::smoke_or(0, 30000));
    run_for(bench_smoke::smoke_or(100, 1000));
    if (which.seen == Seen::minimised) {
        window->showMinimized();
    } else if (which.seen == Seen::hidden) {
        window->hide();
    }
    if (which.seen != Seen::shown) {
        run_for(bench_smoke::smoke_or(200, 1000));
    }
    QTimer pings;
    int updates = 0;
    QObject::connect(&pings, &QTimer::timeout, window, [&] {
        ++updates;
        QMetaObject::invokeMethod(window, "measureLive", Q_ARG(QVariant, 30 + updates % 20));
    });
    // A smoke run's shorter window still sees a few changes.
    if (mode == Mode::live) {
        pings.start(bench_smoke::smoke_or(150, 1000));
    }
    measure(state, *window);
    if (mode == Mode::live) {
        state.counters["updates"] = updates;
    }
    quorvel::MemorySample memory;
    if (which.page.name == std::string_view("HomePage") && quorvel::read_memory_sample(memory)) {
        state.counters["rss_mb"] = static_cast<double>(memory.working_set) / (1024.0 * 1024.0);
    }
    state.SetLabel(which.label);
}

void IdleWindow(benchmark::State& state) {
    run_main_window(state, case_of(state.range(0)), Mode::still);
}

// The invitation to add a first game (home and connections pages) and the apply button of a game
// not yet optimised (game page): their frames sweep a few rounds when the page appears, then rest.
void IdleWindowSweeping(benchmark::State& state) {
    run_main_window(state, case_of(state.range(0)), Mode::sweeping);
}

// The connections page with a game's connection whose ping changes once a second: the page draws
// what changed, about once a second, and nothing in between.
void IdleWindowLive(benchmark::State& state) {
    run_main_window(state, case_of(2), Mode::live);
}

// A new user's home page: the tutorial drawer invites to the tutorial with a dot that blinks a few
// times, and the banners (the tutorial's among them) turn once.
void IdleWindowNewUser(benchmark::State& state) {
    run_main_window(state, {case_of(0).page, Seen::shown, "HomePage, new user"}, Mode::new_user);
}

// The home page at a first start: the tutorial not taken and no game added.
void IdleWindowFirstStart(benchmark::State& state) {
    run_main_window(state, {case_of(0).page, Seen::shown, "HomePage, first start"}, Mode::first_start);
}

// The floor: an empty window of the same size on the same display and renderer.
void IdleEmptyWindow(benchmark::State& state) {
    if (!have_display(state)) {
        return;
    }
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(
        "import QtQuick\nWindow { width: 1440; height: 810; visible: true; color: '#0B0C0F' }\n",
        QUrl(QStringLiteral("qrc:/views_bench/Empty.qml")));
    std::unique_ptr<QObject> root(component.create());
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    if (window == nullptr || !wait_until([&] { return window->isExposed(); }, 30000)) {
        state.SkipWithError("the empty window was not shown");
        return;
    }
    run_for(bench_smoke::smoke_or(200, 1000));
    measure(state, *window);
    quorvel::MemorySample memory;
    if (quorvel::read_memory_sample(memory)) {
        state.counters["rss_mb"] = static_cast<double>(memory.working_set) / (1024.0 * 1024.0);
    }
    state.SetLabel("empty window");
}

void each_case(benchmark::internal::Benchmark* benchmark) {
    for (const std::int64_t which : bench_smoke::sizes({0, 1, 2, 3, 4})) {
        benchmark->Arg(which);
    }
}

BENCHMARK(IdleEmptyWindow)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(IdleWindow)->Apply(each_case)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(IdleWindowLive)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(IdleWindowNewUser)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(IdleWindowFirstStart)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(IdleWindowSweeping)
    ->Apply([](benchmark::internal::Benchmark* benchmark) {
        for (const std::int64_t which : bench_smoke::sizes({0, 1, 2})) {
            benchmark->Arg(which);
        }
    })
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
