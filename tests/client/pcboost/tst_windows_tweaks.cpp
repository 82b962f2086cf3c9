#include "client/pcboost/windows_tweaks.h"
#include "platform/fakes/fake_windows_tweaks.h"
#include "tests/client/app/test_support.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <optional>

using platform::WindowsTweak;
using quorvel::LogLevel;

namespace {

// One family as the PC boost sees it: its read, the value of an untouched system, and a write
// with the result the write reports (nothing where it has none). Filter keys, the timer resolution
// and core parking have Linux forms of their own (the platform layer's tests), so they are no
// longer inert here.
struct Family {
    const char* name;
    WindowsTweak tweak;
    std::function<bool()> read;
    bool untouched;
    std::function<std::optional<bool>()> write;
    const char* no_effect;
};

const std::vector<Family>& families() {
    static const std::vector<Family> table{
        {"game bar", WindowsTweak::game_bar, [] { return quorvel::is_game_bar_enabled(); }, true,
         [] {
             quorvel::set_game_bar_enabled(false);
             return std::optional<bool>();
         },
         "[GameDVR] Game Bar and Game DVR has no effect on this platform"},
        {"ntfs last access", WindowsTweak::ntfs_last_access,
         [] { return quorvel::is_ntfs_last_access_disabled(); }, false,
         [] { return quorvel::set_ntfs_last_access_disabled(true); },
         "NTFS Last Access Update has no effect on this platform"},
        {"sysmain", WindowsTweak::sysmain, [] { return quorvel::is_sysmain_running(); }, true,
         [] {
             quorvel::set_sysmain_disabled(true);
             return std::optional<bool>();
         },
         "SuperFetch has no effect on this platform"},
        {"performance counters", WindowsTweak::perf_counters,
         [] { return quorvel::is_perf_counters_disabled(); }, false,
         [] { return quorvel::set_perf_counters_disabled(true); },
         "Windows Performance Counters has no effect on this platform"},
        {"windows search", WindowsTweak::windows_search, [] { return quorvel::is_windows_search_running(); },
         true,
         [] {
             quorvel::set_windows_search_disabled(true);
             return std::optional<bool>();
         },
         "Windows Search has no effect on this platform"},
        {"delivery optimization", WindowsTweak::delivery_optimization,
         [] { return quorvel::is_delivery_optimization_enabled(); }, true,
         [] { return quorvel::disable_delivery_optimization(); },
         "Windows Update Delivery Optimization has no effect on this platform"},
    };
    return table;
}

} // namespace

class TestWindowsTweaks : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();

private slots:
    void init() { log->clear(); }

    // Every family is unavailable, reads as an untouched system and a write changes nothing: the
    // read after it still answers the same, and nothing appears in the home directory.
    void eachFamilyIsInertOnThisPlatform() {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QByteArray saved_home = qgetenv("HOME");
        qputenv("HOME", home.path().toUtf8());
        for (const Family& family : families()) {
            log->clear();
            QCOMPARE(quorvel::tweak_unavailable_reason(family.tweak), std::string("not available on Linux"));
            QVERIFY2(family.read() == family.untouched, family.name);
            const std::optional<bool> result = family.write();
            QVERIFY2(!result.value_or(false), family.name);
            QCOMPARE(log->lines(),
                     (std::vector<client_test::CapturedLog::Line>{{LogLevel::info, family.no_effect}}));
            QVERIFY2(family.read() == family.untouched, family.name);
        }
        QVERIFY(QDir(home.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
        qputenv("HOME", saved_home);

        QVERIFY(!quorvel::is_windows10());
        QVERIFY(!quorvel::can_disable_delivery_optimization());
        log->clear();
        QVERIFY(!quorvel::restart_computer());
        QCOMPARE(log->texts(LogLevel::info).size(), std::size_t{1});
    }

    // Where a switch exists, the quick keys are put back once, on disable or destruction alone.
    void fastKeysRestoreTheUsersKeys() {
        auto keys = std::make_shared<platform::FakeTweakSwitch>();
        {
            quorvel::FastKeys fast(keys);
            QVERIFY(fast.disable());
            QVERIFY(keys->applies.empty());
            QVERIFY(fast.enable());
            QVERIFY(fast.enable());
            keys->refuse = true;
            QVERIFY(!fast.disable());
            QVERIFY(keys->state);
            keys->refuse = false;
        }
        QCOMPARE(keys->applies, (std::vector<bool>{true, true, false, false}));
        QVERIFY(!keys->state);
        QCOMPARE(log->texts(LogLevel::info).back(), std::string("[FastKeys] Disabled"));
    }

    void inputLagReducerSwitchesOnlyOnChange() {
        auto resolution = std::make_shared<platform::FakeTweakSwitch>();
        quorvel::InputLagReducer reducer(resolution);
        QVERIFY(reducer.is_available());
        QVERIFY(reducer.set_enabled(false));
        QVERIFY(reducer.set_enabled(true));
        QVERIFY(reducer.set_enabled(true));
        QVERIFY(reducer.enabled());
        resolution->refuse = true;
        QVERIFY(!reducer.set_enabled(false));
        QVERIFY(reducer.enabled());
        QCOMPARE(resolution->applies, (std::vector<bool>{true, false}));
    }
};

QTEST_GUILESS_MAIN(TestWindowsTweaks)
#include "tst_windows_tweaks.moc"
