/*
 * Checks shaping rules from their stored text down to the bytes that pass. Rules are set, cut,
 * stored and removed through the shaper, while a simulated flow control or driver shows the
 * handles, limits and attachments that result. The traffic tests bind and shape flows first and
 * then offer bytes in ticks of 10 ms, moving the rig's clock by the same step. Limits are given in
 * kilobits per second and measured in bytes per second, so 8000 becomes 1,000,000.
 */
#include "client/shaper/traffic_shaper.h"
#include "platform/fakes/sim_flow_driver.h"
#include "tests/client/app/test_support.h"
#include "tests/client/proxy/capture_engine_support.h"
#include "tests/client/shaper/proc_tree.h"
#include "tests/client/shaper/shaper_rig.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>

using platform::FlowLimits;
using platform::SimFlowControl;
using quorvel::LogLevel;
using quorvel::ShapingPolicy;
using quorvel::ShapingRule;
using quorvel::TrafficShaper;
using Operation = platform::SimFlowControl::Operation;
using namespace shaper_test;

namespace {

// The stored rules by id.
QJsonObject stored_rules(Rig& rig) {
    // A text that does not parse gives an empty array and so an empty object. A repeated id would
    // keep only its last element here, so the size counts distinct ids.
    QJsonObject by_id;
    const auto document = QJsonDocument::fromJson(rig.store->traffic_shaper.rules.get().toString().toUtf8());
    for (const auto& element : document.array()) {
        by_id.insert(element.toObject().value(QStringLiteral("id")).toString(), element);
    }
    return by_id;
}

// The game and the bulk program hang directly below pid 1 with no shell above them, so each is
// classed by its own path.
const QString game_path = QStringLiteral("/opt/games/game");
const QString bulk_path = QStringLiteral("/opt/bulk/bulk");
constexpr std::uint32_t game_pid = 200;
constexpr std::uint32_t bulk_pid = 201;
// A launcher under the desktop shell classes its helper by the launcher's own path.
const QString launcher_path = QStringLiteral("/opt/launcher/launcher");
const QString helper_path = QStringLiteral("/opt/launcher/helper");
constexpr std::uint32_t shell_pid = 300;
constexpr std::uint32_t launcher_pid = 301;
constexpr std::uint32_t helper_pid = 302;

// Bytes per second of each offer over `seconds` of 10 ms ticks, the clock moving along.
std::vector<SimFlowControl::Passed> rates(Rig& rig, SimFlowControl& control,
                                          const std::vector<SimFlowControl::Offer>& offers, int seconds) {
    // Offers are bytes per tick, and a second has 100 ticks: an offer of 50,000 asks for 5,000,000
    // bytes per second. The results keep the order of the offers. The number of seconds must not
    // be zero, as the totals are divided by it.
    std::vector<SimFlowControl::Passed> totals(offers.size());
    for (int t = 0; t < seconds * 100; ++t) {
        const auto passed = control.tick(10ms, offers);
        for (std::size_t i = 0; i < offers.size(); ++i) {
            totals[i].in_bytes += passed[i].in_bytes;
            totals[i].out_bytes += passed[i].out_bytes;
        }
        // The shaper's time has to pass together with the traffic: the test of the smart mode
        // relies on it to reach the end of its ten seconds.
        rig.clock->advance(10ms);
    }
    for (auto& total : totals) {
        // Whole-number division turns the totals into an average, so a limit that sets in halfway
        // would show as a rate between the two.
        total = {total.in_bytes / seconds, total.out_bytes / seconds};
    }
    return totals;
}

// Allows 3 percent either way: for 1,000,000 expected, 970,000 to 1,030,000 pass. An expected 0
// leaves no slack at all.
bool near(std::uint64_t measured, std::uint64_t expected) {
    const auto slack = expected * 3 / 100;
    return measured + slack >= expected && measured <= expected + slack;
}

} // namespace

