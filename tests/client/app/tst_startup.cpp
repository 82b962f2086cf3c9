#include "client/app/client_base.h"
#include "client/app/log.h"
#include "client/app/quorvel_app.h"
#include "client/app/single_instance.h"
#include "client/app/startup.h"
#include "platform/helper_client/capture_helper_launch.h"
#include "libquorvel/api/api.h"
#include "missing_capability.h"
#include "testing/diagnostics_server.h"
#include "testing/io_thread.h"
#include "testing/test_pki.h"
#include "testing/update_service.h"
#include "testing/webapi_server.h"
#include "tests/client/app/import_views_plugin.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QMessageBox>
#include <QProcess>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

// The tests start this program again as the client itself: the child runs the real start-up with
// a few services that write what they saw into the log (or, without a log, to standard output).
namespace child {

const char* const marker = "TST_STARTUP_CHILD";

void say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// Prints every log line, so that a run without a log option can still show what reached it.
class StdoutWriter : public quorvel::Log::Writer {
public:
    void write(quorvel::LogLevel, const std::string& text) override { say("log: " + text); }
};

// The routing library logs a line when a setting changes; it reaches the client log only through
// the handlers start-up installs.
void make_the_library_log() {
    if (!quorvel::logging_enabled()) {
        quorvel::Log::create()->add_writer(std::make_shared<StdoutWriter>());
    }
    const auto api = std::make_shared<libquorvel::API>(std::make_shared<boost::asio::io_context>());
    api->set_high_udp_ports(true);
    quorvel::log_info("[startup test] library setting changed");
}

// The child plays the user at the diagnostics link's error box: it prints the box and closes it.
inline void close_diagnostics_error_boxes() {
    if (!qEnvironmentVariableIsSet(marker)) {
        return;
    }
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box != nullptr && box->windowTitle() == "Diagnostics connection error") {
            // Left open when the test signals the program while the box is shown.
            if (qEnvironmentVariableIsSet("TST_STARTUP_KEEP_BOXES")) {
                if (!box->property("announced").toBool()) {
                    box->setProperty("announced", true);
                    say("box shown");
                }
                return;
            }
            say("box: " + box->text().toStdString());
            box->done(QMessageBox::Ok);
        }
    });
    timer->start();
}

// A thread's nice value (field 19 of its stat line, after the name in parentheses) and name.
std::string thread_level(const std::string& task) {
    std::ifstream stat("/proc/self/task/" + task + "/stat");
    std::ifstream comm("/proc/self/task/" + task + "/comm");
    std::string line;
    std::string name;
    std::getline(stat, line);
    std::getline(comm, name);
    const auto close = line.rfind(')');
    if (close == std::string::npos) {
        return {};
    }
    std::istringstream fields(line.substr(close + 2));
    std::string field;
    for (int i = 3; i <= 19 && fields >> field; ++i) {
    }
    return name + " " + field;
}

// Once the main window has drawn a frame (so that the scene graph's threads exist), prints one line
// "thread: <name> <nice>" per thread and "io thread: <nice>" for the routing library's, then ends.
int report_thread_levels(quorvel::QuorvelApp& app) {
    QQuickWindow* window = nullptr;
    for (QWindow* candidate : QGuiApplication::topLevelWindows()) {
        if (candidate->objectName() == QLatin1String("main")) {
            window = qobject_cast<QQuickWindow*>(candidate);
        }
    }
    if (window == nullptr) {
        say("no main window");
        return 1;
    }
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &app,
        [&app] {
            for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
                say("thread: " + thread_level(entry.path().filename().string()));
            }
            if (const auto& base = app.clientBase()) {
                std::string level;
                base->dispatch_and_wait([&level] { level = thread_level(std::to_string(::gettid())); });
                say("io thread: " + level);
            }
            QCoreApplication::exit(0);
        },
        Qt::QueuedConnection);
    window->requestUpdate();
    return QCoreApplication::exec();
}

int run(int argc, char** argv) {
    quorvel::StartupServices services = quorvel::default_startup_services();
    services.check_and_repair_wmi = [] {
        QLocalSocket probe;
        probe.connectToServer(
            quorvel::activation_server_address(QString::fromLatin1(quorvel::activation_server_name)));
        quorvel::log_info(std::string("[startup test] WMI check, activation server ") +
                          (probe.waitForConnected(1000) ? "listening" : "absent"));
    };
    const QByteArray crash_handler = qgetenv("TST_CRASH_HANDLER");
    services.crash_handler_program = qEnvironmentVariable("TST_CRASH_HANDLER_PROGRAM");
    services.start_crash_handler = [crash_handler](const QDir& data_directory,
                                                   quorvel::DiskStorage* storage) {
        quorvel::log_info("[startup test] crash handler in " + data_directory.dirName().toStdString() +
                          ", settings database " + (storage != nullptr ? "open" : "closed"));
        return crash_handler != "fails";
    };
    services.run_event_loop = [](quorvel::QuorvelApp& app) {
        quorvel::log_info("[startup test] event loop");
        // The stand-in's certificate authority, which the test made: the update's requests go
        // through Qt's TLS and are made from now on.
        if (const QString authority = qEnvironmentVariable("TST_STARTUP_TRUSTED_CA"); !authority.isEmpty()) {
            QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
            if (!configuration.addCaCertificates(authority)) {
                say("no certificate authority in " + authority.toStdString());
                return 1;
            }
            QSslConfiguration::setDefaultConfiguration(configuration);
        }
        make_the_library_log();
        if (qEnvironmentVariableIsSet("TST_STARTUP_THREADS")) {
            return report_thread_levels(app);
        }
        QObject::connect(&app, &quorvel::QuorvelApp::checkUpdates, &app, [](bool done) {
            if (!done) {
                say("update check");
            }
        });
        if (qEnvironmentVariableIsSet("TST_STARTUP_STAY")) {
            // Hidden like a client minimised to the notification area; a "show" brings it back.
            // The main window, not the overlay beside it.
            QWindow* window = nullptr;
            for (QWindow* candidate : QGuiApplication::topLevelWindows()) {
                if (candidate->objectName() == QLatin1String("main")) {
                    window = candidate;
                }
            }
            if (window == nullptr) {
                say("no main window");
                return 1;
            }
            // Shown, the window is asked whether it may close when the program quits.
            if (!qEnvironmentVariableIsSet("TST_STARTUP_SHOWN")) {
                window->hide();
            }
            QObject::connect(window, &QWindow::visibleChanged, &app, [](bool visible) {
                if (visible) {
                    say("activated");
                }
            });
            if (qEnvironmentVariableIsSet("TST_STARTUP_STOP_DIALOG")) {
                // A dialog that the stop itself opens, after the signal: the stop goes on only
                // once it is closed.
                QObject::connect(&app, &quorvel::QuorvelApp::onLogout, &app, [] {
                    QMessageBox box(QMessageBox::Question, "Asked in the stop", "Go on?", QMessageBox::Ok);
                    box.exec();
                    say("dialog dismissed");
                });
            }
            say("ready");
        } else {
            QTimer::singleShot(0, &app, [] { QCoreApplication::exit(5); });
        }
        return QCoreApplication::exec();
    };
    // The test hands the environment over as text: a home folder whose name is no UTF-8 comes in hex.
    if (const QByteArray home = qgetenv("TST_STARTUP_HOME_HEX"); !home.isEmpty()) {
        qputenv("HOME", QByteArray::fromHex(home));
    }
    try {
        return quorvel::run_client(argc, argv, services);
    } catch (const std::exception& error) {
        return quorvel::report_startup_failure(error);
    }
}

} // namespace child

namespace {

// A folder removed however the test ends.
struct RemovedAtEnd {
    explicit RemovedAtEnd(std::filesystem::path folder) : path(std::move(folder)) {}
    RemovedAtEnd(const RemovedAtEnd&) = delete;
    RemovedAtEnd& operator=(const RemovedAtEnd&) = delete;
    ~RemovedAtEnd() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

// The web API's stand-in offering an update that stays under way until the program stops: either
// its package stops coming after its first 64 KiB and the connection is held open (the download
// under way), or the whole package comes and its signature never does (the download ended, its
// verification not begun).
struct StalledUpdate {
    enum class Stall { package, signature };
    explicit StalledUpdate(Stall stall) {
        testing_support::Reply package = testing_support::Reply::text(std::string(package_size, 'x'));
        testing_support::Reply signature = testing_support::Reply::text("signature");
        if (stall == Stall::package) {
            package.stall_after = 64 * 1024;
        } else {
            signature.stall_after = 0;
        }
        server.set_reply(std::string(target), package);
        server.set_reply(std::string(target) + ".sig", signature);
        updates.install(server);
        updates.set_answer(testing_support::UpdateService::answer(
            "6.1.0", "https://127.0.0.1:" + std::to_string(server.port()) + std::string(target)));
    }
    [[nodiscard]] bool signature_asked() const {
        const auto requests = server.requests();
        return std::any_of(requests.begin(), requests.end(), [](const auto& request) {
            return request.target == std::string(target) + ".sig";
        });
    }
    ~StalledUpdate() { server.stop(); }
    StalledUpdate(const StalledUpdate&) = delete;
    StalledUpdate& operator=(const StalledUpdate&) = delete;

    static constexpr std::string_view target = "/updates/quorvel-6.1.0.deb";
    static constexpr qint64 package_size = 512 * 1024;
    testing_support::IoThread io;
    testing_support::WebApiServer server{io.io_context(), testing_support::TestPki::shared().localhost()};
    testing_support::UpdateService updates;
};

void close_diagnostics_error_boxes() {
    child::close_diagnostics_error_boxes();
}
} // namespace
Q_COREAPP_STARTUP_FUNCTION(close_diagnostics_error_boxes)

class StartupTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    std::vector<std::unique_ptr<QProcess>> children;

    QString path(const QString& name) const { return dir->filePath(name); }

    // A client started in its own working directory, with its own runtime and data folders.
    QProcess& start(const QStringList& arguments, const QString& working = "work",
                    const QMap<QString, QString>& extra = {}) {
        QDir(dir->path()).mkpath(working);
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(child::marker, "1");
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("XDG_RUNTIME_DIR", path("run"));
        environment.insert("XDG_CONFIG_HOME", path("config"));
        for (auto it = extra.begin(); it != extra.end(); ++it) {
            environment.insert(it.key(), it.value());
        }
        process->setProcessEnvironment(environment);
        process->setWorkingDirectory(path(working));
        // Without the update check, which would ask the service's real endpoints; the session
        // objects then come at once.
        QStringList words = arguments;
        if (!words.contains(QStringLiteral("--skip-update")) &&
            !extra.contains("TST_STARTUP_CHECK_UPDATES")) {
            words.append(QStringLiteral("--skip-update"));
        }
        // A process group of its own: what it leaves running is found by the group.
        process->setChildProcessModifier([] { ::setpgid(0, 0); });
        process->start(QCoreApplication::applicationFilePath(), words);
        children.push_back(std::move(process));
        return *children.back();
    }

    // What depends on the machine rather than on the start-up: without the privilege to raise the
    // priority a warning comes after the start lines; the
    // window reports a missing tray or network information service through Qt's and the views'
    // own messages, and so do the profile and the interface list.
    static bool depends_on_the_machine(const QString& line) {
        return line.startsWith("[Warning] Failed to increase process priority (") ||
               line.startsWith("[Warning] :") || line.startsWith("[Info ] qrc:") ||
               line == "[Error] Cannot load network information backend" ||
               line == "[Warning] [ProfileController] QNetworkInformation instance is null" ||
               line ==
                   "[Warning] [NetworkInterfacesModel] Network failed to load QNetworkInformation backend" ||
               line == "[Warning] [NetworkInterfacesModel] QNetworkInformation instance is null" ||
               line == "[Debug] Input lag reducer is not available" ||
               // The connectivity check runs on its own timer: a slow start reaches its first probe
               // before the quit.
               line == "[Debug] [NetworkInterfacesModel] Starting Reachability probe" ||
               line ==
                   "[Debug] [NetworkInterfacesModel] Starting reachability probe on all network interfaces" ||
               line == "[Debug] [NetworkInterfacesModel] Probe success" ||
               line.startsWith("[Debug] [NetworkInterfacesModel] Probe failure: ") ||
               (line.startsWith("[Debug] [NetworkInterfacesModel] Interface ") &&
                line.endsWith(" has no valid IPv4 for probe"));
    }

