#include "bench/client/bench_application.h"
#include "bench/client/private_network_report.h"
#include "bench/smoke.h"
#include "client/diagnostics/mtr.h"
#include "client/diagnostics/ping_test.h"
#include "testing/private_network.h"
#include "testing/route_chain.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The scanner's run: 5 s, of which the last second only waits for answers; 2 s in a smoke run,
// which only shows that the test and the baselines still run and report.
const int mtr_duration_ms = bench_smoke::smoke_or(2000, 5000);
const double mtr_sending_seconds = (mtr_duration_ms - 1000) / 1000.0;
// The baselines' rounds: mtr's 100 at 50 ms and ping's 40 at 100 ms span the scanner's run.
const int mtr_rounds = bench_smoke::smoke_or(10, 100);
const int ping_rounds = bench_smoke::smoke_or(5, 40);

// The lines a command prints; empty when it cannot be started.
std::vector<std::string> output_of(const std::string& command) {
    std::vector<std::string> lines;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    if (!pipe) {
        return lines;
    }
    char line[512];
    while (std::fgets(line, sizeof line, pipe.get()) != nullptr) {
        lines.emplace_back(line);
    }
    return lines;
}

// Runs the test to its end; its JSON, or none.
QJsonObject run(quorvel::DiagnosticTest& test) {
    QJsonObject json;
    QEventLoop loop;
    QObject::connect(&test, &quorvel::DiagnosticTest::finished, [&](quorvel::DiagnosticTest::Result* result) {
        if (result != nullptr) {
            json = result->toJson();
        }
        loop.quit();
    });
    // Only a safety net: the test ends at its own deadline.
    QTimer::singleShot(3 * mtr_duration_ms, &loop, &QEventLoop::quit);
    test.start();
    loop.exec();
    return json;
}

// In a private network with the route of three hops: the route test, then mtr's report of
// `mtr_rounds` rounds 50 ms apart, then the ping test and ping -i 0.1 of the server. Reports lines
// "hop <n> <ip> <loss%> <mtr ip> <mtr loss%>", "rate <requests per second>" and
// "ping <rtt> <loss%> <ping's rtt> <ping's loss%>" (-1: the baseline is not installed).
std::string mtr_measure() {
    auto built = testing_support::RouteChain::build();
    if (auto* failure = std::get_if<std::string>(&built)) {
        return "error: " + *failure;
    }
    const QString server = QString::fromLatin1(testing_support::RouteChain::server);
    std::ostringstream out;

    quorvel::Mtr mtr(server, mtr_duration_ms);
    const QJsonArray hops = run(mtr).value(QStringLiteral("hops")).toArray();
    if (hops.isEmpty()) {
        return "error: the route test ended without a result";
    }
    std::vector<std::pair<std::string, double>> baseline;
    if (::access("/usr/bin/mtr", X_OK) == 0) {
        for (const auto& line : output_of("/usr/bin/mtr -n -r -c " + std::to_string(mtr_rounds) +
                                          " -i 0.05 " + server.toStdString() + " 2>/dev/null")) {
            char address[64] = {};
            double loss = 0;
            int hop = 0;
            if (std::sscanf(line.c_str(), " %d.|-- %63s %lf%%", &hop, address, &loss) == 3) {
                baseline.emplace_back(address, loss);
            }
        }
    }
    int sent = 0;
    for (int i = 0; i < hops.size(); ++i) {
        const QJsonObject hop = hops.at(i).toObject();
        const int hopSent = hop.value(QStringLiteral("sent")).toInt();
        const int recv = hop.value(QStringLiteral("recv")).toInt();
        sent += hopSent;
        const auto& other = static_cast<std::size_t>(i) < baseline.size()
                                ? baseline[static_cast<std::size_t>(i)]
                                : std::pair<std::string, double>{"-", -1};
        const QString ip = hop.value(QStringLiteral("ip")).toString();
        out << "hop " << i + 1 << ' ' << (ip.isEmpty() ? std::string("-") : ip.toStdString()) << ' '
            << (hopSent == 0 ? 100.0 : 100.0 * (hopSent - recv) / hopSent) << ' ' << other.first << ' '
            << other.second << '\n';
    }
    // The requests handed over, over the seconds of sending: the one at 0 s counts, and the one
    // past the server in the first round, which is not handed over, stands for the last.
    out << "rate " << sent / mtr_sending_seconds << '\n';

    quorvel::PingTest ping(server, mtr_duration_ms);
    const QJsonObject icmp = run(ping).value(QStringLiteral("icmp")).toObject();
    double ping_rtt = -1;
    double ping_loss = -1;
    if (::access("/usr/bin/ping", X_OK) == 0) {
        for (const auto& line : output_of("/usr/bin/ping -n -q -i 0.1 -c " + std::to_string(ping_rounds) +
                                          " " + server.toStdString() + " 2>/dev/null")) {
            int transmitted = 0;
            int received = 0;
            double min = 0;
            if (std::sscanf(line.c_str(), "%d packets transmitted, %d received", &transmitted, &received) ==
                    2 &&
                transmitted > 0) {
                ping_loss = 100.0 * (transmitted - received) / transmitted;
            }
            std::sscanf(line.c_str(), "rtt min/avg/max/mdev = %lf/%lf", &min, &ping_rtt);
        }
    }
    out << "ping " << icmp.value(QStringLiteral("rtt")).toInt() << ' '
        << icmp.value(QStringLiteral("packetLossPerc")).toInt() << ' ' << ping_rtt << ' ' << ping_loss
        << '\n';
    return out.str();
}

// Goal: the route test sends 20 requests a second within 5 % and finds the hops mtr finds, in
// order, with the loss it sees (none on this route). The ping test's ICMP figures stand beside
// ping's against the same server in the same run.
void MtrAgainstBaselines(benchmark::State& state) {
    client_bench::ensure_application();
    for (auto _ : state) {
        const auto report =
            client_bench::report_from_private_network(state, "MtrAgainstBaselines", mtr_measure);
        if (!report) {
            return;
        }
        std::istringstream lines(*report);
        std::string kind;
        bool same_route = true;
        while (lines >> kind) {
            if (kind == "hop") {
                int n = 0;
                std::string ip;
                std::string baseline_ip;
                double loss = 0;
                double baseline_loss = 0;
                lines >> n >> ip >> loss >> baseline_ip >> baseline_loss;
                state.counters["loss_pct_hop" + std::to_string(n)] = loss;
                state.counters["mtr_loss_pct_hop" + std::to_string(n)] = baseline_loss;
                same_route = same_route && (baseline_ip == "-" || ip == baseline_ip);
            } else if (kind == "rate") {
                double rate = 0;
                lines >> rate;
                state.counters["rate_per_s"] = rate;
                state.counters["rate_goal_met"] = rate >= 19.0 && rate <= 21.0 ? 1 : 0;
            } else if (kind == "ping") {
                double values[4] = {};
                lines >> values[0] >> values[1] >> values[2] >> values[3];
                state.counters["icmp_rtt_ms"] = values[0];
                state.counters["icmp_loss_pct"] = values[1];
                state.counters["ping_rtt_ms"] = values[2];
                state.counters["ping_loss_pct"] = values[3];
            }
        }
        state.counters["same_hops_as_mtr"] = same_route ? 1 : 0;
    }
}
BENCHMARK(MtrAgainstBaselines)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace
