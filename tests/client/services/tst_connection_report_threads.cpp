#include <QSignalSpy>
#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "client/app/log.h"
#include "client/services/connection_report.h"
#include "tests/client/app/test_support.h"
#include "tests/client/services/connection_report_support.h"

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

using quorvel::ConnectionReport;
using quorvel::NetworkMapRead;

namespace {

constexpr auto wait_limit = std::chrono::seconds(60);

// A gate the route task waits at until the test opens it.
struct Gate {
    std::mutex mutex;
    std::condition_variable changed;
    bool entered = false;
    bool open = false;

    void pass() {
        std::unique_lock lock(mutex);
        entered = true;
        changed.notify_all();
        changed.wait(lock, [this] { return open; });
    }
    bool wait_entered() {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, wait_limit, [this] { return entered; });
    }
    void release() {
        const std::lock_guard lock(mutex);
        open = true;
        changed.notify_all();
    }
};

} // namespace

// The report's route task runs on the global thread pool while the report lives on this thread.
class ConnectionReportThreadsTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();

    [[nodiscard]] bool logged(const std::string& text) const {
        const auto texts = log->texts(quorvel::LogLevel::error);
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

private slots:
    // The destructor waits for the task, which still writes the route list and emits from the
    // report; the task is let go only once the destructor is waiting.
    void destroyingWaitsForTheRouteTask() {
        const auto context = std::make_shared<boost::asio::io_context>();
        const auto socket = report_test::relay_socket(context, 7, 11);
        Gate gate;
        bool task_done = false;
        ConnectionReport::Dependencies dependencies;
        dependencies.core = [] { return ConnectionReport::Core{true, true, std::nullopt}; };
        dependencies.pool_sockets = [&socket](std::uint32_t) {
            return std::vector<std::shared_ptr<quorvel::Socket>>{socket.record};
        };
        report_test::LegTable legs;
        legs.client_to_bridge[{1, 11}] = libquorvel::DualStackPing{5, 6};
        dependencies.read_route_legs = [&](std::function<void(const quorvel::RouteLegQueries&)> job) {
            gate.pass();
            job(legs.queries());
            task_done = true;
            return NetworkMapRead::done;
        };

        // Without the service's definition: no experiment, so the task is all there is.
        quorvel::AppDefinition definition = apps_test::definition(42);
        quorvel::App game(definition, std::make_shared<quorvel::Datacenters>(), std::nullopt,
                          quorvel::App::Services{});
        const auto connection = report_test::connection(&game);

        auto report = std::make_unique<ConnectionReport>(nullptr, ConnectionReport::start_report,
                                                         std::move(dependencies), nullptr);
        report->create_and_send(*connection, {});
        QVERIFY(gate.wait_entered());
        std::thread releaser([&] {
            const auto until = std::chrono::steady_clock::now() + wait_limit;
            while (!logged("[ConnectionReport] Background task is still in progress, wait for finished...") &&
                   std::chrono::steady_clock::now() < until) {
                std::this_thread::yield();
            }
            gate.release();
        });
        report.reset();
        releaser.join();
        QVERIFY(task_done);
        QVERIFY(logged("[ConnectionReport] Background task is still in progress, wait for finished..."));
    }
};

QTEST_GUILESS_MAIN(ConnectionReportThreadsTest)
#include "tst_connection_report_threads.moc"