// The process tree is filled once and stays the same for all tests, whereas the log is emptied
// before each one, so that counted messages belong to the running test alone.
class ShapingRulesTest : public QObject {
    Q_OBJECT

private:
    std::shared_ptr<client_test::CapturedLog> log;
    ProcTree tree;

    // The process table and the stored settings go into the rig before the shaper is made from it.
    // Download comes first, then upload; the rig must outlive the returned shaper's use in the
    // test.
    std::unique_ptr<TrafficShaper> enabled_engine(Rig& rig, std::uint64_t download, std::uint64_t upload) {
        rig.processes = tree.table();
        rig.store_enabled(download, upload);
        return rig.make();
    }

private slots:
    void initTestCase() {
        log = client_test::CapturedLog::install();
        tree.add(game_pid, 1, game_path.toStdString());
        tree.add(bulk_pid, 1, bulk_path.toStdString());
        tree.add(shell_pid, 1, "/usr/bin/gnome-shell");
        tree.add(launcher_pid, shell_pid, launcher_path.toStdString());
        // The helper sits below the launcher, which sits below the shell, so its class is the
        // launcher's path although its own image differs.
        tree.add(helper_pid, launcher_pid, helper_path.toStdString());
    }
    void init() { log->clear(); }

    void rulesAreCheckedStoredAndRemoved() {
        Rig rig;
        auto shaper = enabled_engine(rig, 0, 0);
        // With both global limits at 0 there is no rate a custom limit could stay within, so 1000
        // is refused with an error and no rule is kept.
        QVERIFY(!shaper->setRule(bulk_path, {ShapingPolicy::CustomLimit, 1000, 0}, QStringLiteral("Bulk")));
        QCOMPARE(count_of(log->texts(LogLevel::error),
                          "[TrafficShaper] Bad rule <policy=CustomLimit, dl=1000, "
                          "ul=0> for /opt/bulk/bulk: rule rate exceeds global rate"),
                 1U);
        QVERIFY(!shaper->findRule(bulk_path));

        // Rules without a rate of their own are accepted under the same zero limits.
        QVERIFY(shaper->setRule(bulk_path, {ShapingPolicy::PrimaryPrio, 0, 0}, QStringLiteral("Bulk")));
        QVERIFY(shaper->setRule(game_path, {ShapingPolicy::Block, 0, 0}, QStringLiteral("Game")));
        auto stored = stored_rules(rig);
        QCOMPARE(stored.size(), 2);
        QCOMPARE(stored.value(bulk_path).toObject(), (QJsonObject{{"id", bulk_path},
                                                                  {"policy", "PrimaryPrio"},
                                                                  {"label", "Bulk"},
                                                                  {"dl_limit", 0},
                                                                  {"ul_limit", 0}}));
        // Neither the paths nor the labels contain a space, so one found here could only come from
        // JSON that was not written compactly.
        QVERIFY(!rig.store->traffic_shaper.rules.get().toString().contains(u' '));

        // A default rule says nothing beyond the normal treatment, so setting it removes the entry
        // and leaves only the game's in the store.
        QVERIFY(shaper->setRule(bulk_path, ShapingRule{}, QString()));
        QVERIFY(!shaper->findRule(bulk_path));
        QCOMPARE(stored_rules(rig).keys(), QStringList{game_path});

        shaper->clearRules();
        QVERIFY(shaper->rulesSnapshot().isEmpty());
        // With no rule left the stored text is empty, not an empty JSON array.
        QCOMPARE(rig.store->traffic_shaper.rules.get().toString(), QString());
    }

