/*
 * Drives one shaper from several threads at once, against a simulated flow control, and checks
 * which rule handles remain afterwards. Each case records the handles present right after
 * initFlowControl, lets its workers bind, shape and unbind flows, joins them and compares the
 * handles again. The workers share the shaper and a few atomic counters, but no flow id. The
 * QtTest checks stay on the test's own thread, because a failing check only returns from the
 * function it stands in, which in a worker would be the lambda.
 */
#include "client/shaper/traffic_shaper.h"
#include "tests/client/app/test_support.h"
#include "tests/client/shaper/shaper_rig.h"

#include <QtTest>

#include <array>
#include <atomic>
#include <thread>
#include <vector>

using Operation = platform::SimFlowControl::Operation;
using namespace shaper_test;

class TrafficShaperThreadsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { log = client_test::CapturedLog::install(); }

    // The driver's threads bring the first flows of a new class at once: exactly one rule handle
    // is made, and it goes again with the class's last flow.
    void concurrentFlowsOfANewClassShareOneRuleHandle() {
        Rig rig;
        rig.store_enabled(8000);
        auto shaper = rig.make();
        QVERIFY(shaper->initFlowControl(&rig.control));
        const auto tree = rig.control.handles();
        constexpr int threads = 8;
        constexpr int flows_per_thread = 25;
        std::atomic<int> ready{0};
        std::atomic<int> attached{0};
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t) {
            // The loop variable is copied, because it changes and then ends while the workers
            // still run.
            workers.emplace_back([&, t] {
                ready.fetch_add(1);
                // No worker binds before all eight have started, so the first binds of the class
                // really overlap instead of running thread after thread.
                while (ready.load() < threads) {
                    std::this_thread::yield();
                }
                for (int i = 0; i < flows_per_thread; ++i) {
                    // A stride of 1000 keeps the ids apart: thread 2 uses 2001 to 2025. The
                    // unbinding loop below rebuilds the same ids and protocols, so both formulas
                    // must change together.
                    const auto id = static_cast<std::uint64_t>(t * 1000 + i + 1);
                    const int protocol = i % 2 == 0 ? shaper_test::tcp : shaper_test::udp;
                    const auto shaping_class = shaper->bindEndpoint(id, protocol, own_pid());
                    // A failed bind or shape is only left out of the count, and the comparison
                    // with 8 * 25 = 200 after the join reports it.
                    if (shaping_class &&
                        shaper->shapeConnection(id, protocol, shaping_class, true, false, nullptr)) {
                        attached.fetch_add(1);
                    }
                }
            });
        }
        for (auto& worker : workers) {
            worker.join();
        }
        QCOMPARE(attached.load(), threads * flows_per_thread);
        // One more flow, with an id above the workers' highest (7025), keeps the class alive while
        // they unbind all of theirs.
        const auto shaping_class = shaper->bindEndpoint(999'999, shaper_test::tcp, own_pid());
        QVERIFY(shaping_class);
        const auto rule_handle = shaping_class->ruleHandle.load();
        QCOMPARE(rig.control.handles().size(), tree.size() + 1);
        // Flow 1 is the first one of thread 0. It must carry the very handle the class holds, not
        // one from a lost race.
        QCOMPARE(rig.control.attached(1, true), rule_handle);

        // The joined threads have to go first: joining them a second time in the loop below would
        // throw.
        workers.clear();
        for (int t = 0; t < threads; ++t) {
            workers.emplace_back([&, t] {
                for (int i = 0; i < flows_per_thread; ++i) {
                    shaper->unbindEndpoint(static_cast<std::uint64_t>(t * 1000 + i + 1),
                                           i % 2 == 0 ? shaper_test::tcp : shaper_test::udp);
                }
            });
        }
        for (auto& worker : workers) {
            worker.join();
        }
        // The extra flow still holds the class here, so only the unbinding on the next line may
        // remove it.
        QVERIFY(shaper->findClass(shaping_class->classid));
        shaper->unbindEndpoint(999'999, shaper_test::tcp);
        QVERIFY(!shaper->findClass(shaping_class->classid));
        QCOMPARE(rig.control.handles(), tree);
    }

    // Flows come and go on the driver's threads while the user switches the shaper and changes
    // the class's rule; once every flow is gone, so is every handle the class had.
    void flowsComeAndGoWhileTheShaperIsSwitched() {
        Rig rig;
        rig.store_enabled(8000);
        auto shaper = rig.make();
        QVERIFY(shaper->initFlowControl(&rig.control));
        const auto tree = rig.control.handles();
        std::int32_t owner = 0;
        const auto classid = shaper->classidForPid(own_pid(), owner);
        constexpr int threads = 4;
        // Counts the workers still busy, and the switching loop below runs until it reaches zero.
        std::atomic<int> running{threads};
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t) {
            workers.emplace_back([&, t] {
                for (int i = 0; i < 200; ++i) {
                    const auto id = static_cast<std::uint64_t>(t * 10'000 + i + 1);
                    const int protocol = i % 2 == 0 ? shaper_test::tcp : shaper_test::udp;
                    const auto shaping_class = shaper->bindEndpoint(id, protocol, own_pid());
                    // The result is dropped, since the shaper may be off at this moment. The tests
                    // on i with 2, 3 and 5 repeat every 30 flows, so protocol, flag and ignoring
                    // meet in every combination.
                    shaper->shapeConnection(id, protocol, shaping_class, i % 3 != 0, false, nullptr);
                    if (i % 5 == 0) {
                        shaper->ignoreFlow(id, protocol);
                    }
                    (void)shaper->classStats(shaping_class);
                    // Each pass unbinds the flow it bound, ignored or not, so no flow is left once
                    // the workers are joined.
                    shaper->unbindEndpoint(id, protocol);
                }
                running.fetch_sub(1);
            });
        }
        const std::array policies{quorvel::ShapingPolicy::PrimaryPrio, quorvel::ShapingPolicy::CustomLimit,
                                  quorvel::ShapingPolicy::SecondaryPrio};
        for (int round = 0; running.load() > 0; ++round) {
            // Off on even rounds, on on odd ones. With three policies against two states, six
            // rounds pair each policy with both: PrimaryPrio comes in round 0 (off) and round 3
            // (on).
            shaper->setEnabled(round % 2 == 1);
            shaper->setRule(classid, {policies[round % 3], 1000, 0}, QString());
        }
        for (auto& worker : workers) {
            worker.join();
        }
        QVERIFY(!shaper->findClass(classid));
        // The tree stands while the shaper is on, built again at each switch-on, and nothing else.
        QCOMPARE(rig.control.handles().size(), shaper->isEnabled() ? tree.size() : 0U);
        // The last round may have left the shaper on or off, so it is switched off here to reach
        // one known end state.
        shaper->setEnabled(false);
        QVERIFY(rig.control.handles().empty());
    }

private:
    std::shared_ptr<client_test::CapturedLog> log;
};

QTEST_MAIN(TrafficShaperThreadsTest)
#include "tst_traffic_shaper_threads.moc"
