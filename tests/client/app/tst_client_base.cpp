/*
 * Starts the client base with its I/O thread, hands it work from outside and stops it again. A
 * case gets a running host from started(), sends jobs with dispatch_and_wait or reads the
 * library's web service, and joins the host before it ends. What happened on the I/O thread is
 * judged by what the jobs left behind and by the lines in the captured process log.
 */
#include "client/app/client_base.h"
#include "command_line_support.h"
#include "libquorvel/api/api.h"
#include "libquorvel/webservice/web_service.h"
#include "test_support.h"

#include <QtTest>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <optional>
#include <stdexcept>
#include <thread>

using quorvel::ClientBase;
using quorvel::LogLevel;

class ClientBaseTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();

    // Gives a running host, or null when init refuses the words, so callers check the pointer
    // before using it. The host is made with make_shared because init fails on an object that no
    // shared_ptr owns.
    static std::shared_ptr<ClientBase> started(const std::vector<std::string>& words = {}) {
        const auto options = client_test::command_line(words);
        auto host = std::make_shared<ClientBase>();
        if (!host->init(*options)) {
            return nullptr;
        }
        return host;
    }

    // Counts by the beginning of a line and at any level, so "[ClientBase] Join" also matches a
    // line that goes on after these words. It works on a copy of the lines, so the I/O thread may
    // go on writing meanwhile.
    std::size_t count_lines(const std::string& text) const {
        const auto lines = log->lines();
        return static_cast<std::size_t>(std::count_if(
            lines.begin(), lines.end(), [&](const auto& line) { return line.second.starts_with(text); }));
    }

