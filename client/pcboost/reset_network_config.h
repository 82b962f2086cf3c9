#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace quorvel {

// One command of the network reset: the tool and its arguments.
struct NetworkResetCommand {
    QString program;
    QStringList arguments;
};

// The thirteen commands of a network reset, in the order they run.
[[nodiscard]] const std::vector<NetworkResetCommand>& network_reset_commands();

// Runs the network reset's commands one at a time on its owner's thread. `finished` is called
// later from that thread's event loop, never from inside `start`.
class NetworkResetRunner {
public:
    using Finished = std::function<void(int exit_code, bool normal_exit)>;

    NetworkResetRunner() = default;
    virtual ~NetworkResetRunner() = default;
    NetworkResetRunner(const NetworkResetRunner&) = delete;
    NetworkResetRunner& operator=(const NetworkResetRunner&) = delete;

    virtual void start(const NetworkResetCommand& command, Finished finished) = 0;
    // Ends the running command, if any.
    virtual void kill() = 0;
};

// The tools of the command table belong to another system: this runner reports every command as
// run without starting anything, so the reset goes through its steps and leaves this machine's
// network configuration as it is.
[[nodiscard]] std::unique_ptr<NetworkResetRunner> make_inert_network_reset_runner();

// Runs the network-reset commands one after the other and reports each step, the end of the
// sequence and the first failure. Lives on the GUI thread.
class ResetNetworkConfig : public QObject {
    Q_OBJECT

public:
    explicit ResetNetworkConfig(std::unique_ptr<NetworkResetRunner> runner, QObject* parent = nullptr);
    ~ResetNetworkConfig() override;

    // Starts from the first command; does nothing while a sequence runs.
    void start();
    // Kills the running command; nothing is reported for this sequence afterwards.
    void stop();
    [[nodiscard]] bool isRunning() const noexcept { return running && !stopped; }

signals:
    void success();
    // The command at this index (from 0) is about to start.
    void step_changed(int curStep);
    void error(const QString& err);

private:
    void runNextCommand();
    void processFinished(std::uint64_t sequence, int exit_code, bool normal_exit);

    std::unique_ptr<NetworkResetRunner> runner;
    bool stopped = false;
    bool running = false;
    // Commands started in this sequence: also the index of the next one.
    std::size_t step = 0;
    // A killed command may still report after a new sequence has started; its report is dropped.
    std::uint64_t sequence = 0;
};

} // namespace quorvel
