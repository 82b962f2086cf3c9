// SIGTERM to the running program with the flow-filter capture and the traffic shaper on: its
// orderly stop leaves the network's packet filter rules and queueing disciplines as they were
// before it started. The test runs in a network namespace of its own, with a veth link that
// carries the default route (the interface the shaper picks), and starts this program again as the
// client itself: the child runs the real start-up, whose event loop turns the capture and the
// shaper on and then waits for the signal.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

// After Qt Test: moc cannot parse <compare> (the first include of the library's types) when it is
// the first standard header it reads.
#include "client/app/quorvel_app.h"
#include "client/app/startup.h"
#include "client/shaper/traffic_shaper.h"
#include "client/storage/disk_storage.h"
#include "helper/netfilter_probe.h"
#include "platform/command_runner.h"
#include "testing/capture_helper_service.h"
#include "testing/capture_network.h"
#include "testing/test_program.h"
#include "tests/client/app/current_test.h"
#include "tests/client/app/import_views_plugin.h"
#include "tests/client/app/missing_capability.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

constexpr const char* child_marker = "TST_SIGNAL_STOP_CHILD";
constexpr const char* shaped_device = "qsig0";
constexpr const char* peer_device = "qsig1";
// Generous: on a loaded machine the session's start and the capture's take a while.
constexpr int wait_ms = 120'000;

void say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// The child: the real start-up, whose event loop, once the session runs, starts the flow-filter
// capture with the shaper on, as a user's switches would.
int run_child(int argc, char** argv) {
    quorvel::StartupServices services = quorvel::default_startup_services();
    services.check_and_repair_wmi = {};
    services.run_event_loop = [](quorvel::QuorvelApp& app) {
        auto* poll = new QTimer(&app);
        poll->setInterval(50);
        QObject::connect(poll, &QTimer::timeout, &app, [&app, poll] {
            if (app.clientBase() == nullptr || app.trafficShaper() == nullptr) {
                return;
            }
            poll->stop();
            app.diskStorage()->packet_redirection.method2.set(QStringLiteral("nfsdk"));
            app.trafficShaper()->setEnabled(true);
            say(app.startProxy() ? "proxy started" : "proxy refused");
        });
        poll->start();
        return QCoreApplication::exec();
    };
    try {
        return quorvel::run_client(argc, argv, services);
    } catch (const std::exception& error) {
        return quorvel::report_startup_failure(error);
    }
}

std::string run(const std::vector<std::string>& command) {
    const auto outcome = platform::run_program(command, 30s);
    if (!outcome.ok()) {
        return "failed: " + outcome.failure;
    }
    return outcome.output;
}

std::string ruleset() {
    return run({"/usr/sbin/nft", "list", "ruleset"});
}

std::string qdiscs() {
    return run({"/usr/sbin/tc", "qdisc", "show"});
}

// A link of its own with the default route: the interface the shaper shapes when no setting
// names one.
std::string make_default_route() {
    const std::string ip = testing_support::ip_tool();
    for (const auto& command : std::vector<std::vector<std::string>>{
             {ip, "link", "add", shaped_device, "type", "veth", "peer", "name", peer_device},
             {ip, "address", "add", "10.93.0.2/24", "dev", shaped_device},
             {ip, "link", "set", peer_device, "up"},
             {ip, "link", "set", shaped_device, "up"},
             {ip, "route", "add", "default", "via", "10.93.0.1", "dev", shaped_device}}) {
        if (const auto outcome = platform::run_program(command, 30s); !outcome.ok()) {
            return command[1] + " " + command[2] + ": " + outcome.failure;
        }
    }
    return {};
}

// Waits for the child's line on its standard output (or its end).
bool wait_for_line(QProcess& process, const QByteArray& line, QByteArray& seen) {
    QDeadlineTimer deadline(wait_ms);
    while (!seen.split('\n').contains(line)) {
        if (deadline.hasExpired() || !process.waitForReadyRead(int(deadline.remainingTime()))) {
            return false;
        }
        seen += process.readAllStandardOutput();
    }
    return true;
}

// Waits until the capture's tables and a queueing discipline on the shaped link are installed.
bool wait_for_capture_and_shaper() {
    QDeadlineTimer deadline(wait_ms);
    while (!deadline.hasExpired()) {
        const std::string rules = ruleset();
        const std::string disciplines = run({"/usr/sbin/tc", "qdisc", "show", "dev", shaped_device});
        if (rules.find("table ip nfqvorl") != std::string::npos &&
            rules.find("table ip6 nfqvorl") != std::string::npos &&
            disciplines.find("qdisc htb") != std::string::npos) {
            return true;
        }
        QTest::qWait(100);
    }
    return false;
}

} // namespace

class SignalStopTest : public QObject {
    Q_OBJECT

private slots:
    void aSigtermLeavesTheRulesetAndQdiscsAsTheyWere() {
        if (const std::string refusal = platform::netfilter_flow_refusal(); !refusal.empty()) {
            QSKIP_WITHOUT_CAPABILITY(("the flow filter cannot run here: " + refusal).c_str());
        }
        const auto failure =
            testing_support::run_in_private_network(client_test::current_test(), []() -> std::string {
                if (std::string made = make_default_route(); !made.empty()) {
                    return made;
                }
                // The program, this process's child, reaches the helper's service of this namespace.
                const testing_support::HelperServiceHere helper_service(QUORVEL_CAPTURE_HELPER_PROGRAM);
                const std::string rules_before = ruleset();
                const std::string qdiscs_before = qdiscs();

                const QTemporaryDir home;
                QDir folders(home.path());
                for (const char* name : {"config", "run", "work"}) {
                    folders.mkpath(QString::fromLatin1(name));
                }
                QFile::setPermissions(folders.filePath("run"), QFileDevice::ReadOwner |
                                                                   QFileDevice::WriteOwner |
                                                                   QFileDevice::ExeOwner);
                QProcess client;
                QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
                environment.insert(child_marker, "1");
                environment.insert("QT_QPA_PLATFORM", "offscreen");
                environment.insert("HOME", home.path());
                environment.insert("XDG_RUNTIME_DIR", folders.filePath("run"));
                environment.insert("XDG_CONFIG_HOME", folders.filePath("config"));
                // Under the address checker the window's process leaves only Qt's own graphics
                // caches at its end (indirect leaks with no frame of ours), as the view tests' do;
                // what is looked at here is its status and what it leaves in the network.
                const QString asan = environment.value("ASAN_OPTIONS");
                environment.insert("ASAN_OPTIONS", (asan.isEmpty() ? "" : asan + ":") + "detect_leaks=0");
                client.setProcessEnvironment(environment);
                client.setWorkingDirectory(folders.filePath("work"));
                client.setProcessChannelMode(QProcess::ForwardedErrorChannel);
                client.start(QCoreApplication::applicationFilePath(),
                             {QStringLiteral("--skip-update"), QStringLiteral("--logging")});
                const auto log = [&] {
                    QFile file(folders.filePath("work/client.log"));
                    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
                };
                QByteArray seen;
                if (!wait_for_line(client, "proxy started", seen)) {
                    client.kill();
                    client.waitForFinished();
                    return "the capture did not start: " + seen.toStdString() + log();
                }
                if (!wait_for_capture_and_shaper()) {
                    client.kill();
                    client.waitForFinished();
                    return "no capture tables or shaper qdisc came:\n" + ruleset() + qdiscs() + log();
                }

                ::kill(pid_t(client.processId()), SIGTERM);
                if (!client.waitForFinished(wait_ms)) {
                    client.kill();
                    client.waitForFinished();
                    return "the program did not end after SIGTERM\n" + log();
                }
                std::string result;
                if (client.exitStatus() != QProcess::NormalExit || client.exitCode() != 0) {
                    result += "the program ended with status " + std::to_string(client.exitCode()) +
                              (client.exitStatus() == QProcess::NormalExit ? "" : " (crashed)") + "\n";
                }
                if (const std::string rules_after = ruleset(); rules_after != rules_before) {
                    result += "ruleset before:\n" + rules_before + "after:\n" + rules_after;
                }
                if (const std::string qdiscs_after = qdiscs(); qdiscs_after != qdiscs_before) {
                    result += "qdiscs before:\n" + qdiscs_before + "after:\n" + qdiscs_after;
                }
                if (log().find("Received SIGTERM: stopping") == std::string::npos) {
                    result += "no stop for the signal was logged\n";
                }
                return result.empty() ? result : result + log();
            });
        if (!failure) {
            QSKIP_WITHOUT_CAPABILITY("this system does not let the test make a network namespace");
        }
        QVERIFY2(failure->empty(), failure->c_str());
    }
};

int main(int argc, char* argv[]) {
    // Whatever way a test ends, no service or other child of it is left running.
    testing_support::start_test_program();
    if (qEnvironmentVariableIsSet(child_marker)) {
        return run_child(argc, argv);
    }
    QCoreApplication app(argc, argv);
    SignalStopTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_signal_stop.moc"
