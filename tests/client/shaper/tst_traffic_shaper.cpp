/*
 * Checks the traffic shaper engine against a simulated flow driver, a settings store that can be
 * reopened and a clock the tests advance by hand. A test fills the store, makes a shaper from its
 * Rig, hands it the simulated control through initFlowControl, then binds and shapes flows. The
 * results are read from several sides: the shaper's getters and signals, the rows in the database,
 * the log lines, and the calls, handles and limits the simulated driver recorded. Settings that
 * should be in force from the start are stored before rig.make(), and a flow is bound to a class
 * before it is shaped.
 */
#include "client/proxy/winpk_filter_thread.h"
#include "client/shaper/traffic_shaper.h"
#include "client/storage/disk_storage.h"
#include "tests/client/app/test_support.h"
#include "tests/client/shaper/shaper_rig.h"

#include <QSignalSpy>
#include <QtTest>

#include <algorithm>

using platform::FlowLimits;
using platform::FlowStatus;
using platform::SimFlowControl;
using quorvel::LogLevel;
using quorvel::ShapingPolicy;
using quorvel::ShapingRule;
using quorvel::TrafficShaper;
using Operation = platform::SimFlowControl::Operation;
using namespace shaper_test;

namespace {

// Reads the database rows directly, past the shaper and its settings objects, so a test sees what
// was really written. The list is empty when the name has no row, which is how the tests tell
// "never stored" from "stored as 0".
QVariantList stored(Rig& rig, const char* table, const char* name) {
    return storage_test::stored_values(*rig.store.storage, QString::fromLatin1(table),
                                       QString::fromLatin1(name));
}

} // namespace

class TrafficShaperTest : public QObject {
    Q_OBJECT

private:
    // One captured log serves the whole run. It is emptied before each test function and each data
    // row, so the exact line counts below cover a single case.
    std::shared_ptr<client_test::CapturedLog> log;

private slots:
    void initTestCase() { log = client_test::CapturedLog::install(); }
    void init() { log->clear(); }

    // The limits here are in the unit of downloadLimit(). Shaping needs the switch on and at least
    // one limit above zero; with the slow-only mode it also needs an open spike window. The last
    // row shows that without that mode a spike makes no difference.
    void shapingIsActiveOnlyWhenEnabledWithALimit_data() {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<quint64>("download");
        QTest::addColumn<quint64>("upload");
        QTest::addColumn<bool>("onlyOnSlow");
        QTest::addColumn<bool>("spike");
        QTest::addColumn<bool>("active");
        QTest::newRow("disabled") << false << quint64(8000) << quint64(1000) << false << false << false;
        QTest::newRow("disabled, in a window")
            << false << quint64(8000) << quint64(1000) << true << true << false;
        QTest::newRow("no limits") << true << quint64(0) << quint64(0) << false << false << false;
        QTest::newRow("no limits, in a window") << true << quint64(0) << quint64(0) << true << true << false;
        QTest::newRow("download only") << true << quint64(8000) << quint64(0) << false << false << true;
        QTest::newRow("upload only") << true << quint64(0) << quint64(1000) << false << false << true;
        QTest::newRow("on slow, no spike")
            << true << quint64(8000) << quint64(1000) << true << false << false;
        QTest::newRow("on slow, in a window")
            << true << quint64(8000) << quint64(1000) << true << true << true;
        QTest::newRow("always, spike") << true << quint64(8000) << quint64(1000) << false << true << true;
    }
    void shapingIsActiveOnlyWhenEnabledWithALimit() {
        QFETCH(bool, enabled);
        QFETCH(quint64, download);
        QFETCH(quint64, upload);
        QFETCH(bool, onlyOnSlow);
        QFETCH(bool, spike);
        QFETCH(bool, active);
        Rig rig;
        rig.store->traffic_shaper.is_enabled.set(enabled);
        rig.store->traffic_shaper.is_allowed_enable_temporary.set(onlyOnSlow);
        // The store holds 128 for each unit of the limit, so 8000 is stored as 1024000. Setting
        // the bare number here would give the shaper a limit 128 times too small.
        rig.store->traffic_shaper.downstream_limit.set(download * 128);
        rig.store->traffic_shaper.upstream_limit.set(upload * 128);
        const auto shaper = rig.make();
        if (spike) {
            shaper->enableTemporarily();
        }
        QCOMPARE(shaper->isShapingActive(), active);
    }

