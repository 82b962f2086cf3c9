#include "client/services/alert_evaluator.h"

#include "platform/child_limits.h"

#include <QProcess>
#include <QTimer>

namespace quorvel {

namespace {

// The program needs a moment to start before its own watchdog runs; past this it is stopped.
constexpr std::chrono::milliseconds start_allowance{5000};

QString mebibytes(std::size_t bytes) {
    return QString::number(bytes / (1024 * 1024));
}

QString seconds(std::chrono::milliseconds limit) {
    return QString::number(double(limit.count()) / 1000.0);
}

} // namespace

AlertEvaluator::AlertEvaluator(QString program_, QObject* parent)
    : QObject(parent)
    , program(std::move(program_)) {
}

AlertEvaluator::~AlertEvaluator() {
    if (process != nullptr) {
        // Nobody waits for the result any more.
        process->disconnect(this);
        process->kill();
        process->waitForFinished();
    }
}

void AlertEvaluator::start(const AlertScriptRequest& request) {
    limit = request.limit;
    process = new QProcess(this);
    process->setProgram(program);
    process->setStandardErrorFile(QProcess::nullDevice());
    const auto cpu = static_cast<unsigned>((request.limit + start_allowance) / std::chrono::seconds(1) + 1);
    process->setChildProcessModifier([cpu] { platform::limit_child_process(alert_script_memory, cpu); });
    connect(process, &QProcess::readyReadStandardOutput, this, [this] {
        output += process->readAllStandardOutput();
        if (output.size() > alert_script_message_limit && stop_reason.isEmpty()) {
            stop_reason =
                QStringLiteral("Script result is larger than %1 bytes").arg(alert_script_message_limit);
            process->kill();
        }
    });
    connect(process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            end({QStringLiteral("The alert evaluator \"%1\" cannot be started: %2")
                     .arg(program, process->errorString()),
                 {},
                 {}});
        }
    });
    connect(process, &QProcess::finished, this, [this] { on_process_finished(); });
    deadline = new QTimer(this);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, this, [this] {
        if (stop_reason.isEmpty()) {
            stop_reason = QStringLiteral("Script ran longer than %1 s").arg(seconds(limit));
        }
        process->kill();
    });
    deadline->start(limit + start_allowance);
    process->start(QIODevice::ReadWrite);
    process->write(write_alert_script_request(request));
    process->closeWriteChannel();
}

void AlertEvaluator::on_process_finished() {
    deadline->stop();
    output += process->readAllStandardOutput();
    if (!stop_reason.isEmpty()) {
        end({stop_reason, {}, {}});
        return;
    }
    if (process->exitStatus() == QProcess::CrashExit) {
        // Running out of memory ends the engine in whatever way the allocation failed.
        end({QStringLiteral("Script ended without a result: scripts may use at most %1 MiB of memory")
                 .arg(mebibytes(alert_script_memory)),
             {},
             {}});
        return;
    }
    const auto evaluation = process->exitCode() == 0 ? read_alert_evaluation(output) : std::nullopt;
    end(evaluation ? *evaluation
                   : AlertEvaluation{QStringLiteral("The alert evaluator gave no result"), {}, {}});
}

void AlertEvaluator::end(AlertEvaluation evaluation) {
    if (ended) {
        return;
    }
    ended = true;
    deadline->stop();
    emit finished(evaluation);
}

} // namespace quorvel

#include "moc_alert_evaluator.cpp"
