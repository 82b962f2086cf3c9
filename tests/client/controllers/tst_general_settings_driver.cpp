/*
 * Runs a settings controller against a fake host and checks what can be seen from outside: change
 * signals, dialogs, values in the database and the calls the host recorded. A test first sets the
 * host's fields through the fixture, then calls make(), which hands the host to the controller,
 * and then acts through the controller or the host. Effects that arrive through the event loop are
 * awaited with the QTRY_ macros, and several checks that nothing more happens come after
 * processEvents(), so that queued work has had its turn.
 */
#include "client/app/error_interface.h"
#include "client/controllers/general_settings_controller.h"
#include "client/storage/disk_storage.h"
#include "tests/client/controllers/fake_general_settings_host.h"
#include "tests/client/storage/storage_test_support.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using quorvel::DivertDriver;
using quorvel::ErrorInterface;
using quorvel::GeneralSettingsController;
using GeneralSettingsDriverHost = quorvel::test::FakeSettingsHost;

namespace {

// Where stored() looks in the database. The pair has to name the setting that the code reaches as
// packet_redirection.method2; tests that expect a value such as "auto" there would fail if the two
// drifted apart.
const QString method_table = QStringLiteral("packet_redirection__text");
const QString method_name = QStringLiteral("method2");

// A fresh database and a controller over a host whose drivers the test sets before construction.
struct GeneralSettingsDriverFixture {
    // Declared first so that it is destroyed last: the host and its chosen_driver lambda keep a
    // raw pointer to this storage.
    storage_test::OpenStore store;
    // Not owning. Moving the unique_ptr in make() does not move the object, so tests can go on
    // changing the host through this pointer while the controller lives.
    GeneralSettingsDriverHost* host;
    // Owns the host until make() and is null afterwards, so make() can be used once per fixture.
    std::unique_ptr<GeneralSettingsDriverHost> pending_host;
    std::unique_ptr<GeneralSettingsController> controller;

    // The lambda reads the storage each time it is called, so a method2 value that a test sets
    // after this constructor still decides the driver.
    GeneralSettingsDriverFixture()
        : pending_host(std::make_unique<GeneralSettingsDriverHost>(store.storage.get())) {
        host = pending_host.get();
        // The stored choice, as the application selects from it.
        host->chosen_driver = [storage = store.storage.get()] {
            return quorvel::parse_divert_driver(storage->packet_redirection.method2.get().toString());
        };
    }
    // Call it after the host's fields are set: some tests read the controller's state right after
    // this, before any request, and expect it to match those fields.
    GeneralSettingsController& make() {
        controller = std::make_unique<GeneralSettingsController>(std::move(pending_host));
        return *controller;
    }
    // Goes to the stored rows instead of the setting's get(), which keeps "never written" apart
    // from "written": on a fresh database the list is empty until a choice is saved.
    [[nodiscard]] QVariantList stored() const {
        return storage_test::stored_values(*store.storage, method_table, method_name);
    }
};

// Every dialog the controller raises, closed again so the next one is shown at once.
struct Dialogs {
    // ErrorInterface is one instance shared by all tests, so a dialog left open here would still
    // be open in the next one. Tests declare Dialogs after the fixture, so the dismissals run
    // while the controller still exists, also when a failed check returns early.
    QSignalSpy shown{ErrorInterface::instance(), &ErrorInterface::displayDialog};
    ~Dialogs() {
        // The count is read again on each pass, so a dialog that appears in response to
        // dismissed() is closed as well.
        for (qsizetype i = 0; i < shown.count(); ++i) {
            ErrorInterface::instance()->dismissed();
        }
    }
    // Title, message, left button and right button, in that order; argument 2 is left out. The
    // index must exist, so tests check or wait for the count first.
    [[nodiscard]] QStringList texts(qsizetype index) const {
        const QList<QVariant>& dialog = shown.at(index);
        return {dialog.at(0).toString(), dialog.at(1).toString(), dialog.at(3).toString(),
                dialog.at(4).toString()};
    }
};

// Keeps one entry per emission in order, so comparing with a one-element list checks the value and
// also that the signal came exactly once.
QStringList changes(const QSignalSpy& spy) {
    QStringList values;
    for (const auto& arguments : spy) {
        values.append(arguments.at(0).toString());
    }
    return values;
}

} // namespace

