#include "bench/client/bench_application.h"
#include "bench/client/private_network_report.h"
#include "bench/client/timer_lateness.h"
#include "bench/smoke.h"
#include "client/diagnostics/speedtest.h"
#include "client/services/remote_config_answer.h"
#include "testing/capture_network.h"
#include "testing/child_process.h"
#include "testing/io_thread.h"
#include "testing/speedtest_service.h"
#include "testing/test_pki.h"
#include "testing/webapi_server.h"

#include <QByteArray>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <boost/asio/post.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <fcntl.h>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <pthread.h>
#include <sched.h>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <variant>
#include <vector>

namespace {

using namespace std::chrono_literals;
using quorvel::Speedtest;
using State = Speedtest::State;

constexpr const char* client_address = "10.164.0.1";
constexpr const char* speedtest_server_address = "10.164.0.2";
constexpr const char* ip_program = "/bin/ip";
constexpr const char* tc_program = "/usr/sbin/tc";
constexpr const char* iperf3_program = "/usr/bin/iperf3";
constexpr const char* ping_program = "/usr/bin/ping";
// Each iperf3 direction runs this long, its first second left out as the slow start. A smoke run,
// which only shows that both tools still move data on the line, runs shorter phases of each.
const int iperf3_seconds = bench_smoke::smoke_or(3, 6);
// Half-length phases still leave a busy machine time for the first byte of each.
const double speedtest_phase_scale = bench_smoke::smoke_or(0.5, 1.0);
// What the test server adds before each latency answer and each download's first byte.
constexpr std::chrono::milliseconds server_latency{5};

enum class Pacer { StandIn = 0, Tbf = 1 };
enum class Tool { Speedtest = 0, Iperf3 = 1 };

// The speed-test line: a second network namespace, the test servers' side, joined to the
// caller's by a veth pair (client_address here, server_address there). Build it only inside a
// private network; the namespace goes with the object.
class SpeedtestLine {
public:
    static std::variant<std::unique_ptr<SpeedtestLine>, std::string> build() {
        std::unique_ptr<SpeedtestLine> line(new SpeedtestLine());
        if (auto failure = testing_support::run_command({ip_program, "netns", "add", line->name});
            !failure.empty()) {
            return failure;
        }
        line->made = true;
        for (const auto& command : std::vector<std::vector<std::string>>{
                 {ip_program, "link", "add", "qv-st0", "type", "veth", "peer", "name", "qv-st1", "netns",
                  line->name},
                 {ip_program, "address", "add", std::string(client_address) + "/24", "dev", "qv-st0"},
                 {ip_program, "link", "set", "qv-st0", "up"},
                 {ip_program, "-n", line->name, "link", "set", "lo", "up"},
                 {ip_program, "-n", line->name, "address", "add",
                  std::string(speedtest_server_address) + "/24", "dev", "qv-st1"},
                 {ip_program, "-n", line->name, "link", "set", "qv-st1", "up"}}) {
            if (auto failure = testing_support::run_command(command); !failure.empty()) {
                return failure;
            }
        }
        return line;
    }
    ~SpeedtestLine() {
        if (made) {
            (void)testing_support::run_command({ip_program, "netns", "delete", name});
        }
    }
    SpeedtestLine(const SpeedtestLine&) = delete;
    SpeedtestLine& operator=(const SpeedtestLine&) = delete;

    // Paces both directions with a token bucket on the sending end of each: its queue holds at
    // most 50 ms, and its bucket 4 ms of the rate (at least 16 KiB, as the kernel's tick needs).
    [[nodiscard]] std::string shape(double mbps) const {
        const auto rate = std::to_string(static_cast<long>(mbps * 1000)) + "kbit";
        const auto burst = std::to_string(std::max<long>(16384, static_cast<long>(mbps * 1e6 / 8 * 0.004)));
        const std::vector<std::string> tbf{"root", "tbf", "rate", rate, "burst", burst, "latency", "50ms"};
        std::vector<std::string> upload{tc_program, "qdisc", "add", "dev", "qv-st0"};
        std::vector<std::string> download{ip_program, "netns", "exec", name,    tc_program,
                                          "qdisc",    "add",   "dev",  "qv-st1"};
        upload.insert(upload.end(), tbf.begin(), tbf.end());
        download.insert(download.end(), tbf.begin(), tbf.end());
        if (auto failure = testing_support::run_command(upload); !failure.empty()) {
            return failure;
        }
        return testing_support::run_command(download);
    }