    // The return value of setEnabled is not a success flag. A switch-off returns false whether it
    // was carried out or refused, so the tests read isEnabled() afterwards to learn which of the
    // two happened.
    void switchingOnIsRefusedUnderThePacketFilterOrDrWeb() {
        Rig rig;
        rig.driver = quorvel::DivertDriver::packet_filter;
        auto shaper = rig.make();
        QSignalSpy reset(shaper.get(), &TrafficShaper::classes_stats_reset);
        QCOMPARE(shaper->setEnabled(true), false);
        QCOMPARE(shaper->isEnabled(), false);
        // A refused switch-on must leave no row behind, otherwise the next start would read the
        // engine as enabled.
        QVERIFY(stored(rig, "traffic_shaper__integer", "is_enabled").isEmpty());

        rig.driver = quorvel::DivertDriver::flow_filter;
        QCOMPARE(shaper->setEnabled(true), true);
        QCOMPARE(stored(rig, "traffic_shaper__integer", "is_enabled"), QVariantList{1});
        QCOMPARE(count_of(log->texts(LogLevel::info), "[TrafficShaper] Enabled"), 1U);
        QCOMPARE(reset.count(), 1);

        // The packet filter refuses both directions: the engine was switched on under the other
        // driver and stays on here. The count of two below is one debug line from the refused
        // switch-on at the top and one from this refused switch-off.
        rig.driver = quorvel::DivertDriver::packet_filter;
        QCOMPARE(shaper->setEnabled(false), false);
        QCOMPARE(shaper->isEnabled(), true);
        QCOMPARE(count_of(log->texts(LogLevel::debug), "TrafficShaper is disabled for the packet filter"),
                 2U);

        // Dr.Web refuses only switching on; the engine stays as it was.
        rig.driver.reset();
        // With no driver chosen the packet filter refusal is out of the way, so the refusal that
        // follows can come from Dr.Web alone.
        rig.drweb = true;
        QCOMPARE(shaper->setEnabled(true), false);
        QCOMPARE(shaper->isEnabled(), true);
        QCOMPARE(
            count_of(log->texts(LogLevel::debug), "[TrafficShaper] Cannot enable because of Dr.Web conflict"),
            1U);

        // Already on: nothing stored, logged or emitted.
        rig.drweb = false;
        // The row is deleted behind the shaper's back. If the repeated switch-on wrote the setting
        // again the row would come back, so the empty list below proves that no write took place.
        storage_test::raw_query(*rig.store.storage, QStringLiteral("DELETE FROM traffic_shaper__integer"));
        log->clear();
        QCOMPARE(shaper->setEnabled(true), true);
        QVERIFY(stored(rig, "traffic_shaper__integer", "is_enabled").isEmpty());
        QCOMPARE(count_of(log->texts(LogLevel::info), "[TrafficShaper] Enabled"), 0U);
        QCOMPARE(reset.count(), 1);
    }

