/*
 * Checks the methods that BuildInfo and BlurInterface show through their meta objects, and how
 * BlurInterface's post calls turn into signals. Both are process-wide instances, so connections
 * that a case makes to the blur instance with a lambda are cut again at its end. A post call only
 * queues its signal; the cases then wait with the QTRY macros, which run the event loop that
 * delivers it. A core application without a GUI is enough for that.
 */
#include "client/app/blur_interface.h"
#include "client/app/build_info.h"

#include <QMetaMethod>
#include <QSignalSpy>
#include <QtTest>

#include <thread>

using quorvel::BlurInterface;
using quorvel::BuildInfo;

class BuildInfoTest : public QObject {
    Q_OBJECT

private slots:
    void versionThroughTheMetaObject() {
        BuildInfo* info = BuildInfo::instance();
        QCOMPARE(BuildInfo::instance(), info);
        // methodOffset() skips what is inherited from QObject, so this is the first method
        // BuildInfo itself declares. Putting another one before it breaks the check.
        const QMetaMethod method = info->metaObject()->method(info->metaObject()->methodOffset());
        QCOMPARE(method.methodSignature(), QByteArray("getQuorvelVersion()"));
        QString version;
        // A direct call runs at once in this thread, which is what lets the return value be filled
        // in; a queued call could not give one back.
        QVERIFY(method.invoke(info, Qt::DirectConnection, Q_RETURN_ARG(QString, version)));
        QCOMPARE(version, QString("5.19.1"));
        QVERIFY(info->parent() == nullptr);
    }

    void blurSignalsInMetaObjectOrder() {
        const QMetaObject* meta = BlurInterface::instance()->metaObject();
        // moc lists a signal with a default argument twice, first in full and then without that
        // argument, so displayBlur takes two of the four entries.
        const QList<QByteArray> expected{"displayBlur(QString,QString)", "displayBlur(QString)", "hideBlur()",
                                         "updateProgress(QString,bool)"};
        QCOMPARE(meta->methodCount() - meta->methodOffset(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            const QMetaMethod method = meta->method(meta->methodOffset() + i);
            QCOMPARE(method.methodSignature(), expected[i]);
            QCOMPARE(method.methodType(), QMetaMethod::Signal);
        }
    }

    void postsArriveLaterAndInOrder() {
        BlurInterface* blur = BlurInterface::instance();
        QStringList order;
        const auto display = connect(blur, &BlurInterface::displayBlur, this,
                                     [&](const QString& status, const QString& progress) {
                                         order << "display " + status + "|" + progress;
                                     });
        const auto progress =
            connect(blur, &BlurInterface::updateProgress, this, [&](const QString& text, bool finished) {
                order << "progress " + text + (finished ? " finished" : "");
            });
        const auto hide = connect(blur, &BlurInterface::hideBlur, this, [&] { order << "hide"; });

        QString status = "Stopping Proxy";
        blur->postDisplayBlur(status, QString());
        // The variable is changed while the post is still waiting. The signal must carry the text
        // as it was at the call, so the post may not hold on to the caller's variable.
        status = "changed after the post";
        blur->postUpdateProgress("10 / 10", true);
        blur->postHideBlur();
        // Nothing is emitted by the caller itself.
        QVERIFY(order.isEmpty());
        QTRY_COMPARE(order, (QStringList{"display Stopping Proxy|", "progress 10 / 10 finished", "hide"}));

        // The lambdas write to this case's local list, but their context, the test object, lives
        // on. A later case's signal would otherwise write to a list that is gone.
        disconnect(display);
        disconnect(progress);
        disconnect(hide);
    }

    void postsFromAnotherThreadAreEmittedOnTheGuiThread() {
        BlurInterface* blur = BlurInterface::instance();
        QSignalSpy progress(blur, &BlurInterface::updateProgress);
        QList<QThread*> threads;
        // A direct connection runs the lambda in whichever thread emits, so currentThread() names
        // the emitting one. A queued delivery would show the receiver's thread and prove nothing.
        const auto record = connect(
            blur, &BlurInterface::updateProgress, this, [&] { threads << QThread::currentThread(); },
            Qt::DirectConnection);
        std::thread poster([blur] {
            for (int i = 1; i <= 50; ++i) {
                blur->postUpdateProgress(QString::number(i) + " / 50", i == 50);
            }
        });
        // The poster has finished before this thread runs its event loop, so the 50 signals must
        // have waited in the queue, in order: index 0 holds "1 / 50" and index 49 holds "50 / 50"
        // with the finished flag.
        poster.join();
        QTRY_COMPARE(progress.size(), 50);
        for (int i = 0; i < 50; ++i) {
            QCOMPARE(progress[i][0].toString(), QString::number(i + 1) + " / 50");
            QCOMPARE(progress[i][1].toBool(), i == 49);
        }
        QVERIFY(std::all_of(threads.begin(), threads.end(), [](QThread* t) { return t == QCoreApplication::instance()->thread(); }));
        disconnect(record);
    }

    void displayBlurWithOneArgumentGivesAnEmptyProgress() {
        BlurInterface* blur = BlurInterface::instance();
        QSignalSpy display(blur, SIGNAL(displayBlur(QString, QString)));
        // The views emit through the one-argument signature.
        const int one_argument = blur->metaObject()->indexOfSignal("displayBlur(QString)");
        QVERIFY(one_argument >= 0);
        // Invoking a signal's meta method emits it. The spy sits on the two-argument signature and
        // must still see this one, with an empty second text.
        QVERIFY(blur->metaObject()
                    ->method(one_argument)
                    .invoke(blur, Qt::DirectConnection, Q_ARG(QString, "Updating")));
        QCOMPARE(display.size(), 1);
        QCOMPARE(display[0][0].toString(), QString("Updating"));
        QCOMPARE(display[0][1].toString(), QString());
    }
};

QTEST_GUILESS_MAIN(BuildInfoTest)
#include "tst_build_info.moc"
