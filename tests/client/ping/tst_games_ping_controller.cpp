/*
 * Drives a GamesPingController through choosing servers by continent or custom region, pinging
 * them in batches, reporting the result and keeping a history. The fixture supplies a
 * ControllerContext whose callbacks look up test data and hand out scripted pingers and a timer
 * that runs out when told to, so the schedule is checked step by step without waiting. Results are
 * read from the `finished` signal and from the stored history. The last test swaps in the real
 * pinger and timer in a private network. One app record, fetched once from a library session,
 * serves as the template for the apps.
 */
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "client/app/controller_context.h"
#include "client/app/log.h"
#include "client/apps/app.h"
#include "client/login/account.h"
#include "client/ping/datacenter_pinger.h"
#include "client/ping/games_ping_controller.h"
#include "client/ping/pinger.h"
#include "client/storage/disk_storage.h"
#include "testing/private_network.h"
#include "tests/client/app/current_test.h"
#include "tests/client/app/missing_capability.h"
#include "tests/client/app/test_support.h"
#include "tests/client/apps/app_support.h"
#include "tests/client/apps/service_session.h"

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace std::chrono_literals;
using quorvel::App;
using quorvel::GamesPingController;
using quorvel::LogLevel;

namespace {

// Answers only when the test says so.
class GamesPingControllerScriptedPinger : public quorvel::Pinger {
public:
    using Pinger::Pinger;

    // Records the call and emits nothing, so a target stays unanswered until the test calls
    // reply().
    void ping(const QHostAddress& address, std::chrono::milliseconds timeout) override {
        calls.push_back(address);
        timeouts.push_back(timeout);
    }
    // Not tied to a ping: a test may call it twice for one ping, or after the controller has
    // stopped.
    void reply(int rtt) { emit success(rtt); }

    // Filled together with `timeouts`; equal positions belong to the same call.
    std::vector<QHostAddress> calls;
    std::vector<std::chrono::milliseconds> timeouts;
};

// The controller's timer, run out by the test.
struct ManualClock {
    struct Timer : quorvel::StepTimer {
        Timer(ManualClock& clock_, std::function<void()> timeout_)
            : clock(clock_)
            , timeout(std::move(timeout_)) {}
        // Clears the shared pointer so that fire() cannot reach a destroyed timer. The comparison
        // matters when another timer has been started since: that one must stay current.
        ~Timer() override {
            if (clock.current == this) {
                clock.current = nullptr;
            }
        }
        // Also makes this timer the one fire() runs. Every start adds a delay, so `delays` is the
        // whole schedule in order.
        void start(std::chrono::milliseconds delay) override {
            clock.delays.push_back(delay);
            clock.current = this;
            running = true;
        }
        // Leaves `current` in place; fire() sees that the timer is not running and returns false.
        void stop() override { running = false; }

        ManualClock& clock;
        std::function<void()> timeout;
        bool running = false;
    };

    // Runs the pending timeout; false when none is pending.
    bool fire() {
        if (current == nullptr || !current->running) {
            return false;
        }
        // Cleared before the callback, because the callback may start the timer again for the next
        // step. Clearing it afterwards would cancel that step.
        current->running = false;
        current->timeout();
        return true;
    }

    // Not owned: make_timer gives the timer to the controller, and the timer's destructor resets
    // this pointer.
    Timer* current = nullptr;
    std::vector<std::chrono::milliseconds> delays;
};

// Continent numbers as city and region records hold them. The controller reports 1 as "NA" and 4
// as "EU", and the filters use those codes.
constexpr std::uint8_t north_america = 1;
constexpr std::uint8_t europe = 4;

// Network byte order of 10.0.0.n.
std::uint32_t address_of(std::uint32_t n) {
    // For n = 1 the host value is 0x0A000001, which is 10.0.0.1. The pattern holds for n up to
    // 255; a larger n would spill into the third number.
    return qToBigEndian((10U << 24) | n);
}

std::shared_ptr<quorvel::Datacenter> datacenter(std::int32_t id, std::uint32_t city,
                                                std::int32_t protocol = 1, std::uint32_t address = 0) {
    auto record = apps_test::datacenter(id, protocol, 0, {}, address == 0 ? address_of(id) : address);
    record->city_id = city;
    record->alias = "dc" + std::to_string(id);
    return record;
}

// Holds everything the controller's callbacks reach. They capture `this`, so the fixture must stay
// at its address for as long as the controller lives.
struct GamesPingControllerFixture {
    explicit GamesPingControllerFixture(std::shared_ptr<const libquorvel::App> delivered_)
        : delivered(std::move(delivered_)) {
        QString error;
        if (!storage.open(QDir(dir.path()), error)) {
            // Throws because without storage the history checks would mean nothing.
            throw std::runtime_error(error.toStdString());
        }
        // Ids 1 and 2 are European, 3 is North American. Id 99 is left out, and the tests use it
        // for a datacenter in an unknown city.
        cities = {{1, {"Paris", "FR", europe}},
                  {2, {"Berlin", "DE", europe}},
                  {3, {"New York", "US", north_america}}};
        account->isp = QStringLiteral("Example ISP");
        quorvel::ControllerContext context;
        context.find_app = [this](std::int32_t id) -> App* {
            const auto found = apps.find(id);
            return found == apps.end() ? nullptr : found->second.get();
        };
        context.find_city = [this](std::int32_t id) -> std::optional<quorvel::CityRecord> {
            const auto found = cities.find(id);
            return found == cities.end() ? std::nullopt : std::optional(found->second);
        };
        context.account = [this] { return account; };
        context.storage = [this] { return &storage; };
        // The parent owns the pinger. The fixture keeps a QPointer, which turns null if the pinger
        // is deleted, and appends it, so a later test's pinger for the same datacenter comes last.
        context.make_pinger = [this](const quorvel::Datacenter& record, QObject* parent) -> quorvel::Pinger* {
            auto* pinger = new GamesPingControllerScriptedPinger(parent);
            pingers[record.id.value].push_back(pinger);
            return pinger;
        };
        // The parent is not used: ownership goes back through the unique_ptr.
        context.make_timer = [this](QObject*, std::function<void()> timeout) {
            return std::make_unique<ManualClock::Timer>(clock, std::move(timeout));
        };
        controller = std::make_unique<GamesPingController>(std::move(context));
    }

    // The app's lookup table gets its own datacenters and the fixture's extra ones. Set
    // `extra_datacenters` before this call, since later additions do not reach an app already
    // made.
    App& add_app(std::uint32_t id, std::vector<std::shared_ptr<quorvel::Datacenter>> datacenters,
                 std::vector<quorvel::CustomRegion> custom = {}, bool game_ping = true) {
        auto spec = apps_test::definition(id);
        spec.library_app = apps_test::library_app(*delivered, true, true, true, game_ping);
        spec.datacenters = datacenters;
        spec.custom_regions = std::move(custom);
        auto table = std::make_shared<quorvel::Datacenters>();
        for (const auto& record : datacenters) {
            table->emplace(record->id, record);
        }
        for (const auto& record : extra_datacenters) {
            table->emplace(record->id, record);
        }
        auto app = std::make_unique<App>(spec, table, std::nullopt, App::Services{});
        auto& made = *app;
        // The app lives on the heap, so the returned reference stays valid when more apps are
        // added. Adding the same id again would destroy the earlier app.
        apps[static_cast<std::int32_t>(id)] = std::move(app);
        return made;
    }

    // Runs every pending timeout until the test finishes.
    void run_out() {
        // Ends when a timeout does not start the timer again, which is how a finished test shows.
        while (clock.fire()) {
        }
    }

    GamesPingControllerScriptedPinger* pinger_of(std::uint32_t datacenter_id) {
        // Looking up an unknown id adds an empty list to the map, so a check that `pingers` is
        // empty has to come before any call of this.
        const auto& made = pingers[datacenter_id];
        return made.empty() ? nullptr : made.back().data();
    }

