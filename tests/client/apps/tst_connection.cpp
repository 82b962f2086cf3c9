// The connection record without the routing library: identifiers from the pool and the creation
// arguments, the log of live records, the RTT figures and the throughput meters on a clock the
// test moves.
#include "client/apps/connection.h"
#include "client/apps/throughput_meter.h"
#include "connection_support.h"
#include "tests/client/app/test_support.h"

#include <QtTest>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using apps_test::connection;
using apps_test::udp_args;
using quorvel::PingStats;

namespace {

// A steady clock that stands where the test puts it.
struct ManualClock {
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<ManualClock>;
    [[maybe_unused]] static constexpr bool is_steady = true; // part of the clock requirements

    inline static duration at{};
    static time_point now() noexcept { return time_point(at); }
    static void set(double seconds) {
        at = std::chrono::duration_cast<duration>(std::chrono::duration<double>(seconds));
    }
};

using Meter = quorvel::BasicThroughputMeter<ManualClock>;

// 1000 bytes in each whole second of [from, to).
void thousand_a_second(Meter& meter, int from, int to) {
    for (int second = from; second < to; ++second) {
        ManualClock::set(second + 0.25);
        meter.add(600);
        ManualClock::set(second + 0.75);
        meter.add(400);
    }
}

} // namespace

class ConnectionTest : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();

