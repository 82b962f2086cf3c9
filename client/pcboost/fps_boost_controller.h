#pragma once

#include "client/controllers/async_controller.h"
#include "client/pcboost/process_tweaker.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform {
class GameFollower;
class TweakSwitch;
} // namespace platform

namespace quorvel {

class DiskStorage;
class FastKeys;
class InputLagReducer;
class PowerConfig;

// The system tweaks of the PC boost page. Seven of them mirror a system setting that can take
// seconds to read: their property answers from a cache at once and asks the system again on the
// global thread pool, one query per tweak at a time. The user's switches live in the settings
// database. A change is applied to the system where it is written (the writer thread of
// asyncSetProperty, or the caller's); a failure is told to the user on the GUI thread and leaves
// the written value shown until a later read finds the real state.
class FpsBoostController : public AsyncController {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool maxGamesPriority READ maxGamesPriority WRITE setMaxGamesPriority RESET
                   resetMaxGamesPriority NOTIFY maxGamesPriorityChanged)
    Q_PROPERTY(bool minSystemPriority READ minSystemPriority WRITE setMinSystemPriority RESET
                   resetMinSystemPriority NOTIFY minSystemPriorityChanged)
    Q_PROPERTY(
        bool disableEnergyEffEthernet READ getElDisableEnergyEffEthernet WRITE _setDisableEnergyEffEthernet
            RESET resetDisableEnergyEffEthernet NOTIFY disableEnergyEffEthernetChanged)
    Q_PROPERTY(bool disableGameBar READ getElDisableGameBar WRITE _setDisableGameBar RESET resetDisableGameBar
                   NOTIFY disableGameBarChanged)
    Q_PROPERTY(bool disableCoreParking READ getElDisableCoreParking WRITE _setDisableCoreParking RESET
                   resetDisableCoreParking NOTIFY disableCoreParkingChanged)
    Q_PROPERTY(bool disableNtfsLastAccess READ getElDisableNtfsLastAccess WRITE _setDisableNtfsLastAccess
                   RESET resetDisableNtfsLastAccess NOTIFY disableNtfsLastAccessChanged)
    Q_PROPERTY(bool disableWinPerfCounters READ getElDisableWinPerfCounters WRITE _setDisableWinPerfCounters
                   RESET resetDisableWinPerfCounters NOTIFY disableWinPerfCountersChanged)
    Q_PROPERTY(bool disableSuperFetch READ getElDisableSuperFetch WRITE _setDisableSuperFetch RESET
                   resetDisableSuperFetch NOTIFY disableSuperFetchChanged)
    Q_PROPERTY(bool disableWindowsSearch READ getElDisableWindowsSearch WRITE _setDisableWindowsSearch RESET
                   resetDisableWindowsSearch NOTIFY disableWindowsSearchChanged)
    Q_PROPERTY(bool enableUltimatePerfPlan READ enableUltimatePerfPlan WRITE setEnableUltimatePerfPlan RESET
                   resetEnableUltimatePerfPlan NOTIFY enableUltimatePerfPlanChanged)
    Q_PROPERTY(bool enableInputLagReducer READ enableInputLagReducer WRITE setEnableInputLagReducer RESET
                   resetEnableInputLagReducer NOTIFY enableInputLagReducerChanged)
    Q_PROPERTY(bool newFeatureAvailable READ newFeatureAvailable WRITE setNewFeatureAvailable RESET
                   resetNewFeatureAvailable NOTIFY newFeatureAvailableChanged)
    Q_PROPERTY(bool quickKeys READ quickKeys WRITE setQuickKeys RESET resetQuickKeys NOTIFY quickKeysChanged)
    Q_PROPERTY(bool energyEffEthernetSupported READ energyEffEthernetSupported NOTIFY
                   energyEffEthernetSupportedChanged)

public:
    // The tweaks whose state is asked of the system in the background, in property order.
    enum class Tweak : int {
        energy_eff_ethernet,
        game_bar,
        core_parking,
        ntfs_last_access,
        perf_counters,
        superfetch,
        windows_search,
    };
    static constexpr std::size_t tweak_count = 7;

    // What the controller works with; each missing one is this machine's.
    struct Services {
        // Required: the settings database.
        DiskStorage* storage = nullptr;
        // The system switches of each family. Those that act on the games being optimised (core
        // parking and the timer resolution on Linux) are told of each game.
        std::shared_ptr<platform::TweakSwitch> core_parking;
        std::shared_ptr<platform::TweakSwitch> game_bar;
        std::shared_ptr<platform::TweakSwitch> ntfs_last_access;
        std::shared_ptr<platform::TweakSwitch> perf_counters;
        std::shared_ptr<platform::TweakSwitch> sysmain;
        std::shared_ptr<platform::TweakSwitch> windows_search;
        std::shared_ptr<platform::TweakSwitch> filter_keys;
        std::shared_ptr<platform::TweakSwitch> timer_resolution;
        // Energy-Efficient Ethernet of the network adapters; the queries may throw.
        std::function<bool()> eee_supported;
        std::function<bool()> eee_enabled;
        std::function<bool(bool enabled)> set_eee_enabled;
        // Why this process cannot switch it, or empty.
        std::function<std::string()> eee_unavailable_reason;
        std::shared_ptr<PowerConfig> power;
        // The application's filter keys; null while it has none.
        std::function<std::shared_ptr<FastKeys>()> fast_keys;
        // Holds the multi-internet connectivity checks back. GUI thread.
        std::function<void(int milliseconds)> pause_connectivity_check;
        std::function<bool()> restart_computer;
        // Tells the user of a failure. GUI thread.
        std::function<void(const QString& title, const QString& message)> show_error;
        ProcessTweaker::Services process_tweaker;
    };

    // This machine's, with the application's settings database. Throws std::invalid_argument
    // without an application object or database.
    explicit FpsBoostController(QObject* parent = nullptr);
    // Throws std::invalid_argument without a database.
    explicit FpsBoostController(Services services, QObject* parent = nullptr);
    ~FpsBoostController() override;

    [[nodiscard]] bool maxGamesPriority() const;
    [[nodiscard]] bool minSystemPriority() const;
    [[nodiscard]] bool enableUltimatePerfPlan() const;
    [[nodiscard]] bool enableInputLagReducer() const;
    [[nodiscard]] bool newFeatureAvailable() const;
    [[nodiscard]] bool quickKeys() const;
    [[nodiscard]] bool energyEffEthernetSupported() const noexcept { return eee_supported; }

    Q_INVOKABLE bool isPowerConfigAvailable() const;
    Q_INVOKABLE bool isInputLagReducerAvailable() const;
    Q_INVOKABLE bool canDisableGameBar() const;
    Q_INVOKABLE bool canDisableSuperFetch() const;
    // Whether the switch behind the named property works on this machine; false for a name that
    // is no switch of the controller.
    Q_INVOKABLE bool isTweakAvailable(const QString& key) const;
    // Why the tweak of that key cannot be used here (the system has no such setting, or this
    // process lacks the right to change it), for the view to say; empty when it can.
    Q_INVOKABLE QString tweakUnavailableReason(const QString& key) const;
    Q_INVOKABLE void restartComputer();
    // Once per controller: whether an adapter supports Energy-Efficient Ethernet and, the first
    // time ever that it is found on, the question whether to switch it off. GUI thread.
    Q_INVOKABLE void checkEnergyEfficientEthernet();

    // A game's first optimised connection opened, and its last one closed: the switches that act
    // on the games' processes follow them.
    void gameOptimised(std::uint32_t pid);
    void gameDone(std::uint32_t pid);

signals:
    void maxGamesPriorityChanged(bool value);
    void minSystemPriorityChanged(bool value);
    void disableEnergyEffEthernetChanged(bool value);
    void disableGameBarChanged(bool value);
    void disableCoreParkingChanged(bool value);
    void disableNtfsLastAccessChanged(bool value);
    void disableWinPerfCountersChanged(bool value);
    void disableSuperFetchChanged(bool value);
    void disableWindowsSearchChanged(bool value);
    void enableUltimatePerfPlanChanged(bool value);
    void enableInputLagReducerChanged(bool value);
    void newFeatureAvailableChanged(bool value);
    void quickKeysChanged(bool value);
    void energyEffEthernetSupportedChanged(bool value);

public slots:
    void setMaxGamesPriority(bool val);
    void resetMaxGamesPriority();
    void setMinSystemPriority(bool val);
    void resetMinSystemPriority();

    // Per background tweak: setDisableX applies to the system and signals on success;
    // _setDisableX is the property's write (the cache, then the apply); getElDisableX answers
    // from the cache and starts a query; resetDisableX asks the system here and switches the
    // tweak off when it is in effect; hasDisableXChanged compares with the cache.
    void setDisableEnergyEffEthernet(bool val);
    void _setDisableEnergyEffEthernet(bool val);
    bool getElDisableEnergyEffEthernet();
    void resetDisableEnergyEffEthernet();
    bool hasDisableEnergyEffEthernetChanged(bool newValue) const;
    void setDisableGameBar(bool val);
    void _setDisableGameBar(bool val);
    bool getElDisableGameBar();
    void resetDisableGameBar();
    bool hasDisableGameBarChanged(bool newValue) const;
    void setDisableCoreParking(bool val);
    void _setDisableCoreParking(bool val);
    bool getElDisableCoreParking();
    void resetDisableCoreParking();
    bool hasDisableCoreParkingChanged(bool newValue) const;
    void setDisableNtfsLastAccess(bool val);
    void _setDisableNtfsLastAccess(bool val);
    bool getElDisableNtfsLastAccess();
    void resetDisableNtfsLastAccess();
    bool hasDisableNtfsLastAccessChanged(bool newValue) const;
    void setDisableWinPerfCounters(bool val);
    void _setDisableWinPerfCounters(bool val);
    bool getElDisableWinPerfCounters();
    void resetDisableWinPerfCounters();
    bool hasDisableWinPerfCountersChanged(bool newValue) const;
    void setDisableSuperFetch(bool val);
    void _setDisableSuperFetch(bool val);
    bool getElDisableSuperFetch();
    void resetDisableSuperFetch();
    bool hasDisableSuperFetchChanged(bool newValue) const;
    void setDisableWindowsSearch(bool val);
    void _setDisableWindowsSearch(bool val);
    bool getElDisableWindowsSearch();
    void resetDisableWindowsSearch();
    bool hasDisableWindowsSearchChanged(bool newValue) const;

    void setEnableUltimatePerfPlan(bool val);
    void resetEnableUltimatePerfPlan();
    void setEnableInputLagReducer(bool val);
    void resetEnableInputLagReducer();
    void setNewFeatureAvailable(bool val);
    void resetNewFeatureAvailable();
    void setQuickKeys(bool val);
    void resetQuickKeys();

private:
    // One background tweak. Shared by the GUI thread and the writer thread.
    struct TweakState {
        std::atomic<bool> cached{false};
        // A query is running.
        std::atomic<bool> refresh_pending{false};
        // Written while the query ran: its answer is stale.
        std::atomic<bool> written_during_refresh{false};
    };

    [[nodiscard]] TweakState& state(Tweak tweak);
    [[nodiscard]] const TweakState& state(Tweak tweak) const;
    // True when the tweak is in effect; may throw.
    [[nodiscard]] std::function<bool()> stateQuery(Tweak tweak) const;
    bool readTweak(Tweak tweak);
    void finishRefresh(Tweak tweak, bool answered, bool in_effect);
    void writeTweak(Tweak tweak, bool val);
    void applyTweak(Tweak tweak, bool val);
    void resetTweak(Tweak tweak);
    void emitTweakChanged(Tweak tweak, bool value);
    void pauseConnectivityCheck();
    // Shows the failure on the GUI thread, from any thread.
    void reportError(const QString& title, const QString& message);
    void onEeeChecked(bool enabled, bool supported);

    Services services;
    bool eee_check_started = false;
    // Switched from the writer thread and read by the views.
    mutable std::mutex reducer_lock;
    std::unique_ptr<InputLagReducer> input_lag_reducer;
    std::array<TweakState, tweak_count> tweaks;
    bool eee_supported = true;
    ProcessTweaker* process_tweaker = nullptr;
    std::vector<std::shared_ptr<platform::GameFollower>> game_followers;
};

} // namespace quorvel
