/*
 * Exercises the final-server selection: loading a list, filtering it by continent and text, and
 * the background pass that estimates a ping for each id. The fixture hands the controller a
 * context of callbacks, and the fake estimates answer the pass on its own thread while counting
 * its calls. Results reach the list through the event loop, so a case decides when they arrive by
 * running or withholding it. The call counter and the phase added to each ping tell which pass did
 * what, without relying on exact timing.
 */
#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonObject>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QtTest>

// After the Qt headers: moc cannot parse <compare> (the first include of the library's types)
// when it is the first standard header it reads.
#include "client/apps/app.h"
#include "client/apps/network_map.h"
#include "client/controllers/fs_selection_controller.h"
#include "client/login/initial_data.h"
#include "client/models/fs_list_model.h"
#include "tests/client/apps/app_support.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

using quorvel::FsListModel;
using quorvel::FsSelectionController;

namespace {

struct ServerSpec {
    std::uint32_t id = 0;
    const char* name = "";
    // A single continent bit: the cases below read 2 as SA and 4 as EU.
    std::uint8_t continent = 4;
};

std::shared_ptr<const quorvel::NetworkMap> network_map(std::initializer_list<ServerSpec> servers) {
    quorvel::InitialData data;
    for (const auto& server : servers) {
        quorvel::InitialData::FinalServerEntry entry;
        entry.id = server.id;
        entry.name = QString::fromLatin1(server.name);
        entry.continent = server.continent;
        data.final_servers.append(entry);
    }
    // The map is filled through a non-const pointer first and then handed out as const.
    auto map = std::make_shared<quorvel::NetworkMap>(nullptr);
    map->init(data);
    return map;
}

// Ten European servers "S 1" to "S 10".
std::shared_ptr<const quorvel::NetworkMap> ten_servers() {
    return network_map({{1, "S 1"},
                        {2, "S 2"},
                        {3, "S 3"},
                        {4, "S 4"},
                        {5, "S 5"},
                        {6, "S 6"},
                        {7, "S 7"},
                        {8, "S 8"},
                        {9, "S 9"},
                        {10, "S 10"}});
}

// The routing library's answers as the pings pass sees them: each estimate takes `delay` and
// gives the id's ping plus 1000 times the phase the test is in when the estimate starts, so a
// delivery shows which pass it came from. Ids without a ping have no estimate.
struct FakeEstimates {
    // Not locked: the fixture fills it before a pass can start, and afterwards it is only read.
    std::map<std::uint32_t, std::int32_t> pings;
    std::atomic<int> delay_ms{0};
    std::atomic<int> phase{0};
    std::atomic<int> calls{0};

    std::optional<std::int32_t> estimate(libquorvel::FinalServerID id) {
        // Read before the sleep, so an estimate begun in phase 0 keeps that mark even if the test
        // moves to phase 1 meanwhile. For a ping of 2 the answer is 2 in phase 0 and 1002 in phase
        // 1.
        const int started_in = phase.load();
        // Counted at the start, before the sleep: a count of 1 means that an estimate has begun,
        // not that it has finished. Ids without a ping count too.
        ++calls;
        std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms.load()));
        const auto found = pings.find(id.value);
        if (found == pings.end()) {
            return std::nullopt;
        }
        return found->second + 1000 * started_in;
    }
};

std::vector<libquorvel::FinalServerID> ids(std::initializer_list<std::int32_t> values) {
    return apps_test::fs_ids(values);
}

QJsonArray codes(std::initializer_list<const char*> values) {
    QJsonArray array;
    for (const char* code : values) {
        array.append(QJsonObject{{QStringLiteral("regionCode"), QString::fromLatin1(code)}});
    }
    return array;
}

struct FsSelectionControllerFixture {
    explicit FsSelectionControllerFixture(std::shared_ptr<const quorvel::NetworkMap> map_ = ten_servers(),
                                          std::map<std::uint32_t, std::int32_t> pings = {})
        : map(std::move(map_)) {
        estimates->pings = std::move(pings);
        quorvel::ControllerContext context;
        // Reads the member at each call, so a case that resets the fixture's map takes it away
        // from the controller as well.
        context.network_map = [this] { return map; };
        // Captures the shared pointer rather than the fixture, so the callback keeps the estimates
        // alive for as long as a pass may call it.
        context.estimate_fs_ping = [estimates = estimates](const quorvel::NetworkMap&, const quorvel::App&,
                                                           libquorvel::FinalServerID id) {
            return estimates->estimate(id);
        };
        // Keeps the handler instead of connecting it to anything; a case logs out by calling it.
        context.on_logged_out = [this](QObject*, std::function<void()> handler) {
            logged_out = std::move(handler);
        };
        controller = std::make_unique<FsSelectionController>(std::move(context));
        // In fatal mode a change that the proxy reports inconsistently aborts the run at that
        // point, in whichever case it happens.
        proxy_tester = std::make_unique<QAbstractItemModelTester>(
            proxy(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    }
    ~FsSelectionControllerFixture() {
        // The tester watches a proxy reached through the controller, so it goes first. The
        // controller follows while the map, app and estimates its pass uses still exist.
        proxy_tester.reset();
        controller.reset();
    }
    FsSelectionControllerFixture(const FsSelectionControllerFixture&) = delete;
    FsSelectionControllerFixture& operator=(const FsSelectionControllerFixture&) = delete;

    [[nodiscard]] QAbstractItemModel* proxy() const {
        return qobject_cast<QAbstractItemModel*>(controller->servers());
    }

    // Loads and watches the new list for as long as it lives.
    bool load(const std::vector<libquorvel::FinalServerID>& list) {
        const bool loaded = controller->loadServers(app.get(), list);
        if (auto* model = controller->listModel()) {
            // A child of the model, so the tester is deleted together with the list it watches.
            new QAbstractItemModelTester(model, QAbstractItemModelTester::FailureReportingMode::Fatal, model);
        }
        return loaded;
    }

    [[nodiscard]] QStringList names() const {
        QStringList result;
        // Reads through the proxy, so the names come filtered and in the order shown, not in the
        // order loaded.
        for (int row = 0; row < proxy()->rowCount(); ++row) {
            result << proxy()->index(row, 0).data().toString();
        }
        return result;
    }
    [[nodiscard]] QList<int> pings() const {
        QList<int> result;
        for (int row = 0; row < proxy()->rowCount(); ++row) {
            // An empty value also turns into 0, so a row without an estimate reads 0 either way.
            result << proxy()->index(row, 0).data(FsListModel::RawPing).toInt();
        }
        return result;
    }

    std::shared_ptr<const quorvel::NetworkMap> map;
    std::unique_ptr<quorvel::App> app = std::make_unique<quorvel::App>(
        apps_test::definition(7), nullptr, std::nullopt, quorvel::App::Services{});
    std::shared_ptr<FakeEstimates> estimates = std::make_shared<FakeEstimates>();
    std::function<void()> logged_out;
    std::unique_ptr<FsSelectionController> controller;
    std::unique_ptr<QAbstractItemModelTester> proxy_tester;
};

// Qt debug messages written while it lives.
class DebugMessages {
public:
    // The handler is process-wide. Putting the previous one back on destruction limits the
    // recording to the enclosing scope.
    DebugMessages() { previous = qInstallMessageHandler(&DebugMessages::handle); }
    ~DebugMessages() {
        qInstallMessageHandler(previous);
        messages().clear();
    }
    DebugMessages(const DebugMessages&) = delete;
    DebugMessages& operator=(const DebugMessages&) = delete;

    static QStringList& messages() {
        // Static because Qt takes a plain function pointer, which has no object to write to. The
        // destructor clears it, so the next recorder starts empty.
        static QStringList written;
        return written;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& text) {
        // Messages of other types are dropped while this handler is installed.
        if (type == QtDebugMsg) {
            messages() << text;
        }
    }
    QtMessageHandler previous = nullptr;
};

// An estimate of a pass that a join must stop: a join that waited for the whole pass of ten would
// see all ten made, one that stops after the estimate in progress at most two. The tests count the
// estimates rather than time the join, which a loaded machine makes as long as it likes.
constexpr int slow_estimate_ms = 300;

} // namespace

class FsSelectionControllerTest : public QObject {
    Q_OBJECT

private slots:
    void loadNeedsAnAppAndANetworkMap() {
        FsSelectionControllerFixture fixture;
        QVERIFY(fixture.load(ids({1, 2})));
        QCOMPARE(fixture.proxy()->rowCount(), 2);
        QVERIFY(!fixture.controller->loadServers(nullptr, ids({3})));
        // The context callback returns this member, so from here on the controller gets a null
        // map.
        fixture.map.reset();
        QVERIFY(!fixture.load(ids({3})));
        // Both refused loads left the first list untouched.
        QCOMPARE(fixture.names(), QStringList({"S 1", "S 2"}));
    }

