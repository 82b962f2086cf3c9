#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QThreadPool>
#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "client/app/pool_task.h"
#include "client/app/quorvel_app.h"
#include "client/services/user_ping_report.h"
#include "tests/client/app/application_test_main.h"
#include "tests/client/app/test_support.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using quorvel::LogLevel;
using quorvel::QuorvelApp;
using quorvel::UserPingReport;

namespace {

constexpr int user_ping_report_threads_wait_ms = 20'000;

// Occupies every thread of the global pool until released, so that a task started meanwhile
// waits in the queue.
class PoolBlocker {
public:
    PoolBlocker() : count(QThreadPool::globalInstance()->maxThreadCount()) {
        // Through PoolTask, whose hand-over ThreadSanitizer sees: Qt's own is invisible to it, and
        // a pool thread's first touch of this object's mutex would look unordered with its making.
        for (int i = 0; i < count; ++i) {
            jobs.push_back(quorvel::PoolTask::start([this] {
                std::unique_lock lock(mutex);
                ++running;
                changed.notify_all();
                changed.wait(lock, [this] { return released; });
                --running;
                changed.notify_all();
            }));
        }
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return running == count; });
    }
    // Returns once every blocking job has let go of this object.
    ~PoolBlocker() {
        release();
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return running == 0; });
        lock.unlock();
        for (const auto& job : jobs) {
            job->wait();
        }
    }
    PoolBlocker(const PoolBlocker&) = delete;
    PoolBlocker& operator=(const PoolBlocker&) = delete;

    void release() {
        const std::lock_guard lock(mutex);
        released = true;
        changed.notify_all();
    }

private:
    const int count;
    std::mutex mutex;
    std::condition_variable changed;
    int running = 0;
    bool released = false;
    std::vector<std::shared_ptr<quorvel::PoolTask>> jobs;
};

} // namespace

// The report between the library's thread that fills it, the pool that builds its body and the
// GUI thread that finalises and deletes it. No session: nothing is posted, the body is read from
// the report's own signal.
class UserPingReportThreadsTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();

    bool logged_error(const std::string& text) const {
        const auto texts = log->texts(LogLevel::error);
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

private slots:
    void init() {
        log->clear();
        QVERIFY(QuorvelApp::eventService() == nullptr);
    }

    // Samples keep arriving from the library's thread while the report is finalised: what was
    // built is an unbroken first part of them, and nothing is added afterwards.
    void samplesFromAnotherThreadEndAtTheFinalisation() {
        UserPingReport report(nullptr);
        std::atomic<int> added{0};
        std::atomic<bool> finalised{false};
        std::thread library([&] {
            int i = 0;
            for (; i < 20000 && !finalised.load(); ++i) {
                report.addPing(3, 2, 4, i);
                added.store(i + 1);
            }
            while (!finalised.load()) {
                std::this_thread::yield();
            }
            for (const int end = i + 100; i < end; ++i) {
                report.addPing(3, 2, 4, i);
            }
        });
        QTRY_VERIFY_WITH_TIMEOUT(added.load() >= 1000, user_ping_report_threads_wait_ms);
        // Taken on this thread: the body is emitted from the pool.
        QList<QByteArray> serialized;
        connect(
            &report, &UserPingReport::json_serialized, this,
            [&serialized](const QByteArray& data) { serialized.append(data); }, Qt::QueuedConnection);
        QSignalSpy finished(&report, &UserPingReport::finished);
        report.finalize_and_send(nullptr);
        finalised.store(true);
        library.join();
        QVERIFY(finished.wait(user_ping_report_threads_wait_ms));
        QTRY_COMPARE_WITH_TIMEOUT(serialized.size(), 1, user_ping_report_threads_wait_ms);
        const QJsonObject body = QJsonDocument::fromJson(serialized.at(0)).object();
        const QJsonArray items = body.value("items").toArray();
        QCOMPARE(items.size(), 1);
        const QJsonArray pings = items[0].toObject().value("pings2").toArray();
        QVERIFY(pings.size() >= 1000);
        for (int i = 0; i < pings.size(); ++i) {
            QCOMPARE(pings[i].toObject().value("ping").toInt(), i);
        }
        QCOMPARE(qsizetype(report.samples().begin()->second.size()), pings.size());
        QCOMPARE(body.value("session").toObject(), QJsonObject());
    }

    // The report goes while its serialisation is still to run on the pool: the destructor waits
    // for it, and the body it emits meanwhile reaches nobody.
    void destructionWaitsForTheSerialisation() {
        auto report = std::make_unique<UserPingReport>(nullptr);
        std::thread library([&report] {
            for (int i = 0; i < 5000; ++i) {
                report->addPing(static_cast<std::uint32_t>(i % 50), 1, 4, i);
            }
        });
        library.join();
        int finished = 0;
        connect(report.get(), &UserPingReport::finished, this, [&finished] { ++finished; });
        const std::string waiting =
            "[UserPingReport] Serialization is still in progress, wait for finished...";
        {
            PoolBlocker blocker;
            report->finalize_and_send(nullptr);
            // Lets the pool go once the destructor has said that it waits.
            std::thread releaser([this, &blocker, &waiting] {
                while (!logged_error(waiting)) {
                    std::this_thread::yield();
                }
                blocker.release();
            });
            report.reset();
            releaser.join();
        }
        QCOMPARE(log->texts(LogLevel::error), std::vector<std::string>{waiting});
        QVERIFY(any_debug_line("[UserPingReport] Time to finalize: "));
        QCoreApplication::processEvents();
        QCOMPARE(finished, 0);
    }

private:
    bool any_debug_line(const std::string& prefix) const {
        const auto texts = log->texts(LogLevel::debug);
        return std::any_of(texts.begin(), texts.end(),
                           [&prefix](const std::string& text) { return text.rfind(prefix, 0) == 0; });
    }
};

int main(int argc, char** argv) {
    return client_test::exec_in_application<UserPingReportThreadsTest>(argc, argv, {"--skip-update"});
}

#include "tst_user_ping_report_threads.moc"
