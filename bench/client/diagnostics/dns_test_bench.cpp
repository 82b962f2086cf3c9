#include "bench/client/bench_application.h"
#include "bench/client/dig_query.h"
#include "bench/client/private_network_report.h"
#include "bench/smoke.h"
#include "client/diagnostics/dns_test.h"
#include "testing/dns_responder.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

// The scanner's run: five servers for 5 s, of which the last second only waits for answers; 2 s
// and a few dig queries in a smoke run, which only shows that both still run and report.
const int duration_ms = bench_smoke::smoke_or(2000, 5000);
const double sending_seconds = (duration_ms - 1000) / 1000.0;
constexpr int dns_test_servers = 5;
const int dig_queries = bench_smoke::smoke_or(3, 20);

QString server_address(int i) {
    return QStringLiteral("127.0.0.%1").arg(i + 2);
}

// In a private network: the responder answers after 0 to 40 ms per server; one DNS test runs
// against it, then a dig loop asks each server. Reports, one line per server, "rate rtt dig_rtt";
// the rate counts the queries after the first over the seconds of sending.
std::string measure() {
    testing_support::DnsResponder responder(
        testing_support::DnsResponder::loopback_addresses(2, 1 + dns_test_servers));
    const int delays[dns_test_servers] = {0, 5, 10, 20, 40};
    std::vector<quorvel::DnsTest::Server> services;
    for (int i = 0; i < dns_test_servers; ++i) {
        responder.set(boost::asio::ip::make_address(server_address(i).toStdString()),
                      {std::chrono::milliseconds(delays[i])});
        if (i + 1 < dns_test_servers) {
            quorvel::DnsTest::Server service;
            service.primary = QHostAddress(server_address(i));
            service.description = QStringLiteral("service %1").arg(i);
            services.push_back(service);
        }
    }
    const QString system = server_address(dns_test_servers - 1);
    quorvel::DnsTest test(QStringLiteral("www.wikipedia.org"), duration_ms, services, [system] {
        return quorvel::SystemDnsServers{std::pair{system, QString()}};
    });
    QJsonObject json;
    QEventLoop loop;
    QObject::connect(&test, &quorvel::DiagnosticTest::finished, [&](quorvel::DiagnosticTest::Result* result) {
        json = result != nullptr ? result->toJson() : QJsonObject{{QStringLiteral("failed"), true}};
        loop.quit();
    });
    // Only a safety net: the test ends at its own deadline.
    QTimer::singleShot(3 * duration_ms, &loop, &QEventLoop::quit);
    test.start();
    loop.exec();
    if (!test.isDone() || json.contains("failed")) {
        return "error: the DNS test did not end with a result";
    }
    std::ostringstream out;
    for (const auto& value : json.value(QStringLiteral("servers")).toArray()) {
        const QJsonObject entry = value.toObject();
        const QString address = entry.value(QStringLiteral("address")).toString();
        out << address.toStdString() << ' '
            << (entry.value(QStringLiteral("queriesSent")).toInt() - 1) / sending_seconds << ' '
            << entry.value(QStringLiteral("rtt")).toDouble() << ' '
            << client_bench::dig_average_ms(address, "www.wikipedia.org", dig_queries) << '\n';
    }
    return out.str();
}

// Goal: every server is asked 10 times a second within 5 %. The DNS test's average round trip per
// server is shown beside dig's against the same responder (dig_ms -1: dig is not installed).
void DnsTestQueryRate(benchmark::State& state) {
    client_bench::ensure_application();
    for (auto _ : state) {
        const auto report = client_bench::report_from_private_network(state, "DnsTestQueryRate", measure);
        if (!report) {
            return;
        }
        std::istringstream lines(*report);
        std::string address;
        double rate = 0;
        double rtt = 0;
        double dig = 0;
        double slowest_rate = 1e9;
        double fastest_rate = 0;
        while (lines >> address >> rate >> rtt >> dig) {
            const std::string last = address.substr(address.rfind('.') + 1);
            state.counters["rtt_ms_." + last] = rtt;
            state.counters["dig_ms_." + last] = dig;
            slowest_rate = std::min(slowest_rate, rate);
            fastest_rate = std::max(fastest_rate, rate);
        }
        state.counters["rate_min_per_s"] = slowest_rate;
        state.counters["rate_max_per_s"] = fastest_rate;
        state.counters["rate_goal_met"] = slowest_rate >= 9.5 && fastest_rate <= 10.5 ? 1 : 0;
    }
}
BENCHMARK(DnsTestQueryRate)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace
