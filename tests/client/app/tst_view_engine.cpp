/*
 * Loads QML through quorvel::ViewEngine and checks the outcome in the engine, in the created
 * objects and in a captured log. The loading tests each build a ViewEngine of their own and call
 * setUp() before they load or compile QML. Qt's own messages pass through the installed handler
 * into the log that the slots share. The slots run in the order of their declaration, so state
 * that belongs to the process carries over from one to the next. Two table-driven tests at the end
 * call the message handler and the graphics name lookup directly, without an engine.
 */
#include "client/app/qt_message_handler.h"
#include "client/app/startup.h"
#include "client/app/view_engine.h"
#include "client/ping/rtt_samples_generator.h"
#include "test_support.h"
#include "tests/client/app/import_views_plugin.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickWindow>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <optional>

using client_test::CapturedLog;
using quorvel::LogLevel;

namespace {

// Matches a whole log text, not a part of it, so a negated check already passes when the wording
// differs by one character.
bool contains(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

} // namespace

// The message handler and the collection of start-up warnings are process-wide: the failing
// load runs first, while warnings are still collected.
class ViewEngineTest : public QObject {
    Q_OBJECT

    std::shared_ptr<CapturedLog> log;
    // The engines receive pointers to these two objects. As members of the test class they outlive
    // each ViewEngine, which lives on a test's stack.
    QObject application;
    QObject errorInterface;

private slots:
    // Runs once before the other slots. The capture and the handler stay in place for the whole
    // run, which is why the tests share one log instead of installing their own.
    void initTestCase() {
        log = CapturedLog::install();
        quorvel::install_qt_message_handler();
        // A second install must not chain the handler to itself (every message would recurse).
        quorvel::install_qt_message_handler();
    }

    // Runs before each test and before each row of a data-driven test, so a row can expect an
    // exact number of lines counted from zero.
    void init() { log->clear(); }

    void failedRootIsLoggedReportedAndEndsTheRunWithMinusOne() {
        // Only the application is given here; the other hooks are left out, so no window id is
        // reported in this test.
        quorvel::ViewEngine views({&application});
        views.setUp();
        const QUrl missing(QStringLiteral("qrc:/qt/qml/quorvel/content/Missing.qml"));
        const std::string expected = "Loading of module " + missing.toString().toStdString() + " failed";

        // The failure has to arrive as an exception out of loadRoot() itself, before an event loop
        // runs. The log then carries the same text, so one expected string serves both checks.
        QCOMPARE(client_test::thrown_text([&] { views.loadRoot(missing); }), expected);
        QVERIFY(contains(log->texts(LogLevel::error), expected));

        // The marker is not collected; the reasons that follow it are, and are reported.
        const QStringList warnings = quorvel::startup_warnings();
        // The list has to be read after the failed load, because that load is what fills it.
        QVERIFY(!warnings.isEmpty());
        QVERIFY(!warnings.contains(QStringLiteral(": QQmlApplicationEngine failed to load component")));
        // The warnings are joined because the file name may stand in whichever of them gives the
        // reason.
        QVERIFY(warnings.join('\n').contains(QStringLiteral("Missing.qml")));
        // This build names no analytics service for it: the send is only logged.
        const auto debug = log->texts(LogLevel::debug);
        // Searches for a part of the text, since the logged line may go on after the event name.
        QVERIFY(std::any_of(debug.begin(), debug.end(), [](const std::string& text) {
            return text.find("[Analytics] No analytics service to send qml_module_load_failed to") !=
                   std::string::npos;
        }));

        // A second load of the same URL gives the typed exception that report_startup_failure()
        // takes; thrown_text() above yields its text alone.
        try {
            views.loadRoot(missing);
        } catch (const quorvel::RootComponentError& error) {
            // The returned value is the exit code for the process, the same -1 with which the
            // event loop ends below.
            QCOMPARE(quorvel::report_startup_failure(error), -1);
        }
        // The queued creation-failure notification ends the event loop with -1.
        QCOMPARE(QCoreApplication::exec(), -1);
    }

    void rootLoadsWithProvidersAndContextObjects() {
        // Both ids start at 0 and are written by the hooks through references. They are declared
        // before the engine, so they are still there when it is destroyed.
        WId mainWindow = 0;
        WId hudWindow = 0;
        quorvel::ViewEngineHooks hooks{&application,
                                       &errorInterface,
                                       [&](WId id) { mainWindow = id; },
                                       [&](WId id) { hudWindow = id; },
                                       {}};
        quorvel::ViewEngine views(hooks);
        views.setUp();
        // Without an argument the engine loads its default root. The hooks must have run by the
        // time this returns, since no event loop runs before the ids are compared.
        views.loadRoot();

        QQmlApplicationEngine& engine = views.engine();
        // The root item owns the main and the overlay window and names them for the start-up.
        QObject* root = engine.rootObjects().constFirst();
        // findChild() searches the whole tree below the root and compares the objectName, not the
        // QML id. Renaming the object in QML makes this pointer null.
        auto* window = root->findChild<QQuickWindow*>(QStringLiteral("main"));
        QVERIFY(window != nullptr);
        QCOMPARE(window->title(), QStringLiteral("Quorvel"));
        // The hook must hand over the id of this very window; a hook wired to the wrong window
        // shows up here and in the comparison of the two ids below.
        QCOMPARE(mainWindow, window->winId());
        auto* hud = root->findChild<QQuickWindow*>(QStringLiteral("hud"));
        QVERIFY(hud != nullptr);
        QCOMPARE(hudWindow, hud->winId());
        QVERIFY(hudWindow != mainWindow);
        // Loading creates the overlay window but must leave it hidden.
        QVERIFY(!hud->isVisible());
        // Without the application object the views log errors of their own, but none of the windows.
        QVERIFY(!contains(log->texts(LogLevel::error), "Could not determine app window"));
        QVERIFY(!contains(log->texts(LogLevel::error), "Could not determine hud window"));
        const auto info = log->texts(LogLevel::info);
        // rfind() with position 0 is a prefix test. The name after the prefix depends on the
        // machine, so it is left open.
        QVERIFY(std::any_of(info.begin(), info.end(),
                            [](const std::string& text) { return text.rfind("RHI backend: ", 0) == 0; }));

        for (const char* id : {"appicon", "processicon", "cache", "icon"}) {
            QVERIFY2(engine.imageProvider(QString::fromLatin1(id)) != nullptr, id);
        }
        QVERIFY(engine.networkAccessManagerFactory() != nullptr);
        QQmlContext* context = engine.rootContext();
        // Compares addresses: QML must see the object given in the hooks, not another one. The two
        // properties after it are created by the engine side, so their presence is what can be
        // checked.
        QCOMPARE(context->contextProperty(QStringLiteral("ErrorInterface")).value<QObject*>(),
                 &errorInterface);
        QVERIFY(context->contextProperty(QStringLiteral("connectionsModel")).value<QObject*>() != nullptr);
        QVERIFY(context->contextProperty(QStringLiteral("NetworkMapController")).value<QObject*>() !=
                nullptr);

        // Warnings after the load are no longer collected.
        const qsizetype collected = quorvel::startup_warnings().size();
        // This goes through the installed handler like a warning from QML. The size is compared
        // with an earlier one because the failed load of the first test has already left entries
        // in the list.
        qWarning("late warning");
        QCOMPARE(quorvel::startup_warnings().size(), collected);
    }

    // One inline document imports the modules and names their types, so a missing registration
    // makes create() fail with an error that tells which one. The enumerators are compared as
    // numbers. Model roles of one's own lie above Qt::UserRole, which is 256, so the expected 257,
    // 264 and 275 are the offsets 1, 8 and 19; inserting a role in between shifts the later ones.
    void viewsReachTheRegisteredTypes() {
        quorvel::ViewEngine views({&application});
        views.setUp();
        // Declared after the engine, as is the object created from it, so both are destroyed
        // before the engine they depend on.
        QQmlComponent component(&views.engine());
        component.setData(R"(
            import QtQml
            import LayersManager 1.0
            import BlurInterface 1.0
            import BuildInfo 1.0
            import ConnectionDetailsModel 1.0
            import AppConnectionsModel 1.0
            import RttChartController 1.0
            import AppsModel 1.0
            import CommunityServersModel 1.0
            import Speedtest 1.0
            import Mtr 1.0
            import TrafficShaperModel 1.0
            import quorvel 1.0
            QtObject {
                property var singletons: [LayersManager, BlurInterface, BuildInfo, ProfileController,
                    ProcessPicker]
                property list<QtObject> created: [ConnectionDetailsModel {}, AppConnectionsModel {},
                    RttChartController {}, AppsModel {}, CommunityServersModel {}]
                property var hopErrors: [Mtr.NoError, Mtr.WaitingReply, Mtr.NoReply, Mtr.Unreacheable]
                property int speedtestFetchConfig: Speedtest.FetchConfig
                property int speedtestDone: Speedtest.Done
                property var serverRoles: [CommunityServersModel.Id, CommunityServersModel.Region,
                    CommunityServersModel.Favorite]
            })",
                          QUrl(QStringLiteral("qrc:/types.qml")));
        // create() returns null when an import or a type cannot be resolved, and otherwise leaves
        // the object to the caller, hence the unique_ptr.
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object != nullptr, qPrintable(component.errorString()));
        // The order of this list matters below: position 3 is ProfileController and position 4 is
        // ProcessPicker.
        QCOMPARE(object->property("singletons").toList().size(), 5);
        // The route view tells hops apart by these numbers.
        QCOMPARE(object->property("hopErrors").toList(), (QVariantList{0, 1, 2, 3}));
        // The speed test's states reach the views by name.
        QCOMPARE(object->property("speedtestFetchConfig").toInt(), 1);
        QCOMPARE(object->property("speedtestDone").toInt(), 9);
        // The community servers page sorts and marks by role name.
        QCOMPARE(object->property("serverRoles").toList(), (QVariantList{257, 264, 275}));
        // Before any login the profile shows no account.
        QObject* profile = object->property("singletons").toList().at(3).value<QObject*>();
        QVERIFY(profile != nullptr);
        QCOMPARE(profile->property("affiliateId").toString(), QStringLiteral("0"));
        // fromName() finds a type only once it has been registered under exactly this spelling.
        QVERIFY(QMetaType::fromName("QSharedPointer<InitialData>").isValid());
        // The process picker shows its rows through its own model.
        QObject* picker = object->property("singletons").toList().at(4).value<QObject*>();
        QVERIFY(picker != nullptr);
        // The cast gives null both for a missing model and for an object that is no item model, so
        // one check covers the two cases.
        QVERIFY(qobject_cast<QAbstractItemModel*>(picker->property("model").value<QObject*>()) != nullptr);
        QCOMPARE(picker->property("numSelected").toUInt(), 0U);

