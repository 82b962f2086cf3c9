#include "client/app/host_lookup.h"

#include <QHostAddress>
#include <QtTest>

#include <memory>

using quorvel::abort_host_lookup;
using quorvel::lookup_host;

namespace {

constexpr int host_lookup_wait_ms = 10000;

// A name every system's hosts file answers, so that no lookup leaves the machine.
const QString local_name = QStringLiteral("localhost");

// Runs a lookup through to its answer, so that one started before it has had its turn too.
QHostInfo answer_of(const QString& name) {
    QObject context;
    std::optional<QHostInfo> answer;
    lookup_host(name, &context, [&](const QHostInfo& info) { answer = info; });
    if (!QTest::qWaitFor([&] { return answer.has_value(); }, host_lookup_wait_ms)) {
        return QHostInfo();
    }
    return *answer;
}

// What a lookup holds on to after it has been dealt with: Qt deletes its helpers later.
void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class HostLookupTest : public QObject {
    Q_OBJECT

private slots:
    // First, while the name is not yet cached: an aborted lookup is one the resolver still runs.
    void abortedLookupNeverAnswersAndLetsGoOfItsFunction() {
        QObject context;
        auto captured = std::make_shared<int>(0);
        const std::weak_ptr<int> watch = captured;
        int calls = 0;
        const int id = lookup_host(local_name, &context, [&calls, captured](const QHostInfo&) { ++calls; });
        captured.reset();
        abort_host_lookup(&context, id);
        QCOMPARE(answer_of(local_name).error(), QHostInfo::NoError);
        QTest::qWait(50);
        settle();
        QCOMPARE(calls, 0);
        QVERIFY(watch.expired());
    }

    void answerComesOnceWithItsIdAndTheFunctionIsReleased() {
        QObject context;
        auto captured = std::make_shared<int>(0);
        const std::weak_ptr<int> watch = captured;
        QList<QHostInfo> answers;
        const int id = lookup_host(local_name, &context,
                                   [&answers, captured](const QHostInfo& info) { answers.append(info); });
        captured.reset();
        QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 1, host_lookup_wait_ms);
        QCOMPARE(answers.front().lookupId(), id);
        QCOMPARE(answers.front().error(), QHostInfo::NoError);
        QVERIFY(answers.front().addresses().contains(QHostAddress(QHostAddress::LocalHost)));
        // Aborting an answered lookup, or one never started, changes nothing.
        abort_host_lookup(&context, id);
        abort_host_lookup(&context, id + 1000);
        QCOMPARE(answer_of(local_name).error(), QHostInfo::NoError);
        settle();
        QCOMPARE(answers.size(), 1);
        QVERIFY(watch.expired());
    }

    // A bad name is answered with an error, like any other answer, never by a call that is missing;
    // a lookup without a context is refused.
    void badRequestsAreAnsweredOrRefused() {
        QObject context;
        std::optional<QHostInfo> answer;
        lookup_host(QString(), &context, [&](const QHostInfo& info) { answer = info; });
        QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), host_lookup_wait_ms);
        QVERIFY(answer->error() != QHostInfo::NoError);

        int calls = 0;
        QCOMPARE(lookup_host(local_name, nullptr, [&](const QHostInfo&) { ++calls; }), -1);
        abort_host_lookup(nullptr, -1);
        QCOMPARE(answer_of(local_name).error(), QHostInfo::NoError);
        QCOMPARE(calls, 0);
    }

    void goneContextIsNeverAnswered() {
        auto captured = std::make_shared<int>(0);
        const std::weak_ptr<int> watch = captured;
        int calls = 0;
        {
            QObject context;
            lookup_host(local_name, &context, [&calls, captured](const QHostInfo&) { ++calls; });
            captured.reset();
        }
        QCOMPARE(answer_of(local_name).error(), QHostInfo::NoError);
        QTest::qWait(50);
        settle();
        QCOMPARE(calls, 0);
        QVERIFY(watch.expired());
    }

    // The answer may end the object that asked, as a finished test ends its run.
    void answerMayDeleteItsContext() {
        auto context = std::make_unique<QObject>();
        QPointer<QObject> watch = context.get();
        int calls = 0;
        lookup_host(local_name, context.get(), [&](const QHostInfo&) {
            ++calls;
            context.reset();
        });
        QTRY_VERIFY_WITH_TIMEOUT(watch.isNull(), host_lookup_wait_ms);
        settle();
        QCOMPARE(calls, 1);
    }
};

QTEST_GUILESS_MAIN(HostLookupTest)
#include "tst_host_lookup.moc"