    // The capture detection's flow-filter lines, which follow whether the capture helper's service
    // serves here: the program asks the service this test would reach, from its network namespace.
    static QStringList flow_filter_detection_lines() {
        const std::string refusal = platform::capture_helper_refusal();
        if (refusal.empty()) {
            return {"[Debug] Flow filter service: status=4, error=0, system error=0",
                    "[Debug] Packet filter (TUN pair) available? no",
                    "[Debug] Flow filter (netfilter) available? yes",
                    "[Debug] Flow-filter backend: netfilter"};
        }
        return {"[Info ] The flow filter's service is not installed",
                "[Debug] Packet filter (TUN pair) available? no",
                "[Debug] Flow filter (netfilter) available? no",
                "[Info ] The flow filter is unavailable: " + QString::fromStdString(refusal)};
    }

    // A sanitizer build of the program starts in a few seconds on a quiet machine, and several
    // times slower on one that runs a whole test suite beside it.
    static constexpr int child_wait_ms = 120000;

    static int finish(QProcess& process) {
        if (!process.waitForFinished(child_wait_ms)) {
            return -1000;
        }
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2000;
    }

    // Reads the child's output until the line arrives, for at most ten seconds.
    static bool waitForLine(QProcess& process, const QByteArray& line) {
        QDeadlineTimer deadline(child_wait_ms);
        QByteArray seen = process.property("seen").toByteArray();
        while (!seen.split('\n').contains(line)) {
            if (deadline.hasExpired() || !process.waitForReadyRead(int(deadline.remainingTime()))) {
                qWarning() << "output so far:" << seen;
                return false;
            }
            seen += process.readAllStandardOutput();
        }
        process.setProperty("seen", seen);
        return true;
    }

    // The log's lines without their times.
    QStringList logLines(const QString& working = "work") const {
        QFile file(dir->filePath(working + "/client.log"));
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        QStringList lines;
        for (const QByteArray& line : file.readAll().split('\n')) {
            if (!line.isEmpty()) {
                lines << QString::fromUtf8(line).mid(13);
            }
        }
        return lines;
    }

    // The user's folders a child started by `inUsersFolders` has: home, configuration, data,
    // cache, state and runtime, all in this test's folder.
    QMap<QString, QString> inUsersFolders(QMap<QString, QString> environment = {}) const {
        for (const char* folder : {"home", "data", "cache", "state"}) {
            QDir(dir->path()).mkpath(folder);
        }
        environment.insert("HOME", path("home"));
        environment.insert("XDG_DATA_HOME", path("data"));
        environment.insert("XDG_CACHE_HOME", path("cache"));
        environment.insert("XDG_STATE_HOME", path("state"));
        return environment;
    }

    // What `after` holds that `before` did not, one entry a line, for a failure's message.
    static QString made(const QStringList& before, QStringList after) {
        after.removeIf([&before](const QString& entry) { return before.contains(entry); });
        return QStringLiteral("made: ") + after.join(QStringLiteral(", "));
    }

