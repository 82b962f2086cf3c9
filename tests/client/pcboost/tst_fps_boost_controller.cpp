/*
 * Tests the FPS boost controller against fake system layers and a fresh database, so no real tweak
 * of the machine is switched. A test prepares the fakes first, and the fixture then builds the
 * controller on first use. Reading a background property gives the value known so far and may
 * start a query on a pool thread, whose answer comes back later as a change signal. Gates hold
 * such queries at a known point, which makes the races between reads, writes and late answers
 * repeatable. Failures, pauses and dialogs are recorded by callbacks in the fixture or by signal
 * spies, and the tests compare those records.
 */
#include "client/app/error_interface.h"
#include "client/pcboost/fps_boost_controller.h"
#include "client/pcboost/power_config.h"
#include "client/pcboost/windows_tweaks.h"
#include "client/storage/disk_storage.h"
#include "platform/cpu_latency_hold.h"
#include "platform/fakes/fake_power_profiles.h"
#include "platform/fakes/fake_windows_tweaks.h"
#include "tests/client/storage/storage_test_support.h"

#include <QCoreApplication>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QTranslator>
#include <QtTest>

#include <atomic>
#include <condition_variable>
#include <fstream>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

using quorvel::FpsBoostController;
using storage_test::stored_values;

namespace {

// Holds the layer's queries back while closed, and counts them.
class Gate {
public:
    // Holds back passes that come after it; a query already through is not called back. A held
    // query occupies its pool thread until release(), and waitForDone() waits for that thread
    // without a time limit, so a test that closes a gate has to release it before it ends.
    void close() {
        const std::lock_guard lock(mutex);
        open = false;
    }
    // Opens the gate for good, until the next close(), and wakes the queries held there. The inner
    // scope gives the mutex up before the notification, so a woken thread can take it at once.
    void release() {
        {
            const std::lock_guard lock(mutex);
            open = true;
        }
        changed.notify_all();
    }
    void pass() {
        // Counted before the wait, so a test sees that a query has started while it is still held.
        // With the gate closed, a count of 1 means one query is waiting, not that it has answered.
        ++calls;
        std::unique_lock lock(mutex);
        // The predicate lets a query straight through an open gate and sends it back to waiting
        // after a spurious wake-up.
        changed.wait(lock, [this] { return open; });
    }
    // Atomic because the tests poll it from their own thread without taking the mutex.
    std::atomic<int> calls{0};

private:
    std::mutex mutex;
    std::condition_variable changed;
    bool open = true;
};

// A family's switch whose state the pool's queries read while the test changes it. A query
// takes the state before it waits at the gate, as a slow system answers what it found.
class LayerSwitch final : public platform::TweakSwitch {
public:
    // What the fake system currently holds. Tests write it directly to imitate a change made
    // outside the controller, and apply() writes it when a switch succeeds.
    std::atomic<bool> state{false};
    // Makes apply() return false and leave the state alone, the quiet kind of failure, as opposed
    // to the exception that a non-empty throws brings.
    std::atomic<bool> refuse{false};
    std::string throws; // set before the controller uses the switch
    // Empty means the switch can be used; any text makes the tweak unavailable and is what the
    // view is told.
    std::string reason;
    Gate gate;

    [[nodiscard]] std::string unavailable_reason() const override { return reason; }
    [[nodiscard]] bool applied() const override {
        // Copied before the gate, so a write made while the query is held does not alter its
        // answer. With state true at the start and false written meanwhile, the query still
        // returns true, which is the stale answer writeDuringRefreshWins needs.
        const bool answer = state;
        // The interface makes applied() const, yet passing the gate counts and locks. The cast is
        // defined behaviour because the fixture creates its switches as non-const objects.
        const_cast<Gate&>(gate).pass();
        return answer;
    }
    // Does not pass the gate, so a write can finish while a query is held. An exception takes
    // precedence over a refusal, and neither of them changes the state.
    bool apply(bool on) override {
        if (!throws.empty()) {
            throw std::runtime_error(throws);
        }
        if (refuse) {
            return false;
        }
        state = on;
        return true;
    }
};

// The adapters' Energy-Efficient Ethernet.
struct EeeLayer {
    std::atomic<bool> supported{true};
    std::atomic<bool> enabled{false};
    // Counts down the queries that are still to throw: with 1, the first query throws and brings
    // it to 0, and the second one answers.
    std::atomic<int> failing_queries{0};
    std::atomic<bool> write_throws{false};
    std::string reason;
    Gate gate;
    // Guards writes, which the controller's writer thread may append to while a test looks on.
    std::mutex writes_lock;
    std::vector<bool> writes;