private slots:
    void uuidIsTheLowercase8_4_4_4_12FormOfThePoolsBytes() {
        const quorvel::RelayPool::Uuid bytes{0x12, 0x34, 0x56, 0x78, 0x9a, 0xbc, 0xde, 0xf0,
                                             0x0f, 0xed, 0xcb, 0xa9, 0x87, 0x65, 0x43, 0x21};
        const auto first = connection(udp_args(), 7, bytes);
        const auto second = connection(udp_args(), 8, bytes);
        QCOMPARE(first->uuid, QStringLiteral("12345678-9abc-def0-0fed-cba987654321"));
        QCOMPARE(first->uuid.size(), 36);
        for (const int position : {9, 14, 19, 24}) {
            QCOMPARE(first->uuid.at(position - 1), QLatin1Char('-'));
        }
        QCOMPARE(second->uuid, first->uuid);
        QCOMPARE(quorvel::uuid_text({}), QStringLiteral("00000000-0000-0000-0000-000000000000"));
    }

    void identifiersComeFromThePoolAndTheArguments() {
        auto args = udp_args();
        args.protocol = libquorvel::connection_protocol_tcp;
        const auto record = connection(args, 41, {}, 5);
        QCOMPARE(record->id, 41U);
        QCOMPARE(record->fs_id, 5U);
        QCOMPARE(record->protocol, libquorvel::connection_protocol_tcp);
        QVERIFY(!record->closing && !record->detached && !record->reattach_pending);
        QVERIFY(std::holds_alternative<quorvel::tcp_side>(record->side));
        QVERIFY(std::get<quorvel::tcp_side>(record->side).reading_enabled);
        QVERIFY(!record->spike_detector);
        QVERIFY(!record->multi_internet);
    }

    void finalServerChoiceKindGivesTheSelectionMode() {
        struct Case {
            const char* kind;
            decltype(libquorvel::CreateConnectionArgs::fs_choice) choice;
            std::uint32_t mode;
        };
        const std::vector<Case> cases{
            {"1 static final server", libquorvel::FinalServerID(12), 1},
            {"2 region", libquorvel::RegionID(3), 4},
            {"3 continent", libquorvel::Continents(4), 3},
            {"0 none", std::monostate{}, 2},
        };
        for (const auto& [kind, choice, mode] : cases) {
            auto args = udp_args();
            args.fs_choice = choice;
            QVERIFY2(connection(args)->fs_selection_mode == mode, kind);
        }
    }

    void communityServerIdOnlyForACommunityServerTarget() {
        auto args = udp_args();
        args.target = libquorvel::CommunityServerID(9);
        QCOMPARE(connection(args)->community_server_id, 9U);
        args.target = libquorvel::AppID(9);
        QCOMPARE(connection(args)->community_server_id, 0U);
    }

    void aNullPoolIsRefusedWithoutCounting() {
        const auto before = quorvel::Connection::live_count();
        const auto thrown = client_test::thrown_text(
            [] { quorvel::Connection(udp_args(), nullptr, nullptr, nullptr, false, false, std::nullopt); });
        QCOMPARE(thrown, std::string("A connection needs a relay pool"));
        QCOMPARE(quorvel::Connection::live_count(), before);
    }

    void liveCountIsLoggedOnEveryConstructionAndDestruction() {
        QCOMPARE(quorvel::Connection::live_count(), 0);
        log->clear();
        auto first = connection();
        const auto second = connection();
        const auto third = connection();
        first.reset();
        QCOMPARE(log->texts(quorvel::LogLevel::debug),
                 (std::vector<std::string>{
                     "Constructed Connection (total: 1)", "Constructed Connection (total: 2)",
                     "Constructed Connection (total: 3)", "Destructed Connection (total: 2)"}));
        QCOMPARE(quorvel::Connection::live_count(), 2);
    }

    void rttFigures() {
        struct Case {
            const char* name;
            std::vector<std::int32_t> samples;
            PingStats expected;
        };
        const std::vector<Case> cases{
            {"none", {}, PingStats{}},
            {"one sample", {40}, PingStats{40, 40, 40, 0, 40}},
            {"jitter of the differences", {40, 60, 50}, PingStats{40, 50, 60, 15, 50}},
            {"average truncated", {40, 41, 41, 41, 41}, PingStats{40, 40, 41, 0, 41}},
            {"jitter truncated", {10, 13, 11}, PingStats{10, 11, 13, 2, 11}},
        };
        for (const auto& [name, samples, expected] : cases) {
            const auto record = connection();
            for (const auto sample : samples) {
                record->add_rtt_sample(sample);
            }
            QVERIFY2(record->ping_stats() == expected, name);
            QVERIFY2(record->last_rtt() == expected.last, name);
            std::int32_t min = -1;
            std::int32_t max = -1;
            std::int32_t average = -1;
            const bool any = record->rtt_stats(min, max, average);
            QVERIFY2(any == !samples.empty(), name);
            if (any) {
                QVERIFY2(min == expected.min && max == expected.max && average == expected.average, name);
            } else {
                // Untouched without a sample.
                QVERIFY2(min == -1 && max == -1 && average == -1, name);
            }
        }
    }

    void meterAveragesTheFivePreviousSeconds() {
        Meter meter;
        thousand_a_second(meter, 100, 105);
        ManualClock::set(105.5);
        QCOMPARE(meter.bytes_per_second(), 1000U);
        // The current second's slot takes the oldest one's place and does not count yet.
        meter.add(1000);
        QCOMPARE(meter.bytes_per_second(), 800U);
        ManualClock::set(106.0);
        QCOMPARE(meter.bytes_per_second(), 1000U);
    }

    void meterIgnoresTheCurrentSecondAndTrafficOlderThanFiveSeconds() {
        Meter current_only;
        ManualClock::set(200.1);
        current_only.add(5000);
        QCOMPARE(current_only.bytes_per_second(), 0U);

        Meter stopped;
        thousand_a_second(stopped, 300, 305);
        ManualClock::set(305.9);
        QCOMPARE(stopped.bytes_per_second(), 1000U);
        // The oldest slot turns six seconds old, then all of them are.
        ManualClock::set(306.0);
        QCOMPARE(stopped.bytes_per_second(), 800U);
        ManualClock::set(311.0);
        QCOMPARE(stopped.bytes_per_second(), 0U);
    }

    void meterSpreadsAGapOverTheWholeWindow() {
        Meter meter;
        thousand_a_second(meter, 400, 401);
        thousand_a_second(meter, 403, 404);
        ManualClock::set(404.5);
        QCOMPARE(meter.bytes_per_second(), 400U);
    }
};

QTEST_GUILESS_MAIN(ConnectionTest)
#include "tst_connection.moc"
