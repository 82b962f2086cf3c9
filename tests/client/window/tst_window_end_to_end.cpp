// The program's window against the service stand-in, driven as a user drives it: each start of
// the program is a child run of this test on the same private folders, with the real
// application object, controllers and views on the display of its wrapper. The parent starts the
// stand-in, gives each run its folders and checks that the run passed; the runs save a picture of
// each step under test-artifacts/views for the developer to look at.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "client/app/data_directory.h"
#include "client/app/quorvel_app.h"
#include "client/app/startup.h"
#include "client/app/view_engine.h"
#include "client/controllers/game_request_controller.h"
#include "client/proxy/driver_detection.h"
#include "client/shaper/traffic_shaper.h"
#include "client/storage/disk_storage.h"
#include "platform/capture_backends.h"
#include "platform/helper_client/capture_helper_launch.h"
#include "testing/test_program.h"
#include "tests/client/app/command_line_support.h"
#include "tests/client/app/missing_capability.h"
#include "tests/client/app/network_requests.h"
#include "tests/client/app/simulated_capture.h"
#include "tests/client/apps/service_session.h"
#include "tests/client/multiinternet/quiet_environment.h"
#include "tests/client/window/program_window.h"
#include "tests/client/window/window_driver.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <functional>
#include <memory>
#include <pwd.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

using quorvel::QuorvelApp;
using window_test::Watcher;
using window_test::WindowDriver;

namespace {

constexpr int wait_ms = 60'000;

// What the parent hands to each run through its environment.
constexpr const char* scenario_variable = "QUORVEL_E2E_RUN";
constexpr const char* service_variable = "QUORVEL_E2E_SERVICE";
constexpr const char* ca_variable = "QUORVEL_E2E_CA";
constexpr const char* email_variable = "QUORVEL_E2E_EMAIL";
constexpr const char* password_variable = "QUORVEL_E2E_PASSWORD";
// Where a run that is not the parent's user saves its pictures, for the parent to move.
constexpr const char* pictures_variable = "QUORVEL_E2E_PICTURES";
// What the capture reasons' run meets: "service" (nothing listens) or "group" (a socket only root
// may use, the run another user).
constexpr const char* capture_case_variable = "QUORVEL_E2E_CAPTURE_CASE";

QString environment(const char* name) {
    return qEnvironmentVariable(name);
}

// The screen the wrapper gave, from CTest: pictures of the wide screen carry its width.
QString picture_name(const QString& step) {
    const QString screen = environment("QUORVEL_E2E_SCREEN");
    return QStringLiteral("e2e-login-") + step + (screen.isEmpty() ? QString() : QLatin1Char('_') + screen);
}

// Runs its job when a signal connected to `read` arrives.
class Reader : public QObject {
    Q_OBJECT

public:
    std::function<void()> job;

public slots:
    void read() {
        if (job) {
            job();
        }
    }
};

} // namespace

// One start of the program: the application object with its storage in the private folders, the
// real view engine with start-up's hooks, and the window it loads. Each slot is one scenario; the
// parent runs one per process.
class ProgramRun : public QObject {
    Q_OBJECT

public:
    ProgramRun() = default;

private:
    QuorvelApp& app() { return *QuorvelApp::instance(); }

    QObject* loginController() {
        return views->engine().singletonInstance<QObject*>(qmlTypeId("quorvel", 1, 0, "LoginController"));
    }

    QQuickItem* pageArea() { return driver->pageArea(); }

    QString currentPage() { return driver->currentPage(); }

    void save(const QString& step) {
        const QString folder = environment(pictures_variable);
        const QString path = driver->screenshot(
            folder.isEmpty() ? QStringLiteral(QUORVEL_VIEW_ARTIFACTS_DIR) : folder, picture_name(step));
        QVERIFY2(!path.isEmpty(), qPrintable("cannot save the picture of " + step));
        // With the time into the run, for a step that is slow on a loaded machine.
        qInfo("screenshot: %s (%lld ms)", qPrintable(path), static_cast<long long>(clock.elapsed()));
    }

    // The program's own start, in start-up's order, up to the loaded window. With smart
    // optimisation (the default) the first measurement covers only the continents of enabled apps,
    // and a new user has none: it ends at once; `measure_all_continents` measures every continent.
    void startProgram(bool survey_answered, bool measure_all_continents = false,
                      bool simulated_capture = false, bool machine_capture = false) {
        clock.start();
        storage = new quorvel::DiskStorage(&app());
        QString error;
        const QDir data = quorvel::create_data_directory(quorvel::data_directory_path());
        QVERIFY2(storage->open(data, error), qPrintable(error));
        if (survey_answered && storage->state.general_onboarding_state.get().toInt() == 0) {
            storage->state.general_onboarding_state.set(2);
        }
        if (measure_all_continents) {
            storage->routes.smart_optimization2.set(false);
        }
        // The seam for the capture drivers' stand-ins, before the session starts.
        if (simulated_capture) {
            shaper = std::make_unique<quorvel::TrafficShaper>();
            client_test::use_simulated_packet_filter(app(), *storage, *shaper);
        } else if (machine_capture) {
            // The machine's own probe, of the capture helper's socket the parent named: one that
            // serves this run nothing.
            app().setDriverDetection(std::make_shared<quorvel::DriverDetection>(
                std::make_shared<platform::SystemCaptureBackends>()));
        } else {
            // No backend at all: this run shares the machine's network, where the flow filter's
            // netfilter backend could otherwise hold the connects of every process.
            app().setDriverDetection(client_test::driver_detection(false, false));
        }
        started = std::make_unique<QSignalSpy>(&app(), &QuorvelApp::started);
        mainScreenShown = std::make_unique<QSignalSpy>(&app(), &QuorvelApp::mainScreenShown);
        app().init(storage);

        window_test::ProgramWindow window;
        window.open(app());
        views = std::move(window.views);
        driver = std::move(window.driver);
    }

    void waitForPage(const QString& page) {
        QTRY_COMPARE_WITH_TIMEOUT(currentPage(), page, wait_ms);
        // The page slides in from the right; its picture waits until it is in place.
        QTRY_VERIFY_WITH_TIMEOUT(pageArea() != nullptr && pageArea()->x() == 0, wait_ms);
    }

    void waitForLoginForm() {
        QTRY_VERIFY_WITH_TIMEOUT(driver->isShown(QStringLiteral("textFieldEmail")), wait_ms);
        QVERIFY(!driver->isShown(QStringLiteral("loadingRect")));
    }

    QQuickItem* field(const char* name) { return driver->shown(QString::fromLatin1(name)); }
    // That field as the driver finds it once the window has laid out its items: a step acts on the
    // item shown then, not on one found before and perhaps made anew since.
    WindowDriver::Find named(const char* name) {
        return [this, name] { return field(name); };
    }
    // A property of that field as shown now; invalid while none is.
    QVariant fieldProperty(const char* name, const char* property) {
        return WindowDriver::property(field(name), property);
    }