    // Runs `body` on a thread that has joined the servers' namespace: the sockets it opens (and
    // those they accept) are there. Empty, or why the namespace could not be joined.
    [[nodiscard]] std::string inside(const std::function<void()>& body) const {
        std::string failure;
        std::thread([&] {
            const int fd = ::open(("/run/netns/" + name).c_str(), O_RDONLY | O_CLOEXEC);
            if (fd < 0 || ::setns(fd, CLONE_NEWNET) != 0) {
                failure = "could not join the servers' namespace";
            } else {
                try {
                    body();
                } catch (const std::exception& e) {
                    failure = e.what();
                }
            }
            if (fd >= 0) {
                ::close(fd);
            }
        }).join();
        return failure;
    }

    // The command run in the servers' namespace.
    [[nodiscard]] std::vector<std::string> in_servers(std::vector<std::string> command) const {
        command.insert(command.begin(), {ip_program, "netns", "exec", name});
        return command;
    }

private:
    SpeedtestLine() : name("qv-speed-" + std::to_string(::getpid())) {}

    std::string name;
    bool made = false;
};

double seconds_of(clockid_t clock) {
    timespec now{};
    ::clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// ping -i 0.2 of the servers' side from the caller's, with the wall time of every answer.
class ConcurrentPing {
public:
    ConcurrentPing() {
        if (::access(ping_program, X_OK) != 0 || ::pipe2(fds, O_CLOEXEC) != 0) {
            return;
        }
        testing_support::ChildProcessOptions options;
        options.output = fds[1];
        child = std::make_unique<testing_support::ChildProcess>(
            std::vector<std::string>{ping_program, "-n", "-D", "-i", "0.2", speedtest_server_address},
            options);
    }
    ~ConcurrentPing() {
        for (const int fd : fds) {
            if (fd >= 0) {
                ::close(fd);
            }
        }
    }
    ConcurrentPing(const ConcurrentPing&) = delete;
    ConcurrentPing& operator=(const ConcurrentPing&) = delete;

    // Ends ping; (wall time, round trip in ms) of each answer.
    std::vector<std::pair<double, double>> stop() {
        std::vector<std::pair<double, double>> answers;
        if (!child) {
            return answers;
        }
        child.reset();
        ::close(fds[1]);
        fds[1] = -1;
        std::string text;
        char buffer[4096];
        for (ssize_t n = 0; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) {
            text.append(buffer, static_cast<std::size_t>(n));
        }
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            double at = 0;
            const auto time = line.find("time=");
            if (std::sscanf(line.c_str(), "[%lf]", &at) == 1 && time != std::string::npos) {
                answers.emplace_back(at, std::stod(line.substr(time + 5)));
            }
        }
        return answers;
    }

private:
    int fds[2] = {-1, -1};
    std::unique_ptr<testing_support::ChildProcess> child;
};

// The mean round trip of the answers within [from, to); -1 for none.
double mean_within(const std::vector<std::pair<double, double>>& answers, double from, double to) {
    double sum = 0;
    int count = 0;
    for (const auto& [at, rtt] : answers) {
        if (at >= from && at < to) {
            sum += rtt;
            ++count;
        }
    }
    return count == 0 ? -1 : sum / count;
}

// The speed-test stand-in on the servers' side of the line: its documents and one test server,
// paced by the stand-in at the given rates (0 for none).
struct StandIn {
    StandIn(const SpeedtestLine& line, double download_mbps, double upload_mbps)
        : pki("IP:" + std::string(speedtest_server_address)) {
        testing_support::SpeedtestService::Options options;
        options.address = speedtest_server_address;
        // The choice of server needs a latency of a whole millisecond, which the line alone does
        // not have.
        options.servers.front().latency = server_latency;
        options.download_mbps = download_mbps;
        options.upload_mbps = upload_mbps;
        testing_support::WebApiServer::Options origin;
        origin.address = speedtest_server_address;
        origin.keep_records = false;
        failure = line.inside([&] {
            documents =
                std::make_unique<testing_support::WebApiServer>(io.io_context(), pki.localhost(), origin);
            speedtest = std::make_unique<testing_support::SpeedtestService>(io.io_context(), pki.localhost(),
                                                                            options);
        });
        if (!speedtest) {
            return;
        }
        speedtest->install(*documents);
        std::promise<clockid_t> clock;
        boost::asio::post(io.io_context(), [&clock] {
            clockid_t id{};
            ::pthread_getcpuclockid(::pthread_self(), &id);
            clock.set_value(id);
        });
        server_clock = clock.get_future().get();
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.addCaCertificates(
            QSslCertificate::fromData(QByteArray::fromStdString(pki.ca_certificate())));
        QSslConfiguration::setDefaultConfiguration(configuration);
    }
    ~StandIn() {
        if (documents) {
            documents->stop();
        }
    }

    [[nodiscard]] quorvel::SpeedtestEndpoints endpoints() const {
        return quorvel::parse_speedtest_endpoints(
                   QJsonDocument::fromJson(QByteArray::fromStdString(speedtest->endpoints_json())).object())
            .value_or(quorvel::SpeedtestEndpoints{});
    }
    // CPU seconds of this process so far, less the stand-in's thread: the client's own.
    [[nodiscard]] double client_cpu_seconds() const {
        return seconds_of(CLOCK_PROCESS_CPUTIME_ID) - seconds_of(server_clock);
    }

    testing_support::TestPki pki;
    testing_support::IoThread io;
    std::unique_ptr<testing_support::WebApiServer> documents;
    std::unique_ptr<testing_support::SpeedtestService> speedtest;
    clockid_t server_clock{};
    std::string failure;
};

// The speed test's run on the line: its speeds, the client's CPU seconds per GB moved in each
// main phase, the sampler's lateness and the latency it saw beside ping's in the same phases.
std::string measure_speedtest(const SpeedtestLine& line, double paced_mbps, Pacer pacer) {
    const double stand_in_mbps = pacer == Pacer::StandIn ? paced_mbps : 0.0;
    StandIn stand_in(line, stand_in_mbps, stand_in_mbps);
    if (!stand_in.speedtest) {
        return "error: " + stand_in.failure;
    }
    struct Mark {
        double wall = 0;
        double cpu = 0;
        double downloaded = 0;
        double uploaded = 0;
    };
    std::map<State, Mark> entered;
    Speedtest test(true, true, true);
    client_bench::TimerLateness sampler(100ms);
    test.setEndpoints(stand_in.endpoints());
    test.setTimerFactory(sampler.factory());
    test.setPhaseScale(speedtest_phase_scale);
    QObject::connect(&test, &Speedtest::stateChanged, [&](State state) {
        const auto* result = test.speedtestResult();
        entered[state] = Mark{seconds_of(CLOCK_REALTIME), stand_in.client_cpu_seconds(),
                              result != nullptr ? result->downloadBytes : 0.0,
                              result != nullptr ? result->uploadBytes : 0.0};
    });
    std::string error;
    QEventLoop loop;
    QObject::connect(&test, &quorvel::DiagnosticTest::errorOccurred, [&](const QString& text) {
        error = text.toStdString();
        loop.quit();
    });
    QObject::connect(&test, &quorvel::DiagnosticTest::finished, &loop, &QEventLoop::quit);
    // Only a safety net: the run ends by its own phases, about 40 s.
    QTimer::singleShot(180s, &loop, &QEventLoop::quit);

    ConcurrentPing ping;
    test.start();
    loop.exec();
    const auto answers = ping.stop();
    const auto* result = test.speedtestResult();
    // A failed run ends too, with an error before it.
    if (!error.empty() || test.state() != State::Done || result == nullptr) {
        return "error: the speed test did not finish" + (error.empty() ? std::string() : ": " + error);
    }

    std::ostringstream out;
    out << "download_mbps " << result->downloadSpeed << "\nupload_mbps " << result->uploadSpeed << '\n';
    const auto per_gb = [&](State from, State to, double Mark::*bytes) {
        const Mark& a = entered[from];
        const Mark& b = entered[to];
        const double moved = b.*bytes - a.*bytes;
        return moved <= 0 ? -1 : (b.cpu - a.cpu) / (moved / 1e9);
    };
    out << "cpu_s_per_gb_down " << per_gb(State::DownloadTest, State::UploadPreTest, &Mark::downloaded)
        << '\n'
        << "cpu_s_per_gb_up " << per_gb(State::UploadTest, State::Done, &Mark::uploaded) << '\n';

    auto late = sampler.lateness_ms();
    if (!late.empty()) {
        std::sort(late.begin(), late.end());
        out << "sampler_ticks " << late.size() << "\nsampler_late_mean_ms "
            << std::accumulate(late.begin(), late.end(), 0.0) / static_cast<double>(late.size())
            << "\nsampler_late_p99_ms " << late[late.size() * 99 / 100] << "\nsampler_late_max_ms "
            << late.back() << '\n';
    }

    out << "rtt_idle_ms " << result->noloadRtt << "\nrtt_down_ms " << result->downloadRtt << "\nrtt_up_ms "
        << result->uploadRtt << '\n';
    if (!answers.empty()) {
        const auto window = [&](State from, State to) {
            return mean_within(answers, entered[from].wall, entered[to].wall);
        };
        out << "ping_idle_ms " << window(State::BufferbloatPreTest, State::DownloadPreTest)
            << "\nping_down_ms " << window(State::DownloadTest, State::UploadPreTest) << "\nping_up_ms "
            << window(State::UploadTest, State::Done) << '\n';
    }
    return out.str();
}

// What iperf3 -J printed for one run of 4 streams (downloads with -R), in Mbit/s at the receiver;
// -1 when it never ran. Without another pacer on the line each stream paces itself to a quarter.
double iperf3_mbps(bool download, double stream_mbps) {
    std::string command = std::string(iperf3_program) + " -J -c " + speedtest_server_address +
                          " -P 4 -O 1 -t " + std::to_string(iperf3_seconds);
    if (download) {
        command += " -R";
    }
    if (stream_mbps > 0) {
        command += " -b " + std::to_string(static_cast<long>(stream_mbps * 1000)) + "K";
    }
    // The server may not listen yet when the first run starts.
    for (int attempt = 0; attempt < 50; ++attempt) {
        std::string text;
        std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen((command + " 2>/dev/null").c_str(), "r"),
                                                   ::pclose);
        char buffer[4096];
        for (std::size_t n = 0; pipe && (n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) {
            text.append(buffer, n);
        }
        const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
        const QJsonValue bits =
            json.value("end").toObject().value("sum_received").toObject().value("bits_per_second");
        if (bits.isDouble()) {
            return bits.toDouble() / 1e6;
        }
        std::this_thread::sleep_for(100ms);
    }
    return -1;
}

// iperf3 -P 4 up and -P 4 -R down on the same line, with ping's latency beside each.
std::string measure_iperf3(const SpeedtestLine& line, double paced_mbps, Pacer pacer) {
    if (::access(iperf3_program, X_OK) != 0) {
        return "!iperf3 is not installed";
    }
    const testing_support::ChildProcess server(
        line.in_servers({iperf3_program, "-s", "-B", speedtest_server_address}),
        testing_support::ChildProcessOptions{.quiet = true});
    const double stream_mbps = pacer == Pacer::StandIn ? paced_mbps / 4 : 0.0;
    std::ostringstream out;
    ConcurrentPing ping;
    const double up_from = seconds_of(CLOCK_REALTIME);
    const double up = iperf3_mbps(false, stream_mbps);
    const double down_from = seconds_of(CLOCK_REALTIME);
    const double down = iperf3_mbps(true, stream_mbps);
    const double down_to = seconds_of(CLOCK_REALTIME);
    const auto answers = ping.stop();
    if (up < 0 || down < 0) {
        return "error: iperf3 did not run on the line";
    }
    out << "download_mbps " << down << "\nupload_mbps " << up << '\n';
    if (!answers.empty()) {
        // The first second of each run is its slow start.
        out << "ping_down_ms " << mean_within(answers, down_from + 1, down_to) << "\nping_up_ms "
            << mean_within(answers, up_from + 1, down_from) << '\n';
    }
    return out.str();
}

std::string measure(double paced_mbps, Pacer pacer, Tool tool) {
    auto built = SpeedtestLine::build();
    if (auto* failure = std::get_if<std::string>(&built)) {
        return "error: " + *failure;
    }
    const auto& line = *std::get<std::unique_ptr<SpeedtestLine>>(built);
    if (pacer == Pacer::Tbf) {
        if (::access(tc_program, X_OK) != 0) {
            return "!tc is not installed";
        }
        if (auto failure = line.shape(paced_mbps); !failure.empty()) {
            return "!this kernel does not offer tc tbf: " + failure;
        }
    }
    return tool == Tool::Speedtest ? measure_speedtest(line, paced_mbps, pacer)
                                   : measure_iperf3(line, paced_mbps, pacer);
}

// Goal: the speed test's download and upload within 10 % of the line's pace, whether the stand-in
// or a token bucket in the kernel paces it, beside iperf3 with 4 streams on the same line. Also
// reported: the client's CPU seconds per GB moved, how late the 100 ms sampler runs on the main
// thread, and the latency under load the test finds beside ping -i 0.2's in the same phases.
void SpeedtestOnPacedLine(benchmark::State& state) {
    client_bench::ensure_application();
    const auto paced_mbps = static_cast<double>(state.range(0));
    const auto pacer = static_cast<Pacer>(state.range(1));
    const auto tool = static_cast<Tool>(state.range(2));
    for (auto _ : state) {
        const auto report = client_bench::report_from_private_network(
            state,
            "SpeedtestOnPacedLine/mbps:" + std::to_string(state.range(0)) +
                "/tbf:" + std::to_string(state.range(1)) + "/iperf3:" + std::to_string(state.range(2)),
            [&] { return measure(paced_mbps, pacer, tool); });
        if (!report) {
            return;
        }
        if (report->rfind("download_mbps ", 0) != 0) {
            state.SkipWithError(report->c_str());
            return;
        }
        std::istringstream lines(*report);
        for (std::string line; std::getline(lines, line);) {
            const auto space = line.find(' ');
            if (space != std::string::npos) {
                // strtod, as a stream does not read the "inf" and "nan" a broken figure prints.
                state.counters[line.substr(0, space)] = std::strtod(line.c_str() + space + 1, nullptr);
            }
        }
        state.counters["paced_mbps"] = paced_mbps;
        for (const char* direction : {"download", "upload"}) {
            const double ratio = state.counters[std::string(direction) + "_mbps"] / paced_mbps;
            state.counters[std::string(direction) + "_of_pace"] = ratio;
            state.counters[std::string(direction) + "_within_10pct"] = ratio >= 0.9 && ratio <= 1.1 ? 1 : 0;
        }
    }
    state.SetLabel(std::string(pacer == Pacer::StandIn ? "stand-in paced" : "tc tbf paced") +
                   (tool == Tool::Speedtest ? ", speed test" : ", iperf3 -P 4"));
}
// A smoke run paces the line at 5 Mbit/s: the stand-in's TLS under the sanitizers costs CPU by the
// byte, and a quarter of the slowest line still runs every phase of both tools.
BENCHMARK(SpeedtestOnPacedLine)
    ->ArgNames({"mbps", "tbf", "iperf3"})
    ->ArgsProduct({bench_smoke::smoke_or<std::vector<std::int64_t>>({5}, {20, 100, 500}), {0, 1}, {0, 1}})
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime();

} // namespace