    // Every file and folder in this test's folder, by its path there.
    QStringList profile() const {
        QStringList entries;
        QDirIterator it(dir->path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            entries << QDir(dir->path()).relativeFilePath(it.next());
        }
        entries.sort();
        return entries;
    }

private slots:
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        QVERIFY(QDir(dir->path()).mkdir("run"));
        QVERIFY(QFile::setPermissions(path("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    void cleanup() {
        for (const auto& process : children) {
            process->kill();
            process->waitForFinished(10000);
        }
        children.clear();
    }

    void stepsRunInOrder() {
        QProcess& client = start({"--logging", "--dev", "--ws=x"});
        QCOMPARE(finish(client), 5);
        QStringList lines = logLines();
        lines.removeIf(depends_on_the_machine);
        // The PC boost controller starts the process tweaker once, when the views first reach it
        // while they load.
        QCOMPARE(lines.removeAll("[Debug] Starting ProcessTweaker"), 1);
        QVERIFY2(lines.size() >= 23, qPrintable(lines.join('\n')));
        QVERIFY2(QRegularExpression(R"(^\[Info \] Started: \d\d:\d\d:\d\d \d\d/\d\d/\d{4}$)")
                     .match(lines[0])
                     .hasMatch(),
                 qPrintable(lines[0]));
        QCOMPARE(lines[1], "[Info ] Version: 5.19.1");
        QVERIFY2(QRegularExpression(R"(^\[Info \] .+ \(.+\)$)").match(lines[2]).hasMatch(),
                 qPrintable(lines[2]));
        QVERIFY2(
            QRegularExpression(R"(^\[Info \] Hardware concurrency: [1-9]\d*$)").match(lines[3]).hasMatch(),
            qPrintable(lines[3]));
        QCOMPARE(lines[4], "[Info ] Arguments: --logging --dev --ws=x --skip-update ");
        QCOMPARE(lines[5], "[Info ] [startup test] WMI check, activation server listening");
        QCOMPARE(lines[6], "[Info ] [startup test] crash handler in Quorvel, settings database open");
        // The packet filter is not configured; the flow filter is what this machine allows.
        QCOMPARE(lines[7], "[Info ] No TUN-pair configuration at " + path("config/Quorvel/tun-pair.conf") +
                               ": the packet filter is unavailable");
        QCOMPARE(lines.mid(8, 4), flow_filter_detection_lines());
        QVERIFY2(lines[12].startsWith("[Info ] libquorvel version: "), qPrintable(lines[12]));
        // The views name both windows, so no error line comes before the graphics backend's.
        QVERIFY2(lines[13].startsWith("[Info ] RHI backend: "), qPrintable(lines[13]));
        QCOMPARE(lines[14], "[Info ] [startup test] event loop");
        QCOMPARE(lines[15], "[Debug] [libquorvel] High UDP ports is enabled");
        QCOMPARE(lines[16], "[Info ] [startup test] library setting changed");
        QCOMPARE(lines[17], "[Debug] [libquorvel] Destructed");
        // The session objects, made at once without an update check, and their end at the quit.
        QCOMPARE(lines[18], "[Debug] Use WebService from CLI: host=x, port=443");
        QCOMPARE(lines[19], "[Debug] [libquorvel] High UDP ports is enabled");
        QCOMPARE(lines[20], "[Debug] [TrafficShaper] Enabled=0, DL=0 kbps, UL=0 kbps - only_on_slow=0");
        QCOMPARE(lines[21], "[Debug] About to quit");
        QVERIFY(lines.indexOf("[Debug] [ClientBase] Join") > 21);
        QVERIFY(lines.indexOf("[Debug] QApplication::exec returned") >
                lines.indexOf("[Debug] [ClientBase] Join"));
        QVERIFY(QFile::exists(path("config/Quorvel/storage.db")));
    }

    void withoutALogOptionNothingIsLogged_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no options") << QStringList{};
        QTest::newRow("console alone") << QStringList{"--log-to-console"};
    }
    void withoutALogOptionNothingIsLogged() {
        QFETCH(QStringList, arguments);
        QProcess& client = start(arguments);
        QCOMPARE(finish(client), 5);
        QVERIFY(!QFile::exists(path("work/client.log")));
        // The library's handlers were never installed: its lines, which carry its tag, reach no log.
        const QByteArray output = client.readAllStandardOutput();
        QVERIFY2(!output.contains("[libquorvel]"), output.constData());
        QVERIFY(output.contains("log: [startup test] library setting changed"));
        QVERIFY(!client.readAllStandardError().contains("Started:"));
    }

    void theConsoleWriterJoinsTheFile() {
        QProcess& client = start({"--logging", "--log-to-console"});
        QCOMPARE(finish(client), 5);
        const QString console = QString::fromUtf8(client.readAllStandardError());
        QVERIFY2(console.contains("Version: 5.19.1") && console.contains("[startup test] event loop"),
                 qPrintable(console));
        QVERIFY(logLines().contains("[Info ] Version: 5.19.1"));
    }

    void aDatabaseThatCannotOpenStopsStartUp() {
        // A folder where the database file belongs keeps it from opening.
        QVERIFY(QDir(dir->path()).mkpath("config/Quorvel/storage.db"));
        QProcess& client = start({"--logging"});
        QCOMPARE(finish(client), 1);
        const QString error = QString::fromUtf8(client.readAllStandardError());
        const QRegularExpression reason(R"(Quorvel: Cannot open disk storage: \S)");
        QVERIFY2(reason.match(error).hasMatch(), qPrintable(error));

        const QStringList lines = logLines();
        // The crash handler still started, without the database; nothing after that ran.
        QVERIFY(lines.contains("[Info ] [startup test] crash handler in Quorvel, settings database closed"));
        QVERIFY2(lines.last().startsWith("[Error] Cannot open disk storage: "), qPrintable(lines.last()));
        QVERIFY(!lines.join('\n').contains("libquorvel version"));
    }

    // The settings are found again wherever the program is started from, and never kept in a folder
    // the user did not name.
    void theDataDirectoryIsTheOneTheEnvironmentNames_data() {
        QTest::addColumn<QString>("configHome"); // %1: the test's folder
        QTest::addColumn<QByteArray>("home");    // in the test's folder
        QTest::addColumn<QString>("outcome");    // the settings' file, or the start's error
        QTest::newRow("absolute") << "%1/config" << QByteArray("home") << "%1/config/Quorvel/storage.db";
        // The XDG rules leave a relative one out.
        QTest::newRow("relative") << "relative/config" << QByteArray("home")
                                  << "%1/home/.config/Quorvel/storage.db";
        QTest::newRow("home not UTF-8")
            << "" << QByteArray("home\xff")
            << "Quorvel: Cannot use the data directory: $HOME (%1/home\uFFFD) is not "
               "valid UTF-8, the only encoding of file names the program can use\n";
    }
    void theDataDirectoryIsTheOneTheEnvironmentNames() {
        QFETCH(QString, configHome);
        QFETCH(QByteArray, home);
        QFETCH(QString, outcome);
        const std::filesystem::path folder(QFile::encodeName(dir->path()).toStdString());
        QVERIFY(std::filesystem::create_directory(folder / home.toStdString()));
        // Qt cannot name it to remove it with the test's folder.
        const RemovedAtEnd made_home{folder / home.toStdString()};
        QProcess& client =
            start({}, "work",
                  {{"XDG_CONFIG_HOME", QString(configHome).replace("%1", dir->path())},
                   {"TST_STARTUP_HOME_HEX", QFile::encodeName(dir->path() + '/').toHex() + home.toHex()}});

        std::set<std::string> expected{home.toStdString(), "run", "work"};
        if (outcome.startsWith("Quorvel: ")) {
            QCOMPARE(finish(client), 1);
            QCOMPARE(QString::fromUtf8(client.readAllStandardError()), outcome.arg(dir->path()));
        } else {
            QCOMPARE(finish(client), 5);
            QVERIFY(QFile::exists(outcome.arg(dir->path())));
            if (configHome.startsWith("%1/")) {
                expected.insert("config");
            }
        }
        // Nothing in the working folder, nor beside the home folder under another name.
        std::set<std::string> made;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            made.insert(entry.path().filename().native());
        }
        QCOMPARE(made, expected);
        QVERIFY(std::filesystem::is_empty(folder / "work"));
    }

    // A folder that cannot be made is told with the reason it could not, not as a missing one.
    void aDataDirectoryThatCannotBeMadeSaysWhy() {
        // No one may make a folder at the top of sysfs; the reason is the system's.
        const QByteArray refused = "/sys/quorvel-startup-test";
        QVERIFY(::mkdir(refused.constData(), 0700) != 0);
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        QProcess& client = start({"--logging"}, "work", {{"XDG_CONFIG_HOME", QString::fromLatin1(refused)}});
        QCOMPARE(finish(client), 1);
        QCOMPARE(QString::fromUtf8(client.readAllStandardError()),
                 QStringLiteral("Quorvel: Cannot open disk storage: Cannot create data directory `%1`: %2\n")
                     .arg(QString::fromLatin1(refused), reason));
    }

