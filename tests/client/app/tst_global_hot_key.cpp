/*
 * Checks GlobalHotKey against FakeHotKeys, which records each call and holds the active
 * combinations by identifier. register_key returns the identifier now in use, or 0 when the
 * combination is taken, and then the error reaches both the log and the dialog function.
 * Identifiers come from a counter for the whole process that init() does not reset, so the cases
 * compare them with each other and never with fixed numbers.
 */
#include "client/app/global_hot_key.h"
#include "platform/fakes/fake_hot_keys.h"
#include "test_support.h"

#include <QSignalSpy>
#include <QtTest>

#include <cerrno>

using client_test::CapturedLog;
using platform::FakeHotKeys;
using quorvel::GlobalHotKey;
using quorvel::LogLevel;
namespace mod = platform::hot_key_modifier;

class GlobalHotKeyTest : public QObject {
    Q_OBJECT

    std::shared_ptr<CapturedLog> log = CapturedLog::install();
    std::shared_ptr<FakeHotKeys> keys;
    std::vector<std::pair<QString, QString>> dialogs;

    GlobalHotKey::ErrorDialog dialog() {
        // Captures this, so a key made with it must not outlive the test object; each case keeps
        // its key local.
        return [this](const QString& title, const QString& message) { dialogs.emplace_back(title, message); };
    }

private slots:
    void init() {
        keys = std::make_shared<FakeHotKeys>();
        dialogs.clear();
        log->clear();
    }

    void identifiersGrowAcrossTheProcess() {
        const int first = quorvel::next_hot_key_id();
        QCOMPARE(quorvel::next_hot_key_id(), first + 1);
    }

    void theSameCombinationTwiceKeepsItsIdentifier() {
        GlobalHotKey key(keys, dialog());
        const int id = key.register_key(mod::control | mod::alt, 'K', 42);
        QVERIFY(id > 0);
        // The third argument differs, 43 after 42, yet nothing is registered again: the same
        // modifiers and key are enough to keep the binding.
        QCOMPARE(key.register_key(mod::control | mod::alt, 'K', 43), id);
        QCOMPARE(keys->calls().size(), std::size_t{1});
        // 'K' is 75, and mods=3 is control (2) together with alt (1).
        QCOMPARE(log->texts(LogLevel::info),
                 (std::vector<std::string>{"Registered HotKey #" + std::to_string(id) + ": vk=75, mods=3"}));
    }

    void changingTheCombinationRebindsUnderALargerIdentifier() {
        GlobalHotKey key(keys, dialog());
        const int first = key.register_key(mod::control, 'K', 42);
        const int second = key.register_key(mod::shift, 0x77, 42);
        QVERIFY(second > first);
        // The old combination is released before the new one is requested, and its release carries
        // zeros in place of the combination.
        QVERIFY((keys->calls() == std::vector<FakeHotKeys::Call>{{true, 42, first, mod::control, 'K'},
                                                                 {false, 42, first, 0, 0},
                                                                 {true, 42, second, mod::shift, 0x77}}));
        QVERIFY((keys->active() ==
                 std::map<int, std::pair<std::uint32_t, std::uint32_t>>{{second, {mod::shift, 0x77}}}));
        QVERIFY(dialogs.empty());
    }

    void aTakenCombinationKeepsThePreviousOneUnderTheNewIdentifier() {
        GlobalHotKey key(keys, dialog());
        const int first = key.register_key(mod::control, 'K', 42);
        keys->hold_elsewhere(mod::alt, 'P');
        // 0 speaks for the requested combination only; id() and is_registered() still describe the
        // one that was restored.
        QCOMPARE(key.register_key(mod::alt, 'P', 42), 0);
        const int fallback = key.id();
        // The old combination was already released for the attempt, so restoring it is a new
        // registration with a larger identifier.
        QVERIFY(fallback > first);
        QVERIFY(key.is_registered());
        QVERIFY((keys->active() ==
                 std::map<int, std::pair<std::uint32_t, std::uint32_t>>{{fallback, {mod::control, 'K'}}}));
        QCOMPARE(dialogs.size(), std::size_t{1});
        QCOMPARE(dialogs[0].first, QStringLiteral("HotKey error"));
        // The braces hold modifiers and key: alt is 1 and 'P' is 80.
        QCOMPARE(dialogs[0].second, QStringLiteral("Failed to rebind to hot key {1, 80}, GLE=%1").arg(EBUSY));
        QCOMPARE(log->texts(LogLevel::error), std::vector<std::string>{dialogs[0].second.toStdString()});

        // The previous combination still fires, reported under the new identifier.
        quorvel::HotKeyEvents events(keys);
        QSignalSpy activated(&events, &quorvel::HotKeyEvents::activated);
        keys->press(mod::control, 'K');
        // wait() only accepts a signal raised while it runs, so the activation must arrive through
        // the event loop and not inside press().
        QVERIFY(activated.wait(5000));
        QCOMPARE(activated.takeFirst().at(0).toInt(), fallback);
    }

    void aFirstCombinationThatIsTakenLeavesNothingRegistered() {
        keys->hold_elsewhere(mod::alt, 'P');
        GlobalHotKey key(keys, dialog());
        QCOMPARE(key.register_key(mod::alt, 'P', 42), 0);
        // With no earlier combination to restore, the failure leaves the key unregistered.
        QVERIFY(!key.is_registered());
        QVERIFY(keys->active().empty());
        QCOMPARE(dialogs.size(), std::size_t{1});
    }

    void destroyingARegisteredKeyUnregistersIt() {
        int id = 0;
        {
            GlobalHotKey key(keys, dialog());
            id = key.register_key(mod::control, 'K', 42);
        }
        QVERIFY(keys->active().empty());
        QCOMPARE(log->texts(LogLevel::info).back(), "Unregistered HotKey #" + std::to_string(id));
        // Emptied so that the next check sees only the key that never registered anything, whose
        // destruction must log nothing.
        log->clear();
        { GlobalHotKey unused(keys, dialog()); }
        QVERIFY(log->lines().empty());
    }
};

QTEST_GUILESS_MAIN(GlobalHotKeyTest)
#include "tst_global_hot_key.moc"
