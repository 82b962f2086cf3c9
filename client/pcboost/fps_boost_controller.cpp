#include "client/pcboost/fps_boost_controller.h"

#include "client/app/error_interface.h"
#include "client/app/gui_thread.h"
#include "client/app/log.h"
#include "client/app/notifications.h"
#include "client/app/platform_text.h"
#include "client/app/pool_task.h"
#include "client/app/quorvel_app.h"
#include "client/apps/connection.h"
#include "client/controllers/general_settings_host.h"
#include "client/pcboost/energy_efficient_ethernet.h"
#include "client/pcboost/power_config.h"
#include "client/pcboost/windows_tweaks.h"
#include "client/storage/disk_storage.h"
#include "platform/helper_client/helper_machine_settings.h"
#include "platform/network_adapters.h"
#include "platform/windows_tweaks.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>

#include <exception>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>

namespace quorvel {

namespace {

using Tweak = FpsBoostController::Tweak;
using platform::TweakSwitch;
using platform::WindowsTweak;

constexpr int eee_connectivity_pause_ms = 10000;
// "new_feature_id" holds this once the user has seen what is new.
constexpr int new_feature_seen = 3;

const QString switch_failed_title = QStringLiteral("Cannot switch state");

// The error text of a failed apply; Game Bar tells its own exception's text instead.
QString failure_text(Tweak tweak) {
    switch (tweak) {
    case Tweak::energy_eff_ethernet:
        return QStringLiteral("Failed to switch Energy Efficient Ethernet state");
    case Tweak::game_bar:
        return QStringLiteral("Failed to switch state of Game Bar");
    case Tweak::core_parking:
        return QStringLiteral("Failed to switch state of Core Parking");
    case Tweak::ntfs_last_access:
        return QStringLiteral("Failed to switch state of NTFS Last Access Update");
    case Tweak::perf_counters:
        return QStringLiteral("Failed to switch state of Windows Performance Counters");
    case Tweak::superfetch:
        return QStringLiteral("Failed to switch SuperFetch state");
    case Tweak::windows_search:
        return QStringLiteral("Failed to switch Windows Search state");
    }
    return {};
}

// A failed write is logged by the setting; the views still get the value until the next read.
void store(Setting& setting, const QVariant& value) {
    try {
        setting.set(value);
    } catch (const std::exception&) {
    }
}

void fill_switch(std::shared_ptr<TweakSwitch>& tweak_switch, WindowsTweak family) {
    if (!tweak_switch) {
        tweak_switch = platform::system_tweak_switch(family);
    }
}

template <typename Function, typename Default>
void fill(Function& function, Default fallback) {
    if (!function) {
        function = std::move(fallback);
    }
}

FpsBoostController::Services with_system_defaults(FpsBoostController::Services services) {
    if (services.storage == nullptr) {
        throw std::invalid_argument("The PC boost needs the settings database");
    }
    fill_switch(services.core_parking, WindowsTweak::core_parking);
    fill_switch(services.game_bar, WindowsTweak::game_bar);
    fill_switch(services.ntfs_last_access, WindowsTweak::ntfs_last_access);
    fill_switch(services.perf_counters, WindowsTweak::perf_counters);
    fill_switch(services.sysmain, WindowsTweak::sysmain);
    fill_switch(services.windows_search, WindowsTweak::windows_search);
    fill_switch(services.filter_keys, WindowsTweak::filter_keys);
    fill_switch(services.timer_resolution, WindowsTweak::timer_resolution);
    fill(services.eee_supported, [] { return is_eee_supported(); });
    fill(services.eee_enabled, [] { return is_eee_enabled(); });
    if (!services.set_eee_enabled || !services.eee_unavailable_reason) {
        // Switched by the capture helper, which holds the right and puts every adapter back as it
        // was once the program has ended; one for the controller's life, so that a change stands
        // while it runs.
        const std::shared_ptr<platform::EeeSwitch> eee = platform::make_helper_eee_switch();
        fill(services.set_eee_enabled,
             [eee](bool enabled) { return set_eee_enabled(platform::AdapterDirectory(), *eee, enabled); });
        fill(services.eee_unavailable_reason, [eee] { return eee_switch_unavailable_reason(*eee); });
    }
    if (!services.power) {
        // The process-wide switch outlives every controller: nothing to own.
        services.power = std::shared_ptr<PowerConfig>(std::shared_ptr<void>(), &PowerConfig::instance());
    }
    fill(services.fast_keys, []() -> std::shared_ptr<FastKeys> {
        const QuorvelApp* app = QuorvelApp::instance();
        return app != nullptr ? app->fastKeys() : nullptr;
    });
    fill(services.pause_connectivity_check,
         [](int milliseconds) { make_application_settings_host()->pauseConnectivityCheck(milliseconds); });
    fill(services.restart_computer, [] { return restart_computer(); });
    fill(services.show_error,
         [](const QString& title, const QString& message) { show_error(title, message); });
    return services;
}

DiskStorage* application_storage() {
    const QuorvelApp* app = QuorvelApp::instance();
    DiskStorage* storage = app != nullptr ? app->diskStorage() : nullptr;
    if (storage == nullptr) {
        throw std::invalid_argument("The PC boost needs the application's settings database");
    }
    return storage;
}

FpsBoostController::Services application_services() {
    FpsBoostController::Services services;
    services.storage = application_storage();
    return services;
}

} // namespace

FpsBoostController::FpsBoostController(QObject* parent) : FpsBoostController(application_services(), parent) {
}

FpsBoostController::FpsBoostController(Services controller_services, QObject* parent)
    : AsyncController(parent)
    , services(with_system_defaults(std::move(controller_services))) {
    input_lag_reducer = std::make_unique<InputLagReducer>(services.timer_resolution);

    for (const auto& tweak_switch : {services.core_parking, services.timer_resolution}) {
        if (auto follower = std::dynamic_pointer_cast<platform::GameFollower>(tweak_switch)) {
            game_followers.push_back(std::move(follower));
        }
    }

    log_debug("Starting ProcessTweaker");
    process_tweaker = new ProcessTweaker(services.process_tweaker, this);
    if (QuorvelApp* app = QuorvelApp::instance()) {
        process_tweaker->follow(app);
        connect(app, &QuorvelApp::first_app_connection_created, this,
                [this](const std::shared_ptr<Connection>& connection) {
                    if (ProcessTweaker::isGameConnection(connection)) {
                        gameOptimised(connection->owner->process_id);
                    }
                });
        connect(app, &QuorvelApp::last_app_connection_closed, this, &FpsBoostController::gameDone);
    }
    process_tweaker->start();

    if (input_lag_reducer->is_available()) {
        (void)input_lag_reducer->set_enabled(services.storage->fps_boost.input_lag_reducer.get().toBool());
    } else {
        log_debug("Input lag reducer is not available");
    }
}

FpsBoostController::~FpsBoostController() {
    // Queued writes run this class's setters.
    waitForWrites();
}

FpsBoostController::TweakState& FpsBoostController::state(Tweak tweak) {
    return tweaks.at(static_cast<std::size_t>(tweak));
}

const FpsBoostController::TweakState& FpsBoostController::state(Tweak tweak) const {
    return tweaks.at(static_cast<std::size_t>(tweak));
}

// The query holds its own references, so a controller gone meanwhile leaves it nothing to reach.
std::function<bool()> FpsBoostController::stateQuery(Tweak tweak) const {
    switch (tweak) {
    case Tweak::energy_eff_ethernet:
        // No adapter offering it is no adapter with it off: the tweak is not in effect there, and
        // the presets do not read it as switched.
        return [supported = services.eee_supported, enabled = services.eee_enabled] {
            return supported() && !enabled();
        };
    case Tweak::game_bar:
        return [game_bar = services.game_bar] { return !is_game_bar_enabled(*game_bar); };
    case Tweak::core_parking:
        return [parking = services.core_parking] { return is_core_parking_disabled(*parking); };
    case Tweak::ntfs_last_access:
        return
            [last_access = services.ntfs_last_access] { return is_ntfs_last_access_disabled(*last_access); };
    case Tweak::perf_counters:
        return [counters = services.perf_counters] { return is_perf_counters_disabled(*counters); };
    case Tweak::superfetch:
        return [sysmain = services.sysmain] { return !is_sysmain_running(*sysmain); };
    case Tweak::windows_search:
        return [search = services.windows_search] { return !is_windows_search_running(*search); };
    }
    throw std::logic_error("Unknown PC boost tweak");
}

bool FpsBoostController::readTweak(Tweak tweak) {
    TweakState& tweak_state = state(tweak);
    if (!tweak_state.refresh_pending.exchange(true)) {
        // The answer reaches the controller through the application object, which outlives it;
        // the pointer is only followed on the GUI thread, where the controller is destroyed.
        (void)PoolTask::start([query = stateQuery(tweak), guard = QPointer<FpsBoostController>(this), tweak] {
            std::optional<bool> in_effect;
            try {
                in_effect = query();
            } catch (const std::exception& error) {
                log_warning(std::string("Cannot read the state of a PC boost tweak: ") + error.what());
            } catch (...) {
                log_warning("Cannot read the state of a PC boost tweak");
            }
            post_to_gui_thread(QCoreApplication::instance(), [guard, tweak, in_effect] {
                if (guard) {
                    guard->finishRefresh(tweak, in_effect.has_value(), in_effect.value_or(false));
                }
            });
        });
    }
    return tweak_state.cached;
}

void FpsBoostController::finishRefresh(Tweak tweak, bool answered, bool in_effect) {
    TweakState& tweak_state = state(tweak);
    // A query that failed is asked again at the next read.
    tweak_state.refresh_pending = false;
    const bool stale = tweak_state.written_during_refresh.exchange(false);
    if (answered && !stale && tweak_state.cached != in_effect) {
        tweak_state.cached = in_effect;
        emitTweakChanged(tweak, in_effect);
    }
}

void FpsBoostController::writeTweak(Tweak tweak, bool val) {
    TweakState& tweak_state = state(tweak);
    const bool refreshing = tweak_state.refresh_pending;
    tweak_state.cached = val;
    if (refreshing) {
        tweak_state.written_during_refresh = true;
    }
    applyTweak(tweak, val);
}

void FpsBoostController::applyTweak(Tweak tweak, bool val) {
    // The value the change signal carries; nothing when the apply failed.
    std::optional<bool> applied;
    QString failure = failure_text(tweak);
    try {
        switch (tweak) {
        case Tweak::energy_eff_ethernet:
            pauseConnectivityCheck();
            // Only an exception counts: an adapter that refuses is logged and skipped.
            (void)services.set_eee_enabled(!val);
            applied = val;
            break;
        case Tweak::game_bar:
            set_game_bar_enabled(*services.game_bar, !val);
            applied = val;
            break;
        case Tweak::core_parking:
            if (set_core_parking_enabled(*services.core_parking, !val)) {
                applied = val;
            }
            break;
        case Tweak::ntfs_last_access:
            if (set_ntfs_last_access_disabled(*services.ntfs_last_access, val)) {
                applied = val;
            }
            break;
        case Tweak::perf_counters:
            if (set_perf_counters_disabled(*services.perf_counters, val)) {
                applied = val;
            }
            break;
        case Tweak::superfetch:
            set_sysmain_disabled(*services.sysmain, val);
            // The service may not follow at once: the views show what it does now.
            applied = !is_sysmain_running(*services.sysmain);
            break;
        case Tweak::windows_search:
            set_windows_search_disabled(*services.windows_search, val);
            applied = !is_windows_search_running(*services.windows_search);
            break;
        }
    } catch (const std::exception& error) {
        applied.reset();
        if (tweak == Tweak::game_bar) {
            failure = shown_platform_text(error.what());
        }
    }
    if (!applied) {
        reportError(switch_failed_title, failure);
        return;
    }
    emitTweakChanged(tweak, *applied);
}

void FpsBoostController::resetTweak(Tweak tweak) {
    if (stateQuery(tweak)()) {
        writeTweak(tweak, false);
    }
}

void FpsBoostController::emitTweakChanged(Tweak tweak, bool value) {
    switch (tweak) {
    case Tweak::energy_eff_ethernet:
        emit disableEnergyEffEthernetChanged(value);
        return;
    case Tweak::game_bar:
        emit disableGameBarChanged(value);
        return;
    case Tweak::core_parking:
        emit disableCoreParkingChanged(value);
        return;
    case Tweak::ntfs_last_access:
        emit disableNtfsLastAccessChanged(value);
        return;
    case Tweak::perf_counters:
        emit disableWinPerfCountersChanged(value);
        return;
    case Tweak::superfetch:
        emit disableSuperFetchChanged(value);
        return;
    case Tweak::windows_search:
        emit disableWindowsSearchChanged(value);
        return;
    }
}

// The interface list lives on the GUI thread; the switch that follows need not wait for it.
void FpsBoostController::pauseConnectivityCheck() {
    if (QThread::currentThread() == thread()) {
        services.pause_connectivity_check(eee_connectivity_pause_ms);
        return;
    }
    post_to_gui_thread(this,
                       [pause = services.pause_connectivity_check] { pause(eee_connectivity_pause_ms); });
}

void FpsBoostController::reportError(const QString& title, const QString& message) {
    post_to_gui_thread(this, [show = services.show_error, title, message] { show(title, message); });
}

// The five members of each background tweak, in the order of the class.
#define QUORVEL_BACKGROUND_TWEAK(Name, tweak)                                                                \
    void FpsBoostController::setDisable##Name(bool val) {                                                    \
        applyTweak(tweak, val);                                                                              \
    }                                                                                                        \
    void FpsBoostController::_setDisable##Name(bool val) {                                                   \
        writeTweak(tweak, val);                                                                              \
    }                                                                                                        \
    bool FpsBoostController::getElDisable##Name() {                                                          \
        return readTweak(tweak);                                                                             \
    }                                                                                                        \
    void FpsBoostController::resetDisable##Name() {                                                          \
        resetTweak(tweak);                                                                                   \
    }                                                                                                        \
    bool FpsBoostController::hasDisable##Name##Changed(bool newValue) const {                                \
        return newValue != state(tweak).cached;                                                              \
    }

