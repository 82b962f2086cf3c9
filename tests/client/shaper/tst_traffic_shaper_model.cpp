#include "client/shaper/traffic_shaper_filter_model.h"
#include "client/shaper/traffic_shaper_model.h"
#include "tests/client/app/failed_case_log.h"
#include "tests/client/app/test_support.h"
#include "tests/client/shaper/model_rig.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using quorvel::ShapingPolicy;
using quorvel::ShapingRule;
using quorvel::TrafficShaperFilterModel;
using Model = quorvel::TrafficShaperModel;
using namespace shaper_test;

namespace {

// The row of a classid; -1 when none.
int row_of(const QAbstractItemModel& model, const QString& id) {
    for (int row = 0; row < model.rowCount(); ++row) {
        if (model.index(row, 0).data(Model::Id).toString() == id) {
            return row;
        }
    }
    return -1;
}

QVariant value(const QAbstractItemModel& model, const QString& id, int role) {
    const int row = row_of(model, id);
    return row < 0 ? QVariant() : model.index(row, 0).data(role);
}

// The names in the order the model lists them.
QStringList names(const QAbstractItemModel& model) {
    QStringList list;
    for (int row = 0; row < model.rowCount(); ++row) {
        list.push_back(model.index(row, 0).data(Model::Name).toString());
    }
    return list;
}

// Which roles dataChanged named for one row, in order.
QList<QList<int>> roles_of(const QSignalSpy& spy, int row) {
    QList<QList<int>> list;
    for (const auto& arguments : spy) {
        if (arguments.at(0).toModelIndex().row() == row) {
            list.push_back(arguments.at(2).value<QList<int>>());
        }
    }
    return list;
}

} // namespace

class TrafficShaperModelTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();

private slots:
    void init() { log->clear(); }
    void cleanup() { client_test::show_log_if_failed(*log, 40); }

    void rowsFollowTheRunningProcessesAndTheStoredRules() {
        ModelRig rig;
        rig.load();
        QVERIFY(rig.engine->setRule(QStringLiteral("/opt/stored/app"), {ShapingPolicy::Block, 0, 0},
                                    QStringLiteral("Stored app")));
        rig.tree.add(20, 1, "/opt/game/game");
        rig.tree.add(21, 1, "/opt/game/game");
        rig.tree.add(30, 1, "/usr/lib/systemd/systemd-resolved");
        rig.tree.add(31, 1, "");
        rig.tree.add(rig.own, 1, "/opt/quorvel/Quorvel");
        Model model(rig.host());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(names(model), QStringList{QStringLiteral("Stored app")});
        QCOMPARE(model.numBlockedRules(), 1);

        model.refresh();
        const QString game = QStringLiteral("/opt/game/game");
        QCOMPARE(value(model, game, Model::NumProcesses).toULongLong(), 2ULL);
        QCOMPARE(value(model, game, Model::Name).toString(), QStringLiteral("game"));
        QCOMPARE(value(model, game, Model::Policy).toInt(), 0);
        QCOMPARE(value(model, game, Qt::DecorationRole).toString(),
                 QStringLiteral("image://icon/%2Fopt%2Fgame%2Fgame"));
        // The system program and the unreadable one form one row; the client's own never shows.
        const QString winapp = QStringLiteral("@winapp");
        QCOMPARE(value(model, winapp, Model::NumProcesses).toULongLong(), 2ULL);
        QCOMPARE(value(model, winapp, Model::Name).toString(), QStringLiteral("System processes"));
        QCOMPARE(value(model, winapp, Model::ProcessName).toString(), winapp);
        QCOMPARE(value(model, winapp, Qt::DecorationRole).toString(), QString());
        QCOMPARE(row_of(model, QStringLiteral("/opt/quorvel/Quorvel")), -1);
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(value(model, QStringLiteral("/opt/stored/app"), Model::NumProcesses).toULongLong(), 0ULL);

        QSignalSpy changed(&model, &Model::dataChanged);
        rig.tree.remove(21);
        model.refresh();
        QCOMPARE(value(model, game, Model::NumProcesses).toULongLong(), 1ULL);
        QCOMPARE(roles_of(changed, row_of(model, game)), (QList<QList<int>>{{Model::NumProcesses}}));
        model.refresh();
        QCOMPARE(value(model, QStringLiteral("/opt/stored/app"), Model::NumProcesses).toULongLong(), 0ULL);

        // Without its rule and without a process, a row goes at the next refresh.
        QVERIFY(
            model.setData(model.index(row_of(model, QStringLiteral("/opt/stored/app"))), 0, Model::Policy));
        QCOMPARE(model.numBlockedRules(), 0);
        QCOMPARE(model.rowCount(), 3);
        model.refresh();
        QCOMPARE(row_of(model, QStringLiteral("/opt/stored/app")), -1);
        rig.tree.remove(20);
        model.refresh();
        QCOMPARE(model.rowCount(), 1);
    }

    void namesakesShowTheirProcessNames() {
        ModelRig rig;
        rig.load();
        rig.tree.add(20, 1, "/opt/a/tool");
        Model model(rig.host());
        model.refresh();
        QCOMPARE(value(model, QStringLiteral("/opt/a/tool"), Model::ShowProcessName).toBool(), false);
        QSignalSpy changed(&model, &Model::dataChanged);
        rig.tree.add(21, 1, "/opt/b/tool");
        model.refresh();
        QCOMPARE(value(model, QStringLiteral("/opt/a/tool"), Model::ShowProcessName).toBool(), true);
        QCOMPARE(value(model, QStringLiteral("/opt/b/tool"), Model::ShowProcessName).toBool(), true);
        QCOMPARE(roles_of(changed, 0), (QList<QList<int>>{{Model::ShowProcessName}}));
        rig.tree.remove(20);
        model.refresh();
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(value(model, QStringLiteral("/opt/b/tool"), Model::ShowProcessName).toBool(), true);
    }

    void aReusedProcessIdIsClassedAgain() {
        ModelRig rig;
        rig.load();
        rig.tree.add(20, 1, "/opt/a/tool");
        Model model(rig.host());
        model.refresh();
        rig.tree.remove(20);
        rig.tree.add(20, 1, "/opt/b/other");
        model.refresh();
        // The program now under the id gets its own row.
        QCOMPARE(value(model, QStringLiteral("/opt/b/other"), Model::NumProcesses).toULongLong(), 1ULL);
    }

    void ratesComeFromTheSecondSampleOfAClass() {
        ModelRig rig;
        rig.rig.store_enabled(0);
        rig.load();
        rig.tree.add(20, 1, "/opt/game/game");
        rig.tree.add(30, 1, "/opt/browser/browser");
        Model model(rig.host());
        QSignalSpy totals(&model, &Model::totDownloadSpeedChanged);
        const QString game = QStringLiteral("/opt/game/game");
        const QString browser = QStringLiteral("/opt/browser/browser");
        rig.openFlow(1, 20);
        rig.openFlow(2, 30);
        rig.traffic(1, 50'000, 10'000);
        // The new rows: no rate yet, then only the baseline.
        model.refresh();
        QCOMPARE(value(model, game, Model::DownloadSpeed).toULongLong(), 0ULL);
        rig.traffic(1, 125'000, 25'000);
        model.refresh();
        QCOMPARE(value(model, game, Model::DownloadSpeed).toULongLong(), 0ULL);
        rig.traffic(1, 125'000, 25'000);
        rig.traffic(2, 1'000, 0);
        model.refresh();
        QCOMPARE(value(model, game, Model::DownloadSpeed).toULongLong(), 1000ULL);
        QCOMPARE(value(model, game, Model::UploadSpeed).toULongLong(), 200ULL);
        QCOMPARE(value(model, browser, Model::DownloadSpeed).toULongLong(), 8ULL);
        QCOMPARE(model.totDownloadSpeed(), 1008ULL);
        QCOMPARE(model.totUploadSpeed(), 200ULL);

        // A new class under the same classid starts its counters again: a new baseline.
        rig.closeFlow(1);
        rig.openFlow(3, 20);
        rig.traffic(3, 1'000, 1'000);
        rig.traffic(2, 1'000, 0);
        model.refresh();
        QCOMPARE(value(model, game, Model::DownloadSpeed).toULongLong(), 1000ULL);
        QCOMPARE(model.totDownloadSpeed(), 8ULL);
        rig.traffic(3, 2'000, 1'000);
        model.refresh();
        QCOMPARE(value(model, game, Model::DownloadSpeed).toULongLong(), 16ULL);

        // After the engine restarts its counters the rates hold for one refresh.
        rig.engine->setEnabled(false);
        rig.engine->setEnabled(true);
        rig.traffic(3, 5'000, 0);
        model.refresh();
        QCOMPARE(value(model, game, Model::DownloadSpeed).toULongLong(), 16ULL);
        rig.traffic(3, 5'000, 0);
        model.refresh();
        QCOMPARE(value(model, game, Model::DownloadSpeed).toULongLong(), 40ULL);

        // A class that goes keeps the row's last rates but leaves the totals.
        rig.closeFlow(3);
        rig.closeFlow(2);
        model.refresh();
        QCOMPARE(value(model, game, Model::DownloadSpeed).toULongLong(), 40ULL);
        QCOMPARE(model.totDownloadSpeed(), 0ULL);
        QCOMPARE(totals.last().at(0).toULongLong(), 0ULL);
    }

    // A reading the driver fails to take neither resets the baseline nor shows a spike after it.
    void aFailedReadingIsAMissingSample() {
        ModelRig rig;
        rig.rig.store_enabled(0);
        rig.load();
        rig.tree.add(20, 1, "/opt/game/game");
        Model model(rig.host());
        const QString game = QStringLiteral("/opt/game/game");
        rig.openFlow(1, 20);
        // The row, then its baseline, then its first rate.
        model.refresh();
        model.refresh();
        rig.traffic(1, 125'000, 25'000);
        model.refresh();
        QCOMPARE(value(model, game, Model::DownloadSpeed).toULongLong(), 1000ULL);
        QCOMPARE(model.totDownloadSpeed(), 1000ULL);

        rig.rig.control.inject(platform::SimFlowControl::Operation::stats, platform::FlowStatus::fail);
        rig.traffic(1, 125'000, 25'000);
        model.refresh();
        QCOMPARE(value(model, game, Model::DownloadSpeed).toULongLong(), 1000ULL);
        QCOMPARE(model.totDownloadSpeed(), 1000ULL);
        rig.traffic(1, 125'000, 25'000);
        model.refresh();
        QCOMPARE(value(model, game, Model::DownloadSpeed).toULongLong(), 1000ULL);
        QCOMPARE(value(model, game, Model::UploadSpeed).toULongLong(), 200ULL);
        QCOMPARE(model.totDownloadSpeed(), 1000ULL);
    }

    void anOptimizedClassIsCountedAndClearedWhenItGoes() {
        ModelRig rig;
        rig.rig.store_enabled(0);
        rig.load();
        rig.tree.add(20, 1, "/opt/game/game");
        auto game = capture_test::make_app({.id = 3, .enabled = true});
        rig.openFlow(1, 20, game.get());
        Model model(rig.host());
        QSignalSpy optimized(&model, &Model::numOptimizedChanged);
        model.refresh();
        QCOMPARE(value(model, QStringLiteral("/opt/game/game"), Model::Optimized).toBool(), true);
        QCOMPARE(model.numOptimized(), 1);
        rig.closeFlow(1);
        model.refresh();
        QCOMPARE(value(model, QStringLiteral("/opt/game/game"), Model::Optimized).toBool(), false);
        QCOMPARE(model.numOptimized(), 0);
        QCOMPARE(optimized.size(), 2);
    }

    void rulesAreWrittenThroughToTheEngine() {
        ModelRig rig;
        rig.rig.store_enabled(10000, 10000);
        rig.load();
        rig.tree.add(20, 1, "/opt/game/game");
        Model model(rig.host());
        model.refresh();
        const QModelIndex row = model.index(0);
        QSignalSpy changed(&model, &Model::dataChanged);
        QSignalSpy blocked(&model, &Model::numBlockedRulesChanged);

        QVERIFY(model.setRule(row, Model::CustomLimit, 3000, 500));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(2).value<QList<int>>(),
                 (QList<int>{Model::Policy, Model::DownloadLimit, Model::UploadLimit}));
        QCOMPARE(rig.engine->findRule(QStringLiteral("/opt/game/game"))->rule,
                 (ShapingRule{ShapingPolicy::CustomLimit, 3000, 500}));
        // The same rule again reaches no engine: the stored text stays as it was.
        rig.rig.store->traffic_shaper.rules.set(QStringLiteral("untouched"));
        QVERIFY(model.setRule(row, Model::CustomLimit, 3000, 500));
        QVERIFY(model.setData(row, 3000U, Model::DownloadLimit));
        QCOMPARE(rig.rig.store->traffic_shaper.rules.get().toString(), QStringLiteral("untouched"));
        QCOMPARE(changed.size(), 1);

        QVERIFY(model.setData(row, 1200U, Model::UploadLimit));
        QCOMPARE(changed.last().at(2).value<QList<int>>(), (QList<int>{Model::UploadLimit}));
        QCOMPARE(model.data(row, Model::UploadLimit).toULongLong(), 1200ULL);
        QCOMPARE(model.data(row, Model::Policy).toInt(), static_cast<int>(Model::CustomLimit));
        QVERIFY(model.setData(row, Model::Block, Model::Policy));
        QCOMPARE(model.numBlockedRules(), 1);
        QCOMPARE(blocked.size(), 1);
        QCOMPARE(model.data(row, Model::DownloadLimit).toULongLong(), 3000ULL);

        // What the model refuses, and what the engine refuses, leaves the row as it was.
        changed.clear();
        for (const QVariant& wrong :
             {QVariant(QStringLiteral("Block")), QVariant(7), QVariant(-1), QVariant(1.5)}) {
            QVERIFY2(!model.setData(row, wrong, Model::Policy), qPrintable(wrong.toString()));
        }
        QVERIFY(!model.setData(row, QStringLiteral("other"), Model::Name));
        QVERIFY(!model.setRule(row, 9, 0, 0));
        QVERIFY(!model.setRule(model.index(0).sibling(5, 0), Model::Block, 0, 0));
        rig.engine->setDownloadLimit(2000);
        QVERIFY(!model.setRule(row, Model::CustomLimit, 2500, 0));
        QCOMPARE(model.data(row, Model::Policy).toInt(), static_cast<int>(Model::Block));
        QCOMPARE(changed.size(), 0);

        model.resetRules();
        QVERIFY(rig.engine->rulesSnapshot().isEmpty());
        QCOMPARE(model.data(row, Model::Policy).toInt(), 0);
        QCOMPARE(model.numBlockedRules(), 0);
    }

    void withoutAnEngineNothingIsWritten() {
        ModelRig rig;
        Model model(rig.host());
        QCOMPARE(model.rowCount(), 0);
        model.refresh();
        model.resetRules();
        QCOMPARE(model.rowCount(), 0);

        // The engine arrives with its stored rules.
        rig.rig.store->traffic_shaper.rules.set(
            QStringLiteral(R"([{"id":"/opt/game/game","policy":"PrimaryPrio","label":""}])"));
        rig.load();
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.data(model.index(0), Model::Policy).toInt(), static_cast<int>(Model::PrimaryPrio));
        QCOMPARE(model.data(model.index(0), Model::Name).toString(), QStringLiteral("game"));
        // A second engine with the same rules lists them once.
        rig.load();
        QCOMPARE(model.rowCount(), 1);
        rig.engine.reset();
        QVERIFY(!model.setData(model.index(0), Model::Block, Model::Policy));
        QVERIFY(!model.setRule(model.index(0), Model::Block, 0, 0));
    }

    void resetOfAnEmptyModelClearsTheEngineAlone() {
        ModelRig rig;
        rig.load();
        Model model(rig.host());
        QVERIFY(rig.engine->setRule(QStringLiteral("/opt/x/x"), {ShapingPolicy::Block, 0, 0}, {}));
        QCOMPARE(model.rowCount(), 0);
        QSignalSpy changed(&model, &Model::dataChanged);
        model.resetRules();
        QVERIFY(rig.engine->rulesSnapshot().isEmpty());
        QCOMPARE(changed.size(), 0);
    }

    void theMonitorRunsOnceAndStopsBackToTheStoredRules() {
        ModelRig rig;
        rig.load();
        QVERIFY(rig.engine->setRule(QStringLiteral("/opt/stored/app"), {ShapingPolicy::Block, 0, 0}, {}));
        rig.tree.add(20, 1, "/opt/game/game");
        Model model(rig.host());
        QSignalSpy reset(&model, &Model::modelReset);
        model.stopMonitor();
        QCOMPARE(reset.size(), 0);
        model.startMonitor();
        model.startMonitor();
        QCOMPARE(model.findChildren<QTimer*>().size(), 1);
        QCOMPARE(model.rowCount(), 2);
        model.stopMonitor();
        QCOMPARE(reset.size(), 1);
        QVERIFY(!model.isMonitoring());
        QCOMPARE(names(model), QStringList{QStringLiteral("app")});
    }
};

class TrafficShaperFilterModelTest : public QObject {
    Q_OBJECT

    // Stored rules of every policy and two running programs, one of them a game on its route.
    struct Listing {
        Listing() {
            rig.rig.store_enabled(0);
            rig.load();
            const auto rule = [this](const char* id, ShapingPolicy policy, const char* label) {
                QVERIFY(
                    rig.engine->setRule(QString::fromLatin1(id), {policy, 0, 0}, QString::fromLatin1(label)));
            };
            rule("/opt/p/p", ShapingPolicy::PrimaryPrio, "Prime");
            rule("/opt/c/c", ShapingPolicy::CustomLimit, "Custom");
            rule("/opt/b/b", ShapingPolicy::Block, "Blocked");
            rule("/opt/a/a", ShapingPolicy::PrimaryPrio, "Another prime");
            rig.tree.add(20, 1, "/opt/game/Gamestar");
            rig.tree.add(30, 1, "/opt/editor/Editor");
            rig.openFlow(1, 20, game.get());
            model = std::make_unique<Model>(rig.host());
            model->refresh();
            filter = new TrafficShaperFilterModel(model.get());
        }

        ModelRig rig;
        std::unique_ptr<quorvel::App> game = capture_test::make_app({.id = 3, .enabled = true});
        std::unique_ptr<Model> model;
        TrafficShaperFilterModel* filter = nullptr;
    };

private slots:
    void viewModesAndTheSearchPickTheRows_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("all") << 0 << QString() << QStringList{"Gamestar", "Another prime", "Prime",
                                                              "Custom",   "Editor",        "Blocked"};
        QTest::newRow("running") << 1 << QString() << QStringList{"Gamestar", "Editor"};
        QTest::newRow("my priorities")
            << 2 << QString() << QStringList{"Another prime", "Prime", "Custom", "Blocked"};
        QTest::newRow("search in other case") << 0 << QStringLiteral("MEST") << QStringList{"Gamestar"};
        QTest::newRow("search and mode")
            << 2 << QStringLiteral("prim") << QStringList{"Another prime", "Prime"};
        QTest::newRow("search and running") << 1 << QStringLiteral("prim") << QStringList{};
    }
    void viewModesAndTheSearchPickTheRows() {
        QFETCH(int, mode);
        QFETCH(QString, search);
        QFETCH(QStringList, shown);
        Listing listing;
        QAbstractItemModelTester tester(listing.filter,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        listing.filter->setViewMode(static_cast<Model::ViewMode>(mode));
        listing.filter->setSearch(search);
        QCOMPARE(names(*listing.filter), shown);
    }

    void optimizedRowsComeFirstInBothOrders() {
        Listing listing;
        auto& filter = *listing.filter;
        QCOMPARE(filter.numOptimized(), 1);
        QCOMPARE(filter.numBlockedRules(), 1);
        QSignalSpy ascending(&filter, &TrafficShaperFilterModel::sortAscendingChanged);
        filter.setSortAscending(false);
        QCOMPARE(names(filter),
                 (QStringList{"Gamestar", "Blocked", "Editor", "Custom", "Prime", "Another prime"}));
        filter.setSortAscending(false);
        QCOMPARE(ascending.size(), 2);
        QVERIFY(!filter.sortAscending());

        // Equal rates fall to the names; a role of no rule of its own to the values, then names.
        filter.setSortAscending(true);
        filter.setSortRole(Model::DownloadSpeed);
        QCOMPARE(names(filter),
                 (QStringList{"Gamestar", "Another prime", "Blocked", "Custom", "Editor", "Prime"}));
        filter.setSortRole(Model::NumProcesses);
        QCOMPARE(names(filter),
                 (QStringList{"Gamestar", "Another prime", "Blocked", "Custom", "Prime", "Editor"}));
        filter.setSortRole(Model::Name);
        filter.setSortAscending(false);
        QCOMPARE(names(filter),
                 (QStringList{"Gamestar", "Prime", "Editor", "Custom", "Blocked", "Another prime"}));
    }

    void customRulesFollowEveryRowWhateverIsShown() {
        ModelRig rig;
        rig.load();
        rig.tree.add(20, 1, "/opt/game/game");
        Model model(rig.host());
        model.refresh();
        TrafficShaperFilterModel filter(&model);
        QSignalSpy custom(&filter, &TrafficShaperFilterModel::customRulesEnabledChanged);
        filter.setViewMode(Model::ModeMyPriorities);
        QCOMPARE(filter.rowCount(), 0);
        QVERIFY(model.setData(model.index(0), Model::Block, Model::Policy));
        QTRY_VERIFY(filter.customRulesEnabled());
        QCOMPARE(filter.rowCount(), 1);
        filter.resetRules();
        QTRY_VERIFY(!filter.customRulesEnabled());
        QCOMPARE(custom.size(), 2);
        QCOMPARE(filter.rowCount(), 0);
    }

    void settingAValueItHasEmitsNothing() {
        Listing listing;
        auto& filter = *listing.filter;
        QSignalSpy search(&filter, &TrafficShaperFilterModel::searchChanged);
        QSignalSpy mode(&filter, &TrafficShaperFilterModel::viewModeChanged);
        filter.setSearch({});
        filter.setViewMode(Model::ModeAll);
        filter.resetViewMode();
        QCOMPARE(search.size() + mode.size(), 0);
        filter.setProperty("viewMode", static_cast<int>(Model::ModeRunningProcesses));
        filter.setSearch(QStringLiteral("x"));
        filter.resetViewMode();
        QCOMPARE(filter.viewMode(), Model::ModeAll);
        QCOMPARE(mode.size(), 2);
        QCOMPARE(search.size(), 1);
        // Forwarded rules take an index of the rule model.
        filter.setSearch({});
        const QModelIndex editor = filter.mapToSource(filter.index(names(filter).indexOf("Editor"), 0));
        QVERIFY(filter.setRule(editor, Model::PrimaryPrio, 0, 0));
        QCOMPARE(editor.data(Model::Policy).toInt(), static_cast<int>(Model::PrimaryPrio));
    }
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int status = 0;
    {
        TrafficShaperModelTest test;
        status |= QTest::qExec(&test, argc, argv);
    }
    {
        TrafficShaperFilterModelTest test;
        status |= QTest::qExec(&test, argc, argv);
    }
    return status;
}

#include "tst_traffic_shaper_model.moc"
