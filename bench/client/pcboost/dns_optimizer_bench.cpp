#include "bench/client/bench_application.h"
#include "bench/client/dig_query.h"
#include "bench/client/private_network_report.h"
#include "bench/smoke.h"
#include "client/pcboost/dns_optimizer.h"
#include "client/pcboost/system_dns_config.h"
#include "testing/dns_responder.h"

#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

constexpr int resolvers = 3;
// A smoke run only shows that the optimizer and dig still run and report.
const int dns_optimizer_dig_queries = bench_smoke::smoke_or(3, 20);
const QString query_name = QStringLiteral("quorvel.com");

// Nothing to configure: the benchmark only measures.
struct NoLinks final : quorvel::DnsLinkSettings {
    bool service_running() override { return true; }
    std::vector<quorvel::ActiveAdapter> get_active_ipv4_adapters() override { return {}; }
    std::optional<quorvel::InterfaceDnsConfig> get_interface_dns_config(int) override { return std::nullopt; }
    bool set_interface_dns_config(int, const quorvel::InterfaceDnsConfig&) override { return false; }
};

QString resolver_address(int i) {
    return QStringLiteral("127.0.0.%1").arg(i + 2);
}

// In a private network: three resolvers of two addresses each answer after 5, 20 and 40 ms; one
// optimizer test of its usual length runs against them, then a dig loop asks each primary.
// Reports, one line per resolver, "name optimizer_ms dig_ms".
std::string dns_optimizer_measure() {
    testing_support::DnsResponder responder(
        testing_support::DnsResponder::loopback_addresses(2, 1 + 2 * resolvers));
    const int delays[resolvers] = {5, 20, 40};
    quorvel::DnsOptimizerEnvironment environment;
    environment.resolvers.clear();
    for (int i = 0; i < resolvers; ++i) {
        for (int a = 0; a < 2; ++a) {
            responder.set(boost::asio::ip::make_address(resolver_address(2 * i + a).toStdString()),
                          {std::chrono::milliseconds(delays[i])});
        }
        environment.resolvers.push_back(
            {QStringLiteral("r%1").arg(delays[i]), resolver_address(2 * i), resolver_address(2 * i + 1)});
    }
    environment.links = std::make_shared<NoLinks>();
    environment.system_dns = [] { return quorvel::SystemDnsServers{}; };
    environment.query_name = query_name;
    environment.duration = bench_smoke::smoke_or(std::chrono::milliseconds(1000), environment.duration);
    quorvel::DnsOptimizer optimizer(environment);
    QEventLoop loop;
    bool completed = false;
    QObject::connect(&optimizer, &quorvel::DnsOptimizer::testFinished, [&](bool success) {
        completed = success;
        loop.quit();
    });
    // Only a safety net: the test ends at its own deadline.
    QTimer::singleShot(3 * environment.duration, &loop, &QEventLoop::quit);
    optimizer.startTest();
    loop.exec();
    if (!completed) {
        return "error: the optimizer's test did not complete";
    }
    std::ostringstream out;
    for (const quorvel::DnsServer* server : optimizer.candidates()) {
        if (server == optimizer.systemEntry()) {
            continue;
        }
        out << server->name().toStdString() << ' ' << server->responseTimeMs() << ' '
            << client_bench::dig_average_ms(server->primaryIp(), "quorvel.com", dns_optimizer_dig_queries)
            << '\n';
    }
    return out.str();
}

// The optimizer's average per resolver beside dig's against the same responder (dig_ms -1: dig is
// not installed); the two should differ by no more than a few milliseconds.
void DnsOptimizerAverages(benchmark::State& state) {
    client_bench::ensure_application();
    for (auto _ : state) {
        const auto report =
            client_bench::report_from_private_network(state, "DnsOptimizerAverages", dns_optimizer_measure);
        if (!report) {
            return;
        }
        std::istringstream lines(*report);
        std::string name;
        double optimizer_ms = 0;
        double dig_ms = 0;
        double widest = 0;
        while (lines >> name >> optimizer_ms >> dig_ms) {
            state.counters["optimizer_ms_" + name] = optimizer_ms;
            state.counters["dig_ms_" + name] = dig_ms;
            if (dig_ms >= 0) {
                widest = std::max(widest, std::abs(optimizer_ms - dig_ms));
            }
        }
        state.counters["widest_gap_ms"] = widest;
    }
}
BENCHMARK(DnsOptimizerAverages)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace
