/*
 * Steps through a fixed table of network commands, handing one at a time to a runner and starting
 * the next when the last one's report arrives. A run ends with success, with an error at the first
 * failed command, or silently through stop(). Each start() takes a new sequence number, and
 * reports that carry an older one are ignored.
 */
#include "client/pcboost/reset_network_config.h"

#include "client/app/log.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <stdexcept>
#include <utility>

namespace quorvel {

namespace {

NetworkResetCommand command(const char* program, std::initializer_list<const char*> arguments) {
    NetworkResetCommand result{QString::fromLatin1(program), {}};
    for (const char* argument : arguments) {
        result.arguments.append(QString::fromLatin1(argument));
    }
    return result;
}

// For log lines only: arguments are joined with spaces and not quoted, as in "netsh int ip reset".
QString command_line(const NetworkResetCommand& command) {
    QString line = command.program;
    for (const QString& argument : command.arguments) {
        line += QLatin1Char(' ') + argument;
    }
    return line;
}

class InertNetworkResetRunner final : public NetworkResetRunner {
public:
    void start(const NetworkResetCommand& command, Finished finished) override {
        log_debug("[ResetNetworkConfig] not run on this platform: " + command_line(command).toStdString());
        // A zero timer delivers the report from the event loop, so the next command is not started
        // from inside this call.
        QTimer::singleShot(0, QCoreApplication::instance(),
                           [finished = std::move(finished)] { finished(0, true); });
    }
    // A report already queued still arrives after this; processFinished() drops it.
    void kill() override {}
};

} // namespace

const std::vector<NetworkResetCommand>& network_reset_commands() {
    // Built on the first call and kept until exit, so references into it stay valid. The order
    // matters: the address is released before it is renewed.
    static const std::vector<NetworkResetCommand> commands{
        command("ipconfig", {"/release"}),
        command("ipconfig", {"/renew"}),
        command("ipconfig", {"/flushdns"}),
        command("netsh", {"winsock", "reset"}),
        command("netsh", {"int", "6to4", "reset"}),
        command("netsh", {"int", "ip", "reset"}),
        command("netsh", {"int", "ipv4", "reset"}),
        command("netsh", {"int", "ipv6", "reset"}),
        command("netsh", {"int", "httpstunnel", "reset"}),
        command("netsh", {"int", "isatap", "reset"}),
        command("netsh", {"int", "portproxy", "reset"}),
        command("netsh", {"int", "tcp", "reset"}),
        command("netsh", {"int", "teredo", "reset"}),
    };
    return commands;
}

std::unique_ptr<NetworkResetRunner> make_inert_network_reset_runner() {
    return std::make_unique<InertNetworkResetRunner>();
}

ResetNetworkConfig::ResetNetworkConfig(std::unique_ptr<NetworkResetRunner> command_runner, QObject* parent)
    : QObject(parent)
    , runner(std::move(command_runner)) {
    if (!runner) {
        throw std::invalid_argument("The network reset needs a command runner");
    }
}

ResetNetworkConfig::~ResetNetworkConfig() {
    if (running && !stopped) {
        runner->kill();
    }
}

void ResetNetworkConfig::start() {
    if (running && !stopped) {
        return;
    }
    stopped = false;
    running = true;
    step = 0;
    // If run 1 is stopped and run 2 started, a late report carrying 1 no longer matches.
    ++sequence;
    runNextCommand();
}

void ResetNetworkConfig::stop() {
    if (stopped) {
        return;
    }
    log_debug("[ResetNetworkConfig] stop called");
    stopped = true;
    running = false;
    runner->kill();
}

void ResetNetworkConfig::runNextCommand() {
    const auto& commands = network_reset_commands();
    if (step >= commands.size()) {
        log_debug("[ResetNetworkConfig] done");
        // The state is settled before the signal, so a slot may call start() again at once.
        stopped = true;
        running = false;
        emit success();
        return;
    }
    const NetworkResetCommand& next = commands[step];
    log_debug("[ResetNetworkConfig] " + command_line(next).toStdString());
    emit step_changed(static_cast<int>(step));
    ++step;
    // The guarded pointer covers a report that arrives after this object is gone.
    runner->start(next, [self = QPointer(this), current = sequence](int exit_code, bool normal_exit) {
        if (self != nullptr) {
            self->processFinished(current, exit_code, normal_exit);
        }
    });
}

void ResetNetworkConfig::processFinished(std::uint64_t finished_sequence, int exit_code, bool normal_exit) {
    if (stopped || finished_sequence != sequence) {
        return;
    }
    // Tools report warnings with positive codes; only a crash or a negative code is a failure.
    if (!normal_exit || exit_code < 0) {
        // The step was already advanced, so the number counts from 1: the command announced as
        // index 0 fails as "command #1".
        const QString text = QStringLiteral("command #%1 failed").arg(step);
        log_error("[ResetNetworkConfig] " + text.toStdString());
        // Cleared before the signal, so a slot can start over from the first command.
        running = false;
        emit error(text);
        return;
    }
    runNextCommand();
}

} // namespace quorvel

#include "moc_reset_network_config.cpp"