    // Takes its answer before the gate, as LayerSwitch does, and fails only after it, so a query
    // that throws is still counted in gate.calls.
    bool query_enabled() {
        const bool answer = enabled;
        gate.pass();
        if (failing_queries > 0) {
            --failing_queries;
            throw std::runtime_error("adapters cannot be asked");
        }
        return answer;
    }
};

struct Error {
    QString title;
    QString message;
    // Whether the callback ran on the application's thread, noted at the moment of the call
    // because it cannot be told afterwards.
    bool on_gui_thread;
};

// A fresh database, the layers and the controller, which is made on first use.
struct FpsBoostControllerFixture {
    storage_test::OpenStore store;
    // Shared with the controller's services, so a pool query that is still running keeps its layer
    // alive even when the fixture has gone.
    std::shared_ptr<LayerSwitch> core_parking = std::make_shared<LayerSwitch>();
    std::shared_ptr<LayerSwitch> game_bar = std::make_shared<LayerSwitch>();
    std::shared_ptr<LayerSwitch> ntfs_last_access = std::make_shared<LayerSwitch>();
    std::shared_ptr<LayerSwitch> perf_counters = std::make_shared<LayerSwitch>();
    std::shared_ptr<LayerSwitch> sysmain = std::make_shared<LayerSwitch>();
    std::shared_ptr<LayerSwitch> windows_search = std::make_shared<LayerSwitch>();
    std::shared_ptr<platform::FakeTweakSwitch> filter_keys = std::make_shared<platform::FakeTweakSwitch>();
    std::shared_ptr<platform::FakeTweakSwitch> timer_resolution =
        std::make_shared<platform::FakeTweakSwitch>();
    std::shared_ptr<EeeLayer> eee = std::make_shared<EeeLayer>();
    std::shared_ptr<platform::FakePowerProfiles> profiles = std::make_shared<platform::FakePowerProfiles>();
    // Null until a test sets it. The callback in services() reads this member at each call, so it
    // may be set after the controller has been made.
    std::shared_ptr<quorvel::FastKeys> fast_keys;
    // Filled together with pauses_on_gui_thread in one callback, so the same index in both
    // describes the same pause.
    std::vector<int> pauses;
    std::vector<bool> pauses_on_gui_thread;
    std::vector<Error> errors;
    // The answer to a restart request, read at the time of the request, so a test can change it
    // between two calls.
    bool restart_accepted = false;
    // Declared last so that it is destroyed first: the controller holds a plain pointer to the
    // storage, and callbacks that capture the fixture, and must not outlive them.
    std::unique_ptr<FpsBoostController> made;

    // Making the controller late lets a test set up the layers and stored values first, as they
    // would be found at a program start. After made.reset() the next call builds another
    // controller over the same store and layers, which stands for a second run.
    FpsBoostController& controller() {
        if (!made) {
            made = std::make_unique<FpsBoostController>(services());
        }
        return *made;
    }

    // Builds a new set of services over the same fakes at each call. The Ethernet callbacks copy
    // the shared pointer and so own their layer, while those capturing this need the fixture to
    // outlive the controller.
    FpsBoostController::Services services() {
        FpsBoostController::Services services;
        services.storage = store.storage.get();
        services.core_parking = core_parking;
        services.game_bar = game_bar;
        services.ntfs_last_access = ntfs_last_access;
        services.perf_counters = perf_counters;
        services.sysmain = sysmain;
        services.windows_search = windows_search;
        services.filter_keys = filter_keys;
        services.timer_resolution = timer_resolution;
        // Unlike query_enabled(), this reads the value after the gate, so a held support query
        // answers with what is set when it is released. It shares the gate's counter, so a full
        // Ethernet query adds 2 to calls, one for support and one for the state.
        services.eee_supported = [eee = eee] {
            eee->gate.pass();
            return eee->supported.load();
        };
        services.eee_enabled = [eee = eee] { return eee->query_enabled(); };
        // The argument is the state of the Ethernet feature, not of the tweak: switching the tweak
        // on arrives here as false.
        services.set_eee_enabled = [eee = eee](bool on) {
            if (eee->write_throws) {
                throw std::runtime_error("adapter refused");
            }
            const std::lock_guard lock(eee->writes_lock);
            eee->writes.push_back(on);
            return true;
        };
        services.eee_unavailable_reason = [eee = eee] { return eee->reason; };
        services.power = std::make_shared<quorvel::PowerConfig>(profiles);
        services.fast_keys = [this] { return fast_keys; };
        // The fake pause only notes its length and thread and returns at once, so no test has to
        // wait the time out.
        services.pause_connectivity_check = [this](int milliseconds) {
            pauses.push_back(milliseconds);
            pauses_on_gui_thread.push_back(QThread::currentThread() == qApp->thread());
        };
        services.restart_computer = [this] { return restart_accepted; };
        services.show_error = [this](const QString& title, const QString& message) {
            errors.push_back({title, message, QThread::currentThread() == qApp->thread()});
        };
        // The priority pass stays away from the machine's processes.
        services.process_tweaker.process_ids = [] { return std::vector<std::uint32_t>{}; };
        return services;
    }

    [[nodiscard]] QVariantList stored(const char* table, const char* name) const {
        return stored_values(*store.storage, QString::fromLatin1(table), QString::fromLatin1(name));
    }

    // Goes through the property's name so that data rows can choose it. It is not a passive look:
    // for a background property the read itself may start a query.
    [[nodiscard]] bool read(const char* property) { return controller().property(property).toBool(); }

