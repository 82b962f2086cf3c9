#pragma once

#include "client/app/quorvel_app.h"
#include "client/app/startup.h"
#include "client/app/view_engine.h"
#include "tests/client/window/window_driver.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace window_test {

// The program's views as its start loads them: the real view engine with start-up's hooks, and a
// driver of the main window once it is shown and active.
struct ProgramWindow {
    std::unique_ptr<quorvel::ViewEngine> views;
    std::unique_ptr<WindowDriver> driver;

    // Fails the running test when the window does not come up.
    void open(quorvel::QuorvelApp& app) {
        quorvel::set_view_environment();
        views = std::make_unique<quorvel::ViewEngine>(quorvel::view_engine_hooks(app));
        views->setUp();
        views->loadRoot();
        QVERIFY(!views->engine().rootObjects().isEmpty());
        auto* window =
            views->engine().rootObjects().first()->findChild<QQuickWindow*>(QStringLiteral("main"));
        QVERIFY(window != nullptr);
        driver = std::make_unique<WindowDriver>(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

    // A singleton of the views' module, such as "LoginController".
    [[nodiscard]] QObject* singleton(const char* name) const {
        return views->engine().singletonInstance<QObject*>(qmlTypeId("quorvel", 1, 0, name));
    }

    // The views go before the application object, as at the end of the program.
    void close() {
        driver.reset();
        views.reset();
    }
};

// Samples the window every few milliseconds while a step runs, for what only shows for a moment
// (a progress panel, a percentage) or must never show at all.
class Watcher : public QObject {
public:
    explicit Watcher(std::function<void()> sample) : sample(std::move(sample)) {
        connect(&timer, &QTimer::timeout, this, [this] { this->sample(); });
        timer.start(5);
        this->sample();
    }

private:
    std::function<void()> sample;
    QTimer timer;
};

} // namespace window_test