    void aRuleChangeReusesOrReplacesTheClassHandle() {
        Rig rig;
        auto shaper = enabled_engine(rig, 8000, 1000);
        QVERIFY(shaper->initFlowControl(&rig.control));
        const auto shaping_class = shaper->bindEndpoint(1, tcp, bulk_pid);
        QVERIFY(shaper->bindEndpoint(2, udp, bulk_pid));
        QVERIFY(shaper->shapeConnection(1, tcp, shaping_class, true, false, nullptr));
        QVERIFY(shaper->shapeConnection(2, udp, shaping_class, true, false, nullptr));
        const auto first = shaping_class->ruleHandle.load();
        // The class starts with the default rule, whose handle lies under the secondary queue,
        // which in turn lies under the primary one.
        const auto secondary = rig.control.parent(first);
        const auto primary = rig.control.parent(secondary);
        QVERIFY(secondary != 0 && primary != 0);

        rig.control.clear_calls();
        // A custom limit keeps the class under the same parent, so its handle is modified in place
        // and the flows need no new attachment. 2000 kilobits are 250,000 bytes per second, and
        // 500 are 62,500.
        QVERIFY(shaper->setRule(bulk_path, {ShapingPolicy::CustomLimit, 2000, 500}, QString()));
        QCOMPARE(shaping_class->ruleHandle.load(), first);
        const auto modified = rig.control.calls(Operation::modify);
        QCOMPARE(modified.size(), 1U);
        QCOMPARE(modified[0].handle, first);
        QCOMPARE(modified[0].limits, (FlowLimits{250'000, 62'500}));

        // The primary priority belongs directly under the primary queue. That takes a new handle:
        // both flows must be moved to it, and the old one must be gone afterwards.
        QVERIFY(shaper->setRule(bulk_path, {ShapingPolicy::PrimaryPrio, 0, 0}, QString()));
        const auto second = shaping_class->ruleHandle.load();
        QVERIFY(second != first);
        QCOMPARE(rig.control.parent(second), primary);
        QCOMPARE(rig.control.attached(1, true), second);
        QCOMPARE(rig.control.attached(2, false), second);
        const auto handles = rig.control.handles();
        QVERIFY(std::find(handles.begin(), handles.end(), first) == handles.end());
    }

    void aLowerGlobalLimitCutsTheLiveRuleButNotTheStoredOne() {
        Rig rig;
        auto shaper = enabled_engine(rig, 8000, 1000);
        QVERIFY(shaper->initFlowControl(&rig.control));
        const auto shaping_class = shaper->bindEndpoint(1, tcp, bulk_pid);
        // The rule fits the limits when it is set: 4000 of 8000 down and 500 of 1000 up.
        QVERIFY(shaper->setRule(bulk_path, {ShapingPolicy::CustomLimit, 4000, 500}, QString()));
        QSignalSpy reduced(shaper.get(), &TrafficShaper::class_rate_reduced);
        // Lowering the global download to 3000 cuts the rule in force from 4000 to 3000; its
        // upload of 500 is still below 1000 and stays.
        shaper->setDownloadLimit(3000);
        QCOMPARE(reduced.count(), 1);
        QCOMPARE(reduced.at(0).at(0).toString(), bulk_path);
        QCOMPARE(reduced.at(0).at(1).value<ShapingRule>(),
                 (ShapingRule{ShapingPolicy::CustomLimit, 3000, 500}));
        QCOMPARE(shaping_class->rule.load().dl_limit, 3000U);
        // The store keeps the 4000 the user asked for; only the class in use carries the reduced
        // rate.
        QCOMPARE(stored_rules(rig).value(bulk_path).toObject().value("dl_limit").toInteger(), 4000);
        QCOMPARE(count_of(log->texts(LogLevel::debug),
                          "[TrafficShaper] Rate of class /opt/bulk/bulk reduced: "
                          "<policy=CustomLimit, dl=3000, ul=500>"),
                 1U);
    }