    // Reads until the read starts a query of its own: every refresh before it has ended.
    // Reads until a query has been made, and not once after it: a read after the query ended
    // would start another.
    void readUntilIdle(const char* property, const std::atomic<int>& calls) {
        // With 3 calls so far, reads are repeated while the count stays at 3, since a read during
        // a running query starts none. Once it shows 4, the left side of the test is true and the
        // short circuit stops further reads.
        const int before = calls;
        QTRY_VERIFY(calls > before || ((void)read(property), calls > before));
    }
};

// Finds the notify signal by the property's name, so one test body serves rows with different
// signals. The caller owns the returned spy, and the tests put it into a unique_ptr at once.
QSignalSpy* notify_spy(QObject& object, const char* property) {
    const QMetaObject* meta = object.metaObject();
    const QMetaMethod notify = meta->property(meta->indexOfProperty(property)).notifySignal();
    return new QSignalSpy(&object, notify);
}

// The Windows-only family behind a background property.
LayerSwitch& layer_switch(FpsBoostControllerFixture& fixture, const QString& property) {
    return property == "disableGameBar"           ? *fixture.game_bar
           : property == "disableCoreParking"     ? *fixture.core_parking
           : property == "disableNtfsLastAccess"  ? *fixture.ntfs_last_access
           : property == "disableWinPerfCounters" ? *fixture.perf_counters
           : property == "disableSuperFetch"      ? *fixture.sysmain
                                                  : *fixture.windows_search;
}

Gate& layer_gate(FpsBoostControllerFixture& fixture, const QString& property) {
    return property == "disableEnergyEffEthernet" ? fixture.eee->gate : layer_switch(fixture, property).gate;
}

// Puts the layer behind the property into the state in which the tweak is in effect or not.
void put_in_effect(FpsBoostControllerFixture& fixture, const QString& property, bool in_effect) {
    if (property == "disableEnergyEffEthernet") {
        // Inverted because the tweak is the feature being off: in_effect true stores enabled
        // false.
        fixture.eee->enabled = !in_effect;
    } else {
        layer_switch(fixture, property).state = in_effect;
    }
}

void add_background_rows() {
    QTest::addColumn<QString>("property");
    for (const char* property :
         {"disableEnergyEffEthernet", "disableGameBar", "disableCoreParking", "disableNtfsLastAccess",
          "disableWinPerfCounters", "disableSuperFetch", "disableWindowsSearch"}) {
        // The property's name serves as the row's tag too, so a failure report says which tweak it
        // concerns.
        QTest::newRow(property) << QString::fromLatin1(property);
    }
}

} // namespace

class TestFpsBoostController : public QObject {
    Q_OBJECT

private slots:
    // A question left on screen would hold every later dialog back.
    void cleanup() {
        // Runs one time more than the queue can hold, for the dialog on screen plus a full queue
        // behind it. With a limit of 4, for example, that would be 5 dismissals.
        for (std::size_t i = 0; i <= quorvel::ErrorInterface::max_queued_dialogs; ++i) {
            quorvel::ErrorInterface::instance()->dismissed();
        }
        // The pool has to be empty before the events are processed. The other way round, a query
        // ending late could post its answer into the next test.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
    }

    void refreshFindsTheLayersState_data() { add_background_rows(); }
    void refreshFindsTheLayersState() {
        QFETCH(QString, property);
        const QByteArray name = property.toLatin1();
        FpsBoostControllerFixture fixture;
        put_in_effect(fixture, property, true);
        std::unique_ptr<QSignalSpy> changed(notify_spy(fixture.controller(), name));

        // False although the layer already has the tweak in effect: the first read gives the value
        // known so far and leaves finding the real one to the query it starts.
        QVERIFY(!fixture.read(name));
        // Support is taken for granted until a check has said otherwise.
        QVERIFY(fixture.controller().energyEffEthernetSupported());
        QTRY_COMPARE(changed->count(), 1);
        QCOMPARE(changed->at(0).at(0).toBool(), true);
        QVERIFY(fixture.read(name));

        // The same answer again changes nothing; a changed one is told once. The third query
        // waits at the gate, so once it has started the second one's answer is in.
        Gate& gate = layer_gate(fixture, property);
        fixture.readUntilIdle(name, gate.calls);
        put_in_effect(fixture, property, false);
        gate.close();
        fixture.readUntilIdle(name, gate.calls);
        QCOMPARE(changed->count(), 1);
        gate.release();
        QTRY_COMPARE(changed->count(), 2);
        QCOMPARE(changed->at(1).at(0).toBool(), false);
        QVERIFY(!fixture.read(name));
    }

    void readDuringRefreshStartsNoSecondQuery() {
        FpsBoostControllerFixture fixture;
        // Differs from the controller's initial false, so the one query's answer shows itself as
        // exactly one change signal.
        fixture.core_parking->state = true;
        fixture.core_parking->gate.close();
        QSignalSpy changed(&fixture.controller(), &FpsBoostController::disableCoreParkingChanged);
        QVERIFY(!fixture.controller().getElDisableCoreParking());
        // Waits until the query is held at the gate, so the two reads below surely fall within a
        // running refresh.
        QTRY_COMPARE(fixture.core_parking->gate.calls.load(), 1);
        QVERIFY(!fixture.controller().getElDisableCoreParking());
        QVERIFY(!fixture.controller().getElDisableCoreParking());

        fixture.core_parking->gate.release();
        QTRY_COMPARE(changed.count(), 1);
        // A second query started by mistake would have run by now and raised the count, so the
        // comparison after it is not made too early.
        QThreadPool::globalInstance()->waitForDone();
        QCOMPARE(fixture.core_parking->gate.calls.load(), 1);
    }

