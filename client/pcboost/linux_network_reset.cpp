#include "client/pcboost/linux_network_reset.h"

#include "client/app/log.h"
#include "platform/network_manager.h"

#include <QProcess>
#include <QTimer>

#include <utility>

namespace quorvel {

namespace {

class QtToolProcess final : public ResetToolProcess {
public:
    ~QtToolProcess() override { kill(); }

    void start(const QString& program, const QStringList& arguments, std::chrono::milliseconds limit,
               NetworkResetRunner::Finished finished) override {
        kill();
        auto* started = new QProcess(&owner);
        process = started;
        started->setProgram(program);
        started->setArguments(arguments);
        started->setStandardOutputFile(QProcess::nullDevice());
        started->setStandardErrorFile(QProcess::nullDevice());
        auto report = std::make_shared<NetworkResetRunner::Finished>(std::move(finished));
        QObject::connect(started, &QProcess::finished, &owner,
                         [this, started, report](int exit_code, QProcess::ExitStatus status) {
                             end(started, report, exit_code, status == QProcess::NormalExit);
                         });
        QObject::connect(started, &QProcess::errorOccurred, &owner,
                         [this, started, report, program](QProcess::ProcessError error) {
                             if (error == QProcess::FailedToStart) {
                                 log_error("[ResetNetworkConfig] Cannot start " + program.toStdString() +
                                           ": " + started->errorString().toStdString());
                                 end(started, report, -1, false);
                             }
                         });
        auto* timer = new QTimer(started);
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, started, [started, program, limit] {
            log_error("[ResetNetworkConfig] " + program.toStdString() + " did not finish within " +
                      std::to_string(limit.count()) + " ms and is killed");
            started->kill();
        });
        timer->start(limit);
        started->start();
    }

    void kill() override {
        if (process != nullptr) {
            QProcess* running = std::exchange(process, nullptr);
            running->disconnect(&owner);
            running->kill();
            running->waitForFinished();
            delete running;
        }
    }

private:
    // Reported from the event loop even when the process fails inside start().
    void end(QProcess* ended, const std::shared_ptr<NetworkResetRunner::Finished>& report, int exit_code,
             bool normal_exit) {
        if (ended != process) {
            return;
        }
        process = nullptr;
        ended->disconnect(&owner);
        ended->deleteLater();
        QTimer::singleShot(0, &owner,
                           [report, exit_code, normal_exit] { (*report)(exit_code, normal_exit); });
    }

    QObject owner;
    QProcess* process = nullptr;
};

class LinuxNetworkResetRunner final : public NetworkResetRunner {
public:
    LinuxNetworkResetRunner(LinuxNetworkReset reset_tools, std::unique_ptr<ResetToolProcess> tool_process)
        : tools(std::move(reset_tools))
        , processes(std::move(tool_process)) {
        if (!tools.network_manager_running) {
            tools.network_manager_running = platform::network_manager_on_system_bus;
        }
        if (!tools.flush_dns) {
            tools.flush_dns = flush_resolved_caches;
        }
        if (!processes) {
            processes = make_reset_tool_process();
        }
    }

    void start(const NetworkResetCommand& command, Finished finished) override {
        const QString line = command.program + QLatin1Char(' ') + command.arguments.join(QLatin1Char(' '));
        if (line == QLatin1String("ipconfig /release") || line == QLatin1String("ipconfig /renew")) {
            if (tools.network_manager_running()) {
                const bool off = line.endsWith(QLatin1String("/release"));
                processes->start(
                    tools.nmcli,
                    {QStringLiteral("networking"), off ? QStringLiteral("off") : QStringLiteral("on")},
                    tools.limit, std::move(finished));
                return;
            }
        } else if (line == QLatin1String("ipconfig /flushdns")) {
            if (flush_dns()) {
                later(std::move(finished), 0);
                return;
            }
        }
        log_info("[ResetNetworkConfig] " + line.toStdString() + " has no effect on this platform");
        later(std::move(finished), 0);
    }

    void kill() override { processes->kill(); }

private:
    // False when there is no cache to flush on this system.
    bool flush_dns() {
        try {
            const DnsCacheFlushResult result = tools.flush_dns();
            switch (result.status) {
            case DnsCacheFlushResult::Status::no_entry_point:
                return false;
            case DnsCacheFlushResult::Status::flushed:
                log_info("[ResetNetworkConfig] DNS cache flushed");
                return true;
            case DnsCacheFlushResult::Status::failed:
                log_warning("[ResetNetworkConfig] Cannot flush the DNS cache (error " + result.error + ")");
                return true;
            }
        } catch (const std::exception& error) {
            log_warning(std::string("[ResetNetworkConfig] Cannot flush the DNS cache: ") + error.what());
            return true;
        }
        return false;
    }

    void later(Finished finished, int exit_code) {
        QTimer::singleShot(0, &context,
                           [finished = std::move(finished), exit_code] { finished(exit_code, true); });
    }

    LinuxNetworkReset tools;
    std::unique_ptr<ResetToolProcess> processes;
    QObject context;
};

} // namespace

std::unique_ptr<ResetToolProcess> make_reset_tool_process() {
    return std::make_unique<QtToolProcess>();
}

std::unique_ptr<NetworkResetRunner>
make_linux_network_reset_runner(LinuxNetworkReset tools, std::unique_ptr<ResetToolProcess> processes) {
    return std::make_unique<LinuxNetworkResetRunner>(std::move(tools), std::move(processes));
}

} // namespace quorvel