private slots:
    // Qt Test calls a slot of this name before each test function, so the line counts start from
    // zero in each case.
    void init() { log->clear(); }

    void initNeedsSharedOwnership() {
        const auto options = client_test::command_line();
        // No shared_ptr owns an object on the stack, and asking such an object for a shared
        // pointer to itself throws bad_weak_ptr.
        ClientBase host;
        QVERIFY_THROWS_EXCEPTION(std::bad_weak_ptr, host.init(*options));
    }

    void initReturnsAfterTheOverrideIsApplied() {
        const auto host = started({"--ws", "10.0.0.5:8443"});
        QVERIFY(host);
        // Read right after init with no waiting in between: an init that returned before the I/O
        // thread had applied the words could still show the old list here. The size of 1 means the
        // given address replaces the list and is not added to it.
        const auto endpoints = host->api()->get_web_service()->get_endpoints__threadsafe();
        QCOMPARE(endpoints.size(), std::size_t(1));
        QCOMPARE(endpoints.front()->host, std::string("10.0.0.5"));
        QCOMPARE(endpoints.front()->port, std::uint16_t(8443));
        host->join();
    }

    // Every new client base (each session's) trusts the file before its first request.
    void everyStartTrustsTheCaFileOfTheCommandLine() {
        for (const auto& words :
             {std::vector<std::string>{"--ws-ca-file", "/tmp/ca dir/ca.pem"},
              std::vector<std::string>{"--ws", "10.0.0.5", "--ws-ca-file", "/tmp/ca dir/ca.pem"}}) {
            // The second start must get the file just as the first did, so the setting may not be
            // used up by one host.
            for (int start = 0; start < 2; ++start) {
                const auto host = started(words);
                QVERIFY(host);
                QCOMPARE(host->api()->get_web_service()->get_trusted_ca_file__threadsafe(),
                         std::string("/tmp/ca dir/ca.pem"));
                host->join();
            }
        }
        // The hosts before this one had a file; a start without the option must not inherit it.
        const auto plain = started();
        QVERIFY(plain->api()->get_web_service()->get_trusted_ca_file__threadsafe().empty());
        plain->join();
    }

    void malformedOverrideFailsTheStart() {
        // "abc" is no port number, so init returns false and started() gives null.
        QVERIFY(!started({"--ws", "10.0.0.5:abc"}));
        QCOMPARE(count_lines("[ClientBase] Cannot start I/O-thread: Bad option ws"), std::size_t(1));
    }

    void jobRunsOnTheIoThreadAndItsExceptionReachesTheCaller() {
        const auto host = started();
        std::thread::id job_thread;
        // dispatch_and_wait returns after the job has run, so the local can be captured by
        // reference and read here without a lock.
        QVERIFY(host->dispatch_and_wait([&] { job_thread = std::this_thread::get_id(); }));
        QVERIFY(job_thread != std::this_thread::get_id());

        QVERIFY_THROWS_EXCEPTION(std::runtime_error, (void)host->dispatch_and_wait(
                                                         [] { throw std::runtime_error("job failed"); }));
        // The I/O thread survived the job's exception.
        std::thread::id after;
        QVERIFY(host->dispatch_and_wait([&] { after = std::this_thread::get_id(); }));
        // The same thread id shows that the thread went on, not that a new one took its place.
        QCOMPARE(after, job_thread);
        host->join();
    }

    void throwingHandlerIsLoggedOnceAndTheLoopGoesOn() {
        const auto host = started();
        // Posted straight to the context, the handler has no caller waiting for its exception, so
        // the exception has to end in the log. The job sent next queues behind it, so the line is
        // already written when that job returns.
        boost::asio::post(*host->io_context(), [] { throw std::runtime_error("handler failed"); });
        bool ran = false;
        QVERIFY(host->dispatch_and_wait([&] { ran = true; }));
        QVERIFY(ran);
        QCOMPARE(count_lines("[ClientBase] Exception in I/O-thread: handler failed"), std::size_t(1));
        host->join();
    }

    void joinStopsTheLibraryAndLaterJobsAreRefused() {
        const auto host = started();
        host->join();
        QCOMPARE(count_lines("[ClientBase] libquorvel stop"), std::size_t(1));
        QCOMPARE(count_lines("[ClientBase] Join"), std::size_t(1));
        QCOMPARE(count_lines("Leave libquorvel thread"), std::size_t(1));
        // No such line means the context ran out of work by itself and did not have to be stopped.
        QCOMPARE(count_lines("[ClientBase] Work was left"), std::size_t(0));

        bool ran = false;
        // With the thread gone the call must answer false at once; waiting for the job would block
        // for good.
        QVERIFY(!host->dispatch_and_wait([&] { ran = true; }));
        QVERIFY(!ran);

        host->join(); // already joined: no line, no wait
        QCOMPARE(count_lines("[ClientBase] Join"), std::size_t(1));
    }

    void joinStopsAContextThatTheLibrarysStopLeftWithWork() {
        const auto host = started();
        // Work the library's stop knows nothing of: an hour's timer.
        std::optional<boost::asio::steady_timer> pending;
        QVERIFY(host->dispatch_and_wait([&] {
            // A pending wait counts as work, so the context would keep running for the whole hour
            // if nothing stopped it.
            pending.emplace(*host->io_context(), std::chrono::hours(1));
            pending->async_wait([](const boost::system::error_code&) {});
        }));
        QElapsedTimer waited;
        waited.start();
        host->join(std::chrono::milliseconds(200));
        // One minute lies far above the 200 ms granted and far below the timer's hour: a slow
        // machine passes, and waiting for the timer does not.
        QVERIFY2(waited.elapsed() < 60'000, "join waited for the timer");
        QCOMPARE(count_lines("[ClientBase] Work was left on the I/O context 200 ms after the library's stop: "
                             "stopping the context"),
                 std::size_t(1));
        QCOMPARE(count_lines("Leave libquorvel thread"), std::size_t(1));
        // The timer refers to the host's I/O context, so it has to go before the host does.
        pending.reset();
    }

    void jobsFromSeveralThreadsRunOneAtATime() {
        const auto host = started();
        int counter = 0; // touched only on the I/O thread
        std::vector<std::future<void>> callers;
        for (int i = 0; i < 4; ++i) {
            // Four callers with 100 jobs each make 400. The counter is a plain int, so jobs
            // running at the same time could lose increments and end below that.
            callers.push_back(std::async(std::launch::async, [&] {
                for (int n = 0; n < 100; ++n) {
                    (void)host->dispatch_and_wait([&] { ++counter; });
                }
            }));
        }
        for (auto& caller : callers) {
            // get() waits for the caller to finish and passes on what it threw; the counter may be
            // read only after that.
            caller.get();
        }
        QCOMPARE(counter, 400);
        host->join();
    }
};

QTEST_GUILESS_MAIN(ClientBaseTest)
#include "tst_client_base.moc"