    void unknownIdsGiveAnEmptyListWithoutAPass() {
        FsSelectionControllerFixture fixture;
        QSignalSpy continents(fixture.controller.get(), &FsSelectionController::continentsChanged);
        QVERIFY(fixture.load(ids({98, 99})));
        QVERIFY(fixture.controller->listModel() != nullptr);
        QCOMPARE(fixture.controller->listModel()->rowCount(), 0);
        QCOMPARE(fixture.proxy()->rowCount(), 0);
        QVERIFY(fixture.controller->continents().isEmpty());
        // The continents were empty before the load and still are, so nothing is announced.
        QCOMPARE(continents.size(), 0);
        // A pass would try both ids at once.
        QTest::qWait(150);
        QCOMPARE(fixture.estimates->calls.load(), 0);
    }

    void passOrdersTheListByItsEstimates() {
        FsSelectionControllerFixture fixture(
            network_map({{1, "Lima", 2}, {2, "Paris", 4}, {3, "Oslo", 4}, {4, "Nowhere", 64}}),
            {{1, 50}, {2, 10}, {3, 30}});
        QSignalSpy continents(fixture.controller.get(), &FsSelectionController::continentsChanged);
        QVERIFY(fixture.load(ids({3, 1, 99, 2, 4, 3})));
        // List order until the estimates arrive; the unknown id is left out, the repeated one kept.
        QCOMPARE(fixture.names(), QStringList({"Oslo", "Lima", "Paris", "Nowhere", "Oslo"}));
        QCOMPARE(fixture.pings(), QList<int>({0, 0, 0, 0, 0}));
        // The server of no known continent counts as North American.
        QCOMPARE(fixture.controller->continents(), codes({"NA", "SA", "EU"}));
        // The codes come in the order NA, SA, EU, not in the order of the list, and the load
        // announces them once.
        QCOMPARE(continents.size(), 1);
        QVERIFY(fixture.controller->isContinentAvailable("NA"));
        QVERIFY(!fixture.controller->isContinentAvailable("AS"));

        // Rows are sorted by ping, and a missing estimate counts as 0, so Nowhere leads. Paris at
        // 10 follows, then Oslo twice at 30 and Lima at 50.
        QTRY_COMPARE(fixture.pings(), QList<int>({0, 10, 30, 30, 50}));
        QCOMPARE(fixture.names(), QStringList({"Nowhere", "Paris", "Oslo", "Oslo", "Lima"}));
        // Every given id is tried, the unknown one too.
        QCOMPARE(fixture.estimates->calls.load(), 6);
    }

    void sampleDataFiltersByContinentAndCaseFreeText() {
        FsSelectionControllerFixture fixture;
        fixture.controller->loadMockedData();
        QCOMPARE(fixture.names(), QStringList({"Rome 1", "Milan 2", "SaoPaulo 3"}));
        QCOMPARE(fixture.pings(), QList<int>({12, 20, 57}));
        QCOMPARE(fixture.controller->continents(), codes({"SA", "EU"}));
        QVERIFY(fixture.controller->isContinentAvailable("EU"));
        QVERIFY(!fixture.controller->isContinentAvailable("NA"));
        QVERIFY(!fixture.controller->isContinentAvailable("eu"));
        QVERIFY(!fixture.controller->isContinentAvailable(""));

        fixture.controller->setSelectedContinent("EU");
        QCOMPARE(fixture.names(), QStringList({"Rome 1", "Milan 2"}));
        // The text filter works on top of the continent: EU leaves Rome and Milan, and "mil"
        // matches Milan in spite of its capital.
        fixture.controller->setServersFilter("mil");
        QCOMPARE(fixture.names(), QStringList({"Milan 2"}));
        QCOMPARE(fixture.controller->selectedContinent(), QString("EU"));
        QCOMPARE(fixture.controller->serversFilter(), QString("mil"));
        // No pass runs on the sample data.
        QTest::qWait(50);
        QCOMPARE(fixture.estimates->calls.load(), 0);
    }