    // An empty policy column means that no rule is expected for the bulk program. Only valid JSON
    // that is not an array brings the warning; text that does not parse is passed over without it.
    void storedRulesLoadCutToTheLimits_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("policy");
        QTest::addColumn<quint64>("download");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("warning");
        QTest::newRow("empty") << "" << QString() << quint64(0) << QString() << false;
        QTest::newRow("empty array") << "[]" << QString() << quint64(0) << QString() << false;
        QTest::newRow("not JSON") << "[{" << QString() << quint64(0) << QString() << false;
        QTest::newRow("object") << R"({"id":"/opt/bulk/bulk"})" << QString() << quint64(0) << QString()
                                << true;
        QTest::newRow("first of an id wins")
            << R"([{"id":"/opt/bulk/bulk","policy":"PrimaryPrio","label":"A"},{"id":"/opt/bulk/bulk","policy":"Block","label":"B"}])"
            << "PrimaryPrio" << quint64(0) << "A" << false;
        // The entry with the empty id is dropped. The unknown policy name falls back to
        // SecondaryPrio, and the rate of 9000 is cut to the global 8000.
        QTest::newRow("unknown policy, cut")
            << R"([{"id":"","policy":"Block"},{"id":"/opt/bulk/bulk","policy":"blocked","dl_limit":9000,"label":"L"}])"
            << "SecondaryPrio" << quint64(8000) << "L" << false;
        // A stored default rule is not loaded, just as setting one removes it.
        QTest::newRow("default rule") << R"([{"id":"/opt/bulk/bulk","policy":"SecondaryPrio"}])" << QString()
                                      << quint64(0) << QString() << false;
    }
    void storedRulesLoadCutToTheLimits() {
        QFETCH(QString, text);
        QFETCH(QString, policy);
        QFETCH(quint64, download);
        QFETCH(QString, label);
        QFETCH(bool, warning);
        Rig rig;
        // The text must be in the store before the shaper is made, since loading it is what is
        // tested.
        rig.store->traffic_shaper.rules.set(text);
        auto shaper = enabled_engine(rig, 8000, 1000);
        const auto rule = shaper->findRule(bulk_path);
        QCOMPARE(rule.has_value(), !policy.isEmpty());
        if (rule) {
            QCOMPARE(quorvel::policyName(rule->rule.policy), policy);
            QCOMPARE(rule->rule.dl_limit, download);
            QCOMPARE(rule->label, label);
        }
        // Counts all loaded rules, so an entry with an empty id cannot slip in unnoticed.
        QCOMPARE(shaper->rulesSnapshot().size(), rule ? 1 : 0);
        QCOMPARE(count_of(log->texts(LogLevel::warning), "[TrafficShaper] Invalid rules data"),
                 warning ? 1U : 0U);
    }

    // The user's rules may be in an unreadable text alone: it is kept before a new rule replaces it.
    void unreadableStoredRulesAreKept_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("not JSON") << R"([{"id":"/opt/bulk/bulk","policy":"Block")";
        QTest::newRow("object") << R"({"id":"/opt/bulk/bulk"})";
    }
    void unreadableStoredRulesAreKept() {
        QFETCH(QString, text);
        Rig rig;
        rig.store->traffic_shaper.rules.set(text);
        auto shaper = enabled_engine(rig, 8000, 1000);
        // Saving this rule overwrites the stored text, which is the moment the old one would be
        // lost.
        QVERIFY(shaper->setRule(bulk_path, {ShapingPolicy::PrimaryPrio, 0, 0}, QString()));
        QCOMPARE(stored_rules(rig).keys(), QStringList{bulk_path});
        // The former text must be found unchanged, and once, under a key of its own.
        QCOMPARE(storage_test::stored_values(*rig.store.storage, "traffic_shaper__text", "rules.unreadable"),
                 QVariantList{text});
    }

    // Ten simulated seconds of traffic through the simulated driver's flow control.
    void theDriverShapesAsTheRulesSay_data() {
        QTest::addColumn<QString>("policy");
        QTest::addColumn<bool>("onlyOnSlow");
        QTest::addColumn<quint64>("in");
        QTest::addColumn<quint64>("out");
        // Every row offers 5,000,000 bytes per second each way and sets rates of 2000 and 500, but
        // only CustomLimit applies them. The two priority policies are held by the global 8000 and
        // 1000 alone, which gives 1,000,000 and 125,000.
        QTest::newRow("bulk under the global limit")
            << "SecondaryPrio" << false << quint64(1'000'000) << quint64(125'000);
        QTest::newRow("custom limit") << "CustomLimit" << false << quint64(250'000) << quint64(62'500);
        QTest::newRow("primary") << "PrimaryPrio" << false << quint64(1'000'000) << quint64(125'000);
        // In the smart mode nothing is limited until a spike is reported, and this test reports
        // none, so the full offer passes.
        QTest::newRow("shaping inactive")
            << "CustomLimit" << true << quint64(5'000'000) << quint64(5'000'000);
    }
    void theDriverShapesAsTheRulesSay() {
        QFETCH(QString, policy);
        QFETCH(bool, onlyOnSlow);
        QFETCH(quint64, in);
        QFETCH(quint64, out);
        Rig rig;
        rig.store->traffic_shaper.is_allowed_enable_temporary.set(onlyOnSlow);
        auto shaper = enabled_engine(rig, 8000, 1000);
        platform::SimFlowDriver driver;
        QVERIFY(shaper->initFlowControl(driver.flow_control()));
        // The policy name is taken as valid without a check; each row has to use one that
        // parsePolicy knows.
        QVERIFY(shaper->setRule(bulk_path, {*quorvel::parsePolicy(policy), 2000, 500}, QString()));
        const auto shaping_class = shaper->bindEndpoint(1, tcp, bulk_pid);
        QVERIFY(shaper->shapeConnection(1, tcp, shaping_class, true, false, nullptr));
        const auto passed = rates(rig, driver.sim_flow_control(), {{1, true, 50'000, 50'000}}, 10);
        QVERIFY2(near(passed[0].in_bytes, in), std::to_string(passed[0].in_bytes).c_str());
        QVERIFY2(near(passed[0].out_bytes, out), std::to_string(passed[0].out_bytes).c_str());
    }

    // An excepted program's flow passes whole and counted whatever its rule and the global limit;
    // without the exception the same live flow is limited (or refused) again.
    void anExceptedProgramIsNeverLimited_data() {
        QTest::addColumn<QString>("policy");
        QTest::addColumn<quint32>("pid");
        QTest::addColumn<QString>("classid");
        QTest::addColumn<QString>("exception");
        QTest::addColumn<bool>("excepted");
        // Bytes per second once limited; 0: refused by the capture path.
        QTest::addColumn<quint64>("limited");
        QTest::newRow("custom limit")
            << "CustomLimit" << bulk_pid << bulk_path << bulk_path << true << quint64(250'000);
        QTest::newRow("block") << "Block" << bulk_pid << bulk_path << bulk_path << true << quint64(0);
        QTest::newRow("global limit")
            << "SecondaryPrio" << bulk_pid << bulk_path << bulk_path << true << quint64(1'000'000);
        // The exception names the helper's image while the class bears the launcher's path: the
        // match goes by the process itself, not by its class.
        QTest::newRow("process image under another class")
            << "CustomLimit" << helper_pid << launcher_path << helper_path << true << quint64(250'000);
        // An exception must be the complete path of the image. Neither a shortened file name nor
        // the folder around it lifts the limit.
        QTest::newRow("path prefix") << "CustomLimit" << bulk_pid << bulk_path << "/opt/bulk/bul" << false
                                     << quint64(250'000);
        QTest::newRow("folder") << "Block" << bulk_pid << bulk_path << "/opt/bulk" << false << quint64(0);
    }
    void anExceptedProgramIsNeverLimited() {
        QFETCH(QString, policy);
        QFETCH(quint32, pid);
        QFETCH(QString, classid);
        QFETCH(QString, exception);
        QFETCH(bool, excepted);
        QFETCH(quint64, limited);
        Rig rig;
        auto shaper = enabled_engine(rig, 8000, 1000);
        platform::SimFlowDriver driver;
        QVERIFY(shaper->initFlowControl(driver.flow_control()));
        const auto parsed = *quorvel::parsePolicy(policy);
        const bool custom = parsed == ShapingPolicy::CustomLimit;
        // Only a custom limit gets rates; the other policies are set with zeros.
        QVERIFY(shaper->setRule(classid, {parsed, custom ? 2000U : 0U, custom ? 500U : 0U}, QString()));
        const auto shaping_class = shaper->bindEndpoint(1, tcp, pid);
        QCOMPARE(shaping_class->classid, classid);
        QVERIFY(shaper->shapeConnection(1, tcp, shaping_class, true, false, nullptr));
        // The exception arrives when the flow is already shaped, so it has to move a live flow and
        // not just affect later ones.
        shaper->setExceptions({exception});
        auto& control = driver.sim_flow_control();
        const std::vector<SimFlowControl::Offer> offer{{1, true, 50'000, 0}};

        const auto limited_again = [&] {
            // A blocked flow is judged by the shaper's answer to blocksFlow rather than by the
            // simulated control, so no rate is measured for it.
            if (limited == 0) {
                QVERIFY(shaper->blocksFlow(1, tcp, *shaping_class));
            } else {
                const auto passed = rates(rig, control, offer, 4)[0].in_bytes;
                QVERIFY2(near(passed, limited), std::to_string(passed).c_str());
            }
        };
        if (!excepted) {
            limited_again();
            return;
        }
        QVERIFY(!shaper->blocksFlow(1, tcp, *shaping_class));
        QCOMPARE(rates(rig, control, offer, 2)[0].in_bytes, 5'000'000U);
        // Two seconds at 5,000,000 make 10,000,000 bytes in and none out: the excepted flow is
        // still counted, through the monitor handle.
        QCOMPARE(shaper->classStats(shaping_class), (TrafficShaper::ClassStats{10'000'000, 0}));
        QCOMPARE(control.attached(1, true), shaping_class->monitorHandle.load());

        shaper->setExceptions({});
        // Dropping the exception puts the same flow back on the rule handle without binding or
        // shaping it again.
        QCOMPARE(control.attached(1, true), shaping_class->ruleHandle.load());
        limited_again();
        // The rule stayed as it was.
        QCOMPARE(shaper->findRule(classid).has_value(), parsed != ShapingPolicy::SecondaryPrio);
    }

    // Switching on attaches an excepted flow to the monitor handle as well.
    void anExceptionHoldsWhenTheShaperIsSwitchedOn() {
        Rig rig;
        auto shaper = enabled_engine(rig, 8000, 1000);
        // The rig stores the shaper as on, so it is switched off first; rule, flow and exception
        // all arrive while it is off.
        shaper->setEnabled(false);
        QVERIFY(!shaper->isEnabled());
        platform::SimFlowDriver driver;
        QVERIFY(shaper->initFlowControl(driver.flow_control()));
        QVERIFY(shaper->setRule(bulk_path, {ShapingPolicy::CustomLimit, 2000, 500}, QString()));
        const auto shaping_class = shaper->bindEndpoint(1, tcp, bulk_pid);
        QVERIFY(shaper->shapeConnection(1, tcp, shaping_class, true, false, nullptr));
        shaper->setExceptions({bulk_path});
        QVERIFY(shaper->setEnabled(true));
        // The custom limit would let only 250,000 through, so the full rate shows that the
        // exception held at the switch.
        QCOMPARE(rates(rig, driver.sim_flow_control(), {{1, true, 50'000, 0}}, 2)[0].in_bytes, 5'000'000U);
    }

    void aProxiedGamePassesUntouchedAndIsCounted() {
        Rig rig;
        auto shaper = enabled_engine(rig, 8000, 1000);
        platform::SimFlowDriver driver;
        QVERIFY(shaper->initFlowControl(driver.flow_control()));
        auto game = capture_test::make_app({.id = 3, .enabled = true});
        const auto game_class = shaper->bindEndpoint(1, udp, game_pid);
        QVERIFY(shaper->shapeConnection(1, udp, game_class, false, true, game.get()));
        const auto bulk_class = shaper->bindEndpoint(2, tcp, bulk_pid);
        QVERIFY(shaper->shapeConnection(2, tcp, bulk_class, true, false, nullptr));
        const auto passed = rates(rig, driver.sim_flow_control(),
                                  {{1, false, 50'000, 50'000}, {2, true, 50'000, 50'000}}, 10);
        // The game passes 5,000,000 while the bulk flow still gets its full 1,000,000: the proxied
        // traffic takes nothing from the global limit. Over ten seconds the game's class counts
        // 50,000,000 each way.
        QCOMPARE(passed[0].in_bytes, 5'000'000U);
        QVERIFY(near(passed[1].in_bytes, 1'000'000));
        QCOMPARE(shaper->classStats(game_class), (TrafficShaper::ClassStats{50'000'000, 50'000'000}));
    }

    void thePrimaryQueueIsServedBeforeTheSecondary() {
        Rig rig;
        auto shaper = enabled_engine(rig, 8000, 1000);
        platform::SimFlowDriver driver;
        QVERIFY(shaper->initFlowControl(driver.flow_control()));
        QVERIFY(shaper->setRule(game_path, {ShapingPolicy::PrimaryPrio, 0, 0}, QString()));
        const auto game_class = shaper->bindEndpoint(1, udp, game_pid);
        QVERIFY(shaper->shapeConnection(1, udp, game_class, true, false, nullptr));
        const auto bulk_class = shaper->bindEndpoint(2, tcp, bulk_pid);
        QVERIFY(shaper->shapeConnection(2, tcp, bulk_class, true, false, nullptr));
        // The bulk flow is offered first, so the order of the offers cannot be what favours the
        // game. Results follow that order: index 0 is the bulk flow, index 1 the game.
        const auto passed = rates(rig, driver.sim_flow_control(),
                                  {{2, true, 50'000, 50'000}, {1, false, 50'000, 50'000}}, 10);
        QVERIFY(near(passed[1].in_bytes, 1'000'000));
        // Either flow alone could fill the 1,000,000 limit. The primary one takes it nearly whole,
        // and less than 1 percent is left for the other.
        QVERIFY(passed[0].in_bytes < 10'000);
    }

    void smartModeShapesFromASpikeUntilTenSecondsAfterTheLast() {
        Rig rig;
        rig.store->traffic_shaper.is_allowed_enable_temporary.set(true);
        auto shaper = enabled_engine(rig, 8000, 1000);
        platform::SimFlowDriver driver;
        QVERIFY(shaper->initFlowControl(driver.flow_control()));
        const auto shaping_class = shaper->bindEndpoint(1, tcp, bulk_pid);
        QVERIFY(shaper->shapeConnection(1, tcp, shaping_class, true, false, nullptr));
        auto& control = driver.sim_flow_control();
        const std::vector<SimFlowControl::Offer> bulk{{1, true, 50'000, 0}};
        QCOMPARE(rates(rig, control, bulk, 2)[0].in_bytes, 5'000'000U);
        // The first spike comes after 2 seconds and would last until second 12. The next one comes
        // at second 6 and moves the end to second 16, so the ten seconds measured after it are
        // limited throughout.
        shaper->enableTemporarily();
        QVERIFY(near(rates(rig, control, bulk, 4)[0].in_bytes, 1'000'000));
        shaper->enableTemporarily();
        QVERIFY(near(rates(rig, control, bulk, 10)[0].in_bytes, 1'000'000));
        // Exactly ten seconds after the last spike shaping is already over, and the full offer
        // passes again.
        QVERIFY(!shaper->isShapingActive());
        QCOMPARE(rates(rig, control, bulk, 2)[0].in_bytes, 5'000'000U);
    }
};

QTEST_MAIN(ShapingRulesTest)
#include "tst_shaping_rules.moc"