    void aCrashHandlerThatFailsIsLoggedAndStartUpGoesOn_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no program needed") << QString() << "[Error] Could not set up crash handler";
        QTest::newRow("program present") << "present"
                                         << "[Error] Could not set up crash handler";
        QTest::newRow("program missing") << "missing"
                                         << "[Error] Could not set up crash handler: Missing %1";
    }
    void aCrashHandlerThatFailsIsLoggedAndStartUpGoesOn() {
        QFETCH(QString, program);
        QFETCH(QString, expected);
        QFile present(path("present"));
        QVERIFY(present.open(QIODevice::WriteOnly));
        const QString program_path = program.isEmpty() ? QString() : path(program);
        QProcess& client =
            start({"--logging"}, "work",
                  {{"TST_CRASH_HANDLER", "fails"}, {"TST_CRASH_HANDLER_PROGRAM", program_path}});
        QCOMPARE(finish(client), 5);
        QStringList lines = logLines();
        lines.removeIf(depends_on_the_machine);
        QCOMPARE(lines.value(7), expected.arg(program_path));
        QVERIFY(lines.value(13).startsWith("[Info ] libquorvel version: "));
    }

    // The raise at start-up is for the game's traffic: the scene graph's render thread and the
    // software rasteriser's threads, started once the window draws, run at normal priority, as do
    // the threads Qt started before, and the routing library's I/O thread keeps the raised level.
    void theViewsThreadsRunAtNormalPriorityTheLibrarysRaised() {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) {
            QSKIP_WITHOUT_CAPABILITY("a display: the render thread runs only on one");
        }
        if (::geteuid() != 0) {
            QSKIP_WITHOUT_CAPABILITY("root: raising a thread's priority takes the privilege");
        }
        // On a real display, as every window program of the suite, without the leak checker: the
        // session bus and the display's libraries leave their own allocations at exit.
        const QString sanitizer = qEnvironmentVariable("ASAN_OPTIONS");
        QProcess& client =
            start({"--dev", "--ws=x"}, "work",
                  {{"TST_STARTUP_THREADS", "1"},
                   {"QT_QPA_PLATFORM", "xcb"},
                   {"ASAN_OPTIONS", sanitizer + (sanitizer.isEmpty() ? "" : ":") + "detect_leaks=0"}});
        QCOMPARE(finish(client), 0);
        const QStringList lines = QString::fromUtf8(client.readAllStandardOutput()).split('\n');
        // "<name> <nice>"; the program's own threads carry its name, the ones Qt and Mesa start
        // theirs.
        QMap<QString, QStringList> levels;
        QString io_thread;
        for (const QString& line : lines) {
            const bool io = line.startsWith("io thread: ");
            if (!io && !line.startsWith("thread: ")) {
                continue;
            }
            const QString entry = line.mid(line.indexOf(": ") + 2);
            if (io) {
                io_thread = entry;
            } else {
                const qsizetype space = entry.lastIndexOf(' ');
                levels[entry.left(space)] << entry.mid(space + 1);
            }
        }
        QVERIFY2(levels.contains("QSGRenderThread"), qPrintable(lines.join('\n')));
        QVERIFY2(io_thread.endsWith(" -20"), qPrintable("the I/O thread: " + io_thread));
        const QString program = io_thread.left(io_thread.lastIndexOf(' '));
        // The render thread, the rasteriser's and the threads Qt started before the views (the
        // display's event reader, the session bus) run at normal priority or below.
        for (auto it = levels.begin(); it != levels.end(); ++it) {
            for (const QString& level : it.value()) {
                if (it.key() != program) {
                    QVERIFY2(level.toInt() >= 0, qPrintable(it.key() + " runs at " + level));
                }
                if (it.key() == "QSGRenderThread" || it.key().startsWith("llvmpipe")) {
                    QVERIFY2(level == "0", qPrintable(it.key() + " runs at " + level));
                }
            }
        }
    }

    void aSecondStartHandsShowToTheFirstAndEnds() {
        QProcess& first = start({"--logging"}, "work", {{"TST_STARTUP_STAY", "1"}});
        QVERIFY(waitForLine(first, "ready"));

        QProcess& second = start({"--logging", "--minimized"}, "second");
        QCOMPARE(finish(second), 0);
        QVERIFY(
            second.readAllStandardError().contains("Allowed only one running instance of the application"));
        QVERIFY(waitForLine(first, "activated"));
        // The refused start created no log, no database connection, no window.
        QVERIFY(!QFile::exists(path("second/client.log")));
        QVERIFY(second.readAllStandardOutput().isEmpty());
    }

    void whatAKilledClientLeavesDoesNotBlockTheNextStart() {
        QProcess& killed = start({}, "work", {{"TST_STARTUP_STAY", "1"}});
        QVERIFY(waitForLine(killed, "ready"));
        killed.kill();
        QVERIFY(killed.waitForFinished(child_wait_ms));
        QVERIFY(QFile::exists(path("run/QuorvelInstanceServer")));

        QProcess& next = start({}, "work", {{"TST_STARTUP_STAY", "1"}});
        QVERIFY(waitForLine(next, "ready"));
        QProcess& third = start({});
        QCOMPARE(finish(third), 0);
        QVERIFY(waitForLine(next, "activated"));
    }

    // The log asked for is written all the same, and says why the program ended.
    void anUnreachableDiagnosticsServerEndsWithOne() {
        QProcess& client = start({"--logging", "--diagnostics=127.0.0.1:9"});
        QCOMPARE(finish(client), 1);
        QCOMPARE(client.readAllStandardOutput(), QByteArray("box: Connection refused\n"));
        QCOMPARE(logLines(), (QStringList{"[Error] Diagnostics connect error: Connection refused",
                                          "[Error] No diagnostics link: the program ends"}));
    }

    void theDiagnosticsServerHearsTheStartFirst() {
        testing_support::IoThread io;
        testing_support::DiagnosticsServer server(io.io_context(), {});
        QProcess& client =
            start({"--logging", "--skip-update", "--diagnostics=" + QString::number(server.port())});
        QCOMPARE(finish(client), 5);
        const auto r = server.wait_for([](const auto& now) { return now.closed_connections == 1; });
        QStringList events;
        for (std::size_t i = 0; i < r.frames.size(); ++i) {
            QCOMPARE(r.frames[i].sequence, i);
            events << QString::fromStdString(r.frames[i].event);
        }
        QVERIFY2(events.size() > 3, qPrintable(events.join(' ')));
        QCOMPARE(events.mid(0, 3), (QStringList{"start", "network_adapters", "log"}));
        QStringList statuses;
        for (const auto& frame : r.frames) {
            if (frame.event == "status") {
                statuses << QString::fromStdString(frame.payload);
            }
        }
        // The event loop ends at once, so the application goes through its stop.
        QVERIFY2(!statuses.isEmpty() && statuses.back() == "logout", qPrintable(statuses.join(' ')));
        const QJsonObject start =
            QJsonDocument::fromJson(QByteArray::fromStdString(r.frames[0].payload)).object();
        QCOMPARE(start.keys(), (QStringList{"concurrency", "os", "version"}));
        QVERIFY(start["concurrency"].toInt() > 0);
        QVERIFY(r.frames[2].payload.starts_with("I|Started: "));
        // Every line of the file log went out too, in the same order.
        QStringList sent;
        for (const auto& frame : r.frames) {
            if (frame.event == "log") {
                sent << QString::fromStdString(frame.payload.substr(2));
            }
        }
        QStringList written;
        for (const QString& line : logLines()) {
            written << line.mid(line.indexOf("] ") + 2);
        }
        QCOMPARE(sent, written);
    }

    void aTerminationSignalStopsAsClosingTheWindowDoes_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("name");
        QTest::newRow("SIGTERM") << SIGTERM << "SIGTERM";
        QTest::newRow("SIGINT") << SIGINT << "SIGINT";
        QTest::newRow("SIGHUP") << SIGHUP << "SIGHUP";
        QTest::newRow("SIGQUIT") << SIGQUIT << "SIGQUIT";
    }

    void aTerminationSignalStopsAsClosingTheWindowDoes() {
        QFETCH(int, number);
        QFETCH(QString, name);
        QProcess& client = start({"--logging"}, "work", {{"TST_STARTUP_STAY", "1"}});
        QVERIFY(waitForLine(client, "ready"));
        QCOMPARE(::kill(pid_t(client.processId()), number), 0);
        QCOMPARE(finish(client), 0);
        QStringList said;
        for (const QString& line : logLines()) {
            said << line.mid(line.indexOf("] ") + 2);
        }
        const auto received = said.indexOf("Received " + name + ": stopping");
        QVERIFY2(received >= 0, qPrintable(said.join('\n')));
        QVERIFY(said.indexOf("Close requested", received) > received);
        QVERIFY(said.indexOf("QApplication::exec returned", received) > received);
    }

    // Whatever is on screen or under way, the first signal ends the program in order: gone with the
    // status of an orderly stop, its activation socket removed and no process of its own left.
    void aSignalInAnyStateStopsInOrder_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("number");
        for (const char* state : {"start-up dialog", "dialog in the stop", "update check", "update download",
                                  "update verification", "hidden window", "shown window"}) {
            QTest::addRow("%s, SIGTERM", state) << state << SIGTERM;
            QTest::addRow("%s, SIGINT", state) << state << SIGINT;
            QTest::addRow("%s, SIGHUP", state) << state << SIGHUP;
        }
    }
    void aSignalInAnyStateStopsInOrder() {
        QFETCH(QString, state);
        QFETCH(int, number);
        // Accepts and never answers: the update check waits on it.
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        QProcess* client = nullptr;
        QByteArray awaited;
        std::optional<StalledUpdate> update;
        // Where the updater puts the offered package (the data folder under XDG_CONFIG_HOME).
        const QString package = path("config/Quorvel/updates/quorvel-6.1.0.deb");
        if (state == "start-up dialog") {
            // Connection refused: the diagnostics link's error box waits for the user.
            QTcpServer gone;
            QVERIFY(gone.listen(QHostAddress::LocalHost));
            const quint16 port = gone.serverPort();
            gone.close();
            client = &start({QStringLiteral("--diagnostics=127.0.0.1:%1").arg(port)}, "work",
                            {{"TST_STARTUP_KEEP_BOXES", "1"}});
            awaited = "box shown";
        } else if (state == "dialog in the stop") {
            client =
                &start({"--logging"}, "work", {{"TST_STARTUP_STAY", "1"}, {"TST_STARTUP_STOP_DIALOG", "1"}});
            awaited = "ready";
        } else if (state == "update check") {
            // The update request's TLS handshake is cut off by the stop: now and then the leak
            // checker then reports OpenSSL allocations of Qt's uninstrumented TLS backend, with no
            // frame of ours. What is looked at here is the status and what the program leaves.
            const QString asan = qEnvironmentVariable("ASAN_OPTIONS");
            client = &start({QStringLiteral("--ws=127.0.0.1:%1").arg(silent.serverPort())}, "work",
                            {{"TST_STARTUP_CHECK_UPDATES", "1"},
                             {"TST_STARTUP_STAY", "1"},
                             {"ASAN_OPTIONS", (asan.isEmpty() ? "" : asan + ":") + "detect_leaks=0"}});
            awaited = "update check";
        } else if (state == "update download" || state == "update verification") {
            // Its TLS is cut off by the stop as the check's is above: no leak check either.
            update.emplace(state == "update download" ? StalledUpdate::Stall::package
                                                      : StalledUpdate::Stall::signature);
            const QString authority = path("ca.pem");
            testing_support::TestPki::shared().write_ca_file(authority.toStdString());
            const QString asan = qEnvironmentVariable("ASAN_OPTIONS");
            client =
                &start({"--logging", QStringLiteral("--ws=127.0.0.1:%1").arg(update->server.port())}, "work",
                       {{"TST_STARTUP_CHECK_UPDATES", "1"},
                        {"TST_STARTUP_STAY", "1"},
                        {"TST_STARTUP_TRUSTED_CA", authority},
                        {"ASAN_OPTIONS", (asan.isEmpty() ? "" : asan + ":") + "detect_leaks=0"}});
            awaited = "update check";
        } else if (state == "hidden window") {
            client = &start({"--logging"}, "work", {{"TST_STARTUP_STAY", "1"}});
            awaited = "ready";
        } else {
            client = &start({"--logging"}, "work", {{"TST_STARTUP_STAY", "1"}, {"TST_STARTUP_SHOWN", "1"}});
            awaited = "ready";
        }
        QVERIFY(waitForLine(*client, awaited));
        if (state == "update download") {
            QTRY_VERIFY2_WITH_TIMEOUT(QFileInfo(package).size() > 0, qPrintable(logLines().join('\n')),
                                      child_wait_ms);
        } else if (state == "update verification") {
            // The downloader is done with the file: only the updater knows it unverified.
            QTRY_VERIFY2_WITH_TIMEOUT(update->signature_asked(), qPrintable(logLines().join('\n')),
                                      child_wait_ms);
            QCOMPARE(QFileInfo(package).size(), StalledUpdate::package_size);
        }
        const auto pid = pid_t(client->processId());
        QCOMPARE(::kill(pid, number), 0);
        QCOMPARE(finish(*client), 0);
        if (state == "dialog in the stop") {
            const QByteArray said = client->property("seen").toByteArray() + client->readAllStandardOutput();
            QVERIFY2(said.split('\n').contains("dialog dismissed"), said.constData());
        }
        QVERIFY(!QFile::exists(path("run/QuorvelInstanceServer")));
        // Nothing half-downloaded is left for anyone to install.
        QVERIFY2(!QFileInfo::exists(package), qPrintable(package));
        // The window's teardown says nothing: a view's warning there is a binding that reads a
        // part already gone.
        const QStringList lines = logLines();
        const auto received = std::find_if(lines.cbegin(), lines.cend(), [](const QString& line) {
            return line.contains(QStringLiteral(": stopping")) &&
                   line.contains(QStringLiteral("Received SIG"));
        });
        QStringList viewWarnings;
        for (auto line = received; line != lines.cend(); ++line) {
            if (line->startsWith(QStringLiteral("[Warning] qrc:")) ||
                line->startsWith(QStringLiteral("[Error] qrc:"))) {
                viewWarnings << *line;
            }
        }
        QVERIFY2(viewWarnings.isEmpty(), qPrintable(viewWarnings.join('\n')));
        QStringList left;
        for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
            std::ifstream stat(entry.path() / "stat");
            std::string line;
            if (!std::getline(stat, line) || line.rfind(')') == std::string::npos) {
                continue;
            }
            // After the name: state, parent, process group.
            std::istringstream fields(line.substr(line.rfind(')') + 2));
            std::string process_state;
            long parent = 0;
            long group = 0;
            // An ended one waiting for its parent runs no more, and the sanitizer's symbolizer,
            // which the leak check at the program's exit starts and init adopts, is the test
            // build's, not the program's: it ends on its own once its pipe is read to the end.
            const bool symbolizer = line.find("(llvm-symbolizer)") != std::string::npos;
            if (fields >> process_state >> parent >> group && group == pid && process_state != "Z" &&
                !symbolizer) {
                left << QString::fromStdString(line);
            }
        }
        QVERIFY2(left.isEmpty(), qPrintable(left.join('\n')));
    }

    // A bad command line ends before anything else with status 2 and one line that names the option.
    void badOptionValuesEndThroughTheErrorPath_data() {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QByteArray>("said");
        QTest::newRow("ws") << QStringList{"--ws=localhost:99999"}
                            << QByteArray(
                                   "Quorvel: --ws takes HOST[:PORT] (a host name or IP address, IPv6 in "
                                   "brackets, and a port from 1 to 65535), not \"localhost:99999\"\n");
        QTest::newRow("portalapi") << QStringList{"--portalapi=localhost:99999"}
                                   << QByteArray("Quorvel: --portalapi takes HOST[:PORT] ");
        QTest::newRow("eventservice") << QStringList{"--eventservice=localhost:99999"}
                                      << QByteArray("Quorvel: --eventservice takes HOST[:PORT] ");
        QTest::newRow("bs-to-use") << QStringList{"--bs-to-use=abc"}
                                   << QByteArray("Quorvel: --bs-to-use takes bridge server IDs");
        QTest::newRow("bs-to-use negative")
            << QStringList{"--bs-to-use=-5"} << QByteArray("Quorvel: --bs-to-use takes bridge server IDs");
        QTest::newRow("unknown option") << QStringList{"--no-such"}
                                        << QByteArray("Quorvel: Failed to parse command-line arguments: "
                                                      "unrecognised option '--no-such'");
        QTest::newRow("ambiguous prefix")
            << QStringList{"--log"} << QByteArray("Quorvel: Failed to parse command-line arguments: ");
    }
    void badOptionValuesEndThroughTheErrorPath() {
        QFETCH(QStringList, words);
        QFETCH(QByteArray, said);
        QProcess& client = start(words);
        QCOMPARE(finish(client), 2);
        const QByteArray error = client.readAllStandardError();
        QVERIFY2(error.startsWith(said), error.constData());
        QCOMPARE(error.count('\n'), 1);
        QVERIFY(!QFile::exists(path("config/Quorvel")));
    }

    // Without a display, as at a text console or over ssh: the two answers need none.
    void helpAndVersionNeedNoDisplay_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QByteArray>("begins");
        QTest::newRow("-h") << "-h" << QByteArray("Allowed options:\n");
        QTest::newRow("--help") << "--help" << QByteArray("Allowed options:\n");
        QTest::newRow("-v") << "-v" << QByteArray("Quorvel v5.19.1 ");
        QTest::newRow("--version") << "--version" << QByteArray("Quorvel v5.19.1 ");
    }
    void helpAndVersionNeedNoDisplay() {
        QFETCH(QString, word);
        QFETCH(QByteArray, begins);
        QProcess client;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(child::marker, "1");
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
            environment.remove(name);
        }
        client.setProcessEnvironment(environment);
        client.start(QCoreApplication::applicationFilePath(), {word});
        QCOMPARE(finish(client), 0);
        const QByteArray output = client.readAllStandardOutput();
        QVERIFY2(output.startsWith(begins), output.constData());
    }

    // Without a display the program says so in one line and ends with 1, where Qt would abort;
    // a bad line is still told as such.
    void withoutADisplayTheProgramSaysSoInOneLine_data() {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("display");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("said");
        QTest::newRow("none named") << QStringList{} << QString() << QString() << 1
                                    << QByteArray("Quorvel: needs a graphical display, and neither DISPLAY "
                                                  "(X11) nor WAYLAND_DISPLAY (Wayland) is set: start it in a "
                                                  "desktop session\n");
        // A display number nobody serves.
        QTest::newRow("unreachable") << QStringList{} << "xcb"
                                     << ":4711" << 1
                                     << QByteArray("Quorvel: cannot open the display (DISPLAY=:4711, "
                                                   "WAYLAND_DISPLAY unset): ");
        QTest::newRow("unreachable, no platform chosen")
            << QStringList{} << QString() << ":4711" << 1
            << QByteArray("Quorvel: cannot open the display (DISPLAY=:4711, WAYLAND_DISPLAY unset): ");
        QTest::newRow("no Wayland compositor")
            << QStringList{} << "wayland"
            << "" << 1
            << QByteArray("Quorvel: cannot open the display (DISPLAY unset, WAYLAND_DISPLAY unset): no "
                          "Wayland compositor at ");
        QTest::newRow("bad option") << QStringList{"--no-such"} << QString() << QString() << 2
                                    << QByteArray("Quorvel: Failed to parse command-line arguments: ");
    }
    void withoutADisplayTheProgramSaysSoInOneLine() {
        QFETCH(QStringList, words);
        QFETCH(QString, platform);
        QFETCH(QString, display);
        QFETCH(int, status);
        QFETCH(QByteArray, said);
        QDir(dir->path()).mkpath("work");
        QProcess client;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(child::marker, "1");
        environment.insert("XDG_RUNTIME_DIR", path("run"));
        environment.insert("XDG_CONFIG_HOME", path("config"));
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
            environment.remove(name);
        }
        if (!platform.isEmpty()) {
            environment.insert("QT_QPA_PLATFORM", platform);
        }
        if (!display.isEmpty()) {
            environment.insert("DISPLAY", display);
        }
        const QMap<QString, QString> folders = inUsersFolders();
        for (auto it = folders.begin(); it != folders.end(); ++it) {
            environment.insert(it.key(), it.value());
        }
        client.setProcessEnvironment(environment);
        client.setWorkingDirectory(path("work"));
        const QStringList before = profile();
        client.start(QCoreApplication::applicationFilePath(),
                     words + QStringList{"--logging", "--skip-update"});
        QCOMPARE(finish(client), status);
        const QByteArray error = client.readAllStandardError();
        QVERIFY2(error.startsWith(said), error.constData());
        QCOMPARE(error.count('\n'), 1);
        QVERIFY(client.readAllStandardOutput().isEmpty());
        // A refused start makes nothing: no settings database, no instance lock, no log.
        const QStringList after = profile();
        QVERIFY2(after == before, qPrintable(made(before, after)));
    }

    // A start refused after the display opened (the diagnostics link unreachable, the log file
    // not the user's own) makes no file in the user's folders either: the settings database
    // comes only after both. The instance lock stays in the runtime folder, as after every run.
    void aStartRefusedAfterTheDisplayMakesNoFile_data() {
        QTest::addColumn<QString>("refusal");
        QTest::newRow("diagnostics link") << "diagnostics link";
        QTest::newRow("log file") << "log file";
    }
    void aStartRefusedAfterTheDisplayMakesNoFile() {
        QFETCH(QString, refusal);
        QDir(dir->path()).mkpath("work");
        QStringList words;
        if (refusal == "diagnostics link") {
            // Without a log, which the start would write in the working folder as asked.
            words = QStringList{"--diagnostics=127.0.0.1:9"};
        } else {
            QCOMPARE(::mkfifo(QFile::encodeName(path("work/client.log")).constData(), 0666), 0);
            words = QStringList{"--logging"};
        }
        const QMap<QString, QString> folders = inUsersFolders();
        const QStringList before = profile();
        QProcess& client = start(words, "work", folders);
        QCOMPARE(finish(client), 1);
        QStringList after = profile();
        after.removeIf([](const QString& entry) {
            return entry.startsWith(QLatin1String("run/")) && entry.endsWith(QLatin1String(".lock"));
        });
        QVERIFY2(after == before, qPrintable(made(before, after)));
    }

    void aLogFileThatIsNotTheUsersOwnIsRefusedAndLeftAlone() {
        QDir(dir->path()).mkpath("fifo");
        QCOMPARE(::mkfifo(QFile::encodeName(path("fifo/client.log")).constData(), 0666), 0);
        // Nobody reads the FIFO: opening it for writing would wait for ever.
        QProcess& fifo = start({"--logging"}, "fifo");
        QCOMPARE(finish(fifo), 1);
        // Why, and where it tried.
        const QByteArray said = fifo.readAllStandardError();
        QVERIFY2(said.contains("Quorvel: Cannot open client.log in write mode: it is not a regular file (" +
                               QFile::encodeName(QFileInfo(path("fifo/client.log")).absoluteFilePath()) +
                               ")"),
                 said.constData());
        if (::geteuid() != 0) {
            return; // only the superuser can make another user's file here
        }
        QDir(dir->path()).mkpath("foreign");
        const QString foreign = path("foreign/client.log");
        {
            QFile file(foreign);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("another user's\n");
        }
        QCOMPARE(::chown(QFile::encodeName(foreign).constData(), 65534, 65534), 0);
        QCOMPARE(::chmod(QFile::encodeName(foreign).constData(), 0666), 0);
        QProcess& other = start({"--logging"}, "foreign");
        QCOMPARE(finish(other), 1);
        QVERIFY(other.readAllStandardError().contains(
            "Quorvel: Cannot open client.log in write mode: it belongs to another user"));
        QFile file(foreign);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("another user's\n"));
    }
};

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsSet(child::marker)) {
        return child::run(argc, argv);
    }
    QCoreApplication app(argc, argv);
    StartupTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"