    // Reads the stored text directly instead of through getHistory(), so it shows what was really
    // saved. Text that is not an array gives an empty one.
    QJsonArray stored_history() {
        return QJsonDocument::fromJson(storage.internet_diagnostic.games_ping.get().toString().toUtf8())
            .array();
    }

    std::shared_ptr<const libquorvel::App> delivered;
    QTemporaryDir dir;
    quorvel::DiskStorage storage;
    std::map<std::int32_t, quorvel::CityRecord> cities;
    std::shared_ptr<quorvel::Account> account = std::make_shared<quorvel::Account>();
    std::map<std::int32_t, std::unique_ptr<App>> apps;
    // Datacenters that are in an app's table but not in its own list, so just a custom region can
    // lead to them.
    std::vector<std::shared_ptr<quorvel::Datacenter>> extra_datacenters;
    std::map<std::uint32_t, std::vector<QPointer<GamesPingControllerScriptedPinger>>> pingers;
    ManualClock clock;
    // Declared last and so destroyed first: its timer's destructor still touches `clock`, and its
    // callbacks refer to the members above.
    std::unique_ptr<GamesPingController> controller;
};

// An entry that is not an object, or has no appId, shows up as 0 instead of being dropped, so the
// list keeps the length and order of the history.
QList<qint64> app_ids(const QJsonArray& history) {
    QList<qint64> ids;
    for (const auto& entry : history) {
        ids.append(entry.toObject().value("appId").toInteger());
    }
    return ids;
}

// Takes the first argument of each emission, so both the values and the number of emissions can be
// compared at once.
QList<int> spied_ints(const QSignalSpy& spy) {
    QList<int> values;
    for (const auto& arguments : spy) {
        values.append(arguments.at(0).toInt());
    }
    return values;
}

} // namespace

class GamesPingControllerTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();
    std::shared_ptr<const libquorvel::App> delivered;

private slots:
    // A record the library delivered, copied with the game-ping flag each app needs.
    void initTestCase() {
        // The service is declared before the session that uses it, so the session closes first.
        // The record is shared and stays valid after both are gone. If no record arrives, Qt Test
        // runs none of the tests.
        const apps_test::ServiceStandIn service;
        const apps_test::LibrarySession session(service);
        delivered = session.first_delivered_app();
        QVERIFY(delivered);
    }

    void init() { log->clear(); }

    // Seven datacenters: two batches, five passes each, 100 ms apart; the result 1100 ms after the
    // last pass. Unknown cities and unpingable datacenters are neither listed nor pinged.
    void sevenTargetsInTwoBatches() {
        GamesPingControllerFixture fixture(delivered);
        std::vector<std::shared_ptr<quorvel::Datacenter>> datacenters;
        for (std::int32_t id = 1; id <= 7; ++id) {
            // Even ids are in Berlin, odd ones in Paris.
            datacenters.push_back(datacenter(id, id % 2 == 0 ? 2 : 1));
        }
        // Placed between ids 3 and 4, so skipping it must not disturb the targets after it.
        datacenters.insert(datacenters.begin() + 3, datacenter(50, 99));
        auto unpingable = datacenter(51, 3);
        unpingable->protocol = 2; // TCP without a port
        datacenters.push_back(unpingable);
        fixture.add_app(42, datacenters);
        auto& controller = *fixture.controller;

        const QJsonArray continents = controller.getContinents(42);
        // The one New York datacenter cannot be pinged, so North America is missing from the list
        // altogether.
        QCOMPARE(continents.size(), 1);
        QCOMPARE(continents[0].toObject().value("continent").toString(), QStringLiteral("EU"));
        QStringList names;
        for (const auto& name : continents[0].toObject().value("cities").toArray()) {
            names.append(name.toString());
        }
        // Sorted because the order of the cities is not part of what is checked.
        names.sort();
        QCOMPARE(names, (QStringList{"Berlin", "Paris"}));

        QSignalSpy servers(&controller, &GamesPingController::numServersChanged);
        QSignalSpy progress(&controller, &GamesPingController::progressChanged);
        QSignalSpy finished(&controller, &GamesPingController::finished);
        QVERIFY(controller.pingContinents(42, {"EU"}));
        QVERIFY(controller.isRunning());
        // A second start during a test is refused and leaves the running one alone; the spy below
        // still holds a single 7.
        QVERIFY(!controller.pingContinents(42, {"EU"}));
        QCOMPARE(spied_ints(servers), QList<int>{7});

        QList<int> seen;
        std::vector<std::vector<std::size_t>> calls_after_step;
        // isRunning() is asked first, so the loop stops right after the step that finishes the
        // test. Each round takes a snapshot of the progress and of the pings sent so far.
        while (controller.isRunning() && fixture.clock.fire()) {
            seen.append(controller.progress());
            std::vector<std::size_t> calls;
            for (std::uint32_t id = 1; id <= 7; ++id) {
                const auto* pinger = fixture.pinger_of(id);
                // The second batch has no pings before its turn, so a target without a pinger
                // counts as 0.
                calls.push_back(pinger == nullptr ? 0 : pinger->calls.size());
            }
            calls_after_step.push_back(calls);
            if (calls_after_step.size() == 2) {
                // Replies of one target add up whichever ping they answer; 64-bit sums keep the
                // average of the largest times right.
                fixture.pinger_of(1)->reply(10);
                fixture.pinger_of(1)->reply(31);
                fixture.pinger_of(2)->reply(std::numeric_limits<std::int32_t>::max());
                fixture.pinger_of(2)->reply(std::numeric_limits<std::int32_t>::max());
            }
        }
        QVERIFY(!controller.isRunning());
        // Progress is the finished steps out of seven, rounded down: 1 * 100 / 7 = 14, 3 * 100 / 7
        // = 42. It trails the first ping by one step and stays at 100 for the rest of the passes
        // and the final wait.
        QCOMPARE(seen, (QList<int>{0, 14, 28, 42, 57, 71, 85, 100, 100, 100, 100, 100}));
        // Just changes are signalled: the starting 0 and the repeated 100s above are missing here.
        QCOMPARE(spied_ints(progress), (QList<int>{14, 28, 42, 57, 71, 85, 100}));
        using Calls = std::vector<std::size_t>;
        // Step 5 completes the first batch, step 6 is the first pass of the second and step 10 its
        // last. The batches do not overlap.
        QVERIFY(calls_after_step[4] == (Calls{5, 5, 5, 5, 5, 0, 0}));
        QVERIFY(calls_after_step[5] == (Calls{5, 5, 5, 5, 5, 1, 1}));
        QVERIFY(calls_after_step[9] == (Calls{5, 5, 5, 5, 5, 5, 5}));
        // Twelve starts: at once, then 100 ms after each of the ten passes, then 1000 ms. The last
        // pass is thus followed by 100 + 1000 ms in which replies still count.
        std::vector<std::chrono::milliseconds> delays{0ms};
        delays.insert(delays.end(), 10, 100ms);
        delays.push_back(1000ms);
        QVERIFY(fixture.clock.delays == delays);
        for (std::uint32_t id = 1; id <= 7; ++id) {
            // One pinger per target serves all five passes.
            QCOMPARE(fixture.pingers[id].size(), std::size_t{1});
            const auto* pinger = fixture.pinger_of(id);
            QCOMPARE(pinger->calls.front(), QHostAddress(QStringLiteral("10.0.0.%1").arg(id)));
            QVERIFY(pinger->timeouts.front() == 1000ms);
        }
        QVERIFY(fixture.pingers[50].empty() && fixture.pingers[51].empty());

        QCOMPARE(finished.count(), 1);
        const QJsonObject result = finished[0][0].toJsonObject();
        QCOMPARE(result.value("appId").toInteger(), qint64{42});
        QCOMPARE(result.value("appName").toString(), QStringLiteral("Game 42"));
        QCOMPARE(result.value("isp").toString(), QStringLiteral("Example ISP"));
        QVERIFY(result.contains("timestamp") && result.contains("duration"));
        const QJsonArray list = result.value("servers").toArray();
        QCOMPARE(list.size(), 7);
        // The average is rounded down: (10 + 31) / 2 gives 20. A test by continent leaves the
        // region name empty.
        QCOMPARE(list[0].toObject(), (QJsonObject{{"dcId", 1},
                                                  {"country", "FR"},
                                                  {"region", ""},
                                                  {"city", "Paris"},
                                                  {"minPing", 10},
                                                  {"maxPing", 31},
                                                  {"avgPing", 20},
                                                  {"alias", "dc1"}}));
        // Two replies of 2147483647 add up to 4294967294, too much for a signed 32-bit sum;
        // halved, they give the same maximum again.
        QCOMPARE(list[1].toObject().value("avgPing").toInteger(),
                 qint64{std::numeric_limits<std::int32_t>::max()});
        QCOMPARE(list[1].toObject().value("city").toString(), QStringLiteral("Berlin"));
        // A target without replies is listed with 0. The default of -1 tells that apart from a
        // missing field.
        QCOMPARE(list[6].toObject().value("minPing").toInt(-1), 0);
        QCOMPARE(app_ids(fixture.stored_history()), QList<qint64>{42});
        // The stored entry and the signalled result are the same object, field for field.
        QCOMPARE(fixture.stored_history()[0].toObject(), result);

        // The next test starts from zero again.
        QVERIFY(controller.pingContinents(42, {"EU"}));
        // Progress falls from 100 back to 0 and is signalled. The number of servers is 7 again, so
        // numServersChanged stays silent.
        QCOMPARE(spied_ints(progress).last(), 0);
        QCOMPARE(spied_ints(servers), QList<int>{7});
    }

    // stop() ends a test at once with every target listed; idle, it does nothing.
    void stopEndsTheTestAtOnce() {
        GamesPingControllerFixture fixture(delivered);
        fixture.add_app(42, {datacenter(1, 1), datacenter(2, 2), datacenter(3, 3)});
        auto& controller = *fixture.controller;
        QSignalSpy finished(&controller, &GamesPingController::finished);
        log->clear();

        controller.stop();
        QCOMPARE(finished.count(), 0);
        QVERIFY(log->lines().empty());

        QVERIFY(controller.pingContinents(42, {"EU", "NA"}));
        // One step is enough to ping all three targets, as they fit in one batch.
        QVERIFY(fixture.clock.fire());
        fixture.pinger_of(2)->reply(17);
        // Its index is the first target's of the next test too.
        auto* late = fixture.pinger_of(1);
        controller.stop();
        QVERIFY(!controller.isRunning());
        QCOMPARE(finished.count(), 1);
        const QJsonArray list = finished[0][0].toJsonObject().value("servers").toArray();
        QCOMPARE(list.size(), 3);
        // Datacenter 1 was pinged but had not answered, so it is listed with zeros rather than
        // left out.
        QCOMPARE(list[0].toObject().value("maxPing").toInt(-1), 0);
        QCOMPARE(list[0].toObject().value("avgPing").toInt(-1), 0);
        QCOMPARE(list[1].toObject().value("minPing").toInt(), 17);
        QCOMPARE(list[2].toObject().value("city").toString(), QStringLiteral("New York"));
        QCOMPARE(list[2].toObject().value("country").toString(), QStringLiteral("US"));
        QCOMPARE(app_ids(fixture.stored_history()), QList<qint64>{42});

        // The stopped test's timer and a late reply change nothing, not even a new test.
        QVERIFY(!fixture.clock.fire());
        QVERIFY(controller.pingContinents(42, {"NA"}));
        // The old pinger belonged to target 0, and so does New York in the new test. If the reply
        // were still counted, minPing below would be 5 instead of 0.
        late->reply(5);
        controller.stop();
        QCOMPARE(finished.count(), 2);
        QCOMPARE(
            finished[1][0].toJsonObject().value("servers").toArray()[0].toObject().value("minPing").toInt(-1),
            0);

        // A test that has been stopped is not reported a second time.
        controller.stop();
        QCOMPARE(finished.count(), 2);
    }

    // A server on this machine or next to it answers within the millisecond: answered, not
    // shown as a server that never did.
    void anAnswerWithinTheFirstMillisecondIsAnAnswer() {
        GamesPingControllerFixture fixture(delivered);
        fixture.add_app(42, {datacenter(1, 1), datacenter(2, 2)});
        auto& controller = *fixture.controller;
        QSignalSpy finished(&controller, &GamesPingController::finished);
        QVERIFY(controller.pingContinents(42, {"EU", "NA"}));
        QVERIFY(fixture.clock.fire());
        // A time of 0 is reported as 1, because 0 in the result already means "no reply". The
        // second target gets no reply and keeps its 0.
        fixture.pinger_of(1)->reply(0);
        controller.stop();
        QCOMPARE(finished.count(), 1);
        const QJsonArray list = finished[0][0].toJsonObject().value("servers").toArray();
        QCOMPARE(list.size(), 2);
        QCOMPARE(list[0].toObject().value("maxPing").toInt(-1), 1);
        QCOMPARE(list[0].toObject().value("avgPing").toInt(-1), 1);
        QCOMPARE(list[1].toObject().value("maxPing").toInt(-1), 0);
    }

    void filtersThatSelectNothing_data() {
        QTest::addColumn<QStringList>("continents");
        QTest::newRow("Europe for a North American app") << QStringList{"EU"};
        QTest::newRow("no continent") << QStringList{};
        // Codes are matched exactly: neither lower case nor the continent's full name selects
        // anything.
        QTest::newRow("unknown codes") << QStringList{"XX", "eu", "Europe"};
    }
    void filtersThatSelectNothing() {
        QFETCH(QStringList, continents);
        GamesPingControllerFixture fixture(delivered);
        // The European datacenter has protocol 2 and no port, so it cannot be pinged. That leaves
        // New York, which none of the rows select.
        fixture.add_app(42, {datacenter(1, 3), datacenter(2, 1, 2)});
        auto& controller = *fixture.controller;
        log->clear();
        QSignalSpy servers(&controller, &GamesPingController::numServersChanged);
        QSignalSpy progress(&controller, &GamesPingController::progressChanged);
        QVERIFY(!controller.pingContinents(42, continents));
        QVERIFY(!controller.isRunning());
        // A refused start must not announce servers or progress to listeners.
        QCOMPARE(servers.count() + progress.count(), 0);
        QCOMPARE(log->texts(LogLevel::error),
                 std::vector<std::string>{"[GamesPing] No servers to ping (continent filter)"});
    }

    // No app, or one without game ping: empty answers and false, without a log line.
    void unknownAppsGiveNothing() {
        GamesPingControllerFixture fixture(delivered);
        fixture.add_app(7, {datacenter(1, 1)}, {}, false);
        auto& controller = *fixture.controller;
        log->clear();
        // App 7 exists but has game ping turned off, app 8 does not exist; both have to behave
        // alike.
        for (const int id : {7, 8}) {
            QVERIFY(controller.getContinents(id).isEmpty());
            QVERIFY(controller.getCustomRegions(id).isEmpty());
            QVERIFY(!controller.pingContinents(id, {"EU"}));
            QVERIFY(!controller.pingCustomRegions(id, {1}));
            QVERIFY(!controller.hasCustomRegions(id));
        }
        QVERIFY(log->lines().empty());
    }

    // A region without an id is listed with id 0 but never selected.
    void customRegionsAreChosenByTheirIds() {
        GamesPingControllerFixture fixture(delivered);
        // Set before add_app, which copies these into the app's table. Datacenter 23 is in an
        // unknown city and has to drop out of its region.
        fixture.extra_datacenters = {datacenter(20, 1), datacenter(21, 2), datacenter(22, 3),
                                     datacenter(23, 99)};
        quorvel::CustomRegion west{libquorvel::RegionID(5), QStringLiteral("West"), europe,
                                   apps_test::dc_ids({20, 23})};
        quorvel::CustomRegion both{libquorvel::RegionID(6), QStringLiteral("Both"), europe,
                                   apps_test::dc_ids({20, 21})};
        quorvel::CustomRegion nameless{libquorvel::RegionID(0), QStringLiteral("Nameless"), north_america,
                                       apps_test::dc_ids({22})};
        // Datacenter 1 belongs to the app but to no region, so it must not turn up in the results
        // below.
        fixture.add_app(42, {datacenter(1, 1)}, {west, both, nameless});
        auto& controller = *fixture.controller;
        log->clear();
        QVERIFY(controller.hasCustomRegions(42));

        const QJsonArray regions = controller.getCustomRegions(42);
        QCOMPARE(regions.size(), 3);
        QCOMPARE(
            regions[0].toObject(),
            (QJsonObject{{"id", 5}, {"name", "West"}, {"continent", "EU"}, {"cities", QJsonArray{"Paris"}}}));
        QCOMPARE(
            regions[2].toObject(),
            (QJsonObject{
                {"id", 0}, {"name", "Nameless"}, {"continent", "NA"}, {"cities", QJsonArray{"New York"}}}));

        QVERIFY(!controller.pingCustomRegions(42, {0}));
        QCOMPARE(log->texts(LogLevel::error),
                 std::vector<std::string>{"[GamesPing] No servers to ping (custom regions filter)"});
        // Holds because a refused start makes no pingers and pinger_of() has not been called yet.
        QVERIFY(fixture.pingers.empty());

        QSignalSpy finished(&controller, &GamesPingController::finished);
        QVERIFY(controller.pingCustomRegions(42, {6, 5, 0}));
        // West gives one target, since 23 is dropped, and Both gives two. Datacenter 20 counts
        // once for each region it is in.
        QCOMPARE(controller.numServers(), 3);
        fixture.run_out();
        QCOMPARE(finished.count(), 1);
        QStringList picked;
        for (const auto& server : finished[0][0].toJsonObject().value("servers").toArray()) {
            picked.append(QStringLiteral("%1 %2")
                              .arg(server.toObject().value("dcId").toInt())
                              .arg(server.toObject().value("region").toString()));
        }
        // The order follows the app's list of regions, not the order of the ids asked for (6
        // before 5). Each target carries the name of the region it was picked through.
        QCOMPARE(picked, (QStringList{"20 West", "20 Both", "21 Both"}));
    }

    // One entry per app, the newest last; app 0 is reported but not kept; a stored text that is
    // not an array reads as an empty history.
    void historyKeepsOneEntryPerApp() {
        GamesPingControllerFixture fixture(delivered);
        fixture.add_app(42, {datacenter(1, 1)});
        fixture.add_app(0, {datacenter(2, 1)});
        auto& controller = *fixture.controller;
        // Holds an older entry for app 42 in the middle and a bare number, to show what saving
        // does to each.
        fixture.storage.internet_diagnostic.games_ping.set(
            QStringLiteral(R"([{"appId":7},{"appId":42,"old":true},5,{"appId":9}])"));
        QSignalSpy finished(&controller, &GamesPingController::finished);
        log->clear();

        QVERIFY(controller.pingContinents(42, {"EU"}));
        controller.stop();
        // The old entry for 42 is gone and the new one is at the end. The 0 is the bare number 5
        // as app_ids() reads it: saving leaves foreign entries where they are.
        QCOMPARE(app_ids(controller.getHistory()), (QList<qint64>{7, 0, 9, 42}));
        QVERIFY(!controller.getHistory().last().toObject().contains("old"));
        QCOMPARE(log->texts(LogLevel::debug).back(),
                 std::string("[GamesPing] Overwriting existing history record"));

        // Kept as text, so the comparison below also notices a history that was rewritten with the
        // same entries in another form.
        const QString before = fixture.storage.internet_diagnostic.games_ping.get().toString();
        QVERIFY(controller.pingContinents(0, {"EU"}));
        controller.stop();
        QCOMPARE(finished.count(), 2);
        QCOMPARE(finished[1][0].toJsonObject().value("appId").toInt(-1), 0);
        QCOMPARE(fixture.storage.internet_diagnostic.games_ping.get().toString(), before);
        QCOMPARE(log->texts(LogLevel::error),
                 std::vector<std::string>{"[GamesPing] Cannot save: invalid app id"});

        // The first is valid JSON but an object, the second does not parse; both take the same
        // path and log the same warning.
        for (const auto* text : {"{}", "not json"}) {
            log->clear();
            fixture.storage.internet_diagnostic.games_ping.set(QString::fromLatin1(text));
            QVERIFY(controller.getHistory().isEmpty());
            QCOMPARE(log->texts(LogLevel::warning),
                     std::vector<std::string>{"[GamesPing] Invalid history data"});
        }
        // An unreadable history does not block saving: it is replaced by a new one that holds just
        // this result.
        QVERIFY(controller.pingContinents(42, {"EU"}));
        controller.stop();
        QCOMPARE(app_ids(fixture.stored_history()), QList<qint64>{42});
    }

    // The real ICMP pinger and timer against 127.0.0.1 in a network of the test's own.
    void endToEndInPrivateNetwork() {
        GamesPingControllerFixture fixture(delivered);
        fixture.add_app(42, {datacenter(1, 1, 1, qToBigEndian(0x7F000001U))});
        const auto failure =
            testing_support::run_in_private_network(client_test::current_test(), [&]() -> std::string {
                // Linux lets a process open ICMP datagram sockets without further rights when its
                // group is in this range; the range given here admits all groups. A refusal comes
                // back as text and fails the test.
                if (auto refused = testing_support::set_private_network_sysctl("net/ipv4/ping_group_range",
                                                                               "0 2147483647");
                    !refused.empty()) {
                    return refused;
                }
                // Sets neither make_timer, account nor storage, so the controller has to fall back
                // on its own timer and do without the other two.
                quorvel::ControllerContext context;
                context.find_app = [&](std::int32_t id) { return fixture.apps.at(id).get(); };
                context.find_city = [&](std::int32_t id) { return std::optional(fixture.cities.at(id)); };
                int replies = 0;
                context.make_pinger = [&](const quorvel::Datacenter& record, QObject* parent) {
                    auto* pinger = quorvel::make_datacenter_pinger(record, parent);
                    // Connected before the controller gets the pinger, so no reply can be missed.
                    QObject::connect(pinger, &quorvel::Pinger::success, [&replies](int) { ++replies; });
                    return pinger;
                };
                GamesPingController controller(std::move(context));
                QSignalSpy finished(&controller, &GamesPingController::finished);
                if (!controller.pingContinents(42, {"EU"})) {
                    return "the test did not start";
                }
                // Runs the event loop, which the sockets and the timer need, for at most ten
                // seconds.
                if (!finished.wait(10'000)) {
                    return "no result";
                }
                const QJsonObject result = finished[0][0].toJsonObject();
                std::string problems;
                // One reply for each of the five passes.
                if (replies != 5) {
                    problems += std::to_string(replies) + " replies; ";
                }
                // Five passes take four gaps of 100 ms, and the result follows 1100 ms after the
                // last: 1500 ms in all. The bound leaves 100 ms for timers that fire a little
                // early.
                if (result.value("duration").toInteger() < 1400) {
                    problems +=
                        "finished after " + std::to_string(result.value("duration").toInteger()) + " ms; ";
                }
                if (result.value("servers").toArray().size() != 1) {
                    problems += "servers: " + QJsonDocument(result).toJson().toStdString();
                }
                return problems;
            });
        // No value means the private network could not be made, so there is nothing to judge; a
        // text, even an empty one, means the body ran.
        if (!failure) {
            QSKIP_WITHOUT_CAPABILITY("this system does not let the test make a network namespace");
        }
        QCOMPARE(QString::fromStdString(*failure), QString());
    }
};

QTEST_GUILESS_MAIN(GamesPingControllerTest)
#include "tst_games_ping_controller.moc"
