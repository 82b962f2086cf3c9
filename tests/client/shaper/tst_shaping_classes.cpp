/*
 * Checks which class a process falls into and how the flows of one class share it, with a made-up
 * process table and a simulated flow control in place of the machine's own. A test fills the
 * process table, lets the rig make a shaper, brings flow control up, binds endpoints to process
 * ids and then shapes the connections. Binding yields the class; shaping attaches the flow to the
 * class's rule handle or to its monitor handle. Once the last flow is unbound, the class and its
 * handles are gone again.
 */
#include "client/shaper/traffic_shaper.h"
#include "tests/client/app/test_support.h"
#include "tests/client/proxy/capture_engine_support.h"
#include "tests/client/shaper/proc_tree.h"
#include "tests/client/shaper/shaper_rig.h"

#include <QCoreApplication>
#include <QtTest>

#include <algorithm>

using quorvel::LogLevel;
using quorvel::TrafficShaper;
using Operation = platform::SimFlowControl::Operation;
using namespace shaper_test;

namespace {

// A desktop with its shell, a launcher with a game, a browser with a helper, a chain of six
// generations, a system program, an unreadable process and two copies of one tool.
void fill_desktop(ProcTree& tree, bool with_shell) {
    tree.add(1, 0, "/sbin/init");
    // Only this path tells the two desktops apart. Without a known shell at pid 10 there is no
    // ancestor to stop below, so pid 31 is then classed by its own path instead of the browser's.
    tree.add(10, 1, with_shell ? "/usr/bin/gnome-shell" : "/usr/bin/other-session");
    tree.add(20, 10, "/opt/steam/steam.exe");
    tree.add(21, 20, "/opt/games/game");
    tree.add(30, 10, "/opt/browser/browser");
    tree.add(31, 30, "/opt/browser/helper");
    tree.add(40, 10, "/opt/chain/g0");
    for (std::uint32_t pid = 41; pid <= 46; ++pid) {
        // Each link is the child of the one before: pid 41 is g1 under pid 40, and pid 46 is g6
        // under pid 45.
        tree.add(pid, pid - 1, "/opt/chain/g" + std::to_string(pid - 40));
    }
    tree.add(50, 1, "/usr/lib/systemd/systemd-resolved");
    // The empty path makes the image unreadable; such a process is expected in @winapp with its
    // own pid as the owner.
    tree.add(60, 10, "");
    tree.add(70, 10, "/opt/tool/tool");
    tree.add(71, 10, "/opt/tool/tool");
}

} // namespace

class ShapingClassesTest : public QObject {
    Q_OBJECT

private:
    std::shared_ptr<client_test::CapturedLog> log;

private slots:
    void initTestCase() { log = client_test::CapturedLog::install(); }
    void init() { log->clear(); }

    // A child of the launcher keeps its own path, while a browser's helper takes the browser's. In
    // the chain, pid 42 still reaches g0 through two parents, but pids 45 and 46 are too deep and
    // fall back to themselves.
    void aProcessIsClassedByItsTopMostAncestorBelowTheShell_data() {
        QTest::addColumn<bool>("shell");
        QTest::addColumn<uint>("pid");
        QTest::addColumn<QString>("classid");
        QTest::addColumn<int>("owner");
        QTest::newRow("child of a launcher") << true << 21U << "/opt/games/game" << 21;
        QTest::newRow("launcher") << true << 20U << "/opt/steam/steam.exe" << 20;
        QTest::newRow("browser's helper") << true << 31U << "/opt/browser/browser" << 30;
        QTest::newRow("three generations") << true << 42U << "/opt/chain/g0" << 40;
        QTest::newRow("five generations") << true << 45U << "/opt/chain/g5" << 45;
        QTest::newRow("six generations") << true << 46U << "/opt/chain/g6" << 46;
        QTest::newRow("system path") << true << 50U << "@winapp" << 50;
        QTest::newRow("unreadable") << true << 60U << "@winapp" << 60;
        QTest::newRow("no such process") << true << 99U << "@winapp" << 99;
        QTest::newRow("no shell: helper") << false << 31U << "/opt/browser/helper" << 31;
        QTest::newRow("no shell: game") << false << 21U << "/opt/games/game" << 21;
    }
    void aProcessIsClassedByItsTopMostAncestorBelowTheShell() {
        QFETCH(bool, shell);
        QFETCH(uint, pid);
        QFETCH(QString, classid);
        QFETCH(int, owner);
        ProcTree tree;
        fill_desktop(tree, shell);
        Rig rig;
        rig.processes = tree.table();
        const auto shaper = rig.make();
        // No row expects owner 0, so an owner that is left unwritten fails the comparison below.
        std::int32_t owner_pid = 0;
        QCOMPARE(shaper->computeClassid(pid, owner_pid, shaper->processSnapshot()), classid);
        QCOMPARE(owner_pid, owner);
    }

    void thisProcessIsClassedByItsOwnPath() {
        Rig rig;
        const auto shaper = rig.make();
        std::int32_t owner = 0;
        const auto classid = shaper->classidForPid(own_pid(), owner);
        // Both sides are resolved to canonical paths, so a symbolic link on the way to the program
        // makes no difference. A classid that names no file resolves to an empty string and fails.
        QCOMPARE(QFileInfo(classid).canonicalFilePath(),
                 QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
    }

    void flowsOfOneExecutableShareAClassAndTheCacheSparesTheTable() {
        ProcTree tree;
        fill_desktop(tree, true);
        Rig rig;
        rig.processes = tree.table();
        const auto shaper = rig.make();
        QVERIFY(shaper->initFlowControl(&rig.control));
        const auto first = shaper->bindEndpoint(1, tcp, 70);
        // Pids 70 and 71 run one image, so the very same class object is expected, not just an
        // equal classid; hence the single "New class" line in the log.
        QVERIFY(shaper->bindEndpoint(2, tcp, 71) == first);
        QCOMPARE(first->classid, QStringLiteral("/opt/tool/tool"));
        QCOMPARE(count_of(log->texts(LogLevel::debug), "[TrafficShaper] New class: /opt/tool/tool"), 1U);
        shaper->unbindEndpoint(1, tcp);
        // The class outlives one of its flows. What it still holds is endpoint 2, keyed with true
        // for TCP.
        QVERIFY(shaper->findClass(first->classid) == first);
        QCOMPARE(first->flows, (std::vector<quorvel::FlowKey>{{2, true}}));

        // Within 10 seconds a pid's classid comes from the cache: the process may be gone.
        const auto helper = shaper->bindEndpoint(3, udp, 31);
        // Both the helper and the browser that gave it its classid disappear, so the table alone
        // could no longer lead from pid 31 to the browser.
        tree.remove(31);
        tree.remove(30);
        QVERIFY(shaper->bindEndpoint(4, udp, 31) == helper);
        QCOMPARE(helper->ownerPid, 30);
    }

    void aFlowIsBoundOnceAndShapedOnlyOnceFlowControlIsUp() {
        Rig rig;
        rig.store->traffic_shaper.is_enabled.set(true);
        const auto shaper = rig.make();
        const auto shaping_class = shaper->bindEndpoint(7, tcp, own_pid());
        QVERIFY(shaping_class);
        // Binding needs no flow control, but shaping does: it returns false here and the simulated
        // control, not handed over yet, sees no call.
        QVERIFY(!shaper->shapeConnection(7, tcp, shaping_class, true, false, nullptr));
        QVERIFY(rig.control.calls().empty());

        // An endpoint is keyed by id and protocol together: UDP 7 is new beside TCP 7, while a
        // second TCP 7 yields null and one error and leaves the two bound flows as they were.
        QVERIFY(shaper->bindEndpoint(7, udp, own_pid()) == shaping_class);
        QVERIFY(!shaper->bindEndpoint(7, tcp, own_pid()));
        const auto errors = log->texts(LogLevel::error);
        QCOMPARE(errors.size(), 1U);
        QVERIFY(QString::fromStdString(errors[0]).startsWith(
            QStringLiteral("[TrafficShaper] TCP Endpoint 7 (PID=%1) already bound - prev=").arg(own_pid())));
        QCOMPARE(shaping_class->flows.size(), 2U);

        QVERIFY(shaper->initFlowControl(&rig.control));
        const auto bound = shaper->bindEndpoint(8, udp, own_pid());
        QVERIFY(shaper->ignoreFlow(8, udp));
        rig.control.clear_calls();
        // Ignoring the same flow again still succeeds but must not touch flow control. The calls
        // were cleared just before, so the empty list speaks for this repeat alone.
        QVERIFY(shaper->ignoreFlow(8, udp));
        QVERIFY(rig.control.calls().empty());
        // An ignored flow is counted on the monitor handle once shaped.
        QVERIFY(shaper->shapeConnection(8, udp, bound, true, false, nullptr));
        QCOMPARE(rig.control.attached(8, false), bound->monitorHandle.load());
    }

    void aProxiedFlowOfARunningGameMovesItsClassToTheMonitor() {
        Rig rig;
        rig.store_enabled(8000);
        const auto shaper = rig.make();
        QVERIFY(shaper->initFlowControl(&rig.control));
        // The handles that stand before any class exists; the end of the test must come back to
        // exactly these.
        const auto tree = rig.control.handles();
        auto game = capture_test::make_app({.id = 3, .enabled = true});
        const auto shaping_class = shaper->bindEndpoint(1, tcp, own_pid());
        QVERIFY(shaper->bindEndpoint(2, udp, own_pid()));
        QVERIFY(shaper->shapeConnection(1, tcp, shaping_class, true, false, nullptr));
        QVERIFY(shaper->shapeConnection(2, udp, shaping_class, true, false, nullptr));
        const auto rule = shaping_class->ruleHandle.load();
        QCOMPARE(rig.control.attached(2, false), rule);

        QVERIFY(shaper->bindEndpoint(3, udp, own_pid()));
        // Shaping one proxied flow of the enabled game moves the whole class: flows 1 and 2,
        // already on the rule handle, change to the monitor handle as well.
        QVERIFY(shaper->shapeConnection(3, udp, shaping_class, false, true, game.get()));
        QVERIFY(shaping_class->optimized.load());
        const auto monitor = shaping_class->monitorHandle.load();
        QCOMPARE(rig.control.attached(1, true), monitor);
        QCOMPARE(rig.control.attached(2, false), monitor);
        QCOMPARE(rig.control.attached(3, false), monitor);

        // The last proxied flow closes: back to the rule.
        shaper->unbindEndpoint(3, udp);
        QVERIFY(!shaping_class->optimized.load());
        QCOMPARE(rig.control.attached(1, true), rule);
        QCOMPARE(rig.control.attached(2, false), rule);

        // The game is switched off while its flow is proxied.
        QVERIFY(shaper->bindEndpoint(4, udp, own_pid()));
        QVERIFY(shaper->shapeConnection(4, udp, shaping_class, false, true, game.get()));
        QCOMPARE(rig.control.attached(1, true), monitor);
        game->disable();
        // Here flow 4 stays bound, so it is the disabled game that ends the optimized state once
        // its classes are updated.
        shaper->updateAppClasses(game.get());
        QCOMPARE(rig.control.attached(1, true), rule);
        // Two returns to the rule were logged: one when flow 3 was unbound, one when the game was
        // switched off.
        QCOMPARE(count_of(log->texts(LogLevel::debug),
                          "[TrafficShaper] Class " + shaping_class->classid.toStdString() + " optimized: 0"),
                 2U);

        // Flow 3 is already unbound, so these are the last three flows of the class.
        for (const auto& [id, protocol] : {std::pair{1, tcp}, {2, udp}, {4, udp}}) {
            shaper->unbindEndpoint(id, protocol);
        }
        QVERIFY(!shaper->findClass(shaping_class->classid));
        QCOMPARE(rig.control.handles(), tree);
    }
};

QTEST_MAIN(ShapingClassesTest)
#include "tst_shaping_classes.moc"
