// What the main window costs while nothing changes: frames drawn and CPU time taken per second
// with the home page, the game page or the connections page open, against the fake controllers
// of the view tests, and the resident memory with the home page open.
#include "bench/smoke.h"
#include "client/app/memory_usage.h"
#include "tests/client/views/view_harness.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QVariant>
#include <QtQml/qqmlextensionplugin.h>
#include <benchmark/benchmark.h>

#include <atomic>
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

PageToOpen page_to_open(std::int64_t which) {
    switch (which) {
    case 1:
        return {"../content/views/GamePage/GamePage.qml", "GamePage",
                QVariantMap{{"appId", 1}, {"gameName", "Game 1"}, {"category", "Shooter"}}};
    case 2:
        return {"../content/views/ConnectionPage/ConnectionPage.qml", "ConnectionPage", {}};
    default:
        return {"views/HomePage/HomePage.qml", "HomePage", {}};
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

void run_for(int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
}

double process_seconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

void IdleWindow(benchmark::State& state) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        bench_smoke::skip(state, "no display");
        return;
    }
    const PageToOpen page = page_to_open(state.range(0));
    quorvel::testing::ViewTestSetup setup(QStringLiteral(QUORVEL_VIEW_TESTS_DIR "/fakes"),
                                          QStringLiteral(QUORVEL_VIEW_ARTIFACTS_DIR),
                                          QStringLiteral("views_bench"));
    setup.applicationAvailable();
    // Frames are swapped on the render thread, until the window below is gone.
    std::atomic<int> frames = 0;
    QQmlEngine engine;
    setup.qmlEngineAvailable(&engine);
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport quorvel\nMain {}\n",
                      QUrl(QStringLiteral("qrc:/views_bench/Main.qml")));
    std::unique_ptr<QObject> root(component.create());
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    if (window == nullptr) {
        state.SkipWithError(
            ("the main window did not load: " + component.errorString().toStdString()).c_str());
        return;
    }
    window->setProperty("isLogged", true);
    window->setProperty("isNetworkmapFinished", true);
    auto* pages = window->findChild<QObject*>(QStringLiteral("pagesLoader"));
    if (!wait_until([&] { return window->isExposed(); }, 30000) || pages == nullptr) {
        state.SkipWithError("the main window was not shown");
        return;
    }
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
    // The page slides in and its pictures load: what is measured is the page standing still.
    run_for(bench_smoke::smoke_or(500, 3000));

    QObject::connect(
        window, &QQuickWindow::frameSwapped, window, [&] { ++frames; }, Qt::DirectConnection);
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
    state.counters["frames_per_s"] = seconds > 0 ? frames.load() / seconds : 0;
    state.counters["cpu_per_s"] = seconds > 0 ? cpu / seconds : 0;
    quorvel::MemorySample memory;
    if (state.range(0) == 0 && quorvel::read_memory_sample(memory)) {
        state.counters["rss_mb"] = static_cast<double>(memory.working_set) / (1024.0 * 1024.0);
    }
    state.SetLabel(page.name);
}

BENCHMARK(IdleWindow)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