    // Follows two flows of one process, one kept under the class's rule and one merely counted,
    // through on, off and on again. What was asked for while the engine was off has to be
    // remembered and applied at the switch-on.
    void switchingReattachesOrDetachesTheBoundFlows() {
        Rig rig;
        rig.store->traffic_shaper.downstream_limit.set(8000 * 128);
        auto shaper = rig.make();
        QVERIFY(shaper->initFlowControl(&rig.control));
        // Off: the tree is not set up until the switch comes on.
        QVERIFY(rig.control.handles().empty());
        // Classes go by program, not by flow: the TCP and the UDP endpoint of the same process id
        // yield the same class object.
        const auto shaped = shaper->bindEndpoint(11, tcp, own_pid());
        QVERIFY(shaped);
        QVERIFY(shaper->bindEndpoint(12, udp, own_pid()) == shaped);
        // The fourth argument picks the handle: true puts the flow on the class's rule handle,
        // false on its monitor handle. Both calls return true while the engine is off, because
        // recording the choice is all there is to do yet.
        QVERIFY(shaper->shapeConnection(11, tcp, shaped, true, false, nullptr));
        QVERIFY(shaper->shapeConnection(12, udp, shaped, false, false, nullptr));
        // Off: nothing was attached.
        QCOMPARE(rig.control.attached(11, true), 0U);

        QSignalSpy reset(shaper.get(), &TrafficShaper::classes_stats_reset);
        QVERIFY(shaper->setEnabled(true));
        QCOMPARE(reset.count(), 1);
        // Three chain calls build the tree and the fourth hangs the class's rule handle into it.
        // The monitor handle is not chained, so the handles come to five while the chain calls
        // stay at four.
        const auto chains = rig.control.calls(Operation::chain);
        QCOMPARE(chains.size(), 4U);
        const std::vector tree{chains[0].handle, chains[1].handle, chains[2].handle};
        QVERIFY(shaped->ruleHandle.load() != 0);
        QVERIFY(shaped->monitorHandle.load() != 0);
        QCOMPARE(rig.control.attached(11, true), shaped->ruleHandle.load());
        QCOMPARE(rig.control.attached(12, false), shaped->monitorHandle.load());
        // The driver takes the limit times 125: 8000 becomes 1000000. That differs from the factor
        // 128 used in the store, so the two figures must not be mixed. The upload side was never
        // set and stays 0, which means open.
        QCOMPARE(rig.control.limits(tree[0]), (FlowLimits{1'000'000, 0}));

        QVERIFY(!shaper->setEnabled(false));
        QCOMPARE(reset.count(), 2);
        QCOMPARE(rig.control.attached(11, true), 0U);
        QCOMPARE(rig.control.attached(12, false), 0U);
        // The handle fields must go back to 0 together with the driver's handles. A stale number
        // here would attach flows to a handle that no longer exists.
        QCOMPARE(shaped->ruleHandle.load(), 0U);
        QCOMPARE(shaped->monitorHandle.load(), 0U);
        // Off, nothing of the tree stays on the devices; the class and its flows stay for the
        // next switch-on, which builds the tree again.
        QVERIFY(rig.control.handles().empty());
        QVERIFY(shaper->findClass(shaped->classid) == shaped);
        QVERIFY(shaper->setEnabled(true));
        // Three handles of the tree plus the class's rule and monitor handles. Neither flow was
        // bound or shaped again, so the attachment below comes from what the class remembered.
        QCOMPARE(rig.control.handles().size(), 5U);
        QCOMPARE(rig.control.attached(11, true), shaped->ruleHandle.load());
    }

    // The window is measured from the latest spike. The second one comes at 8 s and moves the end
    // from 10 s to 18 s: at 17 s shaping is still on, at 18 s it stops.
    void aSpikeWindowLastsTenSecondsAfterTheLastSpike() {
        Rig rig;
        rig.store->traffic_shaper.is_enabled.set(true);
        rig.store->traffic_shaper.is_allowed_enable_temporary.set(true);
        rig.store->traffic_shaper.downstream_limit.set(8000 * 128);
        auto shaper = rig.make();
        QVERIFY(shaper->initFlowControl(&rig.control));
        // The tree exists although no window is open yet, because the switch alone decides whether
        // it is built. A window then only changes the limits of this first handle.
        const auto global = rig.control.handles().front();
        QSignalSpy spikes(shaper.get(), &TrafficShaper::hasPingSpikesChanged);

        shaper->enableTemporarily();
        QVERIFY(shaper->isShapingActive());
        QCOMPARE(rig.control.limits(global), (FlowLimits{1'000'000, 0}));
        rig.clock->advance(8s);
        shaper->enableTemporarily();
        rig.clock->advance(9s);
        QVERIFY(shaper->isShapingActive());
        QVERIFY(shaper->hasPingSpikesValue());
        rig.clock->advance(1s);
        QVERIFY(!shaper->isShapingActive());
        QVERIFY(!shaper->hasPingSpikesValue());
        // Closing the window opens the global limit and leaves the handle in place, so the next
        // spike has nothing to rebuild.
        QCOMPARE(rig.control.limits(global), FlowLimits{});
        // Two signals for two spikes: one when the window opens and one when it closes. The spike
        // at 8 s extends an open window and is neither signalled nor logged again.
        QCOMPARE(spikes.count(), 2);
        QCOMPARE(spikes.at(0).at(0).toBool(), true);
        QCOMPARE(spikes.at(1).at(0).toBool(), false);
        QCOMPARE(count_of(log->texts(LogLevel::debug), "[TrafficShaper] Enabled temporary"), 1U);
        QCOMPARE(count_of(log->texts(LogLevel::debug), "[TrafficShaper] Disabled temporary"), 1U);
    }

    // The spike window runs whether or not the slow-only mode is on. Here shaping is already
    // active for its own reasons, so the spike moves just the flag until the mode is switched on.
    void withoutOnlyOnSlowASpikeMovesOnlyTheSpikeFlag() {
        Rig rig;
        rig.store_enabled(8000);
        auto shaper = rig.make();
        QSignalSpy spikes(shaper.get(), &TrafficShaper::hasPingSpikesChanged);
        shaper->enableTemporarily();
        QVERIFY(shaper->hasPingSpikesValue());
        QVERIFY(shaper->isShapingActive());
        log->clear();

        // Switching the mode on inside the open window shapes at once.
        shaper->setOnlyOnSlow(true);
        QVERIFY(shaper->isShapingActive());
        QCOMPARE(stored(rig, "traffic_shaper__integer", "is_allowed_enable_temporary"), QVariantList{1});
        QCOMPARE(count_of(log->texts(LogLevel::info), "[TrafficShaper] Only shape on slow proxy: 1"), 1U);
        // Now that the mode is on, the end of the window also ends the shaping, although the
        // switch and the limit of 8000 are unchanged.
        rig.clock->advance(10s);
        QVERIFY(!shaper->isShapingActive());
        QCOMPARE(spikes.count(), 2);
    }

    // Works the factor of 128 in both directions: 256000 reads as 2000, 10000000 is stored as
    // 1280000000 and 5 as 640. Since the stored number is an exact multiple, dividing it again
    // loses nothing.
    void limitsAreStoredSoThatTheyReadBackUnchanged() {
        Rig rig;
        rig.store->traffic_shaper.downstream_limit.set(256000);
        {
            const auto shaper = rig.make();
            QCOMPARE(shaper->downloadLimit(), 2000U);
            shaper->setDownloadLimit(10'000'000);
            shaper->setUploadLimit(5);
        }
        QCOMPARE(stored(rig, "traffic_shaper__integer", "downstream_limit"), QVariantList{1'280'000'000});
        QCOMPARE(stored(rig, "traffic_shaper__integer", "upstream_limit"), QVariantList{640});
        // The first shaper is gone by now and the store is opened afresh, so the values below can
        // come from the stored rows alone and not from memory.
        rig.store.reopen();
        const auto shaper = rig.make();
        QCOMPARE(shaper->downloadLimit(), 10'000'000U);
        QCOMPARE(shaper->uploadLimit(), 5U);
    }

    // Building is all or nothing. Three flow controls are added first and then chained one behind
    // the other; a failure among the additions must leave the driver without a single handle.
    void theTreeIsBuiltChainedOrNotAtAll() {
        Rig rig;
        rig.store_enabled(8000, 1000);
        auto shaper = rig.make();
        QVERIFY(shaper->initFlowControl(&rig.control));
        const auto adds = rig.control.calls(Operation::add);
        QCOMPARE(adds.size(), 3U);
        // The first control carries the global limits: 8000 gives 1000000 and 1000 gives 125000.
        // The second one is added without limits.
        QCOMPARE(adds[0].limits, (FlowLimits{1'000'000, 125'000}));
        QCOMPARE(adds[1].limits, FlowLimits{});
        const auto chains = rig.control.calls(Operation::chain);
        QCOMPARE(chains.size(), 3U);
        using Params = platform::FlowQueueParams;
        // The first parameter is the handle a queue is chained behind. It is 0 for the root, then
        // the first handle, then the second, so the order of the additions fixes the shape of the
        // tree.
        QCOMPARE(chains[0].params, (Params{0, 1, 3, 300, 200, 0, 0}));
        QCOMPARE(chains[1].params, (Params{adds[0].handle, 1, 3, 300, 200, 0, 0}));
        QCOMPARE(chains[2].params, (Params{adds[1].handle, 1, 3, 300, 200, 0, 0}));
        QCOMPARE(chains[2].handle, adds[2].handle);

        // Shaping not active: the global limit starts open.
        shaper->setDownloadLimit(0);
        shaper->setUploadLimit(0);
        rig.control.clear_calls();
        QVERIFY(shaper->initFlowControl(&rig.control));
        QCOMPARE(rig.control.calls(Operation::add).front().limits, FlowLimits{});

        // A failing secondary queue: everything goes, nothing is chained, nothing is set up.
        rig.control.clear_calls();
        // The last argument lets that many calls pass before the failure. With 2, the first two
        // additions succeed and the third fails, so there are handles to take back.
        rig.control.inject(Operation::add, FlowStatus::io_error, 2);
        QVERIFY(!shaper->initFlowControl(&rig.control));
        QVERIFY(rig.control.calls(Operation::chain).empty());
        // The cleanup ends with a removal for handle 0, after which the simulated driver holds no
        // handle at all.
        QCOMPARE(rig.control.calls().back().operation, Operation::remove);
        QCOMPARE(rig.control.calls().back().handle, 0U);
        QVERIFY(rig.control.handles().empty());
        QCOMPARE(count_of(log->texts(LogLevel::error),
                          "Flow filter init secondary flow control (#0) failed: IO_ERROR"),
                 1U);
        // Binding still yields a class after the failed set-up, but shaping a flow returns false.
        // This differs from an engine that is merely switched off, where the same call returns
        // true and keeps the choice for later.
        const auto shaping_class = shaper->bindEndpoint(1, tcp, own_pid());
        QVERIFY(!shaper->shapeConnection(1, tcp, shaping_class, true, false, nullptr));
    }

    // Policies are given as numbers: 0 secondary, 1 primary, 2 custom, 3 block. Only the custom
    // one turns its own limits into driver limits, and only while shaping is active; the other
    // rows expect zeros, which mean no limit.
    void ruleLimitsGoToTheDriverOnlyWhileShaping_data() {
        QTest::addColumn<int>("policy");
        QTest::addColumn<bool>("active");
        QTest::addColumn<quint64>("in");
        QTest::addColumn<quint64>("out");
        QTest::newRow("custom, active") << 2 << true << quint64(250'000) << quint64(62'500);
        QTest::newRow("custom, inactive") << 2 << false << quint64(0) << quint64(0);
        QTest::newRow("secondary, active") << 0 << true << quint64(0) << quint64(0);
        QTest::newRow("primary, active") << 1 << true << quint64(0) << quint64(0);
        QTest::newRow("block, active") << 3 << true << quint64(0) << quint64(0);
    }
    void ruleLimitsGoToTheDriverOnlyWhileShaping() {
        QFETCH(int, policy);
        QFETCH(bool, active);
        QFETCH(quint64, in);
        QFETCH(quint64, out);
        // Each row uses the same rule of 2000 and 500, so the policy and the active flag alone
        // decide the outcome: 2000 times 125 is 250000 and 500 times 125 is 62500.
        const ShapingRule rule{static_cast<ShapingPolicy>(policy), 2000, 500};
        QCOMPARE(TrafficShaper::ruleFlowData(rule, active), (FlowLimits{in, out}));
    }

    // A class can hold two handles at once, and its statistics must cover both of them. The
    // blocking rule is set before a flow is shaped, so the calls recorded here show how such a
    // class is created from scratch.
    void aBlockClassIsNotChainedAndStatsSumBothHandles() {
        Rig rig;
        rig.store_enabled(8000);
        auto shaper = rig.make();
        QVERIFY(shaper->initFlowControl(&rig.control));
        const auto shaping_class = shaper->bindEndpoint(21, tcp, own_pid());
        rig.control.clear_calls();
        QVERIFY(shaper->setRule(shaping_class->classid, {ShapingPolicy::Block, 0, 0}, QStringLiteral("me")));
        QVERIFY(shaper->bindEndpoint(22, udp, own_pid()) == shaping_class);
        QVERIFY(shaper->shapeConnection(21, tcp, shaping_class, true, false, nullptr));
        QVERIFY(shaper->shapeConnection(22, udp, shaping_class, false, false, nullptr));
        QCOMPARE(shaping_class->policy(), ShapingPolicy::Block);
        // One addition for the rule handle of flow 21 and one for the monitor handle of flow 22.
        // The blocking rule handle stays outside the tree, hence no chain call.
        QCOMPARE(rig.control.calls(Operation::add).size(), 2U);
        QVERIFY(rig.control.calls(Operation::chain).empty());

        // The flag marks TCP, so the first offer belongs to flow 21 and the second to flow 22. The
        // class must report 1000 + 300 and 10 + 3; a null class reports zeros instead of a missing
        // value.
        const std::vector<SimFlowControl::Offer> offers{{21, true, 1000, 10}, {22, false, 300, 3}};
        rig.control.tick(10ms, offers);
        QCOMPARE(shaper->classStats(shaping_class), (TrafficShaper::ClassStats{1300, 13}));
        QCOMPARE(shaper->classStats(nullptr), (TrafficShaper::ClassStats{0, 0}));
        // Either handle's failed query makes the reading missing, never a smaller sum.
        rig.control.inject(Operation::stats, FlowStatus::fail);
        QVERIFY(!shaper->classStats(shaping_class));
        // The 1 lets the query of the first handle pass and fails the second. The first figure is
        // then already known, and returning it alone would look like traffic going backwards.
        rig.control.inject(Operation::stats, FlowStatus::fail, 1);
        QVERIFY(!shaper->classStats(shaping_class));
        QCOMPARE(shaper->classStats(shaping_class), (TrafficShaper::ClassStats{1300, 13}));
        // Two readings failed above, yet this exact line is expected once.
        QCOMPARE(
            count_of(log->texts(LogLevel::error), "Flow filter query flow control stats (#0) failed: FAIL"),
            1U);
    }

    // The capture engine's table, "UNKNOWN" included, and its line.
    void failedCallsAreReportedAsTheCaptureEngineDoes() {
        // Runs over a whole range of codes and compares two separate tables, so neither can be
        // changed without the other. One name is then pinned as text, since two tables that are
        // wrong in the same way would still agree.
        for (int status = -7; status <= 1; ++status) {
            const auto value = static_cast<FlowStatus>(status);
            QCOMPARE(QString::fromLatin1(TrafficShaper::nfStatusName(value)),
                     QString::fromLatin1(quorvel::nf_status_text(value)));
        }
        QCOMPARE(QString::fromLatin1(TrafficShaper::nfStatusName(FlowStatus::reboot_required)),
                 QStringLiteral("REBOOT_REQUIRED"));
        QVERIFY(TrafficShaper::checkNfStatus(FlowStatus::success, "set TCP flow control", 42));
        QVERIFY(log->texts(LogLevel::error).empty());
        // A code outside the table must still count as a failure and be logged; it is merely named
        // UNKNOWN.
        QVERIFY(!TrafficShaper::checkNfStatus(static_cast<FlowStatus>(-9), "set TCP flow control", 42));
        QCOMPARE(log->texts(LogLevel::error),
                 std::vector<std::string>{"Flow filter set TCP flow control (#42) failed: UNKNOWN"});
    }

    // An error on one flow must not stop the work on the others. Shaping has no limits here, so it
    // is inactive, and still the flows are attached: that depends on the switch and the tree, not
    // on a limit.
    void failedAttachesAndDetachesAreLoggedAndTheLoopGoesOn() {
        Rig rig;
        rig.store->traffic_shaper.is_enabled.set(true);
        auto shaper = rig.make();
        QVERIFY(shaper->initFlowControl(&rig.control));
        const auto shaping_class = shaper->bindEndpoint(31, tcp, own_pid());
        QVERIFY(shaper->bindEndpoint(32, udp, own_pid()));
        rig.control.inject(Operation::attach_tcp, FlowStatus::invalid_endpoint_id);
        // The failed attach is reported to the caller, but the flow stays bound to its class. That
        // is why the switch-off below tries to detach flow 31 as well.
        QVERIFY(!shaper->shapeConnection(31, tcp, shaping_class, true, false, nullptr));
        QVERIFY(shaper->shapeConnection(32, udp, shaping_class, true, false, nullptr));
        // Detaching uses the driver's attach calls too, so the failures are injected there. Both
        // flows fail and both must be logged; the class's handle is cleared regardless.
        rig.control.inject(Operation::attach_tcp, FlowStatus::reboot_required);
        rig.control.inject(Operation::attach_udp, FlowStatus::io_error);
        QVERIFY(!shaper->setEnabled(false));
        const auto errors = log->texts(LogLevel::error);
        QCOMPARE(count_of(errors, "Flow filter set TCP flow control (#31) failed: INVALID_ENDPOINT_ID"), 1U);
        QCOMPARE(count_of(errors, "Flow filter reset TCP flow control (#31) failed: REBOOT_REQUIRED"), 1U);
        QCOMPARE(count_of(errors, "Flow filter reset UDP flow control (#32) failed: IO_ERROR"), 1U);
        QCOMPARE(shaping_class->ruleHandle.load(), 0U);
    }

    // The driver starts over with its ids after a restart: a flow kept off its rule before must
    // not put a new flow with the same id on the unlimited monitor handle.
    void aReusedIdAfterARestartIsShapedByItsRule() {
        Rig rig;
        rig.store_enabled(8000);
        auto shaper = rig.make();
        QVERIFY(shaper->initFlowControl(&rig.control));
        auto before = shaper->bindEndpoint(5, udp, own_pid());
        QVERIFY(shaper->shapeConnection(5, udp, before, false, false, nullptr));
        // The flow sits on the monitor handle while the rule changes to a custom limit. The rule
        // is kept for the program and not just for this class object, since the class made after
        // the restart has to show it again.
        QVERIFY(shaper->setRule(before->classid, {ShapingPolicy::CustomLimit, 2000, 0}, QString()));
        // A reset drops the classes along with the flows and their choices. Otherwise flow 5 would
        // still be listed as kept off its rule when the driver hands out the id again.
        shaper->resetFlowControl();
        QVERIFY(!shaper->findClass(before->classid));

        QVERIFY(shaper->initFlowControl(&rig.control));
        const auto after = shaper->bindEndpoint(5, udp, own_pid());
        QVERIFY(after && after != before);
        QCOMPARE(after->policy(), ShapingPolicy::CustomLimit);
        QVERIFY(shaper->shapeConnection(5, udp, after, true, false, nullptr));
        QVERIFY(after->ruleHandle.load() != 0);
        QCOMPARE(rig.control.attached(5, false), after->ruleHandle.load());
        QCOMPARE(rig.control.limits(after->ruleHandle.load()), (FlowLimits{250'000, 0}));
        // Class handles are made when a flow first needs them. No flow was kept off the rule since
        // the restart, so there is no monitor handle.
        QCOMPARE(after->monitorHandle.load(), 0U);
        // Unbinding the last flow gives back the class's rule handle and leaves the three handles
        // of the tree.
        shaper->unbindEndpoint(5, udp);
        QCOMPARE(rig.control.handles().size(), 3U);
    }
};

QTEST_MAIN(TrafficShaperTest)
#include "tst_traffic_shaper.moc"
