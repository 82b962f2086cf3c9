#include "client/app/quorvel_app.h"
#include "client/apps/connection.h"
#include "client/pcboost/process_tweaker.h"
#include "platform/acting_user.h"
#include "platform/process_scheduling.h"
#include "platform/processes.h"
#include "tests/client/app/application_test_main.h"
#include "tests/client/app/test_support.h"
#include "tests/client/apps/app_support.h"
#include "tests/client/apps/connection_support.h"
#include "tests/client/apps/service_session.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cerrno>
#include <filesystem>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

using quorvel::LogLevel;
using quorvel::ProcessTweaker;
using Texts = std::vector<std::string>;

namespace {

// A `sleep` child of the test, found by its executable's name: /bin/sleep, or a copy of it under
// another name.
struct Sleeper {
    QProcess process;
    explicit Sleeper(const QString& program = QStringLiteral("/bin/sleep")) {
        process.start(program, {QStringLiteral("600")});
        process.waitForStarted();
    }
    ~Sleeper() {
        process.kill();
        process.waitForFinished();
    }
    [[nodiscard]] std::uint32_t pid() const { return static_cast<std::uint32_t>(process.processId()); }
};

// An app whose library record says whether it is a game.
std::unique_ptr<quorvel::App> app_of(const libquorvel::App& delivered, bool is_game) {
    auto definition = apps_test::definition(42);
    definition.library_app = apps_test::library_app(delivered, is_game, true, true, false);
    return std::make_unique<quorvel::App>(definition, nullptr, std::nullopt, quorvel::App::Services{});
}

std::shared_ptr<quorvel::Connection> connection_of(quorvel::App& app, std::uint32_t pid) {
    return std::make_shared<quorvel::Connection>(
        apps_test::udp_args(), std::make_shared<proxy_test::InertRelayPool>(7, quorvel::RelayPool::Uuid{}, 3),
        &app, std::make_shared<quorvel::ProxyConnOwner>(pid, u"game"), false, false, std::nullopt);
}

// Nice values kept in `nice` by process number, and every process the user's but `foreign_pid`,
// which another user's has taken.
void with_nice_values(quorvel::ProcessTweaker::Services& services, std::map<std::uint32_t, int>& nice,
                      const std::uint32_t& foreign_pid) {
    services.process_owner = [&foreign_pid](std::uint32_t pid) {
        return std::optional(platform::acting_user_id() + (pid == foreign_pid ? 1 : 0));
    };
    services.get_nice = [&nice](std::uint32_t pid, int& value) {
        value = nice.at(pid);
        return 0;
    };
    services.set_nice = [&nice](std::uint32_t pid, int value) {
        nice.at(pid) = value;
        return 0;
    };
}

} // namespace

class TestProcessTweaker : public QObject {
    Q_OBJECT

    std::shared_ptr<client_test::CapturedLog> log = client_test::CapturedLog::install();
    std::unique_ptr<apps_test::DeliveredAppSession> library;
    std::shared_ptr<const libquorvel::App> delivered;

private slots:
    // A record the library delivered, copied with the game flag each app needs.
    void initTestCase() {
        library = std::make_unique<apps_test::DeliveredAppSession>();
        delivered = library->app;
        QVERIFY(delivered);
    }
    void cleanupTestCase() { library.reset(); }
    void init() { log->clear(); }

    // The real process table and priorities, on a child of the test's own.
    void listedProgramsAreLoweredOnce() {
        Sleeper sleeper;
        QVERIFY(sleeper.pid() != 0);
        bool lower = false;
        int snapshots = 0;
        ProcessTweaker::Services services;
        services.deprioritize_system = [&] { return lower; };
        services.lowered_programs = [] { return QStringLiteral("[\"SLEEP\"]"); };
        services.process_ids = [&] {
            ++snapshots;
            return std::optional(std::vector<std::uint32_t>{sleeper.pid()});
        };
        ProcessTweaker tweaker(services, nullptr);
        tweaker.start();
        tweaker.start();
        const auto timers = tweaker.findChildren<QTimer*>();
        QCOMPARE(timers.size(), qsizetype{1});
        QCOMPARE(timers.front()->interval(), ProcessTweaker::pass_interval_ms);
        QVERIFY(!timers.front()->isSingleShot());

        tweaker.lowerSystemProcesses();
        QCOMPARE(snapshots, 0);
        lower = true;
        tweaker.lowerSystemProcesses();
        platform::ProcessScheduling lowered_to;
        QCOMPARE(platform::process_scheduling(sleeper.pid(), lowered_to), 0);
        QCOMPARE(lowered_to, platform::idle_scheduling());
        QCOMPARE(lowered_to.nice, ProcessTweaker::idle_nice);
        const std::string lowered =
            "Priority of process " + std::to_string(sleeper.pid()) + " (sleep) has been decreased to IDLE";
        QCOMPARE(log->texts(LogLevel::info), Texts{lowered});
        tweaker.lowerSystemProcesses();
        QCOMPARE(snapshots, 2);
        QCOMPARE(log->texts(LogLevel::info), Texts{lowered});
    }

    void aRefusingProcessIsTriedOnce() {
        int attempts = 0;
        ProcessTweaker::Services services;
        services.deprioritize_system = [] { return true; };
        services.lowered_programs = [] { return QStringLiteral("[\"svc\", \"other\"]"); };
        // 702 is another user's: listed, but not this user's to change.
        services.process_ids = [] { return std::optional(std::vector<std::uint32_t>{700, 701, 702}); };
        services.executable_path = [](std::uint32_t pid) {
            return pid == 700 ? std::string("/usr/bin/Svc") : std::string("/opt/other");
        };
        services.process_owner = [](std::uint32_t pid) {
            return std::optional(platform::acting_user_id() + (pid == 702 ? 1 : 0));
        };
        services.get_scheduling = [](std::uint32_t, platform::ProcessScheduling& scheduling) {
            scheduling = {};
            return 0;
        };
        services.set_scheduling = [&](std::uint32_t pid, const platform::ProcessScheduling&) {
            ++attempts;
            return pid == 700 ? EPERM : ESRCH;
        };
        ProcessTweaker tweaker(services, nullptr);
        tweaker.lowerSystemProcesses();
        tweaker.lowerSystemProcesses();
        QCOMPARE(attempts, 3);
        const Texts errors = log->texts(LogLevel::error);
        QCOMPARE(std::count(errors.begin(), errors.end(), "Access to process 700 (svc) is denied"), 1);
        QCOMPARE(errors.size(), std::size_t{3});
        QVERIFY(errors.back().starts_with("Failed to change priority of process 701 (other): "));
    }