QUORVEL_BACKGROUND_TWEAK(EnergyEffEthernet, Tweak::energy_eff_ethernet)
QUORVEL_BACKGROUND_TWEAK(GameBar, Tweak::game_bar)
QUORVEL_BACKGROUND_TWEAK(CoreParking, Tweak::core_parking)
QUORVEL_BACKGROUND_TWEAK(NtfsLastAccess, Tweak::ntfs_last_access)
QUORVEL_BACKGROUND_TWEAK(WinPerfCounters, Tweak::perf_counters)
QUORVEL_BACKGROUND_TWEAK(SuperFetch, Tweak::superfetch)
QUORVEL_BACKGROUND_TWEAK(WindowsSearch, Tweak::windows_search)

#undef QUORVEL_BACKGROUND_TWEAK

bool FpsBoostController::maxGamesPriority() const {
    return services.storage->fps_boost.prioritize_games.get().toBool();
}

void FpsBoostController::setMaxGamesPriority(bool val) {
    store(services.storage->fps_boost.prioritize_games, val);
    emit maxGamesPriorityChanged(val);
}

void FpsBoostController::resetMaxGamesPriority() {
    if (maxGamesPriority()) {
        setMaxGamesPriority(false);
    }
}

bool FpsBoostController::minSystemPriority() const {
    return services.storage->fps_boost.deprioritize_system.get().toBool();
}