class TestGeneralSettingsDriver : public QObject {
    Q_OBJECT

private slots:
    // Only the packet-filter role exists: the flow filter is refused, the view shows the driver
    // in use again, nothing is stored.
    void unavailableDriverIsRefused() {
        GeneralSettingsDriverFixture fixture;
        fixture.host->packet_filter = true;
        fixture.host->flow_filter = false;
        auto& controller = fixture.make();
        const Dialogs dialogs;
        QSignalSpy changed(&controller, &GeneralSettingsController::packetRedirectionMethodChanged);

        controller.setPacketRedirectionMethod(QStringLiteral("nfsdk"));
        // The signal carries the choice to show again, not the one asked for: with the flow filter
        // off the driver in use is the packet filter, hence "winpkf". The view needs it because
        // its control already shows "nfsdk".
        QTRY_COMPARE(changes(changed), QStringList{QStringLiteral("winpkf")});
        QCOMPARE(dialogs.shown.count(), 1);
        // The host gave no reason, so the message ends without a colon, and both button texts are
        // empty.
        QCOMPARE(dialogs.texts(0), (QStringList{QStringLiteral("Cannot change packet redirection method"),
                                                QStringLiteral("Netfilter is not available"),
                                                {},
                                                {}}));
        QVERIFY(fixture.stored().isEmpty());
        QVERIFY(fixture.host->calls.isEmpty());
    }

    // Where the backend said why it cannot run for this user, the refusal says it too: a user
    // outside the capture's group learns how to join it, one who may not open the TUN pair which
    // device it is and what an administrator runs.
    void refusalSaysWhyTheMethodCannotRun_data() {
        // The columns hold the method asked for, the reason the host gives, and the start of the
        // message; the dialog must show the last two joined.
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("why");
        QTest::addColumn<QString>("said");
        QTest::newRow("netfilter") << QStringLiteral("nfsdk")
                                   << QStringLiteral("you are not a member of the group \"quorvel\", whose "
                                                     "members may capture: run \"sudo usermod -aG quorvel "
                                                     "ann\", then log in again")
                                   << QStringLiteral("Netfilter is not available: ");
        QTest::newRow("TUN pair") << QStringLiteral("winpkf")
                                  << QStringLiteral(
                                         "the TUN device qvstack is not this user's: an administrator "
                                         "makes it for you with \"sudo ip tuntap add mode tun user ann "
                                         "name qvstack\"")
                                  << QStringLiteral("The TUN pair is not available: ");
    }
    void refusalSaysWhyTheMethodCannotRun() {
        QFETCH(QString, method);
        QFETCH(QString, why);
        QFETCH(QString, said);
        GeneralSettingsDriverFixture fixture;
        // The method asked for is the one made unavailable, so the local flag is the opposite of
        // the host's. For "nfsdk" it is true: packet_filter becomes true, flow_filter false, and
        // the reason goes to flow_filter_refusal. For "winpkf" all three swap.
        const bool flow_filter = method == QStringLiteral("nfsdk");
        fixture.host->packet_filter = flow_filter;
        fixture.host->flow_filter = !flow_filter;
        (flow_filter ? fixture.host->flow_filter_refusal : fixture.host->packet_filter_refusal) = why;
        auto& controller = fixture.make();
        const Dialogs dialogs;

        controller.setPacketRedirectionMethod(method);
        QTRY_COMPARE(dialogs.shown.count(), 1);
        QCOMPARE(dialogs.texts(0).at(1), said + why);
        QVERIFY(fixture.stored().isEmpty());
    }