    // The written value stays; the stale answer is dropped and the next query starts clean.
    void writeDuringRefreshWins() {
        FpsBoostControllerFixture fixture;
        // The query will copy true before it is held, while the test then writes false, so the two
        // answers can be told apart.
        fixture.core_parking->state = true;
        fixture.core_parking->gate.close();
        QSignalSpy changed(&fixture.controller(), &FpsBoostController::disableCoreParkingChanged);
        QVERIFY(!fixture.controller().getElDisableCoreParking());
        QTRY_COMPARE(fixture.core_parking->gate.calls.load(), 1);

        // This write finishes while the query is still held, since apply() does not pass the gate.
        // It signals false even though the reads so far gave false as well.
        fixture.controller().setProperty("disableCoreParking", false);
        QVERIFY(!fixture.core_parking->state);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toBool(), false);

        fixture.core_parking->gate.release();
        // First the query ends, then whatever it posted to this thread is delivered. Without both
        // steps a count of 1 could merely mean that the stale true had not arrived yet.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QCOMPARE(changed.count(), 1);
        QVERIFY(!fixture.controller().hasDisableCoreParkingChanged(false));

        // A change from outside, with no write by the controller. Only a new query can find it, so
        // the second signal proves that dropping the stale answer did not stop later refreshes.
        fixture.core_parking->state = true;
        fixture.readUntilIdle("disableCoreParking", fixture.core_parking->gate.calls);
        QTRY_COMPARE(changed.count(), 2);
        QCOMPARE(changed.at(1).at(0).toBool(), true);
        QVERIFY(fixture.errors.empty());
    }

    void failedApplyKeepsTheWrittenValue_data() {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("text");
        QTest::newRow("EEE") << "disableEnergyEffEthernet"
                             << "Failed to switch Energy Efficient Ethernet state";
        // The one row whose message is the exception's own text. SuperFetch and Windows Search
        // throw too, with "service control refused", but show a fixed message in its place.
        QTest::newRow("Game Bar") << "disableGameBar"
                                  << "Game Bar settings are locked";
        QTest::newRow("core parking") << "disableCoreParking"
                                      << "Failed to switch state of Core Parking";
        QTest::newRow("NTFS") << "disableNtfsLastAccess"
                              << "Failed to switch state of NTFS Last Access Update";
        QTest::newRow("counters") << "disableWinPerfCounters"
                                  << "Failed to switch state of Windows Performance Counters";
        QTest::newRow("SuperFetch") << "disableSuperFetch"
                                    << "Failed to switch SuperFetch state";
        QTest::newRow("Windows Search") << "disableWindowsSearch"
                                        << "Failed to switch Windows Search state";
    }
    void failedApplyKeepsTheWrittenValue() {
        QFETCH(QString, property);
        QFETCH(QString, text);
        const QByteArray name = property.toLatin1();
        FpsBoostControllerFixture fixture;
        // Each fails as its family does: by result, or by an exception.
        fixture.eee->write_throws = true;
        // With the feature on, the later query finds the tweak not in effect and corrects the
        // written true to false. Left at its default of off, the query would agree with the
        // written value and no signal would come.
        fixture.eee->enabled = true;
        fixture.game_bar->throws = "Game Bar settings are locked";
        fixture.core_parking->refuse = true;
        fixture.ntfs_last_access->refuse = true;
        fixture.perf_counters->refuse = true;
        fixture.sysmain->throws = "service control refused";
        fixture.windows_search->throws = "service control refused";
        std::unique_ptr<QSignalSpy> changed(notify_spy(fixture.controller(), name));

        fixture.controller().setProperty(name, true);
        QTRY_COMPARE(fixture.errors.size(), std::size_t{1});
        QCOMPARE(fixture.errors[0].title, QStringLiteral("Cannot switch state"));
        QCOMPARE(fixture.errors[0].message, text);
        // A failed write reports an error but announces no change.
        QCOMPARE(changed->count(), 0);

        // The read still gives the true that was written, and starts the query that finds the
        // layer unchanged. The signal with false comes from that query, and no second error comes
        // with it.
        QVERIFY(fixture.read(name));
        QTRY_COMPARE(changed->count(), 1);
        QCOMPARE(changed->at(0).at(0).toBool(), false);
        QCOMPARE(fixture.errors.size(), std::size_t{1});
    }

    // A service may not follow the switch: the signal carries what is found after it.
    void serviceSwitchesSignalTheStateFoundAfter_data() {
        QTest::addColumn<QString>("property");
        QTest::newRow("SuperFetch") << "disableSuperFetch";
        QTest::newRow("Windows Search") << "disableWindowsSearch";
    }
    void serviceSwitchesSignalTheStateFoundAfter() {
        QFETCH(QString, property);
        FpsBoostControllerFixture fixture;
        // For these two services a plain refusal is not an error, unlike for core parking. True is
        // written, the state stays false, and the signal therefore carries false with no message
        // shown.
        fixture.sysmain->refuse = true;
        fixture.windows_search->refuse = true;
        std::unique_ptr<QSignalSpy> changed(notify_spy(fixture.controller(), property.toLatin1()));
        fixture.controller().setProperty(property.toLatin1(), true);
        QCOMPARE(changed->count(), 1);
        QCOMPARE(changed->at(0).at(0).toBool(), false);
        QVERIFY(fixture.errors.empty());
    }

    // Through the views' asynchronous write: the apply runs on the writer thread, the pause of
    // the connectivity check and the error dialog on the GUI thread.
    void asynchronousWritesReportOnTheGuiThread() {
        FpsBoostControllerFixture fixture;
        // Of the two writes, the Ethernet one succeeds and brings the pause, and the core parking
        // one fails and brings the error, so both reports are tried in one run.
        fixture.core_parking->refuse = true;
        QSignalSpy eee_changed(&fixture.controller(), &FpsBoostController::disableEnergyEffEthernetChanged);
        fixture.controller().asyncSetProperty(QStringLiteral("disableEnergyEffEthernet"), true, nullptr);
        fixture.controller().asyncSetProperty(QStringLiteral("disableCoreParking"), true, nullptr);
        // The writes run on another thread, so the records are looked at only after the pending
        // count has returned to 0. The error is waited for separately because it may reach this
        // thread later still.
        QTRY_COMPARE(fixture.controller().pendingCount(), std::uint16_t{0});
        QTRY_COMPARE(fixture.errors.size(), std::size_t{1});
        QVERIFY(fixture.errors[0].on_gui_thread);
        QCOMPARE(fixture.errors[0].message, QStringLiteral("Failed to switch state of Core Parking"));
        QCOMPARE(fixture.pauses, std::vector<int>{10000});
        QCOMPARE(fixture.pauses_on_gui_thread, std::vector<bool>{true});
        QCOMPARE(eee_changed.count(), 1);
        // The list was filled on the writer thread, so it is read under its lock.
        const std::lock_guard lock(fixture.eee->writes_lock);
        QCOMPARE(fixture.eee->writes, std::vector<bool>{false});
    }

    void resetSwitchesBackOnlyATweakInEffect() {
        FpsBoostControllerFixture fixture;
        QSignalSpy changed(&fixture.controller(), &FpsBoostController::disableNtfsLastAccessChanged);
        // The tweak is not in effect, so there is nothing to switch back and no signal is due.
        fixture.controller().resetDisableNtfsLastAccess();
        QCOMPARE(changed.count(), 0);

        // Set behind the controller's back and not read through it since, so the reset works only
        // if it goes by the layer's state and not by an earlier known value.
        fixture.ntfs_last_access->state = true;
        fixture.controller().resetDisableNtfsLastAccess();
        QVERIFY(!fixture.ntfs_last_access->state);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toBool(), false);
    }

    // Mend: a query that threw is asked again at the next read.
    void throwingQueryIsRetriedAtTheNextRead() {
        FpsBoostControllerFixture fixture;
        // The first query adds calls 1 and 2 and throws in its second step; the retry adds 3 and
        // 4. The layer's defaults, supported and off, mean the tweak is in effect, so the signal
        // with true can only come from the retry.
        fixture.eee->failing_queries = 1;
        QSignalSpy changed(&fixture.controller(), &FpsBoostController::disableEnergyEffEthernetChanged);
        // Each query asks whether an adapter offers the feature, then whether it is on.
        QVERIFY(!fixture.read("disableEnergyEffEthernet"));
        QTRY_COMPARE(fixture.eee->gate.calls.load(), 2);
        fixture.readUntilIdle("disableEnergyEffEthernet", fixture.eee->gate.calls);
        QTRY_COMPARE(fixture.eee->gate.calls.load(), 4);
        QTRY_COMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toBool(), true);
    }

    void eeeQuestion_data() {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("asked_before");
        QTest::addColumn<bool>("asks");
        // The question needs both conditions: the feature is on and the user has not been asked
        // before. The other two rows each take one of them away.
        QTest::newRow("on, never asked") << true << false << true;
        QTest::newRow("on, asked before") << true << true << false;
        QTest::newRow("off") << false << false << false;
    }
    void eeeQuestion() {
        QFETCH(bool, enabled);
        QFETCH(bool, asked_before);
        QFETCH(bool, asks);
        FpsBoostControllerFixture fixture;
        fixture.eee->enabled = enabled;
        // The supported flag's change tells that the check has come back.
        fixture.eee->supported = false;
        fixture.store->fps_boost.user_asked_to_disabled_eee.set(asked_before);
        QSignalSpy dialogs(quorvel::ErrorInterface::instance(), &quorvel::ErrorInterface::displayDialog);
        QSignalSpy supported(&fixture.controller(), &FpsBoostController::energyEffEthernetSupportedChanged);

        fixture.controller().checkEnergyEfficientEthernet();
        QTRY_COMPARE(supported.count(), 1);
        QVERIFY(!fixture.controller().energyEffEthernetSupported());
        QCOMPARE(dialogs.count(), asks ? 1 : 0);
        // The flag is stored when the question is put, not when it is answered. In the "off" row
        // it stays false, so a later check that finds the feature on may still ask.
        QCOMPARE(fixture.store->fps_boost.user_asked_to_disabled_eee.get().toBool(), asks || asked_before);
        if (asks) {
            QCOMPARE(dialogs.at(0).at(0).toString(), QStringLiteral("Energy Efficient Ethernet"));
            QVERIFY(dialogs.at(0).at(1).toString().endsWith(
                QStringLiteral("interrupted.\n\nDisable EEE and restart network adapters now?")));
        }
        // No answer yet: nothing was switched.
        QVERIFY(fixture.pauses.empty());
    }

    void eeeQuestionYesSwitchesItOff() {
        FpsBoostControllerFixture fixture;
        fixture.eee->enabled = true;
        QSignalSpy dialogs(quorvel::ErrorInterface::instance(), &quorvel::ErrorInterface::displayDialog);
        QSignalSpy changed(&fixture.controller(), &FpsBoostController::disableEnergyEffEthernetChanged);
        fixture.controller().checkEnergyEfficientEthernet();
        QTRY_COMPARE(dialogs.count(), 1);

        // The left button is the yes. The results are compared straight after dismissed() without
        // waiting, so the switch has to be complete by then.
        quorvel::ErrorInterface::instance()->leftButtonClicked();
        quorvel::ErrorInterface::instance()->dismissed();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toBool(), true);
        QCOMPARE(fixture.pauses, std::vector<int>{10000});
        QCOMPARE(fixture.eee->writes, std::vector<bool>{false});

        // Another run's check asks no more.
        fixture.made.reset();
        fixture.controller().checkEnergyEfficientEthernet();
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QCOMPARE(dialogs.count(), 1);
    }

    void eeeCheckRunsOncePerController() {
        FpsBoostControllerFixture fixture;
        // Holds the first check inside its support query, so the second call falls within a
        // running check and the third, after the release, follows a finished one.
        fixture.eee->gate.close();
        fixture.controller().checkEnergyEfficientEthernet();
        QTRY_COMPARE(fixture.eee->gate.calls.load(), 1);
        fixture.controller().checkEnergyEfficientEthernet();
        fixture.eee->gate.release();
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        fixture.controller().checkEnergyEfficientEthernet();
        QThreadPool::globalInstance()->waitForDone();
        // One supported and one enabled query, of the first check only.
        QCOMPARE(fixture.eee->gate.calls.load(), 2);
    }

    void newFeatureAvailable_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("available");
        // An invalid QVariant stands for nothing stored; the test then leaves the database at its
        // default.
        QTest::newRow("default") << QVariant() << true;
        QTest::newRow("0") << QVariant(0) << true;
        QTest::newRow("3") << QVariant(3) << false;
        // 7 is above 3 and still counts as new, so the stored number is compared for equality and
        // not for order.
        QTest::newRow("7") << QVariant(7) << true;
    }
    void newFeatureAvailable() {
        QFETCH(QVariant, stored);
        QFETCH(bool, available);
        FpsBoostControllerFixture fixture;
        if (stored.isValid()) {
            fixture.store->fps_boost.new_feature_id.set(stored);
        }
        QCOMPARE(fixture.controller().newFeatureAvailable(), available);
    }

    void newFeatureSwitchStoresItsNumbers() {
        FpsBoostControllerFixture fixture;
        QSignalSpy changed(&fixture.controller(), &FpsBoostController::newFeatureAvailableChanged);
        fixture.controller().setNewFeatureAvailable(false);
        // Switching off stores 3, the number the test above finds to be no longer new, and
        // switching on goes back to 0.
        QCOMPARE(fixture.stored("fps_boost__integer", "new_feature_id"), QVariantList{3});
        fixture.controller().setNewFeatureAvailable(true);
        QCOMPARE(fixture.stored("fps_boost__integer", "new_feature_id"), QVariantList{0});
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(0).at(0).toBool(), false);
    }

    void storedSwitches() {
        FpsBoostControllerFixture fixture;
        QSignalSpy games(&fixture.controller(), &FpsBoostController::maxGamesPriorityChanged);
        fixture.controller().setProperty("maxGamesPriority", true);
        fixture.controller().setProperty("minSystemPriority", true);
        QCOMPARE(fixture.stored("fps_boost__integer", "prioritize_games"), QVariantList{1});
        QCOMPARE(fixture.stored("fps_boost__integer", "deprioritize_system"), QVariantList{1});
        fixture.controller().resetMaxGamesPriority();
        // The second reset finds the switch already off and signals nothing: one signal for
        // switching on and one for the first reset make the 2 counted below.
        fixture.controller().resetMaxGamesPriority();
        QVERIFY(!fixture.controller().maxGamesPriority());
        QVERIFY(fixture.controller().minSystemPriority());
        QCOMPARE(games.count(), 2);
    }

    void quickKeys() {
        FpsBoostControllerFixture fixture;
        QSignalSpy changed(&fixture.controller(), &FpsBoostController::quickKeysChanged);
        // Without a FastKeys object there is nothing to switch, so the choice is neither stored
        // nor signalled.
        fixture.controller().setQuickKeys(true);
        QCOMPARE(changed.count(), 0);
        QVERIFY(fixture.stored("general__integer", "quick_keys").isEmpty());

        // The controller exists already and picks this up because it asks the callback again for
        // the next switch.
        fixture.fast_keys = std::make_shared<quorvel::FastKeys>(fixture.filter_keys);
        fixture.controller().setQuickKeys(true);
        QCOMPARE(fixture.stored("general__integer", "quick_keys"), QVariantList{1});
        QCOMPARE(fixture.filter_keys->applies, std::vector<bool>{true});

        // A refused switch tells the views the unchanged stored value.
        fixture.filter_keys->refuse = true;
        fixture.controller().setQuickKeys(false);
        QCOMPARE(fixture.stored("general__integer", "quick_keys"), QVariantList{1});
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(1).at(0).toBool(), true);
    }

    void inputLagReducerAppliesTheStoredChoice() {
        FpsBoostControllerFixture fixture;
        // Stored before the controller exists, as a choice from an earlier run would be. The timer
        // is then switched on without a call to the setter.
        fixture.store->fps_boost.input_lag_reducer.set(true);
        QVERIFY(fixture.controller().enableInputLagReducer());
        QCOMPARE(fixture.timer_resolution->applies, std::vector<bool>{true});
        QSignalSpy changed(&fixture.controller(), &FpsBoostController::enableInputLagReducerChanged);
        // The value is already true, so setting it again signals nothing.
        fixture.controller().setEnableInputLagReducer(true);
        QCOMPARE(changed.count(), 0);
        fixture.controller().resetEnableInputLagReducer();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toBool(), false);
        QCOMPARE(fixture.stored("fps_boost__integer", "input_lag_reducer"), QVariantList{0});
    }

    // Unavailable: the stored choice is not applied and a switch changes nothing.
    void inputLagReducerUnavailable() {
        FpsBoostControllerFixture unavailable;
        unavailable.timer_resolution->reason = "no timer here";
        unavailable.store->fps_boost.input_lag_reducer.set(true);
        QVERIFY(!unavailable.controller().enableInputLagReducer());
        QSignalSpy unchanged(&unavailable.controller(), &FpsBoostController::enableInputLagReducerChanged);
        unavailable.controller().setEnableInputLagReducer(false);
        unavailable.controller().setEnableInputLagReducer(true);
        QCOMPARE(unchanged.count(), 0);
        QVERIFY(unavailable.timer_resolution->applies.empty());
    }

    void powerPlan() {
        FpsBoostControllerFixture fixture;
        // A profile other than the one the tweak turns on, so the reset has to bring back what was
        // active before rather than a fixed default.
        fixture.profiles->active = "power-saver";
        QSignalSpy changed(&fixture.controller(), &FpsBoostController::enableUltimatePerfPlanChanged);
        fixture.controller().setEnableUltimatePerfPlan(true);
        QVERIFY(fixture.controller().enableUltimatePerfPlan());
        fixture.controller().resetEnableUltimatePerfPlan();
        QCOMPARE(fixture.profiles->active, std::string("power-saver"));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(0).at(0).toBool(), true);
        QCOMPARE(changed.at(1).at(0).toBool(), false);

        // When the profile service stops answering, the plan reads as not available and not in
        // effect instead of failing.
        fixture.profiles->answering = false;
        QVERIFY(!fixture.controller().isPowerConfigAvailable());
        QVERIFY(!fixture.controller().enableUltimatePerfPlan());
    }

    // Key → whether the tweak can be used, and else why the view says it cannot: the family's own
    // words, or the controller's for what has no switch.
    void tweakAvailability_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("available");
        QTest::addColumn<QString>("reason");
        QTest::newRow("Windows-only") << "disableCoreParking" << false << "not available on Linux";
        QTest::newRow("Game Bar") << "disableGameBar" << false << "Windows only";
        QTest::newRow("a missing permission") << "quickKeys" << false << "needs write access to /dev/uinput";
        QTest::newRow("the input-lag reducer's timer") << "enableInputLagReducer" << false << "no timer here";
        QTest::newRow("EEE") << "disableEnergyEffEthernet" << true << "";
        QTest::newRow("power plan") << "enableUltimatePerfPlan" << true << "";
        QTest::newRow("priorities") << "maxGamesPriority" << true << "";
        QTest::newRow("unknown") << "disableEverything" << false << "not available on this system";
        // A real property of the controller, but not a tweak, so it gets the same answer as a name
        // that does not exist.
        QTest::newRow("not a switch") << "newFeatureAvailable" << false << "not available on this system";
    }
    void tweakAvailability() {
        QFETCH(QString, key);
        QFETCH(bool, available);
        QFETCH(QString, reason);
        FpsBoostControllerFixture fixture;
        // The four reasons are set for each row, so the rows expected to be available also show
        // that one family's reason does not spill over to another.
        fixture.core_parking->reason = "not available on Linux";
        fixture.game_bar->reason = "Windows only";
        fixture.filter_keys->reason = "needs write access to /dev/uinput";
        fixture.timer_resolution->reason = "no timer here";
        QCOMPARE(fixture.controller().isTweakAvailable(key), available);
        QCOMPARE(fixture.controller().tweakUnavailableReason(key), reason);
    }

    // The reasons reach the view in the user's language: the platform's in the context it marks
    // them with, the controller's own in its class's.
    void reasonsAreTranslated() {
        class ContextTranslator : public QTranslator {
        public:
            QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                              int /*n*/) const override {
                // Puts the context in front of the source text, so the result shows where a lookup
                // was made: context "platform" with "not available on Linux" gives "[platform] not
                // available on Linux".
                return QStringLiteral("[%1] %2").arg(QLatin1String(context), QString::fromUtf8(source));
            }
            // A QTranslator with no file loaded counts as empty; this one has texts to give and
            // says so.
            [[nodiscard]] bool isEmpty() const override { return false; }
        } translator;
        QCoreApplication::installTranslator(&translator);
        FpsBoostControllerFixture fixture;
        fixture.core_parking->reason = "not available on Linux";
        const QString platform_reason =
            fixture.controller().tweakUnavailableReason(QStringLiteral("disableCoreParking"));
        const QString own_reason =
            fixture.controller().tweakUnavailableReason(QStringLiteral("disableEverything"));
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(platform_reason, QStringLiteral("[platform] not available on Linux"));
        QCOMPARE(own_reason, QStringLiteral("[quorvel::FpsBoostController] not available on this system"));
    }

    void eeeUnavailableWithoutTheRight() {
        FpsBoostControllerFixture fixture;
        // The layer supports the feature by default, so the missing right alone makes the tweak
        // unavailable, and its text reaches the view unchanged.
        fixture.eee->reason = "needs CAP_NET_ADMIN";
        QVERIFY(!fixture.controller().isTweakAvailable(QStringLiteral("disableEnergyEffEthernet")));
        QCOMPARE(fixture.controller().tweakUnavailableReason(QStringLiteral("disableEnergyEffEthernet")),
                 QStringLiteral("needs CAP_NET_ADMIN"));
    }

    void eeeUnavailableWithoutSupport() {
        FpsBoostControllerFixture unsupported;
        unsupported.eee->supported = false;
        QSignalSpy supported(&unsupported.controller(),
                             &FpsBoostController::energyEffEthernetSupportedChanged);
        // Support is assumed at first, so the tweak becomes unavailable only once the check has
        // returned and its signal has come.
        unsupported.controller().checkEnergyEfficientEthernet();
        QTRY_COMPARE(supported.count(), 1);
        QVERIFY(!unsupported.controller().isTweakAvailable(QStringLiteral("disableEnergyEffEthernet")));
    }

    // Adapters without the feature have it off, yet nobody switched it: the tweak stays off, and
    // the PC boost's preset with it, however often the views read it again.
    void eeeWithoutSupportIsNotInEffect() {
        FpsBoostControllerFixture fixture;
        fixture.eee->supported = false;
        fixture.eee->enabled = false;
        QSignalSpy changed(&fixture.controller(), &FpsBoostController::disableEnergyEffEthernetChanged);
        fixture.readUntilIdle("disableEnergyEffEthernet", fixture.eee->gate.calls);
        // Starting a second query proves that the first one has ended, so the repeated reading has
        // really taken place when the value is checked.
        fixture.readUntilIdle("disableEnergyEffEthernet", fixture.eee->gate.calls);
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QVERIFY(!fixture.read("disableEnergyEffEthernet"));
        QCOMPARE(changed.count(), 0);

        // An adapter that offers it and has it off is the tweak in effect.
        fixture.eee->supported = true;
        QTRY_VERIFY(fixture.read("disableEnergyEffEthernet"));
    }

    void availabilityFromTheLayers() {
        FpsBoostControllerFixture fixture;
        fixture.game_bar->reason = "Windows only";
        fixture.timer_resolution->reason = "Windows only";
        // Goes by the reason alone: a text makes the family unavailable, and the empty default, as
        // for SuperFetch, leaves it usable.
        QVERIFY(!fixture.controller().canDisableGameBar());
        QVERIFY(fixture.controller().canDisableSuperFetch());
        QVERIFY(!fixture.controller().isInputLagReducerAvailable());
        QVERIFY(fixture.controller().isPowerConfigAvailable());
    }

    // Core parking acts while a game is optimised: the controller tells the switch of each game.
    void theGamesSwitchesFollowTheGames() {
        QTemporaryDir directory;
        const std::string device = directory.filePath(QStringLiteral("cpu_dma_latency")).toStdString();
        // Creates an empty file and closes it at once, to take the place of the system's latency
        // device.
        std::ofstream{device};
        FpsBoostControllerFixture fixture;
        // Takes the fixture's services and replaces one switch, which the fixture's own
        // controller() does not allow. The local controller is declared after the fixture and so
        // is destroyed before it, as the callbacks need.
        auto services = fixture.services();
        const auto hold = std::make_shared<platform::CpuLatencyHold>(device);
        services.core_parking = hold;
        FpsBoostController controller(services);
        // The switch alone holds nothing; it takes a running game as well. The steps below go
        // through both ways out: the game ends while the switch is on, and the switch goes off
        // while a game is running.
        controller.setProperty("disableCoreParking", true);
        QVERIFY(!hold->holding());
        controller.gameOptimised(4242);
        QVERIFY(hold->holding());
        controller.gameDone(4242);
        QVERIFY(!hold->holding());
        controller.gameOptimised(4343);
        controller.setProperty("disableCoreParking", false);
        QVERIFY(!hold->holding());
        QVERIFY(fixture.errors.empty());
    }

    void restartRefusedIsReported() {
        FpsBoostControllerFixture fixture;
        fixture.controller().restartComputer();
        QTRY_COMPARE(fixture.errors.size(), std::size_t{1});
        QCOMPARE(fixture.errors[0].title, QStringLiteral("Failed"));
        QCOMPARE(fixture.errors[0].message, QStringLiteral("Could not restart computer"));

        fixture.restart_accepted = true;
        fixture.controller().restartComputer();
        // Gives a wrongly queued error the chance to arrive before the count is compared; it has
        // to stay at the 1 from the refused restart.
        QCoreApplication::processEvents();
        QCOMPARE(fixture.errors.size(), std::size_t{1});
    }

    void machineDefaultsNeedTheApplication() {
        // Neither the default constructor nor an empty Services yields a half-working controller:
        // both throw, so a caller has to supply services as the fixture does.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, FpsBoostController());
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, FpsBoostController(FpsBoostController::Services{}));
    }
};

// Makes a QCoreApplication without a GUI, which the events, the timed waits and the thread
// comparisons need. Its thread, on which the tests run, is the one they call the GUI thread.
QTEST_GUILESS_MAIN(TestFpsBoostController)
#include "tst_fps_boost_controller.moc"