void FpsBoostController::setMinSystemPriority(bool val) {
    store(services.storage->fps_boost.deprioritize_system, val);
    // The switch acts at once rather than at the tweaker's next pass; the tweaker is the GUI
    // thread's, and this may run on the writer thread.
    QMetaObject::invokeMethod(process_tweaker,
                              [tweaker = process_tweaker] { tweaker->lowerSystemProcesses(); });
    emit minSystemPriorityChanged(val);
}

void FpsBoostController::resetMinSystemPriority() {
    if (minSystemPriority()) {
        setMinSystemPriority(false);
    }
}

bool FpsBoostController::enableUltimatePerfPlan() const {
    return services.power->is_available() && services.power->is_ultimate_active();
}

void FpsBoostController::setEnableUltimatePerfPlan(bool val) {
    try {
        if (val) {
            services.power->save_active_plan();
            services.power->enable_ultimate();
        } else {
            services.power->restore_saved_plan();
        }
    } catch (const std::exception&) {
        reportError(switch_failed_title, QStringLiteral("Failed to optimize Power Plan"));
        return;
    }
    emit enableUltimatePerfPlanChanged(enableUltimatePerfPlan());
}

void FpsBoostController::resetEnableUltimatePerfPlan() {
    if (enableUltimatePerfPlan()) {
        setEnableUltimatePerfPlan(false);
    }
}

bool FpsBoostController::enableInputLagReducer() const {
    const std::lock_guard lock(reducer_lock);
    return input_lag_reducer->enabled();
}

void FpsBoostController::setEnableInputLagReducer(bool val) {
    bool enabled = false;
    {
        const std::lock_guard lock(reducer_lock);
        if (val == input_lag_reducer->enabled() || !input_lag_reducer->is_available() ||
            !input_lag_reducer->set_enabled(val)) {
            return;
        }
        enabled = input_lag_reducer->enabled();
    }
    store(services.storage->fps_boost.input_lag_reducer, val);
    emit enableInputLagReducerChanged(enabled);
}

void FpsBoostController::resetEnableInputLagReducer() {
    if (enableInputLagReducer()) {
        setEnableInputLagReducer(false);
    }
}

bool FpsBoostController::newFeatureAvailable() const {
    return services.storage->fps_boost.new_feature_id.get().toInt() != new_feature_seen;
}

void FpsBoostController::setNewFeatureAvailable(bool val) {
    store(services.storage->fps_boost.new_feature_id, val ? 0 : new_feature_seen);
    emit newFeatureAvailableChanged(val);
}

void FpsBoostController::resetNewFeatureAvailable() {
    if (newFeatureAvailable()) {
        setNewFeatureAvailable(false);
    }
}