    void replaceText(const char* name, const QString& text) {
        QVERIFY(field(name) != nullptr);
        driver->click(named(name));
        QTRY_VERIFY(field(name) != nullptr && field(name)->hasActiveFocus());
        QTest::keyClick(driver->window(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(driver->window(), Qt::Key_Backspace);
        QCOMPARE(fieldProperty(name, "text").toString(), QString());
        driver->type(text);
    }

    // The application's dialog for a proxy start that found no capture back-end.
    void expectProxyError() {
        QTRY_VERIFY_WITH_TIMEOUT(driver->isShown(QStringLiteral("dialogHeaderText")), wait_ms);
        QCOMPARE(field("dialogHeaderText")->property("text").toString(), QStringLiteral("Proxy error"));
        QVERIFY(!field("optimisationSwitch")->property("isChecked").toBool());
    }

    void dismissDialog() {
        driver->click([this] {
            QQuickItem* button = field("rightButton");
            return button != nullptr ? button : field("leftButton");
        });
        QTRY_VERIFY_WITH_TIMEOUT(!driver->isShown(QStringLiteral("dialogHeaderText")), wait_ms);
    }

    // Whether one of the window's messages shows the text.
    bool messageShown(const QString& text) {
        for (QQuickItem* label : driver->all(QStringLiteral("messageLabel"))) {
            if (label->isVisible() && label->property("text").toString() == text) {
                return true;
            }
        }
        return false;
    }

    // The library's tiles as shown.
    QList<QQuickItem*> gameTiles() {
        QList<QQuickItem*> tiles;
        QList<QQuickItem*> pending{driver->window()->contentItem()};
        while (!pending.isEmpty()) {
            QQuickItem* item = pending.takeFirst();
            if (item->objectName().startsWith(QStringLiteral("gameTile_")) && item->isVisible()) {
                tiles.append(item);
            }
            pending.append(item->childItems());
        }
        return tiles;
    }

    // What the progress panel of the login page showed while a login ran.
    struct ProgressSeen {
        bool panel = false;
        QString percentage;
    };
    std::unique_ptr<Watcher> watchProgressPanel(ProgressSeen& seen, const QString& step) {
        // Reads the panel when it is shown; true the first time.
        const auto read = [this, &seen] {
            if (seen.panel || driver->shown(QStringLiteral("loadingRect")) == nullptr) {
                return false;
            }
            seen.panel = true;
            for (QQuickItem* label : driver->all(QStringLiteral("percentageLabel"))) {
                if (label->isVisible()) {
                    seen.percentage = label->property("text").toString();
                }
            }
            return true;
        };
        auto watcher = std::make_unique<Watcher>([this, read, step] {
            if (read()) {
                save(step);
            }
        });
        // Read also the moment the panel turns visible: a refused login on a loaded machine may
        // show it and take it away between two of the timer's samples. The picture is taken after
        // the change has been handled, not inside it. Only a panel shown in the window is read:
        // its visibility also changes while the page that holds it is destroyed (out of the
        // window by then), and the item tree must not be walked in the midst of that.
        for (QQuickItem* panel : driver->all(QStringLiteral("loadingRect"))) {
            connect(panel, &QQuickItem::visibleChanged, watcher.get(),
                    [this, read, step, panel, context = watcher.get()] {
                        if (panel->isVisible() && panel->window() == driver->window() && read()) {
                            QMetaObject::invokeMethod(
                                context, [this, step] { save(step); }, Qt::QueuedConnection);
                        }
                    });
        }
        return watcher;
    }

    // The sidebar's entry opens the network analyzer on the real controllers; a first visit
    // introduces it, and the introduction's own link closes it.
    void openNetworkAnalyzer() {
        // A controller the page's documents cannot reach shows only as a warning of theirs.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("ConnectionDiagnostics/")));
        for (const char* name :
             {"GamesPingController", "ScannerController", "DiagnosticsController", "OnBoardingController"}) {
            QVERIFY2(views->engine().singletonInstance<QObject*>(qmlTypeId("quorvel", 1, 0, name)) != nullptr,
                     name);
        }
        driver->click(named("sidebarEntry_diagnostics"));
        waitForPage(QStringLiteral("Diagnostics"));
        QQuickItem* page = field("diagnosticsPage");
        QVERIFY(page != nullptr);
        auto* title = page->findChild<QQuickItem*>(QStringLiteral("titleText"));
        QVERIFY(title != nullptr && title->isVisible());
        QCOMPARE(title->property("text").toString(), QStringLiteral("Network Analyzer"));
        const QStringList tabs{QStringLiteral("Scanner"), QStringLiteral("Real-time monitoring"),
                               QStringLiteral("Ping for games")};
        for (int index = 0; index < tabs.size(); ++index) {
            QQuickItem* tab = field(qPrintable(QStringLiteral("tabButton%1").arg(index)));
            QVERIFY(tab != nullptr);
            QCOMPARE(tab->property("modelData").toString(), tabs[index]);
        }
        QCOMPARE(field("tabStack")->property("currentIndex").toInt(), 0);
        for (const char* name : {"scannerTab", "realTimeTab", "pingMonitoringTab"}) {
            QTRY_VERIFY2_WITH_TIMEOUT(
                driver->all(QString::fromLatin1(name)).first()->property("item").value<QObject*>() != nullptr,
                name, wait_ms);
        }

        QTRY_VERIFY_WITH_TIMEOUT(driver->isShown(QStringLiteral("stepCounter")), wait_ms);
        const auto dialog_open = [&] {
            auto* dialog = fieldProperty("modalOnboarding", "item").value<QObject*>();
            return dialog != nullptr && dialog->property("opened").toBool();
        };
        QTRY_VERIFY_WITH_TIMEOUT(dialog_open(), wait_ms);
        QCOMPARE(field("stepCounter")->property("text").toString(), QStringLiteral("1/4"));
        save(QStringLiteral("3-network-analyzer"));
        driver->click(named("laterArea"));
        QTRY_VERIFY_WITH_TIMEOUT(!driver->isShown(QStringLiteral("modalOnboarding")), wait_ms);
        QTRY_VERIFY_WITH_TIMEOUT(!driver->mainProperty("overlay").toBool(), wait_ms);
        QVERIFY(field("tabButton0") != nullptr);
        save(QStringLiteral("3-network-analyzer-closed"));
    }

    // The drawer at the page area's edge, opened, and its link followed into the tutorial.
    void followTutorialDrawer(const char* face, const char* link) {
        QTRY_VERIFY_WITH_TIMEOUT(driver->isShown(QString::fromLatin1(face)), wait_ms);
        driver->click(named("rectangleWarning"));
        QTRY_COMPARE_WITH_TIMEOUT(fieldProperty("rectangleWarning", "width").toDouble(), 324.0, wait_ms);
        driver->click(named(link));
        QTRY_VERIFY_WITH_TIMEOUT(driver->mainProperty("isTutorialRunning").toBool(), wait_ms);
    }

    // The tutorial's step on its page: the item it frames is the page's own and shown, and its
    // card stands below the frame, or beside it where the step says so.
    void waitForTutorialStep(const QString& screen, int step, bool below = true) {
        waitForPage(screen);
        const QString target = QStringLiteral("step%1").arg(step);
        QTRY_VERIFY_WITH_TIMEOUT(driver->isShown(target), wait_ms);
        QTRY_VERIFY_WITH_TIMEOUT(driver->isShown(QStringLiteral("stepTitle")), wait_ms);
        // The card glides there, its content 15 inside its edge; the picture waits for it.
        QVERIFY(field("stepCard") != nullptr && field("markRectangle") != nullptr);
        const auto card_in_place = [&] {
            QQuickItem* card = field("stepCard");
            QQuickItem* frame = field("markRectangle");
            if (card == nullptr || frame == nullptr) {
                return false;
            }
            const qreal offset = below ? frame->height() + 10 : 0.0;
            return qFuzzyCompare(card->mapToScene({}).y(), frame->mapToScene({}).y() + offset + 15);
        };
        QTRY_VERIFY_WITH_TIMEOUT(card_in_place(), wait_ms);
    }

    // A run of the tutorial started from the invitation and left for later on its third step.
    // Without a capture driver each start of the redirection that the tutorial asks for fails
    // with its dialog.
    void leaveTutorialForLater() {
        followTutorialDrawer("invitationFace", "startStepByStep");
        expectProxyError();
        dismissDialog();
        waitForTutorialStep(QStringLiteral("../content/views/ConnectionPage/ConnectionPage"), 1);
        if (QTest::currentTestFailed()) {
            return;
        }
        driver->click(named("nextContainer"));
        waitForTutorialStep(QStringLiteral("../content/views/GamesLibrary/GamesLibrary"), 2, false);
        if (QTest::currentTestFailed()) {
            return;
        }
        driver->click(named("nextContainer"));
        waitForTutorialStep(QStringLiteral("../content/views/GamePage/GamePage"), 3);
        if (QTest::currentTestFailed()) {
            return;
        }
        save(QStringLiteral("3-tutorial-step3"));
        driver->click(named("labelFinishLater"));
        QTRY_VERIFY_WITH_TIMEOUT(!driver->mainProperty("isTutorialRunning").toBool(), wait_ms);
        expectProxyError();
        dismissDialog();
        waitForPage(QStringLiteral("ConnectionsPage"));
    }

    // The run left for later on the last start: the reminder leads back to the step reached.
    void resumeTutorial() {
        followTutorialDrawer("reminderFace", "continueTutorial");
        waitForTutorialStep(QStringLiteral("../content/views/GamePage/GamePage"), 3);
        if (QTest::currentTestFailed()) {
            return;
        }
        save(QStringLiteral("4-tutorial-resumed"));
        driver->click(named("labelFinishLater"));
        QTRY_VERIFY_WITH_TIMEOUT(!driver->mainProperty("isTutorialRunning").toBool(), wait_ms);
        waitForPage(QStringLiteral("ConnectionsPage"));
    }

    // The community servers page from the sidebar, on the real list of the stand-in's one server.
    void openCommunityServers() {
        QTRY_VERIFY_WITH_TIMEOUT(driver->isShown(QStringLiteral("sidebarEntry_community_servers")), wait_ms);
        driver->click(named("sidebarEntry_community_servers"));
        waitForPage(QStringLiteral("CommunityServers"));
        QTRY_VERIFY_WITH_TIMEOUT(driver->isShown(QStringLiteral("serverCard_1")), wait_ms);
        QQuickItem* card = field("serverCard_1");
        auto* name = card->findChild<QQuickItem*>(QStringLiteral("titleText"));
        QVERIFY(name != nullptr);
        QCOMPARE(name->property("text").toString(), QStringLiteral("Demo community server"));
        QVERIFY(!driver->isShown(QStringLiteral("emptyState")));
    }

    // The library's request form sends an official game without a process to the stand-in's
    // game-request route; the form closes on the answer and the window says it was sent. Without
    // a running proxy the form lists no processes, which an official game does not need.
    void requestGame() {
        using quorvel::GameRequestController;
        auto* requests = views->engine().singletonInstance<GameRequestController*>(
            qmlTypeId("quorvel", 1, 0, "GameRequestController"));
        QVERIFY(requests != nullptr);
        QSignalSpy completed(requests, &GameRequestController::requestCompleted);
        driver->click(named("buttonRequest"));
        QTRY_VERIFY_WITH_TIMEOUT(driver->isShown(QStringLiteral("popupColumn")), wait_ms);
        QVERIFY(driver->mainProperty("overlay").toBool());
        // The form slides in from the right edge; it is typed into once it stands there.
        const auto in_place = [&] {
            QQuickItem* column = field("popupColumn");
            return column != nullptr && qAbs(column->mapToScene(QPointF(0, 0)).x() - column->x() -
                                             (driver->window()->width() - 609)) < 1;
        };
        QTRY_VERIFY_WITH_TIMEOUT(in_place(), wait_ms);
        driver->typeInto(named("tfOfficialName"), QStringLiteral("Nimbus Raiders"));
        driver->typeInto(named("tfWebsite"), QStringLiteral("https://nimbus-raiders.example.com"));
        QVERIFY(field("requestButton") != nullptr);
        // Each field is judged once typing has paused.
        QTRY_VERIFY_WITH_TIMEOUT(fieldProperty("requestButton", "enabled").toBool(), wait_ms);
        save(QStringLiteral("3-request-form"));
        driver->click(named("requestButton"));
        QTRY_COMPARE_WITH_TIMEOUT(completed.count(), 1, wait_ms);
        QCOMPARE(completed.first().first().value<GameRequestController::Status>(),
                 GameRequestController::Status::Success);
        QTRY_VERIFY_WITH_TIMEOUT(!driver->isShown(QStringLiteral("popupColumn")), wait_ms);
        QTRY_VERIFY_WITH_TIMEOUT(!driver->mainProperty("overlay").toBool(), wait_ms);
        QTRY_VERIFY_WITH_TIMEOUT(messageShown(QStringLiteral("Game requested!")), wait_ms);
        save(QStringLiteral("3-request-sent"));
    }

    QElapsedTimer clock;
    Reader reader;
    std::unique_ptr<quorvel::TrafficShaper> shaper;
    std::unique_ptr<QSignalSpy> started;
    std::unique_ptr<QSignalSpy> mainScreenShown;
    quorvel::DiskStorage* storage = nullptr;
    std::unique_ptr<quorvel::ViewEngine> views;
    std::unique_ptr<WindowDriver> driver;

private slots:
    void cleanupTestCase() {
        // The views go before the application object, as at the end of the program.
        driver.reset();
        views.reset();
        if (app().hasProxy()) {
            app().stopProxy();
            QTRY_VERIFY_WITH_TIMEOUT(!app().hasProxy(), wait_ms);
        }
    }

    // Steps 1 to 3: a start without stored credentials, a wrong password, then the right one.
    void loginByHand() {
        startProgram(true, true);
        if (QTest::currentTestFailed()) {
            return;
        }
        const QString email = environment(email_variable);
        const QString password = environment(password_variable);

        // 1. The form once the session exists.
        QTRY_VERIFY_WITH_TIMEOUT(started->count() == 1, wait_ms);
        waitForLoginForm();
        QCOMPARE(currentPage(), QStringLiteral("Login"));
        QVERIFY(!driver->mainProperty("isLogged").toBool());
        save(QStringLiteral("1-form"));

        // 2. A blank typed after the e-mail and a wrong password.
        driver->typeInto(named("textFieldEmail"), email + QLatin1Char(' '));
        QCOMPARE(field("textFieldEmail")->property("text").toString(), email);
        driver->typeInto(named("textFieldPassword"), QStringLiteral("not-the-password"));
        ProgressSeen refused;
        {
            const auto watch = watchProgressPanel(refused, QStringLiteral("2-progress"));
            driver->key(Qt::Key_Return);
            QTRY_VERIFY_WITH_TIMEOUT(driver->isShown(QStringLiteral("errorLoginRectangle")), wait_ms);
        }
        QVERIFY(refused.panel);
        QVERIFY2(refused.percentage.endsWith(QLatin1Char('%')), qPrintable(refused.percentage));
        QVERIFY(field("errorCombinedText")
                    ->property("text")
                    .toString()
                    .contains(QStringLiteral("Email or password does not match.")));
        QCOMPARE(field("textFieldEmail")->property("text").toString(), email);
        save(QStringLiteral("2-banner"));

        // 3. The right password, kept for the next start.
        replaceText("textFieldPassword", password);
        QVERIFY(field("rememberCredentials")->property("checked").toBool());
        ProgressSeen accepted;
        // The stand-in answers on this machine: the measurement ends within a few turns of the event
        // loop, before the loading screen has slid in, so the screen is read when the measurement
        // ends rather than sampled.
        QObject* measurement =
            views->engine().rootContext()->contextProperty("NetworkMapController").value<QObject*>();
        QVERIFY(measurement != nullptr);
        QSignalSpy continents(measurement, SIGNAL(continentDefined(quint8)));
        QStringList shown_percentages;
        QString title;
        QStringList active_continents;
        const auto read_screen = [&] {
            if (currentPage() != QStringLiteral("LoadingScreen")) {
                return;
            }
            for (QQuickItem* label : driver->all(QStringLiteral("percentageLabel"))) {
                if (label->isVisible() && label->property("percentage").isValid()) {
                    shown_percentages.append(label->property("text").toString());
                }
            }
            if (QQuickItem* heading = driver->shown(QStringLiteral("titleLabel"))) {
                title = heading->property("text").toString();
            }
            QStringList active;
            for (const int bit : {1, 2, 4, 8, 16, 32}) {
                QQuickItem* continent = driver->shown(QStringLiteral("continent%1").arg(bit));
                if (continent != nullptr &&
                    continent->property("modelData").toMap().value("active").toBool()) {
                    active.append(continent->property("text").toString());
                }
            }
            active_continents = active;
        };
        // The views' bindings and handlers hear each report before this connection does: the screen is
        // read as it shows the new percentage.
        QVERIFY(connect(measurement, SIGNAL(progressChanged(int)), &reader, SLOT(read())));
        reader.job = read_screen;
        {
            const auto panel = watchProgressPanel(accepted, QStringLiteral("3-progress"));
            driver->key(Qt::Key_Return);
            waitForPage(QStringLiteral("HomePage"));
        }
        reader.job = nullptr;
        QVERIFY(accepted.panel);
        QCOMPARE(title, QStringLiteral("Analyzing routes"));
        qInfo("percentages shown: %s; continents active: %s (measured: %lld)",
              qPrintable(shown_percentages.join(' ')), qPrintable(active_continents.join(", ")),
              static_cast<long long>(continents.count()));
        QVERIFY(!shown_percentages.isEmpty());
        QCOMPARE(shown_percentages.last(), QStringLiteral("100%"));
        QVERIFY(!active_continents.isEmpty());
        QVERIFY(driver->mainProperty("isLogged").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(driver->isShown(QStringLiteral("sidebar")), wait_ms);
        QTRY_VERIFY_WITH_TIMEOUT(driver->isShown(QStringLiteral("navbarLoader")), wait_ms);
        QCOMPARE(mainScreenShown->count(), 1);

        // The redirection the settings start with the session has no capture back-end here: the
        // application says why, and the switch stays off.
        expectProxyError();
        save(QStringLiteral("3-proxy-error"));
        dismissDialog();
        QVERIFY(!field("optimisationSwitch")->property("isChecked").toBool());
        driver->click(named("optimisationSwitch"));
        expectProxyError();
        dismissDialog();
        QCOMPARE(field("optimisationSwitch")->property("message").toString(), QStringLiteral("Quorvel OFF"));

        // The home page of a user who has used no app yet: the optimize card leads to the library.
        QTRY_VERIFY_WITH_TIMEOUT(driver->isShown(QStringLiteral("optmizeButton")), wait_ms);
        save(QStringLiteral("3-home"));
        driver->click(named("optmizeButton"));
        waitForPage(QStringLiteral("GamesLibrary"));
        QTRY_VERIFY_WITH_TIMEOUT(!gameTiles().isEmpty(), wait_ms);
        save(QStringLiteral("3-library"));
        requestGame();
        if (QTest::currentTestFailed()) {
            return;
        }

        // A tile opens its app's page.
        driver->click([&]() -> QQuickItem* {
            const auto tiles = gameTiles();
            return tiles.isEmpty() ? nullptr : tiles.first();
        });
        waitForPage(QStringLiteral("GamePage"));
        save(QStringLiteral("3-game-page"));

        openNetworkAnalyzer();
        if (QTest::currentTestFailed()) {
            return;
        }

        // A community server marked as favourite, for the next start to show.
        openCommunityServers();
        if (QTest::currentTestFailed()) {
            return;
        }
        QCOMPARE(fieldProperty("favoritesIcon", "name").toString(), QStringLiteral("heartOutline"));
        driver->click(named("favoritesIconMouseArea"));
        QTRY_COMPARE_WITH_TIMEOUT(fieldProperty("favoritesIcon", "name").toString(), QStringLiteral("heart"),
                                  wait_ms);
        save(QStringLiteral("3-community-servers"));

        // The tutorial left half-way, for the next start to resume.
        leaveTutorialForLater();
    }

    // Steps 4 and 5: the next start logs in with the kept credentials; the logout forgets them.
    void autoLoginThenLogout() {
        bool form_seen = false;
        startProgram(true, false, true);
        if (QTest::currentTestFailed()) {
            return;
        }
        {
            const Watcher form(
                [&] { form_seen = form_seen || driver->isShown(QStringLiteral("textFieldEmail")); });
            waitForPage(QStringLiteral("HomePage"));
            QVERIFY(driver->mainProperty("isLogged").toBool());
            QTRY_VERIFY_WITH_TIMEOUT(driver->isShown(QStringLiteral("sidebar")), wait_ms);
        }
        QVERIFY2(!form_seen, "the login form showed during the automatic login");
        QCOMPARE(mainScreenShown->count(), 1);
        // With a capture back-end the session's start turns the redirection on, and the switch
        // follows the application's state both ways.
        const auto toggle = [&](const char* property) {
            return fieldProperty("optimisationSwitch", property);
        };
        QTRY_VERIFY_WITH_TIMEOUT(toggle("isChecked").toBool(), wait_ms);
        QTRY_COMPARE_WITH_TIMEOUT(toggle("message").toString(), QStringLiteral("Quorvel ON"), wait_ms);
        QVERIFY(app().hasProxy());
        QVERIFY(!driver->isShown(QStringLiteral("dialogHeaderText")));
        // The window is covered while the redirection starts or stops.
        QTRY_VERIFY_WITH_TIMEOUT(!driver->mainProperty("blur").toBool(), wait_ms);
        save(QStringLiteral("4-home"));
        driver->click(named("optimisationSwitch"));
        QTRY_VERIFY_WITH_TIMEOUT(!app().hasProxy(), wait_ms);
        QTRY_COMPARE_WITH_TIMEOUT(toggle("message").toString(), QStringLiteral("Quorvel OFF"), wait_ms);
        QTRY_VERIFY_WITH_TIMEOUT(!driver->mainProperty("blur").toBool(), wait_ms);
        save(QStringLiteral("4-proxy-off"));
        driver->click(named("optimisationSwitch"));
        QTRY_VERIFY_WITH_TIMEOUT(app().hasProxy(), wait_ms);
        QTRY_COMPARE_WITH_TIMEOUT(toggle("message").toString(), QStringLiteral("Quorvel ON"), wait_ms);

        // The favourite of the last start is still marked.
        openCommunityServers();
        if (QTest::currentTestFailed()) {
            return;
        }
        QCOMPARE(field("favoritesIcon")->property("name").toString(), QStringLiteral("heart"));
        save(QStringLiteral("4-community-servers"));

        // The tutorial of the last start waits at the step it was left on.
        resumeTutorial();
        if (QTest::currentTestFailed()) {
            return;
        }

        // 5. No control of the window logs out yet: the profile page's confirmation makes this call.
        bool progress_seen = false;
        QSignalSpy restarted(&app(), &QuorvelApp::restarted);
        {
            const Watcher progress([&] {
                progress_seen = progress_seen || (currentPage() == QStringLiteral("Login") &&
                                                  driver->isShown(QStringLiteral("loadingRect")));
            });
            QVERIFY(QMetaObject::invokeMethod(loginController(), "logout", Q_ARG(bool, true)));
            waitForPage(QStringLiteral("Login"));
            waitForLoginForm();
            QTRY_VERIFY_WITH_TIMEOUT(restarted.count() == 1, wait_ms);
        }
        QVERIFY2(!progress_seen, "the progress panel showed after the logout");
        QCOMPARE(field("textFieldEmail")->property("text").toString(), QString());
        QCOMPARE(field("textFieldPassword")->property("text").toString(), QString());
        QVERIFY(!driver->isShown(QStringLiteral("sidebar")));
        save(QStringLiteral("5-logged-out"));
    }

    // Step 5, continued: after the logout a start waits on the form.
    void staysOnTheForm() {
        startProgram(true);
        if (QTest::currentTestFailed()) {
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(started->count() == 1, wait_ms);
        waitForLoginForm();
        // The automatic login is decided when the session exists; let the turn of that signal end.
        QTest::qWait(0);
        bool in_progress = true;
        QVERIFY(QMetaObject::invokeMethod(loginController(), "isLoginInProgress",
                                          Q_RETURN_ARG(bool, in_progress)));
        QVERIFY(!in_progress);
        QCOMPARE(currentPage(), QStringLiteral("Login"));
        QVERIFY(!driver->isShown(QStringLiteral("loadingRect")));
        QVERIFY(!driver->mainProperty("isLogged").toBool());
        save(QStringLiteral("5-third-start"));
    }

    // A first start on fresh folders: the survey comes before the login form.
    void surveyThenLogin() {
        startProgram(false);
        if (QTest::currentTestFailed()) {
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(driver->isShown(QStringLiteral("firstPageRoot")), wait_ms);
        QVERIFY(!driver->isShown(QStringLiteral("pagesLoader")));
        save(QStringLiteral("survey-1-first-page"));
        driver->click(named("pageBar2"));
        QTRY_VERIFY_WITH_TIMEOUT(driver->isShown(QStringLiteral("thirdPageRoot")), wait_ms);
        driver->click(named("lowFPSButton"));
        driver->click(named("highPingButton"));
        QVERIFY(field("lowFPSButton")->property("checked").toBool());
        QVERIFY(field("highPingButton")->property("checked").toBool());
        save(QStringLiteral("survey-2-answers"));
        driver->click(named("nextPageButton"));
        QTRY_VERIFY_WITH_TIMEOUT(!driver->isShown(QStringLiteral("modalGeneralOnboarding")), wait_ms);
        QTRY_VERIFY_WITH_TIMEOUT(started->count() == 1, wait_ms);
        waitForLoginForm();
        QCOMPARE(storage->state.general_onboarding_state.get().toInt(), 1);
        save(QStringLiteral("survey-3-form"));

        driver->typeInto(named("textFieldEmail"), environment(email_variable));
        driver->typeInto(named("textFieldPassword"), environment(password_variable));
        driver->key(Qt::Key_Return);
        waitForPage(QStringLiteral("HomePage"));
        // Reported at this login, and only once: nothing of the answers is kept for the next.
        QTRY_COMPARE_WITH_TIMEOUT(storage->state.general_onboarding_state.get().toInt(), 2, wait_ms);
        QCOMPARE(storage->state.general_onboarding_survey.get().toString(), QString());
    }

    // The general settings page's language list on the real controllers and settings store: a
    // choice is stored at once.
    void languageChosenInSettings() {
        startProgram(true);
        if (QTest::currentTestFailed()) {
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(started->count() == 1, wait_ms);
        waitForLoginForm();
        driver->typeInto(named("textFieldEmail"), environment(email_variable));
        driver->typeInto(named("textFieldPassword"), environment(password_variable));
        driver->key(Qt::Key_Return);
        waitForPage(QStringLiteral("HomePage"));
        expectProxyError();
        dismissDialog();
        QTRY_VERIFY_WITH_TIMEOUT(driver->isShown(QStringLiteral("sidebar")), wait_ms);
        driver->click(named("sidebarEntry_settings"));
        waitForPage(QStringLiteral("GeneralSettings"));
        // The box as shown now: the views are made anew in the language chosen.
        const auto languages = [&] { return driver->onPage(QStringLiteral("languageComboBox")); };
        const auto box = [&](const char* property) { return WindowDriver::property(languages(), property); };
        QVERIFY(languages() != nullptr);
        QCOMPARE(box("displayText").toString(), QStringLiteral("English (EN-US)"));
        driver->click(languages);
        QTRY_VERIFY_WITH_TIMEOUT(driver->shownText(QStringLiteral("Português (PT-BR)")) != nullptr, wait_ms);
        driver->click([&] { return driver->shownText(QStringLiteral("Português (PT-BR)")); });
        QTRY_COMPARE_WITH_TIMEOUT(storage->user.language.get().toString(), QStringLiteral("pt_BR"), wait_ms);
        QCOMPARE(box("displayText").toString(), QStringLiteral("Português (PT-BR)"));
        const auto list_shown = [&] {
            auto* list = box("popup").value<QObject*>();
            return list == nullptr || list->property("visible").toBool();
        };
        QVERIFY(box("popup").value<QObject*>() != nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(!list_shown(), wait_ms);
        // Said in the language just chosen: the views are retranslated at once.
        QTRY_VERIFY_WITH_TIMEOUT(messageShown(QStringLiteral("Idioma alterado")), wait_ms);
        // The picture once the chevron has turned back.
        const auto chevron_turn = [&] {
            auto* chevron = box("indicator").value<QQuickItem*>();
            return chevron != nullptr ? chevron->rotation() : -1.0;
        };
        QTRY_COMPARE_WITH_TIMEOUT(chevron_turn(), 0.0, wait_ms);
        // The page already shown speaks it too.
        QCOMPARE(driver->onPage(QStringLiteral("resetToDefautsText"))->property("text").toString(),
                 QStringLiteral("Restaurar padrão"));
        save(QStringLiteral("language-chosen"));
    }

    // The next start speaks the stored language from its first text; every language the program
    // offers has its catalogue.
    void languageKeptAfterRestart() {
        startProgram(true);
        if (QTest::currentTestFailed()) {
            return;
        }
        QObject* controller =
            views->engine().singletonInstance<QObject*>(qmlTypeId("quorvel", 1, 0, "AppController"));
        QVERIFY(controller != nullptr);
        QCOMPARE(controller->property("applicationLanguage").toString(), QStringLiteral("pt_BR"));
        QCOMPARE(QCoreApplication::translate("Scripts", "interface_order_%1"), QStringLiteral("%1º"));
        for (const char* locale :
             {"en_US", "es_ES", "ko_KR", "vi_VN", "ru_RU", "zh_CN", "zh_TW", "de_DE", "ar_SA", "pt_BR"}) {
            QVERIFY(controller->setProperty("applicationLanguage", QString::fromLatin1(locale)));
            QCOMPARE(controller->property("applicationLanguage").toString(), QString::fromLatin1(locale));
            QCOMPARE(storage->user.language.get().toString(), QString::fromLatin1(locale));
        }
        QCOMPARE(QCoreApplication::translate("Scripts", "interface_order_%1"), QStringLiteral("%1º"));
    }

    // The page current and at rest, in either direction of the language: a mirrored window's page
    // comes to rest away from x 0.
    void waitForPageAtRest(const QString& page) {
        QTRY_COMPARE_WITH_TIMEOUT(currentPage(), page, wait_ms);
        QElapsedTimer resting;
        resting.start();
        qreal last = pageArea() != nullptr ? pageArea()->x() : -1;
        // Half a second without a move: the slide is over.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                const qreal now = pageArea() != nullptr ? pageArea()->x() : -1;
                if (now != last) {
                    last = now;
                    resting.restart();
                }
                return resting.elapsed() >= 500;
            }(),
            wait_ms);
    }

    // The page's flickable scrolled so that the item stands inside it, for its picture.
    void scrollTo(QQuickItem* item) {
        QQuickItem* page = driver->currentPageItem();
        auto* flickable = page != nullptr ? page->property("flickable").value<QQuickItem*>() : nullptr;
        QVERIFY(item != nullptr && flickable != nullptr);
        const QPointF top = item->mapToItem(flickable, QPointF(0, 0));
        const qreal wanted = flickable->property("contentY").toReal() + top.y() - flickable->height() / 3;
        const qreal most =
            std::max<qreal>(0, flickable->property("contentHeight").toReal() - flickable->height());
        flickable->setProperty("contentY", std::clamp<qreal>(wanted, 0, most));
    }

    // Where the last line of the text's picture has ink: the pixels of its bottom line that are
    // brighter than the dark page behind it, in window coordinates.
    QRect lastLineInk(QQuickItem* text) {
        const QImage picture = driver->window()->grabWindow();
        const qreal ratio = picture.width() / qreal(driver->window()->width());
        const QRectF box = text->mapRectToScene(QRectF(0, 0, text->width(), text->height()));
        const int bottom = int((box.bottom() - 2) * ratio);
        const int top = int((box.bottom() - 16) * ratio);
        int left = INT_MAX;
        int right = -1;
        for (int y = std::max(top, 0); y <= bottom && y < picture.height(); ++y) {
            for (int x = std::max(int(box.left() * ratio), 0);
                 x < std::min(int(box.right() * ratio), picture.width()); ++x) {
                if (qGray(picture.pixel(x, y)) > 90) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        return right < 0 ? QRect()
                         : QRect(QPoint(int(left / ratio), top), QPoint(int(right / ratio), bottom));
    }

    // The text stands whole in its item: wrapped inside its width, its lines not cut.
    void expectWhole(QQuickItem* text, const char* what) {
        QVERIFY2(text != nullptr, what);
        // As the window shows it: after the layouts that a new text or language set off.
        QVERIFY(QQuickTest::qWaitForPolish(driver->window(), wait_ms));
        QVERIFY2(!text->property("truncated").toBool(), what);
        QVERIFY2(text->property("contentWidth").toReal() <= text->width() + 1,
                 qPrintable(QStringLiteral("%1: %2 px of text in %3")
                                .arg(QLatin1String(what))
                                .arg(text->property("contentWidth").toReal())
                                .arg(text->width())));
        QVERIFY2(text->property("contentHeight").toReal() <= text->height() + 1,
                 qPrintable(QStringLiteral("%1: %2 px of text in %3")
                                .arg(QLatin1String(what))
                                .arg(text->property("contentHeight").toReal())
                                .arg(text->height())));
        // Inside the window, left and right, once what slides in has come to rest.
        const auto inside = [&] {
            const QPointF left = text->mapToScene(QPointF(0, 0));
            return left.x() >= 0 && left.x() + text->width() <= driver->window()->width() + 1;
        };
        QTRY_VERIFY_WITH_TIMEOUT(inside(), 10000);
        const QPointF left = text->mapToScene(QPointF(0, 0));
        QVERIFY2(inside(), qPrintable(QStringLiteral("%1: from %2, %3 px wide in %4")
                                          .arg(QLatin1String(what))
                                          .arg(left.x())
                                          .arg(text->width())
                                          .arg(driver->window()->width())));
    }

    // The capture helper serves this run nothing, for the machine's reason the parent set up: the
    // start's dialog, the settings line and the shaper page each say why and the one thing that
    // helps, whole and in the user's language, and switching the shaper on pretends nothing.
    void captureReasons() {
        startProgram(true, false, false, true);
        if (QTest::currentTestFailed()) {
            return;
        }
        const bool service_case = environment(capture_case_variable) == QStringLiteral("service");
        const std::string socket = platform::capture_helper_socket_path().string();
        passwd* me = ::getpwuid(::geteuid());
        QVERIFY(me != nullptr);
        // What helps, as a user types it: the command with the helper's full path and this socket,
        // or the group's command for this very user and the new login.
        const QString helper = QString::fromStdString(platform::capture_helper_program().string());
        QVERIFY2(helper.startsWith(QLatin1Char('/')), qPrintable(helper));
        const QStringList how_to = service_case
                                       ? QStringList{QStringLiteral("\"sudo %1 --listen %2\"")
                                                         .arg(helper, QString::fromStdString(socket))}
                                       : QStringList{QStringLiteral("\"sudo usermod -aG quorvel %1\"")
                                                         .arg(QString::fromLocal8Bit(me->pw_name)),
                                                     QStringLiteral("log in again")};
        const auto says = [&](const QString& text, const QStringList& wanted) {
            for (const QString& piece : wanted) {
                if (!text.contains(piece, Qt::CaseInsensitive)) {
                    return false;
                }
            }
            return true;
        };

        QTRY_VERIFY_WITH_TIMEOUT(started->count() == 1, wait_ms);
        waitForLoginForm();
        driver->typeInto(named("textFieldEmail"), environment(email_variable));
        driver->typeInto(named("textFieldPassword"), environment(password_variable));
        driver->key(Qt::Key_Return);
        waitForPage(QStringLiteral("HomePage"));

        // 1. The first dialog after the login: the reason and the how-to, not the bare "No packet
        // redirection methods available".
        expectProxyError();
        QString body = fieldProperty("dialogBodyText", "text").toString();
        QVERIFY2(body.startsWith(QStringLiteral("Game traffic cannot be captured: ")), qPrintable(body));
        QVERIFY2(says(body, how_to), qPrintable(body));
        expectWhole(field("dialogBodyText"), "the dialog's text");
        save(QStringLiteral("capture-") + environment(capture_case_variable) + QStringLiteral("-1-dialog"));
        dismissDialog();

        // 2. The settings line says why Netfilter cannot be chosen.
        QTRY_VERIFY_WITH_TIMEOUT(driver->isShown(QStringLiteral("sidebar")), wait_ms);
        driver->click(named("sidebarEntry_settings"));
        waitForPage(QStringLiteral("GeneralSettings"));
        QQuickItem* note = driver->onPage(QStringLiteral("redirectionNote"));
        QVERIFY(note != nullptr);
        QString said = note->property("text").toString();
        QVERIFY2(said.startsWith(QStringLiteral("Netfilter cannot be chosen now: ")) && says(said, how_to),
                 qPrintable(said));
        scrollTo(note);
        expectWhole(note, "the settings line's reason");
        save(QStringLiteral("capture-") + environment(capture_case_variable) + QStringLiteral("-2-settings"));

        // 3. The shaper page, before it is switched on, says it cannot shape and why; the power
        // button does nothing.
        QObject* shaperController = views->engine().singletonInstance<QObject*>(
            qmlTypeId("quorvel", 1, 0, "TrafficShaperController"));
        QVERIFY(shaperController != nullptr);
        const auto openShaper = [&] {
            driver->click(named("sidebarEntry_traffic_shaper"));
            waitForPageAtRest(QStringLiteral("TrafficShaper"));
        };
        openShaper();
        const auto shaperTexts = [&] {
            return QStringList{fieldProperty("initialStateTitle", "text").toString(),
                               fieldProperty("initialStateDescription", "text").toString()};
        };
        QCOMPARE(shaperTexts().at(0), QStringLiteral("Traffic Shaper cannot shape traffic now"));
        QVERIFY2(says(shaperTexts().at(1), how_to), qPrintable(shaperTexts().at(1)));
        QVERIFY(!shaperTexts().join(u' ').contains(QStringLiteral("this platform")));
        expectWhole(field("initialStateTitle"), "the shaper's title");
        expectWhole(field("initialStateDescription"), "the shaper's reason");
        save(QStringLiteral("capture-") + environment(capture_case_variable) + QStringLiteral("-3-shaper"));
        driver->click(named("powerButton"));
        QTest::qWait(500);
        QVERIFY(!shaperController->property("enabled").toBool());
        QVERIFY(!shaperController->property("speedtestRunning").toBool());
        QVERIFY(!driver->isShown(QStringLiteral("bandwidthDrawer")));
        QVERIFY(driver->onPage(QStringLiteral("initialState")) != nullptr);
        // Switched on by whatever means, it stays off and tests nothing.
        QVERIFY(shaperController->setProperty("enabled", true));
        QVERIFY(!shaperController->property("enabled").toBool());
        QVERIFY(!shaperController->property("speedtestRunning").toBool());
        QVERIFY(!quorvel::QuorvelApp::instance()->trafficShaper()->isEnabled());

        // 4. In German and in Arabic the same texts, in that language, at once on the page shown,
        // and in the next start's dialog.
        QObject* appController =
            views->engine().singletonInstance<QObject*>(qmlTypeId("quorvel", 1, 0, "AppController"));
        QVERIFY(appController != nullptr);
        struct Language {
            const char* locale;
            QString title;
            QString dialog;
            QStringList how_to;
        };
        const QStringList german_how_to =
            service_case
                ? QStringList{QStringLiteral("der Dienst des Capture-Helfers läuft nicht"), how_to.at(0)}
                : QStringList{QStringLiteral("„sudo usermod -aG quorvel %1“")
                                  .arg(QString::fromLocal8Bit(me->pw_name)),
                              QStringLiteral("melden Sie sich neu an")};
        const QStringList arabic_how_to =
            service_case ? QStringList{QStringLiteral("خدمة مساعد الالتقاط لا تعمل"), how_to.at(0)}
                         : QStringList{QStringLiteral("\"sudo usermod -aG quorvel %1\"")
                                           .arg(QString::fromLocal8Bit(me->pw_name)),
                                       QStringLiteral("لست عضوًا في المجموعة")};
        const Language languages[] = {
            {"de_DE", QStringLiteral("Der Traffic Shaper kann derzeit keinen Datenverkehr steuern"),
             QStringLiteral("Der Spieldatenverkehr kann nicht erfasst werden: "), german_how_to},
            {"ar_SA", QStringLiteral("لا يستطيع منظّم حركة البيانات تنظيم الحركة الآن"),
             QStringLiteral("لا يمكن التقاط حركة بيانات الألعاب: "), arabic_how_to},
        };
        for (const Language& language : languages) {
            const QString tag = QStringLiteral("capture-") + environment(capture_case_variable) +
                                QLatin1Char('-') + QLatin1String(language.locale);
            QVERIFY(appController->setProperty("applicationLanguage", QString::fromLatin1(language.locale)));
            QTRY_COMPARE_WITH_TIMEOUT(shaperTexts().at(0), language.title, wait_ms);
            QVERIFY2(says(shaperTexts().at(1), language.how_to), qPrintable(shaperTexts().at(1)));
            expectWhole(field("initialStateTitle"), "the shaper's title");
            expectWhole(field("initialStateDescription"), "the shaper's reason");
            save(tag + QStringLiteral("-shaper"));

            driver->click(named("sidebarEntry_settings"));
            waitForPageAtRest(QStringLiteral("GeneralSettings"));
            note = driver->onPage(QStringLiteral("redirectionNote"));
            QVERIFY(note != nullptr);
            said = note->property("text").toString();
            QVERIFY2(says(said, language.how_to), qPrintable(said));
            scrollTo(note);
            expectWhole(note, "the settings line's reason");
            // Its lines start where the language starts them: the short last line of the text
            // ends at the item's right edge in Arabic, and starts at its left one otherwise.
            const QRect ink = lastLineInk(note);
            const QRect box =
                note->mapRectToScene(QRectF(0, 0, note->width(), note->height())).toAlignedRect();
            qInfo("%s: the last line's ink %d..%d in %d..%d", language.locale, ink.left(), ink.right(),
                  box.left(), box.right());
            QVERIFY(!ink.isEmpty());
            const bool right_aligned = box.right() - ink.right() < ink.left() - box.left();
            QCOMPARE(right_aligned, QLatin1String(language.locale) == QLatin1String("ar_SA"));
            save(tag + QStringLiteral("-settings"));

            driver->click(named("optimisationSwitch"));
            QTRY_VERIFY_WITH_TIMEOUT(driver->isShown(QStringLiteral("dialogHeaderText")), wait_ms);
            body = fieldProperty("dialogBodyText", "text").toString();
            QVERIFY2(body.startsWith(language.dialog) && says(body, language.how_to), qPrintable(body));
            expectWhole(field("dialogBodyText"), "the dialog's text");
            save(tag + QStringLiteral("-dialog"));
            dismissDialog();
            openShaper();
        }
        QVERIFY(appController->setProperty("applicationLanguage", QStringLiteral("en_US")));
    }

    // The start after the survey was reported: neither survey nor answers again.
    void surveyStaysAnswered() {
        startProgram(false);
        if (QTest::currentTestFailed()) {
            return;
        }
        QCOMPARE(storage->state.general_onboarding_state.get().toInt(), 2);
        waitForPage(QStringLiteral("HomePage"));
        QVERIFY(!driver->isShown(QStringLiteral("modalGeneralOnboarding")));
        QCOMPARE(storage->state.general_onboarding_survey.get().toString(), QString());
    }
};

// The parent: the stand-in, the folders, and one child process per start of the program.
class WindowEndToEndTest : public QObject {
    Q_OBJECT

    std::unique_ptr<apps_test::ServiceStandIn> service;
    QTemporaryDir returning_user;

    // Runs the scenario as a new program on the folders below `home`; true when it passed. With
    // `user` the program runs as that user, without capabilities, as a user's session starts it.
    bool runProgram(const QString& scenario, const QTemporaryDir& home, const QProcessEnvironment& extra = {},
                    const passwd* user = nullptr) {
        QProcess program;
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        variables.insert(extra);
        const QString service_address = QStringLiteral("127.0.0.1:%1").arg(service->port);
        variables.insert(scenario_variable, scenario);
        variables.insert(service_variable, service_address);
        QString ca = QString::fromStdString(service->ca_file());
        if (user != nullptr) {
            // What another user reads and writes lives in its home.
            const QString copy = QDir(home.path()).filePath(QStringLiteral("ca.pem"));
            QFile::remove(copy);
            QFile::copy(ca, copy);
            ca = copy;
            variables.insert(pictures_variable, QDir(home.path()).filePath(QStringLiteral("pictures")));
        }
        variables.insert(ca_variable, ca);
        variables.insert(email_variable, QString::fromStdString(service->email));
        variables.insert(password_variable, QString::fromStdString(service->password));
        // The settings database, the key file of the stored password and the instance lock.
        const QDir folders(home.path());
        for (const char* name : {"config", "runtime"}) {
            folders.mkpath(QString::fromLatin1(name));
        }
        QFile::setPermissions(folders.filePath("runtime"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        variables.insert("HOME", home.path());
        variables.insert("XDG_CONFIG_HOME", folders.filePath("config"));
        variables.insert("XDG_RUNTIME_DIR", folders.filePath("runtime"));
        program.setProcessEnvironment(variables);
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        if (user != nullptr) {
            folders.mkpath(QStringLiteral("pictures"));
            QProcess::execute(QStringLiteral("chown"),
                              {QStringLiteral("-R"),
                               QStringLiteral("%1:%2").arg(user->pw_uid).arg(user->pw_gid), home.path()});
            program.start(QStringLiteral("setpriv"),
                          {QStringLiteral("--reuid=%1").arg(user->pw_uid),
                           QStringLiteral("--regid=%1").arg(user->pw_gid), QStringLiteral("--clear-groups"),
                           QStringLiteral("--inh-caps=-all"), QStringLiteral("--"),
                           QCoreApplication::applicationFilePath(), scenario});
        } else {
            program.start(QCoreApplication::applicationFilePath(), {scenario});
        }
        // No bound of its own: each step waits for a condition, and CTest's time-out ends a run that
        // hangs. A loaded machine makes a run take minutes.
        if (!program.waitForStarted() || !program.waitForFinished(-1)) {
            qWarning("The run %s did not start", qPrintable(scenario));
            return false;
        }
        if (user != nullptr) {
            const QDir pictures(folders.filePath(QStringLiteral("pictures")));
            QDir().mkpath(QStringLiteral(QUORVEL_VIEW_ARTIFACTS_DIR));
            for (const QString& name : pictures.entryList({QStringLiteral("*.png")}, QDir::Files)) {
                const QString target = QDir(QStringLiteral(QUORVEL_VIEW_ARTIFACTS_DIR)).filePath(name);
                QFile::remove(target);
                QFile::copy(pictures.filePath(name), target);
            }
        }
        return program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0;
    }

private slots:
    void initTestCase() {
        service = std::make_unique<apps_test::ServiceStandIn>();
        QVERIFY(returning_user.isValid());
    }

    void firstStartLogsInByHand() { QVERIFY(runProgram(QStringLiteral("loginByHand"), returning_user)); }

    void secondStartLogsInByItselfUntilTheLogout() {
        QVERIFY(runProgram(QStringLiteral("autoLoginThenLogout"), returning_user));
    }

    void thirdStartWaitsForTheForm() {
        QVERIFY(runProgram(QStringLiteral("staysOnTheForm"), returning_user));
    }

    void freshStartShowsTheSurveyFirst() {
        const QTemporaryDir new_user;
        QVERIFY(new_user.isValid());
        QVERIFY(runProgram(QStringLiteral("surveyThenLogin"), new_user));
        QVERIFY(runProgram(QStringLiteral("surveyStaysAnswered"), new_user));
    }

    void aChosenLanguageOutlivesTheProgram() {
        const QTemporaryDir user;
        QVERIFY(user.isValid());
        QVERIFY(runProgram(QStringLiteral("languageChosenInSettings"), user));
        QVERIFY(runProgram(QStringLiteral("languageKeptAfterRestart"), user));
    }

    // Nothing listens at the capture helper's socket: the window says how to start the service.
    void aStoppedCaptureServiceIsExplained() {
        const QTemporaryDir user;
        QVERIFY(user.isValid());
        QProcessEnvironment extra;
        extra.insert(QString::fromLatin1(platform::capture_helper_socket_variable),
                     QDir(user.path()).filePath(QStringLiteral("capture-helper.socket")));
        extra.insert(capture_case_variable, QStringLiteral("service"));
        QVERIFY(runProgram(QStringLiteral("captureReasons"), user, extra));
    }

    // A socket only root may use, as the installed one is to a user outside its group, and the
    // program run as another user: the window says how to join the group.
    void aUserOutsideTheCaptureGroupIsExplained() {
        const passwd* outsider = ::getpwnam("nobody");
        if (::geteuid() != 0 || outsider == nullptr) {
            QSKIP_WITHOUT_CAPABILITY("running the program as another user needs root and a user nobody");
        }
        const QTemporaryDir sockets;
        QVERIFY(sockets.isValid());
        const std::string path =
            QDir(sockets.path()).filePath(QStringLiteral("capture-helper.socket")).toStdString();
        const int listening = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
        QVERIFY(listening >= 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.c_str(), path.size());
        QVERIFY(::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0);
        QVERIFY(::listen(listening, 4) == 0);
        // Root's alone; its folder lets others reach it, and be refused.
        QVERIFY(::chmod(path.c_str(), 0600) == 0);
        QVERIFY(::chmod(sockets.path().toLocal8Bit().constData(), 0755) == 0);
        const QTemporaryDir user;
        QVERIFY(user.isValid());
        QProcessEnvironment extra;
        extra.insert(QString::fromLatin1(platform::capture_helper_socket_variable),
                     QString::fromStdString(path));
        extra.insert(capture_case_variable, QStringLiteral("group"));
        const bool passed = runProgram(QStringLiteral("captureReasons"), user, extra, outsider);
        ::close(listening);
        QVERIFY(passed);
    }

    void cleanupTestCase() { service.reset(); }
};

int main(int argc, char** argv) {
    // A crash of this program leaves no stand-in or program of its running.
    testing_support::start_test_program();
    QByteArray scenario = qgetenv(scenario_variable);
    if (scenario.isEmpty()) {
        // A client of the wrapper's display, which ends with its last client, between the runs.
        QGuiApplication parent(argc, argv);
        WindowEndToEndTest test;
        return QTest::qExec(&test, argc, argv);
    }
    const std::string address = environment(service_variable).toStdString();
    const auto options = client_test::command_line({"--skip-update", "--ws", address, "--ws-ca-file",
                                                    environment(ca_variable).toStdString(), "--portalapi",
                                                    address, "--eventservice", address});
    int program_argc = 1;
    QuorvelApp app(program_argc, argv, *options);
    QuorvelApp::setInstance(&app);
    // No connectivity probe leaves the machine, and the system's interfaces stay unlisted.
    multiinternet_test::keep_interfaces_quiet(app);
    int status = 0;
    {
        ProgramRun run;
        char* run_argv[] = {argv[0], scenario.data(), nullptr};
        status = QTest::qExec(&run, 2, run_argv);
    }
    client_test::finish_network_requests(app);
    QuorvelApp::setInstance(nullptr);
    return status;
}

#include "tst_window_end_to_end.moc"