    void badContinentCodeClearsTheFilter() {
        FsSelectionControllerFixture fixture;
        fixture.controller->loadMockedData();
        fixture.controller->setSelectedContinent("SA");
        QCOMPARE(fixture.proxy()->rowCount(), 1);
        QSignalSpy changed(fixture.controller.get(), &FsSelectionController::selectedContinentChanged);
        {
            DebugMessages debug;
            fixture.controller->setSelectedContinent("XX");
            QCOMPARE(DebugMessages::messages(), QStringList({"Bad region code: XX"}));
        }
        QCOMPARE(changed.size(), 1);
        // The signal carries the empty code actually stored, not the "XX" that was asked for.
        QCOMPARE(changed[0][0].toString(), QString());
        QCOMPARE(fixture.controller->selectedContinent(), QString());
        QCOMPARE(fixture.proxy()->rowCount(), 3);

        fixture.controller->setSelectedContinent("EU");
        {
            DebugMessages debug;
            fixture.controller->setSelectedContinent("");
            QVERIFY(DebugMessages::messages().isEmpty());
        }
        // Three changes since the spy was set: the bad code cleared SA, EU was chosen, and the
        // empty code cleared it again, this time without a message.
        QCOMPARE(changed.size(), 3);
        QCOMPARE(changed[2][0].toString(), QString());
        QCOMPARE(fixture.proxy()->rowCount(), 3);
    }

    void sameSearchTextAnnouncesWithoutFilteringAgain() {
        FsSelectionControllerFixture fixture;
        fixture.controller->loadMockedData();
        QSignalSpy changed(fixture.controller.get(), &FsSelectionController::serversFilterChanged);
        QSignalSpy layout(fixture.proxy(), &QAbstractItemModel::layoutChanged);
        fixture.controller->setServersFilter("o");
        // Taken as a baseline, since one filtering may emit the signal more than once; the
        // repeated text must add nothing to it.
        const auto refiltered = layout.size();
        QVERIFY(refiltered > 0);
        fixture.controller->setServersFilter("o");
        QCOMPARE(layout.size(), refiltered);
        QCOMPARE(changed.size(), 2);
        QCOMPARE(changed[1][0].toString(), QString("o"));
    }

    void resetsKeepTheContinentAndEmptyTheRest() {
        FsSelectionControllerFixture fixture;
        fixture.controller->loadMockedData();
        fixture.controller->setSelectedContinent("EU");
        fixture.controller->setServersFilter("rome");
        QSignalSpy filter(fixture.controller.get(), &FsSelectionController::serversFilterChanged);
        QSignalSpy continents(fixture.controller.get(), &FsSelectionController::continentsChanged);
        fixture.controller->reset();
        QCOMPARE(fixture.controller->selectedContinent(), QString("EU"));
        QCOMPARE(fixture.controller->serversFilter(), QString());
        QCOMPARE(filter.size(), 1);
        QCOMPARE(fixture.proxy()->rowCount(), 0);
        QVERIFY(fixture.controller->listModel() == nullptr);
        QCOMPARE(continents.size(), 1);
        QVERIFY(continents[0][0].toJsonArray().isEmpty());
        QVERIFY(!fixture.controller->isContinentAvailable("EU"));

        // The views' reset of a property: through the property system, only when not empty.
        const QMetaObject* meta = fixture.controller->metaObject();
        QSignalSpy continent(fixture.controller.get(), &FsSelectionController::selectedContinentChanged);
        QVERIFY(meta->property(meta->indexOfProperty("selectedContinent")).reset(fixture.controller.get()));
        QCOMPARE(fixture.controller->selectedContinent(), QString());
        QCOMPARE(continent.size(), 1);
        fixture.controller->resetSelectedContinent();
        fixture.controller->resetServersFilter();
        // Both values are already empty, so the direct resets emit nothing and the counts stay at
        // the one change each had.
        QCOMPARE(continent.size(), 1);
        QCOMPARE(filter.size(), 1);
    }