    // The built-in list, on children of the test named like a listed service (one by its
    // executable, one by the kernel's name of it) and one that is not: the first two go to the
    // idle class, the other keeps its own; switched off they are given back, and so are they when
    // the tweaker goes. Another user's process is never touched.
    void listedServicesAreLoweredAndGivenBack() {
        QTemporaryDir directory;
        const QString indexer = directory.filePath(QStringLiteral("tracker-miner-fs-3"));
        QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), indexer));
        QVERIFY(QFile::setPermissions(indexer, QFile::ReadOwner | QFile::ExeOwner));
        Sleeper listed(indexer);
        Sleeper by_kernel_name;
        Sleeper other;
        Sleeper foreign(indexer);
        // Lowered, then its number is taken to be another user's, as after it ended and the
        // number was given again.
        Sleeper reused(indexer);
        bool reused_is_foreign = false;
        const std::vector<std::uint32_t> pids{listed.pid(), by_kernel_name.pid(), other.pid(), foreign.pid(),
                                              reused.pid()};
        platform::ProcessScheduling own;
        QCOMPARE(platform::process_scheduling(other.pid(), own), 0);
        QVERIFY(own != platform::idle_scheduling());

        bool lower = true;
        ProcessTweaker::Services services;
        services.deprioritize_system = [&] { return lower; };
        services.lowered_programs = [] { return QString(); };
        services.process_ids = [&] { return std::optional(pids); };
        // A script run by an interpreter: the kernel's name is the script's.
        services.kernel_name = [&](std::uint32_t pid) {
            return pid == by_kernel_name.pid() ? std::string("update-manager")
                                               : platform::process_kernel_name(pid);
        };
        services.process_owner = [&](std::uint32_t pid) -> std::optional<std::uint32_t> {
            if (pid == foreign.pid() || (reused_is_foreign && pid == reused.pid())) {
                return platform::acting_user_id() + 1;
            }
            return platform::ProcessTable().owner(pid);
        };
        const auto scheduling_of = [](const Sleeper& sleeper) {
            platform::ProcessScheduling scheduling;
            return platform::process_scheduling(sleeper.pid(), scheduling) == 0
                       ? scheduling
                       : platform::ProcessScheduling{-99, -1};
        };
        {
            ProcessTweaker tweaker(services, nullptr);
            tweaker.lowerSystemProcesses();
            QCOMPARE(scheduling_of(listed), platform::idle_scheduling());
            QCOMPARE(scheduling_of(by_kernel_name), platform::idle_scheduling());
            QCOMPARE(scheduling_of(other), own);
            QCOMPARE(scheduling_of(foreign), own);
            QCOMPARE(scheduling_of(reused), platform::idle_scheduling());

            reused_is_foreign = true;
            lower = false;
            tweaker.lowerSystemProcesses();
            QCOMPARE(scheduling_of(listed), own);
            QCOMPARE(scheduling_of(by_kernel_name), own);
            QCOMPARE(scheduling_of(reused), platform::idle_scheduling());

            lower = true;
            tweaker.lowerSystemProcesses();
            QCOMPARE(scheduling_of(listed), platform::idle_scheduling());
        }
        QCOMPARE(scheduling_of(listed), own);
        QCOMPARE(scheduling_of(by_kernel_name), own);
        QVERIFY(ProcessTweaker::builtInPrograms().contains("baloo_file"));
        QVERIFY(ProcessTweaker::builtInPrograms().contains("syncthing"));
        // The list holds what an ordinary user's program can act on: never the system's package
        // managers, which run as root.
        for (const char* system : {"apt", "apt-get", "aptitude", "dpkg", "packagekitd", "unattended-upgr",
                                   "unattended-upgrade", "snapd"}) {
            QVERIFY2(!ProcessTweaker::builtInPrograms().contains(system), system);
        }
    }

    // Raised while the game has connections, given back when the last one closes, whatever the
    // switch says by then; a process already high is left alone and nothing is recorded; an app
    // that is no game only says so.
    void gamesAreRaisedAndReverted() {
        std::map<std::uint32_t, int> nice{{4242, -2}, {4343, -10}, {4444, 0}, {4545, 0}, {4646, 5}};
        bool prioritize = true;
        ProcessTweaker::Services services;
        services.prioritize_games = [&] { return prioritize; };
        std::uint32_t foreign_pid = 4545;
        with_nice_values(services, nice, foreign_pid);
        auto* app = quorvel::QuorvelApp::instance();
        ProcessTweaker tweaker(services, nullptr);
        tweaker.follow(app);
        const auto game = app_of(*delivered, true);
        const auto tool = app_of(*delivered, false);
        // Made up front: a connection logs its own coming and going.
        const auto raised = connection_of(*game, 4242);
        const auto high = connection_of(*game, 4343);
        const auto no_game = connection_of(*tool, 4444);
        const auto other_user = connection_of(*game, 4545);
        log->clear();

        emit app->first_app_connection_created(other_user);
        QCOMPARE(nice.at(4545), 0);
        QCOMPARE(log->texts(LogLevel::debug),
                 Texts{"Process 4545 belongs to another user, so priority won't be changed"});
        log->clear();

        emit app->first_app_connection_created(raised);
        QCOMPARE(nice.at(4242), ProcessTweaker::high_nice);
        prioritize = false;
        emit app->last_app_connection_closed(4242);
        QCOMPARE(nice.at(4242), -2);
        QCOMPARE(log->texts(LogLevel::info),
                 (Texts{"Priority of process 4242 is set to high",
                        "Priority of process 4242 was reverted to original value"}));

        prioritize = true;
        emit app->first_app_connection_created(high);
        nice.at(4343) = 3;
        emit app->last_app_connection_closed(4343);
        emit app->last_app_connection_closed(99);
        QCOMPARE(nice.at(4343), 3);
        QCOMPARE(log->texts(LogLevel::debug), Texts{"Priority of process 4343 is already high"});

        // The game ended and another user's process got its number before its last connection
        // closed.
        const auto ended = connection_of(*game, 4646);
        emit app->first_app_connection_created(ended);
        QCOMPARE(nice.at(4646), ProcessTweaker::high_nice);
        foreign_pid = 4646;
        emit app->last_app_connection_closed(4646);
        QCOMPARE(nice.at(4646), ProcessTweaker::high_nice);

        log->clear();
        emit app->first_app_connection_created(no_game);
        QCOMPARE(nice.at(4444), 0);
        QCOMPARE(log->lines(),
                 (std::vector<client_test::CapturedLog::Line>{
                     {LogLevel::debug, "Process 4444 is not a game, so priority won't be changed"}}));
    }

    // A run killed while processes were lowered: the next tweaker gives back each that is still
    // the same process, still as that run left it; one changed since, or whose number another
    // process has taken, keeps what it has. A running tweaker's record is never taken.
    void aKilledRunsLoweredProcessesAreGivenBackByTheNext_data() {
        QTest::addColumn<QString>("since");
        QTest::newRow("as left") << "as left";
        QTest::newRow("changed since") << "changed since";
        QTest::newRow("number taken") << "number taken";
    }
    void aKilledRunsLoweredProcessesAreGivenBackByTheNext() {
        QFETCH(QString, since);
        QTemporaryDir directory;
        const std::filesystem::path record = directory.filePath(QStringLiteral("lowered")).toStdString();
        Sleeper lowered;
        platform::ProcessScheduling own;
        QCOMPARE(platform::process_scheduling(lowered.pid(), own), 0);
        const platform::ProcessScheduling changed{7, own.policy};
        bool number_taken = false;
        ProcessTweaker::Services services;
        services.deprioritize_system = [] { return true; };
        services.lowered_programs = [] { return QStringLiteral("[\"sleep\"]"); };
        services.process_ids = [&] { return std::optional(std::vector<std::uint32_t>{lowered.pid()}); };
        services.lowered_record = [&] { return record; };
        services.start_time = [&](std::uint32_t pid) {
            const auto start = platform::process_start_time(pid);
            return number_taken && start ? std::optional(*start + 1) : start;
        };
        const pid_t killed = ::fork();
        if (killed == 0) {
            std::optional<ProcessTweaker> tweaker(std::in_place, services, nullptr);
            tweaker->lowerSystemProcesses();
            // Ends as a kill would: nothing is given back.
            ::_exit(0);
        }
        QVERIFY(killed > 0);
        int status = -1;
        QCOMPARE(::waitpid(killed, &status, 0), killed);
        QCOMPARE(status, 0);
        platform::ProcessScheduling left;
        QCOMPARE(platform::process_scheduling(lowered.pid(), left), 0);
        QCOMPARE(left, platform::idle_scheduling());
        if (since == "changed since") {
            QCOMPARE(platform::set_process_scheduling(lowered.pid(), changed), 0);
        }
        number_taken = since == "number taken";
        services.deprioritize_system = [] { return false; };
        {
            ProcessTweaker next(services, nullptr);
            platform::ProcessScheduling now;
            QCOMPARE(platform::process_scheduling(lowered.pid(), now), 0);
            QCOMPARE(now, since == "as left"         ? own
                          : since == "changed since" ? changed
                                                     : platform::idle_scheduling());
            QVERIFY(!std::filesystem::exists(record));
        }
        if (since != "as left") {
            return;
        }
        number_taken = false;
        services.deprioritize_system = [] { return true; };
        ProcessTweaker running(services, nullptr);
        running.lowerSystemProcesses();
        QVERIFY(std::filesystem::exists(record));
        const ProcessTweaker beside(services, nullptr);
        QCOMPARE(platform::process_scheduling(lowered.pid(), left), 0);
        QCOMPARE(left, platform::idle_scheduling());
        QVERIFY(std::filesystem::exists(record));
    }

    // The program ends, or the switch's page goes, while games still have optimised connections:
    // each raised game gets its own value back, unless it has since been given another or its
    // number another user's process.
    void raisedGamesAreGivenBackWhenTheTweakerGoes() {
        std::map<std::uint32_t, int> nice{{5151, 2}, {5252, 0}, {5353, 0}};
        std::uint32_t foreign_pid = 0;
        ProcessTweaker::Services services;
        services.prioritize_games = [] { return true; };
        with_nice_values(services, nice, foreign_pid);
        {
            ProcessTweaker tweaker(services, nullptr);
            for (const auto& [pid, value] : std::map(nice)) {
                tweaker.raisePriority(pid, true);
                QCOMPARE(nice.at(pid), ProcessTweaker::high_nice);
            }
            nice.at(5252) = -8;
            foreign_pid = 5353;
        }
        QCOMPARE(nice,
                 (std::map<std::uint32_t, int>{{5151, 2}, {5252, -8}, {5353, ProcessTweaker::high_nice}}));
    }
};

int main(int argc, char** argv) {
    // The tweakers that name no record of their own keep it in the runtime directory: one of the
    // test's, not the user's.
    const QTemporaryDir runtime;
    if (!runtime.isValid() ||
        !QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        return 1;
    }
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    return client_test::exec_in_application<TestProcessTweaker>(argc, argv, {});
}
#include "tst_process_tweaker.moc"
