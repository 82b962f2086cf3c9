#include "client/app/processes.h"
#include "client/app/system_api.h"
#include "client/app/win_api_error.h"
#include "test_support.h"
#include "testing/sleeping_child.h"
#include "tests/client/app/missing_capability.h"

#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cerrno>
#include <fstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using client_test::CapturedLog;
using quorvel::LogLevel;
using testing_support::ended_process_id;
using testing_support::SleepingChild;

class ProcessesTest : public QObject {
    Q_OBJECT

    std::shared_ptr<CapturedLog> log = CapturedLog::install();

private slots:
    void init() { log->clear(); }

    void runningProcessesListAStartedSleepWithItsParent() {
        const SleepingChild child;
        QVERIFY(child.pid > 0);
        const auto processes = quorvel::running_processes();
        const auto found = processes.find(child.id());
        QVERIFY(found != processes.end());
        QCOMPARE(found->second.executable_name, QStringLiteral("sleep"));
        QCOMPARE(found->second.parent_pid, static_cast<std::uint32_t>(::getpid()));
        QVERIFY(processes.contains(static_cast<std::uint32_t>(::getpid())));

        QVERIFY(quorvel::process_image_name(child.id()) == u"sleep");
        QVERIFY(quorvel::process_image_path(child.id()).ends_with(u"/sleep"));
        QVERIFY(quorvel::process_image_path(0).empty());
        const auto ended = ended_process_id();
        QVERIFY(quorvel::process_image_name(ended).empty());
        QVERIFY(quorvel::process_image_path(ended).empty());
    }

    void thePriorityClassOfAChildChangesAndReverts() {
        const SleepingChild child;
        const quorvel::ProcessHandle process(child.id(), 0x0600);
        QCOMPARE(process.priority_class(), quorvel::priority_class::normal);
        QVERIFY(process.set_priority_class(quorvel::priority_class::idle));
        QCOMPARE(process.priority_class(), quorvel::priority_class::idle);
        QVERIFY(process.set_priority_class(quorvel::priority_class::below_normal));
        QCOMPARE(process.priority_class(),
                 ::geteuid() == 0 ? quorvel::priority_class::below_normal : quorvel::priority_class::idle);
        QVERIFY(!process.set_priority_class(0x1234));
        if (::geteuid() != 0) {
            QSKIP_WITHOUT_CAPABILITY("raising a priority needs the nice privilege");
        }
        for (const auto priority : {quorvel::priority_class::realtime, quorvel::priority_class::high,
                                    quorvel::priority_class::above_normal, quorvel::priority_class::normal}) {
            QVERIFY(process.set_priority_class(priority));
            QCOMPARE(process.priority_class(), priority);
        }
    }

    void openingAProcessThatDoesNotExistRaises() {
        const auto pid = ended_process_id();
        try {
            quorvel::ProcessHandle process(pid, 1536);
            QFAIL("nothing thrown");
        } catch (const quorvel::WinApiError& error) {
            QCOMPARE(QString(error.what()),
                     QStringLiteral("Cannot open process %1 with access rights 1536 (error %2)")
                         .arg(pid)
                         .arg(ESRCH));
            QCOMPARE(error.code(), static_cast<std::uint32_t>(ESRCH));
        }
    }

    void privilegesLogWhyTheyCannotBeEnabled() {
        QVERIFY(!quorvel::enable_privilege(u"SeNoSuch\u00c5Privilege", true));
        QCOMPARE(log->texts(LogLevel::error),
                 (std::vector<std::string>{"LookupPrivilegeValue SeNoSuch\xc5Privilege failed: " +
                                           std::to_string(EINVAL)}));
        log->clear();
        // On a thread of its own: the capability change stays there.
        std::thread([this] {
            const bool root = ::geteuid() == 0;
            QCOMPARE(quorvel::enable_privilege(u"SeShutdownPrivilege", false), true);
            QCOMPARE(quorvel::enable_privilege(u"SeShutdownPrivilege", true), root);
            QCOMPARE(log->texts(LogLevel::error),
                     root ? std::vector<std::string>{}
                          : std::vector<std::string>{"The SeShutdownPrivilege privilege is not available"});
        }).join();
    }

    void shellExecuteStartsAProgramWithItsParameters() {
        QTemporaryDir dir;
        const QString fifo = dir.filePath("done");
        QCOMPARE(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
        QVERIFY(quorvel::shell_execute(
            QStringLiteral("/bin/sh"),
            QStringLiteral("-c \"echo \\\"$0\\\" > \\\"$1\\\"\" \"two words\" ") + fifo, false));
        std::ifstream reader(fifo.toStdString());
        std::string line;
        std::getline(reader, line);
        QCOMPARE(line, std::string("two words"));

        QVERIFY(!quorvel::shell_execute(QStringLiteral("sh"), QString(), false));
        QVERIFY(!quorvel::shell_execute(dir.filePath("missing"), QString(), false));
        if (::geteuid() != 0) {
            QVERIFY(!quorvel::shell_execute(QStringLiteral("/bin/true"), QString(), true));
        } else {
            QVERIFY(quorvel::shell_execute(QStringLiteral("/bin/true"), QString(), true));
        }
    }

    void windowsOfAProcessWithoutOneAreNone() {
        const SleepingChild child;
        QCOMPARE(quorvel::find_main_window(child.id()), quorvel::WindowHandle{0});
        QVERIFY(quorvel::process_window_title(child.id()).empty());
    }

    void systemEntryPointsAreLookedUpOnceForAllThreads() {
        std::atomic<int> lookups{0};
        int dummy = 0;
        quorvel::SystemApiResolver resolver([&](const char* module, const char* name) -> void* {
            ++lookups;
            return std::string_view(module) == "ntdll" && std::string_view(name) == "NtQuerySystemInformation"
                       ? static_cast<void*>(&dummy)
                       : nullptr;
        });
        quorvel::SystemApi first;
        quorvel::SystemApi second;
        std::thread a([&] { resolver.get(first); });
        std::thread b([&] { resolver.get(second); });
        a.join();
        b.join();
        QCOMPARE(lookups.load(), 7);
        QVERIFY(first.nt_query_system_information != nullptr);
        QVERIFY(first.nt_query_system_information == second.nt_query_system_information);
        QVERIFY(first.nsi_set_all_parameters == nullptr);

        // Old values in the caller's record never survive in a field that is missing.
        quorvel::SystemApi stale;
        stale.nsi_set_all_parameters = reinterpret_cast<quorvel::SystemApi::EntryPoint>(&dummy);
        stale.dns_flush_resolver_cache = reinterpret_cast<quorvel::SystemApi::EntryPoint>(&dummy);
        quorvel::get_system_api(stale);
        QVERIFY(stale.nsi_set_all_parameters == nullptr);
        QVERIFY(stale.dns_flush_resolver_cache == nullptr);
        QVERIFY2(stale.nt_query_system_information == nullptr, "this system has no such modules");
    }
};

QTEST_GUILESS_MAIN(ProcessesTest)
#include "tst_processes.moc"