        // Speedtest is there for its enumerators; creating an instance must be refused. The error
        // is already known after setData(), without a call to create().
        QQmlComponent uncreatable(&views.engine());
        uncreatable.setData("import Speedtest 1.0\nSpeedtest {}", QUrl(QStringLiteral("qrc:/speedtest.qml")));
        QVERIFY(uncreatable.isError());
        QVERIFY(
            uncreatable.errorString().contains(QStringLiteral("This component cannot be created by QML")));
    }

    // Before any login the connection bar lists nothing.
    void recentAppsControllerIsASingletonOfTheModule() {
        quorvel::ViewEngine views({&application});
        views.setUp();
        QQmlComponent component(&views.engine());
        // The binding is evaluated while create() runs, so the property can be read straight
        // afterwards.
        component.setData("import QtQml\nimport quorvel 1.0\nQtObject { property var apps: "
                          "RecentAppsController.recentApps }",
                          QUrl(QStringLiteral("qrc:/recent.qml")));
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object != nullptr, qPrintable(component.errorString()));
        QCOMPARE(object->property("apps").toList().size(), 0);
    }

    // The traffic shaper page names the controller, its list and their enumerations; without an
    // engine the switch reads off and a rule finds no row. The list's view mode is written and
    // read back by enumerator.
    void trafficShaperControllerIsASingletonOfTheModule() {
        quorvel::ViewEngine views({&application});
        views.setUp();
        QQmlComponent component(&views.engine());
        // Bindings get their first value before Component.onCompleted runs. The property mine
        // therefore follows the write to viewMode through the model's change signal, unless that
        // mode was set already. All of this happens inside create().
        component.setData(R"(
            import QtQml
            import Speedtest 1.0
            import TrafficShaperModel 1.0
            import quorvel 1.0
            QtObject {
                property bool enabled: TrafficShaperController.enabled
                property bool idle: TrafficShaperController.speedtestState === Speedtest.Ready
                property bool ruleSet: TrafficShaperController.model.setRule(
                    TrafficShaperController.model.index(0, 0), TrafficShaperModel.Block, 0, 0)
                Component.onCompleted: TrafficShaperController.model.viewMode = TrafficShaperModel.ModeMyPriorities
                property bool mine: TrafficShaperController.model.viewMode === TrafficShaperModel.ModeMyPriorities
            })",
                          QUrl(QStringLiteral("qrc:/shaper.qml")));
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object != nullptr, qPrintable(component.errorString()));
        QCOMPARE(object->property("enabled").toBool(), false);
        // The strict comparison in QML needs the controller's state and the enumerator to arrive
        // as the same type as well as the same number.
        QCOMPARE(object->property("idle").toBool(), true);
        // With no rows, index(0, 0) is an invalid index, and setRule() must answer it with false
        // rather than touch a row.
        QCOMPARE(object->property("ruleSet").toBool(), false);
        QCOMPARE(object->property("mine").toBool(), true);
    }

    // A chart view hands its series and the series' generator to its controller.
    void chartViewsPassSeriesAndGenerators() {
        quorvel::ViewEngine views({&application});
        views.setUp();
        // The component and the chart are declared later and are destroyed first, so the generator
        // is still alive while the chart exists.
        quorvel::RTT_SamplesGenerator generator;
        std::optional<quorvel::RTT_Sample::time_point> time;
        // One sample is enough: it has to appear as one point in the series. The time passed with
        // it is empty.
        generator.samples().addSample(42, time);
        // Must be set before create(), because Component.onCompleted looks up rttSeries by this
        // name.
        views.engine().rootContext()->setContextProperty(QStringLiteral("rttSeries"), &generator);
        QQmlComponent component(&views.engine());
        component.setData(R"(
            import QtQuick
            import QtCharts
            import RttChartController 1.0
            ChartView {
                property alias line: line
                RttChartController { id: controller }
                LineSeries { id: line }
                Component.onCompleted: controller.addSeries(line, rttSeries)
            })",
                          QUrl(QStringLiteral("qrc:/chart.qml")));
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object != nullptr, qPrintable(component.errorString()));
        // A QML id cannot be reached from C++; the alias in the document exposes the series as a
        // property.
        auto* line = object->property("line").value<QObject*>();
        QVERIFY(line != nullptr);
        // The sample was added before the series was attached, so addSeries() has to deliver what
        // the generator already holds.
        QCOMPARE(line->property("count").toInt(), 1);
        QVERIFY(log->texts(LogLevel::error).empty());
    }

    // The enumerations travel as int, so they need no metatype of their own. A level of -1 stands
    // for a message that must not reach the log.
    void qtMessagesReachTheLog_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("withContext");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("line");
        // The line is built as file, colon, line number, function, colon and text. The %1 in the
        // text must come out unchanged: a handler that filled in placeholders after inserting the
        // text would replace it.
        QTest::newRow("warning") << int(QtWarningMsg) << true << int(LogLevel::warning)
                                 << "view.qml:12 onClicked: text %1";
        QTest::newRow("critical") << int(QtCriticalMsg) << true << int(LogLevel::error)
                                  << "view.qml:12 onClicked: text %1";
        QTest::newRow("info") << int(QtInfoMsg) << true << int(LogLevel::info)
                              << "view.qml:12 onClicked: text %1";
        QTest::newRow("no context") << int(QtWarningMsg) << false << int(LogLevel::warning) << ":0 : text %1";
        QTest::newRow("debug") << int(QtDebugMsg) << true << -1 << "";
    }

    void qtMessagesReachTheLog() {
        QFETCH(int, type);
        QFETCH(bool, withContext);
        QFETCH(int, level);
        QFETCH(QString, line);
        // QMessageLogContext cannot be copied. Both branches are temporaries, so the chosen one is
        // built directly in place; a named object in either branch would not compile.
        const QMessageLogContext context =
            withContext ? QMessageLogContext("view.qml", 12, "onClicked", "qml") : QMessageLogContext();
        // Called directly and not through qWarning(), so that the test can choose the file, line
        // and function.
        quorvel::qt_message_handler(QtMsgType(type), context, QStringLiteral("text %1"));
        const auto lines = log->lines();
        if (level < 0) {
            QVERIFY(lines.empty());
            return;
        }
        QCOMPARE(lines.size(), std::size_t(1));
        QCOMPARE(int(lines.front().first), level);
        QCOMPARE(QString::fromStdString(lines.front().second), line);
    }

    // The position in the table is the number passed to graphics_api_name(): 4 expects
    // "Direct3D11" and 8 expects "Direct3D12". The last entry, 9, lies past the known values and
    // expects "Unknown".
    void graphicsApiNames_data() {
        QTest::addColumn<int>("api");
        QTest::addColumn<QString>("name");
        const char* names[] = {"Unknown", "Software", "OpenVG", "OpenGL",     "Direct3D11",
                               "Vulkan",  "Metal",    "NULL",   "Direct3D12", "Unknown"};
        // The bound has to equal the number of entries in names; a new entry needs both changed.
        for (int api = 0; api < 10; ++api) {
            QTest::addRow("%d", api) << api << QString::fromLatin1(names[api]);
        }
        // A negative value must also end in the fallback name instead of being used as an index.
        QTest::addRow("negative") << -1 << QStringLiteral("Unknown");
    }

    void graphicsApiNames() {
        QFETCH(int, api);
        QFETCH(QString, name);
        QCOMPARE(QString::fromLatin1(quorvel::graphics_api_name(api)), name);
    }
};

// Creates the application object before the slots run; the windows and the chart need one with GUI
// support.
QTEST_MAIN(ViewEngineTest)
#include "tst_view_engine.moc"