    void newLoadStopsThePassInProgress() {
        FsSelectionControllerFixture fixture(ten_servers(), {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}});
        fixture.estimates->delay_ms = slow_estimate_ms;
        QVERIFY(fixture.load(ids({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})));
        QTRY_VERIFY(fixture.estimates->calls.load() >= 1);

        // Set while the first pass is busy: its remaining answers stay below 1000, and those of
        // the new pass start at 1001.
        fixture.estimates->phase = 1;
        QVERIFY(fixture.load(ids({2, 1})));

        // Attached before the event loop runs again, so the delivery cannot slip past the spy.
        QSignalSpy delivered(fixture.controller->listModel(), &QAbstractItemModel::dataChanged);
        QTRY_COMPARE(fixture.pings(), QList<int>({1001, 1002}));
        QCOMPARE(fixture.names(), QStringList({"S 1", "S 2"}));
        // Twice the length of an estimate gives leftovers of the first pass time to show up as a
        // second dataChanged.
        QTest::qWait(2 * slow_estimate_ms);
        QCOMPARE(delivered.size(), 1);
        // The new pass made two estimates; the old one ended after the one in progress.
        QVERIFY(fixture.estimates->calls.load() - 2 <= 2);
    }

    void resultOfAReplacedPassIsDropped() {
        FsSelectionControllerFixture fixture(ten_servers(), {{1, 1}, {2, 2}});
        QVERIFY(fixture.load(ids({1, 2})));
        // Let the first pass finish and post its result without giving the result its turn.
        while (fixture.estimates->calls.load() < 2) {
            // Sleeps without running the event loop; a QTRY macro would deliver the very result
            // that has to stay queued.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // The counter rises when an estimate starts, so the pass gets a little longer to finish
        // the last one and post.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));

        fixture.estimates->phase = 1;
        // Slows the second pass, so processEvents() below can meet the old result but not yet a
        // new one. Were the old one applied, the pings would read 1 and 2 instead of 0.
        fixture.estimates->delay_ms = slow_estimate_ms;
        QVERIFY(fixture.load(ids({1, 2})));
        QCoreApplication::processEvents();
        QCOMPARE(fixture.pings(), QList<int>({0, 0}));
        QTRY_COMPARE(fixture.pings(), QList<int>({1001, 1002}));
    }

    void logoutStopsThePass() {
        FsSelectionControllerFixture fixture(ten_servers(), {{1, 1}, {2, 2}, {3, 3}});
        QVERIFY(fixture.logged_out);
        fixture.estimates->delay_ms = slow_estimate_ms;
        QVERIFY(fixture.load(ids({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})));
        QTRY_VERIFY(fixture.estimates->calls.load() >= 1);
        fixture.logged_out();
        // Read after the handler has returned. An unchanged count later shows that the pass had
        // really ended and was not merely told to stop.
        const int calls = fixture.estimates->calls.load();
        QVERIFY(calls <= 2);
        QTest::qWait(2 * slow_estimate_ms);
        QCOMPARE(fixture.estimates->calls.load(), calls);
        // Estimates finished before the logout are not delivered either: all ten rows still read
        // 0.
        QCOMPARE(fixture.pings(), QList<int>(10, 0));
        // The list stays for the views; a new load starts a new pass.
        QVERIFY(fixture.load(ids({3})));
        QTRY_COMPARE(fixture.pings(), QList<int>({3}));
    }

    void destroyingMidPassJoinsThePass() {
        FsSelectionControllerFixture fixture(ten_servers(), {{1, 1}});
        fixture.estimates->delay_ms = slow_estimate_ms;
        QVERIFY(fixture.load(ids({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})));
        QTRY_VERIFY(fixture.estimates->calls.load() >= 1);
        // The tester has to go before the controller here too, as this case destroys the
        // controller ahead of the fixture.
        fixture.proxy_tester.reset();
        fixture.controller.reset();
        const int calls = fixture.estimates->calls.load();
        QVERIFY(calls <= 2);
        QTest::qWait(2 * slow_estimate_ms);
        QCOMPARE(fixture.estimates->calls.load(), calls);
    }
};

// Models, timers and queued deliveries need an event loop but no GUI, so a core application is
// enough.
QTEST_GUILESS_MAIN(FsSelectionControllerTest)
#include "tst_fs_selection_controller.moc"