bool FpsBoostController::quickKeys() const {
    return services.storage->general.quick_keys.get().toBool();
}

void FpsBoostController::setQuickKeys(bool val) {
    // Held for the call: the application may drop its own meanwhile.
    const std::shared_ptr<FastKeys> keys = services.fast_keys();
    if (!keys) {
        return;
    }
    if (!(val ? keys->enable() : keys->disable())) {
        emit quickKeysChanged(quickKeys());
        return;
    }
    store(services.storage->general.quick_keys, val);
    emit quickKeysChanged(val);
}

void FpsBoostController::resetQuickKeys() {
    if (quickKeys()) {
        setQuickKeys(false);
    }
}

bool FpsBoostController::isPowerConfigAvailable() const {
    return services.power->is_available();
}

bool FpsBoostController::isInputLagReducerAvailable() const {
    const std::lock_guard lock(reducer_lock);
    return input_lag_reducer->is_available();
}

bool FpsBoostController::canDisableGameBar() const {
    return services.game_bar->available();
}

bool FpsBoostController::canDisableSuperFetch() const {
    return services.sysmain->available();
}

bool FpsBoostController::isTweakAvailable(const QString& key) const {
    const std::string name = key.toStdString();
    if (name == "disableEnergyEffEthernet") {
        return eee_supported && services.eee_unavailable_reason().empty();
    }
    if (name == "disableGameBar") {
        return canDisableGameBar();
    }
    if (name == "disableCoreParking") {
        return services.core_parking->available();
    }
    if (name == "disableNtfsLastAccess") {
        return services.ntfs_last_access->available();
    }
    if (name == "disableWinPerfCounters") {
        return services.perf_counters->available();
    }
    if (name == "disableSuperFetch") {
        return canDisableSuperFetch();
    }
    if (name == "disableWindowsSearch") {
        return services.windows_search->available();
    }
    if (name == "enableUltimatePerfPlan") {
        return isPowerConfigAvailable();
    }
    if (name == "enableInputLagReducer") {
        return isInputLagReducerAvailable();
    }
    if (name == "quickKeys") {
        return services.filter_keys->available();
    }
    // The priorities are the process tweaker's, which works wherever processes have priorities.
    return name == "maxGamesPriority" || name == "minSystemPriority";
}