    // Where no driver can run at all, choosing Netfilter is refused with the reason too, and the
    // line shows the stored choice again instead of the one not taken; the line itself says why
    // before the user chooses, and follows what the machine offers.
    void withoutAnyDriverTheLineSaysWhy() {
        GeneralSettingsDriverFixture fixture;
        fixture.host->packet_filter = false;
        fixture.host->flow_filter = false;
        const QString why = QStringLiteral(
            "you are not a member of the group \"quorvel\", whose members may capture: run \"sudo usermod "
            "-aG quorvel ann\", then log in again");
        // The packet filter gets no reason, so the text in the note and in the dialog can have
        // come from the flow filter alone.
        fixture.host->flow_filter_refusal = why;
        auto& controller = fixture.make();
        const Dialogs dialogs;
        QSignalSpy changed(&controller, &GeneralSettingsController::packetRedirectionMethodChanged);
        QSignalSpy noted(&controller, &GeneralSettingsController::redirectionNoteChanged);
        // Read before any request was made, so the note comes from the state at construction and
        // not from a refusal.
        QCOMPARE(controller.redirectionNote(), QStringLiteral("Netfilter cannot be chosen now: ") + why);

        controller.setPacketRedirectionMethod(QStringLiteral("nfsdk"));
        QTRY_COMPARE(dialogs.shown.count(), 1);
        QCOMPARE(dialogs.texts(0).mid(0, 2),
                 (QStringList{QStringLiteral("Cannot change packet redirection method"),
                              QStringLiteral("Netfilter is not available: ") + why}));
        // No driver is in use that could be shown instead, and nothing is stored, so the view goes
        // back to "auto". With one working driver the same refusal would show that driver.
        QTRY_COMPARE(changes(changed), QStringList{QStringLiteral("auto")});
        QVERIFY(fixture.stored().isEmpty());

        // The service came: the line says nothing more.
        fixture.host->flow_filter = true;
        // Changing the fake's fields tells the controller nothing; it looks again when
        // recheckDrivers() is called, so both fields are set before that.
        fixture.host->flow_filter_refusal.clear();
        controller.recheckDrivers();
        QCOMPARE(fixture.host->rechecks, 1);
        // One emission in the whole test: the refused choice above left the note as it was, and
        // the recheck emptied it.
        QCOMPARE(noted.count(), 1);
        QCOMPARE(controller.redirectionNote(), QString());
    }

