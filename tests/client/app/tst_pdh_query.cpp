#include "client/app/pdh_query.h"
#include "platform/perf_counters.h"
#include "test_support.h"

#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>
#include <fstream>

using client_test::CapturedLog;
using client_test::thrown_text;
using quorvel::LogLevel;
using namespace std::chrono_literals;

namespace {

constexpr std::uint32_t double_format = platform::counter_format_double | platform::counter_format_no_cap_100;

std::u16string engine_path(std::uint32_t pid) {
    return u"\\GPU Engine(pid_" + QString::number(pid).toStdU16String() +
           u"_*engtype_3D)\\Utilization Percentage";
}

void write_file(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// Records the calls; the first formatted-values call answers what the test sets.
struct CounterCalls final : platform::CounterApi {
    std::vector<std::string> calls;
    platform::CounterHandle next = 1;
    platform::CounterStatus sizing_status = platform::counter_more_data;

    platform::CounterStatus open_query(platform::CounterQueryHandle& query) override {
        calls.emplace_back("open");
        query = 9;
        return 0;
    }
    platform::CounterStatus add_counter(platform::CounterQueryHandle, const std::u16string&,
                                        platform::CounterHandle& counter) override {
        calls.emplace_back("add");
        counter = next++;
        return 0;
    }
    platform::CounterStatus collect(platform::CounterQueryHandle) override { return 0; }
    platform::CounterStatus formatted_values(platform::CounterHandle, std::uint32_t, std::uint32_t& count,
                                             double* values) override {
        if (values == nullptr) {
            count = 1;
            return sizing_status;
        }
        values[0] = 7.5;
        return 0;
    }
    void remove_counter(platform::CounterHandle counter) override {
        calls.push_back("remove " + std::to_string(counter));
    }
    void close_query(platform::CounterQueryHandle query) override {
        calls.push_back("close " + std::to_string(query));
    }
};

} // namespace

class PdhQueryTest : public QObject {
    Q_OBJECT

    std::shared_ptr<CapturedLog> log = CapturedLog::install();

private slots:
    void init() { log->clear(); }

    void countersArePairedWithTheQuery() {
        auto api = std::make_shared<CounterCalls>();
        {
            quorvel::PdhQuery query(api);
            QCOMPARE(query.collect(0, double_format), std::vector<double>{});
            const auto first = query.add_counter(u"\\Processor(_Total)\\% Processor Time");
            QCOMPARE(query.add_counter(u"\\Processor(_Total)\\% Processor Time"), first);
            const auto second = query.add_counter(u"\\Memory\\Available MBytes");
            QCOMPARE(query.collect(second, double_format), std::vector<double>{7.5});
            QVERIFY(!query.remove_counter(0));
            QVERIFY(!query.remove_counter(3));
            QVERIFY(query.remove_counter(second));
            QVERIFY(query.remove_counter(first));
            QCOMPARE(query.query(), platform::CounterQueryHandle{0});
            QVERIFY(!query.remove_counter(first));
        }
        QCOMPARE(api->calls,
                 (std::vector<std::string>{"open", "add", "add", "remove 2", "remove 1", "close 9"}));

        api->calls.clear();
        {
            quorvel::PdhQuery query(api);
            (void)query.add_counter(u"a");
        }
        QCOMPARE(api->calls, (std::vector<std::string>{"open", "add", "remove 3", "close 9"}));
    }

    // The sizing call must ask for more room; even a success there is a failure.
    void collectFailuresCarryTheStatus() {
        auto api = std::make_shared<CounterCalls>();
        quorvel::PdhQuery query(api);
        const auto counter = query.add_counter(u"a");
        api->sizing_status = 0;
        QCOMPARE(thrown_text([&] { (void)query.collect(counter, double_format); }),
                 std::string("PdhGetFormattedCounterArray failed with 0x0"));
    }

    // Busy times of 250 ms (render) and 100 ms (copy) in 500 ms; the render engine's second
    // descriptor of the same client counts once, the descriptor that is no DRM file not at all.
    void engineUtilisationFromDrmBusyTimes() {
        QTemporaryDir root;
        const std::filesystem::path proc = root.path().toStdString();
        const auto engines = [&](std::uint64_t render, std::uint64_t copy) {
            const std::string text = "drm-driver:\ti915\ndrm-client-id:\t7\ndrm-engine-render:\t" +
                                     std::to_string(render) + " ns\ndrm-engine-copy:\t" +
                                     std::to_string(copy) + " ns\n";
            write_file(proc / "321" / "fdinfo" / "5", text);
            write_file(proc / "321" / "fdinfo" / "6", text);
        };
        write_file(proc / "321" / "fdinfo" / "3", "pos:\t0\nflags:\t02\n");
        write_file(proc / "55" / "fdinfo" / "0", "pos:\t0\nflags:\t02\n");
        engines(4'000'000'000, 0);
        std::chrono::nanoseconds now = 10s;
        quorvel::PdhQuery query(std::make_shared<platform::DrmEngineCounters>(proc, [&] { return now; }));

        const auto counter = query.add_counter(engine_path(321));
        QVERIFY(counter != 0);
        QCOMPARE(query.add_counter(engine_path(321)), counter);
        engines(4'250'000'000, 100'000'000);
        now += 500ms;
        QCOMPARE(query.collect(counter, double_format), (std::vector<double>{20.0, 50.0}));
        QVERIFY(log->lines().empty());

        for (const std::u16string& refused :
             {engine_path(55), std::u16string(u"\\GPU Engine(*)\\Utilization Percentage")}) {
            log->clear();
            QCOMPARE(query.add_counter(refused), platform::CounterHandle{0});
            QCOMPARE(log->texts(LogLevel::error).size(), std::size_t{1});
            QVERIFY(log->texts(LogLevel::error)[0].starts_with(
                "Can't open Windows Performance counter " + QString::fromStdU16String(refused).toStdString() +
                " with error: PdhAddCounter failed with 0x"));
        }
        QCOMPARE(query.collect(0, double_format), std::vector<double>{});
    }
};

QTEST_GUILESS_MAIN(PdhQueryTest)
#include "tst_pdh_query.moc"