QString FpsBoostController::tweakUnavailableReason(const QString& key) const {
    if (isTweakAvailable(key)) {
        return {};
    }
    const std::string name = key.toStdString();
    const std::map<std::string, const platform::TweakSwitch*> switches{
        {"disableGameBar", services.game_bar.get()},
        {"disableCoreParking", services.core_parking.get()},
        {"disableNtfsLastAccess", services.ntfs_last_access.get()},
        {"disableWinPerfCounters", services.perf_counters.get()},
        {"disableSuperFetch", services.sysmain.get()},
        {"disableWindowsSearch", services.windows_search.get()},
        {"quickKeys", services.filter_keys.get()},
        {"enableInputLagReducer", services.timer_resolution.get()},
    };
    std::string reason;
    if (name == "disableEnergyEffEthernet") {
        if (!eee_supported) {
            return tr("no network adapter here lets Energy-Efficient Ethernet be switched");
        }
        reason = services.eee_unavailable_reason();
    } else if (name == "enableUltimatePerfPlan") {
        return tr("the power profile needs power-profiles-daemon, which does not answer");
    } else if (const auto found = switches.find(name); found != switches.end() && found->second != nullptr) {
        reason = found->second->unavailable_reason();
    }
    if (reason.empty()) {
        return tr("not available on this system");
    }
    return shown_platform_text(reason);
}

void FpsBoostController::gameOptimised(std::uint32_t pid) {
    for (const auto& follower : game_followers) {
        follower->game_started(pid);
    }
}

void FpsBoostController::gameDone(std::uint32_t pid) {
    for (const auto& follower : game_followers) {
        follower->game_ended(pid);
    }
}

void FpsBoostController::restartComputer() {
    if (!services.restart_computer()) {
        reportError(QStringLiteral("Failed"), QStringLiteral("Could not restart computer"));
    }
}

void FpsBoostController::checkEnergyEfficientEthernet() {
    if (eee_check_started) {
        return;
    }
    eee_check_started = true;
    (void)PoolTask::start([supported_query = services.eee_supported, enabled_query = services.eee_enabled,
                           reason_query = services.eee_unavailable_reason,
                           guard = QPointer<FpsBoostController>(this)] {
        bool supported = false;
        bool enabled = false;
        // Asked here first, as asking may start the capture helper: the views then find it known.
        (void)reason_query();
        try {
            supported = supported_query();
            enabled = enabled_query();
        } catch (const std::exception& error) {
            // The check is not repeated: the adapters are as the user left them.
            log_warning(std::string("[EEE] Cannot check Energy-Efficient Ethernet: ") + error.what());
            return;
        }
        post_to_gui_thread(QCoreApplication::instance(), [guard, enabled, supported] {
            if (guard) {
                guard->onEeeChecked(enabled, supported);
            }
        });
    });
}

void FpsBoostController::onEeeChecked(bool enabled, bool supported) {
    if (supported != eee_supported) {
        eee_supported = supported;
        emit energyEffEthernetSupportedChanged(supported);
    }
    Setting& asked = services.storage->fps_boost.user_asked_to_disabled_eee;
    if (!enabled || asked.get().toBool()) {
        return;
    }
    MessageDialog* question = MessageDialog::question(
        QStringLiteral("Energy Efficient Ethernet"),
        QCoreApplication::translate(
            "FpsBoostController",
            "Energy Efficient Ethernet (EEE) reduce power consumption during periods of "
            "low data activity, but leads to performance impact. But to disable EEE now, "
            "network adapters must be restarted and Internet-connections must be "
            "interrupted."),
        QCoreApplication::translate("FpsBoostController", "Disable EEE and restart network adapters now?"));
    connect(question, &MessageDialog::accepted, this, [this] { setDisableEnergyEffEthernet(true); });
    question->show();
    // Asked once ever, whatever the answer.
    store(asked, true);
}

} // namespace quorvel

#include "moc_fps_boost_controller.cpp"
