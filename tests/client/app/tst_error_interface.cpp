/*
 * Drives ErrorInterface as a view would: a request raises displayDialog, dismissed() closes the
 * dialog on screen and brings up the next one waiting, and the buttons reach the callback of the
 * dialog shown. MessageDialog sits on top of this and turns button presses into accepted or
 * rejected. All cases share the one bridge from instance(), so a dialog left open would hold back
 * those of the next case; cleanup() therefore empties the queue and init() the log.
 */
#include "client/app/error_interface.h"
#include "client/app/notifications.h"
#include "test_support.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

using quorvel::DialogCallback;
using quorvel::ErrorInterface;
using quorvel::LogLevel;
using quorvel::MessageDialog;

class ErrorInterfaceTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();
    ErrorInterface* bridge = ErrorInterface::instance();

    // The displayDialog arguments keep this order: 0 is the title, 1 the message, 2 the severity,
    // already turned into its name, and 6 the last text. The returned callback deletes itself
    // after its dismissal, so callers must not delete it.
    DialogCallback* show(const QString& title, int severity = quorvel::dialog_severity::info) {
        return bridge->showDialog(title, "message", severity, "Left", "Right", true, "sub");
    }

private slots:
    void init() { log->clear(); }

    // Leaves nothing on screen for the next case.
    void cleanup() {
        // At most six dialogs can be pending, one on screen and five waiting; the surplus calls
        // find nothing to close and do nothing.
        for (int i = 0; i < 10; ++i) {
            bridge->dismissed();
        }
        // Runs events still pending from this case now, not in the middle of the next one.
        QCoreApplication::processEvents();
    }

    void firstDialogIsShownAtOnce() {
        // The spy must exist before the request, because the signal is raised inside showDialog,
        // before the callback is returned.
        QSignalSpy displayed(bridge, &ErrorInterface::displayDialog);
        DialogCallback* callback = show("first", quorvel::dialog_severity::warning);
        QCOMPARE(displayed.size(), 1);
        const QList<QVariant> args = displayed.first();
        QCOMPARE(args[0].toString(), "first");
        QCOMPARE(args[2].toString(), "warning");
        QCOMPARE(args[6].toString(), "sub");
        QSignalSpy dismissed(callback, &DialogCallback::dismissed);
        bridge->dismissed();
        QCOMPARE(dismissed.size(), 1);
    }

    void dialogsFollowInRequestOrder() {
        QSignalSpy displayed(bridge, &ErrorInterface::displayDialog);
        show("a");
        show("b");
        show("c");
        // Only "a" has been raised; "b" and "c" each need the dismissal of the one before.
        QCOMPARE(displayed.size(), 1);
        bridge->dismissed();
        bridge->dismissed();
        QCOMPARE(displayed.size(), 3);
        QCOMPARE(displayed[1][0].toString(), "b");
        QCOMPARE(displayed[2][0].toString(), "c");
    }

    void queueBeyondFiveDiscardsWithDeferredDismissal() {
        // With one on screen and five waiting the queue is full, so the seventh request is the
        // first to be discarded.
        show("on screen");
        for (int i = 0; i < 5; ++i) {
            show(QString("waiting %1").arg(i));
        }
        DialogCallback* discarded = show("one too many");
        QSignalSpy dismissed(discarded, &DialogCallback::dismissed);
        // Even a discarded request returns a usable callback. Its dismissal comes later from the
        // event loop, which wait() runs; raised inside showDialog it would be lost to the caller.
        QCOMPARE(dismissed.size(), 0); // the caller can still connect
        QVERIFY(dismissed.wait(5000));
        QCOMPARE(log->texts(LogLevel::error),
                 std::vector<std::string>{
                     "Max number of queued dialogs reached, discarding one too many - message"});

        // The five waiting ones still come, in order.
        QSignalSpy displayed(bridge, &ErrorInterface::displayDialog);
        // The spy is new, so it counts only the waiting dialogs: five dismissals raise "waiting 0"
        // to "waiting 4", and the discarded one is not among them.
        for (int i = 0; i < 5; ++i) {
            bridge->dismissed();
        }
        QCOMPARE(displayed.size(), 5);
        QCOMPARE(displayed[4][0].toString(), "waiting 4");
    }

    void callbackDeletesItselfAfterDismissal() {
        QPointer<DialogCallback> callback = show("short-lived");
        bridge->dismissed();
        // The deletion needs the event loop, which this check keeps running until the QPointer
        // turns null.
        QTRY_VERIFY_WITH_TIMEOUT(callback.isNull(), 5000);
    }

    // Buttons pressed with nothing on screen show nothing and are not kept for the next dialog.
    void buttonsWithoutADialogDoNothing() {
        QSignalSpy displayed(bridge, &ErrorInterface::displayDialog);
        bridge->leftButtonClicked();
        bridge->rightButtonClicked();
        bridge->dismissed();
        QCOMPARE(displayed.count(), 0);
        QVERIFY(log->lines().empty());

        DialogCallback* next = show("next");
        QCOMPARE(displayed.count(), 1);
        QSignalSpy left(next, &DialogCallback::leftButtonClicked);
        QSignalSpy right(next, &DialogCallback::rightButtonClicked);
        bridge->rightButtonClicked();
        QCOMPARE(left.count(), 0);
        // A kept press from above would show up here as a left count of 1 or a right count of 2.
        QCOMPARE(right.count(), 1);
    }

    void severityNames() {
        QCOMPARE(quorvel::dialog_severity_name(0), "success");
        QCOMPARE(quorvel::dialog_severity_name(1), "info");
        QCOMPARE(quorvel::dialog_severity_name(2), "warning");
        QCOMPARE(quorvel::dialog_severity_name(3), "error");
        // Values outside 0 to 3 give an empty name on either side of the range.
        QCOMPARE(quorvel::dialog_severity_name(4), "");
        QCOMPARE(quorvel::dialog_severity_name(-1), "");
    }

    void questionAnswers_data() {
        // A question is accepted with the left button, a confirmation with the right one. Closing
        // without a button rejects both.
        QTest::addColumn<bool>("confirmation"); // swapped buttons
        QTest::addColumn<int>("button");        // 0 left, 1 right, 2 closed without a button
        QTest::addColumn<bool>("accepted");
        QTest::newRow("question, yes") << false << 0 << true;
        QTest::newRow("question, no") << false << 1 << false;
        QTest::newRow("question, closed") << false << 2 << false;
        QTest::newRow("confirmation, right") << true << 1 << true;
        QTest::newRow("confirmation, left") << true << 0 << false;
        QTest::newRow("confirmation, closed") << true << 2 << false;
    }
    void questionAnswers() {
        QFETCH(bool, confirmation);
        QFETCH(int, button);
        QFETCH(bool, accepted);
        MessageDialog* dialog = confirmation
                                    ? MessageDialog::confirm("Title", "Text", "Sub", "Keep", "Turn off", true)
                                    : MessageDialog::question("Title", "Text", "Really?");
        QSignalSpy displayed(bridge, &ErrorInterface::displayDialog);
        QSignalSpy acceptedSpy(dialog, &MessageDialog::accepted);
        QSignalSpy rejectedSpy(dialog, &MessageDialog::rejected);
        QSignalSpy dismissedSpy(dialog, &MessageDialog::dismissed);
        // Only watches the dialog, which deletes itself. The plain pointer stays usable up to the
        // last check because no event loop runs before it.
        QPointer<MessageDialog> alive = dialog;
        dialog->show();
        dialog->show(); // once only
        QCOMPARE(displayed.size(), 1);
        if (!confirmation) {
            // A question joins its two texts into one message with a blank line between them.
            QCOMPARE(displayed[0][1].toString(), "Text\n\nReally?");
        }
        if (button == 0) {
            bridge->leftButtonClicked();
        } else if (button == 1) {
            bridge->rightButtonClicked();
        }
        // Sent in every row. In the "closed" rows it is the only event and has to cause the
        // rejection by itself; after a button it must not add a second answer.
        bridge->dismissed();
        QCOMPARE(acceptedSpy.size(), accepted ? 1 : 0);
        QCOMPARE(rejectedSpy.size(), accepted ? 0 : 1);
        // Both "no" and closing raise rejected; this flag is what tells them apart.
        QCOMPARE(dialog->isClosedUnanswered(), button == 2);
        QCOMPARE(dismissedSpy.size(), 1);
        // One entry although show() was called twice, and a confirmation is logged as "Question"
        // too.
        QCOMPARE(log->texts(LogLevel::info), std::vector<std::string>{"Question: [Title] Text"});
        QTRY_VERIFY_WITH_TIMEOUT(alive.isNull(), 5000);
    }

    void notificationsLogAndRaise() {
        QSignalSpy notified(bridge, &ErrorInterface::displayNotification);
        quorvel::show_notification("Title", "Body", quorvel::dialog_severity::warning);
        QCOMPARE(notified.size(), 1);
        QCOMPARE(notified[0][2].toString(), "warning");
        // Logged at info level even though the severity is warning; the severity appears only in
        // the text.
        QCOMPARE(log->texts(LogLevel::info),
                 std::vector<std::string>{"Notification [warning]: Title - Body"});

        QSignalSpy displayed(bridge, &ErrorInterface::displayDialog);
        quorvel::show_error("Oops", "Broke");
        QCOMPARE(displayed[0][2].toString(), "error");
        // show_error passes false where the helper above passes true.
        QCOMPARE(displayed[0][5].toBool(), false);
        QCOMPARE(log->texts(LogLevel::error), std::vector<std::string>{"Error: Oops - Broke"});
    }
};

QTEST_GUILESS_MAIN(ErrorInterfaceTest)
#include "tst_error_interface.moc"