    // Texts are compared exactly; an unknown or wrongly cased text, or a machine without any
    // driver, changes nothing at all.
    void ignoredRequests_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("no_driver");
        QTest::newRow("capitals") << "WINPKF" << false;
        QTest::newRow("unknown") << "windivert" << false;
        // "auto" is a valid text, so this row is ignored because of the machine. The two rows
        // above have both drivers, so there the text is the cause.
        QTest::newRow("no driver") << "auto" << true;
    }
    void ignoredRequests() {
        QFETCH(QString, text);
        QFETCH(bool, no_driver);
        GeneralSettingsDriverFixture fixture;
        fixture.host->packet_filter = !no_driver;
        fixture.host->flow_filter = !no_driver;
        auto& controller = fixture.make();
        const Dialogs dialogs;
        QSignalSpy changed(&controller, &GeneralSettingsController::packetRedirectionMethodChanged);

        controller.setPacketRedirectionMethod(text);
        // Without this the zero counts below would also pass while a dialog or signal was still
        // queued.
        QCoreApplication::processEvents();
        QCOMPARE(changed.count(), 0);
        QCOMPARE(dialogs.shown.count(), 0);
        QVERIFY(fixture.stored().isEmpty());
        QVERIFY(fixture.host->calls.isEmpty());
    }

    // Going from "nfsdk" to "auto" changes the stored text but not the driver, as both lead to the
    // flow filter. The host is told about the choice, and no "change driver" follows although the
    // capture is running.
    void autoWithTheSameDriverDoesNotRestartCapture() {
        GeneralSettingsDriverFixture fixture;
        fixture.host->packet_filter = true;
        fixture.host->proxy_running = true;
        fixture.store->packet_redirection.method2.set(QStringLiteral("nfsdk"));
        auto& controller = fixture.make();
        QSignalSpy changed(&controller, &GeneralSettingsController::packetRedirectionMethodChanged);

        controller.setPacketRedirectionMethod(QStringLiteral("auto"));
        // Storing and signalling happen inside the setter, so these two are compared without
        // waiting; the announcement to the host is awaited.
        QCOMPARE(fixture.stored(), QVariantList{QStringLiteral("auto")});
        QCOMPARE(changes(changed), QStringList{QStringLiteral("auto")});
        QTRY_COMPARE(fixture.host->calls, QStringList{QStringLiteral("announce nfsdk")});
        // Gives a "change driver" queued behind the announcement the chance to show up before the
        // list is compared again.
        QCoreApplication::processEvents();
        QCOMPARE(fixture.host->calls, QStringList{QStringLiteral("announce nfsdk")});
    }

    // Written from the views' writer thread: the driver change runs on the GUI thread.
    void otherDriverRestartsTheRunningCapture() {
        GeneralSettingsDriverFixture fixture;
        fixture.host->packet_filter = true;
        fixture.host->proxy_running = true;
        auto& controller = fixture.make();
        QSignalSpy changed(&controller, &GeneralSettingsController::packetRedirectionMethodChanged);
        QQuickItem control;

        controller.asyncSetProperty(QStringLiteral("packetRedirectionMethod"), QStringLiteral("winpkf"),
                                    &control);
        // The order counts as well: the host hears of the new choice before it is told to change
        // the driver.
        QTRY_COMPARE(fixture.host->calls,
                     (QStringList{QStringLiteral("announce winpkf"), QStringLiteral("change driver")}));
        QVERIFY(!fixture.host->off_gui_thread);
        QCOMPARE(fixture.stored(), QVariantList{QStringLiteral("winpkf")});
        QCOMPARE(changes(changed), QStringList{QStringLiteral("winpkf")});

        // Without a running capture the next start takes the choice.
        fixture.host->proxy_running = false;
        // Starts a new list for the second half. Going from "winpkf" to "nfsdk" is again a real
        // change of driver, so the stopped proxy is what keeps "change driver" out.
        fixture.host->calls.clear();
        controller.setPacketRedirectionMethod(QStringLiteral("nfsdk"));
        QTRY_COMPARE(fixture.host->calls, QStringList{QStringLiteral("announce nfsdk")});
    }

    // The packet filter was installed and waits for a restart: the user is asked to restart.
    void driverWaitingForRestart_data() {
        QTest::addColumn<bool>("restart");
        QTest::newRow("restart") << true;
        QTest::newRow("cancel") << false;
    }
    void driverWaitingForRestart() {
        QFETCH(bool, restart);
        GeneralSettingsDriverFixture fixture;
        // Loaded but waiting for a restart, which is a different state from unavailable: the
        // request leads to a question instead of a refusal.
        fixture.host->packet_filter_loaded = true;
        fixture.host->reboot_required = true;
        auto& controller = fixture.make();
        QVERIFY(controller.ndisInstalled());
        QVERIFY(controller.ndisRequiresReboot());
        QSignalSpy changed(&controller, &GeneralSettingsController::packetRedirectionMethodChanged);
        // A bare spy instead of Dialogs, since this test dismisses the dialog itself and the
        // destructor of Dialogs would dismiss it a second time.
        QSignalSpy shown(ErrorInterface::instance(), &ErrorInterface::displayDialog);

        controller.setPacketRedirectionMethod(QStringLiteral("winpkf"));
        QTRY_COMPARE(shown.count(), 1);
        const QList<QVariant> dialog = shown.at(0);
        QCOMPARE(dialog.at(0).toString(), QStringLiteral("Restart needed"));
        QCOMPARE(dialog.at(1).toString(), QStringLiteral("Please restart the system to use the NDIS driver"));
        QCOMPARE(dialog.at(3).toString(), QStringLiteral("Cancel"));
        QCOMPARE(dialog.at(4).toString(), QStringLiteral("Restart"));
        // The choice is held back until the user answers.
        QVERIFY(fixture.stored().isEmpty());

        if (restart) {
            // The click has to come before the dismissal, which ends both cases; a dismissal
            // without a click counts as cancelling.
            ErrorInterface::instance()->rightButtonClicked();
        }
        ErrorInterface::instance()->dismissed();
        QCoreApplication::processEvents();
        if (restart) {
            // The choice is stored this time, so it is there after the restart. No change signal
            // is sent, because the view already shows "winpkf".
            QCOMPARE(fixture.stored(), QVariantList{QStringLiteral("winpkf")});
            QCOMPARE(fixture.host->calls, QStringList{QStringLiteral("restart computer")});
            QCOMPARE(changed.count(), 0);
        } else {
            QVERIFY(fixture.stored().isEmpty());
            QVERIFY(fixture.host->calls.isEmpty());
            // Cancelling puts the view back to the driver in use, the flow filter.
            QCOMPARE(changes(changed), QStringList{QStringLiteral("nfsdk")});
        }
    }

    // A fixed choice follows the driver the capture really started with; "auto" shows nothing.
    void viewFollowsTheDriverInUse() {
        GeneralSettingsDriverFixture fixture;
        fixture.store->packet_redirection.method2.set(QStringLiteral("winpkf"));
        auto& controller = fixture.make();
        QSignalSpy changed(&controller, &GeneralSettingsController::packetRedirectionMethodChanged);

        // The host reports a start with another driver than the stored "winpkf". The view moves to
        // "nfsdk", while the stored choice stays as the user made it.
        fixture.host->proxy_started(DivertDriver::flow_filter);
        QCOMPARE(changes(changed), QStringList{QStringLiteral("nfsdk")});
        QCOMPARE(fixture.stored(), QVariantList{QStringLiteral("winpkf")});

        // Written straight to the storage, past the controller's setter, so any further signal
        // would have to come from the next proxy_started.
        fixture.store->packet_redirection.method2.set(QStringLiteral("auto"));
        fixture.host->proxy_started(DivertDriver::flow_filter);
        QCOMPARE(changed.count(), 1);
    }

    // One installation at a time; a failed one reports false and leaves the driver state alone.
    void installerRunsOnceAtATime() {
        GeneralSettingsDriverFixture fixture;
        // A real process that prints a line and exits with 3; the nonzero exit code is what makes
        // the installation count as failed.
        fixture.host->installer = {QStringLiteral("/bin/sh"),
                                   {QStringLiteral("-c"), QStringLiteral("echo refused; exit 3")}};
        auto& controller = fixture.make();
        QSignalSpy in_progress(&controller, &GeneralSettingsController::ndisInstallInProgressChanged);
        QSignalSpy finished(&controller, &GeneralSettingsController::ndisInstallFinished);

        QVERIFY(controller.installNdisDriver());
        QVERIFY(controller.ndisInstallInProgress());
        // No event loop has run since the first call, so the first installation is still in
        // progress and the second is turned away.
        QVERIFY(!controller.installNdisDriver());
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toBool(), false);
        // Two emissions, true at the start and false at the end, so the view's busy state is
        // always ended, even by a failure.
        QCOMPARE(in_progress.count(), 2);
        QCOMPARE(in_progress.at(1).at(0).toBool(), false);
        QVERIFY(!controller.ndisInstallInProgress());
        QVERIFY(!controller.ndisInstalled());
        QVERIFY(fixture.host->calls.isEmpty());
    }

    void installationOutcomes_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("success");
        QTest::newRow("installed") << "/bin/true" << true;
        // Here the process never comes to exist, so there is no exit code; the outcome must still
        // arrive through ndisInstallFinished.
        QTest::newRow("cannot start") << "/nonexistent/installer" << false;
    }
    void installationOutcomes() {
        QFETCH(QString, program);
        QFETCH(bool, success);
        GeneralSettingsDriverFixture fixture;
        fixture.host->installer = {program, {}};
        fixture.host->mark_reboot = true;
        auto& controller = fixture.make();
        QSignalSpy finished(&controller, &GeneralSettingsController::ndisInstallFinished);
        QSignalSpy installed(&controller, &GeneralSettingsController::ndisInstalledChanged);
        QSignalSpy reboot(&controller, &GeneralSettingsController::ndisRequiresRebootChanged);

        // Set after make(), so the controller began with "not installed". On success it has to
        // read the host again; on failure it must keep its old answer although the host now says
        // loaded.
        fixture.host->packet_filter_loaded = true;
        // True in both rows: a program that cannot start shows up in the finished signal, not in
        // this return value.
        QVERIFY(controller.installNdisDriver());
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toBool(), success);
        QVERIFY(!controller.ndisInstallInProgress());
        QCOMPARE(controller.ndisInstalled(), success);
        QCOMPARE(controller.ndisRequiresReboot(), success);
        QCOMPARE(installed.count(), success ? 1 : 0);
        QCOMPARE(reboot.count(), success ? 1 : 0);
        // An installed driver is not installed again.
        QCOMPARE(controller.installNdisDriver(), !success);
    }

    // This system has no installer: nothing starts and the outcome is reported at once.
    void withoutInstallerNothingStarts() {
        GeneralSettingsDriverFixture fixture;
        auto& controller = fixture.make();
        QSignalSpy in_progress(&controller, &GeneralSettingsController::ndisInstallInProgressChanged);
        QSignalSpy finished(&controller, &GeneralSettingsController::ndisInstallFinished);

        QVERIFY(!controller.installNdisDriver());
        // Compared without waiting: the signal is sent before installNdisDriver() returns false,
        // so a view that waits for the outcome still gets one.
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toBool(), false);
        QCOMPARE(in_progress.count(), 0);
        QVERIFY(!controller.ndisInstallInProgress());
    }
};

// The moc include below is needed because a class with Q_OBJECT is defined in this .cpp file.
QTEST_MAIN(TestGeneralSettingsDriver)
#include "tst_general_settings_driver.moc"
