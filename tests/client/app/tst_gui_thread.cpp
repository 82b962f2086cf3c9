/*
 * Checks that functions handed to post_to_gui_thread run later through the event loop of the
 * application's thread, and that memory figures are turned into the expected text. The posting
 * tests queue jobs and then wait in a QTRY macro, which spins the event loop so that the jobs get
 * their turn. Jobs capture locals of the test by reference, so a test has to see its jobs run
 * before it returns. The memory tests call plain functions and need no event loop.
 */
#include "client/app/gui_thread.h"
#include "client/app/memory_usage.h"

#include <QtTest>

#include <memory>
#include <thread>
#include <vector>

using quorvel::post_to_gui_thread;

class GuiThreadTest : public QObject {
    Q_OBJECT

private slots:
    void jobsRunLaterOnTheGuiThreadInOrder() {
        QObject guard;
        std::vector<int> order;
        std::thread worker([&] {
            for (int i = 0; i < 50; ++i) {
                post_to_gui_thread(&guard, [&order, i] {
                    // A failing QCOMPARE returns from the lambda before push_back, so order would
                    // also stay short of 51 entries.
                    QCOMPARE(QThread::currentThread(), QCoreApplication::instance()->thread());
                    order.push_back(i);
                });
            }
        });
        // The join puts all 50 of the worker's jobs in the queue before job 50 is posted, which
        // fixes the expected order.
        worker.join();
        post_to_gui_thread(&guard, [&order] { order.push_back(50); });
        QVERIFY(order.empty()); // never inline, also from the GUI thread itself
        QTRY_COMPARE_WITH_TIMEOUT(order.size(), std::size_t(51), 5000);
        for (int i = 0; i <= 50; ++i) {
            QCOMPARE(order[static_cast<std::size_t>(i)], i);
        }
    }

    void jobOfADeletedGuardDoesNotRun() {
        auto guard = std::make_unique<QObject>();
        bool dropped_ran = false;
        post_to_gui_thread(guard.get(), [&] { dropped_ran = true; });
        guard.reset();

        // Jobs run in posting order, so once this later one has run, the dropped one has had its
        // chance.
        QObject other;
        bool later_ran = false;
        post_to_gui_thread(&other, [&] { later_ran = true; });
        QTRY_VERIFY_WITH_TIMEOUT(later_ran, 5000);
        QVERIFY(!dropped_ran);

        bool null_ran = false;
        post_to_gui_thread(nullptr, [&] { null_ran = true; });
        // later_ran is already true here, so this marker job signals by setting it back to false.
        post_to_gui_thread(&other, [&] { later_ran = false; });
        QTRY_VERIFY_WITH_TIMEOUT(!later_ran, 5000);
        QVERIFY(!null_ran);
    }

    void throwingJobDoesNotStopLaterOnes() {
        QObject guard;
        bool ran = false;
        post_to_gui_thread(&guard, [] { throw std::runtime_error("job failed"); });
        post_to_gui_thread(&guard, [&] { ran = true; });
        QTRY_VERIFY_WITH_TIMEOUT(ran, 5000);
    }

    void memorySizes_data() {
        QTest::addColumn<quint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("512 bytes") << quint64(512) << "0.500 KB";
        QTest::newRow("0 bytes") << quint64(0) << "0.000 KB";
        QTest::newRow("1 KiB") << quint64(1024) << "1.00 KB";
        QTest::newRow("2 MiB") << quint64(2) * 1024 * 1024 << "2.00 MB";
        // The quint64 factor keeps the product out of int, which 3 GiB (3221225472) would
        // overflow.
        QTest::newRow("3 GiB") << quint64(3) * 1024 * 1024 * 1024 << "3.00 GB";
    }
    void memorySizes() {
        QFETCH(quint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(quorvel::format_memory_size(bytes)), text);
    }

    void memoryChanges() {
        QCOMPARE(quorvel::format_memory_change(4096, 4096), std::string());
        QCOMPARE(quorvel::format_memory_change(0, 512), std::string(" (+0.500 KB)"));
        QCOMPARE(quorvel::format_memory_change(3u << 20, 1u << 20), std::string(" (-2.00 MB)"));
        QCOMPARE(quorvel::format_count_change(7, 7), std::string());
        QCOMPARE(quorvel::format_count_change(7, 9), std::string(" (+2)"));
        QCOMPARE(quorvel::format_count_change(9, 7), std::string(" (-2)"));
    }

    void firstReportShowsEveryValueAsARise() {
        quorvel::MemorySample current;
        current.page_fault_count = 10;
        current.working_set = 2u << 20;
        const std::string report = quorvel::memory_usage_report({}, current);
        QVERIFY(report.starts_with("Memory usage: 2.00 MB\n"));
        QVERIFY(report.find("  PageFaultCount             : 10 (+10)\n") != std::string::npos);
        QVERIFY(report.find("  WorkingSetSize             : 2.00 MB (+2.00 MB)\n") != std::string::npos);
        // This value is zero in both samples, so no change follows it.
        QVERIFY(report.find("  PagefileUsage              : 0.000 KB\n") != std::string::npos);
    }
};

QTEST_GUILESS_MAIN(GuiThreadTest)
#include "tst_gui_thread.moc"
