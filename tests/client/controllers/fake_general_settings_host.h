/*
 * Lets the general settings be tested without touching real drivers, autostart files or the
 * network setup. Getters answer from public fields that a test sets; commands are noted as text in
 * one list, which shows both what was called and in which order. Registered callbacks are kept in
 * fields, and network resets are followed through a state object that the host shares with its
 * runners.
 */
#pragma once

#include "client/controllers/general_settings_host.h"
#include "client/pcboost/reset_network_config.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace quorvel::test {

// A network-reset runner that starts nothing: the test ends each command.
struct FakeResetRunner final : NetworkResetRunner {
    // Lives apart from the runner because the runner is given away as a unique_ptr; the state
    // stays readable after the runner is destroyed.
    struct State {
        std::vector<NetworkResetCommand> started;
        // Holds the callback of the latest start only; a second start overwrites the first.
        Finished running;
        int kills = 0;
    };
    explicit FakeResetRunner(std::shared_ptr<State> state) : state(std::move(state)) {}
    void start(const NetworkResetCommand& command, Finished finished) override {
        state->started.push_back(command);
        state->running = std::move(finished);
    }
    // Only counts. The finished callback is not run, so the command stays open until the callback
    // is invoked from outside.
    void kill() override { ++state->kills; }
    std::shared_ptr<State> state;
};

// The session, the hot key, the capture drivers and the autostart directory as the test sets
// them; records what reaches them.
class FakeSettingsHost : public GeneralSettingsHost {
public:
    // The store is kept as a plain pointer and never deleted here, so it must outlive its use
    // through the host.
    explicit FakeSettingsHost(DiskStorage* store)
        : store(store)
        , config_home(config_dir.path().toStdString()) {}

    [[nodiscard]] DiskStorage* storage() const override { return store; }
    [[nodiscard]] SessionState sessionState() const override { return state; }
    void applyLibrarySwitch(LibrarySwitch which, bool on) override {
        record(QStringLiteral("switch %1 %2").arg(static_cast<int>(which)).arg(on));
    }
    void setSmartOptimizationFilter(bool on) override { record(QStringLiteral("filter %1").arg(on)); }
    [[nodiscard]] bool hasHotKey() const override { return hot_key; }
    void setHotKeyEnabled(bool on) override { record(QStringLiteral("hot key %1").arg(on)); }
    // Both numbers are written in hexadecimal without a prefix: key 0x41 with modifiers 0x4000000
    // gives "sequence 41 4000000".
    void setHotKeySequence(int key, int modifiers) override {
        record(QStringLiteral("sequence %1 %2").arg(key, 0, 16).arg(static_cast<unsigned>(modifiers), 0, 16));
    }

    // The driver the stored choice names, when available; else the other one, when available.
    [[nodiscard]] std::optional<DivertDriver> selectDivertDriver() const override {
        // An unset chosen_driver counts as no choice. If it names packet_filter while only
        // flow_filter is available, the result is flow_filter.
        const std::optional<DivertDriver> chosen = chosen_driver ? chosen_driver() : std::nullopt;
        if (chosen && isDriverAvailable(*chosen)) {
            return chosen;
        }
        if (isDriverAvailable(DivertDriver::flow_filter)) {
            return DivertDriver::flow_filter;
        }
        if (isDriverAvailable(DivertDriver::packet_filter)) {
            return DivertDriver::packet_filter;
        }
        return std::nullopt;
    }
    [[nodiscard]] bool isDriverAvailable(DivertDriver driver) const override {
        return driver == DivertDriver::packet_filter ? packet_filter : flow_filter;
    }
    [[nodiscard]] QString flowFilterRefusal() const override { return flow_filter_refusal; }
    [[nodiscard]] QString packetFilterRefusal() const override { return packet_filter_refusal; }
    [[nodiscard]] bool isPacketFilterLoaded() const override { return packet_filter_loaded; }
    // A recheck finds what the test has set meanwhile.
    void recheckDrivers() override {
        ++rechecks;
        // The handler runs directly inside the recheck, after the count has gone up.
        if (drivers_changed) {
            drivers_changed();
        }
    }
    void onDriversChanged(QObject* context, std::function<void()> handler) override {
        // The QPointer turns null once the context object is destroyed, so a later change does not
        // call into a dead owner. Registering again replaces the earlier handler.
        drivers_changed = [context = QPointer(context), handler = std::move(handler)] {
            if (context != nullptr) {
                handler();
            }
        };
    }
    [[nodiscard]] bool isRebootRequired() const override { return reboot_required; }
    // Returns the preset answer and leaves reboot_required alone, so the two fields have to be set
    // separately.
    bool setRebootRequired() override {
        record(QStringLiteral("mark reboot"));
        return mark_reboot;
    }
    bool restartComputer() override {
        record(QStringLiteral("restart computer"));
        return false;
    }
    [[nodiscard]] bool isProxyRunning() const override { return proxy_running; }
    void announceDivertDriver(DivertDriver driver) override {
        record(QStringLiteral("announce %1").arg(divert_driver_name(driver)));
    }
    void changeDivertDriver() override { record(QStringLiteral("change driver")); }
    void onProxyStarted(QObject* context, std::function<void(DivertDriver)> handler) override {
        proxy_started = [context = QPointer(context), handler = std::move(handler)](DivertDriver driver) {
            if (context != nullptr) {
                handler(driver);
            }
        };
    }
    [[nodiscard]] std::optional<InstallerCommand> driverInstaller() const override { return installer; }
    [[nodiscard]] std::filesystem::path autostartConfigHome() const override { return config_home; }
    // Each call makes a new runner on the same State, so the commands of successive runners end up
    // in one list.
    [[nodiscard]] std::unique_ptr<NetworkResetRunner> networkResetRunner() override {
        return std::make_unique<FakeResetRunner>(reset);
    }
    void pauseConnectivityCheck(int milliseconds) override {
        record(QStringLiteral("pause checks %1").arg(milliseconds));
    }

    DiskStorage* store;
    SessionState state = SessionState::none;
    bool hot_key = false;
    bool packet_filter = false;
    bool flow_filter = true;
    QString flow_filter_refusal;
    QString packet_filter_refusal;
    bool packet_filter_loaded = false;
    bool reboot_required = false;
    bool mark_reboot = false;
    bool proxy_running = false;
    std::function<std::optional<DivertDriver>()> chosen_driver;
    // Empty until onProxyStarted is called, and invoking an empty std::function throws. Nothing in
    // this class invokes it.
    std::function<void(DivertDriver)> proxy_started;
    std::function<void()> drivers_changed;
    int rechecks = 0;
    std::optional<InstallerCommand> installer;
    // The user's configuration directory: never the real one.
    QTemporaryDir config_dir;
    // Must stay declared after config_dir: members are built in declaration order, and the
    // constructor reads this path from that directory.
    std::filesystem::path config_home;
    std::shared_ptr<FakeResetRunner::State> reset = std::make_shared<FakeResetRunner::State>();
    QStringList calls;
    // Stays true once any recorded call has come from another thread.
    bool off_gui_thread = false;

private:
    void record(const QString& call) {
        // Needs a living QCoreApplication, whose thread is the reference. Methods that bypass
        // record, such as recheckDrivers, are not covered by this check.
        off_gui_thread |= QThread::currentThread() != QCoreApplication::instance()->thread();
        calls.append(call);
    }
};

} // namespace quorvel::test
